/*
 * Visits the files of a search and offers the user those whose name matches. handleFile compares
 * names, throttles the display and passes a hit to handleFileHit, which asks. The handlers always
 * return true; an accepted hit ends the walk through ready, which cancelled() reports.
 */
#include "exchange/printfilehandler.h"

#include "exchange/searchfileform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"

#include <filesystem>

printFileHandler::printFileHandler(SearchFileForm& form, const std::string& searchFile)
    : SearchFile(searchFile)
    , form(form)
{
}

bool printFileHandler::handleStart()
{
    ready = false;
    ResultFile.clear();
    return true;
}

bool printFileHandler::handleEnd()
{
    return true;
}

bool printFileHandler::handleDirStart(const std::string&)
{
    return true;
}

bool printFileHandler::handleDirEnd(const std::string&)
{
    return true;
}

bool printFileHandler::handleFile(const std::string& filename)
{
    form.LatestName = filename;
    // firstOffer is asked only once the name matches, so other files never reach it.
    const bool hit = theTools.cmp(std::filesystem::path(filename).filename().string(), SearchFile) == 0
        && form.firstOffer(filename);
    const auto now = std::chrono::steady_clock::now();
    // A hit skips this throttle, so the display already shows its name when the question appears.
    if (!hit && now - form.lastTick <= SearchFileForm::refreshInterval)
        return true;
    form.tick();
    form.lastTick = now;
    if (hit)
        handleFileHit(filename);
    return true;
}

bool printFileHandler::handleFileHit(const std::string& filename)
{
    if (DialogForm->runYesNo(formatText(form.txtAccept, filename), Answer::No) == Answer::Yes) {
        ready = true;
        ResultFile = filename;
    }
    return true;
}

bool printFileHandler::cancelled()
{
    return form.Cancel || ready;
}
