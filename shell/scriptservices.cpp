#include "shell/scriptservices.h"

#include "competition/competition.h"
#include "pairing/consolepairingprogress.h"
#include "pairing/pairingverification.h"
#include "records/document.h"
#include "reports/documentfactory.h"
#include "shell/consolekeyboard.h"
#include "shell/scriptprocessor.h"

namespace {

ScriptServices ownServices()
{
    ScriptServices s;
    s.readCompTRF = [](Competition& comp, const std::string& fn) { return comp.readCompTRF(fn, {}); };
    s.testverify
        = [](CompGroup& grp, const std::string& fn, const std::string& sep, int doctype, int eng, int first, int last) {
              std::unique_ptr<ConsolePairingProgress> progress;
              if (ScriptProcessor::showProgress)
                  progress = std::make_unique<ConsolePairingProgress>(ScriptProcessor::out(), consoleKeyPoll());
              const auto open = [&] { return createReportDocument(fn, doctype, sep, &grp.competition()); };
              return ::testverify(grp, open, eng, first, last, progress.get()).agreed;
          };
    return s;
}

} // namespace

ScriptServices& scriptServices()
{
    static ScriptServices services = ownServices();
    return services;
}

ScriptCompetition::ScriptCompetition()
    : comp(std::make_unique<Competition>())
    , oldCurrent(scriptServices().current)
    , oldRecreate(scriptServices().recreate)
{
    scriptServices().current = [this] { return comp.get(); };
    scriptServices().recreate = [this] {
        const int index = comp ? comp->index : 0;
        comp.reset(); // one competition at a time, as in the list's place
        comp = std::make_unique<Competition>();
        comp->index = index;
        return comp.get();
    };
}

ScriptCompetition::~ScriptCompetition()
{
    scriptServices().current = oldCurrent;
    scriptServices().recreate = oldRecreate;
}
