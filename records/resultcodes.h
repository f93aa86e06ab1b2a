#pragma once

#include "foundation/colour.h"

#include <string>

struct CompOptions;

class XmlReader;
class XmlWriter;

// The integer codes of results, absences and default statuses, and what each
// code is: its display texts, its class (forfeit, bye, undecided, allowed in
// FIDE mode) and how it turns into another code. Records store the codes as
// plain ints; tables, file-code arrays and the scoring rules index by them, so
// the values never change.
//
// Every query takes any int. A code outside its range has no row: its texts
// are empty, its predicates false and its scores 0; the mappings say what they
// give for one. Texts come from the enumeration tables (TXT_RES, TXT_ABS ...),
// which follow the language file and the competition's result symbols, so the
// returned reference shows the current text.

// ---- ResultCode: the result of a game or team match; "white" is the first-named side.
enum ResultCode : int
{
    RES_NONE = 0,
    RES_WHITE_WINS = 1, // 1-0
    RES_DRAW = 2, // ½-½
    RES_BLACK_WINS = 3, // 0-1
    RES_DRAW_PLUS_MINUS = 4, // ½-½ +/-: white draw plus, black draw minus
    RES_DRAW_MINUS_PLUS = 5, // ½-½ -/+
    RES_BOTH_LOSE = 6, // 0-0
    RES_WHITE_DRAWS_BLACK_LOSES = 7, // ½-0
    RES_WHITE_LOSES_BLACK_DRAWS = 8, // 0-½
    RES_FORF_WHITE_WINS = 9, // 1-0F
    RES_FORF_DRAW = 10, // ½-½F
    RES_FORF_BLACK_WINS = 11, // 0-1F
    RES_FORF_BOTH_LOSE = 12, // 0-0F
    RES_FORF_WHITE_DRAWS_BLACK_LOSES = 13, // ½-0F
    RES_FORF_WHITE_LOSES_BLACK_DRAWS = 14, // 0-½F
    RES_ADJOURNED = 15,
    RES_FINISHED = 16, // finished, result not yet entered
    RES_RESUMED = 17, // adjourned game resumed
    RES_COUNT = 18
};

const std::string& resultText(int res); // TXT_RES
const std::string& resultShortText(int res); // TXT_RES_SHORT (German XML result report)
// One side's result as an AbsenceReason 17..28; 28 (no result) for a code
// without a row. A side that is not in the game gets 29 from its caller.
int resultPlayerCode(int res, bool white);
// The same result with the colours exchanged; 0 for a code without a row.
int oppositeResult(int res);
bool isDecidedResult(int res); // 1..17 (the undecided codes 15..17 too)
bool isForfeitResult(int res); // 9..14
bool isUndecidedResult(int res); // 15..17: both sides get the adjourned score
bool isFideResult(int res); // allowed in FIDE mode
// The side's score with win 1, draw ½, loss 0, undecided ½.
double plainResultScore(int res, bool white);

// ---- BoardResultCode: the result of one board of a team match.
enum BoardResultCode : int
{
    BRES_NONE = 0,
    BRES_WHITE_WINS = 1,
    BRES_DRAW = 2,
    BRES_BLACK_WINS = 3,
    BRES_BOTH_LOSE = 4,
    BRES_WHITE_DRAWS_BLACK_LOSES = 5,
    BRES_WHITE_LOSES_BLACK_DRAWS = 6,
    BRES_FORF_WHITE_WINS = 7,
    BRES_FORF_DRAW = 8,
    BRES_FORF_BLACK_WINS = 9,
    BRES_FORF_BOTH_LOSE = 10,
    BRES_FORF_WHITE_DRAWS_BLACK_LOSES = 11,
    BRES_FORF_WHITE_LOSES_BLACK_DRAWS = 12,
    BRES_ADJOURNED = 13,
    BRES_COUNT = 14
};

