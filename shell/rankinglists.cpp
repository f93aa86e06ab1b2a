#include "shell/rankinglists.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/infoform.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <utility>

namespace {

// A list whose cells were all made with it (the History list: a few rows).
class FilledList : public ListSource
{
public:
    const std::vector<ListColumn>& columns() const override
    {
        return m_columns;
    }
    int rowCount() const override
    {
        return int(m_rows.size());
    }
    std::string cell(int row, int col) const override
    {
        if (row < 0 || row >= rowCount())
            return {};
        const std::vector<std::string>& cells = m_rows[size_t(row)];
        return col >= 0 && size_t(col) < cells.size() ? cells[size_t(col)] : std::string();
    }
    int recordOf(int row) const override
    {
        return row >= 0 && row < rowCount() ? m_records[size_t(row)] : -1;
    }

    void addColumn(std::string caption, int width, bool rightAligned)
    {
        m_columns.push_back({ std::move(caption), width, rightAligned });
    }
    // Appends a row showing record `record` (-1 none); its cells follow.
    std::vector<std::string>& addRow(int record)
    {
        m_records.push_back(record);
        m_rows.emplace_back();
        m_rows.back().reserve(m_columns.size());
        return m_rows.back();
    }

private:
    std::vector<ListColumn> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<int> m_records;
};

// --------------------------------------------------------------- ranking

// The standings columns that number the players (an absolute or previous
// position, a player or pairing number): none holds a number above the
// group's count of players.
bool countsPlayers(rcol::RankColumn type)
{
    return type == rcol::AbsolutePosition || type == rcol::PreviousPosition || type == rcol::PlayerNumber
        || type == rcol::PairingNumber;
}

// A standings column as the screen shows it: short caption, screen width,
// and left alignment where the report width is negative.
ListColumn rankColumn(rcol::RankColumn type)
{
    return { columnEntry(ABBR_RCOL, type, std::string()), columnEntry(WIDTH_RCOL, type, 0),
        columnEntry(REPWIDTH_RCOL, type, 1) >= 0 };
}

// Appends the elements of a "~"-joined column text as `count` cells: an
// element the text lacks is an empty cell, one beyond count is dropped.
void appendSplit(std::vector<std::string>& cells, const std::string& text, size_t count)
{
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (start > text.size()) {
            cells.emplace_back();
            continue;
        }
        const size_t pos = text.find('~', start);
        cells.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        start = pos == std::string::npos ? text.size() + 1 : pos + 1;
    }
}

// The Ranking list. The rows (which players, in which order) are fixed when
// the list is made; a row's cells are made when first asked for and kept, so
// a window pays only for the rows it shows. The cells read the players'
// standings fields, which the next ranking of the group overwrites (a report,
// the History list): a row asked for after a ranking with other round, period
// or rank order first ranks the group again as this list did.
class RankingList : public ListSource
{
public:
    RankingList(const Competition& comp, CompGroup* grp, const rankLayout& layout, int cat, int period)
        : m_grp(grp)
        , m_period(period)
        , m_order(layout.rankorder)
    {
        for (int pos = 0; pos < layout.nrfields && pos < int(layout.fields.size()); ++pos)
            if (int(layout.fields[size_t(pos)]) >= 0 && layout.showFieldOnScreen(pos, cat))
                m_fields.push_back(layout.fields[size_t(pos)]);
        if (grp)
            for (int r = std::max(grp->firstRankingRound, 0); r <= grp->lastRankingRound && r < grp->nrrounds(); ++r)
                if (grp->rounds[size_t(r)]->useInCalc(period))
                    m_rounds.push_back(r);
        for (std::optional<rcol::RankColumn> col : comp.rankOrderColumns(layout.rankorder))
            if (col)
                m_critColumns.push_back(*col);
        makeColumns();
    }

