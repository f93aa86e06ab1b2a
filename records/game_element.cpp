// The "Game" element of the competition file.

#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double EPS = 1e-5;

// The game has at least one of the competition's game types.
bool hasGameType(const Game& g, int nrGameTypes)
{
    const int n = std::min(nrGameTypes, static_cast<int>(g.gmtplist.size()));
    return std::any_of(g.gmtplist.begin(), g.gmtplist.begin() + std::max(0, n), [](char c) { return c == '1'; });
}

// Without minor scores in the competition the stored minors must agree with
// the result: a file may hold leftovers from a time it used them.
void alignMinorsWithResult(Game& g)
{
    const int c = theTools.cmp(g.whiteminor, g.blackminor, -5, false);
    switch (g.reslt) {
    case RES_NONE:
        return;
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        if (c <= 0) {
            g.whiteminor = 1;
            g.blackminor = 0;
        }
        return;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        if (c >= 0) {
            g.whiteminor = 0;
            g.blackminor = 1;
        }
        return;
    default:
        if (c != 0) {
            g.whiteminor = 0;
            g.blackminor = 0;
        }
        return;
    }
}

} // namespace

void Game::writeGame(XmlWriter& x, int ofs) const
{
    const CompetitionView& c = comp();
    x.writetagstart("Game");
    if (GameID != 0)
        x.writeInt64Tag("GameID", GameID);
    x.writeIntTag("White", whitenr + ofs);
    x.writeIntTag("Black", blacknr + ofs);
    writeCodeTag(x, "Res", CodeKind::Result, reslt);
    if (c.isMinorTournament()) {
        x.writeRealTag("WhiteMinor", whiteminor);
        x.writeRealTag("BlackMinor", blackminor);
    }
    if (std::fabs(whiteAlt) >= EPS || std::fabs(blackAlt) >= EPS) {
        x.writeRealTag("WhiteAlt", whiteAlt);
        x.writeRealTag("BlackAlt", blackAlt);
    }
    x.writeEnumTag("Type", gametype, 2);
    if (venue != 0)
        x.writeIntTag("Venue", venue);
    if (!gametime.empty())
        x.writetag("GameTime", gametime);
    if (hasGameType(*this, c.nrGameTypes()))
        x.writetag("GmTpList", gmtplist);
    if (!ratedGame)
        x.writeBoolTag("Rated", false);
    if (!submitGame)
        x.writeBoolTag("Submit", false);
    if (autoMinor != c.autominor)
        x.writeBoolTag("AutoMinor", autoMinor);
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        x.writeIntTag("Poule", pool);
        x.writeIntTag("SubRound", subround);
        x.writeIntTag("WhiteIdx", whiteidx);
        x.writeIntTag("BlackIdx", blackidx);
    }
    if (gameMemo)
        gameMemo->save(x);
    if (!startpos.empty())
        x.writetag("StartPos", startpos);
    movelist.save(x);
    for (const auto& b : boards)
        b->writeBoard(x, ofs);
    x.writetagend();
}

void Game::readGame(XmlReader& x)
{
    makeComplete();
    clearboards();
    movelist.clear();
    gameMemo->clear();
    readElement(x, [&] {
        if (x.isval("White"))
            x.getIntTag(whitenr);
        else if (x.isval("Black"))
            x.getIntTag(blacknr);
        else if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("GameID"))
            x.getInt64Tag(GameID);
        else if (x.isval("Res"))
            reslt = readCodeTag(x, CodeKind::Result, reslt);
        else if (x.isval("WhiteMinor"))
            x.getRealTag(whiteminor);
        else if (x.isval("BlackMinor"))
            x.getRealTag(blackminor);
        else if (x.isval("WhiteAlt"))
            x.getRealTag(whiteAlt);
        else if (x.isval("BlackAlt"))
            x.getRealTag(blackAlt);
        else if (x.isval("Type"))
            x.getEnumTag(gametype, 2);
        else if (x.isval("Venue"))
            x.getIntTag(venue);
        else if (x.isval("GameTime"))
            gametime = readText(x);
        else if (x.isval("GmTpList"))
            gmtplist = readText(x);
        else if (x.isval("Poule") || x.isval("Pool"))
            x.getIntTag(pool);
        else if (x.isval("SubRound"))
            x.getIntTag(subround);
        else if (x.isval("WhiteIdx"))
            x.getIntTag(whiteidx);
        else if (x.isval("BlackIdx"))
            x.getIntTag(blackidx);
        else if (x.isval("Rated"))
            x.getBoolTag(ratedGame);
        else if (x.isval("Submit"))
            x.getBoolTag(submitGame);
        else if (x.isval("AutoMinor"))
            x.getBoolTag(autoMinor);
        else if (x.isval("Board"))
            boards[addBoard()]->readBoard(x);
        else if (x.isval("StartPos"))
            startpos = readText(x);
        else
            return gameMemo->readLine(x) || movelist.readLine(x);
        return true;
    });
    if (!comp().isMinorTournament())
        alignMinorsWithResult(*this);
    if (GameID == 0)
        GameID = comp().getNewGameID();
}
