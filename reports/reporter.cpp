/*
 * Turns a request for a report, given as destination, content type and a list of ints, into a
 * written file and hands that file over. createReport runs the steps in order: check that the
 * selection allows the content, settle the file name, write the file, then print, show, mail or
 * open it. ReportFromConsole skips the questions and the hand-over and goes straight to
 * createReportFileMain. The format picked in a dialog stays in SaveReportDialog or mailFormat
 * until the writing step reads it, so getReportDestination has to run before createReportFile.
 */
#include "reports/reporter.h"

#include "competition/competition.h"
#include "foundation/compression.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/lostletterswarning.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "records/document.h"
#include "reports/bergerschemas.h"
#include "reports/competitionreports.h"
#include "reports/documentfactory.h"
#include "reports/groupreportform.h"
#include "reports/groupreports.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// Counted in characters, not bytes, because firstChars does the cut; a name with accented letters
// can take more than 127 bytes.
constexpr size_t MAX_DEFAULT_NAME = 127;

// The value at position `at` (a ReportValue of the content).
int value(const std::vector<int>& values, ReportValue at)
{
    // at() throws std::out_of_range when the list is too short. createReportFileMain checks the
    // length beforehand, but canCreateReport and getDefaultDestination run earlier and have only
    // this check.
    return values.at(size_t(at));
}

// The values that carry a code by its number, read as that code.
HistoryKind historyKind(const std::vector<int>& values)
{
    // The enum has int as its fixed underlying type, so a number without an enumerator converts
    // without error. The code that uses the kind therefore has to cope with unknown ones, as the
    // default case in getDefaultDestination does.
    return HistoryKind(value(values, RV_HISTORY_KIND));
}
PgnKind pgnKind(const std::vector<int>& values)
{
    return PgnKind(value(values, RV_PGN_KIND));
}
EngineCode verifiedEngine(const std::vector<int>& values)
{
    return EngineCode(value(values, RV_TEST_VERIFY_ENGINE));
}

// The first n characters of a UTF-8 text (a cut never splits a character).
std::string firstChars(const std::string& s, size_t n)
{
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character; any other byte starts one. The cut
        // falls just before the start byte of character n + 1. With n = 1 and the bytes C3 A9 61,
        // C3 is counted, A9 is skipped and the cut comes before 61, which leaves the two bytes of
        // the first character.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n)
                return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

// The columns a printed standings table repeats on every page of a list
// wider than the paper: the leading printed columns up to and including the
// name, so that each further page says whose values it holds. None when the
// layout prints no name, or a column of several cells stands before it.
int standingsRepeatedColumns(const rankLayout& layout, int cat, int rgrp)
{
    int printed = 0;
    // Bounded by both the field count and the vector, so a layout whose count exceeds its stored
    // fields is not read past the end.
    for (int pos = 0; pos < layout.nrfields && pos < int(layout.fields.size()); ++pos) {
        const rcol::RankColumn col = layout.fields[size_t(pos)];
        // Empty positions and columns hidden in print take no place on the paper, so they must not
        // be counted. With one hidden and two printed columns before the name, the result is 3.
        if (int(col) < 0 || !layout.showFieldOnPrint(pos, cat, rgrp))
            continue;
        // The count takes one cell for each column. A column of several cells would make it too
        // small, and the repeated part would stop short of the name.
        if (rankLayout::isMultiDataColumn(col))
            return 0;
        ++printed;
        if (col == rcol::Name)
            return printed;
    }
    return 0;
}

std::string baseFileName(const std::string& path)
{
    // Drops only the folder; the extension stays and becomes part of the default name.
    return std::filesystem::path(path).filename().string();
}

// Only files: a report without a default name is "written" into the folder
// itself, which must stay.
bool fileExists(const std::string& fn)
{
    // With an error code, a missing path or an unreadable folder gives false instead of an
    // exception.
    std::error_code ec;
    return !fn.empty() && std::filesystem::is_regular_file(fn, ec);
}

void removeIfExists(const std::string& fn)
{
    // A file that cannot be deleted is left behind without an exception, so cleaning up does not
    // change the result of the report.
    std::error_code ec;
    if (fileExists(fn))
        std::filesystem::remove(fn, ec);
}

// The word and extension of a rating report's default name by report type.
std::string ratingReportName(const Competition& comp, int type)
{
    // These types are named after the competition file. Only the last extension is replaced:
    // club.open.dat becomes club.open.trf.
    if (type == 110 || (type >= 121 && type <= 123))
        return std::filesystem::path(baseFileName(comp.filename)).replace_extension(".trf").string();
    struct Name
    {
        TextId word;
        const char* ext;
    };
    // Indexed by report type, so the order of the rows must not change and a new row can only go
    // at the end. The extensions have to agree with the filters in getFixedReportDest: type 4 is
    // .csv here and gets the CSV filter there.
    static const Name names[] = {
        { TXT_RNAME_FIDE, ".trf" },
        { TXT_RNAME_RATING_DATA, ".xml" },
        { TXT_RNAME_FMJD, ".txt" },
        { TXT_RNAME_AUSTRIA, ".txt" },
        { TXT_RNAME_BELGIUM, ".csv" },
        { TXT_RNAME_CZECH_REPUBLIC, ".txt" },
        { TXT_RNAME_ENGLAND, ".txt" },
        { TXT_RNAME_GERMANY, ".txt" },
        { TXT_RNAME_GERMANY, ".xml" },
        { TXT_RNAME_ITALY, ".txt" },
        { TXT_RNAME_NETHERLANDS, ".txt" },
        { TXT_RNAME_SLOVENIA, ".txt" },
        { TXT_RNAME_SPAIN, ".txt" },
    };
    if (type >= 0 && type < int(std::size(names)))
        return txt(names[type].word) + names[type].ext;
    // Reached by negative types and by those from 13 up that were not handled at the top.
    return txt(TXT_RNAME_RATINGS) + ".txt";
}

std::string joinFilters(std::initializer_list<TextId> ids)
{
    std::string s;
    for (TextId id : ids) {
        // The bar goes in only before a further entry, so the list neither starts nor ends with
        // one.
        if (!s.empty())
            s += "|";
        s += txt(id);
    }
    return s;
}

// The extension of a report written in the mail dialog's format position.
const char* mailExtension(int format)
{
    // Positions count from 0, document types from 1: createReportFile adds 1 to the same
    // mailFormat. Position 1 thus gives .html here and document type 2 there, and both lists must
    // keep the same order. A position outside 0 to 4 gives .txt, as createReportFile falls back to
    // type 1.
    static const char* const ext[] = { ".txt", ".html", ".csv", ".txt", ".xlsx" };
    return format >= 0 && format < 5 ? ext[format] : ".txt";
}

// The console's report asks nothing and hands nothing over.
class NoFrontEnd : public ReportFrontEnd
{
public:
    // False reads as a cancelled dialog, which would end a report before anything is written. The
    // console path does not get that far: createReportFileMain uses none of the methods overridden
    // here.
    bool runPrintDialog() override
    {
        return false;
    }
    bool runSaveDialog(SaveDialogState&) override
    {
        return false;
    }
    bool showEmailForm(const std::string&, bool, int&) override
    {
        return false;
    }
    bool mailFile(const std::vector<std::string>&) override
    {
        return false;
    }
    void printFile(const PrintJob&) override
    {
    }
    void showOnScreen(const ScreenReport&) override
    {
    }
    bool startProgram(const std::string&, const std::vector<std::string>&) override
    {
        return false;
    }
    bool openInTextEditor(const std::string&) override
    {
        return false;
    }
    bool openDocument(const std::string&) override
    {
        return false;
    }
};

} // namespace

