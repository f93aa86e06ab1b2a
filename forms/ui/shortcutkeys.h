#pragma once

#include <QKeySequence>
#include <optional>

// The keys of the shortcut codes (forms/shortcutcode.h, the one table of
// the keys a code can name) as Qt's keys: the virtual keys mapped to
// Qt::Key, the keypad's with Qt::KeypadModifier, and Shift, Ctrl and Alt to
// Qt's modifiers.

// The Qt key of virtual key vk; none for a key the table does not know.
std::optional<QKeyCombination> qtKeyOf(int vk);
// The key combination of a code; none for 0 (no shortcut) and for a code
// the table cannot name.
std::optional<QKeyCombination> shortcutKeys(long long code);
// The code of a key combination; none for a key that has no virtual key in
// the table and for a modifier a code cannot hold (Meta).
std::optional<int> shortcutCodeOf(QKeyCombination keys);

// The sequence that shows a code: empty for 0 and for a code the table
// cannot name.
QKeySequence shortcutSequence(long long code);
// The code of a sequence's first key; 0 for an empty sequence, none for a
// key that has no code.
std::optional<int> shortcutCodeOf(const QKeySequence& keys);
