#pragma once

#include "reports/reporter.h"

#include <memory>
#include <string>
#include <vector>

class Competition;
class DumpProcessor;
class ReportFrontEnd;

// Where a report batch's files go (MultiReporter::run's runtype).
enum MultiReportTarget : int
{
    MRT_FILE = 0, // a folder chosen in a save dialog; the files stay there
    MRT_MAIL = 1, // one mail with every file attached (any value but file and upload)
    MRT_FTP = 2, // each file uploaded (FTP or SFTP) through the installed upload destination
};

// One report of a batch: a content of the dispatcher (ReportContentType)
// with its values, as the batch dialog lists it.
struct MultiReporterItem
{
    int index = 0; // its position in the batch, from 0
    std::string name; // the display name, without any "&"
    std::string filename; // the content's default file name (Reporter::getDefaultDestination)
    int contentType = 0;
    std::vector<int> pars; // the content's values, ReportValue order
    bool active = false; // to be written by the next run
    int reprow = 0; // the rows and columns a printer would repeat on every page
    int repcol = 0;
    bool doIndex = false; // a mailed file's name carries the item's number

    // The key that remembers the item in a stored selection: the content's
    // key followed by the values in decimals joined by "," ("RNK0,-1,-1,0").
    std::string stringId() const;
    // "-" and index + 1 with doIndex ("-3"), else empty.
    std::string contentExt() const;
};

// A report batch: the reports a dialog offers, of which the active ones are
// written in one format, one file each, and delivered together to one
// destination (reports/dumpprocessor.h). The batch keeps one Reporter for
// its whole life. The competition and the front end are not owned and must
// outlive it; mailSubject is the mail's subject (the caption of the command
// that opens the batch, every "&" removed here).
class MultiReporter
{
public:
    MultiReporter(Competition& comp, ReportFrontEnd& frontEnd, const std::string& mailSubject);

    // Adds the content with a copy of its values (inactive, with its default
    // file name and repeated rows and columns), when the dispatcher can make
    // it for the current selection; false, adding nothing, otherwise.
    bool addItem(const std::string& name, int contentType, const std::vector<int>& values, bool doIndex);
    int countActive() const;
    // Writes every active item, in order, into the destination runtype
    // (MultiReportTarget) in format position runformat (0 "Text", 1 "Html",
    // 2 "CSV", 3 "Separated text", 4 "Excel"; by mail the mail dialog's
    // choice instead), numbering the files "01-", "02-" ... with addIndex.
    // The file name typed in the file destination's save dialog only
    // chooses the folder. An item the dispatcher cannot write (no longer
    // possible, too few values, a failed writer) is skipped. False when the
    // destination was cancelled or failed (then the later items are not
    // written), or no upload destination is installed.
    bool run(int runtype, int runformat, bool addIndex);

    std::vector<MultiReporterItem> items; // in the order added; index is the position
    int nrItems() const
    {
        return int(items.size());
    }
    // The batch's dispatcher.
    Reporter& reporter()
    {
        return rep;
    }

private:
    // The destination of runtype; null without an upload destination.
    std::unique_ptr<DumpProcessor> makeProcessor(int runtype, int runformat);
    // The file item is written to as the count-th active one (from 1).
    std::string itemFile(const MultiReporterItem& item, const std::string& folder, int count, bool addIndex, bool mail,
        int format) const;

    Competition& comp;
    ReportFrontEnd& frontEnd;
    std::string subject;
    Reporter rep;
};
