#pragma once

#include <map>
#include <string>
#include <string_view>

class QWidget;

// The string fields of a window that texts may replace, by the names the
// text tables give them ("txtBoard"): a window's code reads such a field
// when it builds what shows it, so a new text shows then.
using WindowStringFields = std::map<std::string_view, std::string*>;

// `window` exposes `fields` (replacing what it exposed before). Each field
// must live as long as the window; the names must outlive it too (string
// literals). Done when the window is made, before it is prepared.
void exposeWindowStrings(QWidget& window, WindowStringFields fields);

// The fields `window` exposed; null when it exposed none.
const WindowStringFields* windowStringsOf(const QWidget& window);
