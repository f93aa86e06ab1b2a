/*
 * Runs the shared behaviour of record dialogs: it turns keys and button clicks into validating,
 * storing, walking and removing records. A key goes through formKey, where the focused control's
 * own handling precedes the common rules, and an Enter or Escape that survives them ends in
 * handleButton like a click. Storing steps check the button's state, then validForm, then go
 * through storeRecord before initAt loads another record. The control states are shared by all of
 * this, and texts kept from a language file are laid over them by putKeptTexts.
 */
#include "forms/recorddialog.h"

#include "competition/competition.h"
#include "foundation/tools.h"

const char* buttonName(DialogButton b)
{
    using F = RecordDialogForm;
    switch (b) {
    case DialogButton::Ok:
        return F::OkBtn.text;
    case DialogButton::Cancel:
        return F::CancelBtn.text;
    case DialogButton::Previous:
        return F::PrevBtn.text;
    case DialogButton::Next:
        return F::NextBtn.text;
    case DialogButton::Add:
        return F::AddBtn.text;
    case DialogButton::Remove:
        return F::RemBtn.text;
    case DialogButton::Edit:
        return F::EditBtn.text;
    case DialogButton::Swap:
        return F::SwapColBtn.text;
    }
    return "";
}

KeyAction dialogKeyAction(const DialogKey& key, FocusKind focus, const DialogKeyRules& rules)
{
    switch (key.kind) {
    case DialogKey::Enter:
        // With default rules Enter in a drop-down list or a list view falls through to OK; a rich
        // edit and an open cell keep it whatever the rules say.
        if (focus == FocusKind::RichEdit || focus == FocusKind::Cell
            || (focus == FocusKind::DropDown && !rules.enterInDropDown)
            || (focus == FocusKind::List && !rules.enterInList))
            return KeyAction::Pass;
        return KeyAction::Ok;
    case DialogKey::LineFeed:
        return focus == FocusKind::RichEdit ? KeyAction::TypeBlank : KeyAction::Pass;
    case DialogKey::Escape:
        return focus == FocusKind::Cell ? KeyAction::Pass : KeyAction::Cancel;
    case DialogKey::Space:
        return focus == FocusKind::DropDown ? KeyAction::ToggleDropDown : KeyAction::Pass;
    case DialogKey::Character:
        // A result of 0 from clearProhibitedKey means the character is refused.
        if (rules.dropProhibited && theTools.clearProhibitedKey(key.ch) == 0)
            return KeyAction::Drop;
        return KeyAction::Pass;
    case DialogKey::Tab:
    case DialogKey::Backspace:
    case DialogKey::Delete:
    case DialogKey::Other:
        break;
    }
    return KeyAction::Pass;
}

RecordDialogForm::RecordDialogForm()
{
    // Edit and Swap get no control here, so buttonEnabled answers false for them unless a form
    // adds their controls.
    for (DialogButton b : { DialogButton::Ok, DialogButton::Cancel, DialogButton::Previous, DialogButton::Next,
             DialogButton::Add, DialogButton::Remove })
        controls.add(buttonName(b), ControlKind::Button);
}

RecordDialogForm::~RecordDialogForm() = default;

OkCancelForm::OkCancelForm()
{
    for (DialogButton b : { DialogButton::Previous, DialogButton::Next, DialogButton::Add, DialogButton::Remove })
        controls.remove(buttonName(b));
}

void RecordDialogForm::keepText(const std::string& name, TextPart part, int index, const std::string& text)
{
    // Name, part and index together form the key, so a repeated text overwrites its entry and the
    // list holds one entry per key.
    for (KeptText& k : keptTexts)
        if (k.name == name && k.part == part && k.index == index) {
            k.text = text;
            return;
        }
    keptTexts.push_back({ name, part, index, text });
}

std::optional<std::string> RecordDialogForm::keptText(const std::string& name, TextPart part, int index) const
{
    // A kept text wins even while the control or column does not exist yet.
    for (const KeptText& k : keptTexts)
        if (k.name == name && k.part == part && k.index == index)
            return k.text;
    if (!controls.has(name))
        return std::nullopt;
    const ControlState& st = controls.at(name);
    switch (part) {
    case TextPart::Caption:
        return st.text;
    case TextPart::Column:
        if (index >= 0 && size_t(index) < st.columns.size())
            return st.columns[size_t(index)];
        return std::nullopt;
    case TextPart::Hint:
        return st.hint;
    }
    return std::nullopt;
}

void RecordDialogForm::putKeptTexts()
{
    for (const KeptText& k : keptTexts) {
        // The entry stays in keptTexts, so it can still be applied on a later run, once the
        // control exists.
        if (!controls.has(k.name))
            continue;
        ControlState& st = controls[k.name];
        switch (k.part) {
        case TextPart::Caption:
            st.text = k.text;
            break;
        case TextPart::Column:
            // The sign is tested before the cast, since -1 as size_t would be a huge number. With
            // 3 columns, index 3 is skipped.
            if (k.index >= 0 && size_t(k.index) < st.columns.size())
                st.columns[size_t(k.index)] = k.text;
            break;
        case TextPart::Hint:
            st.hint = k.text;
            break;
        }
    }
}

