/*
 * Shows the games of a group or pool as a cross table and writes typed results straight into those
 * games. The lists are filled in the order round, pool, phase, each reading the choice made in the
 * one before, and the grid comes last. A cell holds only text: findGames turns its two players and
 * the chosen phase back into games, both to show a result and to set one. Menu items take the same
 * path as typed keys, so gridKey is the one place that stores results.
 */
#include "dialogs/roundrobinentryform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {
// The pop-up items: name, the caption's source (an absence reason of
// TXT_ABS, or a game result of TXT_RES when game is set), the key sent.
struct MenuRow
{
    const char* name;
    int text;
    bool game;
    char key;
    int result; // the game result FIDE mode is asked about; -1 none
};
// Each key must occur in resultKeys, since a chosen item is only sent on to gridKey. An item
// without a caption source has -1 as its text.
constexpr MenuRow menuRows[] = {
    { "ppNoResult", -1, false, ' ', -1 },
    { "ppWin", ABS_WIN, false, '1', -1 },
    { "ppDraw", ABS_DRAW, false, '/', -1 },
    { "ppLoss", ABS_LOSS, false, '0', -1 },
    { "ppDrWhPl", ABS_DRAW_PLUS, false, '4', RES_DRAW_PLUS_MINUS },
    { "ppDrBlPl", ABS_DRAW_MINUS, false, '5', RES_DRAW_MINUS_PLUS },
    { "ppRegWin", ABS_FORF_WIN, false, '+', -1 },
    { "ppRegDraw", ABS_FORF_DRAW, false, '=', RES_FORF_DRAW },
    { "ppRegLoss", ABS_FORF_LOSS, false, '-', -1 },
    { "ppDrawLoss", RES_WHITE_DRAWS_BLACK_LOSES, true, '6', -1 },
    { "ppLossDraw", RES_WHITE_LOSES_BLACK_DRAWS, true, '7', -1 },
    { "ppAdjourned", ABS_ADJOURNED, false, 'A', -1 },
};

// An index outside the table gives an empty text, so a code without an entry leaves its caption or
// cell blank.
std::string tableText(const std::vector<std::string>& table, int idx)
{
    return idx >= 0 && idx < int(table.size()) ? table[size_t(idx)] : std::string();
}
} // namespace

// The codes are bound to colours, so the black code mirrors the white one: "1" typed for a row
// player who has black stores RES_BLACK_WINS. No character may stand in two rows, as gridKey takes
// the first row that holds it.
const std::vector<RoundRobinEntryForm::ResultKey>& RoundRobinEntryForm::resultKeys()
{
    static const std::vector<ResultKey> keys = {
        { " ", RES_NONE, RES_NONE },
        { "1Ww", RES_WHITE_WINS, RES_BLACK_WINS },
        { "02Ll", RES_BLACK_WINS, RES_WHITE_WINS },
        { "/3Dd", RES_DRAW, RES_DRAW },
        { "4", RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS },
        { "5", RES_DRAW_MINUS_PLUS, RES_DRAW_PLUS_MINUS },
        { "6", RES_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_LOSES_BLACK_DRAWS },
        { "7", RES_WHITE_LOSES_BLACK_DRAWS, RES_WHITE_DRAWS_BLACK_LOSES },
        { "+", RES_FORF_WHITE_WINS, RES_FORF_BLACK_WINS },
        { "-", RES_FORF_BLACK_WINS, RES_FORF_WHITE_WINS },
        { "=", RES_FORF_DRAW, RES_FORF_DRAW },
        { "_", RES_FORF_BOTH_LOSE, RES_FORF_BOTH_LOSE },
        { "Aa", RES_ADJOURNED, RES_ADJOURNED },
    };
    return keys;
}

RoundRobinEntryForm::RoundRobinEntryForm()
{
    controls.add(RoundSelect).label = "Round:";
    controls.add(PoolSelect).label = "Pool:";
    controls.add(PhaseSelect).label = "Phase:";
    controls.add(CloseBtn).label = "Close";
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
}

