// The upload connection dialog's rules without a screen: the values shown
// and typed back, Connect and Cancel, and the competition's values stored
// (and marked changed) only when one of them differs.

#include "competition/competition.h"
#include "exchange/ftpconnectform.h"
#include "tests/competition/competitionfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ftpconnectform_test {

using F = FtpConnectForm;

// The tests drive the form through its controls and buttons, with no window, and hold one set of
// seven connection values against it. The form works on the fixture's own values: init takes them
// in, onShow fills the controls, and closing with Connect writes the typed ones back into the same
// object. Storing in the competition is a separate step, done by the static getValues and
// saveValues, which need no form.
struct FtpConnectFormTest : CompetitionTest
{
    Competition comp;
    F form;
    FtpConnectValues values { "ftp.example.org", "2121", "www/club", "arbiter", "board-7", true, false };

    FtpConnectFormTest()
    {
        form.init(values);
        form.onShow();
    }
};

TEST_F(FtpConnectFormTest, ShowsTheValuesWithThePasswordMasked)
{
    EXPECT_EQ(form.controls.text(F::FTPServer), "ftp.example.org");
    EXPECT_EQ(form.controls.text(F::FTPPort), "2121");
    EXPECT_EQ(form.controls.text(F::RemoteDirectory), "www/club");
    EXPECT_EQ(form.controls.text(F::UserName), "arbiter");
    EXPECT_EQ(form.controls.text(F::Password), "board-7");
    // Masking is a flag beside the text: the control still holds the plain password, as the check
    // above shows.
    EXPECT_TRUE(form.controls.at(F::Password).masked);
    EXPECT_TRUE(form.controls.checked(F::PassiveFTP));
    EXPECT_FALSE(form.controls.checked(F::useSFTP));
    EXPECT_EQ(form.controls.text(F::FTPConnectLbl), "FTP Connect");
    EXPECT_EQ(form.controls.text(F::ConnectBtn), "Connect");
    EXPECT_EQ(form.controls.text(F::CancelBtn), "Cancel");
    // With no OK button on the form, DialogButton::Ok has to work without a control behind it.
    EXPECT_FALSE(form.controls.has(F::OkBtn));
}

// Connect (and Enter, which acts as OK) leaves the typed values; Cancel
// leaves the values as they were.
TEST_F(FtpConnectFormTest, ConnectTakesTheTypedValuesAndCancelKeepsThem)
{
    // A copy, because an accepted close overwrites values and each case has to start from the same
    // ones.
    const FtpConnectValues before = values;
    struct Case
    {
        std::function<void(F&)> close;
        ModalResult result;
        bool taken;
    };
    const Case cases[] = {
        { [](F& f) { f.clicked(F::ConnectBtn); }, ModalResult::Ok, true },
        { [](F& f) { f.handleButton(DialogButton::Ok); }, ModalResult::Ok, true },
        { [](F& f) { f.handleButton(DialogButton::Cancel); }, ModalResult::Cancel, false },
    };
    for (const Case& k : cases) {
        values = before;
        form.init(values);
        form.onShow();
        form.controls.setText(F::FTPServer, "sftp.example.org");
        form.controls.setText(F::FTPPort, "22");
        form.controls.setText(F::Password, "");
        form.controls[F::useSFTP].checked = true;
        form.controls[F::PassiveFTP].checked = false;
        k.close(form);
        EXPECT_EQ(form.modalResult, k.result);
        // Folder and user are not typed over, so they must come back as init gave them. The
        // emptied password is taken as empty, and the two flags trade places, from true, false to
        // false, true.
        const FtpConnectValues typed { "sftp.example.org", "22", "www/club", "arbiter", "", false, true };
        EXPECT_EQ(values, k.taken ? typed : before);
    }
}

TEST_F(FtpConnectFormTest, GetValuesReadsTheCompetition)
{
    comp.FTPSite = "host";
    comp.FTPPort = 990;
    comp.FTPDir = "dir";
    comp.FTPUser = "user";
    comp.FTPPassword = "pw";
    comp.FTPPassive = true;
    comp.useSFTP = true;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(F::getValues(comp), (FtpConnectValues { "host", "990", "dir", "user", "pw", true, true }));
}

// Each value that differs stores all seven and marks the competition
// changed; none that differs stores nothing. A port that is no whole
// number is 21.
TEST_F(FtpConnectFormTest, SaveValuesStoresOnlyWhatChanged)
{
    struct Case
    {
        const char* what;
        std::function<void(FtpConnectValues&)> edit;
        // Expected both as the result of saveValues and as the competition's changed mark.
        bool stored;
        int port;
    };
    const Case cases[] = {
        { "nothing", [](FtpConnectValues&) {}, false, 2121 },
        { "server", [](FtpConnectValues& v) { v.server = "other"; }, true, 2121 },
        { "port", [](FtpConnectValues& v) { v.port = "21"; }, true, 21 },
        { "port not a number", [](FtpConnectValues& v) { v.port = "2l"; }, true, 21 },
        { "port empty", [](FtpConnectValues& v) { v.port = ""; }, true, 21 },
        { "folder", [](FtpConnectValues& v) { v.remoteDir = "www"; }, true, 2121 },
        { "user", [](FtpConnectValues& v) { v.user = "other"; }, true, 2121 },
        { "password", [](FtpConnectValues& v) { v.password = "other"; }, true, 2121 },
        { "passive", [](FtpConnectValues& v) { v.passive = false; }, true, 2121 },
        { "sftp", [](FtpConnectValues& v) { v.sftp = true; }, true, 2121 },
    };
    for (const Case& k : cases) {
        // Puts the competition at the unedited values. The save must report a change, so the
        // competition has to differ beforehand; after the "nothing" case only the port reset at
        // the loop's end makes it differ.
        ASSERT_TRUE(F::saveValues(comp, values));
        // Clears the mark that the first save set, so changed() below tells of the second save
        // alone.
        comp.markSaved();
        FtpConnectValues v = values;
        k.edit(v);
        EXPECT_EQ(F::saveValues(comp, v), k.stored) << k.what;
        EXPECT_EQ(comp.changed(), k.stored) << k.what;
        EXPECT_EQ(comp.FTPPort, k.port) << k.what;
        FtpConnectValues expected = v;
        // The port is read back from the stored number, not from the typed text: "2l" is stored as
        // 21 and returns as "21".
        expected.port = std::to_string(k.port);
        EXPECT_EQ(F::getValues(comp), expected) << k.what;
        comp.FTPPort = 0; // the next case's first save differs
    }
}

} // namespace ftpconnectform_test
