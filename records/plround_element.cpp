// The "Round" element of the competition file, the repair of the automatic
// minor scores, and the check of the indices a file brought in.

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/plround.h"

#include <cstdint>

namespace {

void logRepair(const std::string& text)
{
    if (theLogFile)
        theLogFile->log(LOG_XML, text);
}

// An index as the number shown (from 1), also for the largest index a file holds.
int64_t shown(int idx)
{
    return int64_t(idx) + 1;
}

// A member index on one side of a board or absence board: -1 (none) or a
// member of the team; anything else becomes -1. Returns whether it changed.
bool repairMember(int& member, const Player* team)
{
    if (member == -1 || (team && member >= 0 && member < team->nrIndividuals()))
        return false;
    member = -1;
    return true;
}

} // namespace

void Plround::writeRound(XmlWriter& x, int ofs) const
{
    x.writetagstart("Round");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writeDateTag("Date", date, comp().saveDateFormat());
    x.writeIntTag("Period", period);
    x.writeBoolTag("Confirmed", confirmed);
    x.writeBoolTag("ResetScores", resetScores);
    if (comp().pairingsyst == SYSTEM_AMSTERDAM) {
        x.writeIntTag("PouleSize", preferredPoolSize);
        x.writeIntTag("RoundMeetings", roundmeetings);
        x.writeEnumTag("PickMethod", pickMethod, 6);
        x.writeEnumTag("AmstGrouping", amstgrouping, 2);
    }
    x.writeIntTag("Ranking", roundLayout);
    roundMemo.save(x);
    x.writeIntTag("NrAbsences", nrabsences());
    x.writeIntTag("NrGames", nrgames());
    x.writeIntTag("NrByes", nrbyes());
    for (const auto& ab : absences)
        ab->writeAbsence(x, ofs);
    for (const auto& g : games)
        g->writeGame(x, ofs);
    for (int b : byes)
        x.writeIntTag("Bye", b + ofs);
    x.writetagend();
}

void Plround::readRound(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("Date"))
            x.getDateTag(date, comp().InputDateFormat);
        else if (x.isval("Period"))
            x.getIntTag(period);
        else if (x.isval("Confirmed"))
            x.getBoolTag(confirmed);
        else if (x.isval("ResetScores"))
            x.getBoolTag(resetScores);
        else if (x.isval("PouleSize") || x.isval("PoolSize"))
            x.getIntTag(preferredPoolSize);
        else if (x.isval("RoundMeetings"))
            x.getIntTag(roundmeetings);
        else if (x.isval("PickMethod"))
            x.getEnumTag(pickMethod, 6);
        else if (x.isval("AmstGrouping"))
            x.getEnumTag(amstgrouping, 2);
        else if (x.isval("Ranking"))
            x.getIntTag(roundLayout);
        else if (x.isval("ID") || x.isval("FIDEPaired") || x.isval("NrAbsences") || x.isval("NrGames")
            || x.isval("NrByes"))
            x.skiptag();
        else if (x.isval("Abs"))
            absences[size_t(addabsence())]->readAbsence(x);
        else if (x.isval("Game"))
            games[size_t(addgame())]->readGame(x);
        else if (x.isval("Bye"))
            addBye(x.getInt());
        else
            return roundMemo.readLine(x);
        return true;
    });
}

void Plround::fixMinorScores()
{
    const CompetitionView& c = comp();
    if (c.isAbsIndividualsTournament())
        for (const auto& ab : absences) {
            if (!ab->autoMinor)
                continue;
            double forScore = 0;
            double againstScore = 0;
            for (const auto& b : ab->boards) {
                forScore += b->barescore(c.rankingScores, false);
                againstScore += b->bareAgainstScore();
            }
            ab->minorfor = forScore;
            ab->minoragainst = againstScore;
        }
    if (c.isIndividualsTournament())
        for (const auto& g : games) {
            if (!g->autoMinor)
                continue;
            double white = 0;
            double black = 0;
            for (const auto& b : g->boards) {
                white += b->whiteScore(c.rankingScores);
                black += b->blackScore(c.rankingScores);
            }
            g->whiteminor = white;
            g->blackminor = black;
        }
}

int Plround::validateIndices()
{
    const GroupBase& grp = *cgrp;
    const int rd = index + 1;
    int repairs = 0;
    for (int i = nrgames() - 1; i >= 0; --i) {
        Game& g = *games[size_t(i)];
        if (!grp.player(g.whitenr) || !grp.player(g.blacknr)) {
            logRepair(formatText("Round %d: game %d names player %d against %d, not both players of the group; "
                                 "game removed",
                rd, i + 1, shown(g.whitenr), shown(g.blacknr)));
            remgame(i);
            ++repairs;
            continue;
        }
        for (const auto& b : g.boards) {
            const int oldWhite = b->whitenr;
            const int oldBlack = b->blacknr;
            const bool white = repairMember(b->whitenr, grp.player(g.whitenr));
            const bool black = repairMember(b->blacknr, grp.player(g.blacknr));
            if (white || black) {
                logRepair(formatText("Round %d: game %d board %d names members %d and %d, not both members of "
                                     "their teams; the unknown member cleared",
                    rd, i + 1, b->index + 1, shown(oldWhite), shown(oldBlack)));
                ++repairs;
            }
        }
    }
    for (int i = nrabsences() - 1; i >= 0; --i) {
        Absence& ab = *absences[size_t(i)];
        const Player* p = grp.player(ab.playernr);
        if (!p) {
            logRepair(formatText("Round %d: absence %d names player %d, not a player of the group; absence removed", rd,
                i + 1, shown(ab.playernr)));
            remabsence(i);
            ++repairs;
            continue;
        }
        for (const auto& b : ab.boards) {
            const int old = b->playernr;
            if (repairMember(b->playernr, p)) {
                logRepair(formatText("Round %d: absence %d board %d names member %d, not a member of the team; "
                                     "member cleared",
                    rd, i + 1, b->index + 1, shown(old)));
                ++repairs;
            }
        }
    }
    for (int i = nrbyes() - 1; i >= 0; --i)
        if (!grp.player(byes[size_t(i)])) {
            logRepair(formatText("Round %d: bye entry %d names player %d, not a player of the group; entry removed", rd,
                i + 1, shown(byes[size_t(i)])));
            remBye(i);
            ++repairs;
        }
    return repairs;
}
