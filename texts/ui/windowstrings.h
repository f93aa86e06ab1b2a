#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class QWidget;
struct TextTargetRow;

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

// A window whose controls show texts its own form keeps (captions, column
// headers and tool tips that the window shows again from the form whenever
// it refreshes) takes the texts of those targets itself: set on the control
// alone, a text would be lost at the next refresh.
class FormTexts
{
public:
    virtual ~FormTexts() = default;
    // True when the form keeps the text of row's target (a control, menu
    // item, list column or tool tip of this window). Asked once, when the
    // window is made.
    virtual bool keepsText(const TextTargetRow& row) const = 0;
    // Keeps text as the target's in the form and shows it.
    virtual void takeText(const TextTargetRow& row, const std::string& text) = 0;
    // The text the form keeps for row's target (one keepsText accepts);
    // none when the form has none for it yet.
    virtual std::optional<std::string> keptText(const TextTargetRow& row) const;
};

// `window` takes the texts its form keeps through `texts`, which must live as
// long as the window (usually the window itself). Done when the window is
// made, before it is prepared.
void exposeFormTexts(QWidget& window, FormTexts& texts);

// What `window` exposed; null when it exposed nothing.
FormTexts* formTextsOf(const QWidget& window);
