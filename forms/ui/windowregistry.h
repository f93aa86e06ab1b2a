#pragma once

#include "forms/recordlist.h"
#include "forms/ui/listwindows.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

// The dialog windows of one owner window, one of each type, and the hooks
// that open them.
//
// Windows: window<W>() makes a W the first time it is asked for, as
// W(parent), and hands out that same window after. The registry owns the
// windows and deletes them, newest first, when it dies; the parent only
// places them (stacking, modality) and must outlive the registry (a parent
// that deleted its children first would delete them twice).
//
// Making a window: it is stored first (so that its own set-ups may ask for
// it again), then `prepare` (given to the constructor; none when empty) runs
// on it, then every set-up registered with whenMade<W>, in the order they
// were registered. A set-up registered after its window was made runs on
// it at once. Each set-up runs once per window.
//
// Hooks: each registration carries what it installs and how it is taken
// back, in one call, so that the two cannot drift apart:
// - hook(hooks, &Hooks::slot, fn): install sets hooks.*slot = fn, uninstall
//   leaves the slot empty (a value-initialised Slot: an empty function, a
//   null pointer), whatever it held before install.
// - replace(place, value): for what is not a slot of a hooks struct (a
//   process-wide pointer). Install puts value into place and keeps what it
//   found there; uninstall puts that back, but only while place still holds
//   value (a later replacement on top is not undone). Installing twice keeps
//   the first thing found.
// - pair(install, uninstall): anything else; the two functions are the
//   caller's.
// install() runs every registration's install in registration order,
// uninstall() every uninstall in the reverse order (so replacements of one
// place unwind in turn); both may run any number of times. A registration
// takes effect at the next install(). The destructor uninstalls, then
// deletes the windows. The hooks struct and every place named must outlive
// the registry; a derived class whose hooks or values are its own members
// uninstalls in its own destructor, before they go.
class WindowRegistry
{
public:
    explicit WindowRegistry(QWidget* parent, std::function<void(QWidget&)> prepare = {});
    virtual ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The window of type W (made, prepared and set up when first asked for).
    template <class W> W& window()
    {
        static_assert(std::is_base_of_v<QWidget, W>, "a registered window is a QWidget");
        if (QWidget* w = find(typeid(W)))
            return static_cast<W&>(*w);
        return static_cast<W&>(adopt(typeid(W), std::make_unique<W>(owner)));
    }
    // How many windows have been made.
    int madeCount() const;

    // setUp runs on the W when it is made (at once when it already is).
    template <class W> void whenMade(std::function<void(W&)> setUp)
    {
        addSetUp(typeid(W), [setUp = std::move(setUp)](QWidget& w) { setUp(static_cast<W&>(w)); });
    }

    // hooks.*slot is fn while installed, empty after uninstall.
    template <class Hooks, class Slot> void hook(Hooks& hooks, Slot Hooks::*slot, std::type_identity_t<Slot> fn)
    {
        pair([&hooks, slot, fn = std::move(fn)] { hooks.*slot = fn; }, [&hooks, slot] { hooks.*slot = Slot {}; });
    }
    // place holds value while installed; uninstall puts back what install
    // found there.
    template <class T> void replace(T& place, std::type_identity_t<T> value)
    {
        auto found = std::make_shared<T>();
        pair(
            [&place, value, found] {
                if (!(place == value)) {
                    *found = place;
                    place = value;
                }
            },
            [&place, value, found] {
                if (place == value)
                    place = *found;
            });
    }
    void pair(std::function<void()> install, std::function<void()> uninstall);

    // Inner edits the entries of the list `list` of Outer's form
    // (forms/recordlist.h): the list's Add and Edit open it on the entry
    // (Inner's form's init(competition, owner, entry, idx), the competition
    // being Outer's), and its steps refill the list.
    template <class Outer, class Inner, class List> void subEditor(RecordList<List> List::Form::*list)
    {
        editorOf<Outer, Inner, List>([list](typename List::Form& f) -> RecordList<List>& { return f.*list; });
    }
    // A list window Window of the lists Traits (forms/listdialogs.h; by
    // default ListWindow<Traits...>): each list's entry window (EntryWindow<T>)
    // made its sub-editor; answers what opens the list window on c, for a
    // hook (or a table of them).
    template <class... Traits> std::function<void(Competition&)> listEditor()
    {
        return listEditorIn<ListWindow<Traits...>, Traits...>();
    }
    template <class Window, class... Traits> std::function<void(Competition&)> listEditorIn()
    {
        (editorOf<Window, typename EntryWindow<Traits>::type, Traits>(
             [](typename Traits::Form& f) -> RecordList<Traits>& { return f.template part<Traits>().list; }),
            ...);
        return [this](Competition& c) { window<Window>().run(c); };
    }

    void install();
    void uninstall();

private:
    template <class Outer, class Inner, class List>
    void editorOf(std::function<RecordList<List>&(typename List::Form&)> listOf)
    {
        whenMade<Outer>([this, listOf](Outer& outer) {
            listOf(outer.form()).edit
                = [this, &outer](typename List::Owner& owner, typename List::Entry* entry, int idx) {
                      Inner& w = window<Inner>();
                      w.form().init(*outer.form().competition(), owner, entry, idx);
                      w.form().refreshList = [&outer, &owner](int i) {
                          RecordList<List>::fill(outer.form(), &owner, i);
                          outer.showStates();
                      };
                      return w.runModal();
                  };
        });
    }

    QWidget* find(std::type_index type) const;
    QWidget& adopt(std::type_index type, std::unique_ptr<QWidget> w);
    void addSetUp(std::type_index type, std::function<void(QWidget&)> setUp);

    struct Registration
    {
        std::function<void()> install;
        std::function<void()> uninstall;
    };

    QWidget* owner;
    std::function<void(QWidget&)> prepare;
    std::map<std::type_index, std::vector<std::function<void(QWidget&)>>> setUps;
    std::vector<Registration> registrations;
    // In the order made; `byType` indexes them.
    std::vector<std::unique_ptr<QWidget>> windows;
    std::map<std::type_index, QWidget*> byType;
};
