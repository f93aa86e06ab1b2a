/*
 * Supplies the answers a competition view gives when its implementation does not override them,
 * together with the two operations built on the view's own data, the game-id counter and the
 * acceleration lookup. The defaults are neutral: empty texts and lists, zero, false, no criterion,
 * the plain K factor, and a card that shows the name alone.
 */
#include "records/competitionview.h"

#include "foundation/columntables.h"
#include "records/playercardview.h"

#include <cstdlib>

namespace {

// The card of a competition that keeps no layout of its own: the name alone,
// as a new competition's card is.
class NameOnlyCard : public PlayerCardView
{
public:
    int getColCount() const override
    {
        return 1;
    }
    int getColPos(int col) const override
    {
        // The width's sign also sets the alignment, through getColAlignment. An empty table gives
        // 0, which aligns right.
        return col == 0 && !REPWIDTH_PLT.empty() ? REPWIDTH_PLT[plt::Name] : 0;
    }
    CellAlignment getColAlignment(int col) const override
    {
        return widthAlignment(getColPos(col));
    }
    bool isNameCol(int col) const override
    {
        return col == 0;
    }
    std::string getPlayerCol(const PlayerCardText& text, int col) const override
    {
        return col == 0 ? text(plt::Name) : std::string();
    }
    bool needsRankingCalc() const override
    {
        return false;
    }
    bool resultBetweenPlayersSet() const override
    {
        return false;
    }
};

} // namespace

int64_t CompetitionView::getNewGameID()
{
    // The counter keeps the id just given out: from 7 it becomes 8 and 8 is returned.
    return ++GameIDCount;
}

double CompetitionView::acceleration(int rd, int nrPlayers, int place) const
{
    if (!useAccelerations())
        return 0;
    // A negative index means that no rule applies, so getAccel is not asked.
    const int rule = firstAcceleration(rd);
    return rule < 0 ? 0 : getAccel(rule, nrPlayers, place);
}

double CompetitionView::getKFact(const Rated&) const
{
    return kfactor;
}

std::optional<rankcrit::RankingCriterion> CompetitionView::firstCriterion(int) const
{
    return std::nullopt;
}

bool CompetitionView::extOpponentCountsAsGame(int) const
{
    return false;
}

std::string CompetitionView::gameTypeName(int) const
{
    return {};
}

std::string CompetitionView::gameTypeShortName(int) const
{
    return {};
}

int CompetitionView::nrRankOrders() const
{
    return 0;
}

std::vector<std::optional<rcol::RankColumn>> CompetitionView::rankOrderColumns(int) const
{
    return {};
}

const PlayerCardView& CompetitionView::playerCard() const
{
    // One card serves every view that lacks its own; it holds no state, and being static it
    // outlives the returned reference.
    static const NameOnlyCard card;
    return card;
}
