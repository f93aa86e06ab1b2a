/*
 * Lays out the report batch dialog from top to bottom: the list with its label, the choices, then
 * OK and Cancel. The list alone has a stretch, so it takes the height gained when the window
 * grows.
 */
#include "dialogs/ui/multireporterwindow.h"

#include "forms/ui/listviewex.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The list shows a ranking line of a long layout name whole.
constexpr int kListChars = 60;
constexpr int kListLines = 20;
} // namespace

MultiReporterWindow::MultiReporterWindow(QWidget* parent)
    : RecordWindow(tr("Generate multiple documents"), parent)
{
    using F = MultiReporterForm;
    nameLabels({ { F::List.text, "MultiReporterLbl" }, { F::ReportToSelect.text, "ReportToLbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(F::List));
    TListViewEx* list = makeList(F::List);
    const QFontMetrics fm(list->font());
    // Characters of 6 pixels on average and a font height of 15 give at least 360 by 300 pixels.
    list->setMinimumSize(fm.averageCharWidth() * kListChars, fm.height() * kListLines);
    layout->addWidget(list, 1);
    auto* choices = new QFormLayout;
    for (ControlName name : { F::ReportToSelect, F::FormatSelect })
        choices->addRow(makeLabel(name), makeControl(name));
    // A widget added alone spans both columns of a form layout, so this row has no label.
    choices->addRow(makeControl(F::addIndex));
    layout->addLayout(choices);
    layout->addLayout(okCancelButtons());
    checkBinding();
}
