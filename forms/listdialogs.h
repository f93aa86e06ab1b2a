#pragma once

#include "forms/bindingrow.h"
#include "forms/checkpicker.h"
#include "forms/recorddialog.h"
#include "forms/recordlist.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// A list with its own pair of windows: the list window shows the whole list
// with its tool bar (add, edit, remove, move, purge) and an OK button, and
// applies everything at once (it has no Cancel: Escape closes it as OK); the
// entry window edits one entry, walking the list with Previous and Next,
// adding with Add and removing the entry shown with Remove. A list of this
// kind is its trait (forms/recordlist.h, Form being ListDialogForm<Trait>)
// with what the pair adds:
// - listWindowName, listCaption, entryWindowName, entryCaption: the two
//   windows' object names and captions;
// - owner(c): the list's owner in competition c (null: none, as the rules of
//   a group when no group is selected);
// - rows(): the entry window's controls bound to an entry's fields, in form
//   order (one page, or several as tabs);
// - append(owner): a new default entry appended to the owner;
// - fresh(owner, idx) (default Entry(idx)): the values a new entry shows
//   before its first store.
// What differs from list to list, each with a default in
// StandaloneListTraitBase:
// - the list window: mayAdd(form) and mayChange(form) (adding; removing,
//   moving and purging); options(): rows bound to the competition's own
//   options, shown on pages of their own beside the list and stored when
//   the window closes, whichever way; listLabels() (none by default): the
//   object names of the options' labels that are not "<control>Lbl", by
//   control ("" for an unnamed one); listOkName ("OkBtn"
//   by default): the object name of the window's OK button; toolBarOk
//   (none by default): an OK button that opens the list's own tool bar.
//   A first list's toolBarOk named listOkName is the window's OK button
//   itself, which then has no place below the pages; any other closes the
//   window as the window's OK does, and the OK below the pages stays
//   unless the first list's tool bar holds it;
// - the entry window: arrange(form) (the trait's controls shown and enabled;
//   answers whether OK and Remove may be pressed), valid(form) (the check
//   before every store, which shows its own error), loaded(form, entry)
//   and stored(form, entry) (what the rows do not carry: true when the
//   store changed something), shown(form) (each showing), left(form, name)
//   (a control was left or changed); picker (none by default): a set the
//   entry window chooses from a list of names (forms/checkpicker.h), its
//   form's `picker`, which loaded and stored fill and read; focusRow (""
//   by default: the first row): the control that has the focus when the
//   entry window shows an entry; entryLabels() (none by default): the
//   object names of the labels of the entry window's controls that are not
//   "<control>Lbl", by control ("" for an unnamed one);
//   entryHeader (none by default): the entry window's heading label.
// A window of several lists (a tab each: page, pageCaption) is
// ListDialogForm<First, Others...>; the first trait names the window.
// Opening it from the main window is one registration line
// (WindowRegistry::listEditor in forms/ui/windowregistry.h).

// A label that heads a window: its object name and its text.
struct HeaderLabel
{
    const char* name;
    const char* text;
};

// What the entry window's trait allows beside the family's rules.
struct EntryRights
{
    bool ok = true; // OK (and with it Previous, Next and Add)
    bool remove = true; // Remove, for an entry shown
};

// The rules the stand-alone lists share beside those of every list.
template <class Trait> struct StandaloneListTraitBase : ListTraitBase<Trait>
{
    // The list's page in a window of several pages.
    static constexpr const char* page = "List";
    static constexpr const char* pageCaption = "";
    // The entry window's control that takes the focus ("": the first row's).
    static constexpr const char* focusRow = "";

    template <class Owner> static auto fresh(const Owner&, int idx)
    {
        return typename Trait::Entry(idx);
    }
    static const std::vector<DialogRow<Competition>>& options()
    {
        static const std::vector<DialogRow<Competition>> none;
        return none;
    }
    template <class Form> static bool mayAdd(const Form&)
    {
        return true;
    }
    template <class Form> static bool mayChange(const Form&)
    {
        return true;
    }
    template <class Form> static EntryRights arrange(Form&)
    {
        return {};
    }
    template <class Form> static bool valid(Form&)
    {
        return true;
    }
    template <class Form, class Entry> static void loaded(Form&, const Entry&)
    {
    }
    template <class Form, class Entry> static bool stored(Form&, Entry&)
    {
        return false;
    }
    template <class Form> static void shown(Form&)
    {
    }
    template <class Form> static void left(Form&, const std::string&)
    {
    }
};

