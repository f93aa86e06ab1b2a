/*
 * Answers questions about result, absence and status codes from constant tables whose row number
 * is the code itself, so each row must stay at the position of its enumerator. Table lookups test
 * the range first and fall back to a neutral answer; several classes of codes are instead tested
 * as number ranges and depend on their enumerators staying adjacent. The tables refer to each
 * other by code: a result row gives each side's absence reason, and absence and external rows give
 * a result back. Reading and writing files goes through the code maps that fileCodes picks.
 */
#include "records/resultcodes.h"

#include "foundation/enumtables.h"
#include "foundation/filecodes.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/compoptions.h"

#include <vector>

namespace {

constexpr double H = 0.5;

// One row per ResultCode, by value.
struct ResultRow
{
    int whiteCode, blackCode; // AbsenceReason of each side
    // The row with the colours exchanged. Links must pair up, so that two exchanges give the first
    // code back: 7 leads to 8 and 8 to 7, while a symmetric result such as 6 names itself.
    int opposite;
    bool forfeit, fide;
    double whiteScore, blackScore;
};

// clang-format off
constexpr ResultRow RESULTS[RES_COUNT] = {
    { 28, 28,  0, false, true,  0, 0 },
    { 17, 19,  3, false, true,  1, 0 },
    { 18, 18,  2, false, true,  H, H },
    { 19, 17,  1, false, true,  0, 1 },
    { 20, 21,  5, false, false, H, H },
    { 21, 20,  4, false, false, H, H },
    { 19, 19,  6, false, false, 0, 0 },
    { 18, 19,  8, false, true,  H, 0 },
    { 19, 18,  7, false, true,  0, H },
    { 22, 24, 11, true,  true,  1, 0 },
    { 23, 23, 10, true,  false, H, H },
    { 24, 22,  9, true,  true,  0, 1 },
    { 24, 24, 12, true,  true,  0, 0 },
    { 23, 24, 14, true,  false, H, 0 },
    { 24, 23, 13, true,  false, 0, H },
    { 25, 25, 15, false, true,  H, H },
    { 26, 26, 16, false, false, H, H },
    { 25, 25, 17, false, false, H, H },
};

// One row per BoardResultCode, by value. There are no score columns, because points follow from
// the member's BoardScoreCode: code 5 gives white 2 and black 3, which BOARD_SCORES turns into ½
// and 0.
struct BoardResultRow
{
    int whiteCode, blackCode; // BoardScoreCode of each member
    int opposite;
    bool forfeit, fide;
};

constexpr BoardResultRow BOARD_RESULTS[BRES_COUNT] = {
    { 0, 0,  0, false, true },
    { 1, 3,  3, false, true },
    { 2, 2,  2, false, true },
    { 3, 1,  1, false, true },
    { 3, 3,  4, false, false },
    { 2, 3,  6, false, true },
    { 3, 2,  5, false, true },
    { 4, 6,  9, true,  true },
    { 5, 5,  8, true,  false },
    { 6, 4,  7, true,  true },
    { 6, 6, 10, true,  true },
    { 5, 6, 12, true,  false },
    { 6, 5, 11, true,  false },
    { 7, 7, 13, false, true },
};

struct BoardScoreRow
{
    double fraction;
    bool forfeit, fide;
};

// Four codes to a line: 0..3 first, then the forfeits 4..6 and the adjourned code 7.
constexpr BoardScoreRow BOARD_SCORES[BSC_COUNT] = {
    { 0, false, true }, { 1, false, true }, { H, false, true }, { 0, false, true },
    { 1, true, false }, { H, true, false }, { 0, true, false }, { H, false, false },
};

using FA = FideAllowance;

struct AbsenceRow
{
    double plainScore; // reason 15 scores by its ExternalResult instead
    FideAllowance fide;
    int gameResult; // the ResultCode of a recorded result, else 0
};

// The way back from a reason to a result loses detail, since a reason tells nothing about the
// opponent: result 6 gives both sides 19, but 19 leads back to 3. Likewise 20 and 21 give the
// plain draw 2, not 4 or 5.
constexpr AbsenceRow ABSENCES[ABS_COUNT] = {
    { H, FA::Never, 0 },  { H, FA::Never, 0 },  { H, FA::Never, 0 },  { H, FA::Never, 0 },   // 0..3
    { H, FA::Never, 0 },  { H, FA::Never, 0 },  { H, FA::Always, 0 }, { 0, FA::Always, 0 },  // 4..7
    { H, FA::BeforeLastRound, 0 }, { 1, FA::BeforeLastRoundConfirmed, 0 },                   // 8, 9
    { H, FA::Never, 0 },  { H, FA::Never, 0 },  { H, FA::Never, 0 },  { H, FA::Never, 0 },   // 10..13
    { H, FA::Never, 0 },  { 0, FA::Never, 0 },  { H, FA::Never, 0 },                         // 14..16
    { 1, FA::Never, 1 },  { H, FA::Never, 2 },  { 0, FA::Never, 3 },  { H, FA::Never, 2 },   // 17..20
    { H, FA::Never, 2 },  { 1, FA::Never, 9 },  { H, FA::Never, 10 }, { 0, FA::Never, 11 },  // 21..24
    { H, FA::Never, 15 }, { H, FA::Never, 16 }, { H, FA::Never, 17 },                        // 25..27
    { 0, FA::Never, 0 },  { 0, FA::Never, 0 },                                               // 28, 29
};

// Indexed by PlayerStatus. The two enumerations order their codes differently: statuses 6..10 are
// reasons 10..14, and the byes 11..13 are reasons 7..9. Status 0 needs -1, because 0 is itself a
// reason.
constexpr int STATUS_REASONS[PDS_COUNT] = { -1, 0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 7, 8, 9 };

struct ExternalRow
{
    double plainScore;
    int whiteResult, blackResult; // ResultCode with the member white / black
};

// Both result columns describe the same outcome for the member, so a win is 1 when he is white and
// 3 when he is black. Row 6 scores ½ but stands for no game, hence its result 0.
constexpr ExternalRow EXTERNALS[ERS_COUNT] = {
    { 0, 0, 0 }, { 1, 1, 3 }, { H, 2, 2 }, { 0, 3, 1 }, { H, 2, 2 },
    { H, 2, 2 }, { H, 0, 0 }, { H, 15, 15 }, { H, 16, 16 },
};
// clang-format on

bool inRange(int v, int count)
{
    return v >= 0 && v < count;
}

// The bound is the table's current length, not the enumeration's count, so a table with too few
// texts gives an empty one. The empty string is static because the returned reference must outlive
// the call.
const std::string& tableEntry(const std::vector<std::string>& table, int v)
{
    static const std::string empty;
    return inRange(v, int(table.size())) ? table[v] : empty;
}

struct FileCodes
{
    const int* map;
    int count;
};

// Keeps each map together with the count of its own enumeration; callers pass count - 1 along as
// the highest value, so a mixed pair would give a wrong bound. External leaves the switch and uses
// the last return.
FileCodes fileCodes(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Result:
        return { MAP_RES, RES_COUNT };
    case CodeKind::BoardResult:
        return { MAP_BRES, BRES_COUNT };
    case CodeKind::Absence:
        return { MAP_ABS, ABS_COUNT };
    case CodeKind::Status:
        return { MAP_PDS, PDS_COUNT };
    case CodeKind::External:
        break;
    }
    return { MAP_ERS, ERS_COUNT };
}

} // namespace

