/*
 * Delivers dump files through one FTP or SFTP session that lasts from start to finish. The values
 * entered in the form are kept in a member for the whole run: they configure the session first and
 * reach the competition only after a disconnect that succeeded.
 */
#include "exchange/ftpdumpprocessor.h"

#include "competition/competition.h"
#include "exchange/ftpconnectform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

FtpDumpProcessor::FtpDumpProcessor(Competition& comp, ReportFrontEnd& frontEnd, TransferLibs* libs)
    : comp(comp)
    , frontEnd(frontEnd)
    , localDir(theSettings->tempdir)
    , conn([&frontEnd](
               const std::string& question, std::string& answer) { return frontEnd.askPassword(question, answer); },
          libs)
{
}

bool FtpDumpProcessor::start()
{
    values = FtpConnectForm::getValues(comp);
    // Cancel leaves here before conn is configured, so no connection is attempted.
    if (!frontEnd.runFtpForm(values))
        return false;
    // The number field's text, rounded; the library refuses what is no port.
    const int port = int(std::lround(std::strtod(values.port.c_str(), nullptr)));
    conn.setUseSFTP(values.sftp);
    conn.setConnection(values.server, values.remoteDir, values.user, values.password, port, values.passive);
    const Settings& s = *theSettings;
    conn.setProxy(s.ftpProxyType(), s.proxyServer, s.proxyPort, s.proxyLogin, s.proxyPassword);
    conn.setUseKeepAlive((comp.ftpOptions & ftpKeepAliveBit) != 0);
    conn.setUseIPV6((comp.ftpOptions & ftpIPV6Bit) != 0);
    return conn.ftpConnect(values.remoteDir);
}

bool FtpDumpProcessor::finish()
{
    if (!conn.ftpDisconnect())
        return false;
    FtpConnectForm::saveValues(comp, values);
    return true;
}

bool FtpDumpProcessor::dumpFile(const std::string& filename)
{
    // The local name includes its folder, but the remote name is only the last path component:
    // "tmp/a.html" is sent as "a.html".
    const bool ok = conn.ftpWriteFile(filename, std::filesystem::path(filename).filename().string());
    std::error_code ec;
    // With the error_code overload a failed delete does not throw; ec is not consulted, so the
    // caller still gets the upload's result.
    std::filesystem::remove(filename, ec);
    return ok;
}

std::string FtpDumpProcessor::getLocalPath() const
{
    return localDir;
}

std::string FtpDumpProcessor::getBaseName() const
{
    return theTools.friendlyName(comp.name);
}

void installFtpDelivery()
{
    installFtpDumpProcessorMaker([](Competition& comp, ReportFrontEnd& frontEnd) -> std::unique_ptr<DumpProcessor> {
        return std::make_unique<FtpDumpProcessor>(comp, frontEnd);
    });
}
