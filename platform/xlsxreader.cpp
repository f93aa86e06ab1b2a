/*
 * Turns the XML parts of an xlsx archive into cell texts. readXlsx opens the archive and a Reader
 * goes through the package relations, the workbook with its own relations, the shared strings and
 * then the sheets, in that order, since later parts are found or decoded through earlier ones.
 * parsePart runs expat over one inflated part, and the expat callbacks pass elements and text to
 * the PartHandler written for that kind of part. A handler reports trouble through its status,
 * which stops the parse and is returned up to readXlsx, where the result is emptied. One budget in
 * the Reader is counted down by shared strings and stored cells together.
 */
#include "platform/xlsxreader.h"

#include "platform/ziparchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <expat.h>
#include <memory>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

    // Whole numbers up to this magnitude print exactly from a double.
    constexpr double kExactWhole = 1e15;
    // Cell references are letters then digits: "XFD1048576" at most.
    constexpr int kLetters = 26;
    constexpr int kDecimal = 10;

    // XlsxSheetData::text returns a reference, so an absent cell needs an object that outlives the
    // call.
    const std::string kEmpty;

    // The local part of a name expat gives as "namespace local".
    std::string_view localName(const char* name)
    {
        const std::string_view n(name);
        // Searched from the end: "urn:x sheet" gives "sheet", and a name in no namespace has no
        // blank and comes back whole. The view points into expat's buffer, so it holds only during
        // the callback.
        const size_t blank = n.rfind(' ');
        return blank == std::string_view::npos ? n : n.substr(blank + 1);
    }

    // Tells r:id from a plain id by the blank alone, so the prefix a document picks for the
    // namespace does not matter.
    bool hasNamespace(const char* name)
    {
        return std::string_view(name).find(' ') != std::string_view::npos;
    }

    // The value of the attribute with local name `local` ("" when none); with
    // qualified, only one in a namespace (r:id), else only one without.
    std::string attribute(const char** atts, std::string_view local, bool qualified = false)
    {
        // expat passes names and values in turn, ended by a null: atts[i] is a name and atts[i +
        // 1] its value. The caller cannot tell an attribute that is present but empty from one
        // that is absent.
        for (int i = 0; atts[i]; i += 2)
            if (localName(atts[i]) == local && hasNamespace(atts[i]) == qualified)
                return atts[i + 1];
        return {};
    }

    // One SAX run over a part. A handler that meets something a workbook never
    // holds sets `status` and the run stops.
    struct PartHandler
    {
        virtual ~PartHandler() = default;
        virtual void start(std::string_view name, const char** atts) = 0;
        virtual void end(std::string_view name) = 0;
        virtual void text(std::string_view s) = 0;
        // onStart and onEnd look at this after each call but onText does not, so a status set in
        // text() would stop the parse only at the next tag.
        XlsxReadStatus status = XlsxReadStatus::Ok;
    };

    // The user data of the expat callbacks. It lives on the stack of parsePart, which is long
    // enough because XML_Parse makes its callbacks before it returns.
    struct Run
    {
        XML_Parser parser;
        PartHandler& handler;
    };

    // The first reason stands: expat may still deliver a callback after XML_StopParser, such as
    // the end of an empty element, and that must not replace it. XML_FALSE makes the stop final,
    // so XML_Parse then returns an error.
    void stop(Run& run, XlsxReadStatus why)
    {
        if (run.handler.status == XlsxReadStatus::Ok)
            run.handler.status = why;
        XML_StopParser(run.parser, XML_FALSE);
    }

    void onStart(void* data, const XML_Char* name, const XML_Char** atts)
    {
        auto& run = *static_cast<Run*>(data);
        run.handler.start(localName(name), atts);
        if (run.handler.status != XlsxReadStatus::Ok)
            stop(run, run.handler.status);
    }

    void onEnd(void* data, const XML_Char* name)
    {
        auto& run = *static_cast<Run*>(data);
        run.handler.end(localName(name));
        if (run.handler.status != XlsxReadStatus::Ok)
            stop(run, run.handler.status);
    }

    void onText(void* data, const XML_Char* s, int len)
    {
        static_cast<Run*>(data)->handler.text(std::string_view(s, size_t(len)));
    }

    // A part never declares a document type: refusing it before its internal
    // subset is read means no entity of any kind is ever declared or expanded.
    void onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        stop(*static_cast<Run*>(data), XlsxReadStatus::Damaged);
    }

    // Entities are declared inside a document type, so onDoctype normally stops the run first;
    // this handler refuses a declaration should one still be reported.
    void onEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
        const XML_Char*, const XML_Char*)
    {
        stop(*static_cast<Run*>(data), XlsxReadStatus::Damaged);
    }

    // XML_Parser is itself a pointer to XML_ParserStruct, so the unique_ptr is declared on the
    // struct and frees the parser on every return.
    struct ParserDeleter
    {
        void operator()(XML_ParserStruct* p) const
        {
            XML_ParserFree(p);
        }
    };

    XlsxReadStatus parsePart(const std::string& xml, PartHandler& handler)
    {
        // The blank is the separator that localName and hasNamespace look for, so the three must
        // change together. The null encoding leaves the choice to the document.
        std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS(nullptr, ' '));
        if (!parser)
            return XlsxReadStatus::Damaged;
        XML_Parser p = parser.get();
        Run run { p, handler };
        XML_SetUserData(p, &run);
        XML_SetElementHandler(p, onStart, onEnd);
        XML_SetCharacterDataHandler(p, onText);
        XML_SetStartDoctypeDeclHandler(p, onDoctype);
        XML_SetEntityDeclHandler(p, onEntity);
        // No external entity handler is installed: expat then loads nothing
        // from outside; and no parameter entity is ever parsed. Expat's own
        // guard against entity amplification stays at its defaults.
        XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
        // The whole part goes in as one final buffer, so a document that breaks off early is an
        // error. The cast to int holds because Reader::part limits a part to 64 MiB, far below the
        // largest int.
        const bool parsed = XML_Parse(p, xml.data(), int(xml.size()), XML_TRUE) == XML_STATUS_OK;
        // Asked before the parse result: a stopped parse also fails in XML_Parse, and TooLarge
        // would otherwise be reported as Damaged.
        if (handler.status != XlsxReadStatus::Ok)
            return handler.status;
        return parsed ? XlsxReadStatus::Ok : XlsxReadStatus::Damaged;
    }

    // The part a relationship target names, from the folder of its source part
    // (or the package root for a target starting with '/'); ".." climbs, never
    // above the root.
    std::string resolveTarget(const std::string& sourcePart, const std::string& target)
    {
        // Path segments from the root down. From "xl/workbook.xml", "worksheets/a.xml" gives
        // "xl/worksheets/a.xml", "../b.xml" gives "b.xml" and "/c/d.xml" gives "c/d.xml".
        std::vector<std::string> parts;
        std::string_view rest = target;
        if (!rest.empty() && rest.front() == '/')
            rest.remove_prefix(1);
        else {
            const size_t slash = sourcePart.rfind('/');
            std::string_view folder
                = slash == std::string::npos ? std::string_view() : std::string_view(sourcePart).substr(0, slash);
            // Only the folder is split, without the source part's own name; a source in the root,
            // or the empty source used for the package relations, adds no segments.
            while (!folder.empty()) {
                const size_t at = folder.find('/');
                parts.emplace_back(folder.substr(0, at));
                folder = at == std::string_view::npos ? std::string_view() : folder.substr(at + 1);
            }
        }
        while (!rest.empty()) {
            const size_t at = rest.find('/');
            const std::string_view seg = rest.substr(0, at);
            if (seg == "..") {
                // With nothing left to drop, ".." is ignored, which keeps the path inside the
                // package.
                if (!parts.empty())
                    parts.pop_back();
            } else if (!seg.empty() && seg != ".")
                parts.emplace_back(seg);
            rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        }
        std::string path;
        for (const std::string& part : parts)
            path += (path.empty() ? "" : "/") + part;
        return path;
    }

    // The relations file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
    std::string relsOf(const std::string& part)
    {
        const size_t slash = part.rfind('/');
        // A part in the root has no folder to keep: "a.xml" -> "_rels/a.xml.rels".
        if (slash == std::string::npos)
            return "_rels/" + part + ".rels";
        return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
    }

    // One relation with its attributes as written, "" for a missing one. The target is still
    // relative to the source part and has to go through resolveTarget before it names an archive
    // member.
    struct Relation
    {
        std::string id;
        std::string type;
        std::string target;
    };

    struct RelsHandler : PartHandler
    {
        std::vector<Relation> relations;
        void start(std::string_view name, const char** atts) override
        {
            if (name == "Relationship")
                relations.push_back({ attribute(atts, "Id"), attribute(atts, "Type"), attribute(atts, "Target") });
        }
        void end(std::string_view) override
        {
        }
        void text(std::string_view) override
        {
        }
        // The target of the first relation whose type ends in "/kind".
        const Relation* ofType(std::string_view kind) const
        {
            // Only the end of the type is compared, so the address in front of it may vary. The
            // slash check keeps "sharedStrings" from matching a longer last word such as
            // "mysharedStrings". The pointer returned refers into relations and lasts while that
            // vector is unchanged.
            for (const Relation& r : relations) {
                const std::string_view t = r.type;
                if (t.size() > kind.size() && t.substr(t.size() - kind.size()) == kind
                    && t[t.size() - kind.size() - 1] == '/')
                    return &r;
            }
            return nullptr;
        }
    };

    struct WorkbookHandler : PartHandler
    {
        std::vector<std::pair<std::string, std::string>> sheets; // name, relation id
        void start(std::string_view name, const char** atts) override
        {
            // The relation id is the namespaced r:id, hence the qualified lookup; the sheet's name
            // is a plain attribute.
            if (name == "sheet")
                sheets.emplace_back(attribute(atts, "name"), attribute(atts, "id", true));
        }
        void end(std::string_view) override
        {
        }
        void text(std::string_view) override
        {
        }
    };

    // The shared strings: each <si>'s <t> texts joined, its phonetic runs (<rPh>)
    // left out.
    struct SharedStringsHandler : PartHandler
    {
        std::vector<std::string>& strings;
        std::size_t& budget; // strings count against the cells
        // Depth of open <rPh> elements; a <t> counts as text only while it is 0.
        int phonetic = 0;
        bool inItem = false;
        bool inText = false;

        SharedStringsHandler(std::vector<std::string>& s, std::size_t& b)
            : strings(s)
            , budget(b)
        {
        }
        void start(std::string_view name, const char**) override
        {
            if (name == "si") {
                if (budget == 0) {
                    status = XlsxReadStatus::TooLarge;
                    return;
                }
                --budget;
                // Added even if the item turns out to hold no text, because cells refer to strings
                // by position and a skipped item would shift all later ones.
                strings.emplace_back();
                inItem = true;
            } else if (name == "rPh")
                ++phonetic;
            else if (name == "t")
                inText = inItem && phonetic == 0;
        }
        void end(std::string_view name) override
        {
            if (name == "si")
                inItem = false;
            else if (name == "rPh")
                --phonetic;
            else if (name == "t")
                inText = false;
        }
        void text(std::string_view s) override
        {
            // Appended, not assigned: expat may deliver one text in several pieces, and rich text
            // spreads it over several <t>. inText implies an open <si>, so back() exists.
            if (inText)
                strings.back() += s;
        }
    };

    // "B12" -> row 11, column 1; false for anything else or beyond the grid.
    bool parseReference(std::string_view ref, int& row, int& column)
    {
        // The letters are a base-26 number with digits 1 to 26: "XFD" is (24 * 26 + 6) * 26 + 4 =
        // 16384, the last column allowed, and gives index 16383. Lowercase letters and "$" are
        // refused.
        size_t i = 0;
        long long col = 0;
        for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
            col = col * kLetters + (ref[i] - 'A' + 1);
            // Checked after each letter, as the row is after each digit, so a very long reference
            // is refused before the number can overflow.
            if (col > kMaxColumns)
                return false;
        }
        if (i == 0 || i == ref.size())
            return false;
        long long r = 0;
        for (; i < ref.size(); ++i) {
            if (ref[i] < '0' || ref[i] > '9')
                return false;
            r = r * kDecimal + (ref[i] - '0');
            if (r > kMaxRows)
                return false;
        }
        if (r == 0)
            return false;
        // The outputs are written only here, so a refused reference leaves the caller's values as
        // they were.
        row = int(r - 1);
        column = int(col - 1);
        return true;
    }

    struct SheetHandler : PartHandler
    {
        XlsxSheetData& sheet;
        const std::vector<std::string>& shared;
        std::size_t& budget;
        // Position of the row or cell last started, from 0; -1 means none yet, so that counting on
        // from it gives the first.
        int row = -1;
        int column = -1;
        std::string type;
        std::string value; // <v>
        std::string inline_; // <is><t>
        bool inValue = false;
        bool inInline = false;
        bool inText = false;
        int phonetic = 0;

        SheetHandler(XlsxSheetData& s, const std::vector<std::string>& sh, std::size_t& b)
            : sheet(s)
            , shared(sh)
            , budget(b)
        {
        }
        void start(std::string_view name, const char** atts) override
        {
            if (name == "row") {
                const std::string r = attribute(atts, "r");
                // A row without a number follows the last one. row counts from 0 and n from 1, so
                // the next is row + 2: after index 4 (row 5) comes 6.
                int n = row + 2;
                if (!r.empty()) {
                    // from_chars leaves n alone when it fails, so n is set to 0 to make the range
                    // check below refuse the row instead of taking the default.
                    const auto [end, ec] = std::from_chars(r.data(), r.data() + r.size(), n);
                    if (ec != std::errc() || end != r.data() + r.size())
                        n = 0;
                }
                if (n < 1 || n > kMaxRows) {
                    status = XlsxReadStatus::Damaged;
                    return;
                }
                row = n - 1;
                column = -1;
            } else if (name == "c") {
                const std::string ref = attribute(atts, "r");
                // Without a reference the cell stands right of the previous one. With one, both
                // values come from the reference, even if its row differs from that of the
                // enclosing <row>.
                int r = row;
                int c = column + 1;
                if (!ref.empty() && !parseReference(ref, r, c)) {
                    status = XlsxReadStatus::Damaged;
                    return;
                }
                // Only counted positions can fail here: a cell without a reference before any row,
                // or one that follows the last column.
                if (r < 0 || c >= kMaxColumns) {
                    status = XlsxReadStatus::Damaged;
                    return;
                }
                // Kept for the next cell, which may carry no reference and then counts on from
                // here.
                row = r;
                column = c;
                type = attribute(atts, "t");
                // One handler serves the whole sheet, so what the previous cell left must go; a
                // cell without <v> would otherwise repeat its neighbour's value.
                value.clear();
                inline_.clear();
            } else if (name == "v")
                inValue = true;
            else if (name == "is")
                inInline = true;
            else if (name == "rPh")
                ++phonetic;
            else if (name == "t")
                inText = inInline && phonetic == 0;
        }
        void end(std::string_view name) override
        {
            if (name == "v")
                inValue = false;
            else if (name == "is")
                inInline = false;
            else if (name == "rPh")
                --phonetic;
            else if (name == "t")
                inText = false;
            else if (name == "c")
                store();
        }
        void text(std::string_view s) override
        {
            // Text outside both flags, such as a formula in <f>, is dropped. Pieces are appended
            // because expat may split a text.
            if (inValue)
                value += s;
            else if (inText)
                inline_ += s;
        }
        // Runs at the end tag of <c>, when the value and inline text are complete, and uses the
        // position and type noted at its start tag.
        void store()
        {
            std::string t;
            if (type == "s") {
                size_t index = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
                // The value must be an index into the shared strings and nothing else: with three
                // strings "2" is the last one, while "3", "2x" and an empty value are Damaged.
                if (ec != std::errc() || end != value.data() + value.size() || index >= shared.size()) {
                    status = XlsxReadStatus::Damaged;
                    return;
                }
                t = shared[index];
            } else if (type == "inlineStr")
                t = inline_;
            else if (type == "b")
                t = value.empty() ? "" : value == "0" ? "FALSE" : "TRUE";
            else if (type == "str" || type == "e" || type == "d")
                t = value;
            else
                t = value.empty() ? "" : xlsxNumberText(value);
            // A cell with no text, for example one that only carries a style, is not stored: it
            // uses no budget and does not raise rowCount.
            if (t.empty())
                return;
            if (budget == 0) {
                status = XlsxReadStatus::TooLarge;
                return;
            }
            // Counts stores, not distinct cells: a position given twice costs two, and the later
            // text replaces the earlier.
            --budget;
            sheet.cells[{ row, column }] = std::move(t);
            // References can place cells in any row order, so the highest row is kept, not the
            // latest.
            sheet.rowCount = std::max(sheet.rowCount, row + 1);
        }
    };

    class Reader
    {
    public:
        explicit Reader(ZipArchive& zip)
            : zip(zip)
        {
        }

        XlsxReadStatus part(const std::string& name, PartHandler& handler)
        {
            const int index = zip.find(name);
            if (index < 0)
                return XlsxReadStatus::MissingPart;
            // The listed size is checked before inflating, so an oversized part is reported as
            // TooLarge without being read. read() is given the same limit.
            if (zip.members()[size_t(index)].size > kMaxPartBytes)
                return XlsxReadStatus::TooLarge;
            std::string xml;
            if (!zip.read(index, xml, kMaxPartBytes))
                return XlsxReadStatus::Damaged;
            return parsePart(xml, handler);
        }

        XlsxReadStatus read(std::vector<XlsxSheetData>& sheets)
        {
            // Stays in use when the package relations are missing, unreadable or name no workbook;
            // a failure there does not end the read.
            std::string workbook = "xl/workbook.xml";
            RelsHandler root;
            if (part("_rels/.rels", root) == XlsxReadStatus::Ok)
                if (const Relation* doc = root.ofType("officeDocument"))
                    workbook = resolveTarget("", doc->target);
            // Both parts are required. The workbook comes first in the list, so if both fail it is
            // the workbook's status that is returned.
            WorkbookHandler book;
            RelsHandler rels;
            for (const auto& [name, handler] :
                { std::pair<std::string, PartHandler*> { workbook, &book }, { relsOf(workbook), &rels } })
                if (const XlsxReadStatus s = part(name, *handler); s != XlsxReadStatus::Ok)
                    return s;
            // Must be filled before any sheet is read, because cells hold only indexes. If the
            // workbook names no shared strings it stays empty, and a cell of type "s" is then
            // Damaged.
            std::vector<std::string> shared;
            if (const Relation* strings = rels.ofType("sharedStrings")) {
                SharedStringsHandler handler(shared, budget);
                if (const XlsxReadStatus s = part(resolveTarget(workbook, strings->target), handler);
                    s != XlsxReadStatus::Ok)
                    return s;
            }
            for (const auto& named : book.sheets) {
                // Sheets follow the order of the workbook, not of the relations, so each one looks
                // up its relation by id.
                auto rel = std::find_if(rels.relations.begin(), rels.relations.end(),
                    [&](const Relation& r) { return r.id == named.second; });
                if (rel == rels.relations.end())
                    return XlsxReadStatus::MissingPart;
                // The reference is used only within this turn of the loop; the next emplace_back
                // may move the sheets.
                XlsxSheetData& sheet = sheets.emplace_back();
                sheet.name = named.first;
                SheetHandler handler(sheet, shared, budget);
                if (const XlsxReadStatus s = part(resolveTarget(workbook, rel->target), handler);
                    s != XlsxReadStatus::Ok)
                    return s;
            }
            return XlsxReadStatus::Ok;
        }

    private:
        ZipArchive& zip;
        // What is left for the whole workbook, not for each sheet: 200,000 shared strings leave
        // room for 800,000 cells.
        std::size_t budget = kMaxCells;
    };

} // namespace

