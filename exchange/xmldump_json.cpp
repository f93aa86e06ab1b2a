// The JSON and PHP branch of the dump: one tree of keyed values written
// through a LangWriter, which alone decides the syntax.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/jsonwriter.h"
#include "exchange/phpwriter.h"
#include "exchange/xmldump.h"
#include "exchange/xmldump_columns.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/lostletterswarning.h"
#include "foundation/settings.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/columntext.h"
#include "records/compscores.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <memory>

using xmldump::kRankingKeys;
using xmldump::RankingKey;

using columntext::entry;

namespace {

// The number a listed value's text stands for; -1 when it is none.
int listedNumber(const std::string& s)
{
    // Nine characters at most keeps std::stoi within a 32-bit int: the largest text let through is
    // "999999999", below 2147483647. Longer digit strings give -1 instead of an out_of_range
    // exception.
    if (s.empty() || s.size() > 9)
        return -1;
    // Skips one leading minus, so "-12" is checked from its second character on. A plus sign is
    // not skipped and fails the digit test.
    size_t i = s[0] == '-' ? 1 : 0;
    // A lone "-" has no digits, and std::stoi would throw on it.
    if (i == s.size())
        return -1;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9')
            return -1;
    // By now the text is an optional minus and one to eight or nine digits, so std::stoi can
    // neither throw nor stop halfway. "-12" gives -12 and "007" gives 7. The text "-1" gives the
    // same result as a text that is no number.
    return std::stoi(s);
}

// Scope guard that empties the dump's writer pointer when reportJsonDump is left, by return or by
// exception, so that the member does not keep the address of a destroyed writer.
struct LangWriterSlot
{
    // A reference to the pointer member itself. A copy of the pointer would leave the member set.
    LangWriter*& slot;
    ~LangWriterSlot()
    {
        slot = nullptr;
    }
};

} // namespace

// Writes the whole dump to the file named by fileName() and returns that name. The writer belongs
// to this call; the dump methods reach it through jw, which is therefore set only while this call
// runs.
std::string XmlDump::reportJsonDump()
{
    const std::string fn = fileName();
    std::unique_ptr<LangWriter> w;
    // Type 2 is PHP, and any other value that arrives here gives JSON. Only the PHP writer is
    // handed an encoding and the names for the namespace, class and function.
    if (opt.DumpType == 2)
        w = std::make_unique<PhpWriter>(fn, theSettings->encImpExp, theSettings->upperCaseElements, comp.phpNameSpace,
            comp.phpClass, comp.phpFunction);
    else
        w = std::make_unique<JsonWriter>(fn, theSettings->upperCaseElements);
    jw = w.get();
    // Declared after w and so destroyed before it: jw is null again before the writer goes away.
    LangWriterSlot slot { jw };
    dumpReportJson();
    // The tree has to be complete before the writer is finished. The lost letters are asked for
    // afterwards, when all text has gone through it.
    w->finish();
    // Only PHP files are written in an 8-bit encoding.
    warnOfLostLetters(w->lostLetters(), w->encoding(), encodinglabels::importExport);
    return fn;
}

// Writes a value that goes out as a number or as text, depending on opt.listValues. The caller
// passes text in both cases and must have chosen the matching form: with list values on, "3" is
// written as 3, but a text such as "abc" becomes -1.
void XmlDump::writeDynJsonKey(const std::string& key, const std::string& value)
{
    if (opt.listValues)
        jw->writeIntKey(key, listedNumber(value));
    else
        jw->writeStringKey(key, value);
}

// Builds the root object. The start and end calls have to pair up exactly, here and in each method
// called from here, because they alone determine the nesting.
void XmlDump::dumpReportJson()
{
    jw->writeObjectStart("");
    jw->writeStringKey("Name", comp.name);
    jw->writeStringKey("FileName", comp.filename);
    jw->writeStringKey("Site", comp.site);
    if (opt.dumpCommonData)
        dumpCommonDataJson();
    // Opened even when no group is chosen, so a reader finds the key in each dump, if need be with
    // an empty array.
    jw->writeArrayStart("Group");
    for (CompGroup* grp : chosenGroups()) {
        jw->writeObjectStart("");
        dumpGroupReportJson(*grp);
        jw->writeObjectEnd();
    }
    jw->writeArrayEnd();
    jw->writeObjectEnd();
}

