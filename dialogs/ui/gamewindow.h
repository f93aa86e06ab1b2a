#pragma once

#include "dialogs/gameeditform.h"
#include "forms/ui/recorddialogwindow.h"

#include <QPoint>

class CheckMenu;
class QTabWidget;

// The game dialog ("Game"): the window of a GameEditForm, which it owns.
// Tabs General, Details, Boards (shown only in a team competition that
// records members), Moves and Memo. The game types are toggled in a pop-up
// menu of checkable items (GmtpEditList) opened from GmtpList or GmtpEditBtn
// and opened again at the same point after each toggle, so that several
// types are set in a row.
class GameWindow : public RecordWindow<GameEditForm>
{
    Q_OBJECT

public:
    explicit GameWindow(QWidget* parent = nullptr);

    // The game types' menu; its popupPoint is where it opened last: the
    // mouse position raised by 19 pixels per game type of the competition.
    CheckMenu* gameTypeMenu() const
    {
        return m_gmtpMenu;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* generalTab();
    QWidget* detailsTab();
    QWidget* movesTab();
    QWidget* memoTab();
    CheckMenu* m_gmtpMenu = nullptr;
    QPoint m_pressPoint; // global position of the last press on GmtpEditBtn
    bool m_pressed = false;
};
