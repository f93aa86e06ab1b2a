// The criterion table: one row per criterion id, saying which value of a
// player is compared, which value ranks first, at which precision, and in
// which standings column it is shown.

#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/pairingview.h"
#include "records/player.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using PlayerRef = const Player&;
using GroupRef = const CompGroup&;

// The score values that the rows for points, percentages, moyenne and games hand to the player's
// methods, taken from the group's competition.
const CompScores& rs(GroupRef g)
{
    return g.comp().rankingScores;
}

// ---- mutual results: the tables while they are sized, else what the last
// tie group posted to the players.
int mutual(
    CompGroup& g, PlayerRef a, PlayerRef b, double (GroupRankdata::*table)(int) const, double (*posted)(PlayerRef))
{
    // Both players are read from the same source, never one from the table and one from the posted
    // fields. While rdat is sized, the posted values are ignored.
    if (g.rdat.sized())
        return theTools.cmp((g.rdat.*table)(a.index), (g.rdat.*table)(b.index), -5, true);
    // -5 and true mean that both values are rounded to 5 decimals first, as in the rows for
    // scores: 0.5 and 0.500000001 are equal.
    return theTools.cmp(posted(a), posted(b), -5, true);
}
// This and the four functions below differ only in the table method and the posted value they
// name. The lambdas capture nothing, which lets them turn into the plain function pointer that
// mutual takes; one with a capture would not compile.
int directScore(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tscore, [](PlayerRef p) { return p.sgscore; });
}
int directBalance(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tbalance, [](PlayerRef p) { return p.sgbalance(); });
}
int directFor(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tfor, [](PlayerRef p) { return p.sgfor; });
}
int directAgainst(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tagainst, [](PlayerRef p) { return p.sgagainst; });
}
// tbal and sgbal belong to this criterion, tbalance and sgbalance() to directBalance. The names
// are close, and the compiler would accept a swap.
int directPlus(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tbal, [](PlayerRef p) { return p.sgbal; });
}

// ---- score lists
bool sameLength(PlayerRef a, PlayerRef b);
// Compares the running totals after the last round, then after the one before, and so on down; the
// first difference decides. Without a reset, 1,0,1 against 0,1,1 gives 2-2, 1-1 and then 1-0, so a
// is higher. Equal totals throughout, or empty lists, give 0.
int progressiveCut(CompGroup& g, PlayerRef a, PlayerRef b)
{
    // vb is read with va's indexes, so lists of different lengths must not reach the loop.
    if (!sameLength(a, b))
        return 0;
    const auto& va = a.scores.values;
    const auto& vb = b.scores.values;
    for (int k = int(va.size()) - 1; k >= 0; --k) {
        double sa = 0;
        double sb = 0;
        // A total starts at the last reset round for k, not at round 0: with a reset at 3 and k =
        // 5, the values at 3, 4 and 5 are added. lastResetRound has to return 0 or more here, as
        // its result is used as an index.
        for (int i = g.lastResetRound(k); i <= k; ++i) {
            sa += va[size_t(i)];
            sb += vb[size_t(i)];
        }
        // The sums are compared without rounding them first, and a difference under 10^-5 counts
        // as none, so the noise of adding fractions decides nothing.
        if (const int c = theTools.cmp(sa, sb, -5, false))
            return c;
    }
    return 0;
}
// Looks at single rounds, newest first, without adding them up. The same 1,0,1 against 0,1,1 is
// equal in the last round and 0-1 in the middle one, so b is higher here although progressiveCut
// finds a higher.
int previousScore(CompGroup&, PlayerRef a, PlayerRef b)
{
    if (!sameLength(a, b))
        return 0;
    const auto& va = a.scores.values;
    const auto& vb = b.scores.values;
    for (int k = int(va.size()) - 1; k >= 0; --k)
        if (const int c = theTools.cmp(va[size_t(k)], vb[size_t(k)], -5, false))
            return c;
    return 0;
}

