// The criterion table: one row per criterion id, saying which value of a
// player is compared, which value ranks first, at which precision, and in
// which standings column it is shown.

#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/pairingview.h"
#include "records/player.h"

#include <algorithm>
#include <array>

namespace {

using PlayerRef = const Player&;
using GroupRef = const CompGroup&;

const CompScores& rs(GroupRef g)
{
    return g.comp().rankingScores;
}

// ---- mutual results: the tables while they are sized, else what the last
// tie group posted to the players.
int mutual(
    CompGroup& g, PlayerRef a, PlayerRef b, double (GroupRankdata::*table)(int) const, double (*posted)(PlayerRef))
{
    if (g.rdat.sized())
        return theTools.cmp((g.rdat.*table)(a.index), (g.rdat.*table)(b.index), -5, true);
    return theTools.cmp(posted(a), posted(b), -5, true);
}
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
int directPlus(CompGroup& g, PlayerRef a, PlayerRef b)
{
    return mutual(g, a, b, &GroupRankdata::tbal, [](PlayerRef p) { return p.sgbal; });
}

// ---- score lists
bool sameLength(PlayerRef a, PlayerRef b);
int progressiveCut(CompGroup& g, PlayerRef a, PlayerRef b)
{
    if (!sameLength(a, b))
        return 0;
    const auto& va = a.scores.values;
    const auto& vb = b.scores.values;
    for (int k = int(va.size()) - 1; k >= 0; --k) {
        double sa = 0;
        double sb = 0;
        for (int i = g.lastResetRound(k); i <= k; ++i) {
            sa += va[size_t(i)];
            sb += vb[size_t(i)];
        }
        if (const int c = theTools.cmp(sa, sb, -5, false))
            return c;
    }
    return 0;
}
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
    const size_t n = std::max(ia.size(), ib.size());
    ia.insert(0, n - ia.size(), '0');
    ib.insert(0, n - ib.size(), '0');
    return theTools.cmp(ia, ib);
}

// The session's round, or none without a pairing session.
bool floatedLately(GroupRef g, int last)
{
    return g.ptref && last >= g.ptref->pairinground() - 1;
}

constexpr CritRule realRule(int id, int first, int decimals, bool rounded, int column, double (*f)(GroupRef, PlayerRef))
{
    return CritRule { id, CritRule::Real, int8_t(first), int8_t(decimals), rounded, int16_t(column), f, nullptr,
        nullptr, nullptr };
}
constexpr CritRule integerRule(int id, int first, int column, int64_t (*f)(GroupRef, PlayerRef))
{
    return CritRule { id, CritRule::Integer, int8_t(first), 0, false, int16_t(column), nullptr, f, nullptr, nullptr };
}
constexpr CritRule textRule(int id, int column, std::string (*f)(GroupRef, PlayerRef))
{
    return CritRule { id, CritRule::Text, -1, 0, false, int16_t(column), nullptr, nullptr, f, nullptr };
}
constexpr CritRule pairRule(int id, int first, int column, int (*f)(CompGroup&, PlayerRef, PlayerRef))
{
    return CritRule { id, CritRule::Pair, int8_t(first), 0, false, int16_t(column), nullptr, nullptr, nullptr, f };
}
constexpr CritRule equalRule(int id, int column)
{
    return CritRule { id, CritRule::Equal, 0, 0, false, int16_t(column), nullptr, nullptr, nullptr, nullptr };
}

constexpr int HI = 1; // the higher value (true) ranks first
constexpr int LO = -1; // the lower value (false, alphabetical) ranks first

