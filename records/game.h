#pragma once

#include "records/board.h"
#include "records/duel.h"

#include <memory>
#include <string>
#include <vector>

struct CompOptions;
class ColumnWidths;
class Document;
class PairingView;
class Player;
class XmlReader;
class XmlWriter;

// One pairing of a round: a game of two players of the group or, in a team
// competition, a match of two teams whose individual games are its boards.
// Owned by its round (Plround::games), index equal to its position there.
//
// whitenr and blacknr are indices into the group's players (-1 none); they are
// taken from a file as they stand and checked only on use: whiteRated() and
// blackRated() give nullptr for an index outside the player array.
//
// The full form (the constructor) has a memo; the light form (qcreate), made
// in bulk by the pairing engines, has none until makeComplete(). The board
// count is boards.size() (nrBoards()); every board's index equals its
// position.
class Game : public Duel
{
public:
    // A full game of round prd at position idx: no boards, gametype 1
    // ("Free"), venue 0, rated and submitted, autoMinor as the competition's
    // autominor, an empty memo.
    Game(Plround& prd, int idx);
    // The light form: as the constructor but without a memo.
    static std::unique_ptr<Game> qcreate(Plround& prd, int idx);
    ~Game() override;

    bool isLight() const; // no memo yet
    void makeComplete(); // gives a light game its memo

    // --- Duel
    GroupBase& pGroup() const override;
    Plround& pRound() const override;
    Game& pGame() const override;
    bool isRated() const override;
    Rated* whiteRated() const override;
    Rated* blackRated() const override;
    Rated* boardNumberCorrectedWhiteRated() const override;
    Rated* boardNumberCorrectedBlackRated() const override;
    int boardNumberCorrectedResult() const override;
    double boardNumberCorrectedWhiteMinor() const override;
    double boardNumberCorrectedBlackMinor() const override;
    std::string whiteName(const std::string& s) const override;
    std::string blackName(const std::string& s) const override;
    // Scores and results (game_scores.cpp). Scores follow the result code
    // and the scoring table cs; a code without a row (above 17) scores 0 for
    // both sides. The texts are in game_texts.cpp.
    double whiteperc() const override;
    double blackperc() const override;
    double plainWhiteScore() const override;
    double plainBlackScore() const override;
    double bareWhiteScore(const CompScores& cs, bool withPres) const override;
    double bareBlackScore(const CompScores& cs, bool withPres) const override;
    double whiteScore(const CompScores& cs) const override;
    double blackScore(const CompScores& cs) const override;
    bool isWhiteRatingGame() const override;
    bool isBlackRatingGame() const override;
    bool isWhiteTPRGame() const override;
    bool isBlackTPRGame() const override;
    int whiteResult() const override;
    int blackResult() const override;
    // The result as game lists show it: "....." without a result; else by
    // the competition's resultDisplay the board minor scores (0 Auto, 3
    // Subminor), their sums (4), the match's minor scores with both (5) when
    // the boards carry minor scores; the minor scores (0, 2) in a minor
    // competition; the point scores (6); otherwise the TXT_RES text.
    std::string resultText() const override;
    // "1-0", "0-1", "1/2-1/2", "0-0", "1/2-0" or "0-1/2" (forfeits alike);
    // "*" without a decided result.
    std::string pgnResult() const override;
    // The draughts federation's form for report type 2 ("2-0", "1-1", "0-2",
    // "0-0", "1-0", "0-1", an "R" after a forfeit; empty without a decided
    // result); the TXT_RES text for every other type.
    std::string reportResult(int reportType) const override;
    int oppResult() const override;
    // Columns 1 venue, 2 game time, 3 and 6 the start- and actual-rating
    // difference seen from pl ("0" unless both sides are rated), 4 the game
    // mode, 5 gameflags, 7 shortgmtps, 8 the expectancy of pl (white when pl
    // is nullptr) by start ratings "%5.2f", 9 won minus expected likewise
    // (empty unless the game counts for both sides' ratings), 10 the id's
    // last six digits; others empty.
    std::string gameData(int d, const Rated* pl) const override;
    bool reportable(const GroupReportView& rep) const override;
    double groupReportScore(const Rated* rt) const override;

