/*
 * Edits the competition's five labels through one table that pairs each box with a string member
 * of Competition. The same rows declare the controls, fill them and store them, so a change to a
 * box starts in rows(). init must come before loadValues or store, which use comp without testing
 * it.
 */
#include "dialogs/otherlabelsform.h"

#include "competition/competition.h"

const std::vector<DialogRow<Competition>>& OtherLabelsForm::rows()
{
    using dialogrows::field;
    using C = Competition;
    using F = OtherLabelsForm;
    static const std::vector<DialogRow<C>> table = {
        field<C>("", F::Other1Name, "Other 1:", &C::other1lbl),
        field<C>("", F::Other2Name, "Other 2:", &C::other2lbl),
        field<C>("", F::Other3Name, "Other 3:", &C::other3lbl),
        field<C>("", F::Other4Name, "Other 4:", &C::other4lbl),
        field<C>("", F::Other5Name, "Other 5:", &C::other5lbl),
    };
    return table;
}

OtherLabelsForm::OtherLabelsForm()
{
    declareRows(controls, rows());
    keyRules.dropProhibited = true;
}

const std::array<std::string, 5>& OtherLabelsForm::boxNames()
{
    static const std::array<std::string, 5> names
        = { Other1Name.text, Other2Name.text, Other3Name.text, Other4Name.text, Other5Name.text };
    return names;
}

void OtherLabelsForm::init(Competition& c)
{
    comp = &c;
    loadValues();
}

void OtherLabelsForm::loadValues()
{
    loadRows(controls, rows(), *comp);
}

void OtherLabelsForm::onShow()
{
    // The boxes are filled again at each showing, so texts typed before a Cancel do not come back.
    if (comp)
        loadValues();
    RecordDialogForm::onShow();
}

void OtherLabelsForm::focus()
{
    focusName = Other1Name;
}

bool OtherLabelsForm::store()
{
    return storeRows(controls, rows(), *comp);
}
