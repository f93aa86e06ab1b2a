#pragma once

#include "foundation/datetime.h"
#include "foundation/lostletters.h"
#include "records/groupreportview.h"
#include "reports/warningreport.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Document;
class Duel;
class Player;
class Plround;
class Rated;

// The part of a competition a result report covers (the result-submission
// dialog's "Report:" list).
enum ReportRange : int
{
    rrCompetition = 0, // every group, every round
    rrSelectedGroup = 1, // the group the caller names (the selected one), every round
    rrRounds = 2, // that group, rounds firstRound..lastRound
    rrDateRange = 3, // every group, the rounds dated firstDate..lastDate
    rrPeriod = 4, // every group, the rounds of one period
};

// The kinds of result file (also the list index of the dialog's formats for
// 0..12, and the `report` argument of Rated::reportName).
enum RatingReportType : int
{
    rtFide = 0,
    rtXmlGeneric = 1,
    rtFmjd = 2,
    rtAustria = 3,
    rtBelgium = 4,
    rtCzech = 5,
    rtEngland = 6,
    rtGermany = 7,
    rtGermanyXml = 8,
    rtItaly = 9,
    rtNetherlands = 10,
    rtSlovenia = 11,
    rtSpain = 12,
    rtCompetitionTrf = 110, // the competition's TRF export
    rtJavafo1 = 121, // input of the JaVaFo 1 engine
    rtJavafo2 = 122, // input of the JaVaFo 2 engine
    rtBbpPairings = 123, // input of the bbpPairings engine
};

// The base of every writer of a result file for a rating federation and of
// the TRF files the outside pairing engines read.
//
// A writer is a visitor. report() walks the reported groups, either
// participant by participant with each one's games round by round (section 0)
// or round by round with the round's games (section 1), and asks the fourteen
// virtual steps below for text, which it appends to one text document. A
// writer overrides only the steps it needs; the others give the empty text,
// except EndComp, EndPlayer and EndRound, which give a line break (CR LF).
//
// While it walks, the base collects warnings (missing event data, unreliable
// participant data, games without a valid result) in `msg`, keeps the totals
// of the current participant that writers print (scr, games, avgopp, ...),
// resolves the range, and numbers the participants (Rated::reportIndex, from 0
// and running on across the groups of one file).
//
// Participants: when the competition is a team competition with members and
// pairing numbers are not used (reportsMembers()), the participants are the
// members of the teams (Individual) and their games are boards; otherwise
// they are the group's players (Player, teams in a team competition) and
// their games are Game records. Writers tell the two apart by
// dynamic_cast<const Player*> / <const Individual*> where it matters.
//
// One writer object serves one report: createRatingReport creates it, fills
// the request fields, runs report and drops it. Dropping it shows the
// collected warnings in the information window (WarningReport). Nothing here
// changes the competition's records except the participants' reportIndex,
// the report-number counts of the groups and the groups' standings, which
// report() recomputes over the reported rounds.
class GroupReport : public GroupReportView
{
public:
    // The result file of report type groupRep for comp: creates the writer
    // (createWriter), copies the arguments into its request fields, runs
    // report(filename, group) and drops the writer, which shows the
    // warnings. group: the group of the one-group ranges (rrSelectedGroup,
    // rrRounds), a group of comp; null reports no group there. True
    // when no warning arose, and for a type that has no writer (then nothing
    // is written). Dates are day numbers; datesep is the character between
    // the parts of the TRF round dates; nameformat is kept but names follow
    // the settings' reportNameFormat; reportId 0 reports playerId, 1 altId.
    //
    // Callers: the dispatcher with the selected group and the dialog's ten
    // values; the pairing engines with the group being paired, type
    // 121..123, range 2, rounds 0..the round being paired, the competition's
    // dates, period -1, the dialog's separator, 0, 0; the competition's TRF
    // export with the selected group, type 110, range 1, rounds 0..its last
    // round, the competition's dates, period -1, the separator, 0, 0.
    //
    // Raises FileError when the file cannot be created (the document's own
    // error); a file whose writing failed is not left behind.
    static bool createRatingReport(Competition& comp, CompGroup* group, const std::string& filename, int groupRep,
        int reportRange, int firstround, int lastround, DateTime firstDate, DateTime lastDate, int period, char datesep,
        int nameformat, int reportId);

