/*
 * Pins the codes for game results, board results, board scores, absences, external results and
 * statuses, comparing each lookup function with tables written out here as plain numbers. Each
 * table's length is checked against the count of its enumeration, so a new code without a row
 * fails at once. The tables refer to each other: a game result gives each side an absence reason,
 * a board result gives each side a board score, and reasons and external results lead back to game
 * results. Codes outside the tables must give neutral answers. The last tests write values to XML
 * by their file codes and read them back in the same order.
 */
#include "foundation/enumtables.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/compoptions.h"
#include "records/resultcodes.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The enumeration tables filled as at start-up.
using ResultCodes = AppTest;

// Half a point, which a double holds exactly, so the score tables need no rounding.
constexpr double H = 0.5;

// The code tables as the records' rules rely on them, row by row.
struct ResultRow
{
    int code;
    const char* text;
    const char* shortText;
    // The two side codes are absence reasons: "1-0" gives white 17, whose text is "1", and black
    // 19, whose text is "0". The opposite is a game result again, here 3, "0-1".
    int whiteCode, blackCode, opposite;
    bool forfeit, fide;
    double whiteScore, blackScore;
};

// clang-format off
const ResultRow kResults[] = {
    { 0, "", "", 28, 28, 0, false, true, 0, 0 },
    { 1, "1-0", "1:0", 17, 19, 3, false, true, 1, 0 },
    { 2, "½-½", "½:½", 18, 18, 2, false, true, H, H },
    { 3, "0-1", "0:1", 19, 17, 1, false, true, 0, 1 },
    { 4, "½-½ +/-", "½:½", 20, 21, 5, false, false, H, H },
    { 5, "½-½ -/+", "½:½", 21, 20, 4, false, false, H, H },
    { 6, "0-0", "0:0", 19, 19, 6, false, false, 0, 0 },
    { 7, "½-0", "½:0", 18, 19, 8, false, true, H, 0 },
    { 8, "0-½", "0:½", 19, 18, 7, false, true, 0, H },
    { 9, "1-0F", "+:-", 22, 24, 11, true, true, 1, 0 },
    { 10, "½-½F", "=:=", 23, 23, 10, true, false, H, H },
    { 11, "0-1F", "-:+", 24, 22, 9, true, true, 0, 1 },
    { 12, "0-0F", "-:-", 24, 24, 12, true, true, 0, 0 },
    { 13, "½-0F", "½:0", 23, 24, 14, true, false, H, 0 },
    { 14, "0-½F", "0:½", 24, 23, 13, true, false, 0, H },
    { 15, "Adjourned", "Adjourned", 25, 25, 15, false, true, H, H },
    { 16, "Finished", "Finished", 26, 26, 16, false, false, H, H },
    { 17, "Resumed", "Resumed", 25, 25, 17, false, false, H, H },
};
// clang-format on

TEST_F(ResultCodes, GameResultRows)
{
    // An ASSERT, as a table of another length makes the row checks below worthless.
    ASSERT_EQ(std::size(kResults), size_t(RES_COUNT));
    for (const ResultRow& r : kResults) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(resultText(r.code), r.text);
        EXPECT_EQ(resultShortText(r.code), r.shortText);
        EXPECT_EQ(resultPlayerCode(r.code, true), r.whiteCode);
        EXPECT_EQ(resultPlayerCode(r.code, false), r.blackCode);
        EXPECT_EQ(oppositeResult(r.code), r.opposite);
        EXPECT_EQ(isForfeitResult(r.code), r.forfeit);
        EXPECT_EQ(isFideResult(r.code), r.fide);
        // Decided means here only that some result is recorded, so any code but 0 counts. Codes 15
        // to 17, such as "Adjourned", are decided and undecided at once.
        EXPECT_EQ(isDecidedResult(r.code), r.code != 0);
        EXPECT_EQ(isUndecidedResult(r.code), r.code >= 15);
        EXPECT_DOUBLE_EQ(plainResultScore(r.code, true), r.whiteScore);
        EXPECT_DOUBLE_EQ(plainResultScore(r.code, false), r.blackScore);
        // The opposite is the same game seen from the other side.
        EXPECT_EQ(oppositeResult(r.opposite), r.code);
        // White in the opposite result is black in this one. For 4, "½-½ +/-", the opposite is 5,
        // whose white code 21 is the black code of 4.
        EXPECT_EQ(resultPlayerCode(r.opposite, true), r.blackCode);
        EXPECT_DOUBLE_EQ(plainResultScore(r.opposite, true), r.blackScore);
    }
}

