// The workbook reader over any sheet and shared strings: the input, cut at
// its first zero byte, is the sheet's XML and the shared strings' XML of an
// otherwise sound package (written with minizip). A read either fails
// whole, leaving no sheets, or gives the one sheet named in the workbook,
// whose cells lie inside the format's grid and below its row count, each
// with a text (an empty cell is no cell), no more cells than the cap; and the
// same package reads the same twice.

#include "fuzz/fuzzsupport.h"
#include "platform/xlsxreader.h"

#include <algorithm>
#include <cstdio>
#include <minizip/zip.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const char* const kRels
    = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.xml\"/></Relationships>";
const char* const kWorkbook
    = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"Fuzz\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* const kWorkbookRels
    = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
      "Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
      "Target=\"sharedStrings.xml\"/></Relationships>";

bool writePackage(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts)
{
    zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    bool ok = true;
    for (const auto& [name, data] : parts) {
        ok = ok
            && zipOpenNewFileInZip(
                   z, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION)
                == ZIP_OK
            && zipWriteInFileInZip(z, data.data(), unsigned(data.size())) == ZIP_OK && zipCloseFileInZip(z) == ZIP_OK;
    }
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::text(data, size);
    const size_t cut = input.find('\0');
    const std::string sheet = input.substr(0, cut);
    const std::string strings = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    static const std::string path = "fuzz-xlsx-" + std::to_string(getpid()) + ".xlsx";
    std::remove(path.c_str());
    fuzz::check(writePackage(path,
                    { { "_rels/.rels", kRels }, { "xl/workbook.xml", kWorkbook },
                        { "xl/_rels/workbook.xml.rels", kWorkbookRels }, { "xl/worksheets/sheet1.xml", sheet },
                        { "xl/sharedStrings.xml", strings } }),
        "the package could not be written");

    std::vector<platform::XlsxSheetData> sheets(2);
    const platform::XlsxReadStatus status = platform::readXlsx(path, sheets);
    std::vector<platform::XlsxSheetData> again;
    fuzz::check(platform::readXlsx(path, again) == status, "a second read of the same package ends otherwise");
    std::remove(path.c_str());
    if (status != platform::XlsxReadStatus::Ok) {
        fuzz::check(sheets.empty() && again.empty(), "a failed read left sheets behind");
        return 0;
    }
    fuzz::check(sheets.size() == 1 && sheets[0].name == "Fuzz", "not the one sheet the workbook names");
    const platform::XlsxSheetData& s = sheets[0];
    fuzz::check(s.cells.size() <= platform::kMaxCells, "more cells than the cap");
    fuzz::check(again.size() == 1 && again[0].cells == s.cells, "a second read gives other cells");
    int lastRow = -1;
    for (const auto& [at, text] : s.cells) {
        const auto [row, column] = at;
        fuzz::check(row >= 0 && row < platform::kMaxRows && column >= 0 && column < platform::kMaxColumns,
            "a cell outside the grid");
        fuzz::check(!text.empty(), "an empty cell kept");
        lastRow = std::max(lastRow, row);
    }
    fuzz::check(s.rowCount == lastRow + 1, "a row count other than one past the last row");
    return 0;
}
