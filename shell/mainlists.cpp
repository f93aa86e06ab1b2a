/*
 * Turns a competition's groups, players, rounds, absences and games into read-only tables that are
 * queried by row and column. A constructor fixes the headings and the row count; cell and recordOf
 * then look the record up again on each call and give an empty text or -1 when there is none. The
 * absence and game tables both embed a helper that supplies the players' columns, and constructing
 * it can rerank the round's group, so making one of these tables may change standings that other
 * code reads. The player layouts are copied at construction, which keeps cells under the headings
 * they were made for.
 */
#include "shell/mainlists.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "competition/playerlayout.h"
#include "competition/playerlistlayout.h"
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kIndexWidth = 30;
constexpr int kResultWidth = 50;
constexpr int kReasonWidth = 150;
constexpr int kExtraWidth = 100;

// The player-list and player-card columns that number the players: none
// holds a number above the group's count of players.
bool countsPlayers(plc::PlayerListColumn type)
{
    return type == plc::Number || type == plc::PairingNumber;
}

bool countsPlayers(plt::PlayerCardColumn type)
{
    return type == plt::Number || type == plt::PairingNumber || type == plt::Ranking || type == plt::ValueRank;
}

// The widest caption of a round's games or absences: their numbers from 1,
// or in the Amsterdam system pool letters and sub-rounds, which are read.
template <class List, class Caption>
std::string widestCaption(const Competition& comp, const List& records, const Caption& caption)
{
    // Outside the Amsterdam system the captions run from 1 to the record count, so 12 records need
    // no look at their texts: the count 12 is enough.
    if (comp.pairingsyst != SYSTEM_AMSTERDAM)
        return widestNumber(int(records.size()));
    std::vector<std::string> captions;
    for (const auto& r : records)
        captions.push_back(caption(*r));
    return longestText(captions);
}

// Entry `row` of an owning list; null outside it, so that a row of a source
// made before the list shrank reads as empty.
template <class List> auto* entryAt(const List& list, int row)
{
    // The pointer is borrowed, as the list keeps ownership. The bound is the list's present size,
    // whereas isRow tests the row count fixed at construction; callers use both, so neither later
    // additions nor removals lead to a read past the end.
    return row >= 0 && std::size_t(row) < list.size() ? list[std::size_t(row)].get() : nullptr;
}

// The part every list shares: columns and row count fixed when it is made.
class FixedList : public ListSource
{
public:
    const std::vector<ListColumn>& columns() const override
    {
        return cols;
    }
    int rowCount() const override
    {
        return rows;
    }

protected:
    bool isRow(int row) const
    {
        return row >= 0 && row < rows;
    }
    void add(std::string caption, int width, bool rightAligned)
    {
        // The widest text is not set here. Constructors that know it assign it afterwards through
        // cols.back() or cols.front().
        cols.push_back(ListColumn { std::move(caption), width, rightAligned });
    }

    // Filled by the derived constructors and left alone afterwards. A list made without its group
    // or round keeps zero rows, and the cell methods rely on that: isRow then fails before the
    // null pointer is used.
    std::vector<ListColumn> cols;
    int rows = 0;
};

// ---------------------------------------------------------------- groups

class GroupList : public FixedList
{
public:
    explicit GroupList(const Competition& comp)
        : comp(comp)
    {
        add("Nr", 0, false);
        add("Group name", scaledColumnWidth(150), false);
        add("Rounds", 0, false);
        add("Boards", 0, false);
        rows = comp.nrgroups();
    }
    std::string cell(int row, int col) const override
    {
        // A group added after this list was made gets no row, because isRow still tests the old
        // count.
        const CompGroup* g = isRow(row) ? entryAt(comp.groups, row) : nullptr;
        if (!g)
            return {};
        switch (col) {
        case 0:
            return std::to_string(g->index + 1);
        case 1:
            return g->groupName;
        case 2:
            return std::to_string(g->tgtrounds);
        case 3:
            return std::to_string(g->boards);
        default:
            return {};
        }
    }
    // Maps a row back to its record's own index, with -1 for a row that has no record.
    int recordOf(int row) const override
    {
        const CompGroup* g = isRow(row) ? entryAt(comp.groups, row) : nullptr;
        return g ? g->index : -1;
    }

private:
    const Competition& comp;
};

// ---------------------------------------------------------------- players

