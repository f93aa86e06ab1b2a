#pragma once

#include <string>

class XmlReader;
class XmlWriter;

// Prohibited pairings: two players of a group, or players of two teams, two
// categories or two countries, must not meet. Each record holds one pair and
// its own position in its owner's list (`index`). Player pairs belong to a
// group; team, category and country pairs to the competition, which applies
// them in every group. A prohibition holds in either order.
//
// Writing: the element with its two children; index pairs are written as ofs
// + the stored index (0 in the competition file), so an empty side (-1) is
// written as ofs - 1. Reading (the reader on the element's start tag): the two
// children by name, any other child skipped and logged, values taken as they
// are (no offset subtracted); a missing end tag is reported as "XML error" and
// reading goes on. An owner that must not hold a pair twice drops a read pair
// for which samePair finds one already present.

// Two players of the group, by index into its player array; -1 none.
// Element "Prohibited" with "Player1" and "Player2".
class PlayerProhibited
{
public:
    explicit PlayerProhibited(int idx); // an empty pair
    void writeProhibited(XmlWriter& x, int ofs) const;
    void readProhibited(XmlReader& x);
    bool samePair(const PlayerProhibited& p) const; // the same two players in either order

    int index;
    int player1 = -1;
    int player2 = -1;
};

// Two teams, by index into the competition's team list; -1 none.
// Element "TeamProhibited" with "Team1" and "Team2".
class TeamProhibited
{
public:
    explicit TeamProhibited(int idx);
    void writeProhibited(XmlWriter& x, int ofs) const;
    void readProhibited(XmlReader& x);
    bool samePair(const TeamProhibited& p) const;

    int index;
    int team1 = -1;
    int team2 = -1;
};

// Two categories, by index into the competition's category list; -1 none.
// Element "CategoryProhibited" with "Category1" and "Category2".
class CategoryProhibited
{
public:
    explicit CategoryProhibited(int idx);
    void writeProhibited(XmlWriter& x, int ofs) const;
    void readProhibited(XmlReader& x);
    bool samePair(const CategoryProhibited& p) const;

    int index;
    int category1 = -1;
    int category2 = -1;
};

// Two country codes; empty none. Element "CountryProhibited" with "Country1"
// and "Country2", the codes written as they are.
class CountryProhibited
{
public:
    explicit CountryProhibited(int idx);
    void writeProhibited(XmlWriter& x) const;
    void readProhibited(XmlReader& x);
    // Both codes are non-empty after trimming blanks. The competition drops
    // a country pair that is not valid when it reads one.
    bool valid() const;
    bool samePair(const CountryProhibited& p) const; // the codes compared as texts

    int index;
    std::string country1;
    std::string country2;
};
