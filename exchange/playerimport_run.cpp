/*
 * Runs a player import over the lines of a list, either all of them or the ones selected. import()
 * asks which when there is a selection, clears old data if the mapping wants it, and hands over to
 * importFromFile or importFromSelection. Both set columns and acceptMode, build the match index,
 * pass each line to importLine and its outcome to tally, then drop the index and write the report.
 * Groups are sorted by name once the run is over.
 */
#include "competition/competition.h"
#include "exchange/importlist.h"
#include "exchange/playerimport.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"

#include <algorithm>

int PlayerImport::columnLimit(const ImportList& list) const
{
    return settings.listColumns > 0 ? settings.listColumns : list.maxSplitCount();
}

// True means the run must stop. A line that stops it is logged but counted neither as imported nor
// as not matched, so only r.stopped tells of it.
bool PlayerImport::tally(ImportOutcome o, const ImportListItem& s, ImportRunResult& r) const
{
    const auto log = [](const std::string& text) {
        if (theLogFile)
            theLogFile->log(LOG_GENERAL, text);
    };
    switch (o) {
    case ImportOutcome::imported:
        ++r.imported;
        return false;
    case ImportOutcome::noMatch:
        ++r.notMatched;
        log(texts.logNoMatch + std::string(s.raw()));
        return false;
    case ImportOutcome::groupFull:
        log(texts.logGroupFull + std::string(s.raw()));
        r.stopped = true;
        return true;
    case ImportOutcome::cannotAdd:
        log(texts.logCannotAdd + std::string(s.raw()));
        r.stopped = true;
        return true;
    default:
        return false;
    }
}

void PlayerImport::finishReport(ImportRunResult& r) const
{
    r.report = formatText(texts.imported, r.imported);
    if (r.notMatched > 0) {
        std::string logName = settings.logFileName;
        if (logName.empty() && theLogFile)
            logName = theLogFile->currentname;
        r.report += "\n" + formatText(texts.notMatched, r.notMatched, logName);
    }
}

ImportRunResult PlayerImport::importFromFile(const ImportList& list)
{
    ImportRunResult r;
    columns = columnLimit(list);
    acceptMode = AcceptMode::askAll;
    CompGroup* cgrp = comp.selectedGroup();
    // Built once per run, after any clearing of existing data, so its keys are the values the
    // lines will meet. It holds raw player pointers and is dropped as soon as the loop ends.
    buildMatchIndex();
    for (int i = 0; i < list.count(); ++i) {
        const ImportListItem s = list.item(i);
        r.processed.push_back(i);
        if (tally(importLine(cgrp, s), s, r))
            break;
    }
    dropMatchIndex();
    finishReport(r);
    return r;
}

ImportRunResult PlayerImport::importFromSelection(
    const ImportList& list, const std::vector<int>& selection, const std::function<void(int)>& deselect)
{
    ImportRunResult r;
    columns = columnLimit(list);
    std::vector<int> lines;
    for (int i : selection)
        if (i >= 0 && i < list.count())
            lines.push_back(i);
    // Sorted and without duplicates, lines are imported in list order and once each: a selection
    // of 4, 1, 4 becomes 1, 4 and selected is 2.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    r.selected = int(lines.size());
    acceptMode = r.selected < 2 ? AcceptMode::askYesNo : AcceptMode::askAll;
    CompGroup* cgrp = comp.selectedGroup();
    buildMatchIndex();
    for (int i : lines) {
        const ImportListItem s = list.item(i);
        const bool stop = tally(importLine(cgrp, s), s, r);
        // The line that stops the run is also recorded and deselected, since the break comes after
        // both.
        r.processed.push_back(i);
        if (deselect)
            deselect(i);
        if (stop)
            break;
    }
    dropMatchIndex();
    finishReport(r);
    // One line imported without trouble needs no message.
    r.showReport = r.selected > 1 || r.imported < r.selected;
    return r;
}

ImportRunResult PlayerImport::import(
    const ImportList& list, const std::vector<int>& selection, const std::function<void(int)>& deselect)
{
    bool useSelection = false;
    if (!selection.empty()) {
        TDialogForm& d = *DialogForm;
        const ImportAnswer answer
            = d.run("WD_QUESTION", d.txtQuestion, texts.allOrSelected, { d.txtAll, d.txtSelection, d.txtCancel },
                { ImportAnswer::all, ImportAnswer::selection, ImportAnswer::cancel }, ImportAnswer::selection);
        // Any answer but the two choices counts as cancel, and returns before anything is cleared
        // or imported.
        if (answer != ImportAnswer::all && answer != ImportAnswer::selection) {
            ImportRunResult r;
            r.cancelled = true;
            r.showReport = false;
            return r;
        }
        useSelection = answer == ImportAnswer::selection;
    }
    if (mode == ImportMode::appendData && map.clearExisting) {
        columns = columnLimit(list);
        procClearExistingData();
    }
    ImportRunResult r = useSelection ? importFromSelection(list, selection, deselect) : importFromFile(list);
    for (const auto& g : comp.groups)
        g->sortnames();
    return r;
}
