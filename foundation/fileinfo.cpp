// The common Contents header of the program's XML files, written and checked
// through Settings because the versions it carries live there.
#include "foundation/appinfo.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

namespace {

// These helpers look the text up at each call, so a message follows the catalogue as it stands at
// that moment.
std::string txtXmlError()
{
    return txt(TXT_XML_ERROR);
}

std::string txtNotOurFile()
{
    return txt(TXT_NOT_OVRANDO_FILE);
}

std::string txtWrongFileType()
{
    return txt(TXT_INCORRECT_FILE_TYPE);
}

std::string txtOlderVersion()
{
    return txt(TXT_OLDER_VERSION_FILE);
}

std::string txtNewerVersion()
{
    return txt(TXT_NEWER_VERSION_FILE);
}

} // namespace

// The element names and the file type tp must match what checkfileinfo looks for, or the program
// would refuse its own files.
void Settings::writefileinfo(XmlWriter& x, const std::string& tp)
{
    const FormatSettings& fs = formatSettings();
    x.writetagstart("Contents");
    x.writetag("App", kProgramName);
    x.writetag("AppVsn", progVersion.asString());
    x.writetag("Version", DataVersion.asString());
    x.writetag("FileType", tp);
    x.writetag("Created", theTools.DateToString(dateNow(), fs.shortDateFormat + " " + fs.longTimeFormat));
    x.writetagend();
}

// Expects the reader on the start of Contents. The result is false for a broken header, another
// program's file or another file type; silent suppresses the messages but not the verdict.
bool Settings::checkfileinfo(XmlReader& x, const std::string& tp, bool silent)
{
    std::string app;
    std::string appVsn;
    std::string dataVsn;
    std::string fileType;
    x.scan();
    // The loop does no scan of its own, so each branch has to move the reader past its element.
    // Elements may come in any order.
    while (x.scansym == XML_START) {
        if (x.isval("App"))
            x.getTag(app);
        else if (x.isval("AppVsn"))
            x.getTag(appVsn);
        else if (x.isval("Version"))
            x.getTag(dataVsn);
        else if (x.isval("FileType"))
            x.getTag(fileType);
        else
            x.skipUntil(x.scanval, false); // another tool's addition: dropped unlogged
    }
    // A missing version reads as empty parts, which rank as the oldest.
    const Version fileData(dataVsn);
    const Version fileApp(appVsn);

    // Tested first, so that a damaged header is reported as an XML error and not as a foreign
    // file.
    if (x.scansym != XML_END || !x.isval("Contents")) {
        if (!silent)
            DialogForm->runError(txtXmlError());
        return false;
    }
    // Steps past the closing tag before the name and type are compared.
    x.scan();
    if (app != kProgramName) {
        if (!silent)
            DialogForm->runError(txtNotOurFile());
        return false;
    }
    if (fileType != tp) {
        if (!silent)
            DialogForm->runError(txtWrongFileType());
        return false;
    }
    // Versions only lead to a warning, never to refusal. The data version decides first; the
    // program version counts only when the data versions are equal.
    if (!silent) {
        const int data = DataVersion.cmp(fileData);
        if (data > 0)
            DialogForm->runWarning(txtOlderVersion());
        else if (data < 0 || progVersion.cmp(fileApp) < 0)
            DialogForm->runWarning(txtNewerVersion());
    }
    return true;
}
