// The round's parts of printed reports: the games and absences sections, the
// history cells and the PGN of its games.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/columnwidths.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/playercardview.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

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

// The result sign of a player in a results column: his result in a game,
// the SYM_ABSREASON sign of an absence.
std::string resultSign(const Game& g, bool white)
{
    return white ? g.whiteResultChar() : g.blackResultChar();
}

std::string resultSign(const Absence& ab)
{
    return charAt(txt(SYM_ABSREASON), ab.reason);
}

// The lengths of the texts that the entries below make, for every player of
// a group (by index): add(player, entry) appends an entry to a player's
// text, with a separator before it when `separator` is set and the text is
// not empty.
class EntryLengths
{
public:
    EntryLengths(int players, int start, bool separator)
        : m_lengths(size_t(std::max(players, 0)), start)
        , m_separator(separator)
    {
    }
    void add(int player, const std::string& entry)
    {
        if (player < 0 || size_t(player) >= m_lengths.size())
            return;
        int& length = m_lengths[size_t(player)];
        if (m_separator && length > 0)
            ++length;
        length += static_cast<int>(utf8Length(entry));
    }
    std::vector<int> take()
    {
        return std::move(m_lengths);
    }

private:
    std::vector<int> m_lengths;
    bool m_separator;
};

} // namespace

std::string Plround::playerResultStr(const Player& pl) const
{
    std::string s = " ";
    for (const auto& g : games) {
        if (g->whitenr == pl.index)
            s += resultSign(*g, true);
        else if (g->blacknr == pl.index)
            s += resultSign(*g, false);
    }
    for (const auto& ab : absences)
        if (ab->playernr == pl.index)
            s += resultSign(*ab);
    return s;
}

std::vector<int> Plround::playerResultLengths() const
{
    EntryLengths lengths(group().nrplayers(), 1, false);
    for (const auto& g : games) {
        lengths.add(g->whitenr, resultSign(*g, true));
        // A game against himself counts once, as in his text.
        if (g->blacknr != g->whitenr)
            lengths.add(g->blacknr, resultSign(*g, false));
    }
    for (const auto& ab : absences)
        lengths.add(ab->playernr, resultSign(*ab));
    return lengths.take();
}

std::string Plround::gameFileEntry(const Game& gm, bool white, bool withFloats) const
{
    const GroupBase& g = group();
    const int ownnr = white ? gm.whitenr : gm.blacknr;
    const int oppnr = white ? gm.blacknr : gm.whitenr;
    const Player* opp = g.player(oppnr);
    std::string s = formatText("%03d%s", (opp ? opp->rank : 0) + 1, white ? txt(TXT_SYM_WHITE) : txt(TXT_SYM_BLACK));
    s += white ? gm.whiteResultChar() : gm.blackResultChar();
    if (withFloats) {
        int c = 0;
        if (index > 0 && opp)
            c = theTools.cmp(g.historyScore(ownnr, index - 1), g.historyScore(oppnr, index - 1), -5, false);
        s += c > 0 ? txt(TXT_ARROW_DOWN) : c < 0 ? txt(TXT_ARROW_UP) : ".";
    }
    return s;
}

std::string Plround::gameFileEntry(const Absence& ab, bool withFloats)
{
    return ab.absGamefileTxt() + (withFloats ? "." : "");
}

std::string Plround::playerGameFileStr(const Player& pl, bool withFloats) const
{
    std::string s;
    const auto append = [&s](const std::string& entry) {
        if (!s.empty())
            s += ' ';
        s += entry;
    };
    for (const auto& gm : games) {
        const bool white = gm->whitenr == pl.index;
        if (white || gm->blacknr == pl.index)
            append(gameFileEntry(*gm, white, withFloats));
    }
    for (const auto& ab : absences)
        if (ab->playernr == pl.index)
            append(gameFileEntry(*ab, withFloats));
    return s;
}

std::vector<int> Plround::playerGameFileLengths(bool withFloats) const
{
    EntryLengths lengths(group().nrplayers(), 0, true);
    for (const auto& gm : games) {
        lengths.add(gm->whitenr, gameFileEntry(*gm, true, withFloats));
        if (gm->blacknr != gm->whitenr)
            lengths.add(gm->blacknr, gameFileEntry(*gm, false, withFloats));
    }
    for (const auto& ab : absences)
        lengths.add(ab->playernr, gameFileEntry(*ab, withFloats));
    return lengths.take();
}

