/*
 * Converts shortcut codes to parts and menu text, and parts back to codes. Everything rests on
 * virtualKeyName: a key counts as known exactly when it has a name there, so a key added to
 * kNamedKeys is at once accepted in both directions. shortcutText decodes through shortcutParts
 * and so shows nothing for a code that is refused there.
 */
#include "forms/shortcutcode.h"

namespace {

// The keys of the table that are no letter, digit or function key, with
// their names (the names menus have always shown them by).
struct NamedKey
{
    int vk;
    const char* name;
};
constexpr NamedKey kNamedKeys[] = {
    { 0x08, "BkSp" },
    { 0x09, "Tab" },
    { 0x0D, "Enter" },
    { 0x13, "Pause" },
    { 0x1B, "Esc" },
    { 0x20, "Space" },
    { 0x21, "PgUp" },
    { 0x22, "PgDn" },
    { 0x23, "End" },
    { 0x24, "Home" },
    { 0x25, "Left" },
    { 0x26, "Up" },
    { 0x27, "Right" },
    { 0x28, "Down" },
    { 0x2D, "Ins" },
    { 0x2E, "Del" },
    { 0x6A, "Num *" },
    { 0x6B, "Num +" },
    { 0x6D, "Num -" },
    { 0x6E, "Num ." },
    { 0x6F, "Num /" },
};

// The ranges of keys named by their position: '0'..'9', 'A'..'Z', the
// keypad's digits and the function keys F1..F24.
constexpr int kDigit0 = 0x30, kDigit9 = 0x39;
constexpr int kLetterA = 0x41, kLetterZ = 0x5A;
constexpr int kNumpad0 = 0x60, kNumpad9 = 0x69;
constexpr int kF1 = 0x70, kF24 = 0x87;

constexpr int kKeyMask = 0xFF;
constexpr int kModifierMask = kShortcutShift | kShortcutCtrl | kShortcutAlt;

} // namespace

std::string virtualKeyName(int vk)
{
    // These keys have the same numbers as their ASCII characters: 0x41 gives "A".
    if ((vk >= kDigit0 && vk <= kDigit9) || (vk >= kLetterA && vk <= kLetterZ))
        return std::string(1, char(vk));
    // 0x63 lies 3 above kNumpad0 and gives "Num 3".
    if (vk >= kNumpad0 && vk <= kNumpad9)
        return "Num " + std::string(1, char('0' + vk - kNumpad0));
    // 0x74 - 0x70 + 1 is 5, hence "F5".
    if (vk >= kF1 && vk <= kF24)
        return "F" + std::to_string(vk - kF1 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk)
            return k.name;
    return {};
}

bool knownVirtualKey(int vk)
{
    return !virtualKeyName(vk).empty();
}

std::optional<ShortcutParts> shortcutParts(long long code)
{
    // Answered before the key check below, which would refuse key 0 because it has no name.
    if (code == 0)
        return ShortcutParts {};
    // Tested on the wide value, before the narrowing to int could drop high bits. 0x1041 is
    // refused: its bit 0x1000 belongs to neither mask.
    if (code < 0 || code > 0xFFFF || (code & ~(kKeyMask | kModifierMask)) != 0)
        return std::nullopt;
    const int c = int(code);
    ShortcutParts p;
    p.key = c & kKeyMask;
    p.shift = (c & kShortcutShift) != 0;
    p.ctrl = (c & kShortcutCtrl) != 0;
    p.alt = (c & kShortcutAlt) != 0;
    // Also refuses modifiers alone: 0x2000 leaves key 0.
    if (!knownVirtualKey(p.key))
        return std::nullopt;
    return p;
}

std::optional<int> shortcutCode(const ShortcutParts& parts)
{
    if (parts.key == 0)
        return 0;
    // No key above 0xFF has a name, so the key cannot spill into the modifier bits below: Ctrl
    // with F5 gives 0x4000 | 0x74 = 0x4074.
    if (!knownVirtualKey(parts.key))
        return std::nullopt;
    return parts.key | (parts.shift ? kShortcutShift : 0) | (parts.ctrl ? kShortcutCtrl : 0)
        | (parts.alt ? kShortcutAlt : 0);
}

std::string shortcutText(long long code)
{
    const std::optional<ShortcutParts> p = shortcutParts(code);
    if (!p || p->key == 0)
        return {};
    std::string text;
    if (p->shift)
        text += "Shift+";
    if (p->ctrl)
        text += "Ctrl+";
    if (p->alt)
        text += "Alt+";
    return text + virtualKeyName(p->key);
}
