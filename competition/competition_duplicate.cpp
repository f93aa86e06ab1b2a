// A working copy of a competition: whatever the competition file keeps,
// taken through that file so that no field is forgotten.

#include "competition/competition.h"
#include "foundation/settings.h"
#include "platform/folders.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>

std::unique_ptr<Competition> Competition::duplicate()
{
    static std::atomic<int> serial { 0 };
    const std::string dir = theSettings->tempdir.empty() ? theSettings->datadir : theSettings->tempdir;
    // Never a bare name, which the current folder would place.
    if (dir.empty())
        return nullptr;
    const std::string fn
        = folders::joinPath(dir, "copy-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".ovd");
    // The copy is the user's own file (login and all), in the private
    // temporary folder, and lives only as long as this call.
    std::unique_ptr<Competition> copy(new Competition(*this, ReadingShell {}));
    bool ok = writeFile(fn, SaveMode::Normal, true);
    if (ok)
        ok = copy->readFile(fn, SaveMode::Normal, true);
    std::remove(fn.c_str());
    if (!ok)
        return nullptr;
    copy->fixMinorScores();
    copy->filename = filename;
    copy->nameKnown = nameKnown;
    copy->restoreMark(changed());
    copy->index = index;
    copy->selection = selection;
    copy->fastPairingDisplay = fastPairingDisplay;
    copy->pairingServices = pairingServices;
    return copy;
}
