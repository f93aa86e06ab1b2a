#pragma once

#include <functional>
#include <string>
#include <vector>

// One item of the name-card layout (the section "NameCards" of the resource
// file): a text made of elements, or the competition's logo, the
// participant's flag or his photo, placed on the card in percent of the
// card's width (left, width) and height (top, height).
//
// Item lines, fields separated by ';' and trimmed, numbers with '.' or ','
// as the decimal separator:
//   logo|flag|picture ; left ; top ; width ; height          (exactly five fields)
//   elements ; left ; top ; width ; fontsize [; minfontsize [; alignment]]
// The first field's keywords compare without regard to case. Elements are
// joined by '+': keywords ("name", "country", ... see records/namecardtext.h),
// the separators "dash", "slash", "bar", "asterisk", or a literal text in
// matching single or double quotes. A number that cannot be read takes its
// default: left 10, top 10, width 30, height 30, fontsize 12, minfontsize
// half the font size (rounded toward zero); alignment "left" 1, "right" 2,
// anything else centred (3).
class DrawItem
{
public:
    enum Type : int
    {
        INVALID = 0,
        TEXT = 64,
        LOGO = 128, // the competition's logo
        FLAG = 129, // the flag of the participant's country
        PICTURE = 130, // the participant's photo
    };
    enum Alignment : int
    {
        ALIGN_LEFT = 1,
        ALIGN_RIGHT = 2,
        ALIGN_CENTER = 3,
    };

    DrawItem() = default;
    // Parses one item line; itemType stays INVALID for a line of another
    // shape (too few fields, a picture item without exactly five).
    explicit DrawItem(const std::string& line);

    // The separator an element stands for: 1 "dash", 2 "slash", 3 "bar",
    // 4 "asterisk" (letter case ignored); 0 for any other element.
    static int separatorStatus(const std::string& element);
    // The mark of separator 1-4 (" -", " /", " |", " *"); empty for 0.
    static std::string separatorMark(int status);
    // The text of a quoted literal element without its quotes; false for an
    // element that is no literal.
    static bool literalText(const std::string& element, std::string& text);

    // The item's text: the elements' texts in order, elementText giving the
    // text of each element that is neither a separator nor a literal. An
    // element with an empty text is passed over. Between two texts stands
    // the mark of the last separator met between them (if any) and one blank
    // (not doubled when the text so far ends with one); a separator before
    // the first text or after the last one shows nothing. So
    // 'name+dash+country' gives "Name - Country", 'name+country' "Name
    // Country".
    std::string text(const std::function<std::string(const std::string& element)>& elementText) const;

    int itemType = INVALID;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0; // pictures only
    int fontsize = 0; // points; texts only
    int minfontsize = 0; // the smallest size the text may shrink to so that it fits the width
    std::vector<std::string> elements; // texts only, in order
    int alignment = ALIGN_CENTER;
};
