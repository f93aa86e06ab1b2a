#pragma once

#include "exchange/dumpform.h"
#include "exchange/ui/dumpdialogwindow.h"

// The plain dump's dialog "Plain dump" over its DumpForm.
class DumpWindow : public DumpDialogWindow<DumpForm>
{
    Q_OBJECT

public:
    explicit DumpWindow(QWidget* parent = nullptr);
};
