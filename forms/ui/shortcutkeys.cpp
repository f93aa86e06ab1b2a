#include "forms/ui/shortcutkeys.h"

#include "forms/shortcutcode.h"

namespace {

// The table's keys that are no letter, digit or function key, as Qt's keys
// (forms/shortcutcode.cpp names them). A virtual key shows as its first
// entry; Qt's keys come back by key and keypad, or by key alone where the
// entry is no keypad key (the keypad's Home with Num Lock off is Home).
struct QtKey
{
    int vk;
    Qt::Key key;
    bool keypad;
};
constexpr QtKey kQtKeys[] = {
    { 0x08, Qt::Key_Backspace, false },
    { 0x09, Qt::Key_Tab, false },
    { 0x09, Qt::Key_Backtab, false }, // Shift+Tab as Qt reports it
    { 0x0D, Qt::Key_Return, false },
    { 0x0D, Qt::Key_Enter, false }, // the keypad's Enter
    { 0x13, Qt::Key_Pause, false },
    { 0x1B, Qt::Key_Escape, false },
    { 0x20, Qt::Key_Space, false },
    { 0x21, Qt::Key_PageUp, false },
    { 0x22, Qt::Key_PageDown, false },
    { 0x23, Qt::Key_End, false },
    { 0x24, Qt::Key_Home, false },
    { 0x25, Qt::Key_Left, false },
    { 0x26, Qt::Key_Up, false },
    { 0x27, Qt::Key_Right, false },
    { 0x28, Qt::Key_Down, false },
    { 0x2D, Qt::Key_Insert, false },
    { 0x2E, Qt::Key_Delete, false },
    { 0x6A, Qt::Key_Asterisk, true },
    { 0x6B, Qt::Key_Plus, true },
    { 0x6D, Qt::Key_Minus, true },
    { 0x6E, Qt::Key_Period, true },
    { 0x6F, Qt::Key_Slash, true },
};

// The virtual keys whose Qt key follows from their position.
constexpr int kVkDigit0 = 0x30, kVkDigit9 = 0x39;
constexpr int kVkLetterA = 0x41, kVkLetterZ = 0x5A;
constexpr int kVkNumpad0 = 0x60, kVkNumpad9 = 0x69;
constexpr int kVkF1 = 0x70, kVkF24 = 0x87;

constexpr Qt::KeyboardModifiers kCodeModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The virtual key of a Qt key (keypad: pressed on the keypad); 0 for none.
int virtualKeyOf(int key, bool keypad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return kVkLetterA + key - Qt::Key_A;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? kVkNumpad0 : kVkDigit0) + key - Qt::Key_0;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kVkF1 + key - Qt::Key_F1;
    for (const QtKey& k : kQtKeys)
        if (k.key == key && k.keypad == keypad)
            return k.vk;
    for (const QtKey& k : kQtKeys)
        if (k.key == key && !k.keypad)
            return k.vk;
    return 0;
}

} // namespace

std::optional<QKeyCombination> qtKeyOf(int vk)
{
    if (!knownVirtualKey(vk))
        return std::nullopt;
    if ((vk >= kVkDigit0 && vk <= kVkDigit9) || (vk >= kVkLetterA && vk <= kVkLetterZ))
        return QKeyCombination(Qt::Key(vk)); // Qt numbers these keys by their characters
    if (vk >= kVkNumpad0 && vk <= kVkNumpad9)
        return QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_0 + vk - kVkNumpad0));
    if (vk >= kVkF1 && vk <= kVkF24)
        return QKeyCombination(Qt::Key(Qt::Key_F1 + vk - kVkF1));
    for (const QtKey& k : kQtKeys)
        if (k.vk == vk)
            return QKeyCombination(k.keypad ? Qt::KeypadModifier : Qt::NoModifier, k.key);
    return std::nullopt;
}

std::optional<QKeyCombination> shortcutKeys(long long code)
{
    const std::optional<ShortcutParts> parts = shortcutParts(code);
    if (!parts || parts->key == 0)
        return std::nullopt;
    const std::optional<QKeyCombination> key = qtKeyOf(parts->key);
    if (!key)
        return std::nullopt;
    Qt::KeyboardModifiers mods = key->keyboardModifiers();
    if (parts->shift)
        mods |= Qt::ShiftModifier;
    if (parts->ctrl)
        mods |= Qt::ControlModifier;
    if (parts->alt)
        mods |= Qt::AltModifier;
    return QKeyCombination(mods, key->key());
}

std::optional<int> shortcutCodeOf(QKeyCombination keys)
{
    const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
    if (mods & ~(kCodeModifiers | Qt::KeypadModifier))
        return std::nullopt;
    ShortcutParts parts;
    parts.key = virtualKeyOf(keys.key(), mods.testFlag(Qt::KeypadModifier));
    if (parts.key == 0)
        return std::nullopt;
    parts.shift = mods.testFlag(Qt::ShiftModifier);
    parts.ctrl = mods.testFlag(Qt::ControlModifier);
    parts.alt = mods.testFlag(Qt::AltModifier);
    return shortcutCode(parts);
}

QKeySequence shortcutSequence(long long code)
{
    const std::optional<QKeyCombination> keys = shortcutKeys(code);
    return keys ? QKeySequence(*keys) : QKeySequence();
}

std::optional<int> shortcutCodeOf(const QKeySequence& keys)
{
    if (keys.isEmpty())
        return 0;
    return shortcutCodeOf(keys[0]);
}
