/*
 * Maintains an ordered list of ranking criteria, each with a reverse flag, and answers questions
 * about it for sorting and display. crits, revs and nrcrits describe the same list, so adding or
 * removing a criterion has to update all three. appendCrit does this without marking the owner and
 * serves building and reading, while the editing calls also run markOwner(). Reading rebuilds the
 * list through elementRows() and then brings the flags back in step.
 */
#include "competition/rankorder.h"

#include "competition/critrule.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/filecodes.h"
#include "foundation/rankcriteria.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/compoptions.h"
#include "records/recordrows.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kLastCritCode = CRITERION_COUNT - 1;

// Both bounds belong to the range. The callers rely on the numeric order of the enumerators: a
// criterion inserted between two bounds would silently join that group.
bool inRange(rankcrit::RankingCriterion v, rankcrit::RankingCriterion low, rankcrit::RankingCriterion high)
{
    return v >= low && v <= high;
}

} // namespace

rankOrder::rankOrder(int id, CompetitionView* owner)
    : orderid(id)
    , m_owner(owner)
{
    // The defaults go in through appendCrit, so an owner passed in is not marked.
    setDefaultOrder();
}

void rankOrder::markOwner()
{
    if (m_owner)
        m_owner->markChanged();
}

void rankOrder::clearOrder()
{
    crits.clear();
    revs.clear();
    nrcrits = 0;
    sgcrits = 1;
    repeatCrits = false;
}

void rankOrder::setDefaultOrder()
{
    clearOrder();
    constexpr rankcrit::RankingCriterion kDefaultCrits[]
        = { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger };
    crits.reserve(std::size(kDefaultCrits));
    for (rankcrit::RankingCriterion crit : kDefaultCrits)
        appendCrit(crit);
    name = formatText(txt(TXT_DFLT_ORDER), orderid + 1);
}

// ---------------------------------------------------------------- editing

void rankOrder::appendCrit(rankcrit::RankingCriterion crit)
{
    // Each criterion gets its flag at once; isReversed indexes revs after checking only nrcrits,
    // so a shorter revs would be read past its end.
    crits.push_back(crit);
    revs += '0';
    nrcrits = int(crits.size());
}

void rankOrder::addCrit(rankcrit::RankingCriterion crit)
{
    appendCrit(crit);
    markOwner();
}

void rankOrder::remCrit(int idx)
{
    if (idx < 0 || idx >= nrcrits)
        return;
    // Removing position 2 of the default order moves Sonneborn-Berger from 3 to 2, and its flag
    // has to move along. Otherwise it would take over the flag of the removed criterion.
    crits.erase(crits.begin() + idx);
    revs.erase(size_t(idx), 1);
    nrcrits = int(crits.size());
    markOwner();
}

bool rankOrder::swap(int idxa, int idxb)
{
    if (idxa < 0 || idxa >= nrcrits || idxb < 0 || idxb >= nrcrits)
        return false;
    // A valid request without effect: it reports success but leaves the owner unmarked.
    if (idxa == idxb)
        return true;
    std::swap(crits[size_t(idxa)], crits[size_t(idxb)]);
    std::swap(revs[size_t(idxa)], revs[size_t(idxb)]);
    markOwner();
    return true;
}

bool rankOrder::reverse(int idx)
{
    if (idx < 0 || idx >= nrcrits)
        return false;
    // The new value differs from the old one by construction, so setReversed writes it and marks
    // the owner.
    setReversed(idx, !isReversed(idx));
    return true;
}

bool rankOrder::setReversed(int idx, bool reversed)
{
    // Setting a flag to the value it already has must not mark the competition changed. The return
    // value echoes the argument even when idx is outside the order, so it does not tell whether
    // anything happened.
    if (idx >= 0 && idx < nrcrits && isReversed(idx) != reversed) {
        revs[size_t(idx)] = reversed ? '1' : '0';
        markOwner();
    }
    return reversed;
}

// ---------------------------------------------------------------- queries

rankcrit::RankingCriterion rankOrder::getCrit(int cidx, const CompOptions& comp) const
{
    if (cidx < 0)
        return rankcrit::None;
    if (cidx < nrcrits)
        return crits[size_t(cidx)];
    return comp.usePairingNumbers() ? rankcrit::PairingNumber : rankcrit::PlayerNumber;
}

bool rankOrder::isReversed(int idx) const
{
    return idx >= 0 && idx < nrcrits && revs[size_t(idx)] == '1';
}

bool rankOrder::maxIsBest(int idx, const CompOptions& comp) const
{
    // The inequality works as an exclusive or: Score is true by itself and turns false when
    // reversed, Name goes from false to true. Past the end isReversed gives false, so the implied
    // last criterion keeps its own direction.
    return critMaxIsBest(getCrit(idx, comp)) != isReversed(idx);
}

bool rankOrder::hasCrit(rankcrit::RankingCriterion crit) const
{
    return std::find(crits.begin(), crits.end(), crit) != crits.end();
}

