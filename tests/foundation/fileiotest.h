#pragma once

// The plumbing of the file layer's tests, which link the file layer alone:
// the process-wide file options and number format put back at the end, and
// the problems the layer reports caught by kind.

#include "foundation/fileoptions.h"
#include "foundation/numformat.h"
#include "tests/foundation/testsupport.h"

#include <string>
#include <vector>

class FileReports
{
    Restored<FileOptions> keepOptions { fileOptions() }; // made first, put back last
    Restored<FormatSettings> keepFormat { formatSettings() };

public:
    FileReports()
    {
        fileOptions().report = [this](FileReport kind, const std::string& text) {
            switch (kind) {
            case FileReport::XmlLog:
                logged.push_back(text);
                break;
            case FileReport::Plain:
                plain.push_back(text);
                break;
            case FileReport::XmlError:
                errors.push_back(text);
                break;
            }
        };
    }
    FileReports(const FileReports&) = delete;
    FileReports& operator=(const FileReports&) = delete;

    std::vector<std::string> logged; // FileReport::XmlLog
    std::vector<std::string> plain; // FileReport::Plain
    std::vector<std::string> errors; // FileReport::XmlError
};
