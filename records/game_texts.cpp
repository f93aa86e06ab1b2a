// The texts of a game as the lists, reports, PGN and federation files show
// them, and the game-type flags of a game.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/rated.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The values are positions in the SYM_RESULT table, so they must keep the order of its entries.
enum Symbol
{
    SYM_WIN = 0,
    SYM_LOSS = 1,
    SYM_DRAW = 2,
    SYM_NO_RESULT = 3,
    SYM_FORF_WIN = 4,
    SYM_FORF_DRAW = 5,
    SYM_FORF_LOSS = 6,
    SYM_NOT_PLAYED = 7,
};

// The symbol of white's result, or of black's from the mirrored result.
std::string resultChar(int res)
{
    switch (res) {
    case RES_NONE:
        return SYM_RESULT[SYM_NOT_PLAYED];
    case RES_WHITE_WINS:
        return SYM_RESULT[SYM_WIN];
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_DRAW_MINUS_PLUS:
    // Only the half of the side asked for matters: when white draws and black loses, white shows
    // the draw symbol, while the mirrored code gives black the loss symbol.
    case RES_WHITE_DRAWS_BLACK_LOSES:
        return SYM_RESULT[SYM_DRAW];
    case RES_BLACK_WINS:
    case RES_BOTH_LOSE:
    case RES_WHITE_LOSES_BLACK_DRAWS:
        return SYM_RESULT[SYM_LOSS];
    case RES_FORF_WHITE_WINS:
        return SYM_RESULT[SYM_FORF_WIN];
    case RES_FORF_DRAW:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        return SYM_RESULT[SYM_FORF_DRAW];
    case RES_FORF_BLACK_WINS:
    case RES_FORF_BOTH_LOSE:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        return SYM_RESULT[SYM_FORF_LOSS];
    case RES_ADJOURNED:
    case RES_FINISHED:
    case RES_RESUMED:
        return SYM_RESULT[SYM_NO_RESULT];
    default:
        return {};
    }
}

std::string boardMinorText(const CompetitionView& c, double v)
{
    // The format may pad to the digit width; trimming removes the blanks so that scores can be
    // joined with a dash.
    return trimmed(formatText(theTools.flform(c.boardMinorDigits, c.boardMinorDecimals), v));
}

// A rating difference seen from the side of pl: 0 unless both are rated.
double ratingDifference(double white, double black, bool fromBlack)
{
    // The test also stops an unrated player, held as 0, from producing a difference as large as
    // the other's whole rating.
    if (white <= 0 || black <= 0)
        return 0;
    return fromBlack ? black - white : white - black;
}

} // namespace

// ------------------------------------------------------------------ results

std::string Game::minorwhitetxt() const
{
    if (reslt == RES_NONE)
        return {};
    const CompetitionView& c = comp();
    return trimmed(formatText(theTools.flform(c.minorDigits, c.minorDecimals), whiteminor));
}

std::string Game::minorblacktxt() const
{
    if (reslt == RES_NONE)
        return {};
    const CompetitionView& c = comp();
    return trimmed(formatText(theTools.flform(c.minorDigits, c.minorDecimals), blackminor));
}

std::string Game::minorScore() const
{
    if (reslt == RES_NONE)
        return {};
    return minorwhitetxt() + "-" + minorblacktxt();
}

std::string Game::SubMinorScore() const
{
    const CompetitionView& c = comp();
    if (!c.isBoardsMinorTournament())
        return {};
    std::string s;
    for (const auto& b : boards) {
        // A blank separates the boards and none leads the text, as in "1-0 0.5-0.5".
        if (!s.empty())
            s += " ";
        s += boardMinorText(c, b->whiteminor) + "-" + boardMinorText(c, b->blackminor);
    }
    return s;
}

std::string Game::SubMinorAggrScore() const
{
    const CompetitionView& c = comp();
    double w = 0;
    double bl = 0;
    // Outside a tournament with board minor scores the sums stay 0 and the text shows two zeros,
    // where SubMinorScore gives an empty text.
    if (c.isBoardsMinorTournament())
        for (const auto& b : boards) {
            w += b->whiteminor;
            bl += b->blackminor;
        }
    return boardMinorText(c, w) + "-" + boardMinorText(c, bl);
}

std::string Game::pointScore() const
{
    if (reslt == RES_NONE)
        return {};
    const CompetitionView& c = comp();
    // The format is itself built by formatting: 4 digits and 1 decimal give "%4.1f", the doubled
    // percent sign becoming a single one. The numbers are not trimmed, so a shorter score keeps
    // its leading blanks.
    const std::string f = formatText("%%%d.%df", c.scoreDigits, c.scoreDecimals);
    return formatText(f, bareWhiteScore(c.rankingScores, true)) + "-"
        + formatText(f, bareBlackScore(c.rankingScores, true));
}

