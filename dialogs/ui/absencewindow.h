#pragma once

#include "dialogs/absenceeditform.h"
#include "forms/ui/recorddialogwindow.h"

#include <string>

class QWidget;

// The absence dialog's window ("Absence Form"): the tabs General, Details,
// Boards and Memo over an AbsenceEditForm that the window owns. The Boards
// tab is shown only while the form's BoardsTab state is visible; each tab
// shown is reported to the form.
class AbsenceWindow : public RecordWindow<AbsenceEditForm>
{
    Q_OBJECT

public:
    explicit AbsenceWindow(QWidget* parent = nullptr);

    // Brings tab `name` (GeneralTab ...) to the front.
    void showTab(const std::string& name);

private:
    QWidget* generalPage();
    QWidget* detailsPage();
};
