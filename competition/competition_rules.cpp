// The checks made before a group is paired: options the pairing system
// cannot use, and what an outside pairing engine cannot handle.

#include "competition/competition.h"
#include "competition/rulemessages.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "records/options_event.h"

namespace {

constexpr int VARIANT_DUTCH = 0;
constexpr int VARIANT_BURSTEIN = 5;

void showFindings(const std::string& head, const RuleMessages& m)
{
    DialogForm->runError(head + "\n" + m.text());
}

} // namespace

std::string Competition::scorePatternText() const
{
    return formatText("%.1f, %.1f, %.1f", rankingScores.winscore, rankingScores.drawscore, rankingScores.lossscore);
}

bool Competition::checkCompRules(const CompGroup& grp) const
{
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

bool Competition::useExtEngine(int& engine) const
{
    engine = EXT_ENGINE_NONE;
    if (pairingsyst == SYSTEM_SWISS) {
        if (swsvariant == VARIANT_DUTCH && (swissRtgAlg == 1 || swissRtgAlg == 3))
            engine = EXT_ENGINE_JAVAFO;
        else if ((swsvariant == VARIANT_DUTCH && swissRtgAlg == 4)
            || (swsvariant == VARIANT_BURSTEIN && swissBurstAlg == 1))
            engine = EXT_ENGINE_BBP;
    }
    return engine != EXT_ENGINE_NONE;
}

bool Competition::checkExtEngine(const CompGroup* grp, int rd) const
{
    int engine = EXT_ENGINE_NONE;
    if (!useExtEngine(engine))
        return true;
    RuleMessages m(RuleMessages::Layout::Fed);
    if (grp) {
        if (!grp->isComplete(rd - 1, -1, true))
            m.add(txt(TXT_PREVIOUS_ROUNDS_INCOMPLETE));
        const int reset = grp->lastResetRound(rd - 1);
        if (reset > 0)
            m.add(formatText(txt(TXT_EXT_ENGINE_RESET_SCORES), reset + 1));
    }
    if (!rankingScores.FideScorePattern())
        m.add(formatText(txt(TXT_FIDE_SCORE_PATTERN), scorePatternText()));
    if (engine == EXT_ENGINE_BBP && rankingScores.forfscores)
        m.add(txt(TXT_EXT_ENGINE_BBP_FORFEIT_SCORES));
    // The group's own findings only matter once the options allow the engine.
    if (m.ok()) {
        auto checkGroup = [&](const CompGroup& g) {
            if (g.nrMcMahonRules() > 0)
                m.add(txt(TXT_EXT_ENGINE_MCMAHON));
            for (const auto& p : g.players)
                if (theTools.cmp(p->corr, 0.0, -5, false) != 0)
                    m.add(formatText(txt(TXT_FIDE_NONZERO_CORRECTION), p->displayName()));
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