bool Game::usePointScore() const
{
    return reslt != RES_NONE && !isUndecidedResult(reslt);
}

std::string Game::resultText() const
{
    if (reslt == RES_NONE)
        return ".....";
    const CompetitionView& c = comp();
    const int rd = c.resultDisplay;
    // Display 0 picks the most detailed form the tournament has: board scores if boards carry
    // minor scores, otherwise the match's minor score, otherwise the plain result. A chosen
    // display that does not fit falls through in the same way: 4 without board minor scores ends
    // at the plain result text.
    if (c.isBoardsMinorTournament()) {
        if (rd == 0 || rd == 3)
            return SubMinorScore();
        if (rd == 4)
            return SubMinorAggrScore();
        if (rd == 5)
            return minorScore() + ";" + SubMinorScore() + ";" + SubMinorAggrScore();
    }
    if (c.isMinorTournament() && (rd == 0 || rd == 2))
        return minorScore();
    // An undecided game has no points to show yet, so it keeps its result text even under the
    // point display.
    if (rd == 6 && usePointScore())
        return pointScore();
    return ::resultText(reslt);
}

std::string Game::pgnResult() const
{
    // Indexed by result code, so the entries must follow the numeric order of the RES_ constants,
    // and a new code needs an entry here: a missing one would be a null pointer turned into a
    // string. Forfeits are written like played results, and undecided games as "*", the PGN mark
    // for a game without a known result.
    static const char* const TEXTS[RES_COUNT] = { "*", "1-0", "1/2-1/2", "0-1", "1/2-1/2", "1/2-1/2", "0-0", "1/2-0",
        "0-1/2", "1-0", "1/2-1/2", "0-1", "0-0", "1/2-0", "0-1/2", "*", "*", "*" };
    const int r = boardNumberCorrectedResult();
    // A code outside the table is written as "*" and never used as an index.
    return r >= 0 && r < RES_COUNT ? TEXTS[r] : "*";
}

std::string Game::reportResult(int reportType) const
{
    if (reportType != 2)
        return ::resultText(reslt);
    // Report type 2 counts a win as 2 and a draw as 1 and marks forfeits with a trailing R, so a
    // forfeit win for white is "2-0R". Undecided games are left blank. The order must follow the
    // result codes, as in pgnResult.
    static const char* const TEXTS[RES_COUNT] = { "", "2-0", "1-1", "0-2", "1-1", "1-1", "0-0", "1-0", "0-1", "2-0R",
        "1-1R", "0-2R", "0-0R", "1-0R", "0-1R", "", "", "" };
    return reslt >= 0 && reslt < RES_COUNT ? TEXTS[reslt] : "";
}

std::string Game::whiteResultChar() const
{
    return resultChar(reslt);
}

std::string Game::blackResultChar() const
{
    return resultChar(oppositeResult(reslt));
}

std::string Game::gameNumber() const
{
    // In the Amsterdam system a game is named by its pool and its subround, counted from 1,
    // instead of its place in the round.
    if (comp().pairingsyst == SYSTEM_AMSTERDAM)
        return theTools.inttopool(pool) + std::to_string(subround + 1);
    return std::to_string(index + 1);
}

std::string Game::gameflags() const
{
    // Each letter marks a departure from the usual settings, so a rated, submitted game of a
    // nonzero type with automatic minor scores has an empty text.
    std::string s;
    if (gametype == 0)
        s += "X";
    if (!ratedGame)
        s += "U";
    if (!submitGame)
        s += "S";
    if (!autoMinor && comp().isIndividualsTournament())
        s += "M";
    return s;
}

