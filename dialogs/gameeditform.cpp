/*
 * Fills, guards and stores the window in which one game of a round is edited; a null actGame means
 * a game that has no record yet. init() copies the record into the controls, and changed(), left()
 * and clicked() keep the result and the enabled buttons in step while the user works. validForm()
 * holds the checks, and store() makes none of its own before writing the controls back. The player
 * and result lists contain just texts, so a chosen position is turned into a player through the
 * group's namerank and into a code through resultList.
 */
#include "dialogs/gameeditform.h"

#include "competition/competition.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {

// The change kinds the group is asked about: changing players and adding or
// removing games, and editing a pairing while keeping it.

// Minor scores equal within 0.00001.
int gameFormMinorCmp(double a, double b)
{
    return theTools.cmp(a, b, -5, false);
}

bool gameFormIn(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The result that automatic results make of `code` when the minor scores
// compare as `order` (white against black) and white's minor is whiteMinor.
int gameFormResultOfMinors(int code, int order, double whiteMinor)
{
    if (order == 0) {
        if (gameFormIn(code,
                { RES_DRAW, RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS, RES_BOTH_LOSE, RES_FORF_DRAW,
                    RES_FORF_BOTH_LOSE }))
            return code;
        // A game without a result stays so at 0-0, since equal zeros may just mean nothing was
        // entered; at 2-2 it becomes a draw.
        if (code == RES_NONE)
            return gameFormMinorCmp(whiteMinor, 0) > 0 ? RES_DRAW : RES_NONE;
        // A decisive code cannot stand with equal scores and gives way to a plain draw.
        return RES_DRAW;
    }
    // A code that already favours white is kept, so a forfeit win at 3-1 stays a forfeit win.
    // Others, such as a draw or no result, become RES_WHITE_WINS.
    if (order > 0)
        return gameFormIn(code,
                   { RES_WHITE_WINS, RES_WHITE_DRAWS_BLACK_LOSES, RES_FORF_WHITE_WINS,
                       RES_FORF_WHITE_DRAWS_BLACK_LOSES })
            ? code
            : RES_WHITE_WINS;
    // The mirror case, with black's score the higher.
    return gameFormIn(code,
               { RES_BLACK_WINS, RES_WHITE_LOSES_BLACK_DRAWS, RES_FORF_BLACK_WINS, RES_FORF_WHITE_LOSES_BLACK_DRAWS })
        ? code
        : RES_BLACK_WINS;
}

} // namespace

// The fields that map directly to a control, read by loadRows in init() and written by storeRows
// in store(). Players, result, pool, subround, venue and the fixed mark need converting, so those
// two methods handle them by hand: a change to one of them belongs in both.
const std::vector<DialogRow<Game>>& GameEditForm::rows()
{
    using namespace dialogrows;
    using G = Game;
    static const std::vector<DialogRow<G>> table = {
        score<G>("General", WhiteMinor, "Minor score:", &G::whiteminor),
        score<G>("General", BlackMinor, "-", &G::blackminor),
        score<G>("General", WhiteAlt, "Alternative score:", &G::whiteAlt),
        score<G>("General", BlackAlt, "-", &G::blackAlt),
        field<G>("Details", GameTime, "Time:", &G::gametime),
        field<G>("Details", RatedGame, "Rated game", &G::ratedGame),
        field<G>("Details", SubmitGame, "Submit result", &G::submitGame),
        field<G>("Details", AutoMinor, "Automatically set result", &G::autoMinor),
        page<G>("Boards"),
        field<G>("Moves", StartPos, "Start position:", &G::startpos),
        page<G>("Memo"),
    };
    return table;
}

GameEditForm::GameEditForm()
{
    for (ControlName name : { GameNumber, GameTime, GmtpList, StartPos, WhiteMinor, BlackMinor, WhiteAlt, BlackAlt,
             SubRound, Pool, WhiteSelect, BlackSelect, ResultSelect, VenueSelect, Fixed, RatedGame, SubmitGame,
             AutoMinor, GmtpEditBtn, PGNIdentifier, MoveList, GameMemo, BoardsTab })
        controls.add(name);
    boards.declare(controls);
    currentTab = "GeneralTab";
    for (ControlName name : { SwapColBtn, EditBtn })
        controls.add(name);
    controls[GameNumber].readOnly = true;
    controls[GmtpList].readOnly = true;
    declareRows(controls, rows());
    controls.limit(SubRound, 0, 0, dialogrows::kWordMax);
}

