// The mail library's reading of an SMTP conversation over any lines: once
// the client has sent STARTTLS, the message goes out only when the server's
// next line is its 220; the last reply is the server's last line; the end of
// the message's text counts as unanswered only when the server answered
// DATA with 354 and has said nothing since; SMTPUTF8 counts as offered
// exactly when a line of the reply to the last EHLO sent names it; and the
// conversation after a restart starts afresh.

#include "fuzz/fuzzsupport.h"
#include "libraries/postrun/smtpdialogue.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Whether a line of an EHLO reply names SMTPUTF8: "250", a blank or a
// hyphen, then the word in any case, alone or before a blank.
bool namesSmtpUtf8(const std::string& line)
{
    std::string word = line.size() > 4 ? line.substr(4, line.find(' ', 4) - 4) : "";
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line.compare(0, 3, "250") == 0 && (line[3] == ' ' || line[3] == '-') && word == "SMTPUTF8";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each line of the input is sent by the client when it begins with '>',
    // else received from the server.
    const std::string input = fuzz::text(data, size);
    SmtpDialogue d;
    bool starttls = false;
    bool answered = false;
    bool refused = false;
    bool dataSent = false;
    bool dataAnswered = false;
    bool textStarted = false;
    bool saidSince = false; // a line after the 354
    std::string last;
    std::vector<std::string> ehloReply; // the reply to the last EHLO so far
    bool ehloOpen = false; // the last line sent was an EHLO whose reply goes on
    size_t at = 0;
    while (at <= input.size()) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos)
            end = input.size();
        std::string line = input.substr(at, end - at);
        at = end + 1;
        const bool sent = !line.empty() && line[0] == '>';
        if (sent)
            line.erase(0, 1);
        if (line.compare(0, 7, "RESTART") == 0) {
            d.restart();
            starttls = answered = refused = false;
            dataSent = dataAnswered = textStarted = saidSince = false;
            last.clear();
            ehloReply.clear();
            ehloOpen = false;
            fuzz::check(d.mayGoOut() && d.lastReply.empty() && !d.authSent && !d.endUnanswered(),
                "a restart kept the last attempt's state");
            continue;
        }
        d.note(sent, line);
        std::string bare = line;
        while (!bare.empty() && (bare.back() == '\r' || bare.back() == '\n'))
            bare.pop_back();
        if (sent) {
            ehloOpen = bare == "EHLO" || bare.compare(0, 5, "EHLO ") == 0;
            if (ehloOpen)
                ehloReply.clear();
        } else if (ehloOpen) {
            ehloReply.push_back(bare);
            ehloOpen = bare.size() >= 4 && bare[3] == '-';
        }
        if (sent && bare.compare(0, 8, "STARTTLS") == 0)
            starttls = true;
        else if (sent && bare == "DATA")
            dataSent = true;
        else if (!sent) {
            last = bare;
            if (textStarted)
                saidSince = true;
            else if (dataSent && !dataAnswered) {
                dataAnswered = true;
                textStarted = bare.compare(0, 3, "354") == 0;
            }
            if (starttls && !answered) {
                answered = true;
                refused = bare.compare(0, 3, "220") != 0;
            }
        }
        fuzz::check(d.mayGoOut() == !refused, "the message may go out in clear after a refused STARTTLS", line);
        fuzz::check(d.lastReply == last, "the last reply is not the server's last line", d.lastReply);
        fuzz::check(d.endUnanswered() == (textStarted && !saidSince),
            "the text's end counts as unanswered without a 354 to DATA, or after a reply to it", line);
        fuzz::check(d.smtpUtf8 == std::any_of(ehloReply.begin(), ehloReply.end(), namesSmtpUtf8),
            "SMTPUTF8 offered other than by the reply to the last EHLO", line);
    }
    return 0;
}