// Board results have a numbering of their own: 4 is "0-0" here but "½-½ +/-" among the game
// results, so a code of one kind must not go to the functions of the other.
struct BoardRow
{
    int code;
    const char* text;
    const char* shortText;
    // The side codes are board scores: 7, "1-0F", gives white 4, "1F", and black 6, "0F". The
    // opposite is a board result.
    int whiteCode, blackCode, opposite;
    bool forfeit, fide;
};

// clang-format off
const BoardRow kBoards[] = {
    { 0, "", "", 0, 0, 0, false, true },
    { 1, "1-0", "1:0", 1, 3, 3, false, true },
    { 2, "½-½", "½:½", 2, 2, 2, false, true },
    { 3, "0-1", "0:1", 3, 1, 1, false, true },
    { 4, "0-0", "0:0", 3, 3, 4, false, false },
    { 5, "½-0", "½:0", 2, 3, 6, false, true },
    { 6, "0-½", "0:½", 3, 2, 5, false, true },
    { 7, "1-0F", "+:-", 4, 6, 9, true, true },
    { 8, "½-½F", "=:=", 5, 5, 8, true, false },
    { 9, "0-1F", "-:+", 6, 4, 7, true, true },
    { 10, "0-0F", "-:-", 6, 6, 10, true, true },
    { 11, "½-0F", "½:0", 5, 6, 12, true, false },
    { 12, "0-½F", "0:½", 6, 5, 11, true, false },
    { 13, "Adjourned", "", 7, 7, 13, false, true },
};
// clang-format on

TEST_F(ResultCodes, BoardResultRows)
{
    ASSERT_EQ(std::size(kBoards), size_t(BRES_COUNT));
    for (const BoardRow& r : kBoards) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(boardResultText(r.code), r.text);
        EXPECT_EQ(boardResultShortText(r.code), r.shortText);
        EXPECT_EQ(boardResultMemberCode(r.code, true), r.whiteCode);
        EXPECT_EQ(boardResultMemberCode(r.code, false), r.blackCode);
        EXPECT_EQ(oppositeBoardResult(r.code), r.opposite);
        EXPECT_EQ(isForfeitBoardResult(r.code), r.forfeit);
        EXPECT_EQ(isFideBoardResult(r.code), r.fide);
        EXPECT_EQ(oppositeBoardResult(r.opposite), r.code);
        EXPECT_EQ(boardResultMemberCode(r.opposite, true), r.blackCode);
    }
}

TEST_F(ResultCodes, BoardScoreRows)
{
    struct Row
    {
        int code;
        const char* text;
        // The share of a full point, whatever the competition's own scores are. An adjourned board
        // counts as half.
        double fraction;
        // A score can answer differently from the board result it comes from: the result "1-0F"
        // counts for FIDE, yet the score "1F" does not. The same holds for "Adjourned". The two
        // checks cannot stand in for each other.
        bool forfeit, fide;
    } rows[] = {
        { 0, "", 0, false, true },
        { 1, "1", 1, false, true },
        { 2, "½", H, false, true },
        { 3, "0", 0, false, true },
        { 4, "1F", 1, true, false },
        { 5, "½F", H, true, false },
        { 6, "0F", 0, true, false },
        { 7, "Adjourned", H, false, false },
    };
    ASSERT_EQ(std::size(rows), size_t(BSC_COUNT));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(boardScoreText(r.code), r.text);
        EXPECT_DOUBLE_EQ(boardScoreFraction(r.code), r.fraction);
        EXPECT_EQ(isForfeitBoardScore(r.code), r.forfeit);
        EXPECT_EQ(isFideBoardScore(r.code), r.fide);
    }
}

// The order matters: the reason test takes each kind from Former on as a former game. A new kind
// that is no former game belongs before Former.
enum Kind
{
    Plain, // no class of its own
    Bye,
    Special,
    Former, // recorded result, decided
    FormerForfeit,
    FormerUndecided,
};

