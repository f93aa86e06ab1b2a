#pragma once

// Viewer packages written into a folder of the test's own: a viewer.ini
// with its Config and Files sections and the files it names.

#include "exchange/webviewer.h"
#include "tests/foundation/testsupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Writes folder/viewer.ini with `ini` and an empty file for each of files.
inline void writeViewerPackage(
    const std::filesystem::path& folder, const std::string& ini, const std::vector<std::string>& files = {})
{
    std::filesystem::create_directories(folder);
    writeBytes(folder / "viewer.ini", ini);
    for (const std::string& f : files) {
        std::filesystem::create_directories((folder / f).parent_path());
        writeBytes(folder / f, "/* " + f + " */\n");
    }
}

// A package of kind `kind` named `name` with one script.
inline void writeSimpleViewer(const std::filesystem::path& folder, const std::string& name, int kind)
{
    writeViewerPackage(folder,
        "[Config]\r\nName=" + name + "\r\nViewerIndex=" + std::to_string(kind) + "\r\n[Files]\r\nview.js;script\r\n",
        { "view.js" });
}

// The set of the packages at these absolute folders, in order.
inline void addViewers(WebViewerSet& set, const std::vector<std::filesystem::path>& folders)
{
    for (const auto& f : folders) {
        auto v = std::make_unique<WebViewer>(f.string());
        if (v->valid)
            set.add(std::move(v));
    }
}
