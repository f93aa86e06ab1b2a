/*
 * Turns the parts of the archive into plain structs with regular expressions, so it relies on
 * unprefixed tags and double-quoted attributes. readBackXlsx loads the shared strings and the cell
 * styles before any sheet, because cells refer to both by index. It then walks the workbook's
 * sheet tags in order and fills one ReadBackSheet from each sheet's part.
 */
#pragma once

// Reads a written xlsx workbook back through its XML parts (unzipped with
// minizip): the sheet names, every cell with its type, value and style, the
// column widths, and each cell style's number format and alignment. Enough to
// check what a spreadsheet program will show, not a general reader.

#include <map>
#include <minizip/unzip.h>
#include <regex>
#include <string>
#include <vector>

// A cell that has a style but no value keeps number false and value empty.
struct ReadBackCell
{
    bool number = false; // else a text (shared or inline string)
    bool formula = false; // the cell holds a formula
    std::string value; // the text, or the number as written
    std::string numFormat; // "General" or the format code
    std::string align; // horizontal alignment, empty for none
};

struct ReadBackSheet
{
    std::string name;
    std::map<std::string, ReadBackCell> cells; // by reference, "A1"
    std::map<int, double> widths; // by column from 1
};

struct ReadBackWorkbook
{
    bool ok = false;
    std::vector<ReadBackSheet> sheets;
};

namespace readback_detail {

// A part that is absent gives an empty string, so a workbook without shared strings simply yields
// an empty list. Opening a part makes it the archive's current file, so it is closed before the
// next one is read.
inline std::string entry(unzFile zip, const std::string& name)
{
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return {};
    std::string out;
    char buf[8192];
    int n;
    while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0)
        out.append(buf, n);
    unzCloseCurrentFile(zip);
    return out;
}

inline std::string unescape(const std::string& s)
{
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and decoding it first
    // would turn that into "<".
    static const std::pair<const char*, const char*> refs[]
        = { { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&apos;", "'" }, { "&amp;", "&" } };
    std::string out = s;
    for (const auto& [from, to] : refs) {
        // The search goes on behind the replacement, so "&amp;amp;" is decoded once, to "&amp;".
        for (size_t pos = 0; (pos = out.find(from, pos)) != std::string::npos; pos += std::string(to).size())
            out.replace(pos, std::string(from).size(), to);
    }
    return out;
}

inline std::string attr(const std::string& tag, const std::string& name)
{
    std::smatch m;
    // The whitespace before the name keeps "t" from matching the end of a longer name such as
    // "ht". An attribute that is missing and one that is empty both give an empty string.
    if (std::regex_search(tag, m, std::regex("\\s" + name + "=\"([^\"]*)\"")))
        return unescape(m[1]);
    return {};
}

inline std::vector<std::string> sharedStrings(const std::string& xml)
{
    std::vector<std::string> out;
    const std::regex si("<si>([\\s\\S]*?)</si>");
    const std::regex t("<t(?:\\s[^>]*)?>([\\s\\S]*?)</t>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), si); it != std::sregex_iterator(); ++it) {
        const std::string inner = (*it)[1];
        std::string text;
        // Formatted text is split into several runs, each with its own t element; joined, they
        // stay one entry, so later indices do not shift.
        for (auto jt = std::sregex_iterator(inner.begin(), inner.end(), t); jt != std::sregex_iterator(); ++jt)
            text += unescape((*jt)[1]);
        out.push_back(text);
    }
    return out;
}

// One entry of cellXfs; its position in the list is the number a cell's s attribute gives.
struct Xf
{
    std::string numFormat;
    std::string align;
};

inline std::vector<Xf> cellStyles(const std::string& xml)
{
    // Built-in formats are not declared in the styles part, so those needed are set here; the
    // numFmt tags add the others.
    std::map<std::string, std::string> formats = { { "0", "General" }, { "1", "0" }, { "2", "0.00" } };
    const std::regex numFmt("<numFmt\\s[^>]*>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), numFmt); it != std::sregex_iterator(); ++it)
        formats[attr(it->str(), "numFmtId")] = attr(it->str(), "formatCode");
    std::vector<Xf> out;
    // Only this section counts: cellStyleXfs holds xf elements too, and including them would shift
    // the indices.
    const size_t begin = xml.find("<cellXfs");
    const size_t end = xml.find("</cellXfs>");
    if (begin == std::string::npos || end == std::string::npos)
        return out;
    const std::string part = xml.substr(begin, end - begin);
    const std::regex xf("<xf\\s[^>]*?(?:/>|>([\\s\\S]*?)</xf>)");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), xf); it != std::sregex_iterator(); ++it) {
        Xf x;
        const std::string whole = it->str();
        // Cut at the first ">" so that only the xf tag's own attributes are searched, not those of
        // its children.
        const std::string id = attr(whole.substr(0, whole.find('>')), "numFmtId");
        // An id without a known code stays visible in a failed check: 14 becomes "#14".
        x.numFormat = formats.count(id) ? formats[id] : "#" + id;
        const size_t a = whole.find("<alignment");
        if (a != std::string::npos)
            x.align = attr(whole.substr(a, whole.find('>', a) - a), "horizontal");
        out.push_back(x);
    }
    return out;
}

} // namespace readback_detail

