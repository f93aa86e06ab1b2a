// The list-and-editor family on a list that exists for the tests alone (a
// shelf of books): the list window's tool bar, selection and removal rules,
// its sub-editor, and the entry window's walk over the list, driven through
// the forms without a screen.

#include "forms/listdialogs.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/forms/booklistfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace listdialogs_test {

using booklist::Book;
using booklist::BookList;
using booklist::Shelf;

struct BookListTest : CompetitionTest
{
    Competition comp;
    Shelf& shelf = booklist::theShelf();
    ListDialogForm<BookList> list;
    ListEntryForm<BookList> entry;
    std::vector<std::pair<int, int>> opened; // (book index or -1 for a new one, index) the entry window got

    BookListTest()
    {
        shelf.books.clear();
        for (const char* t : { "Anna", "Bleak House", "Cranford" })
            BookList::append(shelf).title = t;
        // The entry window as the registration binds it: what it stores,
        // and the index it answers.
        list.part<BookList>().list.edit = [this](Shelf& s, Book* b, int idx) {
            opened.emplace_back(b ? b->index : -1, idx);
            entry.init(comp, s, b, idx);
            entry.refreshList = [this](int i) { RecordList<BookList>::fill(list, &shelf, i); };
            entry.onShow();
            return runEntry ? runEntry() : entry.retIdx;
        };
        list.init(comp);
        list.onShow();
        comp.markSaved();
    }
    ~BookListTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    std::function<int()> runEntry; // what the user does in the entry window
    const ControlState& rows() const
    {
        return list.controls.at(BookList::List);
    }
    void select(int row)
    {
        list.controls[BookList::List].index = row;
        list.changed(BookList::List);
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& b : shelf.books)
            t.push_back(b->title);
        return t;
    }
};

TEST_F(BookListTest, TheToolBarFollowsTheSelection)
{
    EXPECT_EQ(rows().columns, (std::vector<std::string> { "Number", "Title", "Pages" }));
    ASSERT_EQ(rows().rows.size(), 3u);
    EXPECT_EQ(rows().rows[1], (std::vector<std::string> { "2", "Bleak House", "100" }));
    struct Case
    {
        int row;
        bool edit, up, down;
    };
    for (const Case& k : { Case { -1, false, false, false }, Case { 0, true, false, true },
             Case { 1, true, true, true }, Case { 2, true, true, false }, Case { 3, false, false, false } }) {
        SCOPED_TRACE(k.row);
        select(k.row);
        EXPECT_TRUE(list.controls.enabled(BookList::AddBookBtn));
        EXPECT_EQ(list.controls.enabled(BookList::EditBookBtn), k.edit);
        EXPECT_EQ(list.controls.enabled(BookList::RemBookBtn), k.edit);
        EXPECT_EQ(list.controls.enabled(BookList::MoveUpBtn), k.up);
        EXPECT_EQ(list.controls.enabled(BookList::MoveDownBtn), k.down);
    }
}

TEST_F(BookListTest, MovingKeepsTheEntrySelectedAndMarksTheChange)
{
    select(0);
    list.clicked(BookList::MoveDownBtn);
    EXPECT_EQ(titles(), (std::vector<std::string> { "Bleak House", "Anna", "Cranford" }));
    EXPECT_EQ(rows().index, 1);
    EXPECT_EQ(shelf.books[1]->index, 1);
    EXPECT_TRUE(comp.changed());
    // A disabled tool does nothing: the first row cannot move up.
    select(0);
    comp.markSaved();
    list.clicked(BookList::MoveUpBtn);
    EXPECT_EQ(titles(), (std::vector<std::string> { "Bleak House", "Anna", "Cranford" }));
    EXPECT_FALSE(comp.changed());
}

TEST_F(BookListTest, ARemovalTheTraitRefusesLeavesEverything)
{
    shelf.books[2]->borrowed = true;
    select(2);
    list.clicked(BookList::RemBookBtn);
    EXPECT_EQ(DialogForm->lastMessage, "The selected book is borrowed.");
    EXPECT_EQ(shelf.books.size(), 3u);
    EXPECT_FALSE(comp.changed());

    // The last row removed: the new last row is selected.
    shelf.books[2]->borrowed = false;
    list.clicked(BookList::RemBookBtn);
    EXPECT_EQ(titles(), (std::vector<std::string> { "Anna", "Bleak House" }));
    EXPECT_EQ(rows().index, 1);
    EXPECT_TRUE(comp.changed());
}

