// The report window on screen: it shows the file the dispatcher wrote and
// deletes it, copies its lines ended by CR LF, saves them as the report's
// kind (".pgn" for a PGN file, ".txt" for any other), and its Print, File
// and Mail make the report again from the current selection through the
// windowed program's front end.

#include "foundation/encodings.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/qtreportfrontend.h"
#include "reports/ui/reporttextview.h"
#include "reports/ui/screenreportwindow.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"
#include "tests/reports/ui/pdftext.h"
#include "tests/xserver.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace screenreportwindow_test {

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_REPORTWINDOW_SHOT";

struct ScreenReportWindowTest : ReportTest
{
    QApplication& qt = testApplication();

    ScreenReportWindowTest()
    {
        theSettings->encReport = encUtf8NoBom;
        theSettings->checkRanking = false;
        theSettings->fontName = "DejaVu Sans Mono";
        theSettings->fontSize = 10;
    }

    // Runs step once the modal window w is up, then closes it.
    static void whileShown(ScreenReportWindow& w, const std::function<void()>& step)
    {
        QTimer::singleShot(0, &w, [&w, step] {
            step();
            w.button("CloseButton")->click();
        });
    }
};

TEST_F(ScreenReportWindowTest, ShowsItsFileDeletesItCopiesPlatformLinesAndSavesAsTheReportsKind)
{
    ScreenReportWindow fresh;
    for (const char* name : { "PrintButton", "FileButton", "MailButton" })
        EXPECT_FALSE(fresh.button(name)->isEnabled()) << name << " before any report";

    struct Case
    {
        int content;
        const char* filter;
        const char* ext;
    };
    for (const Case& c : { Case { RC_CROSSTABLE, "Text files|*.txt|All files|*.*", "txt" },
             Case { RC_PGN, "PGN Files|*.pgn|PDN Files|*.pdn|All files|*.*", "pgn" } }) {
        SCOPED_TRACE(c.content);
        const std::string fn = path("shown.tmp");
        std::ofstream(fn, std::ios::binary) << "One\nTwo  \xc3\xa9\nThree\n";
        ScreenReportWindow w;
        std::vector<SaveDialogState> asked;
        const std::string saved = path(std::string("saved.") + c.ext);
        w.saveDialog = [&](SaveDialogState& s) {
            asked.push_back(s);
            s.fileName = saved;
            return true;
        };
        std::string shown;
        bool fileGone = false;
        bool repeatable = false;
        QString clipboard;
        whileShown(w, [&] {
            shown = w.textBox()->toPlainText().toStdString();
            fileGone = !exists(fn);
            repeatable = w.button("PrintButton")->isEnabled() && w.button("FileButton")->isEnabled()
                && w.button("MailButton")->isEnabled();
            w.button("CopyButton")->click();
            clipboard = QGuiApplication::clipboard()->text();
            w.button("SaveButton")->click();
        });
        w.run(c.content, { 1 }, 3, 2, fn, "Crosstable_Open_A", encUtf8NoBom);
        EXPECT_EQ(shown, "One\nTwo  \xc3\xa9\nThree");
        EXPECT_TRUE(fileGone);
        EXPECT_TRUE(repeatable);
        EXPECT_EQ(clipboard.toStdString(), "One\nTwo  \xc3\xa9\nThree\n");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].fileName, "Crosstable_Open_A");
        EXPECT_EQ(asked[0].filter, c.filter);
        EXPECT_EQ(asked[0].filterIndex, 1);
        EXPECT_EQ(asked[0].defaultExt, c.ext);
        EXPECT_EQ(readFile(saved), "One\r\nTwo  \xc3\xa9\r\nThree\r\n");
    }
}

