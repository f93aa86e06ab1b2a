/*
 * Keeps a workbook in memory as sheets with column settings and cells, and writes it as an xlsx
 * file through libxlsxwriter. The setters and cell() let a sheet grow to cover whatever they
 * touch, while save() changes nothing in the workbook. save() fetches the library's functions,
 * creates a temporary file, turns the styles into formats, adds the sheets with their cells,
 * closes the library's workbook and commits the file. The order matters: cells refer to formats
 * made earlier, and the library writes its file only when the workbook is closed. A failed step
 * ends in false and a message naming the file.
 */
#include "platform/xlsxworkbook.h"

#include "platform/sharedlibrary.h"
#include "platform/tempfile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <set>
#include <xlsxwriter.h>

// The build names the library's file by its absolute path.
#ifndef OVRANDO_XLSXWRITER_LIBRARY
#error "OVRANDO_XLSXWRITER_LIBRARY must name libxlsxwriter's file"
#endif

namespace platform {

// The length of widths is the column count; no separate number is kept.
int XlsxSheet::columnCount() const
{
    return static_cast<int>(widths.size());
}

// A negative count is taken as 0. Only the column settings are cut or extended; entries in cells
// stay.
void XlsxSheet::setColumnCount(int n)
{
    widths.resize(std::max(n, 0), 0.0);
    // Sized from widths so that both always have the same length, on which the index checks of
    // autoFit and setAutoFit rely.
    autofit.resize(widths.size(), false);
}

int XlsxSheet::rowCount() const
{
    return rows;
}

void XlsxSheet::setRowCount(int n)
{
    rows = std::max(n, 0);
}

// A column outside the sheet gives 0.0, the value that save() treats as no width set.
double XlsxSheet::columnWidth(int col) const
{
    return col >= 0 && col < columnCount() ? widths[col] : 0.0;
}

void XlsxSheet::setColumnWidth(int col, double width)
{
    if (col < 0)
        return;
    // Grows the sheet when needed: setting column 4 of a two-column sheet makes five, with 0.0 in
    // columns 2 and 3.
    if (col >= columnCount())
        setColumnCount(col + 1);
    widths[col] = width;
}

bool XlsxSheet::autoFit(int col) const
{
    return col >= 0 && col < columnCount() && autofit[col];
}

void XlsxSheet::setAutoFit(int col, bool on)
{
    if (col < 0)
        return;
    if (col >= columnCount())
        setColumnCount(col + 1);
    autofit[col] = on;
}

// Adds the cell if it is absent and raises the counts, so even a look through this method changes
// the sheet; findCell does not. The arguments are (col, row) but the key is (row, col).
XlsxCell& XlsxSheet::cell(int col, int row)
{
    if (col >= columnCount())
        setColumnCount(col + 1);
    if (row >= rows)
        rows = row + 1;
    return cells[{ row, col }];
}

const XlsxCell* XlsxSheet::findCell(int col, int row) const
{
    auto it = cells.find({ row, col });
    return it == cells.end() ? nullptr : &it->second;
}

// One default style exists from the start and takes index 0.
XlsxWorkbook::XlsxWorkbook()
    : styles(1)
{
}

XlsxWorkbook::~XlsxWorkbook() = default;

int XlsxWorkbook::sheetCount() const
{
    return static_cast<int>(sheets.size());
}

// A negative count is taken as 0. Growing may move the sheets, so references from sheet() do not
// survive it.
void XlsxWorkbook::setSheetCount(int n)
{
    sheets.resize(std::max(n, 0));
}

// at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned number
// and is caught too.
XlsxSheet& XlsxWorkbook::sheet(int i)
{
    return sheets.at(i);
}

const XlsxSheet& XlsxWorkbook::sheet(int i) const
{
    return sheets.at(i);
}

namespace {

    // libxlsxwriter is loaded when the first workbook is saved, not linked:
    // it pulls in OpenSSL's libcrypto and minizip, whose loading and
    // relocation cost every start a few milliseconds, also the many that
    // never write a workbook. The pointers take their types from the
    // library's header, so a call that does not match it fails to compile.
    struct XlsxWriterApi
    {
        decltype(&workbook_new) workbookNew = nullptr;
        decltype(&workbook_add_format) addFormat = nullptr;
        decltype(&workbook_add_worksheet) addWorksheet = nullptr;
        decltype(&workbook_close) workbookClose = nullptr;
        decltype(&format_set_align) setAlign = nullptr;
        decltype(&format_set_num_format) setNumFormat = nullptr;
        decltype(&worksheet_set_column) setColumn = nullptr;
        decltype(&worksheet_write_string) writeString = nullptr;
        decltype(&worksheet_write_number) writeNumber = nullptr;
        decltype(&worksheet_write_blank) writeBlank = nullptr;
        decltype(&worksheet_freeze_panes) freezePanes = nullptr;
        decltype(&lxw_strerror) strerror = nullptr;
        std::string error; // why the library is not there; empty when it is
    };

