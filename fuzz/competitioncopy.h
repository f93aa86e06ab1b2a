#pragma once

#include <string>

class Competition;

namespace fuzz {

// What the competition writes now as a copy, kept in memory under `name`,
// without the time of writing (so two writings compare equal).
std::string writtenCopy(Competition& c, const std::string& name);

} // namespace fuzz
