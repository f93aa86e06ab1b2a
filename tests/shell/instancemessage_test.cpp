// The message a second start hands the running one: what the receiver
// accepts, and every way a message can lie about its length or carry bytes
// that are no path.

#include "shell/instancemessage.h"

#include <gtest/gtest.h>
#include <string>

namespace instancemessage_test {

// Writes the count as four bytes, highest first, so 3 becomes 00 00 00 03. It does not look at the
// body, which lets a case announce a length that its bytes do not keep.
std::string counted(uint32_t count, const std::string& body)
{
    std::string m;
    for (int shift = 24; shift >= 0; shift -= 8)
        m += char((count >> shift) & 0xFF);
    return m + body;
}

TEST(InstanceMessage, PathsRoundTripAndArriveInPieces)
{
    // One literal is split before the "e" because a hex escape takes every hex digit that follows,
    // so \x9Fe would be read as a single escape.
    for (const std::string& path : { std::string(), std::string("/home/arbiter/Open 2024.ovdz"),
             std::string("/tmp/Gro\xC3\x9F"
                         "e Partie \xE2\x99\x9E \xF0\x9F\x8F\x86.ovd"),
             std::string(kMaxHandOverBytes, 'a') }) {
        const std::string message = encodeHandOver(path);
        ASSERT_EQ(message.size(), path.size() + 4);
        std::string got = "unchanged";
        // Each proper prefix is incomplete, also the bare header of a path with bytes to come, and
        // must leave the output alone. The empty path is complete at four bytes.
        for (size_t n = 0; n < message.size(); ++n)
            ASSERT_EQ(decodeHandOver(std::string_view(message).substr(0, n), got), HandOverStatus::incomplete);
        EXPECT_EQ(got, "unchanged");
        ASSERT_EQ(decodeHandOver(message, got), HandOverStatus::complete);
        EXPECT_EQ(got, path);
    }
}

TEST(InstanceMessage, TheReceiverRefusesWhatIsNoValidPath)
{
    struct Case
    {
        const char* what;
        std::string message;
    };
    const Case cases[] = {
        { "count above the limit", counted(kMaxHandOverBytes + 1, std::string(kMaxHandOverBytes + 1, 'a')) },
        { "count far above the limit, nothing follows", counted(0xFFFFFFFF, "") },
        { "more bytes than announced", counted(3, "abcd") },
        { "NUL inside", counted(3, std::string("a\0b", 3)) },
        { "lone continuation byte", counted(2, "a\x80") },
        { "cut sequence", counted(2, "a\xC3") },
        { "overlong slash", counted(2, "\xC0\xAF") },
        { "overlong three bytes", counted(3, "\xE0\x80\xAF") },
        { "surrogate", counted(3, "\xED\xA0\x80") },
        { "above U+10FFFF", counted(4, "\xF4\x90\x80\x80") },
        { "invalid lead byte", counted(1, "\xFF") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string got = "unchanged";
        EXPECT_EQ(decodeHandOver(c.message, got), HandOverStatus::refused);
        EXPECT_EQ(got, "unchanged");
    }
    // The sender refuses by the same rules. Its empty string cannot be mistaken for an empty path,
    // whose message is four bytes long.
    EXPECT_EQ(encodeHandOver(std::string(kMaxHandOverBytes + 1, 'a')), "");
    EXPECT_EQ(encodeHandOver("a\xC3"), "");
}

} // namespace instancemessage_test