    template <typename F> bool bindXlsxSymbol(const SharedLibrary& lib, const char* name, F& f, std::string& error)
    {
        f = reinterpret_cast<F>(lib.symbol(name));
        // Only the first missing function is named.
        if (!f && error.empty())
            error = std::string("libxlsxwriter has no function ") + name;
        return f != nullptr;
    }

    // The library's functions, loaded on the first call and kept for the
    // rest of the process (its workbooks may be saved from any thread).
    const XlsxWriterApi& xlsxWriter()
    {
        static XlsxWriterApi api;
        static std::once_flag loaded;
        // Threads that save at the same time wait here until the table is filled, then read it
        // without a lock. A failed load is kept as well: it is not tried again, and later saves
        // report the same error.
        std::call_once(loaded, [] {
            SharedLibrary lib;
            if (!lib.open(OVRANDO_XLSXWRITER_LIBRARY)) {
                api.error = lib.error();
                return;
            }
            std::string& e = api.error;
            // The chain stops at the first missing function and leaves the remaining pointers
            // null, so callers must check error before using any of them.
            const bool all = bindXlsxSymbol(lib, "workbook_new", api.workbookNew, e)
                && bindXlsxSymbol(lib, "workbook_add_format", api.addFormat, e)
                && bindXlsxSymbol(lib, "workbook_add_worksheet", api.addWorksheet, e)
                && bindXlsxSymbol(lib, "workbook_close", api.workbookClose, e)
                && bindXlsxSymbol(lib, "format_set_align", api.setAlign, e)
                && bindXlsxSymbol(lib, "format_set_num_format", api.setNumFormat, e)
                && bindXlsxSymbol(lib, "worksheet_set_column", api.setColumn, e)
                && bindXlsxSymbol(lib, "worksheet_write_string", api.writeString, e)
                && bindXlsxSymbol(lib, "worksheet_write_number", api.writeNumber, e)
                && bindXlsxSymbol(lib, "worksheet_write_blank", api.writeBlank, e)
                && bindXlsxSymbol(lib, "worksheet_freeze_panes", api.freezePanes, e)
                && bindXlsxSymbol(lib, "lxw_strerror", api.strerror, e);
            // The pointers in api outlive this local lib, so the library has to stay loaded once
            // all of them are bound.
            if (all)
                lib.release();
        });
        return api;
    }

