#pragma once

#include "dialogs/advancedoptions.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <string>
#include <vector>

class Competition;

// The advanced settings: the options of dialogs/advancedoptions.h in three
// name and value tables (the competition's, the preferences and the debug
// values, each on its tab) after a "Start" tab with a warning. A value is
// checked and stored as soon as the user leaves its cell or presses Enter in
// it; there is no Cancel, and Close (the button or the tables' pop-up menu)
// ends the window.
//
// The edit cycle of a row (processChange): a typed text the row accepts is
// stored; the cell then shows the value its field holds, so a refused text
// silently gives way to it. The competition is marked changed only when a
// value of the competition changed. Enter keeps the cell open for typing.
// Every show reads every value again from the competition of init, the
// settings and the country list. The "Debug" tab is shown only while the
// setting showDebugTab is on.
class AdvancedSettingsForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "AdvancedSettingsForm";
    static constexpr ControlName StartMemo { "StartMemo", ControlKind::RichEdit };
    static constexpr ControlName CompValues { "CompValues", ControlKind::List };
    static constexpr ControlName CfgValues { "CfgValues", ControlKind::List };
    static constexpr ControlName DebugWarningLbl { "DebugWarningLbl", ControlKind::Label };
    static constexpr ControlName DebugValues { "DebugValues", ControlKind::List };
    // The "Debug" tab's page.
    static constexpr ControlName DebugTab { "DebugTab", ControlKind::Label };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };
    // The tables' pop-up menu and its items: OK does nothing, Close closes.
    static constexpr const char* popupMenu = "AdvancedSettingsPopUp";
    static constexpr ControlName ppOK { "ppOK", ControlKind::Button };
    static constexpr ControlName ppClose { "ppClose", ControlKind::Button };
    // The column of a table's names and of its values.
    static constexpr int nameColumn = 0;
    static constexpr int valueColumn = 1;

    // The controls on their tabs, in form order.
    static const std::vector<DialogRow<Competition>>& rows();
    // The list control of a table.
    static ControlName tableControl(AdvancedTable table);
    // The warning of the "Start" tab, marked: '*' turns bold on and off, '/'
    // italics; neither is shown.
    static const char* warningText();
    // A marked text into a rich edit's lines and styles.
    static void setMarkedText(ControlState& memo, const std::string& marked);

    AdvancedSettingsForm();

    // The competition whose options the first table shows.
    void init(Competition& c);
    // Every row's value from its field, the tab shown, the focus on the
    // table of the tab in front.
    void onShow() override;
    // The edit cycle of row `row` of table with the text typed in its cell.
    void processChange(AdvancedTable table, int row);

    void cellEdited(const std::string& name, int row, bool byEnter) override;
    // Enter on a table runs the edit cycle of its current row and opens its
    // cell for typing.
    bool listKey(const std::string& name, const DialogKey& key) override;
    // Close and the pop-up menu's items.
    void clicked(const std::string& name) override;
    void tabShown(const std::string& tab) override;
    void enableButtons() override;
    // The table of the tab in front.
    void focus() override;

private:
    AdvancedOwners owners() const;
};
