#pragma once

#include "foundation/qsort.h"

#include <string>
#include <vector>

class CompGroup;

// One entry of an aggregated ranking: a country or a team with the summed
// score of its counted players.
struct XRankElement
{
    int index = 0; // not used by the ranking
    std::string name; // the country's or team's name
    int fkey = 0; // the country-list index of the country, the competition's index of the team
    double score = 0; // summed over the counted players
    int nrplayers = 0; // players counted so far
};

// An aggregated ranking of a group: its countries or teams ranked by the
// summed scores of their best-placed players (the country and team ranking
// reports and web page). The derived classes say to which element a player
// belongs and what the element is called; a report makes one, calls
// calcRanking once, lists elements[ranks[k]] at place k + 1 and drops it.
//
// Order: the higher score first; scores within 1e-5 of each other are
// equal, and equal elements keep the place the program's quicksort
// (Qsorter, not stable) leaves them in: there is no further tie-break, so
// the order of ties follows from the order of first appearance in the
// standings and that quicksort's partition rule.
class XRanking : public QSortable
{
public:
    // mxplayers: the most players counted per element; 0 = no limit. The
    // group is not owned and must outlive the ranking.
    XRanking(CompGroup& grp, int mxplayers);
    ~XRanking() override;

    // Drops the elements and the ranking.
    void clearElements();
    // Counts one more player for the element with key fkey (appended, with
    // its name, when new) and returns its index in elements; -1 when the
    // element already counts mxPlayers players.
    int checkAndAddElement(int fkey);
    // Computes the group's standings after round rd by rank order `order`
    // for period `period` (-1: all) and rebuilds the ranking from scratch:
    // the players in standings order add their value of scoretype (0
    // "Points": plain score by the ranking scores; 1 "Bare score"; 2
    // "Score"; 3 "Minor for"; 4 "Minor balance": minor for - minor against;
    // any other 0) to their element while it counts fewer than mxPlayers;
    // a player without an element (findElement < 0) adds nothing. Then the
    // elements are sorted (see the class comment).
    void calcRanking(int rd, int order, int period, int scoretype);

    // Over ranks: with key 0, -1 when element ranks[a] has the higher score;
    // 0 for any other key. `order` is not used.
    int qcompare(int a, int b, int key, int order) override;
    // Exchanges ranks[a] and ranks[b]; the elements stay where they are.
    void qswap(int a, int b, int key) override;

    // The element of player pl (an index of the group); -1 for none.
    virtual int findElement(int pl) const = 0;
    // The name of the element with key `key`.
    virtual std::string getElementName(int key) const = 0;

    int nrElements() const
    {
        return int(elements.size());
    }

    CompGroup& cgrp;
    int mxPlayers;
    std::vector<XRankElement> elements; // in order of first appearance
    std::vector<int> ranks; // ranks[k]: index in elements of the element at place k (0-based)
};

// The countries of a group: a player belongs to the country-list entry of his
// country code (none when the code is not in the list).
class CountryRanking : public XRanking
{
public:
    using XRanking::XRanking;
    int findElement(int pl) const override;
    std::string getElementName(int key) const override; // the country's name
};

// The teams of a group: a player belongs to his team (Player::team).
class TeamRanking : public XRanking
{
public:
    using XRanking::XRanking;
    int findElement(int pl) const override;
    std::string getElementName(int key) const override; // the team's name; empty for an index the list lacks
};
