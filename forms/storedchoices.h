#pragma once

#include "forms/dialogcontrols.h"

#include <string>
#include <vector>

// A dialog's choices remembered in one text of the competition: its values
// joined by '~' (tools::ar2str), one position per value. Each dialog names
// its positions once in a table, from 0 on without a gap; one walker reads
// the text into the controls and builds it from them.
enum class StoredKind
{
    Index, // a drop-down list's selected position, as a decimal number
    Check, // a check box, "1" or "0" (read: false only for "" and "0")
    Text, // an edit's text as it stands
    Folder, // the folder field: read only when it names an existing folder
    Name, // the base name field
    Empty, // written empty, never read (a value the dialog no longer has)
};

struct StoredPosition
{
    int position;
    ControlName control; // unused for Folder, Name and Empty
    StoredKind kind;
};

// Applies the positions the stored text holds, in table order: a text
// shorter than the table leaves the remaining controls and fields as they
// are, and so does a position whose value does not suit it (an index that is
// no decimal number, a folder that does not exist). Throws std::logic_error
// for a table whose positions are not 0, 1, 2 ... in order.
// folder and name: the form's fields of the Folder and Name positions.
void readStoredChoices(DialogControls& controls, const std::vector<StoredPosition>& table, const std::string& stored,
    std::string& folder, std::string& name);

// The text of the table's values as the controls and fields hold them now.
std::string storedChoicesText(const DialogControls& controls, const std::vector<StoredPosition>& table,
    const std::string& folder, const std::string& name);

// text into stored when it differs; true then (the caller marks the
// competition changed only then).
bool storeChoicesText(std::string& stored, const std::string& text);
