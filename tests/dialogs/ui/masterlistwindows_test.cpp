// The categories in their list window and entry window, as the registry
// makes and opens them: the list takes every typed key (Enter opens the
// entry window, Delete removes after the question, a letter changes
// nothing), the entry window's picker toggles the included categories and
// the symbol refuses the separators. Under a real X server the list window
// with its entry window open is drawn and kept as a picture.

#include "dialogs/masterdatalists.h"
#include "forms/ui/checkmenu.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/windowregistry.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace masterlistwindows_test {

struct Hooks
{
    std::function<void(Competition&)> editCategories;
};

struct CategoryWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    Hooks hooks;
    WindowRegistry registry { nullptr };

    CategoryWindowsTest()
    {
        comp.categories[0]->name = "Seniors";
        comp.categories[size_t(comp.addCategory())]->name = "Juniors";
        comp.categories[size_t(comp.addCategory())]->name = "Ladies";
        comp.categories[1]->subCats.setCat(comp.categoryOwner(), 2, true);
        comp.markSaved();
        registry.hook(hooks, &Hooks::editCategories, registry.listEditor<CategoriesList>());
        registry.install();
    }
    template <class W> W& window()
    {
        return registry.window<W>();
    }
    TListViewEx* list()
    {
        return window<ListWindow<CategoriesList>>().findChild<TListViewEx*>("CategoryList");
    }
    void selectRow(int row)
    {
        TListViewEx* view = list();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, 0));
    }
};

TEST_F(CategoryWindowsTest, TheListTakesEveryKeyAndTheEntryWindowPicksIncludedCategories)
{
    bool entryShown = false;
    QTimer::singleShot(0, [&] {
        auto& lw = window<ListWindow<CategoriesList>>();
        EXPECT_EQ(lw.windowTitle(), "Categories");
        selectRow(1);
        QTest::keyClick(list(), Qt::Key_X);
        EXPECT_FALSE(comp.changed()) << "a letter changes nothing";
        EXPECT_TRUE(lw.isVisible());
        QTimer::singleShot(0, [&] {
            auto& entry = window<ListEntryWindow<CategoriesList>>();
            entryShown = entry.isVisible();
            EXPECT_EQ(entry.findChild<QLineEdit*>("Name")->text(), "Juniors");
            auto* included = entry.findChild<QLineEdit*>("CategoryList");
            ASSERT_TRUE(included);
            EXPECT_EQ(included->text(), "Ladies");
            auto* menu = entry.findChild<CheckMenu*>("CatEditList");
            ASSERT_TRUE(menu);
            // The menu toggles: Seniors on, Juniors (itself) cannot be.
            QTimer::singleShot(0, [&] {
                const auto actions = menu->actions();
                ASSERT_EQ(actions.size(), 3);
                EXPECT_FALSE(actions[1]->isEnabled());
                actions[0]->trigger();
                menu->close();
            });
            entry.findChild<QPushButton*>("CatEditBtn")->click();
            QTest::qWait(50);
            EXPECT_EQ(included->text(), "Seniors+Ladies");
            // A separator typed into the symbol is dropped.
            auto* symbol = entry.findChild<QLineEdit*>("ShortName");
            symbol->setFocus();
            symbol->selectAll();
            QTest::keyClicks(symbol, "J+r");
            EXPECT_EQ(symbol->text(), "Jr");
            QTest::keyClick(symbol, Qt::Key_Return);
            EXPECT_FALSE(entry.isVisible());
        });
        QTest::keyClick(list(), Qt::Key_Return);
        EXPECT_TRUE(lw.isVisible()) << "Enter in the list edits, it does not close the window";
        EXPECT_TRUE(comp.changed());
        // Delete asks, No by default: nothing goes.
        selectRow(2);
        DialogForm->setNextAnswer(Answer::No);
        QTest::keyClick(list(), Qt::Key_Delete);
        EXPECT_EQ(comp.nrcategories(), 3);
        EXPECT_EQ(DialogForm->lastMessage, "The selected category is in use.\n" + txt(TXT_ASK_DELETE_CATEGORY));
        QTest::keyClick(list(), Qt::Key_Escape);
        EXPECT_FALSE(lw.isVisible());
    });
    hooks.editCategories(comp);
    EXPECT_TRUE(entryShown);
    EXPECT_EQ(comp.categories[1]->shortname, "Jr");
    EXPECT_TRUE(comp.categories[1]->subCats.hasCat(0));
    EXPECT_TRUE(comp.categories[1]->subCats.hasCat(2));
}

constexpr const char* kShotVariable = "OVRANDO_TEST_CATEGORIES_SHOT";

// The categories window with its entry window open beside it, as a real X
// server draws them, kept as one picture.
TEST_F(CategoryWindowsTest, UnderAnXServerTheCategoriesAndTheirEntryWindowAreDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        auto& lw = window<ListWindow<CategoriesList>>();
        lw.form().init(comp);
        lw.show();
        auto& entry = window<ListEntryWindow<CategoriesList>>();
        entry.form().init(comp, comp, comp.categories[1].get(), 1);
        entry.form().onShow();
        entry.showStates();
        entry.show();
        QTest::qWait(300);
        ASSERT_TRUE(sideBySide({ lw.grab().toImage(), entry.grab().toImage() }, 10).save(QString::fromLocal8Bit(shot)));
        entry.hide();
        lw.hide();
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "CategoryWindowsTest.UnderAnXServerTheCategoriesAndTheirEntryWindowAreDrawn", kShotVariable, "categories.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 400);
}

} // namespace masterlistwindows_test