class PlayerList : public FixedList
{
public:
    PlayerList(const Competition& comp, const CompGroup* grp)
        : layout(comp.plListLayout)
        , grp(grp)
    {
        // Must come before the loop, which passes rows to widestNumber for the numbering columns.
        rows = grp ? grp->nrplayers() : 0;
        for (int col = 0; col < layout.getColCount(); ++col) {
            add(layout.getColumn(col), layout.getColWidth(col), layout.getColAlignment(col) == CellAlignment::Right);
            if (countsPlayers(layout.listColumn(col)))
                cols.back().widest = widestNumber(rows);
        }
    }
    std::string cell(int row, int col) const override
    {
        // Testing isRow first also guards against a null grp, since such a list has zero rows.
        const Player* p = isRow(row) ? grp->player(row) : nullptr;
        if (!p)
            return {};
        // The layout turns the column position into a column type and calls back with it; the
        // lambda supplies this player's text for that type.
        return layout.getPlayerCol([p](plc::PlayerListColumn type) { return p->playerColumn(type, 1); }, col);
    }
    int recordOf(int row) const override
    {
        const Player* p = isRow(row) ? grp->player(row) : nullptr;
        return p ? p->index : -1;
    }

private:
    // Headings and cells both go through this copy, so a layout edited while the list is shown
    // cannot put a player's text under another column's heading.
    const PlayerListLayout layout; // as it was when the list was made
    const CompGroup* grp;
};

// ---------------------------------------------------------------- rounds

class RoundList : public FixedList
{
public:
    RoundList(const Competition& comp, const CompGroup* grp)
        : comp(comp)
        , grp(grp)
    {
        add("Round", 0, false);
        add("Name", scaledColumnWidth(120), false);
        add("Date", scaledColumnWidth(120), false);
        add("Period", 0, false);
        rows = grp ? grp->nrrounds() : 0;
    }
    std::string cell(int row, int col) const override
    {
        const Plround* rd = isRow(row) ? grp->round(row) : nullptr;
        if (!rd)
            return {};
        switch (col) {
        case 0:
            return std::to_string(rd->index + 1);
        case 1:
            return rd->roundName();
        case 2:
            return rd->dateString();
        case 3: {
            // A period number outside the competition's list, negative ones included, gives an
            // empty cell.
            const Period* per = entryAt(comp.periods, rd->period);
            return per ? per->name : std::string();
        }
        default:
            return {};
        }
    }
    int recordOf(int row) const override
    {
        const Plround* rd = isRow(row) ? grp->round(row) : nullptr;
        return rd ? rd->index : -1;
    }

private:
    const Competition& comp;
    const CompGroup* grp;
};

// ---------------------------------------------------------------- the player card

// The player card's columns of the players in a round's games and absences.
// When the card shows figures of the
// standings, the group is ranked on the rounds before the round (main rank
// order, all periods) and the round's accelerations are loaded; the cells
// are then taken once, for every player, because the next ranking of the
// group (the ranking list's, another round's) overwrites those figures while
// this list is still on screen. Other cells are read when asked for.
class PlayerCard
{
public:
    PlayerCard(const Competition& comp, Plround* rd)
        : card(comp.plLayout)
        , grp(rd ? &rd->group() : nullptr)
    {
        // Returning here leaves frozen empty, and that emptiness is what makes cell read the
        // player directly.
        if (!rd || !card.needsRankingCalc())
            return;
        // The order matters: ranking and accelerations must be in place before the loop below
        // copies the texts. For the third round, index 2, the last round counted is index 1; for
        // the first round the argument is -1.
        rd->group().calcranking(rd->index - 1, {}, comp.mainorder, -1);
        rd->getAccelerations();
        const int n = card.getColCount();
        frozen.reserve(std::size_t(grp->nrplayers()) * std::size_t(n));
        // Player by player, with the columns inside: cell computes its position from this order,
        // so the two must change together.
        for (int p = 0; p < grp->nrplayers(); ++p)
            for (int col = 0; col < n; ++col)
                frozen.push_back(live(p, col));
    }

    const PlayerLayout& layout() const
    {
        return card;
    }
    // One column per displayed column of the card, the name column captioned
    // nameCaption.
    void addColumns(std::vector<ListColumn>& cols, const std::string& nameCaption) const
    {
        // Appends to cols without clearing it, so the caller decides where the card's columns go.
        // Without a round there is no group to count, and the columns come out without a widest
        // number.
        for (int col = 0; col < card.getColCount(); ++col) {
            cols.push_back(ListColumn { card.isNameCol(col) ? nameCaption : card.getColumn(col), card.getColWidth(col),
                card.getColAlignment(col) == CellAlignment::Right });
            if (grp && !card.useCompression && countsPlayers(card.cardColumn(col)))
                cols.back().widest = widestNumber(grp->nrplayers());
        }
    }
    // Player p's cell of displayed column col; empty for no player.
    std::string cell(int p, int col) const
    {
        const int n = card.getColCount();
        // This test is needed before the position is computed. With 5 columns, player 2 and column
        // 5 would give 2 * 5 + 5 = 15, which is player 3's column 0.
        if (col < 0 || col >= n)
            return {};
        if (!frozen.empty()) {
            const std::size_t at = std::size_t(p) * std::size_t(n) + std::size_t(col);
            // A negative player number is rejected here, and a player added to the group after the
            // texts were taken has no entry and reads as empty.
            return p >= 0 && at < frozen.size() ? frozen[at] : std::string();
        }
        return live(p, col);
    }

private:
    // Reads the player as he is now. The constructor uses it to fill frozen, and cell uses it when
    // nothing was frozen.
    std::string live(int p, int col) const
    {
        const Player* pl = grp ? grp->player(p) : nullptr;
        if (!pl)
            return {};
        return card.getPlayerCol([pl](plt::PlayerCardColumn type) { return pl->playerLayoutColumn(type, 1); }, col);
    }

