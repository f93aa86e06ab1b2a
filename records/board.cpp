/*
 * Works out who sits on a board of a team match, what the result is worth to each side, how it
 * reads in lists, PGN and reports, and how it is stored. Members are looked up on each call
 * through the match's teams, and scores and rating tests depend on that lookup succeeding. The
 * result and minor scores are kept in team order, white team first; the boardNumberCorrected
 * methods turn them when the board's colours are reversed. Where boards carry minor scores,
 * fixResult has to run after these change, or the result no longer agrees with them.
 */
#include "records/board.h"

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/game_rows.h"
#include "records/groupreportview.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/resultcodes.h"

#include <cmath>
#include <cstdlib>
#include <utility>

Board::Board(Game& match, int idx)
    : Duel(idx)
    , gm(&match)
{
    whitenr = -1;
    blacknr = -1;
}

Board::~Board() = default;

// Group and round are asked from the match each time, not stored. The board holds a plain pointer
// to its match, so the match must outlive it and stay at the same address.
GroupBase& Board::pGroup() const
{
    return gm->pGroup();
}

Plround& Board::pRound() const
{
    return gm->pRound();
}

Game& Board::pGame() const
{
    return *gm;
}

bool Board::isRated() const
{
    return true;
}

// Here white means the white team of the match, not the colour played on this board. A missing
// team gives nullptr before any member is looked up.
Individual* Board::member(bool white, int nr) const
{
    const Player* team = white ? gm->whitePlayer() : gm->blackPlayer();
    return team ? team->individual(nr) : nullptr;
}

Rated* Board::whiteRated() const
{
    return member(true, whitenr);
}

Rated* Board::blackRated() const
{
    return member(false, blacknr);
}

// Since index starts at 0, an even index is an odd board number. With boardColor 1, board 1 (index
// 0) is reversed and board 2 (index 1) is not; boardColor 2 is the opposite, and 3 reverses every
// board.
bool Board::realColorReversed() const
{
    switch (comp().boardColor) {
    case 1: // home has white on even boards: boards 1, 3, 5 ... are reversed
        return index % 2 == 0;
    case 2:
        return index % 2 == 1;
    case 3:
        return true;
    case 5:
        return colReversed;
    default: // 0 same as the game, 4 unknown
        return false;
    }
}

// The member who really has the white pieces, where whiteRated gives the member of the white team.
Rated* Board::boardNumberCorrectedWhiteRated() const
{
    return realColorReversed() ? blackRated() : whiteRated();
}

Rated* Board::boardNumberCorrectedBlackRated() const
{
    return realColorReversed() ? whiteRated() : blackRated();
}

int Board::boardNumberCorrectedResult() const
{
    // On a reversed board a win for the white team was played with black, so BRES_WHITE_WINS has
    // to be read from the other side. The corrected players and minor scores turn on the same
    // test, which keeps all of them consistent.
    return realColorReversed() ? oppResult() : reslt;
}

double Board::boardNumberCorrectedWhiteMinor() const
{
    return realColorReversed() ? blackminor : whiteminor;
}

double Board::boardNumberCorrectedBlackMinor() const
{
    return realColorReversed() ? whiteminor : blackminor;
}

// The argument is the text to use when nobody sits on this side.
std::string Board::whiteName(const std::string& s) const
{
    const Rated* r = whiteRated();
    return r ? r->displayName() : s;
}

std::string Board::blackName(const std::string& s) const
{
    const Rated* r = blackRated();
    return r ? r->displayName() : s;
}

// ------------------------------------------------------------------ scores

bool Board::hasMember(bool white) const
{
    return (white ? whiteRated() : blackRated()) != nullptr;
}

bool Board::hasBothMembers() const
{
    return hasMember(true) && hasMember(false);
}

double Board::whiteperc() const
{
    // The fraction comes from the side's own code, so results that give the two sides unequal
    // credit are handled for each side separately.
    return hasMember(true) ? boardScoreFraction(whiteResult()) : 0;
}

double Board::blackperc() const
{
    return hasMember(false) ? boardScoreFraction(blackResult()) : 0;
}

double Board::plainWhiteScore() const
{
    return whiteperc();
}

double Board::plainBlackScore() const
{
    return blackperc();
}

// The side's board score by its one-member code, with the presence score:
// never for no result, for a forfeit loss only with presenceForForfeitLoss.
// A side nobody sits on scores nothing whatever the result says: its team
// would otherwise take the board's points (a team of three winning 4-0 on
// four boards).
double Board::sideScore(bool white) const
{
    const CompetitionView& c = comp();
    const int code = white ? whiteResult() : blackResult();
    // Codes outside the range between BSC_NONE and BSC_COUNT stop here, before the score lookup.
    if (code <= BSC_NONE || code >= BSC_COUNT || !hasMember(white))
        return 0;
    double s = boardCodeScore(c, code);
    // With 2 points for a win and a presence score of 1, a win gives 3. A forfeit loss worth 0
    // gives 1 when presenceForForfeitLoss is set and 0 otherwise.
    if (code != BSC_FORF_LOSS || c.presenceForForfeitLoss)
        s += c.BoardPresenceScore;
    return s;
}

