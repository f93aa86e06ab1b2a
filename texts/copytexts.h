#pragma once

#include "texts/texttargets.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class WindowTexts;

// The texts shown in more than one place. Only one of each such set has a
// text number; after a language file (and the custom texts) has been
// applied, each copy row gives its destination the current text of its
// source, so one translated text reaches all of them.
//
// A row's ends are named as the text target table names its targets (a
// TextTargetRow whose number is 0 and whose English default is empty):
// - the window kinds (WindowCaption, ControlText, MenuItem, ListColumn,
//   ControlHint, WindowString): a window's text, reached through the
//   windows layer (WindowTexts::currentText, WindowTexts::copyText);
// - TableEntry: entry `index` of enumeration table `target`;
// - Catalogue: the catalogue text whose TextId is `index` (`target` its
//   symbolic name);
// - LocalText: the main window's local text field `index`.
// Texts are copied unchanged (an accelerator mark travels with its
// caption; nothing is trimmed or padded). A row with several sources joins
// their texts with `joint` (the import menu's "Prefix/Last name", the file
// dialogs' filters).
struct CopyRow
{
    TextTargetRow to;
    std::vector<TextTargetRow> from;
    std::string_view joint;
};

// Every copy row, in the order they run: where a destination of an earlier
// row is the source of a later one, the later copy passes on the earlier
// result.
const std::vector<CopyRow>& copyRows();

// The current text of a copy end; none when its window cannot tell it (no
// windows layer, or a window target it does not know).
std::optional<std::string> copySourceText(const TextTargetRow& end, const WindowTexts* windows);

// Gives row's destination the text of its sources (joined); false, with
// nothing changed, when one of them has no current text.
bool copyRow(const CopyRow& row, WindowTexts* windows);

// Runs every copy row in order. Rows whose destinations or sources are
// windows' go through `windows` (null: they are skipped, the others run).
// A row one of whose sources has no current text changes nothing now and
// is handed to WindowTexts::copyWhenMade: the windows made later (the
// program makes most of them on first use) carry it out then.
void copyTexts(WindowTexts* windows);
// The same over rows of one's own (a test's), which must outlive the rows
// that wait in `windows`.
void copyTexts(std::span<const CopyRow> rows, WindowTexts* windows);
