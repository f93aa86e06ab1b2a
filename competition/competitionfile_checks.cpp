// The competition's don't-warn-again checks: asked after a file is read
// (routinely) and by the editing windows.

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "records/options_event.h"

namespace {

enum Check
{
    OldPairingAlgorithm = 0,
    OddDrawSymbol = 1, // the editing window checks the draw symbol itself
    OfferDefaults = 2,
    UnsortedPairingNumbers = 3,
    Unused = 4,
};

constexpr int kPairingNumberOrder = 1; // isSorted walks the players by pairing number

} // namespace

void Competition::connectChecks()
{
    warnChecks.checkfn = [this](int i, bool routine) { return checkfn(i, routine); };
    warnChecks.msgfn = [this](int i) { return msgfn(i); };
    warnChecks.fixfn = [this](int i) { fixfn(i); };
}

bool Competition::checkfn(int i, bool routine)
{
    switch (i) {
    case OldPairingAlgorithm: {
        const SwissEngine* e = selectedSwissEngine(*this);
        return e && e->successor >= 0;
    }
    case OfferDefaults:
        return !routine;
    case UnsortedPairingNumbers: {
        if (routine || !usePairingNumbers() || pairingsyst == SYSTEM_ROBIN)
            return false;
        CompGroup* g = selectedGroup();
        return g && g->canChangePairingNumbers() && !g->isSorted(SORT_START_RATING, 0, kPairingNumberOrder);
    }
    default:
        return false;
    }
}

std::string Competition::msgfn(int i) const
{
    // Read when the check asks, so that a language file loaded since counts.
    return i >= 0 && size_t(i) < TXT_COMPWARN.size() ? TXT_COMPWARN[size_t(i)] : std::string();
}

void Competition::fixfn(int i)
{
    switch (i) {
    case OldPairingAlgorithm:
        if (const SwissEngine* e = selectedSwissEngine(*this))
            if (const SwissEngine* next = successorOf(*e))
                selectSwissEngine(*this, *next);
        break;
    case UnsortedPairingNumbers:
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
