/*
 * Keeps one fixed row per importable field (caption, offering modes, minimum width) and turns a
 * mapping's separator choice into the character that splits the lines. Rows are found by using the
 * ImportField value as the index, without a search. Two compile-time checks therefore tie the
 * table's length and order to the enum.
 */
#include "exchange/importmapping.h"

#include <cstddef>

namespace {

// Bit 1 << mode: m1 | m2 is 2 | 4 = 6, offered in modes 1 and 2 but not 3. Bit 0, mode none, is
// set in no row.
constexpr unsigned m1 = 1u << 1, m2 = 1u << 2, m3 = 1u << 3;
constexpr unsigned all = m1 | m2 | m3;

using F = ImportField;
constexpr ImportFieldInfo fieldTable[] = {
    { F::id, "ID", all, 50 },
    { F::fullName, "Full name", all, 100 },
    { F::firstName, "First name", all, 65 },
    { F::prefix, "Prefix", all, 50 },
    { F::lastName, "Last name", all, 65 },
    { F::prefixLastName, "Prefix/Last name", all, 85 },
    { F::firstNamePrefix, "First name/Prefix", all, 85 },
    { F::initials, "Initials", all, 40 },
    { F::altId, "Alternate ID", all, 50 },
    { F::gender, "Gender", all, 40 },
    { F::title, "Title", all, 40 },
    { F::birthday, "Date of birth", all, 60 },
    { F::country, "Country", all, 40 },
    { F::city, "City", m1 | m2, 65 },
    { F::category, "Category", m1 | m2, 40 },
    { F::team, "Team", m1 | m2, 45 },
    { F::rating, "Rating", all, 40 },
    { F::ratedGames, "Rated games", all, 40 },
    { F::kFactor, "K-Factor", all, 40 },
    { F::altRating, "Alt. rating", all, 40 },
    { F::status, "Status", m1 | m2, 40 },
    { F::group, "Group", m1, 40 },
    { F::email, "E-mail", m1 | m2, 80 },
    { F::phone, "Phone", m1 | m2, 80 },
    { F::link1, "Web link 1", m1 | m2, 80 },
    { F::link2, "Web link 2", m1 | m2, 80 },
    { F::link3, "Web link 3", m1 | m2, 80 },
    { F::correction, "Correction", m1 | m2, 40 },
    { F::correctionFactor, "Correction factor", m1 | m2, 40 },
    { F::filter, "Filter", all, 50 },
    { F::playerIDMF, "PlayerID", m3, 50 },
};
static_assert(std::size(fieldTable) == size_t(importFieldCount));

// The size check alone would let two swapped rows through, and importFieldInfo() would then return
// another field's caption.
constexpr bool tableInOrder()
{
    for (size_t i = 0; i < std::size(fieldTable); ++i)
        if (size_t(fieldTable[i].field) != i)
            return false;
    return true;
}
static_assert(tableInOrder(), "one row per field, in the order of ImportField");

} // namespace

char ImportMapping::separator() const
{
    switch (SeparatorChoice(separatorIndex)) {
    case SeparatorChoice::space:
        return ' ';
    case SeparatorChoice::tab:
        return '\t';
    case SeparatorChoice::bar:
        return '|';
    case SeparatorChoice::semicolon:
        return ';';
    case SeparatorChoice::comma:
        return ',';
    // Reached for "Other" and for -1 (none chosen); an ownSeparator of "::" gives ':'.
    default:
        return ownSeparator.empty() ? ' ' : ownSeparator[0];
    }
}

const ImportFieldInfo& importFieldInfo(ImportField f)
{
    // Unchecked index: f must be below ImportField::count, which has no row.
    return fieldTable[size_t(f)];
}
