#pragma once

#include "foundation/arrays.h"
#include "foundation/category.h"
#include "foundation/datetime.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/resultcodes.h"
#include "records/savemode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The record elements of the competition file (Player, Individual, Game,
// Board, Abs, Round ...) as tables: one typed row per child element, bound to
// its field, in file order. writeRecord writes a record's children by its
// table and readRecord reads them back, so the writer and the reader of an
// element cannot drift apart. A row's routines replace what its kind does;
// rows shared by two records (a player and an individual, a game and a
// board) are written once on the common base and converted.

// What the rows of a record need beyond the record.
struct RecordContext
{
    // Dates, the sensitive-data bits, the options that decide what is
    // written; null for records that need none (no date rows then).
    const CompetitionView* comp = nullptr;
    // Writing: what goes into the file. The rows of a group and of its
    // participants look at it; the records that only a full save holds
    // (rounds, games, absences) and the master data leave it at Normal.
    SaveMode saveMode = SaveMode::Normal;
    int ofs = 0; // writing: added to the player (or member) numbers written
    bool columnWidths = false; // writing: the layouts keep their column widths (the settings' saveColumnWidths)
    int rounds = 0; // writing: the rounds of a group written (its first ones)
};

// How a row's value is written and read.
enum class RowKind
{
    Text, // writetag / getTag
    Integer, // decimal; a bad number reads as 0
    Int64,
    Boolean, // "1" / "0"
    Real, // a bad number reads as 0 (logged)
    Choice, // 0 .. range-1; a value outside is logged and not taken
    Date, // written in the competition's save format, read in its input format
    RealArray, // parts joined by '~'
    Code, // the file code of a CodeKind (range); an unknown code keeps the field (logged)
    Element, // a shape of its own: the row's routines do the work
};

template <class T> struct RecordRow;

namespace detail {
template <class M> struct MemberOf;
template <class V, class C> struct MemberOf<V C::*>
{
    using Value = V;
};
} // namespace detail

// DateTime is a double: a date row's field is a double member.
template <class T>
using RowField
    = std::variant<std::monostate, std::string T::*, int T::*, int64_t T::*, bool T::*, double T::*, RealArray T::*>;
template <class T> using RowWriter = std::function<void(const T&, XmlWriter&, const char* name, const RecordContext&)>;
template <class T> using RowReader = std::function<void(T&, XmlReader&, const RecordContext&)>;
template <class T> using RowCondition = std::function<bool(const T&, const RecordContext&)>;
// Reads the child the reader stands on when it is its own (memo lines, moves),
// true then; false, having read nothing, when it is not.
template <class T> using LineTaker = std::function<bool(T&, XmlReader&)>;

template <class T> struct RecordRow
{
    const char* name = nullptr; // null for a row of lines (taker)
    RowKind kind = RowKind::Element;
    RowField<T> field;
    int range = 0; // Choice: values 0 .. range-1; Code: the CodeKind
    const char* olderName = nullptr; // also read under this name
    bool written = true; // false: an older element, read only
    bool read = true; // false: written for others, skipped on reading
    RowCondition<T> writeIf; // written only when it answers true
    RowWriter<T> writer; // replaces the kind's writing
    RowReader<T> reader; // replaces the kind's reading
    LineTaker<T> taker; // the lines of a row without a name, tried after every named row

    RecordRow() = default;

    // The row of a base record, for the table of a record derived from it.
    template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) RecordRow(const RecordRow<B>& r)
        : name(r.name)
        , kind(r.kind)
        , field(std::visit(
              [](auto m) -> RowField<T> {
                  if constexpr (std::is_same_v<decltype(m), std::monostate>)
                      return m;
                  else
                      return static_cast<typename detail::MemberOf<decltype(m)>::Value T::*>(m);
              },
              r.field))
        , range(r.range)
        , olderName(r.olderName)
        , written(r.written)
        , read(r.read)
    {
        if (r.writeIf)
            writeIf = r.writeIf;
        if (r.writer)
            writer = r.writer;
        if (r.reader)
            reader = r.reader;
        if (r.taker)
            taker = r.taker;
    }
};

