#pragma once

#include <string>
#include <vector>

// A rank order: a named, ordered list of ranking criteria (ids 0..61) that
// decides how the players of a group are placed; each criterion may be
// reversed. The competition keeps its rank orders in a list and refers to
// one by its index (mainorder, pairingorder, a rank layout's rankorder).
//
// Only what a new competition needs stands here so far: the fields and the
// default order. Editing, the queries of the standings and the "RankOrder"
// element come with the standings.
class rankOrder
{
public:
    // orderid := id, then setDefaultOrder.
    explicit rankOrder(int id);

    // No criteria, sgcrits 1, repeatCrits false; the name stays.
    void clearOrder();
    // clearOrder, then the criteria 1 "Score", 34 "Actual rating",
    // 23 "Buchholz", 24 "Sonneborn Berger", none reversed, and the name
    // "Order %d" with orderid + 1.
    void setDefaultOrder();
    // Appends a criterion, not reversed.
    void addCrit(int crit);

    int orderid; // index in the competition's list at creation; the default name and the ID written
    std::string name;
    std::vector<int> crits; // criterion ids in order of application; nrcrits of them
    std::string revs; // one '0' (normal) or '1' (reversed) per criterion
    int nrcrits = 0;
    int sgcrits = 1; // the first sgcrits criteria (at most nrcrits) define the score groups
    bool repeatCrits = false;
};