// Loads game g, or the defaults of a new one if g is null. gidx counts from 0. The round and
// competition are kept by address and must outlive their use by the form.
void GameEditForm::init(Competition& c, Plround& rnd, Game* g, int gidx)
{
    comp = &c;
    round = &rnd;
    actGame = g;
    actIdx = gidx;
    const GroupBase& grp = rnd.group();

    std::vector<std::string> names;
    for (int p : grp.namerank)
        if (const Player* pl = grp.player(p))
            names.push_back(pl->sortName());
    controls[WhiteSelect].items = names;
    controls[BlackSelect].items = names;

    resultList.clear();
    std::vector<std::string> results;
    // The game's own code is listed even when the competition does not offer it; otherwise
    // selectResult would find no entry, and the missing selection would disable OK. resultList
    // grows together with the texts, so the same position serves both.
    for (int k = 0; k < RES_COUNT; ++k)
        if (Game::isAvailable(c, k) || (g && g->reslt == k)) {
            resultList.push_back(k);
            results.push_back(resultText(k));
        }
    controls[ResultSelect].items = results;

    std::vector<std::string> venues;
    for (const auto& v : c.venues)
        venues.push_back(v->name);
    controls[VenueSelect].items = venues;

    controls.setText(GameNumber, std::to_string(gidx + 1));
    // A new game shows what a new record holds, fixed and with automatic
    // minor scores.
    Game fresh(rnd, gidx);
    fresh.autoMinor = true;
    fresh.gametype = 0;
    const Game& shown = g ? *g : fresh;
    loadRows(controls, rows(), shown);
    controls[WhiteSelect].index = g ? playerEntry(g->whitenr) : -1;
    controls[BlackSelect].index = g ? playerEntry(g->blacknr) : -1;
    // Cleared first because selectResult leaves the selection alone when the code is not listed,
    // and the previous game's choice would remain.
    controls[ResultSelect].index = -1;
    selectResult(shown.reslt);
    controls.setText(Pool, theTools.inttopool(shown.pool));
    // Stored from 0 but shown from 1: subround 0 appears as 1, and store() subtracts it again.
    controls.setText(SubRound, std::to_string(shown.subround + 1));
    controls[Fixed].checked = shown.gametype == 0;
    // An existing game with a venue number out of range shows no venue; a new game starts on the
    // first venue, if there is one.
    controls[VenueSelect].index
        = g ? (g->venue >= 0 && g->venue < c.nrVenues() ? g->venue : -1) : (c.nrVenues() > 0 ? 0 : -1);
    // In FIDE mode a mark that is already set can no longer be taken off here.
    controls[SubmitGame].enabled = !(shown.submitGame && c.fideMode);
    std::vector<CheckPicker::Item> types;
    for (int i = 0; i < c.nrGameTypes(); ++i)
        types.push_back({ c.gameTypes[size_t(i)]->name, g && g->hasGmtp(i) });
    controls[MoveList].items = shown.movelist.controlLines();
    controls[GameMemo].items = g && g->gameMemo ? g->gameMemo->controlLines() : std::vector<std::string> {};
    gameTypes.set(controls, std::move(types));
    showPGNIdentifier();
    // Leave to edit a locked pairing holds for the game on show and is withdrawn whenever a game
    // is loaded.
    pairingLock.allowEdits = false;
    updateBoards(g, -1);
    // Comes last, as it reads the selections and check marks set above.
    enableButtons();
}

std::string pgnIdentifierHint(const Competition& c, const Duel& d)
{
    const TextId format = c.tagIdentifier ? TXT_PGNID_HINT_TAGGED : TXT_PGNID_HINT_PLAIN;
    return formatChecked(txt(format), defaultText(format).english, d.PGNIdentifierString(false));
}

// A new game has no record to take an identifier from, so text and hint are emptied. store() calls
// this again once the game has its GameID.
void GameEditForm::showPGNIdentifier()
{
    ControlState& l = controls[PGNIdentifier];
    if (!actGame) {
        l.text.clear();
        l.hint.clear();
        l.hintShown = false;
        return;
    }
    l.text = actGame->PGNIdentifierString(true);
    l.hint = pgnIdentifierHint(*comp, *actGame);
    l.hintShown = true;
}

