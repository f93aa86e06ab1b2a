#pragma once

#include "dialogs/barcoderesultform.h"
#include "forms/ui/recorddialogwindow.h"

// The barcode result entry (caption "Barcode result entry"): the scan field,
// the four lines that describe the selected game or board, the three result
// buttons and Close. run(competition, symbology) shows it modally; every
// result is stored as it is entered, so the owner refreshes its games list
// afterwards whatever closed it.
class BarcodeResultWindow : public RecordWindow<BarcodeResultForm>
{
    Q_OBJECT

public:
    explicit BarcodeResultWindow(QWidget* parent = nullptr);
};
