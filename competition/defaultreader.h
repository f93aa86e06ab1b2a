#pragma once

#include <deque>
#include <set>
#include <string>

class Competition;
class XmlReader;

// Default sets: named groups of option values in the installed file
// "Defaults.dat" (or the file the setting defaultdata names), offered when
// the user changes one of the competition tab's controls. A set applies to
// the control named by its key ComponentName (letter case ignored) when each
// of its other keys lists the competition's current value of that option
// (Competition::getOptAsString; a key the competition cannot give as text
// never matches). Its values are option elements of the competition file,
// read by Competition::readCompOption in SaveMode::Normal, so rank orders and layouts
// among them are added to the competition's; "Include" names another set, applied
// after every set of the current name by reading the file again.
//
// The file:
//   <Root> <Contents>..FileType "Defaults"..</Contents>
//     <DefaultSet> [Comment|Name]* [<Keys>..</Keys>] [<Values>..</Values>] </DefaultSet> ...
//
// Each set name is handled at most once per setDefaults call: an include of
// a name already handled (a cycle, or a set including itself) is dropped with
// a log line, so every call ends. A missing file applies nothing; a file with
// a wrong header shows the header check's messages; a missing end tag of
// Keys, Values or DefaultSet shows "XML error" and keeps what was applied.
class DefaultReader
{
public:
    // Applies every set matching the control `name`, then the sets they
    // include; returns the number of option values taken.
    int setDefaults(const std::string& name, Competition& comp);

    // One pass over the defaults file for `name`; 0 when there is no file or
    // its header is refused.
    int HandleDefaults(const std::string& name, Competition& comp);
    // The DefaultSet elements from the reader's current one on.
    int ApplyDefaults(const std::string& name, Competition& comp, XmlReader& x);
    // One DefaultSet, its start tag current; the reader ends after it.
    int ApplyDefaultSet(const std::string& name, Competition& comp, XmlReader& x);

    // The defaults file used: the setting defaultdata, trimmed, when it names
    // an existing file, else the installed one (which may not exist).
    static std::string defaultsFile();

    // The names still to apply (only during setDefaults).
    std::deque<std::string> sets;

private:
    void include(const std::string& setName);

    std::set<std::string> handled; // lower-case names taken off `sets` in this call
};
