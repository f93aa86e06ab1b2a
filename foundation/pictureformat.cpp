/*
 * Measures a picture against the limits of a TPictureFormat and, when one is broken, lets the user
 * decide whether to load it. The dialog's texts can be read and replaced by number. PictureFormat
 * is null outside the span between initPictureUnit and finalizePictureUnit.
 */
#include "foundation/pictureformat.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/picturewrapper.h"
#include "platform/imaging.h"

#include <iterator>
#include <memory>

namespace {

std::unique_ptr<TPictureFormat> thePictureFormat;

} // namespace

TPictureFormat* PictureFormat = nullptr;

int TPictureFormat::check(const PictureWrapper& p) const
{
    int width = 0;
    int height = 0;
    if (!p.getSize(width, height)) {
        DialogForm->runWarning(txtNoImage);
        return NO_PICTURE;
    }
    // Without a codec the limits are not applied: a picture whose size can be read is accepted
    // unasked.
    if (!imaging::imageCodec())
        return ACCEPT;

    std::string message;
    // Only the first broken limit is named, height before width before ratio. The ratio is taken
    // both ways in double, so 200 by 300 counts as 1.5 just like 300 by 200.
    if (height > maxHeight)
        message = formatText(txtTooHigh, maxHeight);
    else if (height < minHeight)
        message = formatText(txtTooLow, minHeight);
    else if (width > maxWidth)
        message = formatText(txtTooWide, maxWidth);
    else if (width < minWidth)
        message = formatText(txtTooNarrow, minWidth);
    else if (double(width) / height > maxRatio || double(height) / width > maxRatio)
        message = formatText(txtRatio, maxRatio);
    else
        return ACCEPT;

    message += "\n" + txtLoadAnyway;
    const TDialogForm& d = *DialogForm;
    SizeAnswer answer;
    // Tested afresh, not by the message: a picture both too low and too wide is reported as too
    // low, yet can be resized.
    if (height > maxHeight || width > maxWidth)
        answer = DialogForm->run("WD_QUESTION", d.txtQuestion, message, { d.txtYes, txtResize, d.txtNo },
            { SizeAnswer::Yes, SizeAnswer::Resize, SizeAnswer::No }, SizeAnswer::Yes);
    else
        answer = DialogForm->run("WD_QUESTION", d.txtQuestion, message, { d.txtYes, d.txtNo },
            { SizeAnswer::Yes, SizeAnswer::No }, SizeAnswer::Yes);
    if (answer == SizeAnswer::Yes)
        return ACCEPT;
    if (answer == SizeAnswer::Resize)
        return ACCEPT_RESIZED;
    return REJECTED;
}

namespace {

// The text field with that number of f (const or not); nullptr for any other number.
template <class Format> auto textField(Format& f, int number) -> decltype(&f.txtTooWide)
{
    // The order here fixes the numbers: txtTooLow is FIRST_TEXT_NUMBER + 3, and an entry put in
    // between would shift those behind it.
    decltype(&f.txtTooWide) const texts[] = { &f.txtTooWide, &f.txtTooNarrow, &f.txtTooHigh, &f.txtTooLow, &f.txtRatio,
        &f.txtNoImage, &f.txtLoadAnyway, &f.txtResize };
    const int i = number - TPictureFormat::FIRST_TEXT_NUMBER;
    return i < 0 || i >= int(std::size(texts)) ? nullptr : texts[i];
}

} // namespace

const std::string* TPictureFormat::text(int number) const
{
    return textField(*this, number);
}

bool TPictureFormat::setText(int number, const std::string& text)
{
    std::string* const field = textField(*this, number);
    if (!field)
        return false;
    *field = text;
    return true;
}

void initPictureUnit()
{
    thePictureFormat = std::make_unique<TPictureFormat>();
    PictureFormat = thePictureFormat.get();
}

void finalizePictureUnit()
{
    // Cleared first, so the global pointer never refers to a destroyed object.
    PictureFormat = nullptr;
    thePictureFormat.reset();
}
