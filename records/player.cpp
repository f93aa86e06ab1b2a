/*
 * Keeps one player of a group with his personal data, categories, default status, acceleration
 * values per round and, for a team, its members. The XML element is read and written through the
 * row table of playerRows(), with the competition as context. Setting a status or a single
 * category first compares with the present value and calls markChanged() only for a real change.
 * Members are addressed by position, so removing, exchanging and sorting them also tells the
 * group, which keeps its own data in step.
 */
#include "records/player.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/indexedlist.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/participant_rows.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The first n characters (code points) of s.
std::string firstChars(const std::string& s, int n)
{
    // Steps by whole characters, so the cut never falls inside a multi-byte one; a string shorter
    // than n comes back whole.
    size_t pos = 0;
    for (int i = 0; i < n && pos < s.size(); ++i)
        nextUtf8(s, pos);
    return s.substr(0, pos);
}

} // namespace

Player::Player(GroupBase& pgrp, int idx)
    : Rated(idx)
    , pairingnr(idx)
    , cgrp(pgrp)
{
}

Player::~Player() = default;

GroupBase& Player::pGroup() const
{
    return cgrp;
}

int Player::pTeam() const
{
    return team;
}

Player& Player::pPlayer() const
{
    return const_cast<Player&>(*this);
}

std::string Player::privacyName(int flag) const
{
    // The index counts from 0 and the shown number from 1: the player of index 4 appears as number
    // 5.
    return privacyApplies(flag) ? formatText(txt(TXT_DFLT_PLAYER), index + 1) : displayName();
}

void Player::copyFrom(const Player& p)
{
    // The index, the pairing number and the group are not copied: they belong to the place this
    // player has in his own group.
    playerId = p.playerId;
    altId = p.altId;
    firstName = p.firstName;
    prefix = p.prefix;
    famName = p.famName;
    initials = p.initials;
    protectPrivacy = p.protectPrivacy;
    initrating = p.initrating;
    initRatedGames = p.initRatedGames;
    altrating = p.altrating;
    kfact = p.kfact;
    corr = p.corr;
    corrfact = p.corrfact;
    defaultstatus = p.defaultstatus;
    dateOfBirth = p.dateOfBirth;
    countrycode = p.countrycode;
    city = p.city;
    gender = p.gender;
    title = p.title;
    catList.items = p.catList.items;
    team = p.team;
    emailAddress = p.emailAddress;
    phoneNumber = p.phoneNumber;
    postrun = p.postrun;
    link1 = p.link1;
    link2 = p.link2;
    link3 = p.link3;
    disregardResults = p.disregardResults;
    playerMemo.copyFrom(p.playerMemo);
    pict.copyfrom(p.pict);
    // Each member is copied into a newly made one behind those already present, so the two players
    // share no Individual objects.
    for (const auto& m : p.individuals)
        individuals[size_t(addIndividual())]->copyFrom(*m);
}

// --- the element

void Player::writePlayer(XmlWriter& x, SaveMode mode, int ofs)
{
    x.writetagstart("Player");
    writeRows(*this, x, playerRows(), { &comp(), mode, ofs });
    x.writetagend();
}

void Player::readPlayer(XmlReader& x)
{
    // The member rows append through addIndividual, so without clearing, reading into a used
    // record would add to its old members.
    individuals.clear();
    playerMemo.clear();
    readRecord(*this, x, playerRows(), { &comp() });
    finishParticipantRead(*this);
}

// --- categories

void Player::ConvertCategory(int cat)
{
    catList.setCat(comp().categoryOwner(), cat, true);
}

void Player::setCats(const std::string& s, bool oneLetterCats)
{
    CompetitionView& c = comp();
    // The text replaces the whole set of categories, it does not add to it.
    catList.items.clear();
    std::vector<std::string> tokens;
    if (oneLetterCats) {
        size_t pos = 0;
        while (pos < s.size()) {
            size_t start = pos;
            nextUtf8(s, pos);
            tokens.push_back(s.substr(start, pos - start));
        }
    } else {
        std::string token;
        // A token is stored only when a separator follows, so the added blank brings out the last
        // one. Separators in a row give no empty tokens: "A,;B" yields A and B.
        for (char ch : s + " ") {
            if (std::string_view(" ,;-+|").find(ch) != std::string_view::npos) {
                if (!trimmed(token).empty())
                    tokens.push_back(trimmed(token));
                token.clear();
            } else {
                token += ch;
            }
        }
    }
    for (const std::string& token : tokens) {
        // The lookup may add a category, which shows only in the count having grown. With a
        // maximum of 3 characters an unknown "Senior" is looked up as "Sen" and the new category
        // then gets the full token as its name.
        int before = c.nrcategories();
        int cat = c.findCategoryShortName(firstChars(token, c.maxCatShortNameLength), true);
        if (c.nrcategories() > before) {
            c.setCategoryName(cat, token);
            // A new category is a change of the competition, whoever set the text.
            c.markChanged();
        }
        catList.setCat(c.categoryOwner(), cat, true);
    }
}

void Player::setCategory(int cat, bool member)
{
    CompetitionView& c = comp();
    if (cat < 0 || cat >= c.nrcategories() || catList.hasCat(cat) == member)
        return;
    catList.setCat(c.categoryOwner(), cat, member);
    c.markChanged();
}

// --- default status

void Player::setDefaultStatus(int status)
{
    if (defaultstatus == status)
        return;
    defaultstatus = status;
    comp().markChanged();
}

int Player::defaultReason(int status)
{
    // Three blocks of statuses map to three blocks of reasons: 1 to 5 give 0 to 4, 6 to 10 give 10
    // to 14, and 11 to 13 give 7 to 9. Any other status, 0 included, gives -1.
    if (status >= 1 && status <= 5)
        return status - 1;
    if (status >= 6 && status <= 10)
        return status + 4;
    if (status >= 11 && status <= 13)
        return status - 4;
    return -1;
}

