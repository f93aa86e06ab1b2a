/*
 * Edits one member of a team through a single row table: the constructor declares its controls,
 * init() loads them and store() writes them back. A new member is a null actIndividual with values
 * from a temporary, and joins the team only at its first store. init() must come first, as it sets
 * the team, group and index the other methods work on.
 */
#include "dialogs/individualform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/playerform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/individual.h"
#include "records/player.h"

#include <string>

const std::vector<DialogRow<Individual>>& IndividualForm::rows()
{
    using I = Individual;
    // Built on the first call and kept, so declaring, loading and storing work on the same rows.
    static const std::vector<DialogRow<I>> table = [] {
        std::vector<DialogRow<I>> t = nameRows<I>("General");
        for (auto& r : ratingRows<I>("General", PlayerId))
            t.push_back(r);
        t.push_back(submitRow<I>("General"));
        for (auto& r : personRows<I>("Details"))
            t.push_back(r);
        t.push_back(privacyRow<I>("Details"));
        for (auto& r : PictureCopy::pageRows<I>("Picture"))
            t.push_back(r);
        return t;
    }();
    return table;
}

IndividualForm::IndividualForm()
{
    declare(rows());
}

void IndividualForm::init(Competition& c, Player& t, Individual* ind, int idx)
{
    comp = &c;
    group = &static_cast<CompGroup&>(t.cgrp);
    team = &t;
    actIndividual = ind;
    actIdx = idx;
    // Counts the member shown but not yet in the team, which enableButtons() passes on when it
    // asks for room.
    addSpace = ind ? 0 : 1;
    fillRowItems(controls, rows(), c);
    controls.setText(Id, std::to_string(idx + 1));

    const Individual* shown = ind;
    // Declared outside the if because shown may point to it until loadShared() has read it.
    Individual fresh(t, idx);
    if (!ind) {
        freshValues(fresh);
        // Team ID T7 and idx 4 give T7-05: counted from 1, with at least two digits.
        if (theSettings->flags & kNumberedIdsFlag)
            fresh.playerId = formatText("%s-%.2d", t.playerId, idx + 1);
        fresh.countrycode = t.countrycode;
        shown = &fresh;
    }
    loadShared(rows(), *shown, ind);
    enableButtons();
}

void IndividualForm::enableButtons()
{
    // Before init() there is no team to ask for room.
    if (!comp)
        return;
    // Add stores this member and goes on with another: the team must have
    // room for both.
    const bool room = RecordList<PlayerForm::MemberList>::addRefusal(*team, addSpace).empty();
    enableRecordButtons(true, room, actIndividual != nullptr);
    enableShared(actIndividual == nullptr);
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
    // Taken before actIndividual is set, or a new member with no differing field would not count
    // as a change.
    const bool added = !actIndividual;
    if (added)
        actIndividual = team->individual(team->addIndividual());
    const bool differs = storeShared(rows(), *actIndividual, formatText(txt(TXT_DFLT_INDIVIDUAL), actIdx + 1));
    // The members' ratings rate the team.
    team->calcStartRating();
    return differs || added;
}

bool IndividualForm::removeRecord()
{
    // Only a member with games is asked about, and any answer but Yes keeps both member and games.
    if (group->countIndividualGames(team->index, actIdx) > 0
        && DialogForm->runYesNo(formatText(txt(TXT_PLAYED_GAMES_SURE), actIndividual->displayName()), Answer::No)
            != Answer::Yes)
        return false;
    team->remIndividual(actIdx);
    team->calcStartRating();
    // The pointer must not outlast the removal; null also makes a later store() append.
    actIndividual = nullptr;
    return true;
}

std::map<std::string_view, std::string*> IndividualForm::windowStrings()
{
    return { { "noPictureCaption", &picture.noPictureCaption }, { "FirstNameText", &nameHints.firstName },
        { "PrefixText", &nameHints.prefix }, { "FamNameText", &nameHints.famName } };
}
