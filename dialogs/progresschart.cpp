/*
 * Draws a line chart of players' scores on a canvas, for screen or printer. surfaceArea measures
 * the canvas first and yields the margins, colours and tick distances; paintGraph then takes that
 * area with the chart and paints background, axes, names and lines, in that order. Positions go
 * through pointX and fractionY, which map chart values into the space between the margins, with y
 * growing downwards. Scores are fractions of the plot's height, independent of the numbers on the
 * y axis.
 */
#include "dialogs/progresschart.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace progresschart {

namespace {

    constexpr Rgb kWhite { 255, 255, 255 };
    constexpr Rgb kBlack { 0, 0, 0 };
    constexpr Rgb kLightGrey { 232, 232, 232 };
    constexpr Rgb kAxis { 32, 32, 32 };
    constexpr Rgb kGrid { 160, 160, 160 };

    int rounded(double v)
    {
        return int(std::lround(v));
    }

    int plotWidth(const PrintArea& a)
    {
        return a.gwidth - a.leftm - a.rightm;
    }

    int plotHeight(const PrintArea& a)
    {
        return a.gheight - a.topm - a.bottomm;
    }

    // The step of an axis of range dif on a plot of `room` units with ticks
    // `desired` units apart. With room for less than one desired distance the
    // step is at least the range, so only the end tick remains either way; the
    // floor keeps a plot of no room from dividing by zero.
    int tickStep(double dif, int room, int desired)
    {
        // With 400 units of room and ticks wanted 40 apart there is space for 10 steps; a range of
        // 25 gives 2.5, which nicevalue raises to 5.
        const double count = desired > 0 ? double(room) / desired : 1.0;
        return nicevalue(dif / std::max(count, 1.0));
    }

    std::string tickText(double v)
    {
        return std::to_string(rounded(v));
    }

    void paintXAxis(const PrintArea& a, const Chart& c)
    {
        NameCardCanvas& cv = *a.Canvas;
        const int axisY = a.gheight - a.bottomm;
        const int textTop = axisY + a.scalesize / 2;
        cv.setColor(a.axisCol);
        cv.drawLine(a.leftm, axisY, a.gwidth - a.rightm, axisY, c.axisWidth);
        for (double v : xTicks(c, a)) {
            const int x = pointX(c, a, v);
            cv.drawLine(x, axisY, x, axisY - a.scalesize, c.axisWidth);
            if (c.showGrid) {
                cv.setColor(a.gridcol);
                cv.drawDottedLine(x, axisY - a.scalesize, x, a.topm, c.gridWidth);
                // The number below and the next tick use the current colour, so it has to be set
                // back after the grid line.
                cv.setColor(a.axisCol);
            }
            const std::string s = tickText(v);
            cv.rotateText(s, 0, x - cv.textWidth(s) / 2, textTop);
        }
        // On a line of its own below the numbers, ending at the axis's end:
        // on the numbers' line it stood between two of them and read as one.
        const std::string title = " " + c.xTitle + " ";
        cv.rotateText(title, 0, a.gwidth - a.rightm - cv.textWidth(title), textTop + cv.textHeight(title));
    }

    void paintYAxis(const PrintArea& a, const Chart& c)
    {
        NameCardCanvas& cv = *a.Canvas;
        cv.setColor(a.axisCol);
        cv.drawLine(a.leftm, a.gheight - a.bottomm, a.leftm, a.topm, c.axisWidth);
        for (double v : yTicks(c, a)) {
            // Ticks carry axis values, so they are first turned into a fraction of the range. A
            // range of zero puts them at the bottom instead of dividing by zero.
            const int y = fractionY(a, c.ydif() != 0 ? (v - c.ymin) / c.ydif() : 0);
            cv.drawLine(a.leftm, y, a.leftm + a.scalesize, y, c.axisWidth);
            if (c.showGrid) {
                cv.setColor(a.gridcol);
                cv.drawDottedLine(a.leftm + a.scalesize, y, a.gwidth - a.rightm, y, c.gridWidth);
                cv.setColor(a.axisCol);
            }
            const std::string s = tickText(v);
            // Numbers end half a tick length left of the axis; one too wide for the margin starts
            // at the canvas edge instead of outside it.
            cv.rotateText(s, 0, std::max(0, a.leftm - a.scalesize / 2 - cv.textWidth(s)), y - cv.textHeight(s) / 2);
        }
        // Turned to read upwards, the title's far end one line below the top
        // margin.
        const std::string title = " " + c.yTitle + " ";
        cv.rotateText(title, 90, 0, a.topm + cv.textHeight(title) + cv.textWidth(title));
    }

    // The fill covers the whole canvas, so it has to come before anything else is drawn.
    void paintAxises(const PrintArea& a, const Chart& c)
    {
        a.Canvas->setColor(a.bgCol);
        a.Canvas->fillRect(0, 0, a.gwidth, a.gheight, NameCardCanvas::Fill::Current);
        paintXAxis(a, c);
        paintYAxis(a, c);
    }

    Rgb penOf(const PrintArea& a, const PlayerLine& line)
    {
        return a.blackAndWhite ? kBlack : line.color;
    }

    // The name stands at the height of the player's last score, its end at the right margin.
    // Without scores there is no such height, and no name is drawn.
    void paintPlayerName(const PrintArea& a, const PlayerLine& line)
    {
        if (line.scores.empty())
            return;
        NameCardCanvas& cv = *a.Canvas;
        cv.setColor(penOf(a, line));
        const int y = fractionY(a, line.scores.back());
        cv.rotateText(line.name, 0, a.gwidth - a.rightm - cv.textWidth(line.name), y - cv.textHeight(line.name) / 2);
    }

