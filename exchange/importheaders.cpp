/*
 * Turns an import mapping, which holds a column number per field, into what the dialog shows for
 * each column: header captions, widths and a menu. Headers and menu take captions and permissions
 * from the same two functions, so they agree on a field's name and on whether it may be used. A
 * chosen menu item is applied to the mapping, after which the headers have to be computed again to
 * show it. Apart from that one change to the mapping, the functions keep no state between calls.
 */
#include "exchange/importheaders.h"

#include "foundation/textbasics.h"

#include <algorithm>
#include <cmath>

namespace importheaders {

using HdrF = ImportField;

// The order in which a column's fields are named in its header.
constexpr HdrF headerOrder[] = {
    HdrF::id,
    HdrF::fullName,
    HdrF::firstName,
    HdrF::prefix,
    HdrF::lastName,
    HdrF::prefixLastName,
    HdrF::firstNamePrefix,
    HdrF::initials,
    HdrF::altId,
    HdrF::gender,
    HdrF::title,
    HdrF::birthday,
    HdrF::country,
    HdrF::city,
    HdrF::category,
    HdrF::team,
    HdrF::rating,
    HdrF::ratedGames,
    HdrF::altRating,
    HdrF::status,
    HdrF::group,
    HdrF::email,
    HdrF::phone,
    HdrF::link1,
    HdrF::link2,
    HdrF::link3,
    HdrF::filter,
    HdrF::playerIDMF,
    HdrF::correction,
    HdrF::correctionFactor,
    HdrF::kFactor,
};
// Only the number of entries is checked. When importFieldCount grows, the build stops until the
// table grows too; a field missing from the table would never appear in a header.
static_assert(std::size(headerOrder) == size_t(importFieldCount));

// The order of the column menu: the table's, which puts "Filter" and
// "PlayerID" last.
constexpr HdrF menuOrder[] = {
    HdrF::filter,
    HdrF::id,
    HdrF::fullName,
    HdrF::firstName,
    HdrF::prefix,
    HdrF::lastName,
    HdrF::prefixLastName,
    HdrF::firstNamePrefix,
    HdrF::initials,
    HdrF::altId,
    HdrF::gender,
    HdrF::title,
    HdrF::birthday,
    HdrF::country,
    HdrF::city,
    HdrF::category,
    HdrF::team,
    HdrF::rating,
    HdrF::ratedGames,
    HdrF::kFactor,
    HdrF::altRating,
    HdrF::status,
    HdrF::group,
    HdrF::email,
    HdrF::phone,
    HdrF::link1,
    HdrF::link2,
    HdrF::link3,
    HdrF::correction,
    HdrF::correctionFactor,
    HdrF::playerIDMF,
};
static_assert(std::size(menuOrder) == size_t(importFieldCount));

constexpr int defaultColumnWidth = 50;

// Rounds halves away from zero: 50 pixels at scale 1.25 are 62.5 and become 63.
int scaled(int px, double scale)
{
    return int(std::lround(px * scale));
}

} // namespace importheaders

using namespace importheaders;

std::array<std::string, 3> importLinkCaptions(
    const std::string& label1, const std::string& label2, const std::string& label3)
{
    // Trimming serves only the blank test; a label that has text is returned with its outer blanks
    // intact.
    const auto pick
        = [](const std::string& label, const char* dflt) { return trimmed(label).empty() ? std::string(dflt) : label; };
    return { pick(label1, "Web link 1"), pick(label2, "Web link 2"), pick(label3, "Web link 3") };
}

std::string_view importMenuItemName(ImportField f)
{
    // The names are lookup keys compared exactly, so the mix of "PP" and "pp" matters. The three
    // web links have no case here and get an empty name from the default.
    switch (f) {
    case HdrF::id:
        return "PPID";
    case HdrF::fullName:
        return "PPFullName";
    case HdrF::firstName:
        return "PPFirstName";
    case HdrF::prefix:
        return "PPPrefix";
    case HdrF::lastName:
        return "PPLastName";
    case HdrF::prefixLastName:
        return "ppPrefixLastName";
    case HdrF::firstNamePrefix:
        return "ppFirstNamePrefix";
    case HdrF::initials:
        return "PPInitials";
    case HdrF::altId:
        return "ppAltId";
    case HdrF::gender:
        return "PPGender";
    case HdrF::title:
        return "PPTitle";
    case HdrF::birthday:
        return "PPBirthday";
    case HdrF::country:
        return "PPCountry";
    case HdrF::city:
        return "PPCity";
    case HdrF::category:
        return "PPCategory";
    case HdrF::team:
        return "PPTeam";
    case HdrF::rating:
        return "PPRating";
    case HdrF::ratedGames:
        return "PPRatedGames";
    case HdrF::kFactor:
        return "ppKFactor";
    case HdrF::altRating:
        return "PPAltRating";
    case HdrF::status:
        return "PPStatus";
    case HdrF::group:
        return "PPGroup";
    case HdrF::email:
        return "PPEmail";
    case HdrF::phone:
        return "ppPhone";
    case HdrF::correction:
        return "PPCorrection";
    case HdrF::correctionFactor:
        return "PPCorrectionFactor";
    case HdrF::filter:
        return "PPFilter";
    case HdrF::playerIDMF:
        return "PPPlayerID";
    default:
        return {};
    }
}

bool isImportMenuItemName(std::string_view name)
{
    // An empty name must be refused before the loop, because importMenuItemName gives an empty
    // name for the web links and the comparison would then succeed.
    if (name.empty())
        return false;
    if (name == kDontUseItemName || name == kMatchItemName)
        return true;
    for (int f = 0; f < importFieldCount; ++f)
        if (importMenuItemName(ImportField(f)) == name)
            return true;
    return false;
}

