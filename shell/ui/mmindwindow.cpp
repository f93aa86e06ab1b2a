/*
 * Shows a code-guessing game and passes the player's choices to it; the rules, the turns and the
 * score stay in the game object. The constructor makes a guess row and a score row per turn and a
 * colour box per position, then sizes everything from the scaled metrics. A guess runs from the
 * colour boxes through chosen to the game, after which the captions, the boxes and the rows are
 * refreshed. The rows store nothing: their paint events are caught by eventFilter and drawn from
 * the game's current state.
 */
#include "shell/ui/mmindwindow.h"

#include "forms/ui/qtext.h"
#include "foundation/settings.h"
#include "shell/startup.h"
#include "texts/ui/windowstrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>

// The file's helpers under its own name, apart from those of the files it
// shares a unity batch with.
namespace mmindwindow {
namespace {

    // The index is not checked here: callers keep it from 0 to below the game's avcol.
    QColor colourOf(int index)
    {
        const MMindColour& c = kMMindColours[size_t(index)];
        return QColor(c.red, c.green, c.blue);
    }

    // The first pixel past the widget, in its parent's coordinates: x 12 and width 75 give 87,
    // where QRect::right() would give 86. The layout adds its gaps straight onto this.
    int rightOf(const QWidget* w)
    {
        return w->x() + w->width();
    }

    int bottomOf(const QWidget* w)
    {
        return w->y() + w->height();
    }

} // namespace
} // namespace mmindwindow

// Members are initialised in the order the header declares them, so controlBox must stay declared
// ahead of the three buttons that take it as their parent.
MMindWindow::MMindWindow(const Settings& settings, Random& random, QWidget* parent)
    : QDialog(parent)
    , game(settings, random)
    , metrics(metricsAt(uiScalePercent(settings.scaleIndex)))
    , masterMindLbl(new QLabel("Brain game", this))
    , guessesBox(new QGroupBox(this))
    , controlBox(new QGroupBox(this))
    , checkBtn(new QPushButton(controlBox))
    , solutionBtn(new QPushButton("&Solutions", controlBox))
    , okBtn(new QPushButton("&OK", controlBox))
{
    setObjectName("MMindForm");
    setWindowTitle("Brain game");
    setModal(true);
    masterMindLbl->setObjectName("MasterMindLbl");
    guessesBox->setObjectName("GuessesBox");
    controlBox->setObjectName("ControlBox");
    checkBtn->setObjectName("CheckBtn");
    solutionBtn->setObjectName("SolutionBtn");
    okBtn->setObjectName("OKBtn");
    // The game's texts, read at each move.
    exposeWindowStrings(*this,
        {
            { "checktxt", &game.checktxt },
            { "newtxt", &game.newtxt },
            { "losstxt", &game.losstxt },
            { "wintxt", &game.wintxt },
            { "posstxt", &game.posstxt },
            { "poss1txt", &game.poss1txt },
        });

    const MMindForm::Params& p = game.params();
    for (int t = 0; t < p.mxturn; ++t) {
        for (auto* rows : { &guesses, &scores }) {
            auto* row = new QWidget(guessesBox);
            // The rows are plain widgets without a paint method of their own; the filter is what
            // draws them. Both vectors grow together, so index t is the same turn in each.
            row->installEventFilter(this);
            rows->push_back(row);
        }
    }
    for (int i = 0; i < p.mxcol; ++i)
        choices.push_back(new QComboBox(controlBox));
    // The boxes get their swatches and the button its caption before the layout, because
    // layoutControls asks them for their size hints.
    fillChoices(metrics);
    checkBtn->setText(qtext(game.checktxt));
    layoutControls(metrics);

    connect(checkBtn, &QPushButton::clicked, this, &MMindWindow::handleGuess);
    connect(solutionBtn, &QPushButton::clicked, this, &MMindWindow::showSolInfo);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    resetChoices();
    enableChoices();
}

// Scales the design's pixel sizes and rounds each on its own: at 150 percent 32 becomes 48 and 17
// becomes 26 (25.5 rounded up). Sums are made from the rounded values, so neighbouring controls
// still meet exactly.
MMindWindow::Metrics MMindWindow::metricsAt(double percent)
{
    const auto k = [percent](int pixels) { return int(std::lround(percent * pixels / 100)); };
    Metrics m {};
    m.cellHeight = k(17);
    m.cellWidth = k(32);
    m.pegWidth = k(17);
    m.topIndent = k(10);
    m.leftIndent = k(12);
    m.rightIndent = k(12);
    m.bottomIndent = k(10);
    m.cellSpace = k(6);
    m.pegSpace = k(4);
    m.guessPegSpace = k(10);
    m.turnSpace = k(4);
    m.buttonSpace = k(8);
    m.colourSpace = k(1);
    m.boxSpace = k(2);
    m.colourWidth = k(38);
    m.colourHeight = k(17);
    m.colourTop = k(16);
    m.buttonWidth = k(75);
    m.buttonHeight = k(25);
    return m;
}