// IDs compare as texts of one length, padded with leading zeros: "45" is
// "045" beside "123".
int paddedId(CompGroup&, PlayerRef a, PlayerRef b)
{
    std::string ia = a.playerId;
    std::string ib = b.playerId;
    // The longer ID sets the length, so no ID is cut. Unpadded, "45" would come after "123" as
    // text; as "045" it comes before. "7" equals "007", and an empty ID beside a longer one turns
    // into zeros.
    const size_t n = std::max(ia.size(), ib.size());
    ia.insert(0, n - ia.size(), '0');
    ib.insert(0, n - ib.size(), '0');
    return theTools.cmp(ia, ib);
}

// The session's round, or none without a pairing session.
bool floatedLately(GroupRef g, int last)
{
    // When pairinground() is 6, a last float in round 5 or later counts and one in round 4 does
    // not. Without a session the answer is false for every player, so the criterion separates
    // nobody.
    return g.ptref && last >= g.ptref->pairinground() - 1;
}

using Crit = rankcrit::RankingCriterion;
using Column = std::optional<rcol::RankColumn>;

// The functions from here to equalRule build the rows. Each sets at most the one function pointer
// its kind uses and leaves the others null, so code reading a row has to look at kind before it
// calls one. Being constexpr, they let the compiler check the finished tables.
constexpr CritRule realRule(
    Crit id, int first, int decimals, bool rounded, Column column, double (*f)(GroupRef, PlayerRef))
{
    // The values are given by position and must follow the order of the fields in CritRule. The
    // casts are needed because braces refuse to narrow an int to int8_t.
    return CritRule { id, CritRule::Real, int8_t(first), int8_t(decimals), rounded, column, f, nullptr, nullptr,
        nullptr };
}
// decimals and rounded have no meaning for an exact comparison and stay 0 and false.
constexpr CritRule integerRule(Crit id, int first, Column column, int64_t (*f)(GroupRef, PlayerRef))
{
    return CritRule { id, CritRule::Integer, int8_t(first), 0, false, column, nullptr, f, nullptr, nullptr };
}
// Takes no direction: a text row ranks alphabetically, so first is fixed at -1.
constexpr CritRule textRule(Crit id, Column column, std::string (*f)(GroupRef, PlayerRef))
{
    return CritRule { id, CritRule::Text, -1, 0, false, column, nullptr, nullptr, f, nullptr };
}
// f gets the group as non-const, unlike the functions of the other kinds. It returns the sign of a
// against b and leaves `first` to whoever reads the row.
constexpr CritRule pairRule(Crit id, int first, Column column, int (*f)(CompGroup&, PlayerRef, PlayerRef))
{
    return CritRule { id, CritRule::Pair, int8_t(first), 0, false, column, nullptr, nullptr, nullptr, f };
}
// There is no value to read and no better side, hence a first of 0 and null for every pointer.
constexpr CritRule equalRule(Crit id, Column column)
{
    return CritRule { id, CritRule::Equal, 0, 0, false, column, nullptr, nullptr, nullptr, nullptr };
}

constexpr int HI = 1; // the higher value (true) ranks first
constexpr int LO = -1; // the lower value (false, alphabetical) ranks first
constexpr Column kNoColumn = std::nullopt; // no standings column shows the value

