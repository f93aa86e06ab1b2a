#pragma once

#include <string>

// The entry points that read the interface texts from the files the settings
// name: the language file (the catalogue's texts, the tables' entries and the
// windows' captions) and the hint file (the controls' hints). The program
// shows its English texts until these readers come; until then an entry
// point reads nothing and only remembers the file it was given. A file that
// cannot be read is the readers' to report, never the caller's.

// The files last given to the entry points; empty: none in this run.
struct LoadedTextFiles
{
    std::string language;
    std::string hints;
};

void loadLanguage(const std::string& file);
void loadHints(const std::string& file);

// What the entry points were last given. loadDefaultTexts forgets it: the
// texts of a language file never outlive the English texts put back.
LoadedTextFiles& loadedTextFiles();
