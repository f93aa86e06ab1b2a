#pragma once

#include "records/pairingservices.h"

#include <string>
#include <vector>

// Scheveningen schedules: in a Scheveningen team match every member of team
// A meets every member of team B once, over as many sub-rounds as a team has
// members. Members and sub-rounds count from 0 here and from 1 in files and
// texts ("A3" is team A's member 2).
//
// Installed schedules come from the data file "Scheveningen.dat" (ANSI text):
//   # comment to the end of the line; tabs and runs of blanks are one blank
//   TeamSize 4              the Round lines below are for team size 4
//   Round 2 A1-B3 B4-A2 ... sub-round 2: A1 has white against B3, B4 has
//                           white against A2 (letters in any case)
//   Stop                    nothing after this line is read
// The first word is compared without regard to case; other lines are
// ignored, and so is a game token without a hyphen, with a side shorter than
// two characters, with a letter other than A or B (or the same letter on
// both sides) or with a member number outside 1..n. A Round line outside
// 1..n is ignored too.
//
// The file is looked for in the data folder (the user's own schedules), then
// in the program's folder, never in the current folder.

// A schedule for one team size with the operations that make and show it.
// Cells that nothing sets meet nobody (opp -1) and have black.
class SchevTable
{
public:
    // size x size cells, each meeting nobody; size 0 when size < 1.
    void setSize(int size);
    void clear(); // size 0, no cells
    int size() const
    {
        return table.size;
    }

    // read() of the first file found that holds this size, else calculate().
    bool createTable(int size);
    // Reads the schedule of team size `size` from the data file fn. True when
    // the file has a "TeamSize" line with this size (the table then holds
    // whatever its Round lines set); false for a missing or unreadable file
    // and for size < 1. The table is cleared and sized first in every case.
    bool read(const std::string& fn, int size);
    // The calculated schedule: sub-round 0 pairs member i with member i; then
    // steps of 2 (of size - 1 when size mod 4 is 2), moving on by one where a
    // step would come back to a member met before. False for size < 2.
    bool calculate(int size);

    // The first member of team A who meets team B's member opp in sub-round
    // rd; -1 when none.
    int getpl(int rd, int opp) const;
    // The game of team A's member pl in sub-round rd, white first: "A1-B3"
    // or "B3-A1"; "A1-B0" style numbers for a cell that meets nobody.
    std::string text(int pl, int rd) const;
    // The schedule as a text file in the ANSI code page with CR LF line
    // ends: the games of each sub-round, the opponents of each member of A
    // and of B, and the colours of both teams with their white counts (the
    // white and black symbols are the catalogue texts). Raises FileError when
    // the file cannot be written; the old file then stays as it was.
    void report(const std::string& filename) const;

    // The folders' "Scheveningen.dat" files that exist, in the order they are
    // read: the data folder's, then the program folder's (settings' datadir
    // and programPath; an empty setting is skipped).
    static std::vector<std::string> dataFiles();

    SchevSchedule table;
};

// What the pairing subsystem offers the records (PairingServices): the
// installed schedule of that size, else the calculated one; false (out
// untouched) when neither stands (size < 2 without an installed one).
bool scheveningenSchedule(int size, SchevSchedule& out);
// Writes the schedule to filename in the layout of SchevTable::report. A file
// that cannot be written is logged and left as it was; nothing is raised.
void reportScheveningen(const SchevSchedule& schedule, const std::string& filename);
