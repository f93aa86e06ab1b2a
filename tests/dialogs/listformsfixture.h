#pragma once

// The list-and-editor family driven without a screen: a list window's form
// with the entry window of one of its lists bound as the registration binds
// them (forms/ui/windowregistry.h).

#include "forms/listdialogs.h"

#include <functional>

// Add and Edit of Trait's list in `list` open `entry` on the entry (its init
// with competition c), its steps refill the list, and `user` runs once it is
// shown (what the user does there); the list takes its retIdx.
template <class Trait, class ListForm, class EntryForm>
void bindEntryForm(ListForm& list, EntryForm& entry, Competition& c, const std::function<void()>& user)
{
    list.template part<Trait>().list.edit
        = [&list, &entry, &c, &user](typename Trait::Owner& o, typename Trait::Entry* e, int idx) {
              entry.init(c, o, e, idx);
              entry.refreshList = [&list, &o](int i) { RecordList<Trait>::fill(list, &o, i); };
              entry.onShow();
              if (user)
                  user();
              return entry.retIdx;
          };
}

// Row `row` of Trait's list selected, as a click selects it.
template <class Trait, class ListForm> void selectRow(ListForm& list, int row)
{
    list.controls[Trait::tools.list].index = row;
    list.changed(Trait::tools.list);
}