std::optional<rankcrit::RankingCriterion> rankOrder::avCrit(int n) const
{
    int count = 0;
    // The count rises only for criteria the order lacks, because && stops before count++ for the
    // others. If the order holds just 1 and 2, avCrit(1) passes 0 with count 0, skips 1 and 2, and
    // returns 3. A negative n matches nothing and ends in nullopt.
    for (int code = 0; code < CRITERION_COUNT; ++code)
        if (const auto crit = rankcrit::RankingCriterion(code); !hasCrit(crit) && count++ == n)
            return crit;
    return std::nullopt;
}

int rankOrder::showAbleCrits() const
{
    return int(std::count_if(
        crits.begin(), crits.end(), [](rankcrit::RankingCriterion c) { return critColumn(c).has_value(); }));
}

bool rankOrder::useRepetitiveCrit() const
{
    return std::any_of(crits.begin(), crits.end(), isMutualResultCriterion);
}

bool rankOrder::dependsOnRating() const
{
    return std::any_of(crits.begin(), crits.end(), [](rankcrit::RankingCriterion c) {
        return c == rankcrit::ActualRating || inRange(c, rankcrit::Tpr, rankcrit::TprMinusRating);
    });
}

bool rankOrder::dependsOnFixedValues() const
{
    return std::any_of(crits.begin(), crits.end(), [](rankcrit::RankingCriterion c) {
        return c == rankcrit::Points || inRange(c, rankcrit::Percentage, rankcrit::AltScore)
            || inRange(c, rankcrit::Wins, rankcrit::ColorBalance);
    });
}

bool rankOrder::dependsOnBhlz() const
{
    return std::any_of(crits.begin(), crits.end(), [](rankcrit::RankingCriterion c) {
        // Koya lies outside the Buchholz range of ids and needs its own test.
        return inRange(c, rankcrit::Buchholz, rankcrit::BuchholzSum) || c == rankcrit::Koya;
    });
}

bool rankOrder::isFideOrder() const
{
    // nrcrits is tested first because an empty order has no crits[0].
    return nrcrits > 0 && sgcrits == 1 && (crits[0] == rankcrit::Score || crits[0] == rankcrit::BareScore)
        && !isReversed(0);
}

bool rankOrder::critMaxIsBest(rankcrit::RankingCriterion crit)
{
    // Whatever is not listed here or in the range under default counts as higher is better, so a
    // new criterion where the lower value wins must be added explicitly.
    switch (crit) {
    case rankcrit::Games:
    case rankcrit::Pool:
    case rankcrit::Rank:
    case rankcrit::Random:
    case rankcrit::PlayerNumber:
    case rankcrit::Name:
    case rankcrit::Category:
    case rankcrit::Title:
    case rankcrit::DownfloatAble:
    case rankcrit::UpfloatAble:
    case rankcrit::DueColorLowFirst:
    case rankcrit::IsUpFloat:
    case rankcrit::IsDownFloat:
        return false;
    default:
        return !inRange(crit, rankcrit::TeamName, rankcrit::Federation);
    }
}

std::optional<rcol::RankColumn> rankOrder::critColumn(rankcrit::RankingCriterion crit)
{
    // An id may have no rule, and a rule may have no column; both give the empty optional.
    const CritRule* r = critRule(crit);
    return r ? r->column : std::nullopt;
}

// ---------------------------------------------------------------- element

const std::vector<RecordRow<rankOrder>>& rankOrder::elementRows()
{
    using namespace rows;
    using R = rankOrder;
    using C = RecordContext;
    // The table sits in a member function because its reading lambda calls the private appendCrit.
    // It is built on the first call and shared by all orders.
    static const std::vector<RecordRow<R>> table
        = recordRows<R>(notRead(integer("ID", &R::orderid)), text("Name", &R::name), integer("NrSGCrits", &R::sgcrits),
            element<R>(
                "RankCrit",
                [](const R& o, XmlWriter& x, const char* n, const C&) {
                    for (rankcrit::RankingCriterion crit : o.crits)
                        x.writeEnumTag(n, mapToFileCode(MAP_CRIT, kLastCritCode, int(crit)), CRITERION_COUNT);
                },
                [](R& o, XmlReader& x, const C&) {
                    const int code
                        = x.getEnum(mapToFileCode(MAP_CRIT, kLastCritCode, int(rankcrit::None)), CRITERION_COUNT);
                    // appendCrit rather than addCrit, as reading must not mark the owner. It also
                    // adds a '0' flag, which stands if the file holds no RevCrits.
                    o.appendCrit(rankcrit::RankingCriterion(mapFromFileCode(MAP_CRIT, kLastCritCode, code)));
                }),
            text("RevCrits", &R::revs), boolean("RepeatCrits", &R::repeatCrits));
    return table;
}

void rankOrder::writeOrder(XmlWriter& x) const
{
    writeRecord(*this, x, "RankOrder", elementRows(), {});
}

void rankOrder::readOrder(XmlReader& x)
{
    // The criteria read are appended, so the default ones from the constructor have to go first.
    clearOrder();
    readRecord(*this, x, elementRows(), {});
    // Files rely on the writer putting RevCrits after the criteria; whatever
    // a file holds, the flags stay one per criterion.
    revs.resize(size_t(nrcrits), '0');
    // A stored "01x" becomes "010", so later code meets only the two flag values that setReversed
    // writes.
    for (char& r : revs)
        if (r != '1')
            r = '0';
}