Reporter::Reporter(Competition& c, ReportFrontEnd& fe)
    : comp(c)
    , frontEnd(fe)
{
    // Only a starting value; getReportDestination puts the default name of the content here before
    // the dialog opens.
    SaveReportDialog.fileName = "Output";
    SaveReportDialog.defaultExt = "txt";
    SaveReportDialog.filter = txt(TXT_REPORT_FILTER);
    SaveReportDialog.initialDir = folders::dirName(comp.filename);
}

bool Reporter::Report(
    Competition& comp, ReportFrontEnd& frontEnd, int destination, int contentType, const std::vector<int>& values)
{
    // Each report gets a Reporter of its own, so the dialog state starts afresh. What has to last
    // until the next report, such as the chosen format, goes into theSettings.
    Reporter r(comp, frontEnd);
    return r.createReport(destination, contentType, values);
}

bool Reporter::ReportFromConsole(Competition& comp, int destination, int contentType, int grp, int rd,
    const std::string& filename, const std::vector<int>& values, ReportProgress* progress)
{
    // Group and round come from the caller instead of the selection, and canCreateReport is not
    // asked, so a round of -1 can reach the writers. The blank separator and type 1 are the pair
    // createReportFile uses for the screen. The file stays under the caller's name.
    NoFrontEnd none;
    Reporter r(comp, none);
    r.progress = progress;
    return r.createReportFileMain(destination, contentType, grp, rd, " ", 1, filename, values);
}

void Reporter::viewReport(ReportFrontEnd& frontEnd, const std::string& filename)
{
    // A viewer set by the user comes first, for every kind of file. A setting of blanks only
    // counts as none.
    std::string viewer = trimmed(theSettings->viewer);
    if (!viewer.empty()) {
        frontEnd.startProgram(viewer, { filename });
        return;
    }
    std::string ext = std::filesystem::path(filename).extension().string();
    // extension() returns the dot as well, while the entries of EXT_FILETYPES are compared without
    // it.
    if (!ext.empty())
        ext.erase(0, 1);
    for (const std::string& own : EXT_FILETYPES) {
        if (!ext.empty() && sameTextIgnoringAsciiCase(ext, own)) {
            frontEnd.openInTextEditor(filename);
            return;
        }
    }
    // Reached by files without an extension and by those whose extension is not in EXT_FILETYPES.
    frontEnd.openDocument(filename);
}

