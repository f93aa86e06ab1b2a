#pragma once

#include "foundation/datetime.h"

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kinds of control a form binds to its window: the dialogs', the
// Competition tab's and the preferences pages' alike.
enum class ControlKind
{
    Edit, // single-line text
    WholeNumber, // number field of integers (dialogs/ui TNumEdit); its text is the value typed
    Number, // number field of reals, shown with decimals
    Percentage, // number field of a fraction, shown as a percentage by setting
    CheckBox,
    Choice, // drop-down list: items, one selected (index, -1 none)
    Date,
    RichEdit, // multi-line note: items are its lines
    List, // list view: columns are the headers, rows the cells, index the selected row
          // (a list without columns shows items)
    Button,
    Label, // text, with a hint shown while hintShown; also a part of a window shown or hidden (a tab)
    ShortcutKey, // a key with its modifiers; its text is the shortcut code in decimals (forms/shortcutcode.h)
};

// The kind's name as a window's binding check reports it ("Edit" ...).
const char* controlKindName(ControlKind k);
// An edit whose text is a number.
inline bool isNumberKind(ControlKind k)
{
    return k == ControlKind::WholeNumber || k == ControlKind::Number || k == ControlKind::Percentage;
}

// A control's name with its kind, declared once as a constant in the form's
// header (`static constexpr ControlName RoundName { "RoundName", ControlKind::Edit };`)
// and used by form, window and tests alike: a misspelt name does not compile,
// and a window that makes the control as another kind is refused when it is
// built.
struct ControlName
{
    const char* text;
    ControlKind kind;

    operator std::string() const
    {
        return text;
    }
    constexpr std::string_view view() const
    {
        return text;
    }
};

// In a window's label names (RecordDialogWindow::nameLabels): a control's
// label that has no object name, which no language file reaches.
inline constexpr const char* kUnnamedLabel = "";

// The object name of the label of control `control` wherever a window gives
// it no name of its own (a dialog's nameLabels, the Competition tab's list of
// label names): "<control>Lbl", "Boards" -> "BoardsLbl". Language files and
// the copied texts reach a label by its object name, and the enabling rules
// name a control's label by it.
inline std::string labelObjectName(std::string_view control)
{
    return std::string(control) + "Lbl";
}

inline bool operator==(const std::string& s, const ControlName& n)
{
    return s == n.view();
}
// The name, as messages and test reports show it.
std::ostream& operator<<(std::ostream& out, const ControlName& n);

// A stretch of a rich edit's text shown bold or italic: `length` bytes from
// byte `start` of its lines joined by line breaks (UTF-8, whole characters).
struct TextStyle
{
    size_t start = 0;
    size_t length = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

// What one control holds and shows, as its widget would. The form object
// keeps the window's rules over these states; the window shows the states
// and writes the user's input back into them before each action, so the
// rules are tested without a screen.
struct ControlState
{
    ControlKind kind = ControlKind::Edit;
    std::string text; // edit and number text, a shortcut's code; caption of a check box, button or label
    bool checked = false;
    int index = -1; // Choice, List: selected position, -1 none
    DateTime date = 0;
    std::vector<std::string> items; // Choice: entries; RichEdit: lines; List without columns: its entries
    std::vector<std::string> columns; // List: headers
    std::vector<std::vector<std::string>> rows; // List: cells
    // List: the column whose cells the user types in (-1: none); what he
    // typed comes back in rows. editing: the current row's cell of that
    // column is open for typing.
    int editColumn = -1;
    bool editing = false;
    // List: any number of rows selected at once (Ctrl and Shift clicks, a
    // drag, Space); selected holds one flag per row (missing: unselected),
    // index stays the current row. Declared before the window is made.
    bool multiSelect = false;
    std::vector<bool> selected;
    // List without columns: each entry carries a check box the user ticks;
    // checks holds one flag per entry (missing: unticked), and a tick is a
    // change of the list. Declared before the window is made.
    bool checkable = false;
    std::vector<bool> checks;
    std::vector<TextStyle> styles; // RichEdit: stretches shown bold or italic, the rest plain
    std::string hint; // tool tip; for an edit the grey text shown while it is empty
    bool hintShown = false;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool tabStop = true;
    // Button: its caption is its text wherever it has one, in the dialogs
    // too (a caption that follows the competition, such as a result's
    // notation); false: as the window's style says.
    bool captionFollowsText = false;
    int maxLength = 0; // Edit: the most characters it takes (0: no limit of its own)
    bool masked = false; // Edit: a secret, each typed character shown as '*'
    // CheckBox: drawn as a radio button of a choice of several; the form
    // keeps exactly one of them checked (a click never unchecks one itself).
    bool radio = false;
    double low = 0; // number fields: the limits (low == high: none)
    double high = 0;
    int decimals = 0; // Number, Percentage: the shown precision
    // The caption of the control's label; on the Competition tab set only
    // when it follows the competition (the "Other" absence scores are named
    // as their absences), empty there: the label as placed.
    std::string label;
};

// Controls' states by name, as the Competition tab and the preferences pages
// keep them.
using ControlStates = std::map<std::string, ControlState>;

// A dialog's controls by name (the names are the widgets' object names).
class DialogControls
{
public:
    // The control name; made with kind k on first use. A name declared as
    // another kind throws std::logic_error.
    ControlState& add(const std::string& name, ControlKind k);
    ControlState& add(ControlName name)
    {
        return add(name, name.kind);
    }
    // A number field's shown decimals and its limits.
    void limit(const std::string& name, int decimals, double low, double high)
    {
        ControlState& st = (*this)[name];
        st.decimals = decimals;
        st.low = low;
        st.high = high;
    }
    // The control dropped (a form that has no use for one its base declares).
    void remove(const std::string& name)
    {
        states.erase(name);
    }
    // The state of a declared control; an undeclared name throws
    // std::out_of_range.
    ControlState& operator[](const std::string& name);
    const ControlState& at(const std::string& name) const;
    bool has(const std::string& name) const
    {
        return states.count(name) > 0;
    }
    const ControlStates& all() const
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
    // The number a number field's text stands for (a whole number for
    // WholeNumber and ShortcutKey); none when it is no number.
    std::optional<double> typedNumber(const std::string& name) const;
    // The number a text stands for in a control of kind k: a whole number
    // for WholeNumber and ShortcutKey, a real for the others; none when it
    // is no number.
    static std::optional<double> parsedNumber(const std::string& text, ControlKind k);
    // The decimal text of a number as the dialogs show it ("2.5", "0").
    static std::string numberText(double v);
    // What a Percentage control shows of the fraction it stands for: 100
    // times it while the setting showTruePerc is on (1 shows as 100), else
    // the fraction itself.
    static double percentageFactor();

private:
    ControlStates states;
};
