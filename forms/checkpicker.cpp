/*
 * Carries a set of categories through a pick list and back. categoryItems builds the items, set
 * takes them over, toggle flips one at a time, and storeCategories reads the checks back by
 * position, so the competition's categories must keep their order in between.
 */
#include "forms/checkpicker.h"

#include "competition/competition.h"

void CheckPicker::declare(DialogControls& controls) const
{
    ControlState& field = controls.add(names.field);
    field.label = names.label;
    field.readOnly = true;
    controls.add(names.button).text = "...";
}

void CheckPicker::set(DialogControls& controls, std::vector<Item> items)
{
    list = std::move(items);
    show(controls);
}

void CheckPicker::toggle(DialogControls& controls, int idx)
{
    // The bounds come first because the enabled test reads the item.
    if (idx < 0 || idx >= int(list.size()) || !list[size_t(idx)].enabled)
        return;
    list[size_t(idx)].checked = !list[size_t(idx)].checked;
    show(controls);
}

void CheckPicker::show(DialogControls& controls) const
{
    // With A and C checked out of A, B and C this gives "A+C"; with none checked, an empty text.
    std::string text;
    for (const Item& item : list)
        if (item.checked)
            text += (text.empty() ? "" : "+") + item.name;
    controls.setText(names.field, text);
}

std::vector<CheckPicker::Item> categoryItems(const Competition& c, const CategoryList& set, int own)
{
    std::vector<CheckPicker::Item> items;
    for (int i = 0; i < c.nrcategories(); ++i)
        items.push_back({ c.categories[size_t(i)]->name, set.hasCat(i), i != own });
    return items;
}

bool storeCategories(const CheckPicker& picker, const Competition& c, CategoryList& set, int own)
{
    bool changed = false;
    for (int i = 0; i < c.nrcategories(); ++i) {
        // A set that already held own loses it here, which counts as a change.
        const bool member = picker.checked(i) && i != own;
        if (set.hasCat(i) != member) {
            set.setCat(c.categoryOwner(), i, member);
            changed = true;
        }
    }
    return changed;
}
