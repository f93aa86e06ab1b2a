#include "shell/maincommands.h"

#include "foundation/compression.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "pairing/extengine.h"
#include "platform/folders.h"
#include "platform/tempfile.h"
#include "reports/trfxreport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kTypeTrf = 7;
constexpr int kTypeTrfx = 8;

// The file types (1 to 8, as MainCommands::filterIndex; 0 for none of them)
// of a dialog filter's pairs in their order, known by their patterns
// ("*.obk" is a backup). The filters are catalogue texts that a language
// file rebuilds, so a type's place is read from the filter, never assumed.
std::vector<int> filterTypes(const std::string& filter)
{
    std::vector<int> types;
    std::string::size_type from = 0;
    for (bool pattern = false;; pattern = !pattern) {
        const std::string::size_type bar = filter.find('|', from);
        if (pattern) {
            const std::string part = filter.substr(from, bar == std::string::npos ? bar : bar - from);
            const auto ext = std::find_if(
                EXT_FILETYPES.begin(), EXT_FILETYPES.end(), [&part](const std::string& e) { return part == "*." + e; });
            types.push_back(ext == EXT_FILETYPES.end() ? 0 : int(ext - EXT_FILETYPES.begin()) + 1);
        }
        if (bar == std::string::npos)
            return types;
        from = bar + 1;
    }
}

// The file type of the pair at `position` (from 1) of `filter`; 0 when none.
int typeOfFilter(const std::string& filter, int position)
{
    const std::vector<int> types = filterTypes(filter);
    return position >= 1 && std::size_t(position) <= types.size() ? types[std::size_t(position) - 1] : 0;
}

// The position of file type `type`'s pair in `filter`; 0 when it has none.
int filterOfType(const std::string& filter, int type)
{
    const std::vector<int> types = filterTypes(filter);
    const auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? 0 : int(it - types.begin()) + 1;
}

// The filter shown for `fn`: its own file type's, else the first.
int filterOf(const std::string& filter, const std::string& fn)
{
    const int position = filterOfType(filter, MainCommands::filterIndex(fn, 1));
    return position > 0 ? position : 1;
}

std::string filePart(const std::string& fn)
{
    const size_t slash = fn.rfind('/');
    return slash == std::string::npos ? fn : fn.substr(slash + 1);
}

// Dialog name and folder from fn: the folder only when it exists.
void prepareDialog(SaveDialogState& state, const std::string& fn)
{
    state.fileName = MainCommands::stripCompExt(fn);
    const std::string dir = folders::dirName(fn);
    if (!dir.empty() && folders::dirExists(dir)) {
        state.initialDir = dir;
        state.fileName = filePart(state.fileName);
    }
}

// A hard link of src under the name dst, put in place by a rename so that an
// older dst stays until the link exists.
int linkFile(const std::string& src, const std::string& dst)
{
    platform::removeStaleLeftovers(dst);
    const std::string tmp = platform::pendingLinkName(dst);
    if (::link(src.c_str(), tmp.c_str()) != 0)
        return errno;
    if (std::rename(tmp.c_str(), dst.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return err;
    }
    // When dst already is a link of src (a save killed after its backup was
    // made), the rename leaves both names as they are.
    ::unlink(tmp.c_str());
    return 0;
}

} // namespace

MainCommands::MainCommands(MainWindowHooks h, const CompetitionDefaults& defaults)
    : hooks(std::move(h))
    , competitions(std::make_unique<CompetitionList>(defaults))
    , previousList(theCompetitionList)
    , previousCurrent(theCompetition)
{
    competitions->prepare = [this](Competition& c) { prepare(c); };
    competitions->selectComp = [this](Competition& c) { selectComp(c); };
    theCompetitionList = competitions.get();
    theCompetition = &competitions->addAndSelectComp();
    activateComp();
}

MainCommands::~MainCommands()
{
    theCompetition = nullptr;
    competitions.reset();
    theCompetitionList = previousList;
    theCompetition = previousCurrent;
}

