#pragma once

#include "forms/dialogcontrols.h"
#include "forms/recorddialog.h"
#include "foundation/dialogform.h"
#include "foundation/filelimits.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Competition;

// c marked changed (out of line: the lists' header needs no competition).
void markCompetitionChanged(Competition& c);
// The program's yes/no question with No as the default: Yes or No (out of
// line likewise).
Answer askYesNo(const std::string& question);
// A list's refusal of another entry shown to the user (an error).
void refuseEntry(const std::string& text);

// A list of records with its tool bar, as the dialogs show them: the members
// of a team in the participant editor, the boards of a match or of a team's
// absence, and the lists of the competition in their own list windows. The
// list shows one row per entry of its owner; the tool bar adds an entry,
// edits the selected one, removes it and moves it up or down; adding and
// editing open the list's sub-editor (edit), which stores entries of the
// owner itself and answers the index it stored last.
//
// What is the list's own is a trait (the shape shell/listkinds.h gives the
// main window's lists): the tool bar, the columns and each entry's cells,
// the owner's count, entry, removal and exchange, and the rules that differ.
// A trait derives from ListTraitBase<Trait>, which gives the rules most lists
// share, and says:
// - Form: the dialog the list sits in; Owner: what holds the entries (a
//   team, a match, the competition); Entry: one entry.
// - tools: the list's control and the role of each tool button; toolBar():
//   every button of the bar in order, with its caption and hint (buttons
//   beside the roles are the form's own, as a match's member moves).
// - columns(form, owner): the headers (owner null while there is none);
//   cells(owner, idx): the row of entry idx.
// - count(owner), entry(owner, idx), remove(owner, idx), exchange(owner,
//   a, b): the owner's operations.
// - mayRemove(form, owner, idx) (default yes): the questions before a
//   removal; filled(form) (default nothing): what follows every refill.
// - key(owner, idx, key) (default none): a key typed in the list changes
//   entry idx (true) or is not the list's (false); keyMovesTo(owner, idx)
//   (default idx): the entry selected after such a change.
// - keepsOne (default no): the last entry cannot be removed;
//   selectsPastEnd (default no): removing the last row leaves no row
//   selected (else the new last row is).
// - purge: a list with a purge button names it in tools.purge and gives
//   inUse(owner, idx), purgeQuestion() and refill(owner) (what an emptied
//   list gets; default nothing).
// - movesMark (default yes): a move marks the competition changed; off for
//   a list whose order means nothing.
// - popup() (default none): the commands of the list's pop-up menu, each
//   on the selected entry (enabled only while one is selected), and
//   command(form, owner, name, idx): what the command of that name does to
//   entry idx, true when it changed something.
// - limit(owner) (default none): the file limit the owner's entries are held
//   to (EntryLimit). Add refuses with its text once the owner holds that
//   many, and a sub-editor offers Add only while addRefusal(owner,
//   addSpace) is empty, so that no edit makes a file the reader refuses.
//
// The list marks the competition changed for what it changes itself (a
// removal, a move, a pop-up command); the sub-editor marks its own stores.

// A button of a list's tool bar.
struct ListToolButton
{
    ControlName name;
    const char* caption;
    const char* hint = "";
};

// The list's control and the buttons of the list's own operations.
struct ListTools
{
    ControlName list;
    ControlName add;
    ControlName edit;
    ControlName remove;
    ControlName up;
    ControlName down;
    ControlName purge { "", ControlKind::Button }; // "": the list has none
};

// The limit of foundation/filelimits.h that holds a list's entries, and the
// group (from 1) its text names.
struct EntryLimit
{
    FileLimit kind;
    int group = 0;
};

// The tool bar most lists have: add, edit and remove with their captions,
// the purge button when the list has one, then the moves.
std::vector<ListToolButton> listToolBar(const ListTools& t, const char* add, const char* edit, const char* remove);

