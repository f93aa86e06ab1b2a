#include "dialogs/otherlabelsform.h"

#include "competition/competition.h"

OtherLabelsForm::OtherLabelsForm()
{
    for (const std::string& name : boxNames())
        controls.add(name, ControlKind::Edit);
    keyRules.dropProhibited = true;
}

const std::array<std::string, 5>& OtherLabelsForm::boxNames()
{
    static const std::array<std::string, 5> names
        = { "Other1Name", "Other2Name", "Other3Name", "Other4Name", "Other5Name" };
    return names;
}

std::array<std::string*, 5> OtherLabelsForm::fields() const
{
    return { &comp->other1lbl, &comp->other2lbl, &comp->other3lbl, &comp->other4lbl, &comp->other5lbl };
}

void OtherLabelsForm::init(Competition& c)
{
    comp = &c;
    loadValues();
}

void OtherLabelsForm::loadValues()
{
    const auto f = fields();
    for (size_t i = 0; i < f.size(); ++i)
        controls.setText(boxNames()[i], *f[i]);
}

void OtherLabelsForm::saveValues()
{
    const auto f = fields();
    for (size_t i = 0; i < f.size(); ++i)
        *f[i] = controls.text(boxNames()[i]);
    comp->changed = true;
}

void OtherLabelsForm::onShow()
{
    if (comp)
        loadValues();
    RecordDialogForm::onShow();
}

void OtherLabelsForm::focus()
{
    focusName = boxNames()[0];
}

void OtherLabelsForm::store()
{
    saveValues();
}