bool Reporter::createReport(int destination, int contentType, const std::vector<int>& values)
{
    // The selection is checked first, so that no dialog opens for a report that cannot be made.
    // False stands alike for a refused content, a cancelled dialog and a failed write.
    if (!canCreateReport(contentType, values))
        return false;
    std::string filename;
    int reprow = 0;
    int repcol = 0;
    if (!getReportDestination(destination, contentType, values, filename, reprow, repcol))
        return false;
    if (!createReportFile(destination, contentType, filename, values))
        return false;

    int subtype = 0;
    std::string title;
    switch (destination) {
    case RD_PRINTER:
        // A missing file is no error here: RC_MESSAGE, for one, succeeds without writing any.
        if (fileExists(filename)) {
            // Called again for the title, which getReportDestination does not pass back; the
            // temporary file's name would say nothing about the report.
            getDefaultDestination(contentType, values, reprow, repcol, subtype, title);
            frontEnd.printFile({ filename, reportEncoding(contentType), title, theSettings->fontName,
                theSettings->fontSize, reportSpace(contentType), reprow, repcol });
            // The file goes as soon as printFile returns, so the front end must have finished
            // reading it by then. The same holds for mailFile below.
            removeIfExists(filename);
        }
        break;
    case RD_FILE:
        if (theSettings->viewReports && fileExists(filename))
            viewReport(frontEnd, filename);
        break;
    case RD_MAIL:
        // With RC_MESSAGE there is no file, and the mail dialog gets an empty list of attachments.
        frontEnd.mailFile(fileExists(filename) ? std::vector { filename } : std::vector<std::string>());
        removeIfExists(filename);
        break;
    case RD_SCREEN:
        // Unlike after printing and mailing, the file is not removed: the screen report carries
        // its name. It also carries the content type and values, from which the same report can be
        // requested for another destination.
        if (fileExists(filename)) {
            getDefaultDestination(contentType, values, reprow, repcol, subtype, title);
            frontEnd.showOnScreen(
                { contentType, values, reprow, repcol, filename, title, reportEncoding(contentType) });
        }
        break;
    default:
        break;
    }
    return true;
}

bool Reporter::canCreateReport(int contentType, const std::vector<int>& values) const
{
    bool group = comp.selectedGroup() != nullptr;
    bool round = comp.selectedRound() != nullptr;
    // Contents that ask for boards or team members pass only in an individuals tournament.
    // Elsewhere RC_GAMES with a boards value of 1 is refused even with a round selected, while the
    // same request with 0 passes.
    bool members = comp.isIndividualsTournament();
    const PairingSystem pairingsyst = comp.pairingsyst;
    switch (contentType) {
    case RC_GAMES:
        return round && (members || value(values, RV_GAMES_BOARDS) == 0);
    case RC_GROUP_GAMES:
        return group && (members || value(values, RV_GAMES_BOARDS) == 0);
    case RC_RANKING:
        return round;
    case RC_PLAYERS:
        return group && (members || value(values, RV_PLAYERS_MEMBERS) == 0);
    case RC_HISTORY: {
        // Only the player and group kinds depend on a selection. The competition kind and unknown
        // ones go straight to the test on boards.
        const HistoryKind kind = historyKind(values);
        if (kind == HISTORY_PLAYER && comp.selectedPlayer() == nullptr)
            return false;
        if (kind == HISTORY_GROUP && !group)
            return false;
        return members || value(values, RV_HISTORY_BOARDS) == 0;
    }
    case RC_SWISS:
        return pairingsyst == SYSTEM_SWISS;
    case RC_GAME_FILE:
    case RC_COLOR_CHART:
    case RC_CROSSTABLE:
    case RC_PROGRESS:
    case RC_POOLS:
    case RC_AVAILABLE_PLAYERS:
        return round;
    case RC_ROUND_EXPECTANCY:
    case RC_EXPECTANCY:
        return round && pairingsyst != SYSTEM_AMSTERDAM;
    case RC_BERGER: {
        // The first two kinds fit one pairing system each. Every other kind, such as the empty
        // schemas, does not depend on the competition and passes.
        int kind = value(values, RV_BERGER_KIND);
        if (kind == 0)
            return pairingsyst == SYSTEM_AMSTERDAM;
        if (kind == 1)
            return pairingsyst == SYSTEM_ROBIN;
        return true;
    }
    case RC_STATISTICS:
    case RC_COMPETITION_FILE:
    case RC_ALL_ROUNDS:
    case RC_MESSAGE:
        // No selection is asked for here, but createReportFile still returns false when no group
        // is selected.
        return true;
    case RC_RATING_REPORT:
    case RC_AGG_RANKING:
    case RC_TEST_VERIFY:
        return group;
    case RC_PGN: {
        const PgnKind kind = pgnKind(values);
        if (kind == PGN_ROUND)
            return round;
        if (kind == PGN_GROUP)
            return group;
        return true;
    }
    case RC_INDIVIDUAL_RATINGS:
        return round && members;
    case RC_INDIVIDUAL_SCORES:
        return group && members;
    default:
        // RC_NONE and unknown numbers end here before any of the values is read.
        return false;
    }
}

