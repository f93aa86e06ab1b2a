// The Webtool dialog without a screen: its enabling rules over a table of
// states, the lists refilled at each showing, the file dialogs' steps, and
// what closing and generating store.

#include "competition/competition.h"
#include "exchange/webtoolform.h"
#include "foundation/settings.h"
#include "records/options_event.h"
#include "reports/reportfrontend.h"
#include "tests/competition/competitionfixture.h"
#include "tests/exchange/webviewerfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace webtoolform_test {

namespace fs = std::filesystem;
using F = WebtoolForm;

// A form wired to a competition and two viewers, all living in a temporary folder. Members are
// destroyed in reverse order, so the form, declared last, goes before the viewers it points to;
// keep it below them.
struct WebtoolFormTest : CompetitionTest
{
    TestFolder folder;
    Competition comp;
    WebViewerSet viewers;
    WebtoolForm form;

    WebtoolFormTest()
    {
        // Both viewer folders are written before addViewers is handed their paths.
        writeSimpleViewer(folder.dir / "chess", "Board", 1);
        writeSimpleViewer(folder.dir / "dam", "Dammen", 2);
        addViewers(viewers, { folder.dir / "chess", folder.dir / "dam" });
        form.viewers = &viewers;
        // The folder the form is expected to show as baseDirectory after init; it lies inside the
        // test's own folder, so nothing outside is touched.
        settings.webSiteDirectory = folder.path("site");
        fs::create_directories(settings.webSiteDirectory);
    }

    // Sets the box first and then reports the change, so that changed() finds the new state. Tests
    // that write to controls directly skip this report.
    void check(ControlName n, bool on)
    {
        form.controls[n].checked = on;
        form.changed(n);
    }
};

// What the rules read besides the controls.
struct Setting
{
    // Designated initializers in the table name just the flags that differ from false; they must
    // follow the order of declaration here.
    bool picture = false;
    bool individuals = false;
    bool amsterdam = false;
    bool roundLayouts = false;
};

// One state and what it must give. Just the controls listed in enabled or disabled are tested, so
// a control in neither list may be in either state without failing the row.
struct RuleCase
{
    const char* what;
    Setting setting;
    std::vector<ControlName> checkedBoxes;
    std::vector<ControlName> enabled;
    std::vector<ControlName> disabled;
};

