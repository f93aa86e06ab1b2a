// The result-submission dialog on screen: which controls the chosen format
// and range enable and show, the FIDE mode's rule for OK, what the
// consistency check lets through, and the ten values OK hands to the
// report dispatcher.

#include "dialogs/ui/groupreportwindow.h"
#include "foundation/datetime.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "reports/reportcontent.h"
#include "tests/qtapplication.h"
#include "tests/reports/federationfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace groupreportwindow_test {

using F = GroupReportDialogForm;

struct GroupReportWindowTest : FederationTest
{
    QApplication& qt = testApplication();
    GroupReportWindow w;
    struct Dispatched
    {
        int destination;
        int content;
        std::vector<int> values;
    };
    std::vector<Dispatched> dispatched;

    GroupReportWindowTest()
    {
        w.form().dispatch = [this](int destination, int content, const std::vector<int>& values) {
            dispatched.push_back({ destination, content, values });
            return true;
        };
    }
    ~GroupReportWindowTest() override
    {
        w.hide();
    }
    void open()
    {
        w.form().init(comp);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    QComboBox* list(ControlName name)
    {
        auto* c = w.findChild<QComboBox*>(name.text);
        EXPECT_TRUE(c) << name;
        return c;
    }
    void choose(ControlName name, int index)
    {
        list(name)->setCurrentIndex(index);
    }
    // Shown and usable as the user sees it: visible in the window, enabled.
    bool usable(ControlName name)
    {
        QWidget* c = w.control(name.text);
        return c && !c->isHidden() && c->isEnabled();
    }
    bool shown(ControlName name)
    {
        QWidget* c = w.control(name.text);
        return c && !c->isHidden();
    }
    QPushButton* ok()
    {
        return w.findChild<QPushButton*>("OKBtn");
    }
};

TEST_F(GroupReportWindowTest, FormatAndRangeDecideWhatCanBeChosen)
{
    open();
    EXPECT_EQ(list(F::ReportRange)->currentIndex(), TGroupReportForm::rangeSelectedGroup);
    choose(F::ReportFormat, 6); // England: the whole competition, the range locked
    EXPECT_EQ(list(F::ReportRange)->currentIndex(), TGroupReportForm::rangeCompetition);
    EXPECT_FALSE(usable(F::ReportRange));
    choose(F::ReportFormat, 0); // FIDE keeps the range but lets it be changed
    EXPECT_EQ(list(F::ReportRange)->currentIndex(), TGroupReportForm::rangeCompetition);
    EXPECT_TRUE(usable(F::ReportRange));
    choose(F::ReportFormat, 7); // Germany reports a group
    EXPECT_EQ(list(F::ReportRange)->currentIndex(), TGroupReportForm::rangeSelectedGroup);

    struct Case
    {
        int range;
        bool rounds, dates, period;
    };
    for (const Case& c : { Case { 1, false, false, false }, Case { 2, true, false, false },
             Case { 3, false, true, false }, Case { 4, false, false, true } }) {
        SCOPED_TRACE(c.range);
        choose(F::ReportRange, c.range);
        for (ControlName round : { F::FirstRound, F::LastRound })
            EXPECT_EQ(usable(round), c.rounds) << round;
        for (ControlName date : { F::FirstDate, F::LastDate })
            EXPECT_EQ(usable(date), c.dates) << date;
        EXPECT_EQ(usable(F::Period), c.period);
        EXPECT_EQ(shown(F::Period), c.period);
    }
    choose(F::ReportRange, TGroupReportForm::rangeRounds);
    EXPECT_EQ(list(F::FirstRound)->count(), 3);
    choose(F::LastRound, 0);
    choose(F::FirstRound, 1); // the last round before the first
    EXPECT_FALSE(ok()->isEnabled());
    choose(F::LastRound, 2);
    EXPECT_TRUE(ok()->isEnabled());

    for (int format = 0; format < 13; ++format) {
        choose(F::ReportFormat, format);
        EXPECT_EQ(usable(F::DateSep), format == 0 || format == 10) << format;
    }
}

TEST_F(GroupReportWindowTest, InFideModeOkWaitsForTheSlashAGroupAndTheDefaultNames)
{
    comp.fideMode = true;
    theSettings->fideDateSep = 0;
    open();
    EXPECT_FALSE(ok()->isEnabled());
    choose(F::DateSep, 1);
    EXPECT_TRUE(ok()->isEnabled());
    choose(F::NameFormat, 2);
    EXPECT_FALSE(ok()->isEnabled());
    choose(F::NameFormat, 0);
    EXPECT_TRUE(ok()->isEnabled());
    choose(F::ReportRange, TGroupReportForm::rangeCompetition);
    EXPECT_FALSE(ok()->isEnabled());
    ok()->click();
    EXPECT_TRUE(dispatched.empty());
    EXPECT_TRUE(w.isVisible());
}

// Round 2 of group A has a game without result: the check lists it; in FIDE
// mode the report is refused, outside it the user may go on.
TEST_F(GroupReportWindowTest, TheConsistencyCheckRefusesOrLetsTheUserGoOn)
{
    theSettings->fideDateSep = 1;
    struct Case
    {
        bool fideMode;
        Answer answer; // of the information window: Ok (or continue), Cancel
        bool reported;
    };
    for (const Case& c :
        { Case { true, Answer::Ok, false }, Case { false, Answer::Cancel, false }, Case { false, Answer::Ok, true } }) {
        SCOPED_TRACE(testing::Message() << c.fideMode << " " << int(c.answer));
        comp.fideMode = c.fideMode;
        dispatched.clear();
        open();
        const int before = InfoForm->displays;
        InfoForm->setNextAnswer(c.answer);
        ok()->click();
        EXPECT_EQ(InfoForm->displays, before + 1);
        EXPECT_EQ(dispatched.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(w.isVisible(), !c.reported);
        w.hide();
    }
}

TEST_F(GroupReportWindowTest, OkHandsTheTenValuesToTheDispatcherAndKeepsTheChoices)
{
    open();
    choose(F::ReportFormat, 10);
    choose(F::ReportType, TGroupReportForm::toScreen);
    choose(F::ReportRange, TGroupReportForm::rangeDates);
    w.findChild<QDateEdit*>(F::FirstDate.text)->setDate(QDate(2024, 5, 2));
    w.findChild<QDateEdit*>(F::LastDate.text)->setDate(QDate(2024, 5, 3));
    choose(F::DateSep, 2);
    choose(F::NameFormat, 1);
    choose(F::ReportId, 1);
    InfoForm->setNextAnswer(Answer::Ok); // round 2's game without result: go on
    ok()->click();
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].destination, 3);
    EXPECT_EQ(dispatched[0].content, RC_RATING_REPORT);
    const int d2 = int(encodeDate(2024, 5, 2)), d3 = int(encodeDate(2024, 5, 3));
    EXPECT_EQ(dispatched[0].values, (std::vector<int> { 10, 3, 0, 2, d2, d3, 0, '-', 1, 1 }));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(theSettings->fideDateSep, 2);
    EXPECT_EQ(theSettings->reportNameFormat, 1);

    // The next opening keeps format, target and range, and takes the dates
    // from the competition again.
    open();
    EXPECT_EQ(list(F::ReportFormat)->currentIndex(), 10);
    EXPECT_EQ(list(F::ReportRange)->currentIndex(), TGroupReportForm::rangeDates);
    EXPECT_EQ(w.findChild<QDateEdit*>(F::FirstDate.text)->date(), QDate(2024, 5, 1));
    EXPECT_EQ(list(F::DateSep)->currentIndex(), 2);
}

} // namespace groupreportwindow_test
