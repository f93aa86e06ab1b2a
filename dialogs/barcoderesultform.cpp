/*
 * Turns scanned codes and button presses into results written straight into the selected game or
 * board. A key that ends a code reaches handleBarcodeEnter through controlKey; small values go to
 * setGameResult, larger ones to selectGame, and the result buttons join the same path through
 * clicked. The shared state is gm: selectGame sets it, setGameResult writes through it and
 * updateGameInfo describes it in the labels. init must run before a code can be read, and onShow
 * starts each showing without a selection.
 */
#include "dialogs/barcoderesultform.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/board.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/barcodes.h"

#include <cstdint>

namespace {

// The result buttons, the code each applies and its caption until the
// competition's notations replace it: games and boards share the codes of
// "1-0", "½-½" and "0-1".
struct ResultButton
{
    ControlName button;
    int code;
    const char* caption;
};
// The bytes \xc2\xbd are ½ in UTF-8.
constexpr ResultButton resultButtons[] = {
    { BarcodeResultForm::WhiteWinBtn, RES_WHITE_WINS, "1-0" },
    { BarcodeResultForm::DrawBtn, RES_DRAW, "\xc2\xbd-\xc2\xbd" },
    { BarcodeResultForm::BlackWinBtn, RES_BLACK_WINS, "0-1" },
};
// A button passes its code on without knowing whether a game or a board is selected, so the two
// enumerations must agree on these three values; otherwise a press would store a different result
// for a board.
static_assert(int(RES_WHITE_WINS) == int(BRES_WHITE_WINS) && int(RES_DRAW) == int(BRES_DRAW)
    && int(RES_BLACK_WINS) == int(BRES_BLACK_WINS));

// "white - black  result", the sides' display names.
std::string duelLine(const Duel& d, const std::string& tail)
{
    // The tail is a result for the selected game or board, or the board number when the line names
    // the match around a board.
    return d.whiteName("") + " - " + d.blackName("") + "  " + tail;
}

} // namespace

BarcodeResultForm::BarcodeResultForm()
{
    controls.add(Barcode).label = "Scan barcode:";
    controls.add(LGroup).label = "Group:";
    controls.add(LRound).label = "Round:";
    controls.add(LGame).label = "Game:";
    controls.add(LBoard).label = "Board:";
    // The label set here stands only until onShow puts the competition's notation in as the
    // button's text.
    for (const ResultButton& b : resultButtons) {
        ControlState& st = controls.add(b.button);
        st.captionFollowsText = true;
        st.label = b.caption;
    }
    controls.add(CloseBtn).label = "&Close";
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
}

std::map<std::string_view, std::string*> BarcodeResultForm::windowStrings()
{
    // The map points into this form, so it must not be used after the form is gone.
    return { { "txtBoard", &txtBoard } };
}

void BarcodeResultForm::init(Competition& c, const BarCode& bc)
{
    comp = &c;
    symbology = &bc;
}

void BarcodeResultForm::onShow()
{
    // A result scanned before any game then finds no selection and changes nothing, instead of
    // landing in the game of an earlier showing.
    gm = nullptr;
    controls.setText(Barcode, "");
    for (const ResultButton& b : resultButtons)
        controls.setText(b.button, resultText(b.code));
    controls.show(LBoard, comp && comp->isIndividualsTournament());
    updateGameInfo();
    RecordDialogForm::onShow();
}

KeyAction BarcodeResultForm::controlKey(const std::string& name, const DialogKey& key)
{
    if (name != Barcode) {
        // Enter on a button the user tabbed to presses it, as a space does.
        if (key.kind != DialogKey::Enter || controls.at(name).kind != ControlKind::Button)
            return KeyAction::Pass;
        clicked(name);
        return KeyAction::Used;
    }
    switch (key.kind) {
    case DialogKey::Tab:
        // Without a code Tab walks the buttons as in any dialog.
        if (controls.text(Barcode).empty())
            return KeyAction::Pass;
        [[fallthrough]];
    case DialogKey::Enter:
    case DialogKey::LineFeed:
        handleBarcodeEnter();
        // Puts the cursor back in the field, so the next scan is typed there.
        focus();
        return KeyAction::Used;
    case DialogKey::Space:
        return KeyAction::Drop;
    default:
        return KeyAction::Pass;
    }
}

