#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/infoform.h"
#include "pairing/pairingrun.h"
#include "records/absence.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/listedithelpers.h"
#include "shell/maincommands.h"
#include "shell/pairingrequest.h"

namespace {

// The kinds of change a round is asked whether its pairing may take
// (Plround::canChangePairing).
constexpr int kRemoveOrReset = 2;
constexpr int kRoundCommand = 5;

void showProcessReady()
{
    DialogForm->runMessage(txt(TXT_PROCESS_READY));
}

// The rounds list refilled and the round selector on round idx (-1 none),
// which becomes the group's current round. The tab in view then shows that
// round too: its list still held the round shown before, and a round just
// generated looked empty.
void showRounds(MainCommands& cmd, CompGroup& g, int idx)
{
    Competition& c = cmd.current();
    if (c.selection.roundItem != idx)
        listedit::clearRoundRows(c);
    g.actRound = idx;
    c.selection.roundItem = idx;
    cmd.updateList(MainList::Rounds, idx);
    cmd.refresh(RefreshMode::VisibleList);
}

} // namespace

// ---------------------------------------------------------------- selectors

void MainCommands::selectGroup(int item)
{
    Competition& c = current();
    if (item < 0 || item >= c.nrgroups())
        item = -1;
    c.actGroup = item;
    c.selection.groupItem = item;
    listedit::clearRoundRows(c);
    // The selectors refilled for the group: its current round and player.
    CompGroup* g = c.selectedGroup();
    c.selection.roundItem = g && g->round(g->actRound) ? g->actRound : -1;
    c.selection.playerItem = -1;
    if (g && g->player(g->actplayer)) {
        g->sortnames();
        c.selection.playerItem = g->player(g->actplayer)->nrank;
    }
    refresh(RefreshMode::Full);
}

void MainCommands::nextGroup()
{
    const int item = current().selection.groupItem;
    if (item + 1 < current().nrgroups())
        selectGroup(item + 1);
}

void MainCommands::previousGroup()
{
    const int item = current().selection.groupItem;
    if (item > 0 && item < current().nrgroups())
        selectGroup(item - 1);
}

void MainCommands::selectround(int item)
{
    Competition& c = current();
    listedit::clearRoundRows(c);
    c.selection.roundItem = item;
    if (CompGroup* g = c.selectedGroup())
        g->actRound = g->round(item) ? item : -1;
    refresh(RefreshMode::VisibleList);
}

void MainCommands::nextRound()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    if (!g)
        return;
    const Plround* r = c.selectedRound();
    if (r && r->index < g->nrrounds() - 1) {
        selectround(r->index + 1);
        return;
    }
    if (!g->canAddRound())
        return;
    const int idx = g->appendRound();
    showRounds(*this, *g, idx);
}

void MainCommands::previousRound()
{
    const Plround* r = current().selectedRound();
    if (r && r->index > 0)
        selectround(r->index - 1);
}

// ---------------------------------------------------------------- round tools

void MainCommands::removeGenerated()
{
    Plround* r = current().selectedRound();
    if (!r || !r->hasFreeGames())
        return;
    if (!r->canChangePairing(kRemoveOrReset)) {
        DialogForm->runWarning(txt(TXT_FIDE_NO_CHANGE_EARLIER_PAIRING));
        return;
    }
    if (!listedit::confirmed(TXT_ASK_REMOVE_FREE_GAMES))
        return;
    r->remfree();
    listedit::clearRoundRows(current());
    refresh(RefreshMode::VisibleList);
    showProcessReady();
}

void MainCommands::resetRound()
{
    Plround* r = current().selectedRound();
    if (!r)
        return;
    if (!r->canChangePairing(kRemoveOrReset)) {
        DialogForm->runWarning(txt(TXT_FIDE_NO_RESET_EARLIER_ROUND));
        return;
    }
    if (!listedit::confirmed(TXT_ASK_RESET_ROUND))
        return;
    r->reset();
    listedit::clearRoundRows(current());
    refresh(RefreshMode::VisibleList);
    showProcessReady();
}

void MainCommands::optimizeColors()
{
    Plround* r = current().selectedRound();
    if (!r)
        return;
    if (!r->canChangePairing(kRoundCommand)) {
        DialogForm->runWarning(txt(TXT_FIDE_NO_CHANGE_EARLIER_PAIRING));
        return;
    }
    r->optimizeColors();
    refresh(RefreshMode::VisibleList);
}

