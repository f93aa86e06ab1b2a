#pragma once

#include "exchange/rememberedimportsform.h"
#include "forms/ui/recorddialogwindow.h"

// "Select remembered import" over its RememberedImportsForm: the remembered
// imports of a mode in a drop-down list, "OK", "Cancel", "Delete" and
// "Rename". Made once on first use.
class RememberedImportsWindow : public RecordWindow<RememberedImportsForm>
{
    Q_OBJECT

public:
    explicit RememberedImportsWindow(QWidget* parent = nullptr);

    // selectRemembered: the chosen entry's index in the settings' imports,
    // -1 when cancelled.
    int selectRemembered(Settings& settings, ImportMode mode);
};
