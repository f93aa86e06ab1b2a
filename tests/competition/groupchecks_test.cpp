/*
 * Runs a group's round checks on small rounds of four players: the error list and the choice to
 * continue, the lists of games, the search for the last complete or started round, and whether
 * players may still join. A test starts from sound rounds, spoils one thing, and reads back the
 * return value or what InfoForm was given to show. Answers for that form have to be queued before
 * the call that shows it. Round arguments count from 0 while the messages count from 1, so index 1
 * appears as round 2.
 */
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Four players; every round pairs A-B and C-D, decided.
struct GroupChecks : GroupEditTest
{
    GroupChecks()
    {
        addPlayers({ "A", "B", "C", "D" });
    }
    // The round is returned so that a test can spoil one game; res goes to both games.
    Plround& fullRound(int res = RES_WHITE_WINS)
    {
        Plround& r = addRound();
        addGame(r, 0, 1, res);
        addGame(r, 2, 3, res);
        return r;
    }
    // A running total, so tests compare it with an earlier value: one more means the form was
    // shown exactly once.
    int displays() const
    {
        return InfoForm->displays;
    }
};

TEST_F(GroupChecks, ErrorsAreListedAndTheUserMayContinue)
{
    fullRound();
    Plround& r = fullRound();
    addGame(r, 1, 3); // B and D play twice
    // One line per player in index order, then the total. The faulty round has index 1 and is
    // reported as round 2.
    const Lines expected { formatText(txt(TXT_CHK_APPEARS_TOO_OFTEN), 2, "B"),
        formatText(txt(TXT_CHK_APPEARS_TOO_OFTEN), 2, "D"), formatText(txt(TXT_CHK_TOTAL_ERRORS), 2) };

    int shown = displays();
    EXPECT_FALSE(g.compok(0, 1, RoundCheck { 1, 2 })); // the console cancels
    EXPECT_EQ(displays(), shown + 1);
    EXPECT_EQ(InfoForm->caption, txt(TXT_CHK_ERRORS_FOUND));
    EXPECT_EQ(InfoForm->lines, expected);

    InfoForm->setNextAnswer(Answer::Ok); // OK without the choice to continue
    EXPECT_FALSE(g.compok(0, 1, RoundCheck { 1, 2 }));
    InfoForm->setNextAnswer(Answer::Ok);
    // Number 21 adds the choice to continue: only with it does OK turn the result to true,
    // although the errors are still there.
    EXPECT_TRUE(g.compok(0, 1, RoundCheck { 1, 2, 21 }));
    InfoForm->setNextAnswer(Answer::Cancel);
    EXPECT_FALSE(g.compok(0, 1, RoundCheck { 1, 2, 21 }));

    // None of these calls may show the form: a check without findings stays silent, and so does a
    // range beyond the last round.
    shown = displays();
    EXPECT_TRUE(g.compok(0, 0, RoundCheck { 1, 2 })); // round 1 alone is sound
    EXPECT_TRUE(g.compok(0, 1, RoundCheck { 1 })); // too often is not asked
    EXPECT_TRUE(g.compok(5, 9, RoundCheck { 1, 2 })); // no such rounds
    EXPECT_EQ(displays(), shown);
}

