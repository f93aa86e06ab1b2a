#pragma once

#include "forms/dialogcontrols.h"

#include <string>
#include <vector>

class CategoryList;
class Competition;

// A set chosen from a list of names (the categories a category includes, or
// a McMahon rule's): a read-only field showing the checked names joined by
// "+", and a "..." button; the button, or a click on the field, opens a menu
// of the names with check marks (forms/ui/checkmenu.h), each click
// toggling one. An item may be disabled (a category cannot include itself).
struct PickerControls
{
    ControlName field;
    ControlName button;
    const char* label;
    const char* menu; // the menu's object name
};

class CheckPicker
{
public:
    struct Item
    {
        std::string name;
        bool checked = false;
        bool enabled = true;
    };

    explicit CheckPicker(const PickerControls& names)
        : names(names)
    {
    }

    // The field and the button among controls.
    void declare(DialogControls& controls) const;
    // The items shown, and the field's text from them.
    void set(DialogControls& controls, std::vector<Item> items);
    // Item idx toggled (an enabled one), and the field's text.
    void toggle(DialogControls& controls, int idx);
    bool checked(int idx) const
    {
        return idx >= 0 && idx < int(list.size()) && list[size_t(idx)].checked;
    }
    const std::vector<Item>& items() const
    {
        return list;
    }

    const PickerControls names;

private:
    void show(DialogControls& controls) const;
    std::vector<Item> list;
};

// The picker of a set of the competition's categories: one item per
// category of c in list order, checked where set has it, the category at
// `own` disabled (a category never includes itself).
std::vector<CheckPicker::Item> categoryItems(const Competition& c, const CategoryList& set, int own = -1);
// set made to hold the categories checked in picker, `own` never; true when
// it changed.
bool storeCategories(const CheckPicker& picker, const Competition& c, CategoryList& set, int own = -1);
