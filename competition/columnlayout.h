#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

// The entry of a column table (foundation/columntables.h) for a column type;
// dflt for a type outside the table.
template <class T> T columnEntry(const std::vector<T>& table, int type, T dflt)
{
    return type >= 0 && std::size_t(type) < table.size() ? table[std::size_t(type)] : dflt;
}

// The column list that the rank layout, the player card and the player list
// share: column types in display order, edited by position. A type may stand
// twice only when a file holds it twice (reading appends every item); the
// main window adds only types that are not yet there (avField).
//
// Positions passed to remField and swap are the caller's selection and lie
// within the list; a position outside it changes nothing.
class ColumnLayout
{
public:
    // typeCount: the family's column types are 0 .. typeCount - 1.
    explicit ColumnLayout(int typeCount);

    // Appends a column type at the end.
    void addField(int fldtype);
    // Removes the column at position pos (0-based); the columns behind it
    // move up one place.
    void remField(int pos);
    // Exchanges the columns at two positions; true, or false (nothing done)
    // when a position lies outside the list.
    bool swap(int idxa, int idxb);
    // Whether the column type stands in the layout.
    bool hasField(int field) const;
    // The field-th (0-based) column type, in ascending order of type, that
    // the layout does not hold; -1 when there are not that many. The main
    // window's list of available columns shows exactly these, so its item
    // index comes here.
    int avField(int field) const;
    // The type of the column at position pos; -1 outside the list.
    int fieldAt(int pos) const;

    std::vector<int> fields; // column types in display order; nrfields of them
    int nrfields = 0;

protected:
    void clearFields();
    // Replaces the columns with these types, in this order.
    void setFields(std::initializer_list<int> types);

private:
    int m_typeCount;
};