// Results are stored while they are typed, so the outcome of showModal isn't needed. With the
// players cleared afterwards, gridKey refuses every cell until the form is filled again.
void RoundRobinEntryForm::run(Competition& c)
{
    init(c);
    if (showModal)
        showModal();
    players.clear();
}

void RoundRobinEntryForm::init(Competition& c)
{
    comp = &c;
    grp = c.selectedGroup();
}

bool RoundRobinEntryForm::amsterdam() const
{
    return comp && comp->pairingsyst == SYSTEM_AMSTERDAM;
}

// The number of rounds in which everyone meets everyone once. An odd group needs one round more
// per cycle because someone is free in each: 6 players take 5 rounds, and 5 players also take 5.
// The minimum of 1 keeps an empty group from giving -1, as fillPhaseSelect divides by this value.
int RoundRobinEntryForm::cycleLength() const
{
    const int n = grp ? grp->nrplayers() : 0;
    return std::max(1, n % 2 == 0 ? n - 1 : n);
}

void RoundRobinEntryForm::onShow()
{
    const bool used = grp && comp && (comp->pairingsyst == SYSTEM_ROBIN || amsterdam());
    // Must come before fillForm, which takes the row order of a round robin from pairingnr.
    if (grp)
        grp->rebuildPairingNr();
    setMenuTexts();
    for (const auto& name : { RoundSelect, PoolSelect })
        controls.enable(name, used && amsterdam());
    // fillRoundSelect only appends, so its list has to be emptied here. The index of -1 also makes
    // findGames return nothing while no phase is chosen.
    for (const auto& name : { RoundSelect, PoolSelect, PhaseSelect }) {
        controls[name].items.clear();
        controls[name].index = -1;
    }
    players.clear();
    cells.clear();
    // The fill methods use grp and comp without testing them; this condition guarantees both.
    if (used) {
        fillRoundSelect();
        fillPoolSelect();
        fillPhaseSelect();
        fillForm();
    }
    RecordDialogForm::onShow();
}

void RoundRobinEntryForm::setMenuTexts()
{
    menuItems.clear();
    const bool fide = comp && comp->fideMode;
    for (const MenuRow& m : menuRows) {
        MenuItem item { m.name, m.text < 0 ? std::string("No result") : tableText(m.game ? TXT_RES : TXT_ABS, m.text),
            m.key };
        // Hidden items stay in the list, so an item's position is the same in every mode. comp is
        // dereferenced only when fide is true, which implies that it is set.
        item.visible = !(fide && m.result >= 0 && !Game::isAvailable(*comp, m.result));
        menuItems.push_back(item);
    }
}

void RoundRobinEntryForm::fillRoundSelect()
{
    if (!amsterdam())
        return;
    ControlState& st = controls[RoundSelect];
    for (const auto& r : grp->rounds)
        st.items.push_back(r->displayName());
    const Plround* sel = comp->selectedRound();
    // The competition's selected round is preset only if it belongs to this group; otherwise the
    // first round is taken, or none when the group has no rounds.
    st.index = st.items.empty() ? -1 : sel && &sel->group() == grp ? sel->index : 0;
}

// Lists each pool once, in the order the round's games first name it: games in pools 2, 0, 2, 1
// give 2, 0, 1. Entry i of the list stands for pools[i], so the two must be filled together.
void RoundRobinEntryForm::fillPoolSelect()
{
    ControlState& st = controls[PoolSelect];
    st.items.clear();
    pools.clear();
    const int rd = controls.index(RoundSelect);
    if (amsterdam() && rd >= 0 && rd < grp->nrrounds()) {
        for (const auto& gm : grp->rounds[size_t(rd)]->games)
            if (std::find(pools.begin(), pools.end(), gm->pool) == pools.end())
                pools.push_back(gm->pool);
        for (int p : pools)
            st.items.push_back(theTools.inttopool(p));
    }
    st.index = pools.empty() ? -1 : 0;
}

std::map<std::string_view, std::string*> RoundRobinEntryForm::windowStrings()
{
    return { { "roundstext", &roundstext }, { "phasetext", &phasetext } };
}

