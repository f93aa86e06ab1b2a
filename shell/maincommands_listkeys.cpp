/*
 * Turns one keystroke on the active group, round, player, absence or game into an edit of that
 * record. Backspace, Delete and Enter go to the remove and change commands; for the last three
 * kinds of record other keys set values, mostly looked up in key tables. An absence or game is
 * copied before its key is applied and compared afterwards, so that the competition is marked
 * changed only when a value really differs. The handlers return true for a key they dealt with,
 * even one that was refused, and false when no record is active or the key means nothing there.
 */
#include "competition/compgroup.h"
#include "dialogs/gameeditform.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/listedithelpers.h"
#include "shell/maincommands.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace listkeys {

namespace {

    constexpr char kBackspace = 8;
    constexpr char kEnter = 13;
    constexpr char kDelete = 127;

    bool isRemoveKey(char key)
    {
        return key == kBackspace || key == kDelete;
    }

    // The keys that set one value.
    struct KeyValue
    {
        std::string_view keys;
        int value;
    };

    // The value of key in a table; -1 for a key no row has.
    template <size_t N> int valueOf(const KeyValue (&table)[N], char key)
    {
        // The first row holding the key wins, so a key belongs in one row of a table only. The
        // search is case-sensitive, which is why the rows list both letter cases.
        for (const KeyValue& row : table)
            if (row.keys.find(key) != std::string_view::npos)
                return row.value;
        // Callers tell a miss by its sign, so a table must not hold negative values.
        return -1;
    }

    // A player's default status: "2" .. "5" are Other 2 .. 5, "0" the loss bye.
    constexpr KeyValue statusKeys[] = {
        { " Aa", PDS_AVAILABLE },
        { "Mm", PDS_ABS_WITH_MSG },
        { "Nn", PDS_ABS_NO_MSG },
        { "Cc", PDS_ABS_FOR_CLUB },
        { "Dd", PDS_ABS_CLUB_OTHER_DAY },
        { "1Oo", PDS_OTHER1 },
        { "2", PDS_OTHER1 + 1 },
        { "3", PDS_OTHER1 + 2 },
        { "4", PDS_OTHER1 + 3 },
        { "5", PDS_OTHER5 },
        { "-0Zz", PDS_LOSS_BYE },
        { "=Hh", PDS_DRAW_BYE },
        { "+Ff", PDS_WIN_BYE },
    };

    // An absence's reason.
    constexpr KeyValue reasonKeys[] = {
        { "Mm", ABS_WITH_MSG },
        { "Nn", ABS_NO_MSG },
        { "Cc", ABS_FOR_CLUB },
        { "Dd", ABS_CLUB_OTHER_DAY },
        { "-0Zz", ABS_LOSS_BYE },
        { "=Hh", ABS_DRAW_BYE },
        { "+Ff", ABS_WIN_BYE },
        { "1Oo", ABS_OTHER1 },
        { "2", ABS_OTHER1 + 1 },
        { "3", ABS_OTHER1 + 2 },
        { "4", ABS_OTHER1 + 3 },
        { "5", ABS_OTHER5 },
        { "Bb", ABS_MANUAL_BYE },
    };

    // A game's result ("2" enters a black win, "3" a draw).
    constexpr KeyValue resultKeys[] = {
        { " .?Nn", RES_NONE },
        { "1Ww", RES_WHITE_WINS },
        { "/3Dd", RES_DRAW },
        { "02Bb", RES_BLACK_WINS },
        { "4", RES_DRAW_PLUS_MINUS },
        { "5", RES_DRAW_MINUS_PLUS },
        { "+", RES_FORF_WHITE_WINS },
        { "-", RES_FORF_BLACK_WINS },
        { "_", RES_FORF_BOTH_LOSE },
    };

    // What a value key did.
    enum class KeyOutcome
    {
        Unused, // means nothing here
        Refused, // refused with a message; nothing set
        Done, // set (possibly to the value it had)
    };

    // What a one-key edit may change of a game, to tell whether it changed any.
    struct GameState
    {
        // Copies the values instead of keeping a reference: the game is edited in place, and a
        // reference would compare it with itself.
        explicit GameState(const Game& g)
            : fields(g.reslt, g.whitenr, g.blacknr, g.whiteminor, g.blackminor, g.whiteAlt, g.blackAlt, g.gametype,
                g.ratedGame, g.submitGame, g.autoMinor)
        {
            // The boards are included because swapping a match's colours, or refitting its scores,
            // can alter them while the game's own fields stay equal.
            for (const auto& b : g.boards)
                boards.emplace_back(b->reslt, b->whiteminor, b->blackminor);
        }
        // Compares member by member. Pressing "1" on a game that already stands as a white win
        // with matching scores gives equal states, and nothing is marked.
        bool operator==(const GameState&) const = default;

