/*
 * Edits an ordered list of column types by position and tells which types it holds or still lacks.
 * The position checks use nrfields, not the vector's size, so whatever changes the length of
 * fields has to set nrfields as well.
 */
#include "competition/columnlayout.h"

#include <algorithm>
#include <utility>

ColumnLayout::ColumnLayout(int typeCount)
    : m_typeCount(typeCount)
{
}

void ColumnLayout::clearFields()
{
    fields.clear();
    nrfields = 0;
}

void ColumnLayout::setFields(std::initializer_list<int> types)
{
    fields.assign(types);
    nrfields = int(fields.size());
}

void ColumnLayout::addField(int fldtype)
{
    fields.push_back(fldtype);
    nrfields = int(fields.size());
}

void ColumnLayout::remField(int pos)
{
    if (pos < 0 || pos >= nrfields)
        return;
    fields.erase(fields.begin() + pos);
    nrfields = int(fields.size());
}

bool ColumnLayout::swap(int idxa, int idxb)
{
    if (idxa < 0 || idxa >= nrfields || idxb < 0 || idxb >= nrfields)
        return false;
    std::swap(fields[size_t(idxa)], fields[size_t(idxb)]);
    return true;
}

bool ColumnLayout::hasField(int field) const
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

int ColumnLayout::avField(int field) const
{
    int count = 0;
    // The count rises only for types not in the list: with types 0 to 4 and columns 1 and 3, field
    // 1 gives type 2.
    for (int type = 0; type < m_typeCount; ++type)
        if (!hasField(type) && count++ == field)
            return type;
    return -1;
}

int ColumnLayout::fieldAt(int pos) const
{
    return pos >= 0 && pos < nrfields ? fields[size_t(pos)] : -1;
}
