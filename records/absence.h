#pragma once

#include "foundation/memo.h"
#include "records/absbase.h"
#include "records/absboard.h"

#include <memory>
#include <vector>

class Player;
class XmlReader;
class XmlWriter;

// Whatever happens to a player in a round other than a game against another
// player of the group: an absence, a bye, a special absence, a game against
// an external opponent, a free score or a recorded result (its AbsenceReason).
// Owned by its round (Plround::absences), index equal to its position there.
// In a team competition it may hold one absence board per board of a match;
// the board count is boards.size() (nrBoards()), each board's index its
// position.
//
// playernr is taken from a file as it stands; playerRated() gives nullptr for
// an index outside the group's players. reason is always a valid
// AbsenceReason: a competition default of -1 ("none") and a file without a
// usable reason give 1 ("absent without notice"), so no table is ever indexed
// with -1.
class Absence : public AbsBase
{
public:
    // Absence idx of round prd: player 0, the competition's defaultAbsence (1
    // when that is none), autoMinor as the competition's autominor.
    Absence(Plround& prd, int idx);
    ~Absence() override;

    GroupBase& pGroup() const override;
    Plround& pRound() const override;
    Rated* playerRated() const override;
    // The score fraction follows the absence's scoring rules, which come with
    // the absence-scoring code; until then 0.
    double absperc() const override;

    Player* player() const; // nullptr for an index outside the group's players
    // Reported like a game: an external game with repExtAsGame, a pairing bye
    // with repByeAsGame.
    bool isGameAbsence() const;
    // Whether reason may be entered in round rd (from 0) of a group of nrrds
    // planned rounds: always outside FIDE mode; in FIDE mode only the
    // reasons the FIDE rules know, some of them only before the last round.
    static bool isAvailable(int reason, int rd, int nrrds, bool fideMode);

    // --- absence boards
    int nrBoards() const;
    int addBoard(); // appends a board (no member, code 0); returns its index
    int remBoard(int idx); // removes it (ignored when out of range), renumbers; returns idx
    // fillBoards when the competition records absence boards and createBoards is on.
    void considerFillBoards();
    // Brings the boards to the group's board count (adding or removing at the
    // end), then assignIndividuals when the competition's assignIndividuals is on.
    void fillBoards();
    // Board i without a member gets member i when the team has one.
    void assignIndividuals();
    // Exchanges boards x and y and marks the competition changed; nothing
    // when x == y or either is out of range.
    void swapBoards(int x, int y);
    // For this absence's team pl only: members x and y change places.
    void swapIndividuals(int pl, int x, int y);
    // For this absence's team pl only: member indnr was removed; its boards
    // get -1, boards of later members follow down by one.
    void removeIndividualAbsences(int pl, int indnr);

    // --- the "Abs" element; ofs is added to the player index written
    void writeAbsence(XmlWriter& x, int ofs) const;
    // Entered on the start tag.
    void readAbsence(XmlReader& x);

    Plround* plrnd; // the owning round, never null
    int pool = 0; // Amsterdam: the player's pool
    int subround = 0; // Amsterdam: sub-round
    int absidx = 0; // Amsterdam: position within the pool
    double scr = 0; // score under rankingScores, from the last standings
    double tot = 0; // the player's total after this round, from the last standings
    int extopponent = -1; // reason 15: index into the competition's external opponents
    int extresult = 0; // reason 15: ExternalResult
    bool ratedAbsence = true; // an external game counts for ratings
    bool autoMinor = true; // set from the competition's autominor
    int abscolor = 0; // MemberColor: 0 ignore, 1 white, 2 black
    double freeScore = 0; // reason 16
    double playerAlt = 0; // alternative score (useAlt)
    Memo absenceMemo;
    std::vector<std::unique_ptr<AbsBoard>> boards;
};