    // The writer of report type tp for comp with its sections, checks and
    // parameters set; nullptr for a type that has no writer.
    static std::unique_ptr<GroupReport> createWriter(Competition& comp, int tp);

    // Sets reporttype := tp and creates the warning collector with its
    // caption, first line and total line. The sets start empty; the
    // subclass's constructor fills them.
    GroupReport(Competition& comp, int tp);
    ~GroupReport() override;
    GroupReport(const GroupReport&) = delete;
    GroupReport& operator=(const GroupReport&) = delete;

    // The driver: writes the whole file filename (a text document in
    // encoding()). The decimal separator is '.' while it runs. group: the
    // group of a one-group range (null: none), as in createRatingReport.
    void report(const std::string& filename, CompGroup* group);

    // The EncodingIndex of the file: the settings' encResRep unless the
    // writer fixes its own.
    virtual int encoding() const;

    // Membership in the three sets; a number outside the set's range is false.
    bool hasSection(int n) const;
    bool hasCheck(int n) const;
    bool hasPar(int n) const override; // GroupReportView: what Duel::reportable asks

    // Pairing numbers are the start numbers: true for the engine types
    // 121..123, and for 110 unless the competition is a team competition
    // with members and bit value 2 of its trfOptions is set.
    bool usePairingNumbers() const;
    // The participants are team members: a team competition with members
    // and usePairingNumbers() false.
    bool reportsMembers() const;
    // The players are walked, and numbered from the group's start, in
    // pairing-number order rather than in the order they were entered: with
    // usePairingNumbers(), and in the TRF result files (types 0 and 10) of
    // players, whose start ranks are the pairing numbers (the rating
    // federation's checker pairs every round again from them).
    bool numbersByPairing() const;

    // The warnings collected so far.
    const std::vector<std::string>& warnings() const;

    // --- request and walk state (the names the writers print by)
    uint32_t reportSections = 0; // bit n: section n (0 participants, 1 rounds)
    uint32_t reportChecks = 0; // bit n: check n (0..14)
    // bit n: parameter n. 0 absence scores count in scr; 1 forfeits are
    // reported; 2 games without a final result are reported; 3 games not
    // marked for submission are reported.
    uint32_t reportPars = 0;
    double scr = 0; // the current participant's score over the reported rounds
    double avgopp = 0; // average start rating of the rated opponents, whole
    int games = 0; // games counted in scr
    int ratgms = 0; // counted games against opponents with a start rating
    int totrtg = 0; // sum of those start ratings
    int rank = 0; // current participant's rank, from 0 (members: their team's)
    int firstRound = 0; // reported rounds, indices from 0
    int lastRound = 0;
    int roundCount = 0; // reported rounds of the current group
    int subRoundCount = 0; // reported sub-rounds (games per participant) of the current group
    int firstGroup = 0; // reported groups: firstGroup up to, not including, lastGroup
    int lastGroup = 0;
    DateTime firstDate = 0; // first and last reported date
    DateTime lastDate = 0;
    char datesep = '.'; // separator of the TRF round dates
    int nameformat = 0; // kept as requested; names follow Settings::reportNameFormat
    int reportId = 0; // 0 playerId is the reported identifier, 1 altId
    int period = -1; // the reported period; -1 none
    int team = -1; // team index of the current participant
    int reportRange = rrSelectedGroup; // a ReportRange
    int reporttype = 0; // a RatingReportType
    Rated* opp = nullptr; // opponent in the game being processed (null: none)
    WarningReport msg;
    std::vector<std::string> unencodedNames; // the names checkNameEncoding warned of
    Plround* CurrentRound = nullptr; // the round being processed
    int CurrentSection = 0; // the section being written
    int RoundSeqNumber = 0; // reported rounds already passed in the current group

protected:
    // Bits of the given numbers, for the constructors' sets.
    static uint32_t bits(std::initializer_list<int> numbers);

    // --- the visitor steps, in this order of slots. g is a Game, or a Board
    // when members are reported; pl a Player or an Individual; srd the
    // sub-round (from 0).
    virtual std::string StartComp();
    virtual std::string EndComp(); // CR LF
    virtual std::string StartGroup(CompGroup& grp);
    virtual std::string EndGroup(CompGroup& grp);
    virtual std::string StartPlayers(CompGroup& grp);
    virtual std::string EndPlayers(CompGroup& grp);
    virtual std::string StartPlayer(Rated& pl);
    virtual std::string EndPlayer(Rated& pl); // CR LF
    virtual std::string StartRounds(CompGroup& grp);
    virtual std::string EndRounds(CompGroup& grp);
    virtual std::string StartRound(Plround& rd, int srd);
    virtual std::string EndRound(Plround& rd, int srd); // CR LF
    // g: the participant's reportable game in the round and sub-round, or
    // nullptr when there is none (or it is not reportable).
    virtual std::string ProcessPlayerDuel(Duel* g, Rated& pl);
    virtual std::string ProcessRoundDuel(Duel& g);

