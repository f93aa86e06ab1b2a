/*
 * Checks the presets that fill a competition's acceleration rules, the predicates that recognise
 * them and the FIDE check built on top. The fixture sets the planned rounds of the groups and
 * turns the rules into short texts for comparison. Planned rounds must be set before the Baku 2018
 * preset is called, because it derives its rules from them at that moment.
 */
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct AccelerationPresets : CompetitionTest
{
    Competition comp;
    // The application's console dialog, held by reference so that a test can read the last error
    // after a refused preset.
    TDialogForm& dialog = app->consoleDialog();

    // Every group plans these numbers of rounds (one group per entry).
    void planRounds(std::initializer_list<int> rounds)
    {
        // Groups are added or removed at the end until there is one for each entry: { 9, 11 }
        // gives two groups.
        while (comp.nrgroups() < int(rounds.size()))
            comp.addgroup();
        while (comp.nrgroups() > int(rounds.size()))
            comp.remGroup(comp.nrgroups() - 1);
        int i = 0;
        for (int r : rounds)
            comp.groups[size_t(i++)]->tgtrounds = r;
    }
    // The rules as "first-last:score".
    std::vector<std::string> rules() const
    {
        // Rounds count from 0, so "0-2:1" is one extra point in the first three rounds. Rule type
        // and group count are expected to be the same for each rule and stay out of the text; a
        // score other than 1 or 0.5 shows as "?" and fails the comparison.
        std::vector<std::string> v;
        for (const auto& a : comp.accelerations) {
            EXPECT_EQ(a->ruletype, 0);
            EXPECT_EQ(a->groupCount, 2);
            v.push_back(std::to_string(a->firstRound) + "-" + std::to_string(a->lastRound) + ":"
                + (a->accelScore == 1          ? "1"
                        : a->accelScore == 0.5 ? "0.5"
                                               : "?"));
        }
        return v;
    }
    std::vector<bool> recognised() const
    {
        // The order is none, simple, Baku 2016, Baku 2018; the expected lists below rely on it.
        return { comp.isNoAcceleration(), comp.isSimpleAcceleration(), comp.isBaku2016Acceleration(),
            comp.isBaku2018Acceleration() };
    }
};

TEST_F(AccelerationPresets, EachPresetIsRecognised)
{
    planRounds({ 9, 9 });
    comp.setBaku2016Acceleration();
    EXPECT_EQ(rules(), (std::vector<std::string> { "0-2:1", "3-4:0.5" }));
    EXPECT_EQ(comp.accelGroupRounding, 5);
    EXPECT_TRUE(comp.accelerateOnAvailability && comp.accelerateOnFirstRoundAvailability);
    // With nine planned rounds the two Baku presets agree.
    EXPECT_EQ(recognised(), (std::vector<bool> { false, false, true, true }));

    comp.setSimpleAcceleration();
    EXPECT_EQ(recognised(), (std::vector<bool> { false, true, false, false }));
    // One altered score is enough: the predicate looks at the rules themselves, not at which
    // preset was called last.
    comp.accelerations[0]->accelScore = 1.5;
    EXPECT_FALSE(comp.isSimpleAcceleration());

    comp.setNoAcceleration();
    EXPECT_EQ(comp.accelGroupRounding, 3); // the options stay
    EXPECT_EQ(recognised(), (std::vector<bool> { true, false, false, false }));
    EXPECT_FALSE(comp.changed());
}

TEST_F(AccelerationPresets, Baku2018FollowsThePlannedRounds)
{
    // The rows fit one pattern: half the planned rounds, rounded up, are accelerated, and the
    // first half of those, again rounded up, get the full point. For 13 that is 7 rounds, 4 with a
    // point (0-3) and 3 with half a point (4-6).
    const struct
    {
        int rounds;
        std::vector<std::string> rules;
    } cases[] = {
        { 9, { "0-2:1", "3-4:0.5" } },
        { 11, { "0-2:1", "3-5:0.5" } },
        { 13, { "0-3:1", "4-6:0.5" } },
        { 2, { "0-0:1" } },
        { 1, { "0-0:1" } },
    };
    for (const auto& c : cases) {
        planRounds({ c.rounds, c.rounds });
        comp.setBaku2018Acceleration();
        EXPECT_EQ(rules(), c.rules) << c.rounds;
        EXPECT_TRUE(comp.isBaku2018Acceleration()) << c.rounds;
        EXPECT_EQ(comp.isBaku2016Acceleration(), c.rounds == 9) << c.rounds;
    }
    // No accelerated rounds: nothing changes.
    planRounds({ 0 });
    // The rule still expected here is the one left by the loop's last case, a single planned
    // round.
    comp.setBaku2018Acceleration();
    EXPECT_EQ(rules(), (std::vector<std::string> { "0-0:1" }));
}

TEST_F(AccelerationPresets, Baku2018RefusesWithoutAgreement)
{
    // Sets rules that the refused calls below could overwrite, so the last check can show they did
    // not.
    comp.setSimpleAcceleration();
    planRounds({ 9, 11 });
    comp.setBaku2018Acceleration();
    EXPECT_EQ(dialog.lastCaption, dialog.txtError);
    EXPECT_EQ(dialog.lastMessage, "Required number of Baku rounds not the same for all groups");
    EXPECT_FALSE(comp.isBaku2018Acceleration());

    comp.groups.clear();
    comp.setBaku2018Acceleration();
    EXPECT_EQ(dialog.lastMessage, "Baku 2018 rules can only be created when at least one group\nis present.");
    EXPECT_FALSE(comp.isBaku2018Acceleration());
    EXPECT_TRUE(comp.isSimpleAcceleration()); // untouched both times
}

TEST_F(AccelerationPresets, FideAcceptsNoRulesOrTheBakuRules)
{
    planRounds({ 11 });
    CompGroup& g = *comp.groups[0];
    EXPECT_TRUE(comp.isFideAcceleration());

    comp.setBaku2016Acceleration(); // 11 planned rounds: not the 2018 rules
    // Eleven rounds are planned throughout; what changes the answer is the rounds that exist,
    // refused at 7 and accepted at 9.
    for (int i = 0; i < 7; ++i)
        g.addround(false);
    EXPECT_FALSE(comp.isFideAcceleration()) << "only 7 rounds so far";
    g.addround(false);
    g.addround(false);
    EXPECT_TRUE(comp.isFideAcceleration());
    comp.rankingScores.byescore = 0.5;
    EXPECT_FALSE(comp.isFideAcceleration()) << "scores not the defaults";
    // Put back to the default, so that the checks below depend on the rules and the pairing system
    // alone.
    comp.rankingScores.byescore = 1;

    comp.setBaku2018Acceleration();
    EXPECT_TRUE(comp.isFideAcceleration());
    comp.pairingsyst = SYSTEM_ROBIN; // round robin cannot accelerate
    EXPECT_FALSE(comp.isFideAcceleration());
    comp.setNoAcceleration();
    EXPECT_TRUE(comp.isFideAcceleration());

    // Back to Swiss, so that the refusal comes from the simple preset and not from round robin.
    comp.pairingsyst = SYSTEM_SWISS;
    comp.setSimpleAcceleration();
    EXPECT_FALSE(comp.isFideAcceleration());
}

} // namespace