std::string Game::gameData(int d, const Rated* pl) const
{
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    // Without pl, or with a pl who is not black, values are seen from white's side: 2000 against
    // 1900 gives 100 for white and -100 for black.
    const bool fromBlack = pl && pl == b;
    switch (d) {
    case 1:
        return comp().venueName(venue);
    case 2:
        return gametime;
    case 3: {
        const double diff = ratingDifference(w ? w->startRating() : 0, b ? b->startRating() : 0, fromBlack);
        return std::to_string(static_cast<long long>(diff));
    }
    case 4:
        return gametype >= 0 && gametype < int(TXT_GAMEMODE.size()) ? TXT_GAMEMODE[size_t(gametype)] : std::string();
    case 5:
        return gameflags();
    case 6: {
        const double diff = ratingDifference(w ? w->actrating : 0, b ? b->actrating : 0, fromBlack);
        // Rounding comes before the cast, which would otherwise cut 99.6 down to 99.
        return std::to_string(static_cast<long long>(std::nearbyint(diff)));
    }
    case 7:
        return shortgmtps();
    case 8:
        return formatText("%5.2f", pl ? playerExpectancy(pl, 6) : whiteExpectancy(6));
    // The column stays blank unless the game counts for the ratings of both sides, even when only
    // one player is asked for.
    case 9:
        if (!isWhiteRatingGame() || !isBlackRatingGame())
            return {};
        return formatText("%5.2f", pl ? playerWWe(pl, 6) : whiteWWe(6));
    case 10: {
        const std::string id = std::to_string(GameID);
        // Only the last digits that fit the column are shown: at width 6, id 12345678 becomes
        // "345678". The sign of the width is dropped, and 6 serves when the table has no entry 10.
        const size_t n = static_cast<size_t>(std::abs(REPWIDTH_GD.size() > 10 ? REPWIDTH_GD[10] : 6));
        return id.size() > n ? id.substr(id.size() - n) : id;
    }
    default:
        return {};
    }
}

// --------------------------------------------------------------- game types

bool Game::hasGmtp(int gmtp) const
{
    // gmtplist holds one character per game type, '1' for set. It may be shorter than the number
    // of types, and a type beyond its end counts as not set.
    return gmtp >= 0 && gmtp < int(gmtplist.size()) && gmtplist[size_t(gmtp)] == '1';
}

bool Game::setGmtp(int gmtp, bool val)
{
    const int n = comp().nrGameTypes();
    if (gmtp >= 0 && gmtp < n) {
        // A short text is filled up with '0' before the flag is touched. The competition is marked
        // as changed only when the flag really flips, not for the filling. A type out of range
        // changes nothing, and val is returned all the same.
        if (int(gmtplist.size()) < n)
            gmtplist.resize(size_t(n), '0');
        char& flag = gmtplist[size_t(gmtp)];
        if (flag != (val ? '1' : '0'))
            comp().markChanged();
        flag = val ? '1' : '0';
    }
    return val;
}

void Game::setVenue(int vn)
{
    if (venue == vn)
        return;
    venue = vn;
    comp().markChanged();
}

void Game::remGmtp(int gmtp)
{
    // Erasing the character moves the flags of all later types down by one, which keeps them in
    // step with a type list that lost the same entry.
    if (gmtp >= 0 && gmtp < int(gmtplist.size()))
        gmtplist.erase(size_t(gmtp), 1);
}

int Game::gmtpCount() const
{
    int n = 0;
    // Counting runs over the competition's types, so flags left beyond the last type are ignored.
    for (int i = 0; i < comp().nrGameTypes(); ++i)
        if (hasGmtp(i))
            ++n;
    return n;
}

void Game::swapGmtps(int c1, int c2)
{
    if (c1 < 0 || c2 < 0)
        return;
    // Both flags are read before the text is changed. Swapping 0 and 2 in "1" grows it to "100"
    // and ends with "001".
    const bool a = hasGmtp(c1);
    const bool b = hasGmtp(c2);
    if (a == b)
        return;
    // A flag beyond the text is "0": the text grows only to hold a moved "1".
    const size_t need = size_t(a ? c2 : c1) + 1;
    if (gmtplist.size() < need)
        gmtplist.resize(need, '0');
    if (c1 < int(gmtplist.size()))
        gmtplist[size_t(c1)] = b ? '1' : '0';
    if (c2 < int(gmtplist.size()))
        gmtplist[size_t(c2)] = a ? '1' : '0';
}

void Game::normalizeGmtp()
{
    // Cuts surplus flags and fills missing ones with '0'. The lower bound 0 keeps a negative count
    // from turning into a huge size.
    gmtplist.resize(size_t(std::max(comp().nrGameTypes(), 0)), '0');
}

std::string Game::gmtps() const
{
    return joinGmtps(false);
}

std::string Game::shortgmtps() const
{
    return joinGmtps(true);
}

std::string Game::joinGmtps(bool shortNames) const
{
    const CompetitionView& c = comp();
    std::string s;
    bool first = true;
    for (int i = 0; i < c.nrGameTypes(); ++i)
        if (hasGmtp(i)) {
            // The names follow the order of the competition's type list, joined as in "A+B".
            if (!first)
                s += "+";
            first = false;
            s += shortNames ? c.gameTypeShortName(i) : c.gameTypeName(i);
        }
    return s;
}
