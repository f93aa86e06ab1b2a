#pragma once

#include "dialogs/roundrobinentryform.h"
#include "forms/ui/recorddialogwindow.h"

class QMenu;
class QTableWidget;

// The cross table of a round-robin group or an Amsterdam pool (caption
// "Round robin entry"): the round, pool and phase lists over the grid
// (EntryGrid, its pop-up menu ppEntry) and Close.
class RoundRobinEntryWindow : public RecordWindow<RoundRobinEntryForm>
{
    Q_OBJECT

public:
    explicit RoundRobinEntryWindow(QWidget* parent = nullptr);

    // The grid of c's selected group, shown modally.
    void run(Competition& c);

    QTableWidget* grid() const
    {
        return m_grid;
    }
    QMenu* entryMenu() const
    {
        return m_menu;
    }

    void showStates() override;

private:
    // A key typed in the grid's current cell: true when the form used it.
    bool gridKey(int key, const QString& text);
    void showGrid();

    QTableWidget* m_grid = nullptr;
    QMenu* m_menu = nullptr;
};