// ---------------------------------------------------------------- ResultCode

const std::string& resultText(int res)
{
    return tableEntry(TXT_RES, res);
}

const std::string& resultShortText(int res)
{
    return tableEntry(TXT_RES_SHORT, res);
}

int resultPlayerCode(int res, bool white)
{
    // Row 0 doubles as the answer for a code out of range, so changing its player codes changes
    // that answer too.
    const ResultRow& r = RESULTS[inRange(res, RES_COUNT) ? res : 0];
    return white ? r.whiteCode : r.blackCode;
}

int oppositeResult(int res)
{
    return inRange(res, RES_COUNT) ? RESULTS[res].opposite : 0;
}

bool isDecidedResult(int res)
{
    return res > 0 && res < RES_COUNT;
}

bool isForfeitResult(int res)
{
    return inRange(res, RES_COUNT) && RESULTS[res].forfeit;
}

// Needs no table or range test, but holds only while the three codes stay next to each other.
bool isUndecidedResult(int res)
{
    return res >= RES_ADJOURNED && res <= RES_RESUMED;
}

bool isFideResult(int res)
{
    return inRange(res, RES_COUNT) && RESULTS[res].fide;
}

double plainResultScore(int res, bool white)
{
    if (!inRange(res, RES_COUNT))
        return 0;
    return white ? RESULTS[res].whiteScore : RESULTS[res].blackScore;
}

