#pragma once

#include "dialogs/otherlabelsform.h"
#include "forms/ui/recorddialogwindow.h"

// The window of the competition's names of the five free absence reasons
// (caption "Other absence names"). run(c) edits the names of c modally and
// answers whether they were stored (OK); the caller then copies them into
// the text tables (Competition::updateLabels).
class OtherLabelsWindow : public RecordWindow<OtherLabelsForm>
{
    Q_OBJECT

public:
    explicit OtherLabelsWindow(QWidget* parent = nullptr);
};
