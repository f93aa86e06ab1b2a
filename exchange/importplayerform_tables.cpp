// The import dialog's controls bound to the mapping's options, its enabling
// and showing rules, and the reading of its file.
#include "exchange/importplayerform.h"
#include "forms/enablerules.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"

namespace importform {

using PMap = ImportMapping;
using PForm = ImportPlayerForm;
using PIn = ImportRuleInput;

// The separator choice is "Other".
bool otherSeparator(const PIn& in)
{
    return in.controls.index(PForm::SepSelect) == int(SeparatorChoice::other);
}

// The second value matters for the two range operators, so FilterValue2 is shown for between and
// notBetween and hidden for the other operators.
bool twoFilterValues(const PIn& in)
{
    const int op = in.controls.index(PForm::FilterType);
    return op == int(FilterOp::between) || op == int(FilterOp::notBetween);
}

// The file must be valid in every mode. Appending data also needs a usable match field to find the
// existing players by, and importing individuals needs the player ID column to lie within the
// list. The remaining modes have no further condition.
bool canImport(const PIn& in)
{
    if (!in.validFile)
        return false;
    if (in.mode == int(ImportMode::appendData))
        return in.anyMatch;
    if (in.mode == int(ImportMode::importIndividuals))
        return in.playerIDInList;
    return true;
}

// Search controls need both lines to look through and an assigned column to look in.
bool canSearch(const PIn& in)
{
    return in.lines > 0 && in.searchFieldAssigned;
}

// Stepping up or down also needs a search text, since searchImportList returns -1 for an empty
// one.
bool canStep(const PIn& in)
{
    return canSearch(in) && !in.controls.text(PForm::SearchField).empty();
}

// Import and its menu item share one condition, as do the selection and remembered pairs. Change
// both rows of a pair together, or button and menu will disagree.
constexpr EnableRule<PIn> enableTable[] = {
    { PForm::ImportBtn, canImport },
    { PForm::ImportItem, canImport },
    { PForm::ImportSelBtn, [](const PIn& in) { return canImport(in) && in.selected > 0; } },
    { PForm::ImportSelItem, [](const PIn& in) { return canImport(in) && in.selected > 0; } },
    { PForm::SearchField, canSearch },
    { PForm::SearchType, canSearch },
    { PForm::SearchUpBtn, canStep },
    { PForm::SearchDownBtn, canStep },
    { PForm::RememberedBtn, [](const PIn& in) { return in.remembered; } },
    { PForm::RememberedItem, [](const PIn& in) { return in.remembered; } },
};

constexpr EnableRule<PIn> showTable[] = {
    { PForm::AuxSep, otherSeparator },
    { PForm::FilterValue2, twoFilterValues },
    { PForm::ClearExistingData, [](const PIn& in) { return in.mode == int(ImportMode::appendData); } },
};

} // namespace importform

using namespace importform;

void applyImportPlayerRules(DialogControls& controls, const ImportRuleInput& in)
{
    applyEnableRules(controls, enableTable, in);
    applyShowRules(controls, showTable, in);
}

