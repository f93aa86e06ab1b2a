#include "shell/messagelayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace messagelayout_test {

TEST(MessageLayout, TheWiderRowOrTheTitleDecidesTheWidthAndBothRowsAreCentred)
{
    struct Case
    {
        int buttons;
        int messageWidth;
        int messageHeight;
        bool checkBox;
        int title; // the width the title needs
        int width, height;
        std::vector<int> buttonLeft;
        int iconLeft, iconTop, messageTop, buttonTop;
    };
    const Case cases[] = {
        // A message wider than the row of two buttons: icon, gap and message plus 32.
        { 2, 400, 13, false, 0, 472, 113, { 157, 240 }, 16, 24, 33, 72 },
        // A short message under four buttons: the row of buttons plus 32.
        { 4, 50, 13, false, 0, 356, 113, { 16, 99, 182, 265 }, 133, 24, 33, 72 },
        // A message taller than the icon: the icon is centred on it.
        { 1, 200, 60, false, 0, 272, 141, { 98 }, 16, 38, 24, 100 },
        // The check box adds its height while it is shown.
        { 2, 50, 13, true, 0, 190, 130, { 16, 99 }, 50, 24, 33, 72 },
        // A title wider than both rows: the rows are centred on its width.
        { 2, 50, 13, false, 300, 300, 113, { 71, 154 }, 105, 24, 33, 72 },
        // A title narrower than the rows changes nothing.
        { 2, 400, 13, false, 200, 472, 113, { 157, 240 }, 16, 24, 33, 72 },
    };
    for (const Case& c : cases) {
        MessageMetrics m;
        m.buttons = c.buttons;
        m.messageWidth = c.messageWidth;
        m.messageHeight = c.messageHeight;
        m.checkBox = c.checkBox;
        m.titleWidth = c.title;
        const MessageLayout l = layoutMessage(m);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(l.clientWidth, c.width);
        EXPECT_EQ(l.clientHeight, c.height);
        EXPECT_EQ(l.buttonLeft, c.buttonLeft);
        EXPECT_EQ(l.iconLeft, c.iconLeft);
        EXPECT_EQ(l.iconTop, c.iconTop);
        EXPECT_EQ(l.messageLeft, c.iconLeft + 32 + 8);
        EXPECT_EQ(l.messageTop, c.messageTop);
        EXPECT_EQ(l.buttonTop, c.buttonTop);
        if (c.checkBox) { // below the buttons, inside the window
            EXPECT_LE(l.checkBoxTop + m.checkBoxHeight, l.clientHeight);
        }
    }
}

TEST(MessageLayout, ButtonsShownAndTheDefault)
{
    EXPECT_EQ(shownButtons(3, 2), 2);
    EXPECT_EQ(shownButtons(10, 9), 8);
    EXPECT_EQ(shownButtons(0, 4), 0);
    EXPECT_EQ(defaultButtonIndex(1, 2), 1);
    EXPECT_EQ(defaultButtonIndex(3, 4), 3);
    EXPECT_EQ(defaultButtonIndex(2, 2), 0);
    EXPECT_EQ(defaultButtonIndex(-1, 2), 0);
}

TEST(MessageLayout, EscapeAndCloseGiveTheCancelThenTheNoThenTheOnlyButton)
{
    struct Case
    {
        std::vector<std::string> captions;
        int shown;
        int cancel;
    };
    const std::vector<Case> cases = {
        { { "&OK" }, 1, 0 }, // a notice closes with its answer
        { { "&Yes", "&No" }, 2, 1 },
        { { "&Save", "&Discard", "&Cancel" }, 3, 2 },
        { { "To &extern", "To &absence", "&Select", "&Cancel" }, 4, 3 },
        { { "&Yes", "Resize", "&No" }, 3, 2 },
        { { "&No", "&Cancel" }, 2, 1 }, // Cancel before No
        { { "Retry", "Skip" }, 2, -1 }, // nothing cancels: only a button answers
        { { "&Yes", "&No" }, 1, 0 }, // only Yes is shown
        { {}, 0, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cancelButtonIndex(c.captions, c.shown, "&Cancel", "&No"), c.cancel)
            << ::testing::PrintToString(c.captions) << " of " << c.shown;
}

TEST(MessageLayout, CentredOnTheMainWindow)
{
    const WindowPoint p = centredOn(100, 50, 801, 600, 325, 109);
    EXPECT_EQ(p.x, 100 + 400 - 162);
    EXPECT_EQ(p.y, 50 + 300 - 54);
}

} // namespace messagelayout_test