// The inverse of chosenPlayer: with namerank 7, 3, 5, player 3 gives position 1, and position 1
// gives player 3. A player not in the order gives -1, which shows as no selection.
int GameEditForm::playerEntry(int player) const
{
    const IntArray& order = round->group().namerank;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == player)
            return int(i);
    return -1;
}

int GameEditForm::chosenPlayer(const std::string& list) const
{
    const int i = controls.index(list);
    const IntArray& order = round->group().namerank;
    return i >= 0 && size_t(i) < order.size() ? order[size_t(i)] : -1;
}

// RES_NONE is also the answer when nothing is selected, so code that must tell the two apart
// checks the index of ResultSelect itself, as enableButtons does.
int GameEditForm::chosenResult() const
{
    const int i = controls.index(ResultSelect);
    return i >= 0 && size_t(i) < resultList.size() ? resultList[size_t(i)] : RES_NONE;
}

// A code that is not in the list changes nothing, so the earlier selection remains.
void GameEditForm::selectResult(int code)
{
    if (const int i = theTools.index(resultList, code); i >= 0)
        controls[ResultSelect].index = i;
}

int GameEditForm::recordCount() const
{
    return round ? round->nrgames() : 0;
}

// An index at or past the number of games opens the form for a new game.
void GameEditForm::initAt(int idx)
{
    init(*comp, *round, idx < round->nrgames() ? round->games[size_t(idx)].get() : nullptr, idx);
}

int GameEditForm::listIndex(int idx) const
{
    return round->listIdx(idx);
}

void GameEditForm::onShow()
{
    const bool boards = comp && comp->isIndividualsTournament();
    controls.show(BoardsTab, boards);
    // The tab kept from an earlier showing may be the one just hidden, so the form falls back to
    // the general tab before the base class shows it.
    if (!boards && currentTab == BoardsTab)
        currentTab = "GeneralTab";
    RecordDialogForm::onShow();
}

// Leads to the first thing still to be entered: white, black, then the minor score or the result.
// Where the result is the thing to enter and is already decided, focus goes to OK, or to Cancel if
// OK is disabled.
void GameEditForm::focus()
{
    if (currentTab == BoardsTab) {
        focusName = Boards;
        return;
    }
    if (currentTab != "GeneralTab")
        return;
    const auto chooses = [this](ControlName name) { return controls.index(name) < 0 && controls.enabled(name); };
    if (chooses(WhiteSelect))
        focusName = WhiteSelect;
    else if (chooses(BlackSelect))
        focusName = BlackSelect;
    else if (!comp->useminor || comp->isIndividualsTournament()) {
        if (controls.index(ResultSelect) >= 0 && chosenResult() != RES_NONE)
            focusName = controls.enabled(OkBtn) ? OkBtn : CancelBtn;
        else
            focusName = ResultSelect;
    } else
        focusName = WhiteMinor;
}

void GameEditForm::enableButtons()
{
    if (!round)
        return;
    // The lock is brought up to date first, because mayChange() is asked on the next line and
    // decides most of the rights below.
    pairingLock.update(*round, controls);
    const bool mayEdit = pairingLock.mayChange();

    const bool ok
        = controls.index(WhiteSelect) >= 0 && controls.index(BlackSelect) >= 0 && controls.index(ResultSelect) >= 0;
    enableRecordButtons(ok, mayEdit, actGame && mayEdit);
    const bool add = ok && mayEdit;
    // Needs a stored game, since swapping works on the record. In a round robin it stays possible
    // when the pairing is locked.
    controls.enable(SwapColBtn, actGame && (mayEdit || comp->pairingsyst == SYSTEM_ROBIN));
    controls.enable(ResultSelect, true);
    controls.enable(WhiteSelect, mayEdit);
    controls.enable(BlackSelect, mayEdit);

    // With these two conditions the minor scores are computed from the boards in setResult(), so
    // the fields are shown as read-only and skipped by the tab key.
    const bool autoFromBoards = comp->isIndividualsTournament() && controls.checked(AutoMinor);
    for (ControlName name : { WhiteMinor, BlackMinor }) {
        ControlState& s = controls[name];
        s.visible = comp->useminor;
        s.readOnly = autoFromBoards;
        s.tabStop = !autoFromBoards;
    }
    controls.show(WhiteAlt, comp->useAlt);
    controls.show(BlackAlt, comp->useAlt);

    const bool amsterdam = comp->pairingsyst == SYSTEM_AMSTERDAM;
    controls.enable(Pool, amsterdam);
    controls.enable(SubRound, amsterdam);
    controls.enable(GmtpList, comp->nrGameTypes() > 0);
    controls.enable(GmtpEditBtn, comp->nrGameTypes() > 0);
    controls.enable(RatedGame, !isForfeitResult(chosenResult()));

    // The loops below copy the state of the board move buttons to the member buttons, so whatever
    // this call sets must be in place before them.
    boards.enable(*this, actGame, ok, add);
    for (ControlName name : { FillBoardsBtn, assignIndividualsBtn })
        controls.enable(name, ok);
    // A team's member moves with the board's moves.
    for (ControlName name : { MvUpWhiteBtn, MvUpBlackBtn })
        controls.enable(name, controls.enabled(MvUpBoardBtn));
    for (ControlName name : { MvDnWhiteBtn, MvDnBlackBtn })
        controls.enable(name, controls.enabled(MvDnBoardBtn));
}

