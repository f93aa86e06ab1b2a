// The barcode result entry without a screen: scanned game ids select games
// and boards in any group, result codes store results (and the match's
// minor scores follow its boards), unreadable codes and codes a game or
// board has no result for change nothing, FIDE mode refuses what it
// forbids, and the buttons, labels and keys.

#include "dialogs/barcoderesultform.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/resultcodes.h"
#include "tests/dialogs/gameformfixture.h"
#include "tests/dialogs/scansymbology.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace barcoderesultform_test {

using F = BarcodeResultForm;
using Strings = std::vector<std::string>;

// Adds the scanner's code table, the form and a record of played sounds to the competition c and
// group g that come in through GameFormFixture.
struct BarcodeResultFormTest : ::testing::Test, GameFormFixture
{
    ScanSymbology scan;
    BarcodeResultForm form;
    Strings sounds;

    BarcodeResultFormTest()
    {
        // The lambda holds this, so it must not be called once the fixture is gone; the destructor
        // takes it out again.
        theTools.soundPlayer = [this](const std::string& name) { sounds.push_back(name); };
        round(0).name = "First";
        g.groupName = "Top";
    }
    ~BarcodeResultFormTest() override
    {
        theTools.soundPlayer = nullptr;
    }
    // Tests call this again after changing the competition. It loads the form anew and leaves no
    // game selected.
    void show()
    {
        form.init(c, scan.bc);
        form.onShow();
    }
    // The scanner types text into the field and ends it with `end`.
    void type(const std::string& text, DialogKey::Kind end = DialogKey::Enter)
    {
        // The field is filled in one go and the end key alone is sent as a key. An empty text
        // works with Enter but not with Tab, which the form then passes on to move the focus.
        form.controls.setText(F::Barcode, text);
        EXPECT_EQ(form.formKey({ end, 0 }, FocusKind::Other, F::Barcode), KeyAction::Used) << text;
        EXPECT_EQ(form.controls.text(F::Barcode), "") << "every ended code empties the field";
    }
    // The order is group, round, game, board, so tests read the game line as labels()[2] and the
    // board line as labels()[3].
    Strings labels() const
    {
        Strings shown;
        for (ControlName name : { F::LGroup, F::LRound, F::LGame, F::LBoard })
            shown.push_back(form.controls.text(name));
        return shown;
    }
    // A second group "Second" of "Oscar" and "Papa", who play round "Final".
    Game& gameInSecondGroup(int result)
    {
        CompGroup& second = *c.groups[size_t(c.addgroup())];
        second.groupName = "Second";
        for (const char* name : { "Oscar", "Papa" }) {
            Player& p = generate::addPlayer(second);
            p.famName = name;
            // With no first name the labels show the family name alone, as in "Oscar - Papa".
            p.firstName.clear();
        }
        Plround& final = generate::addRound(second);
        final.name = "Final";
        // The numbers are places within the second group: 0 is Oscar with White, 1 is Papa.
        return generate::addGame(final, 0, 1, result);
    }
};

