#pragma once

#include "foundation/colour.h"
#include "foundation/memo.h"

#include <cstdint>
#include <functional>
#include <string>

class CompScores;
class CompetitionView;
class Game;
class GroupBase;
class GroupReportView;
class Plround;
class Rated;

// The common base of the two-sided contests of a round: a Game (two players
// of the group, or a match of two teams) and a Board (one board of such a
// match). It holds the two sides by index, the result code, the minor scores,
// the game id, the starting position and the moves; the virtual operations
// let rankings, reports and exports treat games and boards alike, and the
// plain operations built on them (a participant's colour, opponent, score and
// result, the PGN export and its game identifier) are written once here.
//
// Sides are indices, never pointers: players of the group for a Game, members
// of the white and the black team for a Board; -1 is "none". whiteRated() and
// blackRated() look the side up with a range check and give nullptr for -1 or
// any index outside the array, so a damaged file never reaches memory it does
// not own. A Duel is owned by its round (Game) or its match (Board).
class Duel
{
public:
    // index := idx, GameID 0, no start position, minor scores 0, no moves;
    // whitenr, blacknr and reslt start at 0 (a Board sets its own).
    explicit Duel(int idx);
    virtual ~Duel();
    Duel(const Duel&) = delete;
    Duel& operator=(const Duel&) = delete;

    // --- what a game and a board are asked alike
    virtual GroupBase& pGroup() const = 0;
    virtual Plround& pRound() const = 0;
    virtual Game& pGame() const = 0; // a game itself, a board its match
    virtual bool isRated() const = 0;
    virtual Rated* whiteRated() const = 0; // nullptr: no participant
    virtual Rated* blackRated() const = 0;
    // The sides, result and minor scores after a board's colour reversal
    // (a game is never reversed): what PGN and reports show.
    virtual Rated* boardNumberCorrectedWhiteRated() const = 0;
    virtual Rated* boardNumberCorrectedBlackRated() const = 0;
    virtual int boardNumberCorrectedResult() const = 0;
    virtual double boardNumberCorrectedWhiteMinor() const = 0;
    virtual double boardNumberCorrectedBlackMinor() const = 0;
    // The participant's display name, s when there is none.
    virtual std::string whiteName(const std::string& s) const = 0;
    virtual std::string blackName(const std::string& s) const = 0;
    virtual double whiteperc() const = 0; // 1, 0.5 or 0
    virtual double blackperc() const = 0;
    virtual double plainWhiteScore() const = 0; // 1, 0.5 or 0
    virtual double plainBlackScore() const = 0;
    virtual double bareWhiteScore(const CompScores& cs, bool withPres) const = 0;
    virtual double bareBlackScore(const CompScores& cs, bool withPres) const = 0;
    virtual double whiteScore(const CompScores& cs) const = 0;
    virtual double blackScore(const CompScores& cs) const = 0;
    virtual bool isWhiteRatingGame() const = 0;
    virtual bool isBlackRatingGame() const = 0;
    virtual bool isWhiteTPRGame() const = 0;
    virtual bool isBlackTPRGame() const = 0;
    // One side's result as a one-player code: an AbsenceReason 17..28 for a
    // game, a BoardScoreCode for a board.
    virtual int whiteResult() const = 0;
    virtual int blackResult() const = 0;
    virtual std::string resultText() const = 0;
    virtual std::string pgnResult() const = 0;
    virtual std::string reportResult(int reportType) const = 0;
    virtual int oppResult() const = 0; // the result with the colours exchanged
    // Game-detail column d (the TXT_GD columns) seen from pl, or from white
    // when pl is nullptr.
    virtual std::string gameData(int d, const Rated* pl) const = 0;
    virtual bool reportable(const GroupReportView& rep) const = 0;
    virtual double groupReportScore(const Rated* rt) const = 0;

    // --- built on the above
    CompetitionView& comp() const; // the group's competition

    // Black for the black participant, else white for the white one, else
    // None (also for nullptr).
    Colour playerColor(const Rated* rt) const;
    // playerColor turned round on a board whose colours are reversed.
    Colour boardNumberCorrectedPlayerColor(const Rated* rt) const;
    // The other side of rt; nullptr when rt does not play here.
    Rated* Opponent(const Rated* rt) const;
    bool hasMoveList() const;
    bool publishMoves() const;
    double playerScore(const Rated* rt, const CompScores& cs) const; // 0 for a non-participant
    // With the competition's addPresenceToBS; 0 for a non-participant.
    double playerBareScore(const Rated* rt, const CompScores& cs) const;
    int playerResult(const Rated* rt) const; // 29 (N/A) for a non-participant

