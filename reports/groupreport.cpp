/*
 * Drives a rating report: it picks the groups and rounds, numbers the participants, runs the
 * checks and writes the text that the steps of a derived writer return. report goes through the
 * sections in the outer loop and the groups in the inner one, so participants of all groups come
 * before the first results. Running totals, the current round and the resolved range are members
 * that the steps read, so they must be set before each call. The participant passes collect a
 * player's round texts first and write them after StartPlayer, which can then print totals.
 */
#include "reports/groupreport.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/filewriter.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/document.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "reports/documentfactory.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// Every player's game of each round and subround, as getGameByPlayer finds
// it (the first in the round's order, and how many there are), from one pass
// over each round's games rather than one per player: a report of a large
// field would otherwise take time growing with its square.
class GamesByPlayer
{
public:
    // Sizes the table in a first pass over the rounds and fills it in a second. It keeps plain
    // pointers to the games, so it holds only while the group's games stay as they are;
    // reportByPlayer builds a fresh one for each call.
    explicit GamesByPlayer(const CompGroup& grp)
        : grp(grp)
    {
        for (const auto& p : grp.players)
            top = std::max(top, p->index + 1);
        // One table of all rounds: the slots of round r are firstSlot[r] up
        // to firstSlot[r + 1], one per subround, each a row of `top` players.
        const int rounds = std::max(grp.nrrounds(), 0);
        firstSlot.reserve(size_t(rounds) + 1);
        firstSlot.push_back(0);
        for (int r = 0; r < rounds; ++r) {
            const Plround* rd = grp.round(r);
            // Rounds with 1, 2 and 1 subrounds give firstSlot 0, 1, 3, 4. A missing round takes no
            // slots but still gets its entry, so that r remains a valid index.
            firstSlot.push_back(firstSlot.back() + (rd ? std::max(rd->gamesPerPlayerPerRound(), 0) : 0));
        }
        entries.assign(size_t(firstSlot.back()) * size_t(top), Entry());
        for (int r = 0; r < rounds; ++r) {
            if (!grp.round(r))
                continue;
            const int subrounds = firstSlot[size_t(r) + 1] - firstSlot[size_t(r)];
            for (const auto& g : grp.round(r)->games) {
                // A subround beyond the round's own slots would land in the rows of the next round
                // or past the end of the table.
                if (g->subround < 0 || g->subround >= subrounds)
                    continue;
                const size_t row = size_t(firstSlot[size_t(r)] + g->subround) * size_t(top);
                note(row, g->whitenr, g.get());
                // A game with the same number on both sides is noted once; twice would look like a
                // duplicate game and raise a warning.
                if (g->blacknr != g->whitenr)
                    note(row, g->blacknr, g.get());
            }
        }
    }

    // Returns the first game found, or null, and sets count to the number found. A request outside
    // the table is passed on to the group, so the answer is the same as without the table.
    Game* find(int pl, int rd, int srd, int& count) const
    {
        if (rd < 0 || rd + 1 >= int(firstSlot.size()) || srd < 0
            || srd >= firstSlot[size_t(rd) + 1] - firstSlot[size_t(rd)] || pl < 0 || pl >= top)
            return grp.getGameByPlayer(pl, rd, srd, count);
        // With the slots 0, 1, 3, 4 and top 10, player 3 in round 1, subround 1 is entry (1 + 1) *
        // 10 + 3 = 23.
        const Entry& e = entries[size_t(firstSlot[size_t(rd)] + srd) * size_t(top) + size_t(pl)];
        count = e.count;
        return e.first;
    }

private:
    struct Entry
    {
        Game* first = nullptr;
        int count = 0;
    };

    void note(size_t row, int pl, Game* g)
    {
        // Numbers that belong to no player of the group, such as a negative one for an empty side,
        // get no entry.
        if (pl < 0 || pl >= top)
            return;
        Entry& e = entries[row + size_t(pl)];
        // Later games only raise the count, which leads to the warning about a game that is not
        // unique.
        if (!e.first)
            e.first = g;
        ++e.count;
    }

    const CompGroup& grp;
    int top = 0;
    std::vector<int> firstSlot; // per round, and the end of the last
    std::vector<Entry> entries; // by slot, then player
};