// Spells out the competition's settings key by key, where the XML branch leaves this to
// comp.WriteCompGlobalData.
void XmlDump::dumpCommonDataJson()
{
    const std::string fmt = comp.CompDateFormat();
    jw->writeObjectStart("Comp");
    // The pairing system goes out as its text from the table. The other choices below, from
    // "SwsVar" to "Recalc", are written as bare integers, whatever opt.listValues says.
    jw->writeStringKey("PairingSyst", entry(TXT_PAIRSYS, int(comp.pairingsyst)));
    jw->writeStringKey("ID", comp.id);
    jw->writeStringKey("Country", comp.countrycode);
    jw->writeStringKey("Organisation", comp.organisation);
    jw->writeStringKey("OrganisationEMail", comp.organisationEMail);
    jw->writeStringKey("SpeedOfPlay", comp.speedofplay);
    jw->writeStringKey("City", comp.city);
    jw->writeDateKey("StartDate", comp.startDate, fmt);
    jw->writeDateKey("EndDate", comp.endDate, fmt);
    jw->writeStringKey("ChiefArbiter", comp.chiefArbiter);
    jw->writeStringKey("DeputyArbiter", comp.deputyArbiter);
    jw->writeIntKey("SwsVar", int(comp.swsvariant));
    jw->writeIntKey("KzrVar", comp.kzrvariant);
    jw->writeIntKey("RRMeth", comp.rrmethod);
    jw->writeIntKey("ByeChoice", comp.byechoice);
    jw->writeIntKey("ScoreFormula", comp.ScoreFormula);
    jw->writeIntKey("PercFormula", comp.percFormula);
    jw->writeIntKey("BhlzMethod", comp.bhlzmethod);
    jw->writeIntKey("ValMethod", comp.valMethod);
    jw->writeIntKey("ValueCalc", comp.valueCalculation);
    jw->writeIntKey("ValueInit", comp.valueInitialization);
    jw->writeIntKey("Recalc", comp.recalcMethod);
    jw->writeRealKey("TopValue", comp.topvalue);
    jw->writeRealKey("BottomValue", comp.bottomvalue);
    dumpCompScoresJson("RankingScores", comp.rankingScores);
    dumpCompScoresJson("ValueScores", comp.valueScores);
    jw->writeObjectEnd();
}

// Called once for the ranking scores and once for the value scores. Both objects have the same
// keys and differ only in lbl and the numbers.
void XmlDump::dumpCompScoresJson(const std::string& lbl, const CompScores& cs)
{
    jw->writeObjectStart(lbl);
    jw->writeRealKey("WinSc", cs.winscore);
    jw->writeRealKey("DrawSc", cs.drawscore);
    jw->writeRealKey("LossSc", cs.lossscore);
    jw->writeRealKey("DrawPlSc", cs.drawPlusScore);
    jw->writeRealKey("DrawMnSc", cs.drawMinusScore);
    // The three forfeit scores come from functions, not from fields like their neighbours. Take
    // care to keep the calls when editing this list.
    jw->writeRealKey("ForfWinSc", cs.fwinsc());
    jw->writeRealKey("ForfDrawSc", cs.fdrawsc());
    jw->writeRealKey("ForfLossSc", cs.flosssc());
    jw->writeRealKey("AdjournedSc", cs.adjournedscore);
    jw->writeRealKey("PresenceSc", cs.presenceScore);
    jw->writeRealKey("AClubSc", cs.aclubscore);
    jw->writeRealKey("AMsgSc", cs.amsgscore);
    jw->writeRealKey("AMsg2Sc", cs.amsg2score);
    jw->writeRealKey("ANoMsgSc", cs.anomsgscore);
    jw->writeRealKey("ByeSc", cs.byescore);
    jw->writeRealKey("Other1Sc", cs.other1score);
    jw->writeRealKey("Other2Sc", cs.other2score);
    jw->writeRealKey("Other3Sc", cs.other3score);
    jw->writeRealKey("Other4Sc", cs.other4score);
    jw->writeRealKey("Other5Sc", cs.other5Score);
    jw->writeIntKey("MaxNrAbs", cs.maxnrabs);
    jw->writeRealKey("MaxPercAbs", cs.maxpercabs);
    jw->writeObjectEnd();
}