// What each absence reason must answer. Reasons 17 to 27 record the result of a game and lead back
// to a game result; the others have 0 there.
struct AbsenceRow
{
    int code;
    const char* text;
    Kind kind;
    double score;
    FideAllowance fide;
    // The way back can lose detail: the game "½-½ +/-" gives white reason 20, "½ +", but reason 20
    // gives game 2, the plain "½-½".
    int gameResult; // member white
};

using FA = FideAllowance;

// clang-format off
const AbsenceRow kAbsences[] = {
    { 0, "Abs with msg", Plain, H, FA::Never, 0 },
    { 1, "Abs no msg", Plain, H, FA::Never, 0 },
    { 2, "Abs for club", Plain, H, FA::Never, 0 },
    { 3, "Abs club Other day", Plain, H, FA::Never, 0 },
    { 4, "No member", Plain, H, FA::Never, 0 },
    { 5, "Pairing alloc bye", Bye, H, FA::Never, 0 },
    { 6, "Manual pairing bye", Bye, H, FA::Always, 0 },
    { 7, "Loss bye", Bye, 0, FA::Always, 0 },
    { 8, "Draw bye", Bye, H, FA::BeforeLastRound, 0 },
    { 9, "Win bye", Bye, 1, FA::BeforeLastRoundConfirmed, 0 },
    { 10, "Other 1", Special, H, FA::Never, 0 },
    { 11, "Other 2", Special, H, FA::Never, 0 },
    { 12, "Other 3", Special, H, FA::Never, 0 },
    { 13, "Other 4", Special, H, FA::Never, 0 },
    { 14, "Other 5", Special, H, FA::Never, 0 },
    { 16, "Free score", Plain, H, FA::Never, 0 },
    { 17, "1", Former, 1, FA::Never, 1 },
    { 18, "½", Former, H, FA::Never, 2 },
    { 19, "0", Former, 0, FA::Never, 3 },
    { 20, "½ +", Former, H, FA::Never, 2 },
    { 21, "½ -", Former, H, FA::Never, 2 },
    { 22, "1F", FormerForfeit, 1, FA::Never, 9 },
    { 23, "½F", FormerForfeit, H, FA::Never, 10 },
    { 24, "0F", FormerForfeit, 0, FA::Never, 11 },
    { 25, "Adjourned", FormerUndecided, H, FA::Never, 15 },
    { 26, "Finished", FormerUndecided, H, FA::Never, 16 },
    { 27, "Resumed", FormerUndecided, H, FA::Never, 17 },
    { 28, "", Plain, 0, FA::Never, 0 },
    { 29, "N/A", Plain, 0, FA::Never, 0 },
};
// clang-format on

// Every score its own value, so that a code read from the wrong score shows.
TEST_F(ResultCodes, EachBoardScoreCodeTakesItsOwnScoreAndItsOpposite)
{
    CompOptions o;
    // Ordinary scores are single digits and forfeit scores ten times as large, so a wrong answer
    // tells which group it came from.
    o.BoardWinScore = 3;
    o.BoardDrawScore = 2;
    o.BoardLossScore = 1;
    o.ForfBoardWinScore = 30;
    o.ForfBoardDrawScore = 20;
    o.ForfBoardLossScore = 10;
    o.BoardAdjournedScore = 7;
    o.BoardPresenceScore = 100; // never part of the code's score
    struct Row
    {
        int code;
        // Only the three forfeit codes change with the option. "1F" is worth 3, like a normal win,
        // while it is off, and 30 when it is on.
        double score, forfScore; // without and with forfBoardScores
        int opposite;
    } rows[] = {
        { BSC_NONE, 0, 0, BSC_NONE },
        { BSC_WIN, 3, 3, BSC_LOSS },
        { BSC_DRAW, 2, 2, BSC_DRAW },
        { BSC_LOSS, 1, 1, BSC_WIN },
        { BSC_FORF_WIN, 3, 30, BSC_FORF_LOSS },
        { BSC_FORF_DRAW, 2, 20, BSC_FORF_DRAW },
        { BSC_FORF_LOSS, 1, 10, BSC_FORF_WIN },
        { BSC_ADJOURNED, 7, 7, BSC_ADJOURNED },
        { -1, 0, 0, -1 },
        { BSC_COUNT, 0, 0, BSC_COUNT },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        o.forfBoardScores = false;
        EXPECT_EQ(boardCodeScore(o, r.code), r.score);
        o.forfBoardScores = true;
        EXPECT_EQ(boardCodeScore(o, r.code), r.forfScore);
        // A code outside the enumeration comes back unchanged: -1 gives -1. The opposite of a game
        // or board result answers 0 in that case.
        EXPECT_EQ(oppositeBoardScore(r.code), r.opposite);
    }
}

