// The texts whose places are the ranking order's and ranking layout's group
// boxes on the Competition tab and the preferences' heading: a language file
// with a marker for each shows the marker there, and without one they keep
// their English captions. The two pages and the preferences are kept as
// screenshots.

#include "dialogs/ui/preferenceswindow.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/shell/ui/windowedrun.h"
#include "texts/textloading.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <string>

namespace windowedtexts_test {
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_places_test {

struct TextPlacesTest : WindowedRunTest
{
    std::unique_ptr<WindowedProgram> started()
    {
        auto p = program();
        p->settings().language = folder.path("missing.lang");
        p->start();
        windowedtexts_test::makeEveryWindow(*p);
        return p;
    }
    static QString boxTitle(QWidget& w, const char* name)
    {
        auto* box = w.findChild<QGroupBox*>(name);
        return box ? box->title() : QString("(no %1)").arg(name);
    }
    static QString labelText(QWidget& w, const char* name)
    {
        auto* label = w.findChild<QLabel*>(name);
        return label ? label->text() : QString("(no %1)").arg(name);
    }
};

TEST_F(TextPlacesTest, EachNumberShowsItsMarkerInItsPlace)
{
    auto p = started();
    MainWindow& main = p->mainWindow();
    PreferencesWindow& preferences = main.editors().window<PreferencesWindow>();
    EXPECT_EQ(boxTitle(main, "RankOrderBox"), "Ranking order");
    EXPECT_EQ(boxTitle(main, "RankLayoutBox"), "Ranking layout");
    EXPECT_EQ(labelText(preferences, "SettingsLabel"), "Program settings, for every competition");
    // The boxes hold the order's and the layout's own settings.
    EXPECT_TRUE(main.findChild<QGroupBox*>("RankOrderBox")->isAncestorOf(main.findChild<QWidget*>("SelCrits")));
    EXPECT_TRUE(main.findChild<QGroupBox*>("RankLayoutBox")->isAncestorOf(main.findChild<QWidget*>("SelColumns")));

    const std::string lang = folder.path("markers.lang");
    writeBytes(lang, "<181><#181 order><1558><#1558 layout><2601><#2601 settings><0><>");
    ASSERT_TRUE(loadLanguage(p->texts(), lang, p->settings(), nullptr));
    EXPECT_EQ(boxTitle(main, "RankOrderBox"), "#181 order");
    EXPECT_EQ(boxTitle(main, "RankLayoutBox"), "#1558 layout");
    EXPECT_EQ(labelText(preferences, "SettingsLabel"), "#2601 settings");

    const QString shots = QString(OVRANDO_TEST_ARTIFACTS);
    for (const char* page : { "RankOrderTab", "RankLayoutTab" }) {
        QWidget* sheet = main.findChild<QWidget*>(page);
        ASSERT_TRUE(sheet) << page;
        sheet->resize(900, 600);
        sheet->grab().save(shots + "/" + page + ".png");
    }
    preferences.adjustSize();
    preferences.grab().save(shots + "/preferences.png");
}

} // namespace windowtexts_places_test
