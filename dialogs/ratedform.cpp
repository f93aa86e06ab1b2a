/*
 * Loads, stores and enables the parts of a Rated editor that need more than a table row: country,
 * date of birth, picture and the tidying of names. loadShared fills the bound rows first and calls
 * loadOwn after them; storeShared runs trimNames, the rows and then storeOwn, so the rows store
 * names already trimmed. The competition may still be missing while names are arranged or entered,
 * whereas enableShared needs it set.
 */
#include "dialogs/ratedform.h"

#include "competition/competition.h"
#include "dialogs/countrychoice.h"
#include "foundation/datetime.h"
#include "foundation/textbasics.h"
#include "records/rated.h"

std::vector<std::string> RatedForm::titleNames(const Competition& c)
{
    return dialogrows::itemNames(c.titles);
}

void RatedForm::onShow()
{
    if (comp) {
        initialsMaxLength = comp->initialsMaxLength;
        arrangeNameEdits(controls, comp->nameInputOrder);
    }
    RecordDialogForm::onShow();
}

void RatedForm::changed(const std::string& name)
{
    if (name == CountrySelect)
        countrychoice::check(controls.at(CountrySelect));
    enableButtons();
}

void RatedForm::left(const std::string& name)
{
    if (name == FirstName || name == Prefix || name == FamName)
        enableButtons();
}

void RatedForm::clicked(const std::string& name)
{
    picture.clicked(controls, name);
    enableButtons();
}

void RatedForm::entered(const std::string& name)
{
    if (comp)
        fillEmptyInitials(controls, name, comp->initialsMaxLength);
}

void RatedForm::focus()
{
    // A layout without a focus edit leaves focusName as it was.
    if (const char* edit = nameLayout().focus)
        focusName = edit;
}

const NameInputLayout& RatedForm::nameLayout() const
{
    return nameInputLayout(comp ? comp->nameInputOrder : 0);
}

void RatedForm::freshValues(Rated& fresh)
{
    fresh.firstName.clear();
    fresh.dateOfBirth = dateToday();
    fresh.submitGames = true;
}

void RatedForm::loadOwn(const Rated& shown, const Rated* stored)
{
    countrychoice::fill(controls[CountrySelect], shown.countrycode);
    // Zero stands for no date, and storeOwn relies on that when it tests born > 0.
    controls[dateOfBirth].date = stored && stored->hasReliableBirthday() ? stored->dateOfBirth : 0;
    picture.load(controls, stored ? &stored->pict : nullptr);
}

void RatedForm::trimNames(const std::string& defaultName)
{
    for (ControlName name : { FamName, FirstName, Prefix, Initials })
        controls.setText(name, trimmed(controls.text(name)));
    // Tested after the trimming, so a name of blanks alone counts as empty; a single filled name
    // keeps the default out.
    if (controls.text(FamName).empty() && controls.text(FirstName).empty() && controls.text(Prefix).empty())
        controls.setText(FirstName, defaultName);
}

bool RatedForm::storeOwn(Rated& r)
{
    bool differs = rowwalk::update(r.countrycode, countrychoice::chosenCode(controls.at(CountrySelect)));
    const DateTime born = controls.at(dateOfBirth).date;
    if (born > 0)
        differs |= rowwalk::update(r.dateOfBirth, born);
    else if (r.hasReliableBirthday())
        differs |= rowwalk::update(r.dateOfBirth, dateToday());
    // Joined with |= and not with ||, so the picture is stored even when the country or the date
    // already differed.
    differs |= picture.storeInto(r.pict);
    return differs;
}

void RatedForm::enableShared(bool isNew)
{
    controls.show(KFact, comp->kfactperpl);
    controls.enable(SubmitGames, !comp->fideMode);
    picture.enable(controls);
    showNameHints(controls, isNew, nameHints);
}