TEST_F(BarcodeResultFormTest, AScannedGameIdSelectsItsGameOrBoardInAnyGroup)
{
    teamCompetition(3);
    Game& match = teamMatch(RES_NONE, { BRES_WHITE_WINS, BRES_DRAW, BRES_NONE });
    Game& other = gameInSecondGroup(RES_WHITE_WINS);
    show();
    // The placeholder stands in all four labels while nothing is selected.
    EXPECT_EQ(labels(), Strings(4, "*****"));
    EXPECT_TRUE(form.controls.at(F::LBoard).visible) << "a competition with team members";

    struct Case
    {
        const Duel* scanned;
        Strings shown;
    };
    // Boards count from 1 in the labels, so boards[1] reads "Board 2". With a board selected its
    // result is in the last label; with a game or match the result follows the names and the last
    // label is empty. The rows switch between groups and between match and board, so each scan
    // must replace the whole selection.
    const Case cases[] = {
        { match.boards[1].get(), { "Top", "First", "Alpha - Mike  Board 2", "Alpha 2 - Mike 2  ½-½" } },
        { &other, { "Second", "Final", "Oscar - Papa  1-0", "" } },
        { &match, { "Top", "First", "Alpha - Mike  ", "" } },
        { match.boards[0].get(), { "Top", "First", "Alpha - Mike  Board 1", "Alpha 1 - Mike 1  1-0" } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(scan.gameCode(*k.scanned));
        type(scan.gameCode(*k.scanned));
        // Compares addresses: the form must point at the very game or board of the competition,
        // not at a copy or an equal one.
        EXPECT_EQ(form.selected(), k.scanned);
        EXPECT_EQ(labels(), k.shown);
    }
    // The language file's word for a board.
    form.txtBoard = "Brett %d";
    // The text is used when a code is scanned, so the new word appears without another show().
    type(scan.gameCode(*match.boards[2]));
    EXPECT_EQ(labels()[2], "Alpha - Mike  Brett 3");

    // An id no game has leaves nothing selected, and a result code then
    // stores nothing.
    type(scan.gameCode(*match.boards[2]) + "0");
    // A readable id without a game clears the selection, unlike an unreadable code, which keeps
    // it.
    EXPECT_EQ(form.selected(), nullptr);
    EXPECT_EQ(labels(), Strings(4, "*****"));
    type(scan.resultCode(RES_DRAW));
    EXPECT_EQ(other.reslt, RES_WHITE_WINS);

    // Without team members there is no board line.
    c.useIndividuals = false;
    show();
    EXPECT_FALSE(form.controls.at(F::LBoard).visible);
}

TEST_F(BarcodeResultFormTest, ResultCodesFollowTheGameOrBoardAndTheMatchsMinorScoresFollowItsBoards)
{
    teamCompetition(3);
    Game& match = teamMatch(RES_NONE, { BRES_NONE, BRES_NONE, BRES_NONE });
    // Result codes are worth testing only in a competition that allows barcodes, so the test stops
    // here otherwise.
    ASSERT_TRUE(c.canUseBarcodes());
    show();
    struct Step
    {
        const Duel* target;
        int code;
        int result; // the target's result afterwards
        bool changed;
        double whiteMinor, blackMinor; // the match's afterwards
        int matchResult;
    };
    const Board& b0 = *match.boards[0];
    const Board& b1 = *match.boards[1];
    const Board& b2 = *match.boards[2];
    // The steps build on each other. Board 1 gives 1-0, board 2 makes it 1-1, and the adjourned
    // board 3 adds half a point to both sides: 1.5-1.5. Codes 17 and 14 do nothing to a board,
    // while 17 is stored for the match itself. Clearing board 1 would leave 0.5-1.5 as the boards'
    // sum, yet the match keeps 1.5-1.5.
    const Step steps[] = {
        { &b0, 1, BRES_WHITE_WINS, true, 1, 0, RES_WHITE_WINS },
        { &b1, 3, BRES_BLACK_WINS, true, 1, 1, RES_DRAW },
        { &b1, 3, BRES_BLACK_WINS, false, 1, 1, RES_DRAW }, // the same result again
        { &b2, 17, BRES_NONE, false, 1, 1, RES_DRAW }, // "Resumed" is no board result
        { &b2, 14, BRES_NONE, false, 1, 1, RES_DRAW },
        { &b2, 13, BRES_ADJOURNED, true, 1.5, 1.5, RES_DRAW },
        { &match, 17, RES_RESUMED, true, 1.5, 1.5, RES_RESUMED },
        { &match, 18, RES_RESUMED, false, 1.5, 1.5, RES_RESUMED },
        // An undecided match keeps its result and minor scores.
        { &b0, 0, BRES_NONE, true, 1.5, 1.5, RES_RESUMED },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "code " << s.code << " on " << scan.gameCode(*s.target));
        // Tab ends the game code and Enter the result code, so both keys are tried as the end of a
        // scan.
        type(scan.gameCode(*s.target), DialogKey::Tab);
        // Placed between the two scans so that changed() tells about the result code alone.
        c.markSaved();
        type(scan.resultCode(s.code));
        // The target is const here, but the form stores into the same object, so its result can be
        // read back through this pointer.
        EXPECT_EQ(s.target->reslt, s.result);
        EXPECT_EQ(c.changed(), s.changed);
        EXPECT_DOUBLE_EQ(match.whiteminor, s.whiteMinor);
        EXPECT_DOUBLE_EQ(match.blackminor, s.blackMinor);
        EXPECT_EQ(match.reslt, s.matchResult);
        EXPECT_EQ(form.selected(), s.target) << "a result keeps the selection";
    }
    // The last step cleared the first board, so its line ends after the names and the two blanks.
    EXPECT_EQ(labels()[3], "Alpha 1 - Mike 1  ");
}

