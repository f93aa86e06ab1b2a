#pragma once

#include <QDialog>
#include <string>

class QLabel;

// The text progress window (the program's `TTextProgressForm`): one centred
// line over a disabled parent, with the hourglass cursor, while a job that
// has no count to show (the player import) reads and converts. Created once
// and reused; it has no parent of its own, so disabling the window it stands
// over never disables it.
class TextProgressWindow : public QDialog
{
    Q_OBJECT

public:
    TextProgressWindow();

    // Disables parent (may be null) and shows the line centred over it.
    void showForm(QWidget* parent, const std::string& caption, const std::string& text);
    void updateText(const std::string& text);
    // Hides the window, enables the parent again, puts the cursor back and
    // gives the parent the focus.
    void hideForm();

    QLabel* line() const
    {
        return m_text;
    }

private:
    QLabel* m_text;
    QWidget* m_parent = nullptr;
    bool m_cursorSet = false;
};
