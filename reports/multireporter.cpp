#include "reports/multireporter.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "reports/documenttype.h"
#include "reports/dumpprocessor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The extension (without the point) and the save filter of format
// position f; any position outside the list is text.
std::string formatExtension(int f)
{
    switch (f + 1) {
    case docXhtml:
        return "html";
    case docCsv:
        return "csv";
    case docExcel:
        return "xlsx";
    default:
        return "txt";
    }
}

std::string formatFilter(int f)
{
    switch (f + 1) {
    case docXhtml:
        return txt(TXT_FILTER_HTML);
    case docCsv:
        return txt(TXT_FILTER_CSV);
    case docExcel:
        return txt(TXT_FILTER_EXCEL);
    default:
        return txt(TXT_FILTER_TEXT);
    }
}

} // namespace

std::string MultiReporterItem::stringId() const
{
    std::string id = reportContentKey(contentType);
    for (size_t i = 0; i < pars.size(); ++i)
        id += (i ? "," : "") + std::to_string(pars[i]);
    return id;
}

std::string MultiReporterItem::contentExt() const
{
    return doIndex ? "-" + std::to_string(index + 1) : std::string();
}

MultiReporter::MultiReporter(Competition& comp, ReportFrontEnd& frontEnd, const std::string& mailSubject)
    : comp(comp)
    , frontEnd(frontEnd)
    , subject(withoutAmpersands(mailSubject))
    , rep(comp, frontEnd)
{
}

bool MultiReporter::addItem(const std::string& name, int contentType, const std::vector<int>& values, bool doIndex)
{
    // A content is asked for its values by position: too few is no content
    // the batch could ever write.
    if (values.size() < size_t(reportContentValueCount(contentType)) || !rep.canCreateReport(contentType, values))
        return false;
    MultiReporterItem it;
    it.index = nrItems();
    it.name = withoutAmpersands(name);
    it.contentType = contentType;
    it.pars = values;
    it.doIndex = doIndex;
    int subtype = 0;
    rep.getDefaultDestination(contentType, values, it.reprow, it.repcol, subtype, it.filename);
    items.push_back(std::move(it));
    return true;
}

int MultiReporter::countActive() const
{
    return int(std::count_if(items.begin(), items.end(), [](const MultiReporterItem& it) { return it.active; }));
}

std::unique_ptr<DumpProcessor> MultiReporter::makeProcessor(int runtype, int runformat)
{
    if (runtype == MRT_FILE) {
        // Next to the competition's file; the data folder for one not yet
        // saved.
        std::string folder = std::filesystem::path(comp.filename).parent_path().string();
        if (folder.empty())
            folder = theSettings->datadir;
        return std::make_unique<FileDumpProcessor>(frontEnd, folder, false, formatFilter(runformat),
            formatExtension(runformat), theTools.friendlyName(comp.name));
    }
    if (runtype == MRT_FTP)
        return makeFtpDumpProcessor(comp, frontEnd);
    return std::make_unique<MailDumpProcessor>(frontEnd, comp, subject, true);
}

std::string MultiReporter::itemFile(
    const MultiReporterItem& item, const std::string& folder, int count, bool addIndex, bool mail, int format) const
{
    std::string ext;
    switch (item.contentType) {
    case RC_COMPETITION_FILE:
        ext = std::filesystem::path(comp.filename).extension().string();
        break;
    case RC_RATING_REPORT:
        break; // its default name has its own
    case RC_PGN:
        ext = ".pgn";
        break;
    default:
        ext = "." + formatExtension(format);
        break;
    }
    // The default names of the competition file and of the PGN file end in
    // their extension already: the file gets it once, after the number.
    std::string base = item.filename;
    if (!ext.empty() && endsWithIgnoringAsciiCase(base, ext))
        base.erase(base.size() - ext.size());
    char prefix[16] = "";
    if (addIndex)
        std::snprintf(prefix, sizeof prefix, "%.2d-", count);
    std::string name = prefix + base;
    if (mail)
        name += item.contentExt() + "-" + txt(TXT_RNAME_MAIL);
    return folders::joinPath(folder, name + ext);
}

bool MultiReporter::run(int runtype, int runformat, bool addIndex)
{
    std::unique_ptr<DumpProcessor> proc = makeProcessor(runtype, runformat);
    if (!proc)
        return false;
    bool ok = proc->start();
    const auto* mailer = dynamic_cast<const MailDumpProcessor*>(proc.get());
    const int destination = mailer ? RD_MAIL : RD_FILE;
    int format = runformat;
    if (mailer && ok) {
        // By mail the format is the one just chosen in the mail dialog.
        format = mailer->mailFormat();
        rep.setMailFormat(format);
    }
    // The dispatcher takes a file report's document type from its save
    // dialog's filter position.
    rep.SaveReportDialog.filterIndex = runformat + 1;
    int count = 0;
    for (size_t i = 0; ok && i < items.size(); ++i) {
        const MultiReporterItem& it = items[i];
        if (!it.active)
            continue;
        ++count;
        const std::string file = itemFile(it, proc->getLocalPath(), count, addIndex, mailer != nullptr, format);
        if (!rep.canCreateReport(it.contentType, it.pars))
            continue;
        if (rep.createReportFile(destination, it.contentType, file, it.pars))
            ok = proc->dumpFile(file);
    }
    if (ok)
        ok = proc->finish();
    return ok;
}