// One list of a list window: its tool bar's operations and its owner.
template <class Trait> struct ListPart
{
    RecordList<Trait> list;
    typename Trait::Owner* owner = nullptr;
};

// The list window's form.
template <class... Traits> class ListDialogForm : public OkCancelForm
{
public:
    using First = std::tuple_element_t<0, std::tuple<Traits...>>;
    static constexpr const char* windowName = First::listWindowName;

    // Each list's entry window is part<T>().list.edit (the window's).
    std::tuple<ListPart<Traits>...> parts;

    template <class T> ListPart<T>& part()
    {
        return std::get<ListPart<T>>(parts);
    }
    template <class T> const ListPart<T>& part() const
    {
        return std::get<ListPart<T>>(parts);
    }

    ListDialogForm()
    {
        controls.remove(CancelBtn);
        (RecordList<Traits>::declare(controls), ...);
        (declareToolBarOk<Traits>(), ...);
        declareRows(controls, First::options());
        keyRules.enterInList = false;
    }

    // The lists of c, with no row selected, and its options.
    virtual void init(Competition& c)
    {
        comp = &c;
        ((part<Traits>().owner = Traits::owner(c)), ...);
        fillRowItems(controls, First::options(), c);
        loadRows(controls, First::options(), c);
        (RecordList<Traits>::fill(self(), part<Traits>().owner, -1), ...);
        enableButtons();
    }

    // Escape closes the window as OK: what it did is done.
    void handleButton(DialogButton b) override
    {
        RecordDialogForm::handleButton(b == DialogButton::Cancel ? DialogButton::Ok : b);
    }
    void clicked(const std::string& name) override
    {
        if ((isToolBarOk<Traits>(name) || ...)) {
            handleButton(DialogButton::Ok);
            return;
        }
        (clickedIn<Traits>(name), ...);
        enableButtons();
    }
    // Whether T's tool bar OK is the window's OK button itself.
    template <class T> static constexpr bool toolBarOkIsWindowOk()
    {
        if constexpr (requires { T::toolBarOk; })
            return std::string_view(T::toolBarOk.text) == std::string_view(First::listOkName);
        else
            return false;
    }
    void listDoubleClicked(const std::string& name) override
    {
        ((name == Traits::tools.list ? clicked(Traits::tools.edit) : void()), ...);
    }
    // Every key typed in a list is the list's: Enter edits the selected
    // entry, Backspace and Delete remove it (as their buttons would), other
    // characters go to the trait's key; keys that type nothing (the arrows)
    // move in the list.
    bool listKey(const std::string& name, const DialogKey& key) override
    {
        return (keyIn<Traits>(name, key) || ...);
    }
    void enableButtons() override
    {
        (RecordList<Traits>::enable(self(), part<Traits>().owner,
             part<Traits>().owner != nullptr && Traits::mayAdd(self()), Traits::mayChange(self()), true),
            ...);
    }
    void focus() override
    {
        focusName = First::tools.list.text;
    }

protected:
    // The options stored on every close.
    bool store() override
    {
        return comp && storeRows(controls, First::options(), *comp);
    }

private:
    // The tool bar OK buttons beside the window's own OK.
    template <class T> void declareToolBarOk()
    {
        if constexpr (requires { T::toolBarOk; })
            if (!toolBarOkIsWindowOk<T>())
                controls.add(T::toolBarOk).label = "OK";
    }
    template <class T> bool isToolBarOk(const std::string& name) const
    {
        if constexpr (requires { T::toolBarOk; })
            return !toolBarOkIsWindowOk<T>() && name == T::toolBarOk;
        else
            return false;
    }
    // The trait's form: this very object (a window of its own derives from
    // ListDialogForm, and its traits name the derived form).
    typename First::Form& self()
    {
        return static_cast<typename First::Form&>(*this);
    }
    template <class T> void clickedIn(const std::string& name)
    {
        ListPart<T>& p = part<T>();
        if (p.owner && p.list.isTool(name) && controls.enabled(name))
            p.list.act(self(), *comp, *p.owner, name, p.list.selected(self(), p.owner));
    }
    template <class T> bool keyIn(const std::string& name, const DialogKey& key)
    {
        if (name != T::tools.list)
            return false;
        ListPart<T>& p = part<T>();
        switch (key.kind) {
        case DialogKey::Enter:
            clicked(T::tools.edit);
            return true;
        case DialogKey::Backspace:
        case DialogKey::Delete:
            clicked(T::tools.remove);
            return true;
        case DialogKey::Character:
        case DialogKey::Space:
            if (p.owner)
                p.list.key(self(), *comp, *p.owner, key);
            return true;
        default:
            return false;
        }
    }
};