// Absence reasons that count as absences of the player in the report totals:
// absent with message and no member.
bool countsAsReportedAbsence(int reason)
{
    return reason == 0 || reason == 4;
}

} // namespace

// Returns true when the file was written without warnings, and also when the type has no writer,
// in which case no file is made. An exception from report passes through to the caller.
bool GroupReport::createRatingReport(Competition& comp, CompGroup* group, const std::string& filename, int groupRep,
    int reportRange, int firstround, int lastround, DateTime firstDate, DateTime lastDate, int period, char datesep,
    int nameformat, int reportId)
{
    std::unique_ptr<GroupReport> w = createWriter(comp, groupRep);
    if (!w)
        return true;
    // The range fields are the input of resolveRange and must be set before report is called.
    w->reportRange = reportRange;
    w->firstRound = firstround;
    w->lastRound = lastround;
    w->firstDate = firstDate;
    w->lastDate = lastDate;
    w->period = period;
    w->datesep = datesep;
    w->nameformat = nameformat;
    w->reportId = reportId;
    w->report(filename, group);
    // Read before the reset, because the messages belong to the writer and go with it.
    const bool clean = w->warnings().empty();
    w.reset(); // shows the warnings
    return clean;
}

GroupReport::GroupReport(Competition& c, int tp)
    : reporttype(tp)
    , msg(txt(TXT_WARN_TOTAL), txt(TXT_WARN_TITLE), txt(TXT_WARN_POSSIBLE_REJECTION))
    , comp(c)
{
}

GroupReport::~GroupReport() = default;

int GroupReport::encoding() const
{
    return theSettings->encResRep;
}

uint32_t GroupReport::bits(std::initializer_list<int> numbers)
{
    uint32_t b = 0;
    // Each number sets its own bit: 0, 5 and 10 give 1 + 32 + 1024 = 1057. The numbers must lie
    // between 0 and 31 for the shift to be defined.
    for (int n : numbers)
        b |= uint32_t(1) << n;
    return b;
}

// The range is tested before the shift, so a number that is negative or above maxBit is simply not
// in the set.
static bool hasBit(uint32_t set, int n, int maxBit)
{
    return n >= 0 && n <= maxBit && (set & (uint32_t(1) << n)) != 0;
}

bool GroupReport::hasSection(int n) const
{
    return hasBit(reportSections, n, 1);
}

bool GroupReport::hasCheck(int n) const
{
    return hasBit(reportChecks, n, 14);
}

bool GroupReport::hasPar(int n) const
{
    return hasBit(reportPars, n, 3);
}

bool GroupReport::usePairingNumbers() const
{
    switch (reporttype) {
    case rtJavafo1:
    case rtJavafo2:
    case rtBbpPairings:
        return true;
    case rtCompetitionTrf:
        // Pairing numbers are used here except for an individuals' tournament with bit 2 of
        // trfOptions set, which is then reported by its members.
        return !(comp.isIndividualsTournament() && (comp.trfOptions & 2) != 0);
    default:
        return false;
    }
}

bool GroupReport::reportsMembers() const
{
    return comp.isIndividualsTournament() && !usePairingNumbers();
}

bool GroupReport::numbersByPairing() const
{
    if (usePairingNumbers())
        return true;
    // Broader than usePairingNumbers: these two types also number by pairing, but only when they
    // report players and not team members.
    return (reporttype == rtFide || reporttype == rtNetherlands) && !reportsMembers();
}

std::vector<Player*> GroupReport::reportOrder(CompGroup& grp) const
{
    std::vector<Player*> out;
    out.reserve(size_t(grp.nrplayers()));
    const bool byPairing = numbersByPairing();
    // A pairing list shorter than the player list yields -1 for the rest, and null players are
    // skipped. The result can thus be shorter than nrplayers, so callers count its entries.
    for (int i = 0; i < grp.nrplayers(); ++i)
        if (Player* pl = byPairing ? grp.player(i < int(grp.pairingnr.size()) ? grp.pairingnr[i] : -1) : grp.player(i))
            out.push_back(pl);
    return out;
}

const std::vector<std::string>& GroupReport::warnings() const
{
    return msg.messages();
}

