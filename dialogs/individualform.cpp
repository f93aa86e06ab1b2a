#include "dialogs/individualform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/bindingrow.h"
#include "dialogs/countrychoice.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "records/individual.h"
#include "records/player.h"

#include <string>

namespace {

// Settings flag: new participants and members get an ID made of their number.
constexpr int INDIVIDUAL_NUMBERED_IDS = 65536;

} // namespace

const std::vector<DialogRow<Individual>>& IndividualForm::rows()
{
    using namespace dialogrows;
    using F = IndividualForm;
    using I = Individual;
    // Ratings and rated games that are no number store 0; the country is the
    // form's own (a code, shown as the country list's entry).
    static const std::vector<DialogRow<I>> table = [] {
        std::vector<DialogRow<I>> t = {
            field<I>("General", F::Id, "Number:", {}),
            field<I>("General", F::FirstName, "", &I::firstName),
            field<I>("General", F::Prefix, "", &I::prefix),
            field<I>("General", F::FamName, "", &I::famName),
            field<I>("General", F::NameFieldsLbl, "", {}),
            field<I>("General", F::PlayerId, "ID:", &I::playerId),
            field<I>("General", F::AltID, "Alternate ID:", &I::altId),
            field<I>("General", F::Initials, "Initials:", &I::initials),
            whole<I>("General", F::Rating, "Rating:", &I::initrating, 0, kWordMax, 0),
            whole<I>("General", F::AltRating, "Alt. rating:", &I::altrating, 0, kWordMax, 0),
            whole<I>("General", F::RatedGames, "Rated games:", &I::initRatedGames, 0, 1000000, 0),
            number<I>("General", F::KFact, "K factor:", &I::kfact, 2, 0, 999),
            field<I>("General", F::SubmitGames, "Report results", &I::submitGames),
            field<I>("Details", F::dateOfBirth, "Date of birth:", &I::dateOfBirth),
            field<I>("Details", F::CountrySelect, "Country:", {}),
            choice<I>("Details", F::GenderSelect, "Gender:", &I::gender, TXT_GENDER),
            listed<I>("Details", F::TitleSelect, "Title:", &I::title,
                [](const Competition& c) { return itemNames(c.titles); }),
            field<I>("Details", F::ProtectPrivacy, "Anonymous", &I::protectPrivacy),
        };
        for (auto& r : PictureCopy::pageRows<I>("Picture"))
            t.push_back(r);
        return t;
    }();
    return table;
}

IndividualForm::IndividualForm()
{
    declareRows(controls, rows());
    controls[Id].readOnly = true;
    keyRules.dropProhibited = true;
}

void IndividualForm::init(Competition& c, Player& t, Individual* ind, int idx)
{
    comp = &c;
    group = &static_cast<CompGroup&>(t.cgrp);
    team = &t;
    actIndividual = ind;
    actIdx = idx;
    fillRowItems(controls, rows(), c);
    controls.setText(Id, std::to_string(idx + 1));

    const Individual* shown = ind;
    Individual fresh(t, idx);
    if (!ind) {
        fresh.firstName.clear();
        if (theSettings->flags & INDIVIDUAL_NUMBERED_IDS)
            fresh.playerId = formatText("%s-%.2d", t.playerId, idx + 1);
        fresh.submitGames = true;
        fresh.dateOfBirth = dateToday();
        fresh.countrycode = t.countrycode;
        shown = &fresh;
    }
    loadRows(controls, rows(), *shown);
    countrychoice::fill(controls[CountrySelect], shown->countrycode);
    picture.load(controls, ind ? &ind->pict : nullptr);
    enableButtons();
}

const NameInputLayout& IndividualForm::nameLayout() const
{
    return nameInputLayout(comp ? comp->nameInputOrder : 0);
}

void IndividualForm::onShow()
{
    if (comp) {
        initialsMaxLength = comp->initialsMaxLength;
        arrangeNameEdits(controls, comp->nameInputOrder);
    }
    RecordDialogForm::onShow();
}

void IndividualForm::changed(const std::string& name)
{
    // An obsolete country is only pointed out: the choice stays.
    if (name == CountrySelect)
        countrychoice::check(controls.at(CountrySelect));
    enableButtons();
}

void IndividualForm::left(const std::string& name)
{
    if (name == FirstName || name == Prefix || name == FamName)
        enableButtons();
}

void IndividualForm::entered(const std::string& name)
{
    if (comp)
        fillEmptyInitials(controls, name, comp->initialsMaxLength);
}

void IndividualForm::clicked(const std::string& name)
{
    picture.clicked(controls, name);
    enableButtons();
}

void IndividualForm::enableButtons()
{
    if (!comp)
        return;
    enableRecordButtons(true, true, actIndividual != nullptr);
    controls.show(KFact, comp->kfactperpl);
    controls.enable(SubmitGames, !comp->fideMode);

    picture.enable(controls);
    showNameHints(controls, actIndividual == nullptr, nameHints);
}

void IndividualForm::focus()
{
    const char* edit = nameLayout().focus;
    if (edit)
        focusName = edit;
}

int IndividualForm::recordCount() const
{
    return team->nrIndividuals();
}

void IndividualForm::initAt(int idx)
{
    init(*comp, *team, team->individual(idx), idx);
}

bool IndividualForm::store()
{
    const bool added = !actIndividual;
    if (added)
        actIndividual = team->individual(team->addIndividual());
    Individual& ind = *actIndividual;
    for (ControlName name : { FamName, FirstName, Prefix, Initials })
        controls.setText(name, trimmed(controls.text(name)));
    if (controls.text(FamName).empty() && controls.text(FirstName).empty() && controls.text(Prefix).empty())
        controls.setText(FirstName, formatText(txt(TXT_DFLT_INDIVIDUAL), actIdx + 1));
    bool differs = storeRows(controls, rows(), ind);
    differs |= rowwalk::update(ind.countrycode, countrychoice::chosenCode(controls.at(CountrySelect)));
    differs |= picture.storeInto(ind.pict);
    return differs || added;
}

bool IndividualForm::removeRecord()
{
    if (group->countIndividualGames(team->index, actIdx) > 0
        && DialogForm->runYesNo(formatText(txt(TXT_PLAYED_GAMES_SURE), actIndividual->displayName()), 1) != 1)
        return false;
    team->remIndividual(actIdx);
    actIndividual = nullptr;
    comp->changed = true;
    return true;
}
