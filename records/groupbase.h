#pragma once

#include "foundation/arrays.h"
#include "records/groupsort.h"
#include "records/player.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CompetitionView;
class IndPointers;
class PairingView;
class Plround;
class Game;
class Absence;

// An owning pointer to a record whose class may be only declared where its
// owner is destroyed: the deleter is bound where the record is made
// (makeOwned), with the class complete. Used for the owned records whose
// classes come after their owner's (a group's rounds).
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T, class... Args> Owned<T> makeOwned(Args&&... args)
{
    return Owned<T>(new T(std::forward<Args>(args)...), [](T* p) { delete p; });
}

// What the records of a group know of their group, without knowing the group
// class: the group's data fields that records read or keep in step, its
// competition, and the group operations that records call. CompGroup
// (competition/compgroup.h) derives from it and implements the operations; a
// test may derive a small group of its own.
//
// Ownership: the group owns its players and rounds; entry i of each has
// index i, and the counts are the array sizes (nrplayers(), nrrounds()).
// Records refer to players by index (-1 none); player(i) and round(i) check
// the range and give null outside it, so a damaged index never reaches
// memory it does not own.
//
// ptref and ipref are references that their makers set and clear (a pairing
// session, a member-pointer table); the group does not own them.
class GroupBase
{
public:
    // A group of competition comp at position idx: name "Group %d" with
    // idx + 1, 1 board, 9 planned rounds, no players or rounds.
    GroupBase(CompetitionView& comp, int idx);
    virtual ~GroupBase();
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;

    CompetitionView& comp() const
    {
        return *m_comp;
    }
    // The group moves to another competition, as a file read into a
    // competition of its own is taken over by the one it was read for.
    void setComp(CompetitionView& comp)
    {
        m_comp = &comp;
    }

    int nrplayers() const
    {
        return int(players.size());
    }
    int nrrounds() const
    {
        return int(rounds.size());
    }
    // Player idx, null outside 0..nrplayers()-1.
    Player* player(int idx) const;
    // Round idx, null outside 0..nrrounds()-1.
    Plround* round(int idx) const;

    // --- operations of the group that records call
    // Member indnr of team playernr was removed: on that team's side of
    // every board in every round, indnr becomes -1 and greater member
    // indices move down by one.
    virtual void removeIndividualGames(int playernr, int indnr) = 0;
    // Members x and y of team pl changed places: every round follows.
    virtual void swapIndividuals(int pl, int x, int y) = 0;
    // The comparison of sort method `method` with parameter order for players
    // (or, for the member methods, members) a and b: negative when a comes
    // first, 0 equal, positive when b comes first.
    virtual int qcompare(int a, int b, GroupSort method, int order) = 0;
    // Sorts list[first..last] (player indices) by sort method `method` with
    // parameter p.
    virtual void qsort(std::vector<int>& list, int first, int last, GroupSort method, int p) = 0;
    // The standings after round rd (from 0) for rank order `order` and
    // period per (-1 all), for the players pls (empty: all).
    virtual void calcranking(int rd, const std::vector<int>& pls, int order, int per) = 0;
    // The index of the criterion of rank order ro that separates player p
    // from his neighbours in the standings.
    virtual int distinctiveCritInRank(int p, int ro) = 0;
    // Whether the pairing of round idx may be changed in the way `mode`
    // (the windows' kinds of change).
    virtual bool canChangePairing(int idx, int mode) const = 0;
    // The McMahon correction of a player: the value of the first McMahon
    // rule that applies to him, 0 when none does.
    virtual double getMcMahon(const Player& pl) const = 0;
    // The games of one Amsterdam pool of poolSize players in one meeting.
    virtual int gamesPerPool(int poolSize) const = 0;
    // The ranking history of the last standings: the running score and the
    // position (from 0) of listed player `listed` after round rd; 0 and -1
    // where the history holds no entry. This default keeps no history.
    virtual double historyScore(int listed, int rd) const;
    virtual int historyPosition(int listed, int rd) const;
    // The rating calculation's questions to the group: the lowest and the
    // highest start rating above 0 (players, with withInd their members too;
    // ratmax resp. ratmin when nobody is rated), and whether the largest
    // change of a step is small enough for the iteration to stop.
    virtual int minStartRating(bool withInd) const = 0;
    virtual int maxStartRating(bool withInd) const = 0;
    virtual bool acceptableRatingChange(double change) const = 0;
    virtual bool acceptableTPRChange(double change) const = 0;

    // --- identity and plan
    int index; // position in the competition's groups
    std::string groupName;
    int boards = 1; // boards of a team match
    int tgtrounds = 9; // planned number of rounds
    int altseed = 0; // the colour draw, 0 or 1
    int bestshow = 0; // most games of any player at the last standings

    // --- records
    std::vector<std::unique_ptr<Player>> players;
    std::vector<Owned<Plround>> rounds;

    // --- player orders: each has nrplayers() entries, a permutation of the
    // player indices once sorted; the group keeps their length in step when
    // players are added or removed.
    IntArray ranking; // standings order
    IntArray valuerank;
    IntArray variantrank;
    IntArray pairingrank;
    IntArray pairingnr; // pairing number - 1 -> player
    IntArray namerank;
    IntArray posdifrank;

    // --- the pairing run in progress
    int nrsgp = 0; // score groups
    double byeOppScore = 0;
    // Amsterdam pools of the round being paired.
    int nrPools = 0;
    int nrLongPools = 0;
    int nrMediumPools = 0;
    int nrShortPools = 0;
    int longPoolSize = 0;
    int mediumPoolSize = 0;
    int shortPoolSize = 0;

    // --- the last standings computed
    // The Buchholz scores of a win, draw, loss, no game, forfeit win,
    // forfeit draw and forfeit loss, taken from the ranking scores.
    double bhlzWinSc = 0;
    double bhlzDrawSc = 0;
    double bhlzLossSc = 0;
    double bhlzNoSc = 0;
    double bhlzFWinSc = 0;
    double bhlzFDrawSc = 0;
    double bhlzFLossSc = 0;
    int rankingrounds = 0;
    int abslim = 0; // absence limit
    int firstRankingRound = 0;
    int lastRankingRound = 0;
    int rankingPeriod = -1;
    int rankingRoundCount = 0;
    int appliedRankingOrder = 0;
    int nrRated = 0; // participants numbered for a federation report

    // --- the last rating calculation
    double avgrat = 0; // mean start rating
    double varrat = 0; // standard deviation of the start ratings
    bool TPRGroupsNeeded = false;
    bool extremeTPRFound = false;

    // --- references set and cleared by their makers (not owned)
    PairingView* ptref = nullptr;
    IndPointers* ipref = nullptr;

private:
    CompetitionView* m_comp; // never null
};