    // The rows of round rd: the players the layout counts for category cat,
    // in standings order, within the layout's range. The group is ranked.
    void makeRows(const rankLayout& layout, int rd, int cat)
    {
        m_rd = rd;
        const CompGroup& g = *m_grp;
        int first = 0;
        int last = -1;
        layout.listedPlaces(g.rankingSize(&layout, rd, cat, -1, -1, 0), first, last);
        m_players.reserve(size_t(std::max(last - first + 1, 0)));
        int place = 0; // among the players the layout counts
        for (int pl : g.ranking) {
            const Player* p = g.player(pl);
            if (!p || !p->useInCalc(&layout, rd, cat, -1, -1, 0))
                continue;
            if (place > last)
                break;
            if (place >= first)
                m_players.push_back(pl);
            ++place;
        }
        m_firstPlace = first;
        m_cells.resize(m_players.size());
        for (size_t c : m_positionColumns)
            m_columns[c].widest = widestNumber(m_firstPlace + rowCount());
    }

    const std::vector<ListColumn>& columns() const override
    {
        return m_columns;
    }
    int rowCount() const override
    {
        return int(m_players.size());
    }
    std::string cell(int row, int col) const override
    {
        if (row < 0 || row >= rowCount())
            return {};
        std::vector<std::string>& cells = m_cells[size_t(row)];
        if (cells.empty())
            fillRow(row, cells);
        return col >= 0 && size_t(col) < cells.size() ? cells[size_t(col)] : std::string();
    }
    int recordOf(int row) const override
    {
        return row >= 0 && row < rowCount() ? m_players[size_t(row)] : -1;
    }

private:
    void makeColumns()
    {
        for (rcol::RankColumn t : m_fields) {
            if (t == rcol::Results || t == rcol::GameList) {
                const ListColumn c = rankColumn(t);
                for (int r : m_rounds)
                    m_columns.push_back({ std::to_string(r + 1), c.width, c.rightAligned });
            } else if (t == rcol::Criteria) {
                for (rcol::RankColumn col : m_critColumns)
                    m_columns.push_back(rankColumn(col));
            } else {
                m_columns.push_back(rankColumn(t));
                if (t == rcol::Position)
                    m_positionColumns.push_back(m_columns.size() - 1);
                else if (countsPlayers(t) && m_grp)
                    m_columns.back().widest = widestNumber(m_grp->nrplayers());
            }
        }
    }

    void fillRow(int row, std::vector<std::string>& cells) const
    {
        CompGroup& g = *m_grp;
        if (g.firstRankingRound != 0 || g.lastRankingRound != m_rd || g.rankingPeriod != m_period
            || g.appliedRankingOrder != m_order)
            g.calcranking(m_rd, {}, m_order, m_period);
        const Player* p = g.player(m_players[size_t(row)]);
        if (!p) // the players changed without a new list
            return;
        cells.reserve(m_columns.size());
        for (rcol::RankColumn t : m_fields) {
            if (t == rcol::Position)
                cells.push_back(std::to_string(m_firstPlace + row + 1));
            else if (t == rcol::Results || t == rcol::GameList)
                appendSplit(cells, p->rankingColumn(t, 1), m_rounds.size());
            else if (t == rcol::Criteria)
                appendSplit(cells, p->rankingColumn(t, 1), m_critColumns.size());
            else
                cells.push_back(p->rankingColumn(t, 1));
        }
    }

    CompGroup* m_grp;
    int m_period;
    int m_order;
    int m_rd = -1;
    std::vector<rcol::RankColumn> m_fields; // the column types drawn on screen, in order
    std::vector<int> m_rounds; // the rounds of the Results and GameList columns
    std::vector<rcol::RankColumn> m_critColumns; // the column types of the Criteria columns
    std::vector<size_t> m_positionColumns; // the columns of the rows' places
    std::vector<ListColumn> m_columns;
    std::vector<int> m_players; // the player of each row
    int m_firstPlace = 0; // the place of the first row among the counted players
    mutable std::vector<std::vector<std::string>> m_cells; // a row's cells; empty until asked for
};

// --------------------------------------------------------------- history

class HistoryBuilder
{
public:
    HistoryBuilder(Competition& comp, CompGroup& grp, const Player& pl, FilledList& list)
        : m_comp(comp)
        , m_grp(grp)
        , m_pl(pl)
        , m_name(pl.displayName())
        , m_list(list)
    {
    }

