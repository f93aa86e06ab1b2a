// The "Group" element of the competition file.

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/plround.h"
#include "records/recordrows.h"

#include <algorithm>

namespace {

using G = CompGroup;
using C = RecordContext;

// A full save writes the whole group; the other save modes list the players
// as final standings, without rounds.
bool full(const G&, const C& c)
{
    return isFullSave(c.saveMode);
}

bool member(const Player& p)
{
    return p.defaultstatus != PDS_NO_MEMBER;
}

// The counts are written for other programs; reading counts what it finds.
RecordRow<G> count(const char* name, int (*n)(const G&, const C&))
{
    return rows::notRead(rows::element<G>(
        name, [n](const G& g, XmlWriter& x, const char* tag, const C& c) { x.writeIntTag(tag, n(g, c)); }, nullptr));
}

int playersWritten(const G& g, const C& c)
{
    if (isFullSave(c.saveMode))
        return g.nrplayers();
    return int(std::count_if(g.players.begin(), g.players.end(), [](const auto& p) { return member(*p); }));
}

// A selection written only when it names an entry, with the caller's offset.
RecordRow<G> selection(const char* name, int G::*sel, int (G::*n)() const)
{
    return rows::when(
        rows::writtenAs(rows::integer(name, sel),
            [sel](const G& g, XmlWriter& x, const char* tag, const C& c) { x.writeIntTag(tag, g.*sel + c.ofs); }),
        [sel, n](const G& g, const C& c) { return full(g, c) && g.*sel >= 0 && g.*sel < (g.*n)(); });
}

// The players in full, or as final standings: the members in the order of the
// ranking (which writegroup computes first), numbered by their place there.
void writePlayers(const G& g, XmlWriter& x, const char*, const C& c)
{
    if (isFullSave(c.saveMode)) {
        for (const auto& p : g.players)
            p->writePlayer(x, c.saveMode, c.ofs);
        return;
    }
    int pos = 0;
    for (int idx : g.ranking) {
        Player* p = g.player(idx);
        if (p && member(*p))
            p->writePlayer(x, c.saveMode, pos++);
    }
}

void readPlayer(G& g, XmlReader& x, const C&)
{
    // A few kilobytes of bzip2 can hold a million empty players.
    if (g.nrplayers() >= G::maxPlayers)
        throw FileError(limitReadText(x.filename, FileLimit::PlayersPerGroup, g.index + 1));
    g.players.push_back(std::make_unique<Player>(g, g.nrplayers()));
    g.players.back()->firstName.clear();
    g.players.back()->readPlayer(x);
}

void readRound(G& g, XmlReader& x, const C&)
{
    if (g.nrrounds() >= G::maxRounds)
        throw FileError(limitReadText(x.filename, FileLimit::RoundsPerGroup, g.index + 1));
    g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
    g.rounds.back()->readRound(x);
}

std::vector<RecordRow<G>> makeGroupRows()
{
    using namespace rows;
    return recordRows<G>(number("ID", &G::index), text("Name", &G::groupName), integer("Boards", &G::boards),
        alsoRead(integer("EstRounds", &G::tgtrounds), "TgtRounds"), integer("AltSeed", &G::altseed),
        lines<G>([](const G& g, XmlWriter& x, const char*, const C&) { g.groupMemo.save(x); },
            [](G& g, XmlReader& x) { return g.groupMemo.readLine(x); }),
        count("NrPlayers", playersWritten),
        when(count("NrPlayerProhibiteds", [](const G& g, const C&) { return g.nrPlayerProhibiteds(); }), full),
        dropped<G>("NrProhibiteds"),
        when(count("NrMcMahonRules", [](const G& g, const C&) { return g.nrMcMahonRules(); }), full),
        count("NrRounds", [](const G&, const C& c) { return isFullSave(c.saveMode) ? c.rounds : 0; }),
        selection("ActPlayer", &G::actplayer, &G::nrplayers), selection("ActRound", &G::actRound, &G::nrrounds),
        element<G>("Player", writePlayers, readPlayer),
        when(element<G>(
                 "Prohibited",
                 [](const G& g, XmlWriter& x, const char*, const C& c) {
                     for (const auto& p : g.playerProhibiteds)
                         p->writeProhibited(x, c.ofs);
                 },
                 [](G& g, XmlReader& x, const C&) {
                     g.playerProhibiteds.push_back(std::make_unique<PlayerProhibited>(g.nrPlayerProhibiteds()));
                     g.playerProhibiteds.back()->readProhibited(x);
                 }),
            full),
        when(element<G>(
                 "McMahonRule",
                 [](const G& g, XmlWriter& x, const char*, const C& c) {
                     for (const auto& r : g.mcMahonRules)
                         r->writeMcMahon(x, c.ofs);
                 },
                 [](G& g, XmlReader& x, const C&) {
                     g.mcMahonRules.push_back(std::make_unique<McMahonRule>(g.nrMcMahonRules()));
                     g.mcMahonRules.back()->readMcMahon(x);
                 }),
            full),
        when(element<G>(
                 "Round",
                 [](const G& g, XmlWriter& x, const char*, const C& c) {
                     for (int i = 0; i < c.rounds; ++i)
                         g.rounds[size_t(i)]->writeRound(x, c.ofs);
                 },
                 readRound),
            full));
}

const std::vector<RecordRow<G>>& groupRows()
{
    static const std::vector<RecordRow<G>> table = makeGroupRows();
    return table;
}

} // namespace

void CompGroup::writegroup(XmlWriter& x, SaveMode mode, int nrd, int ofs)
{
    // The standings shape lists the players in the order of the ranking after
    // the last round. (The check of the rounds before an export, when the
    // settings ask for ranking checks, comes with the group's consistency
    // checks.)
    if (!isFullSave(mode))
        calcranking(nrrounds() - 1, {}, comp().mainorder, -1);
    RecordContext c { &comp(), mode, ofs };
    c.rounds = std::clamp(nrd, 0, nrrounds());
    writeRecord(*this, x, "Group", groupRows(), c);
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
    readRecord(*this, x, groupRows(), { &comp() });
    // The boards of a match are made to this count when results come in: a
    // count beyond what a match holds is damage, and the count goes back to
    // that of a new group.
    if (boards > fileLimit(FileLimit::BoardsPerMatch)) {
        x.log(formatText("Group %d: %d boards per match is more than %d; taken as 1", index + 1, boards,
            fileLimit(FileLimit::BoardsPerMatch)));
        boards = 1;
    }
    validateIndices();
    initRanksAfterOpen();
}
