/*
 * Splits a ranked field into equal groups and turns a player's place into extra points, the most
 * for the first group and none for the last. getAccel checks the rule type and rounds what
 * getHaleyAccel works out from the group size. Neither looks at the round, so a caller has to ask
 * isApplicable first. One table of rows serves both writing and reading, which keeps the two in
 * step.
 */
#include "competition/acceleration.h"

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/recordrows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ACCELERATION_RULETYPES = 1;

// The size of an acceleration group of nrPlayers split into g groups.
int groupSize(int nrPlayers, int g, int rounding)
{
    const double n = nrPlayers;
    switch (rounding) {
    case 0:
        return int(theTools.roundval(n / g, true, 0));
    case 1:
        // Rounding half the size and doubling it keeps the groups even: 20 players in 4 groups
        // give 5 under case 4, but 4 under case 3 and 6 under case 5.
        return 2 * int(theTools.roundval(n / (2 * g), true, 0));
    case 2:
        return int(std::floor(n / g));
    case 3:
        return 2 * int(std::floor(n / (2 * g)));
    case 4:
        return int(std::ceil(n / g));
    case 5:
        return 2 * int(std::ceil(n / (2 * g)));
    default:
        return 0;
    }
}

} // namespace

Acceleration::Acceleration(int idx)
    : index(idx)
{
}

namespace {

const std::vector<RecordRow<Acceleration>>& rowsOfAcceleration()
{
    using namespace rows;
    using R = Acceleration;
    static const std::vector<RecordRow<R>> table
        = recordRows<R>(number("ID", &R::index), choice("RuleType", &R::ruletype, ACCELERATION_RULETYPES),
            integer("FirstRound", &R::firstRound), integer("LastRound", &R::lastRound),
            alsoRead(real("AccelScore", &R::accelScore), "Acceleration"), integer("GroupCount", &R::groupCount));
    return table;
}

} // namespace

void Acceleration::writeAcceleration(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "Acceleration", rowsOfAcceleration(), { .ofs = ofs });
}

void Acceleration::readAcceleration(XmlReader& x)
{
    readRecord(*this, x, rowsOfAcceleration(), {});
}

bool Acceleration::isApplicable(int rd) const
{
    return firstRound <= rd && rd <= lastRound;
}

double Acceleration::getAccel(int nrPlayers, int pl, int accelGroupRounding) const
{
    if (ruletype != 0)
        return 0;
    return theTools.roundval(getHaleyAccel(nrPlayers, pl, accelGroupRounding), true, 2);
}

double Acceleration::getHaleyAccel(int nrPlayers, int pl, int accelGroupRounding) const
{
    const int g = groupCount;
    if (g <= 1)
        return 0;
    const int s = groupSize(nrPlayers, g, accelGroupRounding);
    // The cap keeps leftover places in the last group: with g = 3 and s = 3, place 9 of 10 gives
    // min(3, 2) = 2. The test of s also prevents a division by zero.
    const int a = s <= 0 ? g - 1 : std::min(pl / s, g - 1);
    // With g = 3 and accelScore 1 the groups get 1, 0.5 and 0.
    return (g - a - 1) * accelScore / (g - 1);
}

std::string Acceleration::text() const
{
    if (ruletype != 0)
        return "Undefined";
    const std::string fmt = FMT_ACCEL.empty() ? std::string() : FMT_ACCEL[0];
    return formatText(fmt, firstRound + 1, lastRound + 1, groupCount, accelScore);
}
