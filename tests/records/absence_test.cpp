/*
 * Exercises absences and their boards in two ways, through fixtures that share one competition,
 * group and round. The file tests write an absence to XML, read it into a fresh object and
 * compare, or feed hand-written and damaged XML straight to the reader. The board tests start from
 * an absence of a team with six members, rebuild its boards as lists of member numbers and check
 * filling, renumbering, scoring and result texts. Much of the outcome depends on the competition's
 * options, so these are set before the call under test, and before construction where an absence
 * takes its defaults from them.
 */
#include "records/absence.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The arguments are not interchangeable: b must be the copy that roundTrip made, because its
// boards and its index are also checked against fixed values.
void expectSameAbsence(const Absence& a, const Absence& b)
{
    EXPECT_EQ(a.playernr, b.playernr);
    EXPECT_EQ(a.reason, b.reason);
    EXPECT_DOUBLE_EQ(a.minorfor, b.minorfor);
    EXPECT_DOUBLE_EQ(a.minoragainst, b.minoragainst);
    EXPECT_EQ(a.pool, b.pool);
    EXPECT_EQ(a.subround, b.subround);
    EXPECT_EQ(a.absidx, b.absidx);
    EXPECT_EQ(a.extopponent, b.extopponent);
    EXPECT_EQ(a.extresult, b.extresult);
    EXPECT_EQ(a.ratedAbsence, b.ratedAbsence);
    EXPECT_EQ(a.autoMinor, b.autoMinor);
    EXPECT_EQ(a.abscolor, b.abscolor);
    EXPECT_DOUBLE_EQ(a.freeScore, b.freeScore);
    EXPECT_DOUBLE_EQ(a.playerAlt, b.playerAlt);
    EXPECT_EQ(a.absenceMemo.Lines, b.absenceMemo.Lines);
    // Fatal where the other checks are not, since the loop would index past the end of b's boards
    // if the counts differed. It leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.nrBoards(), b.nrBoards());
    for (int i = 0; i < a.nrBoards(); ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        const AbsBoard& x = *a.boards[i];
        const AbsBoard& y = *b.boards[i];
        // Position and owner are checked on the copy alone: a board that was read in must count
        // from 0 and point to the absence that now holds it, not to the one that was written.
        EXPECT_EQ(y.index, i);
        EXPECT_EQ(y.ab, &b);
        EXPECT_EQ(x.playernr, y.playernr);
        EXPECT_EQ(x.reason, y.reason);
        EXPECT_DOUBLE_EQ(x.minorfor, y.minorfor);
        EXPECT_DOUBLE_EQ(x.minoragainst, y.minoragainst);
    }
    // The index is no part of the written data. The compared absences are built with index 1 and
    // the copy with 4, so finding 4 shows that reading left it alone.
    EXPECT_EQ(b.index, 4);
}

// Adds the write-then-read cycle and a listing of the elements written to the common fixture.
struct AbsenceFile : DuelTest
{
    // ofs goes to the writer only, so a copy made with a nonzero offset differs from a in its
    // player numbers. readBack is given no text and relies on the write just before it.
    std::unique_ptr<Absence> roundTrip(const Absence& a, int ofs = 0)
    {
        write([&](XmlWriter& w) { a.writeAbsence(w, ofs); });
        auto back = std::make_unique<Absence>(round, 4);
        readBack([&](XmlReader& r) { back->readAbsence(r); });
        return back;
    }
    // Returns the names of the absence's direct children in file order, with repeats. It relies on
    // the layout: a direct child stands on a new line after exactly four spaces.
    std::vector<std::string> childrenWritten(const Absence& a)
    {
        const std::string text = write([&](XmlWriter& w) { a.writeAbsence(w, 0); });
        std::vector<std::string> names;
        size_t pos = 0;
        while ((pos = text.find("\r\n    <", pos)) != std::string::npos) {
            // Seven is the length of the search string: two line-end characters, four spaces and
            // the bracket. pos then stands on the first letter of the name, and the next search
            // starts beyond this match.
            pos += 7;
            // A child with children of its own closes on a separate line at the same depth, so its
            // end tag matches the search too and would otherwise be listed as a name.
            if (text[pos] == ' ' || text[pos] == '/')
                continue; // a grandchild or an end tag
            // The name stops at the first bracket, slash or space, so an empty element or one with
            // attributes yields its bare name as well.
            names.push_back(text.substr(pos, text.find_first_of(">/ ", pos) - pos));
        }
        return names;
    }
};

