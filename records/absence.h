#pragma once

#include "foundation/memo.h"
#include "records/absbase.h"
#include "records/absboard.h"

#include <memory>
#include <vector>

struct CompOptions;
class ColumnWidths;
class CompScores;
class Document;
class Player;
class Rated;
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
    // 1/2; an external game 1 won, 0 lost, 1/2 otherwise.
    double absperc() const override;

    Player* player() const; // nullptr for an index outside the group's players
    // Reported like a game: an external game with repExtAsGame, a pairing bye
    // with repByeAsGame.
    bool isGameAbsence() const;
    // Whether reason may be entered in round rd (from 0) of a group of nrrds
    // planned rounds: always outside FIDE mode; in FIDE mode only the
    // reasons the FIDE rules know (6 and 7; 8 and 9 only before the last
    // round).
    static bool isAvailable(int reason, int rd, int nrrds, bool fideMode);
    // Whether the score of an absence for reason is held between the Min%
    // and Max% of its scoring-table row (a percentage function of the
    // player's own percentage) under score formula scoreFormula: 3 and 4
    // for every reason the table scores with bounds, 5 for the two club
    // absences alone.
    static bool heldBetweenBounds(int scoreFormula, int reason);
    // In FIDE mode the reasons 9, 17, 22 and 24 are allowed but need the
    // user's confirmation.
    static bool questionResult(const CompOptions& comp, int reason);
    // Whether reason may be entered in round rd of nrrds: a reason FIDE
    // mode refuses is shown as an error ("Reason %s not allowed in FIDE
    // mode"); one it questions is asked ("... not recommended ... Are you
    // sure?", default yes) and the answer decides.
    static bool acceptFide(const CompOptions& comp, int reason, int rd, int nrrds);

    // --- texts (absence_texts.cpp); the words are catalogue texts
    // The reason's name (TXT_ABS); with elab and an elaboration, followed by
    // " (elaboration)".
    std::string absreason(bool elab) const;
    // The colour of a recorded result (with countResAbsAsGame), the free
    // score, or the result and colour of an external game ("Draw with
    // White"); empty for other reasons.
    std::string absreasonElab() const;
    // absScoreText where the competition shows minor or point scores for
    // absences, else absreason(elab).
    std::string absenceReasonText(bool elab) const;
    // The score text by the competition's resultDisplay (board minor scores,
    // their sums, minor scores, point scores), else the external result of
    // an external game seen in the member's colour, else empty.
    std::string absScoreText() const;
    std::string absResultText() const; // absScoreText
    // The five-character text of the game file (" abs1", "  win", "other" ...).
    std::string absGamefileTxt() const;
    // Game-detail column d of a rating absence: 3 and 6 the initial and
    // actual rating differences to the external opponent, 8 the expectancy,
    // 9 won minus expected; empty otherwise.
    std::string absData(int d) const;
    // "for-against" with minorDigits and minorDecimals, each filling its
    // width; turned round for a game absence of a black member.
    std::string minorScore() const;
    // The bare score with presence, "%<scoreDigits>.<scoreDecimals>f".
    std::string pointScore() const;
    bool usePointScore() const; // not for reasons 25..29
    // The absence boards' minor scores "for-against" (against first for a
    // black member), separated by blanks; empty unless absence boards carry
    // minor scores. subminoraggrScore: their sums, one pair.
    std::string subminorscore() const;
    std::string subminoraggrScore() const;

    // --- report rows (absence_report.cpp), through Document's cells (text,
    // width, CellAlignment)
    // The absence in a round's absences report (two to a row: first opens
    // the row, last closes it; history false, pidx -1) or as a row of player
    // pidx's history (number idx, the result, the game-detail and rating
    // cells and the round's history cells).
    void report(Document& doc, int idx, bool first, bool last, bool history, int pidx) const;
    // A game-like absence as a row of a game list or history: number idx,
    // the player and, in colour order, the external opponent (or the reason
    // in the opponent's place), the result between or after them as the
    // player card says, then the cells as in report.
    void reportAsGame(Document& doc, int idx, bool history, int pidx) const;
    // What that row in a game list (no history) gives the list's column
    // widths.
    void measureReportAsGame(ColumnWidths& widths, int idx) const;
    // The rating cells of a history row: the external opponent's rating, the
    // bare score and won minus expected, for a rating absence of a player
    // with a start rating; else three empty cells.
    void reportRtgHist(Document& doc) const;

    // --- predicates
    bool isFormerGame() const; // a recorded result, 17..27
    // False for a no-member absence without reportNomemAbs and for 28 and 29
    // without reportNAAbs.
    bool isReportableAbsence() const;
    bool isForfeit() const; // 22..24
    static bool isForfeit(int reason);
    // False when the player disregards results and restype shares a bit
    // with the competition's disRegardResultsMask.
    bool countResult(int restype) const;

    // --- derived values
    // With absence minor scores and autoMinor, a recorded result 17..24
    // follows the minor scores (first the absence boards' sums in a
    // competition of absence boards); a forfeit or a draw plus or minus that
    // agrees is kept.
    void fixResult();
    int rtgAbsAdv() const; // rtgWhiteAdv for a white member, its negative for black, else 0
    // The reason when pl is this absence's player (same index and group),
    // else 29 (not applicable).
    int playerReason(const Player* pl) const;
    // The ResultCode the absence stands for, seen from a white member
    // (absenceGameResult); pl is not used.
    int gameResult(const Player* pl) const;

    // --- scores and values (absence_scores.cpp). nrabs is the player's
    // effective number of absences up to and including this round
    // (Rated::effectiveNrAbs), which the caller supplies. Buchholz methods:
    // 0 Classic, 1 Equal to score, 2 Kallithea 2009, 3 USCF.
    // The score under cs of the reason, held between the reason's minimum
    // and maximum under a score formula with a percentage function; with
    // withPres the presence score (multiplier 1) added.
    double barescore(const CompScores& cs, bool withPres, int nrabs) const;
    // mult * cs.presenceScore for reasons that count as present; forfeit
    // loss (24) only with presenceForForfeitLoss.
    double presenceScore(const CompScores& cs, double mult) const;
    double presenceScore(const CompScores& cs) const; // mult by presenceMult (own value or 1)
    // The final score: the bare score with values applied, plus presence,
    // rounded by scoreRounding.
    double score(const CompScores& cs, int nrabs) const;
    // 0 unless rt is this absence's player; else score, respectively
    // barescore with addPresenceToBS.
    double playerScore(const Rated* rt, const CompScores& cs, int nrabs) const;
    double playerBareScore(const Rated* rt, const CompScores& cs, int nrabs) const;
    // How many times the standings count this absence: 1, or in a corrected
    // Amsterdam round the games per player of the round.
    int mulfact() const;
    double plainScore() const; // 1, 1/2 or 0 by the reason (and external result)
    // (groupReportScore - loss) / (win - loss) under rankingScores (cs is
    // not consulted); a span below 0.001 counts as win 1, loss 0.
    double scoreperc(const CompScores& cs, int nrabs) const;
    double groupReportScore(int nrabs) const; // barescore(rankingScores, addPresenceToBS)
    // The absence symbol of a FIDE tournament report file of report type
    // reporttype by the settings' trfVersion; a blank for other types.
    char groupReportSymbol(int reporttype, int nrabs) const;
    char groupReportSymbol2004Style(int nrabs) const; // always a blank
    char groupReportSymbolJVF1Style(int nrabs) const; // "-", "=", "+" by the score share
    char groupReportSymbol2016Style(int nrabs) const; // U, Z, H, F
    char groupReportSymbolJVF2Style(int nrabs) const; // the same rule as 2016
    // An external game that counts for ratings: ratedAbsence, reason 15, an
    // external opponent whose rating rounds above 0, and a played external
    // result (1..5). isTPRAbsence: the same for performance ratings (an
    // external opponent's rating is his performance rating too).
    bool isRatingAbsence() const;
    bool isTPRAbsence() const;
    // The expected score (absence_expectancy.cpp) of the player in an
    // external game, by the rating table's estprc with the purpose xptp as
    // its etype: 1/2 unless it is a rating absence and the player's start
    // rating is at least 1, for xptp outside 1..6, and when a rating it needs
    // is not above 0. Own against opponent by xptp: 1 effOwnWeRating with
    // simWhiteAdv by the member colour (white +, black -, ignored 0); 2
    // effOwnWeTPR; 3 and 5 effOwnWeRating; 6 startRating, each against the
    // external opponent's rating with rtgWhiteAdv whatever the colour; 4 the
    // opponent's rating against the player's prvaopp (aorCalc 3) or the
    // group's avgrat, without advantage.
    double playerExpectancy(int xptp) const;
    double playerWWe(int xptp) const; // plainScore - playerExpectancy
    // Sums over the absence boards: bare scores, the other side's scores,
    // and (with absence-board minor scores) the minor scores.
    double boardForScore() const;
    double boardAgainstScore() const;
    double subminorforscore() const;
    double subminoragainstscore() const;
    // The score fraction the absence counts for in Buchholz-type sums, for
    // the player and for his virtual opponent.
    double bhlzperc(int method, int nrabs, bool minorize) const;
    double bhlzperc(int method, int nrabs) const; // minorize := minorForBhlz
    double bhlzOppPerc(int method, int nrabs, bool minorize) const;
    double bhlzscore(int method, int nrabs) const;
    double bhlzOppScore(int method, int nrabs) const;
    // The group's loss, draw or win value by the score share of the absence.
    double kallitheaValue(int nrabs) const;
    double kallitheaOppValue(int nrabs) const;
    double bhlzExtValue(int method) const; // by extresult; method not used
    double bhlzExtOppValue(int method) const;
    bool isBhlzAbsence() const;
    bool countForBhlzSum() const; // bhlzmethod below 3 (not USCF)

    // --- absence boards
    int nrBoards() const;
    int addBoard(); // appends a board (no member, code 0); returns its index
    int remBoard(int idx); // removes it (ignored when out of range), renumbers; returns idx
    // fillBoards when the competition records absence boards and createBoards is on.
    void considerFillBoards();
    // Brings the boards to the group's board count (adding or removing at the
    // end), then assignIndividuals when the competition's assignIndividuals
    // is on. Marks the competition changed.
    void fillBoards();
    // Board i without a member gets member i when the team has one. Marks the
    // competition changed.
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

private:
    // bhlzperc and bhlzOppPerc: the absent player's side (opp false) or his
    // virtual opponent's.
    double bhlzShare(int method, int nrabs, bool minorize, bool opp) const;
};
