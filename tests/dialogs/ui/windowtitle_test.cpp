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
#include "tests/titlebar.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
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
        TitleLooks looks;
        QTimer::singleShot(0, &w, [&] {
            looks = lookAtTitle(w, shot);
            w.done(QDialog::Rejected);
        });
        w.runAbsences(g, *g.round(1));
        EXPECT_GT(looks.wider, 0);
        EXPECT_EQ(looks.own, looks.wider) << "the title bar shortens the title at the width of " << looks.width;
        return;
    }
    // The manager's own title font (8 points bold), and the larger ones
    // desktops set, up to 10 points bold.
    for (const int points : { 0, 9, 10 }) {
        SCOPED_TRACE(points);
        const Screenshot shot = screenshotOnDesktop(path("home-" + std::to_string(points)), points,
            "WindowTitleTest.QuickAbsencesShowTheirWholeTitleUnderAWindowManager", kRunVariable,
            QString("quickabsences-title") + (points ? QString("-%1pt").arg(points) : QString()) + ".png");
        if (shot.noServer)
            GTEST_SKIP() << shot.output;
        EXPECT_FALSE(shot.image.isNull()) << shot.output;
    }
}

} // namespace windowtitle_test
