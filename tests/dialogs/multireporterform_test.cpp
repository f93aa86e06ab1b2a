// The report batch dialog without a screen: the destination and format
// choices, the enabling of OK, the catalogue's lines for the competition,
// and the ticked documents remembered in the competition by whole keys.

#include "dialogs/multireporterform.h"
#include "tests/reports/reportfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace multireporterform_test {

using F = MultiReporterForm;
using Strings = std::vector<std::string>;

// Holds a form that is initialised but not yet shown, so a test can still set up the competition
// and then call onShow, which builds the lines and reads the remembered ticks.
struct MultiReporterFormTest : ReportTest
{
    RecordingFrontEnd ui;
    MultiReporterForm form;

    MultiReporterFormTest()
    {
        comp.rankLayouts[0]->name = "Final";
        // The callback puts brackets round an item's name, so the item MailStats appears as
        // "[MailStats]" and the expected lines do not depend on caption texts.
        form.init(comp, ui, [](const std::string& item) { return "[" + item + "]"; });
    }

    // The lines shown, by name.
    const Strings& lines() const
    {
        return form.controls.at(F::List).items;
    }
    int lineOf(const std::string& name) const
    {
        const Strings& l = lines();
        auto it = std::find(l.begin(), l.end(), name);
        // A missing line gives -1, which the tests also use to check that a line is absent.
        return it == l.end() ? -1 : int(it - l.begin());
    }
    // The names of the ticked lines.
    Strings ticked() const
    {
        Strings names;
        const ControlState& list = form.controls.at(F::List);
        // checks and items run in parallel, so the result comes in list order, whatever the order
        // of ticking.
        for (size_t i = 0; i < list.checks.size(); ++i)
            if (list.checks[i])
                names.push_back(list.items[i]);
        return names;
    }
    void tick(const std::string& name, bool on = true)
    {
        const int i = lineOf(name);
        // On failure ASSERT_GE leaves just this helper and the test body runs on; stopping here
        // keeps a -1 from being turned into a huge index below.
        ASSERT_GE(i, 0) << name;
        form.controls[F::List].checks[size_t(i)] = on;
        // Setting the check alone tells the form nothing; changed() is what makes it count the
        // ticks again and update OK.
        form.changed(F::List);
    }
};

TEST_F(MultiReporterFormTest, FirstShowMailsAndHidesTheFormat)
{
    form.onShow();
    EXPECT_EQ(form.controls.at(F::ReportToSelect).items, (Strings { "File", "E-mail", "FTP" }));
    EXPECT_EQ(form.controls.at(F::ReportToSelect).index, 1);
    EXPECT_FALSE(form.controls.at(F::FormatSelect).visible);
    form.controls[F::ReportToSelect].index = 0;
    form.changed(F::ReportToSelect);
    EXPECT_TRUE(form.controls.at(F::FormatSelect).visible);
    EXPECT_EQ(form.controls.at(F::FormatSelect).items[size_t(form.controls.at(F::FormatSelect).index)], "Text");
    form.controls[F::FormatSelect].index = 1;
    form.changed(F::FormatSelect);
    // The choices outlive even a Cancel: the second showing below starts with File and format 1,
    // not with E-mail again.
    form.handleButton(DialogButton::Cancel);
    form.closeForm();
    // The next showing keeps the choices.
    form.onShow();
    EXPECT_EQ(form.controls.at(F::ReportToSelect).index, 0);
    EXPECT_EQ(form.controls.at(F::FormatSelect).index, 1);
    EXPECT_TRUE(form.controls.at(F::FormatSelect).visible);
}

TEST_F(MultiReporterFormTest, OkOnlyWithATickedLine)
{
    form.onShow();
    EXPECT_FALSE(form.controls.enabled(F::OkBtn));
    tick("[MailStats]");
    EXPECT_TRUE(form.controls.enabled(F::OkBtn));
    EXPECT_EQ(form.batch()->countActive(), 1);
    tick("[MailStats]", false);
    EXPECT_FALSE(form.controls.enabled(F::OkBtn));
    // The button is handled directly although OK is disabled, so the form itself must refuse: no
    // modal result and no mail.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_TRUE(ui.mailSubjects.empty());
}

