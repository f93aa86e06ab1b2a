#pragma once

#include "foundation/infoform.h"

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

// The information window (the program's `TInfoForm` on screen): the caption
// over the lines in a read-only memo, with OK, or with Continue and Cancel.
// Enter answers OK (1), Escape Cancel (2). The size a display asks for holds
// for that display only. The core reaches it once it is set as the
// program's InfoForm.
class InfoWindow : public QDialog, public TInfoForm
{
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    // The window's own size; the size the running display asks for is
    // TInfoForm::width and TInfoForm::height.
    using QWidget::height;
    using QWidget::width;

    // The button texts (replaced from the language file).
    std::string txtOK = "&OK";
    std::string txtCancel = "&Cancel";
    std::string txtContinue = "C&ontinue";

    // The controls, for the tests.
    QPlainTextEdit* memo() const
    {
        return m_memo;
    }
    QPushButton* okButton() const
    {
        return m_ok;
    }
    QPushButton* cancelButton() const
    {
        return m_cancel;
    }

protected:
    std::optional<Answer> showModal(bool allowCont) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeButtons();

    QPlainTextEdit* m_memo;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_allowCont = false;
};
