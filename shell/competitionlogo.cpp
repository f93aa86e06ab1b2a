/*
 * Runs the four logo buttons on a competition's picture and keeps the page's control states in
 * step. button() picks the operation by name; loading and refreshing meet in readInto, which
 * replaces the logo and redraws through updatePicture, while dropping redraws directly. No
 * operation calls enableButtons, so the caller must do that after a change. The state map is held
 * by reference and has to outlive this object.
 */
#include "shell/competitionlogo.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/picturewrapper.h"
#include "platform/folders.h"
#include "texts/localtexts.h"

#include <iterator>

namespace {

// The file name without its folder.
std::string bareFileName(const std::string& fn)
{
    // "/a/b/logo.png" has its last slash at 4, so the name starts at 5: "logo.png". A name without
    // a slash comes back whole.
    const size_t slash = fn.rfind('/');
    return slash == std::string::npos ? fn : fn.substr(slash + 1);
}

bool hasFolder(const std::string& dir)
{
    return !dir.empty() && folders::dirExists(dir);
}

// The order matters: enableButtons pairs these with its flags by position.
constexpr ControlName logoButtons[] = { LogoControl::PictureLoadBtn, LogoControl::PictureSaveBtn,
    LogoControl::PictureDropBtn, LogoControl::PictureRefreshBtn };

} // namespace

CompetitionLogo::CompetitionLogo(ControlStates& controls)
    : controls(controls)
{
}

void CompetitionLogo::addControls()
{
    for (const ControlName name : logoButtons) {
        // A state already in the map is kept untouched; the kind is set only on a new one.
        const auto [it, added] = controls.try_emplace(name.text);
        if (added)
            it->second.kind = name.kind;
    }
    const auto [it, added] = controls.try_emplace(LogoControl::PicturePanel.text);
    if (added)
        it->second.kind = LogoControl::PicturePanel.kind;
}

bool CompetitionLogo::readInto(Competition& c, const std::string& fn, int fmt)
{
    // Read into a picture of its own first, so that a file that cannot be
    // read leaves the logo as it was.
    PictureWrapper read;
    try {
        read.readFromFile(fn, fmt);
    } catch (const FileError& e) {
        DialogForm->runError(e.what());
        return false;
    }
    // Reached only after a complete read. Only FileError is turned into a message; other
    // exceptions go on to the caller.
    c.setLogo(read);
    updatePicture(c);
    return true;
}

void CompetitionLogo::loadPicture(Competition& c)
{
    const PictureWrapper& p = c.pict;
    openState.filter = PictureWrapper::formatstr(-1);
    if (!p.filename.empty() && folders::fileExists(p.filename)) {
        openState.fileName = p.filename;
        const std::string dir = folders::dirName(p.filename);
        if (hasFolder(dir)) {
            openState.initialDir = dir;
            openState.fileName = bareFileName(p.filename);
        }
        // The format number doubles as the filter position, counted from 1, so the filter chosen
        // is passed to readInto as the format.
        if (p.format > PictureWrapper::NONE)
            openState.filterIndex = p.format;
    } else if (const std::string dir = folders::dirName(c.filename); hasFolder(dir)) {
        openState.initialDir = dir;
    }
    if (!openDialog || !openDialog(openState))
        return;
    readInto(c, openState.fileName, openState.filterIndex);
}

void CompetitionLogo::savePicture(Competition& c)
{
    PictureWrapper& p = c.pict;
    saveState.filter = PictureWrapper::formatstr(p.format);
    saveState.filterIndex = 1;
    saveState.defaultExt = PictureWrapper::extension(p.format);
    if (!p.filename.empty()) {
        const std::string dir = folders::dirName(p.filename);
        // Falls back to the competition file's folder when the logo's own folder is gone.
        saveState.initialDir = hasFolder(dir) ? dir : folders::dirName(c.filename);
        saveState.fileName = bareFileName(p.filename);
    }
    if (p.format == PictureWrapper::NONE)
        return;
    if (!saveDialog || !saveDialog(saveState))
        return;
    try {
        p.writeToFile(saveState.fileName, true);
    } catch (const FileError& e) {
        DialogForm->runError(e.what());
    }
}

void CompetitionLogo::disposePicture(Competition& c)
{
    c.removeLogo();
    updatePicture(c);
}

void CompetitionLogo::refreshPicture(Competition& c)
{
    const PictureWrapper& p = c.pict;
    if (p.filename.empty() || !folders::fileExists(p.filename))
        return;
    // A copy: reading replaces the logo the name belongs to.
    const std::string fn = p.filename;
    // The format is passed by value, so replacing the logo does not disturb it.
    readInto(c, fn, p.format);
}

bool CompetitionLogo::button(Competition& c, const std::string& name)
{
    if (name == LogoControl::PictureLoadBtn)
        loadPicture(c);
    else if (name == LogoControl::PictureSaveBtn)
        savePicture(c);
    else if (name == LogoControl::PictureDropBtn)
        disposePicture(c);
    else if (name == LogoControl::PictureRefreshBtn)
        refreshPicture(c);
    else
        return false;
    // True means the name was known, not that the operation succeeded: a cancelled dialog also
    // ends here.
    return true;
}

void CompetitionLogo::updatePicture(const Competition& c)
{
    if (drawPicture)
        drawPicture(c.pict);
    // Indexing creates the panel if addControls has not run, hence the kind is set again.
    ControlState& panel = controls[LogoControl::PicturePanel];
    panel.kind = LogoControl::PicturePanel.kind;
    panel.text = c.pict.format != PictureWrapper::NONE ? std::string() : localTexts().noPictureCaption;
}

void CompetitionLogo::enableButtons(const Competition& c)
{
    const PictureWrapper& p = c.pict;
    const bool hasPicture = p.format != PictureWrapper::NONE;
    // In the order of logoButtons: a picture without a file name gives true, true, true, false.
    const bool enabled[]
        = { true, hasPicture, hasPicture, hasPicture && !p.filename.empty() && folders::fileExists(p.filename) };
    for (size_t k = 0; k < std::size(logoButtons); ++k) {
        ControlState& b = controls[logoButtons[k]];
        b.kind = logoButtons[k].kind;
        b.enabled = enabled[k];
    }
}
