#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "reports/reportfrontend.h"

class Competition;

// The upload connection dialog ("FTP Connect"): server and port, remote
// folder, user name, password (masked), passive FTP and SFTP, over an
// FtpConnectValues the caller fills from the competition (getValues).
// "Connect" (and Enter) closes with OK and leaves the values typed in the
// values edited; "Cancel" (and Escape) leaves them as they were. The port
// is the number field's text as typed; saveValues reads it.
class FtpConnectForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "FTPForm";
    static constexpr ControlName FTPConnectLbl { "FTPConnectLbl", ControlKind::Label };
    static constexpr ControlName FTPServer { "FTPServer", ControlKind::Edit };
    static constexpr ControlName FTPPort { "FTPPort", ControlKind::WholeNumber };
    static constexpr ControlName RemoteDirectory { "RemoteDirectory", ControlKind::Edit };
    static constexpr ControlName UserName { "UserName", ControlKind::Edit };
    static constexpr ControlName Password { "Password", ControlKind::Edit };
    static constexpr ControlName PassiveFTP { "PassiveFTP", ControlKind::CheckBox };
    static constexpr ControlName useSFTP { "useSFTP", ControlKind::CheckBox };
    static constexpr ControlName ConnectBtn { "ConnectBtn", ControlKind::Button };

    // The controls bound to the values, in form order; FTPPort's text is
    // the form's own (the values keep it as text).
    static const std::vector<DialogRow<FtpConnectValues>>& rows();

    FtpConnectForm();

    // The values shown; they must outlive the dialog's showing.
    void init(FtpConnectValues& v);
    // "Connect": OK.
    void clicked(const std::string& name) override;
    // OK (Enter) acts as "Connect", which stands in for the OK button.
    void handleButton(DialogButton b) override;
    void focus() override;

    // The competition's seven connection values (the port as its decimal
    // text).
    static FtpConnectValues getValues(const Competition& c);
    // Stores all seven values into c and marks it changed when any of them
    // differs from c's; a port text that is no whole number is 21. True
    // when they were stored.
    static bool saveValues(Competition& c, const FtpConnectValues& v);

protected:
    // The controls into the values; true when any differs.
    bool store() override;

private:
    FtpConnectValues* values = nullptr;
};