int GroupReport::firstReportedIndex() const
{
    return std::max(firstGroup, 0);
}

int GroupReport::endReportedIndex() const
{
    // The end is exclusive and never below the first index, so an unset or reversed range gives no
    // groups instead of a negative count.
    return std::max(std::min(lastGroup, comp.nrgroups()), firstReportedIndex());
}

std::vector<CompGroup*> GroupReport::reportedGroups() const
{
    std::vector<CompGroup*> out;
    for (int i = firstReportedIndex(); i < endReportedIndex(); ++i)
        out.push_back(comp.groups[size_t(i)].get());
    return out;
}

CompGroup* GroupReport::firstReportedGroup() const
{
    const int first = firstReportedIndex();
    return first < endReportedIndex() ? comp.groups[size_t(first)].get() : nullptr;
}

// Resolves the groups, numbers and checks everything, and only then writes the text, section by
// section. The resolved range stays in the members afterwards.
void GroupReport::report(const std::string& filename, CompGroup* group)
{
    const bool members = reportsMembers();
    if (reportRange == rrSelectedGroup || reportRange == rrRounds) {
        // If group is null or not part of the competition, the range stays empty and the file
        // holds only what StartComp and EndComp return.
        firstGroup = 0;
        lastGroup = 0;
        for (int i = 0; i < comp.nrgroups(); ++i)
            if (group && comp.groups[size_t(i)].get() == group) {
                firstGroup = i;
                lastGroup = i + 1;
            }
    } else {
        firstGroup = 0;
        lastGroup = comp.nrgroups();
    }
    const std::vector<CompGroup*> groups = reportedGroups();
    unencodedNames.clear();

    std::unique_ptr<Document> doc = createDocument(filename, 1, " ", encoding());
    try {
        // Numbers are written with a point whatever the user's settings; the guard lasts until the
        // end of the try block.
        DecimalSeparatorGuard dot('.');
        checkComp();
        int start = 0;
        for (CompGroup* grp : groups) {
            // Numbers run on across groups: with 12 and 8 participants the second group starts at
            // 12, printed as 13. All groups are numbered before any text is written.
            start += assignReportNumbers(*grp, start);
            checkGroup(*grp);
            checkNames(*grp);
            checkGroupDiff(*groups.front(), *grp);
        }
        // StartComp has no group of its own, so the dates and rounds it sees are those of the
        // first one.
        if (!groups.empty())
            resolveRange(*groups.front());
        doc->writestring(StartComp());
        for (int section = 0; section <= 1; ++section) {
            if (!hasSection(section))
                continue;
            CurrentSection = section;
            for (CompGroup* grp : groups) {
                // Groups can differ in the number and dates of their rounds, so the range is
                // worked out again for each before its rounds are counted.
                resolveRange(*grp);
                roundCount = 0;
                subRoundCount = 0;
                for (int r = std::max(firstRound, 0); r <= lastRound && r < grp->nrrounds(); ++r)
                    if (includeRound(*grp->round(r))) {
                        ++roundCount;
                        subRoundCount += grp->round(r)->gamesPerPlayerPerRound();
                    }
                // Done before the participants are visited, because startParticipant copies each
                // player's rank.
                grp->calcRankingRoundRange(firstRound, lastRound, {}, comp.mainorder, period);
                doc->writestring(StartGroup(*grp));
                if (section == 0 && members)
                    reportByIndividual(*grp, *doc);
                else if (section == 0)
                    reportByPlayer(*grp, *doc);
                else
                    doc->writestring(members ? reportByRoundInd(*grp) : reportByRound(*grp));
                doc->writestring(EndGroup(*grp));
            }
        }
        // The loop left the range of the last group; EndComp gets the same one as StartComp.
        if (!groups.empty())
            resolveRange(*groups.front());
        doc->writestring(EndComp());
        doc->close();
        // Asked only after close, when all the text has gone through the encoding.
        checkLostLetters(doc->lostLetters());
    } catch (...) {
        // A file that could not be written in full is not left behind.
        doc.reset();
        std::error_code ec;
        std::filesystem::remove(filename, ec);
        throw;
    }
}