    void build(int rdnr, int period)
    {
        const double start = m_grp.plival.empty() ? 0 : m_grp.plival[0];
        double total = m_comp.useValues() ? start : 0;
        addRow(-1, "", txt(TXT_HIST_VALUE), number(start));

        for (int r = 0; r <= rdnr; ++r) {
            const Plround& rnd = *m_grp.rounds[size_t(r)];
            if (!rnd.useInCalc(period))
                continue;
            if (rnd.resetScores)
                total = m_comp.useValues() ? start : 0;
            total += correction(r, rdnr);
            for (const auto& g : rnd.games) {
                if (g->whitenr == m_pl.index) {
                    addGame(*g, r, true);
                    total += g->wscr;
                } else if (g->blacknr == m_pl.index) {
                    addGame(*g, r, false);
                    total += g->bscr;
                }
            }
            for (const auto& a : rnd.absences) {
                if (a->playernr != m_pl.index)
                    continue;
                addAbsence(*a, r);
                total += a->scr;
            }
        }
        addRow(-1, "", txt(TXT_HIST_TOTAL), number(total));
    }

private:
    std::string number(double v) const
    {
        return theTools.flstr(v, m_comp.scoreDigits, m_comp.scoreDecimals);
    }
    // "3" for round index 2; in the Amsterdam system with the pool letter and
    // the sub-round, "3 B2".
    std::string roundCell(int r, int pool, int subround) const
    {
        std::string s = std::to_string(r + 1);
        if (m_comp.pairingsyst == SYSTEM_AMSTERDAM)
            s += " " + theTools.inttopool(pool) + std::to_string(subround + 1);
        return s;
    }
    // The player's score after round r and his place then (from 1).
    std::string scoreAfter(int r) const
    {
        return number(m_grp.historyScore(0, r));
    }
    std::string placeAfter(int r) const
    {
        return std::to_string(m_grp.historyPosition(0, r) + 1);
    }

    std::vector<std::string>& addRow(int record, std::string round, std::string what, std::string points)
    {
        std::vector<std::string>& cells = m_list.addRow(record);
        cells.push_back(std::move(round));
        cells.push_back(m_name);
        cells.push_back(std::move(what));
        cells.push_back(std::move(points));
        return cells;
    }

    void addGame(const Game& g, int r, bool white)
    {
        const Player* w = g.whitePlayer();
        const Player* b = g.blackPlayer();
        const Player* opp = white ? b : w;
        std::vector<std::string>& cells = m_list.addRow(opp ? opp->index : -1);
        cells.push_back(roundCell(r, g.pool, g.subround));
        cells.push_back((w ? w->displayName() : std::string()) + " - " + (b ? b->displayName() : std::string()));
        cells.push_back(g.resultText());
        cells.push_back(number(white ? g.wscr : g.bscr));
        cells.push_back(scoreAfter(r));
        cells.push_back(placeAfter(r));
    }

    void addAbsence(const Absence& a, int r)
    {
        std::vector<std::string>& cells
            = addRow(-1, roundCell(r, a.pool, a.subround), a.absenceReasonText(true), number(a.scr));
        cells.push_back(number(a.tot));
        cells.push_back(placeAfter(r));
    }

    // The correction row of round r, when the competition's correctionCalc
    // gives one, and its amount (0 without a row): 0 the round's share in
    // every counted round, 2 the whole correction in the last round shown,
    // any other rule none (1 puts it in the start value).
    double correction(int r, int rdnr)
    {
        const bool row = m_comp.correctionCalc == 0 ? nonZero(m_pl.rdcor)
            : m_comp.correctionCalc == 2            ? r == rdnr && nonZero(m_pl.actualCorr())
                                                    : false;
        if (!row)
            return 0;
        std::vector<std::string>& cells
            = addRow(-1, std::to_string(r + 1), txt(TXT_HIST_CORRECTION), number(m_pl.rdcor));
        cells.emplace_back();
        cells.emplace_back();
        return m_pl.rdcor;
    }
    static bool nonZero(double v)
    {
        return theTools.cmp(v, 0.0, -5, false) != 0;
    }

