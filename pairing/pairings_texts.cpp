// The colour-chart texts of a pair and a player's colour history.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/textbasics.h"
#include "pairing/pairings.h"
#include "records/plround.h"

// Gives one symbol per entry of colors, in stored order. Entries that are neither white nor black
// add the TXT_COLHIST_NONE text, which is not upper-cased as the two colour symbols are.
std::string playinfo::colorHist() const
{
    const std::string white = upperAscii(txt(TXT_SYM_WHITE));
    const std::string black = upperAscii(txt(TXT_SYM_BLACK));
    const std::string& none = txt(TXT_COLHIST_NONE);
    std::string s;
    for (Colour c : colors)
        s += c == Colour::White ? white : c == Colour::Black ? black : none;
    return s;
}

std::string Pairings::prefpl(int a, int b) const
{
    if (a == b)
        return "x";
    // Levels up to 7 are refusals, so colPref is not read for such a pair.
    if (p(a, b).critlevel <= 7)
        return "-";
    const Colour cp = p(a, b).colPref;
    std::string s = cp == Colour::White ? "w" : cp == Colour::Black ? "b" : "?";
    if (!colorCompatible(a, b))
        s += "-";
    return s;
}

std::string Pairings::prefstr(int a, int b) const
{
    if (a == b)
        return txt(TXT_COLPREF_DIAGONAL);
    if (p(a, b).critlevel <= 7)
        return txt(TXT_COLPREF_NONE);
    const Colour cp = p(a, b).colPref;
    std::string s = txt(cp == Colour::White ? TXT_SYM_WHITE
            : cp == Colour::Black           ? TXT_SYM_BLACK
                                            : TXT_COLPREF_UNKNOWN);
    if (!colorCompatible(a, b))
        s += txt(TXT_COLPREF_NEUTRAL);
    return s;
}

std::string Pairings::prefstrx(int a, int b) const
{
    // With no current round, r is null and the pair counts as not meeting.
    const Plround* r = round();
    return prefstrx(a, b, r && r->hasPlayers(a, b));
}

std::string Pairings::prefstrx(int a, int b, bool meetInRound) const
{
    std::string s = prefstr(a, b);
    // Upper case marks a pair that meets in the round; the diagonal text keeps its case.
    if (a != b && meetInRound)
        s = upperAscii(s);
    // The count goes in front only for pairs that may meet: two earlier games and the text "w"
    // give "2w".
    if (competition().extendColChartWithPlays && a != b && p(a, b).critlevel > 7)
        s = std::to_string(history(a, b).nrplays) + s;
    return s;
}
