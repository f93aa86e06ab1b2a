#include "forms/ui/windowplacement.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The largest of the title fonts desktops commonly give their title bars.
constexpr qreal kLargestTitlePoints = 10;

const QWidget* anchorOf(const QWidget& w, const QWidget* owner)
{
    if (const QWidget* parent = w.parentWidget(); parent && parent->window()->isVisible())
        return parent->window();
    if (owner && owner != &w && owner->isVisible())
        return owner;
    const QWidget* active = QApplication::activeWindow();
    return active && active != &w && active->isVisible() ? active : nullptr;
}

} // namespace

void placeWindow(QWidget& w, const QWidget* owner)
{
    const QWidget* anchor = anchorOf(w, owner);
    const QScreen* screen = anchor ? anchor->screen() : w.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect around = anchor ? anchor->frameGeometry() : area;
    // Before the window is mapped its frame is its geometry; the window
    // manager's frame adds the same on every side, so the centre holds.
    const QSize size = w.frameGeometry().size();
    int left = around.center().x() - size.width() / 2;
    int top = around.center().y() - size.height() / 2;
    left = std::max(area.left(), std::min(left, area.right() + 1 - size.width()));
    top = std::max(area.top(), std::min(top, area.bottom() + 1 - size.height()));
    w.move(left, top);
}

int titleWidth(const QWidget& w)
{
    // Window managers draw the title in bold, in a font of their own that
    // desktops commonly set up to 10 points, beside the bar's icon and its
    // three buttons with spaces between them: a bar's height each, and one
    // more for the spaces. A bar is about twice as high as its font's lines.
    // Measured in the window's own font, or at the manager's default size,
    // openbox shortened the title at 10 points ("Quick ... e form").
    QFont bold = w.font();
    bold.setBold(true);
    // (A font sized in pixels has no point size: it is measured as it is.)
    if (bold.pointSizeF() > 0 && bold.pointSizeF() < kLargestTitlePoints)
        bold.setPointSizeF(kLargestTitlePoints);
    const QFontMetrics title(bold);
    const int bar = std::max(w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w), 2 * title.height());
    return title.horizontalAdvance(w.windowTitle()) + 5 * bar;
}
