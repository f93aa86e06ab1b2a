// The competition's list operations: adding and finding master data, the
// acceleration rules in use, rank layouts, and the lookups records make by index.

#include "competition/competition.h"
#include "foundation/tools.h"

namespace {

// Letter case does not count in names.
bool sameName(const std::string& a, const std::string& b)
{
    return theTools.cmp(a, b) == 0;
}

// The index of the last entry that matches, -1 when none: with several
// entries of one name, the newest wins.
template <class T, class Match> int lastMatch(const Competition::List<T>& list, Match match)
{
    // Counting down in int lets the loop end at -1. An empty list starts at -1, so the body never
    // runs and the result is -1.
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (match(*list[size_t(i)]))
            return i;
    return -1;
}

// The list takes ownership of the entry, and the result is its position. Callers build the entry
// with the current count before it is pushed, so the number it was given matches its place: with
// three entries present it is built with 3 and append returns 3.
template <class T> int append(Competition::List<T>& list, std::unique_ptr<T> entry)
{
    list.push_back(std::move(entry));
    return int(list.size()) - 1;
}

// Turns an index held by a record into a pointer, or null for -1 and for an index past the end.
// The list keeps ownership, so the pointer must not be kept across a removal of that entry.
template <class T> const T* entry(const Competition::List<T>& list, int idx)
{
    return idx >= 0 && size_t(idx) < list.size() ? list[size_t(idx)].get() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- adding

int Competition::addgroup()
{
    return append(groups, std::make_unique<CompGroup>(*this, nrgroups()));
}

// Besides its index, the new opponent is given the score type the competition has at that moment.
// extOpponentScoreType later reads the type from the opponent itself, not from the competition.
int Competition::addExtOpponent()
{
    return append(extOpponents, std::make_unique<ExtOpp>(nrextopponents(), extScoreType));
}

int Competition::addPeriod()
{
    return append(periods, std::make_unique<Period>(nrperiods()));
}

int Competition::addCategory()
{
    return append(categories, std::make_unique<Category>(nrcategories()));
}

int Competition::addGameType()
{
    return append(gameTypes, std::make_unique<GameType>(nrGameTypes()));
}

int Competition::addTitle()
{
    return append(titles, std::make_unique<Title>(nrtitles()));
}

// No check is made for a title of the same name. After a duplicate has been added, findTitle
// returns the newer one, because it searches from the end.
int Competition::addDefaultTitle(const std::string& pname, int pvalue)
{
    return append(titles, std::make_unique<Title>(nrtitles(), pname, pvalue));
}

// A new rule starts from the general kfactor, the same value getKFact falls back on when no rule
// applies.
int Competition::addKFact()
{
    return append(kfacts, std::make_unique<KFact>(nrKFacts(), kfactor));
}

int Competition::addAcceleration()
{
    return append(accelerations, std::make_unique<Acceleration>(nrAccelerations()));
}

int Competition::addTeam()
{
    return append(teams, std::make_unique<Team>(nrteams()));
}

int Competition::addVenue()
{
    return append(venues, std::make_unique<Venue>(nrVenues()));
}

int Competition::addTeamProhibited()
{
    return append(teamProhibiteds, std::make_unique<TeamProhibited>(nrTeamProhibiteds()));
}

int Competition::addCategoryProhibited()
{
    return append(categoryProhibiteds, std::make_unique<CategoryProhibited>(nrCategoryProhibiteds()));
}

int Competition::addCountryProhibited()
{
    return append(countryProhibiteds, std::make_unique<CountryProhibited>(nrCountryProhibiteds()));
}

int Competition::addRankOrder()
{
    return append(rankOrders, std::make_unique<rankOrder>(nrRankOrders(), this));
}

int Competition::addRankLayout()
{
    return append(rankLayouts, std::make_unique<rankLayout>(nrRankLayouts()));
}

// ---------------------------------------------------------------- finding

int Competition::findPeriod(const std::string& pname, bool add)
{
    int idx = lastMatch(periods, [&](const Period& p) { return sameName(p.name, pname); });
    // An entry is created only when the search missed and add is set. Without add a miss stays -1,
    // which callers must test before using the result as an index.
    if (idx < 0 && add) {
        idx = addPeriod();
        periods[size_t(idx)]->name = pname;
    }
    return idx;
}

int Competition::findCategory(const std::string& cname, bool add)
{
    int idx = lastMatch(categories, [&](const Category& c) { return sameName(c.name, cname); });
    if (idx < 0 && add) {
        idx = addCategory();
        categories[size_t(idx)]->name = cname;
    }
    return idx;
}

int Competition::findCategoryShortName(const std::string& sname, bool add)
{
    int idx = lastMatch(categories, [&](const Category& c) { return sameName(c.shortname, sname); });
    if (idx < 0 && add) {
        idx = addCategory();
        // The caller knows only the short name, so it serves as the full name too. The new
        // category can then be found through findCategory as well as through this method.
        categories[size_t(idx)]->name = sname;
        categories[size_t(idx)]->shortname = sname;
    }
    return idx;
}

void Competition::setCategoryName(int idx, const std::string& name)
{
    // An index outside the list is ignored silently, so the -1 of a failed search may be passed
    // in. The new name is not compared with those of the other categories.
    if (idx >= 0 && idx < nrcategories())
        categories[size_t(idx)]->name = name;
}

int Competition::findGameType(const std::string& name, bool add)
{
    int idx = lastMatch(gameTypes, [&](const GameType& g) { return sameName(g.name, name); });
    if (idx < 0 && add) {
        idx = addGameType();
        gameTypes[size_t(idx)]->name = name;
    }
    return idx;
}

int Competition::findTitle(const std::string& tname, bool add)
{
    int idx = lastMatch(titles, [&](const Title& t) { return sameName(t.name, tname); });
    if (idx < 0 && add) {
        idx = addTitle();
        titles[size_t(idx)]->name = tname;
    }
    return idx;
}

// Name and code are tested together in one pass from the end, so a name match has no priority over
// a code match. If team 0 is named "ABC" and team 3 has the code "ABC", the result is 3. A team
// added here gets the text as its name only; its code is not set.
int Competition::findTeam(const std::string& name, bool add)
{
    // An empty text must not find every team that has no code.
    int idx = lastMatch(
        teams, [&](const Team& t) { return sameName(t.name, name) || (!name.empty() && sameName(t.teamCode, name)); });
    if (idx < 0 && add) {
        idx = addTeam();
        teams[size_t(idx)]->name = name;
    }
    return idx;
}

int Competition::findVenue(const std::string& vname, bool add)
{
    int idx = lastMatch(venues, [&](const Venue& v) { return sameName(v.name, vname); });
    if (idx < 0 && add) {
        idx = addVenue();
        venues[size_t(idx)]->name = vname;
    }
    return idx;
}

// Equality is decided by samePair, not by a name, and there is no add option: the result is the
// newest matching pair or -1.
int Competition::findTeamProhibited(const TeamProhibited& p) const
{
    return lastMatch(teamProhibiteds, [&](const TeamProhibited& q) { return q.samePair(p); });
}

int Competition::findCategoryProhibited(const CategoryProhibited& p) const
{
    return lastMatch(categoryProhibiteds, [&](const CategoryProhibited& q) { return q.samePair(p); });
}

int Competition::findCountryProhibited(const CountryProhibited& p) const
{
    return lastMatch(countryProhibiteds, [&](const CountryProhibited& q) { return q.samePair(p); });
}

// ---------------------------------------------------------------- accelerations

int Competition::firstAcceleration(int rd) const
{
    // Unlike the name searches this one runs forward, so the earliest rule that applies to the
    // round wins and the order of the list matters. The -1 for no rule can go straight into
    // getAccel, which then gives 0.
    for (int i = 0; i < nrAccelerations(); ++i)
        if (accelerations[size_t(i)]->isApplicable(rd))
            return i;
    return -1;
}

// The rule is an index into the accelerations, such as firstAcceleration returns. The competition
// adds its own rounding setting, accelGroupRounding, so callers need not know it.
double Competition::getAccel(int rule, int nrPlayers, int pl) const
{
    const Acceleration* a = entry(accelerations, rule);
    return a ? a->getAccel(nrPlayers, pl, accelGroupRounding) : 0;
}

// The first rule in list order that applies decides, and later ones are not looked at. Where rules
// overlap, the narrower one must therefore stand first. The general kfactor is used when none
// applies.
double Competition::getKFact(const Rated& rt) const
{
    for (const auto& k : kfacts)
        if (k->appliesTo(rt))
            return k->getValue(rt);
    return kfactor;
}

// ---------------------------------------------------------------- rank layouts

int Competition::mainRanking() const
{
    for (int i = 0; i < nrRankLayouts(); ++i)
        if (rankLayouts[size_t(i)]->rankorder == mainorder)
            return i;
    // 0 is also the answer when no layout shows the main order, or when there are no layouts at
    // all, so it does not prove that layout 0 exists.
    return 0;
}

// No value means either that the order index is out of range or that the order has no criteria;
// the caller cannot tell which.
std::optional<rankcrit::RankingCriterion> Competition::firstCriterion(int order) const
{
    if (order < 0 || order >= nrRankOrders())
        return std::nullopt;
    const rankOrder& ro = *rankOrders[size_t(order)];
    if (ro.nrcrits > 0 && !ro.crits.empty())
        return ro.crits[0];
    return std::nullopt;
}

// The columns keep the order of the criteria: element i belongs to criterion i. An index outside
// the list gives an empty vector.
std::vector<std::optional<rcol::RankColumn>> Competition::rankOrderColumns(int order) const
{
    std::vector<std::optional<rcol::RankColumn>> columns;
    if (order < 0 || order >= nrRankOrders())
        return columns;
    const rankOrder& ro = *rankOrders[size_t(order)];
    for (int i = 0; i < ro.nrcrits; ++i)
        columns.push_back(rankOrder::critColumn(ro.crits[size_t(i)]));
    return columns;
}

// Hands out a reference to the competition's own settings, so later changes show through it and it
// must not outlive the competition.
const PlayerCardView& Competition::playerCard() const
{
    return plLayout;
}

// Brings the view back to the main ranking. A main order outside the list falls back to 0, and the
// layout is the first one that uses mainorder, as mainRanking finds it.
void Competition::resetRankingView()
{
    visibleOrder = mainorder >= 0 && mainorder < nrRankOrders() ? mainorder : 0;
    visibleLayout = mainRanking();
    screenRanking = visibleLayout;
}

// Answers whether a layout has to stay. remRankLayout does not ask this itself, so the caller must
// do so before removing.
bool Competition::rankLayoutInUse(int idx) const
{
    if (nrRankLayouts() < 2)
        return true; // the last layout always stays
    for (const auto& g : groups)
        if (g->rankLayoutInUse(idx))
            return true;
    return false;
}

// Returns idx whether or not anything was removed, so the result does not report success.
int Competition::remRankLayout(int idx)
{
    if (idx < 0 || idx >= nrRankLayouts())
        return idx;
    rankLayouts.erase(rankLayouts.begin() + idx);
    // The rankid of a layout must equal its position. After layout 1 of four is erased, the old 2
    // and 3 have moved to 1 and 2 and get those numbers; the layouts before idx keep theirs.
    for (int i = idx; i < nrRankLayouts(); ++i)
        rankLayouts[size_t(i)]->rankid = i;
    // Groups refer to layouts by index too, so each is told which one has gone.
    for (auto& g : groups)
        g->remRankLayout(idx);
    markChanged();
    return idx;
}

// ---------------------------------------------------------------- lookups of the records

std::string Competition::titleName(int idx) const
{
    // A record without a title, or with an index no longer in the list, gets an empty text instead
    // of a read outside the list. The lookups below work the same way.
    const Title* t = entry(titles, idx);
    return t ? t->name : std::string();
}

int Competition::titleValue(int idx) const
{
    const Title* t = entry(titles, idx);
    return t ? t->value : 0;
}

std::string Competition::teamName(int idx) const
{
    const Team* t = entry(teams, idx);
    return t ? t->name : std::string();
}

std::string Competition::teamCode(int idx) const
{
    const Team* t = entry(teams, idx);
    return t ? t->teamCode : std::string();
}

std::string Competition::venueName(int idx) const
{
    const Venue* v = entry(venues, idx);
    return v ? v->name : std::string();
}

std::string Competition::extOpponentName(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e ? e->name : std::string();
}

double Competition::extOpponentValue(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e ? e->value : 0;
}

double Competition::extOpponentScore(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e ? e->score : 0;
}

// A missing opponent gives -1 here, whereas the value, score and rating lookups give 0.
int Competition::extOpponentScoreType(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e ? e->extScoreType : -1;
}

// The rating comes from the opponent's effRating(), not straight from a stored field like the
// value and the score.
double Competition::extOpponentRating(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e ? e->effRating() : 0;
}

bool Competition::extOpponentCountsAsGame(int idx) const
{
    const ExtOpp* e = entry(extOpponents, idx);
    return e && e->countAsGame;
}

std::string Competition::gameTypeName(int idx) const
{
    const GameType* t = entry(gameTypes, idx);
    return t ? t->name : std::string();
}

std::string Competition::gameTypeShortName(int idx) const
{
    const GameType* t = entry(gameTypes, idx);
    return t ? t->shortname : std::string();
}