TEST_F(AbsenceFile, ANewAbsenceNeverHasTheReasonNone)
{
    // Set before construction, because a new absence takes its autoMinor and its reason from the
    // competition at that moment.
    comp.autominor = false;
    comp.defaultAbsence = ABS_FOR_CLUB;
    Absence a(round, 2);
    EXPECT_EQ(a.index, 2);
    EXPECT_EQ(a.plrnd, &round);
    EXPECT_EQ(&a.pRound(), &round);
    EXPECT_EQ(&a.pGroup(), &grp);
    EXPECT_EQ(a.playernr, 0);
    EXPECT_EQ(a.reason, ABS_FOR_CLUB);
    // Zero would be a valid index into the list of external opponents, so "none" has to be -1.
    EXPECT_EQ(a.extopponent, -1);
    EXPECT_EQ(a.extresult, 0);
    EXPECT_TRUE(a.ratedAbsence);
    EXPECT_FALSE(a.autoMinor);
    EXPECT_EQ(a.abscolor, 0);
    EXPECT_EQ(a.nrBoards(), 0);
    // "No default" (-1), or a default out of the table, is read as absent
    // without notice: -1 must never index a reason table.
    for (const int dflt : { -1, 30, -5 }) {
        comp.defaultAbsence = dflt;
        EXPECT_EQ(Absence(round, 0).reason, ABS_NO_MSG) << dflt;
    }
}

