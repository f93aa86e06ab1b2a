// The run's files beside the pages: the style sheet from its template, the
// removal of an earlier run's files, the scripts, the flags and the pictures.

#include "competition/competition.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "platform/folders.h"
#include "platform/tempfile.h"
#include "records/individual.h"
#include "records/player.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fnmatch.h>
#include <strings.h>

namespace fs = std::filesystem;

namespace {

// The picture files of the site, by picture format 1..6.
constexpr const char* kPictureExtensions[] = { "jpg", "bmp", "png", "gif", "tif", "ico" };

// Keeps only the last path component, so "/opt/flags/nl.png" gives "nl.png". Flags use this name
// both in the page's link and as the name they are published under.
std::string fileName(const std::string& path)
{
    return fs::path(path).filename().string();
}

// A plain copy over the target, which is replaced whole as a page is. A
// copy that cannot be made raises FileError naming the file, as a page that
// cannot be written does: the site would lack the file or keep an old one.
void copyOver(const std::string& source, const std::string& target)
{
    // The source is tested first so that an unreadable source is reported under its own name. Any
    // error left over from the copy is then blamed on the target.
    if (const int err = folders::fileReadError(source))
        throw FileError("Cannot open file \"" + source + "\": " + std::strerror(err));
    if (const int err = platform::copyFileWhole(source, target, false))
        throw FileError("Cannot write file \"" + target + "\": " + std::strerror(err));
}

} // namespace

// The source is sought in three places: the configured directory, the program's CSS directory
// under the same name, and last CSS/ovrando.css. Whichever is found, the target keeps the name
// from styleSheetName(), so the fallback's content is stored under the chosen sheet's name.
void WebSiteGenerator::generateStyleSheet()
{
    const std::string name = styleSheetName();
    std::string source;
    if (!values.StyleSheetSrcPath.empty())
        source = folders::joinPath(values.StyleSheetSrcPath, name);
    if (source.empty() || !folders::fileExists(source))
        source = folders::joinPath(programFolder, "CSS/" + name);
    if (!folders::fileExists(source))
        source = folders::joinPath(programFolder, "CSS/ovrando.css");
    const std::string target = folders::joinPath(values.baseDirectory, name);
    // Both tests must precede the copy. An existing target is kept unless OverwriteStyleSheet is
    // set, and it is still published when no source exists; the warning is left for the case where
    // neither file is there.
    const bool haveTarget = folders::fileExists(target);
    const bool haveSource = folders::fileExists(source);
    if (haveSource && (!haveTarget || values.OverwriteStyleSheet))
        copyOver(source, target);
    if (haveTarget || haveSource)
        PublishFile(target, name, values.OverwriteStyleSheet);
    else
        DialogForm->runWarning(texts.noStyleSheet);
}

// Deletes matching files directly in one directory; subdirectories are neither entered nor
// removed. An empty path means the current directory. A directory that cannot be opened sets ec
// and gives an empty loop, and a file that cannot be removed is passed over.
void WebSiteGenerator::deleteLocal(const std::string& path, const std::string& pattern)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.empty() ? "." : path, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(ec) && fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            fs::remove(entry.path(), ec);
    }
}

void WebSiteGenerator::deleteExistingHtml()
{
    // The session answers nothing back: a failed remote delete leaves the
    // old page to be overwritten or to stay.
    if (doPublish() && conn->isActive())
        conn->ftpMDelete("*.html");
    // The local files go whether or not the site is being published.
    deleteLocal(values.baseDirectory, "*.html");
}

// The remote pattern carries no directory, so the remote delete works in the directory the session
// stands in, while the local one names baseDirectory.
void WebSiteGenerator::deleteExistingGames()
{
    for (const char* pattern : { "*.pgn", "*.pdn" }) {
        if (doPublish() && conn->isActive())
            conn->ftpMDelete(pattern);
        deleteLocal(values.baseDirectory, pattern);
    }
}

void WebSiteGenerator::deleteExistingPictures()
{
    // The session has to enter Pictures before the loop, since the remote patterns are bare. The
    // matching ".." at the end brings it back for whatever is sent next.
    goRemote("Pictures");
    const std::string local = folders::joinPath(values.baseDirectory, "Pictures");
    for (const char* ext : kPictureExtensions) {
        const std::string pattern = std::string("*.") + ext;
        if (doPublish() && conn->isActive())
            conn->ftpMDelete(pattern);
        deleteLocal(local, pattern);
    }
    goRemote("..");
}

// Gives the progress total for publishWebItems: one per viewer file plus one for vertical.js. Four
// viewer files with Style2 make 5; no viewer and another text style make 0. The conditions here
// and there must stay the same, or the total no longer fits the files sent.
int WebSiteGenerator::countWebItems(const WebViewer* viewer) const
{
    const bool vertical
        = values.VerticalText == int(VerticalText::Style1) || values.VerticalText == int(VerticalText::Style2);
    return (viewer ? int(viewer->Files.size()) : 0) + (vertical ? 1 : 0);
}

void WebSiteGenerator::publishWebItems(const WebViewer* viewer, int count)
{
    progress->setTarget(texts.progressWebItemsText, count);
    // With nothing to send, the remote directory is left alone.
    if (count == 0)
        return;
    goRemote("Script");
    if (values.VerticalText == int(VerticalText::Style1) || values.VerticalText == int(VerticalText::Style2))
        publishWebFile(folders::joinPath(programFolder, "Script"), "Script", "vertical.js");
    if (viewer) {
        // The viewer's files lie one level below Script. This level has its own ".." inside the
        // block, so the last ".." leaves Script whether or not there was a viewer.
        goRemote(ViewerDir);
        for (const WebViewerFile& f : viewer->Files)
            publishWebFile(viewer->ViewerPath, "Script/" + ViewerDir, f.filename);
        goRemote("..");
    }
    goRemote("..");
}

