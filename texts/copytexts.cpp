/*
 * Builds each row's text from its source ends and writes it to its destination, within the
 * enumeration tables, the catalogue and the main window's local texts, and through WindowTexts for
 * window ends. copyTexts brackets the pass with copiesStarted and copiesEnded, runs copyRow for
 * each row, and hands a row that failed to copyWhenMade. copyRow reads through copySourceText and
 * writes through copyTo, so a row sees what earlier rows wrote.
 */
#include "texts/copytexts.h"

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"

namespace {

// The entry a TableEntry end names; null when its table or entry does not exist.
std::string* tableEntry(const TextTargetRow& end)
{
    const EnumTableInfo* table = findEnumTable(end.target);
    if (!table || !table->texts || end.index < 0 || end.index >= static_cast<int>(table->texts->size()))
        return nullptr;
    // Points into the table itself, so a write through it changes the live entry.
    return &(*table->texts)[static_cast<std::size_t>(end.index)];
}

bool validLocal(const TextTargetRow& end)
{
    return end.index >= 0 && end.index < static_cast<int>(LocalTextField::Count);
}

// An end that does not exist, or a window end without `windows`, is passed over silently.
void copyTo(const TextTargetRow& end, const std::string& text, WindowTexts* windows)
{
    switch (end.kind) {
    case TextTargetKind::TableEntry:
        if (std::string* e = tableEntry(end))
            *e = text;
        return;
    case TextTargetKind::Catalogue:
        setText(static_cast<TextId>(end.index), text);
        return;
    case TextTargetKind::LocalText:
        if (validLocal(end))
            localTextField(localTexts(), static_cast<LocalTextField>(end.index)) = text;
        return;
    default:
        if (windows && isWindowKind(end.kind))
            windows->copyText(end, text);
        return;
    }
}

} // namespace

std::optional<std::string> copySourceText(const TextTargetRow& end, const WindowTexts* windows)
{
    switch (end.kind) {
    case TextTargetKind::TableEntry:
        if (const std::string* e = tableEntry(end))
            return *e;
        return std::nullopt;
    case TextTargetKind::Catalogue:
        return txt(static_cast<TextId>(end.index));
    case TextTargetKind::LocalText:
        if (validLocal(end))
            return localTextField(localTexts(), static_cast<LocalTextField>(end.index));
        return std::nullopt;
    default:
        if (windows && isWindowKind(end.kind))
            return windows->currentText(end);
        return std::nullopt;
    }
}

bool copyRow(const CopyRow& row, WindowTexts* windows)
{
    // The whole text is built before anything is written, so a missing source leaves the
    // destination as it was.
    std::string text;
    for (std::size_t i = 0; i < row.from.size(); ++i) {
        const std::optional<std::string> piece = copySourceText(row.from[i], windows);
        if (!piece)
            return false;
        // An empty piece still gets its joint: "" and "B" with "/" give "/B".
        if (i > 0)
            text += row.joint;
        text += *piece;
    }
    copyTo(row.to, text, windows);
    return true;
}

void copyTexts(WindowTexts* windows)
{
    copyTexts(copyRows(), windows);
}

void copyTexts(std::span<const CopyRow> rows, WindowTexts* windows)
{
    // Its destructor calls copiesEnded even when a copy throws.
    struct Run
    {
        WindowTexts* windows;
        explicit Run(WindowTexts* w)
            : windows(w)
        {
            if (windows)
                windows->copiesStarted();
        }
        ~Run()
        {
            if (windows)
                windows->copiesEnded();
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    } run(windows);
    // A failed row does not stop the later ones.
    for (const CopyRow& row : rows)
        if (!copyRow(row, windows) && windows)
            windows->copyWhenMade(row);
}
