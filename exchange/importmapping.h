#pragma once

#include <array>
#include <string>

// The column mapping of a player-list import: for every importable field the
// 1-based column of the import list that supplies it (0: not imported), the
// match flags of the fields that can identify a player, and the options of
// a run (filter, date and name formats, separator). The import dialog edits
// one, the import engine reads it, a rating list sets its own, and the
// dialog's saved values store it as 48 positions.

// The import modes, named by the main window's commands that open the dialog.
enum class ImportMode
{
    none = 0,
    importPlayers = 1, // ImportData: a line adds a player to a group
    appendData = 2, // AppendData: a line overwrites data of the one player it matches
    importIndividuals = 3, // ImpIndData: a line adds a member to the team participant it names
};

// The importable fields. The first nine can be match fields, in this order.
enum class ImportField
{
    id,
    fullName,
    firstName,
    prefix,
    lastName,
    prefixLastName,
    firstNamePrefix,
    initials,
    altId,
    gender,
    title,
    birthday,
    country,
    city,
    category,
    team,
    rating,
    ratedGames,
    kFactor,
    altRating,
    status,
    group,
    email,
    phone,
    link1,
    link2,
    link3,
    correction,
    correctionFactor,
    filter,
    playerIDMF,
    count
};
constexpr int importFieldCount = int(ImportField::count);
constexpr int importMatchCount = int(ImportField::altId) + 1;

// Index into the filter-operator table: "=", "<>", ">", ">=", "<", "<=",
// "between", "not between", "starts with", "contains".
enum class FilterOp
{
    none = -1,
    equal,
    notEqual,
    greater,
    greaterEqual,
    less,
    lessEqual,
    between,
    notBetween,
    startsWith,
    contains,
};

// Date format of the date-of-birth column: the competition's, or fixed.
enum class ImportDateFormat
{
    competition,
    ymd, // YYYY-MM-DD
    mdy, // MM-DD-YYYY
    dmy, // DD-MM-YYYY
};

// Index into the separator table: "Space", "Tab", "|", ";", ",", "Other".
enum class SeparatorChoice
{
    space,
    tab,
    bar,
    semicolon,
    comma,
    other,
};

struct ImportMapping
{
    // Column per field, 1-based, 0 when the field is not imported; several
    // fields may share a column.
    std::array<int, importFieldCount> columns {};
    // Match flags of the first importMatchCount fields (meaningful in mode 2).
    std::array<bool, importMatchCount> matches {};

    int separatorIndex = int(SeparatorChoice::semicolon); // SeparatorChoice, or -1 for none chosen
    std::string ownSeparator = ";"; // the "Other" separator; its first character counts
    int filterOp = 0; // FilterOp (the combo box's index; -1 none chosen)
    std::string filterValue1;
    std::string filterValue2;
    int dateFormat = 0; // ImportDateFormat
    int fullNameFormat = 0; // name order 0..6 of the full-name column
    bool clearExisting = false; // "Clear fields to be overwritten" (mode 2)

    int& column(ImportField f)
    {
        return columns[size_t(f)];
    }
    int column(ImportField f) const
    {
        return columns[size_t(f)];
    }
    // The match flag of a matchable field; false for the others.
    bool match(ImportField f) const
    {
        return int(f) < importMatchCount && matches[size_t(f)];
    }
    void setMatch(ImportField f, bool on)
    {
        if (int(f) < importMatchCount)
            matches[size_t(f)] = on;
    }

    // The separator character the choice stands for: space, tab, '|', ';',
    // ','; for "Other" (or none chosen) the first character of ownSeparator,
    // a space when that is empty.
    char separator() const;
};

// What the dialog's column menu shows for a field, the modes that offer it
// (bit 1 << mode) and the header's minimum width in pixels before scaling.
struct ImportFieldInfo
{
    ImportField field;
    const char* caption;
    unsigned modes;
    int minWidth;
};

// The row of a field in the table (captions as the column menu shows them:
// "ID", "Full name", ..., "Web link 1", ..., "Filter", "PlayerID").
const ImportFieldInfo& importFieldInfo(ImportField f);
