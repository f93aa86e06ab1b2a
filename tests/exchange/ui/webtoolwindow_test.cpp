// The Webtool dialog's window headless: every control under its name on
// its page and sub-page, the enabling following the clicks, Close storing
// the options; "Generate" runs the site into a folder. Under Xvfb the
// dialog is kept as a screenshot.

#include "competition/competition.h"
#include "exchange/ui/webtoolwindow.h"
#include "exchange/website.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "tests/competition/competitionfixture.h"
#include "tests/exchange/ui/windowdriver.h"
#include "tests/exchange/webviewerfixture.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace webtoolwindow_test {

namespace fs = std::filesystem;
using F = WebtoolForm;

// Set for the run under Xvfb; its value is the file the picture is saved to.
constexpr const char* kShotVariable = "OVRANDO_TEST_WEBTOOL_SHOT";

// The WindowDriver base is built before the members and so gets a reference to a window that does
// not exist yet; it may store it but not use it. The window is declared last and thus destroyed
// first, before the viewers its form points to and the competition it was opened on.
struct WebtoolWindowTest : CompetitionTest, WindowDriver<WebtoolWindow>
{
    QApplication& qt = testApplication();
    TestFolder folder;
    Competition comp;
    WebViewerSet viewers;
    WebtoolWindow w;

    WebtoolWindowTest()
        : WindowDriver(w)
    {
        writeSimpleViewer(folder.dir / "chess", "Board", 1);
        addViewers(viewers, { folder.dir / "chess" });
        // The form keeps a pointer, so the set has to live as long as the window does.
        w.form().viewers = &viewers;
        w.programFolder = OVRANDO_INSTALL_DIR;
        w.pauseMs = 0;
        settings.webSiteDirectory = folder.path("site");
        fs::create_directories(settings.webSiteDirectory);
        // Most tests here look at the dialog after a click; the one about the end of a run
        // switches this on for its first half.
        settings.closeWebFormWhenFinished = false;
    }
    ~WebtoolWindowTest() override
    {
        // Hides the window while the competition and the viewers are still alive, as members go
        // after this body.
        w.hide();
    }

    void open()
    {
        openOn(comp);
    }
};

// Goes by the form's own table, so a row added there is checked here without a change to this
// test.
TEST_F(WebtoolWindowTest, EveryControlStandsUnderItsNameOnItsPage)
{
    open();
    EXPECT_EQ(w.windowTitle(), "Webtool");
    EXPECT_EQ(w.objectName(), "WebtoolForm");
    for (const WebtoolRow& r : F::table()) {
        // These rows stand for a page itself and have no control to look up.
        if (r.isPageEntry())
            continue;
        QWidget* c = w.control(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        // The sub-page wins over the page: a row with page Options and an empty sub-page is looked
        // for under OptionsTab, one with a sub-page under that name plus Tab.
        const std::string page = std::string(*r.subPage ? r.subPage : r.page) + "Tab";
        QWidget* holder = c->parentWidget();
        // Climbs from the control towards the window and ends at null when no ancestor has the
        // name, which the expectation below reports with the row's name.
        while (holder && holder->objectName().toStdString() != page)
            holder = holder->parentWidget();
        EXPECT_NE(holder, nullptr) << r.name << " is not on " << page;
    }
    ASSERT_NE(w.tabs(), nullptr);
    EXPECT_EQ(w.tabs()->count(), 7);
    const char* const captions[] = { "File", "Player", "Games", "Ranking", "Options", "Compatibility", "Publish" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.tabs()->tabText(i).toStdString(), captions[i]);
    const auto* ranking = w.findChild<QTabWidget*>("RankingTab");
    ASSERT_NE(ranking, nullptr);
    // Stops here on a wrong count, since the captions below are read by index up to 4.
    ASSERT_EQ(ranking->count(), 5);
    EXPECT_EQ(ranking->tabText(0), "General");
    EXPECT_EQ(ranking->tabText(4), "Other");
    const auto* player = w.findChild<QTabWidget*>("PlayerTab");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tabText(2), "Decor. details");
    EXPECT_EQ(w.findChild<QTabWidget*>("OptionsTab")->count(), 4);
    EXPECT_EQ(control<QPushButton>(F::GenerateBtn)->text(), "Generate");
    EXPECT_EQ(control<QPushButton>(F::ExitBtn)->text(), "Close");
    EXPECT_EQ(control<QLineEdit>(F::FTPPassword)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QComboBox>(F::GameType)->itemText(0), "Chess");
}