    // The line starts at x = 0 with the initial score, and scores[n] lies at x = n + 1, so three
    // scores give three segments.
    void paintPlayer(const PrintArea& a, const Chart& c, const PlayerLine& line)
    {
        NameCardCanvas& cv = *a.Canvas;
        cv.setColor(penOf(a, line));
        int x = pointX(c, a, 0);
        int y = fractionY(a, line.initscore);
        for (size_t n = 0; n < line.scores.size(); ++n) {
            const int nx = pointX(c, a, double(n + 1));
            const int ny = fractionY(a, line.scores[n]);
            // A score without an entry in hasPlayed counts as played, so that list may be shorter
            // than the scores.
            const bool absent = n < line.hasPlayed.size() && !line.hasPlayed[n];
            if (absent && c.dashedAbsences)
                cv.drawDottedLine(x, y, nx, ny, c.graphWidth);
            else
                cv.drawLine(x, y, nx, ny, c.graphWidth);
            x = nx;
            y = ny;
        }
    }

} // namespace

// The area keeps a pointer to the canvas, which must outlive it. Text is measured here, so the
// canvas needs its final font and size beforehand.
PrintArea surfaceArea(NameCardCanvas& canvas, int areaType, bool deepScreen, bool blackAndWhite)
{
    PrintArea a;
    a.Canvas = &canvas;
    a.areaType = areaType;
    a.gwidth = canvas.pageWidth();
    a.gheight = canvas.pageHeight();
    a.axisCol = kAxis;
    // Paper gets margins of a tenth of the page, 200 units on a width of 2000, while the screen's
    // are mostly fixed. The black and white wish is taken over for the printer only.
    if (areaType == PRINTER) {
        a.topm = a.bottomm = rounded(a.gheight / 10.0);
        a.leftm = a.rightm = rounded(a.gwidth / 10.0);
        a.bgCol = a.gridcol = kWhite;
        a.blackAndWhite = blackAndWhite;
    } else {
        a.topm = 12;
        // The axis's numbers and, below them, its title.
        a.bottomm = 18 + canvas.textHeight("0");
        a.leftm = 30;
        a.rightm = 12;
        a.bgCol = deepScreen ? kLightGrey : kWhite;
        a.gridcol = kGrid;
    }
    const int zeroWidth = canvas.textWidth("0");
    // Tick marks are half a digit long: a zero 8 units wide gives ticks of 4 and a desired
    // distance of 32 along the x axis.
    a.scalesize = rounded(zeroWidth / 2.0);
    a.desstepy = 2 * canvas.textHeight("0");
    a.desstepx = 4 * zeroWidth;
    return a;
}

// Rounds up to 1, 2, 5 or 10 times a power of ten, keeping the sign: 37 becomes 3.7 times 10 and
// gives 50. The result is never 0, as even 0 or 0.3 gives 1, so the tick loops always advance.
int nicevalue(double x)
{
    if (x < 0)
        return -nicevalue(-x);
    if (!std::isfinite(x))
        return 1;
    double p = 1;
    while (x > 10) {
        x /= 10;
        p *= 10;
    }
    // The extra 0.001 absorbs rounding errors, so a value a hair above 2 still gives 2 and not 5.
    const double step = x >= 5.001 ? 10 * p : x >= 2.001 ? 5 * p : x >= 1.001 ? 2 * p : p;
    // The cap keeps the conversion within the range of a 32-bit int.
    return int(std::min(step, 1e9));
}

std::vector<double> xTicks(const Chart& c, const PrintArea& a)
{
    const int step = tickStep(c.xdif(), plotWidth(a), a.desstepx);
    std::vector<double> ticks;
    // The first tick lies one step from zero, and xmax closes the list even off the grid: step 2
    // and xmax 9 give 2, 4, 6, 8, 9. The loop needs a positive step, hence a range that is not
    // negative.
    for (double v = step; v < c.xmax; v += step)
        ticks.push_back(v);
    ticks.push_back(c.xmax);
    return ticks;
}

std::vector<double> yTicks(const Chart& c, const PrintArea& a)
{
    const int step = tickStep(c.ydif(), plotHeight(a), a.desstepy);
    // Whether v lies before ymax in the axis's direction (ymax itself
    // follows as the last tick).
    const auto before = [&](double v) { return step > 0 ? v < c.ymax : v > c.ymax; };
    std::vector<double> ticks;
    // Starts at the first multiple of the step past ymin, also on an axis that runs downwards:
    // from 10 to 1 with step -2 the ticks are 8, 6, 4, 2 and then 1.
    for (double v = step + step * std::floor(c.ymin / step); before(v); v += step)
        ticks.push_back(v);
    ticks.push_back(c.ymax);
    return ticks;
}

// A range of zero counts as 1 to avoid the division by zero. With a left margin of 30, a plot 500
// wide and x from 0 to 10, the value 4 lands at 230.
int pointX(const Chart& c, const PrintArea& a, double i)
{
    const double dif = c.xdif() != 0 ? c.xdif() : 1;
    return rounded(a.leftm + plotWidth(a) * (i - c.xmin) / dif);
}

int fractionY(const PrintArea& a, double f)
{
    return rounded(a.topm + (1 - f) * plotHeight(a));
}

void paintGraph(const PrintArea& area, const Chart& chart)
{
    if (!area.Canvas)
        return;
    paintAxises(area, chart);
    // Lines lie over the names.
    for (const PlayerLine& line : chart.lines)
        paintPlayerName(area, line);
    // A second loop, so that no player's name covers the line of another.
    for (const PlayerLine& line : chart.lines)
        paintPlayer(area, chart, line);
}

} // namespace progresschart
