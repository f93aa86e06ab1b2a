// The player orders of a group other than the standings, and the keeping
// of the standings and their history.

#include "competition/compgroup.h"
#include "foundation/dialogform.h"
#include "foundation/rankcriteria.h"
#include "records/competitionview.h"
#include "records/pairingview.h"
#include "records/plround.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

} // namespace

// ---------------------------------------------------------------- other orders

void CompGroup::sortOrder(IntArray& list, GroupSort method, int p, int Player::*field)
{
    // The list restarts from index order on each call, so its earlier contents cannot influence
    // how the quicksort leaves ties.
    const int n = nrplayers();
    list.resize(size_t(n));
    std::iota(list.begin(), list.end(), 0);
    // After the sort the list maps place to player, and the loop stores the inverse in the given
    // field: a list of 2, 0, 1 gives player 2 place 0, player 0 place 1 and player 1 place 2.
    qsort(list, 0, n - 1, method, p);
    for (int i = 0; i < n; ++i)
        players[size_t(list[size_t(i)])].get()->*field = i;
}

void CompGroup::sortKzrValue()
{
    sortOrder(valuerank, SORT_VALUE_SCORE, 0, &Player::valuerank);
}

void CompGroup::sortTitlesInKzrValue()
{
    // Fills the same list and field as sortKzrValue, so whichever of the two ran last determines
    // the value rank.
    sortOrder(valuerank, SORT_TITLE, 0, &Player::valuerank);
}

void CompGroup::sortKzrVariant()
{
    sortOrder(variantrank, SORT_VARIANT_SCORE, 0, &Player::variantrank);
}

void CompGroup::sortRatings()
{
    sortOrder(ranking, SORT_START_RATING, int(rankcrit::PlayerNumber), &Player::rank);
}

void CompGroup::sortPairingNr()
{
    // Without pairing numbers the players' own order is theirs.
    sortOrder(pairingnr, comp().usePairingNumbers() ? SORT_START_RATING : SORT_INDEX, int(rankcrit::PairingNumber),
        &Player::pairingnr);
}

void CompGroup::sortPairingRank()
{
    const CompetitionView& c = comp();
    switch (c.pairingsyst) {
    case SYSTEM_SWISS:
    case SYSTEM_AMSTERDAM:
        sortOrder(pairingrank, scoreGroupSortMethod(true), c.getPairingOrder(), &Player::pairingrank);
        return;
    case SYSTEM_AMALFI:
        if (c.amalfiUsePairingOrder)
            sortOrder(pairingrank, SORT_RANK_ORDER, c.getPairingOrder(), &Player::pairingrank);
        else
            sortOrder(pairingrank, SORT_AMALFI, 0, &Player::pairingrank);
        return;
    case SYSTEM_KNOCKOUT:
        sortOrder(pairingrank, SORT_START_RATING, int(rankcrit::PlayerNumber), &Player::pairingrank);
        return;
    default:
        // The remaining systems pair in standings order, so ranking and each player's rank must be
        // up to date before this runs; nothing is sorted here. The resize keeps the list at one
        // entry per player even if ranking had another length.
        pairingrank = ranking;
        pairingrank.resize(size_t(nrplayers()));
        for (const auto& p : players)
            p->pairingrank = p->rank;
        return;
    }
}

void CompGroup::sortPosDifRank(PairingView* pt)
{
    const int n = nrplayers();
    posdifrank.resize(size_t(n));
    std::iota(posdifrank.begin(), posdifrank.end(), 0);
    qsort(posdifrank, 0, n - 1, SORT_POSITION_DIFFERENCE, comp().maxPosDifType);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        Player& p = *players[size_t(posdifrank[size_t(i)])];
        // The number stored is the count of counted players placed earlier, not the place in the
        // list. Someone left out of the count shares the number of whoever follows: with three
        // players and the middle one uncounted, the numbers are 0, 1, 1. Without a pairing view
        // everybody counts.
        p.posdifrank = count;
        if (!pt || comp().posDifCountAll || pt->avail(p.index) == 0)
            ++count;
    }
}

