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
    // Window managers draw the title in bold, beside the bar's icon and its
    // three buttons with spaces between them: a bar's height each, and one
    // more for the spaces. The title in the window's plain font with room
    // for the icon and buttons alone left openbox shortening it ("Quick
    // a...ce form").
    QFont bold = w.font();
    bold.setBold(true);
    const int bar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
    return QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + 5 * bar;
}