std::string Reporter::groupDetail() const
{
    const CompGroup* g = comp.selectedGroup();
    // An empty text tells getDefaultDestination that there is no detail to append.
    return g ? theTools.friendlyName(g->groupName) : std::string();
}

std::string Reporter::roundDetail() const
{
    const Plround* r = comp.selectedRound();
    // Without a round the name still tells the group; playerDetail falls back in the same way.
    if (!r)
        return groupDetail();
    return groupDetail() + "_" + theTools.friendlyName(r->roundName());
}

std::string Reporter::playerDetail() const
{
    const Player* p = comp.selectedPlayer();
    if (!p)
        return groupDetail();
    return groupDetail() + "_" + theTools.friendlyName(p->displayNameNoSpace());
}

std::string Reporter::competitionDetail() const
{
    return theTools.friendlyName(comp.name);
}

void Reporter::getDefaultDestination(
    int contentType, const std::vector<int>& values, int& reprow, int& repcol, int& subtype, std::string& name) const
{
    // Reset first, because most contents set only some of these, and createReport passes in
    // variables that an earlier call has already filled.
    reprow = 0;
    repcol = 0;
    subtype = 0;
    // The rows and columns of a matrix repeated on every printed page: the
    // header rows (one more under a two-line matrix header) and the number
    // and name columns.
    int matrixRows = comp.matrixheader == 2 ? 4 : 3;
    // TXT_COUNT stands for no text and makes the name come from fixedBase. A content that sets
    // neither, such as RC_MESSAGE, gets an empty name.
    TextId base = TXT_COUNT;
    std::string fixedBase;
    std::string detail;
    switch (contentType) {
    case RC_GAMES:
        base = TXT_RNAME_GAMES;
        detail = roundDetail();
        break;
    case RC_GROUP_GAMES:
        base = TXT_RNAME_GAMES;
        detail = groupDetail();
        break;
    case RC_RANKING: {
        base = TXT_RNAME_RANKING;
        detail = roundDetail();
        int layout = value(values, RV_RANKING_LAYOUT);
        int cat = value(values, RV_RANKING_CATEGORY);
        // Each part is added only when its index lies inside its list, so -1 for no category or
        // period simply leaves that part out. Category -1 with period 0 gives the round, the
        // layout name and the name of the first period, joined by underscores.
        if (layout >= 0 && layout < int(comp.rankLayouts.size())) {
            const rankLayout& l = *comp.rankLayouts[size_t(layout)];
            detail += "_" + theTools.friendlyName(l.name);
            // Asked with the same category and grouping as the report, since these decide which
            // columns are printed.
            repcol = standingsRepeatedColumns(l, cat, value(values, RV_RANKING_GROUPING));
        }
        if (cat >= 0 && cat < int(comp.categories.size()))
            detail += "_" + theTools.friendlyName(comp.categories[size_t(cat)]->name);
        int period = value(values, RV_RANKING_PERIOD);
        if (period >= 0 && period < int(comp.periods.size()))
            detail += "_" + theTools.friendlyName(comp.periods[size_t(period)]->name);
        break;
    }
    case RC_PLAYERS:
        base = TXT_RNAME_PLAYERS;
        detail = groupDetail();
        break;
    case RC_HISTORY:
        switch (historyKind(values)) {
        case HISTORY_GROUP:
            base = TXT_RNAME_GROUP_HISTORY;
            detail = groupDetail();
            break;
        case HISTORY_PLAYER:
            base = TXT_RNAME_PLAYER_HISTORY;
            detail = playerDetail();
            break;
        case HISTORY_COMPETITION:
            base = TXT_RNAME_COMPETITION_HISTORY;
            detail = competitionDetail();
            break;
        // An unknown kind gets the general name without a detail; printHist makes an empty
        // document for it.
        default:
            base = TXT_RNAME_HISTORY;
            break;
        }
        break;
    case RC_SWISS:
        base = TXT_RNAME_SWISS;
        detail = groupDetail();
        break;
    case RC_GAME_FILE:
        base = TXT_RNAME_GAME_FILE;
        detail = roundDetail();
        // Fixed at 3: the setting for a two-line matrix header does not change this count, as it
        // does for the charts that use matrixRows.
        reprow = 3;
        repcol = 2;
        break;
    case RC_COLOR_CHART:
        base = TXT_RNAME_COLOR_CHART;
        detail = roundDetail();
        reprow = matrixRows;
        repcol = 2;
        break;
    case RC_ROUND_EXPECTANCY:
        base = TXT_RNAME_ROUND_EXPECTANCY;
        detail = groupDetail();
        reprow = matrixRows;
        repcol = 2;
        break;
    case RC_EXPECTANCY:
        base = TXT_RNAME_EXPECTANCY;
        detail = groupDetail();
        reprow = matrixRows;
        repcol = 2;
        break;
    case RC_BERGER:
        base = TXT_RNAME_BERGER;
        // Other kinds do not belong to a group, so their name carries no detail.
        if (value(values, RV_BERGER_KIND) == 0 || value(values, RV_BERGER_KIND) == 1)
            detail = groupDetail();
        repcol = 2;
        break;
    case RC_CROSSTABLE:
        base = TXT_RNAME_CROSSTABLE;
        detail = roundDetail();
        reprow = matrixRows;
        repcol = 2;
        break;
    case RC_PROGRESS:
        base = TXT_RNAME_PROGRESS;
        detail = roundDetail();
        reprow = 3;
        repcol = 2;
        break;
    case RC_STATISTICS:
        base = TXT_RNAME_STATISTICS;
        detail = competitionDetail();
        break;
    case RC_COMPETITION_FILE:
        // This name already ends in its extension, as do those of the rating report and PGN. Their
        // detail stays empty, because it would be appended behind the extension.
        fixedBase = baseFileName(comp.filename);
        break;
    case RC_RATING_REPORT:
        // Passed back so that getFixedReportDest can choose the filters for this report type.
        subtype = value(values, RV_RATING_FORMAT);
        fixedBase = ratingReportName(comp, subtype);
        break;
    case RC_PGN:
        fixedBase = txt(TXT_RNAME_PGN_TEMPLATE) + ".pgn";
        break;
    case RC_INDIVIDUAL_RATINGS:
        base = TXT_RNAME_RATINGS;
        detail = groupDetail();
        break;
    case RC_INDIVIDUAL_SCORES:
        base = TXT_RNAME_SCORES;
        detail = groupDetail();
        break;
    case RC_AGG_RANKING:
        base = TXT_RNAME_AGG_RANKING;
        break;
    case RC_ALL_ROUNDS:
        base = TXT_RNAME_ALL_ROUNDS;
        detail = competitionDetail();
        break;
    case RC_TEST_VERIFY:
        fixedBase = "TestVerify";
        detail = groupDetail();
        break;
    case RC_POOLS:
        base = TXT_RNAME_POOLS;
        detail = groupDetail();
        break;
    case RC_AVAILABLE_PLAYERS:
        base = TXT_RNAME_AVAILABLE_PLAYERS;
        detail = roundDetail();
        break;
    default:
        break;
    }
    std::string baseText = base != TXT_COUNT ? txt(base) : fixedBase;
    // A base of Games with the detail A_1 becomes Games_A_1 when descriptive names are on, and
    // Games when they are off.
    name = !theSettings->descriptiveNames || detail.empty() ? baseText : baseText + "_" + detail;
    // Cut last, so the limit covers base and detail together. The suffix for mail is added later,
    // in getReportDestination, and comes on top.
    name = firstChars(name, MAX_DEFAULT_NAME);
}

