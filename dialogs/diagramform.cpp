/*
 * Turns the chosen players, round, rank order and graph type into a line chart. init fills the
 * round and rank order lists and must precede onShow, which fills the others and computes at once.
 * Every change but the grid's goes through recompute to calcranking, which collects the players,
 * lets the group calculate their history and ends in calcScores. That leaves ranges and scaled
 * points in data, from which chart and paint work.
 */
#include "dialogs/diagramform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/rankorder.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kNoPlayer = "-";

} // namespace

DiagramForm::DiagramForm()
{
    for (ControlName list : playerLists)
        controls.add(list);
    controls[Player1].label = "Select players:";
    controls.add(GraphList).label = "Graph:";
    controls.add(RoundList).label = "Round:";
    controls.add(RankingList).label = "Ranking:";
    controls.add(Graph);
    controls.add(showGrid).text = "Show grid";
    controls.add(PrintBtn).text = "&Print";
    controls.add(CopyBtn).text = "&Copy";
    controls.add(OKBtn).text = "&OK";
    // The inherited buttons go, because this form closes with its own OKBtn, a name that differs
    // from OkBtn only in case.
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
    // The graph type is kept from one showing to the next.
    controls[GraphList].index = SCORE;
}

void DiagramForm::init(CompGroup& g, int round, int order)
{
    grp = &g;
    comp = &g.competition();
    ControlState& rounds = controls[RoundList];
    rounds.items.clear();
    for (const auto& rd : g.rounds)
        rounds.items.push_back(rd->displayName());
    // An unknown round falls back to the last one, which gives -1 for a group without rounds.
    rounds.index = round >= 0 && round < g.nrrounds() ? round : g.nrrounds() - 1;
    ControlState& orders = controls[RankingList];
    orders.items.clear();
    for (const auto& o : comp->rankOrders)
        orders.items.push_back(o->name);
    const int n = comp->nrRankOrders();
    // If the main order is out of range too, nothing is selected, and calcranking turns that -1
    // into order 0.
    orders.index
        = order >= 0 && order < n ? order : (comp->mainorder >= 0 && comp->mainorder < n ? comp->mainorder : -1);
}

void DiagramForm::onShow()
{
    controls[showGrid].checked = theSettings->diagramGridLines;
    ControlState& graphs = controls[GraphList];
    const int kept = graphs.index;
    // More than three entries would not do: calcScores picks from arrays of three values by graph
    // type.
    graphs.items.assign(TXT_CHARTVALUE.begin(), TXT_CHARTVALUE.begin() + std::min<size_t>(3, TXT_CHARTVALUE.size()));
    graphs.index = kept > 0 && kept < int(graphs.items.size()) ? kept : 0;
    for (ControlName list : playerLists)
        fillPlayerList(list);
    // With all player lists just reset, this gives the axes their ranges but draws no lines yet.
    recompute();
    RecordDialogForm::onShow();
}

void DiagramForm::onHide()
{
    theSettings->diagramGridLines = controls.checked(showGrid);
}

void DiagramForm::fillPlayerList(ControlName list)
{
    ControlState& st = controls[list];
    st.items.assign(1, kNoPlayer);
    if (grp)
        for (int p : grp->namerank)
            if (const Player* pl = grp->player(p))
                st.items.push_back(pl->sortName());
    st.index = 0;
}

void DiagramForm::changed(const std::string& name)
{
    // The grid needs no new standings: the window redraws after every step.
    if (name != showGrid)
        recompute();
}

void DiagramForm::clicked(const std::string& name)
{
    if (name == PrintBtn) {
        if (printChart)
            printChart();
    } else if (name == CopyBtn) {
        recompute();
        if (copyChart)
            copyChart();
    } else if (name == OKBtn) {
        handleButton(DialogButton::Ok);
    }
}

void DiagramForm::handleButton(DialogButton b)
{
    // Nothing to store: OK (and Enter) closes as Escape does, with OK.
    if (b == DialogButton::Ok)
        modalResult = ModalResult::Ok;
    else
        RecordDialogForm::handleButton(b);
}

KeyAction DiagramForm::controlKey(const std::string& name, const DialogKey& key)
{
    if (name != Player1 || key.kind != DialogKey::Character || key.ch != U'-')
        return KeyAction::Pass;
    // The index is set in code here, so the new standings are requested directly.
    controls[Player1].index = 0;
    recompute();
    return KeyAction::Used;
}

int DiagramForm::graphType() const
{
    // Keeps the type usable as an array index in calcScores and chart; with nothing selected, -1
    // becomes SCORE.
    return std::clamp(controls.index(GraphList), int(SCORE), int(PERCENTAGE));
}

void DiagramForm::recompute()
{
    calcranking(controls.index(RoundList), controls.index(RankingList));
}