double Board::bareWhiteScore(const CompScores&, bool) const
{
    return sideScore(true);
}

double Board::bareBlackScore(const CompScores&, bool) const
{
    return sideScore(false);
}

double Board::whiteScore(const CompScores& cs) const
{
    return bareWhiteScore(cs, false);
}

double Board::blackScore(const CompScores& cs) const
{
    return bareBlackScore(cs, false);
}

namespace {

// A rated match and a played board result between two placed members.
bool ratedBoard(const Board& b, const Rated* own, const Rated* opp)
{
    // The played results form one unbroken range in the result codes, so no result, forfeits and
    // adjourned boards fall outside it. The order of the codes must keep this true.
    return own && opp && b.pGame().ratedGame && b.reslt >= BRES_WHITE_WINS && b.reslt <= BRES_WHITE_LOSES_BLACK_DRAWS;
}

} // namespace

bool Board::isWhiteRatingGame() const
{
    const Rated* opp = blackRated();
    // ratedBoard must come first: it establishes that the opponent exists before his rating is
    // read. Only the opponent's rating is tested, so a board can count for one member and not for
    // the other.
    return ratedBoard(*this, whiteRated(), opp) && opp->hasReliableDynRating() && opp->effRating() > 0;
}

bool Board::isBlackRatingGame() const
{
    const Rated* opp = whiteRated();
    return ratedBoard(*this, blackRated(), opp) && opp->hasReliableDynRating() && opp->effRating() > 0;
}

bool Board::isWhiteTPRGame() const
{
    const Rated* opp = blackRated();
    return ratedBoard(*this, whiteRated(), opp) && opp->effOppWeTPR() > 0;
}

bool Board::isBlackTPRGame() const
{
    const Rated* opp = whiteRated();
    return ratedBoard(*this, blackRated(), opp) && opp->effOppWeTPR() > 0;
}

int Board::whiteResult() const
{
    return boardResultMemberCode(reslt, true);
}

int Board::blackResult() const
{
    return boardResultMemberCode(reslt, false);
}

int Board::oppResult() const
{
    return oppositeBoardResult(reslt);
}

double Board::groupReportScore(const Rated* rt) const
{
    return playerBareScore(rt, comp().rankingScores);
}

bool Board::isForfeit() const
{
    return isForfeit(reslt);
}

bool Board::isForfeit(int s)
{
    return isForfeitBoardResult(s);
}

bool Board::isFinished() const
{
    // Any result other than BRES_NONE counts, BRES_ADJOURNED included.
    return reslt != BRES_NONE;
}

bool Board::isAvailable(const CompOptions& comp, int s)
{
    return !comp.fideMode || isFideBoardResult(s);
}

void Board::fixResult()
{
    if (!comp().isBoardsMinorTournament())
        return;
    // Compared through the tools' cmp and not with ==, as the scores are floating-point numbers.
    const int c = theTools.cmp(whiteminor, blackminor, -5, false);
    if (c == 0) {
        switch (reslt) {
        case BRES_NONE:
            // Equal scores of 0-0 without a result mean that nothing has been entered yet, so the
            // board stays open, while 1.5-1.5 becomes a draw. Testing one side is enough because
            // both are equal here.
            if (whiteminor > 0)
                reslt = BRES_DRAW;
            break;
        // These results can go with equal scores and are kept; any other result becomes a plain
        // draw.
        case BRES_DRAW:
        case BRES_BOTH_LOSE:
        case BRES_FORF_DRAW:
        case BRES_FORF_BOTH_LOSE:
        case BRES_ADJOURNED:
            break;
        default:
            reslt = BRES_DRAW;
        }
    } else if (c < 0) {
        // Results in which black does better than white are kept, forfeits included. Others become
        // a plain win: BRES_FORF_WHITE_WINS with 1-3 turns into BRES_BLACK_WINS and loses its
        // forfeit mark.
        if (reslt != BRES_BLACK_WINS && reslt != BRES_WHITE_LOSES_BLACK_DRAWS && reslt != BRES_FORF_BLACK_WINS
            && reslt != BRES_FORF_WHITE_LOSES_BLACK_DRAWS)
            reslt = BRES_BLACK_WINS;
    } else {
        if (reslt != BRES_WHITE_WINS && reslt != BRES_WHITE_DRAWS_BLACK_LOSES && reslt != BRES_FORF_WHITE_WINS
            && reslt != BRES_FORF_WHITE_DRAWS_BLACK_LOSES)
            reslt = BRES_WHITE_WINS;
    }
}

bool Board::reportable(const GroupReportView& rep) const
{
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    if (!w || !b)
        return false;
    const bool submitted = gm->submitGame && w->submitGames && b->submitGames;
    // The match and both members must be marked for submission; report parameter 3 overrides this,
    // but not the need for two members above.
    if (!submitted && !rep.hasPar(3))
        return false;
    if (reslt >= BRES_WHITE_WINS && reslt <= BRES_WHITE_LOSES_BLACK_DRAWS)
        return true;
    // Open and adjourned boards are reported only with parameter 2. Forfeits need either the
    // competition's setting or parameter 1.
    if (reslt == BRES_NONE || reslt == BRES_ADJOURNED)
        return rep.hasPar(2);
    if (isForfeit())
        return comp().reportForfeits || rep.hasPar(1);
    return false;
}

