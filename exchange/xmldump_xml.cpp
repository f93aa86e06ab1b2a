// The XML branch of the dump: root element "OvrandoRpt".

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/xmldump.h"
#include "exchange/xmldump_columns.h"
#include "foundation/countrylist.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/settingsfileoptions.h"
#include "foundation/xmlwriter.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/columntext.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <memory>

using xmldump::kRankingKeys;
using xmldump::RankingKey;

using columntext::entry;

namespace {

// Clears the dump's pointer to its writer on every way out.
struct WriterSlot
{
    // Refers to the member x, so that clearing it here clears it in the dump.
    XmlWriter*& slot;
    ~WriterSlot()
    {
        slot = nullptr;
    }
};

} // namespace

// Counterpart of reportJsonDump: sets up the writer, wraps the report in the root element and
// returns the file name. The dump methods below write through x, which points to a local object
// and is valid only during this call.
std::string XmlDump::reportXMLDump()
{
    const std::string fn = fileName();
    // The user's settings come first and the two fields below then override them, so the order
    // matters. The changes are made to a copy and leave theSettings alone.
    FileOptions options = fileOptionsFromSettings(*theSettings);
    options.standardXmlEscapes = true;
    // Other programs read the dump: its declaration names the bytes'
    // encoding by its registered name, which "ANSI" is not.
    options.isoEncoding = registeredEncodingName(encAnsi, options);
    XmlWriter w(fn, theSettings->encImpExp, theSettings->tmpfile, theSettings->structuredXml, options);
    x = &w;
    // Declared after w, so x is cleared before the writer is destroyed.
    WriterSlot slot { x };
    // A processing instruction for a style sheet has to stand before the root element, so it goes
    // out first. The name sits inside a quoted attribute and is escaped: a bare & or quote would
    // make the file ill-formed.
    if (!comp.stylesheet.empty())
        w.writeraw(
            "<?xml-stylesheet href=\"" + XmlWriter::standardEscape(comp.stylesheet, true) + "\" type=\"text/css\" ?>");
    w.writetagstart("OvrandoRpt", w.startAttr("ovrandorpt.xsd", theSettings->addAbsSchemaLoc));
    theSettings->writefileinfo(w, "Report");
    dumpReport();
    // Closes the root element. dumpReport has closed what it opened itself, so this is the only
    // one left before finish().
    w.writetagend();
    w.finish();
    return fn;
}

// Fills the "Report" element. writetagend() takes no name, so each start needs exactly one end on
// the same path, here and in the methods below.
void XmlDump::dumpReport()
{
    x->writetagstart("Report");
    x->writetag("Name", comp.name);
    x->writetag("FileName", comp.filename);
    x->writetag("Site", comp.site);
    if (opt.dumpCommonData) {
        x->writetagstart("CompData");
        comp.WriteCompGlobalData(*x, SaveMode::Normal, ofs);
        x->writetagend();
    }
    // The groups follow each other as repeated "GroupReport" elements, without an element around
    // them. The JSON branch needs an array here.
    for (CompGroup* grp : chosenGroups())
        dumpGroupReport(*grp);
    x->writetagend();
}

// Writes the chosen parts of one group in a fixed order. Parts that are not selected leave no
// trace, not even an empty element.
void XmlDump::dumpGroupReport(CompGroup& grp)
{
    checkGroup(grp);
    x->writetagstart("GroupReport");
    x->writeIntTag("ID", grp.index + ofs);
    x->writetag("Name", grp.groupName);
    // The third argument is the number of rounds up to and including the current one, capped at
    // the rounds that exist. With 9 rounds, actRound 4 gives 5, actRound 9 gives 9, and actRound
    // -1 gives 0.
    if (opt.dumpGroupData)
        grp.writegroup(*x, SaveMode::SensitiveCopy, std::min(grp.actRound + 1, grp.nrrounds()), ofs);
    if (opt.dumpPlayers)
        dumpPlayerData(grp);
    if (opt.selectedRankingRounds != 0)
        for (int rd : chosenRounds(grp, opt.selectedRankingRounds))
            dumpGroupRankings(grp, rd);
    if (opt.selectedRounds != 0)
        for (int rd : chosenRounds(grp, opt.selectedRounds))
            dumpGroupRound(grp, rd);
    if (opt.selectedHistories != 0)
        for (int rd : chosenRounds(grp, opt.selectedHistories))
            dumpGroupHistory(grp, rd);
    // The test on the round stands outside the call, so without a valid current round there is no
    // "XRef" element at all.
    if (opt.dumpXTable && grp.actRound >= 0 && grp.actRound < grp.nrrounds())
        dumpGroupXTable(grp, grp.actRound);
    x->writetagend();
}