TEST_F(ResultCodes, AbsenceReasonRows)
{
    // Reason 15, the external game, has rows of its own below.
    ASSERT_EQ(std::size(kAbsences), size_t(ABS_COUNT - 1));
    for (const AbsenceRow& r : kAbsences) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(absenceText(r.code), r.text);
        EXPECT_EQ(isByeReason(r.code), r.kind == Bye);
        EXPECT_EQ(isSpecialAbsence(r.code), r.kind == Special);
        // Takes in the forfeit and undecided kinds too, by their place in the enumeration.
        EXPECT_EQ(isFormerGameReason(r.code), r.kind >= Former);
        EXPECT_EQ(isForfeitReason(r.code), r.kind == FormerForfeit);
        EXPECT_EQ(isUndecidedReason(r.code), r.kind == FormerUndecided);
        EXPECT_DOUBLE_EQ(plainAbsenceScore(r.code, ERS_WIN), r.score); // the external result plays no part
        EXPECT_EQ(fideAllowance(r.code), r.fide);
        EXPECT_EQ(absenceGameResult(r.code, ERS_WIN, MCOL_WHITE), r.gameResult);
        // With the colour ignored, a recorded result is read as if the member had white.
        EXPECT_EQ(absenceGameResult(r.code, ERS_WIN, MCOL_IGNORE), r.gameResult);
    }
    // The external game is left out of the table because its score and game result depend on the
    // external result, which ExternalResultRows goes through.
    EXPECT_EQ(absenceText(ABS_EXTERN), "Extern");
    EXPECT_FALSE(isFormerGameReason(ABS_EXTERN));
    EXPECT_EQ(fideAllowance(ABS_EXTERN), FA::Never);
}