void DiagramForm::addPlayer(ControlName list, Rgb color)
{
    const int item = controls.index(list);
    // Item 0 is "-" and -1 means no selection. grp is not tested here, as calcranking has returned
    // already when it is null.
    if (item <= 0 || size_t(item) > grp->namerank.size())
        return;
    const int p = grp->namerank[size_t(item - 1)];
    if (std::find(players.begin(), players.end(), p) != players.end())
        return;
    // Both vectors grow together, because calcScores pairs player and colour by position.
    players.push_back(p);
    colors.push_back(color);
}

void DiagramForm::calcranking(int rd, int order)
{
    players.clear();
    colors.clear();
    // Starting at 1 gives the score axis a height even when nobody has points.
    maxscore = 1;
    if (!grp)
        return;
    for (size_t i = 0; i < playerLists.size(); ++i)
        addPlayer(playerLists[i], listColors[i]);
    if (rd >= 0 && rd < grp->nrrounds()) {
        // The history tables follow the order of players, so calcScores reads them by position k
        // and not by the player's index p.
        grp->calcranking(rd, players, std::max(order, 0), -1);
        for (int p : players)
            maxscore = std::max(maxscore, grp->player(p)->score);
    }
    calcScores(rd);
}

void DiagramForm::calcScores(int rd)
{
    data = {};
    const int type = graphType();
    data.xmin = 0;
    // Rounds count from 0, so round index 4 gives an axis from 0 to 5.
    data.xmax = std::max(rd, 0) + 1;
    if (type == RANKING) {
        // Downwards, the leader on top.
        data.ymax = 1;
        // With ten players ymin is 11 and ymax 1. Before the division the leader then has 0 + 1 -
        // 11 = -10 and the last player 9 + 1 - 11 = -1.
        data.ymin = grp ? grp->nrplayers() + 1 : 2;
    } else {
        data.ymin = 0;
        // A top score of 3.5 gives an axis up to 4. Subtracting 0.01 keeps a sum that lies a hair
        // above 3 from stretching the axis to 4.
        data.ymax = type == SCORE ? std::ceil(maxscore - 0.01) : 100;
    }
    // The ranges are set by now, so the chart still has axes when no round can be drawn.
    if (!grp || rd < 0 || rd >= grp->nrrounds())
        return;
    // Points are stored as fractions of the axis range; the 1 avoids a division by zero.
    const double ydif = data.ydif() != 0 ? data.ydif() : 1;
    const double zeroPerc = grp->competition().zeroGamesPerc;
    for (size_t k = 0; k < players.size(); ++k) {
        const int p = players[k];
        progresschart::PlayerLine line;
        line.name = grp->player(p)->displayName();
        line.color = colors[k];
        // The values stand in the order of GraphType, so type selects one. Before the first round
        // a player's position is taken from his index in the group, and his percentage is the
        // competition's zeroGamesPerc.
        const double start[] = { grp->plival[k], p + 1 - data.ymin, zeroPerc };
        line.initscore = start[type] / ydif;
        for (int n = 0; n <= rd; ++n) {
            const size_t c = size_t(n);
            const double after[] = { grp->plscr[k][c], grp->plpos[k][c] + 1 - data.ymin, grp->plperc[k][c] };
            line.scores.push_back(after[type] / ydif);
            line.hasPlayed.push_back(grp->rounds[c]->hasGame(p));
        }
        data.lines.push_back(std::move(line));
    }
}

progresschart::Chart DiagramForm::chart() const
{
    // Works on a copy and reads grid and pens at this point, so changing those needs no new
    // calculation.
    progresschart::Chart c = data;
    c.xTitle = txtRound;
    c.yTitle = txtAxis[size_t(graphType())];
    c.showGrid = controls.checked(showGrid);
    c.axisWidth = theSettings->axisWidth;
    c.gridWidth = theSettings->gridWidth;
    c.graphWidth = theSettings->graphWidth;
    c.dashedAbsences = theSettings->dashedAbsences;
    return c;
}

void DiagramForm::paint(NameCardCanvas& canvas, int areaType, bool deepScreen) const
{
    progresschart::paintGraph(
        progresschart::surfaceArea(canvas, areaType, deepScreen, theSettings->blackandwhite), chart());
}

std::map<std::string_view, std::string*> DiagramForm::windowStrings()
{
    // The pointers lead to this form's own strings, so a text replaced through the map appears in
    // the next chart.
    return { { "txtRound", &txtRound }, { "txtScore", &txtAxis[SCORE] }, { "txtPosition", &txtAxis[RANKING] },
        { "txtPerc", &txtAxis[PERCENTAGE] }, { "txtTPR", &txtAxis[TPR] }, { "txtRating", &txtAxis[RATING] },
        { "txtRatingIncrease", &txtAxis[RATING_INCREASE] } };
}
