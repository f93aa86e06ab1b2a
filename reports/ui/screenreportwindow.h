#pragma once

#include "reports/reportfrontend.h"
#include "reports/screenreportform.h"

#include <QDialog>
#include <functional>
#include <string>

class QToolBar;
class QToolButton;
class ReportTextView;

// The report window on screen ("Report to screen"): the report's lines in a
// text box (ReportTextView, which shows the lines the window keeps without a
// copy of its own) under a tool bar with Print, File, Mail, Copy, Save report
// and Close. Print, File and Mail make the report again through the dispatcher
// (TScreenReportForm::report), on the current competition and selection;
// Copy puts the lines on the clipboard, Save report writes them into a file
// chosen in the save dialog. Made once and reused; the program's report
// front end shows it (ScreenReportForm, while it is installed).
class ScreenReportWindow : public QDialog, public TScreenReportForm
{
    Q_OBJECT

public:
    explicit ScreenReportWindow(QWidget* parent = nullptr);

    // Shows the last report again ("View last"), modally; its buttons
    // repeat that report.
    void viewLast();

    // The save dialog of "Save report" (the program's file dialogs); empty:
    // nothing can be saved.
    std::function<bool(SaveDialogState&)> saveDialog;

    // The controls, for the tests.
    ReportTextView* textBox() const
    {
        return ScreenReport;
    }
    QToolButton* button(const char* name) const;

protected:
    void showModal() override;
    bool askSaveName(std::string& fileName, const std::string& filter, const std::string& defaultExt) override;
    void setClipboardText(const std::string& text) override;

private:
    void handleButtonClick(const QString& name);
    // The buttons that repeat the report follow enableComponents.
    void showEnabling();

    QToolBar* ScreenReportToolbar;
    ReportTextView* ScreenReport;
};
