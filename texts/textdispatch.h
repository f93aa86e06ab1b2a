#pragma once

#include "texts/texttargets.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Settings;
struct CopyRow;
// The windows' side of the text dispatcher: implemented by the windows layer,
// absent in tests and in script mode.
class WindowTexts
{
public:
    virtual ~WindowTexts() = default;
    // Row `row` of textTargetRows() is a window kind; apply text to it (now or when its window is made).
    virtual void applyWindowText(std::size_t row, const std::string& text) = 0;

    // The copies of texts (texts/copytexts.h); `end` is a copy end of a
    // window kind. The text `end`'s target shows now (or would show when
    // its window is made); none when it is not known. The defaults know
    // nothing and copy nothing.
    virtual std::optional<std::string> currentText(const TextTargetRow& end) const;
    // Gives `end`'s target `text` (now, and whenever its window is made again).
    virtual void copyText(const TextTargetRow& end, const std::string& text);
    // A copy row that a run of copies could not carry out, as one of its
    // sources had no current text (a target without a number of its own, in
    // a window not made yet). The windows run it again (copyRow) when the
    // window of one of its sources is made. `row` is one of the rows of the
    // run, which outlive it. The default forgets it.
    virtual void copyWhenMade(const CopyRow& row);
    // A run of copies starts or ends (copyTexts): between the two, the
    // windows' objects are neither made nor renamed except by the copies
    // themselves, so what was looked up once may be kept for the run.
    virtual void copiesStarted();
    virtual void copiesEnded();
};

// The processor of language and custom-texts files: gives each pair's text to
// the target its number names (textTargetRows()).
//
// setText converts the key (textKeyNumber: a key that is not a whole number
// is 0). 0 and kSilentTextNumber do nothing, and so do a key that is not a
// whole number and -1, which the file's reader logs as dubious keys (each
// fault is logged once). A number below 0 or above
// kLastTextNumber, or one without a row, logs (TEXT) "Text %d is not a valid
// text number" and does nothing else. Any other number's text goes, exactly
// as it came (not trimmed), to its target; but a text that is what a file
// makes of the English text (tokenReadBack: a file cannot carry its leading
// or doubled blanks) gives the English text itself:
// - Catalogue: setTextByNumber (which pads the game-file words to five
//   characters);
// - TableEntry: setEnumText, the entry's number slot bound when the
//   dispatcher was made;
// - LocalText: the field of localTexts();
// - SettingsString: the settings' string field the row names (iso639code,
//   isoEncoding), while settings are set; a new isoEncoding reaches the
//   file layer's options at once, so the next file written declares it;
// - the window kinds: WindowTexts::applyWindowText, skipped without a log
//   line while no windows are set;
// - PictureText: PictureFormat's text of that number, while it is made;
// - PatternLabels (1758): the text formatted with each label's index; a text
//   without placeholders gives every label the same caption.
// Texts are patterns the program formats: a target whose English default
// holds placeholders keeps to them. A translation whose placeholders differ
// (samePlaceholders) is not stored: the target takes its English default,
// and the log (TEXT) gets "Text %d does not have the placeholders of its
// English text". Nothing is reset between files: a number a later file
// leaves out keeps its text.
//
// GUI thread only; the tables and the catalogue must have their defaults
// (fillEnumNames) before the dispatcher is made.
class TextDispatcher
{
public:
    TextDispatcher(); // binds once: number -> first row, table rows' number slots
    // Over other rows, sorted by number (a test's own); the row numbers given
    // to WindowTexts are then positions in `rows`, which must outlive the
    // dispatcher.
    explicit TextDispatcher(std::span<const TextTargetRow> rows);
    void setWindows(WindowTexts* windows); // null: window rows skipped without a log line
    WindowTexts* windowTexts() const
    {
        return windows;
    }
    void setSettings(Settings* settings); // null: settings rows skipped without a log line
    void setText(const std::string& txtid, const std::string& txt); // the processor of language and custom-text files

private:
    void apply(std::size_t row, const std::string& txt);
    void applyPattern(std::size_t row, const std::string& txt);

    std::span<const TextTargetRow> rows;
    std::vector<int> firstRow; // per number 0..kLastTextNumber: its first row, -1 none
    WindowTexts* windows = nullptr;
    Settings* settings = nullptr;
};
