#pragma once

#include <string>

class Competition;
class XmlReader;
class XmlWriter;

// An opponent from outside the groups, met in an external game (an absence
// of reason 15). Kept in the competition's list of external opponents;
// `index` is its position there, which absences refer to.
//
// Element "ExtOpponent": ID (index + ofs), Name, Value, Score (reals),
// Rating, ExtScoreType (0..2), CountAsGame, CountAsPlay, AdjColorBalance.
// Reading takes the children in any order (the older name USENORMALSCORES
// for ExtScoreType too); an ExtScoreType out of range is logged and ignored,
// ID and unknown children are skipped, a missing end tag is reported as
// "XML error".
class ExtOpp
{
public:
    // "Extern opponent %d" with idx + 1. The scoring kind of a new opponent
    // is the competition's own extScoreType option, passed by the caller.
    ExtOpp(int idx, int compExtScoreType);

    void writeExtOpponent(XmlWriter& x, int ofs) const;
    void readExtOpponent(XmlReader& x);

    // The rating that counts for ratings and performance ratings: `rating`.
    double effRating() const;
    double effTPR() const;

    // Turns this opponent into a player of every group of comp in which he
    // was met: the group gets one new player, named from `name` in the
    // competition's displayNameFormat, with `rating` as his rating; each
    // external game against this opponent (an absence of reason 15 naming
    // him) becomes a game between its player and the new one, the member
    // keeping his colour (black when abscolor is 2 or more) and the result
    // following the external result, and the absence goes; in every other
    // round of that group the new player gets a "No member" absence. The
    // opponent stays in the competition's list; removing him is the caller's.
    // comp is marked changed when the opponent was met anywhere.
    void promoteToPlayer(Competition& comp) const;
    // Why the opponent cannot be promoted: a group he was met in already
    // holds the most players a file keeps (limitRefusal); empty when he can.
    std::string promotionRefusal(const Competition& comp) const;

    int index;
    std::string name;
    double value = 0;
    double score = 0;
    int rating = 0;
    bool countAsGame = false;
    bool countAsPlay = false;
    bool adjColorBalance = true;
    int extScoreType; // 0 "External scores", 1 "Normal scores", 2 "Fixed score"
};
