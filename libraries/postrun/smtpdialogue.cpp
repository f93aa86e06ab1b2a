#include "libraries/postrun/smtpdialogue.h"

void SmtpDialogue::note(bool sent, std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (sent && text.compare(0, 8, "STARTTLS") == 0)
        starttlsSent = true;
    else if (sent && text.compare(0, 5, "AUTH ") == 0)
        authSent = true;
    else if (sent && text == "DATA")
        dataSent = true;
    else if (!sent) {
        lastReply = text;
        if (textStarted)
            endAnswered = true;
        else if (dataSent && !dataAnswered) {
            dataAnswered = true;
            textStarted = text.compare(0, 3, "354") == 0;
        }
        if (starttlsSent && !starttlsAnswered) {
            starttlsAnswered = true;
            if (text.compare(0, 3, "220") != 0)
                starttlsRefusal = text.empty() ? "no reply" : text;
        }
    }
}

void SmtpDialogue::restart()
{
    starttlsSent = starttlsAnswered = authSent = false;
    dataSent = dataAnswered = textStarted = endAnswered = false;
    starttlsRefusal.clear();
    lastReply.clear();
}
