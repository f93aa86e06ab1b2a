#pragma once

#include "foundation/datetime.h"

#include <functional>
#include <string>
#include <vector>

class CompGroup;
class Competition;

// The result-submission dialog's core: which federation result file to write
// (a RatingReportType), over which part of the competition, with which date
// separator, name and identifier, and where it goes. Its OK hands the ten
// values to the report dispatcher as content 16, which writes the file with
// GroupReport::createRatingReport.
//
// The fields stand for the dialog's controls: each list holds the position
// chosen in it (-1 nothing chosen); the window implementation shows them and
// writes the user's choice back, then calls enableComponents. Without a
// window (tests, scripts) a caller sets the fields itself. Besides the
// dialog, the pairing engines and the competition's TRF export read the
// date separator (dateSepChar) for the TRF files they write.
class TGroupReportForm
{
public:
    // The dispatcher's entry: destination (1 file, 2 mail, 3 screen),
    // content type (16) and values; true when the report was written.
    using Dispatcher = std::function<bool(int destination, int contentType, const std::vector<int>& values)>;

    // The choices of the "Report to:" list.
    enum Target : int
    {
        toFile = 0,
        toMail = 1,
        toScreen = 2,
    };
    // The choices of the "Report:" list (ReportRange).
    enum Range : int
    {
        rangeCompetition = 0,
        rangeSelectedGroup = 1,
        rangeRounds = 2,
        rangeDates = 3,
        rangePeriod = 4,
    };

    // The identifier "Standard ID", first show pending.
    TGroupReportForm();

    // --- the lists' entries, in the current interface language
    static std::vector<std::string> dateSepNames(); // ".", "/", "-"
    std::vector<std::string> roundNames; // the selected group's rounds (Plround::displayName)
    std::vector<std::string> periodNames; // the competition's periods

    // Every opening: refills the round and period lists from comp and its
    // selected group; on the first opening the range becomes "Selected
    // group"; the name format and the date separator come from the
    // settings, the dates from the competition, the rounds are the group's
    // first and last (-1 without rounds), the period the last one; then
    // enableComponents. Other choices stay as they were.
    void showForm(const Competition& comp);

    // After every change of a choice: the formats that report group by group
    // move the range "Competition" to "Selected group", England forces
    // "Competition" and locks the range; which of rounds, dates and period
    // show; whether the date separator may be chosen; whether OK is allowed
    // (see okEnabled).
    void enableComponents(const Competition& comp);

    // OK: stores the date separator and the name format in the settings,
    // runs allowReportCreation, then hands destination, 16 and values() to
    // dispatch. False (the dialog stays open) when the check refused; true
    // (the dialog closes) otherwise, whatever the dispatcher made of it.
    bool startReport(Competition& comp, const Dispatcher& dispatch);

    // The consistency check before a report (CompGroup::compok with the
    // round checks 1, 2, 4 and 5, plus 3 in FIDE mode or else the leave to
    // go on despite errors) over the groups and rounds of the range; false
    // when a group fails and the user may not or did not go on.
    bool allowReportCreation(Competition& comp) const;

    // The ten values of content 16: format, range, first round, last round,
    // first and last date as whole day numbers, period, the character code
    // of the date separator, name format, identifier.
    std::vector<int> values() const;
    // The report dispatcher's destination: 1 file, 2 mail, 3 screen.
    int destination() const;
    // The first character of the chosen date separator ('/' when none is
    // chosen).
    char dateSepChar() const;

    // --- the choices (positions in their lists)
    int reportFormat = 0;
    int reportType = toFile;
    int reportRange = rangeSelectedGroup;
    int firstRound = -1;
    int lastRound = -1;
    DateTime firstDate = 0;
    DateTime lastDate = 0;
    int period = -1;
    int dateSep = 1;
    int nameFormat = 0;
    int reportId = 0;

    // --- the controls' states, as enableComponents leaves them
    bool rangeEnabled = true;
    bool roundsVisible = false;
    bool roundsEnabled = false;
    bool datesVisible = false;
    bool periodVisible = false;
    bool dateSepEnabled = true;
    bool okEnabled = true;

    bool firstShow = true;
};

// The report dispatcher's writer of content 16: the result file fn of the
// dialog's ten values for grp (the selected group), written by
// GroupReport::createRatingReport. False means the report was written but
// has warnings; raises FileError as createRatingReport does.
bool writeRatingReport(const std::string& fn, const std::vector<int>& values, CompGroup& grp);