bool Reporter::getReportDestination(
    int destination, int contentType, const std::vector<int>& values, std::string& filename, int& reprow, int& repcol)
{
    int subtype = 0;
    std::string stdname;
    // Also sets the caller's repeated rows and columns, for every destination.
    getDefaultDestination(contentType, values, reprow, repcol, subtype, stdname);
    bool fixedFormat = isFixedFormatContent(contentType);
    switch (destination) {
    case RD_PRINTER:
        // Printer and screen share this one temporary file, so a later report to either of them
        // replaces it.
        filename = theSettings->tmpfile;
        return frontEnd.runPrintDialog();
    case RD_FILE:
        SaveReportDialog.fileName = stdname;
        SaveReportDialog.filterIndex = theSettings->reportIndex;
        // Fixed formats have a dialog of their own, and its filter position is no document type.
        // They leave before the remembered report format is touched.
        if (fixedFormat) {
            if (!getFixedReportDest(contentType, subtype, stdname))
                return false;
            filename = SaveAuxDialog.fileName;
            return true;
        }
        if (!frontEnd.runSaveDialog(SaveReportDialog))
            return false;
        filename = SaveReportDialog.fileName;
        // Stored only after the user has confirmed, so a cancelled dialog keeps the old choice.
        // The filter position doubles as the document type that createReportFile reads, which ties
        // the order of the filters to the type numbers.
        theSettings->reportIndex = SaveReportDialog.filterIndex;
        return true;
    case RD_MAIL: {
        // The setting counts from 1 and the mail form from 0: a remembered 2 opens the form at
        // position 1. The form may change mailFormat, and that choice is not written back to the
        // setting.
        mailFormat = theSettings->reportIndex - 1;
        if (!frontEnd.showEmailForm(stdname, !fixedFormat, mailFormat))
            return false;
        // The file goes into the program's private temporary folder: under
        // its default name in the data folder it could replace a file of the
        // user's own.
        filename = folders::joinPath(theSettings->tempdir, stdname);
        // The default name has no extension yet for these contents. With the name Games and format
        // position 2 the file ends in .csv, after a hyphen and the mail word.
        if (!fixedFormat)
            filename += "-" + txt(TXT_RNAME_MAIL) + mailExtension(mailFormat);
        return true;
    }
    case RD_SCREEN:
        filename = theSettings->tmpfile;
        return true;
    default:
        return false;
    }
}

