/*
 * Sends the mail that the dialog has prepared. mailFile builds the body and the attachment list
 * once, then walks through the recipients in chunks, handing each to sendMessage and asking
 * askRetry about each failure. Text files can be moved from the attachment list into the body,
 * decoded with the report encoding. Login, password and subject are read from the controls at each
 * attempt, and server and proxy come from theSettings.
 */
#include "dialogs/emailform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/transferlibs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

const char* const kLineEnd = "\r\n";

void logWeb(const std::string& line)
{
    // Without a log file the line is dropped, so callers need no check of their own.
    if (theLogFile)
        theLogFile->log(LOG_WEB, line);
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> splitAtComma(const std::string& s)
{
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= s.size()) {
        size_t to = s.find(',', from);
        if (to == std::string::npos)
            to = s.size();
        parts.push_back(s.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

bool isBodyText(const std::string& fileName)
{
    // Lower-casing first lets "LIST.TXT" match as well.
    const std::string ext = lowerAscii(std::filesystem::path(fileName).extension().string());
    return ext == ".txt" || ext == ".html" || ext == ".csv" || ext == ".pgn";
}

// The file's text in encoding index enc (without its byte-order mark); what
// cannot be decoded stays as far as it was read.
std::string readText(const std::string& fileName, int enc)
{
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int encoding = encodingOf(enc);
    const std::string mark = byteOrderMark(encoding);
    // The mark goes before decoding, so that it does not end up as a character in the text.
    if (!mark.empty() && bytes.compare(0, mark.size(), mark) == 0)
        bytes.erase(0, mark.size());
    std::string text;
    decodeText(bytes, encoding, text);
    return text;
}

// The remarks' lines as one text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? kLineEnd : "") + lines[i];
    return text;
}

} // namespace

// Appends the text files among the comma-separated names to body and returns the other names as a
// new comma-separated list. With "a.txt,b.pdf", the contents of a.txt go into body and "b.pdf"
// comes back.
std::string EmailForm::textFilesIntoBody(const std::string& filename, std::string& body) const
{
    std::string rest;
    for (const std::string& entry : splitAtComma(filename)) {
        const std::string name = trimmed(entry);
        if (!isBodyText(name)) {
            if (!entry.empty())
                rest += (rest.empty() ? "" : ",") + entry;
            continue;
        }
        if (!std::filesystem::is_regular_file(name))
            continue;
        body += kLineEnd;
        body += "-=-=-= " + std::filesystem::path(name).filename().string() + " =-=-=-" + kLineEnd;
        body += readText(name, theSettings->encReport) + kLineEnd;
    }
    return rest;
}

bool EmailForm::sendMessage(const std::string& to, const std::string& cc, const std::string& bcc,
    const std::string& from, const std::string& body, const std::string& attachments) const
{
    logWeb("Send mail start");
    TransferLibs* libs = transferLibs();
    if (!libs || !libs->postrun().available) {
        DialogForm->runError("Postrun not availabe");
        return false;
    }
    PostrunLib& mail = libs->postrun();
    const Settings& s = *theSettings;
    // The strings are passed as pointers that need to last only until the call returns. The sender
    // is passed twice.
    const bool sent = mail.postrunMessage(s.smtpServer.c_str(), s.smtpPort, s.smtpAuthenticate, s.smtpConnectionType,
        controls.text(SmtpLogin).c_str(), controls.text(SmtpPassword).c_str(), s.smtpProxyType(), s.proxyServer.c_str(),
        s.proxyPort, s.proxyLogin.c_str(), s.proxyPassword.c_str(), controls.text(Subject).c_str(), to.c_str(),
        cc.c_str(), bcc.c_str(), from.c_str(), from.c_str(), body.c_str(), attachments.c_str());
    // The library shows nothing: its reason comes before the question what
    // to do about it.
    if (!sent)
        DialogForm->runError(mail.postrunGetErrorText());
    return sent;
}

int EmailForm::askRetry(
    const std::string& to, const std::string& cc, const std::string& bcc, const std::string& from) const
{
    const std::string msg = txt(TXT_EMAIL_NOT_SENT) + "\r\r" + txtSubject + ": " + controls.text(Subject) + "\r"
        + txtFrom + ": " + from + "\r" + txtTo + ": " + to + "\r" + txtCC + ": " + cc + "\r" + txtBCC + ": " + bcc;
    // The labels and the answer codes are parallel lists, so a change to the order of one must be
    // made in the other.
    return DialogForm->run("WD_QUESTION", DialogForm->txtQuestion, msg,
        { DialogForm->txtRetry, DialogForm->txtSkip, DialogForm->txtCancel }, { kRetry, kSkip, kCancel }, 2);
}

// True when mailFile has to go on to a next chunk. Typed addresses and the organisation's address
// are handled in one pass.
bool EmailForm::chunkedByChoice() const
{
    const ControlName on = chosen();
    return on != RBCustom && on != RBOrganisation;
}

// Returns false when the first chunk has no recipients or the user cancels. A skipped chunk does
// not change the result: the run goes on and can still return true.
bool EmailForm::mailFile(const std::string& filename)
{
    const int chunk = theSettings->emailChunkSize;
    std::string body = trimmed(joinLines(controls.at(Body).items));
    if (body.empty() && controls.checked(useAtt))
        body = " ";
    std::string attachments = filename;
    // A disabled check box leaves the file list as it is, even when unchecked. The body is
    // completed here, before the loop, so all chunks and retries carry the same text.
    if (!controls.checked(useAtt) && controls.enabled(useAtt))
        attachments = textFilesIntoBody(filename, body);

    std::string from;
    addSender(from);
    // With a chunk size of 20, start runs 0, 20, 40 and so on until a chunk comes back empty.
    for (int start = 0;; start += chunk) {
        const std::string to = getRecipients(start, chunk);
        const std::string cc = getCC(start, chunk);
        const std::string bcc = getBCC(start, chunk);
        // An empty chunk after the first is the normal end of the run; at start 0 it means that
        // nobody was found. With UseBCC checked, an empty bcc counts as empty even if to holds an
        // address.
        if (to.empty() || (controls.checked(UseBCC) && bcc.empty())) {
            if (start > 0)
                return true;
            DialogForm->runWarning(txtNoValidRecipients);
            return false;
        }
        // Retry repeats the same chunk with the same lists, while Skip leaves this loop for the
        // next chunk.
        for (;;) {
            const bool sent = sendMessage(to, cc, bcc, from, body, attachments);
            int answer = kSkip;
            if (!sent) {
                logWeb("Send mail error");
                answer = askRetry(to, cc, bcc, from);
            }
            logWeb("Send mail end");
            if (sent || answer == kSkip)
                break;
            // Cancel ends the whole run, but chunks sent earlier stay sent.
            if (answer != kRetry)
                return false;
        }
        // A chunk size below 1 would never move start forward, so such a run must end after one
        // pass.
        if (chunk < 1 || !chunkedByChoice())
            return true;
    }
}