// Writes the parts of one group that the options ask for. A part whose selection is 0 or false
// leaves out its key altogether. Entries of one sort are gathered in an array, because a key
// should occur only once in an object.
void XmlDump::dumpGroupReportJson(CompGroup& grp)
{
    checkGroup(grp);
    jw->writeIntKey("ID", grp.index + ofs);
    jw->writeStringKey("Name", grp.groupName);
    if (opt.dumpPlayers)
        dumpPlayerDataJson(grp);
    if (opt.selectedRankingRounds != 0) {
        const std::vector<int> rounds = chosenRounds(grp, opt.selectedRankingRounds);
        const std::vector<int> orders = chosenRankOrders();
        // Holds one entry for each pair of round and order, with the rounds in the outer loop.
        // Rounds 2 and 3 with orders 0 and 1 give (2,0), (2,1), (3,0), (3,1). The period -1 asks
        // for the ranking without a period.
        jw->writeArrayStart("Ranking");
        for (int rd : rounds)
            for (int order : orders)
                dumpGroupRankingJson(grp, rd, -1, order);
        jw->writeArrayEnd();
        // Nested in the test on ranking rounds, since it reuses the rounds and orders chosen
        // there. Without ranking rounds a choice of periods has no effect.
        if (opt.selectedPeriods != 0) {
            jw->writeArrayStart("PeriodRanking");
            // Choice 1 ranks each round within the period that round belongs to. Choice 2 takes
            // each round against each period: 3 periods, 2 rounds and 1 order give 6 entries,
            // grouped by period.
            if (opt.selectedPeriods == 1) {
                for (int rd : rounds)
                    for (int order : orders)
                        dumpGroupRankingJson(grp, rd, grp.rounds[size_t(rd)]->period, order);
            } else if (opt.selectedPeriods == 2) {
                for (int per = 0; per < comp.nrperiods(); ++per)
                    for (int rd : rounds)
                        for (int order : orders)
                            dumpGroupRankingJson(grp, rd, per, order);
            }
            jw->writeArrayEnd();
        }
    }
    if (opt.selectedRounds != 0) {
        jw->writeArrayStart("RoundHist");
        for (int rd : chosenRounds(grp, opt.selectedRounds))
            dumpRoundHistoryJson(grp, rd);
        jw->writeArrayEnd();
    }
    if (opt.selectedHistories != 0) {
        jw->writeArrayStart("History");
        for (int rd : chosenRounds(grp, opt.selectedHistories))
            dumpGroupHistoryJson(grp, rd);
        jw->writeArrayEnd();
    }
    if (opt.dumpXTable) {
        jw->writeArrayStart("XRef");
        // The current round must be an existing one. Otherwise the array stays empty but is still
        // written, whereas the XML branch then leaves out its element.
        if (grp.actRound >= 0 && grp.actRound < grp.nrrounds())
            dumpGroupXTableJson(grp, grp.actRound);
        jw->writeArrayEnd();
    }
}