bool Reporter::getFixedReportDest(int contentType, int subtype, const std::string& stdname)
{
    // Cleared first, since only the rating report and PGN branches fill the fields again and the
    // dialog state outlives this call.
    SaveAuxDialog.filterIndex = 1;
    SaveAuxDialog.fileName.clear();
    SaveAuxDialog.filter.clear();
    SaveAuxDialog.defaultExt.clear();
    if (contentType == RC_RATING_REPORT) {
        SaveAuxDialog.fileName = stdname;
        // The subtype is the rating report type. In each branch the first filter fits the
        // extension from ratingReportName, so filterIndex 1 agrees with the proposed name: types 1
        // and 8 end in .xml and start with the XML filter.
        if (subtype == 0) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_TRF, TXT_FILTER_TRFX, TXT_FILTER_TEXT, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "trf";
        } else if (subtype == 1 || subtype == 8) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_XML, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "xml";
        } else if (subtype == 2) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_TEXT, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "txt";
        } else if (subtype == 4) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_CSV, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "csv";
        } else if (subtype == 10) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_TEXT, TXT_FILTER_TRF, TXT_FILTER_TRFX, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "txt";
        } else if (subtype == 110 || (subtype >= 121 && subtype <= 123)) {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_TRF, TXT_FILTER_TRFX, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "trf";
        } else {
            SaveAuxDialog.filter = joinFilters({ TXT_FILTER_TEXT, TXT_FILTER_ALL });
            SaveAuxDialog.defaultExt = "txt";
        }
    } else if (contentType == RC_PGN) {
        SaveAuxDialog.fileName = stdname;
        SaveAuxDialog.filter = joinFilters({ TXT_FILTER_PGN, TXT_FILTER_PDN, TXT_FILTER_ALL });
        SaveAuxDialog.defaultExt = "pgn";
    }
    return frontEnd.runSaveDialog(SaveAuxDialog);
}

int Reporter::reportEncoding(int contentType)
{
    // createReport passes this along with the file to the printer and the screen, so it has to be
    // the encoding the file was written in. For PGN that is encPGN, the setting ReportPGN writes
    // with.
    switch (contentType) {
    case RC_COMPETITION_FILE:
        return theSettings->encTournament;
    case RC_RATING_REPORT:
        return theSettings->encResRep;
    case RC_PGN:
        return theSettings->encPGN;
    default:
        return theSettings->encReport;
    }
}

int Reporter::reportSpace(int)
{
    // The content type plays no part: all reports share one line spacing.
    return theSettings->lineSpace;
}

bool Reporter::createReportFile(
    int destination, int contentType, const std::string& filename, const std::vector<int>& values)
{
    std::string sep;
    int docType = 1;
    switch (destination) {
    case RD_FILE:
        sep = theSettings->sep();
        docType = SaveReportDialog.filterIndex;
        break;
    case RD_MAIL:
        sep = theSettings->sep();
        docType = mailFormat + 1;
        break;
    case RD_SCREEN:
        sep = " ";
        docType = 1;
        break;
    case RD_PRINTER:
        // Type 6 is no format the user can pick. The range check below looks only at file and
        // mail, so it leaves this type alone.
        sep = "|";
        docType = 6;
        break;
    default:
        return false;
    }
    // The user's formats are 1 to 5; a position outside the list writes text.
    if ((destination == RD_FILE || destination == RD_MAIL) && (docType < 1 || docType > 5))
        docType = 1;
    // Needed even for contents about the whole competition, because createReportFileMain binds a
    // group for each of them.
    int grp = comp.selectedGroupIndex();
    if (grp < 0)
        return false;
    // Stays false if the front end does not run the callback. The lambda captures locals by
    // reference, so runReport must call it before returning.
    bool ok = false;
    frontEnd.runReport([&](ReportProgress& shown) {
        // The front end's display lives only as long as this run.
        struct Installed
        {
            // The destructor clears the slot on every way out, also when createReportFileMain
            // throws for a short list of values. Otherwise progress would go on pointing at a
            // display that is gone.
            ReportProgress*& slot;
            ~Installed()
            {
                slot = nullptr;
            }
        } installed { progress };
        progress = &shown;
        ok = createReportFileMain(
            destination, contentType, grp, comp.selectedRoundIndex(), sep, docType, filename, values);
    });
    return ok;
}

