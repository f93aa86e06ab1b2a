#pragma once

#include "reports/groupreport.h"

#include <cstddef>
#include <string>
#include <string_view>

// Writes the FIDE tournament report file (TRF): text of fixed columns, every
// line ending in CR LF, '.' as the decimal separator. One writer serves the
// report types 0 (FIDE rating report), 10 (the same with the competition's
// own dates and blank absence symbols), 110 (the competition's TRF export,
// with the extension lines) and 121, 122, 123 (the input of the outside
// pairing engines JaVaFo 1, JaVaFo 2 and bbpPairings, which read its columns
// and extension lines: they are an interface with programs we do not own).
//
// Layout of a player line: "001" and the start number in columns 1-8, the
// sex, title, name, rating, federation, identifier and birthday fields, the
// score in columns 81-84, the rank in 86-89, then one round entry of ten
// characters per reported round and sub-round from column 90 (the opponent's
// number ends in column 95, the colour stands in 97, the result in 99).
//
// A value longer than its field is cut to the field and a warning naming the
// participant is collected, so that no later column moves. A control
// character inside a value (a line break in a name) is written as a blank:
// a name never adds a line.
//
// Dates of the header (042, 052) are dd.mm.yyyy and the round dates of line
// 132 yy<sep>mm<sep>dd with the report's date separator, as the program has
// always written them.
class TRFXReport : public GroupReport
{
public:
    // Sets the sections, checks and parameters of type tp and reportTeams.
    TRFXReport(Competition& comp, int tp);

    int encoding() const override; // UTF-8 without mark for 122 and 123

    // Team lines (013) are written: for types 0, 10 and 110 when members are
    // reported, or when bit value 1 of trfOptions is set and the competition
    // has more than one team.
    bool reportTeams = false;

protected:
    std::string StartComp() override;
    std::string EndComp() override;
    std::string StartPlayer(Rated& pl) override;
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override;
    std::string EndPlayer(Rated& pl) override;

private:
    // The column of one round, empty when the participant has nothing in it
    // and the report type leaves such a column out.
    std::string roundEntry(Duel* g, Rated& pl);
    // Empty columns of the current participant not written yet.
    int heldColumns = 0;

    bool isEngineType() const; // 121..123
    bool hasExtensions() const; // 110 and 121..123
    int startNumber(const Rated& pl) const; // pairing number + 1 or report number + 1
    // The participant's name as the report type writes it, without the
    // trailing comma of a name that has no first name.
    std::string nameField(const Rated& pl) const;
    // text, its control characters as blanks, cut to width characters; a
    // warning naming who and the field when it had to be cut.
    std::string fitField(std::string_view text, size_t width, const std::string& who, const char* field);
    // fitField appended to out and padded with blanks to the width, before
    // the text or (left) after it; the warning names the participant who.
    void putField(
        std::string& out, std::string_view text, size_t width, bool left, const Rated& who, const char* field);
    void warnCut(std::string_view text, size_t width, const std::string& who, const char* field);
    // The lines of the file's head, each appended to s.
    void headerLines(std::string& s);
    void extensionLines(std::string& s);
    void roundDatesLine(std::string& s);
    // visit(const Plround&) for each reported round of the first reported
    // group, in order; each has one column per game a player plays in it
    // (roundColumns counts them).
    template <typename Visit> void forWrittenRounds(Visit visit) const;
    int roundColumns() const;
    std::string teamLines();
    std::string prohibitedLines();
    std::string accelerationLines();
};

// The date separator of the engine and export TRF files: the choice of the
// result-submission dialog's list (Settings::fideDateSep: 0 '.', 1 '/',
// 2 '-'; '.' for any other value).
char trfDateSeparator();

// The competition's TRF file (SaveMode::Trf): type 110 of the selected group,
// range 1, rounds 0 to its last round, the competition's dates, period -1,
// trfDateSeparator(), name format 0, the standard id. True when the file was
// written (its warnings are shown); when it could not be created the error is
// shown and false returned.
bool writeCompetitionTrf(Competition& comp, const std::string& fname);

// The input of an outside pairing engine: type tp (121..123) of grp, range 2,
// rounds 0 to lastRound, the competition's dates, period -1,
// trfDateSeparator(), name format 0, the standard id; the selection is not
// touched. True when the file was written; when it could not be created false with the reason in
// error (shown by the pairing run). The outside engines' writer that a
// pairing run is handed (PairingOptions::engineTrf).
bool writeEngineTrf(CompGroup& grp, const std::string& fname, int tp, int lastRound, std::string& error);