    // --- scores (each side; "white" and "black" mirror each other)
    // mult * cs.presenceScore when the side counts as present for the
    // result (a forfeit loser only with presenceForForfeitLoss), else 0.
    double whitePresenceScore(const CompScores& cs, double mult) const;
    double blackPresenceScore(const CompScores& cs, double mult) const;
    // The same with mult by presenceMult: 1 own value, 2 the opponent's
    // value, else 1.
    double whitePresenceScore(const CompScores& cs) const;
    double blackPresenceScore(const CompScores& cs) const;
    // How a side's score (whiteScore, blackScore) follows from its result
    // and the players' values under one scoring table: the same for every
    // game of the competition. A caller that scores the same results again
    // and again while only the values move (the value iteration) takes it
    // once.
    struct ValuedScoring
    {
        int formula = 0; // the ScoreFormula when the competition uses values, else 0
        int presenceMult = 0;
        double presenceScore = 0;
        bool rounded = false; // scoreRounding
        int decimals = 0;
        // The score of a side whose result scores bare in the table (no
        // presence), present when it earns the presence score
        // (whiteEarnsPresence), own its player's value and opp the
        // opponent's (0 for a side without player).
        double score(double bare, bool present, double own, double opp) const;
        double roundedScore(double v) const; // v rounded to decimals
    };
    static ValuedScoring valuedScoring(const CompOptions& c, const CompScores& cs);
    bool whiteEarnsPresence() const;
    bool blackEarnsPresence() const;
    // Sums of the boards' scores; 0 without boards.
    double whiteBoardScore() const;
    double blackBoardScore() const;
    // Sums of the boards' minor scores when the game has a result and boards
    // carry minor scores, else 0.
    double SubminorWhiteScore() const;
    double SubminorBlackScore() const;

    // --- Buchholz (method: 0 Classic, 1 Equal to score, 2 Kallithea 2009,
    // 3 USCF)
    // The side's contribution to opponent-strength values: its share of the
    // minor scores when minorize (minor competitions, played results), else
    // the group's Buchholz value of the result.
    double bhlzwhiteperc(int method, bool minorize) const;
    double bhlzblackperc(int method, bool minorize) const;
    double bhlzwhiteperc(int method) const; // minorize := minorForBhlz
    double bhlzblackperc(int method) const;
    // The side's Buchholz score: bhlzNoSc for a game that does not count;
    // the bare score under rankingScores for method 1; else bhlz...perc;
    // times the group's boards with minorForBhlz in a minor competition.
    double bhlzwhitescore(int method) const;
    double bhlzblackscore(int method) const;
    // Counts against the opponent: played and undecided results always,
    // others with the option bhlzAgainstOpp.
    bool bhlzAgainstOpp() const;
    // Has a result, and is no forfeit unless forfeits count (zeroBhlzForAbs bit 64).
    bool isBhlzGame() const;

    // False when a player disregards results and restype shares a bit with
    // disRegardResultsMask (512: federation reports).
    bool countResult(int restype) const;

    // --- texts (game_texts.cpp)
    // The minor scores by minorDigits and minorDecimals, trimmed; empty
    // without a result. minorScore joins them with "-".
    std::string minorwhitetxt() const;
    std::string minorblacktxt() const;
    std::string minorScore() const;
    // "w1-b1 w2-b2 ..." of the boards' minor scores when the boards carry
    // minor scores, else empty; SubMinorAggrScore the sums, "w-b".
    std::string SubMinorScore() const;
    std::string SubMinorAggrScore() const;
    // The bare scores of both sides under rankingScores with presence, each
    // "%<scoreDigits>.<scoreDecimals>f" (not trimmed), joined by "-"; empty
    // without a result.
    std::string pointScore() const;
    bool usePointScore() const; // a result, and not 15..17
    // One result symbol of the side (SYM_RESULT): "." no result, "1", "½",
    // "0", "+" "=" "-" for forfeits, "*" for 15..17.
    std::string whiteResultChar() const;
    std::string blackResultChar() const;
    // Pool letters and sub-round ("B2") in the Amsterdam system, else index + 1.
    std::string gameNumber() const;
    // "X" fixed, "U" unrated, "S" not submitted, "M" no automatic minor
    // scores in a competition of team members; concatenated.
    std::string gameflags() const;