void MainCommands::prepare(Competition& c)
{
    // Without them the colour optimisation and the Scheveningen boards of the
    // competition's rounds would silently do nothing.
    c.pairingServices = &pairingService;
    // canClose and save all save through the command, so that they get its
    // backup and its honest result.
    c.saveComp = [this](Competition& comp) {
        if (theCompetition != &comp)
            selectComp(comp);
        return SaveComp(comp.filename, SaveMode::Normal, false);
    };
    // A new competition shows its one group selected, as a file read shows
    // the group it was saved with: the players and rounds pages work on it
    // at once. A file read into the competition selects its own afterwards.
    selectSavedGroup(c);
    // The default Dutch engine is an outside program that may not be
    // installed: a new competition then pairs with the built-in engine of
    // the same rules, so that its first round can be paired as it is. A
    // file read into the competition brings its own engine.
    if (c.swissRtgAlg == DUTCH_JAVAFO2 && !dutchEngineInstalled(DUTCH_JAVAFO2))
        c.swissRtgAlg = DUTCH_OVRANDO17;
}

void MainCommands::refresh(RefreshMode mode)
{
    if (hooks.refresh)
        hooks.refresh(mode);
}

void MainCommands::updateList(MainList list, int idx)
{
    if (hooks.updateList)
        hooks.updateList(list, idx);
}

void MainCommands::selectComp(Competition& c)
{
    theCompetition = &c;
    activateComp();
    refresh(RefreshMode::Full);
}

void MainCommands::activateComp()
{
    Competition& c = current();
    c.updateLabels();
    c.updateRepresentations();
    if (hooks.activateComp)
        hooks.activateComp(c);
}

int MainCommands::filterIndex(const std::string& fn, int dflt)
{
    const int tp = theTools.determineType(fn, EXT_FILETYPES);
    return tp < 0 ? dflt : tp + 1;
}

std::string MainCommands::stripCompExt(const std::string& fn)
{
    return filterIndex(fn, 0) == 0 ? fn : theTools.stripExt(fn, EXT_FILETYPES);
}

void MainCommands::setInitialDirs(const std::string& fn)
{
    // Only the folders the user configured are made (the settings make them);
    // a folder gone since the file was read or written is not made again from
    // the file's name.
    const std::string dir = folders::dirName(fn);
    if (dir.empty() || !folders::dirExists(dir))
        return;
    openState.initialDir = dir;
    saveState.initialDir = dir;
}

// --- new, open, close

bool MainCommands::CloseHandleDirty(const std::string& question)
{
    return current().canClose(question);
}

void MainCommands::NewComp()
{
    const bool allowed = !theSettings->OneCompOpenAtStart || CloseHandleDirty(txt(TXT_SAVE_BEFORE_NEW));
    if (allowed) {
        const int unsaved = list().neverSavedComp(true);
        if (unsaved >= 0) {
            theCompetition = list().competition(unsaved);
        } else if (list().isFull()) {
            DialogForm->runMessage(txt(TXT_NO_SPACE_FOR_COMPETITION));
        } else {
            if (!theSettings->OneCompOpenAtStart || list().isEmpty())
                theCompetition = &list().addAndSelectComp();
            else
                theCompetition = &list().recreate(current().index);
        }
    }
    activateComp();
    refresh(RefreshMode::Full);
}

bool MainCommands::OpenComp(const std::string& fname, int kind)
{
    if (theSettings->OneCompOpenAtStart && !CloseHandleDirty(txt(TXT_SAVE_BEFORE_OPEN)))
        return false;
    std::string fn = fname;
    SaveMode mode = kind == 1 ? SaveMode::Template : SaveMode::Normal;
    if (kind != 4) {
        prepareDialog(openState, fn);
        openState.filter = txt(TXT_OPEN_COMP_FILTER);
        openState.filterIndex
            = kind == 1 ? std::max(filterOfType(openState.filter, 2), 1) : filterOf(openState.filter, fn);
        if (!hooks.openDialog || !hooks.openDialog(openState))
            return false;
        fn = openState.fileName;
        const int chosen = typeOfFilter(openState.filter, openState.filterIndex);
        if (chosen == kTypeTrf || chosen == kTypeTrfx)
            mode = SaveMode::Trf;
    } else {
        const int tp = filterIndex(fn, 1);
        mode = tp == kTypeTrf || tp == kTypeTrfx ? SaveMode::Trf : SaveMode::Normal;
    }

    int options = 0;
    int slot = list().findFile(folders::fullPath(fn));
    if (slot >= 0) {
        // No reads nothing: the competition that has the file, unsaved
        // changes and all, comes on screen.
        if (DialogForm->runYesNo(txt(TXT_ALREADY_OPEN_RELOAD), Answer::No) != Answer::Yes) {
            selectComp(*list().competition(slot));
            refresh(RefreshMode::Full);
            return false;
        }
    } else if (theSettings->OneCompOpenAtStart) {
        slot = current().index;
    } else if (mode == SaveMode::Trf && DialogForm->runYesNo(txt(TXT_ASK_IMPORT_TRF), Answer::No) == Answer::Yes) {
        options = 1;
        slot = current().index;
    } else {
        slot = list().neverSavedComp(false);
    }
    return OpenComp2(fn, mode, options, slot);
}

