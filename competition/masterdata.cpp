#include "competition/masterdata.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

std::string defaultShortName(int idx)
{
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

void Period::writePeriod(XmlWriter& x, int ofs) const
{
    x.writetagstart("Period");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writetagend();
}

void Period::readPeriod(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else
            return false;
        return true;
    });
}

// ------------------------------------------------------------------ GameType

GameType::GameType(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_GAMETYPE), idx + 1))
    , shortname(defaultShortName(idx))
{
}

void GameType::writeGameType(XmlWriter& x, int ofs) const
{
    x.writetagstart("GameType");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writetag("ShortName", shortname);
    x.writeIntTag("Hotkey", hotkey);
    x.writetagend();
}

void GameType::readGameType(XmlReader& x)
{
    // A short name missing from the element is made from the name below.
    shortname.clear();
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("ShortName"))
            shortname = readText(x);
        else if (x.isval("Hotkey"))
            hotkey = x.getInt();
        else
            return false;
        return true;
    });
    if (shortname.empty() && !name.empty()) {
        size_t pos = 0;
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

void Title::writeTitle(XmlWriter& x, int ofs) const
{
    x.writetagstart("Title");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writeIntTag("Value", value);
    x.writetagend();
}

void Title::readTitle(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("Value"))
            value = x.getInt();
        else
            return false;
        return true;
    });
}

// ---------------------------------------------------------------------- Team

Team::Team(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_TEAM), idx + 1))
{
}

void Team::writeTeam(XmlWriter& x, int ofs) const
{
    x.writetagstart("Team");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writetag("TeamCode", teamCode);
    x.writeBoolTag("WeakTeam", weakTeam);
    x.writetagend();
}

void Team::readTeam(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("TeamCode"))
            teamCode = readText(x);
        else if (x.isval("WeakTeam"))
            weakTeam = x.getBool();
        else
            return false;
        return true;
    });
}

// --------------------------------------------------------------------- Venue

Venue::Venue(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_VENUE), idx + 1))
{
}

void Venue::writeVenue(XmlWriter& x, int ofs) const
{
    x.writetagstart("Venue");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writetag("VenueCode", venueCode);
    x.writeIntTag("Capacity", capacity);
    x.writeIntTag("Hotkey", hotkey);
    x.writetagend();
}

void Venue::readVenue(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("VenueCode"))
            venueCode = readText(x);
        else if (x.isval("Capacity"))
            capacity = x.getInt();
        else if (x.isval("Hotkey"))
            hotkey = x.getInt();
        else
            return false;
        return true;
    });
}
