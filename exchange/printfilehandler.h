#pragma once

#include "exchange/filehandler.h"

#include <string>

class SearchFileForm;

// The visitor of the file search: every file it is told about becomes the
// dialog's LatestName; a file whose name (without its folder) is SearchFile,
// ignoring case, is offered to the user unless the search offered it before
// under another name (SearchFileForm::firstOffer), and the first one
// accepted ends the walk. The dialog refreshes its display at every hit and otherwise at most
// every SearchFileForm::refreshInterval. The dialog outlives the visitor.
class printFileHandler : public FileHandler
{
public:
    printFileHandler(SearchFileForm& form, const std::string& searchFile);

    bool handleStart() override; // ready := false, ResultFile := empty
    bool handleEnd() override;
    bool handleDirStart(const std::string& dir) override;
    bool handleDirEnd(const std::string& dir) override;
    bool handleFile(const std::string& filename) override;
    // The dialog's Cancel is set or a hit was accepted.
    bool cancelled() override;

    // Asks whether filename is the one (default No); Yes: ready, ResultFile
    // := filename.
    bool handleFileHit(const std::string& filename);

    std::string SearchFile; // the name looked for, no folder
    std::string ResultFile; // the accepted hit; empty while none
    bool ready = false; // a hit was accepted

private:
    SearchFileForm& form;
};