// Same fields and order as dumpPlayerDataJson; a field added to one is best added to the other.
// The gender is the text here, whatever opt.listValues says.
void XmlDump::dumpPlayerData(CompGroup& grp)
{
    const std::string fmt = comp.CompDateFormat();
    x->writetagstart("Players");
    for (const auto& p : grp.players) {
        x->writetagstart("Player");
        x->writeIntTag("ID", p->index + ofs);
        x->writetag("PlayerID", p->playerId);
        x->writetag("First", p->firstName);
        x->writetag("Prefix", p->prefix);
        x->writetag("Last", p->famName);
        x->writetag("Name", p->displayName());
        x->writetag("Title", comp.titleName(p->title));
        x->writetag("Country", theCountryList->getItemName(p->countrycode));
        x->writetag("City", p->city);
        x->writetag("Team", comp.teamName(p->team));
        x->writetag("Gender", entry(TXT_GENDER, p->gender));
        x->writeDateTag("Birthday", p->dateOfBirth, fmt);
        x->writeIntTag("IRtg", p->initrating);
        x->writetagend();
    }
    x->writetagend();
}

// Writes all rankings of one round. Per order the ranking without a period comes first, directly
// followed by its period rankings, so the two sorts alternate in the file. The JSON branch keeps
// them in separate arrays.
void XmlDump::dumpGroupRankings(CompGroup& grp, int rd)
{
    for (int order : chosenRankOrders()) {
        dumpGroupRanking(grp, rd, -1, order);
        // Choice 1 adds one ranking, for the period of this round. Choice 2 adds one for each
        // period: with 2 orders and 3 periods a round gets 2 x (1 + 3) = 8 elements.
        if (opt.selectedPeriods == 1) {
            dumpGroupRanking(grp, rd, grp.rounds[size_t(rd)]->period, order);
        } else if (opt.selectedPeriods == 2) {
            for (int per = 0; per < comp.nrperiods(); ++per)
                dumpGroupRanking(grp, rd, per, order);
        }
    }
}

// Writes one ranking. The sign of per decides both the element name and whether a "Period" element
// follows, so the two agree.
void XmlDump::dumpGroupRanking(CompGroup& grp, int rd, int per, int order)
{
    // Sets up the ranking for this round, order and period. It must precede the loop over
    // grp.ranking, and the next call replaces the result.
    grp.calcranking(rd, {}, order, per);
    const Plround& r = *grp.rounds[size_t(rd)];
    x->writetagstart(per < 0 ? "Ranking" : "PeriodRanking");
    x->writeIntTag("RankOrder", order + ofs);
    x->writeIntTag("Round", rd + ofs);
    x->writetag("Name", r.name);
    x->writeDateTag("Date", r.date, comp.CompDateFormat());
    if (per >= 0)
        x->writeIntTag("Period", per + ofs);
    // Numbers that do not point to a player of the group are skipped before the lookup.
    for (int pl : grp.ranking)
        if (pl >= 0 && pl < grp.nrplayers())
            dumpPlayerRanking(*grp.players[size_t(pl)]);
    x->writetagend();
}

// Writes the rows of kRankingKeys in table order, except one: 65 elements for the 66 rows. An
// empty column text is still passed to writetag.
void XmlDump::dumpPlayerRanking(const Player& pl)
{
    x->writetagstart("PlayerRanking");
    for (const RankingKey& k : kRankingKeys) {
        if (k.column == rcol::Id)
            continue; // the JSON and PHP dumps only
        std::string text = pl.rankingColumn(k.column, ofs);
        // Only this kind needs care in XML. value() picks between the number and the text of the
        // gender, and the result is written as element text either way.
        if (k.kind == RankingKey::Listed)
            text = value(1, pl.gender, text);
        x->writetag(k.key, text);
    }
    x->writetagend();
}

// Forwards to dumpRoundHistory, which does the work for a selected round.
void XmlDump::dumpGroupRound(CompGroup& grp, int rd)
{
    dumpRoundHistory(grp, rd);
}

// Writes a round's games first and then its absences, told apart by their element names. No colour
// and no player view are passed, so scores and positions are left out.
void XmlDump::dumpRoundHistory(CompGroup& grp, int rd)
{
    const Plround& r = *grp.rounds[size_t(rd)];
    x->writetagstart("RoundHist");
    x->writeIntTag("ID", rd + ofs);
    x->writetag("Name", r.name);
    x->writeDateTag("Date", r.date, comp.CompDateFormat());
    for (Game* g : countedGames(grp, rd))
        dumpGameHistory(grp, *g, Colour::None);
    for (Absence* a : countedAbsences(grp, rd))
        dumpAbsenceHistory(grp, *a, false);
    x->writetagend();
}

