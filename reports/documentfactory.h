#pragma once

#include "reports/documenttype.h"

#include <memory>
#include <string>

struct CompOptions;
class Document;

// Opens the document of a type for a file: type 5 gives an ExcelDocument of
// one sheet, every other type a TextDocument with the separator sep in the
// encoding enc (an EncodingIndex). options: the competition whose layout
// options apply (null: none). Raises FileError when a text file cannot be
// created. The caller owns the document, writes it and closes it once.
std::unique_ptr<Document> createDocument(
    const std::string& fn, int tp, const std::string& sep, int enc, const CompOptions* options = nullptr);
// createDocument in the report encoding of the settings (encReport).
std::unique_ptr<Document> createReportDocument(
    const std::string& fn, int tp, const std::string& sep, const CompOptions* options = nullptr);
