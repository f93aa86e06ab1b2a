#pragma once

#include "dialogs/playerform.h"
#include "dialogs/ui/recorddialogwindow.h"

#include <QPoint>

class QBoxLayout;
class QMenu;
class QTabWidget;

// The participant editor's window (caption "Player"): the tabs General,
// Details, Contact, Picture, Individuals (shown where the competition
// records team members) and Memo over its form. The name edits stand on one
// row in the order, widths and tab order of the competition's name input
// order; the picture is shown scaled with its proportions kept; the
// categories are checked in a menu that opens again after each click, raised
// by 19 pixels per category above the mouse. The member list is refilled
// whenever its tab is shown; its tool bar opens the member dialog through
// the form's members.edit.
class PlayerWindow : public RecordWindow<PlayerForm>
{
    Q_OBJECT

public:
    explicit PlayerWindow(QWidget* parent = nullptr);

    QMenu* categoryMenu() const
    {
        return m_catMenu;
    }
    // Where the category menu opened last (global coordinates).
    QPoint popupPoint;

    void showStates() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* generalTab();
    QWidget* detailsTab();
    QWidget* contactTab();
    void popupCategories(const QPoint& mouse);
    void fillCategoryMenu();

    QBoxLayout* m_nameRow = nullptr;
    QMenu* m_catMenu = nullptr;
};