namespace detail {

template <class V, class T> V& fieldOf(T& r, const RecordRow<T>& row)
{
    return r.*std::get<V T::*>(row.field);
}

template <class V, class T> const V& fieldOf(const T& r, const RecordRow<T>& row)
{
    return r.*std::get<V T::*>(row.field);
}

template <class T> void writeValue(const T& r, XmlWriter& x, const RecordRow<T>& row, const RecordContext& c)
{
    switch (row.kind) {
    case RowKind::Text:
        x.writetag(row.name, fieldOf<std::string>(r, row));
        break;
    case RowKind::Integer:
        x.writeIntTag(row.name, fieldOf<int>(r, row));
        break;
    case RowKind::Int64:
        x.writeInt64Tag(row.name, fieldOf<int64_t>(r, row));
        break;
    case RowKind::Boolean:
        x.writeBoolTag(row.name, fieldOf<bool>(r, row));
        break;
    case RowKind::Real:
        x.writeRealTag(row.name, fieldOf<double>(r, row));
        break;
    case RowKind::Choice:
        x.writeEnumTag(row.name, fieldOf<int>(r, row), row.range);
        break;
    case RowKind::Date:
        x.writeDateTag(row.name, fieldOf<DateTime>(r, row), c.comp->saveDateFormat());
        break;
    case RowKind::RealArray:
        x.writeRealArray(row.name, fieldOf<RealArray>(r, row));
        break;
    case RowKind::Code:
        writeCodeTag(x, row.name, CodeKind(row.range), fieldOf<int>(r, row));
        break;
    case RowKind::Element:
        break;
    }
}

template <class T> void readValue(T& r, XmlReader& x, const RecordRow<T>& row, const RecordContext& c)
{
    switch (row.kind) {
    case RowKind::Text:
        x.getTag(fieldOf<std::string>(r, row));
        break;
    case RowKind::Integer:
        x.getIntTag(fieldOf<int>(r, row));
        break;
    case RowKind::Int64:
        x.getInt64Tag(fieldOf<int64_t>(r, row));
        break;
    case RowKind::Boolean:
        x.getBoolTag(fieldOf<bool>(r, row));
        break;
    case RowKind::Real:
        x.getRealTag(fieldOf<double>(r, row));
        break;
    case RowKind::Choice:
        x.getEnumTag(fieldOf<int>(r, row), row.range);
        break;
    case RowKind::Date:
        x.getDateTag(fieldOf<DateTime>(r, row), c.comp->InputDateFormat);
        break;
    case RowKind::RealArray:
        x.getRealArray(fieldOf<RealArray>(r, row));
        break;
    case RowKind::Code: {
        int& v = fieldOf<int>(r, row);
        v = readCodeTag(x, CodeKind(row.range), v);
        break;
    }
    case RowKind::Element:
        x.skiptag();
        break;
    }
}

template <class T> void append(std::vector<RecordRow<T>>& to, const std::vector<RecordRow<T>>& rows)
{
    to.insert(to.end(), rows.begin(), rows.end());
}

template <class T, class B>
requires(!std::is_same_v<B, T>) void append(std::vector<RecordRow<T>>& to, const std::vector<RecordRow<B>>& rows)
{
    to.insert(to.end(), rows.begin(), rows.end());
}

template <class T, class B> void append(std::vector<RecordRow<T>>& to, const RecordRow<B>& row)
{
    to.push_back(row);
}

} // namespace detail

// A record's table from rows and blocks of rows (of the record or of a base).
template <class T, class... Parts> std::vector<RecordRow<T>> recordRows(const Parts&... parts)
{
    std::vector<RecordRow<T>> rows;
    (detail::append(rows, parts), ...);
    return rows;
}

// Writes the children of one record by its table, leaving out what the rows'
// conditions leave out; the caller writes the record's start and end tags.
template <class T>
void writeRows(const T& r, XmlWriter& x, const std::vector<RecordRow<T>>& rows, const RecordContext& c)
{
    for (const RecordRow<T>& row : rows) {
        if (!row.written || (row.writeIf && !row.writeIf(r, c)))
            continue;
        if (row.writer)
            row.writer(r, x, row.name, c);
        else
            detail::writeValue(r, x, row, c);
    }
}

// The whole element: start tag, the children by the table, end tag.
template <class T>
void writeRecord(
    const T& r, XmlWriter& x, const char* tag, const std::vector<RecordRow<T>>& rows, const RecordContext& c)
{
    x.writetagstart(tag);
    writeRows(r, x, rows, c);
    x.writetagend();
}

// Reads the child the reader stands on when a row of the table names it
// (letter case ignored, older names included) or a row of lines takes it;
// false, having read nothing, when none does.
template <class T> bool readRow(T& r, XmlReader& x, const std::vector<RecordRow<T>>& rows, const RecordContext& c)
{
    for (const RecordRow<T>& row : rows) {
        if (!row.name || !(x.isval(row.name) || (row.olderName && x.isval(row.olderName))))
            continue;
        if (!row.read)
            x.skiptag();
        else if (row.reader)
            row.reader(r, x, c);
        else
            detail::readValue(r, x, row, c);
        return true;
    }
    for (const RecordRow<T>& row : rows)
        if (row.taker && row.taker(r, x))
            return true;
    return false;
}

