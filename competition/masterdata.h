#pragma once

#include <string>

class XmlReader;
class XmlWriter;

// The simple master-data records of a competition: periods, game types,
// titles, teams and venues. Each lives in a list of its competition, which
// adds, removes, swaps and finds them; `index` is the record's position in
// that list, and groups refer to a record by that index. A new record
// (constructor with its index) has the default name of its kind, the
// catalogue text formatted with index + 1.
//
// Elements: written with ID = index + ofs (0 in competition files) and the
// children in a fixed order. Reading, with the reader on the start tag:
// children by name in any order without regard to case, ID and unknown
// children skipped (unknown ones logged), a missing end tag reported as
// "XML error"; what was read is kept.

// The default short name of the idx-th record: (idx + 1) mod 1000 as three digits, "001" for the first.
std::string defaultShortName(int idx);

// A period of the competition ("Period %d"). Element "Period": ID, Name.
class Period
{
public:
    explicit Period(int idx);
    void writePeriod(XmlWriter& x, int ofs) const;
    void readPeriod(XmlReader& x);

    int index;
    std::string name;
};

// A kind of game ("Game type %d"). Element "GameType": ID, Name, ShortName,
// Hotkey. A game type read without a short name (or with an empty one) takes
// the first character of its name.
class GameType
{
public:
    explicit GameType(int idx);
    void writeGameType(XmlWriter& x, int ofs) const;
    void readGameType(XmlReader& x);

    int index;
    std::string name;
    std::string shortname; // defaultShortName(index)
    int hotkey = 0;
};

// A title with its value ("Title %d", value 100). Element "Title": ID, Name, Value.
class Title
{
public:
    explicit Title(int idx);
    // A title with its name and value given, as the default titles are made.
    Title(int idx, std::string tname, int tvalue);
    void writeTitle(XmlWriter& x, int ofs) const;
    void readTitle(XmlReader& x);

    int index;
    std::string name;
    int value = 100;
};

// A team players belong to ("Team %d"). Element "Team": ID, Name, TeamCode, WeakTeam.
class Team
{
public:
    explicit Team(int idx);
    void writeTeam(XmlWriter& x, int ofs) const;
    void readTeam(XmlReader& x);

    int index;
    std::string name;
    std::string teamCode;
    bool weakTeam = false;
};

// A place where games are played ("Venue %d"). Element "Venue": ID, Name,
// VenueCode, Capacity, Hotkey; usedCapacity is a working value, not stored.
class Venue
{
public:
    explicit Venue(int idx);
    void writeVenue(XmlWriter& x, int ofs) const;
    void readVenue(XmlReader& x);

    int index;
    std::string name;
    std::string venueCode;
    int capacity = 0;
    int usedCapacity = 0;
    int hotkey = 0;
};
