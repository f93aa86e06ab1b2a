#pragma once

// How a competition file is written (and, for SettingsImport, read): the
// numbers are those the records' element writers and the option elements
// compare (OptionContext::saveMode, Player::writePlayer ...).
enum class SaveMode : int
{
    Normal = 0, // the user's own file, also the backups
    Template = 1, // no event name or dates, no groups, no external opponents
    SettingsImport = 2, // reading only
    Export = 3,
    WebCopy = 5, // without private data
    SensitiveCopy = 6, // with the sensitive data
    Trf = 7, // the selected group as TRF
};

// The number the element writers take.
constexpr int saveModeNumber(SaveMode mode)
{
    return int(mode);
}