void BarcodeResultForm::handleBarcodeEnter()
{
    // The text is copied and the field emptied before any early return; otherwise an unreadable
    // code would stay and run together with the next scan.
    const std::string code = controls.text(Barcode);
    controls.setText(Barcode, "");
    if (code.empty() || !symbology)
        return;
    const int64_t value = BarcodeData::getBarCodeValue(*symbology, code);
    if (value < 0)
        return;
    // Sounds once the code is readable, which does not yet mean that a game was found or a result
    // stored.
    if (theSettings->confirmBarCodeScan)
        theTools.sound("DINGDONG");
    int bclength = 0;
    // With an offset of 1000, value 17 is taken as a result and 1000 as a game id. Values in the
    // first branch are small enough for the cast to int. selectGame gets the text because getGame
    // decodes it itself.
    if (value < BarcodeData::getOffset(bclength))
        setGameResult(int(value));
    else
        selectGame(code);
}

void BarcodeResultForm::selectGame(const std::string& v)
{
    // An unknown code clears the selection, so a result scanned after it cannot go to the previous
    // game.
    gm = comp && symbology ? BarcodeData::getGame(*comp, *symbology, v) : nullptr;
    updateGameInfo();
}

void BarcodeResultForm::setGameResult(int res)
{
    // The cast gives null both for a game and for no selection; the test of gm below tells them
    // apart.
    auto* board = dynamic_cast<Board*>(gm);
    // Boards have fewer codes than games: 15 is within range for a game (below 18) but is ignored
    // for a board (below 14).
    const int count = board ? int(BRES_COUNT) : int(RES_COUNT);
    // Repeating the result already stored skips the whole block, so a double scan does not mark
    // the competition changed.
    if (gm && comp && res >= 0 && res < count && res != gm->reslt) {
        // FIDE mode refuses here what the game and board dialogs never offer
        // or store.
        const bool allowed = board ? Board::isAvailable(*comp, res) : Game::acceptFide(*comp, res);
        if (board && !allowed)
            DialogForm->runError(formatText(txt(TXT_FIDE_RESULT_NOT_ALLOWED), boardResultText(res)));
        if (allowed) {
            gm->reslt = res;
            comp->markChanged();
            // For a board this is the match it belongs to. The new reslt has to be in place
            // already, because fixResult recomputes the match from its boards.
            Game& match = gm->pGame();
            // Without minor scores of their own a game's follow its result,
            // as every other way of entering one stores them.
            if (!board && !comp->isMinorTournament())
                match.setDefaultMinorScore();
            match.fixResult();
        }
    }
    // Runs after ignored and refused codes as well, so the labels show what is stored.
    updateGameInfo();
}

void BarcodeResultForm::updateGameInfo()
{
    if (!gm) {
        for (ControlName name : { LGroup, LRound, LGame, LBoard })
            controls.setText(name, noSelection);
        return;
    }
    controls.setText(LGroup, gm->pGroup().groupName);
    controls.setText(LRound, gm->pRound().displayName());
    if (auto* board = dynamic_cast<const Board*>(gm)) {
        controls.setText(LBoard, duelLine(*board, boardResultText(board->reslt)));
        // The index counts from 0: index 2 reads "Board 3" with the default text.
        controls.setText(LGame, duelLine(*board->gm, formatText(txtBoard, board->index + 1)));
    } else {
        controls.setText(LGame, duelLine(*gm, resultText(gm->reslt)));
        // Removes the pairing of a board selected earlier.
        controls.setText(LBoard, "");
    }
}

void BarcodeResultForm::clicked(const std::string& name)
{
    if (name == CloseBtn) {
        modalResult = ModalResult::Ok;
        return;
    }
    for (const ResultButton& b : resultButtons)
        if (name == b.button) {
            // A game's code the scanner has not ended yet names the game the
            // button is meant for.
            if (!controls.text(Barcode).empty()) {
                // A pending code replaces the current selection before the result is applied. If
                // it names no game, gm becomes null and the press stores nothing.
                selectGame(controls.text(Barcode));
                controls.setText(Barcode, "");
            }
            setGameResult(b.code);
        }
    focus();
}

void BarcodeResultForm::handleButton(DialogButton b)
{
    // Any other button leaves the dialog open.
    if (b == DialogButton::Ok || b == DialogButton::Cancel)
        modalResult = ModalResult::Ok;
}

void BarcodeResultForm::focus()
{
    // A scanner types into whatever control has the focus, so it always returns to the field.
    focusName = Barcode;
}