// Lists the players in the order in which the group stores them, not in ranking order. "ID" is the
// index plus ofs, the same number that the games and absences use to refer to a player.
void XmlDump::dumpPlayerDataJson(CompGroup& grp)
{
    const std::string fmt = comp.CompDateFormat();
    jw->writeArrayStart("Player");
    for (const auto& p : grp.players) {
        jw->writeObjectStart("");
        jw->writeIntKey("ID", p->index + ofs);
        jw->writeStringKey("PlayerID", p->playerId);
        jw->writeStringKey("First", p->firstName);
        jw->writeStringKey("Prefix", p->prefix);
        jw->writeStringKey("Last", p->famName);
        jw->writeStringKey("Name", p->displayName());
        jw->writeStringKey("Title", comp.titleName(p->title));
        jw->writeStringKey("Country", theCountryList->getItemName(p->countrycode));
        jw->writeStringKey("City", p->city);
        jw->writeStringKey("Team", comp.teamName(p->team));
        // Always the text, also with list values on. Only the "Gender" key of a ranking follows
        // that option.
        jw->writeStringKey("Gender", entry(TXT_GENDER, p->gender));
        jw->writeDateKey("Birthday", p->dateOfBirth, fmt);
        jw->writeIntKey("IRtg", p->initrating);
        jw->writeObjectEnd();
    }
    jw->writeArrayEnd();
}

// Writes one ranking of a group. A negative per means no period: the "Period" key is then missing,
// which sets these entries apart from those of a period ranking.
void XmlDump::dumpGroupRankingJson(CompGroup& grp, int rd, int per, int order)
{
    // Has to come before grp.ranking and the players' columns are read. Each call ranks the group
    // anew for its own round, order and period, so the result must be written before the next
    // call.
    grp.calcranking(rd, {}, order, per);
    const Plround& r = *grp.rounds[size_t(rd)];
    jw->writeObjectStart("");
    jw->writeIntKey("RankOrder", order + ofs);
    jw->writeIntKey("Round", rd + ofs);
    jw->writeStringKey("Name", r.name);
    jw->writeDateKey("Date", r.date, comp.CompDateFormat());
    if (per >= 0)
        jw->writeIntKey("Period", per + ofs);
    jw->writeArrayStart("Player");
    // The list holds player indexes. Values outside 0 to nrplayers() - 1 are passed over, so they
    // never reach the lookup in grp.players.
    for (int pl : grp.ranking)
        if (pl >= 0 && pl < grp.nrplayers())
            dumpPlayerRankingJson(*grp.players[size_t(pl)]);
    jw->writeArrayEnd();
    jw->writeObjectEnd();
}

// Reads the columns from the player as the last calcranking left them, so it is only meaningful
// right after that call.
void XmlDump::dumpPlayerRankingJson(const Player& pl)
{
    jw->writeObjectStart("");
    for (const RankingKey& k : kRankingKeys) {
        const std::string text = pl.rankingColumn(k.column, ofs);
        switch (k.kind) {
        case RankingKey::Number:
            jw->writeNumberKey(k.key, text);
            break;
        case RankingKey::Text:
            jw->writeStringKey(k.key, text);
            break;
        case RankingKey::Listed:
            // value() receives both the number and the text of the gender, and writeDynJsonKey
            // then writes the form that opt.listValues asks for.
            writeDynJsonKey(k.key, value(1, pl.gender, text));
            break;
        }
    }
    jw->writeObjectEnd();
}

// The history of one round as seen from the outside. Games and absences stand in separate arrays,
// and neither gets the scores and positions that belong to one player's view.
void XmlDump::dumpRoundHistoryJson(CompGroup& grp, int rd)
{
    const Plround& r = *grp.rounds[size_t(rd)];
    jw->writeObjectStart("");
    jw->writeIntKey("ID", rd + ofs);
    jw->writeStringKey("Name", r.name);
    jw->writeDateKey("Date", r.date, comp.CompDateFormat());
    jw->writeArrayStart("Game");
    // Colour::None makes the game name both player numbers instead of an opponent.
    for (Game* g : countedGames(grp, rd))
        dumpGameHistoryJson(grp, *g, Colour::None);
    jw->writeArrayEnd();
    jw->writeArrayStart("Abs");
    for (Absence* a : countedAbsences(grp, rd))
        dumpAbsenceHistoryJson(grp, *a, false);
    jw->writeArrayEnd();
    jw->writeObjectEnd();
}

