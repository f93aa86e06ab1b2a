#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST_F(GroupEditTest, NamesSortWithoutCaseAndTiesByIndex)
{
    addPlayers({ "b", "A", "a", "é", "B", "f", "e" });
    g.sortnames();
    EXPECT_EQ(g.namerank, (IntArray { 1, 2, 0, 4, 6, 3, 5 }));
    for (int i = 0; i < g.nrplayers(); ++i)
        EXPECT_EQ(g.players[size_t(g.namerank[size_t(i)])]->nrank, i);
    // The comparison outside a sort gives what the sort used.
    EXPECT_LT(g.qcompare(1, 2, SORT_NAME, 0), 0);
    EXPECT_GT(g.qcompare(2, 1, SORT_NAME, 0), 0);
    EXPECT_LT(g.qcompare(6, 3, SORT_NAME, 0), 0);
    EXPECT_EQ(g.qcompare(4, 4, SORT_NAME, 0), 0);
}

TEST_F(GroupEditTest, NamesSortByTheSortName)
{
    comp.sortNameFormat = 2;
    addPlayers({ "Berg", "Aalst" });
    g.players[0]->firstName = "Anna";
    g.players[1]->firstName = "Zoe";
    g.sortnames();
    EXPECT_EQ(g.namerank, (IntArray { 1, 0 }));
    g.players[0]->famName = "Aalst";
    g.sortnames();
    EXPECT_EQ(g.namerank, (IntArray { 0, 1 }));
}

TEST_F(GroupEditTest, PairingNumberArrayFromThePlayers)
{
    addPlayers({ "A", "B", "C" });
    g.players[0]->pairingnr = 2;
    g.players[1]->pairingnr = 0;
    g.players[2]->pairingnr = 1;
    g.pairingnr.clear();
    g.rebuildPairingNr();
    EXPECT_EQ(g.pairingnr, (IntArray { 1, 2, 0 }));
    g.players[2]->pairingnr = 7; // out of range: leaves its place as it was
    g.rebuildPairingNr();
    EXPECT_EQ(g.pairingnr, (IntArray { 1, 2, 0 }));
}

TEST_F(GroupEditTest, SortednessInIndexAndPairingNumberOrder)
{
    EXPECT_TRUE(g.isSorted(SORT_PAIRING_NUMBER, 0, 0));
    addPlayers({ "C" });
    EXPECT_TRUE(g.isSorted(SORT_NAME, 0, 1));
    addPlayers({ "A", "B" });
    g.players[0]->pairingnr = 2;
    g.players[1]->pairingnr = 0;
    g.players[2]->pairingnr = 1;
    // Index order C A B; pairing-number order A B C.
    EXPECT_FALSE(g.isSorted(SORT_NAME, 0, 0));
    EXPECT_TRUE(g.isSorted(SORT_NAME, 0, 1));
    EXPECT_FALSE(g.isSorted(SORT_PAIRING_NUMBER, 0, 0));
    EXPECT_TRUE(g.isSorted(SORT_PAIRING_NUMBER, 0, 1));
    EXPECT_TRUE(g.isSorted(SORT_INDEX, 0, 0));
    EXPECT_FALSE(g.isSorted(SORT_INDEX, 0, 1));
    // Equal names follow the index: A A B sorted in index order; in
    // pairing-number order (A of index 1, B, A of index 0) not.
    g.players[0]->famName = "A";
    EXPECT_TRUE(g.isSorted(SORT_NAME, 0, 0));
    EXPECT_FALSE(g.isSorted(SORT_NAME, 0, 1));
    g.players[2]->famName = "A";
    EXPECT_FALSE(g.isSorted(SORT_NAME, 0, 1)); // index 1 before index 0 among equals
}

TEST_F(GroupEditTest, QuicksortOfARangeByPairingNumber)
{
    addPlayers({ "A", "B", "C", "D", "E" });
    const int pn[] = { 4, 0, 3, 1, 2 };
    for (int i = 0; i < 5; ++i)
        g.players[size_t(i)]->pairingnr = pn[i];
    std::vector<int> list { 0, 1, 2, 3, 4 };
    g.qsort(list, 1, 3, SORT_PAIRING_NUMBER, 0);
    EXPECT_EQ(list, (std::vector<int> { 0, 1, 3, 2, 4 }));
    g.qsort(list, -5, 99, SORT_PAIRING_NUMBER, 0);
    EXPECT_EQ(list, (std::vector<int> { 1, 3, 4, 2, 0 }));
    g.qsort(list, 0, 4, SORT_NAME, 0);
    EXPECT_EQ(list, (std::vector<int> { 0, 1, 2, 3, 4 }));
}

} // namespace