    // --- helpers for the writers
    // The result character of participant pl in g. A Game with result 15..17
    // (adjourned, finished, resumed): by the share e = (adjourned - loss) /
    // (win - loss) of the ranking scores (loss 0 and win 1 when win - loss is
    // below 0.001), pfmt[17] when e >= 0.75, pfmt[18] when e > 0.25, else
    // pfmt[19]. Otherwise pfmt at the player's result code (Duel::playerResult,
    // 17..29) for a Player, ifmt at the member's board code (0..7) for an
    // Individual, '.' for anything else. pfmt holds 30 characters, ifmt 8; an
    // index outside the text gives a blank.
    char ResultChar(const Duel& g, const Rated& pl, const std::string& pfmt, const std::string& ifmt) const;
    // Round rd lies in the reported range: range 2 by index, 3 by date
    // (firstDate - 0.01 .. lastDate + 0.01), 4 by period; others always.
    bool includeRound(const Plround& rd) const;
    // Numbers the participants of grp from start (members when
    // reportsMembers(), else players, in the order reportOrder gives); the
    // count is stored in the group's nrRated and returned.
    int assignReportNumbers(CompGroup& grp, int start);
    // The group's players in the order they are reported: pairing-number
    // order when numbersByPairing(), else the player order.
    std::vector<Player*> reportOrder(CompGroup& grp) const;
    // The start rating as decimal text when above 0 or asZero; else empty.
    std::string reportRating(const Rated& pl, bool asZero) const;
    std::string playerId(const Rated& pl) const; // the reported identifier
    std::string altId(const Rated& pl) const; // the other identifier
    bool hasReliableId(const Rated& pl) const; // playerId, trimmed, is neither empty nor "0"
    // The round's number in the file: index + 1; in the Amsterdam system 1 +
    // the sub-rounds of the earlier rounds + srd.
    int reportRoundNumber(const Plround& rd, int srd) const;

    // The checks of reportChecks (the table of warnings); checkGroup and
    // checkRound add nothing.
    void checkComp();
    void checkGroup(CompGroup& grp);
    void checkGroupDiff(CompGroup& refgrp, CompGroup& grp);
    void checkRated(Rated& pl);
    // A participant's name that the file's encoding cannot hold is written
    // with '?' for what it lacks: a warning names the participant, shows the
    // name as written and points to UTF-8. Not for the engines' input.
    // checkNames checks every participant of grp, whatever the writer's
    // sections.
    void checkNameEncoding(const Rated& pl);
    void checkNames(CompGroup& grp);
    // After the file is written: the texts that are no participant's name
    // (the event, its place, the arbiters, the teams) whose letters the
    // encoding lacked, as written, in one warning with the setting that
    // keeps them (lostLettersWarning). Not for the engines' input.
    void checkLostLetters(const LostLetters& lost);
    void checkRound(Plround& rd);
    void checkDuel(Duel* g);

    // The reported groups in order (firstGroup .. lastGroup - 1).
    std::vector<CompGroup*> reportedGroups() const;
    // Their indices: from the first to before the end (none when equal).
    int firstReportedIndex() const;
    int endReportedIndex() const;
    // The first reported group; nullptr when none is reported.
    CompGroup* firstReportedGroup() const;

    Competition& comp;

private:
    void resolveRange(CompGroup& grp);
    // The participants' lines of grp, written to doc one by one.
    void reportByPlayer(CompGroup& grp, Document& doc);
    void reportByIndividual(CompGroup& grp, Document& doc);
    std::string reportByRound(CompGroup& grp);
    std::string reportByRoundInd(CompGroup& grp);
    // The round walk of both: each game of a round, or with `boards` each
    // board of each game.
    std::string reportRounds(CompGroup& grp, bool boards);
    void startParticipant(Rated& pl);
    void countGame(Duel& g, Rated& pl);
    void finishParticipant();
};
