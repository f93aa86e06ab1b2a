/*
 * Sums the players' scores per country or team and sorts the totals. calcRanking has the group
 * compute its standings, walks them, asks the derived class's findElement for each player's key
 * and lets checkAndAddElement find or append the element of that key. The scores stay in elements,
 * in order of first appearance; the sort moves only the indices in ranks, through qcompare and
 * qswap. A key is thus a country-list or team index, not a position in elements.
 */
#include "competition/xranking.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/countrylist.h"
#include "foundation/tools.h"

XRanking::XRanking(CompGroup& grp, int mxplayers)
    : cgrp(grp)
    , mxPlayers(mxplayers)
{
}

XRanking::~XRanking()
{
    clearElements();
}

void XRanking::clearElements()
{
    elements.clear();
    ranks.clear();
}

int XRanking::checkAndAddElement(int fkey)
{
    for (int k = 0; k < nrElements(); ++k) {
        XRankElement& e = elements[size_t(k)];
        if (e.fkey != fkey)
            continue;
        // A full element ends the search with -1, so the caller adds no score. With mxPlayers 4, a
        // team's fifth player meets nrplayers 4 and is left out.
        if (mxPlayers != 0 && e.nrplayers >= mxPlayers)
            return -1;
        ++e.nrplayers;
        return k;
    }
    XRankElement e;
    e.fkey = fkey;
    e.name = getElementName(fkey);
    e.nrplayers = 1;
    elements.push_back(std::move(e));
    // Keeps ranks as long as elements; the new entry stays 0 until calcRanking numbers the places.
    ranks.resize(elements.size());
    return nrElements() - 1;
}

namespace {

double aggregatedScore(const Player& p, const CompetitionView& c, int scoretype)
{
    switch (scoretype) {
    case 0:
        return p.plainScore(c.rankingScores);
    case 1:
        return p.barescore;
    case 2:
        return p.score;
    case 3:
        return p.minorfor;
    case 4:
        return p.minorfor - p.minoragainst;
    default:
        return 0;
    }
}

} // namespace

void XRanking::calcRanking(int rd, int order, int period, int scoretype)
{
    cgrp.calcranking(rd, {}, order, period);
    clearElements();
    // The players come in standings order, so each element sums its
    // mxPlayers best-placed players.
    for (int pl : cgrp.ranking) {
        const Player* p = cgrp.player(pl);
        if (!p)
            continue;
        const int e = findElement(pl);
        if (e < 0)
            continue;
        const int k = checkAndAddElement(e);
        if (k < 0)
            continue;
        elements[size_t(k)].score += aggregatedScore(*p, cgrp.comp(), scoretype);
    }
    // The sort only swaps indices, so each element must first stand in ranks exactly once.
    for (int i = 0; i < nrElements(); ++i)
        ranks[size_t(i)] = i;
    Qsorter::qsort(*this, 0, 0, 0, nrElements() - 1);
}

int XRanking::qcompare(int a, int b, int key, int)
{
    if (key != 0)
        return 0;
    // The sign is turned for descending order: 7.5 against 6 compares as 1 and gives -1, which
    // puts a first.
    return -theTools.cmp(elements[size_t(ranks[size_t(a)])].score, elements[size_t(ranks[size_t(b)])].score, -5, false);
}

void XRanking::qswap(int a, int b, int)
{
    std::swap(ranks[size_t(a)], ranks[size_t(b)]);
}

// ---------------------------------------------------------------- countries

int CountryRanking::findElement(int pl) const
{
    const Player* p = cgrp.player(pl);
    if (!p || p->countrycode.empty() || !theCountryList)
        return -1;
    return theCountryList->searchItemByCode(p->countrycode);
}

std::string CountryRanking::getElementName(int key) const
{
    const XListItem* c = theCountryList ? theCountryList->item(key) : nullptr;
    return c ? c->name : std::string();
}

// ---------------------------------------------------------------- teams

int TeamRanking::findElement(int pl) const
{
    const Player* p = cgrp.player(pl);
    return p ? p->team : -1;
}

std::string TeamRanking::getElementName(int key) const
{
    const Competition& c = cgrp.competition();
    return key >= 0 && key < c.nrteams() ? c.teams[size_t(key)]->name : std::string();
}
