// The script commands that open, save, rank and report competitions.
#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/folders.h"
#include "reports/consolereportfrontend.h"
#include "reports/consolereportprogress.h"
#include "reports/reporter.h"
#include "reports/trfxreport.h"
#include "shell/scriptprocessor.h"
#include "shell/scriptservices.h"
#include "shell/scripttexts.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

using namespace scripttexts;
namespace fs = std::filesystem;

namespace {

// Carries a script's file commands from the typed name to the code that reads, ranks, writes or
// reports a competition. The lower-cased extension, together with the kind of load, decides how a
// file is treated, so loading and saving sort names through the same small tests. Commands with
// arguments check them first and then ask competition() for the current one, which prints the
// complaint itself. A full load, and a save in a competition or TRF format, also set the
// competition's filename, on which later commands build. Failures become a console line and a
// false result.
std::string extensionOf(const std::string& fn)
{
    // The result keeps its dot: "Cup.OVDZ" gives ".ovdz", and a name without an extension gives an
    // empty string, which matches none of the tests below.
    return lowerAscii(fs::path(fn).extension().string());
}

// Expects what extensionOf returns, lower case and with the dot; a raw ".OVD" would not match.
bool isCompetitionFile(const std::string& ext)
{
    return ext == ".ovd" || ext == ".ovdz";
}

bool isTemplateFile(const std::string& ext)
{
    return ext == ".otpl" || ext == ".otplz";
}

bool isTrfFile(const std::string& ext)
{
    return ext == ".trf" || ext == ".trfx";
}

} // namespace

// The message is written here, so callers just return false on null. The pointer is looked up anew
// at each call: after a load, callers must ask again, because the load may have put another
// competition in its place.
Competition* ScriptProcessor::competition()
{
    Competition* comp = services.current ? services.current() : nullptr;
    if (!comp)
        out() << "No competition is open"
              << "\n";
    return comp;
}

void ScriptProcessor::fillEventFields(Competition& comp)
{
    // Without settings the fields stay as they are. With them, just the empty fields are filled,
    // so a name the caller has already set wins over the settings' one.
    if (!theSettings)
        return;
    if (comp.name.empty())
        comp.name = theSettings->simulTournament;
    if (comp.city.empty())
        comp.city = theSettings->simulCity;
    if (comp.countrycode.empty())
        comp.countrycode = theSettings->simulCountry;
    if (comp.site.empty())
        comp.site = theSettings->simulSite;
}

bool ScriptProcessor::cmdNew()
{
    // The service may be unset; that case and a null result end in the same message.
    Competition* comp = services.recreate ? services.recreate() : nullptr;
    if (!comp) {
        out() << "No competition is open"
              << "\n";
        return false;
    }
    fillEventFields(*comp);
    return true;
}

bool ScriptProcessor::loadFile(const std::string& fn, int kind)
{
    // With an error code the test returns false instead of throwing, so an unreadable path and a
    // folder both end as "File not found".
    std::error_code ec;
    if (!fs::is_regular_file(fn, ec)) {
        out() << "File not found: " << fn << "\n";
        return false;
    }
    const std::string ext = extensionOf(fn);
    // Kind 2 is always settings only, kind 1 never. Kind 3 depends on the file: "a.ovd" is loaded
    // whole, "a.otpl" gives its settings, and "a.xyz" counts as settings only but falls through to
    // the bad type message at the end.
    const bool settingsOnly = kind == 2 || (kind == 3 && !isCompetitionFile(ext) && !isTrfFile(ext));
    if (isTrfFile(ext) && settingsOnly) {
        out() << "Can't import settings from a .trf file"
              << "\n";
        return false;
    }
    // Settings go into the competition already open, so one must exist; its filename stays
    // untouched.
    if ((isCompetitionFile(ext) || isTemplateFile(ext)) && settingsOnly) {
        Competition* comp = competition();
        return comp && comp->readcomp(fn, SaveMode::SettingsImport);
    }
    // What is left here is a full load, which includes a template asked for with kind 1.
    if (isTrfFile(ext) || isCompetitionFile(ext) || isTemplateFile(ext)) {
        if (!services.load) {
            out() << "Opening files is not available"
                  << "\n";
            return false;
        }
        Competition* comp = services.load(fn, isTrfFile(ext));
        if (!comp)
            return false;
        // An imported "open.trf" gets the full path of "open.ovd", so the competition's own name
        // does not point at the TRF file it came from.
        comp->filename = isTrfFile(ext) ? fs::path(folders::fullPath(fn)).replace_extension(".ovd").string()
                                        : folders::fullPath(fn);
        return true;
    }
    out() << "Bad file type: " << fs::path(fn).extension().string() << "\n";
    return false;
}

bool ScriptProcessor::refusedName(const std::string& fn)
{
    if (fn.find('\0') == std::string::npos)
        return false;
    // The replacement is made in a copy, so the caller's name stays as it was and no NUL reaches
    // the console.
    std::string shown = fn;
    std::replace(shown.begin(), shown.end(), '\0', '?');
    out() << invalidArgument << shown << "\n";
    return true;
}

