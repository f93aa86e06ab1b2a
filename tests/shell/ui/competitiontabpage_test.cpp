// The Competition tab's widgets made from placements: each kind of control
// shows its state and gives back what the user entered, labels follow their
// control's enabling, and a user's change (never a shown state) is reported.

#include "foundation/datetime.h"
#include "shell/competitiontab_controls.h"
#include "shell/ui/competitiontabpage.h"
#include "tests/qtapplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace competitiontabpage_test {

using K = ControlKind;

// Each row gives page, sub page, control, caption and kind. A row without a control name captions
// the page or sub page it names; "Dates", "Pairing" and "Score" have no such row, so they test
// pages known just from the controls placed on them.
const std::vector<TabPlacement> kPlacements = {
    { "TournamentTab", "", "", "Tournament", K::Label }, { "TournamentTab", "GeneralTab", "", "General", K::Label },
    { "TournamentTab", "GeneralTab", "Organisation", "Organisation:", K::Edit },
    { "TournamentTab", "GeneralTab", "CountrySelect", "Country:", K::Choice },
    { "TournamentTab", "Dates", "StartDate", "Start date:", K::Date },
    { "Pairing", "Values", "FideMode", "FIDE mode", K::CheckBox },
    { "Pairing", "Values", "RatingLim", "Rating limit:", K::WholeNumber },
    { "Score", "Scores", "WinScore", "Win:", K::Number }, { "Memo", "", "CompMemo", "", K::RichEdit },
    { "Logo", "", "", "", K::Label }, // a page of its own, filled by the window
};

TEST(CompetitionTabPage, EachKindShowsItsStateAndGivesBackTheUsersEntry)
{
    // A QApplication must exist before the first widget is constructed.
    testApplication();
    CompetitionTabPage tab(kPlacements);
    // Five different names stand in the first column: TournamentTab, Pairing, Score, Memo and
    // Logo. Several rows for one page still make one tab.
    ASSERT_EQ(tab.pages()->count(), 5);
    EXPECT_EQ(tab.pages()->tabText(0), "Tournament");
    // The nested tab widget is found by its object name, the page's name followed by "Pages".
    EXPECT_EQ(static_cast<QTabWidget*>(tab.findChild<QTabWidget*>("TournamentTabPages"))->tabText(0), "General");
    // No row captions this page, so its own name is the tab's text.
    EXPECT_EQ(tab.pages()->tabText(2), "Score");
    ASSERT_TRUE(tab.page("Logo"));
    ASSERT_TRUE(tab.page("Dates"));

    // WinScore gets no entry here, so showing must also cope with a control that has no state.
    ControlStates states;
    states["Organisation"].text = "Chess Club";
    states["CountrySelect"].kind = K::Choice;
    states["CountrySelect"].items = { "", "Austria", "Belgium" };
    // The empty first item counts: index 0 is "", 1 is Austria, 2 is Belgium.
    states["CountrySelect"].index = 2;
    states["StartDate"].kind = K::Date;
    states["StartDate"].date = encodeDate(2026, 7, 4);
    states["FideMode"].kind = K::CheckBox;
    states["FideMode"].checked = true;
    states["RatingLim"].kind = K::WholeNumber;
    states["RatingLim"].text = "1400";
    states["RatingLim"].enabled = false;
    states["CompMemo"].kind = K::RichEdit;
    states["CompMemo"].items = { "line one", "line two" };

    // The spy is connected before the states are shown, so that a signal sent while the widgets
    // are being filled would be counted.
    QSignalSpy changed(&tab, &CompetitionTabPage::controlChanged);
    tab.showStates(states);
    EXPECT_EQ(changed.count(), 0) << "showing is no change";
    EXPECT_EQ(static_cast<QLineEdit*>(tab.control(TabControl::Organisation))->text(), "Chess Club");
    EXPECT_EQ(static_cast<QComboBox*>(tab.control(TabControl::CountrySelect))->currentText(), "Belgium");
    EXPECT_EQ(static_cast<QDateEdit*>(tab.control(TabControl::StartDate))->date(), QDate(2026, 7, 4));
    EXPECT_TRUE(static_cast<QCheckBox*>(tab.control(TabControl::FideMode))->isChecked());
    EXPECT_FALSE(tab.control(TabControl::RatingLim)->isEnabled());
    EXPECT_FALSE(tab.findChild<QLabel*>("RatingLimLbl")->isEnabled()) << "the label follows its control";

    // Qt's setters do not send the signals kept for user actions, such as editingFinished or
    // activated, so these four changes must go unreported. click() acts as the user does and gives
    // the one report expected below.
    static_cast<QLineEdit*>(tab.control(TabControl::Organisation))->setText("Other Club");
    static_cast<QComboBox*>(tab.control(TabControl::CountrySelect))->setCurrentIndex(1);
    static_cast<QDateEdit*>(tab.control(TabControl::StartDate))->setDate(QDate(2026, 8, 1));
    static_cast<QTextEdit*>(tab.control(TabControl::CompMemo))->setPlainText("new memo\nsecond");
    static_cast<QCheckBox*>(tab.control(TabControl::FideMode))->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), "FideMode");

    // Reading goes into the same map, so the old values there must be overwritten: the box shown
    // checked was clicked once and comes back unchecked, and the memo's text is split at its line
    // break into two items.
    tab.readStates(states);
    EXPECT_EQ(states["Organisation"].text, "Other Club");
    EXPECT_EQ(states["CountrySelect"].index, 1);
    EXPECT_EQ(states["StartDate"].date, encodeDate(2026, 8, 1));
    EXPECT_FALSE(states["FideMode"].checked);
    EXPECT_EQ(states["CompMemo"].items, (std::vector<std::string> { "new memo", "second" }));
    EXPECT_EQ(states["RatingLim"].text, "1400");
}

} // namespace competitiontabpage_test
