#pragma once

#include "foundation/datetime.h"

#include <map>
#include <string>
#include <vector>

// The kinds of control on the Competition tab's pages.
enum class TabControlKind
{
    Text, // single-line edit
    WholeNumber, // numeric edit of integers
    Number, // numeric edit of reals
    Percentage, // numeric edit of a fraction, shown as a percentage by setting
    CheckBox,
    Choice, // drop-down list of fixed items
    Date,
    RichText, // the memo
    List, // a list of items with one selected (selected and available criteria, columns)
    Button,
    Label,
};

// What one control of the Competition tab holds and shows, as its widget
// would: the window shows this state and writes the user's input back into
// it before the form stores it into the competition.
struct TabControlState
{
    TabControlKind kind = TabControlKind::Text;
    std::string text; // the edit's text; the caption of a button or label
    bool checked = false; // CheckBox
    int index = -1; // Choice, List: the selected position, -1 none
    DateTime date = 0; // Date
    std::vector<std::string> items; // Choice, List; RichText: its lines
    double low = 0; // numeric edits: the limits (low == high: none)
    double high = 0;
    int decimals = 0; // Number, Percentage: the shown precision
    bool enabled = true;
    bool visible = true;
    // The caption of the control's label when it follows the competition
    // (the "Other" absence scores are named as their absences); empty: the
    // label as placed.
    std::string label;
};

// Every control of the Competition tab by its name.
using TabControls = std::map<std::string, TabControlState>;
