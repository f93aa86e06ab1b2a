// The walk of the result-report writers: which rounds a range takes, the
// totals the writers print, the order of the visitor steps and the warnings
// that are not tied to a check.
#include "foundation/infoform.h"
#include "records/individual.h"
#include "reports/groupreport.h"
#include "tests/reports/resultreportfixture.h"

#include <gtest/gtest.h>

namespace {

// A writer that prints what the walk hands it: per participant its number,
// score, counted games and average opponent, and per round a mark of the game.
class TraceReport : public GroupReport
{
public:
    TraceReport(Competition& comp, uint32_t sections, uint32_t pars)
        : GroupReport(comp, rtFide)
    {
        reportSections = sections;
        reportPars = pars;
        reportChecks = bits({ 10 });
    }

protected:
    std::string StartComp() override
    {
        return formatText("comp %d..%d\n", firstRound, lastRound);
    }
    std::string EndComp() override
    {
        return "end\n";
    }
    std::string StartGroup(CompGroup& grp) override
    {
        return formatText("group %s rounds %d sub %d\n", grp.groupName, roundCount, subRoundCount);
    }
    std::string StartPlayer(Rated& pl) override
    {
        return formatText("%d %s %.1f %d %.0f:", pl.reportIndex + 1, pl.famName, scr, games, avgopp);
    }
    std::string EndPlayer(Rated&) override
    {
        return "\n";
    }
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override
    {
        if (!g)
            return " -";
        return std::string(" ") + ResultChar(*g, pl, ".....++..........1=0==+=-     ", " 1=0+=- ");
    }
    std::string StartRound(Plround& rd, int srd) override
    {
        return formatText("round %d.%d:", reportRoundNumber(rd, srd), srd);
    }
    std::string EndRound(Plround&, int) override
    {
        return "\n";
    }
    std::string ProcessRoundDuel(Duel& g) override
    {
        return formatText(" %d-%d", g.whiteRated()->reportIndex + 1, g.blackRated()->reportIndex + 1);
    }
};

struct GroupReportTest : ResultReportTest
{
    std::string fn = path("trace.txt");

    std::string run(TraceReport& r, int range, int first, int last, int period = -1, DateTime from = 0, DateTime to = 0)
    {
        r.reportRange = range;
        r.firstRound = first;
        r.lastRound = last;
        r.period = period;
        r.firstDate = from;
        r.lastDate = to;
        r.report(fn, comp.selectedGroup());
        return readAll(fn);
    }
};

TEST_F(GroupReportTest, ParticipantsThenRoundsWithTotalsOverTheRange)
{
    buildSwiss();
    comp.groups[0]->player(0)->corr = 0.5;
    TraceReport r(comp, 3, 2); // forfeits reported
    // Rounds 2 and 3: Anna starts at her correction of 0.5, draws against
    // Bram (2310) and wins by forfeit against Carla (2105).
    const std::string text = run(r, rrRounds, 1, 2);
    EXPECT_EQ(text.substr(0, text.find("3 Jansen")),
        "comp 1..2\n"
        "group Open rounds 2 sub 2\n"
        "1 Berg 2.0 2 2208: = +\n"
        "2 Vries 1.5 2 2215: = 1\n");
    EXPECT_NE(text.find("9 Smit 0.0 0 0: - -\n"), std::string::npos) << text; // absences not counted without par 0
    EXPECT_NE(text.find("round 2.0: 1-2 5-3 8-6\nround 3.0: 2-4 3-1 6-5\nend\n"), std::string::npos) << text;
}

TEST_F(GroupReportTest, DateRangeAndPeriodPickTheirRounds)
{
    buildSwiss();
    comp.groups[0]->round(2)->period = 1;
    TraceReport byDate(comp, 1, 0);
    std::string text = run(byDate, rrDateRange, 0, 0, -1, encodeDate(2024, 5, 11), encodeDate(2024, 5, 11));
    EXPECT_EQ(text.substr(0, text.find('\n', text.find("group"))), "comp 2..2\ngroup Open rounds 1 sub 1") << text;

    TraceReport none(comp, 1, 0);
    text = run(none, rrDateRange, 0, 0, -1, encodeDate(2024, 6, 1), encodeDate(2024, 6, 2));
    EXPECT_NE(text.find("group Open rounds 0 sub 0\n1 Berg 0.0 0 0:\n"), std::string::npos) << text;

    TraceReport byPeriod(comp, 1, 0);
    text = run(byPeriod, rrPeriod, 0, 0, 1);
    // Round 3 alone; Anna's forfeit win is left out without parameter 1.
    EXPECT_NE(text.find("group Open rounds 1 sub 1\n1 Berg 0.0 0 0: -\n2 Vries 1.0 1 1980: 1\n"), std::string::npos)
        << text;
}

TEST_F(GroupReportTest, TwoGamesInOneRoundAreWarnedAndOnlyTheFirstIsReported)
{
    CompGroup& g = buildSwiss();
    addGame(*g.round(0), 8, 0, RES_BLACK_WINS);
    {
        TraceReport r(comp, 1, 0);
        const std::string text = run(r, rrRounds, 0, 0);
        EXPECT_NE(text.find("1 Berg 1.0 1 1850: 1\n"), std::string::npos) << text;
        EXPECT_EQ(r.warnings(),
            std::vector<std::string> { "Player Anna Berg has not a unique game in round 1. "
                                       "Results may be missing." });
    }
    EXPECT_EQ(InfoForm->caption, "Warning(s)!");
}

TEST_F(GroupReportTest, MembersScoreFromZeroOverTheirBoards)
{
    buildTeams();
    comp.groups[0]->player(0)->corr = 5; // the team's correction is not the members'

    TraceReport r(comp, 1, 0);
    const std::string text = run(r, rrSelectedGroup, 0, 1);
    EXPECT_NE(text.find("1 Appel 2.0 2 1700: 1 1\n"), std::string::npos) << text;
    // Frank's forfeit win is no reported game without parameter 1.
    EXPECT_NE(text.find("6 Frank 0.0 0 0: - -\n"), std::string::npos) << text;
}

TEST_F(GroupReportTest, TheAmsterdamSystemNumbersItsSubRoundsOn)
{
    CompGroup& g = buildSwiss();
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    for (int r = 0; r < g.nrrounds(); ++r) {
        g.round(r)->preferredPoolSize = 3; // three sub-rounds per round
        for (auto& gm : g.round(r)->games)
            gm->subround = 0;
    }
    TraceReport r(comp, 2, 0);
    const std::string text = run(r, rrRounds, 1, 1);
    EXPECT_NE(text.find("round 4.0: 1-2 5-3 8-6\nround 5.1:\nround 6.2:\n"), std::string::npos) << text;
}

} // namespace