void MMindWindow::fillChoices(const Metrics& m)
{
    // A colour box shows its colours without their names: a swatch each.
    const QSize swatch(std::max(m.colourWidth - m.leftIndent, 8), std::max(m.colourHeight - 6, 6));
    for (QComboBox* box : choices) {
        box->setIconSize(swatch);
        box->setMaxVisibleItems(10);
        // Items are added in colour order, so an item's index is its colour number; chosen relies
        // on this when it hands the indexes to the game.
        for (int c = 0; c < game.params().avcol; ++c) {
            QPixmap pixmap(swatch);
            pixmap.fill(mmindwindow::colourOf(c));
            QPainter painter(&pixmap);
            painter.setPen(Qt::black);
            // The pen draws one pixel beyond the given width and height, hence the -1 that keeps
            // the right and lower border inside the pixmap.
            painter.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
            box->addItem(QIcon(pixmap), QString());
            // The item has no text, so the name is kept for screen readers.
            box->setItemData(c, kMMindColours[size_t(c)].name, Qt::AccessibleTextRole);
        }
    }
}

// Places the rows and controls from top to bottom, then derives the boxes and the window from what
// they took up. Needs at least one colour box, since front() and back() are used unchecked. Rows
// and buttons are placed in the coordinates of their group box, not of the window.
void MMindWindow::layoutControls(const Metrics& m)
{
    const MMindForm::Params& p = game.params();
    const int guessWidth = (m.cellWidth + m.cellSpace) * p.mxcol;
    const int pegWidth = (m.pegWidth + m.pegSpace) * p.mxcol;
    for (int t = 0; t < p.mxturn; ++t) {
        // At 100 percent turn 2 starts at 2 * (17 + 4) + 10 = 52.
        const int top = t * (m.cellHeight + m.turnSpace) + m.topIndent;
        guesses[size_t(t)]->setGeometry(m.leftIndent, top, guessWidth, m.cellHeight);
        scores[size_t(t)]->setGeometry(guessWidth + m.leftIndent + m.guessPegSpace, top, pegWidth, m.cellHeight);
    }

    // The style may need more room than the design's boxes and buttons.
    const QSize boxHint = choices.front()->minimumSizeHint();
    const int boxWidth = std::max(m.colourWidth, boxHint.width());
    const int boxHeight = std::max(m.colourHeight, boxHint.height());
    for (size_t i = 0; i < choices.size(); ++i) {
        choices[i]->setGeometry(int(i) * (boxWidth + m.colourSpace) + m.leftIndent, m.colourTop, boxWidth, boxHeight);
        if (i > 0)
            setTabOrder(choices[i - 1], choices[i]);
    }
    const int buttonTop = mmindwindow::bottomOf(choices.front()) + 2 * m.turnSpace;
    int left = choices.front()->x();
    // Each button starts from the real right edge of the one before, so a caption that needs more
    // width pushes the others along instead of being overlapped.
    for (QPushButton* b : { checkBtn, solutionBtn, okBtn }) {
        const QSize hint = b->sizeHint();
        b->setGeometry(left, buttonTop, std::max(m.buttonWidth, hint.width()), std::max(m.buttonHeight, hint.height()));
        left = mmindwindow::rightOf(b) + m.buttonSpace;
    }

    // The widest of three parts decides: the rows, the buttons or the colour boxes. With four
    // columns at 100 percent and a style that needs no extra room, the rows ask for 84 + 152 + 10
    // + 12 + 12 = 270 and the buttons for 253 + 12 + 8 = 273, so the buttons win.
    int inner = pegWidth + guessWidth + m.guessPegSpace + m.leftIndent + m.rightIndent;
    inner = std::max(inner, mmindwindow::rightOf(okBtn) + checkBtn->x() + m.buttonSpace);
    inner = std::max(inner, mmindwindow::rightOf(choices.back()) + m.rightIndent);
    // Sized first, because the guesses box is placed below the label's bottom edge.
    masterMindLbl->adjustSize();
    masterMindLbl->move(3 + m.leftIndent, 3);
    guessesBox->setGeometry(3, mmindwindow::bottomOf(masterMindLbl) + m.boxSpace, inner,
        (m.cellHeight + m.turnSpace) * p.mxturn + 2 * m.topIndent);
    controlBox->setGeometry(
        3, mmindwindow::bottomOf(guessesBox) + m.boxSpace, inner, mmindwindow::bottomOf(okBtn) + 3 * m.turnSpace);
    setFixedSize(3 + inner + 3, mmindwindow::bottomOf(controlBox) + 12);
}

