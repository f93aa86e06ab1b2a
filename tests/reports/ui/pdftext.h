#pragma once

// PDF files read back by poppler's tools: pdftoppm renders every page (the
// page count) and pdftotext gives a page's text.

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace pdftext {

// The output of a poppler tool run on files of the test's own folder.
inline std::string run(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << command;
    return out;
}

// Renders the PDF with pdftoppm into dir; the number of page images.
inline int renderedPages(const std::string& pdf, const std::string& dir)
{
    std::filesystem::create_directories(dir);
    run("/usr/bin/pdftoppm -r 30 -png '" + pdf + "' '" + dir + "/page'");
    int pages = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        pages += e.path().extension() == ".png" && std::filesystem::file_size(e.path()) > 0;
    return pages;
}

inline std::string pageText(const std::string& pdf, int page)
{
    const std::string n = std::to_string(page);
    return run("/usr/bin/pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' -");
}

} // namespace pdftext
