/*
 * Shows a progress chart beside the choices that control it, and can also copy it to the clipboard
 * or print it. The form does the drawing: its paint is called with a canvas for the screen, a
 * picture or the printer, so the three outputs share one routine. The form's copyChart and
 * printChart lead back here to picture and print. A change of state reaches the chart through
 * showStates, which asks for a repaint.
 */
#include "dialogs/ui/diagramwindow.h"

#include "forms/ui/colorcombo.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/ui/formprinting.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

using F = DiagramForm;

// The least the window and its drawing box shrink to.
constexpr int kMinWidth = 260;
constexpr int kMinHeight = 116;
constexpr int kMinGraph = 80;
// The drawing box's first size: room for the names beside a dozen rounds.
constexpr int kGraphWidth = 480;
constexpr int kGraphHeight = 320;
// A colour box's swatch with its margins (TColorCombo::drawItem).
constexpr int kSwatchWidth = 20;

QColor qcolor(const NameCardCanvas::Rgb& c)
{
    return QColor(c.red, c.green, c.blue);
}

// The chart's box on screen: whatever it is given, painted by `paint`.
class ChartBox : public QWidget
{
public:
    // paint is called at each paint event without a test, so it must be set.
    ChartBox(std::function<void(QWidget&)> paint, QWidget* parent)
        : QWidget(parent)
        , paint(std::move(paint))
    {
        setMinimumSize(kMinGraph, kMinGraph);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Only the preferred size: with the Expanding policy the box takes more room when there is
    // some, and it can shrink to kMinGraph.
    QSize sizeHint() const override
    {
        return { kGraphWidth, kGraphHeight };
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        paint(*this);
    }

private:
    std::function<void(QWidget&)> paint;
};

// A screen of more than 15 bits per pixel shows the light grey background.
bool deepScreen(const QWidget& w)
{
    // A depth of 16, 24 or 32 passes; 8 or 15 does not.
    return w.depth() > 15;
}

} // namespace

DiagramWindow::DiagramWindow(QWidget* parent)
    : RecordWindow(tr("Diagram"), parent)
{
    setSizeGripEnabled(true);
    setMinimumSize(kMinWidth, kMinHeight);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    // The labels under the names their texts find them by.
    QLabel* players = makeLabel(F::Player1);
    players->setObjectName("PlayersLabel");
    side->addWidget(players);
    auto* lists = new QGridLayout;
    // One index ties a row together: the swatch takes its colour from listColors[i] and the choice
    // its name from playerLists[i], so listColors needs an entry for each list.
    for (size_t i = 0; i < F::playerLists.size(); ++i) {
        lists->addWidget(makeSwatch(int(i)), int(i), 0);
        lists->addWidget(makeChoice(F::playerLists[i]), int(i), 1);
    }
    lists->setColumnStretch(1, 1);
    side->addLayout(lists);
    const std::pair<ControlName, const char*> choices[]
        = { { F::GraphList, "GraphTypeLabel" }, { F::RoundList, "RoundLabel" }, { F::RankingList, "RankingLbl" } };
    for (const auto& [name, labelName] : choices) {
        QLabel* label = makeLabel(name);
        label->setObjectName(labelName);
        side->addWidget(label);
        side->addWidget(makeChoice(name));
    }
    side->addWidget(makeCheck(F::showGrid, tr("Show grid")));
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(F::PrintBtn, tr("&Print")));
    buttons->addWidget(makeButton(F::CopyBtn, tr("&Copy")));
    QPushButton* ok = makeButton(F::OKBtn, tr("&OK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    side->addLayout(buttons);
    layout->addLayout(side);

    // Painter and canvas live only for one call, as Qt wants a widget's painter ended before its
    // paint event returns. The font is taken from the box, so the text suits the device drawn on.
    m_graph = new ChartBox(
        [this](QWidget& box) {
            QPainter painter(&box);
            QtNameCardCanvas canvas(box, painter, formPrintFont(box));
            form().paint(canvas, progresschart::SCREEN, deepScreen(box));
        },
        this);
    m_graph->setObjectName(QString::fromLatin1(F::Graph.text));
    // The chart box is made by hand and not by one of the make functions, so it is bound to its
    // name here, before checkBinding.
    bindPart(F::Graph, m_graph);
    layout->addWidget(m_graph, 1);

    form().copyChart = [this] { QGuiApplication::clipboard()->setImage(picture()); };
    form().printChart = [this] {
        // printDialog, when set, replaces the window's own dialog. A null printer means that
        // nothing is printed.
        if (QPrinter* printer = printDialog ? printDialog() : ownPrintDialog())
            print(*printer);
    };
    checkBinding();
}

// Defined here, where QPrinter is a complete type, as m_printer needs it to delete the printer.
DiagramWindow::~DiagramWindow() = default;

QWidget* DiagramWindow::makeSwatch(int list)
{
    // The colour of the list's line, drawn as the colour boxes draw theirs.
    const int height = QFontMetrics(font()).height() + 6;
    // The height follows the window's font: a font 14 pixels high gives 14 + 6 = 20, and so a
    // swatch of 20 by 20.
    QPixmap swatch(kSwatchWidth, height);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    TColorCombo::drawItem(
        painter, swatch.rect(), { qcolor(F::listColors[size_t(list)]), QString() }, /*verbose=*/false);
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    auto* label = new QLabel(this);
    label->setPixmap(swatch);
    return label;
}

QPrinter* DiagramWindow::ownPrintDialog()
{
    // The printer is made at the first use and then kept, so the next dialog starts from the
    // settings chosen last. The window goes on owning it; callers get a plain pointer, or null
    // after Cancel.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(m_printer.get(), this);
    return dialog.exec() == QDialog::Accepted ? m_printer.get() : nullptr;
}

QImage DiagramWindow::picture() const
{
    QImage image(m_graph->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the chart is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    QtNameCardCanvas canvas(image, painter, formPrintFont(image));
    // The depth is asked of the box on screen and not of the image, so the copy gets the same
    // background as the chart the user sees.
    form().paint(canvas, progresschart::PICTURE, deepScreen(*m_graph));
    // Ends the painting before the image is returned, as a painter must not outlive its work on
    // the device.
    painter.end();
    return image;
}

int DiagramWindow::print(QPrinter& printer) const
{
    return printFormJob(printer, "Diagram", [this](NameCardCanvas& canvas) {
        // The last argument is a fixed true where the other outputs pass deepScreen, so the
        // printout does not depend on the screen's depth.
        form().paint(canvas, progresschart::PRINTER, true);
        return true;
    });
}

void DiagramWindow::showStates()
{
    RecordDialogWindow::showStates();
    // The chart has no state of its own to compare, so it is redrawn at each refresh; update only
    // schedules this, and Qt merges several requests into one repaint.
    m_graph->update();
}

void DiagramWindow::hideEvent(QHideEvent* event)
{
    // The form hears of the hiding first, before the base class handles the event.
    form().onHide();
    RecordWindow::hideEvent(event);
}