void RoundRobinEntryForm::fillPhaseSelect()
{
    ControlState& st = controls[PhaseSelect];
    st.items.clear();
    st.index = -1;
    if (amsterdam()) {
        const int rd = controls.index(RoundSelect);
        if (rd < 0 || rd >= grp->nrrounds())
            return;
        // Under the Amsterdam system a phase is one meeting of the same two players within the
        // round, so 2 meetings give 2 items.
        for (int m = 0; m < grp->rounds[size_t(rd)]->roundmeetings; ++m)
            st.items.push_back(formatText(phasetext, m + 1));
        st.index = st.items.empty() ? -1 : 0;
        return;
    }
    const int r = cycleLength();
    // Rounded up, so that a cycle only partly present still gets an item: 12 rounds in cycles of 5
    // give (12 + 4) / 5 = 3 phases.
    const int phases = (grp->nrrounds() + r - 1) / r;
    for (int k = 0; k < phases; ++k)
        st.items.push_back(formatText(roundstext, k * r + 1, (k + 1) * r));
    const Plround* sel = comp->selectedRound();
    // Presets the phase holding the selected round: index 7 in cycles of 5 lies in phase 7 / 5 =
    // 1, the second item.
    st.index = phases == 0 ? -1 : sel && &sel->group() == grp ? std::min(sel->index / r, phases - 1) : 0;
}

void RoundRobinEntryForm::fillForm()
{
    players.clear();
    if (amsterdam()) {
        const int rd = controls.index(RoundSelect);
        const int pi = controls.index(PoolSelect);
        if (rd >= 0 && rd < grp->nrrounds() && pi >= 0 && pi < int(pools.size())) {
            const Plround& r = *grp->rounds[size_t(rd)];
            // The places of the pool are read from 0 upwards until one gives a negative number,
            // which ends the pool.
            for (int pos = 0;; ++pos) {
                const int p = r.getAmstPlayer(pools[size_t(pi)], pos);
                if (p < 0)
                    break;
                players.push_back(p);
            }
        }
    } else {
        // Numbers outside the group and repeated ones are skipped, so each player gets a single
        // row and column.
        for (int p : grp->pairingnr)
            if (p >= 0 && p < grp->nrplayers() && std::find(players.begin(), players.end(), p) == players.end())
                players.push_back(p);
    }
    const int n = int(players.size());
    // The extra row and column hold the headings. The grid must have its full size before
    // loadGridValue writes into it.
    cells.assign(size_t(n + 1), std::vector<std::string>(size_t(n + 1)));
    for (int i = 0; i < n; ++i) {
        cells[0][size_t(i + 1)] = std::to_string(i + 1);
        cells[size_t(i + 1)][0] = grp->players[size_t(players[size_t(i)])]->displayName();
        for (int j = 0; j < n; ++j)
            loadGridValue(j + 1, i + 1);
    }
}

// The games come in round order, on which loadGridValue relies when it shows the last one. A pool
// cell stands for one game at most, a round-robin cell for each game of the two within the cycle.
std::vector<Game*> RoundRobinEntryForm::findGames(int a, int b) const
{
    std::vector<Game*> found;
    auto between = [a, b](const Game& gm) {
        return (gm.whitenr == a && gm.blacknr == b) || (gm.whitenr == b && gm.blacknr == a);
    };
    const int phase = controls.index(PhaseSelect);
    if (phase < 0)
        return found;
    if (amsterdam()) {
        const int rd = controls.index(RoundSelect);
        if (rd < 0 || rd >= grp->nrrounds())
            return found;
        int count = 0;
        // count rises only for games between the two, as the right side of && is skipped for
        // others. Phase 1 therefore picks their second game in the round.
        for (const auto& gm : grp->rounds[size_t(rd)]->games)
            if (between(*gm) && count++ == phase) {
                found.push_back(gm.get());
                break;
            }
        return found;
    }
    const int r = cycleLength();
    // Phase 1 in cycles of 5 covers the round indexes 5 to 9, cut off at the group's last round.
    for (int rd = phase * r; rd < std::min(phase * r + r, grp->nrrounds()); ++rd)
        for (const auto& gm : grp->rounds[size_t(rd)]->games)
            if (between(*gm))
                found.push_back(gm.get());
    return found;
}

