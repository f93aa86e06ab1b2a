#pragma once

#include "dialogs/progresschart.h"
#include "forms/recorddialog.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CompGroup;
class NameCardCanvas;

// The progress chart of a group (caption "Diagram"): for up to eight chosen
// players a line of how their score, ranking position or percentage went
// round by round up to the chosen round, under the chosen rank order. It
// changes nothing in the competition but the group's working standings,
// which every calculation overwrites anyway.
//
// Each of the eight player lists holds "-" and then the group's players in
// name order (their sort names); the list a player is chosen in gives his
// line its colour, and a player chosen in two lists is drawn once, in the
// colour of the first. Every change of a list, the graph type, the round or
// the rank order computes the standings of the chosen players again and
// redraws; the grid's check box only redraws. The drawing itself is
// progresschart::paintGraph on whatever surface the window hands in (paint):
// the drawing box, a picture for the clipboard or a printed page, each with
// the area of its type.
//
// Keys: Escape closes (the family's Cancel), Enter too (as OK); a space
// opens or closes the focused list; the minus key in Player1 sets it back
// to "-".
class DiagramForm : public OkCancelForm
{
public:
    using Rgb = progresschart::Rgb;

    // The window's object name.
    static constexpr const char* windowName = "DiagramForm";
    static constexpr ControlName Player1 { "Player1", ControlKind::Choice };
    static constexpr ControlName Player2 { "Player2", ControlKind::Choice };
    static constexpr ControlName Player3 { "Player3", ControlKind::Choice };
    static constexpr ControlName Player4 { "Player4", ControlKind::Choice };
    static constexpr ControlName Player5 { "Player5", ControlKind::Choice };
    static constexpr ControlName Player6 { "Player6", ControlKind::Choice };
    static constexpr ControlName Player7 { "Player7", ControlKind::Choice };
    static constexpr ControlName Player8 { "Player8", ControlKind::Choice };
    static constexpr ControlName GraphList { "GraphList", ControlKind::Choice };
    static constexpr ControlName RoundList { "RoundList", ControlKind::Choice };
    static constexpr ControlName RankingList { "RankingList", ControlKind::Choice };
    // The drawing surface: the window's drawing box stands for it.
    static constexpr ControlName Graph { "Graph", ControlKind::Label };
    static constexpr ControlName showGrid { "showGrid", ControlKind::CheckBox };
    static constexpr ControlName PrintBtn { "PrintBtn", ControlKind::Button };
    static constexpr ControlName CopyBtn { "CopyBtn", ControlKind::Button };
    static constexpr ControlName OKBtn { "OKBtn", ControlKind::Button };

    // The player lists in their order, each with the colour of its line.
    static constexpr std::array<ControlName, 8> playerLists { Player1, Player2, Player3, Player4, Player5, Player6,
        Player7, Player8 };
    static constexpr std::array<Rgb, 8> listColors { { { 192, 0, 0 }, { 0, 128, 0 }, { 0, 0, 176 }, { 240, 120, 0 },
        { 160, 0, 160 }, { 0, 176, 144 }, { 96, 96, 96 }, { 152, 80, 0 } } };

    // The graph types, as the graph-type table numbers them; GraphList
    // offers the first three (its positions).
    enum GraphType : int
    {
        SCORE = 0,
        RANKING = 1,
        PERCENTAGE = 2,
        RATING = 3,
        RATING_INCREASE = 4,
        TPR = 5,
    };

    DiagramForm();

    // The chart of group g (it must outlive the showing) with round `round`
    // and rank order `order` of the main window chosen (indexes; an order
    // that names none chooses the competition's main order).
    void init(CompGroup& g, int round, int order);

    // On show: the grid as the settings last left it, the graph type
    // kept when it was not the first, every player list on "-", the round
    // and the rank order of init chosen; then the standings and the chart.
    void onShow() override;
    // On hide: the settings keep the grid's choice.
    void onHide();
    // A list changed: the standings and the chart again (calcranking).
    void changed(const std::string& name) override;
    // Print and Copy hand the chart to the window (printChart, copyChart),
    // Copy after computing the standings again; OK closes.
    void clicked(const std::string& name) override;
    void handleButton(DialogButton b) override;
    KeyAction controlKey(const std::string& name, const DialogKey& key) override;

    // The standings after round rd under rank order `order` for the chosen
    // players, and the chart's ranges and points (calcScores). A round
    // outside the group leaves the chart without lines.
    void calcranking(int rd, int order);
    // The ranges and every chosen player's points after rounds 0..rd from
    // the group's history tables (calcranking fills them).
    void calcScores(int rd);
    // The chart as calcranking left it, with the grid's choice and the
    // settings' pens.
    progresschart::Chart chart() const;
    // The chart drawn on canvas as a surface of type areaType
    // (progresschart::AreaType); deepScreen: the screen has more than 15
    // bits per pixel. The printer draws in black with the settings'
    // blackandwhite.
    void paint(NameCardCanvas& canvas, int areaType, bool deepScreen) const;

    // What the window does for Print (the print dialog, then paint on its
    // printer as one page) and Copy (paint on a picture of the drawing
    // box's size, put on the clipboard). Empty: nothing.
    std::function<void()> printChart;
    std::function<void()> copyChart;

    // The axes' titles, replaceable by the language file: the x axis's and
    // the y axis's of each graph type (those of the types GraphList does
    // not offer are kept all the same).
    std::string txtRound = "Round";
    std::array<std::string, 6> txtAxis { "Score", "Position", "Perc", "Rating", "Rating increase", "TPR" };
    std::map<std::string_view, std::string*> windowStrings() override;

    // --- the state of the chart
    CompGroup* grp = nullptr;
    // The chosen players' indexes in the group, in list order without
    // repeats, and the colour of each.
    std::vector<int> players;
    std::vector<Rgb> colors;
    // The highest current score among the chosen players, at least 1.
    double maxscore = 1;
    int graphType() const;

private:
    void fillPlayerList(ControlName list);
    void addPlayer(ControlName list, Rgb color);
    // calcranking with the round and rank order chosen.
    void recompute();

    progresschart::Chart data;
};
