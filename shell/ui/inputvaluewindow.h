#pragma once

#include "shell/inputvalueform.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TNumEdit;

// The input window (the program's `TInputValueForm` on screen): up to five
// labelled questions, each a text, password, file-name or number field, over
// OK and Cancel. Enter answers OK, Escape Cancel. A number field outside its
// limits keeps the focus and the window stays open. The core reaches it once
// it is the input form of the main window's commands (MainWindowHooks::inputForm).
class InputValueWindow : public QDialog, public TInputValueForm
{
    Q_OBJECT

public:
    explicit InputValueWindow(QWidget* parent = nullptr);

    // The controls, for the tests.
    QLabel* label(int i) const
    {
        return m_labels[size_t(i)];
    }
    QLineEdit* textField(int i) const
    {
        return m_strings[size_t(i)];
    }
    TNumEdit* numberField(int i) const
    {
        return m_nums[size_t(i)];
    }
    QPushButton* okButton() const
    {
        return m_ok;
    }
    QPushButton* cancelButton() const
    {
        return m_cancel;
    }

    void accept() override;

protected:
    bool showModal(const std::vector<InputQuestion>& questions) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* fieldOf(int i) const;

    std::array<QLabel*, maxQuestions> m_labels {};
    std::array<QLineEdit*, maxQuestions> m_strings {};
    std::array<TNumEdit*, maxQuestions> m_nums {};
    std::array<bool, maxQuestions> m_isNumber {};
    std::array<bool, maxQuestions> m_isFileName {};
    int m_count = 0;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
