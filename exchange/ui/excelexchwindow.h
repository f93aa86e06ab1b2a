#pragma once

#include "exchange/excelexchform.h"
#include "forms/ui/recorddialogwindow.h"

// The Excel exchange's dialog "Excel exchange" over its ExcelExchForm: the
// tool buttons Exit, Export and Import above the pages "Export" and
// "Import". Made once on first use and shown modally by run(competition),
// which answers true when an import changed a result. The title bar has no
// buttons: Exit (or Escape) is the way out.
class ExcelExchWindow : public RecordWindow<ExcelExchForm>
{
    Q_OBJECT

public:
    explicit ExcelExchWindow(QWidget* parent = nullptr);
};
