#pragma once

#include "foundation/datetime.h"

#include <map>
#include <string>
#include <vector>

// The kinds of control a dialog binds to its form object.
enum class ControlKind
{
    Edit, // single-line text
    NumEdit, // number field (dialogs/ui TNumEdit); its text is the value typed
    CheckBox,
    Choice, // drop-down list: items, one selected (index, -1 none)
    Date,
    RichEdit, // multi-line note: items are its lines
    List, // list view: columns are the headers, rows the cells, index the selected row
    Button,
    Label, // text, with a hint shown while hintShown
};

// What one control of a dialog holds and shows, as its widget would. The form
// object keeps the dialog's rules over these states; the window shows the
// states and writes the user's input back into them before each action, so
// the rules are tested without a screen.
struct ControlState
{
    ControlKind kind = ControlKind::Edit;
    std::string text; // edit and number text; caption of a check box, button or label
    bool checked = false;
    int index = -1; // Choice, List: selected position, -1 none
    DateTime date = 0;
    std::vector<std::string> items; // Choice: entries; RichEdit: lines
    std::vector<std::string> columns; // List: headers
    std::vector<std::vector<std::string>> rows; // List: cells
    std::string hint; // tool tip; for an edit the grey text shown while it is empty
    bool hintShown = false;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool tabStop = true;
};

// A dialog's controls by name (the names are the widgets' object names).
class DialogControls
{
public:
    // The control name; made with kind k on first use.
    ControlState& add(const std::string& name, ControlKind k);
    ControlState& operator[](const std::string& name);
    const ControlState& at(const std::string& name) const;
    bool has(const std::string& name) const
    {
        return states.count(name) > 0;
    }
    const std::map<std::string, ControlState>& all() const
    {
        return states;
    }

    // Shortcuts over a named control.
    const std::string& text(const std::string& name) const
    {
        return at(name).text;
    }
    void setText(const std::string& name, const std::string& t)
    {
        (*this)[name].text = t;
    }
    int index(const std::string& name) const
    {
        return at(name).index;
    }
    bool checked(const std::string& name) const
    {
        return at(name).checked;
    }
    bool enabled(const std::string& name) const
    {
        return at(name).enabled;
    }
    void enable(const std::string& name, bool on)
    {
        (*this)[name].enabled = on;
    }
    void show(const std::string& name, bool on)
    {
        (*this)[name].visible = on;
    }

    // The number typed in a number field: dflt when the text is not a number.
    double number(const std::string& name, double dflt) const;
    long long whole(const std::string& name, long long dflt) const;
    // The decimal text of a number as the dialogs show it ("2.5", "0").
    static std::string numberText(double v);

private:
    std::map<std::string, ControlState> states;
};
