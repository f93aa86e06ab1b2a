/*
 * Arranges the three name edits for the competition's name order and gives them hints and computed
 * initials. A fixed table indexed by the order decides which edits are visible; the functions keep
 * no changing state of their own and work on the controls passed in. Hints and initials go by
 * trimmed text, so a field of blanks counts as empty.
 */
#include "dialogs/nameinputorder.h"

#include "foundation/enumtables.h"
#include "foundation/textbasics.h"
#include "records/rated.h"

#include <iterator>
#include <string>
#include <utility>

const NameInputLayout& nameInputLayout(int order)
{
    using N = NameEdits;
    // Indexed by the order number, so an entry's position is its meaning and must stay in step
    // with CODE_NAMEORDER.
    static const NameInputLayout layouts[] = {
        { { N::FirstName, N::Prefix, N::FamName }, N::FirstName.text }, // First-Prefix-Last
        { { N::FamName, N::FirstName, N::Prefix }, N::FamName.text }, // Last-First-Prefix
        { { N::Prefix, N::FamName, N::FirstName }, N::Prefix.text }, // Prefix-Last-First
        { { N::FamName, N::Prefix, N::FirstName }, N::FamName.text }, // Last-Prefix-First
        { { N::FirstName, N::FamName }, N::FirstName.text }, // First-Last
        { { N::FamName, N::FirstName }, N::FamName.text }, // Last-First
        { { N::FamName }, nullptr }, // Last only
    };
    return layouts[order >= 0 && order < int(std::size(layouts)) ? order : 0];
}

void arrangeNameEdits(DialogControls& controls, int order)
{
    const NameInputLayout& layout = nameInputLayout(order);
    for (ControlName edit : { NameEdits::FirstName, NameEdits::Prefix, NameEdits::FamName }) {
        // An edit is shown when its name occurs in the layout: order 4 lists FirstName and
        // FamName, so Prefix is hidden.
        bool shown = false;
        for (ControlName e : layout.edits)
            shown |= e.view() == edit.view();
        controls.show(edit, shown);
    }
    // The order is checked again here because nameInputLayout replaces a bad one only for itself:
    // order -1 shows the three edits of layout 0 but has no code, so the label is hidden.
    const std::string code = order >= 0 && size_t(order) < CODE_NAMEORDER.size() ? CODE_NAMEORDER[size_t(order)] : "";
    controls.setText(NameEdits::NameFieldsLbl, code.empty() ? std::string() : "(" + code + ")");
    controls.show(NameEdits::NameFieldsLbl, !code.empty());
}

void showNameHints(DialogControls& controls, bool isNew, const NameHints& hints)
{
    // One decision serves all three edits, so the hints appear and vanish together.
    const bool show = trimmed(controls.text(NameEdits::FamName)).empty()
        || (isNew && trimmed(controls.text(NameEdits::FirstName)).empty());
    const std::pair<ControlName, const std::string*> edits[] = {
        { NameEdits::FirstName, &hints.firstName },
        { NameEdits::Prefix, &hints.prefix },
        { NameEdits::FamName, &hints.famName },
    };
    for (const auto& [edit, text] : edits) {
        controls[edit].hint = show ? *text : std::string();
    }
}

void fillEmptyInitials(DialogControls& controls, const std::string& entered, int maxLength)
{
    if ((entered != NameEdits::Initials && entered != NameEdits::AltID)
        || !trimmed(controls.text(NameEdits::Initials)).empty())
        return;
    controls.setText(NameEdits::Initials,
        Rated::calcInitials(controls.text(NameEdits::FirstName), controls.text(NameEdits::Prefix),
            controls.text(NameEdits::FamName), maxLength));
}
