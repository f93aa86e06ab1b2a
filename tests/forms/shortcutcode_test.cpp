// The shortcut codes of the competition file: a virtual key in the low byte,
// Shift, Ctrl and Alt above it, 0 for none; taken apart, put together and
// named as menus show them, and a code the table cannot name refused.

#include "forms/shortcutcode.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace shortcutcode_test {

// One code with its parts and its menu text. The test uses a row in three directions, so its three
// values must agree.
struct Known
{
    int code;
    // Filled in the order key, Shift, Ctrl, Alt, and flags left out are false: 0x6074 is key 0x74
    // with 0x2000 for Shift and 0x4000 for Ctrl.
    ShortcutParts parts;
    const char* text;
};

const Known kKnown[] = {
    { 0, {}, "" }, // none
    { 0x41, { 0x41 }, "A" },
    { 0x5A, { 0x5A }, "Z" },
    { 0x30, { 0x30 }, "0" },
    { 0x39, { 0x39 }, "9" },
    { 0x70, { 0x70 }, "F1" },
    { 0x7B, { 0x7B }, "F12" },
    { 0x87, { 0x87 }, "F24" },
    { 0x60, { 0x60 }, "Num 0" },
    { 0x69, { 0x69 }, "Num 9" },
    { 0x6B, { 0x6B }, "Num +" },
    { 0x08, { 0x08 }, "BkSp" },
    { 0x09, { 0x09 }, "Tab" },
    { 0x0D, { 0x0D }, "Enter" },
    { 0x1B, { 0x1B }, "Esc" },
    { 0x20, { 0x20 }, "Space" },
    { 0x21, { 0x21 }, "PgUp" },
    { 0x22, { 0x22 }, "PgDn" },
    { 0x23, { 0x23 }, "End" },
    { 0x24, { 0x24 }, "Home" },
    { 0x25, { 0x25 }, "Left" },
    { 0x26, { 0x26 }, "Up" },
    { 0x27, { 0x27 }, "Right" },
    { 0x28, { 0x28 }, "Down" },
    { 0x2D, { 0x2D }, "Ins" },
    { 0x2E, { 0x2E }, "Del" },
    { 0x2041, { 0x41, true }, "Shift+A" },
    { 0x4041, { 0x41, false, true }, "Ctrl+A" },
    { 0x8041, { 0x41, false, false, true }, "Alt+A" },
    { 0x6074, { 0x74, true, true }, "Shift+Ctrl+F5" },
    { 0xC02E, { 0x2E, false, true, true }, "Ctrl+Alt+Del" },
    { 0xE031, { 0x31, true, true, true }, "Shift+Ctrl+Alt+1" },
};

TEST(ShortcutCode, KnownCodesComeApartGoTogetherAndAreNamed)
{
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(shortcutParts(k.code), k.parts);
        EXPECT_EQ(shortcutCode(k.parts), k.code);
        EXPECT_EQ(shortcutText(k.code), k.text);
    }
}

TEST(ShortcutCode, ACodeTheTableCannotNameIsRefused)
{
    // -1 and 0x10000 lie outside 16 bits; 0x1041 and 0x0141 set bits that belong neither to the
    // key nor to a modifier; 0x2000 and 0x6000 have modifiers but no key; 0x07 and 0xFF are keys
    // the table lacks, and 0x2AFF adds stray bits to such a key.
    for (long long code : { -1LL, 0x10000LL, 0x1041LL, 0x0141LL, 0x2000LL, 0x6000LL, 0x07LL, 0xFFLL, 0x2AFFLL }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(shortcutParts(code), std::nullopt);
        EXPECT_EQ(shortcutText(code), "");
    }
    EXPECT_EQ(shortcutCode({ 0xFF, true }), std::nullopt);
    // The two directions differ here: the code 0x2000 is refused, but parts with modifiers and key
    // 0 give 0, the code for none.
    EXPECT_EQ(shortcutCode({ 0, true, true }), 0) << "modifiers without a key are no shortcut";
}

TEST(ShortcutCode, EveryKeyTheTableKnowsHasANameAndComesBack)
{
    // Counts the keys found, 91 in all, so a key added to the table or taken out of it fails the
    // test until the sum at its end is changed.
    int known = 0;
    for (int vk = 1; vk < 256; ++vk) {
        SCOPED_TRACE(vk);
        // Checked for unknown keys too, so a key with a name that is not known, or the reverse,
        // fails.
        EXPECT_EQ(knownVirtualKey(vk), !virtualKeyName(vk).empty());
        if (!knownVirtualKey(vk))
            continue;
        ++known;
        for (int mods :
            { 0, kShortcutShift, kShortcutCtrl, kShortcutAlt, kShortcutShift | kShortcutCtrl | kShortcutAlt }) {
            const std::optional<ShortcutParts> parts = shortcutParts(vk | mods);
            // An assertion that ends the test, because the parts are dereferenced next.
            ASSERT_TRUE(parts);
            EXPECT_EQ(shortcutCode(*parts), vk | mods);
        }
    }
    // Letters, digits, keypad digits, F1..F24 and 21 others.
    EXPECT_EQ(known, 26 + 10 + 10 + 24 + 21);
}

} // namespace shortcutcode_test