bool ScriptProcessor::saveFile(const std::string& fn)
{
    Competition* comp = competition();
    if (!comp)
        return false;
    // The extension and full path are worked out before comp->filename is assigned. SIMUL passes
    // that very string as fn, so fn changes along with it; code after the assignment must use
    // full, not fn.
    const std::string ext = extensionOf(fn);
    const std::string full = folders::fullPath(fn);
    if (isCompetitionFile(ext)) {
        // The service takes precedence when it is set. The competition takes the new name only
        // after a successful write, so a failed save leaves it tied to its former file.
        const bool ok = services.saveComp ? services.saveComp(*comp, full) : comp->writecomp(full, SaveMode::Normal);
        if (ok)
            comp->filename = full;
        return ok;
    }
    // Saving a template leaves comp->filename alone: the competition still belongs to its own
    // file.
    if (isTemplateFile(ext))
        return comp->writecomp(full, SaveMode::Template);
    if (isTrfFile(ext)) {
        // As with loading, the competition is then named after the .ovd beside the TRF file.
        const bool ok = comp->writecompTRF(full, writeCompetitionTrf);
        if (ok)
            comp->filename = fs::path(full).replace_extension(".ovd").string();
        return ok;
    }
    out() << "Bad file type: " << fs::path(fn).extension().string() << "\n";
    return false;
}

void ScriptProcessor::viewFile(Competition& comp, const std::string& file)
{
    ConsoleReportFrontEnd frontEnd(comp);
    Reporter::viewReport(frontEnd, file);
}

bool ScriptProcessor::cmdLoad(ScriptLex& s)
{
    // One token is read, a bare word or a quoted string; anything else brings up the usage text.
    const int sym = s.scan();
    if (sym != TOK_WORD && sym != TOK_STRING) {
        writeUsage(out(), useLoad);
        return false;
    }
    if (refusedName(s.scanval)) {
        writeUsage(out(), useLoad);
        return false;
    }
    // LOAD uses kind 3, so loading a template changes the settings of the open competition instead
    // of opening a new one.
    return loadFile(s.scanval, 3);
}

bool ScriptProcessor::cmdSave(ScriptLex& s)
{
    const int sym = s.scan();
    if (sym != TOK_WORD && sym != TOK_STRING) {
        writeUsage(out(), useSave);
        return false;
    }
    if (refusedName(s.scanval)) {
        writeUsage(out(), useSave);
        return false;
    }
    return saveFile(s.scanval);
}

bool ScriptProcessor::cmdInfo()
{
    Competition* comp = competition();
    if (!comp)
        return false;
    out() << "File: " << comp->filename << "\n";
    out() << "Groups: " << comp->nrgroups() << "\n";
    for (int g = 0; g < comp->nrgroups(); ++g) {
        const CompGroup& grp = *comp->groups[size_t(g)];
        out() << formatText("Group %2d %4d players %3d rounds", g + 1, grp.nrplayers(), grp.nrrounds()) << "\n";
    }
    return true;
}

bool ScriptProcessor::cmdRank()
{
    Competition* comp = competition();
    if (!comp)
        return false;
    // Ranks each group after its last round, given as an index from 0: five rounds pass 4, a group
    // without rounds passes -1.
    for (auto& g : comp->groups)
        g->calcranking(g->nrrounds() - 1, {}, comp->mainorder, -1);
    return true;
}

namespace {

// Must agree with reportContent: a type added here without a case there would fall into its
// default and come out as a progress report.
bool isReportType(int sym)
{
    switch (sym) {
    case KW_COLCHART:
    case KW_CROSSTBL:
    case KW_GAMEFILE:
    case KW_GAMES:
    case KW_PROGRESS:
    case KW_RANK:
    case KW_SWISS:
        return true;
    default:
        return false;
    }
}

// The report content and its values for a report type.
int reportContent(int type, int layout, bool reverse, std::vector<int>& values)
{
    // Sizes the values for the content and sets them to 0. It has to run before a value is
    // indexed, as the vector may still be empty.
    const auto content = [&values](int rc) {
        values.assign(size_t(reportContentValueCount(rc)), 0);
        return rc;
    };
    switch (type) {
    case KW_GAMES:
        return content(RC_GAMES);
    case KW_RANK:
        content(RC_RANKING);
        // The script counts layouts from 1, the report from 0.
        values[RV_RANKING_LAYOUT] = layout - 1;
        values[RV_RANKING_CATEGORY] = -1;
        values[RV_RANKING_PERIOD] = -1;
        return RC_RANKING;
    case KW_SWISS:
        return content(RC_SWISS);
    case KW_GAMEFILE:
        return content(RC_GAME_FILE);
    case KW_COLCHART:
        content(RC_COLOR_CHART);
        values[RV_COLOR_CHART_ORDER] = reverse ? 14 : 4;
        return RC_COLOR_CHART;
    case KW_CROSSTBL:
        content(RC_CROSSTABLE);
        values[RV_CROSSTABLE_ORDER] = reverse ? 13 : 3;
        return RC_CROSSTABLE;
    default:
        content(RC_PROGRESS);
        values[RV_PROGRESS_ORDER] = 3;
        values[RV_PROGRESS_KIND] = 1;
        return RC_PROGRESS;
    }
}

} // namespace

