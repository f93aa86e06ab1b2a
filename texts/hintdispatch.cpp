/*
 * Keeps the tool tips by row position and hands them to the windows. The constructor turns numbers
 * and copy names into positions once, so that setHint and setAdditionalHints need no search by
 * name. Both end in apply, and the copies read what setHint stored, so they have to run after the
 * hints.
 */
#include "texts/hintdispatch.h"

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <algorithm>

namespace {

int rowNamed(std::span<const TextTargetRow> rows, std::string_view window, std::string_view target)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].window == window && rows[r].target == target)
            return static_cast<int>(r);
    return -1;
}

} // namespace

HintDispatcher::HintDispatcher()
    : HintDispatcher(hintWindowRows(), hintCopies())
{
}

HintDispatcher::HintDispatcher(std::span<const TextTargetRow> hintRows, std::span<const HintCopy> hintCopies)
    : rows(hintRows)
    , rowOf(kLastHintNumber + 1, -1)
    , tips(hintRows.size())
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int number = rows[r].number;
        // The bounds protect the index into rowOf; of several rows with one number the first is
        // kept.
        if (number > 0 && number <= kLastHintNumber && rowOf[number] < 0)
            rowOf[number] = static_cast<int>(r);
    }
    // A name without a row becomes -1, and setAdditionalHints skips that pair.
    for (const HintCopy& c : hintCopies)
        copies.emplace_back(rowNamed(rows, c.fromWindow, c.from), rowNamed(rows, c.toWindow, c.to));
}

void HintDispatcher::setWindows(WindowTexts* w)
{
    windows = w;
}

void HintDispatcher::setHint(const std::string& txtid, const std::string& txt)
{
    const int number = textKeyNumber(txtid);
    if (number == 0 || number == kSilentHintNumber)
        return;
    if (std::find(std::begin(kIdentifierHints), std::end(kIdentifierHints), number) != std::end(kIdentifierHints)) {
        setTextByNumber(number, txt);
        return;
    }
    const int row = number > 0 && number <= kLastHintNumber ? rowOf[number] : -1;
    if (row < 0) {
        logText(formatText("Hint %d is not a valid hint number", number));
        return;
    }
    apply(static_cast<std::size_t>(row), txt);
}

void HintDispatcher::setAdditionalHints()
{
    // The source is read at the moment of its copy, so a tip stored by an earlier pair counts
    // here.
    for (const auto& [from, to] : copies)
        if (from >= 0 && to >= 0 && tips[std::size_t(from)])
            apply(static_cast<std::size_t>(to), *tips[std::size_t(from)]);
}

const std::string* HintDispatcher::tipOf(std::size_t row) const
{
    return row < tips.size() && tips[row] ? &*tips[row] : nullptr;
}

void HintDispatcher::apply(std::size_t row, const std::string& txt)
{
    // Stored before the windows are told, so tipOf and the copies work without windows too.
    tips[row] = txt;
    if (windows)
        windows->applyWindowText(row, txt);
}