void MainCommands::clearResults()
{
    Plround* r = current().selectedRound();
    if (!r || !listedit::confirmed(TXT_ASK_CLEAR_RESULTS))
        return;
    r->clearResult();
    refresh(RefreshMode::VisibleList);
    showProcessReady();
}

void MainCommands::copyAbsences(int round, bool remext, bool displayReady)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    const Plround* source = g ? g->round(round) : nullptr;
    if (!r || !source || source == r)
        return;
    r->CopyAbsencesFromRound(*source, remext);
    c.selection.absenceRow = -1;
    updateList(MainList::Absences, -1);
    if (displayReady)
        showProcessReady();
}

void MainCommands::addAbsByCat()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    int category = -1;
    int reason = 0;
    if (!g || !r || !hooks.categoryAbsence || !hooks.categoryAbsence(c, category, reason))
        return;
    g->setCategoryAbsences(r->index, category, reason);
    c.selection.absenceRow = -1;
    updateList(MainList::Absences, -1);
}

void MainCommands::addRobinRounds()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    if (!g || g->nrplayers() == 0)
        return;
    const int n = g->nrplayers();
    const int cycle = n % 2 == 0 ? n - 1 : n;
    // A round plays the schedule's round of its own index, so rounds added
    // beforehand and left without games are paired first: skipping them
    // would leave their part of the schedule unplayed.
    int first = g->nrrounds();
    while (first > 0 && !g->round(first - 1)->hasGames())
        --first;
    int rd = first;
    do {
        const bool adding = rd == g->nrrounds();
        if (adding) {
            if (c.fideMode && g->nrrounds() >= g->tgtrounds)
                break;
            g->addround(false);
        }
        // A round left unpaired would sit empty between the cycle's rounds,
        // and the rounds after it would be paired as if it had been played.
        if (!generateGames(*g, rd, requestedPairing(), hooks.progress)) {
            if (adding)
                g->remround(rd);
            break;
        }
        ++rd;
    } while (rd < g->nrrounds() || rd % cycle != 0);
    // The first paired round is selected, so that its games are at hand;
    // when none could be paired the selection stays.
    showRounds(*this, *g, rd > first ? first : c.selectedRoundIndex());
}

void MainCommands::addKeizerFinal()
{
    CompGroup* g = current().selectedGroup();
    if (!g)
        return;
    const int idx = g->addKeizerFinal();
    showRounds(*this, *g, idx);
    showProcessReady();
}

void MainCommands::generateScheveningen()
{
    CompGroup* g = current().selectedGroup();
    Plround* r = current().selectedRound();
    if (!r)
        return;
    // The new boards replace the old ones with their results, and the match
    // results go with them.
    if (r->hasGameResults() && !listedit::confirmed(TXT_ASK_CLEAR_RESULTS))
        return;
    // Without a schedule of the competition's size the boards stay as they
    // were: nothing to save and nothing to call ready.
    if (!r->generateScheveningen())
        return;
    showRounds(*this, *g, r->index);
    showProcessReady();
}

// ---------------------------------------------------------------- checks and lists

void MainCommands::CheckRanking()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    const Plround* r = c.selectedRound();
    if (!r)
        return;
    RoundCheck checks { 1, 2 };
    if (c.fideMode)
        checks.add(3);
    if (g->compok(0, r->index, checks))
        DialogForm->runMessage(txt(TXT_NO_ERRORS_FOUND));
}

void MainCommands::ListAdjourned()
{
    if (const Plround* r = current().selectedRound())
        current().selectedGroup()->listAdjourned(r->index, *InfoForm);
}

void MainCommands::ListNotCompleted()
{
    if (const Plround* r = current().selectedRound())
        current().selectedGroup()->listNotCompleted(r->index, *InfoForm);
}

void MainCommands::showStatistics()
{
    if (const Plround* r = current().selectedRound())
        current().selectedGroup()->showStatistics(r->index, *InfoForm);
}

void MainCommands::ListUnrated()
{
    if (CompGroup* g = current().selectedGroup())
        g->listUnrated(*InfoForm);
}

void MainCommands::ListNotSubmitted()
{
    if (CompGroup* g = current().selectedGroup())
        g->listNotSubmitted(*InfoForm);
}
