#pragma once

#include "texts/hinttargets.h"
#include "texts/texttargets.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class WindowTexts;

// The processor of hints files: gives each pair's text to the control its
// number names (hintTargetRows()) as its tool tip, and passes tool tips on
// to the controls that have no number (hintCopies()).
//
// setHint converts the key (textKeyNumber: a key that is not a whole number
// is 0). 0 and kSilentHintNumber do nothing. The kIdentifierHints store the
// text as their catalogue text (setTextByNumber), unchecked: the windows
// format it with formatChecked against the English format. Any other number
// with a row gives the text, exactly as it came (an empty text included),
// to the row's control as its tool tip, which shows it; a number without a
// row (negative ones and those above kLastHintNumber included) logs (TEXT)
// "Hint %d is not a valid hint number" and changes nothing.
//
// setAdditionalHints (after a hints file was read) runs the copies in their
// order: a destination takes the tool tip its source holds from a hints
// file, so a copy that receives a tool tip passes it on to the copies after
// it. A source no file reached has the tool tip of its design, as has its
// destination: nothing is copied.
//
// The controls take their tool tips through WindowTexts::applyWindowText
// with positions in the rows (the windows apply them now or when they are
// made). Nothing is reset between files. GUI thread only.
class HintDispatcher
{
public:
    HintDispatcher(); // hintWindowRows() and hintCopies()
    // Over other rows and copies (a test's own), which must outlive the
    // dispatcher; rows with number 0 only receive copies.
    HintDispatcher(std::span<const TextTargetRow> rows, std::span<const HintCopy> copies);
    void setWindows(WindowTexts* windows); // null: the tool tips are only kept
    void setHint(const std::string& txtid, const std::string& txt); // the processor of hints files
    void setAdditionalHints();

    // The tool tip row `row` holds from a hints file; null when none.
    const std::string* tipOf(std::size_t row) const;

private:
    void apply(std::size_t row, const std::string& txt);

    std::span<const TextTargetRow> rows;
    std::vector<int> rowOf; // per number 0..kLastHintNumber: its row, -1 none
    std::vector<std::pair<int, int>> copies; // source and destination rows, in copy order; -1 none
    std::vector<std::optional<std::string>> tips; // per row: the tool tip from a file
    WindowTexts* windows = nullptr;
};