// The rules most lists share.
template <class Trait> struct ListTraitBase
{
    static constexpr bool keepsOne = false;
    static constexpr bool selectsPastEnd = false;
    static constexpr bool movesMark = true;
    static const std::vector<ListToolButton>& popup()
    {
        static const std::vector<ListToolButton> none;
        return none;
    }
    template <class Form, class Owner> static bool command(Form&, Owner&, const std::string&, int)
    {
        return false;
    }
    static std::string purgeQuestion()
    {
        return {};
    }
    template <class Owner> static bool inUse(const Owner&, int)
    {
        return false;
    }
    template <class Owner> static void refill(Owner&)
    {
    }
    // Any number of entries.
    template <class Owner> static std::optional<EntryLimit> limit(const Owner&)
    {
        return std::nullopt;
    }
    // No question before a removal.
    template <class Form, class Owner> static bool mayRemove(Form&, Owner&, int)
    {
        return true;
    }
    template <class Form> static void filled(Form&)
    {
    }
    template <class Owner> static bool key(Owner&, int, const DialogKey&)
    {
        return false;
    }
    template <class Owner> static int keyMovesTo(const Owner&, int idx)
    {
        return idx;
    }
};

template <class Trait> class RecordList
{
public:
    using Form = typename Trait::Form;
    using Owner = typename Trait::Owner;
    using Entry = typename Trait::Entry;

    // The sub-editor: entry (null: a new one appended at idx) of owner
    // shown, stored and walked; answers the index it stored last, -1 when it
    // stored none. Empty: adding and editing do nothing.
    std::function<int(Owner& owner, Entry* entry, int idx)> edit;

    // The list and its tool bar declared among the form's controls.
    static void declare(DialogControls& controls)
    {
        controls.add(Trait::tools.list);
        for (const ListToolButton& b : Trait::toolBar())
            controls.add(b.name).label = b.caption;
        for (const ListToolButton& b : Trait::popup())
            controls.add(b.name).label = b.caption;
    }
    // A button of the list's tool bar or a command of its pop-up menu.
    static bool isTool(const std::string& name)
    {
        return isIn(Trait::toolBar(), name) || isIn(Trait::popup(), name);
    }
    // Why owner takes no entry more while `pending` new ones are on their
    // way (a new entry shown in the sub-editor and not yet stored, its
    // addSpace): the text of the trait's limit once one more would pass it;
    // empty while there is room.
    static std::string addRefusal(const Owner& owner, int pending = 0)
    {
        const std::optional<EntryLimit> l = Trait::limit(owner);
        return l ? limitRefusal(l->kind, int64_t(Trait::count(owner)) + pending + 1, l->group) : std::string();
    }
    // The selected entry of owner, -1 when none (or no owner).
    static int selected(const Form& form, const Owner* owner)
    {
        const int row = form.controls.index(Trait::tools.list);
        return owner && row >= 0 && row < Trait::count(*owner) ? row : -1;
    }
    // The list refilled from owner (null: no rows) with row idx selected
    // when it is one (else none); then the trait's filled.
    static void fill(Form& form, const Owner* owner, int idx)
    {
        ControlState& list = form.controls[Trait::tools.list];
        list.columns = Trait::columns(form, owner);
        list.rows.clear();
        const int n = owner ? Trait::count(*owner) : 0;
        for (int i = 0; i < n; ++i)
            list.rows.push_back(Trait::cells(*owner, i));
        list.index = idx >= 0 && idx < n ? idx : -1;
        Trait::filled(form);
    }
    // The role buttons enabled: adding when mayAdd, editing and removing a
    // selected entry and moving it within the list when mayChange (editing:
    // when mayEdit), purging when mayChange.
    static void enable(Form& form, const Owner* owner, bool mayAdd, bool mayChange)
    {
        enable(form, owner, mayAdd, mayChange, mayChange);
    }
    static void enable(Form& form, const Owner* owner, bool mayAdd, bool mayChange, bool mayEdit)
    {
        DialogControls& c = form.controls;
        const int row = selected(form, owner);
        const int n = owner ? Trait::count(*owner) : 0;
        c.enable(Trait::tools.add, mayAdd);
        c.enable(Trait::tools.edit, mayEdit && row >= 0);
        c.enable(Trait::tools.remove, mayChange && row >= 0 && (!Trait::keepsOne || n > 1));
        c.enable(Trait::tools.up, mayChange && row > 0);
        c.enable(Trait::tools.down, mayChange && row >= 0 && row + 1 < n);
        if (hasPurge())
            c.enable(Trait::tools.purge, mayChange && owner);
        for (const ListToolButton& b : Trait::popup())
            c.enable(b.name, mayChange && row >= 0);
    }
    static bool hasPurge()
    {
        return *Trait::tools.purge.text != '\0';
    }
    // A key typed in the list that the form's key rules passed on: the
    // trait's key on the selected entry; a change marks the competition and
    // refills the list at the entry keyMovesTo names. True when the key was
    // the list's.
    bool key(Form& form, Competition& c, Owner& owner, const DialogKey& key) const
    {
        const int row = selected(form, &owner);
        if (row < 0 || !Trait::key(owner, row, key))
            return false;
        markCompetitionChanged(c);
        fill(form, &owner, Trait::keyMovesTo(owner, row));
        return true;
    }
    // A role button of the list clicked, owner being the list's owner (the
    // form stored it first where it must be) and row the entry that was
    // selected when the button was clicked (selected, read before the form
    // stored anything); true when it was a role button. Add is refused with
    // the limit's text (addRefusal) while owner holds all it may.
    bool act(Form& form, Competition& c, Owner& owner, const std::string& tool, int row) const
    {
        if (tool == Trait::tools.add) {
            if (const std::string refusal = addRefusal(owner); !refusal.empty()) {
                refuseEntry(refusal);
                return true;
            }
            const int r = edit ? edit(owner, nullptr, Trait::count(owner)) : -1;
            if (r >= 0)
                fill(form, &owner, r);
        } else if (tool == Trait::tools.edit) {
            if (row < 0 || row >= Trait::count(owner))
                return true;
            const int r = edit ? edit(owner, Trait::entry(owner, row), row) : -1;
            fill(form, &owner, r >= 0 ? r : row);
        } else if (tool == Trait::tools.remove) {
            if (row < 0 || row >= Trait::count(owner) || !Trait::mayRemove(form, owner, row))
                return true;
            Trait::remove(owner, row);
            markCompetitionChanged(c);
            fill(form, &owner, std::min(row, Trait::count(owner) - (Trait::selectsPastEnd ? 0 : 1)));
        } else if (hasPurge() && tool == Trait::tools.purge) {
            purge(form, c, owner, row);
        } else if (tool == Trait::tools.up || tool == Trait::tools.down) {
            const int other = row + (tool == Trait::tools.up ? -1 : 1);
            if (row < 0 || other < 0 || other >= Trait::count(owner))
                return true;
            Trait::exchange(owner, row, other);
            if (Trait::movesMark)
                markCompetitionChanged(c);
            fill(form, &owner, other);
        } else if (isIn(Trait::popup(), tool)) {
            if (row < 0 || row >= Trait::count(owner) || !Trait::command(form, owner, tool, row))
                return true;
            markCompetitionChanged(c);
            fill(form, &owner, std::min(row, Trait::count(owner) - 1));
        } else
            return false;
        return true;
    }

private:
    static bool isIn(const std::vector<ListToolButton>& buttons, const std::string& name)
    {
        return std::any_of(buttons.begin(), buttons.end(), [&](const ListToolButton& b) { return name == b.name; });
    }
    // Every entry not in use removed, last first, after the question; an
    // emptied list refilled; the row that was selected selected again as
    // far as the list still reaches.
    static void purge(Form& form, Competition& c, Owner& owner, int row)
    {
        if (askYesNo(Trait::purgeQuestion()) != Answer::Yes)
            return;
        for (int i = Trait::count(owner) - 1; i >= 0; --i)
            if (!Trait::inUse(owner, i)) {
                Trait::remove(owner, i);
                markCompetitionChanged(c);
            }
        if (Trait::count(owner) == 0)
            Trait::refill(owner);
        fill(form, &owner, std::min(row, Trait::count(owner) - 1));
    }
};