        std::tuple<int, int, int, double, double, double, double, int, bool, bool, bool> fields;
        std::vector<std::tuple<int, double, double>> boards;
    };

    struct AbsenceState
    {
        // Holds what applyAbsenceKey can alter, directly or through fixResult. A field that a new
        // key may change has to be added here, or its edits would go unmarked.
        explicit AbsenceState(const Absence& a)
            : fields(a.reason, a.autoMinor, a.minorfor, a.minoragainst)
        {
        }
        bool operator==(const AbsenceState&) const = default;

        std::tuple<int, bool, double, double> fields;
    };

    // Outside FIDE mode "A" walks an adjourned game through its states.
    int nextAdjournState(int res)
    {
        // Starting from no result, four presses give adjourned, resumed, finished and no result
        // again. Any other result, such as a white win, goes to adjourned first.
        switch (res) {
        case RES_ADJOURNED:
            return RES_RESUMED;
        case RES_RESUMED:
            return RES_FINISHED;
        case RES_FINISHED:
            return RES_NONE;
        default:
            return RES_ADJOURNED;
        }
    }

    bool extraTools()
    {
        return theSettings && theSettings->allowExtraTools;
    }

    // Edits the game in place but neither marks the competition nor refreshes the list; modgame
    // does both. Unused and Refused are returned before anything is set, so the caller can stop
    // there without undoing.
    KeyOutcome applyGameKey(const Competition& c, Game& gm, char key)
    {
        // In a minor competition the match result comes from the boards.
        const bool minor = c.isMinorTournament();
        // The table is consulted before the switch, so a key added to both would never reach its
        // case below.
        const int res = valueOf(resultKeys, key);
        if (res >= 0) {
            // Here only the keys that clear the result get through; "1" is left unused, while "."
            // still sets RES_NONE.
            if (res != RES_NONE && minor)
                return KeyOutcome::Unused;
            if ((res == RES_DRAW_PLUS_MINUS || res == RES_DRAW_MINUS_PLUS) && !Game::acceptFide(c, res))
                return KeyOutcome::Refused;
            gm.reslt = res;
            return KeyOutcome::Done;
        }
        switch (key) {
        case 'A':
        case 'a':
            if (c.fideMode)
                gm.reslt = gm.reslt == RES_ADJOURNED ? RES_NONE : RES_ADJOURNED;
            else
                gm.reslt = nextAdjournState(gm.reslt);
            return KeyOutcome::Done;
        case ':':
            if (!extraTools())
                return KeyOutcome::Unused;
            gm.reslt = RES_NONE;
            gm.simResult();
            return KeyOutcome::Done;
        case '#':
        case 'F':
        case 'f':
            // Toggles between 0 and 1; any other game type goes to 0 first, so a type of 3 becomes
            // 0 and then 1.
            gm.gametype = gm.gametype == 0 ? 1 : 0;
            return KeyOutcome::Done;
        case 'C':
        case 'c': {
            if (c.fideMode)
                return KeyOutcome::Unused;
            // The match's boards change colours with it.
            GameEditForm::SwapColors(gm);
            return KeyOutcome::Done;
        }
        case 'M':
        case 'm':
            // Only a minor competition can switch this off. Elsewhere the key always turns it on
            // and so reruns fixResult.
            gm.autoMinor = minor ? !gm.autoMinor : true;
            if (gm.autoMinor)
                gm.fixResult();
            return KeyOutcome::Done;
        case 'R':
        case 'r':
            gm.ratedGame = !gm.ratedGame;
            return KeyOutcome::Done;
        case 'S':
        case 's':
            // A result submitted under the FIDE rules cannot be taken back.
            if (!(c.fideMode && gm.submitGame))
                gm.submitGame = !gm.submitGame;
            // Done even when the submitted flag was kept: the key counts as handled, and the
            // comparison in modgame finds no difference to mark.
            return KeyOutcome::Done;
        default:
            return KeyOutcome::Unused;
        }
    }

    // Without minor scores of their own the game's minor scores are the points
    // of the result.
    void minorFollowsResult(Game& gm)
    {
        gm.whiteminor = gm.reslt == RES_WHITE_WINS || gm.reslt == RES_FORF_WHITE_WINS ? 1 : 0;
        gm.blackminor = gm.reslt == RES_BLACK_WINS || gm.reslt == RES_FORF_BLACK_WINS ? 1 : 0;
    }