// The full ranking is calculated before the entries are collected, since the histories read scores
// and positions that depend on it. Each selected round repeats this for itself.
void XmlDump::dumpGroupHistory(CompGroup& grp, int rd)
{
    grp.calcFullRanking(rd, comp.mainorder, -1);
    const PlayerEntries entries = historyEntries(grp, rd);
    x->writetagstart("History");
    x->writeIntTag("Round", rd + ofs);
    x->writetag("Name", grp.rounds[size_t(rd)]->name);
    // p->index selects the entries, so these must have a place for each index in the group.
    for (const auto& p : grp.players)
        dumpPlayerHistory(grp, *p, entries[size_t(p->index)]);
    x->writetagend();
}

// Walks the entries once, so games and absences keep their mutual order in the file. The JSON
// branch splits them over two arrays.
void XmlDump::dumpPlayerHistory(CompGroup& grp, Player& pl, const std::vector<HistoryEntry>& entries)
{
    // Starts the absence counts afresh for this history. Without it they would run on from the
    // history of a previous round.
    resetAbsenceCounts(pl);
    x->writetagstart("PlayerHist");
    x->writeIntTag("ID", pl.index + ofs);
    x->writetag("Name", pl.displayName());
    for (const HistoryEntry& e : entries) {
        if (e.game) {
            // An entry holds either a game or an absence. One without a game is taken to have an
            // absence, which the other branch dereferences.
            dumpGameHistory(grp, *e.game, e.color);
        } else {
            // Must precede the dump of this absence, whose score may depend on how many came
            // before and on this one being counted.
            countAbsence(pl, *e.absence);
            dumpAbsenceHistory(grp, *e.absence, true);
        }
    }
    if (withBoards())
        for (const auto& ind : pl.individuals)
            dumpIndividualHistory(*ind);
    x->writetagend();
}

void XmlDump::dumpIndividualHistory(const Individual& ind)
{
    x->writetagstart("IndividualHist");
    x->writeIntTag("ID", ind.index + ofs);
    x->writetag("PlayerID", ind.playerId);
    x->writetag("Name", ind.displayName());
    x->writetag("SortName", ind.sortName());
    x->writetagend();
}

// Writes one game. With Colour::None it carries only the names of the two players, without the
// numbers that the JSON branch writes in that case.
void XmlDump::dumpGameHistory(CompGroup& grp, Game& gm, Colour color)
{
    const int rd = gm.pRound().index;
    x->writetagstart("GameHist");
    x->writeIntTag("Round", rd + ofs);
    if (color == Colour::White) {
        x->writeCharTag("Color", char32_t(whiteLetter));
        x->writeCharTag("ActualColor", char32_t(whiteLetter));
        x->writeIntTag("Opponent", gm.blacknr + ofs);
    } else if (color == Colour::Black) {
        x->writeCharTag("Color", char32_t(blackLetter));
        x->writeCharTag("ActualColor", char32_t(blackLetter));
        x->writeIntTag("Opponent", gm.whitenr + ofs);
    }
    x->writetag("White", playerName(grp, gm.whitenr));
    x->writetag("Black", playerName(grp, gm.blacknr));
    x->writetag("Res", gameResult(gm));
    x->writeRealTag("WhiteMinor", gm.whiteminor);
    x->writeRealTag("BlackMinor", gm.blackminor);
    if (color == Colour::White || color == Colour::Black) {
        // The number of the player whose history this is. It stays without ofs, because the calls
        // below look players up by plain index.
        const int pl = color == Colour::White ? gm.whitenr : gm.blacknr;
        x->writeRealTag("Score", roundScore(grp.plscrrd(pl, rd)));
        x->writeRealTag("PlainScore", plainGameScore(gm, color));
        x->writeRealTag(
            "ExpScore", roundExpectancy(color == Colour::White ? gm.whiteExpectancy(3) : gm.blackExpectancy(3)));
        x->writeIntTag("Pos", position(grp, pl, rd));
        x->writeIntTag("OrgPos", orgPosition(grp, pl, rd));
    }
    x->writetag("Venue", comp.venueName(gm.venue));
    x->writetag("GameTime", gm.gametime);
    if (isAmsterdam()) {
        x->writeIntTag("Poule", gm.pool);
        x->writeIntTag("SubRound", gm.subround);
        x->writeIntTag("WhiteIdx", gm.whiteidx);
        x->writeIntTag("BlackIdx", gm.blackidx);
    }
    if (withBoards())
        for (const auto& bd : gm.boards)
            dumpBoardHistory(*bd, color);
    x->writetagend();
}

