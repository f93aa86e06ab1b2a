/*
 * Remembers the last language and hint file names in one record created on first use.
 */
#include "foundation/textloaders.h"

LoadedTextFiles& loadedTextFiles()
{
    static LoadedTextFiles files;
    return files;
}

void loadLanguage(const std::string& file)
{
    loadedTextFiles().language = file;
}

void loadHints(const std::string& file)
{
    loadedTextFiles().hints = file;
}