    // --- game types: gmtplist holds one '1' or '0' per game type of the
    // competition. Indices outside the competition's game types are ignored
    // where said.
    bool hasGmtp(int gmtp) const; // false outside the text
    // With 0 <= gmtp < nrGameTypes: pads the text with '0' to nrGameTypes
    // characters and sets the flag, marking the competition changed when
    // the flag was otherwise; nothing otherwise. Answers val.
    bool setGmtp(int gmtp, bool val);
    // The game is played at venue vn (an index into the competition's
    // venues); marks the competition changed when it was another.
    void setVenue(int vn);
    void remGmtp(int gmtp); // deletes the flag (a game type was removed)
    int gmtpCount() const; // flags set among the competition's game types
    void swapGmtps(int c1, int c2);
    void normalizeGmtp(); // exactly nrGameTypes flags
    std::string gmtps() const; // names of the game's types joined by "+"
    std::string shortgmtps() const; // short names joined by "+"

    // --- transformations (game_transform.cpp)
    // The match result follows the minor scores (the boards' sums when team
    // members are recorded) in a minor competition with autoMinor; a result
    // that agrees (a forfeit, a half point) is kept; 15..17 stay.
    void fixResult();
    // A random result (Duel::SimDuelResult) with simWhiteAdv; with team
    // members recorded every board with a member on each side gets one (a
    // board with an empty side stays as it is), and the match fixResult.
    void simResult();
    void clearResult(); // no result for the game and its boards; minor scores stay
    // Marks the loser as knocked out in the pairing session pt (avail 3,
    // nravail lowered) when he is still available there. A draw eliminates
    // black; without a decided result the lower start rating loses.
    void excludeForKO(PairingView& pt) const;
    // Whether result r may be entered; in FIDE mode a refused one is shown
    // as an error ("Result %s not allowed in FIDE mode").
    static bool acceptFide(const CompOptions& comp, int r);
    // Exchanges the colours of the game and then of each of its boards
    // (Duel::swapcolors). With ask the question whether the result follows
    // is put at most once, at the first side whose result reads differently,
    // and its answer holds for the rest; without it every result follows.
    // True when the question was asked.
    bool swapColorsWithBoards(bool ask);
    // Members x and y of team playernr change places on this match's boards.
    void swapIndividuals(int playernr, int x, int y);
    // Member indnr of team playernr was removed: his boards get -1, later
    // members move down by one.
    void removeIndividualGames(int playernr, int indnr);
    int countIndividualGames(int playernr, int indnr) const; // boards of that member here
    int countMoveLists() const; // published move lists of the game and its boards

    // --- report rows (game_report.cpp), through Document's cells (text,
    // width, CellAlignment)
    // The game's rows in a game list (plno -1, gidx the running number) or
    // in the history of player plno (the number cell is the round number):
    // with inclGameInfo a row labelling round and game first and an empty
    // row last; the game's row (number, white's cells, the result between or
    // after the players as the player card says, black's cells, the
    // game-detail cells seen from player plno, the rating cells of
    // repRtgInHist in a history, the round's history cells of pidx); with
    // reportBoards a row per board.
    void report(Document& doc, int gidx, int plno, bool inclGameInfo, bool reportBoards, int pidx) const;
    // What the rows of report in a game list (no player, no history cells)
    // give the list's column widths.
    void measureReport(ColumnWidths& widths, int gidx, bool inclGameInfo, bool reportBoards) const;
    // The PGN of the game, or of each of its boards in board order.
    void reportPGN(Document& doc, bool withMoves) const;

