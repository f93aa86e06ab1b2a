/*
 * Lays out the connection form: a bold heading, a framed box with the fields, and the buttons at
 * the bottom right. checkBinding comes last, when all the controls have been made.
 */
#include "exchange/ui/ftpconnectwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FtpConnectWindow::FtpConnectWindow(QWidget* parent)
    : RecordWindow(tr("FTP Connect"), parent)
{
    using F = FtpConnectForm;
    nameLabels({ { F::FTPPort, kUnnamedLabel } });
    auto* layout = new QVBoxLayout(this);
    QWidget* heading = makeControl(F::FTPConnectLbl);
    // font() gives a copy, so the bold version has to be set on the heading again.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* box = new QGroupBox(this);
    auto* inBox = new QVBoxLayout(box);
    inBox->addWidget(makePageLines({ { F::FTPServer, F::FTPPort }, { F::RemoteDirectory }, { F::UserName },
        { F::Password }, { F::PassiveFTP }, { F::useSFTP } }));
    layout->addWidget(box);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(DialogButton::Cancel, tr("Cancel")));
    QPushButton* connect = makeButton(F::ConnectBtn, tr("Connect"));
    // Makes Connect the default button, the one Qt presses on Enter in a dialog.
    connect->setDefault(true);
    buttons->addWidget(connect);
    layout->addLayout(buttons);
    checkBinding();
}
