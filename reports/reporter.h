#pragma once

#include "records/swissengines.h"
#include "reports/reportcontent.h"
#include "reports/reportfrontend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Document;
class ReportProgress;

// The one road by which a report leaves the program. A caller names a
// destination (ReportDestination), a content (ReportContentType) and the
// content's values; the dispatcher checks that the content can be made from
// what is selected in the competition (Competition::selection), chooses the
// output file, writes the content into it and hands the file over:
//   printer: the settings' temporary file, printed and deleted;
//   file:    the file chosen in the save dialog, then opened in a viewer
//            when the settings ask for it;
//   mail:    a file in the private temporary folder, mailed and deleted;
//   screen:  the settings' temporary file, shown in the report window.
// The dialogs and destinations are the front end's (reportfrontend.h).
//
// values: a caller passes at least reportContentValueCount(contentType)
// values; fewer is a programming error and raises std::out_of_range.
//
// A Reporter is made for one report (Report) or kept by a report batch for
// its whole life; it keeps nothing between reports but what it writes back
// into the settings' reportIndex. The competition and the front end are not
// owned and must outlive it.
class Reporter
{
public:
    // Opens the document a report is written into; may throw FileError.
    using DocumentOpener = std::function<std::unique_ptr<Document>()>;
    // The verification of a group's pairings (content RC_TEST_VERIFY), which
    // the reports cannot run themselves: the caller that may pair hands it
    // in. It checks engine code eng over the round indices first..last
    // (-1, -1: every round) on a copy of grp's competition, writes what it
    // finds into the document that open makes (and closes it), and returns
    // whether the report was written; a document that could not be opened
    // is the service's to explain.
    using TestVerifyService
        = std::function<bool(CompGroup& grp, const DocumentOpener& open, EngineCode eng, int first, int last)>;

    Reporter(Competition& comp, ReportFrontEnd& frontEnd);

    // Makes a Reporter, runs createReport and returns its result: true when
    // the report was written and handed over.
    static bool Report(
        Competition& comp, ReportFrontEnd& frontEnd, int destination, int contentType, const std::vector<int>& values);
    // The console script's report: writes the content for group index grp
    // and round index rd straight into filename as a text document (type 1,
    // separator " "), without any check, dialog or hand-over. True when it
    // was written; a failed writer leaves no file. A long report reports its
    // steps to progress (null: to nothing).
    static bool ReportFromConsole(Competition& comp, int destination, int contentType, int grp, int rd,
        const std::string& filename, const std::vector<int>& values, ReportProgress* progress = nullptr);
    // Opens a written report: in the settings' viewer when one is set, the
    // program's own file kinds (EXT_FILETYPES) in the text editor, anything
    // else in the program associated with its type.
    static void viewReport(ReportFrontEnd& frontEnd, const std::string& filename);

    // The whole road of one report; false when the content is not allowed,
    // a dialog was cancelled or the writer failed.
    bool createReport(int destination, int contentType, const std::vector<int>& values);
    // Whether the content can be made from the current selection.
    bool canCreateReport(int contentType, const std::vector<int>& values) const;
    // The default file name of a content (without folder, at most 127
    // characters), the leading rows and columns the printer repeats on every
    // page, and for a rating report its report type (RV_RATING_FORMAT; else 0).
    void getDefaultDestination(int contentType, const std::vector<int>& values, int& reprow, int& repcol, int& subtype,
        std::string& name) const;
    // Chooses the output file for the destination (see the class comment);
    // false when the user cancels.
    bool getReportDestination(int destination, int contentType, const std::vector<int>& values, std::string& filename,
        int& reprow, int& repcol);
    // The save dialog of the fixed-format contents; false on Cancel.
    bool getFixedReportDest(int contentType, int subtype, const std::string& stdname);
    // The encoding index in which a written report is read back: 15 the
    // competition files', 16 the result reports', 17 the PGN files', any
    // other the reports' encoding.
    static int reportEncoding(int contentType);
    // The line spacing of a printed report, in points.
    static int reportSpace(int contentType);
    // Chooses document type and separator for the destination and writes
    // the content for the selected group and round, under the front end's
    // progress display (ReportFrontEnd::runReport); false when no group is
    // selected or the writer fails (then no file is left).
    bool createReportFile(
        int destination, int contentType, const std::string& filename, const std::vector<int>& values);
    // The mail dialog's format position (0 to 4) the mailed reports are
    // written in, for a caller that showed the mail dialog itself (a report
    // batch); getReportDestination sets it from the dialog.
    void setMailFormat(int format)
    {
        mailFormat = format;
    }
    // Writes the content for group index grp and round index rd (-1 none)
    // into filename. False, leaving no file, when grp is no group, the
    // content is unknown or its writer fails. A rating report with warnings
    // counts as written, except by mail, where the user is asked whether to
    // send it anyway (default No).
    bool createReportFileMain(int destination, int contentType, int grp, int rd, const std::string& sep, int docType,
        const std::string& filename, const std::vector<int>& values);

    // The writers that live here: a history, all rounds of every group, a
    // PGN file (in an 8-bit PGN encoding it warns of the letters it lost)
    // and the competition file itself. Each returns false when it wrote
    // nothing it should have.
    bool printHist(CompGroup& grp, HistoryKind histType, const std::string& fn, const std::string& sep, int doctype,
        bool inclBoards);
    bool printAllRounds(const std::string& fn, const std::string& sep, int doctype, bool inclBoards);
    bool ReportPGN(CompGroup& grp, int rd, PgnKind pgntype, const std::string& filename);
    bool createOvdFileReport(const std::string& filename);
    // The statistics of every group after its last round, in group order
    // (CompGroup::reportStatistics, the standings computed); each group's
    // section starts with its own title line.
    bool reportStatistics(const std::string& fn, const std::string& sep, int doctype);
    // The verification report of grp for engine code eng over all rounds,
    // through testVerify; false, writing nothing, without the service.
    bool reportTestVerify(CompGroup& grp, const std::string& fn, const std::string& sep, int doctype, EngineCode eng);

    // The pairing verification for content RC_TEST_VERIFY; empty: that
    // content cannot be written.
    TestVerifyService testVerify;
    // Where the writers of createReportFileMain report their steps while it
    // runs (null: nowhere); createReportFile sets it to the front end's.
    ReportProgress* progress = nullptr;

    // The save dialog of the free-format contents ("Output", extension
    // "txt", the report filter) and that of the fixed-format ones.
    SaveDialogState SaveReportDialog;
    SaveDialogState SaveAuxDialog;

private:
    // The name that the default names are made of: the file-name-safe
    // group, round, player and competition texts of the selection.
    std::string groupDetail() const;
    std::string roundDetail() const;
    std::string playerDetail() const;
    std::string competitionDetail() const;

    Competition& comp;
    ReportFrontEnd& frontEnd;
    int mailFormat = 0; // the position chosen in the mail dialog's format list (0 to 4)
};
