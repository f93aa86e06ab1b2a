#include "foundation/encodings.h"
#include "platform/transferlibs.h"
#include "reports/documentfactory.h"
#include "tests/foundation/testapp.h"
#include "tests/libraries/smtppeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/reports/samplereport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace reportmail_test {

// A report file as the program writes it, mailed as an attachment through
// the program's binding of the mail library, arrives byte for byte; the
// mail's own texts are the caller's, names that are not ASCII included.
TEST(ReportMailTest, AReportFileIsMailedThroughTheBinding)
{
    const SmtpPeer& peer = smtpPeer(); // before the environment is pinned
    TestApp app;
    ASSERT_NE(peer.port("tls"), 0) << "the SMTP server did not start";
    const std::string file = app.path("Standings round 2.htm");
    {
        std::unique_ptr<Document> doc = createDocument(file, 2, "\t", encUtf8NoBom);
        writeSample(*doc);
        doc->close();
    }
    const std::string page = readBytes(file);
    ASSERT_FALSE(page.empty());
    std::vector<std::string> plain;
    keepTransferDependenciesLoaded();
    TransferLibs libs(OVRANDO_LIB_DIR, [&](const std::string& text) { plain.push_back(text); });
    PostrunLib& mail = libs.postrun();
    ASSERT_TRUE(mail.available);
    mail.setOpenSSLPath((testCertificates() + "/ca.pem").c_str());
    const int before = peer.count();
    const std::string to = "J\xc3\xb6rg M\xc3\xbcller <joerg@example.org>";
    ASSERT_EQ(mail.postrunMessage("127.0.0.1", peer.port("tls"), 1, 2, SmtpPeer::user, SmtpPeer::password, 0, "", 0, "",
                  "", "Group A - Round 2", to.c_str(), "", "federation@example.org", "Arbiter <arbiter@club.example>",
                  "", "Standings after round 2 attached.", file.c_str()),
        1)
        << mail.postrunGetErrorText();
    ASSERT_EQ(peer.count(), before + 1);
    const ReceivedMail m = peer.message(before + 1);
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.recipients, (std::vector<std::string> { "joerg@example.org", "federation@example.org" }));
    EXPECT_EQ(m.addressesOf("To"), std::vector<std::string> { "J\xc3\xb6rg M\xc3\xbcller|joerg@example.org" });
    EXPECT_EQ(m.header("Subject"), std::vector<std::string> { "Group A - Round 2" });
    EXPECT_EQ(m.attachments, std::vector<std::string> { "Standings round 2.htm|text/html|" + hexOf(page) });
    EXPECT_TRUE(plain.empty());
}

} // namespace reportmail_test