void WebSiteGenerator::publishWebFile(
    const std::string& sourcedir, const std::string& targetdir, const std::string& filename)
{
    // The loop in publishWebItems does not test for an abort itself; after one, its remaining
    // calls end here and its remote directory changes still balance.
    if (processAbort)
        return;
    const std::string source = folders::joinPath(sourcedir, filename);
    const std::string target = folders::joinPath(folders::joinPath(values.baseDirectory, targetdir), filename);
    folders::createDirs(folders::dirName(target));
    if (folders::fileExists(source))
        copyOver(source, target);
    // A missing source is no error: a copy from an earlier run is published instead, and with
    // neither file the item is skipped.
    if (folders::fileExists(target))
        PublishFile(target, filename);
}

// Returns the flag's address relative to the site, such as "Flags/nl.png", and has the file copied
// and listed for publishFlags as a side effect. The result is empty, and nothing is listed, for a
// null participant or one without a flag.
std::string WebSiteGenerator::getPlayerFlag(const Rated* participant)
{
    if (!participant)
        return {};
    const std::string source = participant->getFlag();
    if (source.empty())
        return {};
    const std::string name = fileName(source);
    addFlagToList(source, folders::joinPath(values.baseDirectory, "Flags/" + name));
    return "Flags/" + name;
}

void WebSiteGenerator::addFlagToList(const std::string& source, const std::string& target)
{
    // Many participants share a flag, so a target already listed, compared without regard to case,
    // is not copied again.
    const auto same = [&target](const std::string& f) { return strcasecmp(f.c_str(), target.c_str()) == 0; };
    if (std::any_of(Flags.begin(), Flags.end(), same))
        return;
    folders::createDirs(folders::dirName(target));
    // Listed before the copy is tried, so a flag that fails is not tried again for each further
    // participant.
    Flags.push_back(target);
    // A page that shows the flag is being written: a copy that fails is
    // raised when the flags' turn comes (publishFlags), so that the page is
    // finished whole.
    try {
        copyOver(source, target);
    } catch (const FileError& e) {
        // Only the first failure is kept for the later report.
        if (flagFailure.empty())
            flagFailure = e.what();
    }
}

// Must run after the pages, because writing them is what fills Flags. A copy failure kept by
// addFlagToList is raised here before any flag is sent.
void WebSiteGenerator::publishFlags()
{
    if (!flagFailure.empty())
        throw FileError(flagFailure);
    if (Flags.empty())
        return;
    progress->setTarget(texts.progressFlagsText, int(Flags.size()));
    goRemote("Flags");
    for (const std::string& flag : Flags) {
        // Leaves the loop rather than the method, so that the ".." below still runs.
        if (processAbort)
            break;
        if (folders::fileExists(flag))
            PublishFile(flag, fileName(flag), values.OverwritePictures);
    }
    goRemote("..");
}

// The logo depends on useLogo() and the other pictures on AddImage, so either can be published
// without the other. With a logo, both default pictures and 10 from countImages the total is 13;
// at zero neither the directory nor the remote session is touched.
void WebSiteGenerator::publishPictures()
{
    const bool withPictures = values.AddImage;
    const bool withLogo = useLogo();
    int count = 0;
    if (withPictures)
        count = comp.countImages(true) + (defaultBoy.format != PictureWrapper::NONE ? 1 : 0)
            + (defaultGirl.format != PictureWrapper::NONE ? 1 : 0);
    if (withLogo)
        ++count;
    if (count <= 0)
        return;
    folders::createDirs(folders::joinPath(values.baseDirectory, "Pictures"));
    progress->setTarget(texts.progressPicturesText, count);
    goRemote("Pictures");
    if (withLogo)
        publishPicture(comp.pict, CompPictURL());
    if (withPictures) {
        publishPicture(defaultBoy, "DefaultBoy.jpg");
        publishPicture(defaultGirl, "DefaultGirl.jpg");
        for (const auto& grp : comp.groups)
            for (int p = 0; p < grp->nrplayers(); ++p) {
                Player& pl = *grp->player(p);
                publishPicture(pl.pict, playerPictURL(pl, *grp, p));
                // An individual's name is built from the player's position p and its own position
                // i. pictureTag builds its link from the same pair, so a change to the numbering
                // has to be made in both.
                for (int i = 0; i < pl.nrIndividuals(); ++i)
                    publishPicture(pl.individual(i)->pict, playerPictURL(*pl.individual(i), *grp, p, i));
            }
    }
    goRemote("..");
}

void WebSiteGenerator::publishPicture(PictureWrapper& pict, const std::string& name)
{
    // Absent pictures are filtered here, which lets publishPictures pass every record without
    // testing it. The same test ends the work after an abort.
    if (pict.format == PictureWrapper::NONE || processAbort)
        return;
    const std::string local = folders::joinPath(values.baseDirectory, "Pictures/" + name);
    // An existing local picture is rewritten only with OverwritePictures, but it is handed to
    // PublishFile in either case.
    if (values.OverwritePictures || !folders::fileExists(local))
        pict.writeToFile(local, false);
    PublishFile(local, name, values.OverwritePictures);
}
