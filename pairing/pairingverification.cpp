/*
 * Checks pairings by pairing a round twice and listing the differences. Both tools put a temporary
 * round in front of the one it is compared with, copy that round's absences, fixed games and byes
 * into it, pair it, compare indices r and r + 1, and remove it again. The engine is chosen by
 * setting swissRtgAlg on the competition, which a scope object puts back. testverify wraps this:
 * it duplicates the competition, opens the document, runs one tool on the duplicate and closes the
 * document.
 */
#include "pairing/pairingverification.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/fileerror.h"
#include "foundation/random.h"
#include "pairing/pairingrun.h"
#include "records/absence.h"
#include "records/document.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"

#include <algorithm>

namespace {

constexpr int STATUS_NO_MEMBER = 5;

// Puts swissRtgAlg back however the tool ends.
class EngineScope
{
public:
    explicit EngineScope(Competition& c)
        : m_comp(c)
        , m_saved(c.swissRtgAlg)
    {
    }
    ~EngineScope()
    {
        m_comp.swissRtgAlg = m_saved;
    }
    // A copy would write the saved engine back a second time, at the end of its own life.
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    Competition& m_comp;
    DutchEngine m_saved;
};

// The part of one comparison line that lists what `a` has and `b` lacks.
std::string missingIn(const Plround& a, const Plround& b)
{
    std::string list;
    for (const auto& g : a.games) {
        // Colours count, so 3-5 and 5-3 are different games. Stored numbers start at zero: whitenr
        // 2 against blacknr 4 is written as "3-5 ".
        const bool found = std::any_of(b.games.begin(), b.games.end(),
            [&](const auto& h) { return h->whitenr == g->whitenr && h->blacknr == g->blacknr; });
        if (!found)
            list += formatText("%d-%d ", g->whitenr + 1, g->blacknr + 1);
    }
    for (const auto& ab : a.absences) {
        // Absences with other reasons are not compared.
        if (ab->reason != ABS_PAIRING_BYE)
            continue;
        const bool found = std::any_of(b.absences.begin(), b.absences.end(),
            [&](const auto& x) { return x->reason == ABS_PAIRING_BYE && x->playernr == ab->playernr; });
        if (!found)
            list += formatText("%d-bye ", ab->playernr + 1);
    }
    return list;
}

} // namespace

PairingVerification::PairingVerification(CompGroup& grp, PairingProgress* progress, Random* random)
    : m_grp(grp)
    , m_progress(progress)
    , m_random(random ? *random : theRandom())
{
}

std::string PairingVerification::engineLabel(EngineCode eng)
{
    if (eng == ENGINE_CODE_CURRENT)
        return "Calculated";
    if (eng == ENGINE_CODE_NATIVE)
        return "Ovrando";
    const SwissEngine* e = dutchEngineOfCode(eng);
    return e ? e->label : "Unspecified";
}

DutchEngine PairingVerification::engineFor(EngineCode eng, DutchEngine current)
{
    if (eng == ENGINE_CODE_NATIVE) {
        const SwissEngine* e = findSwissEngine(current);
        // Only a current engine run by JaVaFo is replaced; any other, or one not found in the
        // table, stays as it is.
        return e && e->program == OutsideProgram::JaVaFo ? DUTCH_OVRANDO17 : current;
    }
    const SwissEngine* e = dutchEngineOfCode(eng);
    return e ? e->dutchEngine() : current;
}

bool PairingVerification::isVerificationCode(EngineCode eng)
{
    return eng == ENGINE_CODE_CURRENT || eng == ENGINE_CODE_NATIVE || dutchEngineOfCode(eng);
}

bool PairingVerification::pair(int rd, bool realRun)
{
    PairingOptions options;
    if (realRun)
        options.add(PairingOptions::realRun);
    options.engineTrf = engineTrf;
    return generateGames(m_grp, rd, options, m_progress);
}

bool PairingVerification::compareRounds(Document& doc, int a, int b, const std::string& na, const std::string& nb) const
{
    const Plround* ra = m_grp.round(a);
    const Plround* rb = m_grp.round(b);
    // Nothing is written when either round does not exist, and the answer is the same as for a
    // difference.
    if (!ra || !rb)
        return false;
    doc.writeline(ra->roundName());
    const std::string aLacks = missingIn(*ra, *rb);
    if (!aLacks.empty())
        doc.writeline(formatText("  %-10s: %s", na, aLacks));
    const std::string bLacks = missingIn(*rb, *ra);
    if (!bLacks.empty())
        doc.writeline(formatText("  %-10s: %s", nb, bLacks));
    return aLacks.empty() && bLacks.empty();
}

void PairingVerification::addRandomAbsences(int rd)
{
    Plround* r = m_grp.round(rd);
    if (!r)
        return;
    const Competition& c = m_grp.competition();
    const double z = c.zeroPointByeRate;
    // The limits are running sums, so one draw decides among all outcomes. Rates of 0.1, 0.05,
    // 0.05 and 0.01 give limits 0.1, 0.15, 0.2 and 0.21; a draw of 0.17 is then a win bye, and 0.5
    // leaves the player present.
    const double h = z + c.halfPointByeRate;
    const double f = h + c.fullPointByeRate;
    const double t = f + c.retireRate;
    for (const auto& p : m_grp.players) {
        // Players skipped here use up no random number, so the draws of those after them depend on
        // who is already absent.
        if (r->countabs(p->index) > 0)
            continue;
        const double x = m_random.uniformReal();
        int reason = -1;
        if (x < z)
            reason = ABS_LOSS_BYE;
        else if (x < h)
            reason = ABS_DRAW_BYE;
        else if (x < f)
            reason = ABS_WIN_BYE;
        else if (x < t) {
            reason = ABS_LOSS_BYE;
            // This is set on the player and not on the round, so removing the round does not undo
            // it.
            p->defaultstatus = STATUS_NO_MEMBER;
        }
        if (reason < 0)
            continue;
        Absence& ab = *r->absences[size_t(r->addabsence())];
        ab.playernr = p->index;
        ab.reason = reason;
    }
}