TEST_F(MultiReporterFormTest, LinesOfTheCompetition)
{
    // addRankLayout returns the new layout's index, so Final is 0, Juniors 1 and Seniors 2; these
    // numbers come back as the first parameter of the ranking lines.
    comp.rankLayouts[size_t(comp.addRankLayout())]->name = "Juniors";
    comp.rankLayouts[size_t(comp.addRankLayout())]->name = "Seniors";
    comp.categoryIndex = 0;
    comp.periodIndex = 1;
    form.onShow();
    for (const char* layout : { "Final", "Juniors", "Seniors" }) {
        EXPECT_GE(lineOf(std::string("[MailRanking] > [MailRankingFull] > ") + layout), 0) << layout;
        EXPECT_GE(lineOf(std::string("[MailRanking] > [MailRankingSel] > ") + layout), 0) << layout;
    }
    const MultiReporter& b = *form.batch();
    const int sel = lineOf("[MailRanking] > [MailRankingSel] > Seniors");
    // The selected ranking takes layout 2, category 0 and period 1 from the competition, which
    // gives 2, 0, 1, 0. The full ranking of Juniors ignores both selectors and has -1 in their
    // places: 1, -1, -1, 0.
    EXPECT_EQ(b.items[size_t(sel)].pars, (std::vector<int> { 2, 0, 1, 0 }));
    EXPECT_EQ(b.items[size_t(lineOf("[MailRanking] > [MailRankingFull] > Juniors"))].pars,
        (std::vector<int> { 1, -1, -1, 0 }));
    // A Swiss competition of single players: no round-robin schemas, no
    // team members; the competition file last.
    EXPECT_EQ(lineOf("[MailBergertables1] > [MailRoundrobin1]"), -1);
    EXPECT_EQ(lineOf("[MailIndividual] > [MailIndGames]"), -1);
    EXPECT_GE(lineOf("[MailSwiss]"), 0);
    EXPECT_EQ(lines().front(), "[MailGames] > [MailGameList]");
    EXPECT_EQ(lines().back(), "[MailComp]");
    EXPECT_FALSE(b.items.back().doIndex);
    EXPECT_TRUE(b.items.front().doIndex);
    // The sizes must agree before the loop uses one index for both the list and the batch.
    ASSERT_EQ(lines().size(), b.items.size());
    for (size_t i = 0; i < lines().size(); ++i)
        EXPECT_EQ(b.items[i].name, lines()[i]);
}

TEST_F(MultiReporterFormTest, TicksAreRememberedAfterCancelWithoutAChange)
{
    comp.markSaved();
    form.onShow();
    tick("[MailCrossTable] > [MailCrossTableName]");
    tick("[MailGames] > [MailGameList]");
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    form.closeForm();
    // The keys are joined by semicolons in list order: the cross table was ticked first, yet the
    // game list's key GMS0,0 stands before XRF2.
    EXPECT_EQ(comp.mrepSelection, "GMS0,0;XRF2");
    EXPECT_FALSE(comp.changed());
    // Closing drops the batch, so a pointer from batch() must not be kept beyond closeForm.
    EXPECT_EQ(form.batch(), nullptr);
    form.onShow();
    EXPECT_EQ(ticked(), (Strings { "[MailGames] > [MailGameList]", "[MailCrossTable] > [MailCrossTableName]" }));
    EXPECT_EQ(form.batch()->countActive(), 2);
    EXPECT_TRUE(form.controls.enabled(F::OkBtn));
}

TEST_F(MultiReporterFormTest, StoredKeysTickWholeKeysOnly)
{
    struct Case
    {
        std::string stored;
        Strings ticked;
    };
    // Stored text is split at semicolons and empty pieces are skipped, so ";;XRF1;" equals "XRF1".
    // Keys are compared as text: "RNK0,-1,-1,01" does not match "RNK0,-1,-1,0", though the numbers
    // are equal.
    const Case cases[] = {
        { "XRF1", { "[MailCrossTable] > [MailCrossTablePlayer]" } },
        { ";;XRF1;", { "[MailCrossTable] > [MailCrossTablePlayer]" } },
        // A key that only begins with a line's key, or only begins it.
        { "XRF12", {} },
        { "GMS0,0,1;PGS1", {} },
        { "RNK0,-1,-1,01", {} },
        { "RNK0,-1,-1", {} },
        { "STT;GMS0,0", { "[MailGames] > [MailGameList]", "[MailStats]" } },
        { "", {} },
    };
    for (const Case& c : cases) {
        comp.mrepSelection = c.stored;
        form.onShow();
        EXPECT_EQ(ticked(), c.ticked) << c.stored;
        // Closing writes the selection back to the competition, so each pass has to set
        // mrepSelection anew before it shows the form.
        form.closeForm();
    }
}

TEST_F(MultiReporterFormTest, OneKeyTicksOnlyTheFirstOfItsLines)
{
    // With the selectors on "all" the full and the selected ranking of a
    // layout are the same report.
    comp.categoryIndex = -1;
    comp.periodIndex = -1;
    comp.mrepSelection = "RNK0,-1,-1,0";
    form.onShow();
    // Both ranking lines of Final now have the key RNK0,-1,-1,0. The first takes the tick and the
    // second stays empty, so closing stores the key once and not twice.
    EXPECT_EQ(ticked(), Strings { "[MailRanking] > [MailRankingFull] > Final" });
    form.closeForm();
    EXPECT_EQ(comp.mrepSelection, "RNK0,-1,-1,0");
}

TEST_F(MultiReporterFormTest, OkRunsTheBatchAndClosesOnlyWhenItSucceeds)
{
    form.onShow();
    tick("[MailStats]");
    ui.mailOk = false;
    form.handleButton(DialogButton::Ok);
    // A failed mail leaves the dialog open with OK still enabled, so the same ticks can be tried
    // again.
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_TRUE(form.controls.enabled(F::OkBtn));
    ui.mailOk = true;
    ui.mailChoice = 1;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    // Two subjects for one mail sent: the failed attempt had reached the front end as well.
    EXPECT_EQ(ui.mailSubjects, (Strings { "[GenerateMultiple]", "[GenerateMultiple]" }));
    ASSERT_EQ(ui.mailed.size(), 1u);
    // The number in the file name is the line's place in the whole list counted from 1, not its
    // place among the ticked lines.
    EXPECT_EQ(ui.mailed[0],
        Strings { theSettings->tempdir + "/Statistics-" + std::to_string(lineOf("[MailStats]") + 1) + "-mail.html" });
}

} // namespace multireporterform_test
