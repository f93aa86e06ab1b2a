#pragma once

#include "dialogs/groupreportdialogform.h"
#include "forms/ui/recorddialogwindow.h"

// The result-submission dialog ("Result submission"): the report's choices
// on the tabs "Report" and "Advanced" over OK and Cancel. Made once and
// reused; the main window's result-submission command opens it (run(c):
// true when it closed with OK, the report handed to the dispatcher).
class GroupReportWindow : public RecordWindow<GroupReportDialogForm>
{
    Q_OBJECT

public:
    explicit GroupReportWindow(QWidget* parent = nullptr);
};
