/*
 * Merges two sources of text targets into one list: the rows of the target table, and rows built
 * here from the catalogue's default texts. The merge runs once, on the first request, and later
 * calls get a view of the same sorted storage. The classifier beside it shares no state with the
 * list; it looks only at a row's kind and tells whether the target belongs to a window.
 */
#include "texts/texttargets.h"

#include "foundation/defaulttexts.h"

#include <algorithm>
#include <vector>

// The first call builds the list and later calls only wrap it in a new span, so callers may keep
// the span, or string views taken from its rows, without copying. The list is const once built, so
// nothing moves its storage afterwards.
std::span<const TextTargetRow> textTargetRows()
{
    // A function-local static is initialised on first use, and the language makes concurrent first
    // callers wait until the lambda has finished. Building it here rather than at namespace scope
    // also avoids depending on the initialisation order of other source files.
    static const std::vector<TextTargetRow> rows = [] {
        // Table rows go in before the catalogue rows. The stable sort below keeps this order for
        // equal numbers, so a table row comes before a catalogue row that shares its number.
        std::vector<TextTargetRow> all(tableTextTargetRows().begin(), tableTextTargetRows().end());
        // The loop counter doubles as the TextId, and it is stored as the row's index so that a
        // catalogue row leads back to its text. This relies on the ids running from 0 to TXT_COUNT
        // - 1 without gaps.
        for (int k = 0; k < TXT_COUNT; ++k) {
            const DefaultText& text = defaultText(static_cast<TextId>(k));
            // A catalogue text whose number is 0 or negative gets no row, so no file can address
            // it by number. A null English text becomes an empty view, because constructing a
            // string_view from a null pointer is undefined.
            if (text.number > 0)
                all.push_back({ text.number, TextTargetKind::Catalogue, {}, text.name, k,
                    text.english ? std::string_view(text.english) : std::string_view() });
        }
        // Appending leaves all catalogue rows behind the table rows, so the whole list is sorted
        // again by number. For example, table row 4124 moves in among the catalogue's 4000s. The
        // sort must be stable: the three rows of 1758 compare equal and have to keep their table
        // order.
        std::stable_sort(
            all.begin(), all.end(), [](const TextTargetRow& a, const TextTargetRow& b) { return a.number < b.number; });
        return all;
    }();
    return rows;
}

// Decides by kind alone and never looks at the row's window field. LocalText is therefore no
// window kind although it concerns the main window, while PatternLabels is one because its
// formatted text goes to a control of a window.
bool isWindowKind(TextTargetKind k)
{
    // The switch names every kind and has no default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added. Put the new kind in the group that matches who
    // applies it.
    switch (k) {
    case TextTargetKind::WindowCaption:
    case TextTargetKind::ControlText:
    case TextTargetKind::MenuItem:
    case TextTargetKind::ListColumn:
    case TextTargetKind::ControlHint:
    case TextTargetKind::WindowString:
    case TextTargetKind::PatternLabels:
        return true;
    case TextTargetKind::Catalogue:
    case TextTargetKind::TableEntry:
    case TextTargetKind::LocalText:
    case TextTargetKind::SettingsString:
    case TextTargetKind::PictureText:
        return false;
    }
    // Reached only by a value that is none of the named enumerators, such as one cast from an
    // integer; it counts as no window kind.
    return false;
}
