#pragma once

// Adding a dialog: find its family, then write only what is its own.
// - A record editor (one record, walked with Previous, Next, Add, Remove):
//   a form deriving RecordDialogForm. Model: the round editor
//   (dialogs/roundeditform.*, dialogs/ui/roundwindow.*).
// - An option page (OK and Cancel over a set of options): a form deriving
//   OkCancelForm, its rows bound to the options. Model: the board scores
//   (dialogs/boardscoreform.*, dialogs/ui/boardscorewindow.*).
// - A list with its edit window (the competition's periods, venues ...):
//   its trait alone (forms/listdialogs.h); steps 1 to 4 are the family's.
//   Model: tests/forms/booklistfixture.h.
// - A list inside a dialog whose entries a sub-editor edits (a team's
//   members, a match's boards): a trait nested in the outer form and a
//   RecordList member (forms/recordlist.h). Model: PlayerForm::MemberList.
// Steps:
// 1. The form (dialogs/<name>form.h/.cpp, no Qt): its windowName; each
//    control once as a `static constexpr ControlName`; the controls that
//    show fields as DialogRow rows in form order with their pages
//    (forms/bindingrow.h). The constructor declares them (declareRows);
//    init(competition, ...) sets comp and loads them (loadRows); store()
//    writes them (storeRows) and answers whether anything differed: the
//    family marks the competition changed then, and sets retIdx.
//    enableButtons is enableRecordButtons(ok, mayAdd, mayRemove) and the
//    dialog's own rules.
// 2. Its test without a screen (tests/dialogs/<name>form_test.cpp): its own
//    rules as tables of cases.
// 3. The window (dialogs/ui/<name>window.h/.cpp), a RecordWindow<Form>:
//    makeTabs(rows, { pages it lays out itself }) or makePage(rows, page),
//    makeListPage<Trait>() for a list, recordButtons() or
//    okCancelButtons(), checkBinding() last. run(args...) opens it.
// 4. One line in tests/shell/ui/windowbinding_test.cpp.
// 5. Opening it: one line in shell/ui/editorwindows.cpp (see its header).
// 6. Its texts, without which no language or hints file reaches it though
//    every test passes: a row per text number of the window in the text
//    table's block of that number (texts/texttargets_*_tables.cpp, the
//    blocks listed in texts/texttargets.h): its caption, each label,
//    check box, button, tab and list column, named by the window's
//    windowName and the widget's object name (a control's label is
//    "<control>Lbl" unless the window's nameLabels names it otherwise);
//    and a row per tool tip, by the control's name, in the hint table
//    (texts/hinttargets_windows_tables.cpp). The window joins
//    makeEveryWindow in tests/shell/ui/windowedtexts_test.cpp, whose tests
//    then check that every row finds its widget and takes a file's text.

#include "forms/dialogcontrols.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Competition;

// The buttons of the record dialogs.
enum class DialogButton
{
    Ok,
    Cancel,
    Previous,
    Next,
    Add,
    Remove,
    Edit, // unlocks a locked pairing for the record being edited
    Swap,
};

// How a modal dialog closed.
enum class ModalResult
{
    None = 0, // still open
    Ok = 1,
    Cancel = 2,
};

// The name of a button's control ("OkBtn" ...).
const char* buttonName(DialogButton b);

// What has the focus when a key reaches a dialog.
enum class FocusKind
{
    Other, // an edit, a check box, a button
    DropDown, // a drop-down list
    RichEdit, // a multi-line note
    List, // a list view
    Cell, // a list's cell open for typing
};

// A key as the dialogs see it before their controls do.
struct DialogKey
{
    enum Kind
    {
        Enter, // Return or Enter without Ctrl
        LineFeed, // the line-feed character: Ctrl+Enter, or typed as such (a scanner's)
        Tab, // Tab without Shift, Ctrl or Alt
        Escape,
        Space,
        Character, // any other typed character (ch)
        Backspace,
        Delete,
        Other, // keys that type nothing (arrows, function keys ...)
    };
    Kind kind = Other;
    char32_t ch = 0;
};

// What the dialog does with a key.
enum class KeyAction
{
    Pass, // the control gets it
    Ok, // acts as OK (the key is consumed)
    Cancel,
    ToggleDropDown, // opens or closes the focused drop-down list
    TypeBlank, // a blank is typed in its place
    Drop, // swallowed
    Used, // the form acted on it (consumed): the window shows the states again
};