// Writes the history of each player up to a round. The round must exist, as it indexes grp.rounds.
void XmlDump::dumpGroupHistoryJson(CompGroup& grp, int rd)
{
    // Runs before the entries are collected and written, because the scores and positions in them
    // are read from the group after this calculation.
    grp.calcFullRanking(rd, comp.mainorder, -1);
    const PlayerEntries entries = historyEntries(grp, rd);
    jw->writeObjectStart("");
    jw->writeIntKey("Round", rd + ofs);
    jw->writeStringKey("Name", grp.rounds[size_t(rd)]->name);
    jw->writeArrayStart("Player");
    // The entries are looked up by the player's index, not by a loop counter, so they stay with
    // the right player whatever the order of grp.players.
    for (const auto& p : grp.players)
        dumpPlayerHistoryJson(grp, *p, entries[size_t(p->index)]);
    jw->writeArrayEnd();
    jw->writeObjectEnd();
}

// Goes through the same entries twice, first for the games and then for the absences, as each sort
// needs its own array. The order within each array is kept, but how games and absences alternate
// shows only in their "Round" keys.
void XmlDump::dumpPlayerHistoryJson(CompGroup& grp, Player& pl, const std::vector<HistoryEntry>& entries)
{
    // The counts are kept per player and would otherwise run on from an earlier history: with
    // histories for rounds 3 and 4, the second would start with the absences of the first.
    resetAbsenceCounts(pl);
    jw->writeObjectStart("");
    jw->writeIntKey("ID", pl.index + ofs);
    jw->writeStringKey("Name", pl.displayName());
    jw->writeArrayStart("Game");
    for (const HistoryEntry& e : entries)
        if (e.game)
            dumpGameHistoryJson(grp, *e.game, e.color);
    jw->writeArrayEnd();
    jw->writeArrayStart("Abs");
    for (const HistoryEntry& e : entries) {
        if (e.absence) {
            // Counted before it is written, so that the counts include this absence when its
            // scores are worked out. The entries must be taken in their own order for the same
            // reason.
            countAbsence(pl, *e.absence);
            dumpAbsenceHistoryJson(grp, *e.absence, true);
        }
    }
    jw->writeArrayEnd();
    if (withBoards()) {
        jw->writeArrayStart("Individual");
        for (const auto& ind : pl.individuals)
            dumpIndividualHistoryJson(*ind);
        jw->writeArrayEnd();
    }
    jw->writeObjectEnd();
}

void XmlDump::dumpIndividualHistoryJson(const Individual& ind)
{
    jw->writeObjectStart("");
    jw->writeIntKey("ID", ind.index + ofs);
    jw->writeStringKey("PlayerID", ind.playerId);
    jw->writeStringKey("Name", ind.displayName());
    jw->writeStringKey("SortName", ind.sortName());
    jw->writeObjectEnd();
}

