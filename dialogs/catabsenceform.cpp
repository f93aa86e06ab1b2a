/*
 * Asks for one category and one absence reason, and hands both back only after OK. runForm stores
 * the competition, group and round through init before it runs the window, because onShow fills
 * the lists from them with showForm. A changed list goes through handleEvent to enableControls; OK
 * takes the same path but must first pass validForm, which sets the modal result free.
 */
#include "dialogs/catabsenceform.h"

#include "competition/competition.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

CatAbsenceForm::CatAbsenceForm()
{
    controls.add(CatSelect);
    controls.add(AbsSelect);
}

bool CatAbsenceForm::runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason)
{
    if (c.nrcategories() <= 0)
        return false;
    init(c, g, r);
    // Without a showModal handler the outcome equals Cancel: category and reason keep the caller's
    // values.
    if (!showModal || showModal() != ModalResult::Ok)
        return false;
    category = this->category();
    reason = this->reason();
    return true;
}

void CatAbsenceForm::init(Competition& c, CompGroup& g, Plround& r)
{
    comp = &c;
    group = &g;
    round = &r;
}

void CatAbsenceForm::showForm()
{
    ControlState& cats = controls[CatSelect];
    const int previous = first ? 0 : cats.index;
    cats.items.clear();
    for (const auto& cat : comp->categories)
        cats.items.push_back(cat->name);
    // With three categories a remembered index of 5 becomes 2 and -1 becomes 0.
    cats.index = std::min(std::max(previous, 0), comp->nrcategories() - 1);

    ControlState& reasons = controls[AbsSelect];
    reasons.items.clear();
    reasonList.clear();
    // Skipped reasons make list positions differ from reason numbers. If only 0 and 2 are
    // available, reasonList is {0, 2} and position 1 means reason 2.
    for (int r = 0; r < ABS_COUNT; ++r)
        if (Absence::isAvailable(r, round->index, group->tgtrounds, comp->fideMode)) {
            reasonList.push_back(r);
            reasons.items.push_back(absenceText(r));
        }
    reasons.index = -1;
    // Takes the first of the three that is available. If none is, the index stays negative,
    // reason() gives -1 and OK is disabled.
    for (int preferred : { int(ABS_OTHER1), int(ABS_WITH_MSG), int(ABS_LOSS_BYE) })
        if ((reasons.index = theTools.index(reasonList, preferred)) >= 0)
            break;
    enableControls();
    first = false;
}

int CatAbsenceForm::category() const
{
    return controls.index(CatSelect);
}

int CatAbsenceForm::reason() const
{
    const int idx = controls.index(AbsSelect);
    return idx >= 0 && idx < int(reasonList.size()) ? reasonList[size_t(idx)] : -1;
}

void CatAbsenceForm::handleEvent(const std::string& name)
{
    if (name == OkBtn && controls.enabled(name) && validForm())
        modalResult = ModalResult::Ok;
    enableControls();
}

void CatAbsenceForm::enableControls()
{
    const bool chosen = comp && comp->nrcategories() > 0 && category() >= 0 && reason() >= 0;
    controls.enable(OkBtn, chosen);
    controls.enable(CancelBtn, true);
}

void CatAbsenceForm::onShow()
{
    if (comp)
        showForm();
    RecordDialogForm::onShow();
}

void CatAbsenceForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok)
        handleEvent(buttonName(b));
    else if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel;
}

void CatAbsenceForm::changed(const std::string& name)
{
    handleEvent(name);
}

void CatAbsenceForm::enableButtons()
{
    enableControls();
}

void CatAbsenceForm::focus()
{
    focusName = CatSelect;
}

bool CatAbsenceForm::validForm()
{
    return Absence::acceptFide(*comp, reason(), round->index, group->tgtrounds);
}