bool Reporter::createReportFileMain(int destination, int contentType, int grp, int rd, const std::string& sep,
    int docType, const std::string& filename, const std::vector<int>& values)
{
    // The console passes any number here, so the index is checked before the group is looked up.
    if (grp < 0 || grp >= comp.nrgroups())
        return false;
    // One check for the whole content, so the reads below stay inside the list. It stands before
    // the try block: a short list reaches the caller as an exception instead of turning into a
    // failed report.
    if (values.size() < size_t(reportContentValueCount(contentType)))
        throw std::out_of_range("report values");
    CompGroup& group = *comp.groups[size_t(grp)];
    GroupReports reports(comp, group);
    reports.progress = progress;
    // False until a writer has come through. Every case that leaves it so, including an unknown
    // content, ends with the removal at the bottom.
    bool ok = false;
    try {
        switch (contentType) {
        case RC_GAMES:
            reports.reportGames(
                filename, rd, sep, docType, value(values, RV_GAMES_INFO) != 0, value(values, RV_GAMES_BOARDS) != 0);
            // Without a round the report counts as failed, and whatever was written is removed
            // below.
            ok = rd >= 0;
            break;
        case RC_GROUP_GAMES:
            // Here -1 is no missing round but the request for all rounds of the group, so the
            // result does not depend on rd.
            reports.reportGames(
                filename, -1, sep, docType, value(values, RV_GAMES_INFO) != 0, value(values, RV_GAMES_BOARDS) != 0);
            ok = true;
            break;
        case RC_RANKING: {
            int layout = value(values, RV_RANKING_LAYOUT);
            // Leaves ok false, so an index outside the layouts fails the report instead of falling
            // back to another layout.
            if (layout < 0 || layout >= int(comp.rankLayouts.size()))
                break;
            reports.reportRanking(filename, *comp.rankLayouts[size_t(layout)], rd, value(values, RV_RANKING_CATEGORY),
                value(values, RV_RANKING_PERIOD), value(values, RV_RANKING_GROUPING), sep, docType);
            ok = true;
            break;
        }
        case RC_HISTORY:
            ok = printHist(group, historyKind(values), filename, sep, docType, value(values, RV_HISTORY_BOARDS) != 0);
            break;
        case RC_COMPETITION_FILE:
            ok = createOvdFileReport(filename);
            break;
        case RC_RATING_REPORT:
            ok = writeRatingReport(filename, values, group);
            // A rating report with errors is still kept for every destination but mail. Before
            // mailing, the user is asked and No is the preset answer; any answer but Yes fails the
            // report and removes the file.
            if (!ok)
                ok = destination != RD_MAIL
                    || DialogForm->runYesNo(txt(TXT_RATING_REPORT_ERRORS), Answer::No) == Answer::Yes;
            break;
        case RC_PGN:
            ok = ReportPGN(group, rd, pgnKind(values), filename);
            break;
        case RC_GAME_FILE:
            reports.reportGameFile(filename, rd, sep, docType, value(values, RV_GAME_FILE_FLOATS) != 0);
            ok = true;
            break;
        case RC_PROGRESS:
            reports.reportProgress(
                filename, rd, sep, docType, value(values, RV_PROGRESS_ORDER), value(values, RV_PROGRESS_KIND));
            ok = true;
            break;
        case RC_PLAYERS:
            reports.reportPlayers(filename, sep, docType, value(values, RV_PLAYERS_MEMBERS) != 0);
            ok = true;
            break;
        case RC_AVAILABLE_PLAYERS:
            reports.reportAvailablePlayers(filename, sep, docType, rd);
            ok = rd >= 0;
            break;
        case RC_POOLS:
            reports.reportPools(filename, rd, sep, docType);
            ok = rd >= 0;
            break;
        case RC_SWISS:
            reports.reportSwiss(filename, rd, sep, docType, value(values, RV_SWISS_ALL) != 0);
            ok = true;
            break;
        case RC_COLOR_CHART:
            // Only kind 1 gives the played colours; any other number gives the due colours.
            if (value(values, RV_COLOR_CHART_KIND) == 1)
                reports.reportPlayedColorChart(filename, rd, sep, value(values, RV_COLOR_CHART_ORDER), docType);
            else
                reports.reportColorChart(filename, rd, sep, value(values, RV_COLOR_CHART_ORDER), docType);
            ok = rd >= 0;
            break;
        case RC_ROUND_EXPECTANCY:
            reports.reportExpectancyByRound(filename, rd, sep, docType, value(values, RV_EXPECTANCY_KIND));
            ok = true;
            break;
        case RC_EXPECTANCY:
            reports.reportExpectancy(filename, rd, sep, docType, value(values, RV_EXPECTANCY_KIND));
            ok = true;
            break;
        case RC_BERGER:
            // The schemas ask for their size through this callback and so need not know the front
            // end.
            BergerSchemas(comp, group)
                .reportBerger(filename, rd, sep, docType, value(values, RV_BERGER_KIND),
                    [this](
                        std::string& players, std::string& copies) { return frontEnd.askSchemaSize(players, copies); });
            ok = true;
            break;
        case RC_CROSSTABLE:
            reports.reportXTable(filename, rd, sep, docType, value(values, RV_CROSSTABLE_ORDER));
            ok = true;
            break;
        case RC_INDIVIDUAL_RATINGS:
            reports.reportIndividualRatings(filename, rd, sep, docType);
            ok = true;
            break;
        case RC_INDIVIDUAL_SCORES:
            reports.reportIndividualScores(filename, rd, sep, docType);
            ok = true;
            break;
        case RC_AGG_RANKING:
            reports.reportAggRanking(filename, rd, sep, docType, value(values, RV_AGG_RANKING_KIND));
            ok = true;
            break;
        case RC_ALL_ROUNDS:
            ok = printAllRounds(filename, sep, docType, value(values, RV_ALL_ROUNDS_BOARDS) != 0);
            break;
        case RC_STATISTICS:
            ok = reportStatistics(filename, sep, docType);
            break;
        case RC_TEST_VERIFY:
            ok = reportTestVerify(group, filename, sep, docType, verifiedEngine(values));
            break;
        case RC_MESSAGE:
            // Succeeds without a file, which lets createReport go on to the mail dialog.
            ok = true;
            break;
        default:
            // An unknown content writes nothing.
            break;
        }
    } catch (const std::exception&) {
        // A file that cannot be made or written: the report fails and leaves
        // no half-written file.
        ok = false;
    }
    // Also covers writers that returned false without an exception, so a failed report leaves no
    // file whatever the reason.
    if (!ok)
        removeIfExists(filename);
    return ok;
}

