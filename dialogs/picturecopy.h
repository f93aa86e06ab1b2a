#pragma once

#include "forms/bindingrow.h"
#include "forms/dialogcontrols.h"
#include "foundation/picturewrapper.h"

#include <functional>
#include <string>
#include <vector>

// The picture page of the participant and team-member dialogs: the dialog's
// working copy of the record's picture, the panel (caption "No picture"
// while there is none) and the four buttons. Load, Save, Drop and Refresh act
// on the working copy only; the dialog's store copies it into the record.
class PictureCopy
{
public:
    static constexpr ControlName PicturePanel { "PicturePanel", ControlKind::Label };
    static constexpr ControlName PictureLoadBtn { "PictureLoadBtn", ControlKind::Button };
    static constexpr ControlName PictureSaveBtn { "PictureSaveBtn", ControlKind::Button };
    static constexpr ControlName PictureDropBtn { "PictureDropBtn", ControlKind::Button };
    static constexpr ControlName PictureRefreshBtn { "PictureRefreshBtn", ControlKind::Button };

    // The page's rows of a dialog editing records R, on page `page`.
    template <class R> static std::vector<DialogRow<R>> pageRows(const char* page)
    {
        return {
            dialogrows::field<R>(page, PicturePanel, "", {}),
            dialogrows::field<R>(page, PictureLoadBtn, "Load", {}),
            dialogrows::field<R>(page, PictureSaveBtn, "Save", {}),
            dialogrows::field<R>(page, PictureDropBtn, "Drop", {}),
            dialogrows::field<R>(page, PictureRefreshBtn, "Refresh", {}),
        };
    }

    // The working copy made from the record's picture (null: none), and the
    // panel's caption set.
    void load(DialogControls& controls, const PictureWrapper* pict);
    // A click on one of the four buttons is done (true), any other is not
    // ours (false). Load starts at the current picture's file and format and
    // replaces the working copy when the recommended limits accept the file
    // (shrunk when the user chooses so); Save writes the bytes under the file
    // chosen and remembers its name; Drop clears the working copy; Refresh
    // reads the picture's file again with the same check.
    bool clicked(DialogControls& controls, const std::string& name);
    // Load always; Save and Drop with a picture; Refresh when the picture's
    // file exists.
    void enable(DialogControls& controls) const;
    // Whether the working copy differs from the stored picture (format,
    // file name or bytes).
    bool differs(const PictureWrapper& stored) const;
    // The working copy written into stored; true when it differed.
    bool storeInto(PictureWrapper& stored) const;
    bool present() const
    {
        return pictwr.format != PictureWrapper::NONE;
    }

    // The file dialogs (the window's): true with the file chosen (and, when
    // opening, the format of the filter chosen, 1..6).
    std::function<bool(const PictureWrapper& current, std::string& file, int& format)> openPictureFile;
    std::function<bool(const PictureWrapper& current, std::string& file)> savePictureFile;

    PictureWrapper pictwr; // the working copy
    std::string noPictureCaption = "No picture";

private:
    // The file read into the working copy in that format when the
    // recommended limits accept it; a file that cannot be read or is turned
    // down leaves the working copy as it was.
    void takeFile(const std::string& file, int format);
    void showCaption(DialogControls& controls) const;
};
