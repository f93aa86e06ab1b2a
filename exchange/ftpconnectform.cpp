/*
 * Shows an FtpConnectValues in a dialog, writes it back on Connect, and carries the same values
 * from and to a competition. The order of use is getValues, init, the showing, then saveValues.
 * init keeps a pointer to the caller's object, and store writes straight into it. The port travels
 * as text until saveValues turns it into a number.
 */
#include "exchange/ftpconnectform.h"

#include "competition/competition.h"

#include <charconv>

namespace {

constexpr int kDefaultFtpPort = 21;

// The port a text stands for: the whole text a decimal number, else 21.
int portOf(const std::string& text)
{
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, port);
    // from_chars stops at the first character that is no digit, so "990" gives 990 but "990x"
    // leaves at before end and gives 21. A number too large for int sets ec and gives 21 as well.
    return ec == std::errc() && at == end && !text.empty() ? port : kDefaultFtpPort;
}

} // namespace

const std::vector<DialogRow<FtpConnectValues>>& FtpConnectForm::rows()
{
    using namespace dialogrows;
    using F = FtpConnectForm;
    using V = FtpConnectValues;
    // The port stays text in the values: the form fills and reads it.
    const auto port = [] {
        DialogRow<V> r = beside(field<V>("", F::FTPPort, ":", {}));
        r.high = 65535;
        return r;
    };
    static const std::vector<DialogRow<V>> table = {
        field<V>("", F::FTPConnectLbl, "FTP Connect", {}),
        field<V>("", F::FTPServer, "FTP Server:", &V::server),
        port(),
        field<V>("", F::RemoteDirectory, "Remote directory:", &V::remoteDir),
        field<V>("", F::UserName, "User name:", &V::user),
        field<V>("", F::Password, "Password", &V::password),
        field<V>("", F::PassiveFTP, "Passive FTP", &V::passive),
        field<V>("", F::useSFTP, "Use SFTP", &V::sftp),
    };
    return table;
}

FtpConnectForm::FtpConnectForm()
{
    declareRows(controls, rows());
    controls[Password].masked = true;
    // ConnectBtn takes the place of OkBtn: clicked turns it into DialogButton::Ok, so a click and
    // Enter share one path through handleButton.
    controls.remove(OkBtn);
    controls[CancelBtn].label = "Cancel";
    controls[CancelBtn].text = "Cancel";
    ControlState& connect = controls.add(ConnectBtn);
    connect.label = "Connect";
    connect.text = "Connect";
}

void FtpConnectForm::init(FtpConnectValues& v)
{
    values = &v;
    modalResult = ModalResult::None;
    loadRows(controls, rows(), v);
    // The row of FTPPort is bound to no member, so loadRows has nothing to show in it; store reads
    // the text back by hand for the same reason.
    controls.setText(FTPPort, v.port);
}

void FtpConnectForm::clicked(const std::string& name)
{
    if (name == ConnectBtn)
        handleButton(DialogButton::Ok);
}

void FtpConnectForm::handleButton(DialogButton b)
{
    if (b != DialogButton::Ok) {
        OkCancelForm::handleButton(b);
        return;
    }
    // When validForm refuses, nothing is stored and modalResult stays as it was.
    if (validForm()) {
        storeRecord();
        modalResult = ModalResult::Ok;
    }
}

void FtpConnectForm::focus()
{
    focusName = FTPServer;
}

bool FtpConnectForm::store()
{
    if (!values)
        return false;
    // The copy is taken before storeRows overwrites the caller's object, as the result compares
    // old with new.
    const FtpConnectValues before = *values;
    storeRows(controls, rows(), *values);
    values->port = controls.text(FTPPort);
    return !(before == *values);
}

FtpConnectValues FtpConnectForm::getValues(const Competition& c)
{
    FtpConnectValues v;
    v.server = c.FTPSite;
    v.port = std::to_string(c.FTPPort);
    v.remoteDir = c.FTPDir;
    v.user = c.FTPUser;
    v.password = c.FTPPassword;
    v.passive = c.FTPPassive;
    v.sftp = c.useSFTP;
    return v;
}

bool FtpConnectForm::saveValues(Competition& c, const FtpConnectValues& v)
{
    const int port = portOf(v.port);
    // The ports are compared as numbers: with 21 in the competition, an empty port text counts as
    // no change and does not mark it changed.
    if (c.FTPSite == v.server && c.FTPPort == port && c.FTPDir == v.remoteDir && c.FTPUser == v.user
        && c.FTPPassword == v.password && c.FTPPassive == v.passive && c.useSFTP == v.sftp)
        return false;
    c.FTPSite = v.server;
    c.FTPPort = port;
    c.FTPDir = v.remoteDir;
    c.FTPUser = v.user;
    c.FTPPassword = v.password;
    c.FTPPassive = v.passive;
    c.useSFTP = v.sftp;
    c.markChanged();
    return true;
}
