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
#include <utility>
#include <vector>

inline bool haveZbarimg()
{
    return std::filesystem::exists("/usr/bin/zbarimg");
}
inline bool haveBarcodeReader()
{
    return haveZbarimg() && std::filesystem::exists("/usr/bin/pdftoppm");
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

// The texts zbarimg reads in an image file (PNG, PGM ...), one a symbol, with
// the reader's configuration options (such as "-Sdisable -Scode39.enable").
inline std::vector<std::string> readBarcodeImage(const std::string& image, const std::string& config = {})
{
    std::istringstream lines(
        barcodeToolOutput("/usr/bin/zbarimg -q --raw --nodbus " + config + " '" + image + "' 2>/dev/null"));
    std::vector<std::string> symbols;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            symbols.push_back(line);
    return symbols;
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
    for (const auto& page : pages)
        for (std::string& s : readBarcodeImage(page.string(), "-Si25.min-length=2"))
            symbols.push_back(std::move(s));
    return symbols;
}
