#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Competition;
class ReportFrontEnd;

// Where the files of a dump go: the dump options dialogs start a destination,
// let the dump write its file or files into the destination's folder under
// its base name, hand each finished file over and finish the destination.
//
//   if (!p.start()) return;            // the user cancelled
//   ... write getLocalPath() / getBaseName() + ".ext" ...
//   ok = p.dumpFile(fileName) && ... && p.finish();
class DumpProcessor
{
public:
    virtual ~DumpProcessor() = default;

    // Prepares the destination (asks the user where to); false stops the run.
    virtual bool start() = 0;
    // Completes the destination; false for a failure.
    virtual bool finish() = 0;
    // Takes one written file; false for a failure.
    virtual bool dumpFile(const std::string& filename) = 0;
    // The folder in which the files are to be written, and their base name.
    virtual std::string getLocalPath() const = 0;
    virtual std::string getBaseName() const = 0;
};

// A file of the user's choice: start shows the save dialog with the filter
// (its first entry chosen), the proposed file dumpPath/dumpName.ext in the
// folder dumpPath and the question before an existing file is replaced only
// with promptOverwrite. On OK the chosen file's folder becomes the local path
// and its name without its extension the base name. The files stay where
// they were written: dumpFile and finish do nothing and succeed.
class FileDumpProcessor : public DumpProcessor
{
public:
    FileDumpProcessor(ReportFrontEnd& frontEnd, const std::string& dumpPath, bool promptOverwrite,
        const std::string& filter, const std::string& ext, const std::string& dumpName);

    bool start() override;
    bool finish() override;
    bool dumpFile(const std::string& filename) override;
    std::string getLocalPath() const override;
    std::string getBaseName() const override;

private:
    ReportFrontEnd& frontEnd;
    const std::string dumpPath;
    const bool promptOverwrite;
    const std::string filter;
    const std::string ext;
    const std::string dumpName;
    std::string localPath;
    std::string baseName;
};

// One mail with every file attached, sent when the destination finishes.
// The files are written into the program's private temporary folder
// (theSettings->tempdir, taken when the destination is made) under the
// file-name-safe competition name; start shows the mail dialog with title
// as its subject (its format list and attachment switch enabled only with
// canChoose), preselecting the settings' report format. finish hands the
// files over in one mailFile call and deletes them whether the mail went or
// not. The competition and the front end must outlive it.
class MailDumpProcessor : public DumpProcessor
{
public:
    MailDumpProcessor(ReportFrontEnd& frontEnd, const Competition& comp, const std::string& title, bool canChoose);
    // Files taken but never mailed (the run stopped before finish) are
    // deleted: they were made for this mail only.
    ~MailDumpProcessor() override;

    bool start() override;
    bool finish() override;
    bool dumpFile(const std::string& filename) override;
    std::string getLocalPath() const override;
    std::string getBaseName() const override;

    // The position chosen in the mail dialog's format list (0 "Text" to 4
    // "Excel"); valid after start answered true.
    int mailFormat() const
    {
        return format;
    }
    // The files taken so far, in order.
    const std::vector<std::string>& attachments() const
    {
        return atts;
    }

private:
    void removeAttachments();

    ReportFrontEnd& frontEnd;
    const std::string localDir;
    const std::string title;
    const std::string baseName;
    const bool canChoose;
    std::vector<std::string> atts;
    int format = 0;
};

// The upload destination (FTP or SFTP) lives beside the upload session in
// the data exchange, which installs its maker here when the program starts;
// the report batches make their upload destinations through it.
using FtpDumpProcessorMaker
    = std::function<std::unique_ptr<DumpProcessor>(Competition& comp, ReportFrontEnd& frontEnd)>;
void installFtpDumpProcessorMaker(FtpDumpProcessorMaker maker);
// A new upload destination for comp; null while no maker is installed.
std::unique_ptr<DumpProcessor> makeFtpDumpProcessor(Competition& comp, ReportFrontEnd& frontEnd);
