#include "settings.h"

namespace {
Settings builtinDefaults;
}

Settings* theSettings = &builtinDefaults;