// The window's Print and File make the cross table of the round selected
// now, not the one on screen; Mail says its window is not there yet.
TEST_F(ScreenReportWindowTest, PrintAndFileMakeTheReportAgainFromTheCurrentSelection)
{
    // What a file report of each round holds.
    std::string direct[2];
    for (int rd : { 0, 1 }) {
        RecordingFrontEnd rec;
        rec.saveAs = path("direct" + std::to_string(rd) + ".txt");
        comp.selection.roundItem = rd;
        ASSERT_TRUE(Reporter::Report(comp, rec, RD_FILE, RC_CROSSTABLE, { 1 }));
        direct[rd] = readFile(rec.saveAs);
    }
    ASSERT_NE(direct[0], direct[1]);

    QtReportFrontEnd fe([this]() -> Competition& { return comp; }, nullptr);
    const std::string pdf = path("again.pdf");
    int printDialogs = 0;
    fe.printDialog = [&](QPrinter& p) {
        ++printDialogs;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        p.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    fe.saveDialog = [&](SaveDialogState& s) {
        s.fileName = path("again.txt");
        return true;
    };
    std::vector<std::string> notAvailable;
    fe.notAvailable = [&](const std::string& caption) { notAvailable.push_back(caption); };

    comp.selection.roundItem = 1;
    std::string shown;
    ScreenReportWindow& w = fe.screenWindow();
    whileShown(w, [&] {
        shown = w.textBox()->toPlainText().toStdString();
        comp.selection.roundItem = 0;
        w.button("PrintButton")->click();
        w.button("FileButton")->click();
        w.button("MailButton")->click();
    });
    ASSERT_TRUE(Reporter::Report(comp, fe, RD_SCREEN, RC_CROSSTABLE, { 1 }));
    EXPECT_NE(shown.find("Aaltje"), std::string::npos) << shown;
    EXPECT_FALSE(exists(theSettings->tmpfile));

    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(fe.lastPages, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the hourglass is gone
    const std::string printed = pdftext::pageText(pdf, 1);
    for (const char* name : { "Open A", "Aaltje", "Cohen" })
        EXPECT_NE(printed.find(name), std::string::npos) << name << " in\n" << printed;
    EXPECT_EQ(readFile(path("again.txt")), direct[0]);
    EXPECT_EQ(notAvailable, std::vector<std::string> { "E-Mail" });
}

// The windowed program writes a report under its progress window: the cross
// table's rows reach the progress the shell hands in, then the window shows
// the report.
TEST_F(ScreenReportWindowTest, AReportIsWrittenUnderTheProgramsProgress)
{
    QtReportFrontEnd fe([this]() -> Competition& { return comp; }, nullptr);
    RecordingFrontEnd::Progress progress;
    int runs = 0;
    fe.runInProgress = [&](const std::function<void(ReportProgress&)>& job) {
        ++runs;
        job(progress);
    };
    std::string shown;
    whileShown(fe.screenWindow(), [&] { shown = fe.screenWindow().textBox()->toPlainText().toStdString(); });
    ASSERT_TRUE(Reporter::Report(comp, fe, RD_SCREEN, RC_CROSSTABLE, { 1 }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(progress.steps, (std::vector<int> { 1, 2, 3, 4, 5 }));
    EXPECT_NE(shown.find("Aaltje"), std::string::npos) << shown;
}

TEST_F(ScreenReportWindowTest, UnderAnXServerTheReportWindowShowsACrossTable)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        QtReportFrontEnd fe([this]() -> Competition& { return comp; }, nullptr);
        ScreenReportWindow& w = fe.screenWindow();
        bool saved = false;
        whileShown(w, [&] {
            if (!QTest::qWaitForWindowExposed(&w))
                return;
            QTest::qWait(200);
            saved = w.grab().toImage().save(QString::fromLocal8Bit(shot));
        });
        ASSERT_TRUE(Reporter::Report(comp, fe, RD_SCREEN, RC_CROSSTABLE, { 1 }));
        ASSERT_TRUE(saved);
        return;
    }
    const Screenshot shot = screenshotUnderXvfb("ScreenReportWindowTest.UnderAnXServerTheReportWindowShowsACrossTable",
        kShotVariable, "reportwindow-crosstable.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 400);
    EXPECT_GE(image.height(), 300);
}

} // namespace screenreportwindow_test
