/*
 * Attaches texts to a window at run time: a set of string fields, a pointer to a FormTexts object,
 * or both. They sit in one hidden child object of the window, which the two expose functions
 * create on first use and the two readers look up again. Because both setters share that child,
 * they may be called in either order and neither disturbs what the other stored. The readers
 * create nothing and answer null for a window that exposed nothing. The child goes when the window
 * is destroyed, so no separate cleanup is needed.
 */
#include "texts/ui/windowstrings.h"

#include <QObject>
#include <QWidget>

namespace {

// The fields ride on the window as a child object, so that they go with it
// and nothing outside the window keeps them.
class WindowStringsHolder : public QObject
{
public:
    // Passing the window as parent hands over ownership: Qt deletes the holder together with the
    // window's other children. It also enters the holder in the window's children list, which is
    // where holderOf finds it, so a holder made without a parent would be both leaked and
    // unfindable.
    explicit WindowStringsHolder(QWidget& window)
        : QObject(&window)
    {
    }

    // Held by value, and the target of the pointer that windowStringsOf returns. A later
    // exposeWindowStrings assigns into this same member, so that pointer keeps its address but
    // then shows the new content.
    WindowStringFields fields;
    // Borrowed, not owned: the holder doesn't delete it. It stays null until exposeFormTexts is
    // called, so a window that exposed string fields alone has a holder with no form.
    FormTexts* form = nullptr;
};

// Finds the window's holder by walking its direct children, so the cost grows with their number.
// Children of children aren't searched, which keeps a holder on a nested widget from being taken
// for the window's own. The window is const, yet the result is not, because the children list
// stores plain QObject pointers; madeHolderOf relies on this to get a holder it can write to.
WindowStringsHolder* holderOf(const QWidget& window)
{
    // The class has no Q_OBJECT macro and thus no meta-object of its own, so qobject_cast can't
    // recognise it. dynamic_cast goes by the C++ type instead and gives null for the ordinary
    // controls, which are skipped.
    for (QObject* child : window.children())
        if (auto* holder = dynamic_cast<WindowStringsHolder*>(child))
            return holder;
    // Null means that nothing has been exposed for this window yet; callers have to test for it.
    return nullptr;
}

// Returns the window's holder and creates it when there is none. This is the one place that
// constructs a holder, which keeps the rule of at most one per window.
WindowStringsHolder& madeHolderOf(QWidget& window)
{
    // The lookup has to come before the creation. With two holders on a window, holderOf would
    // stop at the first in the children list, and whatever was stored in the second would not be
    // found.
    WindowStringsHolder* holder = holderOf(window);
    // The plain new has no matching delete here because the parent window takes the object over.
    // For example, a first exposeWindowStrings creates the holder, and an exposeFormTexts on the
    // same window then finds it and sets its form beside the fields.
    return holder ? *holder : *new WindowStringsHolder(window);
}

} // namespace

// Replaces the window's whole set of fields. A second call doesn't merge with the first: fields
// missing from the new set are gone.
void exposeWindowStrings(QWidget& window, WindowStringFields fields)
{
    // The parameter is already this function's own copy, so it is moved on into the holder rather
    // than copied again. The form pointer stays as it was.
    madeHolderOf(window).fields = std::move(fields);
}

// Keeps the address of the texts, not a copy, so the object must live for as long as anyone may
// ask this window for it. A second call replaces the earlier pointer.
void exposeFormTexts(QWidget& window, FormTexts& texts)
{
    // Fields exposed earlier stay in place, since only the pointer is written.
    madeHolderOf(window).form = &texts;
}

// Null covers two cases that the caller can't tell apart: the window has no holder, or it has one
// that was made for string fields alone.
FormTexts* formTextsOf(const QWidget& window)
{
    // Uses holderOf and not madeHolderOf, so that asking a window leaves its children unchanged.
    const WindowStringsHolder* holder = holderOf(window);
    return holder ? holder->form : nullptr;
}

// The returned pointer leads into the holder and is valid until the window is destroyed; the
// caller must not delete it.
const WindowStringFields* windowStringsOf(const QWidget& window)
{
    const WindowStringsHolder* holder = holderOf(window);
    // A window that called exposeFormTexts alone has a holder too, so the result is then not null
    // but points to fields as their default constructor left them. Null is therefore no test for
    // whether string fields were exposed.
    return holder ? &holder->fields : nullptr;
}

// The base class's answer, the same for whichever row is asked about, which is why the parameter
// has no name.
std::optional<std::string> FormTexts::keptText(const TextTargetRow&) const
{
    // No value is distinct from an optional holding an empty string: it says there is no kept
    // text, not that the text is blank.
    return std::nullopt;
}