TEST_F(GroupChecks, EachCheckHasItsMessage)
{
    struct Case
    {
        int check;
        std::function<void(Plround&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        { 1,
            [](Plround& r) {
                // Taking out C-D leaves both players without an entry. The absence accounts for D
                // again, so C alone is reported.
                r.remgame(1);
                addAbs(r, 3, ABS_NO_MSG);
            },
            formatText(txt(TXT_CHK_APPEARS_NOT_ENOUGH), 1, "C") },
        { 2, [](Plround& r) { addAbs(r, 0, ABS_NO_MSG); }, formatText(txt(TXT_CHK_APPEARS_TOO_OFTEN), 1, "A") },
        { 3,
            [](Plround& r) {
                // A pairing bye and a manual bye count together. A and B now also appear twice,
                // but check 3 says nothing about that.
                addAbs(r, 0, ABS_PAIRING_BYE);
                addAbs(r, 1, ABS_MANUAL_BYE);
            },
            formatText(txt(TXT_CHK_TOO_MANY_BYES), 1) },
        { 4, [](Plround& r) { r.games[0]->reslt = RES_ADJOURNED; },
            formatText(txt(TXT_CHK_GAME_ADJOURNED), 1, "A", "B") },
        { 5, [](Plround& r) { r.games[1]->reslt = RES_NONE; }, formatText(txt(TXT_CHK_GAME_NO_RESULT), 1, "C", "D") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        g.rounds.clear();
        c.spoil(fullRound());
        // Asking for one check keeps other damage in the spoiled round out of the list, so the
        // total is 1.
        EXPECT_FALSE(g.compok(0, 0, RoundCheck { c.check }));
        EXPECT_EQ(InfoForm->lines, (Lines { c.message, formatText(txt(TXT_CHK_TOTAL_ERRORS), 1) }));
        // The counterpart: on a sound round the same check must pass. The spoiled round goes
        // first, because the call looks at index 0.
        g.rounds.clear();
        fullRound();
        EXPECT_TRUE(g.compok(0, 0, RoundCheck { c.check }));
    }
}

TEST_F(GroupChecks, ListsOfGames)
{
    fullRound(RES_ADJOURNED);
    Plround& r = fullRound(RES_NONE);
    // Unrated and not submitted are set on different games, so neither list can pass by showing
    // the other's line.
    r.games[0]->ratedGame = false;
    r.games[1]->submitGame = false;
    const std::string line11 = formatText(txt(TXT_LIST_ROUND_GAME), 1, "A", "B");
    const std::string line12 = formatText(txt(TXT_LIST_ROUND_GAME), 1, "C", "D");
    const std::string line21 = formatText(txt(TXT_LIST_ROUND_GAME), 2, "A", "B");
    const std::string line22 = formatText(txt(TXT_LIST_ROUND_GAME), 2, "C", "D");
    struct Case
    {
        std::function<bool()> list;
        TextId caption;
        Lines lines;
    };
    // An adjourned game is not a game without a result: even with 7, which runs past the last
    // round, only the games of round 2 are listed as not completed. A list that finds nothing is
    // still shown, with its total of 0 as the only line.
    const Case cases[] = {
        { [&] { return g.listAdjourned(1, *InfoForm); }, TXT_ADJOURNED_GAMES,
            { line11, line12, formatText(txt(TXT_TOTAL_ADJOURNED), 2) } },
        { [&] { return g.listNotCompleted(0, *InfoForm); }, TXT_NOT_COMPLETED_GAMES,
            { formatText(txt(TXT_TOTAL_NOT_COMPLETED), 0) } },
        { [&] { return g.listNotCompleted(-1, *InfoForm); }, TXT_NOT_COMPLETED_GAMES,
            { formatText(txt(TXT_TOTAL_NOT_COMPLETED), 0) } },
        { [&] { return g.listNotCompleted(7, *InfoForm); }, TXT_NOT_COMPLETED_GAMES,
            { line21, line22, formatText(txt(TXT_TOTAL_NOT_COMPLETED), 2) } },
        { [&] { return g.listUnrated(*InfoForm); }, TXT_UNRATED_GAMES,
            { line21, formatText(txt(TXT_TOTAL_UNRATED), 1) } },
        { [&] { return g.listNotSubmitted(*InfoForm); }, TXT_NOT_SUBMITTED,
            { line22, formatText(txt(TXT_TOTAL_NOT_SUBMITTED), 1) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(txt(c.caption));
        const int shown = displays();
        EXPECT_TRUE(c.list());
        EXPECT_EQ(displays(), shown + 1);
        EXPECT_EQ(InfoForm->caption, txt(c.caption));
        EXPECT_EQ(InfoForm->lines, c.lines);
    }
}

TEST_F(GroupChecks, CompleteRounds)
{
    EXPECT_EQ(g.lastCompleteRound(), -1);
    // Index -1, the answer for no complete round, is itself accepted as complete.
    EXPECT_TRUE(g.isComplete(-1, -1, true));
    for (int i = 0; i < 3; ++i)
        fullRound();
    Plround& r4 = fullRound();
    r4.games[1]->reslt = RES_NONE;
    EXPECT_EQ(g.lastCompleteRound(), 2);
    // The argument says how many of the last rounds are looked at: of four rounds, 2 covers
    // indices 2 and 3.
    EXPECT_EQ(g.lastCompleteRoundLim(2), 2);
    EXPECT_EQ(g.lastCompleteRoundLim(1), 2); // none among the last one: the bound minus one
    fullRound().games[0]->reslt = RES_NONE;
    // With five rounds the one looked at, index 4, is incomplete, so the answer is 5 - 1 - 1 = 3,
    // although index 3 is incomplete too. The result is therefore a lower bound and no proof of
    // completeness. With 0 or less it is the last index.
    EXPECT_EQ(g.lastCompleteRoundLim(1), 3);
    EXPECT_EQ(g.lastCompleteRoundLim(0), 4);
    EXPECT_EQ(g.lastCompleteRoundLim(-3), 4);
    EXPECT_TRUE(g.isComplete(2, -1, true));
    EXPECT_FALSE(g.isComplete(3, -1, true));

    // A round short of a player is complete only without the ranking checks,
    // or with that player left out.
    g.rounds[2]->remgame(1);
    // C has an entry again, which leaves D, index 3, as the player without one; the call with 3
    // leaves him out.
    addAbs(*g.rounds[2], 2, ABS_NO_MSG);
    EXPECT_FALSE(g.isComplete(2, -1, true));
    EXPECT_TRUE(g.isComplete(2, 3, true));
    EXPECT_TRUE(g.isComplete(2, -1, false));
    // The setting brings the ranking checks into the search, which then passes over index 2 and
    // stops at 1.
    settings.checkRanking = true;
    EXPECT_EQ(g.lastCompleteRound(), 1);
    settings.checkRanking = false;
    EXPECT_EQ(g.lastCompleteRound(), 2);
}

TEST_F(GroupChecks, RoundsWithResultsAndStartedRounds)
{
    EXPECT_EQ(g.lastRoundWithRes(false, true), -1);
    EXPECT_EQ(g.lastStartedRound(), -1);
    fullRound();
    fullRound(RES_NONE).games[0]->gametype = 1;
    addRound();
    // With true as second argument an empty last round counts; with false a round needs a result,
    // and the game type set above is not one.
    EXPECT_EQ(g.lastRoundWithRes(false, true), 2); // the empty last round
    EXPECT_EQ(g.lastRoundWithRes(false, false), 0);
    g.rounds[1]->games[1]->reslt = RES_DRAW;
    EXPECT_EQ(g.lastRoundWithRes(false, false), 1);
    EXPECT_EQ(g.lastStartedRound(), 1);
}

TEST_F(GroupChecks, PlayersJoinARoundRobinInFideModeOnlyBeforeItStarts)
{
    comp.fideMode = true;
    comp.pairingsyst = SYSTEM_ROBIN;
    addRound();
    EXPECT_TRUE(g.isEmpty());
    EXPECT_TRUE(g.canAddPlayer());
    // A single absence is enough to close the group, no game is needed. The refusal takes both
    // Round Robin and FIDE mode: changing either one lets players in again.
    addAbs(*g.rounds[0], 0, ABS_NO_MSG);
    EXPECT_FALSE(g.isEmpty());
    EXPECT_FALSE(g.canAddPlayer());
    comp.pairingsyst = SYSTEM_SWISS;
    EXPECT_TRUE(g.canAddPlayer());
    comp.pairingsyst = SYSTEM_ROBIN;
    comp.fideMode = false;
    EXPECT_TRUE(g.canAddPlayer());
    g.rounds[0]->absences.clear();
    addGame(*g.rounds[0], 0, 1);
    EXPECT_FALSE(g.isEmpty());
}

} // namespace
