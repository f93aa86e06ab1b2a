// The "Round" element of the competition file, the repair of the automatic
// minor scores, and the check of the indices a file brought in.

#include "foundation/defaulttexts.h"
#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/indexedlist.h"
#include "foundation/logfile.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/recordrows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

void logRepair(const std::string& text)
{
    // Without a log file the message is dropped, but the repair itself is still made and counted
    // by the caller.
    if (theLogFile)
        theLogFile->log(LOG_XML, text);
}

// An index as the number shown (from 1), also for the largest index a file holds.
int64_t shown(int idx)
{
    // Widening comes before the addition: 2147483647 becomes 2147483648, where adding in int would
    // overflow.
    return int64_t(idx) + 1;
}

// A member index on one side of a board or absence board: -1 (none) or a
// member of the team; anything else becomes -1. Returns whether it changed.
bool repairMember(int& member, const Player* team)
{
    // Without a team no member can be right, so anything but -1 is cleared. In a team of 4, member
    // 3 stays and member 4 becomes -1.
    if (member == -1 || (team && member >= 0 && member < team->nrIndividuals()))
        return false;
    member = -1;
    return true;
}

// The board members of an absence of team p (what names it: "absence 3"),
// each -1 or a member of the team. Answers the repairs, logged.
int repairAbsenceBoards(Absence& ab, const Player* p, int rd, const std::string& what)
{
    int repairs = 0;
    for (const auto& b : ab.boards) {
        // Kept for the message, because repairMember overwrites the value.
        const int old = b->playernr;
        if (repairMember(b->playernr, p)) {
            logRepair(formatText("Round %d: %s board %d names member %d, not a member of the team; member cleared", rd,
                what, b->index + 1, shown(old)));
            ++repairs;
        }
    }
    return repairs;
}

using C = RecordContext;

bool amsterdamRound(const Plround&, const C& c)
{
    return c.comp->pairingsyst == SYSTEM_AMSTERDAM;
}

// A few hundred bytes of bzip2 can hold millions of games: the round's bound
// is checked before each entry is made.
void refuseEntryBeyondBound(const Plround& r, const XmlReader& x)
{
    const int64_t bound = r.entryBound();
    // Games and absences share one bound, and the test is made before the new entry exists. With a
    // bound of 100, 60 games and 40 absences are accepted and the next entry of either kind is
    // refused. The sum is formed in 64 bits so that it cannot overflow.
    if (int64_t(r.nrgames()) + r.nrabsences() >= bound)
        throw FileError(limitReadText(x.filename, FileLimit::EntriesPerRound, r.group().index + 1, r.index + 1, bound));
}

// The counts and the number are written for other programs; reading counts
// what it finds.
RecordRow<Plround> count(const char* name, int (Plround::*n)() const)
{
    // The getter is passed as a member pointer, so one helper serves the three counts. There is no
    // reading function, hence the nullptr.
    return rows::notRead(rows::element<Plround>(
        name, [n](const Plround& r, XmlWriter& x, const char* tag, const C&) { x.writeIntTag(tag, (r.*n)()); },
        nullptr));
}

std::vector<RecordRow<Plround>> makeRoundRows()
{
    using namespace rows;
    using R = Plround;
    // This one table serves both writeRound and readRound, so a field added here takes part in
    // both and the two cannot drift apart.
    return recordRows<R>(number("ID", &R::index), text("Name", &R::name), date("Date", &R::date),
        integer("Period", &R::period), boolean("Confirmed", &R::confirmed), boolean("ResetScores", &R::resetScores),
        when(alsoRead(integer("PouleSize", &R::preferredPoolSize), "PoolSize"), amsterdamRound),
        when(integer("RoundMeetings", &R::roundmeetings), amsterdamRound),
        when(choice("PickMethod", &R::pickMethod, 6), amsterdamRound),
        when(choice("AmstGrouping", &R::amstgrouping, 2), amsterdamRound), integer("Ranking", &R::roundLayout),
        lines<R>([](const R& r, XmlWriter& x, const char*, const C&) { r.roundMemo.save(x); },
            [](R& r, XmlReader& x) { return r.roundMemo.readLine(x); }),
        count("NrAbsences", &R::nrabsences), count("NrGames", &R::nrgames), count("NrByes", &R::nrbyes),
        element<R>(
            "Abs",
            [](const R& r, XmlWriter& x, const char*, const C& c) {
                for (const auto& ab : r.absences)
                    ab->writeAbsence(x, c.ofs);
            },
            [](R& r, XmlReader& x, const C&) {
                // The check has to precede addabsence, otherwise the entry would already have been
                // made when the error is thrown.
                refuseEntryBeyondBound(r, x);
                r.absences[size_t(r.addabsence())]->readAbsence(x);
            }),
        element<R>(
            "Game",
            [](const R& r, XmlWriter& x, const char*, const C& c) {
                for (const auto& g : r.games)
                    g->writeGame(x, c.ofs);
            },
            [](R& r, XmlReader& x, const C&) {
                refuseEntryBeyondBound(r, x);
                // The game is appended first and then filled in place. Whether its player numbers
                // exist is not checked here but in validateIndices.
                r.games[size_t(r.addgame())]->readGame(x);
            }),
        element<R>(
            "Bye",
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                for (int b : r.byes)
                    x.writeIntTag(n, b + c.ofs);
            },
            [](R& r, XmlReader& x, const C&) {
                // The bye list names players too: no longer than the round's bound.
                if (r.nrbyes() >= r.entryBound())
                    throw FileError(limitReadText(
                        x.filename, FileLimit::EntriesPerRound, r.group().index + 1, r.index + 1, r.entryBound()));
                r.addBye(x.getInt());
            }),
        dropped<R>("FIDEPaired"));
}

