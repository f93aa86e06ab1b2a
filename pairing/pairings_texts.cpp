// The colour-chart texts of a pair and a player's colour history.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/textbasics.h"
#include "pairing/pairings.h"
#include "records/plround.h"

std::string playinfo::colorHist() const
{
    const std::string white = upperAscii(txt(TXT_SYM_WHITE));
    const std::string black = upperAscii(txt(TXT_SYM_BLACK));
    const std::string& none = txt(TXT_COLHIST_NONE);
    std::string s;
    for (uint8_t c : colors)
        s += c == 1 ? white : c == 2 ? black : none;
    return s;
}

std::string Pairings::prefpl(int a, int b) const
{
    if (a == b)
        return "x";
    if (p(a, b).critlevel <= 7)
        return "-";
    const int cp = p(a, b).colPref;
    std::string s = cp == 1 ? "w" : cp == 2 ? "b" : "?";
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
    const int cp = p(a, b).colPref;
    std::string s = txt(cp == 1 ? TXT_SYM_WHITE : cp == 2 ? TXT_SYM_BLACK : TXT_COLPREF_UNKNOWN);
    if (!colorCompatible(a, b))
        s += txt(TXT_COLPREF_NEUTRAL);
    return s;
}

std::string Pairings::prefstrx(int a, int b) const
{
    const Plround* r = round();
    return prefstrx(a, b, r && r->hasPlayers(a, b));
}

std::string Pairings::prefstrx(int a, int b, bool meetInRound) const
{
    std::string s = prefstr(a, b);
    if (a != b && meetInRound)
        s = upperAscii(s);
    if (competition().extendColChartWithPlays && a != b && p(a, b).critlevel > 7)
        s = std::to_string(history(a, b).nrplays) + s;
    return s;
}
