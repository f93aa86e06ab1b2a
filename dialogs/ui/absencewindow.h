#pragma once

#include "dialogs/absenceeditform.h"
#include "dialogs/ui/recorddialogwindow.h"

#include <string>
#include <vector>

class QTabWidget;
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

    QTabWidget* tabs() const
    {
        return m_tabs;
    }
    // Brings tab `name` (GeneralTab ...) to the front.
    void showTab(const std::string& name);

    void showStates() override;

private:
    QWidget* generalPage();
    QWidget* detailsPage();
    QWidget* boardsPage();
    QWidget* memoPage();

    QTabWidget* m_tabs = nullptr;
    // The pages in tab order with their form names.
    std::vector<std::pair<std::string, QWidget*>> m_pages;
    bool m_switching = false; // tabs are shown or hidden by the window itself
};
