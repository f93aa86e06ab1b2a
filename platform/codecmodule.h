#pragma once

#include "platform/imaging.h"

#include <memory>
#include <string>

// An image codec built as a module of its own (platform/qt builds the Qt one
// so), loaded when the program first needs it: the image library and the
// dozens of libraries it pulls in are then no part of a start that never
// shows a picture.
namespace imaging {

// The function a codec module exports: a new codec, owned by the caller.
inline constexpr const char* kCodecModuleEntry = "ovrandoMakeImageCodec";
using CodecModuleEntry = ImageCodec* (*)();

// Loads the module `file` and makes its codec; null with the loader's message
// in `error` when the file cannot be loaded or exports no entry. The module
// stays loaded for the rest of the process, as its codec's code lives there.
std::unique_ptr<ImageCodec> loadCodecModule(const std::string& file, std::string& error);

} // namespace imaging