    Competition& m_comp;
    CompGroup& m_grp;
    const Player& m_pl;
    std::string m_name;
    FilledList& m_list;
};

} // namespace

std::unique_ptr<ListSource> makeRankingList(Competition& comp, CompGroup* grp, int rd, int layout, int cat, int period)
{
    if (comp.nrRankLayouts() == 0)
        return std::make_unique<FilledList>();
    const rankLayout& lay = *comp.rankLayouts[size_t(std::clamp(layout, 0, comp.nrRankLayouts() - 1))];
    const bool withRows = grp && rd >= 0;
    // Ranked before the columns are made: the per-round columns are the
    // rounds of this ranking, which the rows' texts follow.
    if (withRows)
        grp->calcranking(rd, {}, lay.rankorder, period);
    auto list = std::make_unique<RankingList>(comp, grp, lay, cat, period);
    if (withRows)
        list->makeRows(lay, rd, cat);
    return list;
}

SelectorItems rankLayoutSelect(const Competition& comp, int idx)
{
    SelectorItems s;
    for (const auto& l : comp.rankLayouts)
        s.items.push_back(l->name);
    s.selected = idx >= 0 && idx < int(s.items.size()) ? idx : -1;
    return s;
}

bool checkBeforeRanking(CompGroup* grp, int rd, bool rankingTabVisible)
{
    if (!grp || rd < 0 || !rankingTabVisible || !theSettings->checkRanking)
        return true;
    const RoundCheck checks = grp->competition().fideMode ? RoundCheck { 1, 2, 3 } : RoundCheck { 1, 2 };
    return grp->compok(0, std::min(rd, grp->nrrounds() - 1), checks);
}

std::unique_ptr<ListSource> makeHistoryList(
    Competition& comp, CompGroup* grp, int plnr, int rdnr, int order, int period)
{
    auto list = std::make_unique<FilledList>();
    list->addColumn("Round", 0, false);
    list->addColumn("Game", scaledColumnWidth(160), false);
    list->addColumn("Result", scaledColumnWidth(110), false);
    list->addColumn("Points", scaledColumnWidth(60), true);
    list->addColumn("Score", scaledColumnWidth(60), true);
    list->addColumn("Pos", 0, true);
    if (!grp || !grp->player(plnr))
        return list;
    if (rdnr < 0 || rdnr >= grp->nrrounds())
        rdnr = grp->nrrounds() - 1;
    grp->calcranking(rdnr, { plnr }, order, period);
    grp->actplayer = plnr;
    HistoryBuilder(comp, *grp, *grp->player(plnr), *list).build(rdnr, period);
    return list;
}

RatingDetails ratingDetails(const Player& pl)
{
    RatingDetails d;
    const std::string name = pl.displayName();
    d.title = formatText(txt(TXT_RD_TITLE), name);
    d.lines.push_back(formatText(txt(TXT_RD_PLAYER), name));
    d.lines.push_back(formatText(txt(TXT_RD_INITIAL_RATING), pl.startRating()));
    d.lines.push_back(formatText(txt(TXT_RD_RATED_GAMES), pl.ratinggames));
    if (pl.ratinggames > 0) {
        d.lines.push_back(formatText(txt(TXT_RD_AVG_OPP_RATING), pl.avgopprtg()));
        if (pl.startRating() > 0) {
            const double expected = pl.aggexp();
            d.lines.push_back(formatText(txt(TXT_RD_EXPECTED_SCORE), expected, expected * 100 / pl.ratinggames));
        }
        d.lines.push_back(formatText(txt(TXT_RD_REALIZED_SCORE), pl.ratingPoints, pl.ratingperc()));
        d.lines.push_back(pl.tprstring());
    }
    d.lines.push_back(pl.ratstring());
    return d;
}

void showRatingDetails(const Player& pl, TInfoForm& form)
{
    const RatingDetails d = ratingDetails(pl);
    form.setContents(d.title, d.lines);
    form.display(false);
}