// Writes one game, either from the side of one player (White or Black) or neutrally (None). The
// colour decides which player keys appear and whether scores are written.
void XmlDump::dumpGameHistoryJson(CompGroup& grp, Game& gm, Colour color)
{
    // Taken from the game itself, because a player's history holds games from several rounds. It
    // stays unshifted for the lookups below, and ofs is added only on writing.
    const int rd = gm.pRound().index;
    jw->writeObjectStart("");
    jw->writeIntKey("Round", rd + ofs);
    // From White's side the opponent is Black's number. With whitenr 4, blacknr 9 and ofs 1 this
    // writes 10. At this level both colour keys are equal; they can differ per board.
    if (color == Colour::White) {
        jw->writeCharKey("Color", char32_t(whiteLetter));
        jw->writeCharKey("ActualColor", char32_t(whiteLetter));
        jw->writeIntKey("Opponent", gm.blacknr + ofs);
    } else if (color == Colour::Black) {
        jw->writeCharKey("Color", char32_t(blackLetter));
        jw->writeCharKey("ActualColor", char32_t(blackLetter));
        jw->writeIntKey("Opponent", gm.whitenr + ofs);
    } else {
        jw->writeIntKey("WhiteNr", gm.whitenr + ofs);
        jw->writeIntKey("BlackNr", gm.blacknr + ofs);
    }
    jw->writeStringKey("White", playerName(grp, gm.whitenr));
    jw->writeStringKey("Black", playerName(grp, gm.blacknr));
    writeDynJsonKey("Res", gameResult(gm));
    jw->writeRealKey("WhiteMinor", gm.whiteminor);
    jw->writeRealKey("BlackMinor", gm.blackminor);
    // These values belong to one player, so a neutral entry has none. pl is that player's own
    // number, not the opponent's, and goes into the lookups without ofs.
    if (color == Colour::White || color == Colour::Black) {
        const int pl = color == Colour::White ? gm.whitenr : gm.blacknr;
        jw->writeRealKey("Score", roundScore(grp.plscrrd(pl, rd)));
        jw->writeRealKey("PlainScore", plainGameScore(gm, color));
        jw->writeRealKey(
            "ExpScore", roundExpectancy(color == Colour::White ? gm.whiteExpectancy(3) : gm.blackExpectancy(3)));
        jw->writeIntKey("Pos", position(grp, pl, rd));
        jw->writeIntKey("OrgPos", orgPosition(grp, pl, rd));
    }
    jw->writeStringKey("Venue", comp.venueName(gm.venue));
    jw->writeStringKey("GameTime", gm.gametime);
    // These numbers are written as stored, without ofs, unlike the player and round numbers.
    if (isAmsterdam()) {
        jw->writeIntKey("Poule", gm.pool);
        jw->writeIntKey("SubRound", gm.subround);
        jw->writeIntKey("WhiteIdx", gm.whiteidx);
        jw->writeIntKey("BlackIdx", gm.blackidx);
    }
    if (withBoards()) {
        jw->writeArrayStart("Board");
        // The boards are shown from the same side as the game, so color is passed on unchanged.
        for (const auto& bd : gm.boards)
            dumpBoardHistoryJson(*bd, color);
        jw->writeArrayEnd();
    }
    jw->writeObjectEnd();
}

// Writes one board of a team game, with the same three views as the game above it.
void XmlDump::dumpBoardHistoryJson(const Board& bd, Colour color)
{
    // When set, the pieces on this board were the opposite of the team's colour. For
    // Colour::White, "Color" is then the white letter and "ActualColor" the black one, while the
    // opponent is still bd.blacknr.
    const bool reversed = bd.realColorReversed();
    jw->writeObjectStart("");
    if (color == Colour::White) {
        jw->writeCharKey("Color", char32_t(whiteLetter));
        jw->writeCharKey("ActualColor", char32_t(reversed ? blackLetter : whiteLetter));
        jw->writeIntKey("Opponent", bd.blacknr + ofs);
    } else if (color == Colour::Black) {
        jw->writeCharKey("Color", char32_t(blackLetter));
        jw->writeCharKey("ActualColor", char32_t(reversed ? whiteLetter : blackLetter));
        jw->writeIntKey("Opponent", bd.whitenr + ofs);
    } else {
        jw->writeIntKey("WhiteNr", bd.whitenr + ofs);
        jw->writeIntKey("BlackNr", bd.blacknr + ofs);
    }
    jw->writeStringKey("White", memberName(bd.whitenr, bd.whiteRated()));
    jw->writeStringKey("Black", memberName(bd.blacknr, bd.blackRated()));
    writeDynJsonKey("BrdRes", boardResult(bd));
    if (comp.isBoardsMinorTournament()) {
        jw->writeRealKey("WhiteMinor", bd.whiteminor);
        jw->writeRealKey("BlackMinor", bd.blackminor);
    }
    // Also written in the neutral view, where there is no "ActualColor" to show the swap. "White"
    // and "Black" keep naming the sides as stored.
    jw->writeBoolKey("ColReversed", reversed);
    jw->writeObjectEnd();
}

