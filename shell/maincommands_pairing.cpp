#include "forms/recorddialog.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "pairing/pairingrun.h"
#include "pairing/pairingverification.h"
#include "platform/folders.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "shell/maincommands.h"
#include "shell/pairingrequest.h"

#include <cstdio>

namespace {

bool asked(TextId question, YesNoDefault dflt)
{
    return DialogForm->runYesNo(txt(question), dflt) == Answer::Yes;
}

// Pairing systems that may never re-pair an earlier round in FIDE mode.
bool fideFixesEarlierRounds(PairingSystem system)
{
    return system == SYSTEM_SWISS || system == SYSTEM_KEIZER || system == SYSTEM_AMSTERDAM || system == SYSTEM_AMALFI;
}

// The writer clears `changed` and sets `nameKnown`; the automatic backup must
// not make an unnamed competition look named.
void writeAutomaticBackup(Competition& c, const std::string& name)
{
    const bool nameKnown = c.nameKnown;
    c.writecomp(name, SaveMode::Normal);
    c.nameKnown = nameKnown;
}

} // namespace

std::string MainCommands::automaticBackupName(const Competition& c)
{
    const std::string name = stripCompExt(c.filename) + ".oab";
    if (c.nameKnown && !name.empty() && name.front() == '/')
        return name;
    // A competition never saved under a name of the user's has no folder of
    // its own: its backup goes to the data folder, never to wherever the
    // program happens to run.
    const size_t slash = name.rfind('/');
    return folders::joinPath(theSettings->datadir, slash == std::string::npos ? name : name.substr(slash + 1));
}

ModalResult MainCommands::editPairingNumbers()
{
    const ModalResult result = hooks.editPairingNumbers ? hooks.editPairingNumbers(current()) : ModalResult::Ok;
    refresh(RefreshMode::VisibleList);
    return result;
}

bool MainCommands::GenerateGames()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    if (!g || !r)
        return false;
    const int rd = r->index;

    if (g->lastStartedRound() > rd && c.fideMode && fideFixesEarlierRounds(c.pairingsyst)) {
        DialogForm->runError(txt(TXT_NOT_LAST_ROUND_NO_REGENERATE));
        return false;
    }
    if (!mayPairUnderLaterRounds(*g, rd))
        return false;
    if (rd >= g->tgtrounds && !asked(TXT_ASK_PAIR_BEYOND_ROUNDS, Answer::No))
        return false;
    if (c.usePairingNumbers() && rd == 0 && !r->hasFreeGames() && asked(TXT_ASK_REVIEW_PAIRING_NUMBERS, Answer::Yes)
        && editPairingNumbers() != ModalResult::Ok)
        return false;
    if (r->hasFreeGames() && !asked(TXT_ROUND_ALREADY_GENERATED, Answer::No))
        return false;

    // The backup lives only while the pairing runs: it is there to be loaded
    // after the program dies during a pairing.
    const std::string backup = automaticBackupName(c);
    const bool withBackup = theSettings->createOab;
    if (withBackup)
        writeAutomaticBackup(c, backup);
    const bool ok = generateGames(*g, rd, requestedPairing(), hooks.progress);
    if (withBackup)
        std::remove(backup.c_str());
    refresh(RefreshMode::VisibleList);
    return ok;
}

void MainCommands::simulateRound(CompGroup& g, int rd)
{
    g.calcranking(rd, {}, current().mainorder, -1);
    g.round(rd)->simResult();
}

int MainCommands::simulateResults(int opt, bool saveEachRound, int periodlen)
{
    Competition& c = current();
    if (!c.canUseBarcodes()) {
        DialogForm->runError(txt(TXT_NO_SIMULATION_MINOR));
        return -1;
    }
    RefreshMode mode = RefreshMode::VisibleList;
    int stoppedAt = -1;
    if (opt == 1) {
        mode = RefreshMode::Full;
        if (CompGroup* g = c.selectedGroup()) {
            for (int rd = 0; rd < g->tgtrounds && stoppedAt < 0; ++rd) {
                const bool added = rd >= g->nrrounds();
                if (added) {
                    g->addround(true);
                    if (hooks.addRandomAbsences)
                        hooks.addRandomAbsences(*g, rd);
                    else
                        PairingVerification(*g, hooks.progress).addRandomAbsences(rd);
                    if (periodlen > 0) {
                        while (c.nrperiods() <= rd / periodlen)
                            c.addPeriod();
                        g->round(rd)->period = rd / periodlen;
                    }
                }
                if (saveEachRound)
                    c.writecomp(c.filename, SaveMode::Normal);
                if (g->round(rd)->hasFreeGames() || generateGames(*g, rd, requestedPairing(), hooks.progress)) {
                    simulateRound(*g, rd);
                    continue;
                }
                stoppedAt = rd;
                // A round made here for a pairing that failed holds nothing
                // played: kept, it would be saved as a round of the tournament.
                if (added)
                    g->remround(rd);
            }
        }
    } else if (opt == 2) {
        if (Plround* r = c.selectedRound()) {
            simulateRound(*c.selectedGroup(), r->index);
            if (saveEachRound)
                c.writecomp(c.filename, SaveMode::Normal);
        }
    }
    refresh(mode);
    return stoppedAt;
}