TEST_F(BarcodeResultFormTest, AGamesResultIsShownAndItsMinorScoresFollowIt)
{
    // Players 1 and 2 of the group are Alpha and Mike, as the label below shows.
    Game& game = generate::addGame(round(0), 1, 2, RES_NONE);
    show();
    type(scan.gameCode(game), DialogKey::LineFeed);
    EXPECT_EQ(labels(), Strings({ "Top", "First", "Alpha - Mike  ", "" }));
    type(scan.resultCode(RES_BLACK_WINS), DialogKey::LineFeed);
    EXPECT_EQ(game.reslt, RES_BLACK_WINS);
    EXPECT_EQ(labels()[2], "Alpha - Mike  0-1");
    // A game without boards takes its minor scores from its own result: a win for Black gives 0
    // and 1.
    EXPECT_EQ(game.whiteminor, 0);
    EXPECT_EQ(game.blackminor, 1);
    // The same code does nothing to a board but is valid for a game.
    type(scan.resultCode(RES_RESUMED));
    EXPECT_EQ(labels()[2], "Alpha - Mike  Resumed");
}

TEST_F(BarcodeResultFormTest, AnUnreadableCodeIsIgnoredAndOnlyReadableOnesSound)
{
    // Starts with a draw so that a result stored by mistake, or a cleared one, would be seen.
    Game& game = generate::addGame(round(0), 1, 2, RES_DRAW);
    settings.confirmBarCodeScan = true;
    show();
    std::string lower = scan.gameCode(game);
    // tolower is undefined for negative values, and char may be signed, hence the cast to unsigned
    // char.
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    type(lower);
    EXPECT_EQ(form.selected(), &game) << "a scanner in lower case";
    // A game id counts as a readable code and sounds once; the checks below expect the number of
    // sounds to stay 1.
    EXPECT_EQ(sounds, Strings({ "DINGDONG" }));
    const Strings selected = labels();
    c.markSaved();
    // The texts include a result as people write it, a code followed by a blank and a character
    // outside ASCII. None of them may touch the result, the selection or the labels.
    for (const char* unreadable : { "1-0", "3 ", "½", "@" }) {
        SCOPED_TRACE(unreadable);
        type(unreadable);
        EXPECT_EQ(game.reslt, RES_DRAW);
        EXPECT_EQ(form.selected(), &game);
        EXPECT_EQ(labels(), selected);
    }
    EXPECT_FALSE(c.changed());
    EXPECT_EQ(sounds.size(), 1u);
    // An empty field ends no code: Enter there is no scan.
    type("");
    EXPECT_EQ(sounds.size(), 1u);

    // The selection has survived the unreadable codes, so the next result code still reaches this
    // game; the setting governs the sound and not the storing.
    settings.confirmBarCodeScan = false;
    type(scan.resultCode(RES_WHITE_WINS));
    EXPECT_EQ(game.reslt, RES_WHITE_WINS);
    EXPECT_EQ(sounds.size(), 1u) << "silent without the setting";
}