bool MainCommands::importComp(const std::string& fn, SaveMode mode)
{
    std::string name = fn;
    prepareDialog(openState, name);
    openState.filter = txt(TXT_OPEN_COMP_FILTER);
    openState.filterIndex = filterOf(openState.filter, name);
    if (!hooks.openDialog || !hooks.openDialog(openState))
        return false;
    return impComp(openState.fileName, mode);
}

bool MainCommands::impComp(const std::string& fname, SaveMode /*mode*/)
{
    if (!folders::fileExists(fname)) {
        DialogForm->runError(formatText(txt(TXT_DOES_NOT_EXIST), fname));
        return false;
    }
    Competition& c = current();
    c.readcomp(fname, SaveMode::SettingsImport);
    c.updateRepresentations();
    if (hooks.namesChanged)
        hooks.namesChanged();
    refresh(RefreshMode::Full);
    return true;
}

bool MainCommands::OpenComp2(const std::string& name, SaveMode mode, int options, int slot)
{
    if (!openComp3(name, mode, options, slot))
        return false;
    // The competition keeps the file by its full name, as the recent list
    // does: the same file is found open whatever name it is opened by.
    const std::string fn = folders::fullPath(name);
    Competition& c = current();
    selectLastRounds(c);
    switch (filterIndex(fn, -1)) {
    case 1:
    case 3:
        c.filename = fn;
        theSettings->addToRecent(fn);
        setInitialDirs(fn);
        if (hooks.namesChanged)
            hooks.namesChanged();
        break;
    case 5:
    case 6:
        // The save dialog then starts from the backup's own folder and name.
        c.filename = fn;
        c.nameKnown = false;
        break;
    case kTypeTrf:
    case kTypeTrfx:
        c.filename = stripCompExt(fn) + ".ovd";
        c.nameKnown = false;
        break;
    default:
        break;
    }
    activateComp();
    refresh(RefreshMode::Full);
    return true;
}

bool MainCommands::openComp3(const std::string& fn, SaveMode mode, int options, int slot)
{
    if (!folders::fileExists(fn)) {
        DialogForm->runError(formatText(txt(TXT_DOES_NOT_EXIST), fn));
        return false;
    }
    Competition* old = list().competition(slot);
    if (!old && list().isFull()) {
        DialogForm->runMessage(txt(TXT_NO_SPACE_FOR_COMPETITION));
        return false;
    }
    if (!old)
        slot = list().nrCompetitions();
    // The file is read into a competition of its own that takes the slot only
    // once the file was read: a refused file (cut short, not ours, a TRF
    // without players) leaves the open competitions, their names and so their
    // files as they were, and a later save cannot write an empty one over them.
    std::unique_ptr<Competition> read;
    if (old && (options & 1)) {
        // An import into the competition keeps its options and master data.
        read = old->duplicate();
        if (!read)
            return false;
        read->resetTRFImport();
    } else {
        read = list().makeEntry(slot);
    }
    Competition* previous = theCompetition;
    theCompetition = read.get();
    activateComp();
    const bool ok = mode == SaveMode::Trf ? importTRF(*read, fn, options) : read->readcomp(fn, mode);
    if (!ok) {
        // Activating the read competition let the window's lists go: they
        // show the current one again, as they did before the file was read.
        theCompetition = previous;
        activateComp();
        refresh(RefreshMode::Full);
        return false;
    }
    theCompetition = &list().replace(slot, std::move(read));
    selectSavedGroup(current());
    activateComp();
    return true;
}

void MainCommands::selectSavedGroup(Competition& c)
{
    const int g = c.actGroup >= 0 && c.actGroup < c.nrgroups() ? c.actGroup : c.nrgroups() > 0 ? 0 : -1;
    c.actGroup = g;
    c.selection.groupItem = c.selection.groupRow = g;
}

