#pragma once

#include "forms/recorddialog.h"

#include <string>

class BarCode;
class Competition;
class Duel;

// Results entered with a barcode scanner. The arbiter scans the barcode of
// a game, or of one board of a team match, printed on its result form, then
// either scans a result barcode or presses one of the three result buttons;
// each result is written into the game at once, so the dialog has no OK or
// Cancel: Close and Escape close it with OK. Enter on a button presses it.
//
// A scanner types its code into Barcode and ends it with Tab, Enter or a
// line feed (controlKey). The text is read in the alphabet of the
// competition's symbology (BarcodeData::getBarCodeValue): a text with a
// character outside it is ignored; a value below the barcode offset (1000)
// is a result code for the selected game or board (setGameResult), any
// other value the game id of the game or board to select, in any group
// (selectGame). A readable code sounds "DINGDONG" with the setting
// confirmBarCodeScan. The key is consumed and the field emptied either way;
// a Tab in the empty field moves the focus on as usual, a space is never
// typed into it.
//
// The labels describe the selection (updateGameInfo); LBoard is shown only
// in a competition with team members.
class BarcodeResultForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "BarcodeResultForm";
    static constexpr ControlName Barcode { "Barcode", ControlKind::Edit };
    static constexpr ControlName LGroup { "LGroup", ControlKind::Label };
    static constexpr ControlName LRound { "LRound", ControlKind::Label };
    static constexpr ControlName LGame { "LGame", ControlKind::Label };
    static constexpr ControlName LBoard { "LBoard", ControlKind::Label };
    // Their captions are the competition's notations of the three results.
    static constexpr ControlName WhiteWinBtn { "WhiteWinBtn", ControlKind::Button };
    static constexpr ControlName DrawBtn { "DrawBtn", ControlKind::Button };
    static constexpr ControlName BlackWinBtn { "BlackWinBtn", ControlKind::Button };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };

    // What every label shows without a selection.
    static constexpr const char* noSelection = "*****";

    BarcodeResultForm();

    // Results of competition c, its codes read with symbology bc (the
    // competition's, BarcodeData::symbologyOf); both must outlive the
    // dialog's showing.
    void init(Competition& c, const BarCode& bc);

    // showForm: no selection, the field emptied, the buttons captioned with
    // the result notations, LBoard shown with team members, the focus on
    // the field.
    void onShow() override;
    // A code ended in the field; nothing for an empty field.
    void handleBarcodeEnter();
    // The game or board with text v's game id, searched in all groups;
    // none when there is no such game or v is no code of the symbology.
    void selectGame(const std::string& v);
    // Result code res for the selected game or board: a game takes a
    // ResultCode (below 18), a board a BoardResultCode (below 14), each
    // only when it differs from its result and FIDE mode allows it (a
    // refused one is explained). Storing it marks the competition changed;
    // outside minor competitions a game's minor scores follow its result,
    // and the match's result and minor scores are recomputed from its
    // boards (Game::fixResult). Other codes change nothing.
    void setGameResult(int res);
    // The labels from the selection.
    void updateGameInfo();

    KeyAction controlKey(const std::string& name, const DialogKey& key) override;
    // The result buttons, after a code still in the field selected its
    // game; Close closes with OK.
    void clicked(const std::string& name) override;
    // OK and Cancel (Escape) close with OK: every result is stored
    // already.
    void handleButton(DialogButton b) override;
    void focus() override;

    // The selected game or board; null when none.
    Duel* selected() const
    {
        return gm;
    }

    // "Board %d" after the match's teams: replaceable by the language file.
    std::string txtBoard = "Board %d";
    std::map<std::string_view, std::string*> windowStrings() override;

private:
    Duel* gm = nullptr;
    const BarCode* symbology = nullptr;
};
