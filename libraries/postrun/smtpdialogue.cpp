/*
 * Follows an SMTP conversation line by line and keeps what it means for the sending as flags.
 * Lines must come in the order they were exchanged, since a reply is matched to its command only
 * by the flags that earlier lines set.
 */
#include "libraries/postrun/smtpdialogue.h"

#include <cctype>

namespace {

// Whether a line of an EHLO reply (after its code) names the extension: its
// first word, in any case.
bool isKeyword(const std::string& line, const char* keyword)
{
    size_t i = 0;
    // The keyword must be given in upper case: only the line's letters are raised.
    for (; keyword[i]; ++i)
        if (i >= line.size() || std::toupper(static_cast<unsigned char>(line[i])) != keyword[i])
            return false;
    return i == line.size() || line[i] == ' ';
}

} // namespace

void SmtpDialogue::note(bool sent, std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (sent) {
        // A new EHLO's reply replaces what the last one offered (after
        // STARTTLS a server may offer more).
        ehloAnswering = text.compare(0, 4, "EHLO") == 0 && (text.size() == 4 || text[4] == ' ');
        if (ehloAnswering)
            smtpUtf8 = false;
    } else if (ehloAnswering) {
        if (text.compare(0, 3, "250") == 0 && text.size() >= 4 && (text[3] == ' ' || text[3] == '-')
            && isKeyword(text.substr(4), "SMTPUTF8"))
            smtpUtf8 = true;
        // "250-SIZE" keeps the reply open, "250 SIZE" ends it, so later replies cannot set
        // smtpUtf8.
        ehloAnswering = text.size() >= 4 && text[3] == '-';
    }
    if (sent && text.compare(0, 8, "STARTTLS") == 0)
        starttlsSent = true;
    else if (sent && text.compare(0, 5, "AUTH ") == 0)
        authSent = true;
    else if (sent && text == "DATA")
        dataSent = true;
    else if (!sent) {
        lastReply = text;
        // Tested before textStarted is set below, so the 354 itself does not count as the answer
        // to the text's end.
        if (textStarted)
            endAnswered = true;
        else if (dataSent && !dataAnswered) {
            dataAnswered = true;
            textStarted = text.compare(0, 3, "354") == 0;
        }
        if (starttlsSent && !starttlsAnswered) {
            starttlsAnswered = true;
            // An empty reply needs some text here, because mayGoOut reads an empty refusal as
            // none.
            if (text.compare(0, 3, "220") != 0)
                starttlsRefusal = text.empty() ? "no reply" : text;
        }
    }
}

void SmtpDialogue::restart()
{
    starttlsSent = starttlsAnswered = authSent = false;
    dataSent = dataAnswered = textStarted = endAnswered = false;
    smtpUtf8 = ehloAnswering = false;
    starttlsRefusal.clear();
    lastReply.clear();
}
