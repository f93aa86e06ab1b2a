#pragma once

// How a competition file is written (and, for Normal, Template and
// SettingsImport, read). The option rows (OptionContext::saveMode) and the
// records' element writers (RecordContext::saveMode, Player::writePlayer ...)
// decide by it what goes into the file. The numbers are fixed; 4 is no
// mode.
enum class SaveMode : int
{
    Normal = 0, // the user's own file, also the backups
    Template = 1, // no event name or dates, no groups, no external opponents
    SettingsImport = 2, // reading only
    Export = 3, // the players as final standings, without rounds
    WebCopy = 5, // without private data
    SensitiveCopy = 6, // with the sensitive data
    Trf = 7, // the selected group as TRF
};

// A full save: Normal, WebCopy and SensitiveCopy. These files hold every
// group whole, as the competition keeps it: the players with the ratings
// they were entered with, the prohibited pairs, the McMahon rules and the
// rounds, so that the file can be worked on again. Template writes no
// groups; Export writes the players as final standings (current ratings,
// numbered by place, no rounds); SettingsImport and Trf write no competition
// file.
constexpr bool isFullSave(SaveMode mode)
{
    return mode == SaveMode::Normal || mode == SaveMode::WebCopy || mode == SaveMode::SensitiveCopy;
}

// Normal and WebCopy: the user's own file and the copy published of it (the
// web site's copy is Normal when it may carry private data, else WebCopy).
// They are opened again as this competition and keep where the work stands:
// the selected group, the game-id counter and the players' score corrections.
// Every other mode, SensitiveCopy (the XML dump's groups) included, leaves
// them out.
constexpr bool keepsWorkState(SaveMode mode)
{
    return mode == SaveMode::Normal || mode == SaveMode::WebCopy;
}