TEST(WebtoolRules, EnableAsTheStateSays)
{
    using S = Setting;
    // Several rows work as pairs: "flag" and "picture" both enable OverwritePictures, but the size
    // boxes open for the picture alone. Both round ranking rows have roundLayouts set, and ticking
    // StdRoundRanking is what turns LayoutRoundRanking and useRoundLayouts off. In "publish
    // without login" the site and user texts are still empty, which is why GenerateBtn is off
    // while the FTP fields are on.
    const RuleCase cases[] = {
        { "nothing", S {}, {}, { F::AddFlag, F::AddImage, F::OverwriteStyleSheet, F::InclOvdFile, F::GenerateBtn },
            { F::OverwritePictures, F::MaxWidthSmall, F::OutlineName, F::DecorateLbl, F::DecorGames, F::ShowLogo,
                F::Pools, F::GenerateBoards, F::GenerateIndPage, F::InclPrivateData, F::PublishPGN, F::GameType,
                F::VariationBrackets, F::FTPSite, F::FTPPassword, F::UseSFTP, F::UseStdPer, F::PeriodRankingLayout,
                F::UseStdOther, F::OtherRankingLayout, F::useRoundLayouts } },
        { "flag", S {}, { F::AddFlag },
            { F::AddFlag, F::OverwritePictures, F::DecorateLbl, F::DecorPlayerInfo, F::DecorPlayers },
            { F::AddImage, F::MaxWidthSmall, F::MaxHeightNormal, F::OutlineName, F::DecorIndividuals } },
        { "picture", S {}, { F::AddImage },
            { F::AddImage, F::OverwritePictures, F::MaxWidthSmall, F::MaxHeightSmall, F::MaxWidthNormal,
                F::MaxHeightNormal, F::OutlineName, F::DecorRanking, F::DecorPlayerList },
            { F::AddFlag, F::DecorIndividuals } },
        { "picture with team members", S { .individuals = true }, { F::AddImage },
            { F::DecorIndividuals, F::GenerateBoards, F::GenerateIndPage }, {} },
        { "team members without decoration", S { .individuals = true }, {}, { F::GenerateBoards, F::GenerateIndPage },
            { F::DecorIndividuals } },
        { "Amsterdam", S { .amsterdam = true }, {}, { F::Pools }, {} },
        { "logo", S { .picture = true }, {}, { F::ShowLogo }, {} },
        { "moves", S {}, { F::PublishMoves },
            { F::PublishPGN, F::GameType, F::MoveListFmt, F::MoveListPosition, F::MoveFmt, F::VariationBrackets }, {} },
        { "competition file", S {}, { F::InclOvdFile }, { F::InclPrivateData }, {} },
        { "publish without login", S {}, { F::Publish },
            { F::FTPSite, F::FTPPort, F::FTPDir, F::FTPUser, F::FTPPassword, F::PassiveFtp, F::UseSFTP },
            { F::GenerateBtn } },
        { "standard round ranking", S { .roundLayouts = true }, { F::StdRoundRanking }, {},
            { F::LayoutRoundRanking, F::useRoundLayouts } },
        { "round layouts", S { .roundLayouts = true }, {}, { F::LayoutRoundRanking, F::useRoundLayouts }, {} },
        { "category ranking", S {}, { F::CategoryRanking }, { F::UseStdOther, F::OtherRankingLayout }, {} },
        { "team ranking, standard", S {}, { F::TeamRankingCB, F::UseStdOther }, { F::UseStdOther },
            { F::OtherRankingLayout } },
        { "country ranking", S {}, { F::CountryRankingCB }, { F::UseStdOther, F::OtherRankingLayout }, {} },
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each row, so that ticks and enabled states of one row cannot leak into
        // the next.
        WebtoolForm form;
        for (const ControlName n : c.checkedBoxes)
            form.controls[n].checked = true;
        const Setting& s = c.setting;
        // The same control set is passed twice: as the one whose enabled states are set, and
        // inside the input as the one the rules read. The four flags follow in the order of
        // Setting's fields.
        applyWebtoolRules(
            form.controls, WebtoolRuleInput { form.controls, s.picture, s.individuals, s.amsterdam, s.roundLayouts });
        for (const ControlName n : c.enabled)
            EXPECT_TRUE(form.controls.enabled(n)) << n;
        for (const ControlName n : c.disabled)
            EXPECT_FALSE(form.controls.enabled(n)) << n;
    }
}

// Without publishing the two texts don't matter. With it, both must be filled: a site without a
// user, or a user without a site, leaves the button disabled.
TEST(WebtoolRules, GenerateWantsSiteAndUserWhenPublishing)
{
    struct Case
    {
        bool publish;
        const char* site;
        const char* user;
        bool enabled;
    };
    const Case cases[] = { { false, "", "", true }, { true, "", "", false }, { true, "ftp.example", "", false },
        { true, "", "me", false }, { true, "ftp.example", "me", true } };
    for (const Case& c : cases) {
        WebtoolForm form;
        form.controls[F::Publish].checked = c.publish;
        form.controls.setText(F::FTPSite, c.site);
        form.controls.setText(F::FTPUser, c.user);
        applyWebtoolRules(form.controls, WebtoolRuleInput { form.controls, false, false, false, false });
        EXPECT_EQ(form.controls.enabled(F::GenerateBtn), c.enabled) << c.publish << c.site << c.user;
    }
}

// Kind 0 disables both controls, even with the standard box ticked. For kinds 1 and 2 the box is
// enabled, and the layout list is too unless the box is ticked: kind 2 with the tick gives box on,
// list off.
TEST(WebtoolRules, PeriodLayoutFollowsThePeriodRankings)
{
    struct Case
    {
        int kind;
        bool standard;
        bool boxEnabled;
        bool layoutEnabled;
    };
    const Case cases[] = { { 0, false, false, false }, { 1, false, true, true }, { 2, false, true, true },
        { 2, true, true, false }, { 0, true, false, false } };
    for (const Case& c : cases) {
        WebtoolForm form;
        form.controls[F::PeriodRanking].index = c.kind;
        form.controls[F::UseStdPer].checked = c.standard;
        applyWebtoolRules(form.controls, WebtoolRuleInput { form.controls, false, false, false, false });
        EXPECT_EQ(form.controls.enabled(F::UseStdPer), c.boxEnabled) << c.kind << c.standard;
        EXPECT_EQ(form.controls.enabled(F::PeriodRankingLayout), c.layoutEnabled) << c.kind << c.standard;
    }
}