// Each case switches on the options under which its fields are written, fills an absence and
// expects an equal copy. A field that its options or reason leave out of the file could not
// survive the trip.
TEST_F(AbsenceFile, EveryFieldRoundTripsInEachKindOfCompetition)
{
    addPlayers(4, 3);
    struct Case
    {
        const char* name;
        std::function<void(DuelCompetition&)> options;
        std::function<void(Absence&)> fill;
    };
    const std::vector<Case> cases = {
        { "win bye", [](DuelCompetition&) {},
            [](Absence& a) {
                a.playernr = 3;
                a.reason = ABS_WIN_BYE;
            } },
        { "external game", [](DuelCompetition&) {},
            [](Absence& a) {
                a.playernr = 1;
                a.reason = ABS_EXTERN;
                a.extopponent = 5;
                a.extresult = ERS_DRAW_MINUS;
                a.abscolor = MCOL_BLACK;
                a.ratedAbsence = false;
            } },
        { "free score with notes", [](DuelCompetition&) {},
            [](Absence& a) {
                a.reason = ABS_FREE_SCORE;
                a.freeScore = 0.75;
                a.playerAlt = -2.5;
                a.autoMinor = false;
                // An unescaped angle bracket would be taken for markup on reading. The quotes and
                // the backslash must come back unchanged too, and the second line shows that memo
                // lines keep their number and order.
                a.absenceMemo.addLine("late \"train\" \\ <again>");
                a.absenceMemo.addLine("second");
            } },
        { "recorded result", [](DuelCompetition&) {},
            [](Absence& a) {
                a.playernr = 2;
                a.reason = ABS_FORF_LOSS;
                a.abscolor = MCOL_WHITE;
            } },
        { "Amsterdam pools", [](DuelCompetition& c) { c.pairingsyst = SYSTEM_AMSTERDAM; },
            [](Absence& a) {
                a.reason = ABS_NO_MSG;
                a.pool = 2;
                a.subround = 1;
                a.absidx = 6;
            } },
        { "minor scores", [](DuelCompetition& c) { c.useminor = c.useAbsMinor = true; },
            [](Absence& a) {
                a.reason = ABS_WITH_MSG;
                a.minorfor = 1.5;
                a.minoragainst = 2.5;
            } },
        { "team absence with boards",
            [](DuelCompetition& c) {
                c.useminor = c.useAbsMinor = c.useIndividuals = c.useAbsIndividuals = c.useBoardsMinor = true;
            },
            [](Absence& a) {
                a.playernr = 1;
                a.reason = ABS_LOSS_BYE;
                a.minorfor = 0.5;
                for (int i = 0; i < 3; ++i) {
                    // addBoard returns the index of the new board. The three boards get members 2,
                    // 1, 0, codes 4, 5, 6 and own minor scores 0, 1, 2, so boards read in the
                    // wrong order would show.
                    AbsBoard& b = *a.boards[a.addBoard()];
                    b.playernr = 2 - i;
                    b.reason = 4 + i;
                    b.minorfor = i;
                    b.minoragainst = 0.5;
                }
                // A board without a member must keep its code and minor scores through the file,
                // so only the member is cleared here.
                a.boards[1]->playernr = -1;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns just the options part of the competition, which keeps the group and its players.
        // Without this reset the Amsterdam setting, for one, would leak into the cases after it.
        static_cast<CompOptions&>(comp) = CompOptions();
        c.options(comp);
        Absence a(round, 1);
        c.fill(a);
        expectSameAbsence(a, *roundTrip(a));
    }
}

TEST_F(AbsenceFile, EveryReasonAndExternalResultRoundTrips)
{
    for (int reason = 0; reason < ABS_COUNT; ++reason) {
        Absence a(round, 0);
        a.reason = reason;
        const std::string text = write([&](XmlWriter& w) { a.writeAbsence(w, 0); });
        // The file holds a converted code, not the number used in memory. A round trip alone would
        // also pass if writer and reader both skipped the conversion, so the text itself is
        // searched.
        EXPECT_NE(text.find("<Reason>" + std::to_string(toFileCode(CodeKind::Absence, reason)) + "</Reason>"),
            std::string::npos)
            << reason;
        EXPECT_EQ(roundTrip(a)->reason, reason);
    }
    for (int ers = 0; ers < ERS_COUNT; ++ers) {
        Absence a(round, 0);
        // The external result is written for this reason but not for a bye, for instance. With
        // such a reason the copy would come back with 0 whatever was set.
        a.reason = ABS_EXTERN;
        a.extresult = ers;
        EXPECT_EQ(roundTrip(a)->extresult, ers) << ers;
    }
}

TEST_F(AbsenceFile, TheOffsetIsAddedToThePlayerAndTheMembers)
{
    comp.useminor = comp.useAbsMinor = comp.useIndividuals = comp.useAbsIndividuals = true;
    Absence a(round, 0);
    a.playernr = 2;
    a.reason = ABS_EXTERN;
    a.extopponent = 3; // an index into the competition's list: no offset
    a.boards[a.addBoard()]->playernr = 1;
    // The writer adds the offset: player 2 becomes 12 and member 1 becomes 11, while the external
    // opponent stays 3.
    const auto back = roundTrip(a, 10);
    EXPECT_EQ(back->playernr, 12);
    EXPECT_EQ(back->extopponent, 3);
    EXPECT_EQ(back->boards[0]->playernr, 11);
}

TEST_F(AbsenceFile, WhatIsWrittenDependsOnTheReasonAndTheCompetition)
{
    Absence a(round, 0);
    a.reason = ABS_WIN_BYE;
    EXPECT_EQ(childrenWritten(a), (std::vector<std::string> { "Player", "Reason" }));
    a.reason = ABS_EXTERN;
    EXPECT_EQ(
        childrenWritten(a), (std::vector<std::string> { "Player", "Reason", "ExtOpponent", "ExtResult", "AbsColor" }));
    // A missing opponent is written out as -1 and not left out, so the element is there for every
    // external game tested here.
    EXPECT_NE(
        write([&](XmlWriter& w) { a.writeAbsence(w, 0); }).find("<ExtOpponent>-1</ExtOpponent>"), std::string::npos);
    a.reason = ABS_RESUMED;
    EXPECT_EQ(childrenWritten(a), (std::vector<std::string> { "Player", "Reason", "AbsColor" }));
    a.reason = ABS_NO_RESULT;
    EXPECT_EQ(childrenWritten(a), (std::vector<std::string> { "Player", "Reason" }));
    a.reason = ABS_FREE_SCORE;
    EXPECT_EQ(childrenWritten(a), (std::vector<std::string> { "Player", "Reason", "FreeScore" }));

    comp.pairingsyst = SYSTEM_AMSTERDAM;
    comp.useminor = comp.useAbsMinor = comp.useIndividuals = true;
    a.reason = ABS_NO_MSG;
    a.playerAlt = 0.000001; // too small to count
    // Rated and AutoMinor are absent from the lists above, where both fields still held the values
    // of a new absence. They are written only when they deviate, and for autoMinor the measure is
    // the competition's own setting, hence the negation.
    a.ratedAbsence = false;
    a.autoMinor = !comp.autominor;
    a.absenceMemo.addLine("n");
    a.addBoard();
    EXPECT_EQ(childrenWritten(a),
        (std::vector<std::string> { "Player", "Reason", "Poule", "SubRound", "AbsIdx", "MinorFor", "MinorAgainst",
            "Rated", "AutoMinor", "MemoLine", "Board" }));
}

// A code outside the table never replaces the reason already held. If that reason is itself
// unusable, ABS_NO_MSG takes its place, so reading always ends with a reason that can index the
// tables.
TEST_F(AbsenceFile, AnAbsenceWithoutAUsableReasonIsReadAsAbsentWithoutNotice)
{
    struct Case
    {
        const char* name;
        int before; // the reason the absence holds when reading starts
        std::string text;
        int expected;
        // A missing element is no error as long as a usable reason is held; a code out of the
        // table is logged even when the old reason survives.
        bool logged;
    } cases[] = {
        { "no reason element, none before", -1, "<Abs><Player>2</Player></Abs>", ABS_NO_MSG, true },
        { "no reason element", ABS_FOR_CLUB, "<Abs><Player>2</Player></Abs>", ABS_FOR_CLUB, false },
        { "reason out of the table", ABS_FOR_CLUB, "<Abs><Reason>30</Reason></Abs>", ABS_FOR_CLUB, true },
        { "reason -1 in the file", -1, "<Abs><Reason>-1</Reason></Abs>", ABS_NO_MSG, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Absence a(round, 0);
        // Has to be forced by hand, since the constructor does not leave -1 in place.
        a.reason = c.before;
        // The log keeps growing over the cases, so only growth during this one read counts.
        const size_t logBefore = logText().size();
        readFrom(c.text, [&](XmlReader& r) { a.readAbsence(r); });
        EXPECT_EQ(a.reason, c.expected);
        EXPECT_GE(a.reason, 0);
        EXPECT_LT(a.reason, ABS_COUNT);
        EXPECT_EQ(logText().size() > logBefore, c.logged) << logText().substr(logBefore);
        EXPECT_FALSE(absenceText(a.reason).empty());
    }
}

// Unknown elements are skipped, and a text that breaks off keeps what was read until then. Numbers
// out of range are either replaced or kept and then resolved to no player.
TEST_F(AbsenceFile, DamagedElementsReadSafely)
{
    addPlayers(2, 2);
    struct Case
    {
        const char* name;
        std::string text;
        int player, boards;
        // Stays at the initial -1 unless the element occurs; the text "x" reads as 0, which is why
        // one row expects 0.
        int ext;
    } cases[] = {
        { "unknown children", "<Abs><Foo>1</Foo><Player>1</Player><Bar><Baz/></Bar></Abs>", 1, 0, -1 },
        { "player out of range", "<Abs><Player>99</Player><Board><Player>7</Player></Board></Abs>", 99, 1, -1 },
        { "bad external result", "<Abs><ExtResult>12</ExtResult><ExtOpponent>x</ExtOpponent></Abs>", 0, 0, 0 },
        { "older pool name", "<Abs><Pool>3</Pool><Player>1</Player></Abs>", 1, 0, -1 },
        { "no end tag", "<Abs><Player>1</Player><Board><BrdRes>2</BrdRes></Board>", 1, 1, -1 },
        { "truncated board", "<Abs><Player>1</Player><Board><BrdRes>2", 1, 1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Absence a(round, 0);
        readFrom(c.text, [&](XmlReader& r) { a.readAbsence(r); });
        EXPECT_EQ(a.playernr, c.player);
        EXPECT_EQ(a.nrBoards(), c.boards);
        EXPECT_EQ(a.extopponent, c.ext);
        EXPECT_EQ(a.extresult, 0);
        // Player 99 is kept as read and not clamped. The lookup is what must give null for a
        // number outside the group.
        EXPECT_EQ(a.playerRated() != nullptr, c.player >= 0 && c.player < grp.nrplayers());
        for (const auto& b : a.boards) {
            // A member needs a valid team first and then a number below 2, the team size made by
            // addPlayers above. With player 99 even a valid member number would find nobody.
            EXPECT_EQ(b->playerRated() != nullptr, a.playerRated() && b->playernr >= 0 && b->playernr < 2);
            EXPECT_EQ(b->playerName("?"), b->playerRated() ? b->playerRated()->displayName() : "?");
        }
    }
    // The writer names this element Poule, but the older name Pool is accepted on reading as well,
    // here without choosing the Amsterdam system first.
    Absence pooled(round, 0);
    readFrom("<Abs><Pool>3</Pool></Abs>", [&](XmlReader& r) { pooled.readAbsence(r); });
    EXPECT_EQ(pooled.pool, 3);
}

// Codes 9 and -1 leave a new board at BSC_NONE, and a board without a Player element stays without
// a member. The bad boards still count, so later ones keep their places.
TEST_F(AbsenceFile, ABoardResultOutsideTheCodesKeepsTheCode)
{
    Absence a(round, 0);
    readFrom("<Abs><Board><ID>1</ID><Player>0</Player><BrdRes>3</BrdRes></Board>"
             "<Board><BrdRes>9</BrdRes></Board><Board><BrdRes>-1</BrdRes><Junk>1</Junk></Board></Abs>",
        [&](XmlReader& r) { a.readAbsence(r); });
    ASSERT_EQ(a.nrBoards(), 3);
    EXPECT_EQ(a.boards[0]->reason, BSC_LOSS);
    EXPECT_EQ(a.boards[0]->playernr, 0);
    EXPECT_EQ(a.boards[1]->reason, BSC_NONE);
    EXPECT_EQ(a.boards[2]->reason, BSC_NONE);
    EXPECT_EQ(a.boards[2]->playernr, -1);
}

// ------------------------------------------------------------------ boards

struct TeamAbsence : DuelTest
{
    // Built before the constructor body adds the players, which works because the player number is
    // only filled in afterwards.
    Absence abs { round, 0 };

    // Makes two teams of six and gives the absence to team 1, so that team 0 can serve as the
    // other team. A win bye is never game-like, so the sides are not exchanged unless a test
    // changes the reason.
    TeamAbsence()
    {
        addPlayers(2, 6);
        abs.playernr = 1;
        abs.reason = ABS_WIN_BYE;
    }
    std::vector<int> members() const
    {
        std::vector<int> m;
        for (const auto& b : abs.boards)
            m.push_back(b->playernr);
        return m;
    }
    // Starts from new boards each time, so codes and minor scores of earlier boards are gone. A -1
    // in the list gives a board without a member.
    void setMembers(const std::vector<int>& m)
    {
        while (abs.nrBoards() > 0)
            abs.remBoard(0);
        for (const int x : m)
            abs.boards[abs.addBoard()]->playernr = x;
    }
};

TEST_F(TeamAbsence, FillingFollowsTheGroupsBoards)
{
    comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = true;
    setMembers({ 0, 1, 2, 3, 4, 5 });
    // Marks a board that the cut to four drops. When a fifth board returns, it must be a new one
    // with BSC_NONE and not the old one with its win.
    abs.boards[4]->reason = BSC_WIN;
    grp.boards = 4;
    abs.considerFillBoards();
    EXPECT_EQ(members(), (std::vector<int> { 0, 1, 2, 3 }));
    grp.boards = 5;
    abs.fillBoards();
    EXPECT_EQ(members(), (std::vector<int> { 0, 1, 2, 3, -1 }));
    EXPECT_EQ(abs.boards[4]->reason, BSC_NONE);
    for (int i = 0; i < abs.nrBoards(); ++i)
        EXPECT_EQ(abs.boards[i]->index, i);

    // With this option a board without a member gets the member of its own number: emptied board 1
    // gets 1, board 4 gets 4, new board 5 gets 5. Boards 6 and 7 lie beyond the team and stay at
    // -1.
    comp.assignIndividuals = true;
    abs.boards[1]->playernr = -1;
    grp.boards = 8; // the team has six members
    abs.fillBoards();
    EXPECT_EQ(members(), (std::vector<int> { 0, 1, 2, 3, 4, 5, -1, -1 }));

    // Only an absence-boards competition with createBoards fills.
    grp.boards = 2;
    comp.createBoards = false;
    abs.considerFillBoards();
    EXPECT_EQ(abs.nrBoards(), 8);
    comp.createBoards = true;
    comp.useAbsMinor = false;
    abs.considerFillBoards();
    EXPECT_EQ(abs.nrBoards(), 8);
    // fillBoards does not look at the options that hold considerFillBoards back, so it acts even
    // now, and a negative count is taken as zero boards.
    grp.boards = -3;
    abs.fillBoards();
    EXPECT_EQ(abs.nrBoards(), 0);
}

TEST_F(TeamAbsence, MembersFollowRemovalsAndSwapsOfTheirTeamOnly)
{
    setMembers({ 2, 1, 3, 5, -1, 2 });
    abs.removeIndividualAbsences(0, 2); // another team: nothing
    EXPECT_EQ(members(), (std::vector<int> { 2, 1, 3, 5, -1, 2 }));
    // Both boards of the removed member 2 become -1, and higher numbers move down with the team
    // list: 3 becomes 2 and 5 becomes 4. Member 1 and the board already at -1 stay.
    abs.removeIndividualAbsences(1, 2);
    EXPECT_EQ(members(), (std::vector<int> { -1, 1, 2, 4, -1, -1 }));

    setMembers({ 0, 3, 1, 3, -1 });
    abs.swapIndividuals(0, 1, 3);
    EXPECT_EQ(members(), (std::vector<int> { 0, 3, 1, 3, -1 }));
    // Exchanges the numbers on every board that holds either of them: 3, 1, 3 becomes 1, 3, 1.
    // Replacing one number first and then the other would merge the two members.
    abs.swapIndividuals(1, 1, 3);
    EXPECT_EQ(members(), (std::vector<int> { 0, 1, 3, 1, -1 }));
}

TEST_F(TeamAbsence, SwappingAndRemovingBoardsKeepsIndices)
{
    setMembers({ 0, 1, 2, 3 });
    // Clears the changed flag, so the next check proves that swapping a board with itself or with
    // one out of range does not mark the competition as changed.
    comp.markSaved();
    abs.swapBoards(2, 2);
    abs.swapBoards(2, 9);
    EXPECT_FALSE(comp.changed());
    abs.swapBoards(0, 2);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(members(), (std::vector<int> { 2, 1, 0, 3 }));
    // Returns the index it removed, or -1 when there is no such board. The boards behind it move
    // up and must be renumbered, which the loop below checks.
    EXPECT_EQ(abs.remBoard(1), 1);
    EXPECT_EQ(abs.remBoard(-1), -1);
    EXPECT_EQ(members(), (std::vector<int> { 2, 0, 3 }));
    for (int i = 0; i < abs.nrBoards(); ++i)
        EXPECT_EQ(abs.boards[i]->index, i);
}

TEST_F(TeamAbsence, BoardScoresFollowTheTable)
{
    comp.BoardWinScore = 3;
    comp.BoardDrawScore = 1.25;
    comp.BoardLossScore = 0.125;
    comp.ForfBoardWinScore = 2;
    comp.ForfBoardDrawScore = 0.75;
    comp.ForfBoardLossScore = -1;
    comp.forfBoardScores = true;
    comp.BoardAdjournedScore = 0.625;
    comp.BoardPresenceScore = 0.5;
    // The values all differ, so a score taken from the wrong option shows up. As multiples of one
    // eighth they are also exact in binary.
    const double W = 3, D = 1.25, L = 0.125, FW = 2, FD = 0.75, FL = -1, A = 0.625, P = 0.5;
    struct Row
    {
        int code;
        double own, against;
        int ownPres, againstPres; // 0 no, 1 yes, 2 only with presenceForForfeitLoss
        double perc;
    } rows[] = {
        { 0, 0, 0, 0, 0, 0 },
        { 1, W, L, 1, 1, 1 },
        { 2, D, D, 1, 1, .5 },
        { 3, L, W, 1, 1, 0 },
        { 4, FW, FL, 1, 2, 1 },
        { 5, FD, FD, 1, 1, .5 },
        { 6, FL, FW, 2, 1, 0 },
        { 7, A, A, 0, 0, .5 },
    };
    // One board with a member and one without get the same codes, so that the only difference
    // between them is the presence score.
    setMembers({ 2, -1 });
    const AbsBoard& placed = *abs.boards[0];
    AbsBoard& empty = *abs.boards[1];
    const CompScores& cs = comp.rankingScores;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        abs.boards[0]->reason = r.code;
        empty.reason = r.code;
        for (const bool forfPres : { false, true }) {
            comp.presenceForForfeitLoss = forfPres;
            // For a forfeit loss, code 6, the own score is -1 while presenceForForfeitLoss is off
            // and -1 + 0.5 = -0.5 when it is on.
            const auto pres = [&](int kind) { return kind == 1 || (kind == 2 && forfPres) ? P : 0; };
            EXPECT_DOUBLE_EQ(placed.barescore(cs, true), r.own + pres(r.ownPres));
            EXPECT_DOUBLE_EQ(placed.score(cs), r.own + pres(r.ownPres));
            EXPECT_DOUBLE_EQ(placed.bareAgainstScore(), r.against + pres(r.againstPres));
            // Without a member: the board's score, never presence.
            EXPECT_DOUBLE_EQ(empty.barescore(cs, true), r.own);
            EXPECT_DOUBLE_EQ(empty.bareAgainstScore(), r.against);
        }
        EXPECT_DOUBLE_EQ(placed.absperc(), r.perc);
        EXPECT_EQ(placed.isForfeit(), r.code >= 4 && r.code <= 6);
    }
    // Only the member scores.
    abs.boards[0]->reason = BSC_WIN;
    comp.addPresenceToBS = false;
    Rated* member = abs.boards[0]->playerRated();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member, grp.players[1]->individuals[2].get());
    // The member gets 3 + 0.5 = 3.5 from both methods although addPresenceToBS is off; a teammate
    // gets nothing from this board.
    EXPECT_DOUBLE_EQ(placed.playerScore(member, cs), W + P);
    EXPECT_DOUBLE_EQ(placed.playerBareScore(member, cs), W + P);
    EXPECT_DOUBLE_EQ(placed.playerScore(grp.players[1]->individuals[1].get(), cs), 0);
    // A null player must not be matched with the missing member. The empty board still holds code
    // 7 from the last row, worth 0.625, so such a match would not give 0.
    EXPECT_DOUBLE_EQ(empty.playerScore(nullptr, cs), 0);
    EXPECT_DOUBLE_EQ(empty.playerBareScore(nullptr, cs), 0);
}

// Unequal minor scores give a win or a loss, equal ones above zero a draw, and 0-0 leaves an open
// board open. A forfeit code that agrees with the outcome is kept, so the forfeit is not lost, and
// an adjourned board stays adjourned.
TEST_F(TeamAbsence, MinorScoresDecideTheCodeWhenAbsenceBoardsCarryThem)
{
    struct Case
    {
        int code;
        double f, a;
        int expected;
    } cases[] = {
        { BSC_NONE, 0, 0, BSC_NONE },
        { BSC_NONE, 1.5, 1.5, BSC_DRAW },
        { BSC_WIN, 1, 1, BSC_DRAW },
        { BSC_FORF_DRAW, 1, 1, BSC_FORF_DRAW },
        { BSC_DRAW, 0, 1, BSC_LOSS },
        { BSC_FORF_LOSS, 0, 1, BSC_FORF_LOSS },
        { BSC_LOSS, 2, 1, BSC_WIN },
        { BSC_FORF_WIN, 2, 1, BSC_FORF_WIN },
        { BSC_ADJOURNED, 2, 1, BSC_ADJOURNED },
    };
    comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = comp.useBoardsMinor = true;
    setMembers({ 0 });
    AbsBoard& b = *abs.boards[0];
    for (const Case& c : cases) {
        b.reason = c.code;
        b.minorfor = c.f;
        b.minoragainst = c.a;
        b.fixResult();
        EXPECT_EQ(b.reason, c.expected) << c.code << " " << c.f << "-" << c.a;
    }
    comp.useBoardsMinor = false;
    b.reason = BSC_WIN;
    b.fixResult();
    EXPECT_EQ(b.reason, BSC_WIN);
}

TEST_F(TeamAbsence, ResultTextsAndFideMode)
{
    setMembers({ 0 });
    AbsBoard& b = *abs.boards[0];
    b.reason = BSC_FORF_WIN;
    EXPECT_EQ(b.absResultText(), boardScoreText(BSC_FORF_WIN));
    comp.useminor = comp.useIndividuals = comp.useAbsMinor = comp.useBoardsMinor = true;
    comp.boardMinorDigits = 3;
    comp.boardMinorDecimals = 1;
    b.minorfor = 1;
    b.minoragainst = 0.5;
    EXPECT_EQ(b.absResultText(), "1.0-0.5");
    // A game-like absence with the member black shows the sides exchanged.
    abs.reason = ABS_EXTERN;
    abs.abscolor = MCOL_BLACK;
    EXPECT_EQ(b.absResultText(), "1.0-0.5");
    // Black alone does not exchange the sides. The external game must also be reported as a game,
    // and only then does 1.0-0.5 turn into 0.5-1.0.
    comp.repExtAsGame = true;
    EXPECT_EQ(b.absResultText(), "0.5-1.0");

    comp.fideMode = false;
    for (int c = 0; c < BSC_COUNT; ++c)
        EXPECT_TRUE(AbsBoard::isAvailable(comp, c));
    // In this mode only codes 0 to 3 remain: none, win, draw and loss. The forfeit codes and the
    // adjourned code are not available.
    comp.fideMode = true;
    for (int c = 0; c < BSC_COUNT; ++c)
        EXPECT_EQ(AbsBoard::isAvailable(comp, c), c <= 3) << c;
}

// External games follow repExtAsGame alone, pairing and manual byes follow repByeAsGame alone, and
// a win bye follows neither. The rows for the first two kinds include the wrong option switched on
// by itself, which must have no effect.
TEST_F(TeamAbsence, ExternalGamesAndPairingByesAreGameLikeWhenReportedSo)
{
    struct Case
    {
        int reason;
        bool ext, bye, expected;
    } cases[] = {
        { ABS_EXTERN, false, true, false },
        { ABS_EXTERN, true, false, true },
        { ABS_PAIRING_BYE, false, true, true },
        { ABS_MANUAL_BYE, false, true, true },
        { ABS_WIN_BYE, true, true, false },
        { ABS_PAIRING_BYE, true, false, false },
    };
    for (const Case& c : cases) {
        abs.reason = c.reason;
        comp.repExtAsGame = c.ext;
        comp.repByeAsGame = c.bye;
        EXPECT_EQ(abs.isGameAbsence(), c.expected) << c.reason;
    }
}

} // namespace
