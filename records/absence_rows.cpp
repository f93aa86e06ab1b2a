// The children of "Abs" and of its "Board" in file order.
#include "records/absence_rows.h"

#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/xmlreader.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/groupbase.h"
#include "records/options_event.h"

#include <cmath>

using namespace rows;

namespace {

using AB = AbsBase;
using A = Absence;
using C = RecordContext;

// The player is written with the caller's offset.
RecordRow<AB> playerRow()
{
    // Only the number in the file is shifted, the absence keeps its own: player 4 with an offset
    // of 100 is written as 104.
    return writtenAs(integer("Player", &AB::playernr),
        [](const AB& a, XmlWriter& x, const char* n, const C& c) { x.writeIntTag(n, a.playernr + c.ofs); });
}

std::vector<RecordRow<AB>> minorRows(RowCondition<AB> kept)
{
    // Both tags hang on the one condition, so the two minor scores are kept or left out as a pair.
    return { when(real("MinorFor", &AB::minorfor), kept), when(real("MinorAgainst", &AB::minoragainst), kept) };
}

bool amsterdamAbsence(const A&, const C& c)
{
    // The competition pointer is used without a test, so the context must carry one when these
    // tables are worked through.
    return c.comp->pairingsyst == SYSTEM_AMSTERDAM;
}

bool external(const A& a, const C&)
{
    return a.reason == ABS_EXTERN;
}

// A reason the file does not know keeps the one the absence has, or is
// read as "absent without notice" when that one is no reason either.
void readReason(A& a, XmlReader& x, const C&)
{
    const bool valid = a.reason >= 0 && a.reason < ABS_COUNT;
    a.reason = readCodeTag(x, CodeKind::Absence, valid ? a.reason : ABS_NO_MSG);
}

std::vector<RecordRow<A>> makeAbsenceRows()
{
    // Several rows depend on the absence's state: Rated is tied to ratedAbsence being false,
    // AutoMinor to a difference from the competition's setting, and PlayerAlt to a size of at
    // least 0.00001. The usual values therefore need no tag.
    return recordRows<A>(playerRow(), dropped<A>("ID"),
        readAs(code<A>("Reason", &A::reason, CodeKind::Absence), readReason),
        when(alsoRead(integer("Poule", &A::pool), "Pool"), amsterdamAbsence),
        when(integer("SubRound", &A::subround), amsterdamAbsence),
        when(integer("AbsIdx", &A::absidx), amsterdamAbsence), when(integer("ExtOpponent", &A::extopponent), external),
        when(code("ExtResult", &A::extresult, CodeKind::External), external),
        when(choice("AbsColor", &A::abscolor, MCOL_COUNT),
            [](const A& a, const C&) {
                // A colour belongs to a game, so it goes with external games and with the recorded
                // results from ABS_WIN to ABS_RESUMED. The range test relies on the order of these
                // codes.
                return a.reason == ABS_EXTERN || (a.reason >= ABS_WIN && a.reason <= ABS_RESUMED);
            }),
        when(real("FreeScore", &A::freeScore), [](const A& a, const C&) { return a.reason == ABS_FREE_SCORE; }),
        minorRows([](const AB&, const C& c) { return c.comp->isAbsMinorTournament(); }),
        when(real("PlayerAlt", &A::playerAlt), [](const A& a, const C&) { return std::fabs(a.playerAlt) >= 0.00001; }),
        when(boolean("Rated", &A::ratedAbsence), [](const A& a, const C&) { return !a.ratedAbsence; }),
        when(boolean("AutoMinor", &A::autoMinor),
            [](const A& a, const C& c) { return a.autoMinor != c.comp->autominor; }),
        lines<A>([](const A& a, XmlWriter& x, const char*, const C&) { a.absenceMemo.save(x); },
            [](A& a, XmlReader& x) { return a.absenceMemo.readLine(x); }),
        element<A>(
            "Board",
            [](const A& a, XmlWriter& x, const char*, const C& c) {
                // The offset is handed on so that the members' numbers can shift along with the
                // player number of the absence.
                for (const auto& b : a.boards)
                    b->writeBoard(x, c.ofs);
            },
            [](A& a, XmlReader& x, const C&) {
                // The limit is tested before the board is added, so a file with too many boards
                // stops with an error and the list doesn't grow past the limit. The group index
                // counts from 0, the message from 1.
                if (a.nrBoards() >= fileLimit(FileLimit::BoardsPerMatch))
                    throw FileError(limitReadText(x.filename, FileLimit::BoardsPerMatch, a.pGroup().index + 1));
                // addBoard runs before the subscript is applied, so the new board exists by the
                // time it is picked and filled from the reader.
                a.boards[size_t(a.addBoard())]->readBoard(x);
            }));
}

// A board keeps its board score code in the same reason member that holds an absence code in an
// Absence, so the two must not be compared.
std::vector<RecordRow<AbsBoard>> makeAbsBoardRows()
{
    return recordRows<AbsBoard>(playerRow(),
        // The board score code is written as a plain number; a number that is
        // no code keeps the one the board has (logged).
        readAs(
            integer("BrdRes", &AB::reason), [](AB& b, XmlReader& x, const C&) { x.getEnumTag(b.reason, BSC_COUNT); }),
        minorRows([](const AB&, const C& c) { return c.comp->useBoardsMinor && c.comp->useAbsMinor; }),
        dropped<AB>("ID"));
}

} // namespace

// The table is built on the first call and shared from then on; the reference stays valid until
// the program ends.
const std::vector<RecordRow<Absence>>& absenceRows()
{
    static const std::vector<RecordRow<Absence>> table = makeAbsenceRows();
    return table;
}

const std::vector<RecordRow<AbsBoard>>& absBoardRows()
{
    static const std::vector<RecordRow<AbsBoard>> table = makeAbsBoardRows();
    return table;
}
