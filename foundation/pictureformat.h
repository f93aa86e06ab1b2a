#pragma once

#include <string>

class PictureWrapper;

// The recommended size of a participant's photo, and the question asked when
// a loaded photo lies outside it. Its eight texts are replaced from the
// language file by their text numbers (setText).
class TPictureFormat
{
public:
    // Results of check().
    enum CheckResult : int
    {
        NO_PICTURE = 0, // no usable picture ("No image" was shown)
        REJECTED = 1, // the user does not want it
        ACCEPT = 2, // within the limits, or kept as it is
        ACCEPT_RESIZED = 3, // to be shrunk by the caller: resize(maxWidth, maxHeight)
    };
    // The answers of check's question.
    enum class SizeAnswer
    {
        Resize = 1,
        No = 2,
        Yes = 6,
    };

    // Checks p against the limits. A picture without a format gives the
    // warning "No image" and NO_PICTURE. The first violated limit, in the
    // order height above maxHeight, height below minHeight, width above
    // maxWidth, width below minWidth, width/height or height/width above
    // maxRatio, is shown as a question: its message, a line break and "Load
    // this image anyway?", with the buttons Yes (ACCEPT), "Resize"
    // (ACCEPT_RESIZED; only for a picture too high or too wide) and No
    // (REJECTED); Yes is the default. With no image codec installed the size
    // cannot be measured: a picture with a format is accepted without a
    // question. A picture that cannot be decoded measures 0 x 0 (its error
    // was shown) and so falls below the minimum height.
    int check(const PictureWrapper& p) const;

    // Replaces the text with language-file number `number` (FIRST_TEXT_NUMBER
    // and the seven after it, in the order of the fields below) and returns
    // true; false, changing nothing, for any other number.
    bool setText(int number, const std::string& text);
    // The text with that number; nullptr for any other number.
    const std::string* text(int number) const;
    static constexpr int FIRST_TEXT_NUMBER = 7450;

    int maxHeight = 267; // pixels
    int maxWidth = 267;
    int minHeight = 16;
    int minWidth = 16;
    double maxRatio = 1.55;

    std::string txtTooWide = "Picture is wider than maximum recommended (%dpx)";
    std::string txtTooNarrow = "Picture is smaller than mimimum recommended (%dpx)";
    std::string txtTooHigh = "Picture is higher than maximum recommended (%dpx)";
    std::string txtTooLow = "Picture is lower than minimum recommended (%dpx)";
    std::string txtRatio = "Ratio (width/height) bigger than recommended (%.2f)";
    std::string txtNoImage = "No image";
    std::string txtLoadAnyway = "Load this image anyway?";
    std::string txtResize = "Resize";
};

// The one picture format; null until initPictureUnit and after
// finalizePictureUnit.
extern TPictureFormat* PictureFormat;

// Makes PictureFormat with its defaults and English texts (replacing any
// earlier one); called when the main window has been created, before the
// language file is read.
void initPictureUnit();
// Frees PictureFormat.
void finalizePictureUnit();