    // --- results
    bool isForfeit() const; // 9..14
    static bool isForfeit(int res);
    bool isFinished() const; // has a result code (not 0)
    // Whether result r may be entered: always without fideMode; with it only
    // 0, 1, 2, 3, 7, 8, 9, 11, 12 and 15.
    static bool isAvailable(const CompOptions& comp, int r);
    // The result, or for a game without one a guess by the start ratings:
    // 1 or 3 when the difference reaches anticipateRatingLim (or only one
    // side is rated), else 2.
    int guessResult() const;
    int playernr() const; // the lower of the two player indices

    // The players (teams in a team competition); nullptr for -1 or an index
    // outside the group's players.
    Player* whitePlayer() const;
    Player* blackPlayer() const;
    // The game is x against y in either colour.
    bool hasPlayers(int x, int y) const;

    // --- boards of a team match
    int nrBoards() const;
    // Appends a board (no members, no result, GameID 0); returns its index.
    int addBoard();
    // Removes board idx (ignored when out of range) and renumbers the rest;
    // returns idx.
    int remBoard(int idx);
    void clearboards();
    // fillBoards when the competition records team members and createBoards is on.
    void considerFillBoards();
    // Brings the boards to the group's board count: new boards at the end get
    // a new game id, surplus boards go from the end; then assignIndividuals
    // when the competition's assignIndividuals is on. Marks the competition
    // changed.
    void fillBoards();
    // Board i without a member gets member i of its team when the team has
    // one; members already placed stay. Marks the competition changed.
    void assignIndividuals();
    // Exchanges boards x and y (renumbered) and marks the competition changed;
    // nothing when x == y or either is out of range.
    void swapBoards(int x, int y);

    // The minor scores a plain result stands for: white 1 for a win (also
    // by forfeit), black likewise, else 0.
    void setDefaultMinorScore();

    // --- the "Game" element; ofs is added to every player index written
    void writeGame(XmlWriter& x, int ofs) const;
    // Entered on the start tag. Indices are taken as stored; a game without
    // id gets a new one (the competition's getNewGameID).
    void readGame(XmlReader& x);

    int pool = 0; // Amsterdam: pool index
    int subround = 0; // Amsterdam: sub-round within the round
    int whiteidx = 0; // Amsterdam: white's position in the pool
    int blackidx = 0; // Amsterdam: black's position in the pool
    int gametype = 1; // 0 "Fixed" (copied with fixed games), 1 "Free"
    // Where the round keeps the absences this game's forfeit stands for
    // (Plround::yieldedAbsences); -1 none. The round's alone to set.
    int yieldSlot = -1;
    Plround* plrnd; // the owning round, never null
    double wscr = 0; // white's score under rankingScores, from the last standings
    double bscr = 0;
    int venue = 0; // index into the competition's venues
    bool ratedGame = true;
    bool submitGame = true;
    bool autoMinor = true; // set from the competition's autominor
    double whiteAlt = 0;
    double blackAlt = 0;
    std::string gametime;
    std::string gmtplist; // one '1'/'0' per game type of the competition
    std::unique_ptr<Memo> gameMemo; // nullptr in a light game
    std::vector<std::unique_ptr<Board>> boards;

protected:
    // The minor scores and the alternative scores (whiteAlt, blackAlt).
    void swapSideScores() override;

private:
    struct Light
    {
    };
    Game(Plround& prd, int idx, Light);
    std::string joinGmtps(bool shortNames) const;
};

// Inline: the value iteration scores every game in every pass.
inline double Game::ValuedScoring::score(double bare, bool present, double own, double opp) const
{
    double b = bare;
    switch (formula) {
    case 1:
        b *= own;
        break;
    case 2:
    case 4:
    case 5:
        b *= opp;
        break;
    case 6:
        b += opp;
        break;
    default:
        break;
    }
    const double mult = presenceMult == 1 ? own : presenceMult == 2 ? opp : 1;
    const double v = b + (present ? mult * presenceScore : 0);
    return rounded ? roundedScore(v) : v;
}
