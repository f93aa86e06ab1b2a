/*
 * Keeps a list of items to tick and shows the ticked names in a read-only field. set and toggle
 * both end in show, so the field follows the list.
 */
#include "dialogs/checkpicker.h"

void CheckPicker::declare(DialogControls& controls) const
{
    ControlState& field = controls.add(spec.field);
    field.label = spec.label;
    field.readOnly = true;
    controls.add(spec.button).text = "...";
}

void CheckPicker::set(DialogControls& controls, std::vector<Item> items)
{
    list = std::move(items);
    show(controls);
}

void CheckPicker::toggle(DialogControls& controls, int idx)
{
    if (idx < 0 || idx >= int(list.size()) || !list[size_t(idx)].enabled)
        return;
    list[size_t(idx)].checked = !list[size_t(idx)].checked;
    show(controls);
}

void CheckPicker::show(DialogControls& controls) const
{
    // With A and C ticked out of A, B and C the text is "A+C".
    std::string text;
    for (const Item& item : list)
        if (item.checked)
            text += (text.empty() ? "" : "+") + item.name;
    controls.setText(spec.field, text);
}
