#pragma once

#include "foundation/dialogform.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

// The message dialog as a window (the program's `TDialogForm` on screen): an
// icon, the message and a centred row of up to eight buttons, each closing
// the dialog with its own result number, and the "Don't ask again" box while
// runYesNoDontAskAgain asks. The entries, the console answers of dialogs-off
// mode and the test hook setNextAnswer are the core form's; this class only
// shows a question and waits for the button. The application installs it as
// the program's DialogForm (AppObjects::installDialog) once it is made.
//
// Modal and not re-entrant, like the core form. Escape and the window's close
// button give the cancelling answer (cancelButtonIndex: Cancel, No, or the
// one button of a notice); a question without one has no close button, and
// Escape leaves it waiting for a button.
class MessageWindow : public QDialog, public TDialogForm
{
    Q_OBJECT

public:
    explicit MessageWindow(QWidget* parent = nullptr);

    // The main window to centre on (not owned; null: the screen). The main
    // window sets itself when it first shows.
    void setMainWindow(QWidget* window);

    // The controls, for the tests.
    QPushButton* button(int k) const
    {
        return m_buttons[size_t(k)];
    }
    QCheckBox* dontAskAgainBox() const
    {
        return m_dontAskAgain;
    }
    QLabel* messageArea() const
    {
        return m_message;
    }
    QLabel* iconArea() const
    {
        return m_icon;
    }
    int defaultButton() const
    {
        return m_default;
    }

protected:
    int showModal(DialogRequest& request) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void answer(int k);
    void place(const DialogRequest& request, int n);
    // The widest the message may be before it wraps.
    int widestMessage() const;

    QLabel* m_icon;
    QLabel* m_message;
    QCheckBox* m_dontAskAgain;
    std::array<QPushButton*, 8> m_buttons {};
    std::vector<int> m_results;
    int m_default = 0;
    int m_cancel = -1; // the button Escape and the close button answer; -1: none
    int m_answer = 0;
    bool m_answered = false;
    QWidget* m_mainWindow = nullptr;
};
