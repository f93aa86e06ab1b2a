/*
 * Keeps the single process-wide FileOptions, created on the first call, and passes problems to its
 * optional handler.
 */
#include "foundation/fileoptions.h"

FileOptions& fileOptions()
{
    static FileOptions options;
    return options;
}

void setFileOptions(const FileOptions& options)
{
    fileOptions() = options;
}

void reportFileProblem(const FileOptions& options, FileReport kind, const std::string& text)
{
    if (options.report)
        options.report(kind, text);
}