// Brings minor scores and result into line with each other, in a direction that depends on the
// settings: without minor scores the result writes them, with automatic results they choose the
// result.
void GameEditForm::setResult()
{
    if (!comp)
        return;
    const int code = chosenResult();
    // A win or forfeit win gives 1 to the winner and 0 to the other; other codes, a draw included,
    // give 0 to both.
    if (!comp->useminor) {
        controls.setText(WhiteMinor, code == RES_WHITE_WINS || code == RES_FORF_WHITE_WINS ? "1" : "0");
        controls.setText(BlackMinor, code == RES_BLACK_WINS || code == RES_FORF_BLACK_WINS ? "1" : "0");
    } else if (!isUndecidedResult(code)) {
        const bool automatic = controls.checked(AutoMinor);
        // The board totals are written before the comparison below reads the fields. Totals of 2.5
        // and 1.5 with a draw selected then turn the result into RES_WHITE_WINS.
        if (automatic && comp->isIndividualsTournament()) {
            controls.setText(WhiteMinor, DialogControls::numberText(actGame ? actGame->whiteBoardScore() : 0));
            controls.setText(BlackMinor, DialogControls::numberText(actGame ? actGame->blackBoardScore() : 0));
        }
        if (automatic) {
            const double w = controls.number(WhiteMinor, 0);
            const double b = controls.number(BlackMinor, 0);
            selectResult(gameFormResultOfMinors(code, gameFormMinorCmp(w, b), w));
        }
    }
    enableButtons();
}

// Compares the chosen result with the order of the minor scores and reports a mismatch. Without
// minor scores or automatic results there is nothing to compare, and codes not named in the switch
// pass.
bool GameEditForm::minorsFitResult()
{
    if (!comp->useminor || !controls.checked(AutoMinor))
        return true;
    const int order = gameFormMinorCmp(controls.number(WhiteMinor, 0), controls.number(BlackMinor, 0));
    bool fits = true;
    switch (chosenResult()) {
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        fits = order > 0;
        break;
    case RES_DRAW:
    case RES_FORF_DRAW:
        fits = order == 0;
        break;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        fits = order < 0;
        break;
    // Equal scores are allowed as well: 2-2 and 3-1 pass, 1-3 does not.
    case RES_DRAW_PLUS_MINUS:
        fits = order >= 0;
        break;
    case RES_DRAW_MINUS_PLUS:
        fits = order <= 0;
        break;
    default:
        break;
    }
    if (!fits)
        DialogForm->runError(txt(TXT_MINOR_SCORES_MISMATCH));
    return fits;
}

// Anything but a plain Yes to the question counts as a refusal.
bool GameEditForm::acceptPresence(int player)
{
    if (!round->hasPlayer(player, theSettings->checkFreeGames, actGame))
        return true;
    const Player* pl = round->group().player(player);
    return DialogForm->runYesNo(formatText(txt(TXT_ALREADY_PRESENT), pl ? pl->sortName() : std::string()), Answer::No)
        == Answer::Yes;
}

// Stops at the first check that fails, so later questions are not asked. With the appearance
// warning on, the user may be asked twice, once for each player.
bool GameEditForm::validForm()
{
    if (!minorsFitResult())
        return false;
    if (theSettings->warnGameCount && round->isSingleAppearance())
        for (int player : { chosenPlayer(WhiteSelect), chosenPlayer(BlackSelect) })
            if (!acceptPresence(player))
                return false;
    return Game::acceptFide(*comp, chosenResult());
}

