#pragma once

#include "foundation/drawitem.h"

#include <string>
#include <vector>

// The name-card layout read from the section "NameCards" of the resource
// file: the card format, the font and the items in drawing order, with the
// counters that place successive cards on the printed pages.
//
// Lines (the first field compared without regard to case):
//   "format;" kind   kind "long", "high", "small" or "single" as written
//                    (letter case ignored, blanks not trimmed); another
//                    kind changes nothing
//   "font;" name     fontname := the trimmed name
//   anything else    an item line (foundation/drawitem.h), kept when valid
class DrawItemList
{
public:
    enum Format : int
    {
        LONG = 128, // one folded card per page, fold line upright
        HIGH = 129, // one folded card per page, fold line across
        SMALL = 130, // two folded cards per page
        SINGLE = 131, // four single badges per page
    };

    // No items, format LONG, the settings' printing font, counters at 0.
    void clear();
    void processLine(const std::string& line);

    int count() const
    {
        return int(items.size());
    }

    int format = LONG;
    std::string fontname; // empty: the settings' printing font
    std::vector<DrawItem> items;
    // While printing: pages begun, position of the next card on the page
    // (from 0), cards per page (1 LONG and HIGH, 2 SMALL, 4 SINGLE).
    int ripage = 0;
    int risub = 0;
    int ricap = 1;
};
