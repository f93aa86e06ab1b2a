// The round's parts of printed reports: the games and absences sections, the
// history cells and the PGN of its games.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/playercardview.h"
#include "records/plround.h"

#include <cmath>
#include <cstdlib>

namespace {

int reportWidth(int rankColumn)
{
    return rankColumn >= 0 && size_t(rankColumn) < REPWIDTH_RCOL.size() ? std::abs(REPWIDTH_RCOL[size_t(rankColumn)])
                                                                        : 0;
}

// Character r (from 0) of a catalogue text read by position; the texts may
// come from a language file, so characters are counted, not bytes.
std::string charAt(const std::string& s, int r)
{
    size_t pos = 0;
    for (int i = 0; pos < s.size(); ++i) {
        const size_t start = pos;
        nextUtf8(s, pos);
        if (i == r)
            return s.substr(start, pos - start);
    }
    return {};
}

} // namespace

std::string Plround::playerResultStr(const Player& pl) const
{
    std::string s = " ";
    for (const auto& g : games) {
        if (g->whitenr == pl.index)
            s += g->whiteResultChar();
        else if (g->blacknr == pl.index)
            s += g->blackResultChar();
    }
    for (const auto& ab : absences)
        if (ab->playernr == pl.index)
            s += charAt(txt(SYM_ABSREASON), ab->reason);
    return s;
}

std::string Plround::playerGameFileStr(const Player& pl, bool withFloats) const
{
    const GroupBase& g = group();
    std::string s;
    const auto separate = [&s] {
        if (!s.empty())
            s += ' ';
    };
    for (const auto& gm : games) {
        const bool white = gm->whitenr == pl.index;
        if (!white && gm->blacknr != pl.index)
            continue;
        const int oppnr = white ? gm->blacknr : gm->whitenr;
        const Player* opp = g.player(oppnr);
        separate();
        s += formatText("%03d%s", (opp ? opp->rank : 0) + 1, white ? txt(TXT_SYM_WHITE) : txt(TXT_SYM_BLACK));
        s += white ? gm->whiteResultChar() : gm->blackResultChar();
        if (withFloats) {
            int c = 0;
            if (index > 0 && opp)
                c = theTools.cmp(g.historyScore(pl.index, index - 1), g.historyScore(oppnr, index - 1), -5, false);
            s += c > 0 ? txt(TXT_ARROW_DOWN) : c < 0 ? txt(TXT_ARROW_UP) : ".";
        }
    }
    for (const auto& ab : absences) {
        if (ab->playernr != pl.index)
            continue;
        separate();
        s += ab->absGamefileTxt();
        if (withFloats)
            s += ".";
    }
    return s;
}

void Plround::addRoundDataToHistory(Document& doc, int pidx) const
{
    if (pidx < 0)
        return;
    const CompetitionView& c = comp();
    const GroupBase& g = group();
    doc.writeCell(theTools.flstr(g.historyScore(pidx, index), c.scoreDigits, c.scoreDecimals), reportWidth(rcol::Score),
        CellAlignment::Right);
    doc.writeCell(
        formatText("%3d", g.historyPosition(pidx, index) + 1), reportWidth(rcol::Position), CellAlignment::Right);
}

// ---------------------------------------------------------------- report sections

namespace {

constexpr int kReportResults = 256; // the use of results of printed reports
constexpr int kPoolCellWidth = 20;

} // namespace

void Plround::rankForReport()
{
    CompetitionView& c = comp();
    if (!c.playerCard().needsRankingCalc())
        return;
    group().calcranking(index - 1, {}, c.mainorder, -1);
    getAccelerations();
}

void Plround::extraSpaceAfterRow(Document& doc, double extraSpace)
{
    if (theTools.cmp(extraSpace, 0.0, -2, false) <= 0)
        return;
    if (doc.doctype() == Document::escapeTextDoctype)
        doc.writeEscapeCmd("v" + formatText("%.2f", extraSpace));
    else
        doc.writeBreak();
}

void Plround::reportgames(Document& doc, double extraSpace, bool inclGameInfo, bool inclBoards)
{
    const CompetitionView& c = comp();
    rankForReport();
    doc.writeline(formatText(txt(TXT_REP_GAMES), roundName(), dateString()));
    doc.writeline("");
    doc.startTable(false);

    const bool amsterdam = c.pairingsyst == SYSTEM_AMSTERDAM;
    const int P = preferredPoolSize;
    const int perPage = c.AmstSubRoundsPerPage;
    int number = 0;
    int lastPool = 0;
    int lastSub = 0;
    for (const auto& g : games) {
        if (!g->countResult(kReportResults))
            continue;
        const bool first = number == 0;
        ++number;
        if (amsterdam) {
            const bool poolChanged = first || g->pool != lastPool;
            if (!first && (poolChanged || g->subround != lastSub)) {
                doc.emptyTableRow();
                if (g->subround > 0)
                    doc.writeEscapeCmd(perPage >= 1 && g->subround % perPage == 0
                            ? "f"
                            : "n" + std::to_string(int(std::ceil((extraSpace + 1) * (P / 2 + 1)))));
            }
            if (poolChanged) {
                doc.writeEscapeCmd(perPage >= 1 && !first
                        ? "f"
                        : "n" + std::to_string(int(std::ceil((extraSpace + 1) * (group().gamesPerPool(P) + P)))));
                doc.startTableRow();
                doc.writeCell(
                    formatText(txt(TXT_REP_POOL), theTools.inttopool(g->pool)), kPoolCellWidth, CellAlignment::Right);
                doc.endTableRow();
                extraSpaceAfterRow(doc, extraSpace);
            }
            lastPool = g->pool;
            lastSub = g->subround;
        }
        g->report(doc, number, -1, inclGameInfo, inclBoards, -1);
        extraSpaceAfterRow(doc, extraSpace);
    }
    for (const auto& ab : absences)
        if (ab->countResult(kReportResults) && ab->isGameAbsence())
            ab->reportAsGame(doc, ++number, false, -1);
    doc.endTable();
}

void Plround::reportabsences(Document& doc, bool extraLine)
{
    if (nrabsences() - nrSpecialAbsences(kReportResults) <= 0 || comp().pairingsyst == SYSTEM_AMSTERDAM)
        return;
    std::vector<const Absence*> listed;
    for (const auto& ab : absences)
        if (!ab->isGameAbsence() && ab->isReportableAbsence() && ab->countResult(kReportResults))
            listed.push_back(ab.get());
    rankForReport();
    doc.writeline(txt(TXT_REP_ABSENCES));
    doc.writeline("");
    doc.startTable(false);
    for (size_t i = 0; i < listed.size(); ++i) {
        const bool first = i % 2 == 0;
        const bool last = !first || i + 1 == listed.size();
        listed[i]->report(doc, listed[i]->index + 1, first, last, false, -1);
        if (last && extraLine)
            doc.writeBreak();
    }
    if (doc.intablerow())
        doc.endTableRow();
    doc.endTable();
}

void Plround::reportPGN(Document& doc, bool withMoves) const
{
    for (const auto& g : games)
        g->reportPGN(doc, withMoves);
}