bool PairingVerification::verifypairs(Document& doc, EngineCode eng, int first, int last)
{
    Competition& c = m_grp.competition();
    // Must be created before the engine is changed, since it saves the value it finds.
    EngineScope restore(c);
    const std::string label = engineLabel(eng);
    c.swissRtgAlg = engineFor(eng, c.swissRtgAlg);
    // Taken before any round is inserted. With 5 rounds, a last of -1 or 9 becomes 4; with no
    // rounds it is -1 and the loop does not run.
    const int lastRound = m_grp.nrrounds() - 1;
    if (last < 0 || last > lastRound)
        last = lastRound;
    first = std::max(first, 0);
    bool agreed = isVerificationCode(eng);
    for (int r = first; r <= last; ++r) {
        m_grp.insRound(r, false);
        Plround& fresh = *m_grp.round(r);
        // The insertion moved the existing round from r to r + 1.
        const Plround& existing = *m_grp.round(r + 1);
        fresh.CopyAbsencesFromRound(existing, true);
        fresh.CopyFixedGamesFromRound(existing);
        fresh.CopyByesFromRound(existing);
        const bool paired = pair(r, false);
        // compareRounds stands on the left of && so that it still writes its lines after an
        // earlier round has differed.
        if (paired)
            agreed = compareRounds(doc, r, r + 1, label, "Existing") && agreed;
        else {
            doc.writeline(formatText(txt(TXT_CANNOT_VERIFY_PAIRING), r + 1));
            agreed = false;
        }
        // Done before the break too, so that the existing rounds return to their own indices.
        m_grp.remround(r);
        if (!paired)
            break;
    }
    return agreed;
}

bool PairingVerification::testpairs(Document& doc)
{
    Competition& c = m_grp.competition();
    bool agreed = true;
    for (int r = m_grp.nrrounds(); r < m_grp.tgtrounds; ++r) {
        // Created anew for each round: its end restores the competition's engine, which the next
        // round's first pairing needs after the comparison engine was set.
        EngineScope restore(c);
        m_grp.addround(true);
        addRandomAbsences(r);
        if (!pair(r, true)) {
            doc.writeline(formatText(txt(TXT_CANNOT_CREATE_PAIRING), r + 1));
            // An unpaired round is no part of a simulated tournament.
            m_grp.remround(r);
            return false;
        }
        // The second pairing sees the round as the first one did: the same
        // absences (random ones included), fixed games and byes.
        m_grp.insRound(r, true);
        // Index r is now the inserted round; the one just paired is at r + 1.
        Plround& second = *m_grp.round(r);
        const Plround& paired = *m_grp.round(r + 1);
        second.CopyAbsencesFromRound(paired, true);
        second.CopyFixedGamesFromRound(paired);
        second.CopyByesFromRound(paired);
        c.swissRtgAlg = comparisonEngine;
        const bool compared = pair(r, false);
        if (compared)
            agreed = compareRounds(doc, r, r + 1, "JaVaFo", "Ovrando") && agreed;
        else {
            doc.writeline(formatText(txt(TXT_CANNOT_VERIFY_PAIRING), r + 1));
            agreed = false;
        }
        // Removing the comparison round brings the paired one back to index r, where it gets its
        // results. This comes before the break, so a failed comparison still leaves a played
        // round.
        m_grp.remround(r);
        m_grp.round(r)->simResult();
        if (!compared)
            break;
    }
    return agreed;
}

TestVerifyResult testverify(CompGroup& grp, const DocumentOpener& open, EngineCode eng, int first, int last,
    PairingProgress* progress, Random* random, const std::function<void(PairingVerification&)>& configure)
{
    TestVerifyResult result;
    if (eng != ENGINE_CODE_SIMULATION && !PairingVerification::isVerificationCode(eng))
        return result;
    std::unique_ptr<Competition> copy = grp.competition().duplicate();
    // The group is found in the duplicate by its index, which must therefore be in range there.
    if (!copy || grp.index < 0 || grp.index >= copy->nrgroups())
        return result;
    std::unique_ptr<Document> doc;
    try {
        doc = open();
    } catch (const FileError& e) {
        result.error = e.what();
        return result;
    }
    if (!doc)
        return result;
    CompGroup& work = *copy->groups[size_t(grp.index)];
    PairingVerification tool(work, progress, random);
    if (configure)
        configure(tool);
    result.ran = true;
    if (eng == ENGINE_CODE_SIMULATION) {
        result.agreed = tool.testpairs(*doc);
        // Independent of agreed: a difference, or a failed comparison in the last planned round,
        // still leaves the group complete.
        result.complete = work.nrrounds() >= work.tgtrounds;
        copy->markChanged();
        result.simulated = std::move(copy);
    } else
        result.agreed = tool.verifypairs(*doc, eng, first, last);
    doc->close();
    return result;
}
