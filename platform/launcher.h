#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts another program (a viewer for a written report) with its own
// argument list. No shell ever sees the arguments, so a file name with
// blanks, quotes, ";" or "$" reaches the program as one argument and runs
// nothing. Never throws.
namespace launcher {

// Starts `program` (a path, or a name found in the absolute folders of $PATH)
// with `args` and does not wait for it; the program does not become a child
// that must be waited for. Returns true when it was started; else false with
// the reason in `error`.
bool startDetached(const std::string& program, const std::vector<std::string>& args, std::string& error);

// Test hook: while one is set, startDetached starts nothing and answers what
// the hook answers for the same arguments. An empty hook ends it.
using StartHook
    = std::function<bool(const std::string& program, const std::vector<std::string>& args, std::string& error)>;
void setStartHook(StartHook hook);

} // namespace launcher
