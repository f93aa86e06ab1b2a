// The participant dialog's window: its keys and name row, the FIDE rules on
// its controls, the category menu, the member tab and tool bar, the picture
// shown scaled, and under a real X server (Xvfb) a team with its members and
// picture kept as a screenshot beside the tests.

#include "competition/competition.h"
#include "dialogs/playerform.h"
#include "dialogs/ui/playerwindow.h"
#include "forms/ui/checkmenu.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "platform/qt/qtimagecodec.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/ui/namerowtyping.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace playerwindow_test {

using F = PlayerForm;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_PLAYERWINDOW_SHOT";

// A competition of two participants, Berg and Carr, with one window that the tests open
// themselves. The window is declared last so that it is destroyed before the competition and group
// it shows.
struct PlayerWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    PlayerWindow w;

    PlayerWindowTest()
    {
        comp.swissRtgAlg = DUTCH_OVRANDO17; // a built-in engine
        for (const char* name : { "Berg", "Carr" }) {
            Player& p = generate::addPlayer(g);
            p.famName = name;
        }
        g.sortnames();
        // The pictures are shown through the program's image codec.
        installQtImageCodec();
    }
    // Runs before the members are destroyed. An answer queued with setNextAnswer but left unused
    // means that an expected message did not appear, and that fails the test here.
    ~PlayerWindowTest() override
    {
        // The codec is installed globally, so it is taken out again before the next test.
        imaging::installImageCodec(nullptr);
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    // Gives null if the control is not a W, so the caller names its Qt class or a base of it.
    template <class W> W* find(ControlName name) const
    {
        return qobject_cast<W*>(w.control(name));
    }
    QLineEdit* edit(ControlName name) const
    {
        return find<QLineEdit>(name);
    }
    // Shows the window without running it modally, so the test goes on while it is open. An index
    // equal to the number of players, as open(2) with Berg and Carr, starts a new participant. The
    // wait matters because focus and focus events need an active window.
    void open(int idx)
    {
        w.form().init(comp, g, g.player(idx), idx);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Tabs are found by caption; one that does not match leaves the current tab in front.
    void showTab(const QString& caption)
    {
        for (int i = 0; i < w.tabs()->count(); ++i)
            if (w.tabs()->tabText(i) == caption)
                w.tabs()->setCurrentIndex(i);
    }
    // False both for a hidden tab and for a caption that no tab has.
    bool tabShown(const QString& caption) const
    {
        for (int i = 0; i < w.tabs()->count(); ++i)
            if (w.tabs()->tabText(i) == caption)
                return w.tabs()->isTabVisible(i);
        return false;
    }
    // A wide red PNG as a participant's picture.
    static void givePicture(PictureWrapper& pict, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The size has to be set before the copy, which writes that many bytes straight into the
        // picture's own buffer through the const pointer.
        pict.setDataSize(int(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), const_cast<uint8_t*>(pict.bytes()));
        pict.format = PictureWrapper::PNG;
    }
    // A team competition: team Rooks (g's first player) with three members.
    Player& teamWithMembers()
    {
        comp.useminor = true;
        comp.useIndividuals = true;
        Player& team = *g.players[0];
        team.firstName.clear();
        team.famName = "Rooks";
        team.playerId = "T-1";
        const char* names[][2] = { { "Anna", "Lind" }, { "Bram", "Smit" }, { "Cleo", "Vos" } };
        for (const auto& [first, fam] : names) {
            Individual& m = *team.individual(team.addIndividual());
            m.firstName = first;
            m.famName = fam;
            // Ratings fall by 50 a member: index 0 gives 2100, index 2 gives 2000.
            m.initrating = 2100 - 50 * m.index;
        }
        // One plain colour, so that a single pixel is enough to recognise the picture once it is
        // drawn.
        givePicture(team.pict, 300, 150);
        return team;
    }
};

// Index 2 is one past Berg and Carr, so Return in the name row appends a third player. The blanks
// typed around Eva are gone from the stored name.
TEST_F(PlayerWindowTest, TheNameRowFollowsTheInputOrderAndEnterStoresANewPlayer)
{
    comp.nameInputOrder = 5; // Last-First
    open(2);
    typeLastFirstNameRow<F>(*this, "Da$hl", " Eva ");

    ASSERT_EQ(g.nrplayers(), 3);
    EXPECT_EQ(g.players[2]->famName, "Dahl") << "a prohibited character is dropped";
    EXPECT_EQ(g.players[2]->firstName, "Eva");
    EXPECT_EQ(w.form().retIdx, 2);
    EXPECT_FALSE(w.isVisible());
}

// Order 6 shows the family name without the first name, and the focus is not moved to it. The text
// is changed before Escape so that a wrongly stored value would show; a retIdx of -1 tells the
// caller that nothing was kept.
TEST_F(PlayerWindowTest, EscapeCancelsAndNameOrderLastOnlyLeavesTheFocusAlone)
{
    comp.nameInputOrder = 6;
    open(0);
    EXPECT_FALSE(edit(F::FirstName)->isVisible());
    EXPECT_FALSE(edit(F::FamName)->hasFocus());
    EXPECT_FALSE(w.control(F::NameFieldsLbl)->isVisible());
    edit(F::FamName)->setText("Changed");
    QTest::keyClick(edit(F::FamName), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(g.players[0]->famName, "Berg");
    EXPECT_EQ(w.form().retIdx, -1);
}

// The hint beside the name fields shows the input order's code as the
// language file gives it, in brackets, and is hidden while that code is empty.
TEST_F(PlayerWindowTest, TheNameFieldsHintShowsTheTranslatedCodeAndHidesWithoutOne)
{
    // The table is global, so its entries are copied before three of them are overwritten, and put
    // back after the loop.
    const std::vector<std::string> english = CODE_NAMEORDER;
    CODE_NAMEORDER[0] = "V,T,A";
    CODE_NAMEORDER[3] = "";
    CODE_NAMEORDER[6] = "A";
    struct Case
    {
        int order;
        const char* shown; // nullptr: hidden
    };
    // The order is the index into the table: 0, 3 and 6 meet the entries set above, while 5 meets
    // an untouched one, L,F.
    for (const Case& c : { Case { 0, "(V,T,A)" }, Case { 3, nullptr }, Case { 5, "(L,F)" }, Case { 6, "(A)" } }) {
        SCOPED_TRACE(c.order);
        comp.nameInputOrder = c.order;
        open(0);
        const auto* hint = find<QLabel>(F::NameFieldsLbl);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->isVisible(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(hint->text(), c.shown);
        }
        // Hidden between cases so that the next open() shows it afresh.
        w.hide();
    }
    CODE_NAMEORDER = english;
}

// Moving the focus to the alternate ID triggers the filling: Anna Lind gives AL, which already has
// the full length of two. An X typed behind it is therefore refused.
TEST_F(PlayerWindowTest, EnteringTheAlternateIdFillsEmptyInitialsWithinTheirLength)
{
    comp.initialsMaxLength = 2;
    open(2);
    edit(F::FirstName)->setText("Anna");
    edit(F::FamName)->setText("Lind");
    edit(F::AltID)->setFocus();
    EXPECT_EQ(edit(F::Initials)->text(), "AL");
    // End comes first, so that the X is added behind AL and does not replace a selection.
    QTest::keyClick(edit(F::Initials), Qt::Key_End);
    QTest::keyClicks(edit(F::Initials), "X");
    EXPECT_EQ(edit(F::Initials)->text(), "AL") << "at most two characters";
    w.done(QDialog::Rejected);
}

// Follows one correction from 2 to 0 in FIDE mode. While it is 2 the edit stays usable and Return
// is refused with a message; after 0 is typed and the edit left, it is disabled and Return stores.
TEST_F(PlayerWindowTest, FideRulesDisableTheFlagsAndACorrectionBlocksEnter)
{
    comp.fideMode = true;
    g.players[0]->corr = 2;
    open(0);
    EXPECT_FALSE(find<QCheckBox>(F::SubmitGames)->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(F::ProtectAgainstBye)->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(F::DisregardResults)->isEnabled());
    QLineEdit* corr = edit(F::Corr);
    ASSERT_TRUE(corr);
    EXPECT_TRUE(corr->isEnabled()) << "a correction already given can be taken back";

    // Queued before the key is pressed, since the message it answers comes up while Return is
    // being handled.
    DialogForm->setNextAnswer(Answer::ErrorOk);
    corr->setFocus();
    QTest::keyClick(corr, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "refused: the dialog stays";
    EXPECT_EQ(DialogForm->lastMessage, "Correction not allowed in FIDE mode or\nwhen using an external engine");

    // Selecting all makes the typed 0 replace the 2; otherwise it would be added to it, as in 20.
    corr->selectAll();
    QTest::keyClicks(corr, "0");
    QTest::keyClick(corr, Qt::Key_Tab);
    EXPECT_FALSE(corr->isEnabled()) << "gone once it is 0";
    // Sent to another edit, as the correction edit is disabled by now.
    QTest::keyClick(edit(F::playerId), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(g.players[0]->corr, 0);
}

TEST_F(PlayerWindowTest, TheCategoryMenuOpensAgainAfterEachClick)
{
    // Tops the list up to two, the number of menu entries expected below.
    while (comp.nrcategories() < 2)
        comp.addCategory();
    comp.categories[0]->name = "U18";
    comp.categories[1]->name = "Senior";
    open(0);
    showTab("Details");
    QMenu* menu = w.categoryMenu();
    auto* button = find<QPushButton>(F::CatEditBtn);
    QTest::mouseClick(button, Qt::LeftButton);
    // The wait processes events, which the menu needs to appear; it gives up after 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[1]->trigger();
    // The menu has to be visible with the entry checked, so both are waited for together before it
    // is hidden by hand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && menu->actions()[1]->isChecked(); }, 2000));
    menu->hide();
    EXPECT_EQ(edit(F::CategoryList)->text(), "Senior");
    QTest::keyClick(edit(F::playerId), Qt::Key_Return);
    // Category 1, counted from zero, is Senior; the check comes after Return has stored the
    // dialog.
    EXPECT_TRUE(g.players[0]->catList.hasCat(1));
}

TEST_F(PlayerWindowTest, ATeamShowsItsMembersAndTheToolBarOpensTheMemberDialog)
{
    teamWithMembers();
    std::vector<int> opened;
    // A callback in place of the member dialog: it notes the index it is asked to edit and hands
    // it back, so no second window opens during the test.
    w.form().members.edit = [&opened](Player&, Individual*, int idx) {
        opened.push_back(idx);
        return idx;
    };
    open(0);
    EXPECT_TRUE(tabShown("Individuals"));
    showTab("Individuals");
    auto* list = find<TListViewEx>(F::Individuals);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(1, 1).data().toString(), "Bram Smit");
    // Bram is row 1; moving him down changes places with Cleo and puts him in row 2, the last,
    // where the button is disabled. The record is read while the dialog is still open, so the move
    // has already reached the team.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::mouseClick(find<QPushButton>(F::MvDnIndBtn), Qt::LeftButton);
    EXPECT_EQ(g.players[0]->individual(2)->firstName, "Bram");
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_FALSE(find<QPushButton>(F::MvDnIndBtn)->isEnabled());
    QTest::mouseClick(find<QPushButton>(F::ModifyIndBtn), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<int> { 2 });
    w.done(QDialog::Rejected);

    // Without members recorded the tab is not offered.
    comp.useIndividuals = false;
    open(1);
    EXPECT_FALSE(tabShown("Individuals"));
    w.done(QDialog::Rejected);
}

// A picture of 400 by 100 has the ratio 4; the tolerance of 0.05 leaves room for whole pixels, as
// 190 by 47 gives about 4.04.
TEST_F(PlayerWindowTest, ThePictureIsShownScaledWithItsProportions)
{
    givePicture(g.players[1]->pict, 400, 100);
    open(1);
    showTab("Picture");
    auto* panel = find<QLabel>(F::PicturePanel);
    const QPixmap shown = panel->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0, 0.05) << "the proportions are kept";
    EXPECT_LE(shown.width(), std::max(panel->width(), 200));
    EXPECT_GT(shown.width(), 100) << "scaled to the panel";
    QTest::mouseClick(find<QPushButton>(F::PictureDropBtn), Qt::LeftButton);
    EXPECT_EQ(panel->text(), "No picture");
    EXPECT_EQ(g.players[1]->pict.format, PictureWrapper::PNG) << "only a store takes the working copy";
    w.done(QDialog::Rejected);
}

// Runs in two processes. The outer one, without the variable, starts this same test under Xvfb and
// checks the image it gets back; the inner one, with the variable set, draws the window, saves the
// image and returns before it would start another run.
TEST_F(PlayerWindowTest, UnderAnXServerATeamWithMembersAndAPictureIsDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        teamWithMembers();
        open(0);
        // Leaves time for the page to be laid out and painted before it is grabbed.
        QTest::qWait(200);
        const QImage general = w.grab().toImage();
        showTab("Individuals");
        auto* list = find<TListViewEx>(F::Individuals);
        // Selects a member so that the page is captured with a current row.
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::qWait(200);
        const QImage members = w.grab().toImage();
        showTab("Picture");
        QTest::qWait(200);
        const QImage picture = w.grab().toImage();
        // The three pages side by side in one screenshot.
        ASSERT_TRUE(sideBySide({ general, members, picture }).save(QString::fromLocal8Bit(shot)));
        // The picture is drawn: the panel holds the dark red of the picture.
        auto* panel = find<QLabel>(F::PicturePanel);
        // The centre is tested because margins can be left around a picture scaled with its
        // proportions.
        const QImage drawn = panel->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::darkRed));
        w.hide();
        return;
    }
    // The name has to match this test's suite and name exactly, since it picks the case to run
    // under the X server.
    const Screenshot shot = screenshotUnderXvfb(
        "PlayerWindowTest.UnderAnXServerATeamWithMembersAndAPictureIsDrawn", kShotVariable, "playerwindow-team.png");
    // A machine without Xvfb skips the check and does not fail it.
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    // The image holds three pages in a row, so 900 asks for 300 a page on average.
    EXPECT_GE(image.width(), 900);
    EXPECT_GE(image.height(), 300);
}

} // namespace playerwindow_test