const std::string& XlsxSheetData::text(int row, int column) const
{
    const auto it = cells.find({ row, column });
    return it == cells.end() ? kEmpty : it->second;
}

std::string xlsxNumberText(const std::string& value)
{
    const char* first = value.data();
    const char* last = first + value.size();
    const char* digits = first + (first != last && *first == '-' ? 1 : 0);
    // Plain digits never pass through a double, which cannot hold every whole number beyond 2^53
    // and would change the last digits of a long id.
    if (digits != last && std::all_of(digits, last, [](char ch) { return ch >= '0' && ch <= '9'; }))
        return value;
    double x = 0;
    // The whole text must be a finite number: "", "-", "+5", "1x", "nan" and "1e999" all come back
    // as they are.
    const auto [end, ec] = std::from_chars(first, last, x);
    if (ec != std::errc() || end != last || !std::isfinite(x))
        return value;
    char buf[64];
    // "1E3" prints as "1000" here. At 1e15 and above the shortest form below is used, so "1E15"
    // gives "1e+15". Zero is handled apart because "-0.0" would print as "-0".
    if (x == std::floor(x) && std::fabs(x) < kExactWhole) {
        std::snprintf(buf, sizeof buf, "%.0f", x);
        return x == 0 ? "0" : buf;
    }
    // The shortest text that reads back as the same double: "0.10000000000000001" gives "0.1". It
    // always fits in 64 characters, and to_chars adds no terminator, so the end comes from
    // written.ptr.
    const auto written = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, written.ptr);
}

XlsxReadStatus readXlsx(const std::string& path, std::vector<XlsxSheetData>& sheets)
{
    sheets.clear();
    ZipArchive zip;
    if (!zip.open(path))
        return XlsxReadStatus::NotZip;
    Reader reader(zip);
    const XlsxReadStatus status = reader.read(sheets);
    // A sheet is appended before its part is parsed, so a failed read can leave finished and
    // half-filled sheets behind.
    if (status != XlsxReadStatus::Ok)
        sheets.clear();
    return status;
}

} // namespace platform
