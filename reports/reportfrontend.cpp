/*
 * Default behaviour for a front end that overrides only the dialogs: reports run with no display,
 * and both ways of opening a file end in startProgram, so overriding that one method redirects
 * them all.
 */
#include "reports/reportfrontend.h"

#include "platform/folders.h"
#include "platform/launcher.h"
#include "reports/reportprogress.h"

void ReportFrontEnd::runReport(const std::function<void(ReportProgress&)>& job)
{
    SilentReportProgress none;
    job(none);
}

bool ReportFrontEnd::startProgram(const std::string& program, const std::vector<std::string>& args)
{
    std::string error;
    return launcher::startDetached(program, args, error);
}

bool ReportFrontEnd::openInTextEditor(const std::string& fileName)
{
    for (const char* editor : { "gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma" }) {
        // The first editor found decides: if it fails to start, the answer is false and no other
        // program is tried.
        if (!folders::findInPath(editor).empty())
            return startProgram(editor, { fileName });
    }
    return openDocument(fileName);
}

bool ReportFrontEnd::openDocument(const std::string& fileName)
{
    return startProgram("xdg-open", { fileName });
}