const std::vector<RecordRow<Plround>>& roundRows()
{
    // Built at the first call and then shared by all rounds; the rows receive the round as an
    // argument and hold nothing of it.
    static const std::vector<RecordRow<Plround>> table = makeRoundRows();
    return table;
}

} // namespace

void Plround::writeRound(XmlWriter& x, int ofs) const
{
    x.writetagstart("Round");
    writeRows(*this, x, roundRows(), { .comp = &comp(), .ofs = ofs });
    x.writetagend();
}

void Plround::readRound(XmlReader& x)
{
    readRecord(*this, x, roundRows(), { &comp() });
}

// Recomputes minor scores from the boards for records marked automatic; the others keep what they
// have. The sums start at zero, so an automatic record without boards ends at 0 against 0.
void Plround::fixMinorScores()
{
    const CompetitionView& c = comp();
    if (c.isAbsIndividualsTournament())
        for (const auto& ab : absences) {
            if (!ab->autoMinor)
                continue;
            double forScore = 0;
            double againstScore = 0;
            for (const auto& b : ab->boards) {
                // For and against are summed separately, since an absence board need not share out
                // a fixed number of points between the two.
                forScore += b->barescore(c.rankingScores, false);
                againstScore += b->bareAgainstScore();
            }
            ab->minorfor = forScore;
            ab->minoragainst = againstScore;
        }
    if (c.isIndividualsTournament())
        for (const auto& g : games) {
            if (!g->autoMinor)
                continue;
            double white = 0;
            double black = 0;
            for (const auto& b : g->boards) {
                // Board scores of 1, 0.5 and 0 for white give a whiteminor of 1.5.
                white += b->whiteScore(c.rankingScores);
                black += b->blackScore(c.rankingScores);
            }
            g->whiteminor = white;
            g->blackminor = black;
        }
}

// Removes records that name an unknown player, clears unknown team members, and returns the number
// of repairs. The group's players must be in place before the call: a player that cannot be found
// costs the record its place.
int Plround::validateIndices()
{
    const GroupBase& grp = *cgrp;
    const int rd = index + 1;
    int repairs = 0;
    // Games come before absences because remgame can give absences back to the round's list, and
    // the absence loop below then checks those as well. Running from the end keeps the numbers of
    // the games still to be checked, so the log names them as they were.
    for (int i = nrgames() - 1; i >= 0; --i) {
        Game& g = *games[size_t(i)];
        if (!grp.player(g.whitenr) || !grp.player(g.blacknr)) {
            logRepair(formatText("Round %d: game %d names player %d against %d, not both players of the group; "
                                 "game removed",
                rd, i + 1, shown(g.whitenr), shown(g.blacknr)));
            remgame(i);
            ++repairs;
            continue;
        }
        for (const auto& b : g.boards) {
            // Both old values are saved first, as the message shows the pair even when one side
            // was in order.
            const int oldWhite = b->whitenr;
            const int oldBlack = b->blacknr;
            const bool white = repairMember(b->whitenr, grp.player(g.whitenr));
            const bool black = repairMember(b->blacknr, grp.player(g.blacknr));
            if (white || black) {
                logRepair(formatText("Round %d: game %d board %d names members %d and %d, not both members of "
                                     "their teams; the unknown member cleared",
                    rd, i + 1, b->index + 1, shown(oldWhite), shown(oldBlack)));
                // Counted per board: a board with both members cleared is one repair and one line
                // in the log.
                ++repairs;
            }
        }
        // A game without a usable slot has no absences set aside, so there is nothing more to
        // check for it.
        if (g.yieldSlot < 0 || size_t(g.yieldSlot) >= yieldSlots.size())
            continue;
        auto& yielded = yieldSlots[size_t(g.yieldSlot)];
        for (int k = int(yielded.size()) - 1; k >= 0; --k) {
            Absence& ab = *yielded[size_t(k)];
            const std::string what = formatText("game %d absence %d", i + 1, k + 1);
            if (const Player* p = grp.player(ab.playernr)) {
                repairs += repairAbsenceBoards(ab, p, rd, what);
                continue;
            }
            logRepair(formatText("Round %d: %s names player %d, not a player of the group; absence removed", rd, what,
                shown(ab.playernr)));
            yielded.erase(yielded.begin() + k);
            // The later absences in the slot have moved down one place, and their indices must
            // follow.
            renumberFrom(yielded);
            ++repairs;
        }
        // An empty slot is free for yieldSlotOf to hand to another game. A game that kept its
        // number would then share that game's absences.
        if (yielded.empty())
            g.yieldSlot = -1;
    }
    for (int i = nrabsences() - 1; i >= 0; --i) {
        Absence& ab = *absences[size_t(i)];
        const Player* p = grp.player(ab.playernr);
        if (!p) {
            logRepair(formatText("Round %d: absence %d names player %d, not a player of the group; absence removed", rd,
                i + 1, shown(ab.playernr)));
            // Continuing after this is essential, because the reference ab no longer refers to an
            // existing record.
            remabsence(i);
            ++repairs;
            continue;
        }
        repairs += repairAbsenceBoards(ab, p, rd, formatText("absence %d", i + 1));
    }
    for (int i = nrbyes() - 1; i >= 0; --i)
        if (!grp.player(byes[size_t(i)])) {
            logRepair(formatText("Round %d: bye entry %d names player %d, not a player of the group; entry removed", rd,
                i + 1, shown(byes[size_t(i)])));
            // The message is written before the removal, since it reads the entry that goes.
            remBye(i);
            ++repairs;
        }
    return repairs;
}
