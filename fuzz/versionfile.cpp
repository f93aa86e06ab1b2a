// The update check's version file over any text (it comes from the network):
// the download page it leads to is a web address or the program's own update
// site, and the version chosen is one the file named.

#include "exchange/updatecheck.h"
#include "fuzz/fuzzsupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzz::text(data, size);
    const VersionFileInfo info = readVersionFile(text);
    const std::string site = "https://updates.example.org/";
    for (bool beta : { false, true }) {
        const ChosenVersion v = chooseVersion(info, beta);
        fuzz::check(v.version == info.LatestVersion || v.version == info.LatestDevVersion,
            "a version the file does not name", v.version);
        const std::string page = downloadPage(info, v.development, site);
        fuzz::check(page == site || isWebAddress(page), "a download page that is no web address", page);
    }
    return 0;
}