inline ReadBackWorkbook readBackXlsx(const std::string& fn)
{
    using namespace readback_detail;
    ReadBackWorkbook wb;
    unzFile zip = unzOpen(fn.c_str());
    if (!zip)
        return wb;
    const std::string workbook = entry(zip, "xl/workbook.xml");
    const std::vector<std::string> strings = sharedStrings(entry(zip, "xl/sharedStrings.xml"));
    const std::vector<Xf> styles = cellStyles(entry(zip, "xl/styles.xml"));
    const std::regex sheetTag("<sheet\\s[^>]*>");
    int index = 0;
    for (auto it = std::sregex_iterator(workbook.begin(), workbook.end(), sheetTag); it != std::sregex_iterator();
         ++it) {
        ReadBackSheet sheet;
        sheet.name = attr(it->str(), "name");
        // Parts are taken by position, not through the workbook's relationships: the first sheet
        // tag reads sheet1.xml, the second sheet2.xml.
        const std::string xml = entry(zip, "xl/worksheets/sheet" + std::to_string(++index) + ".xml");
        const std::regex col("<col\\s[^>]*>");
        for (auto jt = std::sregex_iterator(xml.begin(), xml.end(), col); jt != std::sregex_iterator(); ++jt) {
            const int min = std::stoi(attr(jt->str(), "min"));
            const int max = std::stoi(attr(jt->str(), "max"));
            // One col tag covers a range: min 2 and max 4 set the widths of columns 2, 3 and 4.
            for (int c = min; c <= max; ++c)
                sheet.widths[c] = std::stod(attr(jt->str(), "width"));
        }
        // The self-closing form is tried first; otherwise an empty cell would run on to the end
        // tag of the next one and swallow it. The whitespace after "c" keeps col tags out.
        const std::regex cell("<c\\s([^>]*?)(?:/>|>([\\s\\S]*?)</c>)");
        for (auto jt = std::sregex_iterator(xml.begin(), xml.end(), cell); jt != std::sregex_iterator(); ++jt) {
            // The pattern has consumed the space before the first attribute, which attr needs in
            // order to find it.
            const std::string head = " " + (*jt)[1].str();
            const std::string body = (*jt)[2];
            ReadBackCell c;
            const std::string type = attr(head, "t");
            std::smatch v;
            const bool hasValue = std::regex_search(body, v, std::regex("<v>([\\s\\S]*?)</v>"));
            c.formula = body.find("<f") != std::string::npos;
            // The value is an index here: 3 means the fourth shared string. An index past the list
            // throws from at().
            if (type == "s" && hasValue)
                c.value = strings.at(std::stoi(v[1]));
            else if (type == "inlineStr" || type == "str") {
                std::smatch t;
                if (std::regex_search(body, t, std::regex("<t(?:\\s[^>]*)?>([\\s\\S]*?)</t>")))
                    c.value = unescape(t[1]);
            } else if (hasValue) {
                c.number = true;
                c.value = v[1];
            }
            const std::string s = attr(head, "s");
            // A cell without an s attribute uses style 0.
            const size_t st = s.empty() ? 0 : std::stoul(s);
            if (st < styles.size()) {
                c.numFormat = styles[st].numFormat;
                c.align = styles[st].align;
            }
            sheet.cells[attr(head, "r")] = c;
        }
        wb.sheets.push_back(sheet);
    }
    unzClose(zip);
    // Set once the archive could be opened and its sheets were walked; a file that cannot be
    // opened returns earlier with ok false.
    wb.ok = true;
    return wb;
}
