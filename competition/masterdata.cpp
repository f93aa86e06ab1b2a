/*
 * Gives periods, game types, titles, teams and venues their default names and their XML form. Each
 * type has one table that ties element names to its members, and both its writing and its reading
 * go through that table, so a field added there is covered in both directions. The constructors
 * fill in defaults numbered from idx + 1 before a record is read over them.
 */
#include "competition/masterdata.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/recordrows.h"

#include <utility>

std::string defaultShortName(int idx)
{
    // Index 0 gives "001" and 41 gives "042". The remainder keeps the result at three digits, so
    // index 999 gives "000" and index 1000 gives "001" again.
    std::string digits = std::to_string((idx + 1) % 1000);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// -------------------------------------------------------------------- Period

Period::Period(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_PERIOD), idx + 1))
{
}

namespace {

// The table is built at the first call and shared by all periods, which works because it holds
// pointers to members and not to one object's fields.
const std::vector<RecordRow<Period>>& rowsOfPeriod()
{
    using namespace rows;
    using R = Period;
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index), text("Name", &R::name));
    return table;
}

} // namespace

void Period::writePeriod(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "Period", rowsOfPeriod(), { .ofs = ofs });
}

void Period::readPeriod(XmlReader& x)
{
    readRecord(*this, x, rowsOfPeriod(), {});
}

// ------------------------------------------------------------------ GameType

GameType::GameType(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_GAMETYPE), idx + 1))
    , shortname(defaultShortName(idx))
{
}

namespace {

const std::vector<RecordRow<GameType>>& rowsOfGameType()
{
    using namespace rows;
    using R = GameType;
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index), text("Name", &R::name),
        text("ShortName", &R::shortname), integer("Hotkey", &R::hotkey));
    return table;
}

} // namespace

void GameType::writeGameType(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "GameType", rowsOfGameType(), { .ofs = ofs });
}

// The constructor has already set a numbered short name such as "001". Unless it is cleared first,
// it would hide that the element had none.
void GameType::readGameType(XmlReader& x)
{
    // A short name missing from the element is made from the name below.
    shortname.clear();
    readRecord(*this, x, rowsOfGameType(), {});
    // An element with an empty ShortName is treated like one without it. When the name is empty
    // too, the short name stays empty.
    if (shortname.empty() && !name.empty()) {
        size_t pos = 0;
        // pos ends up behind the first character, counted in bytes, so a letter of two or more
        // bytes is taken whole and not cut in the middle.
        nextUtf8(name, pos);
        shortname = name.substr(0, pos);
    }
}

// --------------------------------------------------------------------- Title

Title::Title(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_TITLE), idx + 1))
{
}

// For a title whose name and value are already known, in place of the numbered default name.
Title::Title(int idx, std::string tname, int tvalue)
    : index(idx)
    , name(std::move(tname))
    , value(tvalue)
{
}

namespace {

const std::vector<RecordRow<Title>>& rowsOfTitle()
{
    using namespace rows;
    using R = Title;
    static const std::vector<RecordRow<R>> table
        = recordRows<R>(number("ID", &R::index), text("Name", &R::name), integer("Value", &R::value));
    return table;
}

} // namespace

void Title::writeTitle(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "Title", rowsOfTitle(), { .ofs = ofs });
}

void Title::readTitle(XmlReader& x)
{
    readRecord(*this, x, rowsOfTitle(), {});
}

// ---------------------------------------------------------------------- Team

Team::Team(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_TEAM), idx + 1))
{
}

namespace {

const std::vector<RecordRow<Team>>& rowsOfTeam()
{
    using namespace rows;
    using R = Team;
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index), text("Name", &R::name),
        text("TeamCode", &R::teamCode), boolean("WeakTeam", &R::weakTeam));
    return table;
}

} // namespace

void Team::writeTeam(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "Team", rowsOfTeam(), { .ofs = ofs });
}

// Nothing is filled in afterwards: unlike a game type's short name, an empty team code is not made
// from the name.
void Team::readTeam(XmlReader& x)
{
    readRecord(*this, x, rowsOfTeam(), {});
}

// --------------------------------------------------------------------- Venue

Venue::Venue(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_VENUE), idx + 1))
{
}

namespace {

const std::vector<RecordRow<Venue>>& rowsOfVenue()
{
    using namespace rows;
    using R = Venue;
    // These strings are the names used in saved records. A member can be renamed freely, but a
    // changed string would no longer match the elements already written.
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index), text("Name", &R::name),
        text("VenueCode", &R::venueCode), integer("Capacity", &R::capacity), integer("Hotkey", &R::hotkey));
    return table;
}

} // namespace

void Venue::writeVenue(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "Venue", rowsOfVenue(), { .ofs = ofs });
}

void Venue::readVenue(XmlReader& x)
{
    readRecord(*this, x, rowsOfVenue(), {});
}