// Reads one record element by its table, the reader on its start tag, with
// the protocol of readElement: unknown children skipped and logged.
template <class T> void readRecord(T& r, XmlReader& x, const std::vector<RecordRow<T>>& rows, const RecordContext& c)
{
    readElement(x, [&] { return readRow(r, x, rows, c); });
}

// --- building rows (for the tables)
namespace rows {

template <class T, class V> RecordRow<T> plain(const char* name, RowKind kind, V T::*field, int range = 0)
{
    RecordRow<T> r;
    r.name = name;
    r.kind = kind;
    r.field = field;
    r.range = range;
    return r;
}

template <class T> RecordRow<T> text(const char* name, std::string T::*f)
{
    return plain(name, RowKind::Text, f);
}

template <class T> RecordRow<T> integer(const char* name, int T::*f)
{
    return plain(name, RowKind::Integer, f);
}

template <class T> RecordRow<T> int64(const char* name, int64_t T::*f)
{
    return plain(name, RowKind::Int64, f);
}

template <class T> RecordRow<T> boolean(const char* name, bool T::*f)
{
    return plain(name, RowKind::Boolean, f);
}

template <class T> RecordRow<T> real(const char* name, double T::*f)
{
    return plain(name, RowKind::Real, f);
}

template <class T> RecordRow<T> choice(const char* name, int T::*f, int range)
{
    return plain(name, RowKind::Choice, f, range);
}

template <class T> RecordRow<T> date(const char* name, DateTime T::*f)
{
    return plain(name, RowKind::Date, f);
}

template <class T> RecordRow<T> realArray(const char* name, RealArray T::*f)
{
    return plain(name, RowKind::RealArray, f);
}

template <class T> RecordRow<T> code(const char* name, int T::*f, CodeKind kind)
{
    return plain(name, RowKind::Code, f, int(kind));
}

// A child of a shape of its own (a nested record, a list).
template <class T> RecordRow<T> element(const char* name, RowWriter<T> w, RowReader<T> r)
{
    RecordRow<T> row;
    row.name = name;
    row.writer = std::move(w);
    row.reader = std::move(r);
    return row;
}

// The record's position written as its number, with the caller's offset;
// skipped on reading, where the order of the elements decides.
template <class T> RecordRow<T> number(const char* name, int T::*index)
{
    RecordRow<T> row;
    row.name = name;
    row.read = false;
    row.writer = [index](const T& r, XmlWriter& x, const char* n, const RecordContext& c) {
        x.writeIntTag(n, r.*index + c.ofs);
    };
    return row;
}

// A category list as its text.
template <class T> RecordRow<T> categories(const char* name, CategoryList T::*f)
{
    return element<T>(
        name, [f](const T& r, XmlWriter& x, const char* n, const RecordContext&) { x.writetag(n, (r.*f).items); },
        [f](T& r, XmlReader& x, const RecordContext&) { x.getTag((r.*f).items); });
}

// Lines whose names the record's part decides (memo lines, moves).
template <class T> RecordRow<T> lines(RowWriter<T> w, LineTaker<T> take)
{
    RecordRow<T> row;
    row.writer = std::move(w);
    row.taker = std::move(take);
    return row;
}

// Written by w instead of the kind; read by r instead of the kind.
template <class T> RecordRow<T> writtenAs(RecordRow<T> row, std::type_identity_t<RowWriter<T>> w)
{
    row.writer = std::move(w);
    return row;
}

template <class T> RecordRow<T> readAs(RecordRow<T> row, std::type_identity_t<RowReader<T>> r)
{
    row.reader = std::move(r);
    return row;
}

// Written only when c answers true (and any condition the row had).
template <class T> RecordRow<T> when(RecordRow<T> row, std::type_identity_t<RowCondition<T>> c)
{
    if (row.writeIf)
        row.writeIf = [first = std::move(row.writeIf), c = std::move(c)](
                          const T& r, const RecordContext& ctx) { return first(r, ctx) && c(r, ctx); };
    else
        row.writeIf = std::move(c);
    return row;
}

template <class T> RecordRow<T> alsoRead(RecordRow<T> row, const char* olderName)
{
    row.olderName = olderName;
    return row;
}

// An element written for other programs (numbers, counts), skipped on reading.
template <class T> RecordRow<T> notRead(RecordRow<T> row)
{
    row.read = false;
    return row;
}

// An element of older files: read, never written.
template <class T> RecordRow<T> older(RecordRow<T> row)
{
    row.written = false;
    return row;
}

// Older elements that are read and dropped.
template <class T> RecordRow<T> dropped(const char* name)
{
    RecordRow<T> row;
    row.name = name;
    row.written = false;
    row.read = false;
    return row;
}

} // namespace rows