bool CompGroup::sortPlayers(int crit)
{
    // Player-list column (TXT_PLC) -> sort method and the criterion its
    // parameter names (None: the method takes no criterion).
    struct ColumnSort
    {
        int column;
        GroupSort method;
        rankcrit::RankingCriterion p;
    };
    constexpr GroupSort byCrit = SORT_BY_CRIT_THEN_NUMBER;
    // clang-format off
    static constexpr ColumnSort kSorts[] = {
        { 1, SORT_NAME, rankcrit::None },  // "Name"
        { 2, byCrit, rankcrit::PlayerId },  // "ID"
        { 3, byCrit, rankcrit::Gender },  // "Gender"
        { 4, SORT_TITLE, rankcrit::None },  // "Title"
        { 5, byCrit, rankcrit::TeamName },  // "Team"
        { 6, byCrit, rankcrit::Category },  // "Category"
        { 7, byCrit, rankcrit::DateOfBirth },  // "Date of birth"
        { 8, byCrit, rankcrit::Country },  // "Country"
        { 9, byCrit, rankcrit::Federation },  // "Federation"
        { 10, byCrit, rankcrit::City },  // "City"
        { 13, SORT_PAIRING_NUMBER, rankcrit::None },  // "Pairing number"
        { 14, SORT_START_RATING, rankcrit::PlayerNumber },  // "Start rating"
        { 15, byCrit, rankcrit::InitRatedGames },  // "Rated games"
        { 16, SORT_INIT_RATING, rankcrit::PlayerNumber },  // "Init rating"
        { 17, SORT_ALT_RATING, rankcrit::PlayerNumber },  // "Alt rating"
        { 18, byCrit, rankcrit::KFactor },  // "K factor"
        { 20, byCrit, rankcrit::DefaultStatus },  // "Status"
    };
    // clang-format on
    const auto* s
        = std::find_if(std::begin(kSorts), std::end(kSorts), [crit](const ColumnSort& c) { return c.column == crit; });
    // A column missing from the table, such as 11, 12 or 19, leaves the players as they are, and
    // the caller learns this from the false result.
    if (s == std::end(kSorts))
        return false;
    // The sort works on a list of indexes because the comparisons look players up by index; the
    // players themselves are rearranged only afterwards, by sortPlayersToList.
    std::vector<int> list(players.size());
    std::iota(list.begin(), list.end(), 0);
    qsort(list, 0, nrplayers() - 1, s->method, int(s->p));
    sortPlayersToList(list);
    return true;
}

GroupSort CompGroup::scoreGroupSortMethod(bool fromtop) const
{
    switch (comp().pairingsyst) {
    case SYSTEM_SWISS:
        switch (comp().swsvariant) {
        case SWISS_DUTCH:
            return fromtop ? SORT_SCORE_GROUP_TOP_DOWN : SORT_SCORE_GROUP_BOTTOM_UP;
        case SWISS_BUCHHOLZ:
            return fromtop ? SORT_BHLZ_REST_TOP_DOWN : SORT_BHLZ_REST_BOTTOM_UP;
        default:
            return fromtop ? SORT_RANK : SORT_RANK_REVERSED;
        }
    case SYSTEM_AMSTERDAM:
        return fromtop ? SORT_AMSTERDAM_TOP_DOWN : SORT_AMSTERDAM_BOTTOM_UP;
    default:
        return fromtop ? SORT_RANK : SORT_RANK_REVERSED;
    }
}

void CompGroup::calcPrimaryScores(int order)
{
    for (const auto& p : players)
        p->primaryScore = p->getPrimaryValue(order);
}