TEST_F(BarcodeResultFormTest, FideModeRefusesTheResultsItForbids)
{
    teamCompetition(2);
    Game& match = teamMatch(RES_NONE, { BRES_NONE, BRES_NONE });
    Game& game = gameInSecondGroup(RES_NONE);
    game.autoMinor = false; // a match result of its own, not its boards'
    c.fideMode = true;
    show();
    struct Case
    {
        const Duel* target;
        int code;
        int result; // afterwards
        const char* error; // "": none
    };
    const Board& board = *match.boards[0];
    // For each target the accepted code comes last, so the refused rows before it can expect a
    // target without a result. The same kind of result is refused for a game and for a board, as
    // ½-½F shows.
    const Case cases[] = {
        { &game, RES_DRAW_PLUS_MINUS, RES_NONE, "Result ½-½ +/- not allowed in FIDE mode" },
        { &game, RES_FORF_DRAW, RES_NONE, "Result ½-½F not allowed in FIDE mode" },
        { &game, RES_RESUMED, RES_NONE, "Result Resumed not allowed in FIDE mode" },
        { &game, RES_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_DRAWS_BLACK_LOSES, "" },
        { &board, BRES_BOTH_LOSE, BRES_NONE, "Result 0-0 not allowed in FIDE mode" },
        { &board, BRES_FORF_DRAW, BRES_NONE, "Result ½-½F not allowed in FIDE mode" },
        { &board, BRES_FORF_BLACK_WINS, BRES_FORF_BLACK_WINS, "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        type(scan.gameCode(*k.target));
        c.markSaved();
        // A refusal leaves its text here. The fourth row expects no message right after the third
        // was refused, so the old one has to go.
        DialogForm->lastMessage.clear();
        type(scan.resultCode(k.code));
        EXPECT_EQ(k.target->reslt, k.result);
        // An empty error text means the code is accepted, and only then may the competition count
        // as changed.
        EXPECT_EQ(c.changed(), *k.error == '\0');
        EXPECT_EQ(DialogForm->lastMessage, k.error);
    }
}

TEST_F(BarcodeResultFormTest, TheButtonsStoreTheThreeResultsOfAGameStillInTheField)
{
    Game& game = generate::addGame(round(0), 1, 2, RES_NONE);
    // The second game shows that a button stores into the selected game and leaves the other
    // alone.
    Game& other = generate::addGame(round(0), 3, 0, RES_NONE);
    show();
    EXPECT_EQ(form.controls.text(F::WhiteWinBtn), "1-0");
    EXPECT_EQ(form.controls.text(F::DrawBtn), "½-½");
    EXPECT_EQ(form.controls.text(F::BlackWinBtn), "0-1");

    struct Case
    {
        std::string field; // what the scanner left unended
        ControlName button;
        const Game* selected;
        int gameResult, otherResult;
    };
    // The rows run in order and share the two games. A click first takes the text left in the
    // field as a scan and then stores its result: the first row selects game and gives it 1-0.
    // With an empty field the earlier selection counts, so the draw replaces that 1-0. "Z" clears
    // the selection, so neither that click nor the next one stores anything.
    const Case cases[] = {
        { scan.gameCode(game), F::WhiteWinBtn, &game, RES_WHITE_WINS, RES_NONE },
        { "", F::DrawBtn, &game, RES_DRAW, RES_NONE },
        { scan.gameCode(other), F::BlackWinBtn, &other, RES_DRAW, RES_BLACK_WINS },
        { "Z", F::WhiteWinBtn, nullptr, RES_DRAW, RES_BLACK_WINS }, // no game has it
        { "", F::DrawBtn, nullptr, RES_DRAW, RES_BLACK_WINS },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field + " " + k.button.text);
        form.controls.setText(F::Barcode, k.field);
        // No end key is sent before this, so the button itself has to deal with the waiting code.
        form.clicked(k.button);
        EXPECT_EQ(form.selected(), k.selected);
        EXPECT_EQ(game.reslt, k.gameResult);
        EXPECT_EQ(other.reslt, k.otherResult);
        EXPECT_EQ(form.controls.text(F::Barcode), "");
        EXPECT_EQ(form.focusName, F::Barcode) << "the scanner goes on in the field";
        EXPECT_EQ(form.modalResult, ModalResult::None);
    }

    // The captions follow the competition's notations.
    c.reprWin = "W";
    c.reprDraw = "=";
    c.reprLoss = "L";
    c.updateRepresentations();
    show();
    // The captions pair the notation of one side's score with that of the other: win and loss give
    // "W-L", and Black's button has them the other way round.
    EXPECT_EQ(form.controls.text(F::WhiteWinBtn), "W-L");
    EXPECT_EQ(form.controls.text(F::DrawBtn), "=-=");
    EXPECT_EQ(form.controls.text(F::BlackWinBtn), "L-W");

    form.clicked(F::CloseBtn);
    // Closing ends with Ok, as the results were stored when their codes were scanned and there is
    // nothing left to discard.
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
}

