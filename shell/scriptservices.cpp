/*
 * Fills a table of callbacks through which script commands drive the window-free command object.
 * The constructor creates that object first, because most of the callbacks keep a reference to it
 * and may run only while it exists. The competition in use isn't stored here: each callback that
 * needs it reads the global theCompetition when called, so it follows every change of selection.
 * Progress display is built per call, and only when the script has switched it on.
 */
#include "shell/scriptservices.h"

#include "competition/competition.h"
#include "competition/competitionlist.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "pairing/consolepairingprogress.h"
#include "pairing/pairingverification.h"
#include "records/document.h"
#include "reports/documentfactory.h"
#include "reports/trfxreport.h"
#include "shell/consolekeyboard.h"
#include "shell/maincommands.h"
#include "shell/scriptprocessor.h"

ScriptCompetition::ScriptCompetition()
    : cmds(std::make_unique<MainCommands>())
{
    MainCommands& c = *cmds;
    sv.testverify = [](CompGroup& grp, const std::string& fn, const std::string& sep, int doctype, EngineCode eng,
                        int first, int last) {
        std::unique_ptr<ConsolePairingProgress> progress;
        if (ScriptProcessor::showProgress)
            progress = std::make_unique<ConsolePairingProgress>(ScriptProcessor::out(), consoleKeyPoll());
        // Captures by reference, so this opener must not be kept beyond the verification call.
        const auto open = [&] { return createReportDocument(fn, doctype, sep, &grp.competition()); };
        const auto withEngines = [](PairingVerification& tool) { tool.engineTrf = writeEngineTrf; };
        const TestVerifyResult r = ::testverify(grp, open, eng, first, last, progress.get(), nullptr, withEngines);
        if (!r.error.empty())
            DialogForm->runError(r.error);
        // ran is tested before agreed, so a run that never started is reported as NotRun and not
        // as Differs.
        return !r.ran  ? ScriptServices::Verified::NotRun
            : r.agreed ? ScriptServices::Verified::Agreed
                       : ScriptServices::Verified::Differs;
    };
    c.hooks.addRandomAbsences = [](CompGroup& grp, int rd) { PairingVerification(grp).addRandomAbsences(rd); };
    sv.current = [] { return theCompetition; };
    sv.recreate = [&c] {
        Competition& comp = c.list().recreate(theCompetition->index);
        c.selectComp(comp);
        // Its first group selected, as a file read selects one: a save
        // names it.
        MainCommands::selectSavedGroup(comp);
        return &comp;
    };
    sv.load = [&c](const std::string& fn, bool trf) {
        const SaveMode mode = trf ? SaveMode::Trf : SaveMode::Normal;
        // theCompetition is read after openComp3 returns, so the result is whichever competition
        // is current after the load.
        return c.openComp3(fn, mode, 0, theCompetition->index) ? theCompetition : nullptr;
    };
    sv.saveComp = [&c](Competition& comp, const std::string& fn) {
        // SaveComp2 receives no competition, so comp is made current first; it stays selected
        // afterwards.
        if (&comp != theCompetition)
            c.selectComp(comp);
        return c.SaveComp2(fn, SaveMode::Normal, true, theSettings->createBck);
    };
    sv.simulateResults = [&c](Competition& comp, int opt, bool saveEachRound, int periodlen) {
        if (&comp != theCompetition)
            c.selectComp(comp);
        std::unique_ptr<ConsolePairingProgress> progress;
        if (ScriptProcessor::showProgress)
            progress = std::make_unique<ConsolePairingProgress>(ScriptProcessor::out(), consoleKeyPoll());
        // The hook borrows a raw pointer to a local object, or null without progress. It is reset
        // after the run because the object dies when this lambda returns.
        c.hooks.progress = progress.get();
        const int stoppedAt = c.simulateResults(opt, saveEachRound, periodlen);
        c.hooks.progress = nullptr;
        return stoppedAt;
    };
}

// Defined here because the header only forward-declares MainCommands, and unique_ptr needs the
// complete type to delete it.
ScriptCompetition::~ScriptCompetition() = default;

Competition* ScriptCompetition::get() const
{
    return theCompetition;
}
