// The checks made before a group is paired: options the pairing system
// cannot use, and what an outside pairing engine cannot handle.

#include "competition/competition.h"
#include "competition/rulemessages.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "records/options_event.h"
#include "records/swissengines.h"

namespace {

// Shows all the findings in one dialog under a common heading, so the user need not meet them one
// at a time.
void showFindings(const std::string& head, const RuleMessages& m)
{
    DialogForm->runError(head + "\n" + m.text());
}

} // namespace

std::string Competition::scorePatternText() const
{
    // One decimal each: scores of 1, 0.5 and 0 read "1.0, 0.5, 0.0".
    return formatText("%.1f, %.1f, %.1f", rankingScores.winscore, rankingScores.drawscore, rankingScores.lossscore);
}

bool Competition::checkCompRules(const CompGroup& grp) const
{
    // Findings are collected rather than returned at the first one. Only an empty collection lets
    // the check pass.
    RuleMessages m(RuleMessages::Layout::Fed);
    if ((pairingsyst == SYSTEM_ROBIN || pairingsyst == SYSTEM_KNOCKOUT) && grp.nrMcMahonRules() > 0)
        m.add(formatText(txt(TXT_PAIRSYS_NO_MCMAHON), pairingSystemText()));
    if (!canAccelerate() && nrAccelerations() > 0)
        m.add(formatText(txt(TXT_PAIRSYS_NO_ACCELERATION), pairingSystemText()));
    if (m.ok())
        return true;
    showFindings(txt(TXT_COMP_WARNINGS_HEAD), m);
    return false;
}

OutsideProgram Competition::outsideEngine() const
{
    const SwissEngine* e = selectedSwissEngine(*this);
    // Without a selected engine the answer is None, and checkExtEngine then passes without looking
    // at anything.
    return e ? e->program : OutsideProgram::None;
}

// With a null grp every group is checked for its own findings, but the tests on earlier rounds are
// left out. The round rd counts from 0.
bool Competition::checkExtEngine(const CompGroup* grp, int rd) const
{
    const OutsideProgram engine = outsideEngine();
    if (engine == OutsideProgram::None)
        return true;
    RuleMessages m(RuleMessages::Layout::Fed);
    if (grp) {
        if (!grp->isComplete(rd - 1, -1, true))
            m.add(txt(TXT_PREVIOUS_ROUNDS_INCOMPLETE));
        const int reset = grp->lastResetRound(rd - 1);
        // The message counts rounds from 1, so a reset at index 4 is reported as round 5. A result
        // of 0 or less is not reported.
        if (reset > 0)
            m.add(formatText(txt(TXT_EXT_ENGINE_RESET_SCORES), reset + 1));
    }
    if (!rankingScores.FideScorePattern())
        m.add(formatText(txt(TXT_FIDE_SCORE_PATTERN), scorePatternText()));
    if (engine == OutsideProgram::BbpPairings && rankingScores.forfscores)
        m.add(txt(TXT_EXT_ENGINE_BBP_FORFEIT_SCORES));
    // The group's own findings only matter once the options allow the engine.
    if (m.ok()) {
        // Shared by both cases below, one group or all of them. Findings from several groups end
        // up in the same collection.
        auto checkGroup = [&](const CompGroup& g) {
            if (g.nrMcMahonRules() > 0)
                m.add(txt(TXT_EXT_ENGINE_MCMAHON));
            // Each player with a correction gets a finding of their own, with the name, so the
            // user can see whom to change.
            for (const auto& p : g.players)
                if (theTools.cmp(p->corr, 0.0, -5, false) != 0)
                    m.add(formatText(txt(TXT_FIDE_NONZERO_CORRECTION), p->displayName()));
            // With tgtrounds at 9 the valid rounds are 0 to 8, so rd 9 is already one too many.
            if (rd >= g.tgtrounds)
                m.add(txt(TXT_EXT_ENGINE_TOO_MANY_ROUNDS));
        };
        if (grp)
            checkGroup(*grp);
        else
            for (const auto& g : groups)
                checkGroup(*g);
    }
    if (m.ok())
        return true;
    showFindings(txt(TXT_EXT_ENGINE_HEAD), m);
    return false;
}
