#pragma once

#include "forms/dialogcontrols.h"
#include "reports/reportfrontend.h"

#include <functional>
#include <string>

class Competition;
class PictureWrapper;

// The page's controls by name, for its code, its window and the tests.
struct LogoControl
{
    static constexpr ControlName PictureLoadBtn { "PictureLoadBtn", ControlKind::Button };
    static constexpr ControlName PictureSaveBtn { "PictureSaveBtn", ControlKind::Button };
    static constexpr ControlName PictureDropBtn { "PictureDropBtn", ControlKind::Button };
    static constexpr ControlName PictureRefreshBtn { "PictureRefreshBtn", ControlKind::Button };
    static constexpr ControlName PicturePanel { "PicturePanel", ControlKind::Label };
};

// The "Logo" page of the Competition tab without its widgets: the
// competition's logo (its `pict`) loaded from a file, saved to one, dropped
// or read again from the file it came from. The page's controls are states
// in a ControlStates map: the buttons PictureLoadBtn, PictureSaveBtn,
// PictureDropBtn and PictureRefreshBtn, and the panel PicturePanel, whose
// caption is the main window's text noPictureCaption ("No picture") while
// there is none. The picture itself is drawn by the window (drawPicture).
//
// The open and save dialogs keep their state (folder, name, filter) between
// uses, as the window's general file dialogs do. A file that cannot be read
// or written is reported through DialogForm and changes nothing.
class CompetitionLogo
{
public:
    explicit CompetitionLogo(ControlStates& controls);

    // --- hooks to the window; each may be empty (a dialog then counts as
    // cancelled)
    // The file dialogs: shown with the state given; true on OK with the
    // chosen full file name and filter position (from 1) left in the state.
    std::function<bool(SaveDialogState&)> openDialog;
    std::function<bool(SaveDialogState&)> saveDialog;
    // Draws the picture (nothing for format 0) into the page's image.
    std::function<void(const PictureWrapper&)> drawPicture;

    // Makes the page's controls that `controls` lacks.
    void addControls();

    // --- the buttons
    // The open dialog offers every picture format, starting at the logo's
    // file when that exists, else in the competition file's folder; the file
    // chosen becomes the logo in the format of the filter chosen.
    void loadPicture(Competition& c);
    // The save dialog offers the logo's own format with its extension and
    // starts at the logo's file name; the logo is written to the file chosen,
    // which it then names. Nothing without a picture.
    void savePicture(Competition& c);
    // The logo dropped.
    void disposePicture(Competition& c);
    // The logo read again from its file in its own format; nothing when it
    // has no file or the file is gone.
    void refreshPicture(Competition& c);
    // Runs the operation of button `name`; false for any other name.
    bool button(Competition& c, const std::string& name);

    // Draws the logo and sets the panel's caption.
    void updatePicture(const Competition& c);
    // Load always; save and drop with a picture; reload with a picture whose
    // file exists.
    void enableButtons(const Competition& c);

    // The dialogs' state as the last use left it.
    SaveDialogState openState;
    SaveDialogState saveState;

private:
    // Reads fn in format fmt into the competition's logo; false, with the
    // reason shown, when it cannot be read.
    bool readInto(Competition& c, const std::string& fn, int fmt);

    ControlStates& controls;
};
