#pragma once

#include "foundation/rankcolumns.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// The entry of a column table (foundation/columntables.h) for a column type;
// dflt for a type outside the table.
template <class T> T columnEntry(const std::vector<T>& table, int type, T dflt)
{
    return type >= 0 && std::size_t(type) < table.size() ? table[std::size_t(type)] : dflt;
}
// The entry of a standings column's table (TXT_RCOL ...).
template <class T> T columnEntry(const std::vector<T>& table, rcol::RankColumn type, T dflt)
{
    return columnEntry(table, int(type), dflt);
}

// The column list that the rank layout, the player card and the player list
// share: column types in display order, edited by position. A type may stand
// twice only when a file holds it twice (reading appends every item); the
// main window adds only types that are not yet there (avField).
//
// Column is the family's type: rcol::RankColumn for the rank layout, the
// stored int for the player card and list. Column(-1) (noField) stands for
// no column where a query finds none.
//
// Positions passed to remField and swap are the caller's selection and lie
// within the list; a position outside it changes nothing.
template <class Column> class ColumnLayout
{
public:
    static constexpr Column noField = Column(-1);

    // typeCount: the family's column types are 0 .. typeCount - 1.
    explicit ColumnLayout(int typeCount)
        : m_typeCount(typeCount)
    {
    }

    // Appends a column type at the end.
    void addField(Column fldtype)
    {
        fields.push_back(fldtype);
        nrfields = int(fields.size());
    }
    // Removes the column at position pos (0-based); the columns behind it
    // move up one place.
    void remField(int pos)
    {
        if (pos < 0 || pos >= nrfields)
            return;
        fields.erase(fields.begin() + pos);
        nrfields = int(fields.size());
    }
    // Exchanges the columns at two positions; true, or false (nothing done)
    // when a position lies outside the list.
    bool swap(int idxa, int idxb)
    {
        if (idxa < 0 || idxa >= nrfields || idxb < 0 || idxb >= nrfields)
            return false;
        std::swap(fields[std::size_t(idxa)], fields[std::size_t(idxb)]);
        return true;
    }
    // Whether the column type stands in the layout.
    bool hasField(Column field) const
    {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
    // The field-th (0-based) column type, in ascending order of type, that
    // the layout does not hold; noField when there are not that many. The
    // main window's list of available columns shows exactly these, so its
    // item index comes here.
    Column avField(int field) const
    {
        int count = 0;
        for (int type = 0; type < m_typeCount; ++type)
            if (!hasField(Column(type)) && count++ == field)
                return Column(type);
        return noField;
    }
    // The type of the column at position pos; noField outside the list.
    Column fieldAt(int pos) const
    {
        return pos >= 0 && pos < nrfields ? fields[std::size_t(pos)] : noField;
    }

    std::vector<Column> fields; // column types in display order; nrfields of them
    int nrfields = 0;

protected:
    void clearFields()
    {
        fields.clear();
        nrfields = 0;
    }
    // Replaces the columns with these types, in this order.
    void setFields(std::initializer_list<Column> types)
    {
        fields.assign(types);
        nrfields = int(fields.size());
    }

private:
    int m_typeCount;
};
