#pragma once

#include "forms/dialogcontrols.h"

#include <QString>
#include <functional>

class QObject;
class QWidget;

// The widget of each kind of control, bound in this one place for every
// window that shows control states (the record dialogs, the Competition
// tab): how it is made, how it shows a state and how the user's entry goes
// back into the state.
//
//   Edit         QLineEdit: text; hint as grey text; read-only; a masked one
//                shows "*" for each character (a password)
//   WholeNumber, Number, Percentage
//                TNumEdit (forms/ui/numedit.h): text, limits, decimals
//   CheckBox     QCheckBox (QRadioButton when declared radio): checked; a
//                caption that follows the text
//   Choice       QComboBox: items (refilled only when they differ), index; as
//                wide as its longest item
//   Date         QDateEdit with its calendar: date; 0 (no date) is shown blank
//   RichEdit     QTextEdit (forms/ui/richedit.h): the lines as items; read-only;
//                the stretches of its styles bold or italic
//   List         TListViewEx over a QStandardItemModel: the columns as
//                headers and the rows, or without columns the items in one
//                column without a header; index the current row; the scroll
//                position kept; each column as wide as its header and cells;
//                the cells of the edit column open for typing (a key or a
//                double click opens the current row's), their texts and
//                whether one is open (editing) collected; with multiSelect
//                (declared) any number of rows selected (Ctrl, Shift, a
//                drag), each change reported, refilled only when its
//                contents differ and never scrolled to its current row
//   Button       QPushButton (never a dialog's default button)
//   Label        QLabel: text, hint as tool tip while hintShown
//   ShortcutKey  QKeySequenceEdit of one key with its modifiers: the text is
//                the shortcut code in decimals (forms/shortcutcode.h); a
//                code the table cannot show shows no key and comes back
//                unchanged while the user types none
//
// What is no matter of the kind (enabled, visible, focus, the labels beside
// a control) stays with the window, and so does whether a report reaches the
// form while the window shows states.

// What a side does its own way.
struct ControlWidgetStyle
{
    // Number fields take their limits, decimals and checking from every
    // state shown (the Competition tab, where they follow the competition);
    // false: from the state they are made with (the dialogs: as the form
    // declared them), except a percentage, whose limits follow a setting.
    bool limitsWhenShown = false;
    // Edits, number fields, dates and shortcut keys report editingFinished
    // as a change (the tab); false: none (a dialog reports leaving a control
    // through its event filter).
    bool editsReportFinished = false;
    // A choice reports the user's pick (activated: the tab); false: every
    // change of its index (currentIndexChanged: the dialogs).
    bool choiceReportsPick = false;
    // An edit's text is replaced only where it differs, so that the caret
    // stays (the dialogs); false: always.
    bool keepSameText = false;
    // A button's and a label's caption follow the state's text where it has
    // one (the tab); false: a label shows the state's text whatever it is,
    // a button keeps the caption it was made with (the dialogs) unless its
    // state's captionFollowsText says otherwise.
    bool captionsFollowText = false;
    // A list asks for the room its columns and up to TListViewEx's most
    // shown rows take (the dialogs, which open at the size their contents
    // need); false: it takes the room its window gives it.
    bool listsShowContents = false;

    // The record dialogs' way and the Competition tab's, as each flag says.
    static const ControlWidgetStyle dialogs;
    static const ControlWidgetStyle competitionTab;
};

inline const ControlWidgetStyle ControlWidgetStyle::dialogs { .limitsWhenShown = false,
    .editsReportFinished = false,
    .choiceReportsPick = false,
    .keepSameText = true,
    .captionsFollowText = false,
    .listsShowContents = true };
inline const ControlWidgetStyle ControlWidgetStyle::competitionTab { .limitsWhenShown = true,
    .editsReportFinished = true,
    .choiceReportsPick = true,
    .keepSameText = false,
    .captionsFollowText = true,
    .listsShowContents = false };

// What a control reports of the user; either may be empty.
struct ControlEvents
{
    // The connections last as long as this object (the window, which cuts
    // them before its form goes) and the widget; null: the widget.
    QObject* context = nullptr;
    // A change of the value (which signal: the style), a button's click.
    std::function<void()> changed;
    // A list's row double-clicked.
    std::function<void()> doubleClicked;
    // A list's cell of its edit column left after typing (its text given
    // back to the model): its row, and whether Enter left it. Escape, which
    // drops what was typed, reports nothing.
    std::function<void(int row, bool byEnter)> cellEdited;
    // Each editor a list opens on a cell, as it is made (the window's key
    // rules watch it).
    std::function<void(QWidget* editor)> cellEditorMade;
};

// The widget of a control of kind `kind` made in parent. declared: the
// control's state as its form declared it (a number field's decimals and
// limits, where the style takes them when made); caption: the text of a
// check box, button or label.
QWidget* makeControlWidget(ControlKind kind, QWidget* parent, const ControlState& declared, const QString& caption,
    const ControlWidgetStyle& style, const ControlEvents& events);
// The state st shown in w, made for kind: its value, items, limits, hint and
// read-only as the kind shows them.
void showControlWidget(ControlKind kind, QWidget* w, const ControlState& st, const ControlWidgetStyle& style);
// The user's entry in w, made for kind, into st: text, tick, selection,
// date, lines or shortcut code.
void collectControlWidget(ControlKind kind, QWidget* w, ControlState& st);