    const PlayerLayout card; // as it was when the list was made
    // Not owned; null when the list was made without a round.
    const GroupBase* grp;
    std::vector<std::string> frozen; // nrplayers x columns, with a ranking
};

// ---------------------------------------------------------------- absences

class AbsenceList : public FixedList
{
public:
    AbsenceList(const Competition& comp, Plround* rd, const LocalTexts& texts)
        : comp(comp)
        , card(comp, rd)
        , rd(rd)
    {
        // The order of these calls is the column numbering that cell decodes: the index, then the
        // card's columns, then reason and the two extras.
        add(texts.txtAbsenceListIndex, scaledColumnWidth(kIndexWidth), true);
        card.addColumns(cols, texts.txtAbsenceListPlayer);
        add(texts.txtAbsenceListReason, scaledColumnWidth(kReasonWidth), false);
        add(texts.txtAbsenceListExtra, scaledColumnWidth(kExtraWidth), false);
        add(texts.txtAbsenceListExtra2, scaledColumnWidth(kExtraWidth), false);
        rows = rd ? rd->nrabsences() : 0;
        // The front column is the index added first, so this stays right however many columns the
        // card has.
        if (rd)
            cols.front().widest = widestCaption(comp, rd->absences, [this](const Absence& a) { return caption(a); });
    }
    std::string cell(int row, int col) const override
    {
        const Absence* a = absence(row);
        if (!a)
            return {};
        const int cardCols = card.layout().getColCount();
        if (col == 0)
            return caption(*a);
        // With 4 card columns, list columns 1 to 4 are card columns 0 to 3, and 5, 6 and 7 fall
        // through to cases 1, 2 and 3 below. A negative column also lands here, and the card
        // answers it with an empty text.
        if (col <= cardCols)
            return card.cell(a->playernr, col - 1);
        switch (col - cardCols) {
        case 1:
            return a->absenceReasonText(false);
        case 2:
            return a->absreasonElab();
        case 3:
            return a->reason == ABS_EXTERN ? comp.extOpponentName(a->extopponent) : std::string();
        default:
            return {};
        }
    }
    int recordOf(int row) const override
    {
        const Absence* a = absence(row);
        return a ? a->index : -1;
    }

private:
    const Absence* absence(int row) const
    {
        return isRow(row) ? entryAt(rd->absences, row) : nullptr;
    }
    std::string caption(const Absence& a) const
    {
        // The stored sub-round counts from 0, so sub-round 0 is shown as 1 after the pool text.
        if (comp.pairingsyst == SYSTEM_AMSTERDAM)
            return theTools.inttopool(a.pool) + std::to_string(a.subround + 1);
        return std::to_string(a.index + 1);
    }

    const Competition& comp;
    // Constructing this member does any ranking, so it is finished before the constructor's body
    // adds columns.
    const PlayerCard card;
    Plround* rd;
};

// ---------------------------------------------------------------- games

