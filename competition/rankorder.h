#pragma once

#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"

#include <optional>
#include <string>
#include <vector>

class CompetitionView;
struct CompOptions;
template <class T> struct RecordRow;
class XmlReader;
class XmlWriter;

// A rank order: a named, ordered list of ranking criteria (RankingCriterion,
// ids 0..61, names TXT_CRIT; 0 is the empty criterion) that decides how the
// players of a group are placed: by the first criterion, ties by the second,
// and so on; each criterion may be reversed. The first sgcrits criteria also
// define the score groups of the pairing. The competition keeps its rank
// orders in a list and refers to one by its index (mainorder, pairingorder,
// a rank layout's rankorder).
//
// Invariant: crits has nrcrits entries and revs nrcrits characters; every
// operation below keeps them in step, reading a file included. sgcrits is not
// clamped to nrcrits: whoever reads it takes the smaller of the two.
//
// Index arguments name a position in the order. The editing operations
// (remCrit, swap, reverse, setReversed) change nothing at a position outside
// it.
//
// The order belongs to the competition whose list holds it (its owner): the
// editing operations mark that competition changed whenever they alter the
// order, so their callers never do. An order of no competition (owner null:
// a test's, a working copy) has nothing to mark.
class rankOrder
{
public:
    // orderid := id, then setDefaultOrder; the owner is not marked.
    explicit rankOrder(int id, CompetitionView* owner = nullptr);

    // The competition whose list now holds the order (the lists of a read
    // file move into the competition read into).
    void setOwner(CompetitionView* owner)
    {
        m_owner = owner;
    }

    // These two build an order and leave the owner's mark alone: a new order
    // is the building block of the ranking pages, which mark when they add
    // it, and a read order is part of a file read.
    // No criteria, sgcrits 1, repeatCrits false; the name stays.
    void clearOrder();
    // clearOrder, then the criteria 1 "Score", 34 "Actual rating",
    // 23 "Buchholz", 24 "Sonneborn Berger", none reversed, and the name
    // "Order %d" with orderid + 1.
    void setDefaultOrder();

    // --- editing: each marks the owner changed when it alters the order.
    // Appends a criterion id, not reversed.
    void addCrit(rankcrit::RankingCriterion crit);
    // Removes the criterion at position idx with its flag; later ones move up.
    void remCrit(int idx);
    // Exchanges two criteria with their flags; true, false when a position
    // lies outside the order.
    bool swap(int idxa, int idxb);
    // Toggles the reverse flag at idx; true, false outside the order.
    bool reverse(int idx);
    // Sets the reverse flag at idx; returns `reversed`.
    bool setReversed(int idx, bool reversed);

    // --- queries
    // The criterion at position cidx. At or beyond nrcrits: 59 "Pairing
    // number" when the competition uses pairing numbers, else 57 "Player
    // number", so every order ends, unstored, in a criterion no two players
    // share. A negative position gives 0, the empty criterion.
    rankcrit::RankingCriterion getCrit(int cidx, const CompOptions& comp) const;
    // The reverse flag at idx; false at or beyond nrcrits.
    bool isReversed(int idx) const;
    // Whether a larger value of getCrit(idx) is the better one
    // (critMaxIsBest), inverted when the criterion at idx is reversed.
    bool maxIsBest(int idx, const CompOptions& comp) const;
    // Whether the criterion id occurs in the order.
    bool hasCrit(rankcrit::RankingCriterion crit) const;
    // The n-th (from 0) criterion id of 0..61, in increasing order, that the
    // order does not hold (0 counts like any other); none when fewer remain.
    // The main window's list of available criteria shows exactly these.
    std::optional<rankcrit::RankingCriterion> avCrit(int n) const;
    // How many criteria of the order have a standings column (critColumn).
    int showAbleCrits() const;
    // The order holds a mutual-result criterion (18..22).
    bool useRepetitiveCrit() const;
    // The order holds a rating criterion (34, 38..42), a criterion on fixed
    // statistics (8, 14..17, 43..50) or a Buchholz-type criterion (23..29,
    // 32); the standings skip work that no criterion needs.
    bool dependsOnRating() const;
    bool dependsOnFixedValues() const;
    bool dependsOnBhlz() const;
    // At least one criterion, sgcrits exactly 1, and the first criterion 1
    // "Score" or 9 "Bare score", not reversed.
    bool isFideOrder() const;

    // --- fixed properties of criteria
    // False (lower ranks first) for 47 "Games", 53 "Pool", 55 "Rank",
    // 56 "Random", 57 "Player number", 58 "Name", 60 "Category", 61 "Title"
    // and the internal comparison ids 100, 101, 104, 107, 108 and 120..126;
    // true for every other id. This is its own table: it calls 50 "Color
    // balance" and 59 "Pairing number" higher-is-best although the standings
    // place the lower value first, and the game sorting relies on it as it is.
    static bool critMaxIsBest(rankcrit::RankingCriterion crit);
    // The standings column that shows a criterion; none for a criterion
    // without one (12, 13, 31, 33, ids outside the table). Read from the
    // criterion table (competition/critrule.h).
    static std::optional<rcol::RankColumn> critColumn(rankcrit::RankingCriterion crit);

    // --- the element "RankOrder"
    // ID, Name, NrSGCrits, one RankCrit per criterion (its file code through
    // MAP_CRIT), RevCrits, RepeatCrits.
    void writeOrder(XmlWriter& x) const;
    // Reads the element, the reader on its start tag: clearOrder, then the
    // children (ID skipped: the order's id is its place in the list being
    // read; a RankCrit code outside 0..61 is logged and gives criterion 0;
    // RevCrits replaces the flags as a whole; unknown children skipped and
    // logged); a missing end tag is reported as "XML error" and what was read
    // stays. Flags are then cut or filled up with '0' to one per criterion,
    // and any flag other than '1' reads as '0'. The owner's mark is left to
    // whoever reads the file.
    void readOrder(XmlReader& x);

    int orderid; // index in the competition's list at creation; the default name and the ID written
    std::string name;
    std::vector<rankcrit::RankingCriterion> crits; // in order of application; nrcrits of them
    std::string revs; // one '0' (normal) or '1' (reversed) per criterion
    int nrcrits = 0;
    int sgcrits = 1; // the first sgcrits criteria (at most nrcrits) define the score groups
    bool repeatCrits = false; // re-apply the mutual-result criteria inside every smaller tie group

private:
    // The element's children; its reader builds the order as clearOrder does.
    static const std::vector<RecordRow<rankOrder>>& elementRows();
    void appendCrit(rankcrit::RankingCriterion crit); // addCrit without the mark
    void markOwner();

    CompetitionView* m_owner; // not owned; null for an order of no competition
};