void MMindWindow::resetChoices()
{
    for (QComboBox* box : choices)
        box->setCurrentIndex(0);
}

void MMindWindow::enableChoices()
{
    for (QComboBox* box : choices)
        box->setEnabled(game.choicesEnabled());
}

void MMindWindow::updateCheckCaption()
{
    checkBtn->setText(qtext(game.checkCaption()));
}

// One colour number per position, from left to right.
std::vector<int> MMindWindow::chosen() const
{
    std::vector<int> colours;
    for (const QComboBox* box : choices)
        colours.push_back(box->currentIndex());
    return colours;
}

// Plays the chosen colours or, after the end of a game, starts the next one, then brings every
// control in line with the game.
void MMindWindow::handleGuess()
{
    // Asked before the call below, which can itself change whether the game is over; afterwards a
    // new game could no longer be told from a guess.
    const bool newGame = game.over();
    const bool ended = game.handleGuess(chosen());
    if (newGame)
        resetChoices();
    enableChoices();
    updateCheckCaption();
    // update() merely queues a repaint for the event loop, which is enough while the game goes on.
    for (QWidget* row : guesses)
        row->update();
    for (QWidget* row : scores)
        row->update();
    if (ended) {
        // The last guess and its pegs show before the message does.
        const int last = game.turn() - 1;
        // repaint() draws at once, before showOutcome is called. The turn count is one past the
        // last row: after five guesses the last is row 4.
        guesses[size_t(last)]->repaint();
        scores[size_t(last)]->repaint();
        game.showOutcome();
    }
}

void MMindWindow::showSolInfo()
{
    game.showSolInfo();
}

// The window is reused, and its texts can be replaced between openings, so the caption is read
// again each time it shows.
void MMindWindow::showEvent(QShowEvent* event)
{
    updateCheckCaption();
    QDialog::showEvent(event);
}

void MMindWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as OK does: the game is kept either way.
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true ends the paint event here. Drawing on the row is allowed because the filter runs
// while that event is being delivered.
bool MMindWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        if (auto* row = qobject_cast<QWidget*>(watched)) {
            handlePaint(row);
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// Finds the turn by the widget's position in its vector; a widget in neither vector draws nothing.
void MMindWindow::handlePaint(QWidget* row)
{
    // What is not drawn shows the box's own background.
    QPainter painter(row);
    const auto g = std::find(guesses.begin(), guesses.end(), row);
    if (g != guesses.end()) {
        const int t = int(g - guesses.begin());
        // Turns count from 0, so with three guesses made rows 0 to 2 are drawn and row 3 onward
        // stay blank.
        DrawGuess(painter, t, t >= game.turn());
        return;
    }
    const auto s = std::find(scores.begin(), scores.end(), row);
    if (s != scores.end()) {
        const MMindForm::Score pegs = game.pegs(int(s - scores.begin()));
        DrawScore(painter, pegs.black, pegs.white);
    }
}

// Draws one filled cell per position. A blank turn returns before the game is asked for its guess.
void MMindWindow::DrawGuess(QPainter& painter, int turn, bool blank)
{
    if (blank)
        return;
    const Metrics& m = metrics;
    const std::vector<int>& row = game.guess(turn);
    painter.setPen(Qt::black);
    for (size_t i = 0; i < row.size(); ++i) {
        // A number outside the colours in play leaves its cell empty, and keeps colourOf within
        // its table.
        if (row[i] < 0 || row[i] >= game.params().avcol)
            continue;
        const int x = (m.cellWidth + m.cellSpace) * int(i);
        painter.setBrush(mmindwindow::colourOf(row[i]));
        painter.drawRect(x + 1, 1, m.cellWidth - 2, m.cellHeight - 2);
    }
}

// Draws the black pegs first, then the white: 2 and 1 give black, black, white. Two zeros leave
// the row empty, and no more than mxcol pegs are drawn, which is the width the row was given.
void MMindWindow::DrawScore(QPainter& painter, int nbl, int nwh)
{
    const Metrics& m = metrics;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (int i = 0; i < nbl + nwh && i < game.params().mxcol; ++i) {
        const int x = (m.pegWidth + m.pegSpace) * i;
        painter.setBrush(i < nbl ? Qt::black : Qt::white);
        painter.drawEllipse(x, 1, m.pegWidth - 1, m.cellHeight - 2);
    }
}