    KeyOutcome applyAbsenceKey(const Competition& c, const CompGroup& g, Absence& a, char key)
    {
        if (key == 'A' || key == 'a') {
            // As with a game's "M", this toggles only where absences have minor scores, and
            // otherwise stays on.
            a.autoMinor = c.isAbsMinorTournament() ? !a.autoMinor : true;
            if (a.autoMinor)
                a.fixResult();
            return KeyOutcome::Done;
        }
        const int reason = valueOf(reasonKeys, key);
        if (reason < 0 || (reason == ABS_MANUAL_BYE && c.fideMode))
            return KeyOutcome::Unused;
        // Asked before the reason is stored, so a refusal leaves the absence as it was. The answer
        // may depend on the absence's round and the group's number of rounds.
        if (!Absence::acceptFide(c, reason, a.pRound().index, g.tgtrounds))
            return KeyOutcome::Refused;
        a.reason = reason;
        return KeyOutcome::Done;
    }

    bool autoMoveDown()
    {
        return theSettings && theSettings->autoMoveDown;
    }

} // namespace

} // namespace listkeys

bool MainCommands::modGroup(char key)
{
    if (!current().activeGroup())
        return false;
    if (listkeys::isRemoveKey(key))
        remgroup();
    else if (key == listkeys::kEnter)
        changegroup();
    else
        return false;
    return true;
}

bool MainCommands::modRound(char key)
{
    if (!current().activeRound())
        return false;
    if (listkeys::isRemoveKey(key))
        remround();
    else if (key == listkeys::kEnter)
        changeround();
    else
        return false;
    return true;
}

bool MainCommands::modPlayer(char key)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Player* p = c.activePlayer();
    if (!g || !p)
        return false;
    if (listkeys::isRemoveKey(key)) {
        // Return straight after the command: the player may be gone, and p must not be used again.
        remplayer();
        return true;
    }
    if (key == listkeys::kEnter) {
        changeplayer();
        return true;
    }
    const int status = listkeys::valueOf(listkeys::statusKeys, key);
    if (status < 0)
        return false;
    // A status stands for the absence the player gets in new rounds, which
    // FIDE mode may refuse (or question) as it would in any round.
    if (status != PDS_AVAILABLE && !Absence::acceptFide(c, Player::defaultReason(status), -1, 9))
        return true;
    p->setDefaultStatus(status);
    const int i = p->index;
    // With automatic moving on, index 4 selects 5 if that player exists; the last player stays
    // selected.
    listedit::showPlayers(*this, *g, listkeys::autoMoveDown() && g->player(i + 1) ? i + 1 : i);
    return true;
}

bool MainCommands::modAbsence(char key)
{
    Competition& c = current();
    const CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    Absence* a = c.activeAbsence();
    if (!g || !r || !a)
        return false;
    if (listkeys::isRemoveKey(key)) {
        remabsence();
        return true;
    }
    if (key == listkeys::kEnter) {
        changeabsence();
        return true;
    }
    const listkeys::AbsenceState before(*a);
    const listkeys::KeyOutcome outcome = listkeys::applyAbsenceKey(c, *g, *a, key);
    // Refused becomes true, since the user has already had a message; Unused becomes false.
    if (outcome != listkeys::KeyOutcome::Done)
        return outcome == listkeys::KeyOutcome::Refused;
    if (!(listkeys::AbsenceState(*a) == before))
        c.markChanged();
    const int i = a->index;
    // With six absences, index 5 is the last and keeps the selection.
    listedit::showAbsences(*this, *r, listkeys::autoMoveDown() && i + 1 < r->nrabsences() ? i + 1 : i);
    return true;
}

bool MainCommands::modgame(char key)
{
    // Follows the user's setting; the other overload lets a caller decide about moving down
    // itself.
    return modgame(key, listkeys::autoMoveDown());
}

bool MainCommands::modgame(char key, bool movedown)
{
    Competition& c = current();
    Plround* r = c.selectedRound();
    Game* gm = c.activeGame();
    if (!r || !gm)
        return false;
    if (listkeys::isRemoveKey(key)) {
        remgame();
        return true;
    }
    if (key == listkeys::kEnter) {
        changegame();
        return true;
    }
    // The next row as listed now: with unfinished games only, a result takes
    // this game out of the list.
    const Game* next = r->listedGame(c.selection.gameRow + 1);
    const listkeys::GameState before(*gm);
    const listkeys::KeyOutcome outcome = listkeys::applyGameKey(c, *gm, key);
    if (outcome != listkeys::KeyOutcome::Done)
        return outcome == listkeys::KeyOutcome::Refused;
    if (!c.isMinorTournament())
        listkeys::minorFollowsResult(*gm);
    // Compared after the minor scores were adjusted, so that a change in those alone is marked
    // too.
    if (!(listkeys::GameState(*gm) == before))
        c.markChanged();
    const Game* shown = movedown && next ? next : gm;
    // The row is looked up again from the game's index because the edit may have shortened the
    // list: if the game in row 2 drops out, the next one moves from row 3 to row 2.
    listedit::showGames(*this, *r, r->listIdx(shown->index));
    return true;
}
