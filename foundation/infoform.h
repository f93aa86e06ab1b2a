#pragma once

#include "foundation/dialogform.h"

#include <optional>
#include <string>
#include <vector>

// The information window: a caption over a list of text lines, shown modally
// (the errors a consistency check found, the lists of unfinished games). The
// core fills and shows it through InfoForm; the window implementation
// overrides showModal. With no window, or while the message dialog is not
// shown (console script mode, DialogForm->showDialogForm off), display
// answers Cancel at once and shows nothing.
class TInfoForm
{
public:
    TInfoForm();
    virtual ~TInfoForm();
    TInfoForm(const TInfoForm&) = delete;
    TInfoForm& operator=(const TInfoForm&) = delete;

    // Replaces the caption and the lines shown by the next display.
    void setContents(const std::string& caption, const std::vector<std::string>& lines);
    // Shows the contents. With allowCont the OK button reads "continue" and
    // a cancel button is offered. Answers Ok for OK or continue, Cancel for
    // cancel (also when nothing could be shown).
    // The window's own size (the one it had, or the user gave it, last).
    Answer display(bool allowCont);
    // The same, width by height pixels for this display only: the next
    // display without a size opens at the window's own size again.
    Answer display(int width, int height, bool allowCont = false);

    // Test hook: the next display answers `answer` without showing.
    void setNextAnswer(Answer answer);

    // The contents last set, for the window and for tests.
    std::string caption;
    std::vector<std::string> lines;
    int displays = 0; // how often display was called, for tests
    // The size the display running (or the last one) asked for, in pixels;
    // 0: the window's own. Set by display.
    int width = 0;
    int height = 0;

protected:
    // Shows the window modally and answers Ok or Cancel; nothing when there
    // is no window to show it in.
    virtual std::optional<Answer> showModal(bool allowCont);

private:
    std::optional<Answer> nextAnswer;
};

// The program's information window (never null): a form without a window
// until the shell installs its own.
extern TInfoForm* InfoForm;
