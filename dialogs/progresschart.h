#pragma once

#include "records/namecardprinter.h"

#include <string>
#include <vector>

// The progress chart: one line per chosen player of how his score, ranking
// position or percentage went round by round, drawn on a page canvas. The
// same drawing serves the window's drawing box, a picture for the clipboard
// and a printed page; only the PrintArea differs.
//
// Coordinates are the canvas's device units, x to the right and y downwards.
// The x axis runs over the points 0 (the start) to rd + 1 (after round rd);
// a value on the y axis is drawn by its fraction of the y range: fraction 0
// on the x axis, 1 at the top margin. Every coordinate is rounded to a whole
// unit (halves away from zero).
namespace progresschart {

using Rgb = NameCardCanvas::Rgb;

// The surfaces (PrintArea's areaType).
enum AreaType : int
{
    SCREEN = 1,
    PRINTER = 2,
    PICTURE = 3, // a picture for the clipboard, drawn as on screen
};

// One drawing surface as every painting step sees it.
struct PrintArea
{
    NameCardCanvas* Canvas = nullptr; // not owned
    int gwidth = 0; // the surface's size in device units
    int gheight = 0;
    int topm = 0; // the margins around the plot
    int bottomm = 0;
    int leftm = 0;
    int rightm = 0;
    int scalesize = 0; // length of a tick mark
    int desstepx = 0; // the desired distance between two ticks
    int desstepy = 0;
    bool blackAndWhite = false; // every player's line and name in black
    Rgb bgCol;
    Rgb axisCol;
    Rgb gridcol;
    int areaType = SCREEN;
};

// The area of a surface of type areaType on canvas: the canvas's whole
// page; the margins and colours of the type (screen and picture: 12, 18
// plus the height of "0" (a line for the x axis's numbers, one for its
// title), 30 and 12 units at the top, bottom, left and right, background light grey
// on a deepScreen, of more than 15 bits per pixel, else white, grid grey;
// printer: a tenth of the page's height and width, background and grid
// white, blackAndWhite as given); the axes dark grey. The tick sizes are
// measured on "0" in the canvas's current font: scalesize half its width,
// desstepy twice its height, desstepx four times its width.
PrintArea surfaceArea(NameCardCanvas& canvas, int areaType, bool deepScreen, bool blackAndWhite);

// One chosen player's line.
struct PlayerLine
{
    std::string name; // the display name
    Rgb color;
    double initscore = 0; // the starting point, as a fraction
    std::vector<double> scores; // per round 0..rd the point after it, as a fraction
    std::vector<bool> hasPlayed; // per round 0..rd: he played a game in it
};

// What the chart shows and how.
struct Chart
{
    // The axes' ranges in data units; ymin above ymax makes the y axis run
    // downwards (the ranking).
    double xmin = 0;
    double xmax = 1;
    double ymin = 0;
    double ymax = 1;
    std::vector<PlayerLine> lines; // in the order of the selection
    std::string xTitle;
    std::string yTitle;
    bool showGrid = false;
    // The settings' pen widths (device units) and whether a round without a
    // game is drawn dotted.
    int axisWidth = 1;
    int gridWidth = 1;
    int graphWidth = 1;
    bool dashedAbsences = false;

    double xdif() const
    {
        return xmax - xmin;
    }
    double ydif() const
    {
        return ymax - ymin;
    }
};

// A tick step near x: 1, 2, 5 or 10 times a power of ten, never below 1 in
// size, negative for a negative x. The power p is the one that brings x to
// at most 10; the step is 10p above 5.001p, 5p above 2.001p, 2p above
// 1.001p, else p (0.4 gives 1, 1.5 gives 2, 3 gives 5, 23 gives 50).
int nicevalue(double x);

// The values where the axes have their ticks on area. x: every multiple of
// the step from the step up while below xmax, then xmax (none at 0). y:
// from the first multiple of the step beyond ymin on, every step while not
// past ymax, then ymax. Each step is nicevalue of the range divided by the
// number of desired tick distances the plot holds (at least 1).
std::vector<double> xTicks(const Chart& chart, const PrintArea& area);
std::vector<double> yTicks(const Chart& chart, const PrintArea& area);

// The device coordinates of point i (0 the start) and of a fraction.
int pointX(const Chart& chart, const PrintArea& area, double i);
int fractionY(const PrintArea& area, double f);

// The whole chart on area: the surface filled with the background, the
// axes with their ticks, numbers, titles and (showGrid) the grid dotted in
// the grid colour; then every player's name in his colour, right-aligned
// at the right margin beside his last point; then every player's line over
// the names, a segment into a round he played no game in dotted when
// dashedAbsences is on. Without players only the axes are drawn.
void paintGraph(const PrintArea& area, const Chart& chart);

} // namespace progresschart
