/*
 * Runs a pairing on the calling thread behind a modal progress window. runModal stores the run's
 * data and enters exec; showEvent prepares the display and sets a timer, whose tick performs the
 * whole pairing and then closes the window. Since the pairing holds up the event loop, keys and
 * repaints get through when the form's paint hook calls paintState, which processes waiting
 * events. The stored pointers are valid only while runModal is on the stack.
 */
#include "shell/ui/pairingprogresswindow.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/ui/qtext.h"
#include "pairing/pairings.h"
#include "records/plround.h"
#include "shell/messagelayout.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

PairingProgressWindow::PairingProgressWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_bar(new QProgressBar(this))
    , m_count(new QLabel(QStringLiteral("Progress"), this))
    , m_steps(new QLabel(QStringLiteral("Steps"), this))
    , m_menu(new QMenu(this))
    , m_continue(m_menu->addAction(QStringLiteral("Continue pairing")))
    , m_relax(m_menu->addAction(QStringLiteral("Relax pairing")))
    , m_cancel(m_menu->addAction(QStringLiteral("Cancel pairing")))
{
    setObjectName(QStringLiteral("PairingProgressForm"));
    setWindowTitle(QStringLiteral("Pairing Progress"));
    m_continue->setObjectName(QStringLiteral("ppContinue"));
    // The menu keeps the relaxing item for its text, but a run offers
    // only to go on or to cancel: it is not shown.
    m_relax->setObjectName(QStringLiteral("ppRelax"));
    m_relax->setVisible(false);
    m_cancel->setObjectName(QStringLiteral("ppCancel"));
    m_bar->setTextVisible(false);
    m_steps->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* escape = new QLabel(QStringLiteral("Esc = Menu"), this);
    escape->setObjectName(QStringLiteral("EscapeLbl"));
    escape->setAlignment(Qt::AlignCenter);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_bar, 0, 0, 1, 3);
    layout->addWidget(m_count, 1, 0);
    layout->addWidget(escape, 1, 1);
    layout->addWidget(m_steps, 1, 2);
    setMinimumWidth(309);
    // Only cancelling needs a handler: choosing to continue just closes the menu, and the run goes
    // on.
    connect(m_cancel, &QAction::triggered, this, [this] { cancelPairing(); });

    // The hooks through which the form reaches the screen and the clock; they capture this window,
    // which also holds the form.
    m_form.paint = [this] { paintState(); };
    m_form.sleepMs = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
}

void PairingProgressWindow::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

// Blocks until the pairing has returned. The group, the pairings and the function are kept as
// pointers to the caller's objects and cleared afterwards, so a late event finds null and not a
// finished run.
void PairingProgressWindow::runModal(CompGroup& grp, Pairings& pt, int rd, const std::function<void()>& pairing)
{
    m_grp = &grp;
    m_pt = &pt;
    m_rd = rd;
    m_pairing = &pairing;
    m_form.fastDisplay = grp.competition().fastPairingDisplay;
    // Lets the first show event start the run, and keeps a further one during the same exec from
    // starting it again.
    m_runPending = true;
    exec();
    m_pairing = nullptr;
    m_pt = nullptr;
    m_grp = nullptr;
}

void PairingProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_runPending || !m_pt)
        return;
    m_runPending = false;
    std::string round;
    // A round number outside the group's rounds leaves the name empty.
    if (m_rd >= 0 && m_rd < m_grp->nrrounds())
        round = m_grp->round(m_rd)->displayName();
    setWindowTitle(qtext(PairingProgressForm::caption(round)));
    // The form's values are reset before the first painting, which would otherwise show those of
    // the last run.
    m_form.resetValues(*m_pt);
    paintState();
    if (m_mainWindow) {
        if (m_mainWindow->isVisible()) {
            const QRect r = m_mainWindow->frameGeometry();
            const WindowPoint p = centredOn(r.left(), r.top(), r.width(), r.height(), width(), height());
            move(p.x, p.y);
        }
        m_mainWindow->setEnabled(false);
    }
    // The run starts inside this window's loop, once the window stands.
    QTimer::singleShot(m_form.fastDisplay ? 0 : startDelayMs, this, [this] { tick(); });
}

// The pairing runs to its end inside this call. done() is used because reject() does nothing here;
// it hides the window, and hideEvent then enables the main window again.
void PairingProgressWindow::tick()
{
    repaint();
    if (m_pairing)
        (*m_pairing)();
    done(QDialog::Accepted);
}

void PairingProgressWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void PairingProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        showMenu();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PairingProgressWindow::reject()
{
    // The window closes only when the run has ended; a cancel goes through
    // the menu.
}

// The menu has its own event loop, so a run that got here through paintState stands still while it
// is open. The form is given the opening time once the menu has closed.
void PairingProgressWindow::showMenu()
{
    const int64_t openedAt = m_form.nowMs();
    m_menu->exec(mapToGlobal(QPoint(width() / 3, height() / 3)));
    if (m_pt)
        m_form.menuClosed(*m_pt, openedAt);
}

// Passes the wish to the form and does not close the window: that happens in tick, when the
// pairing returns.
void PairingProgressWindow::cancelPairing()
{
    m_form.cancelPairing();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void PairingProgressWindow::paintState()
{
    // The range is set before the value, since QProgressBar ignores a value outside its current
    // range.
    m_bar->setRange(0, m_form.barMax);
    m_bar->setValue(m_form.barPos);
    m_count->setText(qtext(m_form.counterText));
    m_steps->setText(qtext(m_form.stepText));
    // Where the user's keys and menu choices reach the window during a run.
    QApplication::processEvents();
    // The events just processed may have hidden the window. If not, it is drawn at once, as the
    // run may not return to the event loop for some time.
    if (isVisible())
        repaint();
}
