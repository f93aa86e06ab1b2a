/*
 * Builds the drawable items of a name card by filling a layout's text items with one participant's
 * data. cardItems copies each layout item and calls itemText for the text ones; itemText passes
 * item.text a callback that resolves an element through elementText. There a separator is tried
 * first, then a quoted literal, then a table that maps keywords to functions of the participant.
 * That table is the only shared state, built on first use and constant afterwards.
 */
#include "records/namecardtext.h"

#include "foundation/countrylist.h"
#include "foundation/drawitem.h"
#include "foundation/drawitemlist.h"
#include "foundation/textbasics.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/individual.h"
#include "records/player.h"

#include <functional>
#include <map>

namespace namecard {

namespace {

    // A member plays under its team's record; a player is its own.
    const Player* asPlayer(const Rated& pl)
    {
        const Player& p = pl.pPlayer();
        // Identity is tested by address, not by content: only a record that is its own pPlayer()
        // passes. Callers must handle the null that a team member gives.
        return static_cast<const Rated*>(&p) == &pl ? &p : nullptr;
    }

    std::string cityText(const Rated& pl)
    {
        return pl.pPlayer().city;
    }

    std::string teamText(const Rated& pl)
    {
        if (const Player* p = asPlayer(pl))
            return pl.comp().teamName(p->team);
        return pl.pPlayer().displayName();
    }

    std::string individualsText(const Rated& pl)
    {
        const Player* p = asPlayer(pl);
        return p ? p->individualList("\n") : std::string();
    }

    std::string categoriesText(const Rated& pl)
    {
        const Player* p = asPlayer(pl);
        return p ? p->catList.cats(p->comp().categoryOwner()) : std::string();
    }

    using ElementFn = std::function<std::string(const Rated&)>;

    const std::map<std::string, ElementFn>& elements()
    {
        // Keys must be in lower case, because elementText lowers the keyword before the lookup:
        // "dateOfBirth" finds "dateofbirth", while a key with a capital could not be found.
        static const std::map<std::string, ElementFn> m {
            { "name", [](const Rated& pl) { return pl.displayName(); } },
            { "initials", [](const Rated& pl) { return pl.getInitials(0); } },
            { "dateofbirth", [](const Rated& pl) { return pl.birthdayInFormat(pl.comp().CompDateFormat(), false); } },
            { "country", [](const Rated& pl) { return pl.countryName(); } },
            { "federation", [](const Rated& pl) { return pl.federation(-1); } },
            { "city", cityText },
            { "id", [](const Rated& pl) { return pl.playerId; } },
            { "title", [](const Rated& pl) { return pl.comp().titleName(pl.title); } },
            { "individuals", individualsText },
            { "categories", categoriesText },
            { "team", teamText },
            { "rating",
                [](const Rated& pl) {
                    const int r = pl.startRating();
                    // A start rating of 1850 prints as "1850"; 0 or a negative value leaves the
                    // text empty.
                    return r > 0 ? std::to_string(r) : std::string();
                } },
            { "competition", [](const Rated& pl) { return pl.comp().name; } },
            { "compcity", [](const Rated& pl) { return pl.comp().city; } },
            { "compsite", [](const Rated& pl) { return pl.comp().site; } },
            { "comporg", [](const Rated& pl) { return pl.comp().organisation; } },
            { "compcountry", [](const Rated& pl) { return theCountryList->getItemName(pl.comp().countrycode); } },
            { "compfed",
                [](const Rated& pl) {
                    const CompetitionView& c = pl.comp();
                    return theCountryList->getFedCode(c.countrycode, c.fedtype, c.fedsubst);
                } },
            { "group", [](const Rated& pl) { return pl.pGroup().groupName; } },
        };
        return m;
    }

} // namespace

std::string elementText(const Rated& pl, const std::string& element, int& status)
{
    // Set before any return, so the caller gets a defined status on every path.
    status = DrawItem::separatorStatus(element);
    if (status != 0)
        return std::string();
    std::string literal;
    // Literals come before the keyword lookup, so a quoted "city" prints that word and not the
    // participant's city.
    if (DrawItem::literalText(element, literal))
        return literal;
    const auto& m = elements();
    const auto it = m.find(lowerAscii(element));
    return it == m.end() ? std::string() : it->second(pl);
}

std::string itemText(const DrawItem& item, const Rated& pl)
{
    // The callback holds pl by reference and must not outlive this call. It drops the status, so a
    // separator yields an empty string here, as an unknown keyword does.
    return item.text([&pl](const std::string& element) {
        int status = 0;
        return elementText(pl, element, status);
    });
}

std::vector<Item> cardItems(const DrawItemList& layout, const Rated& pl)
{
    std::vector<Item> items;
    items.reserve(layout.items.size());
    for (const DrawItem& d : layout.items) {
        Item it;
        it.itemType = d.itemType;
        it.left = d.left;
        it.top = d.top;
        it.width = d.width;
        it.height = d.height;
        it.fontsize = d.fontsize;
        it.minfontsize = d.minfontsize;
        it.alignment = d.alignment;
        // Items of other kinds get no text but are still added, so the result keeps the layout's
        // count and order.
        if (d.itemType == DrawItem::TEXT)
            it.text = itemText(d, pl);
        items.push_back(std::move(it));
    }
    return items;
}

} // namespace namecard
