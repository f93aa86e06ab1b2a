#pragma once

#include "dialogs/swappairingform.h"
#include "forms/ui/recorddialogwindow.h"

// The exchange of two players in the pairing (caption "Exchange players"):
// under the header "Exchange players in pairing" the two players, the range
// of rounds and "Exchange unfinished games only", then Exchange and Close.
// run(competition, group, round) shows it modally; every exchange is made
// at once, so the owner refreshes its lists afterwards whatever closed it.
class SwapPairingWindow : public RecordWindow<SwapPairingForm>
{
    Q_OBJECT

public:
    explicit SwapPairingWindow(QWidget* parent = nullptr);
};