void RecordDialogForm::onShow()
{
    retIdx = -1;
    modalResult = ModalResult::None;
    focus();
}

void RecordDialogForm::storeRecord()
{
    // store() stands first so that it runs even when comp is null.
    if (store() && comp)
        comp->markChanged();
    retIdx = actIdx;
    addSpace = 0;
}

bool RecordDialogForm::buttonEnabled(DialogButton b) const
{
    const char* name = buttonName(b);
    return controls.has(name) && controls.at(name).enabled && controls.at(name).visible;
}

void RecordDialogForm::enableRecordButtons(bool ok, bool mayAdd, bool mayRemove)
{
    const int count = recordCount();
    controls.enable(OkBtn, ok);
    controls.enable(CancelBtn, true);
    // With 3 records, Next is off at index 2; on a new record at index 3 it is off too, while
    // Previous is on.
    controls.enable(NextBtn, ok && actIdx + 1 < count);
    controls.enable(PrevBtn, ok && actIdx > 0);
    controls.enable(AddBtn, ok && mayAdd);
    // Independent of ok, so a record with invalid input can still be removed.
    controls.enable(RemBtn, mayRemove);
}

void RecordDialogForm::refresh(int idx)
{
    if (refreshList)
        refreshList(idx >= 0 && idx < recordCount() ? listIndex(idx) : -1);
}

int RecordDialogForm::indexAfterRemove(int idx, int count)
{
    // count is taken after the removal: removing index 2 of 3 leaves 2 and gives 1; removing the
    // sole record gives 0, which equals count and so means a new record.
    if (idx < count)
        return idx;
    return count > 0 ? count - 1 : 0;
}

void RecordDialogForm::handleButton(DialogButton b)
{
    switch (b) {
    case DialogButton::Cancel:
        // No validation and no undo: records already stored by Previous, Next or Add stay stored.
        modalResult = ModalResult::Cancel;
        break;
    case DialogButton::Ok:
        if (buttonEnabled(b) && validForm()) {
            storeRecord();
            modalResult = ModalResult::Ok;
        }
        break;
    case DialogButton::Previous:
    case DialogButton::Next:
        if (buttonEnabled(b) && validForm()) {
            storeRecord();
            // Selects the record just stored, before initAt moves the dialog on.
            refresh(actIdx);
            initAt(b == DialogButton::Previous ? actIdx - 1 : actIdx + 1);
            focus();
        }
        break;
    case DialogButton::Add:
        if (buttonEnabled(b) && validForm()) {
            storeRecord();
            refresh(actIdx);
            // The count is read after the store, so it includes a record just appended: storing a
            // new one at index 3 continues at 4. If no further one is allowed, the stored record
            // stays shown.
            if (mayAddAnother())
                initAt(recordCount());
            focus();
        }
        break;
    case DialogButton::Remove:
        // Removing skips validForm and storeRecord, so the change mark is set here and retIdx
        // keeps its value.
        if (buttonEnabled(b) && removeRecord()) {
            if (comp)
                comp->markChanged();
            const int idx = indexAfterRemove(actIdx, recordCount());
            refresh(idx);
            initAt(idx);
            focus();
        }
        break;
    case DialogButton::Edit:
    case DialogButton::Swap:
        break;
    }
    enableButtons();
}

void RecordDialogForm::changed(const std::string&)
{
    enableButtons();
}

void RecordDialogForm::left(const std::string&)
{
}

void RecordDialogForm::clicked(const std::string&)
{
    enableButtons();
}

void RecordDialogForm::listDoubleClicked(const std::string&)
{
}

bool RecordDialogForm::listKey(const std::string&, const DialogKey&)
{
    return false;
}

KeyAction RecordDialogForm::controlKey(const std::string&, const DialogKey&)
{
    return KeyAction::Pass;
}

void RecordDialogForm::cellEdited(const std::string&, int, bool)
{
}

void RecordDialogForm::tabShown(const std::string& tab)
{
    currentTab = tab;
}

std::map<std::string_view, std::string*> RecordDialogForm::windowStrings()
{
    return {};
}

KeyAction RecordDialogForm::formKey(const DialogKey& key, FocusKind focus, const std::string& focused)
{
    if (!focused.empty() && controls.has(focused))
        if (const KeyAction own = controlKey(focused, key); own != KeyAction::Pass)
            return own;
    // The limit of 128 precedes the cast to char, which could otherwise turn character 321 into
    // 65, an 'A', and refuse the wrong key. An empty focused name must not match the default empty
    // refusedIn.
    if (key.kind == DialogKey::Character && !focused.empty() && focused == keyRules.refusedIn && key.ch < 128
        && keyRules.refusedChars.find(char(key.ch)) != std::string::npos)
        return KeyAction::Drop;
    const KeyAction a = dialogKeyAction(key, focus, keyRules);
    if (a == KeyAction::Ok) {
        // Runs before handleButton so that validForm and store see the adjusted values. The key
        // still counts as Ok when validation then fails.
        beforeEnter();
        handleButton(DialogButton::Ok);
    } else if (a == KeyAction::Cancel)
        handleButton(DialogButton::Cancel);
    return a;
}
