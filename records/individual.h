#pragma once

#include "records/rated.h"
#include "records/savemode.h"

#include <string>

class Player;
class XmlReader;
class XmlWriter;

// A member of a team: in team competitions a Player is a team and its
// members are Individuals, owned by it (Player::individuals). Boards of team
// matches and of team absences refer to a member by its index within its
// team. A member is scored with the competition's board scores.
//
// Element "Individual" (writeIndividual/readIndividual): identity, rating
// inputs and picture; never a team, status, correction or contact field.
// With save modes other than Normal, Export and SensitiveCopy the birthday
// (bit 256) and the gender (bit 1024) are left out when their bit is set in
// sensitiveData.
class Individual : public Rated
{
public:
    // create: Rated's defaults with firstName "Individual %d" (idx + 1).
    Individual(Player& team, int idx);

    // --- Rated
    GroupBase& pGroup() const override; // the team's group
    int pTeam() const override; // the team's team index
    Player& pPlayer() const override; // the team
    // The catalogue text "Individual %d" with index + 1 when the privacy rule
    // holds for flag, else displayName.
    std::string privacyName(int flag) const override;
    int plays(const CompScores& cs) const override; // plays(): the board scores count
    double plainScore(const CompScores& cs) const override; // plainScore()
    int effectiveNrAbs(const Plround& rd) const override; // 0: members have no absences of their own
    // The player card's Team column gives his team's initials; the other
    // columns are those every participant has (rated_columns.cpp).
    std::string playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const override;

    // Copies identity, rating inputs, birthday, country, gender, title and
    // picture of p; not submitGames.
    void copyFrom(const Individual& p);

    // ofs is added to the index written as "ID".
    void writeIndividual(XmlWriter& x, SaveMode mode, int ofs);
    // Reads the element whose start tag is current. A birthday that is not
    // reliable becomes today; a missing end tag reports "XML error".
    void readIndividual(XmlReader& x);

    // Games counted: wins + draws + losses, plus adjourned games when the
    // board win and loss scores differ and countAdjAsGame is set.
    int plays() const;
    // wins + draws / 2, plus the adjourned games' share under the same
    // condition: (BoardAdjournedScore - BoardLossScore) * adjourned /
    // (BoardWinScore - BoardLossScore).
    double plainScore() const;
    // The member's score by the board scores, forfeits by the forfeit board
    // scores, plus the presence score for every game (forfeit losses only
    // with presenceForForfeitLoss) and every adjourned game.
    double bareScore() const;

    Player& pl; // the owning team (not owned)
};