TEST_F(ResultCodes, MemberBlackTurnsOnlyDecidedWinsAndLossesRound)
{
    struct Case
    {
        // Plain numbers for an absence reason, a member colour and the game result expected. A
        // win, reason 17, becomes 3, "0-1", when the member had black; a forfeit win, 22, becomes
        // 11, "0-1F". Draws and undecided games read the same from both sides, and reasons that
        // record no game stay 0.
        int reason, colour, result;
    } cases[] = {
        { 17, 2, 3 },
        { 19, 2, 1 },
        { 22, 2, 11 },
        { 24, 2, 9 }, // turned round
        { 18, 2, 2 },
        { 20, 2, 2 },
        { 23, 2, 10 },
        { 25, 2, 15 },
        { 27, 2, 17 }, // kept
        { 17, 3, 1 }, // only colour 2 is black here
        { 9, 2, 0 },
        { 28, 2, 0 },
        { 29, 2, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(absenceGameResult(c.reason, 0, c.colour), c.result) << c.reason << " colour " << c.colour;
}

TEST_F(ResultCodes, ExternalResultRows)
{
    struct Row
    {
        int code;
        const char* text;
        double score;
        // The game result with the member as white and as black: "Member wins" is 1, "1-0", or 3,
        // "0-1". "Abs for club" scores half a point but is no game, so both are 0.
        int white, black;
    } rows[] = {
        { 0, "", 0, 0, 0 },
        { 1, "Member wins", 1, 1, 3 },
        { 2, "Member draws", H, 2, 2 },
        { 3, "Member loses", 0, 3, 1 },
        { 4, "Draw +", H, 2, 2 },
        { 5, "Draw -", H, 2, 2 },
        { 6, "Abs for club", H, 0, 0 },
        { 7, "Adjourned", H, 15, 15 },
        { 8, "Finished", H, 16, 16 },
    };
    ASSERT_EQ(std::size(rows), size_t(ERS_COUNT));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(externalResultText(r.code), r.text);
        EXPECT_DOUBLE_EQ(plainExternalScore(r.code), r.score);
        // For the external reason, the general absence functions must give the same answers as the
        // external ones. This is the one reason for which their second argument counts.
        EXPECT_DOUBLE_EQ(plainAbsenceScore(ABS_EXTERN, r.code), r.score);
        EXPECT_EQ(externalGameResult(r.code, true), r.white);
        EXPECT_EQ(externalGameResult(r.code, false), r.black);
        EXPECT_EQ(absenceGameResult(ABS_EXTERN, r.code, MCOL_WHITE), r.white);
        EXPECT_EQ(absenceGameResult(ABS_EXTERN, r.code, MCOL_BLACK), r.black);
    }
    // An external win as black is the game 0-1.
    EXPECT_EQ(resultText(absenceGameResult(ABS_EXTERN, ERS_WIN, MCOL_BLACK)), "0-1");
}

TEST_F(ResultCodes, StatusRowsAndMemberColours)
{
    struct Row
    {
        int code;
        const char* text;
        // The absence reason that a status stands for, or -1 for "Available". No fixed offset
        // leads from one to the other: statuses 1 to 5 are reasons 0 to 4, 6 to 10 are 10 to 14,
        // and 11 to 13 are 7 to 9.
        int reason;
    } rows[] = {
        { 0, "Available", -1 },
        { 1, "Abs with msg", 0 },
        { 2, "Abs no msg", 1 },
        { 3, "Abs for club", 2 },
        { 4, "Abs club Other day", 3 },
        { 5, "No member", 4 },
        { 6, "Other 1", 10 },
        { 7, "Other 2", 11 },
        { 8, "Other 3", 12 },
        { 9, "Other 4", 13 },
        { 10, "Other 5", 14 },
        { 11, "Loss bye", 7 },
        { 12, "Draw bye", 8 },
        { 13, "Win bye", 9 },
    };
    ASSERT_EQ(std::size(rows), size_t(PDS_COUNT));
    for (const Row& r : rows) {
        EXPECT_EQ(statusText(r.code), r.text) << r.code;
        EXPECT_EQ(statusReason(r.code), r.reason) << r.code;
    }
    EXPECT_EQ(memberColorText(MCOL_IGNORE), "Ignore");
    EXPECT_EQ(memberColorText(MCOL_WHITE), "Member white");
    EXPECT_EQ(memberColorText(MCOL_BLACK), "Member black");
}

TEST_F(ResultCodes, SpecialAbsenceTextsFollowTheCompetitionsLabels)
{
    // Five labels, for "Other 1" to "Other 5" in that order. Two keep their standard text.
    setSpecialAbsenceLabels({ "Ill", "Holiday", "Other 3", "Other 4", "Arbiter" });
    EXPECT_EQ(absenceText(ABS_OTHER1), "Ill");
    EXPECT_EQ(absenceText(ABS_OTHER5), "Arbiter");
    // Status texts take the same labels as the reasons: one past the first special status is
    // "Other 2", now "Holiday".
    EXPECT_EQ(statusText(PDS_OTHER1 + 1), "Holiday");
}

TEST_F(ResultCodes, CodesWithoutARowAnswerNeutrally)
{
    // One value below the enumerations and one far above them, so both bounds are tried.
    for (int c : { -1, 1000 }) {
        SCOPED_TRACE(c);
        EXPECT_EQ(resultText(c), "");
        EXPECT_EQ(resultPlayerCode(c, true), ABS_NO_RESULT);
        EXPECT_EQ(oppositeResult(c), 0);
        EXPECT_FALSE(isDecidedResult(c));
        EXPECT_FALSE(isForfeitResult(c));
        // No for an unknown code, although the empty result 0 does count for FIDE. The neutral
        // answer is thus not simply the row of code 0.
        EXPECT_FALSE(isFideResult(c));
        EXPECT_EQ(plainResultScore(c, true), 0);
        EXPECT_EQ(boardResultText(c), "");
        EXPECT_EQ(boardResultMemberCode(c, false), BSC_NONE);
        EXPECT_EQ(boardScoreText(c), "");
        EXPECT_EQ(absenceText(c), "");
        EXPECT_EQ(plainAbsenceScore(c, 1), 0);
        EXPECT_EQ(absenceGameResult(c, 1, MCOL_BLACK), 0);
        EXPECT_EQ(fideAllowance(c), FA::Never);
        // The same answer as for "Available": no reason.
        EXPECT_EQ(statusReason(c), -1);
        EXPECT_EQ(externalGameResult(c, true), 0);
        EXPECT_EQ(memberColorText(c), "");
    }
    // Just past the end of each enumeration.
    EXPECT_EQ(resultPlayerCode(RES_COUNT, false), ABS_NO_RESULT);
    EXPECT_FALSE(isDecidedResult(RES_COUNT));
    EXPECT_EQ(oppositeBoardResult(BRES_COUNT), 0);
    EXPECT_EQ(boardScoreFraction(BSC_COUNT), 0);
    EXPECT_EQ(absenceText(ABS_COUNT), "");
    EXPECT_EQ(statusReason(PDS_COUNT), -1);
    EXPECT_EQ(externalResultText(ERS_COUNT), "");
}

// Adds nothing to the fixture, but gives the file code tests a suite name of their own, since
// TEST_F names the suite after the class.
struct CodeFile : ResultCodes
{
};

TEST_F(CodeFile, EveryValueRoundTripsThroughItsFileCode)
{
    const CodeKind kinds[]
        = { CodeKind::Result, CodeKind::BoardResult, CodeKind::Absence, CodeKind::Status, CodeKind::External };
    // In step with kinds above. Absences have 30, one more than the rows of kAbsences, because the
    // external game is included.
    const int counts[] = { 18, 14, 30, 14, 9 };
    const std::string file = path("codes.xml");
    {
        XmlWriter w(file, 3, "", true);
        w.writetagstart("Codes");
        for (int k = 0; k < 5; ++k) {
            // Stops on a wrong count, because the reading loop uses the same numbers and would
            // otherwise take codes of one kind for another.
            ASSERT_EQ(codeCount(kinds[k]), counts[k]);
            for (int v = 0; v < counts[k]; ++v)
                writeCodeTag(w, "C", kinds[k], v);
        }
        w.writetagend();
        // Completes the file, and the end of the block then ends the writer, before the reader
        // opens the same path.
        w.finish();
    }
    // Pinned file codes: the stored numbers of a few values.
    EXPECT_EQ(toFileCode(CodeKind::Result, RES_ADJOURNED), 4);
    EXPECT_EQ(toFileCode(CodeKind::Absence, ABS_NO_MSG), 0);
    EXPECT_EQ(toFileCode(CodeKind::Status, PDS_ABS_WITH_MSG), 2);
    EXPECT_EQ(toFileCode(CodeKind::External, ERS_ADJOURNED), 4);
    EXPECT_EQ(toFileCode(CodeKind::BoardResult, BRES_BOTH_LOSE), 10);
    EXPECT_NE(readBytes(file).find("<C>4</C>"), std::string::npos);

    XmlReader r(file, "", -1);
    // Brings the reader to the first C tag. Each readCodeTag then leaves it at the tag after the
    // one it read, so no further scan is needed.
    r.scan();
    for (int k = 0; k < 5; ++k)
        for (int v = 0; v < counts[k]; ++v) {
            // All tags have the same name, so only their order tells which kind and value come
            // next. This loop must run exactly as the writing one did.
            ASSERT_EQ(r.scansym, XML_START);
            EXPECT_EQ(readCodeTag(r, kinds[k], 0), v) << k << " " << v;
        }
    // After the last value comes the closing tag, so nothing was written twice or left unread.
    EXPECT_EQ(r.scansym, XML_END);
}

TEST_F(CodeFile, AnInvalidFileCodeGivesTheDefault)
{
    const std::string file = path("bad.xml");
    // One tag for each of the four reads below, in order: 30, which equals the number of absence
    // codes, a negative number, a text, and a valid 0.
    writeBytes(file, "<Codes><C>30</C><C>-1</C><C>x</C><C>0</C></Codes>");
    XmlReader r(file, "", -1);
    r.scan();
    // The two reads of invalid numbers have different defaults, so the answer must follow the
    // argument and cannot be one fixed reason.
    EXPECT_EQ(readCodeTag(r, CodeKind::Absence, ABS_FOR_CLUB), ABS_FOR_CLUB);
    EXPECT_EQ(readCodeTag(r, CodeKind::Absence, ABS_NO_MSG), ABS_NO_MSG);
    // A text that is no number reads as file code 0, which is valid.
    EXPECT_EQ(readCodeTag(r, CodeKind::Absence, ABS_WIN_BYE), ABS_NO_MSG);
    // The default differs from the answer on purpose: getting ABS_NO_MSG shows that file code 0
    // was really read.
    EXPECT_EQ(readCodeTag(r, CodeKind::Absence, ABS_WIN_BYE), ABS_NO_MSG);
}

} // namespace