// ----------------------------------------------------------- BoardResultCode

const std::string& boardResultText(int bres)
{
    return tableEntry(TXT_RESCHOICE, bres);
}

const std::string& boardResultShortText(int bres)
{
    return tableEntry(TXT_RESCHOICE_SHORT, bres);
}

int boardResultMemberCode(int bres, bool white)
{
    if (!inRange(bres, BRES_COUNT))
        return BSC_NONE;
    return white ? BOARD_RESULTS[bres].whiteCode : BOARD_RESULTS[bres].blackCode;
}

int oppositeBoardResult(int bres)
{
    return inRange(bres, BRES_COUNT) ? BOARD_RESULTS[bres].opposite : 0;
}

bool isForfeitBoardResult(int bres)
{
    return inRange(bres, BRES_COUNT) && BOARD_RESULTS[bres].forfeit;
}

bool isFideBoardResult(int bres)
{
    return inRange(bres, BRES_COUNT) && BOARD_RESULTS[bres].fide;
}

// ------------------------------------------------------------ BoardScoreCode

const std::string& boardScoreText(int bsc)
{
    return tableEntry(TXT_BOARDSCORE, bsc);
}

double boardScoreFraction(int bsc)
{
    return inRange(bsc, BSC_COUNT) ? BOARD_SCORES[bsc].fraction : 0;
}

double boardCodeScore(const CompOptions& c, int bsc)
{
    switch (bsc) {
    case BSC_WIN:
        return c.BoardWinScore;
    case BSC_DRAW:
        return c.BoardDrawScore;
    case BSC_LOSS:
        return c.BoardLossScore;
    case BSC_FORF_WIN:
        return c.fbWinSc();
    case BSC_FORF_DRAW:
        return c.fbDrawSc();
    case BSC_FORF_LOSS:
        return c.fbLossSc();
    case BSC_ADJOURNED:
        return c.BoardAdjournedScore;
    default:
        return 0;
    }
}

// A code out of range comes back unchanged, unlike in oppositeResult and oppositeBoardResult,
// which give 0 for one.
int oppositeBoardScore(int bsc)
{
    switch (bsc) {
    case BSC_WIN:
        return BSC_LOSS;
    case BSC_LOSS:
        return BSC_WIN;
    case BSC_FORF_WIN:
        return BSC_FORF_LOSS;
    case BSC_FORF_LOSS:
        return BSC_FORF_WIN;
    default:
        return bsc;
    }
}

bool isForfeitBoardScore(int bsc)
{
    return inRange(bsc, BSC_COUNT) && BOARD_SCORES[bsc].forfeit;
}

bool isFideBoardScore(int bsc)
{
    return inRange(bsc, BSC_COUNT) && BOARD_SCORES[bsc].fide;
}

// ------------------------------------------------------------- AbsenceReason

const std::string& absenceText(int reason)
{
    return tableEntry(TXT_ABS, reason);
}

bool isByeReason(int reason)
{
    return reason >= ABS_PAIRING_BYE && reason <= ABS_WIN_BYE;
}

bool isSpecialAbsence(int reason)
{
    return reason >= ABS_OTHER1 && reason <= ABS_OTHER5;
}

bool isFormerGameReason(int reason)
{
    return reason >= ABS_WIN && reason <= ABS_RESUMED;
}

