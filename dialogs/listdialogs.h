#pragma once

#include "dialogs/bindingrow.h"
#include "dialogs/recorddialog.h"
#include "dialogs/recordlist.h"

#include <string>
#include <vector>

// A list with its own pair of windows: the list window shows the whole list
// with its tool bar (add, edit, remove, move) and an OK button, and applies
// everything at once (it has no Cancel: Escape closes it as OK); the entry
// window edits one entry, walking the list with Previous and Next, adding
// with Add and removing the entry shown with Remove. A list of this kind is
// its trait (dialogs/recordlist.h, Form being ListDialogForm<Trait>) with
// what the pair adds:
// - listWindowName, listCaption, entryWindowName, entryCaption: the two
//   windows' object names and captions;
// - owner(c): the list's owner in competition c;
// - rows(): the entry window's controls bound to an entry's fields, in form
//   order (one page, or several as tabs);
// - append(owner): a new default entry appended to the owner;
// - fresh(owner, idx) (default Entry(idx)): the values a new entry shows
//   before its first store.
// Opening it from the main window is one registration line
// (WindowRegistry::listEditor in dialogs/ui/windowregistry.h).

// The rules the stand-alone lists share beside those of every list.
template <class Trait> struct StandaloneListTraitBase : ListTraitBase<Trait>
{
    template <class Owner> static auto fresh(const Owner&, int idx)
    {
        return typename Trait::Entry(idx);
    }
};

// The list window's form.
template <class Trait> class ListDialogForm : public OkCancelForm
{
public:
    using Owner = typename Trait::Owner;
    static constexpr const char* windowName = Trait::listWindowName;

    // The entry window is list.edit (the window's).
    RecordList<Trait> list;
    Owner* owner = nullptr;

    ListDialogForm()
    {
        controls.remove(CancelBtn);
        list.declare(controls);
    }

    // The list of owner in c, with no row selected.
    void init(Competition& c, Owner& o)
    {
        comp = &c;
        owner = &o;
        list.fill(*this, owner, -1);
        enableButtons();
    }

    // Escape closes the window as OK: what it did is done.
    void handleButton(DialogButton b) override
    {
        RecordDialogForm::handleButton(b == DialogButton::Cancel ? DialogButton::Ok : b);
    }
    void clicked(const std::string& name) override
    {
        if (owner && list.isTool(name) && controls.enabled(name))
            list.act(*this, *comp, *owner, name, list.selected(*this, owner));
        enableButtons();
    }
    void listDoubleClicked(const std::string& name) override
    {
        if (name == Trait::tools.list)
            clicked(Trait::tools.edit);
    }
    bool listKey(const std::string& name, const DialogKey& key) override
    {
        return name == Trait::tools.list && owner && list.key(*this, *comp, *owner, key);
    }
    void enableButtons() override
    {
        list.enable(*this, owner, owner != nullptr, true);
    }
    void focus() override
    {
        focusName = Trait::tools.list.text;
    }
};

// The entry window's form: Id (the entry's number, read-only) and the
// trait's rows. A new entry is appended on its first store; a store counts
// as a change when a field differs.
template <class Trait> class ListEntryForm : public RecordDialogForm
{
public:
    using Owner = typename Trait::Owner;
    using Entry = typename Trait::Entry;
    static constexpr const char* windowName = Trait::entryWindowName;
    static constexpr ControlName Id { "Id", ControlKind::Edit };

    Owner* owner = nullptr;
    Entry* actEntry = nullptr; // null while a new entry has not been stored

    ListEntryForm()
    {
        ControlState& id = controls.add(Id);
        id.label = "Number:";
        id.readOnly = true;
        declareRows(controls, Trait::rows());
        keyRules.dropProhibited = true;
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
        if (e)
            loadRows(controls, Trait::rows(), *e);
        else {
            const Entry shown = Trait::fresh(o, idx);
            loadRows(controls, Trait::rows(), shown);
        }
        enableButtons();
    }

    void enableButtons() override
    {
        if (owner)
            enableRecordButtons(true, true, actEntry != nullptr);
    }
    // The first of the trait's rows.
    void focus() override
    {
        for (const auto& r : Trait::rows())
            if (!r.isPageEntry()) {
                focusName = r.name;
                return;
            }
    }

protected:
    int recordCount() const override
    {
        return Trait::count(*owner);
    }
    void initAt(int idx) override
    {
        init(*comp, *owner, idx < Trait::count(*owner) ? Trait::entry(*owner, idx) : nullptr, idx);
    }
    bool store() override
    {
        const bool added = !actEntry;
        if (added)
            actEntry = &Trait::append(*owner);
        return storeRows(controls, Trait::rows(), *actEntry) || added;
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