bool ScriptProcessor::cmdReport(ScriptLex& s)
{
    int group = 0; // 0 all, else the group number; -1 invalid
    int type = 0;
    int round = 0;
    bool roundSet = false;
    int layout = 1;
    bool view = defaultViewRep;
    bool reverse = false;
    std::string fn;
    int err = 0;
    std::string v;
    // The first type named wins, and its word doubles as the file name while none is set:
    // "type=rank round=3" writes rank.txt. A quoted name replaces that word wherever it stands in
    // the line.
    auto takeType = [&](int t, const std::string& word) {
        if (type == 0)
            type = t;
        if (fn.empty())
            fn = word;
    };
    for (int sym = s.scan(); sym != TOK_END && err == 0; sym = s.scan()) {
        if (sym == TOK_STRING) {
            fn = s.scanval;
        } else if (isReportType(sym)) {
            takeType(sym, s.scanval);
        } else if (sym == KW_TYPE) {
            // An unknown type passes silently here and leaves type at 0, which the check after the
            // loop reports.
            if (getarg(s, v, err) && isReportType(ScriptLex::alphatoken(v)))
                takeType(ScriptLex::alphatoken(v), v);
        } else if (sym == KW_GROUP) {
            if (getarg(s, v, err)) {
                const int n = intArg(v);
                // Comparing the number with its own text rejects loose spellings: "2" gives 2,
                // while "02", "0" and "2x" give -1.
                group = sameTextIgnoringAsciiCase(v, "all") ? 0 : (n > 0 && std::to_string(n) == trimmed(v)) ? n : -1;
            }
        } else if (sym == KW_LAYOUT) {
            if (getarg(s, v, err))
                layout = intArg(v);
        } else if (sym == KW_REVERSE) {
            if (getarg(s, v, err))
                reverse = boolArg(v);
        } else if (sym == KW_ROUND) {
            if (getarg(s, v, err)) {
                round = intArg(v);
                roundSet = true;
            }
        } else if (sym == KW_VIEW) {
            if (getarg(s, v, err))
                view = boolArg(v);
        } else {
            out() << invalidArgument << s.scanval << "\n";
            err++;
        }
    }
    if (err == 0) {
        // The first problem found is the one reported. As a type also supplies a name, "Report
        // type is missing" comes up only when a quoted name was given without a type.
        const char* missing = fn.empty() ? noFilename
            : type == 0                  ? "Report type is missing"
            : !roundSet                  ? "Required parameter 'round' is missing"
            : group < 0                  ? invalidGroup
                                         : nullptr;
        if (missing) {
            out() << missing << "\n";
            err++;
        } else if (refusedName(fn)) {
            err++;
        }
    }
    if (err) {
        writeUsage(out(), useReport);
        return false;
    }
    Competition* comp = competition();
    if (!comp)
        return false;
    if (group > comp->nrgroups()) {
        out() << formatText("Group %d does not exist", group) << "\n";
        return false;
    }
    // Every group asked for gets its file, or the command failed.
    bool written = true;
    for (int g = 0; g < comp->nrgroups(); ++g) {
        if (group != 0 && g != group - 1)
            continue;
        const CompGroup& grp = *comp->groups[size_t(g)];
        // Checked group by group because their round counts can differ; a group that lacks the
        // round fails the command, but the others still get their files.
        if (round < 1 || round > grp.nrrounds()) {
            out() << formatText("Round %d does not exist in group %d", round, g + 1) << "\n";
            written = false;
            continue;
        }
        if (layout < 1 || layout > comp->nrRankLayouts()) {
            out() << formatText("Ranking layout %d does not exist", layout) << "\n";
            written = false;
            continue;
        }
        // The extension given is dropped: "out/r.pdf" becomes out/r.txt with one group in the
        // competition. With several it becomes out/r-1.txt, out/r-2.txt and so on, also when a
        // single group was asked for, so the files do not overwrite each other.
        std::string file = fs::path(fn).replace_extension().string();
        if (comp->nrgroups() > 1)
            file += "-" + std::to_string(g + 1);
        file += ".txt";
        std::vector<int> values;
        const int content = reportContent(type, layout, reverse, values);
        bool reported = false;
        {
            // A long report shows its progress on the console, as the
            // pairings do, and clears it before anything else is written.
            std::optional<ConsoleReportProgress> progress;
            if (showProgress)
                progress.emplace(out());
            reported = Reporter::ReportFromConsole(
                *comp, RD_FILE, content, g, round - 1, file, values, progress ? &*progress : nullptr);
        }
        // The writer leaves no file when it fails; say so rather than end
        // as if the report were there.
        if (!reported) {
            out() << "Could not write report " << file << "\n";
            written = false;
            continue;
        }
        std::error_code ec;
        if (view && fs::exists(file, ec))
            viewFile(*comp, file);
    }
    return written;
}
