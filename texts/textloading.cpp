/*
 * Each loader hands processWordFile a lambda that passes the pairs to a dispatcher, then runs the
 * steps that depend on the new texts. A missing main file returns false before those steps.
 */
#include "texts/textloading.h"

#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "texts/copytexts.h"
#include "texts/hintdispatch.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <filesystem>

void copyAppliedTexts(TextDispatcher& texts)
{
    copyTexts(texts.windowTexts());
}

bool loadLanguage(TextDispatcher& texts, const std::string& lang, const Settings& s, const Competition* current)
{
    const TextIdProcessor proc
        = [&texts](const std::string& txtid, const std::string& txt) { texts.setText(txtid, txt); };
    if (!processWordFile(lang, proc, s))
        return false;
    // The result is dropped: without a custom file the language file's texts stand.
    if (s.readCustomTexts)
        processWordFile(s.customTexts, proc, s);
    // Only after both files, or duplicates would miss the custom texts.
    copyAppliedTexts(texts);
    if (current)
        current->updateRepresentations();
    return true;
}

bool loadHints(HintDispatcher& hints, const std::string& lang, const Settings& s)
{
    if (!processWordFile(
            lang, [&hints](const std::string& txtid, const std::string& txt) { hints.setHint(txtid, txt); }, s))
        return false;
    hints.setAdditionalHints();
    return true;
}

std::string countryNamesFile(const std::string& languageFile)
{
    // Only the last extension goes: "a.b.lang" gives "a.b.cty".
    return std::filesystem::path(languageFile).replace_extension(".cty").string();
}

void readTexts(TextDispatcher& texts, HintDispatcher& hints, const Settings& s, CountryList& countries)
{
    // A false result is ignored, so hints and country names are still set up without a language
    // file.
    loadLanguage(texts, s.language, s, nullptr);
    const std::string countryNames = countryNamesFile(s.language);
    if (s.allowHints)
        loadHints(hints, s.hints, s);
    countries.loadTranslationOnUse(countryNames);
}
