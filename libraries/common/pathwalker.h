#pragma once

#include <functional>
#include <string>

namespace transfer {

// Walks a remote path one component at a time: every '/' counts as '\', the
// text up to each '\' is handed to the step, the rest after the last '\' is the
// last component. Empty components (from a leading, doubled or trailing
// separator) are handed on like any other, so "/a" is walked from the current
// remote folder. An empty path and a lone separator do nothing and give 0.
// The walk stops at the first step that gives a non-zero result and returns
// it; otherwise the last step's result.
int walkPath(const std::string& path, const std::function<int(const std::string& component)>& step);

} // namespace transfer