// The entry window's form: Id (the entry's number, read-only) and the
// trait's rows. A new entry is appended on its first store; a store counts
// as a change when a field differs. Enter acts as OK except in a drop-down
// list, where it is the list's.
template <class Trait> class ListEntryForm : public RecordDialogForm
{
public:
    using Owner = typename Trait::Owner;
    using Entry = typename Trait::Entry;
    static constexpr const char* windowName = Trait::entryWindowName;
    static constexpr ControlName Id { "Id", ControlKind::Edit };

    static constexpr bool hasPicker = requires
    {
        Trait::picker;
    };

    Owner* owner = nullptr;
    Entry* actEntry = nullptr; // null while a new entry has not been stored
    CheckPicker picker { pickerControls() };

    ListEntryForm()
    {
        ControlState& id = controls.add(Id);
        id.label = "Number:";
        id.readOnly = true;
        declareRows(controls, Trait::rows());
        if constexpr (hasPicker)
            picker.declare(controls);
        keyRules.dropProhibited = true;
        keyRules.enterInDropDown = false;
    }

    // Fills the window from entry e of o; null: a new entry to be appended
    // at index idx, the list's count.
    void init(Competition& c, Owner& o, Entry* e, int idx)
    {
        comp = &c;
        owner = &o;
        actEntry = e;
        actIdx = idx;
        addSpace = e ? 0 : 1;
        controls.setText(Id, std::to_string(idx + 1));
        fillRowItems(controls, Trait::rows(), c);
        if (e) {
            loadRows(controls, Trait::rows(), *e);
            Trait::loaded(*this, *e);
        } else {
            const Entry shown = Trait::fresh(o, idx);
            loadRows(controls, Trait::rows(), shown);
            Trait::loaded(*this, shown);
        }
        enableButtons();
    }

    void onShow() override
    {
        Trait::shown(*this);
        RecordDialogForm::onShow();
    }
    void enableButtons() override
    {
        if (!owner)
            return;
        const EntryRights rights = Trait::arrange(*this);
        const bool mayRemove = actEntry && rights.remove && (!Trait::keepsOne || Trait::count(*owner) > 1);
        enableRecordButtons(rights.ok, rights.ok, mayRemove);
    }
    void changed(const std::string& name) override
    {
        Trait::left(*this, name);
        enableButtons();
    }
    void left(const std::string& name) override
    {
        Trait::left(*this, name);
        enableButtons();
    }
    // The trait's focusRow, else the first of its rows.
    void focus() override
    {
        if (*Trait::focusRow) {
            focusName = Trait::focusRow;
            return;
        }
        for (const auto& r : Trait::rows())
            if (!r.isPageEntry()) {
                focusName = r.name;
                return;
            }
    }

protected:
    static constexpr PickerControls pickerControls()
    {
        if constexpr (hasPicker)
            return Trait::picker;
        else
            return { { "", ControlKind::Edit }, { "", ControlKind::Button }, "", "" };
    }
    int recordCount() const override
    {
        return Trait::count(*owner);
    }
    void initAt(int idx) override
    {
        init(*comp, *owner, idx < Trait::count(*owner) ? Trait::entry(*owner, idx) : nullptr, idx);
    }
    bool validForm() override
    {
        return Trait::valid(*this);
    }
    bool store() override
    {
        const bool added = !actEntry;
        if (added)
            actEntry = &Trait::append(*owner);
        const bool fields = storeRows(controls, Trait::rows(), *actEntry);
        return Trait::stored(*this, *actEntry) || fields || added;
    }
    bool removeRecord() override
    {
        if (!actEntry || !Trait::mayRemove(*this, *owner, actIdx))
            return false;
        Trait::remove(*owner, actIdx);
        actEntry = nullptr;
        return true;
    }
};
