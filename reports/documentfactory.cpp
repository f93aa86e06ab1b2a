/*
 * Chooses the document class by type number alone: for docExcel the separator, encoding and
 * options are dropped, and createReportDocument reads encReport from the settings anew at each
 * call.
 */
#include "reports/documentfactory.h"

#include "foundation/settings.h"
#include "reports/exceldocument.h"
#include "reports/textdocument.h"

std::unique_ptr<Document> createDocument(
    const std::string& fn, int tp, const std::string& sep, int enc, const CompOptions* options)
{
    if (tp == docExcel)
        return std::make_unique<ExcelDocument>(fn, false);
    return std::make_unique<TextDocument>(fn, tp, sep, enc, options);
}

std::unique_ptr<Document> createReportDocument(
    const std::string& fn, int tp, const std::string& sep, const CompOptions* options)
{
    return createDocument(fn, tp, sep, theSettings->encReport, options);
}
