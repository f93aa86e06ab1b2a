#pragma once

#include "exchange/ftpconnection.h"
#include "reports/dumpprocessor.h"
#include "reports/reportfrontend.h"

#include <string>

class Competition;
class ReportFrontEnd;
class TransferLibs;

// The upload destination of report batches and dumps: each file is written
// into the private temporary folder (theSettings.tempdir), uploaded by FTP
// or SFTP into the folder the connection dialog names, and deleted locally,
// uploaded or not.
//
// start: the connection dialog (frontEnd.runFtpForm) over the competition's
// values; Cancel gives false. Then the session is set up from the dialog,
// the settings' FTP proxy and the competition's ftpOptions (keep-alive, IPv6)
// and connected (the password prompt is frontEnd.askPassword); the result
// is the connect's. finish disconnects and, when that succeeded, stores the
// dialog's values into the competition (marked changed only when one
// differs). A destination dropped with its connection still open (the
// batch stopped at a failed upload) closes it without a question.
class FtpDumpProcessor : public DumpProcessor
{
public:
    // comp and frontEnd outlive the destination; libs: the bindings (null:
    // the run's).
    FtpDumpProcessor(Competition& comp, ReportFrontEnd& frontEnd, TransferLibs* libs = nullptr);

    bool start() override;
    bool finish() override;
    // Uploads the file under its own name and deletes it; the upload's
    // result.
    bool dumpFile(const std::string& filename) override;
    std::string getLocalPath() const override;
    // The competition's name made safe for file names.
    std::string getBaseName() const override;

    // The session, for its state.
    const FTPConnection& connection() const
    {
        return conn;
    }

private:
    Competition& comp;
    ReportFrontEnd& frontEnd;
    std::string localDir;
    FTPConnection conn;
    FtpConnectValues values;
};

// Installs the upload destination's maker in the reports
// (installFtpDumpProcessorMaker): once at the program's start.
void installFtpDelivery();
