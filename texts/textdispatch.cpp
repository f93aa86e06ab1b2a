#include "texts/textdispatch.h"

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/fileoptions.h"
#include "foundation/logfile.h"
#include "foundation/pictureformat.h"
#include "foundation/settings.h"
#include "texts/localtexts.h"
#include "texts/textfiles.h"

namespace {

void logInvalid(int number)
{
    logText(formatText("Text %d is not a valid text number", number));
}

// The settings' string fields a text may replace, by the names the rows give.
std::string* settingsField(Settings& s, std::string_view name)
{
    if (name == "iso639code")
        return &s.iso639code;
    if (name == "isoEncoding")
        return &s.isoEncoding;
    return nullptr;
}

} // namespace

std::optional<std::string> WindowTexts::currentText(const TextTargetRow&) const
{
    return std::nullopt;
}

void WindowTexts::copyText(const TextTargetRow&, const std::string&)
{
}

void WindowTexts::copyWhenMade(const CopyRow&)
{
}

void WindowTexts::copiesStarted()
{
}

void WindowTexts::copiesEnded()
{
}

TextDispatcher::TextDispatcher()
    : TextDispatcher(textTargetRows())
{
}

TextDispatcher::TextDispatcher(std::span<const TextTargetRow> targetRows)
    : rows(targetRows)
    , firstRow(kTextNumberCount, -1)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TextTargetRow& row = rows[r];
        if (row.number < 0 || row.number > kLastTextNumber)
            continue;
        if (firstRow[row.number] < 0)
            firstRow[row.number] = static_cast<int>(r);
        if (row.kind == TextTargetKind::TableEntry)
            setEnumTextNumber(row.target, row.index, row.number);
    }
}

void TextDispatcher::setWindows(WindowTexts* w)
{
    windows = w;
}

void TextDispatcher::setSettings(Settings* s)
{
    settings = s;
}

void TextDispatcher::setText(const std::string& txtid, const std::string& txt)
{
    // A key that is no whole number, or -1, was logged as the file was read:
    // it names no text, and is logged once.
    int whole = 0;
    if (!wholeTextKey(txtid, whole) || whole == -1)
        return;
    const int number = textKeyNumber(txtid);
    if (number < 0 || number > kLastTextNumber) {
        logInvalid(number);
        return;
    }
    if (number == 0 || number == kSilentTextNumber)
        return;
    const int row = firstRow[number];
    if (row < 0) {
        logInvalid(number);
        return;
    }
    apply(static_cast<std::size_t>(row), txt);
}

void TextDispatcher::apply(std::size_t r, const std::string& txt)
{
    const TextTargetRow& row = rows[r];
    if (row.kind == TextTargetKind::PatternLabels) {
        applyPattern(r, txt);
        return;
    }
    // A file cannot give back the English text's leading or doubled blanks:
    // what it makes of the English text is the English text.
    std::string text
        = txt != row.englishDefault && txt == tokenReadBack(row.englishDefault) ? std::string(row.englishDefault) : txt;
    if (placeholderCount(row.englishDefault) > 0 && !samePlaceholders(txt, row.englishDefault)) {
        logText(formatText("Text %d does not have the placeholders of its English text", row.number));
        text = row.englishDefault;
    }
    if (isWindowKind(row.kind)) {
        if (windows)
            windows->applyWindowText(r, text);
        return;
    }
    switch (row.kind) {
    case TextTargetKind::Catalogue:
        setTextByNumber(row.number, text);
        return;
    case TextTargetKind::TableEntry:
        setEnumText(row.number, text);
        return;
    case TextTargetKind::LocalText:
        localTextField(localTexts(), static_cast<LocalTextField>(row.index)) = text;
        return;
    case TextTargetKind::SettingsString:
        if (std::string* field = settings ? settingsField(*settings, row.target) : nullptr) {
            *field = text;
            // The file layer keeps its own copy of the character-set name.
            if (field == &settings->isoEncoding)
                fileOptions().isoEncoding = text;
        }
        return;
    case TextTargetKind::PictureText:
        if (PictureFormat)
            PictureFormat->setText(row.number, text);
        return;
    default: // the window kinds, above
        return;
    }
}

// Every row of the pattern's number gets the pattern formatted with its own
// index. A pattern without placeholders is one caption for all; one whose
// placeholders are not the English "%d" formats the English pattern instead.
void TextDispatcher::applyPattern(std::size_t first, const std::string& txt)
{
    const int number = rows[first].number;
    const bool plain = placeholderCount(txt) == 0;
    if (!plain && !samePlaceholders(txt, rows[first].englishDefault))
        logText(formatText("Text %d does not have the placeholders of its English text", number));
    if (!windows)
        return;
    for (std::size_t r = first; r < rows.size() && rows[r].number == number; ++r) {
        const int index = rows[r].index;
        windows->applyWindowText(r, plain ? formatText(txt, index) : formatChecked(txt, rows[r].englishDefault, index));
    }
}