const std::string& boardResultText(int bres); // TXT_RESCHOICE
const std::string& boardResultShortText(int bres); // TXT_RESCHOICE_SHORT
// The member's result on the board as a BoardScoreCode; 0 for a code without a row.
int boardResultMemberCode(int bres, bool white);
int oppositeBoardResult(int bres); // 0 for a code without a row
bool isForfeitBoardResult(int bres); // 7..12
bool isFideBoardResult(int bres);

// ---- BoardScoreCode: one member's result on a board; the result of an
// absence board. Stored in files as it is.
enum BoardScoreCode : int
{
    BSC_NONE = 0,
    BSC_WIN = 1,
    BSC_DRAW = 2,
    BSC_LOSS = 3,
    BSC_FORF_WIN = 4,
    BSC_FORF_DRAW = 5,
    BSC_FORF_LOSS = 6,
    BSC_ADJOURNED = 7,
    BSC_COUNT = 8
};

const std::string& boardScoreText(int bsc); // TXT_BOARDSCORE
double boardScoreFraction(int bsc); // 1, ½ or 0; adjourned ½
// The competition's board score of the code: BoardWinScore, BoardDrawScore,
// BoardLossScore, the forfeit board scores (fbWinSc ...) for 4..6 and
// BoardAdjournedScore; 0 for BSC_NONE and a code without a row. The
// presence score is the caller's: its rules differ between a board of a
// match and one of an absence.
double boardCodeScore(const CompOptions& c, int bsc);
// The other side's code: a win and a loss, a forfeit win and a forfeit loss
// exchanged; the others unchanged.
int oppositeBoardScore(int bsc);
bool isForfeitBoardScore(int bsc); // 4..6
bool isFideBoardScore(int bsc);

// ---- AbsenceReason: the kind of an absence of one player in one round;
// 17..29 also serve as one player's result of a game.
enum AbsenceReason : int
{
    ABS_WITH_MSG = 0,
    ABS_NO_MSG = 1,
    ABS_FOR_CLUB = 2,
    ABS_CLUB_OTHER_DAY = 3,
    ABS_NO_MEMBER = 4,
    ABS_PAIRING_BYE = 5,
    ABS_MANUAL_BYE = 6,
    ABS_LOSS_BYE = 7,
    ABS_DRAW_BYE = 8,
    ABS_WIN_BYE = 9,
    ABS_OTHER1 = 10, // the five special absences 10..14, named by the competition's labels
    ABS_OTHER5 = 14,
    ABS_EXTERN = 15, // a game against an external opponent, scored by its ExternalResult
    ABS_FREE_SCORE = 16,
    ABS_WIN = 17, // 17..27: recorded results (former games)
    ABS_DRAW = 18,
    ABS_LOSS = 19,
    ABS_DRAW_PLUS = 20,
    ABS_DRAW_MINUS = 21,
    ABS_FORF_WIN = 22,
    ABS_FORF_DRAW = 23,
    ABS_FORF_LOSS = 24,
    ABS_ADJOURNED = 25,
    ABS_FINISHED = 26,
    ABS_RESUMED = 27,
    ABS_NO_RESULT = 28,
    ABS_NOT_APPLICABLE = 29, // a participant who is not in the game
    ABS_COUNT = 30
};

// When an absence may be entered while the competition's fideMode is on.
enum class FideAllowance
{
    Never,
    Always,
    BeforeLastRound, // only in a round before the last
    BeforeLastRoundConfirmed, // the same, and only after the user confirms
};

