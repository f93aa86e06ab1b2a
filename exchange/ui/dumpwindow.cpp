/*
 * Passes caption, heading and page name to the template, which builds the window.
 */
#include "exchange/ui/dumpwindow.h"

DumpWindow::DumpWindow(QWidget* parent)
    : DumpDialogWindow(tr("Plain dump"), DumpForm::DumpOptionsLbl, "PlainDumpPages", parent)
{
}