// The key rules every record dialog shares: Enter acts as OK unless a rich
// edit has the focus (or a drop-down list, where enterInDropDown is off, or
// a list view, where enterInList is off); a line feed typed in a rich edit
// becomes a blank; Escape acts as Cancel; a space in a drop-down list opens
// or closes it; with dropProhibited the characters never accepted in names
// are swallowed, and so are the characters of refusedChars while control
// refusedIn has the focus. In a list's cell open for typing, Enter and
// Escape end the typing (the list's cellEdited follows Enter). Tab moves
// the focus on, as the controls do.
struct DialogKeyRules
{
    bool enterInDropDown = true;
    bool enterInList = true;
    bool dropProhibited = false;
    std::string refusedIn;
    std::string refusedChars;
};
KeyAction dialogKeyAction(const DialogKey& key, FocusKind focus, const DialogKeyRules& rules);

// The record-dialog pattern: init fills the dialog from a record (or for a
// new one appended at that index); a store appends the record on its first
// store, writes every field and answers whether anything differs from what
// the record held. The family does the rest of every store in one place
// (storeRecord): the competition is marked changed only when the store
// answered a difference, so walking the records with Previous and Next
// leaves the mark as it was; retIdx becomes actIdx and addSpace 0.
// validForm runs before every store; enableButtons recomputes the enabled
// controls after every change. OK validates, stores and closes; Previous and
// Next validate, store, refresh the main window's list and move on; Add
// validates, stores and continues with a new record; Remove asks where the
// dialog asks, removes at once and shows the record now at that index, the
// one before, or a new record. Showing the dialog sets retIdx to -1.
//
// A form holds the states of its controls (controls); its window shows them
// and writes the user's input back before it calls handleButton or another
// event of the form.
class RecordDialogForm
{
public:
    // The buttons' controls (buttonName).
    static constexpr ControlName OkBtn { "OkBtn", ControlKind::Button };
    static constexpr ControlName CancelBtn { "CancelBtn", ControlKind::Button };
    static constexpr ControlName PrevBtn { "PrevBtn", ControlKind::Button };
    static constexpr ControlName NextBtn { "NextBtn", ControlKind::Button };
    static constexpr ControlName AddBtn { "AddBtn", ControlKind::Button };
    static constexpr ControlName RemBtn { "RemBtn", ControlKind::Button };
    static constexpr ControlName EditBtn { "EditBtn", ControlKind::Button };
    static constexpr ControlName SwapColBtn { "SwapColBtn", ControlKind::Button };

    RecordDialogForm();
    virtual ~RecordDialogForm();
    RecordDialogForm(const RecordDialogForm&) = delete;
    RecordDialogForm& operator=(const RecordDialogForm&) = delete;

    DialogControls controls;
    int actIdx = 0; // the record's index; for a new one the number of records
    int retIdx = -1; // -1 when shown; actIdx after every store
    // 1 while a new record is edited and not yet stored: it counts against
    // the limit of records when deciding whether Add may make another.
    int addSpace = 0;
    ModalResult modalResult = ModalResult::None;
    // The control that should have the focus (set by focus()).
    std::string focusName;
    // The main window's list refilled with record idx selected, after each
    // step that stored or removed a record; empty: nothing is refreshed.
    std::function<void(int idx)> refreshList;
    DialogKeyRules keyRules;
    // The tab page in front, by its name ("GeneralTab" ...; empty: the
    // window's first): the window brings it to the front while it is shown
    // and keeps it naming the page in front.
    std::string currentTab;

    // The dialog is shown: retIdx := -1, still open, the focus placed.
    virtual void onShow();
    // A click on one of the buttons; ends with enableButtons.
    virtual void handleButton(DialogButton b);
    // A key before the controls see it (the window reports what has the
    // focus, and its control name when it is one of the form's). The form's
    // controlKey has the first word on a key typed in one of its controls;
    // the family's key rules decide what it passes.
    KeyAction formKey(const DialogKey& key, FocusKind focus, const std::string& focused = {});

