/*
 * Shows the option tables as editable lists and writes each edited cell straight to the object
 * that owns the value. The constructor makes one list row per option in table order, so a list
 * index is also an option index. init supplies the competition and onShow then fills in the
 * values. Edits arrive through cellEdited or listKey, and both pass the row to processChange,
 * which checks, stores and rewrites the cell.
 */
#include "dialogs/advancedsettingsform.h"

#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/settings.h"

#include <array>

namespace advancedsettings {

using F = AdvancedSettingsForm;

struct TableTab
{
    AdvancedTable table;
    ControlName control;
    const char* tab; // the page's widget name
};

// The one place that ties a table to its list control and its tab; building, filling, editing and
// focus all go through it.
constexpr std::array<TableTab, 3> kTables { {
    { AdvancedTable::Competition, F::CompValues, "CompetitionTab" },
    { AdvancedTable::Preferences, F::CfgValues, "PreferencesTab" },
    { AdvancedTable::Debug, F::DebugValues, "DebugTab" },
} };

// Null for a control that is not one of the three lists; the event handlers use that to leave
// other controls alone.
const TableTab* byControl(const std::string& name)
{
    for (const TableTab& t : kTables)
        if (name == t.control)
            return &t;
    return nullptr;
}

} // namespace advancedsettings

const std::vector<DialogRow<Competition>>& AdvancedSettingsForm::rows()
{
    using dialogrows::field;
    using C = Competition;
    using F = AdvancedSettingsForm;
    static const std::vector<DialogRow<C>> table = {
        field<C>("Start", F::StartMemo, "", {}),
        field<C>("Competition", F::CompValues, "", {}),
        field<C>("Preferences", F::CfgValues, "", {}),
        field<C>("Debug", F::DebugWarningLbl, "", {}),
        field<C>("Debug", F::DebugValues, "", {}),
    };
    return table;
}

ControlName AdvancedSettingsForm::tableControl(AdvancedTable table)
{
    for (const auto& t : advancedsettings::kTables)
        if (t.table == table)
            return t.control;
    return CompValues;
}

const char* AdvancedSettingsForm::warningText()
{
    return "*ADVANCED SETTINGS.*\n"
           "\n"
           "This function is available in English only.\n"
           "\n"
           "*Working with this function is extremely tricky and can corrupt your competition. Don't change values "
           "if you're not very sure what you're doing.* If you came here by accident, leave at once with the "
           "/Close/ button.\n"
           "\n"
           "Please read the help section on advanced features first. The /Competition/ tab changes advanced "
           "competition settings, the /Preferences/ tab advanced preferences. Beware that while some checks on the "
           "data entered are performed, you may still be able to enter invalid data.\n"
           "\n"
           "Talvik Software does and can not guarantee the correct working of Ovrando when values were tampered "
           "with using this function, or with an external XML editor.";
}

// Each mark flips its style and is dropped from the text, so bold and italic may overlap and
// neither mark can appear as a character. "a *bc* /d/" becomes "a bc d" with bold at 2 for 2
// characters and italic at 5 for 1.
void AdvancedSettingsForm::setMarkedText(ControlState& memo, const std::string& marked)
{
    std::string text;
    std::vector<TextStyle> styles;
    bool bold = false, italic = false;
    for (const char c : marked) {
        if (c == '*' || c == '/') {
            (c == '*' ? bold : italic) = !(c == '*' ? bold : italic);
            continue;
        }
        // A character extends the last stretch when it has the same style.
        if ((bold || italic)
            && (styles.empty() || styles.back().start + styles.back().length != text.size()
                || styles.back().bold != bold || styles.back().italic != italic))
            styles.push_back({ text.size(), 0, bold, italic });
        // Plain characters get no stretch, which leaves a gap: "*a*b*c*" gives two bold stretches,
        // at 0 and at 2.
        if (bold || italic)
            ++styles.back().length;
        // Appended last, because text.size() above has to be the position of this very character.
        text += c;
    }
    memo.items.clear();
    size_t from = 0;
    // The styles' positions refer to the undivided text, where each line break counts as one
    // character.
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        memo.items.push_back(text.substr(from, at - from));
    // The rest after the last break is a line too, even when empty, so the memo gets at least one.
    memo.items.push_back(text.substr(from));
    memo.styles = styles;
}

