#pragma once

#include "dialogs/emailform.h"
#include "forms/ui/recorddialogwindow.h"

class QGroupBox;

// The mail dialog (caption "E-mail"): the "SMTP" login box, the "Message"
// box (subject, remarks, report format) and the "Mail to:" box with its
// recipient choice and copy options, over OK and Cancel. The form's
// showEmailForm shows it modally through runDialog, which the window sets;
// the password field is masked.
class EmailWindow : public RecordWindow<EmailForm>
{
    Q_OBJECT

public:
    explicit EmailWindow(QWidget* parent = nullptr);

    // The boxes follow their Label controls' enabled state; each box is
    // titled with its control's label when it is made.
    void showStates() override;

private:
    QGroupBox* makeBox(ControlName name);

    std::vector<std::pair<QGroupBox*, ControlName>> boxes;
};
