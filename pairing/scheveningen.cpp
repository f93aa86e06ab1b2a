/*
 * Builds and prints the schedule of a match in which each member of team A meets each member of an
 * equally large team B, one opponent per round. The table has a row per A member and a column per
 * round; a cell holds the B opponent and whether A has white, so B's view is found by searching a
 * column. createTable tries the data files in turn and calculates the table if none has the size.
 * The two free functions at the end wrap a temporary SchevTable for callers that hold only a
 * SchevSchedule.
 */
#include "pairing/scheveningen.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "platform/folders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

namespace {

const char* const kDataFile = "Scheveningen.dat";

std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A whole decimal number of at most six digits; -1 for anything else.
int number(const std::string& s)
{
    // The limit on digits also keeps v from overflowing an int.
    if (s.empty() || s.size() > 6)
        return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The words of a line of the data file: no comment, blanks and tabs apart.
std::vector<std::string> words(std::string line)
{
    const size_t hash = line.find('#');
    if (hash != std::string::npos)
        line.erase(hash);
    for (char& c : line)
        if (c == '\t')
            c = ' ';
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string w; in >> w;)
        result.push_back(w);
    return result;
}

// One side of a game token ("A3", "b12"): the team letter and the member
// from 0; false when it is no such side of a team of n.
bool side(const std::string& s, int n, char& team, int& member)
{
    if (s.size() < 2)
        return false;
    team = char(std::toupper(static_cast<unsigned char>(s[0])));
    // The number must lie in 1..n: for a team of 10, "b10" gives B and member 9, while "B11" and
    // "B0" are refused. member is set only on success.
    const int nr = number(s.substr(1));
    if ((team != 'A' && team != 'B') || nr < 1 || nr > n)
        return false;
    member = nr - 1;
    return true;
}

std::string format(const char* fmt, int v)
{
    // fmt must take exactly one int; a result longer than 31 characters would be cut.
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string member(char team, int i)
{
    // A char plus a std::string joins text, so 'A' and 2 give "A3", padded to the four columns
    // that the headings leave blank.
    std::string s = team + std::to_string(i + 1);
    return s.size() < 4 ? s + std::string(4 - s.size(), ' ') : s; // "%-4s"
}

std::string rightAligned(const std::string& s, size_t width) // "%3s", counting characters
{
    // The symbols come from the interface texts and may take several bytes each, so a byte count
    // would spoil the columns.
    const size_t len = utf8Length(s);
    return len < width ? std::string(width - len, ' ') + s : s;
}

} // namespace

void SchevTable::setSize(int size)
{
    table.size = size > 0 ? size : 0;
    // There are as many rounds as members, hence the square. assign replaces every row, so no
    // pairing of an earlier table survives.
    table.pairs.assign(size_t(table.size), std::vector<SchevSchedule::Pair>(size_t(table.size)));
}

void SchevTable::clear()
{
    table.size = 0;
    table.pairs.clear();
}

std::vector<std::string> SchevTable::dataFiles()
{
    std::vector<std::string> files;
    // The order sets the priority: createTable takes the data folder's file before the one beside
    // the program.
    for (const std::string* dir : { &theSettings->datadir, &theSettings->programPath }) {
        // An empty folder would make the bare name, read from the current folder.
        if (dir->empty())
            continue;
        const std::string fn = folders::joinPath(*dir, kDataFile);
        // Both folders can be the same, in which case the file is listed once.
        if (folders::fileExists(fn) && (files.empty() || files.front() != fn))
            files.push_back(fn);
    }
    return files;
}

bool SchevTable::createTable(int size)
{
    // A failed read may leave a partly filled table; the next read or calculate clears it before
    // starting.
    for (const std::string& fn : dataFiles())
        if (read(fn, size))
            return true;
    return calculate(size);
}

bool SchevTable::read(const std::string& fn, int size)
{
    clear();
    setSize(size);
    if (size < 1 || !folders::fileExists(fn))
        return false;
    bool found = false;
    try {
        FileReader f(fn, encAnsi);
        int teamSize = -1;
        while (!f.endOfStream()) {
            const std::vector<std::string> w = words(f.readLine());
            if (w.empty())
                continue;
            const std::string key = lower(w[0]);
            if (key == "stop")
                break;
            if (key == "teamsize") {
                // A missing or malformed number gives -1, which matches no size, so the rounds
                // below it are ignored until the next teamsize line.
                teamSize = w.size() > 1 ? number(w[1]) : -1;
                found = found || teamSize == size;
                continue;
            }
            if (key != "round" || teamSize != size || w.size() < 2)
                continue;
            // Rounds count from 1 in the file and from 0 in the table; an unreadable number
            // becomes -2 and is dropped by the range check.
            const int rd = number(w[1]) - 1;
            if (rd < 0 || rd >= size)
                continue;
            for (size_t t = 2; t < w.size(); ++t) {
                const size_t hyphen = w[t].find('-');
                char first, second;
                int i, j;
                // A malformed token, or one naming the same team twice, is skipped by itself; the
                // rest of the line still counts.
                if (hyphen == std::string::npos || !side(w[t].substr(0, hyphen), size, first, i)
                    || !side(w[t].substr(hyphen + 1), size, second, j) || first == second)
                    continue;
                // The side named first has white, and the cell always belongs to the A member.
                // "B2-A1" in round 3 sets row 0, column 2 to opponent 1 with pwhite false.
                const bool aWhite = first == 'A';
                SchevSchedule::Pair& cell = table.pairs[size_t(aWhite ? i : j)][size_t(rd)];
                cell.opp = aWhite ? j : i;
                cell.pwhite = aWhite;
            }
        }
    } catch (const FileError& e) {
        if (theLogFile)
            theLogFile->log(LOG_GENERAL, std::string("Scheveningen schedules not read: ") + e.what());
        // The failure is only logged, so createTable can go on to the next file or to the
        // calculation.
        return false;
    }
    return found;
}

bool SchevTable::calculate(int n)
{
    clear();
    if (n < 2)
        return false;
    setSize(n);
    // For sizes 6, 10, ... the step is -1 modulo n, so row i meets i, i - 1, i - 2 and so on.
    // Other sizes step by 2.
    const int step = n % 4 == 2 ? n - 1 : 2;
    for (int i = 0; i < n; ++i) {
        int opp = i;
        int k = i;
        for (int j = 0; j < n; ++j) {
            if (j > 0) {
                opp = (opp + step) % n;
                // With n divisible by 4, steps of 2 reach only opponents of one parity before
                // coming back to k. Moving k up by one then starts the other half: for n 4, row 0
                // meets 0, 2, 1, 3.
                if (opp == k) {
                    k = (k + 1) % n;
                    opp = k;
                }
            }
            bool white;
            // For n 4, row 0 has the sums 0, 2, 1, 3 and so black, white, black, white. In the
            // other case i + opp has the parity of the round index j, which alone would give all
            // of team A the same colour in a round; the i % 4 term splits the team. For n 6, A3
            // and A4 have white in round 1 and the others black.
            if (n % 4 != 2)
                white = (i + opp) % 4 >= 2;
            else
                white = (((i + opp) % n) % 2 == 0) != (i % 4 < 2);
            table.pairs[size_t(i)][size_t(j)] = { opp, white };
        }
    }
    return true;
}

int SchevTable::getpl(int rd, int opp) const
{
    if (rd < 0 || rd >= table.size)
        return -1;
    // Cells are stored by A member only, so the B member's opponent is found by searching the
    // round's column.
    for (int i = 0; i < table.size; ++i)
        if (table.pairs[size_t(i)][size_t(rd)].opp == opp)
            return i;
    return -1;
}

std::string SchevTable::text(int pl, int rd) const
{
    // pl and rd must lie inside the table, as they are not checked. In the calculated table of
    // size 4, player 0 in round index 1 gives "A1-B3", the same notation that read accepts.
    const SchevSchedule::Pair& p = table.pairs[size_t(pl)][size_t(rd)];
    const std::string a = "A" + std::to_string(pl + 1);
    const std::string b = "B" + std::to_string(p.opp + 1);
    return p.pwhite ? a + "-" + b : b + "-" + a;
}

void SchevTable::report(const std::string& filename) const
{
    const int n = table.size;
    const auto cell
        = [this](int i, int rd) -> const SchevSchedule::Pair& { return table.pairs[size_t(i)][size_t(rd)]; };
    const std::string& whiteSym = txt(TXT_SYM_WHITE);
    const std::string& blackSym = txt(TXT_SYM_BLACK);
    std::string heading = "    ";
    for (int rd = 0; rd < n; ++rd)
        heading += format("%3d", rd + 1);

    FileWriter f(filename, encAnsi);
    for (int rd = 0; rd < n; ++rd) {
        std::string line = format("Round %2d ", rd + 1);
        for (int i = 0; i < n; ++i)
            line += " " + text(i, rd);
        f.writeline(line);
    }
    f.writeline("");

    f.writeline(heading);
    for (int i = 0; i < n; ++i) {
        std::string line = member('A', i);
        for (int rd = 0; rd < n; ++rd)
            line += format("%3d", cell(i, rd).opp + 1);
        f.writeline(line);
    }
    f.writeline("");

    f.writeline(heading);
    for (int j = 0; j < n; ++j) {
        std::string line = member('B', j);
        // A B member without an opponent shows as 0, since getpl then answers -1.
        for (int rd = 0; rd < n; ++rd)
            line += format("%3d", getpl(rd, j) + 1);
        f.writeline(line);
    }
    f.writeline("");

    f.writeline(heading);
    std::vector<int> perRound(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        std::string line = member('A', i);
        int whites = 0;
        for (int rd = 0; rd < n; ++rd) {
            const bool white = cell(i, rd).pwhite;
            line += rightAligned(white ? whiteSym : blackSym, 3);
            // The bool counts as 0 or 1, adding up whites per player at the row's end and per
            // round in the totals line.
            whites += white;
            perRound[size_t(rd)] += white;
        }
        f.writeline(line + format("%3d", whites));
    }
    std::string totals = "    ";
    for (int rd = 0; rd < n; ++rd)
        totals += format("%3d", perRound[size_t(rd)]);
    f.writeline(totals);
    f.writeline("");

    f.writeline(heading);
    // The counts of team A must go before those of team B are added up.
    perRound.assign(size_t(n), 0);
    for (int j = 0; j < n; ++j) {
        std::string line = member('B', j);
        int whites = 0;
        for (int rd = 0; rd < n; ++rd) {
            const int pl = getpl(rd, j);
            // B has white where the A member does not. The test of pl comes first because -1 must
            // not be used as a row; such a cell is printed as "#" and counts as no white.
            const bool white = pl >= 0 && !cell(pl, rd).pwhite;
            line += rightAligned(pl < 0 ? "#" : white ? whiteSym : blackSym, 3);
            whites += white;
            perRound[size_t(rd)] += white;
        }
        f.writeline(line + format("%3d", whites));
    }
    totals = "    ";
    for (int rd = 0; rd < n; ++rd)
        totals += format("%3d", perRound[size_t(rd)]);
    f.writeline(totals);
    f.writeline("");
    f.finish();
}

bool scheveningenSchedule(int size, SchevSchedule& out)
{
    SchevTable t;
    // On failure out keeps its previous content.
    if (!t.createTable(size))
        return false;
    out = std::move(t.table);
    return true;
}

void reportScheveningen(const SchevSchedule& schedule, const std::string& filename)
{
    SchevTable t;
    t.table = schedule;
    // Short rows would be read past: they are filled with cells meeting nobody.
    t.table.size = std::max(t.table.size, 0);
    // Rows added here are still empty; the loop below brings them to full length. This works on a
    // copy, so the caller's schedule stays as it was.
    t.table.pairs.resize(size_t(t.table.size));
    for (auto& row : t.table.pairs)
        if (row.size() < size_t(t.table.size))
            row.resize(size_t(t.table.size));
    // A write error ends in the log only; the caller gets no sign of it.
    try {
        t.report(filename);
    } catch (const FileError& e) {
        if (theLogFile)
            theLogFile->log(LOG_GENERAL, std::string("Scheveningen schedule not written: ") + e.what());
    }
}
