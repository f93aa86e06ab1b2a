/*
 * Gives the list and entry windows their data and the static functions that show, add, remove,
 * reorder and edit the books of a Shelf. The trait itself holds only constant tables; the shelf
 * comes in as a parameter, and owner hands out one shelf shared by the whole process, so a test
 * has to empty it first. Row numbers are positions in the vector, used unchecked, so callers must
 * pass 0 to count - 1. Whatever shortens or reorders the vector renumbers the books afterwards.
 */
#pragma once

// A list that exists for the tests alone, to show what a new list of the
// list-and-editor family costs: this trait, and (for the main window) one
// registration line. A shelf of books, each with a title and a number of
// pages; a borrowed book may not be removed.

#include "forms/listdialogs.h"
#include "foundation/dialogform.h"
#include "foundation/indexedlist.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace booklist {

struct Book
{
    explicit Book(int idx)
        : index(idx)
        , title("Book " + std::to_string(idx + 1))
    {
    }
    // Zero-based position in Shelf::books. The default title is made from it only once, so a moved
    // book keeps its old "Book 4".
    int index;
    std::string title;
    int pages = 100;
    bool borrowed = false;
};

struct Shelf
{
    // Held by pointer so that a Book keeps its address while the vector grows or is reordered;
    // pointers from entry stay good until that book is removed.
    std::vector<std::unique_ptr<Book>> books;
};

// The shelf the registered list windows open on (the list's owner in any
// competition).
inline Shelf& theShelf()
{
    static Shelf shelf;
    return shelf;
}

struct BookList : StandaloneListTraitBase<BookList>
{
    using Form = ListDialogForm<BookList>;
    using Owner = Shelf;
    using Entry = Book;

    static constexpr ControlName List { "BookList", ControlKind::List };
    static constexpr ControlName AddBookBtn { "AddBookBtn", ControlKind::Button };
    static constexpr ControlName EditBookBtn { "EditBookBtn", ControlKind::Button };
    static constexpr ControlName RemBookBtn { "RemBookBtn", ControlKind::Button };
    static constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
    static constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };
    static constexpr ControlName Title { "Title", ControlKind::Edit };
    static constexpr ControlName Pages { "Pages", ControlKind::WholeNumber };

    static constexpr ListTools tools { List, AddBookBtn, EditBookBtn, RemBookBtn, MoveUpBtn, MoveDownBtn };
    static constexpr const char* listWindowName = "BookForm";
    static constexpr const char* listCaption = "Books";
    static constexpr const char* entryWindowName = "BookEditForm";
    static constexpr const char* entryCaption = "Book";

    static const std::vector<ListToolButton>& toolBar()
    {
        static const std::vector<ListToolButton> bar = { { AddBookBtn, "Add book" }, { EditBookBtn, "Edit book" },
            { RemBookBtn, "Remove book" }, { MoveUpBtn, "Move up" }, { MoveDownBtn, "Move down" } };
        return bar;
    }
    static const std::vector<DialogRow<Book>>& rows()
    {
        using namespace dialogrows;
        // Pages text that is no number, such as "many", is stored as 1, not as the 100 a new Book
        // starts with.
        static const std::vector<DialogRow<Book>> table = {
            field<Book>("", Title, "Title:", &Book::title),
            whole<Book>("", Pages, "Pages:", &Book::pages, 1, 9999, 1),
        };
        return table;
    }
    static std::vector<std::string> columns(const Form&, const Shelf*)
    {
        return { "Number", "Title", "Pages" };
    }
    static std::vector<std::string> cells(const Shelf& s, int idx)
    {
        const Book& b = *s.books[size_t(idx)];
        return { std::to_string(idx + 1), b.title, std::to_string(b.pages) };
    }
    static int count(const Shelf& s)
    {
        return int(s.books.size());
    }
    static Book* entry(Shelf& s, int idx)
    {
        return s.books[size_t(idx)].get();
    }
    static Book& append(Shelf& s)
    {
        // count runs before the vector grows, so with three books the new one gets index 3 and the
        // title "Book 4".
        return *s.books.emplace_back(std::make_unique<Book>(count(s)));
    }
    static void remove(Shelf& s, int idx)
    {
        s.books.erase(s.books.begin() + idx);
        renumber(s);
    }
    static void exchange(Shelf& s, int a, int b)
    {
        // Swaps the owning pointers, not the books, so each book still carries its old index until
        // renumber runs.
        std::swap(s.books[size_t(a)], s.books[size_t(b)]);
        renumber(s);
    }
    // "b" lends the selected book or takes it back.
    static bool key(Shelf& s, int idx, const DialogKey& key)
    {
        // The result tells whether the shelf changed, not whether the key was used up: the list
        // consumes 'x' too, but marks the competition only after 'b'.
        if (key.kind != DialogKey::Character || key.ch != U'b')
            return false;
        s.books[size_t(idx)]->borrowed = !s.books[size_t(idx)]->borrowed;
        return true;
    }
    template <class F> static bool mayRemove(F&, Shelf& s, int idx)
    {
        if (!s.books[size_t(idx)]->borrowed)
            return true;
        DialogForm->runError("The selected book is borrowed.");
        return false;
    }
    static Shelf* owner(Competition&)
    {
        return &theShelf();
    }

private:
    static void renumber(Shelf& s)
    {
        renumberFrom(s.books);
    }
};

} // namespace booklist
