#pragma once

// What the mail library reads from an SMTP server (outside data): its
// replies as they bear on the sending. Kept apart from libcurl so that it can
// be tested and fuzzed on its own.

#include <string>

// The conversation as far as the sending needs to know it.
struct SmtpDialogue
{
    bool starttlsSent = false;
    bool starttlsAnswered = false;
    std::string starttlsRefusal; // the reply when it was not 220
    bool authSent = false;
    std::string lastReply;

    // One line of the conversation, without its line end: a command the
    // client sent, or a line of the server's reply.
    void note(bool sent, std::string text);
    // Whether the message may go out: never in clear after the server
    // refused STARTTLS.
    bool mayGoOut() const
    {
        return starttlsRefusal.empty();
    }
    // Ready for another attempt on the same message.
    void restart();
};