// clang-format off
constexpr CritRule kRankingCrits[] = {
    equalRule(rankcrit::None, rcol::None),
    realRule(rankcrit::Score, HI, 5, true, rcol::Score, [](GroupRef, PlayerRef p) { return p.score; }),
    realRule(rankcrit::MinorBalance, HI, 5, true, rcol::MinorScore, [](GroupRef, PlayerRef p) { return p.minorbalance(); }),
    realRule(rankcrit::MinorFor, HI, 5, true, rcol::MinorFor, [](GroupRef, PlayerRef p) { return p.minorfor; }),
    realRule(rankcrit::MinorAgainst, HI, 5, true, rcol::MinorAgainst, [](GroupRef, PlayerRef p) { return p.minoragainst; }),
    realRule(rankcrit::SubminorBalance, HI, 5, true, rcol::SubminorScore, [](GroupRef, PlayerRef p) { return p.subminorbalance(); }),
    realRule(rankcrit::SubminorFor, HI, 5, true, rcol::SubminorFor, [](GroupRef, PlayerRef p) { return p.subminorfor; }),
    realRule(rankcrit::SubminorAgainst, HI, 5, true, rcol::SubminorAgainst, [](GroupRef, PlayerRef p) { return p.subminoragainst; }),
    realRule(rankcrit::Points, HI, 5, true, rcol::Points, [](GroupRef g, PlayerRef p) { return p.plainScore(rs(g)); }),
    realRule(rankcrit::BareScore, HI, 5, true, rcol::BareScore, [](GroupRef, PlayerRef p) { return p.barescore; }),
    realRule(rankcrit::VariantScore, HI, 5, true, rcol::VariantScore, [](GroupRef, PlayerRef p) { return p.kzrVariantScr(); }),
    realRule(rankcrit::ValueScore, HI, 5, true, rcol::ValueScore, [](GroupRef, PlayerRef p) { return p.kzrValueScr(); }),
    realRule(rankcrit::MinorWhite, HI, 5, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.minorwhite; }),
    realRule(rankcrit::MinorBlack, HI, 5, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.minorblack; }),
    realRule(rankcrit::Percentage, HI, 4, true, rcol::Percentage, [](GroupRef g, PlayerRef p) { return p.perc(rs(g)); }),
    realRule(rankcrit::OvrandoPercentage, HI, 4, true, rcol::OvrandoPerc, [](GroupRef g, PlayerRef p) { return p.ovdperc(rs(g)); }),
    realRule(rankcrit::Moyenne, HI, 4, true, rcol::Moyenne, [](GroupRef g, PlayerRef p) { return p.moyenne(rs(g)); }),
    realRule(rankcrit::AltScore, HI, 5, true, rcol::AltScore, [](GroupRef, PlayerRef p) { return p.altscore; }),
    pairRule(rankcrit::DirectEncounter, HI, rcol::DirEnc, directScore),
    pairRule(rankcrit::DirectEncMinorBalance, HI, rcol::DirEncBalance, directBalance),
    pairRule(rankcrit::DirectEncMinorFor, HI, rcol::DirEncFor, directFor),
    pairRule(rankcrit::DirectEncMinorAgainst, HI, rcol::DirEncAgainst, directAgainst),
    pairRule(rankcrit::DirectEncounterPlus, HI, rcol::DirEncPlus, directPlus),
    realRule(rankcrit::Buchholz, HI, 4, true, rcol::Buchholz, [](GroupRef, PlayerRef p) { return p.bhlz; }),
    realRule(rankcrit::SonnebornBerger, HI, 4, true, rcol::SonnBerger, [](GroupRef, PlayerRef p) { return p.sb; }),
    realRule(rankcrit::MedianBuchholz, HI, 4, true, rcol::MedianBuchholz, [](GroupRef, PlayerRef p) { return p.medianBhlz(); }),
    realRule(rankcrit::ModifiedMedian, HI, 4, true, rcol::ModifiedMedian, [](GroupRef, PlayerRef p) { return p.modifiedMedian(); }),
    realRule(rankcrit::BuchholzMinusWorst, HI, 4, true, rcol::BuchholzMinusWorst, [](GroupRef, PlayerRef p) { return p.bhlzMinusWorst(); }),
    realRule(rankcrit::SbTeam, HI, 4, true, rcol::SbTeam, [](GroupRef, PlayerRef p) { return p.sbteam; }),
    realRule(rankcrit::BuchholzSum, HI, 4, true, rcol::BuchholzSum, [](GroupRef, PlayerRef p) { return p.bhlzSum; }),
    realRule(rankcrit::ProgressiveScore, HI, 5, true, rcol::ProgressiveScore, [](GroupRef, PlayerRef p) { return p.progressiveScore; }),
    pairRule(rankcrit::ProgressiveCut, HI, kNoColumn, progressiveCut),
    realRule(rankcrit::Koya, HI, 5, true, rcol::Koya, [](GroupRef, PlayerRef p) { return p.koyascore; }),
    pairRule(rankcrit::PreviousScore, HI, kNoColumn, previousScore),
    integerRule(rankcrit::ActualRating, HI, rcol::Rating, [](GroupRef, PlayerRef p) { return int64_t(p.displayActRating()); }),
    integerRule(rankcrit::StartRating, HI, rcol::StartRating, [](GroupRef, PlayerRef p) { return int64_t(p.startRating()); }),
    integerRule(rankcrit::InitialRating, HI, rcol::InitRating, [](GroupRef, PlayerRef p) { return int64_t(p.initrating); }),
    integerRule(rankcrit::AlternativeRating, HI, rcol::AltRating, [](GroupRef, PlayerRef p) { return int64_t(p.altrating); }),
    integerRule(rankcrit::Tpr, HI, rcol::Tpr, [](GroupRef, PlayerRef p) { return int64_t(p.displayTPR()); }),
    realRule(rankcrit::AvgOpponRating, HI, 3, true, rcol::AverageOpponRating, [](GroupRef, PlayerRef p) { return p.avgopprtg(); }),
    integerRule(rankcrit::RatingIncrease, HI, rcol::RatingIncrease, [](GroupRef, PlayerRef p) { return int64_t(p.rtgdif()); }),
    realRule(rankcrit::WMinusWe, HI, 3, true, rcol::WMinusWe, [](GroupRef, PlayerRef p) { return p.wwe(); }),
    integerRule(rankcrit::TprMinusRating, HI, rcol::TprMinusRating, [](GroupRef, PlayerRef p) { return int64_t(p.tprrtgdif()); }),
    integerRule(rankcrit::Wins, HI, rcol::Wins, [](GroupRef, PlayerRef p) { return int64_t(p.wins); }),
    integerRule(rankcrit::Draws, HI, rcol::Draws, [](GroupRef, PlayerRef p) { return int64_t(p.draws); }),
    integerRule(rankcrit::Losses, HI, rcol::Losses, [](GroupRef, PlayerRef p) { return int64_t(p.losses); }),
    integerRule(rankcrit::WMinusL, HI, rcol::WMinusL, [](GroupRef, PlayerRef p) { return int64_t(p.wins) - p.losses; }),
    integerRule(rankcrit::Games, LO, rcol::Games, [](GroupRef g, PlayerRef p) { return int64_t(p.plays(rs(g))); }),
    integerRule(rankcrit::WhiteGames, HI, rcol::WhiteGames, [](GroupRef, PlayerRef p) { return int64_t(p.whiteGames); }),
    integerRule(rankcrit::BlackGames, HI, rcol::BlackGames, [](GroupRef, PlayerRef p) { return int64_t(p.blackGames); }),
    integerRule(rankcrit::ColorBalance, LO, rcol::ColorBalance, [](GroupRef, PlayerRef p) { return int64_t(p.colbalance); }),
    integerRule(rankcrit::ExtGames, HI, rcol::Ext, [](GroupRef, PlayerRef p) { return int64_t(p.externs); }),
    realRule(rankcrit::ExtPoints, HI, 5, true, rcol::ExtPoints, [](GroupRef, PlayerRef p) { return p.extpoints; }),
    integerRule(rankcrit::Pool, LO, rcol::Pool, [](GroupRef, PlayerRef p) { return int64_t(p.pool); }),
    integerRule(rankcrit::Floats, HI, rcol::Floats, [](GroupRef, PlayerRef p) { return int64_t(p.floats()); }),
    integerRule(rankcrit::Rank, LO, rcol::Position, [](GroupRef, PlayerRef p) { return int64_t(p.rank); }),
    integerRule(rankcrit::Random, LO, rcol::Random, [](GroupRef, PlayerRef p) { return int64_t(p.randnr); }),
    integerRule(rankcrit::PlayerNumber, LO, rcol::PlayerNumber, [](GroupRef, PlayerRef p) { return int64_t(p.index); }),
    textRule(rankcrit::Name, rcol::Sortname, [](GroupRef, PlayerRef p) { return p.sortName(); }),
    integerRule(rankcrit::PairingNumber, LO, rcol::PairingNumber, [](GroupRef, PlayerRef p) { return int64_t(p.pairingnr); }),
    integerRule(rankcrit::Category, LO, rcol::Category, [](GroupRef g, PlayerRef p) { return int64_t(p.catList.firstCat(g.comp().categoryOwner())); }),
    integerRule(rankcrit::Title, HI, rcol::Title, [](GroupRef g, PlayerRef p) { return int64_t(g.comp().titleValue(p.title)); }),
};