// AddFlag and AddImage exclude each other, and each enables controls of its own. The steps build
// on one another, so their order matters.
TEST_F(WebtoolWindowTest, EnablingFollowsTheClicks)
{
    open();
    EXPECT_TRUE(w.control(F::AddImage)->isEnabled());
    EXPECT_FALSE(w.control(F::DecorGames)->isEnabled());
    click(F::AddFlag);
    EXPECT_FALSE(w.control(F::AddImage)->isEnabled());
    EXPECT_TRUE(w.control(F::DecorGames)->isEnabled());
    EXPECT_FALSE(w.control(F::MaxWidthSmall)->isEnabled());
    // The second click clears AddFlag again. AddImage is disabled until then, and a click on a
    // disabled box would do nothing.
    click(F::AddFlag);
    click(F::AddImage);
    EXPECT_FALSE(w.control(F::AddFlag)->isEnabled());
    EXPECT_TRUE(w.control(F::MaxWidthSmall)->isEnabled());

    EXPECT_TRUE(w.control(F::GenerateBtn)->isEnabled());
    EXPECT_FALSE(w.control(F::FTPSite)->isEnabled());
    // Publishing asks for a server and a user: Generate goes from enabled to disabled here and
    // comes back once both are filled in.
    click(F::Publish);
    EXPECT_TRUE(w.control(F::FTPSite)->isEnabled());
    EXPECT_FALSE(w.control(F::GenerateBtn)->isEnabled());
    control<QLineEdit>(F::FTPSite)->setText("ftp.club.example");
    QTest::keyClicks(w.control(F::FTPUser), "webmaster");
    click(F::PassiveFtp); // another event of the form sees what was typed
    EXPECT_TRUE(w.control(F::GenerateBtn)->isEnabled());
}

TEST_F(WebtoolWindowTest, CloseStoresTheOptionsIntoTheCompetition)
{
    open();
    click(F::ColorChart);
    click(F::Publish);
    QTest::keyClicks(w.control(F::FTPPassword), "s3cret");
    // Clears the changed mark after the clicks and the typing, so the mark found below can come
    // from Close alone.
    comp.markSaved();
    click(F::ExitBtn);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(comp.FTPPassword, "s3cret");
    // The options are read back into a fresh set of values, first reset and then filled from the
    // competition, so the tick seen here went through the stored form and not through the dialog's
    // own state.
    WebValues back;
    resetValues(back, comp, viewers);
    getValues(back, comp, viewers);
    EXPECT_TRUE(back.ColorChart);
}

TEST_F(WebtoolWindowTest, GenerateWritesTheSiteIntoTheTargetFolder)
{
    open();
    bool ranInProgress = false;
    // Takes the place of the progress window: it runs the job at once and in this thread, so the
    // site is complete when the click on Generate returns. It is also the one moment at which the
    // test can see the dialog disabled.
    w.runInProgress = [&](QWidget* invoker, const std::function<void(WebProgress&)>& job) {
        EXPECT_EQ(invoker, &w);
        EXPECT_FALSE(w.isEnabled());
        ranInProgress = true;
        SilentWebProgress quiet;
        job(quiet);
    };
    click(F::PublishMoves); // the chosen viewer's files go with the site
    click(F::GenerateBtn);
    EXPECT_TRUE(ranInProgress);
    EXPECT_TRUE(w.isVisible()) << "the settings keep the dialog open";
    EXPECT_TRUE(w.isEnabled());
    // The viewer's folder on the site is called Board, after the viewer, and not chess, after the
    // folder it was read from.
    EXPECT_TRUE(fs::exists(fs::path(settings.webSiteDirectory) / "Script" / "Board" / "view.js"));
}

