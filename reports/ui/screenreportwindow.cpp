/*
 * Puts a window around the report form it inherits from: the tool bar's clicks are passed by
 * button name to the form's report, copy and save methods, and the form's overridden hooks bring
 * in the modal dialog, the save dialog and the system clipboard. The text box reads the form's own
 * lines through a pointer, handed over at each showing. Which buttons can be used is also decided
 * at each showing.
 */
#include "reports/ui/screenreportwindow.h"

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "reports/ui/reporttextview.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tool bar's buttons in order; an empty name stands for the separator.
struct ToolButton
{
    const char* name;
    const char* caption;
};
constexpr ToolButton toolButtons[] = {
    { "PrintButton", "Print" },
    { "FileButton", "File" },
    { "MailButton", "Mail" },
    { "", "" },
    { "CopyButton", "Copy" },
    { "SaveButton", "Save report" },
    { "", "" },
    { "CloseButton", "Close" },
};

} // namespace

ScreenReportWindow::ScreenReportWindow(QWidget* parent)
    : QDialog(parent)
    , ScreenReportToolbar(new QToolBar(this))
    , ScreenReport(new ReportTextView(this))
{
    setObjectName("ScreenReportForm");
    setWindowTitle(tr("Report to screen"));
    setModal(true);
    ScreenReportToolbar->setObjectName("ScreenReportToolbar");
    for (const ToolButton& b : toolButtons) {
        if (!*b.name) {
            ScreenReportToolbar->addSeparator();
            continue;
        }
        auto* button = new QToolButton(ScreenReportToolbar);
        button->setObjectName(b.name);
        button->setText(tr(b.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        ScreenReportToolbar->addWidget(button);
        // The name serves both as the object name for button() and as the key in
        // handleButtonClick, so a change in the table must be made there and in showEnabling too.
        const QString name = b.name;
        connect(button, &QToolButton::clicked, this, [this, name] { handleButtonClick(name); });
    }
    // The reports line up their columns with blanks: a font of one width.
    ScreenReport->setObjectName("ScreenReport");
    ScreenReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScreenReportToolbar);
    layout->addWidget(ScreenReport);
    resize(760, 560);
    // Comes last because it looks up the buttons by name and needs them to exist.
    showEnabling();
}

QToolButton* ScreenReportWindow::button(const char* name) const
{
    // Null for a name that is not in the table.
    return ScreenReportToolbar->findChild<QToolButton*>(name);
}

void ScreenReportWindow::viewLast()
{
    showModal();
}

void ScreenReportWindow::showEnabling()
{
    const bool repeatable = enableComponents();
    for (const char* name : { "PrintButton", "FileButton", "MailButton" })
        button(name)->setEnabled(repeatable);
}

void ScreenReportWindow::handleButtonClick(const QString& name)
{
    if (name == "PrintButton")
        report(0);
    else if (name == "FileButton")
        report(1);
    else if (name == "MailButton")
        report(2);
    else if (name == "CopyButton")
        copyToClipBoard();
    else if (name == "SaveButton") {
        // Qt does not support exceptions leaving a slot, so a file error is caught here and shown
        // as a message; the window stays open for another try.
        try {
            saveReport();
        } catch (const FileError& e) {
            DialogForm->runError(e.what());
        }
    } else if (name == "CloseButton")
        accept();
}

void ScreenReportWindow::showModal()
{
    // The box measures the lines when they are set, so they are set again before each showing,
    // even if the pointer is the same. This also clears the selection and scrolls to the top.
    ScreenReport->setLines(&lines);
    showEnabling();
    exec();
}

bool ScreenReportWindow::askSaveName(std::string& fileName, const std::string& filter, const std::string& defaultExt)
{
    if (!saveDialog)
        return false;
    SaveDialogState state;
    state.fileName = fileName;
    state.filter = filter;
    state.filterIndex = 1;
    // The dialog state takes the extension without its dot: ".txt" becomes "txt", while "txt" and
    // an empty one pass unchanged.
    state.defaultExt = !defaultExt.empty() && defaultExt.front() == '.' ? defaultExt.substr(1) : defaultExt;
    if (!saveDialog(state))
        return false;
    // Written only after a confirmed dialog; on Cancel the caller's name stays as it was.
    fileName = state.fileName;
    return true;
}

void ScreenReportWindow::setClipboardText(const std::string& text)
{
    // The form's own handling is kept, and the system clipboard is set in addition.
    TScreenReportForm::setClipboardText(text);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
