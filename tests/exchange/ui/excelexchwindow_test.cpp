// The Excel exchange's window headless: the tool buttons and pages under
// their names, the buttons enabled by the page in front and the lists,
// Export and Import through the file dialogs' hooks, Exit closing with the
// result of the showing. Under Xvfb the dialog is kept as a screenshot.

#include "exchange/ui/excelexchwindow.h"
#include "reports/reportfrontend.h"
#include "tests/exchange/excelfixture.h"
#include "tests/exchange/ui/windowdriver.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

namespace excelexchwindow_test {

namespace fs = std::filesystem;
using F = ExcelExchForm;

// Drives the Excel exchange window headless over a small Swiss competition, with one settable path
// as the answer of both file dialogs. The fixture builds the competition and sets the dialog hooks
// in its constructor; each test then calls open() before it uses the controls, switches pages by
// object name and clicks the tool buttons. The last test works in two processes: without this
// variable it starts itself again under Xvfb, and with it set it draws the window and saves the
// picture to the path the variable holds.
constexpr const char* kShotVariable = "OVRANDO_TEST_EXCELEXCH_SHOT";

struct ExcelExchWindowTest : ExcelTest, WindowDriver<ExcelExchWindow>
{
    // Declared before w because members are built in this order and a QWidget needs a running
    // QApplication.
    QApplication& qt = testApplication();
    ExcelExchWindow w;
    std::string chosen; // what the file dialogs answer

    // The driver base is built before the member w, so at that point it can only keep the
    // reference, not use the window.
    ExcelExchWindowTest()
        : WindowDriver(w)
    {
        // An empty path plays the user cancelling the file dialog: the hook returns false.
        const auto answer = [this](SaveDialogState& st) {
            st.fileName = chosen;
            return !chosen.empty();
        };
        // Export and import share the one answer, so a test sets `chosen` anew before each click
        // that asks for a file.
        w.form().saveDialog = answer;
        w.form().openDialog = answer;
        swissGroup(0, "Swiss", 4, 1);
        comp.resetGameIDs();
    }
    ~ExcelExchWindowTest() override
    {
        w.hide();
    }
    void open()
    {
        openOn(comp);
    }
    // Compares object names, not the captions on the tabs; a name that matches no page leaves the
    // page in front as it was, without a failure.
    void page(const char* tab)
    {
        for (int i = 0; i < w.tabs()->count(); ++i)
            if (w.tabs()->widget(i)->objectName() == tab)
                w.tabs()->setCurrentIndex(i);
    }
};

TEST_F(ExcelExchWindowTest, ToolButtonsAndPagesStandUnderTheirNames)
{
    open();
    EXPECT_EQ(w.windowTitle(), "Excel exchange");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    std::vector<std::string> captions;
    for (ControlName n : { F::ExitBtn, F::ExportBtn, F::ImportBtn })
        captions.push_back(control<QPushButton>(n)->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string> { "Exit", "Export", "Import" }));
    ASSERT_EQ(w.tabs()->count(), 2);
    EXPECT_EQ(w.tabs()->tabText(0), "Export");
    EXPECT_EQ(w.tabs()->tabText(1), "Import");
    EXPECT_EQ(w.tabs()->widget(0)->objectName(), F::exportTab);
    EXPECT_EQ(w.tabs()->widget(1)->objectName(), F::importTab);
    EXPECT_EQ(control<QComboBox>(F::DocumentSelect)->count(), 5);
    EXPECT_EQ(control<QCheckBox>(F::OverwriteResults)->text(), "Overwrite existing results");
    EXPECT_TRUE(control<QCheckBox>(F::acceptBlankResult)->isChecked());
}

TEST_F(ExcelExchWindowTest, ButtonsFollowThePageAndTheLists)
{
    open();
    auto* exportBtn = control<QPushButton>(F::ExportBtn);
    auto* importBtn = control<QPushButton>(F::ImportBtn);
    EXPECT_TRUE(exportBtn->isEnabled());
    EXPECT_FALSE(importBtn->isEnabled());
    // A sheet per pool outside the Amsterdam system.
    control<QComboBox>(F::SheetSelect)->setCurrentIndex(3);
    EXPECT_FALSE(exportBtn->isEnabled());
    control<QComboBox>(F::SheetSelect)->setCurrentIndex(1);
    EXPECT_TRUE(exportBtn->isEnabled());
    page(F::importTab);
    EXPECT_FALSE(exportBtn->isEnabled());
    EXPECT_TRUE(importBtn->isEnabled());
    page(F::exportTab);
    // Export comes back because the sheet choice is still the permitted index 1; with index 3 the
    // page alone would not have enabled it.
    EXPECT_TRUE(exportBtn->isEnabled());
}

TEST_F(ExcelExchWindowTest, ExportImportAndExit)
{
    open();
    control<QComboBox>(F::ExportSelect)->setCurrentIndex(0);
    control<QComboBox>(F::DocumentSelect)->setCurrentIndex(0);
    control<QComboBox>(F::SheetSelect)->setCurrentIndex(0);
    // The dialog answers club_7.xlsx but the export is expected under club.xlsx, so the file to
    // look for is not the name that was chosen.
    chosen = path("club_7.xlsx");
    click(F::ExportBtn);
    ASSERT_TRUE(fs::exists(path("club.xlsx")));
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Process ready!" }));
    // The second game, no result yet, gets one from outside.
    python("wb = openpyxl.load_workbook(sys.argv[1])\nwb.active['G3'] = 'bl'\nwb.save(sys.argv[1])\n",
        { path("club.xlsx") });
    page(F::importTab);
    chosen = path("club.xlsx");
    click(F::ImportBtn);
    // The import overwrites the competition in memory: the bl written into G3 arrives as the
    // result of games[1], the second game.
    EXPECT_EQ(comp.groups[0]->rounds[0]->games[1]->reslt, RES_WHITE_WINS);
    // Import leaves the dialog open; the Exit click below is what closes it and sets the modal
    // result.
    EXPECT_TRUE(w.isVisible());
    click(F::ExitBtn);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.form().modalResult, ModalResult::Ok);
    EXPECT_EQ(comp.excelExchValues, "0~0~0~~0~1");
}

TEST_F(ExcelExchWindowTest, UnderAnXServerTheDialogIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // A picture taken on another platform plugin would not show what an X server draws, so the
        // child run insists on xcb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        open();
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        return;
    }
    // The string must equal this test's suite and name, since it selects the test for the second
    // run; renaming the test means changing it too.
    const Screenshot shot
        = screenshotUnderXvfb("ExcelExchWindowTest.UnderAnXServerTheDialogIsShown", kShotVariable, "excelexchange.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 200);
    EXPECT_GE(shot.image.height(), 100);
}

} // namespace excelexchwindow_test
