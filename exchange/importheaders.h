#pragma once

#include "exchange/importmapping.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The import dialog's column headers and the column menu on them, as pure
// functions of the mapping: the window shows what they give.

// "×" marks a match field in a header, "+" joins the fields of one column.
inline constexpr const char* MatchStr = "\u00D7";
inline constexpr const char* ConcatStr = "+";

// What the headers and the menu depend on besides the mapping.
struct ImportColumnContext
{
    int mode = 1; // ImportMode 1..3
    int listColumns = 0; // columns shown (the most fields of any line)
    bool fideMode = false; // the competition's: "Correction" and "Correction factor" neither shown nor offered
    bool kFactorPerPlayer = false; // the competition's: "K-Factor" shown and offered only then
    double appScale = 1; // display scale percent / 100
    std::string concat = ConcatStr; // joins the fields of one column in its header
    std::string match = MatchStr; // marks a matching field in a header
    // Captions a language gives the column menu's items, by the items' names
    // (importMenuItemName); the headers show them too.
    std::map<std::string, std::string, std::less<>> menuCaptions;
    // The menu captions of the three web links: the competition's labels,
    // "Web link 1".."3" where those are blank (importLinkCaptions).
    std::array<std::string, 3> linkCaptions { "Web link 1", "Web link 2", "Web link 3" };
};

// The link captions for the competition's link labels.
std::array<std::string, 3> importLinkCaptions(
    const std::string& label1, const std::string& label2, const std::string& label3);

// The names of the column menu's items that a language may caption: a
// field's ("PPID" ...; empty for the fields captioned otherwise: the web
// links, the joint name fields), "PPDontUse" and "PPMatch".
std::string_view importMenuItemName(ImportField f);
inline constexpr std::string_view kDontUseItemName = "PPDontUse";
inline constexpr std::string_view kMatchItemName = "PPMatch";
// True for a name importMenuItemName gives or one of the two above.
bool isImportMenuItemName(std::string_view name);

// A field's caption in the menu and the headers (the link captions of ctx,
// a language's caption of its menu item).
std::string importFieldCaption(ImportField f, const ImportColumnContext& ctx);

// Whether f takes part in the headers and the import at all: "Correction"
// and "Correction factor" not in FIDE mode, "K-Factor" only with K-factors
// per player.
bool importFieldAllowed(ImportField f, const ImportColumnContext& ctx);

// The caption and width in pixels of each of listColumns columns.
struct ImportHeaders
{
    std::vector<std::string> captions;
    std::vector<int> widths;
};

// setColumnHeaders: every caption rebuilt; the widths of the requested
// columns (column 1-based, -1 for all) become 50 × appScale and then at
// least the minimum width × appScale of each field on them; the others keep
// the width they had in `widths` (sized to listColumns, missing ones 50 ×
// appScale). A column without field shows "Don't use".
ImportHeaders importColumnHeaders(
    const ImportMapping& m, const ImportColumnContext& ctx, int column, std::vector<int> widths = {});

// One item of the column menu for a column.
struct ImportMenuItem
{
    enum Kind
    {
        DontUse,
        Match,
        Field,
    };
    Kind kind = Field;
    ImportField field = ImportField::id; // for Field
    std::string caption;
    bool enabled = true;
    bool checked = false;
};

// The menu of 1-based column k, in menu order, with only the items the mode
// offers: "Don't use", "Match" (mode 2), then the fields.
std::vector<ImportMenuItem> importColumnMenu(const ImportMapping& m, const ImportColumnContext& ctx, int column);

// A menu choice on column k: a field goes to k, or from k to none when it
// was there; "Don't use" sends every field on k to none; "Match" toggles the
// flag of every matchable field on k.
void applyImportMenuItem(ImportMapping& m, const ImportMenuItem& item, int column);