    // The controls' own events, by control name: a drop-down list or a
    // check box changed (OnChange, click), a control left (OnExit), a button
    // other than the record buttons clicked, a list row double-clicked, a key
    // typed in a list that the form's key rules passed on (true: used).
    virtual void changed(const std::string& name);
    virtual void left(const std::string& name);
    virtual void clicked(const std::string& name);
    virtual void listDoubleClicked(const std::string& name);
    virtual bool listKey(const std::string& name, const DialogKey& key);
    // A key typed in control `name`, before the key rules: Pass leaves it to
    // them; Used when the form acted on it (the window shows the states
    // again, the key goes no further); Drop swallows it. Any control, an
    // edit's Tab, Enter and line feed included (a field that takes a
    // scanner's codes ends each code on them).
    virtual KeyAction controlKey(const std::string& name, const DialogKey& key);
    // The user left a cell of list `name`'s edit column after typing in it
    // (ControlState::editColumn): row is its row, byEnter whether he left it
    // with Enter (else by moving elsewhere); the typed text is in the
    // list's rows.
    virtual void cellEdited(const std::string& name, int row, bool byEnter);
    // The user brought tab page `tab` to the front: currentTab := tab.
    virtual void tabShown(const std::string& tab);
    // The form's string fields that the texts of a language file replace,
    // by the names the text tables give them; the window exposes them when
    // it is made. None unless the form has such fields.
    virtual std::map<std::string_view, std::string*> windowStrings();

    // Texts of a language file for the captions, list headers and tips that
    // the form's states carry (a label's text, a check box's caption, a
    // list's column headers, a label's tip): the form builds such states
    // anew when it fills them, so each kept text is put on its control's
    // state again by putKeptTexts, which the window runs before it shows
    // the states. The last text kept for a part stays.
    enum class TextPart
    {
        Caption, // the control's text
        Column, // header `index` (from 0) of a list, while the list has that column
        Hint, // the control's tip
    };
    void keepText(const std::string& name, TextPart part, int index, const std::string& text);
    // The text kept for that part, else what the control's state holds
    // there; none for a column the state does not have.
    std::optional<std::string> keptText(const std::string& name, TextPart part, int index) const;
    void putKeptTexts();

    virtual void enableButtons() = 0;
    virtual void focus() = 0;

    // The competition the dialog edits (set by the form's init); null
    // before, and for dialogs that edit none.
    Competition* competition() const
    {
        return comp;
    }

    // The index shown after record idx was removed from a list now count
    // long: idx, the one before when idx is past the end, count (a new
    // record) when none is left.
    static int indexAfterRemove(int idx, int count);

protected:
    // The number of records of the list the dialog walks.
    virtual int recordCount() const = 0;
    // Fills the dialog with record idx, or a new record when idx == count.
    virtual void initAt(int idx) = 0;
    virtual bool validForm()
    {
        return true;
    }
    // Writes the dialog's values into the record, appending a new record
    // first; true when the competition's data now differs from what it was
    // (a new record always does). Called through storeRecord.
    virtual bool store() = 0;
    // Whether the record may be removed (questions asked here); then removes
    // it. The family marks the competition changed.
    virtual bool removeRecord() = 0;
    // Enter is about to act as OK: the dialog's last step on the values
    // typed (a result made to fit the minor scores ...).
    virtual void beforeEnter()
    {
    }
    // May the dialog go on with a new record after Add stored this one.
    virtual bool mayAddAnother()
    {
        return true;
    }
    // The main window's list index of record idx (the games list maps).
    virtual int listIndex(int idx) const
    {
        return idx;
    }
    // Every store goes through here: store, the competition marked changed
    // when it answered a difference, retIdx := actIdx, addSpace := 0.
    void storeRecord();
    void refresh(int idx);
    // A button's control is enabled.
    bool buttonEnabled(DialogButton b) const;
    // The record buttons of record actIdx of recordCount(): OK when ok,
    // Cancel always, Previous and Next when ok and there is a record before
    // or after, Add when ok and mayAdd, Remove when mayRemove (the caller
    // knows whether an existing record is shown and may go).
    void enableRecordButtons(bool ok, bool mayAdd, bool mayRemove);

    Competition* comp = nullptr;

private:
    struct KeptText
    {
        std::string name;
        TextPart part;
        int index;
        std::string text;
    };
    std::vector<KeptText> keptTexts;
};

// A dialog of OK and Cancel only, on the same pattern: no records to walk
// (it has no Previous, Next, Add and Remove); OK validates and stores.
class OkCancelForm : public RecordDialogForm
{
public:
    OkCancelForm();

    void enableButtons() override
    {
    }
    void focus() override
    {
    }

protected:
    int recordCount() const override
    {
        return 0;
    }
    void initAt(int) override
    {
    }
    bool removeRecord() override
    {
        return false;
    }
    // Stores nothing: a dialog whose OK writes values overrides it.
    bool store() override
    {
        return false;
    }
};
