/*
 * Exchanges two players by rewriting the player numbers held in the games and absences of a range
 * of rounds. After init, onShow fills the lists from the group, and enableButtons decides from
 * their choices whether an exchange is possible. A click then runs handleExchange, which tests the
 * whole range, and exchange, which works round by round through swapPlayersInRound and adds up the
 * changes.
 */
#include "dialogs/swappairingform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/bergerschemas.h"

namespace {
// CompGroup::canChangePairing: a change of the pairing that is no
// generation, removal or edit of single games.
constexpr int kExchangeMode = 7;
} // namespace

SwapPairingForm::SwapPairingForm()
{
    controls.add(Player1Select).label = "Player 1:";
    controls.add(Player2Select).label = "Player 2:";
    controls.add(Round1Select).label = "Round from:";
    controls.add(Round2Select).label = "to:";
    ControlState& unfinished = controls.add(UnfinishedOnly);
    unfinished.label = "Exchange unfinished games only";
    unfinished.checked = true;
    controls.add(ExchangeBtn).label = "Exchange";
    controls.add(CloseBtn).label = "Close";
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
}

// Only remembers what to show; the lists are filled by onShow, so this must be called first.
void SwapPairingForm::init(Competition& c, CompGroup& g, int round)
{
    comp = &c;
    grp = &g;
    selectedRound = round;
}

void SwapPairingForm::onShow()
{
    fillPlayers(Player1Select);
    fillPlayers(Player2Select);
    const bool robin = isRoundRobin();
    // Without a group this is -1, which fillRounds turns into no choice.
    const int last = grp ? grp->nrrounds() - 1 : -1;
    fillRounds(Round1Select, robin ? 0 : selectedRound);
    fillRounds(Round2Select, robin ? last : selectedRound);
    RecordDialogForm::onShow();
    enableButtons();
}

// Entry pos stands for player namerank[pos], which chosenPlayer looks up again: with a namerank of
// 2, 0, 1 the first entry is player 2. Both lists start on the same player, so Exchange stays
// disabled until another one is chosen.
void SwapPairingForm::fillPlayers(ControlName list)
{
    ControlState& st = controls[list];
    st.items.clear();
    if (grp)
        for (int pos = 0; pos < grp->nrplayers(); ++pos)
            st.items.push_back(grp->players[size_t(grp->namerank[size_t(pos)])]->sortName());
    st.index = st.items.empty() ? -1 : 0;
}

void SwapPairingForm::fillRounds(ControlName list, int rd)
{
    ControlState& st = controls[list];
    st.items.clear();
    if (grp)
        for (const auto& r : grp->rounds)
            st.items.push_back(r->displayName());
    // A round outside the list leaves nothing chosen, and that disables Exchange.
    st.index = rd >= 0 && size_t(rd) < st.items.size() ? rd : -1;
}

int SwapPairingForm::chosenPlayer(ControlName list) const
{
    const int idx = controls.index(list);
    if (!grp || idx < 0 || idx >= grp->nrplayers())
        return -1;
    return grp->namerank[size_t(idx)];
}

bool SwapPairingForm::isRoundRobin() const
{
    return comp && comp->pairingsyst == SYSTEM_ROBIN;
}

void SwapPairingForm::changed(const std::string&)
{
    enableButtons();
}

void SwapPairingForm::enableButtons()
{
    const int from = controls.index(Round1Select);
    const int to = controls.index(Round2Select);
    const int p1 = chosenPlayer(Player1Select);
    const int p2 = chosenPlayer(Player2Select);
    // A "to" round not before a "from" round of at least 0 is itself a chosen one, so it needs no
    // test of its own.
    controls.enable(ExchangeBtn, from >= 0 && to >= from && p1 >= 0 && p2 >= 0 && p1 != p2 && !isRoundRobin());
}

void SwapPairingForm::clicked(const std::string& name)
{
    // The button is enabled only with two chosen players, and chosenPlayer finds none without a
    // group. handleExchange can therefore use grp without testing it.
    if (name == ExchangeBtn && controls.enabled(ExchangeBtn))
        handleExchange();
    else if (name == CloseBtn)
        handleButton(DialogButton::Ok);
}

void SwapPairingForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok || b == DialogButton::Cancel)
        modalResult = ModalResult::Ok;
}

// Every round is tested before the first is changed, so a refusal at the third round leaves the
// first two as they were.
void SwapPairingForm::handleExchange()
{
    for (int rd = controls.index(Round1Select); rd <= controls.index(Round2Select); ++rd)
        if (!grp->canChangePairing(rd, kExchangeMode)) {
            DialogForm->runWarning(txt(TXT_FIDE_NO_CHANGE_EARLIER_PAIRING));
            return;
        }
    exchange();
}

// The total counts places, not games: a game between the two adds 2. The message appears even when
// nothing changed, with a total of 0.
int SwapPairingForm::exchange()
{
    const int p1 = chosenPlayer(Player1Select);
    const int p2 = chosenPlayer(Player2Select);
    int total = 0;
    for (int rd = controls.index(Round1Select); rd <= controls.index(Round2Select); ++rd)
        total += swapPlayersInRound(rd, p1, p2);
    if (total > 0)
        comp->markChanged();
    DialogForm->runMessage(formatText(txtExchanges, total));
    return total;
}

int SwapPairingForm::swapPlayersInRound(int rd, int p1, int p2)
{
    if (rd < 0 || rd >= grp->nrrounds() || p1 < 0 || p2 < 0)
        return 0;
    const bool unfinishedOnly = controls.checked(UnfinishedOnly);
    int changes = 0;
    // Handles one place at a time. In a game of player 3 against player 5 the white place becomes
    // 5 and the black place 3, which reverses the colours and counts as 2 changes.
    auto swap = [&](int& nr) {
        if (nr == p1 || nr == p2) {
            nr = nr == p1 ? p2 : p1;
            ++changes;
        }
    };
    Plround& round = *grp->rounds[size_t(rd)];
    for (const auto& g : round.games) {
        // Any code but RES_NONE counts as a result here, so an adjourned game is left alone too.
        if (unfinishedOnly && g->reslt != RES_NONE)
            continue;
        swap(g->whitenr);
        swap(g->blacknr);
    }
    // An absence has no result to tell whether it is finished, so absences change only in a full
    // exchange.
    if (!unfinishedOnly)
        for (const auto& a : round.absences)
            swap(a->playernr);
    // Must follow the loops, because the pool places are derived from the numbers they have just
    // changed.
    if (changes > 0)
        berger::restorePlayerPools(*grp, rd);
    return changes;
}

void SwapPairingForm::focus()
{
    focusName = Player1Select;
}

// Hands out the address of the member itself, so a text replaced through it is the one exchange
// formats.
std::map<std::string_view, std::string*> SwapPairingForm::windowStrings()
{
    return { { "txtExchanges", &txtExchanges } };
}