// Fills in the parts of the range that the chosen kind leaves open for grp. The user's own input
// is not overwritten, which is why it can be called again for group after group.
void GroupReport::resolveRange(CompGroup& grp)
{
    const int last = grp.nrrounds() - 1;
    switch (reportRange) {
    case rrRounds: {
        const Plround* f = grp.round(firstRound);
        const Plround* l = grp.round(lastRound);
        // A round that does not exist in this group falls back to the competition's start or end
        // date.
        firstDate = firstRound < 0 || !f ? comp.startDate : f->date;
        lastDate = lastRound < 0 || !l ? comp.endDate : l->date;
        period = -1;
        break;
    }
    case rrDateRange: {
        firstRound = 0;
        lastRound = last;
        bool foundFirst = false;
        bool foundLast = false;
        for (int r = 0; r <= last; ++r) {
            const DateTime d = grp.round(r)->date;
            // The small margin lets dates that differ only by a fraction count as equal;
            // includeRound uses the same one. Rounds on days 1, 8 and 15 with a range from day 5
            // to 15 give firstRound 1 and lastRound 2.
            if (!foundFirst && d >= firstDate - 0.01) {
                firstRound = r;
                foundFirst = true;
            }
            if (d <= lastDate + 0.01) {
                lastRound = r;
                foundLast = true;
            }
        }
        if (!foundLast)
            lastRound = last;
        period = -1;
        break;
    }
    // Keeps the chosen period and spans all rounds; includeRound then picks those of the period.
    case rrPeriod:
        firstRound = 0;
        lastRound = last;
        firstDate = comp.startDate;
        lastDate = comp.endDate;
        break;
    default:
        firstRound = 0;
        lastRound = last;
        firstDate = comp.startDate;
        lastDate = comp.endDate;
        period = -1;
        break;
    }
}

// The final word on whether a round is reported. For dates and periods firstRound and lastRound
// are only outer limits, and rounds inside them can still drop out, for instance when they are not
// in date order.
bool GroupReport::includeRound(const Plround& rd) const
{
    switch (reportRange) {
    case rrRounds:
        return rd.index >= firstRound && rd.index <= lastRound;
    case rrDateRange:
        return rd.date >= firstDate - 0.01 && rd.date <= lastDate + 0.01;
    case rrPeriod:
        return rd.period == period;
    default:
        return true;
    }
}

// Gives the participants of grp consecutive numbers from start and returns how many there are,
// which report adds up for the next group.
int GroupReport::assignReportNumbers(CompGroup& grp, int start)
{
    if (reportsMembers()) {
        grp.nrRated = grp.assignIndividualNumbers(start);
    } else if (numbersByPairing()) {
        int n = 0;
        for (Player* pl : reportOrder(grp))
            pl->reportIndex = start + n++;
        // Counted from the players found, not from nrplayers, so skipped entries leave no gap in
        // the numbers.
        grp.nrRated = n;
    } else {
        grp.nrRated = grp.assignGroupReportNumbers(start);
    }
    return grp.nrRated;
}

void GroupReport::checkNames(CompGroup& grp)
{
    for (Player* pl : reportOrder(grp)) {
        if (!reportsMembers()) {
            checkNameEncoding(*pl);
            continue;
        }
        for (int m = 0; m < pl->nrIndividuals(); ++m)
            checkNameEncoding(*pl->individual(m));
    }
}

// Clears the totals of the previous participant. The score scr is left to the caller, as a player
// begins with a correction and a member with 0.
void GroupReport::startParticipant(Rated& pl)
{
    checkRated(pl);
    games = 0;
    ratgms = 0;
    totrtg = 0;
    avgopp = 0;
    RoundSeqNumber = 0;
    // A member carries the rank and the team of its team.
    const Player& p = pl.pPlayer();
    rank = p.rank;
    team = p.team;
}

void GroupReport::countGame(Duel& g, Rated& pl)
{
    // Set even if the game is not counted below, because the writer's ProcessPlayerDuel may still
    // need the opponent.
    opp = g.Opponent(&pl);
    const int oppRating = opp ? opp->startRating() : 0;
    // A game against an unrated opponent counts in games and score only with reportAllGames, and
    // never enters the rating average.
    if ((opp && oppRating > 0) || comp.reportAllGames) {
        ++games;
        scr += g.groupReportScore(&pl);
        if (oppRating > 0) {
            totrtg += oppRating;
            ++ratgms;
        }
    }
}