    // Exchanges the two sides. When the result reads differently with the
    // colours exchanged and ask is set, asks whether to exchange it too
    // (default No) and stores the answer in withResult; with withResult the
    // result and the scores bound to a side (swapSideScores) follow. True
    // when the question was asked, so that the caller passes withResult on
    // to the further games or boards without asking again. Marks the
    // competition changed.
    bool swapcolors(bool& withResult, bool ask);

    // The game in PGN, one line per call of writeline (tags, an empty line,
    // the identifier comment, the moves when withMoves, the result and an
    // empty line). Tag values are escaped as PGN wants ('\' before '"' and
    // '\', control characters made blanks), so no name breaks the file.
    void reportPGNData(const std::function<void(const std::string&)>& writeline, bool withMoves) const;
    // The game's identifier with its double quotes: the decimal GameID, or
    // "Group g Round r Game n[ Board b]" when it has none.
    std::string PGNIdentifierValue() const;
    // Empty when the competition leaves identifiers out of PGN; with simple
    // "GameID:" and the id; else the tag line or the comment with the value.
    std::string PGNIdentifierString(bool simple) const;

    // An escaped PGN tag line: [name "value"].
    static std::string pgnTag(const std::string& name, const std::string& value);

    // --- expected scores (the rating table's estprc with the purpose xptp
    // as its etype: 1 simulation, 2 performance rating, 3 rating change, 4
    // performance against the average, 5 player values, 6 start ratings)
    // The side's forced-performance indicator (Rated::tprForceValue); 0 when
    // the side is empty.
    int whiteForceValue() const;
    int blackForceValue() const;
    // The expected score (0..1) of white: 0.5 when a side is empty, xptp is
    // outside 1..6 or a rating it needs is not above 0. The ratings by xptp:
    // 1 effRating against effRating with simWhiteAdv; 2 effOwnWeTPR against
    // effOppWeTPR with rtgWhiteAdv, exactly 1 when black's forced indicator
    // is -1 and 0 when it is +1; 3 and 5 effOwnWeRating against
    // effOppWeRating with rtgWhiteAdv; 4 black's effTPR against white's
    // prvaopp (aorCalc 3) or the group's avgrat, without advantage; 6
    // startRating against startRating with rtgWhiteAdv. The advantage is
    // added to white's rating and taken from black's.
    double whiteExpectancy(int xptp) const;
    // The mirror: black's figures against white's, black's rating less the
    // advantage and white's plus it; for 2 white's forced indicator decides;
    // for 4 white's effTPR against black's prvaopp or the group's avgrat.
    double blackExpectancy(int xptp) const;
    // The expectancy of rt's side; 0.5 when rt does not play here.
    double playerExpectancy(const Rated* rt, int xptp) const;
    // Plain score minus expected score; playerWWe gives 0 when rt does not
    // play here.
    double whiteWWe(int xptp) const;
    double blackWWe(int xptp) const;
    double playerWWe(const Rated* rt, int xptp) const;

    // A random result for the simulation of results, from the random
    // generator of the run (theRandom); nothing when the duel has a result.
    // With the competition's forfeitRate a forfeit win of either side (the
    // minor scores untouched); otherwise, with the sides' actrating (or tpr
    // when actrating is 0): simType 1 compares the difference with simpar;
    // any other simType draws by the expected percentage (estprc, purpose 1,
    // 2000 for both when a side is unrated) and the competition's draw
    // probability. A played result sets reslt 1, 2 or 3 and the minor scores
    // 1-0, 0-0 or 0-1.
    void SimDuelResult(int whiteAdv);

protected:
    // The scores bound to a side that follow a result swapcolors exchanged:
    // the minor scores (a game adds its alternative scores).
    virtual void swapSideScores();

public:
    int index; // position in the owner's array
    int whitenr = 0; // -1 none
    int blacknr = 0; // -1 none
    int reslt = 0; // ResultCode (game) or BoardResultCode (board); 0 no result
    double whiteminor = 0;
    double blackminor = 0;
    int64_t GameID = 0; // 0: not assigned yet
    std::string startpos; // FEN; empty: the normal start
    Moves movelist;
};
