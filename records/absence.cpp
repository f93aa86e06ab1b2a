/*
 * Holds what a player did in a round instead of a game, and maintains the absence boards of a
 * team. Group, competition and player are looked up through the owning round whenever needed, so
 * only the player's index is stored. Board edits keep each board's index equal to its position,
 * and member edits in the team are carried over to the indexes the boards hold. Reading ends by
 * replacing an unusable reason, since the reason serves as a table index elsewhere.
 */
#include "records/absence.h"

#include "foundation/indexedlist.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence_rows.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

bool validReason(int reason)
{
    return reason >= 0 && reason < ABS_COUNT;
}

} // namespace

Absence::Absence(Plround& prd, int idx)
    : AbsBase(idx)
    , plrnd(&prd)
{
    const CompetitionView& c = prd.group().comp();
    // defaultAbsence -1 means "no default"; the reason then is the one an
    // absence read without a usable reason gets, never -1, which would index
    // the reason tables out of range.
    reason = validReason(c.defaultAbsence) ? c.defaultAbsence : ABS_NO_MSG;
    autoMinor = c.autominor;
}

Absence::~Absence() = default;

GroupBase& Absence::pGroup() const
{
    return plrnd->group();
}

Plround& Absence::pRound() const
{
    return *plrnd;
}

Player* Absence::player() const
{
    return pGroup().player(playernr);
}

Rated* Absence::playerRated() const
{
    return player();
}

bool Absence::isAvailable(int reason, int rd, int nrrds, bool fideMode)
{
    if (!fideMode)
        return true;
    switch (fideAllowance(reason)) {
    case FideAllowance::Always:
        return true;
    case FideAllowance::BeforeLastRound:
    case FideAllowance::BeforeLastRoundConfirmed:
        // rd counts from 0: of 9 rounds, rd 7 passes (8 < 9) and rd 8, the last, does not. Reasons
        // needing confirmation get the same answer here; nothing is asked.
        return rd + 1 < nrrds;
    case FideAllowance::Never:
        break;
    }
    return false;
}

bool Absence::isGameAbsence() const
{
    // Manual byes follow the same setting as pairing byes.
    const CompetitionView& c = pGroup().comp();
    return (reason == ABS_EXTERN && c.repExtAsGame)
        || ((reason == ABS_PAIRING_BYE || reason == ABS_MANUAL_BYE) && c.repByeAsGame);
}

bool Absence::isFormerGame() const
{
    return isFormerGameReason(reason);
}

bool Absence::countResult(int restype) const
{
    const Player* p = player();
    // An absence whose player index finds nobody counts, since there is no player to disregard
    // results.
    return !(p && p->disregardResults && (restype & pGroup().comp().disRegardResultsMask) != 0);
}

// ------------------------------------------------------------------ boards

int Absence::nrBoards() const
{
    return static_cast<int>(boards.size());
}

int Absence::addBoard()
{
    // Taken before the push, so it equals the new board's position. The board keeps a pointer to
    // this absence, which works because absences cannot be copied or moved.
    const int idx = nrBoards();
    boards.push_back(std::make_unique<AbsBoard>(*this, idx));
    return idx;
}

int Absence::remBoard(int idx)
{
    removeEntry(boards, idx);
    return idx;
}

void Absence::considerFillBoards()
{
    const CompetitionView& c = pGroup().comp();
    if (c.isAbsIndividualsTournament() && c.createBoards)
        fillBoards();
}

void Absence::fillBoards()
{
    // A negative board count is treated as none.
    const int target = std::max(0, pGroup().boards);
    while (nrBoards() < target)
        addBoard();
    // Surplus boards go from the end, so the remaining indexes stay right without renumbering;
    // results on the dropped boards are lost, and pointers to them become invalid.
    while (nrBoards() > target)
        boards.pop_back();
    if (pGroup().comp().assignIndividuals)
        assignIndividuals();
    pGroup().comp().markChanged();
}

void Absence::assignIndividuals()
{
    const Player* team = player();
    const int n = team ? team->nrIndividuals() : 0;
    // Only unoccupied boards are filled, so placements already made survive. With 4 boards and a
    // team of 3, board 3 stays at -1.
    for (int i = 0; i < nrBoards(); ++i)
        if (boards[i]->playernr == -1 && n > i)
            boards[i]->playernr = i;
    pGroup().comp().markChanged();
}

void Absence::swapBoards(int x, int y)
{
    if (exchangeEntries(boards, x, y))
        pGroup().comp().markChanged();
}

void Absence::swapIndividuals(int pl, int x, int y)
{
    if (pl != playernr)
        return;
    // The else matters: with two separate tests a board changed from x to y would be changed
    // straight back. For x 1 and y 3, boards holding 1, 2, 3 end as 3, 2, 1.
    for (auto& b : boards) {
        if (b->playernr == x)
            b->playernr = y;
        else if (b->playernr == y)
            b->playernr = x;
    }
}

void Absence::removeIndividualAbsences(int pl, int indnr)
{
    if (pl != playernr)
        return;
    // Removing member 2 turns boards holding 1, 2, 3 into 1, -1, 2. Unoccupied boards stay at -1,
    // which is never above a valid indnr.
    for (auto& b : boards) {
        if (b->playernr == indnr)
            b->playernr = -1;
        else if (b->playernr > indnr)
            --b->playernr;
    }
}

// ------------------------------------------------------------------ element

void Absence::writeAbsence(XmlWriter& x, int ofs) const
{
    x.writetagstart("Abs");
    writeRows(*this, x, absenceRows(), { .comp = &pGroup().comp(), .ofs = ofs });
    x.writetagend();
}

void Absence::readAbsence(XmlReader& x)
{
    absenceMemo.clear();
    readRecord(*this, x, absenceRows(), { &pGroup().comp() });
    // Checked after the whole record is read, because the rows may overwrite the valid reason set
    // by the constructor. The log entry is made first, while the rejected value is still there.
    if (!validReason(reason)) {
        x.log("Absence of player " + std::to_string(playernr) + " without a valid reason (" + std::to_string(reason)
            + "): read as " + std::to_string(ABS_NO_MSG));
        reason = ABS_NO_MSG;
    }
}
