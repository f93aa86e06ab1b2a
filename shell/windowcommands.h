#pragma once

#include <functional>

class MainCommands;

// The family of main-window commands that hand their work to a window of
// their own: the printer-only forms, the two dump windows, the web site, the
// Excel exchange, the player imports, the result submission, the barcode
// result entry, the pairing explanation and exchange, and the report batch.
// Each works on the current competition of `commands` through the window
// hooks there (MainWindowHooks), and is reached from the command table
// through MainWindowForm's handlers. A command whose window hook is empty
// returns false, having done nothing (the caller says "not available yet");
// true otherwise.
class WindowCommands
{
public:
    explicit WindowCommands(MainCommands& commands);

    // The printer-only forms of the selected group, each through the
    // printForm hook after printDialog (the main window's print dialog; false
    // is Cancel and ends the command). The barcode, result and pairing forms
    // are of the selected round and print nothing without one; name cards
    // need a selected group. Barcode forms where results cannot be entered
    // with barcodes ask first whether to go on (default No).
    using PrintDialog = std::function<bool()>;
    bool PrintBarCodeForms(const PrintDialog& printDialog);
    bool PrintResultForms(const PrintDialog& printDialog);
    // repno 1 the pairing cards, 2 the alternate ones.
    bool PrintPairingCards(int repno, const PrintDialog& printDialog);
    // repno 0 players in group, 1 individuals in group, 2 selected player.
    bool PrintNameCards(int repno, const PrintDialog& printDialog);
    // The chart of the result codes in the competition's barcode symbology,
    // through the printBarCodeResultChart hook after printDialog.
    bool PrintBarCodeResultChart(const PrintDialog& printDialog);
    // The dump options window (XML, JSON or PHP dump) and the plain dump
    // window.
    bool ReportXmlDump();
    bool ReportPlainDataDump();
    // The web site's dialog on the current competition.
    bool GenerateWebsite();
    // The Excel exchange's dialog on the current competition; when an
    // import there changed a result, the visible list is refreshed and the
    // competition marked changed.
    bool ExcelExch();
    // The player import dialog in mode 1, 2 or 3; after an import the
    // competition is marked changed and the window refreshed in full.
    bool ImportPlayers(int mode);
    // The result-submission window, when the competition passes its FIDE
    // mode check (which shows its own findings).
    bool CreateSubmission();
    // The barcode result entry, when the competition can use barcodes
    // (else the error "Results cannot be entered with barcodes in minor
    // tournaments."); afterwards the games list is rebuilt, its selected
    // row kept. A competition whose symbology the program's list does not
    // hold gets an error that says so and where to choose one. False when
    // there is no window.
    bool getBarCodeResults();
    // The pairing explanation of the selected group and round for players
    // pl1 and pl2 (player indexes, -1 for none); without a selected group
    // and round nothing opens.
    bool explainPairing(int pl1, int pl2);
    // The same for the white and black player of the active game; nothing
    // without one.
    bool explainGame();
    // The exchange of two players in the pairing of the selected group and
    // round, when the group has players; afterwards the visible list is
    // refreshed.
    bool exchangePairings();
    // The report batch dialog (Reports > Multiple documents).
    bool GenerateMultiple();

private:
    MainCommands& cmd;
};