TEST_F(BarcodeResultFormTest, KeysInTheScanFieldAndElsewhere)
{
    // One game serves all rows; the last row alone stores a result in it.
    Game& game = generate::addGame(round(0), 1, 2, RES_NONE);
    struct Case
    {
        std::string field;
        DialogKey key;
        std::string focused;
        KeyAction action;
        ModalResult result;
    };
    const std::string code = scan.gameCode(game);
    const std::string field = F::Barcode;
    // Enter, Tab and LineFeed end a code in the field. An empty field still uses up Enter but
    // passes Tab on. A blank is dropped, whereas an ordinary character passes through to the
    // field. Escape is reported as Cancel, though the dialog's own result is Ok. In the last row
    // Enter presses the draw button, which first takes the waiting code and then stores ½-½.
    const Case cases[] = {
        { code, { DialogKey::Tab, 0 }, field, KeyAction::Used, ModalResult::None },
        { code, { DialogKey::Enter, 0 }, field, KeyAction::Used, ModalResult::None },
        { code, { DialogKey::LineFeed, 0 }, field, KeyAction::Used, ModalResult::None },
        { "", { DialogKey::Enter, 0 }, field, KeyAction::Used, ModalResult::None },
        { "", { DialogKey::Tab, 0 }, field, KeyAction::Pass, ModalResult::None }, // the focus moves on
        { code, { DialogKey::Space, U' ' }, field, KeyAction::Drop, ModalResult::None },
        { code, { DialogKey::Character, U'7' }, field, KeyAction::Pass, ModalResult::None },
        { code, { DialogKey::Escape, 0 }, field, KeyAction::Cancel, ModalResult::Ok },
        // Enter on a button presses it.
        { "", { DialogKey::Enter, 0 }, F::CloseBtn.text, KeyAction::Used, ModalResult::Ok },
        { code, { DialogKey::Enter, 0 }, F::DrawBtn.text, KeyAction::Used, ModalResult::None },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.field << " key " << int(k.key.kind) << " in " << k.focused);
        // Clears the selection and the modal result of the row before; the last row expects None
        // right after two rows that ended with Ok.
        show();
        form.controls.setText(F::Barcode, k.field);
        EXPECT_EQ(form.formKey(k.key, FocusKind::Other, k.focused), k.action);
        EXPECT_EQ(form.modalResult, k.result);
        // A game is selected just when the key was used and a code was waiting. Enter on the close
        // button is used too, but its field is empty, so nothing is selected.
        EXPECT_EQ(form.selected(), k.action == KeyAction::Used && !k.field.empty() ? &game : nullptr);
    }
    EXPECT_EQ(game.reslt, RES_DRAW) << "the draw button pressed with Enter";
}

} // namespace barcoderesultform_test
