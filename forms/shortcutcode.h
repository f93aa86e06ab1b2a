#pragma once

#include <optional>
#include <string>

// The keyboard shortcut code that the competition file keeps for categories,
// game types and venues (their Hotkey), and that a ShortcutKey control holds
// as its decimal text: the virtual-key code of the key (Windows numbering:
// 'A'..'Z' 0x41..0x5A, '0'..'9' 0x30..0x39, F1.. 0x70.., the numeric keypad's
// digits 0x60..0x69 ...) in the low byte, plus kShortcutShift, kShortcutCtrl
// and kShortcutAlt for the modifiers held with it; 0 is none. This is the one
// table of the keys a code can name, with their names; the widgets map its
// virtual keys to their toolkit's keys (forms/ui/shortcutkeys.h).

inline constexpr int kShortcutShift = 0x2000;
inline constexpr int kShortcutCtrl = 0x4000;
inline constexpr int kShortcutAlt = 0x8000;

// A shortcut taken apart: its virtual key (0: none) and its modifiers.
struct ShortcutParts
{
    int key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const ShortcutParts&) const = default;
};

// Whether the table knows virtual key vk (1..255).
bool knownVirtualKey(int vk);
// The name of virtual key vk as a shortcut shows it ("A", "7", "F5", "Del",
// "Num 3"); empty for a key the table does not know.
std::string virtualKeyName(int vk);

// The parts of a code: key 0 without modifiers for 0; none for a code the
// table cannot name (beyond 16 bits or negative, bits beside the key and the
// modifiers, a key the table does not know, modifiers without a key).
std::optional<ShortcutParts> shortcutParts(long long code);
// The code of parts whose key the table knows (0 for key 0, whatever the
// modifiers); none for another key.
std::optional<int> shortcutCode(const ShortcutParts& parts);
// A code as a menu shows it: the modifiers, then the key ("Shift+Ctrl+F5");
// empty for 0 and for a code the table cannot name.
std::string shortcutText(long long code);
