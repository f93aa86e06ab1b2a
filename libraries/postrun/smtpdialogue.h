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
    bool dataSent = false; // the client sent DATA
    bool dataAnswered = false; // the server answered the DATA
    bool textStarted = false; // that answer was 354: the message's text followed
    bool endAnswered = false; // a reply came after the 354: the answer to the text's end
    bool smtpUtf8 = false; // the reply to the last EHLO listed SMTPUTF8

    // One line of the conversation, without its line end: a command the
    // client sent, or a line of the server's reply.
    void note(bool sent, std::string text);
    // Whether the message may go out: never in clear after the server
    // refused STARTTLS.
    bool mayGoOut() const
    {
        return starttlsRefusal.empty();
    }
    // Whether the server let the message's text come but never answered its
    // end: when the whole text was sent, the server may hold the message.
    bool endUnanswered() const
    {
        return textStarted && !endAnswered;
    }
    // Ready for another attempt on the same message.
    void restart();

private:
    bool ehloAnswering = false; // the last command was EHLO and its reply goes on
};
