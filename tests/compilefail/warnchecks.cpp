// A competition's don't-warn-again check is run and answered by its name.
#include "competition/competition.h"

// The check, its condition, its message and its fix are all reached by the same enumeration.
void rightChecks(Competition& c)
{
    c.warnChecks.check(CompetitionCheck::OfferDefaults, false);
    (void)c.checkfn(CompetitionCheck::UnsortedPairingNumbers, true);
    (void)c.msgfn(CompetitionCheck::OldPairingAlgorithm);
    c.fixfn(CompetitionCheck::Unused);
}

// Each macro passes a number to one of those four calls, and each must fail by itself.
void wrongChecks(Competition& c)
{
    (void)c;
#ifdef FAIL_CHECK_NUMBER
    c.warnChecks.check(2, false);
#endif
#ifdef FAIL_CONDITION_NUMBER
    (void)c.checkfn(3, true);
#endif
#ifdef FAIL_MESSAGE_NUMBER
    (void)c.msgfn(0);
#endif
#ifdef FAIL_FIX_NUMBER
    c.fixfn(4);
#endif
}