// Rows whose last argument is {} bind no mapping member; the others name the member that holds the
// option. The vector is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const std::vector<ImportPlayerRow>& ImportPlayerForm::table()
{
    using namespace dialogrows;
    static const std::vector<ImportPlayerRow> rows = {
        // clang-format off
        field<PMap>("", PForm::TitleLbl, "", {}),
        field<PMap>("", PForm::FileName, "File:", {}),
        beside(field<PMap>("", PForm::FileDialogBtn, "...", {})),
        choice<PMap>("", PForm::SepSelect, "Separator:", &PMap::separatorIndex, TXT_SEPARATOR),
        beside(field<PMap>("", PForm::AuxSep, "", &PMap::ownSeparator)),
        choice<PMap>("", PForm::ImportDateFormatSelect, "Date format:", &PMap::dateFormat, dateFormatItems()),
        choice<PMap>("", PForm::FullNameFormat, "Name format:", &PMap::fullNameFormat, TXT_IMPORTNAMEORDER),
        choice<PMap>("", PForm::FilterType, "Filter:", &PMap::filterOp, TXT_FILTEROP),
        beside(field<PMap>("", PForm::FilterValue1, "", &PMap::filterValue1)),
        beside(field<PMap>("", PForm::FilterValue2, "and", &PMap::filterValue2)),
        field<PMap>("", PForm::ClearExistingData, "Clear fields to be overwritten", &PMap::clearExisting),
        field<PMap>("", PForm::SearchField, "Search:", {}),
        beside(field<PMap>("", PForm::SearchType, "", {})),
        beside(field<PMap>("", PForm::SearchUpBtn, "", {})),
        beside(field<PMap>("", PForm::SearchDownBtn, "", {})),
        field<PMap>("", PForm::ImportBtn, "Import", {}),
        field<PMap>("", PForm::ImportSelBtn, "Import sel", {}),
        field<PMap>("", PForm::RememberedBtn, "Use rememb.", {}),
        field<PMap>("", PForm::ClearFieldsBtn, "Clear fields", {}),
        field<PMap>("", PForm::CloseBtn, "Close", {}),
        field<PMap>("", PForm::ImportItem, "Import", {}),
        field<PMap>("", PForm::CloseItem, "Close", {}),
        field<PMap>("", PForm::ClearFieldsItem, "Clear fields", {}),
        field<PMap>("", PForm::RememberedItem, "Use remembered import", {}),
        field<PMap>("", PForm::PurgeItem, "Purge remembered imports", {}),
        field<PMap>("", PForm::ClearCacheItem, "Clear remembered imports cache", {}),
        field<PMap>("", PForm::ForgetItem, "Forget remembered Imports", {}),
        field<PMap>("", PForm::FideXmlItem, "FIDE XML", {}),
        field<PMap>("", PForm::KnsbItem, "KNSB Swissmaster", {}),
        field<PMap>("", PForm::ImportSelItem, "Import selection", {}),
        // clang-format on
    };
    return rows;
}

// The position of an item is the value kept in dateFormat and written to the saved import texts.
// Reordering these items would therefore change the meaning of texts already saved.
const std::vector<std::string>& ImportPlayerForm::dateFormatItems()
{
    static const std::vector<std::string> items = { "Locale", "yyyy-mm-dd", "mm-dd-yyyy", "dd-mm-yyyy" };
    return items;
}

// Collects the current state into one ImportRuleInput and applies both rule tables to it. The
// rules see a snapshot, so this has to run again after a change to the mapping, list, selection or
// mode.
void ImportPlayerForm::recomputeEnabled()
{
    // A match flag counts when its field also has a column; 0 means unassigned. A flag on a field
    // with column 0 does not make appending possible.
    bool anyMatch = false;
    for (int f = 0; f < importMatchCount; ++f)
        anyMatch |= mapping.matches[size_t(f)] && mapping.columns[size_t(f)] > 0;
    // These are the same eight fields as searchFields in importsearch.cpp. Keep the two in step,
    // or the search controls would be enabled for a search that has no column to look in.
    bool searchable = false;
    for (ImportField f : { ImportField::id, ImportField::fullName, ImportField::firstName, ImportField::lastName,
             ImportField::prefix, ImportField::altId, ImportField::prefixLastName, ImportField::firstNamePrefix })
        searchable |= mapping.column(f) > 0;
    int selectedCount = 0;
    for (bool b : selected)
        selectedCount += b ? 1 : 0;
    const bool remembered = m_settings && m_settings->imp.count(int(formMode)) > 0;
    const int playerID = mapping.column(ImportField::playerIDMF);
    // The values are given by position, so their order must follow the members of ImportRuleInput.
    // Columns count from 1 and listColumns is the widest line read: with 5 columns, player ID
    // column 5 is accepted while 0 and 6 are refused.
    const ImportRuleInput in { controls, int(formMode), validFile, list.count(), selectedCount, anyMatch,
        playerID >= 1 && playerID <= listColumns, searchable, remembered };
    applyImportPlayerRules(controls, in);
}
