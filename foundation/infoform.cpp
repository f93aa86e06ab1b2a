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

void TInfoForm::setNextAnswer(int result)
{
    hasNextAnswer = true;
    nextAnswer = result;
}

int TInfoForm::showModal(bool)
{
    return -1;
}

int TInfoForm::display(bool allowCont)
{
    return display(0, 0, allowCont);
}

int TInfoForm::display(int askedWidth, int askedHeight, bool allowCont)
{
    width = askedWidth;
    height = askedHeight;
    ++displays;
    if (hasNextAnswer) {
        hasNextAnswer = false;
        return nextAnswer;
    }
    if (!DialogForm->showDialogForm)
        return 2;
    const int result = showModal(allowCont);
    return result >= 0 ? result : 2;
}
