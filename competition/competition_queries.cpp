/*
 * Answers questions about the competition as a whole, mostly by passing them on to its groups.
 * Searches return the first hit in group order, yes-or-no questions stop at the first group that
 * decides them, and counts are added up. The rest handles the logo, the texts for pairing system
 * and federation, and the question whether unsaved changes allow closing.
 */
#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "records/options_event.h"

#include <algorithm>
#include <cstddef>

// Gives the highest lastRound of all the rules, which need not be that of the last rule in the
// list, or -1 when accelerations are not used or there are none.
int Competition::lastAccelerationRound() const
{
    if (!useAccelerations() || accelerations.empty())
        return -1;
    int last = accelerations.front()->lastRound;
    for (const auto& a : accelerations)
        last = std::max(last, a->lastRound);
    return last;
}

std::string Competition::pairingSystemText() const
{
    // Formulas 0 and 3 are shown as ladder, all others as Keizer.
    if (pairingsyst == SYSTEM_KEIZER)
        return txt(ScoreFormula != 0 && ScoreFormula != 3 ? TXT_KEIZER : TXT_LADDER);
    // A negative number turns into a huge index: no text either.
    const std::size_t system = std::size_t(pairingsyst);
    return system < TXT_PAIRSYS.size() ? TXT_PAIRSYS[system] : std::string();
}

std::string Competition::getFedName(int ftp) const
{
    if (!theCountryList)
        return {};
    // A negative ftp stands for the competition's own federation type.
    return theCountryList->getFedCode(countrycode, ftp < 0 ? fedtype : ftp, fedsubst);
}

Rated* Competition::findPlayer(
    const std::string& first, const std::string& last, const std::string& id, bool withInd, const Rated* exp) const
{
    for (const auto& g : groups)
        if (Rated* r = g->findPlayer(first, last, id, withInd, exp))
            return r;
    return nullptr;
}

void Competition::resetGameIDs()
{
    GameIDCount = 1000;
    for (const auto& g : groups)
        g->resetGameIDs();
}

Duel* Competition::getGameByGameID(int64_t id) const
{
    for (const auto& g : groups)
        if (Duel* d = g->getGameByGameID(id))
            return d;
    return nullptr;
}

bool Competition::hasStarted() const
{
    // Rounds count from 0, so a group whose first round has started already gives 0 and qualifies.
    return std::any_of(groups.begin(), groups.end(), [](const auto& g) { return g->lastStartedRound() >= 0; });
}

bool Competition::hasResults() const
{
    const bool checkRanking = theSettings && theSettings->checkRanking;
    return std::any_of(groups.begin(), groups.end(),
        [checkRanking](const auto& g) { return g->lastRoundWithRes(checkRanking, false) >= 0; });
}

bool Competition::isEmpty() const
{
    // A competition without groups counts as empty.
    return std::all_of(groups.begin(), groups.end(), [](const auto& g) { return g->isEmpty(); });
}

int Competition::countImages(bool withInd) const
{
    int n = 0;
    for (const auto& g : groups)
        n += g->countImages(withInd);
    return n;
}

void Competition::setLogo(const PictureWrapper& p)
{
    pict.copyfrom(p);
    markChanged();
}

void Competition::removeLogo()
{
    pict.clear();
    markChanged();
}

void Competition::clearByeInfo()
{
    for (const auto& g : groups)
        g->clearByeInfo();
}

void Competition::calcPlayerStartRatings()
{
    for (const auto& g : groups)
        g->calcPlayerStartRatings();
}

bool Competition::canClose(const std::string& question)
{
    if (!changed())
        return true;
    switch (DialogForm->runSave(question, Answer::Cancel)) {
    case Answer::Cancel:
        return false;
    case Answer::Save:
        // A saveComp callback, when set, takes the place of writecomp. Its result is passed on, so
        // a failed save keeps the competition open.
        return saveComp ? saveComp(*this) : writecomp(filename, SaveMode::Normal);
    // Any other answer means closing without saving.
    default:
        return true;
    }
}
