// The flag picture of a participant's country.
#include "foundation/countrylist.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "records/rated.h"

namespace {

// Codes of the list are short words such as "nl" or "gb-sct"; anything else
// (a separator, "..") must not reach a file name.
bool safeCode(const std::string& code)
{
    if (code.empty() || code.size() > 16)
        return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

} // namespace

std::string Rated::getFlag() const
{
    const std::string folder = folders::joinPath(theSettings->programPath, "Flags");
    const int i = theCountryList->searchCode(countrycode, CTRY_STANDARD);
    if (const Country* c = theCountryList->country(i); c && safeCode(c->code)) {
        const std::string own = folders::joinPath(folder, c->code + ".gif");
        if (folders::fileExists(own))
            return own;
    }
    const std::string neutral = folders::joinPath(folder, "00.gif");
    return folders::fileExists(neutral) ? neutral : std::string();
}
