// Under a window manager (openbox on Xvfb) a window as wide as its title
// shows the whole title in its title bar, with the manager's own title font
// and with larger ones up to 10 points bold: the quick absences of a group
// whose names are short, so that the title decides the width. The framed
// window is kept as a screenshot beside the tests, one per title font.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace windowtitle_test {

// The test runs this program again under the X server and the window
// manager with this variable naming the screenshot to write; only this case
// runs there.
constexpr const char* kRunVariable = "OVRANDO_TEST_TITLE_SHOT";

// The title bar the window manager drew above w.
QImage titleBar(const QWidget& w)
{
    const QRect frame = w.frameGeometry();
    return w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), w.geometry().y() - frame.y()).toImage();
}

// The bright pixels of a title bar's text, its icon and buttons: those of
// the rows that are not bright along most of their length (the bar's
// edges). While the whole title shows, a wider bar has as many; a title the
// manager shortens has fewer.
int titleInk(const QImage& bar)
{
    int ink = 0;
    for (int y = 0; y < bar.height(); ++y) {
        int bright = 0;
        for (int x = 0; x < bar.width(); ++x)
            bright += qGray(bar.pixel(x, y)) > 200;
        if (bright < bar.width() / 2)
            ink += bright;
    }
    return ink;
}

// The ink of w's title bar once the manager has drawn it: it draws some
// time after it frames or resizes the window, later on a busy machine, so
// this waits until the bar shows anything and two looks agree.
int drawnTitleInk(const QWidget& w)
{
    int ink = 0;
    const bool drawn = QTest::qWaitFor(
        [&] {
            ink = titleInk(titleBar(w));
            return ink > 0;
        },
        5000);
    if (!drawn)
        return 0;
    for (int look = 0; look < 20; ++look) {
        QTest::qWait(150);
        const int again = titleInk(titleBar(w));
        if (again == ink)
            break;
        ink = again;
    }
    return ink;
}

struct WindowTitleTest : CompetitionTest
{
    QApplication& qt = testApplication();
};

TEST_F(WindowTitleTest, QuickAbsencesShowTheirWholeTitleUnderAWindowManager)
{
    if (const char* shot = std::getenv(kRunVariable)) {
        // The run under Xvfb and the window manager.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Competition c;
        generate::competition(c, 20, 2);
        CompGroup& g = *c.groups.front();
        QuickAbsenceWindow w;
        int own = -1;
        int wider = -1;
        QTimer::singleShot(0, &w, [&] {
            if (QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 5000)) {
                // An inactive window's bar is drawn in other colours: both
                // looks are taken at the window's active one.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
                own = drawnTitleInk(w);
                const QRect frame = w.frameGeometry();
                EXPECT_TRUE(w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(shot));
                const int width = w.width() + 300;
                w.resize(width, w.height());
                EXPECT_TRUE(QTest::qWaitFor([&] { return w.geometry().width() == width; }, 5000));
                wider = drawnTitleInk(w);
            } else {
                ADD_FAILURE() << "no window manager framed the window";
            }
            w.done(QDialog::Rejected);
        });
        w.runAbsences(g, *g.round(1));
        EXPECT_GT(wider, 0);
        EXPECT_EQ(own, wider) << "the title bar shortens the title at the width of " << w.width() - 300;
        return;
    }
    // The manager's own title font (8 points bold), and the larger ones
    // desktops set, up to 10 points bold.
    for (const int points : { 0, 9, 10 }) {
        SCOPED_TRACE(points);
        const Desktop desktop(path("home-" + std::to_string(points)), points);
        if (!desktop.missing.empty())
            GTEST_SKIP() << desktop.missing;
        ASSERT_EQ(desktop.failed, "");
        const QString file = QString(OVRANDO_TEST_ARTIFACTS) + "/quickabsences-title"
            + (points ? QString("-%1pt").arg(points) : QString()) + ".png";
        QFile::remove(file);
        std::string out;
        EXPECT_EQ(desktop.server->runTest("WindowTitleTest.QuickAbsencesShowTheirWholeTitleUnderAWindowManager",
                      { { kRunVariable, file } }, out),
            0)
            << out;
        EXPECT_FALSE(QImage(file).isNull());
    }
}

} // namespace windowtitle_test