    // A title the workbook accepts: no []:*?/\, no apostrophe at either end, at
    // most 31 characters, and none already used (workbooks compare titles
    // without regard to case).
    std::string validTitle(const std::string& wanted, int index, std::set<std::string>& used)
    {
        std::string base;
        for (char c : wanted)
            if (std::string("[]:*?/\\").find(c) == std::string::npos)
                base += c;
        // Apostrophes go after the forbidden characters, since removing those can bring one to the
        // edge: "[']Total" becomes "'Total" and then "Total".
        while (!base.empty() && base.front() == '\'')
            base.erase(base.begin());
        while (!base.empty() && base.back() == '\'')
            base.pop_back();
        if (base.empty())
            base = "Sheet" + std::to_string(index + 1);
        auto lower = [](std::string s) {
            for (char& c : s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        // Cut to whole UTF-8 characters.
        auto cut = [](const std::string& s, size_t chars) {
            // pos counts bytes and n characters. Bytes of the form 10xxxxxx continue a character
            // and are taken along with it: "aé" cut to 2 characters keeps 3 bytes.
            size_t pos = 0, n = 0;
            while (pos < s.size() && n < chars) {
                ++pos;
                while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
                    ++pos;
                ++n;
            }
            return s.substr(0, pos);
        };
        std::string title = cut(base, 31);
        // The suffix is counted in the 31 characters: "_2" leaves 29 for the base and "_10" leaves
        // 28. After "Total", a sheet "total" becomes "total_2".
        for (int k = 2; used.count(lower(title)); ++k) {
            const std::string suffix = "_" + std::to_string(k);
            title = cut(base, 31 - suffix.size()) + suffix;
        }
        used.insert(lower(title));
        return title;
    }

    // The format belongs to the workbook and is freed with it, so the pointer is valid only until
    // workbookClose. General alignment and an empty number format leave the library's defaults.
    lxw_format* makeFormat(const XlsxWriterApi& lxw, lxw_workbook* wb, const XlsxStyle& style)
    {
        lxw_format* format = lxw.addFormat(wb);
        switch (style.align) {
        case XlsxAlign::Left:
            lxw.setAlign(format, LXW_ALIGN_LEFT);
            break;
        case XlsxAlign::Right:
            lxw.setAlign(format, LXW_ALIGN_RIGHT);
            break;
        case XlsxAlign::Centre:
            lxw.setAlign(format, LXW_ALIGN_CENTER);
            break;
        case XlsxAlign::General:
            break;
        }
        if (!style.numFormat.empty())
            lxw.setNumFormat(format, style.numFormat.c_str());
        return format;
    }

    std::string errorText(const std::string& fn, const std::string& cause)
    {
        return "The workbook \"" + fn + "\" could not be written: " + cause;
    }

} // namespace

bool XlsxWorkbook::save(const std::string& fn, std::string& error) const
{
    const XlsxWriterApi& lxw = xlsxWriter();
    if (!lxw.error.empty()) {
        error = errorText(fn, lxw.error);
        return false;
    }
    TempFile temp;
    if (const int rc = temp.create(fn)) {
        error = errorText(fn, std::string(std::strerror(rc)));
        return false;
    }
    // The library gets the temporary path, not fn; commit() is reached only after a successful
    // close.
    lxw_workbook* wb = lxw.workbookNew(temp.path().c_str());
    if (!wb) {
        error = errorText(fn, "no workbook could be made");
        return false;
    }
    std::vector<lxw_format*> formats;
    for (const XlsxStyle& style : styles)
        formats.push_back(makeFormat(lxw, wb, style));
    // formats runs parallel to styles, so a cell's style is its index. An index out of range gives
    // null, which the library takes as no format.
    auto formatOf
        = [&](int style) { return style >= 0 && style < static_cast<int>(formats.size()) ? formats[style] : nullptr; };
    std::set<std::string> used;
    // An xlsx file needs at least one sheet, so an empty workbook is saved with one blank sheet.
    // The conditional yields a temporary vector, which the reference keeps alive through the loop.
    const std::vector<XlsxSheet>& all = sheets.empty() ? std::vector<XlsxSheet>(1) : sheets;
    for (size_t i = 0; i < all.size(); ++i) {
        const XlsxSheet& sheet = all[i];
        const std::string title = validTitle(sheet.title, static_cast<int>(i), used);
        lxw_worksheet* ws = lxw.addWorksheet(wb, title.c_str());
        if (!ws) {
            // Closing is what frees the library's workbook, so it is needed on this path too; its
            // result no longer matters.
            lxw.workbookClose(wb);
            error = errorText(fn, "the sheet \"" + title + "\" could not be added");
            return false;
        }
        // Columns without a width keep the library's default. A width of 75 becomes (75 - 5) / 7 =
        // 10, and max stops widths below 5 from turning negative.
        for (int c = 0; c < sheet.columnCount(); ++c)
            if (sheet.widths[c] > 0)
                lxw.setColumn(ws, c, c, std::max((sheet.widths[c] - 5) / 7, 0.0), nullptr);
        for (const auto& [pos, cell] : sheet.cells) {
            const auto [row, col] = pos;
            switch (cell.type) {
            case XlsxCell::Text:
                lxw.writeString(ws, row, col, cell.text.c_str(), formatOf(cell.style));
                break;
            case XlsxCell::Number:
                lxw.writeNumber(ws, row, col, cell.number, formatOf(cell.style));
                break;
            // The library ignores a blank without a format, so such a cell reaches the file only
            // when it has a style.
            case XlsxCell::Empty:
                lxw.writeBlank(ws, row, col, formatOf(cell.style));
                break;
            }
        }
        // The split lies above row frozenRows, counted from 0: a value of 1 keeps just the first
        // row in view.
        if (sheet.frozenRows > 0)
            lxw.freezePanes(ws, sheet.frozenRows, 0);
    }
    // Closing frees the workbook whether or not it succeeds, so wb and the sheet and format
    // pointers must not be used from here on.
    if (const lxw_error rc = lxw.workbookClose(wb)) {
        error = errorText(fn, lxw.strerror(rc));
        return false;
    }
    if (const int rc = temp.commit()) {
        error = errorText(fn, std::string(std::strerror(rc)));
        return false;
    }
    return true;
}

} // namespace platform
