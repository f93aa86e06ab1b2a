#include "reports/dumpprocessor.h"

#include "platform/folders.h"
#include "reports/reportfrontend.h"

#include <filesystem>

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

namespace {

FtpDumpProcessorMaker& ftpMaker()
{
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