bool Reporter::printHist(
    CompGroup& grp, HistoryKind histType, const std::string& fn, const std::string& sep, int doctype, bool inclBoards)
{
    // The document is made before the kind is looked at. An unknown kind, or a player who does not
    // fit the group, therefore gives an empty document and still counts as success.
    auto doc = createReportDocument(fn, doctype, sep, &comp);
    if (histType == HISTORY_COMPETITION) {
        CompetitionReports(comp).reportHistory(*doc, inclBoards);
    } else if (histType == HISTORY_GROUP) {
        GroupReports(comp, grp).reportHistory(*doc, inclBoards);
    } else if (histType == HISTORY_PLAYER) {
        Player* p = comp.selectedPlayer();
        // The player comes from the selection but the group from the caller, and from the console
        // these can differ. Only a player of this very group is reported; the cast lets both
        // addresses be compared as GroupBase.
        if (p && &p->cgrp == static_cast<GroupBase*>(&grp))
            p->reportHistory(*doc, inclBoards);
    }
    // Has to be called explicitly: the destructor of a report document gives back the cursor but
    // does not report the nesting errors.
    doc->close();
    return true;
}

bool Reporter::printAllRounds(const std::string& fn, const std::string& sep, int doctype, bool inclBoards)
{
    auto doc = createReportDocument(fn, doctype, sep, &comp);
    CompetitionReports(comp).reportAllRounds(*doc, inclBoards);
    doc->close();
    return true;
}

bool Reporter::ReportPGN(CompGroup& grp, int rd, PgnKind pgntype, const std::string& filename)
{
    // Always type 1, plain text, whatever format the user last picked, and with the PGN encoding
    // instead of the one for reports.
    auto doc = createDocument(filename, 1, "", theSettings->encPGN, &comp);
    // A round outside 0 to nrrounds() - 1 matches no branch, just as an unknown kind does: the
    // file is made but stays empty, and the result is still true.
    if (pgntype == PGN_COMPETITION)
        CompetitionReports(comp).reportPGN(*doc, comp.includeMovesInPGN);
    else if (pgntype == PGN_GROUP)
        GroupReports(comp, grp).reportPGN(*doc, comp.includeMovesInPGN);
    else if (pgntype == PGN_ROUND && rd >= 0 && rd < grp.nrrounds())
        grp.rounds[size_t(rd)]->reportPGN(*doc, comp.includeMovesInPGN);
    doc->close();
    // Comes after close, when the whole text has gone through the document and the lost letters
    // are complete.
    warnOfLostLetters(doc->lostLetters(), theSettings->encPGN, encodinglabels::pgn);
    return true;
}

bool Reporter::createOvdFileReport(const std::string& filename)
{
    // The result is that of the copy itself; when it is false, createReportFileMain removes the
    // file.
    return comp.writeCompCopy(filename, theSettings->inclPrivateData ? SaveMode::Normal : SaveMode::WebCopy);
}

bool Reporter::reportStatistics(const std::string& fn, const std::string& sep, int doctype)
{
    auto doc = createReportDocument(fn, doctype, sep, &comp);
    // Covers every group, not just the selected one. Each is reported up to its own last round: a
    // group of 5 rounds passes index 4, one without rounds passes -1.
    for (const auto& grp : comp.groups)
        grp->reportStatistics(*doc, grp->nrrounds() - 1, true);
    doc->close();
    return true;
}

bool Reporter::reportTestVerify(
    CompGroup& grp, const std::string& fn, const std::string& sep, int doctype, EngineCode eng)
{
    // The check is a function that may not be installed. Without it the report fails before any
    // document is opened.
    if (!testVerify)
        return false;
    // Hands over a way to open the document instead of an open one, so the file is made only when
    // the check asks for it. The lambda refers to this method's parameters and must not be kept
    // after the return.
    const DocumentOpener open = [&] { return createReportDocument(fn, doctype, sep, &comp); };
    return testVerify(grp, open, eng, -1, -1);
}
