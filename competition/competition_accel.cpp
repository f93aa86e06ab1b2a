// The acceleration presets of the competition and the tests that recognise
// them in a configuration.

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"

namespace {

// Fills a competition with a preset acceleration, and recognises a preset by comparing the stored
// rules and settings with the same numbers. Apart from the case without acceleration, a preset
// consists of its rules, accelGroupRounding and the two availability flags, and the tests compare
// all of them, so a setter and its test must change together. For Baku 2018 both sides derive the
// rules from the planned rounds through bakuRounds and bakuRules. Rounds count from 0 and a rule's
// last round is included.
struct Rule
{
    int firstRound;
    int lastRound;
    double accelScore;
};

bool isRule(const Acceleration& a, const Rule& r)
{
    return a.ruletype == 0 && a.groupCount == 2 && a.firstRound == r.firstRound && a.lastRound == r.lastRound
        && theTools.cmp(a.accelScore, r.accelScore, -5, false) == 0;
}

// The accelerated rounds of the Baku 2018 rules: half the planned rounds,
// rounded up, the same for every group. False without groups or when two
// groups disagree.
bool bakuRounds(const Competition& c, int& a)
{
    if (c.groups.empty())
        return false;
    a = (c.groups.front()->tgtrounds + 1) / 2;
    for (const auto& g : c.groups)
        if ((g->tgtrounds + 1) / 2 != a)
            return false;
    return true;
}

// The larger half scores 1 and the rest 0.5: a = 5 gives rounds 0 to 2 and 3 to 4, the rules of
// the 2016 preset, while a = 1 gives round 0 alone. The order matters, because
// isBaku2018Acceleration compares by position.
std::vector<Rule> bakuRules(int a)
{
    const int half = a / 2;
    const int full = a - half;
    std::vector<Rule> rules;
    if (full > 0)
        rules.push_back({ 0, full - 1, 1 });
    if (half > 0)
        rules.push_back({ full, a - 1, 0.5 });
    return rules;
}

} // namespace

// Leaves the rounding and the availability flags as they were; isNoAcceleration looks at the list
// alone.
void Competition::setNoAcceleration()
{
    deleteAccelerations();
}

void Competition::setSimpleAcceleration()
{
    deleteAccelerations();
    Acceleration& rule = *accelerations[size_t(addAcceleration())];
    rule.ruletype = 0;
    rule.groupCount = 2;
    rule.firstRound = 0;
    rule.lastRound = 1;
    rule.accelScore = 1;
    accelGroupRounding = 3;
    accelerateOnAvailability = true;
    accelerateOnFirstRoundAvailability = false;
}

void Competition::setBaku2016Acceleration()
{
    deleteAccelerations();
    for (const Rule& r : { Rule { 0, 2, 1 }, Rule { 3, 4, 0.5 } }) {
        Acceleration& rule = *accelerations[size_t(addAcceleration())];
        rule.ruletype = 0;
        rule.groupCount = 2;
        rule.firstRound = r.firstRound;
        rule.lastRound = r.lastRound;
        rule.accelScore = r.accelScore;
    }
    accelGroupRounding = 5;
    accelerateOnAvailability = true;
    accelerateOnFirstRoundAvailability = true;
}

void Competition::setBaku2018Acceleration()
{
    // Tested apart from bakuRounds, which returns false here too, so that the user gets the
    // message that fits.
    if (groups.empty()) {
        DialogForm->runError(txt(TXT_BAKU_NEEDS_GROUP));
        return;
    }
    int a = 0;
    if (!bakuRounds(*this, a)) {
        DialogForm->runError(txt(TXT_BAKU_ROUNDS_DIFFER));
        return;
    }
    if (a <= 0)
        return;
    // Deleted only after the checks, so a refusal keeps the present acceleration.
    deleteAccelerations();
    for (const Rule& r : bakuRules(a)) {
        Acceleration& rule = *accelerations[size_t(addAcceleration())];
        rule.ruletype = 0;
        rule.groupCount = 2;
        rule.firstRound = r.firstRound;
        rule.lastRound = r.lastRound;
        rule.accelScore = r.accelScore;
    }
    accelGroupRounding = 5;
    accelerateOnAvailability = true;
    accelerateOnFirstRoundAvailability = true;
}

bool Competition::isNoAcceleration() const
{
    return accelerations.empty();
}

bool Competition::isSimpleAcceleration() const
{
    return nrAccelerations() == 1 && accelGroupRounding == 3 && accelerateOnAvailability
        && !accelerateOnFirstRoundAvailability && isRule(*accelerations[0], { 0, 1, 1 });
}

bool Competition::isBaku2016Acceleration() const
{
    return nrAccelerations() == 2 && accelGroupRounding == 5 && accelerateOnAvailability
        && accelerateOnFirstRoundAvailability && isRule(*accelerations[0], { 0, 2, 1 })
        && isRule(*accelerations[1], { 3, 4, 0.5 });
}

// Depends on the groups' planned rounds, so changing those can end the match without touching a
// rule. With 9 or 10 planned rounds a is 5, and the 2016 rules match here too.
bool Competition::isBaku2018Acceleration() const
{
    int a = 0;
    if (!bakuRounds(*this, a) || a < 0)
        return false;
    const std::vector<Rule> rules = bakuRules(a);
    if (nrAccelerations() != int(rules.size()) || accelGroupRounding != 5 || !accelerateOnAvailability
        || !accelerateOnFirstRoundAvailability)
        return false;
    for (size_t i = 0; i < rules.size(); ++i)
        if (!isRule(*accelerations[i], rules[i]))
            return false;
    return true;
}

bool Competition::isFideAcceleration() const
{
    if (accelerations.empty())
        return true;
    if (!canAccelerate() || !rankingScores.isDefault())
        return false;
    if (isBaku2016Acceleration()) {
        bool played = true;
        // Without groups played stays true. One group with fewer than 9 rounds leaves the decision
        // to the 2018 test, which may still accept the same rules.
        for (const auto& g : groups)
            played = played && g->nrrounds() >= 9;
        if (played)
            return true;
    }
    return isBaku2018Acceleration();
}