// clang-format off
const CritRule kRankingCrits[] = {
    equalRule(0, 83),
    realRule(1, HI, 5, true, 2, [](GroupRef, PlayerRef p) { return p.score; }),
    realRule(2, HI, 5, true, 3, [](GroupRef, PlayerRef p) { return p.minorbalance(); }),
    realRule(3, HI, 5, true, 4, [](GroupRef, PlayerRef p) { return p.minorfor; }),
    realRule(4, HI, 5, true, 5, [](GroupRef, PlayerRef p) { return p.minoragainst; }),
    realRule(5, HI, 5, true, 6, [](GroupRef, PlayerRef p) { return p.subminorbalance(); }),
    realRule(6, HI, 5, true, 7, [](GroupRef, PlayerRef p) { return p.subminorfor; }),
    realRule(7, HI, 5, true, 8, [](GroupRef, PlayerRef p) { return p.subminoragainst; }),
    realRule(8, HI, 5, true, 9, [](GroupRef g, PlayerRef p) { return p.plainScore(rs(g)); }),
    realRule(9, HI, 5, true, 10, [](GroupRef, PlayerRef p) { return p.barescore; }),
    realRule(10, HI, 5, true, 11, [](GroupRef, PlayerRef p) { return p.kzrVariantScr(); }),
    realRule(11, HI, 5, true, 12, [](GroupRef, PlayerRef p) { return p.kzrValueScr(); }),
    realRule(12, HI, 5, true, -1, [](GroupRef, PlayerRef p) { return p.minorwhite; }),
    realRule(13, HI, 5, true, -1, [](GroupRef, PlayerRef p) { return p.minorblack; }),
    realRule(14, HI, 4, true, 17, [](GroupRef g, PlayerRef p) { return p.perc(rs(g)); }),
    realRule(15, HI, 4, true, 18, [](GroupRef g, PlayerRef p) { return p.ovdperc(rs(g)); }),
    realRule(16, HI, 4, true, 20, [](GroupRef g, PlayerRef p) { return p.moyenne(rs(g)); }),
    realRule(17, HI, 5, true, 26, [](GroupRef, PlayerRef p) { return p.altscore; }),
    pairRule(18, HI, 27, directScore),
    pairRule(19, HI, 28, directBalance),
    pairRule(20, HI, 29, directFor),
    pairRule(21, HI, 30, directAgainst),
    pairRule(22, HI, 31, directPlus),
    realRule(23, HI, 4, true, 32, [](GroupRef, PlayerRef p) { return p.bhlz; }),
    realRule(24, HI, 4, true, 33, [](GroupRef, PlayerRef p) { return p.sb; }),
    realRule(25, HI, 4, true, 35, [](GroupRef, PlayerRef p) { return p.medianBhlz(); }),
    realRule(26, HI, 4, true, 37, [](GroupRef, PlayerRef p) { return p.modifiedMedian(); }),
    realRule(27, HI, 4, true, 38, [](GroupRef, PlayerRef p) { return p.bhlzMinusWorst(); }),
    realRule(28, HI, 4, true, 40, [](GroupRef, PlayerRef p) { return p.sbteam; }),
    realRule(29, HI, 4, true, 41, [](GroupRef, PlayerRef p) { return p.bhlzSum; }),
    realRule(30, HI, 5, true, 36, [](GroupRef, PlayerRef p) { return p.progressiveScore; }),
    pairRule(31, HI, -1, progressiveCut),
    realRule(32, HI, 5, true, 39, [](GroupRef, PlayerRef p) { return p.koyascore; }),
    pairRule(33, HI, -1, previousScore),
    integerRule(34, HI, 65, [](GroupRef, PlayerRef p) { return int64_t(p.displayActRating()); }),
    integerRule(35, HI, 67, [](GroupRef, PlayerRef p) { return int64_t(p.startRating()); }),
    integerRule(36, HI, 68, [](GroupRef, PlayerRef p) { return int64_t(p.initrating); }),
    integerRule(37, HI, 69, [](GroupRef, PlayerRef p) { return int64_t(p.altrating); }),
    integerRule(38, HI, 66, [](GroupRef, PlayerRef p) { return int64_t(p.displayTPR()); }),
    realRule(39, HI, 3, true, 70, [](GroupRef, PlayerRef p) { return p.avgopprtg(); }),
    integerRule(40, HI, 74, [](GroupRef, PlayerRef p) { return int64_t(p.rtgdif()); }),
    realRule(41, HI, 3, true, 78, [](GroupRef, PlayerRef p) { return p.wwe(); }),
    integerRule(42, HI, 75, [](GroupRef, PlayerRef p) { return int64_t(p.tprrtgdif()); }),
    integerRule(43, HI, 49, [](GroupRef, PlayerRef p) { return int64_t(p.wins); }),
    integerRule(44, HI, 50, [](GroupRef, PlayerRef p) { return int64_t(p.draws); }),
    integerRule(45, HI, 51, [](GroupRef, PlayerRef p) { return int64_t(p.losses); }),
    integerRule(46, HI, 52, [](GroupRef, PlayerRef p) { return int64_t(p.wins) - p.losses; }),
    integerRule(47, LO, 44, [](GroupRef g, PlayerRef p) { return int64_t(p.plays(rs(g))); }),
    integerRule(48, HI, 45, [](GroupRef, PlayerRef p) { return int64_t(p.whiteGames); }),
    integerRule(49, HI, 46, [](GroupRef, PlayerRef p) { return int64_t(p.blackGames); }),
    integerRule(50, LO, 47, [](GroupRef, PlayerRef p) { return int64_t(p.colbalance); }),
    integerRule(51, HI, 59, [](GroupRef, PlayerRef p) { return int64_t(p.externs); }),
    realRule(52, HI, 5, true, 61, [](GroupRef, PlayerRef p) { return p.extpoints; }),
    integerRule(53, LO, 79, [](GroupRef, PlayerRef p) { return int64_t(p.pool); }),
    integerRule(54, HI, 80, [](GroupRef, PlayerRef p) { return int64_t(p.floats()); }),
    integerRule(55, LO, 0, [](GroupRef, PlayerRef p) { return int64_t(p.rank); }),
    integerRule(56, LO, 81, [](GroupRef, PlayerRef p) { return int64_t(p.randnr); }),
    integerRule(57, LO, 85, [](GroupRef, PlayerRef p) { return int64_t(p.index); }),
    textRule(58, 93, [](GroupRef, PlayerRef p) { return p.sortName(); }),
    integerRule(59, LO, 86, [](GroupRef, PlayerRef p) { return int64_t(p.pairingnr); }),
    integerRule(60, LO, 87, [](GroupRef g, PlayerRef p) { return int64_t(p.catList.firstCat(g.comp().categoryOwner())); }),
    integerRule(61, HI, 92, [](GroupRef g, PlayerRef p) { return int64_t(g.comp().titleValue(p.title)); }),
};

