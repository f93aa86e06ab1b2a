/*
 * Shows how far a job on the GUI thread has come and lets the user ask it to stop. Both ways of
 * running pass through start, which takes over the invoker's window; a modal run then gets its job
 * going from showEvent, while a modeless one leaves the job to the caller. For a report, m_form
 * decides whether a repaint is due; forceUpdate skips that question.
 */
#include "shell/ui/progresswindow.h"

#include "forms/ui/qtext.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

ProgressWindow::ProgressWindow(std::function<int64_t()> clock)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_form(std::move(clock))
    , m_bar(new QProgressBar(this))
    , m_position(new QLabel(this))
    , m_message(new QLabel(this))
{
    m_bar->setTextVisible(false);
    m_message->setTextFormat(Qt::PlainText);
    auto* escape = new QLabel(QStringLiteral("Esc = cancel"), this);
    escape->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_position);
    layout->addWidget(m_message);
    layout->addWidget(escape);
    setMinimumWidth(320);
}

void ProgressWindow::start(ProgressInvoker& invoker, bool modal)
{
    m_form.start(modal);
    m_invoker = &invoker;
    QWidget* w = invoker.invokerWindow();
    // Read before the disabling below, so that hideForm does not enable or show a window that was
    // disabled or hidden beforehand.
    m_parentEnabled = w ? w->isEnabled() : true;
    m_parentVisible = w ? w->isVisible() : false;
    if (w)
        w->setEnabled(false);
    // A target of 1 rather than 0, because a QProgressBar with the range 0 to 0 shows a busy
    // indicator.
    setTarget(std::string(), 1);
}

void ProgressWindow::runModal(ProgressInvoker& invoker)
{
    start(invoker, true);
    // Set before exec, which shows the window and so leads to showEvent; that clears it, so a
    // later show event cannot start the job twice.
    m_jobPending = true;
    exec();
}

void ProgressWindow::runForm(ProgressInvoker& invoker)
{
    start(invoker, false);
    show();
    raise();
}

void ProgressWindow::hideForm()
{
    if (QWidget* w = m_invoker ? m_invoker->invokerWindow() : nullptr) {
        w->setEnabled(m_parentEnabled);
        w->setVisible(m_parentVisible);
    }
    hide();
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The job starts once the window stands on the screen, inside its own
    // modal loop.
    if (m_form.modalState && m_jobPending) {
        m_jobPending = false;
        QTimer::singleShot(startDelayMs, this, [this] { runJob(); });
    }
}

void ProgressWindow::runJob()
{
    if (m_invoker)
        m_invoker->progressActor(0);
    done(QDialog::Accepted);
}

void ProgressWindow::reject()
{
    // Escape, or an attempt to close the window: the job decides when to stop.
    m_form.cancelled = true;
}

void ProgressWindow::setTarget(const std::string& caption, int target)
{
    setWindowTitle(qtext(caption));
    m_bar->setRange(0, target);
    m_form.setTarget(target);
    updateForm(std::string(), 0);
}

void ProgressWindow::updateForm(const std::string& msg, int pos)
{
    if (m_form.updateForm(msg, pos))
        repaintNow();
}

void ProgressWindow::forceUpdate()
{
    repaintNow();
}

void ProgressWindow::repaintNow()
{
    m_bar->setValue(m_form.position());
    m_position->setText(qtext(m_form.counterText()));
    m_message->setText(qtext(m_form.message()));
    // Waiting events run inside the job's own call here, and one of them may hide the window,
    // hence the check that follows.
    QApplication::processEvents();
    if (isVisible())
        repaint();
    m_form.repainted();
}