// Rows for sorting rather than for the standings: KFactor is the only one with a column.
// DueColorLowFirst and DueColorHighFirst read the same value and differ just in direction.
// DateOfBirth is compared unrounded at 2 decimals, so two dates are equal when their numbers
// differ by less than 0.01. PlayerId is a Pair although it compares texts, because the padding
// needs both IDs.
constexpr CritRule kInternalCrits[] = {
    integerRule(rankcrit::DownfloatAble, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.downfloatAble); }),
    integerRule(rankcrit::UpfloatAble, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.upfloatAble); }),
    integerRule(rankcrit::RecentDownFloat, HI, kNoColumn, [](GroupRef g, PlayerRef p) { return int64_t(floatedLately(g, p.lastDownFloat)); }),
    integerRule(rankcrit::RecentUpFloat, HI, kNoColumn, [](GroupRef g, PlayerRef p) { return int64_t(floatedLately(g, p.lastUpFloat)); }),
    integerRule(rankcrit::DueColorLowFirst, LO, kNoColumn, [](GroupRef g, PlayerRef p) { return int64_t(p.dueColor(g.ptref)); }),
    integerRule(rankcrit::DueColorHighFirst, HI, kNoColumn, [](GroupRef g, PlayerRef p) { return int64_t(p.dueColor(g.ptref)); }),
    equalRule(rankcrit::AlwaysEqual, kNoColumn),
    integerRule(rankcrit::IsUpFloat, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.isUpFloat()); }),
    integerRule(rankcrit::IsDownFloat, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.isDownFloat()); }),
    realRule(rankcrit::DubovRating, HI, 3, true, kNoColumn, [](GroupRef, PlayerRef p) { return double(p.dubovrating()); }),
    realRule(rankcrit::RatingTowardsTpr, HI, 3, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.rtg2tpr(); }),
    realRule(rankcrit::AvgRatingTpr, HI, 3, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.avgrtgtpr(); }),
    realRule(rankcrit::RatingTowardsScore, HI, 5, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.rtg2scr(); }),
    realRule(rankcrit::BuchholzTimesScore, HI, 5, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.bhlz * p.score; }),
    realRule(rankcrit::MedianBuchholzTimesScore, HI, 5, true, kNoColumn, [](GroupRef, PlayerRef p) { return p.medianBhlz() * p.score; }),
    realRule(rankcrit::KFactor, LO, 3, true, rcol::KFactor, [](GroupRef, PlayerRef p) { return p.kfactor(); }),
    textRule(rankcrit::TeamName, kNoColumn, [](GroupRef g, PlayerRef p) { return g.comp().teamName(p.team); }),
    integerRule(rankcrit::Gender, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.gender); }),
    realRule(rankcrit::DateOfBirth, LO, 2, false, kNoColumn, [](GroupRef, PlayerRef p) { return p.dateOfBirth; }),
    textRule(rankcrit::Country, kNoColumn, [](GroupRef, PlayerRef p) { return p.countryName(); }),
    textRule(rankcrit::City, kNoColumn, [](GroupRef, PlayerRef p) { return p.city; }),
    pairRule(rankcrit::PlayerId, LO, kNoColumn, paddedId),
    textRule(rankcrit::Federation, kNoColumn, [](GroupRef, PlayerRef p) { return p.federation(-1); }),
    integerRule(rankcrit::InitRatedGames, HI, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.initRatedGames); }),
    integerRule(rankcrit::DefaultStatus, LO, kNoColumn, [](GroupRef, PlayerRef p) { return int64_t(p.defaultstatus); }),
};
// clang-format on

