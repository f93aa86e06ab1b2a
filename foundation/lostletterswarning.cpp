/*
 * Turns a LostLetters record into one message and shows it in a warning dialog. The quoted lists
 * are built first, then set into the translated text together with the encoding's name.
 */
#include "foundation/lostletterswarning.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"

namespace {

// The texts joined by ", ", each in quotes when quote, and ", ..." after
// them when there were more.
std::string listed(const std::vector<std::string>& texts, bool more, bool quote)
{
    std::string out;
    for (const std::string& t : texts) {
        // With quote and more set, the texts Jan and Eva become "Jan", "Eva", ...
        if (!out.empty())
            out += ", ";
        out += quote ? "\"" + t + "\"" : t;
    }
    if (more)
        out += ", ...";
    return out;
}

} // namespace

std::string lostLettersWarning(const LostLetters& lost, int enc, const std::string& settingLabel)
{
    if (lost.empty())
        return std::string();
    std::vector<std::string> texts, written;
    for (const LostLetters::Word& w : lost.words) {
        texts.push_back(w.text);
        written.push_back(w.written);
    }
    // Both word lists are filled in the same loop and share moreWords, so the nth original always
    // stands against the nth written form.
    return formatText(txt(TXT_WARN_LETTERS_NOT_ENCODED), listed(lost.files, lost.moreFiles, false),
        encodingDisplayName(enc), listed(texts, lost.moreWords, true), listed(written, lost.moreWords, true),
        settingLabel);
}

void warnOfLostLetters(const LostLetters& lost, int enc, const std::string& settingLabel)
{
    if (!lost.empty())
        DialogForm->runWarning(lostLettersWarning(lost, enc, settingLabel));
}
