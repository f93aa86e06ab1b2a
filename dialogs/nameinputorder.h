#pragma once

#include "forms/dialogcontrols.h"

#include <string>
#include <vector>

// The three name edits of the participant and team-member dialogs and how
// the competition's name input order (nameInputOrder, 0..6) arranges them:
// which edits show, left to right (their tab order too), and which one
// takes the focus. Three edits keep their design widths, two share the
// width the hidden one leaves, one alone fills the whole row.
struct NameEdits
{
    static constexpr ControlName FirstName { "FirstName", ControlKind::Edit };
    static constexpr ControlName Prefix { "Prefix", ControlKind::Edit };
    static constexpr ControlName FamName { "FamName", ControlKind::Edit };
    // "(F,P,L)" ...: the order's short code; hidden where the code is empty.
    static constexpr ControlName NameFieldsLbl { "NameFieldsLbl", ControlKind::Label };
    static constexpr ControlName Initials { "Initials", ControlKind::Edit };
    static constexpr ControlName AltID { "AltID", ControlKind::Edit };
};

struct NameInputLayout
{
    std::vector<ControlName> edits; // the edits shown, left to right
    const char* focus; // the edit that takes the focus; null: the focus stays
};

// The layout of name input order `order`; an order outside 0..6 is taken as 0.
const NameInputLayout& nameInputLayout(int order);

// The name edits shown or hidden by `order` and NameFieldsLbl set to its code.
void arrangeNameEdits(DialogControls& controls, int order);

// The grey hints of the three edits (the dialog's own texts).
struct NameHints
{
    std::string firstName = "First name";
    std::string prefix = "Prefix";
    std::string famName = "Family name";
};

// The hints shown while the family name is empty, and, for a participant
// not stored yet, while the first name is empty; otherwise none.
void showNameHints(DialogControls& controls, bool isNew, const NameHints& hints);

// Control `entered` took the focus: when it is Initials or AltID and the
// initials are empty (after trimming), they are computed from the three
// names, at most maxLength characters.
void fillEmptyInitials(DialogControls& controls, const std::string& entered, int maxLength);
