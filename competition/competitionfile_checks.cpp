// The competition's don't-warn-again checks: asked after a file is read
// (routinely) and by the editing windows.

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "records/options_event.h"

namespace {

constexpr int kPairingNumberOrder = 1; // isSorted walks the players by pairing number

} // namespace

void Competition::connectChecks()
{
    // WarnAgain counts its checks by number; here the numbers become names.
    warnChecks.checkfn = [this](int i, bool routine) { return checkfn(CompetitionCheck(i), routine); };
    warnChecks.msgfn = [this](int i) { return msgfn(CompetitionCheck(i)); };
    warnChecks.fixfn = [this](int i) { fixfn(CompetitionCheck(i)); };
}

bool Competition::checkfn(CompetitionCheck check, bool routine)
{
    switch (check) {
    case CompetitionCheck::OldPairingAlgorithm: {
        const SwissEngine* e = selectedSwissEngine(*this);
        return e && e->successor >= 0;
    }
    case CompetitionCheck::OfferDefaults:
        return !routine;
    case CompetitionCheck::UnsortedPairingNumbers: {
        if (routine || !usePairingNumbers() || pairingsyst == SYSTEM_ROBIN)
            return false;
        CompGroup* g = selectedGroup();
        return g && g->canChangePairingNumbers() && !g->isSorted(SORT_START_RATING, 0, kPairingNumberOrder);
    }
    default:
        return false;
    }
}

std::string Competition::msgfn(CompetitionCheck check) const
{
    // Read when the check asks, so that a language file loaded since counts.
    const int i = int(check);
    return i >= 0 && size_t(i) < TXT_COMPWARN.size() ? TXT_COMPWARN[size_t(i)] : std::string();
}

void Competition::fixfn(CompetitionCheck check)
{
    switch (check) {
    case CompetitionCheck::OldPairingAlgorithm:
        if (const SwissEngine* e = selectedSwissEngine(*this))
            if (const SwissEngine* next = successorOf(*e))
                selectSwissEngine(*this, *next);
        break;
    case CompetitionCheck::UnsortedPairingNumbers:
        // The main window refreshes its player list after a fix.
        if (CompGroup* g = selectedGroup()) {
            g->sortPairingNr();
            g->rebuildPairingNr();
        }
        break;
    default:
        break;
    }
    markChanged();
}
