#pragma once

#include <span>
#include <string_view>

// What each text number of a language or custom-texts file replaces.
//
// Text numbers run from 0 to kLastTextNumber. Every number with a target has
// one row here (1758 has three: one caption per web-link label); numbers 0
// and kSilentTextNumber are no text numbers but are ignored without a
// complaint; any other number without a row is no text number.

inline constexpr int kLastTextNumber = 9411;
inline constexpr int kTextNumberCount = kLastTextNumber + 1;
// A number some language files carry that has no target and is not logged.
inline constexpr int kSilentTextNumber = 2683;

// How a row's target takes its text.
enum class TextTargetKind : unsigned char
{
    Catalogue, // a catalogue text (reached through setTextByNumber); `target` its symbolic name, `index` its TextId
    TableEntry, // entry `index` of enumeration table `target` (reached through setEnumText once its number is bound)
    LocalText, // a field of the main window's local texts (LocalTextField in `index`)
    SettingsString, // a string field `target` of the settings
    WindowCaption, // window `window`'s own caption
    ControlText, // control `target` of window `window`
    MenuItem, // menu item `target` of window `window`
    ListColumn, // column `index` (from 0) of list view `target` of window `window`
    ControlHint, // tool tip of control `target` of window `window`
    WindowString, // string field `target` of window `window`
    PatternLabels, // the text is a pattern with one %d, formatted with `index` for control `target` of `window`
    PictureText, // a text of the picture check (PictureFormat, by the row's number); `target` its field
};

struct TextTargetRow
{
    int number;
    TextTargetKind kind;
    std::string_view window; // the window's object name ("MainForm"); empty for the kinds without a window
    std::string_view target;
    int index;
    std::string_view englishDefault; // the text the target shows until a file replaces it
};

// Every row, sorted by number (the rows of one number in their table order):
// the rows of the target table and one Catalogue row for every catalogue
// text that has a number. Made once; the span stays valid for the run.
std::span<const TextTargetRow> textTargetRows();

// The kinds whose targets are windows' controls, captions, menus, columns,
// hints and string fields: applied by the windows layer (WindowTexts).
bool isWindowKind(TextTargetKind k);

// The rows of the target table alone, without the catalogue's (for the
// table's own checks).
std::span<const TextTargetRow> tableTextTargetRows();
// The table's blocks, each sorted by number.
std::span<const TextTargetRow> mainwindowTextTargetRows(); // 1-999: settings strings, the main window, three
                                                           // round-editor labels, the external opponents
std::span<const TextTargetRow> menusTextTargetRows(); // 1000-1999: menus, parameter pages, advanced Swiss
std::span<const TextTargetRow> editorsTextTargetRows(); // 2000-2499: the record editors and option dialogs
std::span<const TextTargetRow> dialogsTextTargetRows(); // 2500-2999: the shared dialogs and master data
std::span<const TextTargetRow> optionsTextTargetRows(); // 3000-3999: the enumeration tables' entries
std::span<const TextTargetRow> catalogueTextTargetRows(); // 4000-4826: the block beside the catalogue's own texts
std::span<const TextTargetRow> websiteTextTargetRows(); // 6700-6902: the web site dialog and its page words
std::span<const TextTargetRow> toolwindowsTextTargetRows(); // 8000-8537: the tool windows (update check, venues,
                                                            // game types, acceleration, file search, Excel exchange)
std::span<const TextTargetRow> choicesTextTargetRows(); // 7000-7993, 9002-9411: option lists, column headers,
                                                        // choice tables, the picture check
std::span<const TextTargetRow> windowsTextTargetRows(); // 6050-6699: titles, pairing explanation, barcode, result
                                                        // submission, mail, members, boards, scores, quick absence