void MainCommands::selectLastRounds(Competition& c)
{
    for (const auto& g : c.groups)
        if (!g->round(g->actRound))
            g->actRound = g->nrrounds() - 1;
    const CompGroup* g = c.selectedGroup();
    c.selection.roundItem = c.selection.roundRow = g ? g->actRound : -1;
}

bool MainCommands::importTRF(Competition& c, const std::string& fn, int options)
{
    if (!c.readCompTRF(fn, (options & 1) ? std::set<int> { 1 } : std::set<int> {}))
        return false;
    // A file without a single player line is no tournament to go on with.
    if (c.groups.empty() || c.groups.front()->nrplayers() == 0) {
        DialogForm->runError(txt(TXT_INCORRECT_FILE_TYPE));
        return false;
    }
    return true;
}

bool MainCommands::CloseComp()
{
    if (!CloseHandleDirty(txt(TXT_SAVE_BEFORE_NEW)))
        return false;
    const int idx = current().index;
    list().removeCompetition(idx);
    if (list().isEmpty())
        theCompetition = &list().addAndSelectComp();
    else
        theCompetition = list().competition(std::min(idx, list().nrCompetitions() - 1));
    activateComp();
    refresh(RefreshMode::Full);
    return true;
}

bool MainCommands::SaveAllDirty()
{
    return !list().dirty() || list().saveAllDirty();
}

// --- save

bool MainCommands::saveDialog(std::string& fn, SaveMode& mode)
{
    const SaveMode called = mode;
    for (;;) {
        prepareDialog(saveState, fn);
        saveState.filter = txt(TXT_SAVE_COMP_FILTER);
        saveState.filterIndex = filterOf(saveState.filter, fn);
        if (!hooks.saveDialog || !hooks.saveDialog(saveState))
            return false;
        const int type = typeOfFilter(saveState.filter, saveState.filterIndex);
        // The template filters save a template, the TRF ones a TRF.
        mode = type == 2 || type == 4               ? SaveMode::Template
            : type == kTypeTrf || type == kTypeTrfx ? SaveMode::Trf
                                                    : called;
        if (mode == SaveMode::Template
            && DialogForm->runYesNo(txt(TXT_ONLY_PARAMETERS_SAVED), Answer::No) != Answer::Yes)
            continue;
        fn = saveState.fileName;
        return true;
    }
}

bool MainCommands::SaveComp(const std::string& fname, SaveMode requested, bool askname)
{
    std::string fn = fname;
    SaveMode mode = requested;
    if (!(current().nameKnown && requested == SaveMode::Normal && !askname) && !saveDialog(fn, mode))
        return false;
    if (hooks.paramsToComp)
        hooks.paramsToComp(current());
    return SaveComp2(fn, mode, true, theSettings->createBck);
}

bool MainCommands::SaveComp2(const std::string& fn, SaveMode mode, bool setName, bool backup)
{
    Competition& c = current();
    // Kept by its full name, as an opened file is (OpenComp2), and written
    // there: a name that is a link then keeps its link and its target gets
    // the competition, as it was the target that was read.
    const std::string full = folders::fullPath(fn);
    const bool newName = c.filename != full || !c.nameKnown;
    if (backup && mode != SaveMode::Trf && !backupFile(full))
        return false;
    const bool ok = mode == SaveMode::Trf ? c.writecompTRF(full, writeCompetitionTrf) : c.writecomp(full, mode);
    if (ok && mode == SaveMode::Normal && setName && newName) {
        c.filename = full;
        theSettings->addToRecent(fn);
        setInitialDirs(fn);
        if (hooks.namesChanged)
            hooks.namesChanged();
    }
    return ok;
}

bool MainCommands::backupFile(const std::string& fn)
{
    if (!folders::fileExists(fn))
        return true;
    const std::string bak = stripCompExt(fn) + ".obk";
    if (bak == fn)
        return true;
    // The previous file stays where it is: the writer replaces it only once
    // the new file is whole, so a failed save never loses the only good copy.
    int err = linkFile(fn, bak);
    if (err != 0)
        err = platform::copyFileWhole(fn, bak);
    if (err == 0)
        return true;
    DialogForm->runError("Cannot create file \"" + bak + "\": " + std::strerror(err));
    return false;
}
