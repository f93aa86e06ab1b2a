#include "forms/ui/checkmenu.h"

#include "forms/ui/qtext.h"

#include <QAction>
#include <QTimer>
#include <utility>

CheckMenu::CheckMenu(const QString& objectName, Items items, Toggle toggle, QWidget* parent)
    : QMenu(parent)
    , m_items(std::move(items))
    , m_toggle(std::move(toggle))
{
    setObjectName(objectName);
}

void CheckMenu::fill()
{
    clear();
    const std::vector<Item> items = m_items();
    for (size_t i = 0; i < items.size(); ++i) {
        // The names show as they are: no letter of them becomes a shortcut.
        QAction* a = addAction(qtext(items[i].name).replace(u'&', QStringLiteral("&&")));
        a->setCheckable(true);
        a->setChecked(items[i].checked);
        a->setEnabled(items[i].enabled);
        connect(a, &QAction::triggered, this, [this, i] {
            m_toggle(int(i));
            // Again at the same point, once this menu has closed.
            QTimer::singleShot(0, this, [this] {
                fill();
                popup(m_point);
            });
        });
    }
}

void CheckMenu::popupAt(const QPoint& mouse)
{
    const auto n = int(m_items().size());
    if (n == 0)
        return;
    m_point = mouse - QPoint(0, kItemRise * n);
    fill();
    popup(m_point);
}