TEST_F(WebtoolFormTest, ShowingFillsTheListsWithTheDefaultsTheFirstTime)
{
    // Added before init, because the layout lists are filled from the competition at that moment.
    // The size expected below is asked from the competition, so it holds whatever number of
    // layouts a new one starts with.
    comp.addRankLayout();
    form.init(comp);
    EXPECT_EQ(form.controls.at(F::RoundSelect).items.size(), 6u);
    // Index 5 is the last of the six choices.
    EXPECT_EQ(form.controls.index(F::RoundSelect), 5);
    EXPECT_EQ(form.controls.index(F::IndexPageType), 2);
    EXPECT_EQ(form.controls.at(F::VerticalText).items,
        (std::vector<std::string> { "None", "Bottom-up left aligned", "Top-down right aligned" }));
    EXPECT_EQ(form.controls.at(F::GameType).items, (std::vector<std::string> { "Chess", "Draughts" }));
    EXPECT_EQ(form.controls.index(F::GameType), 0);
    EXPECT_EQ(form.controls.at(F::LayoutRoundRanking).items.size(), size_t(comp.nrRankLayouts()));
    EXPECT_EQ(form.controls.index(F::OtherRankingLayout), comp.mainRanking());
    EXPECT_EQ(form.controls.text(F::baseDirectory), settings.webSiteDirectory);
    EXPECT_EQ(form.controls.text(F::indexFile), "index.html");
    EXPECT_TRUE(form.controls.at(F::FTPPassword).masked);
    EXPECT_TRUE(form.controls.at(F::baseDirectory).readOnly);
}

// Keys go straight to formKey with FTPDir as the focused control. Four prohibited characters must
// be dropped, while an ordinary letter passes, which shows that the filter does not simply drop
// everything.
TEST_F(WebtoolFormTest, TheProhibitedCharactersAreNeverTyped)
{
    form.init(comp);
    for (const char32_t ch : { U'~', U'<', U'|', U'$' })
        EXPECT_EQ(form.formKey(DialogKey { DialogKey::Character, ch }, FocusKind::Other, F::FTPDir), KeyAction::Drop);
    EXPECT_EQ(form.formKey(DialogKey { DialogKey::Character, U'a' }, FocusKind::Other, F::FTPDir), KeyAction::Pass);
}

// Closing works in two steps: the click on ExitBtn sets the result and stores the target folder in
// the settings, and hidden() then stores the options in the competition.
TEST_F(WebtoolFormTest, CloseStoresTheOptionsAndTheTargetFolder)
{
    form.init(comp);
    check(F::ColorChart, true);
    form.controls[F::MainMemo].index = 3;
    form.controls.setText(F::RankColumns, "4");
    // Clears the changed mark after the edits, so that the mark tested below must come from
    // closing.
    comp.markSaved();
    // A different folder, so that finding the site folder again after the click proves that the
    // click wrote it.
    settings.webSiteDirectory = "/elsewhere";
    form.clicked(F::ExitBtn);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(settings.webSiteDirectory, folder.path("site"));
    // No dialog is really run here, so the test itself makes the call that belongs to the window's
    // disappearance.
    form.hidden();
    EXPECT_TRUE(comp.changed());
    // Read into separate values, reset first, so that the results come from what the competition
    // holds and not from the form. The text "4" must come back as the number 4.
    WebValues back;
    resetValues(back, comp, viewers);
    getValues(back, comp, viewers);
    EXPECT_TRUE(back.ColorChart);
    EXPECT_EQ(back.MainMemo, 3);
    EXPECT_EQ(back.RankColumns, 4);
}

TEST_F(WebtoolFormTest, ChangingOnlyThePasswordMarksTheCompetitionChanged)
{
    form.init(comp);
    // The first showing and hiding may store values the competition did not have yet. It is done
    // before markSaved, so that the second round is compared with values already stored.
    form.hidden();
    comp.markSaved();
    form.init(comp);
    form.hidden();
    EXPECT_FALSE(comp.changed()) << "showing and hiding change nothing";
    form.init(comp);
    form.controls.setText(F::FTPPassword, "n3w");
    form.hidden();
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(comp.FTPPassword, "n3w");
}

