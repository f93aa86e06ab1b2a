/*
 * Fills a FileOptions from the settings and adds reportToUser, through which the file layer's
 * reports come back to the log, a message box or the error dialog. The values are those at the
 * moment of the call, so changed settings count only after another call.
 */
#include "foundation/settingsfileoptions.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"

namespace {

void reportToUser(FileReport kind, const std::string& text)
{
    switch (kind) {
    case FileReport::XmlLog:
        if (theLogFile)
            theLogFile->log(LOG_XML, text);
        break;
    case FileReport::Plain:
        showPlainMessage(text);
        break;
    case FileReport::XmlError:
        // The text passed in is not shown here; the user sees the catalogue's fixed message.
        DialogForm->runError(txt(TXT_XML_ERROR));
        break;
    }
}

} // namespace

FileOptions fileOptionsFromSettings(const Settings& s)
{
    FileOptions o;
    o.taglim = s.taglim;
    o.writeCompactTags = s.writeCompactTags;
    o.upperCaseElements = s.upperCaseElements;
    o.isoEncoding = s.isoEncoding;
    o.programPath = s.programPath;
    o.fileImpClass = s.fileImpClass;
    o.dfltMonth = s.dfltMonth;
    o.dfltDay = s.dfltDay;
    o.showXmlProblems = (s.flags & 256) != 0;
    o.report = reportToUser;
    return o;
}

void setFileOptionsFromSettings(const Settings& s)
{
    setFileOptions(fileOptionsFromSettings(s));
}
