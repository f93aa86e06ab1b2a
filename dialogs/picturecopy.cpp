/*
 * Keeps a working copy of a record's picture while a dialog is open and carries out the picture
 * buttons on it. The usual course is load, then clicked and enable as the user acts, then
 * storeInto, which writes only when something differs. Loading and refreshing share takeFile,
 * which reads and checks a file before it touches the copy.
 */
#include "dialogs/picturecopy.h"

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/pictureformat.h"
#include "platform/folders.h"

#include <algorithm>

void PictureCopy::load(DialogControls& controls, const PictureWrapper* pict)
{
    if (pict)
        pictwr.copyfrom(*pict);
    else
        pictwr.clear();
    showCaption(controls);
}

bool PictureCopy::clicked(DialogControls& controls, const std::string& name)
{
    if (name == PictureLoadBtn) {
        std::string file;
        int format = pictwr.format;
        if (openPictureFile && openPictureFile(pictwr, file, format))
            takeFile(file, format);
    } else if (name == PictureSaveBtn) {
        std::string file;
        if (present() && savePictureFile && savePictureFile(pictwr, file)) {
            try {
                pictwr.writeToFile(file, true);
            } catch (const FileError& e) {
                DialogForm->runError(e.what());
            }
        }
    } else if (name == PictureDropBtn)
        pictwr.clear();
    else if (name == PictureRefreshBtn) {
        if (!pictwr.filename.empty() && folders::fileExists(pictwr.filename)) {
            // Copied first because takeFile replaces pictwr, and a reference to its filename would
            // change with it.
            const std::string file = pictwr.filename;
            takeFile(file, pictwr.format);
        }
    } else
        return false;
    // Reached after each of the four buttons, even when a file dialog was cancelled or a file
    // failed; the caption is then just written again.
    showCaption(controls);
    return true;
}

void PictureCopy::takeFile(const std::string& file, int format)
{
    PictureWrapper read;
    try {
        read.readFromFile(file, format);
    } catch (const FileError& e) {
        DialogForm->runError(e.what());
        return;
    }
    // Without a PictureFormat object a file that could be read is accepted as it is.
    // ACCEPT_RESIZED can come only from check, so the pointer is set where the limits are read
    // below.
    const int verdict = PictureFormat ? PictureFormat->check(read) : TPictureFormat::ACCEPT;
    if (verdict == TPictureFormat::ACCEPT_RESIZED)
        read.resize(PictureFormat->maxWidth, PictureFormat->maxHeight);
    else if (verdict != TPictureFormat::ACCEPT)
        return;
    pictwr.copyfrom(read);
}

void PictureCopy::showCaption(DialogControls& controls) const
{
    controls.setText(PicturePanel, present() ? std::string() : noPictureCaption);
}

void PictureCopy::enable(DialogControls& controls) const
{
    controls.enable(PictureLoadBtn, true);
    controls.enable(PictureSaveBtn, present());
    controls.enable(PictureDropBtn, present());
    controls.enable(PictureRefreshBtn, !pictwr.filename.empty() && folders::fileExists(pictwr.filename));
}

bool PictureCopy::differs(const PictureWrapper& stored) const
{
    // Equal sizes must be established here, because the byte comparison below reads both buffers
    // over the length of stored. Two pictures without bytes skip that comparison and count as
    // equal.
    if (stored.format != pictwr.format || stored.filename != pictwr.filename || stored.size() != pictwr.size())
        return true;
    return stored.size() > 0 && !std::equal(stored.bytes(), stored.bytes() + stored.size(), pictwr.bytes());
}

bool PictureCopy::storeInto(PictureWrapper& stored) const
{
    if (!differs(stored))
        return false;
    stored.copyfrom(pictwr);
    return true;
}
