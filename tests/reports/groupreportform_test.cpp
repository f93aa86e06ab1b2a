// The result-submission dialog's choices: what each report format allows,
// what an opening resets, when OK is allowed and what OK hands on.

#include "foundation/encodings.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "reports/groupreportform.h"
#include "reports/reporter.h"
#include "tests/golden.h"
#include "tests/reports/federationfixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the dialog without a window: the tests set the form's public fields, call
// enableComponents through choose, and read back the flags that follow from them. showForm has to
// come first, because it fills the round names, dates and settings choices from the competition.
// From there startReport carries the choices through the unfinished-games check to a callback that
// stands in for the dispatcher. The last test skips the callback and gives the form's values
// straight to the report writer.
struct GroupReportFormTest : FederationTest
{
    TGroupReportForm form;

    // Setting a field changes no flag by itself; enableComponents recalculates them. Tests
    // therefore also call this with an unchanged format after touching a range, round or
    // separator.
    void choose(int format)
    {
        form.reportFormat = format;
        form.enableComponents(comp);
    }
};

TEST_F(GroupReportFormTest, EnglandForcesTheWholeCompetitionAndLocksTheRange)
{
    form.showForm(comp);
    EXPECT_EQ(form.reportRange, TGroupReportForm::rangeSelectedGroup);
    choose(6);
    EXPECT_EQ(form.reportRange, TGroupReportForm::rangeCompetition);
    EXPECT_FALSE(form.rangeEnabled);
    choose(0); // FIDE keeps the range it finds but lets it be changed
    EXPECT_EQ(form.reportRange, TGroupReportForm::rangeCompetition);
    EXPECT_TRUE(form.rangeEnabled);
}

TEST_F(GroupReportFormTest, GroupFormatsNeverCoverTheWholeCompetition)
{
    form.showForm(comp);
    for (int format : { 2, 5, 7, 8, 9 }) {
        // Set again for each format, since the pass before has just moved the range to the
        // selected group and the check would otherwise prove nothing.
        form.reportRange = TGroupReportForm::rangeCompetition;
        choose(format);
        EXPECT_EQ(form.reportRange, TGroupReportForm::rangeSelectedGroup) << format;
        EXPECT_TRUE(form.rangeEnabled) << format;
    }
    // The counter-example: format 1 leaves the whole competition standing, so the correction
    // belongs to the formats listed above and not to every recalculation.
    form.reportRange = TGroupReportForm::rangeCompetition;
    choose(1);
    EXPECT_EQ(form.reportRange, TGroupReportForm::rangeCompetition);
}

TEST_F(GroupReportFormTest, OnlyTheRangesControlsShowAndOnlyTrfFormatsTakeADateSeparator)
{
    form.showForm(comp);
    struct Case
    {
        int range;
        bool rounds, dates, period;
    };
    // Range 2 shows the rounds, 3 the dates and 4 the period, while 0 and 1 show none of them.
    // Each case checks all three, so a control left over from the previous range is noticed too.
    for (const Case& c : { Case { 0, false, false, false }, Case { 1, false, false, false },
             Case { 2, true, false, false }, Case { 3, false, true, false }, Case { 4, false, false, true } }) {
        form.reportRange = c.range;
        choose(0);
        EXPECT_EQ(form.roundsVisible, c.rounds) << c.range;
        EXPECT_EQ(form.roundsEnabled, c.rounds) << c.range; // group A has rounds
        EXPECT_EQ(form.datesVisible, c.dates) << c.range;
        EXPECT_EQ(form.periodVisible, c.period) << c.range;
    }
    for (int format = 0; format < 13; ++format) {
        choose(format);
        EXPECT_EQ(form.dateSepEnabled, format == 0 || format == 10) << format;
    }
}

TEST_F(GroupReportFormTest, OkNeedsARoundRangeThatRunsForward)
{
    form.showForm(comp);
    form.reportRange = TGroupReportForm::rangeRounds;
    // Rounds are indices from 0, so 2 to 1 runs from the third round back to the second.
    form.firstRound = 2;
    form.lastRound = 1;
    choose(0);
    EXPECT_FALSE(form.okEnabled);
    // First and last may be equal: 2 to 2 is a range of one round.
    form.lastRound = 2;
    choose(0);
    EXPECT_TRUE(form.okEnabled);
    // -1 means no round. As -1 to 2 does run forward, comparing the two ends is not enough to
    // refuse it.
    form.firstRound = -1;
    choose(0);
    EXPECT_FALSE(form.okEnabled);
}

TEST_F(GroupReportFormTest, FideModeAllowsOkOnlyWithSlashAGroupAndTheDefaultNames)
{
    comp.fideMode = true;
    // showForm takes the separator from this setting. Index 0 is the dot, so the dialog opens with
    // OK already refused.
    theSettings->fideDateSep = 0;
    form.showForm(comp);
    EXPECT_EQ(form.dateSepChar(), '.');
    EXPECT_FALSE(form.okEnabled);
    form.dateSep = 1;
    choose(0);
    EXPECT_TRUE(form.okEnabled);
    form.nameFormat = 2;
    choose(0);
    EXPECT_FALSE(form.okEnabled);
    // The names go back to the default before the range changes, so that the last refusal can come
    // from the range alone.
    form.nameFormat = 0;
    form.reportRange = TGroupReportForm::rangeCompetition;
    choose(0);
    EXPECT_FALSE(form.okEnabled);
}

