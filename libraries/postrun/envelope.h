#pragma once

// The addresses of a mail as they go to the server: every domain in ASCII,
// and an address that is still not ASCII only to a server that takes it.
// Nothing here connects anywhere.

#include "libraries/postrun/mailtext.h"

#include <functional>
#include <string>
#include <vector>

namespace postrun {

// The addresses of one mail, as read from the caller's texts.
struct MailAddresses
{
    MailAddress from;
    std::vector<MailAddress> replyTo;
    std::vector<MailAddress> to;
    std::vector<MailAddress> cc;
    std::vector<MailAddress> bcc;
};

// The address with its domain (the text after its last "@"; none: the
// address stays) in ASCII: a domain with letters outside ASCII in its IDNA
// form, as libidn2 makes it from UTF-8 (IDNA 2008 with the TR46 rules, the
// transitional ones where the others refuse the name, as libcurl asks it
// for its host names). False, with the reason, when the domain has no such
// form.
bool withAsciiDomain(std::string& address, std::string& reason);

// Readies the addresses for the server: each domain in ASCII
// (withAsciiDomain), and an address that is still not ASCII (its local part)
// only when offersSmtpUtf8() says that the server takes such addresses (it
// is asked once, and only then). A recipient the server cannot take leaves
// its list and is named in leftOut: one line per address, the address as it
// was given, a tab and the reason, the lines separated by line feeds. False,
// with the failure's text, when the sender or a reply-to address cannot be
// taken, or when no recipient is left.
bool readyAddresses(
    MailAddresses& mail, const std::function<bool()>& offersSmtpUtf8, std::string& leftOut, std::string& failure);

} // namespace postrun
