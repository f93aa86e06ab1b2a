/*
 * Places the parts of a message dialog from their measured sizes and picks the buttons that answer
 * Enter and Escape. These are plain functions of their arguments that touch no window and keep no
 * state, so they can be called in any order.
 */
#include "shell/messagelayout.h"

#include <algorithm>

MessageLayout layoutMessage(const MessageMetrics& m)
{
    constexpr int gap = 8;
    constexpr int margin = 16;
    constexpr int top = 24;
    MessageLayout l;
    // Three buttons of 75 take 3 * 75 + 2 * 8 = 241 pixels.
    const int f = m.buttons * m.buttonWidth + (m.buttons - 1) * gap;
    const int g = m.iconWidth + gap + m.messageWidth;
    l.clientWidth = std::max(std::max(f, g) + 2 * margin, m.titleWidth);
    int left = (l.clientWidth - f) / 2;
    for (int k = 0; k < m.buttons; ++k) {
        l.buttonLeft.push_back(left);
        left += m.buttonWidth + gap;
    }
    const int h = std::max(m.messageHeight, m.iconHeight);
    l.iconLeft = (l.clientWidth - g) / 2;
    l.iconTop = (h - m.iconHeight) / 2 + top;
    l.messageLeft = l.iconLeft + m.iconWidth + gap;
    l.messageTop = (h - m.messageHeight) / 2 + top;
    // The 40 is the top offset of 24 plus 16 of space: with h = 32 the upper row ends at 56 and
    // the buttons start at 72.
    l.buttonTop = h + 40;
    l.clientHeight = (m.checkBox ? m.checkBoxHeight : 0) + l.buttonTop + m.buttonHeight + margin;
    l.checkBoxLeft = gap;
    l.checkBoxTop = l.buttonTop + m.buttonHeight + gap;
    return l;
}

int shownButtons(int captions, int results)
{
    return std::max(0, std::min({ captions, results, 8 }));
}

int defaultButtonIndex(int dflt, int n)
{
    return dflt >= 0 && dflt < n ? dflt : 0;
}

int cancelButtonIndex(const std::vector<std::string>& captions, int n, const std::string& cancel, const std::string& no)
{
    n = std::min(n, int(captions.size()));
    // The wanted text is the outer loop, so a cancel caption wins even when a no caption stands
    // before it.
    for (const std::string* wanted : { &cancel, &no })
        for (int k = 0; k < n; ++k)
            if (captions[size_t(k)] == *wanted)
                return k;
    return n == 1 ? 0 : -1;
}

WindowPoint centredOn(int left, int top, int width, int height, int w, int h)
{
    return { left + width / 2 - w / 2, top + height / 2 - h / 2 };
}
