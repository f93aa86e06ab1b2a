#pragma once

#include <string>
#include <string_view>

class Competition;

namespace fuzz {

// What the competition writes now as a copy, kept in memory under `name`,
// without the time of writing (so two writings compare equal).
std::string writtenCopy(Competition& c, const std::string& name);

// Fails with `what` unless the competition writes what a new one writes
// (both written under one name: the file holds its name).
// Every input starts from a new competition, which writes the same each
// time: its copy is written once and kept (writing it was a third of an
// input's time). Should the copy of a new competition change within a run,
// the one written now decides, as it would for the input alone.
void checkAsNew(Competition& c, std::string_view what);

} // namespace fuzz
