#pragma once

#include <string>
#include <vector>

// Where the message dialog puts its parts for one question, in client pixels.
// The row of buttons and the row of icon and message are centred on the wider
// of the two plus a margin of 16 on each side, or on the width the title needs
// when that is wider still; the icon and the message are
// centred on each other's height; the "Don't ask again" box, while it is
// shown, sits under the buttons at the bottom left and adds its height.
// Halves are integer divisions rounded toward zero.
struct MessageMetrics
{
    int buttons = 1; // shown buttons, 1..8
    int buttonWidth = 75;
    int buttonHeight = 25;
    int iconWidth = 32;
    int iconHeight = 32;
    int messageWidth = 0;
    int messageHeight = 0;
    bool checkBox = false; // "Don't ask again" shown
    int checkBoxHeight = 17;
    int titleWidth = 0; // the window's width its title bar needs to show its whole title
};

struct MessageLayout
{
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<int> buttonLeft; // one per shown button
    int buttonTop = 0;
    int iconLeft = 0;
    int iconTop = 0;
    int messageLeft = 0;
    int messageTop = 0;
    int checkBoxLeft = 0;
    int checkBoxTop = 0; // meaningful only while the box is shown
};

MessageLayout layoutMessage(const MessageMetrics& m);

// The number of buttons a question shows: the shorter of its two lists, at
// most eight.
int shownButtons(int captions, int results);

// The button that takes the focus and answers Enter: `dflt` when it is one of
// the n shown buttons, else the first (a caller's slip must not leave the
// dialog without a default).
int defaultButtonIndex(int dflt, int n);

// The button whose answer Escape and the window's close button give, as in
// every desktop dialog: of the first n captions the one that reads `cancel`,
// else the one that reads `no`; a box with a single button (a notice) is
// closed by its answer. -1 when none of them cancels (no key or close button
// answers for the user then).
int cancelButtonIndex(
    const std::vector<std::string>& captions, int n, const std::string& cancel, const std::string& no);

// The top left corner that centres a w x h window on the rectangle (left, top,
// width, height) of the main window.
struct WindowPoint
{
    int x = 0;
    int y = 0;
};
WindowPoint centredOn(int left, int top, int width, int height, int w, int h);