void GroupReport::finishParticipant()
{
    // Opponents rated 2001 and 2002 average 2001.5, which rounds to 2002. Without rated opponents
    // the average stays 0 and nothing is divided by 0.
    if (ratgms > 0)
        avgopp = std::round(double(totrtg) / ratgms);
}

void GroupReport::reportByPlayer(CompGroup& grp, Document& doc)
{
    doc.writestring(StartPlayers(grp));
    const GamesByPlayer gamesByPlayer(grp);
    // The current player's columns; the room is kept for the next. The
    // writers take about ten characters a column.
    std::string rounds;
    rounds.reserve(10 * size_t(std::max(subRoundCount, 0)));
    for (Player* pl : reportOrder(grp)) {
        startParticipant(*pl);
        // The score starts from the player's correction and not from 0.
        scr = pl->corr;
        // These counters live in the player record itself and are counted anew here over the
        // reported rounds, which changes what they held before.
        pl->nrabs = 0;
        pl->nrabsp.assign(std::max(comp.nrperiods(), 0), 0);
        rounds.clear();
        for (int r = std::max(firstRound, 0); r <= lastRound && r < grp.nrrounds(); ++r) {
            Plround& rd = *grp.round(r);
            if (!includeRound(rd))
                continue;
            CurrentRound = &rd;
            for (int k = 0; k < rd.gamesPerPlayerPerRound(); ++k) {
                int count = 0;
                Game* g = gamesByPlayer.find(pl->index, r, k, count);
                // The report goes on with the first of the games; the others show up only in this
                // warning.
                if (count > 1)
                    msg.addMessage(formatText(txt(TXT_WARN_GAME_NOT_UNIQUE), pl->displayName(), r + 1));
                // Called with null as well when the player has no game, so an override of
                // checkDuel must accept that.
                checkDuel(g);
                if (g && g->reportable(*this)) {
                    countGame(*g, *pl);
                    rounds += ProcessPlayerDuel(g, *pl);
                } else {
                    // Otherwise the opponent of an earlier round would still be set. The step is
                    // called all the same, so that every subround can have its column.
                    opp = nullptr;
                    rounds += ProcessPlayerDuel(nullptr, *pl);
                }
            }
            if (hasPar(0)) {
                for (const auto& a : rd.absences) {
                    if (a->playernr != pl->index)
                        continue;
                    // Counted first, as the standings count it: the score of an
                    // absence depends on the absences up to and including it.
                    if (countsAsReportedAbsence(a->reason)) {
                        ++pl->nrabs;
                        if (rd.period >= 0 && rd.period < int(pl->nrabsp.size()))
                            ++pl->nrabsp[size_t(rd.period)];
                    }
                    scr += a->groupReportScore(pl->effectiveNrAbs(rd));
                }
            }
            // Counts only reported rounds, so it can differ from the round's index.
            ++RoundSeqNumber;
        }
        finishParticipant();
        // StartPlayer comes after the rounds have been worked through, because games, score and
        // average are complete only now.
        doc.writestring(StartPlayer(*pl));
        doc.writestring(rounds);
        doc.writestring(EndPlayer(*pl));
    }
    doc.writestring(EndPlayers(grp));
}