AdvancedSettingsForm::AdvancedSettingsForm()
{
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
    declareRows(controls, rows());
    controls.add(DebugTab);
    controls.add(CloseBtn).label = "Close";
    controls.add(ppOK).label = "OK";
    controls.add(ppClose).label = "Close";
    controls.setText(DebugWarningLbl, "Don't change debug settings unless explicitly adviced by Talvik Software!");
    ControlState& memo = controls[StartMemo];
    memo.readOnly = true;
    setMarkedText(memo, warningText());
    for (const auto& t : advancedsettings::kTables) {
        ControlState& list = controls[t.control];
        list.columns = { "Name", "Value" };
        list.editColumn = valueColumn;
        list.index = 0;
        // The rows are created here with empty values; onShow only fills them by index and adds
        // none.
        for (const AdvancedOption& o : advancedOptions(t.table))
            list.rows.push_back({ o.name, "" });
    }
    // Enter stores a cell; the characters never accepted in names are not
    // typed.
    keyRules.enterInList = false;
    keyRules.dropProhibited = true;
}

void AdvancedSettingsForm::init(Competition& c)
{
    // Only the address is kept, so the competition must stay alive while the form uses it.
    comp = &c;
}

AdvancedOwners AdvancedSettingsForm::owners() const
{
    // comp is null until init has run, so callers test it before they reach for a competition
    // field.
    return { comp, theSettings, &*theCountryList };
}

void AdvancedSettingsForm::onShow()
{
    // Without a competition no list is filled, not even the preferences.
    if (comp) {
        const AdvancedOwners own = owners();
        for (const auto& t : advancedsettings::kTables) {
            ControlState& list = controls[t.control];
            const auto options = advancedOptions(t.table);
            for (size_t r = 0; r < options.size(); ++r)
                list.rows[r][valueColumn] = advancedValueText(options[r], own);
            list.editing = false;
        }
    }
    enableButtons();
    OkCancelForm::onShow();
}

void AdvancedSettingsForm::processChange(AdvancedTable table, int row)
{
    ControlState& list = controls[tableControl(table)];
    const auto options = advancedOptions(table);
    // A list without a selection passes -1. The sign is tested before the cast, which would turn
    // -1 into a huge index.
    if (!comp || row < 0 || size_t(row) >= options.size())
        return;
    const AdvancedOption& option = options[size_t(row)];
    const AdvancedOwners own = owners();
    std::string& cell = list.rows[size_t(row)][valueColumn];
    // The && keeps refused text from being stored, where an unreadable number would become 0.
    // changed is true only if the field now holds a different value.
    const bool changed = advancedValueAccepted(option, own, cell) && storeAdvancedValue(option, own, cell);
    // Rewritten from the field in either case: refused text gives way to the old value, and
    // accepted text takes its standard form, such as 1F to 001F.
    cell = advancedValueText(option, own);
    if (changed && option.owner == AdvancedOwner::Competition)
        comp->markChanged();
    // The country list's priority is read from the settings at every start:
    // they keep what was typed, or it would last only until the program ends.
    if (changed && option.owner == AdvancedOwner::Countries)
        theSettings->fedCodePrio = theCountryList->priority;
    enableButtons();
}

void AdvancedSettingsForm::cellEdited(const std::string& name, int row, bool byEnter)
{
    const auto* t = advancedsettings::byControl(name);
    if (!t)
        return;
    processChange(t->table, row);
    // After Enter the same cell stays open for editing, now with the rewritten text.
    if (byEnter) {
        ControlState& list = controls[name];
        list.index = row;
        list.editing = true;
    }
}

bool AdvancedSettingsForm::listKey(const std::string& name, const DialogKey& key)
{
    const auto* t = advancedsettings::byControl(name);
    if (!t || key.kind != DialogKey::Enter)
        return false;
    ControlState& list = controls[name];
    processChange(t->table, list.index);
    // Editing goes on only if a row is selected; with index -1 processChange has done nothing
    // either.
    list.editing = list.index >= 0;
    return true;
}

void AdvancedSettingsForm::clicked(const std::string& name)
{
    // Cancel only ends the window; cells already stored keep their new values.
    if (name == CloseBtn || name == ppClose)
        modalResult = ModalResult::Cancel;
    enableButtons();
}

void AdvancedSettingsForm::tabShown(const std::string& tab)
{
    OkCancelForm::tabShown(tab);
    focus();
}

void AdvancedSettingsForm::enableButtons()
{
    // Set again after each show, click and edit, so the tab follows the setting while the window
    // is open.
    controls.show(DebugTab, theSettings->showDebugTab);
}

void AdvancedSettingsForm::focus()
{
    // On a tab without a list, such as the start page, focusName stays as it was.
    for (const auto& t : advancedsettings::kTables)
        if (currentTab == t.tab)
            focusName = t.control;
}
