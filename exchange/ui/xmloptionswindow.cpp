/*
 * Supplies DumpDialogWindow with the title and names for the XML/JSON options.
 */
#include "exchange/ui/xmloptionswindow.h"

XmlOptionsWindow::XmlOptionsWindow(QWidget* parent)
    : DumpDialogWindow(tr("XML/JSON report options"), XmlOptionsForm::XMLOptionsLbl, "XMLPages", parent)
{
}