// Takes the column first, unlike gridKey. If the cell stands for several games, it shows the
// result of the latest.
void RoundRobinEntryForm::loadGridValue(int col, int row)
{
    std::string& cell = cells[size_t(row)][size_t(col)];
    if (row == col) {
        cell = "X";
        return;
    }
    const int rp = players[size_t(row - 1)];
    const std::vector<Game*> games = findGames(rp, players[size_t(col - 1)]);
    if (games.empty()) {
        cell.clear();
        return;
    }
    const int res = games.back()->playerResult(grp->players[size_t(rp)].get());
    if (res == ABS_ADJOURNED || res == ABS_FINISHED || res == ABS_RESUMED)
        cell = txt(TXT_ADJ);
    else if (res == ABS_NO_RESULT)
        cell.clear();
    else
        cell = tableText(TXT_ABS, res);
}

bool RoundRobinEntryForm::gridKey(int row, int col, char32_t key)
{
    const int n = int(players.size());
    // Row and column 0 are headings and the diagonal has no game. Keys above 0x7f are refused
    // before the search narrows the key to char.
    if (row < 1 || col < 1 || row > n || col > n || row == col || key > 0x7f)
        return false;
    const auto& keys = resultKeys();
    const auto k = std::find_if(keys.begin(), keys.end(),
        [key](const ResultKey& rk) { return std::string_view(rk.keys).find(char(key)) != std::string_view::npos; });
    if (k == keys.end())
        return false;
    const int rp = players[size_t(row - 1)];
    for (Game* gm : findGames(rp, players[size_t(col - 1)])) {
        const int code = gm->whitenr == rp ? k->whiteCode : k->blackCode;
        // A game is passed over if it already has this result or the result isn't available; the
        // key still counts as handled.
        if (code == gm->reslt || !Game::isAvailable(*comp, code))
            continue;
        gm->reslt = code;
        // Without minor scores of their own the game's minor scores are the
        // points of the result, as every other way of entering it stores.
        if (!comp->isMinorTournament()) {
            gm->whiteminor = code == RES_WHITE_WINS || code == RES_FORF_WHITE_WINS ? 1 : 0;
            gm->blackminor = code == RES_BLACK_WINS || code == RES_FORF_BLACK_WINS ? 1 : 0;
        }
        comp->markChanged();
    }
    // Both cells show the same games from opposite sides, so both are read again.
    loadGridValue(col, row);
    loadGridValue(row, col);
    return true;
}

// item is a position in menuItems, hidden items included; choosing a hidden one does nothing.
void RoundRobinEntryForm::menuClick(int item, int row, int col)
{
    if (item >= 0 && item < int(menuItems.size()) && menuItems[size_t(item)].visible)
        gridKey(row, col, char32_t(menuItems[size_t(item)].key));
}

void RoundRobinEntryForm::changed(const std::string& name)
{
    if (!grp)
        return;
    // A new choice refills the lists that depend on it, which puts them back on their first entry.
    // A new phase leaves the lists alone and only rebuilds the grid.
    if (name == RoundSelect) {
        fillPoolSelect();
        fillPhaseSelect();
    } else if (name == PoolSelect)
        fillPhaseSelect();
    else if (name != PhaseSelect)
        return;
    fillForm();
}

void RoundRobinEntryForm::clicked(const std::string& name)
{
    if (name == CloseBtn)
        modalResult = ModalResult::Ok;
}

void RoundRobinEntryForm::handleButton(DialogButton b)
{
    // Enter and Escape close the grid as Close does.
    if (b == DialogButton::Ok || b == DialogButton::Cancel)
        modalResult = ModalResult::Ok;
}

// Nothing to do here: onShow sets which lists are enabled, and that depends only on the pairing
// system.
void RoundRobinEntryForm::enableButtons()
{
}

void RoundRobinEntryForm::focus()
{
}
