// The children of "Game" and "Board" in file order.
#include "records/game_rows.h"

#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/xmlreader.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace rows;

namespace {

using D = Duel;
using G = Game;
using C = RecordContext;

// Alternative scores smaller than this in size count as zero and need not be stored.
constexpr double EPS = 1e-5;

// The game has at least one of the competition's game types.
bool hasGameType(const Game& g, int nrGameTypes)
{
    // Flags beyond the competition's game types do not count: "001" with two game types has none,
    // with three it has one. The lower bound of 0 keeps the end of the range from falling before
    // its start.
    const int n = std::min(nrGameTypes, static_cast<int>(g.gmtplist.size()));
    return std::any_of(g.gmtplist.begin(), g.gmtplist.begin() + std::max(0, n), [](char c) { return c == '1'; });
}

RecordRow<D> gameIdRow()
{
    // 0 stands for no id and is not written; readGame gives a game still at 0 a new one.
    return when(int64("GameID", &D::GameID), [](const D& d, const C&) { return d.GameID != 0; });
}

// The sides' numbers are written with the caller's offset.
std::vector<RecordRow<D>> sideRows()
{
    // The offset applies to writing only: index 5 with offset 100 is stored as 105 and read back
    // as 105.
    return {
        writtenAs(integer("White", &D::whitenr),
            [](const D& d, XmlWriter& x, const char* n, const C& c) { x.writeIntTag(n, d.whitenr + c.ofs); }),
        writtenAs(integer("Black", &D::blacknr),
            [](const D& d, XmlWriter& x, const char* n, const C& c) { x.writeIntTag(n, d.blacknr + c.ofs); }),
    };
}

std::vector<RecordRow<D>> minorRows(RowCondition<D> kept)
{
    // One condition governs both sides, so the minor scores are written as a pair. Games and
    // boards pass different conditions.
    return { when(real("WhiteMinor", &D::whiteminor), kept), when(real("BlackMinor", &D::blackminor), kept) };
}

RecordRow<D> startPosRow()
{
    return when(text("StartPos", &D::startpos), [](const D& d, const C&) { return !d.startpos.empty(); });
}

RecordRow<D> moveRows()
{
    // The row has no element name of its own: the move list writes its own lines, and on reading
    // its readLine answers whether the child belonged to it.
    return lines<D>([](const D& d, XmlWriter& x, const char*, const C&) { d.movelist.save(x); },
        [](D& d, XmlReader& x) { return d.movelist.readLine(x); });
}

bool amsterdamGame(const G&, const C& c)
{
    return c.comp->pairingsyst == SYSTEM_AMSTERDAM;
}

bool withAlt(const G& g, const C&)
{
    // Either score is enough to write both: 0.5 against 0 stores WhiteAlt 0.5 and BlackAlt 0.
    return std::fabs(g.whiteAlt) >= EPS || std::fabs(g.blackAlt) >= EPS;
}

std::vector<RecordRow<G>> makeGameRows()
{
    // The order here is the order in the file. Many children are written only when they differ
    // from what a newly constructed game holds: venue 0, rated, submitted, autoMinor as in the
    // competition. A condition that no longer matches those starting values would make a saved
    // game read back differently.
    return recordRows<G>(gameIdRow(), sideRows(), dropped<G>("ID"), code("Res", &G::reslt, CodeKind::Result),
        minorRows([](const D&, const C& c) { return c.comp->isMinorTournament(); }),
        when(real("WhiteAlt", &G::whiteAlt), withAlt), when(real("BlackAlt", &G::blackAlt), withAlt),
        choice("Type", &G::gametype, 2),
        when(integer("Venue", &G::venue), [](const G& g, const C&) { return g.venue != 0; }),
        when(text("GameTime", &G::gametime), [](const G& g, const C&) { return !g.gametime.empty(); }),
        when(text("GmTpList", &G::gmtplist),
            [](const G& g, const C& c) { return hasGameType(g, c.comp->nrGameTypes()); }),
        when(boolean("Rated", &G::ratedGame), [](const G& g, const C&) { return !g.ratedGame; }),
        when(boolean("Submit", &G::submitGame), [](const G& g, const C&) { return !g.submitGame; }),
        when(boolean("AutoMinor", &G::autoMinor),
            [](const G& g, const C& c) { return g.autoMinor != c.comp->autominor; }),
        when(alsoRead(integer("Poule", &G::pool), "Pool"), amsterdamGame),
        when(integer("SubRound", &G::subround), amsterdamGame), when(integer("WhiteIdx", &G::whiteidx), amsterdamGame),
        when(integer("BlackIdx", &G::blackidx), amsterdamGame),
        lines<G>(
            [](const G& g, XmlWriter& x, const char*, const C&) {
                // A light game has no memo and writes none. The reading side uses the memo without
                // a test and relies on readGame calling makeComplete first.
                if (g.gameMemo)
                    g.gameMemo->save(x);
            },
            [](G& g, XmlReader& x) { return g.gameMemo->readLine(x); }),
        startPosRow(), moveRows(),
        element<G>(
            "Board",
            [](const G& g, XmlWriter& x, const char*, const C& c) {
                // Boards are written by position and appended again on reading, so their order in
                // the file restores their indices; no index is stored.
                for (const auto& b : g.boards)
                    b->writeBoard(x, c.ofs);
            },
            [](G& g, XmlReader& x, const C&) {
                // A few kilobytes of bzip2 can hold a million boards.
                if (g.nrBoards() >= fileLimit(FileLimit::BoardsPerMatch))
                    throw FileError(limitReadText(x.filename, FileLimit::BoardsPerMatch, g.plrnd->group().index + 1));
                // The limit is tested before the board is added, so with a limit of 100 the 101st
                // Board element ends the read with a FileError. readGame empties the boards
                // beforehand, so the count starts at 0 for each game.
                g.boards[size_t(g.addBoard())]->readBoard(x);
            }),
        element<G>(
            "Abs",
            [](const G& g, XmlWriter& x, const char*, const C& c) {
                // The round keeps these absences, but they are written inside the game whose
                // forfeit stands for them, which ties them to that game again on reading.
                for (const auto& a : g.plrnd->yieldedAbsences(g))
                    a->writeAbsence(x, c.ofs);
            },
            [](G& g, XmlReader& x, const C&) {
                // They come back into the round when the game goes: the
                // round's bound holds them too.
                Plround& r = *g.plrnd;
                // Counting in 64 bits keeps the sum below from overflowing. With a bound of 100,
                // 60 games, 38 absences and 1 held here, one more is accepted; with 2 held it is
                // refused.
                const int64_t held = int64_t(r.yieldedAbsences(g).size());
                if (int64_t(r.nrgames()) + r.nrabsences() + held >= r.entryBound())
                    throw FileError(limitReadText(
                        x.filename, FileLimit::EntriesPerRound, r.group().index + 1, r.index + 1, r.entryBound()));
                // The absence is created in the round's store for this game first and then filled
                // from the element.
                r.addYieldedAbsence(g).readAbsence(x);
            }));
}

std::vector<RecordRow<Board>> makeBoardRows()
{
    // Id, sides, minor scores, start position and moves share their rows with Game through Duel.
    // The result has its own element name and code kind, and the minor scores depend on
    // useBoardsMinor instead of the kind of tournament.
    return recordRows<Board>(gameIdRow(), sideRows(),
        when(boolean("ColReversed", &Board::colReversed), [](const Board& b, const C&) { return b.colReversed; }),
        code("BrdRes", &Board::reslt, CodeKind::BoardResult),
        minorRows([](const D&, const C& c) { return c.comp->useBoardsMinor; }), startPosRow(), moveRows());
}

} // namespace

const std::vector<RecordRow<Game>>& gameRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. writeGame and readGame use this same table, which keeps the two directions in step.
    static const std::vector<RecordRow<Game>> table = makeGameRows();
    return table;
}

const std::vector<RecordRow<Board>>& boardRows()
{
    // Separate from the game table, so the first use of either builds only that one.
    static const std::vector<RecordRow<Board>> table = makeBoardRows();
    return table;
}
