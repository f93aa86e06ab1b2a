// The two windows of a list that has its own, made from the list's trait
// alone (a list that exists for the tests: a shelf of books) and opened by
// its one registration line: the hook opens the list window, its Add opens
// the entry window, and what the entry window stores shows in the list at
// once. Under a real X server the pair is drawn and kept as a picture.

#include "forms/ui/listviewex.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/windowregistry.h"
#include "tests/competition/competitionfixture.h"
#include "tests/forms/booklistfixture.h"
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

namespace listwindows_test {

using booklist::BookList;

struct Hooks
{
    std::function<void(Competition&)> editBooks;
};

struct ListWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    Hooks hooks;
    WindowRegistry registry { nullptr };

    ListWindowsTest()
    {
        booklist::Shelf& shelf = booklist::theShelf();
        shelf.books.clear();
        for (const char* t : { "Anna", "Bleak House" })
            BookList::append(shelf).title = t;
        // What a new list costs beside its trait: this line.
        registry.hook(hooks, &Hooks::editBooks, registry.listEditor<BookList>());
        registry.install();
    }
    template <class W> W& window()
    {
        return registry.window<W>();
    }
    static void click(QWidget& w, const char* button)
    {
        auto* b = w.findChild<QPushButton*>(button);
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
    }
};

TEST_F(ListWindowsTest, TheHookOpensTheListWhoseAddOpensTheEntryWindow)
{
    bool listShown = false, entryShown = false;
    QTimer::singleShot(0, [&] {
        auto& list = window<ListWindow<BookList>>();
        listShown = list.isVisible();
        EXPECT_EQ(list.objectName(), "BookForm");
        EXPECT_EQ(list.windowTitle(), "Books");
        QTimer::singleShot(0, [&] {
            auto& entry = window<ListEntryWindow<BookList>>();
            entryShown = entry.isVisible();
            EXPECT_EQ(entry.objectName(), "BookEditForm");
            EXPECT_EQ(entry.findChild<QLineEdit*>("Id")->text(), "3");
            EXPECT_EQ(entry.findChild<QLineEdit*>("Title")->text(), "Book 3");
            entry.findChild<QLineEdit*>("Title")->setText("Cranford");
            click(entry, "OkBtn");
            EXPECT_FALSE(entry.isVisible());
        });
        click(list, "AddBookBtn");
        // The new book is in the list, selected.
        auto* view = list.findChild<TListViewEx*>("BookList");
        ASSERT_TRUE(view);
        EXPECT_EQ(view->model()->rowCount(), 3);
        EXPECT_EQ(view->currentIndex().row(), 2);
        EXPECT_EQ(view->model()->index(2, 1).data().toString(), "Cranford");
        click(list, "OkBtn");
    });
    hooks.editBooks(comp);
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(entryShown);
    ASSERT_EQ(booklist::theShelf().books.size(), 3u);
    EXPECT_EQ(booklist::theShelf().books[2]->title, "Cranford");
    EXPECT_TRUE(comp.changed());

    registry.uninstall();
    EXPECT_FALSE(hooks.editBooks) << "the one line also takes the hook back";
}

constexpr const char* kShotVariable = "OVRANDO_TEST_BOOKLIST_SHOT";

// The list window with its entry window open beside it, as a real X server
// draws them, kept as one picture.
TEST_F(ListWindowsTest, UnderAnXServerTheListAndItsEntryWindowAreDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        auto& list = window<ListWindow<BookList>>();
        list.form().init(comp);
        list.show();
        auto& entry = window<ListEntryWindow<BookList>>();
        entry.form().init(comp, booklist::theShelf(), booklist::theShelf().books[1].get(), 1);
        entry.show();
        QTest::qWait(300);
        ASSERT_TRUE(
            sideBySide({ list.grab().toImage(), entry.grab().toImage() }, 10).save(QString::fromLocal8Bit(shot)));
        entry.hide();
        list.hide();
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "ListWindowsTest.UnderAnXServerTheListAndItsEntryWindowAreDrawn", kShotVariable, "booklist.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 300);
}

} // namespace listwindows_test
