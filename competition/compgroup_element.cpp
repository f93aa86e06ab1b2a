// The "Group" element of the competition file.

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/fileerror.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {

bool isFullSave(int stp)
{
    return stp == 0 || stp == 5 || stp == 6;
}

} // namespace

void CompGroup::writegroup(XmlWriter& x, int stp, int nrd, int ofs)
{
    x.writetagstart("Group");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", groupName);
    x.writeIntTag("Boards", boards);
    x.writeIntTag("EstRounds", tgtrounds);
    x.writeIntTag("AltSeed", altseed);
    groupMemo.save(x);
    if (isFullSave(stp)) {
        nrd = std::clamp(nrd, 0, nrrounds());
        x.writeIntTag("NrPlayers", nrplayers());
        x.writeIntTag("NrPlayerProhibiteds", nrPlayerProhibiteds());
        x.writeIntTag("NrMcMahonRules", nrMcMahonRules());
        x.writeIntTag("NrRounds", nrd);
        if (actplayer >= 0 && actplayer < nrplayers())
            x.writeIntTag("ActPlayer", actplayer + ofs);
        if (actRound >= 0 && actRound < nrrounds())
            x.writeIntTag("ActRound", actRound + ofs);
        for (const auto& p : players)
            p->writePlayer(x, stp, ofs);
        for (const auto& p : playerProhibiteds)
            p->writeProhibited(x, ofs);
        for (const auto& r : mcMahonRules)
            r->writeMcMahon(x, ofs);
        for (int i = 0; i < nrd; ++i)
            rounds[size_t(i)]->writeRound(x, ofs);
    } else
        writePlayersAsStandings(x, stp);
    x.writetagend();
}

// The group as final standings: the players who are members, in standings
// order after the last round, numbered by their place in the list.
void CompGroup::writePlayersAsStandings(XmlWriter& x, int stp)
{
    // The check of the rounds before an export (when the settings ask for
    // ranking checks) comes with the group's consistency checks.
    calcranking(nrrounds() - 1, {}, comp().mainorder, -1);
    auto member = [](const Player& p) { return p.defaultstatus != PDS_NO_MEMBER; };
    int listed = 0;
    for (const auto& p : players)
        if (member(*p))
            ++listed;
    x.writeIntTag("NrPlayers", listed);
    x.writeIntTag("NrRounds", 0);
    int pos = 0;
    for (int idx : ranking) {
        Player* p = player(idx);
        if (p && member(*p))
            p->writePlayer(x, stp, pos++);
    }
}

void CompGroup::readgroup(XmlReader& x)
{
    players.clear();
    rounds.clear();
    playerProhibiteds.clear();
    mcMahonRules.clear();
    actPlayerProhibited = -1;
    actplayer = -1;
    actRound = -1;
    readElement(x, [&] {
        if (x.isval("Name"))
            groupName = readText(x);
        else if (x.isval("Boards"))
            x.getIntTag(boards);
        else if (x.isval("EstRounds") || x.isval("TgtRounds"))
            x.getIntTag(tgtrounds);
        else if (x.isval("AltSeed"))
            x.getIntTag(altseed);
        else if (x.isval("ActPlayer"))
            x.getIntTag(actplayer);
        else if (x.isval("ActRound"))
            x.getIntTag(actRound);
        else if (x.isval("ID") || x.isval("NrPlayers") || x.isval("NrPlayerProhibiteds") || x.isval("NrProhibiteds")
            || x.isval("NrMcMahonRules") || x.isval("NrRounds"))
            x.skiptag();
        else if (x.isval("Player")) {
            // A few kilobytes of bzip2 can hold a million empty players.
            if (nrplayers() >= maxPlayers)
                throw FileError(formatText(txt(TXT_TOO_MANY_PLAYERS), x.filename, index + 1, maxPlayers));
            players.push_back(std::make_unique<Player>(*this, nrplayers()));
            players.back()->firstName.clear();
            players.back()->readPlayer(x);
        } else if (x.isval("Prohibited")) {
            playerProhibiteds.push_back(std::make_unique<PlayerProhibited>(nrPlayerProhibiteds()));
            playerProhibiteds.back()->readProhibited(x);
        } else if (x.isval("McMahonRule")) {
            mcMahonRules.push_back(std::make_unique<McMahonRule>(nrMcMahonRules()));
            mcMahonRules.back()->readMcMahon(x);
        } else if (x.isval("Round")) {
            if (nrrounds() >= maxRounds)
                throw FileError(formatText(txt(TXT_TOO_MANY_ROUNDS), x.filename, index + 1, maxRounds));
            rounds.push_back(makeOwned<Plround>(*this, nrrounds()));
            rounds.back()->readRound(x);
        } else
            return groupMemo.readLine(x);
        return true;
    });
    validateIndices();
    initRanksAfterOpen();
}