bool Player::acceptDefaultStatus(int status, bool fm)
{
    return !fm || isOneOf(status, { 0, 11, 12, 13 });
}

bool Player::isNoMem(int rd) const
{
    // The default status is only the starting point. A game in the round makes him a member, and
    // the absences are looked at last, so an applicable absence overrides both; with several the
    // last one decides.
    bool noMem = defaultstatus == PDS_NO_MEMBER;
    const Plround* r = cgrp.round(rd);
    if (!r)
        return noMem;
    for (const auto& g : r->games)
        if (g->whitenr == index || g->blacknr == index)
            noMem = false;
    for (const auto& a : r->absences)
        if (a->playernr == index && a->reason != ABS_NOT_APPLICABLE)
            noMem = a->reason == ABS_NO_MEMBER;
    return noMem;
}

// --- acceleration history

double Player::getAccelHist(int rd) const
{
    return rd >= 0 && rd < int(accelhist.size()) ? accelhist[size_t(rd)] : 0.0;
}

void Player::saveAccelHist(int rd, double value)
{
    if (rd < 0)
        return;
    const int n = int(accelhist.size());
    // Anything smaller than 1e-5 counts as zero. Saving 1.0 for round 5 in a history of 3 entries
    // enlarges it to 6, with 0.0 for rounds 3 and 4.
    if (std::fabs(value) >= 1e-5) {
        if (rd >= n)
            accelhist.resize(size_t(rd) + 1, 0.0);
        accelhist[size_t(rd)] = value;
    } else if (rd == n - 1) {
        // A zero at the end need not be stored, since getAccelHist gives 0.0 past the end. As rd
        // is not negative here, the list has at least one entry.
        accelhist.pop_back();
    } else if (rd < n) {
        accelhist[size_t(rd)] = 0;
    }
}

void Player::insAccelHist(int rd)
{
    // The new round takes over the value of the round it pushes back: 1, 2, 3 with rd 1 becomes 1,
    // 2, 2, 3.
    if (rd >= 0 && rd < int(accelhist.size()))
        accelhist.insert(accelhist.begin() + rd, accelhist[size_t(rd)]);
}

void Player::remAccelHist(int rd)
{
    if (rd >= 0 && rd < int(accelhist.size()))
        accelhist.erase(accelhist.begin() + rd);
}

// --- members

Individual* Player::individual(int idx) const
{
    return idx >= 0 && idx < nrIndividuals() ? individuals[size_t(idx)].get() : nullptr;
}

int Player::addIndividual()
{
    int n = nrIndividuals();
    individuals.push_back(std::make_unique<Individual>(*this, n));
    return n;
}

int Player::remIndividual(int idx)
{
    if (!individual(idx))
        return idx;
    // The games go first, while idx still denotes this member; after the erase the later members
    // move down one place and are renumbered.
    cgrp.removeIndividualGames(index, idx);
    individuals.erase(individuals.begin() + idx);
    renumberFrom(individuals);
    return idx;
}

void Player::swapIndividuals(int x, int y)
{
    // The group follows only when the exchange took place, otherwise its data would point to the
    // wrong members.
    if (exchangeEntries(individuals, x, y))
        cgrp.swapIndividuals(index, x, y);
}

void Player::sortIndividuals()
{
    std::vector<int> order(static_cast<size_t>(nrIndividuals()));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> rating;
    for (const auto& m : individuals)
        rating.push_back(m->startRating());
    // Highest rating first; the stable sort leaves members of equal rating in their present order.
    // Ratings 1800, 2000, 1900 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rating[size_t(a)] > rating[size_t(b)]; });
    sortIndividualsToList(order);
}

void Player::sortIndividualsToList(const std::vector<int>& values)
{
    const int n = nrIndividuals();
    if (int(values.size()) != n)
        return;
    // In this first pass pos only marks the values already seen. A value out of range or given
    // twice returns before anything has moved, so the sort runs on a true permutation or not at
    // all.
    std::vector<int> pos(static_cast<size_t>(n), -1); // original member -> its position now
    for (int j = 0; j < n; ++j) {
        int v = values[size_t(j)];
        if (v < 0 || v >= n || pos[size_t(v)] >= 0)
            return;
        pos[size_t(v)] = j;
    }
    std::vector<int> at(static_cast<size_t>(n)); // position -> original member there now
    std::iota(at.begin(), at.end(), 0);
    std::iota(pos.begin(), pos.end(), 0);
    // Position j gets the original member values[j] by single exchanges, so the group can follow
    // each. For members A, B, C and values 2, 0, 1 the first exchange gives C, B, A and the second
    // C, A, B. pos and at are updated each time because an exchange also moves the member that
    // stood at j.
    for (int j = 0; j < n; ++j) {
        int from = pos[size_t(values[size_t(j)])];
        if (from == j)
            continue;
        swapIndividuals(j, from);
        std::swap(at[size_t(j)], at[size_t(from)]);
        pos[size_t(at[size_t(j)])] = j;
        pos[size_t(at[size_t(from)])] = from;
    }
}

bool Player::hasIndividualRatings() const
{
    return std::any_of(individuals.begin(), individuals.end(), [](const auto& m) { return m->startRating() > 0; });
}

std::string Player::individualList(const std::string& sep) const
{
    std::string s;
    for (const auto& m : individuals) {
        // Relies on the first member having index 0; it is the one that gets no separator before
        // it.
        if (m->index > 0)
            s += sep;
        s += m->displayName();
    }
    return s;
}