namespace {

// A language's caption of menu item `name`, else dflt.
std::string menuCaption(const ImportColumnContext& ctx, std::string_view name, std::string_view dflt)
{
    // An empty name skips the lookup and falls to dflt, the same as a name the language does not
    // caption.
    const auto it = name.empty() ? ctx.menuCaptions.end() : ctx.menuCaptions.find(name);
    return std::string(it != ctx.menuCaptions.end() ? std::string_view(it->second) : dflt);
}

} // namespace

std::string importFieldCaption(ImportField f, const ImportColumnContext& ctx)
{
    switch (f) {
    case HdrF::link1:
        return ctx.linkCaptions[0];
    case HdrF::link2:
        return ctx.linkCaptions[1];
    case HdrF::link3:
        return ctx.linkCaptions[2];
    default:
        return menuCaption(ctx, importMenuItemName(f), importFieldInfo(f).caption);
    }
}

bool importFieldAllowed(ImportField f, const ImportColumnContext& ctx)
{
    if (f == HdrF::correction || f == HdrF::correctionFactor)
        return !ctx.fideMode;
    if (f == HdrF::kFactor)
        return ctx.kFactorPerPlayer;
    return true;
}

ImportHeaders importColumnHeaders(
    const ImportMapping& m, const ImportColumnContext& ctx, int column, std::vector<int> widths)
{
    // A negative count becomes 0 before the conversions to size_t below, which would otherwise
    // turn it into a huge size.
    const int n = std::max(ctx.listColumns, 0);
    ImportHeaders h;
    h.captions.assign(size_t(n), std::string());
    // Widths beyond n are cut off and missing ones are filled in; those already there stay.
    widths.resize(size_t(n), scaled(defaultColumnWidth, ctx.appScale));
    const auto requested = [column](int c) { return column == -1 || column == c; };
    // Requested columns go back to the base width first. The loop below only ever widens, so
    // without this a column could not shrink after a wide field left it.
    for (int c = 1; c <= n; ++c)
        if (requested(c))
            widths[size_t(c - 1)] = scaled(defaultColumnWidth, ctx.appScale);
    // Walking the fields in a fixed order makes a shared column's caption independent of the order
    // of assignment: link1 and link2 on one column give "Web link 1+Web link 2" with the default
    // captions and joiner.
    for (HdrF f : headerOrder) {
        const int c = m.column(f);
        // Column 0 means unassigned. A field mapped past the last shown column, or not allowed at
        // present, is skipped here but keeps its place in the mapping.
        if (c < 1 || c > n || !importFieldAllowed(f, ctx))
            continue;
        std::string& caption = h.captions[size_t(c - 1)];
        if (!caption.empty())
            caption += ctx.concat;
        if (ctx.mode == int(ImportMode::appendData) && m.match(f))
            caption += ctx.match + " ";
        caption += importFieldCaption(f, ctx);
        // The widest field decides. At scale 1.5 the base is 75 pixels, so a field with a minimum
        // of 80 raises the column to 120.
        if (requested(c))
            widths[size_t(c - 1)] = std::max(widths[size_t(c - 1)], scaled(importFieldInfo(f).minWidth, ctx.appScale));
    }
    // This has to wait until the fields are placed: an empty caption is also the sign in the loop
    // above that no joiner is needed yet.
    for (std::string& caption : h.captions)
        if (caption.empty())
            caption = menuCaption(ctx, kDontUseItemName, "Don't use");
    h.widths = std::move(widths);
    return h;
}

std::vector<ImportMenuItem> importColumnMenu(const ImportMapping& m, const ImportColumnContext& ctx, int column)
{
    std::vector<ImportMenuItem> items;
    // The field given here is a placeholder; applyImportMenuItem does not read it for this kind,
    // nor for Match.
    items.push_back(
        { ImportMenuItem::DontUse, HdrF::id, menuCaption(ctx, kDontUseItemName, "Don't use"), true, false });
    if (ctx.mode == int(ImportMode::appendData))
        items.push_back({ ImportMenuItem::Match, HdrF::id, menuCaption(ctx, kMatchItemName, "Match"), true, false });
    for (HdrF f : menuOrder) {
        // The mode number is itself the bit position, so mode 2 tests the value 4 and bit 0
        // belongs to no mode from 1 to 3.
        if (!(importFieldInfo(f).modes & (1u << ctx.mode)))
            continue;
        ImportMenuItem item { ImportMenuItem::Field, f, importFieldCaption(f, ctx), importFieldAllowed(f, ctx), false };
        // A field that is not allowed stays in the menu disabled, and is never checked even when
        // the mapping still puts it on this column.
        item.checked = item.enabled && m.column(f) == column;
        items.push_back(item);
    }
    return items;
}

void applyImportMenuItem(ImportMapping& m, const ImportMenuItem& item, int column)
{
    switch (item.kind) {
    case ImportMenuItem::DontUse:
        // Several fields can share a column, so the search does not stop at the first one found.
        for (int& c : m.columns)
            if (c == column)
                c = 0;
        break;
    case ImportMenuItem::Match:
        // Only the first importMatchCount fields have a match flag, and both arrays share the
        // field's index. Each flag flips on its own: one set and one clear on the same column swap
        // rather than become equal.
        for (int f = 0; f < importMatchCount; ++f)
            if (m.columns[size_t(f)] == column)
                m.matches[size_t(f)] = !m.matches[size_t(f)];
        break;
    case ImportMenuItem::Field:
        // Each field has one column, so choosing it for column 5 takes it off column 2, and
        // choosing it again on 5 gives 0. Other fields on the column are left there, which is how
        // joined columns arise.
        m.column(item.field) = m.column(item.field) == column ? 0 : column;
        break;
    }
}