// ------------------------------------------------------------------ texts

std::string Board::resultText() const
{
    // Tested before the minor scores, so an open board shows dots and not 0-0.
    if (reslt == BRES_NONE)
        return ".....";
    const CompetitionView& c = comp();
    if (c.isBoardsMinorTournament()) {
        const std::string f = formatText("%%%d.%df", c.boardMinorDigits, c.boardMinorDecimals);
        return formatText(f, whiteminor) + "-" + formatText(f, blackminor);
    }
    return boardResultText(reslt);
}

std::string Board::pgnResult() const
{
    // Indexed by the result code, so the entries must keep the order of the codes. The six
    // forfeits repeat the texts of the six played results, since this text does not mark a
    // forfeit.
    static const char* const TEXTS[BRES_COUNT] = { "*", "1-0", "1/2-1/2", "0-1", "0-0", "1/2-0", "0-1/2", "1-0",
        "1/2-1/2", "0-1", "0-0", "1/2-0", "0-1/2", "*" };
    const int r = boardNumberCorrectedResult();
    return r >= 0 && r < BRES_COUNT ? TEXTS[r] : "*";
}

std::string Board::reportResult(int reportType) const
{
    if (reportType != 2)
        return boardResultText(reslt);
    // Scores are doubled to avoid halves, so "1-0" here means a draw for white and a loss for
    // black, while a white win is "2-0". An R marks a forfeit. The order must follow the result
    // codes.
    static const char* const TEXTS[BRES_COUNT]
        = { "", "2-0", "1-1", "0-2", "0-0", "1-0", "0-1", "2-0R", "1-1R", "0-2R", "0-0R", "1-0R", "0-1R", "" };
    const int r = boardNumberCorrectedResult();
    return r >= 0 && r < BRES_COUNT ? TEXTS[r] : "";
}

std::string Board::gameData(int d, const Rated* pl) const
{
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    // A null pl, or one who is not the black team's member, gets the values as seen from white.
    const bool fromBlack = pl && pl == b;
    switch (d) {
    case 3: {
        const int a = w ? w->startRating() : 0;
        const int o = b ? b->startRating() : 0;
        // With 1800 for white and 1900 for black this gives -100 for white and 100 for black.
        return std::to_string(a > 0 && o > 0 ? (fromBlack ? o - a : a - o) : 0);
    }
    case 6: {
        const double a = w ? w->actrating : 0;
        const double o = b ? b->actrating : 0;
        const double diff = a > 0 && o > 0 ? (fromBlack ? o - a : a - o) : 0;
        return std::to_string(static_cast<long long>(std::nearbyint(diff)));
    }
    case 8:
        return formatText("%5.2f", pl ? playerExpectancy(pl, 6) : whiteExpectancy(6));
    case 9:
        // Both directions must count, even when the value is asked for one member only.
        if (!isWhiteRatingGame() || !isBlackRatingGame())
            return {};
        return formatText("%5.2f", pl ? playerWWe(pl, 6) : whiteWWe(6));
    case 10: {
        const std::string id = std::to_string(GameID);
        // The column width decides how many digits are kept, with 6 as the fallback; only its size
        // matters, so the sign is dropped. At a width of 6, id 12345678 is shown as 345678 and a
        // shorter id stays whole.
        const size_t n = static_cast<size_t>(std::abs(REPWIDTH_GD.size() > 10 ? REPWIDTH_GD[10] : 6));
        return id.size() > n ? id.substr(id.size() - n) : id;
    }
    case 11: {
        // These two strings hide the member pointers of the same names declared above.
        const std::string w = txt(TXT_SYM_WHITE);
        const std::string b = txt(TXT_SYM_BLACK);
        return realColorReversed() ? b + "-" + w : w + "-" + b;
    }
    default:
        return {};
    }
}

void Board::reportPGN(const std::function<void(const std::string&)>& writeline, bool withMoves) const
{
    reportPGNData(writeline, withMoves);
}

// ------------------------------------------------------------------ element

void Board::writeBoard(XmlWriter& x, int ofs) const
{
    x.writetagstart("Board");
    // Writing and reading share the boardRows table, so a field added there is covered in both
    // directions.
    writeRows(*this, x, boardRows(), { .comp = &comp(), .ofs = ofs });
    x.writetagend();
}

void Board::readBoard(XmlReader& x)
{
    // Cleared first so that moves already held by the board do not remain beside those being read.
    movelist.clear();
    readRecord(*this, x, boardRows(), { &comp() });
    // Must follow the reading, because only then is it known whether the element supplied an id; 0
    // stands for none.
    if (GameID == 0)
        GameID = comp().getNewGameID();
}
