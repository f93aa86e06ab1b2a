#pragma once

#include "exchange/ftpconnectform.h"
#include "forms/ui/recorddialogwindow.h"

// The upload connection window ("FTP Connect") over its FtpConnectForm:
// run(values) shows the values and, on "Connect", leaves the typed ones
// there and answers true.
class FtpConnectWindow : public RecordWindow<FtpConnectForm>
{
    Q_OBJECT

public:
    explicit FtpConnectWindow(QWidget* parent = nullptr);
};
