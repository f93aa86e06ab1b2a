// The player orders of a group that need no standings: the name order, the
// pairing-number array, and the quicksort that every order of players runs
// through.

#include "competition/compgroup.h"
#include "foundation/qsort.h"
#include "foundation/tools.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int SORT_INDEX = 8;
constexpr int SORT_NAME = 11;
constexpr int SORT_PAIRINGNR = 50;

} // namespace

// A list of player indices sorted by the group's sort methods: elements are
// the list's positions, compared as the players they hold.
class PlayerListSort : public QSortable
{
public:
    PlayerListSort(CompGroup& g, std::vector<int>& list)
        : grp(g)
        , list(list)
    {
    }
    int qcompare(int a, int b, int key, int order) override
    {
        return grp.qcompare(list[size_t(a)], list[size_t(b)], key, order);
    }
    void qswap(int a, int b, int) override
    {
        std::swap(list[size_t(a)], list[size_t(b)]);
    }
    void qprepare(int key, int, int, int) override
    {
        grp.prepareSort(key);
    }
    void qrelease() override
    {
        grp.releaseSort();
    }

private:
    CompGroup& grp;
    std::vector<int>& list;
};

// The name comparison folds both names on every call; a sort of many players
// folds each name once and compares ranks, which give the same answers.
void CompGroup::prepareSort(int method)
{
    if (method != SORT_NAME)
        return;
    std::vector<std::string> names;
    names.reserve(players.size());
    for (const auto& p : players)
        names.push_back(p->sortName());
    m_nameRanks = std::make_unique<TextRanks>();
    m_nameRanks->build(0, nrplayers() - 1, [&](int i) -> const std::string& { return names[size_t(i)]; });
}

void CompGroup::releaseSort()
{
    m_nameRanks.reset();
}

int CompGroup::qcompare(int a, int b, int crit, int)
{
    int c = 0;
    switch (crit) {
    case SORT_NAME:
        if (m_nameRanks)
            c = m_nameRanks->compare(a, b);
        else if (player(a) && player(b))
            c = theTools.cmp(player(a)->sortName(), player(b)->sortName());
        break;
    case SORT_PAIRINGNR:
        if (player(a) && player(b))
            c = theTools.cmp(player(a)->pairingnr, player(b)->pairingnr);
        break;
    case SORT_INDEX:
    default:
        break;
    }
    return c != 0 ? c : theTools.cmp(a, b);
}

void CompGroup::qsort(std::vector<int>& list, int first, int last, int method, int p)
{
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    if (first >= last)
        return;
    PlayerListSort sorter(*this, list);
    Qsorter::qsort(sorter, method, p, first, last);
}

bool CompGroup::isSorted(int crit, int order, int mode)
{
    std::vector<int> seq(players.size());
    std::iota(seq.begin(), seq.end(), 0);
    if (mode == 1)
        std::stable_sort(seq.begin(), seq.end(),
            [&](int a, int b) { return players[size_t(a)]->pairingnr < players[size_t(b)]->pairingnr; });
    for (size_t i = 1; i < seq.size(); ++i)
        if (qcompare(seq[i - 1], seq[i], crit, order) > 0)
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
    for (const auto& p : players)
        if (p->pairingnr >= 0 && p->pairingnr < nrplayers())
            pairingnr[size_t(p->pairingnr)] = p->index;
}
