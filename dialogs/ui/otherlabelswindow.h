#pragma once

#include "dialogs/otherlabelsform.h"
#include "dialogs/ui/recorddialogwindow.h"

class Competition;

// The window of the competition's names of the five free absence reasons
// (caption "Other absence names").
class OtherLabelsWindow : public RecordWindow<OtherLabelsForm>
{
    Q_OBJECT

public:
    explicit OtherLabelsWindow(QWidget* parent = nullptr);

    // Edits the names of c modally; true when they were stored (OK). The
    // caller then copies them into the text tables (Competition::updateLabels).
    bool run(Competition& c);
};
