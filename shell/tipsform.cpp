/*
 * Reads the tips into memory once and then hands them out in turn, the caller keeping the position
 * between calls.
 */
#include "shell/tipsform.h"

#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/settings.h"
#include "foundation/textreader.h"
#include "platform/folders.h"

void TipsForm::loadTips(const std::string& filename, const Settings& settings)
{
    list.clear();
    if (!folders::fileExists(filename))
        return;
    int enc = settings.encLanguage;
    if (settings.detectEncoding) {
        try {
            enc = detectFileEncoding(filename, settings.detectEncodingTestSize);
        } catch (const FileError&) {
            // The list was emptied above, so a file whose encoding cannot be read leaves no tips
            // from an earlier load.
            return;
        }
    }
    TextReader reader(filename, enc);
    for (std::string tip = reader.readString(); !tip.empty(); tip = reader.readString())
        list.push_back(tip);
}

TipsForm::Tip TipsForm::nextTip(int& tipindex) const
{
    if (list.empty())
        return { "No tips available", "" };
    // With 3 tips, index 2 gives "3/3" and leaves 3, which the next call turns back to 0 for
    // "1/3".
    if (tipindex < 0 || tipindex >= int(list.size()))
        tipindex = 0;
    Tip tip { list[size_t(tipindex)], "" };
    ++tipindex;
    tip.number = std::to_string(tipindex) + "/" + std::to_string(list.size());
    return tip;
}