// Writes one board of a team game, as part of the game's element.
void XmlDump::dumpBoardHistory(const Board& bd, Colour color)
{
    const bool reversed = bd.realColorReversed();
    x->writetagstart("BoardHist");
    if (color == Colour::White) {
        x->writeCharTag("Color", char32_t(whiteLetter));
        // The swap touches only this element. "Color" stays the side of the team, and "Opponent"
        // and the names below follow that side as well.
        x->writeCharTag("ActualColor", char32_t(reversed ? blackLetter : whiteLetter));
        x->writeIntTag("Opponent", bd.blacknr + ofs);
    } else if (color == Colour::Black) {
        x->writeCharTag("Color", char32_t(blackLetter));
        x->writeCharTag("ActualColor", char32_t(reversed ? whiteLetter : blackLetter));
        x->writeIntTag("Opponent", bd.whitenr + ofs);
    }
    x->writetag("White", memberName(bd.whitenr, bd.whiteRated()));
    x->writetag("Black", memberName(bd.blacknr, bd.blackRated()));
    x->writetag("BrdRes", boardResult(bd));
    if (comp.isBoardsMinorTournament()) {
        x->writeRealTag("WhiteMinor", bd.whiteminor);
        x->writeRealTag("BlackMinor", bd.blackminor);
    }
    x->writeBoolTag("ColReversed", reversed);
    x->writetagend();
}

// Writes one absence, bare for a round's history or with scores and positions for a player's. In
// the second case the caller must have calculated the ranking and counted the absence first.
void XmlDump::dumpAbsenceHistory(CompGroup& grp, Absence& ab, bool writeAsPlayerHist)
{
    const int rd = ab.plrnd->index;
    x->writetagstart("AbsHist");
    x->writeIntTag("Round", rd + ofs);
    x->writetag("Player", playerName(grp, ab.playernr));
    x->writetag("Reason", absenceReason(ab));
    if (writeAsPlayerHist) {
        x->writeRealTag("Score", roundScore(grp.plscrrd(ab.playernr, rd)));
        x->writeRealTag("PlainScore", plainAbsenceScore(ab));
        // Only an external game with a known opponent number has an expectancy to write.
        if (ab.reason == ABS_EXTERN && ab.extopponent >= 0)
            x->writeRealTag("ExpScore", roundExpectancy(ab.playerExpectancy(3)));
        x->writeIntTag("Pos", position(grp, ab.playernr, rd));
        x->writeIntTag("OrgPos", orgPosition(grp, ab.playernr, rd));
    }
    if (isAmsterdam()) {
        x->writeIntTag("Poule", ab.pool);
        x->writeIntTag("SubRound", ab.subround);
        x->writeIntTag("AbsIdx", ab.absidx);
    }
    if (ab.reason == ABS_EXTERN) {
        x->writetag("ExtOpponent", extOpponentName(ab));
        // value() gets the result both as a number and as text from the table, as for "AbsColor"
        // and "BrdRes" below.
        x->writetag("ExtResult", value(1, ab.extresult, entry(TXT_TEAMRES, ab.extresult)));
    }
    if (ab.reason == ABS_FREE_SCORE)
        x->writeRealTag("FreeScore", ab.freeScore);
    if (hasAbsColor(ab))
        x->writetag("AbsColor", value(1, ab.abscolor, entry(TXT_MEMBERCOLOR, ab.abscolor)));
    if (withBoards())
        for (const auto& bd : ab.boards)
            dumpAbsboardHistory(*bd);
    x->writetagend();
}

// Uses the element name "BoardHist", as the boards of a game do. A reader tells them apart by the
// parent element or by "Player" in place of "White" and "Black".
void XmlDump::dumpAbsboardHistory(const AbsBoard& bd)
{
    x->writetagstart("BoardHist");
    x->writetag("Player", memberName(bd.playernr, bd.playerRated()));
    x->writetag("BrdRes", value(1, bd.reason, entry(TXT_BOARDSCORE, bd.reason)));
    if (comp.isAbsBoardsMinorTournament()) {
        x->writeRealTag("MinorFor", bd.minorfor);
        x->writeRealTag("MinorAgainst", bd.minoragainst);
    }
    x->writetagend();
}

// Opens "XRef" itself, where the JSON branch leaves that to its caller. Each call of the callback
// writes one complete "PlayerXRef" with a "PairXRef" per cell, and must close all it opens, or the
// next player would end up nested inside it.
void XmlDump::dumpGroupXTable(CompGroup& grp, int rd)
{
    x->writetagstart("XRef");
    crossTable(grp, rd, [this](int pl, const std::string& floatInfo, const std::vector<CrossCell>& cells) {
        x->writetagstart("PlayerXRef");
        x->writeIntTag("PlayerNr", pl + ofs);
        x->writetag("FloatInfo", floatInfo);
        for (const CrossCell& c : cells) {
            x->writetagstart("PairXRef");
            x->writeIntTag("OpponentNr", c.opponent + ofs);
            x->writetag("Res", c.res);
            x->writetag("Pref", c.pref);
            x->writetagend();
        }
        x->writetagend();
    });
    x->writetagend();
}
