/*
 * A display with a size does the work: it answers first from a queued answer, then with Cancel
 * while dialogs are off, and only then through the virtual showModal.
 */
#include "foundation/infoform.h"

#include "foundation/dialogform.h"

namespace {

TInfoForm consoleInfo;

} // namespace

TInfoForm* InfoForm = &consoleInfo;

TInfoForm::TInfoForm() = default;

TInfoForm::~TInfoForm() = default;

void TInfoForm::setContents(const std::string& newCaption, const std::vector<std::string>& newLines)
{
    caption = newCaption;
    lines = newLines;
}

void TInfoForm::setNextAnswer(Answer answer)
{
    nextAnswer = answer;
}

std::optional<Answer> TInfoForm::showModal(bool)
{
    return std::nullopt;
}

Answer TInfoForm::display(bool allowCont)
{
    // 0 by 0 also clears the size an earlier display left behind.
    return display(0, 0, allowCont);
}

Answer TInfoForm::display(int askedWidth, int askedHeight, bool allowCont)
{
    width = askedWidth;
    height = askedHeight;
    ++displays;
    if (nextAnswer) {
        // Copied out before the reset, so one queued answer serves one display.
        const Answer answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    if (!DialogForm->showDialogForm)
        return Answer::Cancel;
    return showModal(allowCont).value_or(Answer::Cancel);
}
