#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

// A pop-up menu of checkable items (the categories of a player, the types of
// a game ...): it opens at the mouse raised by 19 pixels per item, so that
// it stands above the pointer; a click toggles an item through a callback,
// and the menu opens again, filled anew, at the same point, so that several
// items are toggled in a row. The names show as they are: an '&' makes no
// shortcut.
//
// A record dialog's window makes one over a picker of its form
// (forms/checkpicker.h) with RecordDialogWindow::makePicker, the toggle a
// step of the form, and opens it with popupAt(mouse).
class CheckMenu : public QMenu
{
    Q_OBJECT

public:
    struct Item
    {
        std::string name;
        bool checked = false;
        bool enabled = true;
    };
    // The items as they are now; asked on every opening.
    using Items = std::function<std::vector<Item>()>;
    // Toggles the item at that position.
    using Toggle = std::function<void(int index)>;

    // The rise per item above the mouse.
    static constexpr int kItemRise = 19;

    CheckMenu(const QString& objectName, Items items, Toggle toggle, QWidget* parent);

    // Any list of records with a name and a checked flag as items.
    template <class List> static std::vector<Item> itemsOf(const List& list)
    {
        std::vector<Item> items;
        for (const auto& i : list)
            items.push_back({ i.name, i.checked });
        return items;
    }

    // Opens for a click at mouse (global position), raised by kItemRise per
    // item; not at all when there are no items.
    void popupAt(const QPoint& mouse);
    // Where the menu opened last (global position).
    QPoint popupPoint() const
    {
        return m_point;
    }

private:
    void fill();

    Items m_items;
    Toggle m_toggle;
    QPoint m_point;
};
