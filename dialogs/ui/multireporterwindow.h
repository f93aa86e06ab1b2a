#pragma once

#include "dialogs/multireporterform.h"
#include "forms/ui/recorddialogwindow.h"

// The report batch dialog (caption "Generate multiple documents"): the
// check list of documents over the destination, the format and "Add index",
// then OK and Cancel. run shows it modally and remembers the ticks in the
// competition whatever closed it.
class MultiReporterWindow : public RecordWindow<MultiReporterForm>
{
    Q_OBJECT

public:
    explicit MultiReporterWindow(QWidget* parent = nullptr);

    // The batch of c, written through frontEnd, its lines named by captions;
    // true when a run succeeded and closed the dialog.
    bool run(Competition& c, ReportFrontEnd& frontEnd, MultiReporterForm::CaptionLookup captions)
    {
        const bool ok = RecordWindow::run(c, frontEnd, std::move(captions));
        form().closeForm();
        return ok;
    }
};
