#include "platform/codecmodule.h"
#include "platform/qt/qtimagecodec.h"

#include <type_traits>

// The entry of the module build of the Qt codec (ovrando_qtimage), the only
// symbol it exports.
extern "C" __attribute__((visibility("default"))) imaging::ImageCodec* ovrandoMakeImageCodec()
{
    return new QtImageCodec;
}

static_assert(std::is_same_v<decltype(&ovrandoMakeImageCodec), imaging::CodecModuleEntry>);