bool CompGroup::isSorted(GroupSort method, int order, int mode)
{
    std::vector<int> seq(players.size());
    std::iota(seq.begin(), seq.end(), 0);
    // Mode 1 checks the players in pairing number order, with equal numbers staying in index
    // order; other modes check them as they stand in the group.
    if (mode == 1)
        std::stable_sort(seq.begin(), seq.end(),
            [&](int a, int b) { return players[size_t(a)]->pairingnr < players[size_t(b)]->pairingnr; });
    // Comparing neighbours is enough for a consistent ordering. Ties pass, and a group of no or
    // one player counts as sorted.
    for (size_t i = 1; i < seq.size(); ++i)
        if (qcompare(seq[i - 1], seq[i], method, order) > 0)
            return false;
    return true;
}

void CompGroup::sortnames()
{
    namerank.resize(size_t(nrplayers()));
    std::iota(namerank.begin(), namerank.end(), 0);
    qsort(namerank, 0, nrplayers() - 1, SORT_NAME, 0);
    for (int i = 0; i < nrplayers(); ++i)
        players[size_t(namerank[size_t(i)])]->nrank = i;
}

void CompGroup::rebuildPairingNr()
{
    pairingnr.resize(size_t(nrplayers()));
    // Rebuilds the list from the numbers held by the players, the reverse of what sortOrder does.
    // Numbers out of range are skipped, and a place that nobody claims keeps the entry it had.
    for (const auto& p : players)
        if (p->pairingnr >= 0 && p->pairingnr < nrplayers())
            pairingnr[size_t(p->pairingnr)] = p->index;
}

// ---------------------------------------------------------------- ranks

void CompGroup::saveRanks(IntArray& list) const
{
    const int n = nrplayers();
    // A place that no player's rank fills stays 0. With three players ranked 0, 1 and -1 the
    // result is 0, 1, 0, which restoreRanks refuses because player 0 appears twice.
    list.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const int r = players[size_t(i)]->rank;
        if (r >= 0 && r < n)
            list[size_t(r)] = i;
    }
}

void CompGroup::restoreRanks(const IntArray& list)
{
    const int n = nrplayers();
    // The whole list is checked before anything is written, so a refused one leaves ranking and
    // the ranks untouched. The right length, indexes in range and no repeats together mean that
    // each player appears exactly once.
    bool ok = int(list.size()) == n;
    if (ok) {
        std::vector<bool> seen(size_t(n), false);
        for (int p : list) {
            if (p < 0 || p >= n || seen[size_t(p)]) {
                ok = false;
                break;
            }
            seen[size_t(p)] = true;
        }
    }
    if (!ok) {
        if (DialogForm)
            DialogForm->runFatal("RestoreRanks length error");
        return;
    }
    ranking = list;
    for (int i = 0; i < n; ++i)
        players[size_t(list[size_t(i)])]->rank = i;
}

double CompGroup::plscrrd(int pl, int rd) const
{
    if (pl < 0 || pl >= int(plival.size()))
        return 0;
    // A negative round asks for the initial value, the base from which round 0 is counted.
    if (rd < 0)
        return plival[size_t(pl)];
    if (pl >= int(plscr.size()) || rd >= int(plscr[size_t(pl)].size()))
        return 0;
    const RealArray& s = plscr[size_t(pl)];
    // The stored scores are running totals, so a round's own score is the difference from the
    // total before it. With an initial value of 1 and totals 2 and 2.5, round 0 gives 1 and round
    // 1 gives 0.5.
    return s[size_t(rd)] - (rd > 0 ? s[size_t(rd - 1)] : plival[size_t(pl)]);
}

int CompGroup::lastResetRound(int rd) const
{
    // Searches backwards from rd, capped at the last round: with five rounds, rd 9 starts at 4.
    // Round 0 needs no test, as 0 is also the answer when no reset is found.
    for (int r = std::min(rd, nrrounds() - 1); r >= 1; --r)
        if (rounds[size_t(r)]->resetScores)
            return r;
    return 0;
}
