#pragma once

#include "records/duel.h"

#include <string>

struct CompOptions;
class ColumnWidths;
class Document;
class Individual;
class XmlReader;
class XmlWriter;

// One board of a team match: a member of the white team against a member of
// the black team, with its own result (a BoardResultCode), minor scores, game
// id, start position and moves. Owned by its match (Game::boards), index
// equal to its position (board number = index + 1).
//
// whitenr and blacknr are member indices in the white and the black team
// (-1 none); whiteRated() and blackRated() give nullptr for -1, for an index
// outside the team's members and when the match has no such team.
//
// Boards score with the competition's board scores, never with a scoring
// table. A side without a member scores nothing, neither the result's score
// nor presence nor a plain score, whatever result is recorded; the member
// opposite scores by the result as usual. Such a board is no rating game and
// is not played in a simulation.
class Board : public Duel
{
public:
    // Board idx of match gm: no members (-1), no result, not reversed.
    Board(Game& gm, int idx);
    ~Board() override;

    // --- Duel
    GroupBase& pGroup() const override;
    Plround& pRound() const override;
    Game& pGame() const override;
    bool isRated() const override; // always true: the match decides
    Rated* whiteRated() const override;
    Rated* blackRated() const override;
    Rated* boardNumberCorrectedWhiteRated() const override;
    Rated* boardNumberCorrectedBlackRated() const override;
    int boardNumberCorrectedResult() const override;
    double boardNumberCorrectedWhiteMinor() const override;
    double boardNumberCorrectedBlackMinor() const override;
    std::string whiteName(const std::string& s) const override;
    std::string blackName(const std::string& s) const override;
    // The plain scores and fractions of the result; 0 for a side without a
    // member.
    double whiteperc() const override;
    double blackperc() const override;
    double plainWhiteScore() const override;
    double plainBlackScore() const override;
    // The competition's board score of the result plus BoardPresenceScore;
    // 0 for a side without a member. cs and withPres do not change a board
    // score.
    double bareWhiteScore(const CompScores& cs, bool withPres) const override;
    double bareBlackScore(const CompScores& cs, bool withPres) const override;
    double whiteScore(const CompScores& cs) const override;
    double blackScore(const CompScores& cs) const override;
    // A rating game of white: both members placed, the match rated, a played
    // result (1..6), and black's rating reliable (hasReliableDynRating) and
    // his effRating above 0. A performance game: the same without the
    // reliability, with black's effOppWeTPR above 0. The black tests mirror
    // them.
    bool isWhiteRatingGame() const override;
    bool isBlackRatingGame() const override;
    bool isWhiteTPRGame() const override;
    bool isBlackTPRGame() const override;
    int whiteResult() const override; // BoardScoreCode
    int blackResult() const override;
    std::string resultText() const override;
    std::string pgnResult() const override;
    std::string reportResult(int reportType) const override;
    int oppResult() const override;
    // Columns 1, 2, 4, 5, 7 empty; 3 and 6 the start- and actual-rating
    // difference seen from pl (0 unless both members are rated); 8 the
    // expectancy of pl (white when pl is nullptr) by start ratings, "%5.2f";
    // 9 won minus expected likewise, empty unless the board counts for both
    // members' ratings; 10 the id's last six digits; 11 the board colours.
    std::string gameData(int d, const Rated* pl) const override;
    bool reportable(const GroupReportView& rep) const override;
    double groupReportScore(const Rated* rt) const override;

    // The board's colours are reversed against the match, by the
    // competition's boardColor.
    bool realColorReversed() const;
    bool isForfeit() const; // results 7..12
    static bool isForfeit(int s);
    bool isFinished() const; // a result is set
    // A member sits on each side (whiteRated and blackRated both known):
    // only then is the board a game between two players.
    bool hasBothMembers() const;
    // Whether result s may be entered: always, or with fideMode only the
    // results FIDE rules know.
    static bool isAvailable(const CompOptions& comp, int s);
    // Makes the result follow the minor scores when boards carry them.
    void fixResult();
    void reportPGN(const std::function<void(const std::string&)>& writeline, bool withMoves) const;
    void reportPGN(Document& doc, bool withMoves) const;
    // The board's row in a game list or history: the number cell left empty,
    // the members' cells ("?" for a missing one), the result between or
    // after them as the player card says, and the game-detail cells.
    void report(Document& doc, bool inclGameInfo, bool history) const;
    // What that row in a game list (no history) gives the list's column
    // widths.
    void measureReport(ColumnWidths& widths, bool inclGameInfo) const;

    // --- the "Board" element inside the match's "Game"
    void writeBoard(XmlWriter& x, int ofs) const;
    // Entered on the start tag; a board without id gets a new one.
    void readBoard(XmlReader& x);

    Game* gm; // the owning match, never null
    bool colReversed = false; // manual reversal (boardColor 5 "Manual")

private:
    Individual* member(bool white, int nr) const;
    bool hasMember(bool white) const;
    double sideScore(bool white) const;
};
