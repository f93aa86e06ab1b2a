/*
 * Writes a dialog's choices into one separated text and reads them back, both by walking the same
 * table. The writer appends values in table order while the reader looks them up by position, so
 * both check first that the two agree. A table in disorder therefore throws before a control or
 * field is changed.
 */
#include "forms/storedchoices.h"

#include "foundation/tools.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr char kSeparator = '~';

void checkTable(const std::vector<StoredPosition>& table)
{
    // An entry with position 3 at place 2 throws, as do gaps and duplicates.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].position != int(i))
            throw std::logic_error("stored position " + std::to_string(table[i].position) + " stands at place "
                + std::to_string(i) + " of its table");
}

// The whole text as a decimal number; none for anything else (an empty
// text, a sign alone, trailing characters).
bool decimalNumber(const std::string& s, int& value)
{
    const char* end = s.data() + s.size();
    const auto [at, err] = std::from_chars(s.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 but ends before
    // the end of the text and is refused. A leading minus is accepted, so an index of -1 survives
    // being written and read.
    return err == std::errc() && at == end && !s.empty();
}

} // namespace

void readStoredChoices(DialogControls& controls, const std::vector<StoredPosition>& table, const std::string& stored,
    std::string& folder, std::string& name)
{
    checkTable(table);
    std::vector<std::string> values;
    theTools.str2ar(stored, values, kSeparator);
    for (const StoredPosition& p : table) {
        // Positions rise through the table, so once one lies past the last value, the later ones
        // do too.
        if (size_t(p.position) >= values.size())
            break;
        const std::string& v = values[size_t(p.position)];
        switch (p.kind) {
        case StoredKind::Index:
            // Parsed into a local, so that a refused value leaves the control's index as it was.
            if (int n = 0; decimalNumber(v, n))
                controls[p.control].index = n;
            break;
        case StoredKind::Check:
            controls[p.control].checked = theTools.str2bool(v);
            break;
        case StoredKind::Text:
            controls[p.control].text = v;
            break;
        case StoredKind::Folder: {
            // With the error code, a path that cannot be examined counts as no directory instead
            // of throwing.
            std::error_code ec;
            if (!v.empty() && std::filesystem::is_directory(v, ec))
                folder = v;
            break;
        }
        case StoredKind::Name:
            name = v;
            break;
        case StoredKind::Empty:
            break;
        }
    }
}

std::string storedChoicesText(const DialogControls& controls, const std::vector<StoredPosition>& table,
    const std::string& folder, const std::string& name)
{
    checkTable(table);
    std::vector<std::string> values;
    // The position is not consulted here: a value's place is simply the order of appending.
    for (const StoredPosition& p : table) {
        switch (p.kind) {
        case StoredKind::Index:
            values.push_back(std::to_string(controls.index(p.control)));
            break;
        case StoredKind::Check:
            values.push_back(theTools.bool2str(controls.checked(p.control)));
            break;
        case StoredKind::Text:
            values.push_back(controls.text(p.control));
            break;
        case StoredKind::Folder:
            values.push_back(folder);
            break;
        case StoredKind::Name:
            values.push_back(name);
            break;
        case StoredKind::Empty:
            // The placeholder keeps the values after it at their positions.
            values.emplace_back();
            break;
        }
    }
    return theTools.ar2str(values, kSeparator);
}

bool storeChoicesText(std::string& stored, const std::string& text)
{
    if (stored == text)
        return false;
    stored = text;
    return true;
}