// One row per criterion, in the order of the enumeration: the ranking
// criteria at the index of their id, then the internal ids DownfloatAble to
// KFactor and TeamName to DefaultStatus.
constexpr bool rowsInOrder()
{
    // In this table the position is the id, so a row inserted, dropped or swapped shows at the
    // first id that differs from its index.
    for (std::size_t i = 0; i < std::size(kRankingCrits); ++i)
        if (kRankingCrits[i].id != Crit(i))
            return false;
    // next is the id the following row must have. It rises by one per row, except after KFactor,
    // id 115: there it jumps to TeamName, id 120, over the ids that have no row.
    int next = int(rankcrit::DownfloatAble);
    for (const CritRule& r : kInternalCrits) {
        if (r.id != Crit(next))
            return false;
        next = r.id == rankcrit::KFactor ? int(rankcrit::TeamName) : int(r.id) + 1;
    }
    // The loops see only the rows that exist, so rows missing at the end need this test: the first
    // table by its size, the second by next, which stands one past DefaultStatus only when that
    // row was reached.
    return std::size(kRankingCrits) == CRITERION_COUNT && next == int(rankcrit::DefaultStatus) + 1;
}
// Index files the rows by id whatever their order. What the check gains is that a missing or
// doubled row stops the build, instead of leaving a null or replacing another row at run time.
static_assert(rowsInOrder(), "one row per criterion, in the order of rankcrit::RankingCriterion");

