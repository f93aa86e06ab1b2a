/*
 * Checks what an Absence derives from its reason code, external result, colour and the
 * competition's options: texts, predicates, the matching game result, the reason that follows from
 * minor scores, and the FIDE mode checks. The fixture builds one group with two players, one round
 * and one absence, and the tests change abs and comp in place before reading the derived values.
 * Google Test makes a new fixture for each test, so changes do not pass from one test to another.
 * Within a test they persist, so many assertions rely on assignments made further up.
 */
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace absence_texts_test {

// Two external opponents rated 2000: 0 whose games count as games, 1 whose
// games do not.
class ExtCompetition : public DuelCompetition
{
public:
    int nrextopponents() const override
    {
        return 2;
    }
    std::string extOpponentName(int idx) const override
    {
        // An index outside 0 and 1, such as the -1 used for no opponent, gets an empty name and a
        // rating of 0 rather than an error.
        return idx == 0 ? "Outsider" : idx == 1 ? "Guest" : "";
    }
    double extOpponentRating(int idx) const override
    {
        return idx == 0 || idx == 1 ? 2000 : 0;
    }
    bool extOpponentCountsAsGame(int idx) const override
    {
        return idx == 0;
    }
};

// Declaration order matters: grp is constructed from comp, and round is bound to an element of
// grp.rounds, so comp must come first and grp before round.
struct AbsenceTexts : AppTest
{
    ExtCompetition comp;
    TestGroup grp { comp, 0 };
    Plround& round;
    // Borrowed from round.absences, which holds the absence; the fixture must not delete it.
    Absence* abs = nullptr;
    TDialogForm& dialog = app->consoleDialog();

    AbsenceTexts()
        : round(*grp.rounds.emplace_back(makeOwned<Plround>(grp, 0)))
    {
        // Three members per player give each of the absence boards 0 to 2 a member of its own.
        for (int i = 0; i < 2; ++i) {
            Player& p = grp.addPlayer();
            for (int m = 0; m < 3; ++m)
                p.individuals.push_back(std::make_unique<Individual>(p, m));
        }
        // addabsence returns an index into round.absences, not the absence itself.
        abs = round.absences[size_t(round.addabsence())].get();
        // The absence belongs to the second player, which leaves player 0 as somebody else in the
        // group for the playerReason checks.
        abs->playernr = 1;
        abs->extopponent = 0;
    }
    Player& player()
    {
        return *grp.players[1];
    }
    // Three absence boards with these minor scores (for, against).
    void setBoards(const std::vector<std::pair<double, double>>& minors)
    {
        // These options stay on after the call. A test that needs one of them off has to reset it
        // afterwards, as the display test does with useBoardsMinor.
        comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = comp.useBoardsMinor = true;
        // Boards left from an earlier call would otherwise be added to the sums.
        abs->boards.clear();
        for (const auto& [f, a] : minors) {
            AbsBoard& b = *abs->boards[size_t(abs->addBoard())];
            // Board n gets member n, so a fourth pair would name a member the player does not
            // have.
            b.playernr = b.index;
            b.minorfor = f;
            b.minoragainst = a;
        }
    }
};

// Every reason: its name, the game-file text, the predicates on its code and
// the game result it stands for (member white; an external win).
TEST_F(AbsenceTexts, EveryReasonHasItsTexts)
{
    struct Case
    {
        int reason;
        // Each game-file text fills five characters, with shorter ones padded on the left, as in "
        // pab"; ½ counts as one character.
        const char *name, *gamefile;
        // Forfeits are a subset of the former games. usePointScore is false for the last five rows
        // only, of which the first three are still former games.
        bool formerGame, forfeit, pointScore;
        int gameResult;
    } cases[] = {
        { ABS_WITH_MSG, "Abs with msg", " amsg", false, false, true, 0 },
        { ABS_NO_MSG, "Abs no msg", "anmsg", false, false, true, 0 },
        { ABS_FOR_CLUB, "Abs for club", "aclub", false, false, true, 0 },
        { ABS_CLUB_OTHER_DAY, "Abs club Other day", "aclod", false, false, true, 0 },
        { ABS_NO_MEMBER, "No member", "nomem", false, false, true, 0 },
        { ABS_PAIRING_BYE, "Pairing alloc bye", "  pab", false, false, true, 0 },
        { ABS_MANUAL_BYE, "Manual pairing bye", "  pab", false, false, true, 0 },
        { ABS_LOSS_BYE, "Loss bye", " abs0", false, false, true, 0 },
        { ABS_DRAW_BYE, "Draw bye", " abs½", false, false, true, 0 },
        { ABS_WIN_BYE, "Win bye", " abs1", false, false, true, 0 },
        { 10, "Other 1", "other", false, false, true, 0 },
        { 11, "Other 2", "other", false, false, true, 0 },
        { 12, "Other 3", "other", false, false, true, 0 },
        { 13, "Other 4", "other", false, false, true, 0 },
        { 14, "Other 5", "other", false, false, true, 0 },
        { ABS_EXTERN, "Extern", "  win", false, false, true, RES_WHITE_WINS },
        { ABS_FREE_SCORE, "Free score", " free", false, false, true, 0 },
        { ABS_WIN, "1", "  win", true, false, true, RES_WHITE_WINS },
        { ABS_DRAW, "½", " draw", true, false, true, RES_DRAW },
        { ABS_LOSS, "0", " loss", true, false, true, RES_BLACK_WINS },
        { ABS_DRAW_PLUS, "½ +", " draw", true, false, true, RES_DRAW },
        { ABS_DRAW_MINUS, "½ -", " draw", true, false, true, RES_DRAW },
        { ABS_FORF_WIN, "1F", " reg1", true, true, true, RES_FORF_WHITE_WINS },
        { ABS_FORF_DRAW, "½F", "regdr", true, true, true, RES_FORF_DRAW },
        { ABS_FORF_LOSS, "0F", " reg0", true, true, true, RES_FORF_BLACK_WINS },
        { ABS_ADJOURNED, "Adjourned", "other", true, false, false, RES_ADJOURNED },
        { ABS_FINISHED, "Finished", "other", true, false, false, RES_FINISHED },
        { ABS_RESUMED, "Resumed", "other", true, false, false, RES_RESUMED },
        { ABS_NO_RESULT, "", "other", false, false, false, 0 },
        { ABS_NOT_APPLICABLE, "N/A", "other", false, false, false, 0 },
    };
    // A reason code added without a row here stops the compilation.
    static_assert(std::size(cases) == ABS_COUNT);
    // This matters to the ABS_EXTERN row, which gives "  win" and RES_WHITE_WINS. The other rows
    // ignore it: ABS_LOSS still gives " loss" although the external result is a win.
    abs->extresult = ERS_WIN;
    for (const Case& c : cases) {
        SCOPED_TRACE("reason " + std::to_string(c.reason));
        abs->reason = c.reason;
        EXPECT_EQ(abs->absreason(false), c.name);
        EXPECT_EQ(abs->absGamefileTxt(), c.gamefile);
        EXPECT_EQ(abs->isFormerGame(), c.formerGame);
        EXPECT_EQ(abs->isForfeit(), c.forfeit);
        // The static form judges a bare code and must agree with the member function, which takes
        // the code from the absence.
        EXPECT_EQ(Absence::isForfeit(c.reason), c.forfeit);
        EXPECT_EQ(abs->usePointScore(), c.pointScore);
        EXPECT_EQ(abs->gameResult(nullptr), c.gameResult);
        // Without an elaboration the elaborated name is the same.
        if (c.reason != ABS_EXTERN && c.reason != ABS_FREE_SCORE) {
            // ABS_EXTERN would read "Extern (Win)" here, and a free score would add its value.
            EXPECT_EQ(abs->absreason(true), c.name);
        }
    }
}

// External games: the result text in the member's colour, the name with its
// elaboration, the game result and the game-file text.
TEST_F(AbsenceTexts, ExternalGamesByResultAndColour)
{
    struct Case
    {
        int extresult, colour;
        // The score is written white first, not member first: a win with Black reads 0-1 and has
        // RES_BLACK_WINS. The signs turn as well, so a plus draw with Black is "½-½ -/+". The
        // elaborated name speaks from the member's side and leaves the signs out. Without a colour
        // the member is treated as White, but no colour is named.
        const char *score, *elaborated, *gamefile;
        int gameResult;
    } cases[] = {
        { ERS_NONE, MCOL_IGNORE, "", "Extern", "  ext", 0 },
        { ERS_WIN, MCOL_IGNORE, "1-0", "Extern (Win)", "  win", RES_WHITE_WINS },
        { ERS_WIN, MCOL_WHITE, "1-0", "Extern (Win with White)", "  win", RES_WHITE_WINS },
        { ERS_WIN, MCOL_BLACK, "0-1", "Extern (Win with Black)", "  win", RES_BLACK_WINS },
        { ERS_DRAW, MCOL_WHITE, "½-½", "Extern (Draw with White)", " draw", RES_DRAW },
        { ERS_LOSS, MCOL_WHITE, "0-1", "Extern (Loss with White)", " loss", RES_BLACK_WINS },
        { ERS_LOSS, MCOL_BLACK, "1-0", "Extern (Loss with Black)", " loss", RES_WHITE_WINS },
        { ERS_DRAW_PLUS, MCOL_WHITE, "½-½ +/-", "Extern (Draw with White)", " draw", RES_DRAW },
        { ERS_DRAW_PLUS, MCOL_BLACK, "½-½ -/+", "Extern (Draw with Black)", " draw", RES_DRAW },
        { ERS_DRAW_MINUS, MCOL_WHITE, "½-½ -/+", "Extern (Draw with White)", " draw", RES_DRAW },
        { ERS_DRAW_MINUS, MCOL_BLACK, "½-½ +/-", "Extern (Draw with Black)", " draw", RES_DRAW },
        { ERS_ABS_FOR_CLUB, MCOL_BLACK, "Abs for club", "Extern (Black)", "  ext", 0 },
        { ERS_ADJOURNED, MCOL_IGNORE, "Adjourned", "Extern", "  ext", RES_ADJOURNED },
        { ERS_FINISHED, MCOL_WHITE, "Finished", "Extern (White)", "  ext", RES_FINISHED },
    };
    abs->reason = ABS_EXTERN;
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.extresult) + " colour " + std::to_string(c.colour));
        abs->extresult = c.extresult;
        abs->abscolor = c.colour;
        EXPECT_EQ(abs->absScoreText(), c.score);
        EXPECT_EQ(abs->absResultText(), c.score);
        EXPECT_EQ(abs->absreason(true), c.elaborated);
        EXPECT_EQ(abs->gameResult(nullptr), c.gameResult);
        EXPECT_EQ(abs->absGamefileTxt(), c.gamefile);
    }
    // An opponent whose games do not count as games, or none at all.
    abs->extresult = ERS_WIN;
    // extOpponentCountsAsGame is false for opponent 1, so the win that gave "  win" against
    // opponent 0 no longer does.
    abs->extopponent = 1;
    EXPECT_EQ(abs->absGamefileTxt(), "other");
    abs->extopponent = -1;
    EXPECT_EQ(abs->absGamefileTxt(), "other");
}

