/*
 * Provides two destinations for report files and a slot for a maker of a third. The file
 * destination does its work in start, which splits the chosen path; its two getters return empty
 * strings until then. The mail destination knows its folder and name from construction, gathers
 * files through dumpFile, and sends them in finish.
 */
#include "reports/dumpprocessor.h"

#include "competition/competition.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "reports/documenttype.h"
#include "reports/reportfrontend.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

FileDumpProcessor::FileDumpProcessor(ReportFrontEnd& frontEnd, const std::string& dumpPath, bool promptOverwrite,
    const std::string& filter, const std::string& ext, const std::string& dumpName)
    : frontEnd(frontEnd)
    , dumpPath(dumpPath)
    , promptOverwrite(promptOverwrite)
    , filter(filter)
    , ext(ext)
    , dumpName(dumpName)
{
}

bool FileDumpProcessor::start()
{
    SaveDialogState dlg;
    dlg.fileName = folders::joinPath(dumpPath, dumpName + "." + ext);
    dlg.filter = filter;
    dlg.filterIndex = 1;
    dlg.defaultExt = ext;
    dlg.initialDir = dumpPath;
    dlg.promptOverwrite = promptOverwrite;
    if (!frontEnd.runSaveDialog(dlg))
        return false;
    // Only folder and stem are kept: "/r/list.final.txt" gives "/r" and "list.final", so the
    // caller has to add the extension again.
    const std::filesystem::path chosen(dlg.fileName);
    localPath = chosen.parent_path().string();
    baseName = chosen.stem().string();
    return true;
}

bool FileDumpProcessor::finish()
{
    return true;
}

bool FileDumpProcessor::dumpFile(const std::string&)
{
    return true;
}

std::string FileDumpProcessor::getLocalPath() const
{
    return localPath;
}

std::string FileDumpProcessor::getBaseName() const
{
    return baseName;
}

MailDumpProcessor::MailDumpProcessor(
    ReportFrontEnd& frontEnd, const Competition& comp, const std::string& title, bool canChoose)
    : frontEnd(frontEnd)
    , localDir(theSettings->tempdir)
    , title(title)
    , baseName(theTools.friendlyName(comp.name))
    , canChoose(canChoose)
{
}

MailDumpProcessor::~MailDumpProcessor()
{
    removeAttachments();
}

void MailDumpProcessor::removeAttachments()
{
    for (const std::string& a : atts) {
        // With an error_code a file that is gone or locked raises nothing, which matters because
        // the destructor runs this too.
        std::error_code ec;
        std::filesystem::remove(a, ec);
    }
    // Emptying the list leaves the destructor nothing to delete after finish.
    atts.clear();
}

bool MailDumpProcessor::start()
{
    // The format list offers the same five formats as the report filter,
    // one position lower.
    format = std::clamp(theSettings->reportIndex - 1, 0, REPORT_FORMAT_COUNT - 1);
    if (!frontEnd.showEmailForm(title, canChoose, format))
        return false;
    // A position outside 0 to 4 after the dialog becomes 0, so mailFormat stays a valid list
    // index.
    if (format < 0 || format >= REPORT_FORMAT_COUNT)
        format = 0;
    return true;
}

bool MailDumpProcessor::finish()
{
    const bool sent = frontEnd.mailFile(atts);
    // The files were made for this mail only: a failed one leaves none
    // behind in the temporary folder either.
    removeAttachments();
    return sent;
}

bool MailDumpProcessor::dumpFile(const std::string& filename)
{
    atts.push_back(filename);
    return true;
}

std::string MailDumpProcessor::getLocalPath() const
{
    return localDir;
}

std::string MailDumpProcessor::getBaseName() const
{
    return baseName;
}

namespace {

FtpDumpProcessorMaker& ftpMaker()
{
    // Built on first use, so a maker can be installed during static initialisation, whatever the
    // order of the files.
    static FtpDumpProcessorMaker maker;
    return maker;
}

} // namespace

void installFtpDumpProcessorMaker(FtpDumpProcessorMaker maker)
{
    ftpMaker() = std::move(maker);
}

std::unique_ptr<DumpProcessor> makeFtpDumpProcessor(Competition& comp, ReportFrontEnd& frontEnd)
{
    return ftpMaker() ? ftpMaker()(comp, frontEnd) : nullptr;
}
