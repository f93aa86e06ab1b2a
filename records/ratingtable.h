#pragma once

#include "foundation/readonuse.h"

#include <array>
#include <string>

class CompetitionView;
class XmlReader;
struct CompOptions;

// What turns a rating difference into an expected score and back: the
// rating-difference table read from the installed "Ratings.dat" and the
// competition's chosen expectancy formula, its inverse, the rounding of
// expected percentages and the draw probability of simulated results.
//
// Percentages are expected scores in percent, 0..100; a rating difference is
// the own rating minus the opponent's. The formulas read the options of the
// competition passed in, on every call.
//
// etype tells which calculation asks: 1 result simulation, 2 performance
// rating, 3 rating change, 4 damping of a performance rating towards an
// average, 5 player values. Only 2 changes a result (Sonas without its limit).
//
// A well-formed table is symmetric and contiguous: diflst[i] = -diflst[100-i],
// maxrat[i] = -minrat[100-i], minrat[i] <= diflst[i] <= maxrat[i],
// maxrat[i-1] + 1 = minrat[i], and diflst rises with i. A damaged table is
// reported once (checkTable) and used as it is: every formula still returns
// a finite value within its range and every search ends, whatever the table
// holds.
class ratingtable : public PendingRead
{
public:
    ratingtable(); // every entry 0

    // Reads fn and checks it (checkTable); returns true. A missing file ends
    // the program with the fatal message "Ratingtable file "Ratings.dat" not
    // found..." (DialogForm runAbort: logged, shown or written to the console,
    // then ProgramAbort). A file whose Contents header is not that of a
    // "Ratingtable" is not read (silently) and leaves the table empty, which
    // the check then reports.
    bool readRatingTable(const std::string& fn);
    // The same, made when the table is first reached through theRatingTable
    // (PendingRead); a missing file ends the program here, as a read would.
    void readRatingTableOnUse(const std::string& fn);
    // One "RatEntry", the reader on its start tag: Perc (default 50), Diff
    // (default 0), Min and Max (both required); other children are read and
    // dropped. An entry with Perc outside 0..100 or without Min or Max is not
    // stored; a GENERAL log line says why.
    void readRatingEntry(XmlReader& x);
    // The consistency checks, entry by entry, one GENERAL log line for each
    // failed test ("Table error: ..."); when any failed, one fatal-error
    // message ("File "Ratings.dat" contains errors...") and the program goes
    // on with the table as read. True when the table is consistent.
    bool checkTable();

    // perc rounded to a multiple of 100 / expRounding (halves to even);
    // unchanged when expRounding < 1.
    double modifyPerc(const CompOptions& o, double perc) const;
    // The expected percentage of a player rated r1 against one rated r2 by
    // the option expectancyFormula (0 Table, 1 Standard, 2 KNSB, 3 Gaussian,
    // 4 Swedish, 5 Harkness, 6 Sonas, 7 Table Strict; any other 50), after
    // clipping the difference to +-ratinglim when rtgDiffForExp is set; 50
    // when either rating is below 1; rounded by modifyPerc.
    double estprc(const CompOptions& o, double r1, double r2, int etype) const;
    // The rating difference that gives the expected percentage perc (after
    // modifyPerc) under the same formula; KNSB uses the Standard inverse.
    // Table lookups take perc within 0..100 (NaN as 50). Not rounded.
    double estdif(const CompOptions& o, double perc, int etype) const;
    // The probability in percent that a game with expected percentage pval
    // ends drawn, by the competition's drawProbability rule (0..9, 10 and
    // above the user's formula), with m the smaller of pval and 100 - pval.
    double drawProbability(CompetitionView& c, double pval) const;
    // The user's formula userDrawProbFormula on the competition's
    // userDrawProbCalc with "P" := m and "@" := 0; m when it does not
    // compute; limited to 0 .. 2m.
    double userDrawProbability(CompetitionView& c, double m) const;

    std::array<double, 101> diflst; // the difference at which the expectancy is exactly i percent
    std::array<int, 101> minrat; // lowest whole difference of percentage i
    std::array<int, 101> maxrat; // highest whole difference of percentage i

private:
    double tableExpectancy(double d) const;
    double strictTableExpectancy(double d) const;
};

// The program's rating table (never null): an empty table until the start
// puts one of its own here with UseRatingTable, the installed file read into
// it when first used.
extern ReadOnUse<ratingtable> theRatingTable;

// Points theRatingTable at `table` while it lives, then back at what it
// pointed at before. The table must outlive it.
class UseRatingTable
{
public:
    explicit UseRatingTable(ratingtable& table);
    ~UseRatingTable();
    UseRatingTable(const UseRatingTable&) = delete;
    UseRatingTable& operator=(const UseRatingTable&) = delete;

private:
    ratingtable* previous;
};
