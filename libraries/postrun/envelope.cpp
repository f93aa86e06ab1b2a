/*
 * Readies a mail's addresses in place before they are used for the envelope and headers. Each
 * address first gets its domain converted, and only what is then still not ASCII depends on the
 * server's answer. Sender and reply addresses go first, and one refusal there ends the work;
 * recipients follow, and a refused one merely drops out of its list. One lambda applies the same
 * test to all of them and shares the server's answer between them.
 */
#include "libraries/postrun/envelope.h"

#include <cstdint>
#include <idn2.h>
#include <utility>

namespace postrun {

bool withAsciiDomain(std::string& address, std::string& reason)
{
    const size_t at = address.rfind('@');
    if (at == std::string::npos || isAscii(address.substr(at + 1)))
        return true;
    // libidn2 itself, from UTF-8: libcurl hands it host names in the
    // locale's encoding, which would misread UTF-8 outside a UTF-8 locale.
    const std::string domain = address.substr(at + 1);
    const auto* input = reinterpret_cast<const uint8_t*>(domain.c_str());
    uint8_t* ascii = nullptr;
    int rc = idn2_lookup_u8(input, &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    if (rc != IDN2_OK)
        rc = idn2_lookup_u8(input, &ascii, IDN2_TRANSITIONAL);
    if (rc != IDN2_OK || !ascii) {
        reason = "its domain has no ASCII form (IDNA): " + std::string(idn2_strerror(rc));
        return false;
    }
    address = address.substr(0, at + 1) + reinterpret_cast<const char*>(ascii);
    idn2_free(ascii);
    return true;
}

namespace {

    const char* const kNoSmtpUtf8 = "it is not ASCII, and the server does not take such addresses (no SMTPUTF8)";

    // The items of a recipient list that `ready` readies; the others leave
    // it, each a line of leftOut.
    void readyRecipients(std::vector<MailAddress>& list, const std::function<bool(MailAddress&, std::string&)>& ready,
        std::string& leftOut)
    {
        std::vector<MailAddress> kept;
        for (MailAddress item : list) {
            // Copied first because `ready` may rewrite the domain and still refuse the item for
            // its local part; the line in leftOut must show what the caller wrote.
            const std::string given = item.address;
            std::string reason;
            if (ready(item, reason))
                kept.push_back(std::move(item));
            else
                leftOut += (leftOut.empty() ? "" : "\n") + given + "\t" + reason;
        }
        list = std::move(kept);
    }

} // namespace

bool readyAddresses(
    MailAddresses& mail, const std::function<bool()>& offersSmtpUtf8, std::string& leftOut, std::string& failure)
{
    leftOut.clear();
    int smtpUtf8 = -1; // not asked yet
    const auto ready = [&](MailAddress& item, std::string& reason) {
        if (!withAsciiDomain(item.address, reason))
            return false;
        // With the domain converted, what is left outside ASCII is the local part, or an address
        // without "@".
        if (isAscii(item.address))
            return true;
        if (smtpUtf8 < 0)
            smtpUtf8 = offersSmtpUtf8() ? 1 : 0;
        if (smtpUtf8 == 0)
            reason = kNoSmtpUtf8;
        return smtpUtf8 == 1;
    };
    std::string reason;
    const std::string sender = mail.from.address;
    if (!ready(mail.from, reason)) {
        failure = "Refused: the sender's address " + sender + ": " + reason + ".";
        return false;
    }
    // A refusal here returns before the recipients are looked at, so leftOut is still empty, but
    // addresses already readied stay changed.
    for (MailAddress& item : mail.replyTo) {
        const std::string given = item.address;
        if (!ready(item, reason)) {
            failure = "Refused: the reply address " + given + ": " + reason + ".";
            return false;
        }
    }
    for (auto* list : { &mail.to, &mail.cc, &mail.bcc })
        readyRecipients(*list, ready, leftOut);
    if (mail.to.empty() && mail.cc.empty() && mail.bcc.empty()) {
        failure = "No recipient the server can take: ";
        // Puts the lines of leftOut into one sentence: "a\tr1\nb\tr2" becomes "a: r1; b: r2".
        for (char c : leftOut)
            failure += c == '\t' ? std::string(": ") : c == '\n' ? std::string("; ") : std::string(1, c);
        return false;
    }
    return true;
}

} // namespace postrun
