/*
 * Lets a test fill plain vectors and then read back what a record did with its competition and
 * group. Categories, titles and teams are known by their position in their vector, and a lookup
 * outside it gives an empty string or a null pointer instead of failing. The group is built on a
 * reference to the competition, so declare the competition first. Calls that would change games or
 * the order of members are written down rather than carried out, and tests read them from the two
 * lists of the group.
 */
#pragma once

// A small competition and group for the tests of records, which link the
// records alone: TestCompetition answers what a record asks of its
// competition from plain lists of its own (categories are registered as the
// current category owner while it lives), TestGroup records every group
// operation a record calls and answers the others neutrally. Make them after
// the process-wide objects (AppTest), which the records read.

#include "foundation/category.h"
#include "records/competitionview.h"
#include "records/groupbase.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class TestCompetition : public CompetitionView, public CategoryOwner
{
public:
    // Held by pointer so that what category() hands out stays valid when a later addCategory()
    // makes the vector grow.
    std::vector<std::unique_ptr<Category>> categories;
    std::vector<std::string> titles;
    std::vector<std::string> teams;

    // Returns the index of the new category, which is also its position: the third one is
    // constructed with 2 and 3 - 1 = 2 is returned. The short name doubles as the name until
    // setCategoryName() changes it. Duplicates are not looked for here; findCategoryShortName()
    // does that before it adds.
    int addCategory(const std::string& shortname)
    {
        categories.push_back(std::make_unique<Category>(int(categories.size())));
        categories.back()->shortname = shortname;
        categories.back()->name = shortname;
        return int(categories.size()) - 1;
    }

    // --- CompetitionView
    int nrgroups() const override
    {
        return 1;
    }
    int nrperiods() const override
    {
        return 1;
    }
    int nrGameTypes() const override
    {
        return 0;
    }
    int nrtitles() const override
    {
        return int(titles.size());
    }
    int nrteams() const override
    {
        return int(teams.size());
    }
    int nrVenues() const override
    {
        return 0;
    }
    int nrextopponents() const override
    {
        return 0;
    }
    std::string titleName(int idx) const override
    {
        // The lower bound is tested before the cast, because a negative index would become a huge
        // size_t.
        return idx >= 0 && idx < nrtitles() ? titles[size_t(idx)] : std::string();
    }
    int titleValue(int) const override
    {
        return 0;
    }
    std::string teamName(int idx) const override
    {
        return idx >= 0 && idx < nrteams() ? teams[size_t(idx)] : std::string();
    }
    std::string teamCode(int) const override
    {
        return {};
    }
    std::string venueName(int) const override
    {
        return {};
    }
    std::string extOpponentName(int) const override
    {
        return {};
    }
    double extOpponentValue(int) const override
    {
        return 0;
    }
    double extOpponentScore(int) const override
    {
        return 0;
    }
    int extOpponentScoreType(int) const override
    {
        return -1;
    }
    double extOpponentRating(int) const override
    {
        return 0;
    }
    int firstAcceleration(int) const override
    {
        return -1;
    }
    double getAccel(int, int, int) const override
    {
        return 0;
    }
    // Gives -1 for an unknown short name unless add is set, in which case the category is appended
    // with the spelling asked for. With "Sen" and "U18" present, "u18" gives 1 and "U20" gives 2
    // with add, -1 without. The loop does not stop at a match, so the last of several equal names
    // wins.
    int findCategoryShortName(const std::string& sname, bool add) override
    {
        int found = -1;
        for (const auto& c : categories)
            if (sameTextIgnoringCase(c->shortname, sname))
                found = c->index;
        return found < 0 && add ? addCategory(sname) : found;
    }
    int nrcategories() const override
    {
        return int(categories.size());
    }
    // An index out of range is ignored. The short name stays as it was, so searches still find the
    // category by it.
    void setCategoryName(int idx, const std::string& name) override
    {
        if (idx >= 0 && idx < nrcategories())
            categories[size_t(idx)]->name = name;
    }
    int mainRanking() const override
    {
        return 0;
    }

    // --- CategoryOwner
    const CategoryOwner& categoryOwner() const override
    {
        return *this;
    }
    // The vector keeps ownership; callers get a pointer they may write through, although the
    // method is const.
    Category* category(int idx) const override
    {
        return idx >= 0 && idx < nrcategories() ? categories[size_t(idx)].get() : nullptr;
    }
    bool includeCatBelow() const override
    {
        return false;
    }
    bool recurseCategories() const override
    {
        return false;
    }

private:
    // Compares byte by byte, and the equal lengths keep b[i] in range. The casts matter because
    // std::tolower is undefined for negative char values, which bytes above 127 have where char is
    // signed.
    static bool sameTextIgnoringCase(const std::string& a, const std::string& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

class TestGroup : public GroupBase
{
public:
    explicit TestGroup(CompetitionView& comp, int idx = 0)
        : GroupBase(comp, idx)
    {
    }

    // Appends a player made as the group makes one; returns it.
    Player& addPlayer()
    {
        // The number is taken before the player is stored, so it counts the players already there.
        // The returned reference survives further calls, since growth moves the pointers and not
        // the players.
        players.push_back(std::make_unique<Player>(*this, nrplayers()));
        return *players.back();
    }

    // The calls of the operations records make on their group, in order.
    std::vector<std::pair<int, int>> removedIndividualGames; // (playernr, indnr)
    // Kept apart from the removals, so the order between a swap and a removal cannot be read back,
    // only the order within each list.
    std::vector<std::tuple<int, int, int>> swappedIndividuals; // (pl, x, y)

    void removeIndividualGames(int playernr, int indnr) override
    {
        removedIndividualGames.emplace_back(playernr, indnr);
    }
    void swapIndividuals(int pl, int x, int y) override
    {
        swappedIndividuals.emplace_back(pl, x, y);
    }
    // Calls any two players equal; together with the empty qsort() below, an index list keeps the
    // order it came in.
    int qcompare(int, int, GroupSort, int) override
    {
        return 0;
    }
    void qsort(std::vector<int>&, int, int, GroupSort, int) override
    {
    }
    void calcranking(int, const std::vector<int>&, int, int) override
    {
    }
    int distinctiveCritInRank(int, int) override
    {
        return 0;
    }
    bool canChangePairing(int, int) const override
    {
        return true;
    }
    double getMcMahon(const Player&) const override
    {
        return 0;
    }
    // Everyone meets everyone once: a pool of 4 gives 4 * 3 / 2 = 6 games, a pool of 1 gives none.
    int gamesPerPool(int poolSize) const override
    {
        return poolSize * (poolSize - 1) / 2;
    }
    // The start-rating bounds as the group computes them; the stop tests
    // answer what the test sets.
    int minStartRating(bool) const override
    {
        // Zero means that no rated player has been found yet, so ratings of 0 or less are skipped:
        // 0, 1800 and 1500 give 1500. Without any rated player the result is ratmax.
        int m = 0;
        for (const auto& p : players)
            if (p->startRating() > 0 && (m == 0 || p->startRating() < m))
                m = p->startRating();
        return m > 0 ? m : comp().ratmax;
    }
    int maxStartRating(bool) const override
    {
        // Starting from 0 leaves out unrated players without a test of their own. With none rated
        // this gives ratmin while minStartRating() gives ratmax, so the two bounds are then the
        // wide ones swapped.
        int m = 0;
        for (const auto& p : players)
            m = std::max(m, p->startRating());
        return m > 0 ? m : comp().ratmin;
    }
    // Both are true at first; clear one to make the matching test below refuse every change,
    // whatever its size.
    bool acceptRatingChanges = true;
    bool acceptTPRChanges = true;
    bool acceptableRatingChange(double) const override
    {
        return acceptRatingChanges;
    }
    bool acceptableTPRChange(double) const override
    {
        return acceptTPRChanges;
    }
};
