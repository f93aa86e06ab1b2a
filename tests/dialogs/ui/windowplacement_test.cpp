// Where the record dialogs open: centred on the window they belong to, at
// the same size each time they open (the size their contents need, or the
// one the user gave them), and inside the screen; never at the screen's
// corner nor a little off the centre because they grew after they were
// placed. Under a real X server (Xvfb) the preferences are kept as a
// screenshot beside the tests.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/advancedsettingswindow.h"
#include "dialogs/ui/individualwindow.h"
#include "dialogs/ui/preferenceswindow.h"
#include "forms/ui/recorddialogwindow.h"
#include "records/individual.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace windowplacement_test {

constexpr const char* kShotsVariable = "OVRANDO_TEST_PLACEMENT_SHOTS";

struct Opened
{
    QRect geometry; // with the frame
    QSize size; // without it
    QRect screen;
};

// The dialog's geometry once it stands, shown modally by `open`.
Opened opening(QDialog& dialog, const std::function<void()>& open, const char* shot = nullptr)
{
    Opened o;
    QTimer::singleShot(0, &dialog, [&] {
        if (dialog.isVisible()) {
            o.geometry = dialog.frameGeometry();
            o.size = dialog.size();
            o.screen = dialog.screen()->availableGeometry();
            if (const char* folder = std::getenv(kShotsVariable); folder && shot) {
                QTest::qWait(100);
                dialog.grab().toImage().save(QString::fromLocal8Bit(folder) + "/" + shot + ".png");
            }
        }
        dialog.done(QDialog::Rejected);
    });
    open();
    return o;
}

struct WindowPlacementTest : CompetitionTest
{
    QApplication& qt = testApplication();
    QWidget owner; // the main window's stand-in, off the screen's centre
    Competition comp;
    CompGroup& g = *comp.groups.front();
    Player& team = generate::addPlayer(g);

    WindowPlacementTest()
    {
        comp.useIndividuals = true;
        team.famName = "Rooks";
        team.addIndividual();
        owner.setGeometry(40, 30, 700, 500);
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
};

// Opened three times, each window stands centred on its owner (within a
// pixel of rounding) at the same size, inside the screen.
TEST_F(WindowPlacementTest, EachOpensCentredOnItsOwnerAtTheSameSizeEveryTime)
{
    IndividualWindow member(&owner);
    PreferencesWindow preferences(&owner);
    AdvancedSettingsWindow advanced(&owner);
    const struct
    {
        const char* name;
        QDialog& dialog;
        std::function<void()> open;
    } cases[] = {
        { "member editor", member,
            [&] {
                member.form().init(comp, team, team.individual(0), 0);
                member.runModal();
            } },
        { "preferences", preferences,
            [&] {
                preferences.form().init("");
                preferences.runModal();
            } },
        { "advanced settings", advanced, [&] { advanced.run(comp); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QRect> seen;
        for (int i = 0; i < 3; ++i) {
            const Opened o
                = opening(c.dialog, c.open, i == 0 && c.name == std::string("preferences") ? "preferences" : nullptr);
            ASSERT_TRUE(o.geometry.isValid()) << "did not open";
            seen.push_back(o.geometry);
            const QRect r = o.geometry;
            const QRect around = owner.frameGeometry();
            EXPECT_TRUE(o.screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            // Centred, as far as the screen lets it be.
            if (r.left() > o.screen.left() && r.right() < o.screen.right()) {
                EXPECT_LE(std::abs(r.center().x() - around.center().x()), 1) << r.x() << " width " << r.width();
            }
            if (r.top() > o.screen.top() && r.bottom() < o.screen.bottom()) {
                EXPECT_LE(std::abs(r.center().y() - around.center().y()), 1) << r.y() << " height " << r.height();
            }
        }
        EXPECT_EQ(seen[1].size(), seen[0].size());
        EXPECT_EQ(seen[2].size(), seen[0].size());
    }
}

// A size the user gave a window is the size it opens at the next time.
TEST_F(WindowPlacementTest, TheSizeTheUserGaveIsKept)
{
    PreferencesWindow preferences(&owner);
    const auto open = [&] {
        preferences.form().init("");
        preferences.runModal();
    };
    const QSize natural = opening(preferences, open).size;
    const QSize larger = natural + QSize(60, 40);
    preferences.resize(larger);
    EXPECT_EQ(opening(preferences, open).size, larger);
    EXPECT_EQ(opening(preferences, open).size, larger);
}

TEST(WindowPlacement, UnderAnXServerThePreferencesAreDrawn)
{
    if (std::getenv(kShotsVariable))
        GTEST_SKIP() << "the run under the X server itself";
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "no Xvfb";
    (void)testApplication();
    XServer server;
    ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
    const QString folder = QString(OVRANDO_TEST_ARTIFACTS);
    QFile::remove(folder + "/preferences.png");
    std::string out;
    EXPECT_EQ(server.runTest("WindowPlacementTest.EachOpensCentredOnItsOwnerAtTheSameSizeEveryTime",
                  { { kShotsVariable, folder } }, out),
        0)
        << out;
    EXPECT_FALSE(QImage(folder + "/preferences.png").isNull());
}

} // namespace windowplacement_test