const CritRule kInternalCrits[] = {
    integerRule(100, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.downfloatAble); }),
    integerRule(101, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.upfloatAble); }),
    integerRule(102, HI, -1, [](GroupRef g, PlayerRef p) { return int64_t(floatedLately(g, p.lastDownFloat)); }),
    integerRule(103, HI, -1, [](GroupRef g, PlayerRef p) { return int64_t(floatedLately(g, p.lastUpFloat)); }),
    integerRule(104, LO, -1, [](GroupRef g, PlayerRef p) { return int64_t(p.dueColor(g.ptref)); }),
    integerRule(105, HI, -1, [](GroupRef g, PlayerRef p) { return int64_t(p.dueColor(g.ptref)); }),
    equalRule(106, -1),
    integerRule(107, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.isUpFloat()); }),
    integerRule(108, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.isDownFloat()); }),
    realRule(109, HI, 3, true, -1, [](GroupRef, PlayerRef p) { return double(p.dubovrating()); }),
    realRule(110, HI, 3, true, -1, [](GroupRef, PlayerRef p) { return p.rtg2tpr(); }),
    realRule(111, HI, 3, true, -1, [](GroupRef, PlayerRef p) { return p.avgrtgtpr(); }),
    realRule(112, HI, 5, true, -1, [](GroupRef, PlayerRef p) { return p.rtg2scr(); }),
    realRule(113, HI, 5, true, -1, [](GroupRef, PlayerRef p) { return p.bhlz * p.score; }),
    realRule(114, HI, 5, true, -1, [](GroupRef, PlayerRef p) { return p.medianBhlz() * p.score; }),
    realRule(115, LO, 3, true, 73, [](GroupRef, PlayerRef p) { return p.kfactor(); }),
    textRule(120, -1, [](GroupRef g, PlayerRef p) { return g.comp().teamName(p.team); }),
    integerRule(121, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.gender); }),
    realRule(122, LO, 2, false, -1, [](GroupRef, PlayerRef p) { return p.dateOfBirth; }),
    textRule(123, -1, [](GroupRef, PlayerRef p) { return p.countryName(); }),
    textRule(124, -1, [](GroupRef, PlayerRef p) { return p.city; }),
    pairRule(125, LO, -1, paddedId),
    textRule(126, -1, [](GroupRef, PlayerRef p) { return p.federation(-1); }),
    integerRule(127, HI, -1, [](GroupRef, PlayerRef p) { return int64_t(p.initRatedGames); }),
    integerRule(128, LO, -1, [](GroupRef, PlayerRef p) { return int64_t(p.defaultstatus); }),
};
// clang-format on

// Row of each id, by id.
struct Index
{
    std::array<const CritRule*, 129> rows {};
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
    if (DialogForm)
        DialogForm->runFatal(msg);
    return false;
}

} // namespace

const CritRule* critRule(int id)
{
    static const Index index;
    if (id < 0 || id >= int(index.rows.size()))
        return nullptr;
    return index.rows[size_t(id)];
}