TEST_F(AbsenceTexts, ElaborationsOfRecordedResultsAndFreeScores)
{
    abs->reason = ABS_FORF_WIN;
    // The colour appears after the name only while countResAbsAsGame is on. This first check
    // relies on the option being on by default.
    abs->abscolor = MCOL_BLACK;
    EXPECT_EQ(abs->absreason(true), "1F (Black)");
    comp.countResAbsAsGame = false;
    EXPECT_EQ(abs->absreason(true), "1F");
    abs->reason = ABS_FREE_SCORE;
    abs->freeScore = 0.75;
    // The value is formatted with the competition's score width and decimals; 0.75 fills the four
    // characters exactly, so no padding shows.
    comp.scoreDigits = 4;
    comp.scoreDecimals = 2;
    EXPECT_EQ(abs->absreason(true), "Free score (0.75)");
    // absreasonElab returns just the part that absreason(true) puts in parentheses.
    EXPECT_EQ(abs->absreasonElab(), "0.75");
    abs->reason = ABS_WIN_BYE;
    EXPECT_EQ(abs->absScoreText(), "");
}

TEST_F(AbsenceTexts, TheResultDisplayChoosesMinorPointOrBoardScores)
{
    // Three formats are in play: the absence's own minor scores print like 3.0, board scores like
    // 2, and point scores are padded to four characters, like " 1.0".
    comp.minorDigits = 3;
    comp.minorDecimals = 1;
    comp.boardMinorDigits = 2;
    comp.boardMinorDecimals = 0;
    comp.scoreDigits = 4;
    comp.scoreDecimals = 1;
    abs->reason = ABS_WIN;
    abs->abscolor = MCOL_WHITE;
    // With no decimals an exact half goes to the even digit. The third board's 0.5 therefore
    // prints as 0, while the sums 2 + 1 + 0.5 = 3.5 and 1 + 0 + 0.5 = 1.5 print as "4-2". The sums
    // are formed before rounding.
    setBoards({ { 2, 1 }, { 1, 0 }, { 0.5, 0.5 } });
    // The absence's own 3-1 differs from the board sums 3.5-1.5, so each text shows which source
    // it came from.
    abs->minorfor = 3;
    abs->minoragainst = 1;
    struct Case
    {
        bool boardsMinor;
        // With board minor scores on, displays 0 and 3 list the boards, 4 gives their sums, 2 the
        // absence's own scores, and 5 joins own scores, boards and sums with semicolons. With them
        // off, display 0 falls back to the own scores, 1 shows nothing and 6 shows the point
        // score. Boards and their sums are turned white first for a black member.
        int display, colour;
        const char* text;
    } cases[] = {
        { true, 0, MCOL_WHITE, "2-1 1-0 0-0" },
        { true, 3, MCOL_BLACK, "1-2 0-1 0-0" },
        { true, 4, MCOL_WHITE, "4-2" },
        { true, 4, MCOL_BLACK, "2-4" },
        { true, 5, MCOL_WHITE, "3.0-1.0;2-1 1-0 0-0;4-2" },
        { true, 2, MCOL_WHITE, "3.0-1.0" },
        { false, 0, MCOL_WHITE, "3.0-1.0" },
        // A recorded result is not game-like: the minor scores keep their order.
        { false, 0, MCOL_BLACK, "3.0-1.0" },
        { false, 1, MCOL_WHITE, "" },
        { false, 6, MCOL_WHITE, " 1.0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("display " + std::to_string(c.display));
        comp.useBoardsMinor = c.boardsMinor;
        comp.resultDisplay = c.display;
        abs->abscolor = c.colour;
        EXPECT_EQ(abs->absScoreText(), c.text);
    }
    // A game-like absence of a black member shows the sides exchanged.
    comp.useBoardsMinor = false;
    comp.resultDisplay = 2;
    abs->reason = ABS_EXTERN;
    abs->abscolor = MCOL_BLACK;
    // With this option on, the external absence is treated like a game, so the member's 3-1 with
    // Black prints with White's 1.0 in front.
    comp.repExtAsGame = true;
    EXPECT_EQ(abs->minorScore(), "1.0-3.0");

    // Which text lists show: the scores where absences carry minor or point
    // scores, else the name.
    abs->reason = ABS_DRAW_BYE;
    abs->abscolor = MCOL_IGNORE;
    // Display 1 yields no score text, so the list falls back to the name.
    comp.resultDisplay = 1;
    EXPECT_EQ(abs->absenceReasonText(true), "Draw bye");
    comp.resultDisplay = 2;
    EXPECT_EQ(abs->absenceReasonText(true), "3.0-1.0");
    // The display still asks for minor scores, but absences no longer carry them, so the name
    // comes back.
    comp.useAbsMinor = false;
    EXPECT_EQ(abs->absenceReasonText(true), "Draw bye");
    // The point score of a draw bye, one half, is padded to the four characters set above.
    comp.resultDisplay = 6;
    EXPECT_EQ(abs->absenceReasonText(true), " 0.5");
    // A finished game has no point score (usePointScore is false for it), so even display 6 leaves
    // the name.
    abs->reason = ABS_FINISHED;
    EXPECT_EQ(abs->absenceReasonText(true), "Finished");
}

TEST_F(AbsenceTexts, RecordedResultsFollowTheMinorScores)
{
    comp.useminor = comp.useAbsMinor = true;
    struct Case
    {
        // fixResult keeps a reason that already agrees with the sign of the difference and
        // otherwise sets the plain one. A forfeit win stays at 3-1 but becomes ABS_DRAW at 2-2,
        // and ABS_DRAW_PLUS stays at 2-2 because it is a draw already.
        int before;
        double forScore, against;
        int after;
    } cases[] = {
        { ABS_FORF_WIN, 3, 1, ABS_FORF_WIN },
        { ABS_FORF_WIN, 2, 2, ABS_DRAW },
        { ABS_LOSS, 3, 1, ABS_WIN },
        { ABS_DRAW_PLUS, 2, 2, ABS_DRAW_PLUS },
        { ABS_FORF_DRAW, 2, 2, ABS_FORF_DRAW },
        { ABS_WIN, 1, 3, ABS_LOSS },
        { ABS_FORF_LOSS, 1, 3, ABS_FORF_LOSS },
        { ABS_DRAW, 2.000001, 2, ABS_DRAW }, // within the tolerance
        { ABS_ADJOURNED, 3, 1, ABS_ADJOURNED }, // only 17..24 change
        { ABS_WIN_BYE, 1, 3, ABS_WIN_BYE },
    };
    for (const Case& c : cases) {
        abs->reason = c.before;
        abs->minorfor = c.forScore;
        abs->minoragainst = c.against;
        abs->fixResult();
        EXPECT_EQ(abs->reason, c.after) << c.before << " " << c.forScore << "-" << c.against;
    }
    // Without autoMinor nothing changes.
    abs->reason = ABS_WIN;
    // The minor scores are still 1-3 from the last row, which would turn ABS_WIN into ABS_LOSS if
    // autoMinor were on.
    abs->autoMinor = false;
    abs->fixResult();
    EXPECT_EQ(abs->reason, ABS_WIN);
    // With absence boards the boards' sums decide.
    abs->autoMinor = true;
    // The sums 0 + 0 + 0.5 = 0.5 and 1 + 1 + 0.5 = 2.5 replace the 1-3 left in the absence, and
    // the ABS_WIN set above then becomes ABS_LOSS.
    setBoards({ { 0, 1 }, { 0, 1 }, { 0.5, 0.5 } });
    abs->boards[0]->reason = BSC_LOSS;
    abs->boards[1]->reason = BSC_LOSS;
    abs->boards[2]->reason = BSC_DRAW;
    abs->fixResult();
    EXPECT_DOUBLE_EQ(abs->minorfor, 0.5);
    EXPECT_DOUBLE_EQ(abs->minoragainst, 2.5);
    EXPECT_EQ(abs->reason, ABS_LOSS);
}

TEST_F(AbsenceTexts, FideModeRefusesOrQuestionsReasons)
{
    struct Case
    {
        // With 9 as the last argument of acceptFide, a draw bye passes at rd 7 and is refused at
        // 8. A win bye is refused at 8 too, but at 3 it is put to the user.
        int reason, rd;
        std::optional<Answer> answer; // none: no question
        bool accepted;
        const char* message;
    } cases[] = {
        { ABS_MANUAL_BYE, 8, {}, true, "" },
        { ABS_LOSS_BYE, 8, {}, true, "" },
        { ABS_DRAW_BYE, 7, {}, true, "" },
        { ABS_DRAW_BYE, 8, {}, false, "Reason Draw bye not allowed in FIDE mode" },
        { ABS_WIN_BYE, 8, {}, false, "Reason Win bye not allowed in FIDE mode" },
        { ABS_WIN_BYE, 3, Answer::Yes, true, "Reason Win bye not recommended in FIDE mode\nAre you sure?" },
        { ABS_WIN_BYE, 3, Answer::No, false, "Reason Win bye not recommended in FIDE mode\nAre you sure?" },
        { ABS_PAIRING_BYE, 0, {}, false, "Reason Pairing alloc bye not allowed in FIDE mode" },
        { ABS_FORF_WIN, 0, {}, false, "Reason 1F not allowed in FIDE mode" },
    };
    comp.fideMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("reason " + std::to_string(c.reason) + " round " + std::to_string(c.rd));
        // Without this, a case that shows no message would be compared with the text of the case
        // before.
        dialog.lastMessage.clear();
        if (c.answer)
            dialog.setNextAnswer(*c.answer);
        EXPECT_EQ(Absence::acceptFide(comp, c.reason, c.rd, 9), c.accepted);
        EXPECT_EQ(dialog.lastMessage, c.message);
    }
    for (int r : { ABS_WIN_BYE, ABS_WIN, ABS_FORF_WIN, ABS_FORF_LOSS })
        EXPECT_TRUE(Absence::questionResult(comp, r)) << r;
    // A draw bye is not questioned, although acceptFide refuses it at rd 8.
    EXPECT_FALSE(Absence::questionResult(comp, ABS_DRAW_BYE));
    // Outside FIDE mode nothing is questioned, and a forfeit win passes without a message.
    comp.fideMode = false;
    EXPECT_FALSE(Absence::questionResult(comp, ABS_WIN_BYE));
    dialog.lastMessage.clear();
    EXPECT_TRUE(Absence::acceptFide(comp, ABS_FORF_WIN, 8, 9));
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(AbsenceTexts, ReportabilityCountingAndOwnership)
{
    struct Case
    {
        int reason;
        // Each option works on its own reason: ABS_NO_MEMBER stays unreportable with only the N/A
        // option on. ABS_NO_MSG needs neither.
        bool nomem, na, reportable;
    } cases[] = {
        { ABS_NO_MEMBER, true, false, true },
        { ABS_NO_MEMBER, false, true, false },
        { ABS_NO_RESULT, true, false, false },
        { ABS_NOT_APPLICABLE, false, true, true },
        { ABS_NOT_APPLICABLE, true, false, false },
        { ABS_NO_MSG, false, false, true },
    };
    for (const Case& c : cases) {
        abs->reason = c.reason;
        comp.reportNomemAbs = c.nomem;
        comp.reportNAAbs = c.na;
        EXPECT_EQ(abs->isReportableAbsence(), c.reportable) << c.reason;
    }

    // A result is left out only when its bit is in the mask and the player has disregardResults
    // set. Before the flag is set, 2 still counts; afterwards 2 and 6 (2 + 4) do not, while 256
    // lies outside the mask.
    comp.disRegardResultsMask = 2 | 4;
    EXPECT_TRUE(abs->countResult(2));
    player().disregardResults = true;
    EXPECT_FALSE(abs->countResult(2));
    EXPECT_FALSE(abs->countResult(6));
    EXPECT_TRUE(abs->countResult(256));

    abs->reason = ABS_LOSS_BYE;
    EXPECT_EQ(abs->playerReason(&player()), ABS_LOSS_BYE);
    EXPECT_EQ(abs->playerReason(grp.players[0].get()), ABS_NOT_APPLICABLE);
    EXPECT_EQ(abs->playerReason(nullptr), ABS_NOT_APPLICABLE);
    // The same index in another group is another player.
    TestGroup other { comp, 1 };
    other.addPlayer();
    // The stranger has index 1, the same as abs->playernr, so comparing indexes alone would
    // wrongly give him ABS_LOSS_BYE.
    Player& stranger = other.addPlayer();
    EXPECT_EQ(abs->playerReason(&stranger), ABS_NOT_APPLICABLE);

    comp.rtgWhiteAdv = 30;
    for (auto [colour, adv] : { std::pair { MCOL_IGNORE, 0 }, { MCOL_WHITE, 30 }, { MCOL_BLACK, -30 } }) {
        abs->abscolor = colour;
        EXPECT_EQ(abs->rtgAbsAdv(), adv) << colour;
    }
}

TEST_F(AbsenceTexts, GameDetailColumnsOnlyForRatingAbsences)
{
    abs->reason = ABS_EXTERN;
    abs->extresult = ERS_WIN;
    // Column 3 uses the initial rating, 2150 - 2000 = 150. Column 6 uses the actual rating, where
    // 2160.6 - 2000 = 160.6 is rounded to 161.
    player().initrating = 2150;
    player().actrating = 2160.6;
    EXPECT_TRUE(abs->isRatingAbsence());
    EXPECT_EQ(abs->absData(3), "150");
    EXPECT_EQ(abs->absData(6), "161");
    EXPECT_EQ(abs->absData(8), formatText("%5.2f", abs->playerExpectancy(6)));
    EXPECT_EQ(abs->absData(9), formatText("%5.2f", abs->playerWWe(6)));
    EXPECT_EQ(abs->absData(1), "");
    // An unrated player gives a difference of 0, not -2000.
    player().initrating = 0;
    player().actrating = 0;
    EXPECT_EQ(abs->absData(3), "0");
    EXPECT_EQ(abs->absData(6), "0");

    // No rating absence: an unrated game, no played result, another reason.
    abs->ratedAbsence = false;
    EXPECT_EQ(abs->absData(8), "");
    // Each condition is restored before the next one is broken, so an empty column has a single
    // cause.
    abs->ratedAbsence = true;
    abs->extresult = ERS_ABS_FOR_CLUB;
    EXPECT_EQ(abs->absData(3), "");
    abs->extresult = ERS_WIN;
    abs->reason = ABS_WIN;
    EXPECT_EQ(abs->absData(9), "");
}

} // namespace absence_texts_test