bool earnsPresence(int reason, bool forfeitLoss)
{
    switch (reason) {
    case ABS_FOR_CLUB:
    case ABS_CLUB_OTHER_DAY:
    case ABS_PAIRING_BYE:
    case ABS_MANUAL_BYE:
    case ABS_EXTERN:
        return true;
    // Needs its own case ahead of the range test in default: 24 lies within 17..27 and would
    // otherwise count as present whatever forfeitLoss says.
    case ABS_FORF_LOSS:
        return forfeitLoss;
    default:
        return reason >= ABS_WIN && reason <= ABS_RESUMED;
    }
}

bool isForfeitReason(int reason)
{
    return reason >= ABS_FORF_WIN && reason <= ABS_FORF_LOSS;
}

bool isUndecidedReason(int reason)
{
    return reason >= ABS_ADJOURNED && reason <= ABS_RESUMED;
}

FideAllowance fideAllowance(int reason)
{
    return inRange(reason, ABS_COUNT) ? ABSENCES[reason].fide : FideAllowance::Never;
}

double plainAbsenceScore(int reason, int extresult)
{
    if (reason == ABS_EXTERN)
        return plainExternalScore(extresult);
    return inRange(reason, ABS_COUNT) ? ABSENCES[reason].plainScore : 0;
}

int absenceGameResult(int reason, int extresult, int abscolor)
{
    int res = 0;
    if (reason == ABS_EXTERN)
        res = externalGameResult(extresult, true);
    else if (inRange(reason, ABS_COUNT))
        res = ABSENCES[reason].gameResult;
    // Both lookups above took the member as white, so a black member's result is turned round
    // here. The four cases suffice, because the other results these tables hold (0, 2, 10 and
    // 15..17) are their own opposites. A forfeit win, reason 22, gives 9 and for black 11.
    if (abscolor == MCOL_BLACK) {
        switch (res) {
        case RES_WHITE_WINS:
        case RES_BLACK_WINS:
        case RES_FORF_WHITE_WINS:
        case RES_FORF_BLACK_WINS:
            return oppositeResult(res);
        default:
            break;
        }
    }
    return res;
}

// -------------------------------------------------------------- PlayerStatus

const std::string& statusText(int status)
{
    return tableEntry(TXT_AVAIL, status);
}

int statusReason(int status)
{
    return inRange(status, PDS_COUNT) ? STATUS_REASONS[status] : -1;
}

// ------------------------------------------------------------ ExternalResult

const std::string& externalResultText(int extresult)
{
    return tableEntry(TXT_TEAMRES, extresult);
}

double plainExternalScore(int extresult)
{
    return inRange(extresult, ERS_COUNT) ? EXTERNALS[extresult].plainScore : 0;
}

int externalGameResult(int extresult, bool memberWhite)
{
    if (!inRange(extresult, ERS_COUNT))
        return RES_NONE;
    return memberWhite ? EXTERNALS[extresult].whiteResult : EXTERNALS[extresult].blackResult;
}

// --------------------------------------------------------------- MemberColor

const std::string& memberColorText(int abscolor)
{
    return tableEntry(TXT_MEMBERCOLOR, abscolor);
}

Colour memberColour(int abscolor)
{
    return abscolor == MCOL_WHITE ? Colour::White : abscolor == MCOL_BLACK ? Colour::Black : Colour::None;
}

// ---------------------------------------------------------------- File codes

int codeCount(CodeKind kind)
{
    return fileCodes(kind).count;
}

int toFileCode(CodeKind kind, int value)
{
    FileCodes f = fileCodes(kind);
    return mapToFileCode(f.map, f.count - 1, value);
}

int fromFileCode(CodeKind kind, int code)
{
    FileCodes f = fileCodes(kind);
    return mapFromFileCode(f.map, f.count - 1, code);
}

void writeCodeTag(XmlWriter& x, const std::string& tag, CodeKind kind, int value)
{
    x.writeEnumTag(tag, toFileCode(kind, value), codeCount(kind));
}

// The reader works in file codes, so dflt is converted before the call and comes back through the
// same mapping as any code read. Passing it unconverted would map it once too often.
int readCodeTag(XmlReader& x, CodeKind kind, int dflt)
{
    return fromFileCode(kind, x.getEnum(toFileCode(kind, dflt), codeCount(kind)));
}
