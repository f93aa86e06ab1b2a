/*
 * Writes a group's games, round by round, to a document: title, histories per player, PGN, and
 * game lists with absences. The group's part is mostly choosing rounds and order, while the lines
 * themselves come from the Plround and Player objects. Some reports write into a document the
 * caller passes and leave it open; reportGames creates its own and closes it.
 */
#include "competition/competition.h"
#include "records/document.h"
#include "records/game.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"

GroupReports::GroupReports(Competition& c, CompGroup& g)
    : comp(c)
    , grp(g)
{
}

void GroupReports::reportTitle(Document& doc) const
{
    doc.writeline(comp.name + " - " + comp.site + " - " + grp.groupName);
    doc.writeline("");
}

void GroupReports::reportHistory(Document& doc, bool inclBoards)
{
    grp.calcranking(grp.nrrounds() - 1, {}, comp.mainorder, -1);
    reportTitle(doc);
    int pos = 0;
    // An entry outside the players is skipped without using up a position, so the numbers passed
    // on run 0, 1, 2 without gaps.
    for (int pl : grp.ranking)
        if (pl >= 0 && pl < grp.nrplayers())
            grp.players[size_t(pl)]->reportHist(doc, pos++, inclBoards);
    doc.writeline("");
}

void GroupReports::reportPGN(Document& doc, bool withMoves)
{
    for (const auto& r : grp.rounds)
        r->reportPGN(doc, withMoves);
}

void GroupReports::reportGames(
    const std::string& fn, int rd, const std::string& sep, int docType, bool inclGameInfo, bool inclBoards)
{
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    // A negative rd means all rounds: with 5 rounds, -1 gives 0 to 4 and 2 gives only 2. With rd 7
    // the range is 7 to 4, so just the title is written.
    int first = rd < 0 ? 0 : rd;
    int last = rd < 0 ? grp.nrrounds() - 1 : std::min(rd, grp.nrrounds() - 1);
    for (int r = first; r <= last; ++r) {
        Plround& round = *grp.rounds[size_t(r)];
        double extraSpace = 0;
        // Extra space is given only when a single round is asked for and at least one of its games
        // has result 0.
        if (rd >= 0) {
            for (const auto& g : round.games) {
                if (g->reslt == 0) {
                    extraSpace = comp.gameReportBreak;
                    break;
                }
            }
        }
        round.reportgames(*doc, extraSpace, inclGameInfo, inclBoards);
        doc->writeline("");
        if (comp.allowAbsInGameRep) {
            round.reportabsences(*doc, false);
            doc->writeline("");
        }
        comp.reportMemo(*doc, round.roundMemo);
    }
    doc->close();
}

void GroupReports::reportAllRounds(Document& doc, bool inclBoards)
{
    reportTitle(doc);
    int item = comp.selection.rankLayoutItem;
    int layoutIndex = item >= 0 && item < int(comp.rankLayouts.size()) ? item : 0;
    for (int r = 0; r < grp.nrrounds(); ++r) {
        Plround& round = *grp.rounds[size_t(r)];
        round.reportgames(doc, 0, false, inclBoards);
        doc.writeline("");
        round.reportabsences(doc, false);
        doc.writeline("");
        if (!comp.rankLayouts.empty())
            reportRankingMain(doc, *comp.rankLayouts[size_t(layoutIndex)], r, -1, -1, 0);
        doc.writeline("");
    }
    doc.writeline("");
}