TEST_F(GroupReportFormTest, EveryOpeningResetsDatesRoundsPeriodAndTheSettingsChoices)
{
    comp.addPeriod();
    theSettings->reportNameFormat = 2;
    form.showForm(comp);
    EXPECT_EQ(form.roundNames.size(), 3u);
    EXPECT_EQ(form.firstRound, 0);
    EXPECT_EQ(form.lastRound, 2);
    EXPECT_EQ(form.period, 1);
    EXPECT_EQ(form.nameFormat, 2);
    // Values that differ from the competition's own, so that the second opening has something to
    // reset.
    form.firstDate = encodeDate(2020, 1, 1);
    form.lastDate = encodeDate(2020, 1, 2);
    form.reportRange = TGroupReportForm::rangeDates;
    form.showForm(comp);
    EXPECT_EQ(form.firstDate, comp.startDate);
    EXPECT_EQ(form.lastDate, comp.endDate);
    EXPECT_EQ(form.reportRange, TGroupReportForm::rangeDates); // only the first opening sets the range

    // Without a selected group there are no rounds to list. The rounds range can still be set, but
    // its controls and OK stay off.
    comp.selection.groupItem = -1;
    form.showForm(comp);
    EXPECT_TRUE(form.roundNames.empty());
    EXPECT_EQ(form.firstRound, -1);
    form.reportRange = TGroupReportForm::rangeRounds;
    choose(0);
    EXPECT_FALSE(form.roundsEnabled);
    EXPECT_FALSE(form.okEnabled);
}

TEST_F(GroupReportFormTest, OkStoresTheChoicesAndHandsTheTenValuesToTheDispatcher)
{
    // Rounds 1..1 of group A hold no unfinished game, so the check passes.
    form.showForm(comp);
    form.reportFormat = 10;
    form.reportType = TGroupReportForm::toScreen;
    form.reportRange = TGroupReportForm::rangeRounds;
    form.firstRound = 0;
    form.lastRound = 0;
    form.dateSep = 2;
    form.nameFormat = 1;
    form.reportId = 1;
    int destination = 0, content = 0;
    std::vector<int> values;
    EXPECT_TRUE(form.startReport(comp, [&](int d, int c, const std::vector<int>& v) {
        destination = d;
        content = c;
        values = v;
        return true;
    }));
    EXPECT_EQ(destination, 3);
    EXPECT_EQ(content, 16);
    const int start = int(comp.startDate), end = int(comp.endDate);
    // In order: format 10, range 2 (rounds), first and last round 0, both dates as whole numbers,
    // period 0, the separator as its character code rather than its index 2, then name format and
    // report id.
    EXPECT_EQ(values, (std::vector<int> { 10, 2, 0, 0, start, end, 0, '-', 1, 1 }));
    // OK writes the choices back to the settings, where the next showForm finds them.
    EXPECT_EQ(theSettings->fideDateSep, 2);
    EXPECT_EQ(theSettings->reportNameFormat, 1);
}

TEST_F(GroupReportFormTest, AGroupWithAnUnfinishedGameIsRefusedInFideModeAndMayGoOnOutsideIt)
{
    // Round 2 of group A has a game without result, round 3 an adjourned one.
    form.showForm(comp);
    int calls = 0;
    // Counts its calls and returns true, so a false from startReport together with a count of 0
    // shows that the dispatcher was not reached.
    const auto dispatch = [&](int, int, const std::vector<int>&) { return ++calls > 0; };

    comp.fideMode = true;
    // The answer is set before the call that asks. Even Ok does not get past the refusal in FIDE
    // mode.
    InfoForm->setNextAnswer(Answer::Ok);
    EXPECT_FALSE(form.startReport(comp, dispatch));
    EXPECT_EQ(calls, 0);

    comp.fideMode = false;
    InfoForm->setNextAnswer(Answer::Cancel);
    EXPECT_FALSE(form.startReport(comp, dispatch));
    EXPECT_EQ(calls, 0);
    InfoForm->setNextAnswer(Answer::Ok);
    EXPECT_TRUE(form.startReport(comp, dispatch));
    EXPECT_EQ(calls, 1);
}

TEST_F(GroupReportFormTest, TheDispatcherWritesTheFileOfTheDialogsValues)
{
    // The golden file is compared with the written bytes, so the encoding is fixed here.
    theSettings->encResRep = encUtf8NoBom;
    form.showForm(comp);
    form.reportFormat = 12;
    const std::string fn = file("spain.txt");
    writeRatingReport(fn, form.values(), *comp.groups[0]);
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/federation/spain.txt")));
}

} // namespace
