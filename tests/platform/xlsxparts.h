#pragma once

// Workbook packages made by hand for what no spreadsheet program writes (a
// hostile or damaged part among sound ones): the parts of a workbook whose
// sheets are the XML texts given, "Sheet1", "Sheet2", ... in order, without
// shared strings.

#include "tests/platform/makezip.h"

#include <string>
#include <vector>

// A sheet of inline-string rows (each row's cells from column A on), after
// the prolog given (a document type declaration may go there).
inline std::string inlineSheet(
    const std::vector<std::vector<std::string>>& rows, const std::string& prolog = "<?xml version=\"1.0\"?>")
{
    std::string xml
        = prolog + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (const auto& row : rows) {
        xml += "<row>";
        for (const std::string& cell : row)
            xml += "<c t=\"inlineStr\"><is><t>" + cell + "</t></is></c>";
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// The package's members; a sheet text of "" leaves that sheet's part out
// (the workbook still names it).
inline std::vector<ZipMember> xlsxPackage(const std::vector<std::string>& sheets)
{
    std::string book = "<?xml version=\"1.0\"?><workbook "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    std::string rels = "<?xml version=\"1.0\"?><Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<ZipMember> members;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        book += "<sheet name=\"Sheet" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
              "Target=\"worksheets/sheet"
            + n + ".xml\"/>";
        if (!sheets[i].empty())
            members.push_back({ "xl/worksheets/sheet" + n + ".xml", sheets[i] });
    }
    members.push_back({ "xl/workbook.xml", book + "</sheets></workbook>" });
    members.push_back({ "xl/_rels/workbook.xml.rels", rels + "</Relationships>" });
    return members;
}