bool GameEditForm::store()
{
    const bool isNew = actGame == nullptr;
    // The new record becomes actGame at once, so storing again updates it rather than adding a
    // second game.
    if (isNew) {
        actIdx = round->addgame();
        actGame = round->games[size_t(actIdx)].get();
    }
    Game& g = *actGame;
    // The updates are joined with |= and not with ||, which would skip the remaining ones after
    // the first difference.
    bool differs = rowwalk::update(g.whitenr, chosenPlayer(WhiteSelect));
    differs |= rowwalk::update(g.blacknr, chosenPlayer(BlackSelect));
    // The boards of a new match are made once its teams are known: members
    // are placed from the teams of the game.
    if (isNew)
        g.considerFillBoards();
    differs |= rowwalk::update(g.reslt, chosenResult());
    differs |= storeRows(controls, rows(), g);
    differs |= rowwalk::update(g.pool, theTools.pooltoint(controls.text(Pool)));
    differs |= rowwalk::update(g.subround, int(controls.whole(SubRound, 1)) - 1);
    differs |= rowwalk::update(g.gametype, controls.checked(Fixed) ? 0 : 1);
    for (int i = 0; i < comp->nrGameTypes(); ++i) {
        // Read before setGmtp is called, since its answer is compared with the earlier state.
        const bool had = g.hasGmtp(i);
        differs |= g.setGmtp(i, gameTypes.checked(i)) != had;
    }
    differs |= rowwalk::update(g.venue, controls.index(VenueSelect));
    // The identifier and the memo of a light game are made when first
    // needed: no change of their own.
    if (g.GameID == 0)
        g.GameID = comp->getNewGameID();
    // Must come before the memo is written: init() allows for a game without one, while the next
    // line dereferences gameMemo.
    g.makeComplete();
    differs |= rowwalk::takeLines(*g.gameMemo, controls[GameMemo].items);
    differs |= rowwalk::takeLines(g.movelist, controls[MoveList].items);
    showPGNIdentifier();
    // A new game counts as changed even if its fields equal the defaults.
    return differs || isNew;
}

bool GameEditForm::removeRecord()
{
    if (theSettings->warnRemGame && DialogForm->runYesNo(txt(TXT_ASK_DELETE_GAME), Answer::No) != Answer::Yes)
        return false;
    round->remgame(actIdx);
    // The removed game must not be reached through this pointer again; null also makes the form
    // treat what follows as a new game.
    actGame = nullptr;
    return true;
}

void GameEditForm::handleButton(DialogButton b)
{
    switch (b) {
    case DialogButton::Swap:
        // Works on the stored record, not on the controls; initAt then reloads it, so entries not
        // yet stored are replaced.
        if (controls.enabled(SwapColBtn) && actIdx >= 0 && actIdx < round->nrgames()) {
            SwapColors(*round->games[size_t(actIdx)]);
            refresh(actIdx);
            initAt(actIdx);
        }
        break;
    case DialogButton::Edit:
        pairingLock.askEdit(controls);
        break;
    default:
        // Buttons not handled here are left to the base class, and enableButtons is not called
        // after them.
        RecordDialogForm::handleButton(b);
        return;
    }
    enableButtons();
}

void GameEditForm::beforeEnter()
{
    setResult();
}

// While a score or result is being changed just the buttons follow; the result itself is worked
// out in left(), when the field is left. Turning automatic results on or off takes effect at once.
void GameEditForm::changed(const std::string& name)
{
    if (name == AutoMinor) {
        setResult();
        return;
    }
    if (name == WhiteSelect || name == BlackSelect)
        teamChanged(name == WhiteSelect);
    enableButtons();
}

void GameEditForm::left(const std::string& name)
{
    if (name == ResultSelect || name == WhiteMinor || name == BlackMinor || name == WhiteAlt || name == BlackAlt)
        setResult();
}

void GameEditForm::clicked(const std::string& name)
{
    if (boards.isTool(name))
        boardTool(name);
    enableButtons();
}

// The pointers lead to this form's own members, so a replaced text applies to this form and the
// map must not outlive it.
std::map<std::string_view, std::string*> GameEditForm::windowStrings()
{
    return { { "HomeDefaultText", &HomeDefaultText }, { "AwayDefaultText", &AwayDefaultText } };
}