TEST_F(BookListTest, AddAndEditOpenTheEntryWindowAndSelectWhatItStored)
{
    // Add, then Cancel: nothing stored, the list as it was.
    runEntry = [this] {
        entry.handleButton(DialogButton::Cancel);
        return entry.retIdx;
    };
    select(1);
    list.clicked(BookList::AddBookBtn);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>> { { -1, 3 } }));
    EXPECT_EQ(shelf.books.size(), 3u);
    EXPECT_EQ(rows().index, 1);
    EXPECT_FALSE(comp.changed());

    // Add, typed and stored: the new book selected.
    runEntry = [this] {
        EXPECT_EQ(entry.controls.text(BookList::Title), "Book 4") << "a new entry shows its defaults";
        entry.controls.setText(BookList::Title, "Dombey");
        entry.handleButton(DialogButton::Ok);
        return entry.retIdx;
    };
    list.clicked(BookList::AddBookBtn);
    ASSERT_EQ(shelf.books.size(), 4u);
    EXPECT_EQ(shelf.books[3]->title, "Dombey");
    EXPECT_EQ(rows().index, 3);
    EXPECT_TRUE(comp.changed());

    // Edit the selected one; a double click does the same.
    select(0);
    runEntry = [this] {
        entry.controls.setText(BookList::Pages, "250");
        entry.handleButton(DialogButton::Ok);
        return entry.retIdx;
    };
    list.listDoubleClicked(BookList::List);
    EXPECT_EQ(opened.back(), std::make_pair(0, 0));
    EXPECT_EQ(shelf.books[0]->pages, 250);
    EXPECT_EQ(rows().rows[0][2], "250");
}

TEST_F(BookListTest, EveryTypedKeyIsTheListsAndOnlyAChangeMarksTheCompetition)
{
    const auto key = [](DialogKey::Kind kind, char32_t ch = 0) {
        DialogKey k;
        k.kind = kind;
        k.ch = ch;
        return k;
    };
    // Typed keys are consumed, selected row or not (no search as one
    // types); keys that type nothing move in the list.
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Character, U'b'))) << "no entry selected";
    EXPECT_FALSE(list.listKey(BookList::List, key(DialogKey::Other)));
    EXPECT_EQ(dialogKeyAction(key(DialogKey::Enter), FocusKind::List, list.keyRules), KeyAction::Pass)
        << "Enter in the list is the list's, not OK";
    select(1);
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Character, U'x')));
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Enter))) << "no entry window bound: nothing stored";
    EXPECT_FALSE(comp.changed()) << "keys that change nothing leave the mark";
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Character, U'b')));
    EXPECT_TRUE(shelf.books[1]->borrowed);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(rows().index, 1);

    // Backspace and Delete remove as the button does, questions included.
    comp.markSaved();
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Delete)));
    EXPECT_EQ(shelf.books.size(), 3u) << "a borrowed book stays";
    EXPECT_FALSE(comp.changed());
    shelf.books[1]->borrowed = false;
    EXPECT_TRUE(list.listKey(BookList::List, key(DialogKey::Backspace)));
    EXPECT_EQ(titles(), (std::vector<std::string> { "Anna", "Cranford" }));
    EXPECT_TRUE(comp.changed());
}

TEST_F(BookListTest, EscapeClosesTheListWindowAsOk)
{
    list.handleButton(DialogButton::Cancel);
    EXPECT_EQ(list.modalResult, ModalResult::Ok);
}

TEST_F(BookListTest, TheEntryWindowWalksTheListAndCountsOnlyRealChanges)
{
    select(0);
    runEntry = [this] {
        // Walking unchanged entries changes nothing.
        entry.handleButton(DialogButton::Next);
        entry.handleButton(DialogButton::Next);
        EXPECT_EQ(entry.actIdx, 2);
        EXPECT_FALSE(entry.controls.enabled(RecordDialogForm::NextBtn));
        EXPECT_FALSE(comp.changed());
        // A change, then Previous: stored, the list refreshed at it.
        entry.controls.setText(BookList::Title, "Cranford II");
        entry.handleButton(DialogButton::Previous);
        EXPECT_TRUE(comp.changed());
        EXPECT_EQ(rows().rows[2][1], "Cranford II");
        EXPECT_EQ(rows().index, 2);
        // Pages that are no number store the row's fallback.
        entry.controls.setText(BookList::Pages, "many");
        entry.handleButton(DialogButton::Add);
        EXPECT_EQ(shelf.books[1]->pages, 1);
        EXPECT_EQ(entry.actIdx, 3);
        EXPECT_EQ(entry.controls.text(ListEntryForm<BookList>::Id), "4");
        EXPECT_FALSE(entry.controls.enabled(RecordDialogForm::RemBtn)) << "a new entry cannot be removed";
        entry.handleButton(DialogButton::Cancel);
        return entry.retIdx;
    };
    list.clicked(BookList::EditBookBtn);
    EXPECT_EQ(shelf.books.size(), 3u) << "the new entry was never stored";
    EXPECT_EQ(rows().index, 1) << "the entry stored last";
}

TEST_F(BookListTest, RemovingInTheEntryWindowShowsTheNeighbourThenANewEntry)
{
    select(2);
    runEntry = [this] {
        entry.handleButton(DialogButton::Remove);
        EXPECT_EQ(entry.actIdx, 1) << "past the end: the one before";
        EXPECT_EQ(entry.controls.text(BookList::Title), "Bleak House");
        EXPECT_EQ(rows().rows.size(), 2u);
        entry.handleButton(DialogButton::Remove);
        entry.handleButton(DialogButton::Remove);
        EXPECT_EQ(entry.actIdx, 0);
        EXPECT_EQ(entry.actEntry, nullptr) << "none left: a new entry";
        EXPECT_EQ(entry.controls.text(BookList::Title), "Book 1");
        entry.handleButton(DialogButton::Cancel);
        return entry.retIdx;
    };
    list.clicked(BookList::EditBookBtn);
    EXPECT_TRUE(shelf.books.empty());
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(rows().index, -1);
}

} // namespace listdialogs_test