class GameList : public FixedList
{
public:
    GameList(const Competition& comp, Plround* rd, const LocalTexts& texts)
        : card(comp, rd)
        , rd(rd)
    {
        // The columns are built before the test for a round, so a list without one still has its
        // headings. With 2 card columns and the result between the players, the order is number,
        // white 0, white 1, result, black 0, black 1.
        addColumn(ColumnRole::Number, 0, ListColumn { texts.txtGameListIndex, scaledColumnWidth(kIndexWidth), true });
        addSide(ColumnRole::White, texts.txtGameListWhite);
        if (card.layout().resultBetweenPlayers)
            addColumn(
                ColumnRole::Result, 0, ListColumn { texts.txtGameListResult, scaledColumnWidth(kResultWidth), false });
        addSide(ColumnRole::Black, texts.txtGameListBlack);
        if (!card.layout().resultBetweenPlayers)
            addColumn(
                ColumnRole::Result, 0, ListColumn { texts.txtGameListResult, scaledColumnWidth(kResultWidth), false });
        // An option that is zero, negative or beyond the tables adds no column; the range test
        // also protects the three table lookups. The type is kept as the column's argument for
        // gameData, and the sign of its REPWIDTH_GD entry picks the alignment.
        for (int type : { comp.gameData1, comp.gameData2, comp.gameData3 })
            if (type > 0 && type < GAME_DETAIL_COLUMN_COUNT)
                addColumn(ColumnRole::Data, type,
                    ListColumn {
                        ABBR_GD[std::size_t(type)], WIDTH_GD[std::size_t(type)], REPWIDTH_GD[std::size_t(type)] >= 0 });
        if (!rd)
            return;
        // With four games of which 1 and 3 are finished, the filter leaves listed as {0, 2}, so
        // row 1 shows game 2. Without the filter all four are listed.
        for (const auto& g : rd->games)
            if (!comp.showUnfinishedGamesOnly || !g->isFinished())
                listed.push_back(g->index);
        rows = int(listed.size());
        // Measured over all games of the round, including those the filter left out, so the width
        // does not depend on which are listed.
        cols.front().widest = widestCaption(comp, rd->games, [](const Game& g) { return g.gameNumber(); });
    }
    std::string cell(int row, int col) const override
    {
        const Game* g = game(row);
        if (!g || col < 0 || std::size_t(col) >= parts.size())
            return {};
        // The part says where the text comes from; arg is the card column for a player and the
        // data type for game data, and is unused for the number and the result.
        const auto [part, arg] = parts[std::size_t(col)];
        switch (part) {
        case ColumnRole::Number:
            return g->gameNumber();
        case ColumnRole::White:
            return card.cell(g->whitenr, arg);
        case ColumnRole::Black:
            return card.cell(g->blacknr, arg);
        case ColumnRole::Result:
            return g->resultText();
        case ColumnRole::Data:
            return g->gameData(arg, nullptr);
        }
        return {};
    }
    int recordOf(int row) const override
    {
        const Game* g = game(row);
        return g ? g->index : -1;
    }

private:
    // What a column shows: its part of the row and, for the players' card
    // columns the card column, for a game-data column its type.
    enum class ColumnRole
    {
        Number,
        White,
        Result,
        Black,
        Data,
    };

    // Grows parts and cols together, since cell looks up parts by column position. Columns of this
    // list must be added here and not through the inherited add, which would leave parts one
    // short.
    void addColumn(ColumnRole part, int arg, ListColumn col)
    {
        parts.emplace_back(part, arg);
        cols.push_back(std::move(col));
    }
    // Called once for each side, so the same card columns appear twice, told apart by side; the
    // argument starts again at 0 for each.
    void addSide(ColumnRole side, const std::string& nameCaption)
    {
        std::vector<ListColumn> sideCols;
        card.addColumns(sideCols, nameCaption);
        for (std::size_t i = 0; i < sideCols.size(); ++i)
            addColumn(side, int(i), std::move(sideCols[i]));
    }
    const Game* game(int row) const
    {
        // The stored game index is used as a position in the round's games, so the two must agree.
        // isRow keeps row within listed, whose size is the row count, and fails before rd is used
        // when there is no round.
        return isRow(row) ? entryAt(rd->games, listed[std::size_t(row)]) : nullptr;
    }

    const PlayerCard card;
    Plround* rd;
    std::vector<std::pair<ColumnRole, int>> parts; // one per column
    // Settled at construction: a game that gets its result later keeps its row until a new list is
    // made.
    std::vector<int> listed; // the game index of each row
};

} // namespace

std::unique_ptr<ListSource> makeGroupList(const Competition& comp)
{
    return std::make_unique<GroupList>(comp);
}

std::unique_ptr<ListSource> makePlayerList(const Competition& comp, const CompGroup* grp)
{
    return std::make_unique<PlayerList>(comp, grp);
}

std::unique_ptr<ListSource> makeRoundList(const Competition& comp, const CompGroup* grp)
{
    return std::make_unique<RoundList>(comp, grp);
}

// When the card shows standings, this call reranks the round's group and loads its accelerations,
// and makeGameList does the same. Figures from an earlier ranking that are still needed must be
// read before it.
std::unique_ptr<ListSource> makeAbsenceList(const Competition& comp, Plround* rd, const LocalTexts& texts)
{
    return std::make_unique<AbsenceList>(comp, rd, texts);
}

std::unique_ptr<ListSource> makeGameList(const Competition& comp, Plround* rd, const LocalTexts& texts)
{
    return std::make_unique<GameList>(comp, rd, texts);
}

bool gameListNeedsRebuild(const Competition& comp, int mode)
{
    // Mode 3 can keep the present source only when the filter is off: rows then still match the
    // games, and asking for the row again shows the new result. Any mode other than 3 counts as a
    // full refill.
    return mode != 3 || comp.showUnfinishedGamesOnly;
}