// One form serves two competitions in turn. The choices made for the first must neither show up in
// the second nor be lost when the first is shown again.
TEST_F(WebtoolFormTest, ANewCompetitionShowsTheDefaultsAndAnOldOneItsOwn)
{
    form.init(comp);
    check(F::IncludeID, false);
    form.controls[F::RoundSelect].index = 1;
    form.hidden();
    Competition fresh;
    form.init(fresh);
    EXPECT_TRUE(form.controls.checked(F::IncludeID));
    EXPECT_EQ(form.controls.index(F::RoundSelect), 5);
    form.hidden();
    form.init(comp);
    EXPECT_FALSE(form.controls.checked(F::IncludeID));
    EXPECT_EQ(form.controls.index(F::RoundSelect), 1);
}

TEST_F(WebtoolFormTest, TheFileButtonsTakeFolderAndNameApart)
{
    form.init(comp);
    SaveDialogState asked;
    form.saveDialog = [&](SaveDialogState& s) {
        asked = s;
        s.fileName = "/srv/www/club/start.htm";
        return true;
    };
    form.openDialog = [&](SaveDialogState& s) {
        asked = s;
        s.fileName = "/usr/share/styles/dark.css";
        return true;
    };
    // The proposal joins baseDirectory and indexFile; the answer is split again at the last slash,
    // giving "/srv/www/club" and "start.htm".
    form.clicked(F::TargetDirBtn);
    EXPECT_EQ(asked.fileName, folder.path("site") + "/index.html");
    EXPECT_EQ(asked.defaultExt, "html");
    EXPECT_EQ(form.controls.text(F::baseDirectory), "/srv/www/club");
    EXPECT_EQ(form.controls.text(F::indexFile), "start.htm");
    // Here the name goes into a control, but the folder goes into the form's values as
    // StyleSheetSrcPath.
    form.clicked(F::StyleSheetBtn);
    EXPECT_EQ(asked.filter, "Style sheets|*.css|All files|*.*");
    EXPECT_EQ(form.controls.text(F::stylesheetFile), "dark.css");
    EXPECT_EQ(form.values.StyleSheetSrcPath, "/usr/share/styles");
    form.saveDialog = [](SaveDialogState&) { return false; };
    form.clicked(F::TargetDirBtn);
    EXPECT_EQ(form.controls.text(F::baseDirectory), "/srv/www/club") << "Cancel changes nothing";
}

// A finished run and the setting are both needed for Ok. The rows share one form, and the second
// expects None after the first ended with Ok, so an old result must not carry over.
TEST_F(WebtoolFormTest, GenerateClosesOnlyAfterACompleteRunWhenTheSettingsSaySo)
{
    struct Case
    {
        bool finished;
        bool closeWhenFinished;
        ModalResult result;
    };
    const Case cases[]
        = { { true, true, ModalResult::Ok }, { false, true, ModalResult::None }, { true, false, ModalResult::None } };
    for (const Case& c : cases) {
        form.init(comp);
        settings.closeWebFormWhenFinished = c.closeWhenFinished;
        // Cleared after init, which needs the folder to fill baseDirectory. The check at the end
        // then proves that generating stores it again.
        settings.webSiteDirectory.clear();
        check(F::Xtbl, false);
        // Starts as true, so it can become false only if the callback ran and was given the
        // unticked Xtbl.
        bool sawXtbl = true;
        form.generate = [&](Competition& run, const WebValues& v) {
            EXPECT_EQ(&run, &comp);
            sawXtbl = v.Xtbl;
            return c.finished;
        };
        form.clicked(F::GenerateBtn);
        EXPECT_FALSE(sawXtbl) << "the run reads the controls as they are";
        EXPECT_EQ(form.modalResult, c.result);
        EXPECT_EQ(settings.webSiteDirectory, folder.path("site"));
    }
}

TEST_F(WebtoolFormTest, AChoiceOfLayoutStaysWhileItIsValid)
{
    // With two layouts added to the competition, index 2 is a valid choice, and it must survive
    // hiding and showing.
    comp.addRankLayout();
    comp.addRankLayout();
    form.init(comp);
    form.controls[F::PeriodRankingLayout].index = 2;
    form.hidden();
    form.init(comp);
    EXPECT_EQ(form.controls.index(F::PeriodRankingLayout), 2);
    form.hidden();
    Competition small;
    // The stored values carry index 2 into a competition where it is out of range, so init must
    // fall back to the main ranking. The copy comes after hidden(), which put the choice into
    // webValues.
    small.webValues = comp.webValues; // layout 2 of a competition that has fewer
    form.init(small);
    EXPECT_EQ(form.controls.index(F::PeriodRankingLayout), small.mainRanking());
}

} // namespace webtoolform_test
