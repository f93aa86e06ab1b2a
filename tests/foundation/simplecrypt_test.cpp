#include "foundation/simplecrypt.h"

#include <gtest/gtest.h>

namespace {

const std::string kKey = "5t7\xC3\xABmQRW"; // the settings' default key

std::u16string utf16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

const struct
{
    const char* what;
    std::string password;
    size_t ansiLength; // length after unicodetoansi
} kPasswords[] = {
    { "empty", "", 0 },
    { "one character", "x", 1 },
    { "two", "pw", 2 },
    { "three", "abc", 3 },
    { "four", "abcd", 4 },
    { "above 127", "K\xC3\xB6nig", 6 }, // König: ö takes two codes
    { "above 2047",
        "\xE2\x82\xAC"
        "100",
        6 }, // €100: € takes three codes
    { "outside the 16-bit plane", "\xF0\x9D\x84\x9E", 6 }, // U+1D11E, two surrogates of three codes each
    { "longer than 64", std::string(70, 'z') + "\xC3\xAB", 72 },
    { "blanks at the end", "ab  ", 4 },
};

TEST(SimpleCrypt, DecodeRestoresEveryPassword)
{
    for (const auto& c : kPasswords) {
        SCOPED_TRACE(c.what);
        const std::string stored = SimpleCrypt::encode(c.password, kKey);
        EXPECT_EQ(SimpleCrypt::decode(stored, kKey), c.password);
    }
}

TEST(SimpleCrypt, StoredTextIsPrintableWithLengthHeader)
{
    for (const auto& c : kPasswords) {
        SCOPED_TRACE(c.what);
        const std::string stored = SimpleCrypt::encode(c.password, kKey);
        EXPECT_EQ(stored.size(), 2 + 4 * ((c.ansiLength + 2) / 3));
        for (char ch : stored)
            EXPECT_TRUE(ch >= '?' && ch <= '~') << int(ch);
        EXPECT_EQ(stored[0] - 63, int(c.ansiLength / 64));
        EXPECT_EQ(stored[1] - 63, int(c.ansiLength % 64));
    }
    EXPECT_EQ(SimpleCrypt::encode("", kKey), "??");
}

// Passwords already stored in files must stay readable: the whole chain,
// starting state included, is pinned by one stored value.
TEST(SimpleCrypt, StoredFormIsStable)
{
    EXPECT_EQ(SimpleCrypt::encode("secret", kKey), "?E^w?wqXmA");
    EXPECT_EQ(SimpleCrypt::decode("?E^w?wqXmA", kKey), "secret");
}

TEST(SimpleCrypt, ShortStoredTextsReadAsEmpty)
{
    EXPECT_EQ(SimpleCrypt::decode("", kKey), "");
    EXPECT_EQ(SimpleCrypt::decode("?", kKey), "");
    EXPECT_EQ(SimpleCrypt::decode("??", kKey), "");
}

TEST(SimpleCrypt, KeyMatters)
{
    const std::string a = SimpleCrypt::encode("password", kKey);
    const std::string b = SimpleCrypt::encode("password", "other");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_NE(SimpleCrypt::decode(a, "other"), "password");

    // The wrong key gives another text of the same length (before the
    // multi-code characters are put back together).
    const std::u16string scrambled = SimpleCrypt::crypt(utf16("password"), utf16("key"));
    const std::u16string wrong = SimpleCrypt::crypt(scrambled, utf16("kez"));
    EXPECT_EQ(wrong.size(), 8u);
    EXPECT_NE(wrong, utf16("password"));
}

TEST(SimpleCrypt, DamagedTextGivesAWrongPasswordNotAnError)
{
    const std::string damaged[] = { "?Z", "Zz", "?E???", "!!!!!!", "\xC3\xBF\xC3\xBF\xC3\xBF", "~~~~~~~~~~" };
    for (const std::string& d : damaged)
        EXPECT_NO_THROW(SimpleCrypt::decode(d, kKey)) << d;
}

TEST(SimpleCrypt, CryptTwiceRestoresAnyBytesAndKeepsThemBelow256)
{
    std::u16string all;
    for (int c = 0; c < 256; ++c)
        all += char16_t(c);
    const std::u16string keys[] = { u"", u"5t7\u00EBmQRW", u"\u20AC\u0100" };
    for (const auto& key : keys) {
        const std::u16string once = SimpleCrypt::crypt(all, key);
        EXPECT_NE(once, all);
        for (char16_t c : once)
            EXPECT_LT(c, 256);
        EXPECT_EQ(SimpleCrypt::crypt(once, key), all);
    }
}

// The byte form of characters and the printable coding, which stored texts
// depend on.
TEST(SimpleCrypt, CodingSteps)
{
    EXPECT_EQ(SimpleCrypt::unicodetoansi(u"a\u00EB"), (std::u16string { u'a', 0xAB, 0xC3 }));
    EXPECT_EQ(SimpleCrypt::unicodetoansi(u"\u20AC"), (std::u16string { 0xAC, 0x82, 0xC2 }));
    EXPECT_EQ(SimpleCrypt::unicodetoansi(u"\u0080"), (std::u16string { 0x80, 0xC2 }));
    EXPECT_EQ(
        SimpleCrypt::ansitounicode(std::u16string { u'a', 0xAB, 0xC3, 0xAC, 0x82, 0xC2, u'z' }), u"a\u00EB\u20ACz");
    // A run cut short by the end of the text still gives its character.
    EXPECT_EQ(SimpleCrypt::ansitounicode(std::u16string { u'x', 0xAB }), u"x\u002B");

    EXPECT_EQ(SimpleCrypt::hex(u"abc"), u"?BWUHb");
    EXPECT_EQ(SimpleCrypt::hex(u"a"), u"?@WQ?_"); // padded with blanks: "a  "
    EXPECT_EQ(SimpleCrypt::unhex(u"?BWUHb"), u"abc");
    EXPECT_EQ(SimpleCrypt::unhex(SimpleCrypt::hex(u"a")), u"a");
}

} // namespace