// Writes one absence. writeAsPlayerHist adds the scores and positions; it is true only from
// dumpPlayerHistoryJson, which has calculated the ranking and counted the absence beforehand.
void XmlDump::dumpAbsenceHistoryJson(CompGroup& grp, Absence& ab, bool writeAsPlayerHist)
{
    const int rd = ab.plrnd->index;
    jw->writeObjectStart("");
    jw->writeIntKey("Round", rd + ofs);
    jw->writeIntKey("PlayerNr", ab.playernr + ofs);
    jw->writeStringKey("Player", playerName(grp, ab.playernr));
    writeDynJsonKey("Reason", absenceReason(ab));
    if (writeAsPlayerHist) {
        jw->writeRealKey("Score", roundScore(grp.plscrrd(ab.playernr, rd)));
        jw->writeRealKey("PlainScore", plainAbsenceScore(ab));
        // An expectancy needs an opponent, so this is limited to external games with an opponent
        // number of 0 or higher.
        if (ab.reason == ABS_EXTERN && ab.extopponent >= 0)
            jw->writeRealKey("ExpScore", roundExpectancy(ab.playerExpectancy(3)));
        jw->writeIntKey("Pos", position(grp, ab.playernr, rd));
        jw->writeIntKey("OrgPos", orgPosition(grp, ab.playernr, rd));
    }
    if (isAmsterdam()) {
        jw->writeIntKey("Poule", ab.pool);
        jw->writeIntKey("SubRound", ab.subround);
        jw->writeIntKey("AbsIdx", ab.absidx);
    }
    // "ExtOpponent" appears for each external game, also when extopponent is negative and no
    // "ExpScore" was written.
    if (ab.reason == ABS_EXTERN) {
        jw->writeStringKey("ExtOpponent", extOpponentName(ab));
        writeDynJsonKey("ExtResult", value(1, ab.extresult, entry(TXT_TEAMRES, ab.extresult)));
    }
    if (ab.reason == ABS_FREE_SCORE)
        jw->writeRealKey("FreeScore", ab.freeScore);
    if (hasAbsColor(ab))
        writeDynJsonKey("AbsColor", value(1, ab.abscolor, entry(TXT_MEMBERCOLOR, ab.abscolor)));
    if (withBoards()) {
        jw->writeArrayStart("Board");
        for (const auto& bd : ab.boards)
            dumpAbsboardHistoryJson(*bd);
        jw->writeArrayEnd();
    }
    jw->writeObjectEnd();
}

// The board of an absent team: it has a player and a result but no opponent, hence scores for and
// against instead of for White and Black.
void XmlDump::dumpAbsboardHistoryJson(const AbsBoard& bd)
{
    jw->writeObjectStart("");
    jw->writeIntKey("PlayerNr", bd.playernr + ofs);
    jw->writeStringKey("Player", memberName(bd.playernr, bd.playerRated()));
    writeDynJsonKey("BrdRes", value(1, bd.reason, entry(TXT_BOARDSCORE, bd.reason)));
    if (comp.isAbsBoardsMinorTournament()) {
        jw->writeRealKey("MinorFor", bd.minorfor);
        jw->writeRealKey("MinorAgainst", bd.minoragainst);
    }
    jw->writeObjectEnd();
}

// Writes one object per player into the "XRef" array that the caller has opened. crossTable does
// the work and hands over the cells; the XML branch passes it a similar callback, so both get the
// same data.
void XmlDump::dumpGroupXTableJson(CompGroup& grp, int rd)
{
    crossTable(grp, rd, [this](int pl, const std::string& floatInfo, const std::vector<CrossCell>& cells) {
        jw->writeObjectStart("");
        jw->writeIntKey("PlayerNr", pl + ofs);
        jw->writeStringKey("FloatInfo", floatInfo);
        jw->writeArrayStart("PairXRef");
        for (const CrossCell& c : cells) {
            jw->writeObjectStart("");
            jw->writeIntKey("OpponentNr", c.opponent + ofs);
            jw->writeStringKey("Res", c.res);
            jw->writeStringKey("Pref", c.pref);
            jw->writeObjectEnd();
        }
        jw->writeArrayEnd();
        jw->writeObjectEnd();
    });
}