// Row of each id, by id.
struct Index
{
    // One slot per id from 0 to DefaultStatus, 129 in all. The braces start them at null, and the
    // slots of ids without a row stay so.
    std::array<const CritRule*, size_t(rankcrit::DefaultStatus) + 1> rows {};
    // Stores addresses, not copies: the tables have static storage, so the pointers hold for the
    // whole run.
    Index()
    {
        for (const CritRule& r : kRankingCrits)
            rows[size_t(r.id)] = &r;
        for (const CritRule& r : kInternalCrits)
            rows[size_t(r.id)] = &r;
    }
};

// Score lists of different lengths mean the standings went wrong: reported,
// and the players count as equal so that the sort goes on.
bool sameLength(PlayerRef a, PlayerRef b)
{
    if (a.scores.count() == b.scores.count())
        return true;
    const std::string msg = formatText("Score vector error for %d and %d", a.index, b.index);
    // Without a DialogForm the message is dropped, but the result is still false and the calling
    // comparison returns 0.
    if (DialogForm)
        DialogForm->runFatal(msg);
    return false;
}

} // namespace

const CritRule* critRule(rankcrit::RankingCriterion id)
{
    // Built on the first call and then kept; the language guarantees that this happens once even
    // when threads arrive together.
    static const Index index;
    // Tested as int before the cast to size_t, which would turn -1 into a huge index. 128 passes
    // and 129 does not.
    if (int(id) < 0 || int(id) >= int(index.rows.size()))
        return nullptr;
    // Can still be null: id 70 is within the array but has no row, so callers have to test the
    // result.
    return index.rows[size_t(id)];
}
