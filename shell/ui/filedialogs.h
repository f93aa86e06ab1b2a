#pragma once

#include "reports/reportfrontend.h"

#include <deque>
#include <string>
#include <vector>

class QWidget;

// The main window's file dialogs (the open and save dialogs of the
// competition files and the auxiliary save dialog of the settings) as Qt file
// dialogs over a SaveDialogState: the dialog starts in its folder (when set)
// with its file name, lists its filter ("Caption|*.ext|..." pairs) and
// preselects the filter at its position (from 1). On OK the state holds the
// chosen full file name and the position of the chosen filter; Cancel leaves
// the state as it was and returns false.
//
// The save dialogs append the chosen filter's extension to a name typed
// without one; the open dialog takes only existing files.
class FileDialogs
{
public:
    static bool open(SaveDialogState& state, QWidget* parent);
    static bool save(SaveDialogState& state, QWidget* parent);

    // The filter's pairs as Qt name filters: "Ovrando files|*.ovd" gives
    // "Ovrando files (*.ovd)"; patterns joined by ";" are kept apart by
    // blanks; a caption without a pattern gets "*".
    static std::vector<std::string> nameFilters(const std::string& filter);

    // Test hook: a window test answers the dialogs without a user.
    struct Answer
    {
        bool accept = true;
        std::string fileName; // the full name chosen
        int filterIndex = 1; // the filter chosen, from 1
    };
    struct Script
    {
        std::deque<Answer> answers; // taken from the front, one per dialog
        // The state every dialog was shown with, in order, and whether it
        // was a save dialog.
        std::vector<SaveDialogState> shown;
        std::vector<bool> saving;
    };
    // While a script is set (not owned; null: the real dialogs), no dialog
    // is shown: each takes the next answer, and Cancel when none is left.
    static void setScript(Script* script);
};