// The counterpart of reportByPlayer for team members: it looks up boards instead of games, starts
// the score at 0 and adds nothing for absences. Members follow their team's order in the group.
void GroupReport::reportByIndividual(CompGroup& grp, Document& doc)
{
    doc.writestring(StartPlayers(grp));
    std::string rounds; // the current member's, its room kept for the next
    for (int t = 0; t < grp.nrplayers(); ++t) {
        Player& tm = *grp.player(t);
        for (int m = 0; m < tm.nrIndividuals(); ++m) {
            Individual& ind = *tm.individual(m);
            startParticipant(ind);
            scr = 0;
            rounds.clear();
            for (int r = std::max(firstRound, 0); r <= lastRound && r < grp.nrrounds(); ++r) {
                Plround& rd = *grp.round(r);
                if (!includeRound(rd))
                    continue;
                CurrentRound = &rd;
                for (int k = 0; k < rd.gamesPerPlayerPerRound(); ++k) {
                    int count = 0;
                    Board* b = grp.getBoardByIndividual(ind, r, k, count);
                    if (count > 1)
                        msg.addMessage(formatText(txt(TXT_WARN_GAME_NOT_UNIQUE), ind.displayName(), r + 1));
                    checkDuel(b);
                    if (b && b->reportable(*this)) {
                        countGame(*b, ind);
                        rounds += ProcessPlayerDuel(b, ind);
                    } else {
                        opp = nullptr;
                        rounds += ProcessPlayerDuel(nullptr, ind);
                    }
                }
                ++RoundSeqNumber;
            }
            finishParticipant();
            doc.writestring(StartPlayer(ind));
            doc.writestring(rounds);
            doc.writestring(EndPlayer(ind));
        }
    }
    doc.writestring(EndPlayers(grp));
}

std::string GroupReport::reportByRound(CompGroup& grp)
{
    return reportRounds(grp, false);
}

std::string GroupReport::reportByRoundInd(CompGroup& grp)
{
    return reportRounds(grp, true);
}

// Shared by the game and board reports; boards selects whether a game itself or each of its boards
// is handed to ProcessRoundDuel.
std::string GroupReport::reportRounds(CompGroup& grp, bool boards)
{
    std::string text = StartRounds(grp);
    RoundSeqNumber = 0;
    auto duelText = [this](Duel& d) {
        // The check also sees duels that are then left out as not reportable.
        checkDuel(&d);
        return d.reportable(*this) ? ProcessRoundDuel(d) : std::string();
    };
    for (int r = std::max(firstRound, 0); r <= lastRound && r < grp.nrrounds(); ++r) {
        Plround& rd = *grp.round(r);
        if (!includeRound(rd))
            continue;
        CurrentRound = &rd;
        for (int j = 0; j < rd.gamesPerPlayerPerRound(); ++j) {
            // Runs once for each subround, so a round with two subrounds is checked twice.
            checkRound(rd);
            std::string gamesText;
            for (const auto& g : rd.games) {
                if (g->subround != j)
                    continue;
                if (!boards)
                    gamesText += duelText(*g);
                else
                    for (const auto& b : g->boards)
                        gamesText += duelText(*b);
            }
            // The duels have been processed before StartRound is called, although its text stands
            // in front of theirs. A writer must not rely on StartRound to prepare anything for
            // ProcessRoundDuel.
            text += StartRound(rd, j) + gamesText + EndRound(rd, j);
        }
        ++RoundSeqNumber;
    }
    return text + EndRounds(grp);
}

// --- the visitor steps' defaults

std::string GroupReport::StartComp()
{
    return {};
}

std::string GroupReport::EndComp()
{
    return "\r\n";
}

std::string GroupReport::StartGroup(CompGroup&)
{
    return {};
}

std::string GroupReport::EndGroup(CompGroup&)
{
    return {};
}

std::string GroupReport::StartPlayers(CompGroup&)
{
    return {};
}

std::string GroupReport::EndPlayers(CompGroup&)
{
    return {};
}

std::string GroupReport::StartPlayer(Rated&)
{
    return {};
}

std::string GroupReport::EndPlayer(Rated&)
{
    // Ends the line that StartPlayer and the round columns have built; a writer whose StartPlayer
    // returns complete lines has to override it.
    return "\r\n";
}

std::string GroupReport::StartRounds(CompGroup&)
{
    return {};
}

std::string GroupReport::EndRounds(CompGroup&)
{
    return {};
}

std::string GroupReport::StartRound(Plround&, int)
{
    return {};
}

std::string GroupReport::EndRound(Plround&, int)
{
    // Added for each subround, even one without games; writers that end every result line
    // themselves override it.
    return "\r\n";
}

// The duel is null when the participant has no reportable game in the subround, so an override
// must test it before use.
std::string GroupReport::ProcessPlayerDuel(Duel*, Rated&)
{
    return {};
}

std::string GroupReport::ProcessRoundDuel(Duel&)
{
    return {};
}
