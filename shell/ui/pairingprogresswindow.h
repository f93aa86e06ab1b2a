#pragma once

#include "pairing/pairingprogress.h"
#include "shell/pairingprogressform.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;

// The pairing progress window (the program's `TPairingProgressForm`): a bar
// of the pairs made against the pairs wanted, the pair counter, the running
// time and "Esc = Menu". runModal shows the window modally and starts the
// pairing from a one-shot timer once it shows (at once with the
// competition's fast pairing display), so the run executes inside the
// window's own loop and keeps it alive through the display's repaints.
// Escape opens the menu "Continue pairing" / "Cancel pairing"; the time the
// menu stays open counts neither for the running time nor for the time limit.
//
// While a run is shown the main window is disabled, so that only this
// window's keys and menu reach the user; cancelling gives it back at once,
// hiding the window in any case. Created once and reused; it has no parent,
// so disabling the main window never disables it.
class PairingProgressWindow : public QDialog, public PairingProgress
{
    Q_OBJECT

public:
    PairingProgressWindow();

    // The window disabled during a run and centred on (not owned; null:
    // none). The main window sets itself when it is made.
    void setMainWindow(QWidget* window);

    PairingProgressForm& display() override
    {
        return m_form;
    }
    void runModal(CompGroup& grp, Pairings& pt, int rd, const std::function<void()>& pairing) override;

    // "Cancel pairing": the session stops at its next step.
    void cancelPairing();

    // The controls, for the tests.
    QProgressBar* bar() const
    {
        return m_bar;
    }
    QLabel* progressCount() const
    {
        return m_count;
    }
    QLabel* stepCount() const
    {
        return m_steps;
    }
    QMenu* menu() const
    {
        return m_menu;
    }
    QAction* continueAction() const
    {
        return m_continue;
    }
    QAction* cancelAction() const
    {
        return m_cancel;
    }

    static constexpr int startDelayMs = 100;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void showMenu();
    void tick();
    void paintState();

    PairingProgressForm m_form;
    QProgressBar* m_bar;
    QLabel* m_count;
    QLabel* m_steps;
    QMenu* m_menu;
    QAction* m_continue;
    QAction* m_relax; // kept hidden
    QAction* m_cancel;
    QWidget* m_mainWindow = nullptr;
    CompGroup* m_grp = nullptr;
    Pairings* m_pt = nullptr;
    int m_rd = 0;
    const std::function<void()>* m_pairing = nullptr;
    bool m_runPending = false;
};
