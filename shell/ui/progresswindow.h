#pragma once

#include "shell/progressform.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;

// A window that runs a long job under the progress window (the program's
// `TInvocatorForm`): the job is progressActor, and invokerWindow is the
// window that is disabled while it runs.
class ProgressInvoker
{
public:
    virtual ~ProgressInvoker() = default;

    virtual QWidget* invokerWindow() = 0;
    // The job; it reports through the progress window as it goes. The result
    // is not used.
    virtual bool progressActor(int pid) = 0;
};

// The progress window (the program's `TProgressForm`): a bar, the counter
// "position/target" and a message line, for jobs that run on the GUI thread.
// Either it runs the invoker's job modally, from a one-shot 100 ms timer once
// the window shows, and closes when the job returns (runModal), or it shows
// modelessly while the caller runs its job and ends with hideForm (runForm).
// Either way the invoker is disabled from the start; a modal run leaves it to
// the invoker to enable itself again, hideForm gives back the state it found.
//
// Reports repaint at most every 250 ms, and each repaint lets the program's
// messages run; that is where Escape ("Esc = cancel") reaches the window and
// sets cancelled(), which the job reads to stop. Created once and reused;
// the window has no parent, so disabling the invoker never disables it.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    // clock: milliseconds for the repaint throttle (the steady clock when
    // empty; a test passes its own).
    explicit ProgressWindow(std::function<int64_t()> clock = {});

    void runModal(ProgressInvoker& invoker);
    void runForm(ProgressInvoker& invoker);
    void hideForm();

    void setTarget(const std::string& caption, int target);
    void updateForm(const std::string& msg, int pos);
    void forceUpdate();
    int getPosition() const
    {
        return m_form.position();
    }
    bool cancelled() const
    {
        return m_form.cancelled;
    }

    // The controls, for the tests.
    QProgressBar* bar() const
    {
        return m_bar;
    }
    QLabel* counter() const
    {
        return m_position;
    }
    QLabel* messageLine() const
    {
        return m_message;
    }

    static constexpr int startDelayMs = 100;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void start(ProgressInvoker& invoker, bool modal);
    void repaintNow();
    void runJob();

    ProgressForm m_form;
    QProgressBar* m_bar;
    QLabel* m_position;
    QLabel* m_message;
    ProgressInvoker* m_invoker = nullptr;
    bool m_parentEnabled = true;
    bool m_parentVisible = true;
    bool m_jobPending = false;
};