const std::string& absenceText(int reason); // TXT_ABS (10..14 the competition's labels)
bool isByeReason(int reason); // 5..9
bool isSpecialAbsence(int reason); // 10..14
bool isFormerGameReason(int reason); // 17..27
bool isForfeitReason(int reason); // 22..24
bool isUndecidedReason(int reason); // 25..27
FideAllowance fideAllowance(int reason);
// Whether a player with this absence, or with this one-player result of a
// game, counts as present and earns the presence score: club absences (2,
// 3), byes 5 and 6, external games, and the results 17..27, a forfeit loss
// (24) only when forfeitLoss (the competition's presenceForForfeitLoss).
bool earnsPresence(int reason, bool forfeitLoss);
// The plain score (win 1, draw ½, loss 0); an external game (15) scores its
// ExternalResult extresult, which no other reason looks at.
double plainAbsenceScore(int reason, int extresult);
// The ResultCode of the game the absence stands for, the member taken as
// white: reason 15 by its ExternalResult, 17..27 by the recorded result, 0 for
// every other reason. With member colour 2 (member black) a decided win or
// loss is turned round (1 and 3, 9 and 11 exchanged).
int absenceGameResult(int reason, int extresult, int abscolor);

// ---- PlayerStatus: a player's default status, the absence he gets in a round
// in which he is not paired.
enum PlayerStatus : int
{
    PDS_AVAILABLE = 0,
    PDS_ABS_WITH_MSG = 1,
    PDS_ABS_NO_MSG = 2,
    PDS_ABS_FOR_CLUB = 3,
    PDS_ABS_CLUB_OTHER_DAY = 4,
    PDS_NO_MEMBER = 5,
    PDS_OTHER1 = 6, // 6..10: the five special absences
    PDS_OTHER5 = 10,
    PDS_LOSS_BYE = 11,
    PDS_DRAW_BYE = 12,
    PDS_WIN_BYE = 13,
    PDS_COUNT = 14
};

const std::string& statusText(int status); // TXT_AVAIL
// The AbsenceReason the status stands for; -1 for status 0 and for a code without a row.
int statusReason(int status);

// ---- ExternalResult: the result of a game against an external opponent,
// seen from the absent member.
enum ExternalResult : int
{
    ERS_NONE = 0,
    ERS_WIN = 1,
    ERS_DRAW = 2,
    ERS_LOSS = 3,
    ERS_DRAW_PLUS = 4,
    ERS_DRAW_MINUS = 5,
    ERS_ABS_FOR_CLUB = 6,
    ERS_ADJOURNED = 7,
    ERS_FINISHED = 8,
    ERS_COUNT = 9
};

const std::string& externalResultText(int extresult); // TXT_TEAMRES
double plainExternalScore(int extresult);
// The game's ResultCode with the member as white or black; 0 for a code without a row.
int externalGameResult(int extresult, bool memberWhite);

// ---- Member colour of an absence (abscolor), stored as it is.
enum MemberColor : int
{
    MCOL_IGNORE = 0,
    MCOL_WHITE = 1,
    MCOL_BLACK = 2,
    MCOL_COUNT = 3
};

const std::string& memberColorText(int abscolor); // TXT_MEMBERCOLOR
// The colour the member had: white for MCOL_WHITE, black for MCOL_BLACK,
// None for any other value.
Colour memberColour(int abscolor);

// ---- File codes. The enumerations that were renumbered over time are stored
// by their stable file codes (the MAP_ tables of foundation/filecodes.h);
// BoardScoreCode and the member colour are stored as they are.
enum class CodeKind
{
    Result, // MAP_RES
    BoardResult, // MAP_BRES
    Absence, // MAP_ABS
    Status, // MAP_PDS
    External, // MAP_ERS
};

int codeCount(CodeKind kind); // the number of values (and of file codes)
int toFileCode(CodeKind kind, int value); // value unchanged when it has no file code
int fromFileCode(CodeKind kind, int code); // code unchanged outside the table
// The element with the file code of value, as an enumeration.
void writeCodeTag(XmlWriter& x, const std::string& tag, CodeKind kind, int value);
// Reads the element with the reader on its start tag and gives the value of
// its file code; a text that is no valid file code gives dflt (logged).
int readCodeTag(XmlReader& x, CodeKind kind, int dflt);
