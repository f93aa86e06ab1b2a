// A colour is a Colour wherever a player's colour is given, asked or
// compared; the numbers 1 and 2 name none.
#include "pairing/pairings.h"
#include "records/game.h"
#include "records/player.h"

// Covers a colour as argument, as result and as stored field. These uses must keep compiling, or
// the failures below would prove nothing.
void rightColours(Player& p, const Game& g, Pairings& pt)
{
    int rsn = 0;
    p.adjustColorBalances(Colour::White);
    p.adjustColorCounts(Colour::Black, 1);
    (void)(g.playerColor(&p) == Colour::Black);
    (void)(pt.colPref(0, 1) == opposite(Colour::White));
    (void)(pt.pickColorOnSettings(0, 1, false, 0, rsn) != Colour::None);
    pt.p(0, 1).colPref = Colour::White;
}

// Each macro puts a number where rightColours has a Colour.
void wrongColours(Player& p, const Game& g, Pairings& pt)
{
    int rsn = 0;
    (void)p;
    (void)g;
    (void)pt;
    (void)rsn;
#ifdef FAIL_BALANCE_OF_A_NUMBER
    p.adjustColorBalances(1);
#endif
#ifdef FAIL_COUNTS_OF_A_NUMBER
    p.adjustColorCounts(2, 1);
#endif
#ifdef FAIL_GAME_COLOUR_COMPARED_WITH_NUMBER
    (void)(g.playerColor(&p) == 2);
#endif
#ifdef FAIL_PREFERENCE_COMPARED_WITH_NUMBER
    (void)(pt.colPref(0, 1) == 1);
#endif
#ifdef FAIL_SETTINGS_COLOUR_AS_NUMBER
    // The attribute keeps an unused variable from being what breaks a strict build; the conversion
    // from Colour to int has to be the reason.
    [[maybe_unused]] const int c = pt.pickColorOnSettings(0, 1, false, 0, rsn);
#endif
#ifdef FAIL_TABLE_CELL_SET_TO_NUMBER
    pt.p(0, 1).colPref = 2;
#endif
}