// The folder, first page and style sheet are chosen by their buttons: the
// edits look read-only, Tab passes them by, typing changes nothing.
TEST_F(WebtoolWindowTest, TheFileEditsArePlainlyReadOnly)
{
    open();
    for (const ControlName n : { F::baseDirectory, F::indexFile, F::stylesheetFile }) {
        SCOPED_TRACE(n.text);
        auto* edit = control<QLineEdit>(n);
        const QString before = edit->text();
        EXPECT_TRUE(edit->isReadOnly());
        // The policy is a set of flags; without the Tab flag the edit can still take the focus by
        // a click.
        EXPECT_EQ(edit->focusPolicy() & Qt::TabFocus, 0);
        // The background of an edit equals that of the dialog around it, which is what makes it
        // look read-only.
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window));
        QTest::mouseClick(edit, Qt::LeftButton);
        // keyClicks sends the keys straight to the edit, whatever has the focus, so it is the
        // read-only state that has to turn them away.
        QTest::keyClicks(edit, "typed");
        EXPECT_EQ(edit->text(), before);
    }
    EXPECT_EQ(control<QLineEdit>(F::baseDirectory)->text().toStdString(), settings.webSiteDirectory);
    // The counterpart: with the edit passed over, the keyboard must still reach the button that
    // chooses the folder.
    EXPECT_NE(w.control(F::TargetDirBtn)->focusPolicy() & Qt::TabFocus, 0);
}

// A finished run says where the site is, also when the dialog closes; a
// page that cannot be written is shown as an error, and the dialog and the
// competition stay.
TEST_F(WebtoolWindowTest, TheEndOfARunSaysWhereTheSiteIsOrWhatFailed)
{
    // runInProgress is left as it is in this test, so both runs take the window's own way of
    // running a job.
    settings.closeWebFormWhenFinished = true;
    open();
    click(F::GenerateBtn);
    EXPECT_EQ(DialogForm->lastMessage, "The web site is in " + settings.webSiteDirectory);
    EXPECT_FALSE(w.isVisible());

    settings.closeWebFormWhenFinished = false;
    fs::remove(fs::path(settings.webSiteDirectory) / "index.html");
    // A folder with something in it takes the place of the page. It can be neither opened for
    // writing nor removed like a file, whatever rights the user running the test has, which
    // changed permission bits would not ensure.
    fs::create_directories(fs::path(settings.webSiteDirectory) / "index.html" / "x");
    // Otherwise the success message of the first run could be taken for the outcome of the second.
    DialogForm->lastMessage.clear();
    open();
    click(F::GenerateBtn);
    // Looks for the file name alone, as the rest of the text may carry the system's own wording.
    EXPECT_NE(DialogForm->lastMessage.find("index.html"), std::string::npos) << DialogForm->lastMessage;
    EXPECT_EQ(DialogForm->lastMessage.find("The web site is in"), std::string::npos);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
}

// Runs twice: the outer run starts this test by name under Xvfb, and the inner one, which finds
// the variable set, saves the picture and returns.
TEST_F(WebtoolWindowTest, UnderAnXServerTheDialogIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        open();
        // Enables the controls that depend on AddImage, so the picture shows them in use.
        click(F::AddImage);
        // The player's decoration, a page within a page.
        w.tabs()->setCurrentIndex(1);
        w.findChild<QTabWidget*>("PlayerTab")->setCurrentIndex(1);
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        return;
    }
    const Screenshot shot
        = screenshotUnderXvfb("WebtoolWindowTest.UnderAnXServerTheDialogIsShown", kShotVariable, "webtool.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    // A picture smaller than this would mean that the dialog was not laid out with its pages.
    EXPECT_GE(shot.image.width(), 300);
    EXPECT_GE(shot.image.height(), 200);
}

} // namespace webtoolwindow_test
