// The settings' part of the icon store: which file, which list sizes and
// which filters, all from the settings IconFile and IconOptions.
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/folders.h"

bool Settings::loadIcons(ImageList& large, ImageList& menu, double windowScale)
{
    const std::string own = trimmed(iconfile);
    const std::string file = !own.empty() && folders::fileExists(own) ? own : iconDefault;
    Icons.options = IconOptions;
    if (!Icons.loadfile(file))
        return false;
    auto digit = [this](int n) { return (IconOptions >> (4 * n)) & 0xF; };
    Icons.scaleImageList(large, digit(0), windowScale);
    Icons.loadMainImages(large, digit(1));
    Icons.scaleImageList(menu, digit(2), windowScale);
    Icons.loadMainImages(menu, digit(3));
    return true;
}