void Plround::addRoundDataToHistory(Document& doc, int pidx) const
{
    if (pidx < 0)
        return;
    const CompetitionView& c = comp();
    const GroupBase& g = group();
    doc.writeCell(theTools.flstr(g.historyScore(pidx, index), c.scoreDigits, c.scoreDecimals),
        rankColumnReportWidth(rcol::Score), CellAlignment::Right);
    doc.writeCell(formatText("%3d", g.historyPosition(pidx, index) + 1), rankColumnReportWidth(rcol::Position),
        CellAlignment::Right);
}

// ---------------------------------------------------------------- report sections

namespace {

constexpr int kReportResults = 256; // the use of results of printed reports
constexpr int kPoolCellWidth = 20;
constexpr CellAlignment kPoolCellAlignment = CellAlignment::Right;

// The row above a pool's games in the Amsterdam system.
std::string poolCaption(int pool)
{
    return formatText(txt(TXT_REP_POOL), theTools.inttopool(pool));
}

// The rows of a round's games section in order: game(g, number, newPool)
// for each game whose result the reports count, numbered from 1 (newPool:
// the first game or another pool than the game before), then
// absence(ab, number) for each game-like absence, numbered on.
template <class OnGame, class OnAbsence>
void forEachSectionRow(const Plround& round, const OnGame& game, const OnAbsence& absence)
{
    int number = 0;
    int lastPool = 0;
    for (const auto& g : round.games) {
        if (!g->countResult(kReportResults))
            continue;
        ++number;
        game(*g, number, number == 1 || g->pool != lastPool);
        lastPool = g->pool;
    }
    for (const auto& ab : round.absences)
        if (ab->countResult(kReportResults) && ab->isGameAbsence())
            absence(*ab, ++number);
}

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
    doc.startSizedTable(false, gameSectionWidths(inclGameInfo, inclBoards));

    const bool amsterdam = c.pairingsyst == SYSTEM_AMSTERDAM;
    const int P = preferredPoolSize;
    const int perPage = c.AmstSubRoundsPerPage;
    int lastSub = 0;
    const auto game = [&](const Game& g, int number, bool poolChanged) {
        const bool first = number == 1;
        if (amsterdam) {
            if (!first && (poolChanged || g.subround != lastSub)) {
                doc.emptyTableRow();
                if (g.subround > 0)
                    doc.writeEscapeCmd(perPage >= 1 && g.subround % perPage == 0
                            ? "f"
                            : "n" + std::to_string(int(std::ceil((extraSpace + 1) * (P / 2 + 1)))));
            }
            if (poolChanged) {
                doc.writeEscapeCmd(perPage >= 1 && !first
                        ? "f"
                        : "n" + std::to_string(int(std::ceil((extraSpace + 1) * (group().gamesPerPool(P) + P)))));
                doc.startTableRow();
                doc.writeCell(poolCaption(g.pool), kPoolCellWidth, kPoolCellAlignment);
                doc.endTableRow();
                extraSpaceAfterRow(doc, extraSpace);
            }
            lastSub = g.subround;
        }
        g.report(doc, number, -1, inclGameInfo, inclBoards, -1);
        extraSpaceAfterRow(doc, extraSpace);
    };
    forEachSectionRow(*this, game, [&](const Absence& ab, int number) { ab.reportAsGame(doc, number, false, -1); });
    doc.endTable();
}

ColumnWidths Plround::gameSectionWidths(bool inclGameInfo, bool inclBoards) const
{
    // The rows of reportgames, as it writes them: a game list of thousands
    // of games is too long to keep until it ends.
    ColumnWidths widths;
    const bool amsterdam = comp().pairingsyst == SYSTEM_AMSTERDAM;
    const auto game = [&](const Game& g, int number, bool poolChanged) {
        if (amsterdam && poolChanged)
            widths.cell(0, poolCaption(g.pool), kPoolCellAlignment);
        g.measureReport(widths, number, inclGameInfo, inclBoards);
    };
    forEachSectionRow(*this, game, [&](const Absence& ab, int number) { ab.measureReportAsGame(widths, number); });
    return widths;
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
    // Names and reasons are left-aligned and each "-" between them is as
    // wide as its cell: the columns need no more room than the cells ask.
    doc.startSizedTable(false, {});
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
