/*
 * Stores pairs of players, teams, categories or countries as XML, reads them back and tells
 * whether two pairs are the same. The first three kinds hold two numbers and share one writer and
 * one reader, differing just in their element names; countries hold two texts and have their own.
 * Numbers are shifted by the caller's offset on writing but stored as read on reading, so shifting
 * them back is not done here. Sameness ignores the order within a pair.
 */
#include "records/prohibited.h"

#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

namespace {

// ofs is added to both numbers: the pair 0 and 4 with ofs 1 is written as 1 and 5.
void writeIndexPair(XmlWriter& x, const char* element, const char* name1, int v1, const char* name2, int v2, int ofs)
{
    x.writetagstart(element);
    x.writeIntTag(name1, ofs + v1);
    x.writeIntTag(name2, ofs + v2);
    x.writetagend();
}

// The two names must match those given to writeIndexPair for the same kind. The numbers come back
// with any offset still in them, and one whose element is absent keeps its former value.
void readIndexPair(XmlReader& x, const char* name1, int& v1, const char* name2, int& v2)
{
    readElement(x, [&] {
        if (x.isval(name1))
            v1 = x.getInt();
        else if (x.isval(name2))
            v2 = x.getInt();
        else
            return false;
        // The return value tells readElement whether the element was recognised; other names give
        // false.
        return true;
    });
}

// The pair 3 and 7 equals 7 and 3, but not 3 and 3: both members have to find their counterpart.
// It serves numbers and country texts alike.
template <class T> bool sameInEitherOrder(const T& a1, const T& a2, const T& b1, const T& b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

} // namespace

// ---------------------------------------------------------- PlayerProhibited

PlayerProhibited::PlayerProhibited(int idx)
    : index(idx)
{
}

void PlayerProhibited::writeProhibited(XmlWriter& x, int ofs) const
{
    writeIndexPair(x, "Prohibited", "Player1", player1, "Player2", player2, ofs);
}

void PlayerProhibited::readProhibited(XmlReader& x)
{
    readIndexPair(x, "Player1", player1, "Player2", player2);
}

// The record's own index plays no part, so two entries at different places in a list can be the
// same pair.
bool PlayerProhibited::samePair(const PlayerProhibited& p) const
{
    return sameInEitherOrder(player1, player2, p.player1, p.player2);
}

// ------------------------------------------------------------ TeamProhibited

TeamProhibited::TeamProhibited(int idx)
    : index(idx)
{
}

void TeamProhibited::writeProhibited(XmlWriter& x, int ofs) const
{
    writeIndexPair(x, "TeamProhibited", "Team1", team1, "Team2", team2, ofs);
}

void TeamProhibited::readProhibited(XmlReader& x)
{
    readIndexPair(x, "Team1", team1, "Team2", team2);
}

bool TeamProhibited::samePair(const TeamProhibited& p) const
{
    return sameInEitherOrder(team1, team2, p.team1, p.team2);
}

// -------------------------------------------------------- CategoryProhibited

CategoryProhibited::CategoryProhibited(int idx)
    : index(idx)
{
}

void CategoryProhibited::writeProhibited(XmlWriter& x, int ofs) const
{
    writeIndexPair(x, "CategoryProhibited", "Category1", category1, "Category2", category2, ofs);
}

void CategoryProhibited::readProhibited(XmlReader& x)
{
    readIndexPair(x, "Category1", category1, "Category2", category2);
}

bool CategoryProhibited::samePair(const CategoryProhibited& p) const
{
    return sameInEitherOrder(category1, category2, p.category1, p.category2);
}

// --------------------------------------------------------- CountryProhibited

CountryProhibited::CountryProhibited(int idx)
    : index(idx)
{
}

void CountryProhibited::writeProhibited(XmlWriter& x) const
{
    // Countries are identified by text, so there is no offset to apply here.
    x.writetagstart("CountryProhibited");
    x.writetag("Country1", country1);
    x.writetag("Country2", country2);
    x.writetagend();
}

void CountryProhibited::readProhibited(XmlReader& x)
{
    // Each text is stored as readText returns it; whether the pair is usable is a separate
    // question for valid.
    readElement(x, [&] {
        if (x.isval("Country1"))
            country1 = readText(x);
        else if (x.isval("Country2"))
            country2 = readText(x);
        else
            return false;
        return true;
    });
}

bool CountryProhibited::valid() const
{
    // Both texts must hold something besides the surrounding space that trimmed removes, so a pair
    // with one country filled in is not valid.
    return !trimmed(country1).empty() && !trimmed(country2).empty();
}

bool CountryProhibited::samePair(const CountryProhibited& p) const
{
    // The texts are compared as stored, without the trimming that valid applies.
    return sameInEitherOrder(country1, country2, p.country1, p.country2);
}
