#pragma once

// Barcodes printed into a PDF file, read back by real tools: pdftoppm renders
// each page at 300 dots per inch (its top heightCm centimetres only, to save
// the reader the empty rest) and zbarimg reads every barcode on them. Short
// Interleaved 2 of 5 codes are allowed, as result codes are shorter than the
// reader's default minimum. Tests skip when a tool is missing
// (haveBarcodeReader).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

inline bool haveBarcodeReader()
{
    return std::filesystem::exists("/usr/bin/zbarimg") && std::filesystem::exists("/usr/bin/pdftoppm");
}

// The output of command.
inline std::string barcodeToolOutput(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    pclose(p); // zbarimg ends with 4 on a page without any barcode
    return out;
}

// The texts read on the pages of pdf, page by page; dir receives the images.
inline std::vector<std::string> readBarcodesInPdf(const std::string& pdf, const std::string& dir, int heightCm = 30)
{
    std::filesystem::create_directories(dir);
    const std::string height = std::to_string(heightCm * 300 * 100 / 254);
    barcodeToolOutput(
        "/usr/bin/pdftoppm -r 300 -gray -H " + height + " -W 2480 -png '" + pdf + "' '" + dir + "/page' 2>&1");
    std::vector<std::filesystem::path> pages;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".png")
            pages.push_back(e.path());
    std::sort(pages.begin(), pages.end());
    std::vector<std::string> symbols;
    for (const auto& page : pages) {
        std::istringstream lines(
            barcodeToolOutput("/usr/bin/zbarimg -q --raw --nodbus -Si25.min-length=2 '" + page.string() + "'"));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                symbols.push_back(line);
    }
    return symbols;
}
