#pragma once

#include "exchange/ui/dumpdialogwindow.h"
#include "exchange/xmloptionsform.h"

// The dump options dialog "XML/JSON report options" over its XmlOptionsForm.
class XmlOptionsWindow : public DumpDialogWindow<XmlOptionsForm>
{
    Q_OBJECT

public:
    explicit XmlOptionsWindow(QWidget* parent = nullptr);
};
