#pragma once

#include "exchange/importmapping.h"

#include <string>

class ImportList;

// The import dialog's search over the lines of its list: the assigned name
// and ID fields of each line against a text, as the user types or steps
// with the up and down buttons.

// How a search is started.
enum class ImportSearchStep
{
    Here, // typing, or a change of the search type: from the current line on
    Up, // the up button: backwards, from the line before the current one
    Down, // the down button: from the line after the current one
};

struct ImportSearch
{
    std::string text;
    bool contains = false; // else "starts with"
    ImportSearchStep step = ImportSearchStep::Here;
    int current = -1; // the current line, -1 none (the search starts at the first)
    // Diacritics stripped from text and fields first (the settings'
    // normalizedSearch, tools::simple).
    bool normalized = false;
};

// The first line, walking from the start as s says and wrapping around, at
// most once over the list, whose last name, first name, full name,
// prefix/last name, first name/prefix, ID, prefix or alternate ID field (those
// assigned to a column) starts with or contains the text, letter case not
// counting. -1 when the text or the list is empty, or no line has it.
int searchImportList(const ImportList& list, const ImportMapping& m, const ImportSearch& s);

// The text for comparing without regard to case: every letter in lower
// case (Unicode simple case mapping), and without diacritics when asked.
std::string importSearchKey(const std::string& text, bool normalized);

// The first row to show at the top of a list of rowCount rows of which
// visibleRows fit, so that row `hit` stands three rows below the top: at the
// top when fewer than three rows precede it, and near the end the last rows
// fill the list.
int importScrollTop(int hit, int rowCount, int visibleRows);
