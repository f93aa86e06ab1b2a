#pragma once

#include <string>

// The message that tells the user why a file they named cannot be read, from
// the system's error number (platform/folders.h fileReadError): a missing
// file "%s does not exist", a file without read permission the permission
// text, anything else the system's own description. err is not 0.
std::string fileReadErrorText(const std::string& fn, int err);
