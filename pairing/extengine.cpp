#include "pairing/extengine.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairings.h"
#include "platform/childprocess.h"
#include "platform/folders.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

namespace {

// Every hint outside FIDE mode names the built-in engine the user can
// switch to.
constexpr int kNativeAlg = DUTCH_OVRANDO17;
const char* const kNativeEngine = "Ovrando 17";

// The rows of the advanced settings' Preferences tab that name the places of
// the outside programs, as the window shows them.
const char* const kJavaPathRow = "Java path";
const char* const kJaVaFo1Row = "JaVaFo1";
const char* const kJaVaFo2Row = "JaVaFo2";
const char* const kBbpRow = "BBP Pairings";

constexpr int kPollMs = 200;

// deleteJaVaFoFiles bits and the check-list bit of JaVaFoOptions.
constexpr int kDeleteTrf = 1;
constexpr int kDeletePairings = 2;
constexpr int kDeleteCheckList = 4;
constexpr int kAskCheckList = 4;

// What the user can do when the outside engine does not pair: choose the
// built-in engine altEngine; in FIDE mode, which accepts no engine but its
// own, switch FIDE mode off first, and choose altEngine too unless switching
// off gives back a built-in engine.
std::string hint(const Competition& comp, const std::string& altEngine)
{
    if (comp.fideModeAcceptsDutchEngine(kNativeAlg))
        return formatText(txt(TXT_ENGINE_USE_NATIVE), altEngine);
    const std::string fideEngine = TXT_ENGINE[Competition::fideDutchEngine];
    const SwissEngine* after = findSwissEngine(SWISS_DUTCH, comp.dutchEngineWithoutFideMode());
    if (after && !after->outside())
        return formatText(txt(TXT_ENGINE_FIDE_ONLY), fideEngine);
    return formatText(txt(TXT_ENGINE_FIDE_OFF_THEN_NATIVE), fideEngine, altEngine);
}

void removeFile(const std::string& fn)
{
    std::error_code ec;
    std::filesystem::remove(fn, ec);
}

struct WorkFiles
{
    std::string trf, prs, lst;
    explicit WorkFiles(const std::string& base)
        : trf(base + ".trf")
        , prs(base + ".prs")
        , lst(base + ".lst")
    {
    }
    // The files the settings say go, check list first.
    void removeAsSet() const
    {
        const int bits = theSettings->deleteJaVaFoFiles;
        if (bits & kDeleteCheckList)
            removeFile(lst);
        if (bits & kDeletePairings)
            removeFile(prs);
        if (bits & kDeleteTrf)
            removeFile(trf);
    }
};

// The bbpPairings program a setting names; when neither the setting nor the
// installed program exists, the one in the absolute folders of $PATH.
std::string withPathFallback(const std::string& found)
{
    if (folders::isExecutableFile(found))
        return found;
    const std::string inPath = folders::findInPath(theSettings->bbpName);
    return inPath.empty() ? found : inPath;
}

// One run of an outside engine from the TRF to the pairings read back.
struct EngineRun
{
    std::string prefix; // of the work files
    int trfType;
    std::string program;
    std::vector<std::string> leadingArgs; // before the TRF file's name
    std::string commandDir; // empty: the work-file folder
    bool weighted;
    std::string missingMsg; // no pairings file
};

bool run(CompGroup& grp, Pairings& pt, const EngineRun& e)
{
    Competition& comp = grp.competition();
    const int rd = pt.pairinground();
    const WorkFiles files(engineWorkBase(comp, e.prefix, rd));
    std::string& error = pt.failureText;
    EngineTrfWriter writer = pt.pairingOptions.engineTrf;
    if (!writer) {
        // A run started without the reports cannot give an engine its input.
        error = "The input of the pairing engine cannot be written in this version.\n" + files.trf
            + " was not written.\n" + hint(comp, kNativeEngine);
        return false;
    }
    // A pairings file of an earlier run must never be taken for this run's:
    // when it cannot be removed, the engine is not run at all.
    removeFile(files.prs);
    if (std::error_code ec; std::filesystem::exists(files.prs, ec) || ec) {
        error = formatText(txt(TXT_ENGINE_STALE_PAIRINGS), files.prs) + "\n" + hint(comp, kNativeEngine);
        return false;
    }
    bool ok = false;
    try {
        if (writer(grp, files.trf, e.trfType, rd, error)) {
            std::vector<std::string> args = e.leadingArgs;
            args.insert(args.end(), { files.trf, "-p", files.prs });
            if (theSettings->JaVaFoOptions & kAskCheckList)
                args.insert(args.end(), { "-l", files.lst });
            if (e.weighted)
                args.push_back("-w");
            const std::string dir = e.commandDir.empty() ? folders::dirName(files.trf) : e.commandDir;
            int status = 0;
            if (runExtEngine(pt, e.program, args, dir, kNativeEngine, status, error)) {
                if (status != 0)
                    error = formatText(txt(TXT_ENGINE_EXIT_CODE), status) + "\n" + hint(comp, kNativeEngine);
                else
                    ok = ReadJaVaFoPairings(grp, pt, files.prs, e.missingMsg, kNativeEngine, error);
            }
        }
    } catch (const std::exception&) {
        error = txt(TXT_ENGINE_EXCEPTION);
        ok = false;
    }
    files.removeAsSet();
    return ok;
}

// The places locateEngineFile tries for a setting, in its order.
std::vector<std::string> enginePlaces(const std::string& setting, const std::string& name, const std::string& dflt)
{
    std::vector<std::string> places;
    if (!setting.empty() && setting[0] == '/') {
        places.push_back(setting);
        places.push_back(setting.back() == '/' ? setting + name : setting + "/" + name);
    }
    places.push_back(dflt);
    return places;
}

// A piece of an outside engine that was not found: what it is, where it
// was looked for and the preferences row that names its place.
std::string missingPiece(const std::string& what, const std::vector<std::string>& places, const char* row)
{
    std::string where;
    for (const std::string& p : places)
        where += (where.empty() ? "" : ", ") + p;
    return what + "\n" + formatText(txt(TXT_ENGINE_LOOKED_FOR), where) + "\n"
        + formatText(txt(TXT_ENGINE_SETTING_ROW), row);
}

// An outside engine that is not installed: every piece that is missing, how
// to reach the rows that name their places and what to do instead, alone;
// the run adds no failure message to it.
bool notInstalled(Pairings& pt, const std::vector<std::string>& pieces)
{
    // A blank line after each piece keeps them apart.
    std::string text;
    for (const std::string& p : pieces)
        text += p + "\n\n";
    pt.failureText = text + txt(TXT_ENGINE_EXPERT_MODE) + "\n" + hint(pt.competition(), kNativeEngine);
    pt.state = PS_ENGINE_MISSING;
    return false;
}

// The JaVaFo archive swissRtgAlg alg names: the setting, the file name and
// the installed archive of its version, and the row that names it; all
// empty for any other alg.
struct ArchiveSetting
{
    std::string setting, name, dflt;
    const char* row = "";
};

ArchiveSetting javafoSetting(int alg)
{
    const Settings& s = *theSettings;
    if (alg == DUTCH_JAVAFO1)
        return { trimmed(s.javafo1), s.javafo1name, s.javafo1dflt, kJaVaFo1Row };
    if (alg == DUTCH_JAVAFO2)
        return { trimmed(s.javafo2), s.javafo2name, s.javafo2dflt, kJaVaFo2Row };
    return {};
}

std::string javafoArchive(const ArchiveSetting& a)
{
    return a.name.empty() ? std::string() : locateEngineFile(a.setting, a.name, a.dflt);
}

// The bbpPairings program: for the Dutch system the five steps from the
// setting, for Burstein only a setting naming the program itself; then
// the installed one, then the absolute folders of $PATH.
std::string bbpProgram(bool dutch)
{
    const Settings& s = *theSettings;
    const std::string located = dutch
        ? locateEngineFile(trimmed(s.bbpPairings), s.bbpName, s.bbpDefault)
        : (!s.bbpPairings.empty() && s.bbpPairings[0] == '/' && folders::fileExists(s.bbpPairings) ? s.bbpPairings
                                                                                                   : s.bbpDefault);
    return withPathFallback(located);
}

bool bbpMissing(Pairings& pt, bool dutch)
{
    const Settings& s = *theSettings;
    std::vector<std::string> places;
    if (dutch)
        places = enginePlaces(trimmed(s.bbpPairings), s.bbpName, s.bbpDefault);
    else {
        if (!s.bbpPairings.empty() && s.bbpPairings[0] == '/')
            places.push_back(s.bbpPairings);
        places.push_back(s.bbpDefault);
    }
    places.push_back(txt(TXT_ENGINE_IN_PATH));
    return notInstalled(pt, { missingPiece(formatText(txt(TXT_BBP_NOT_FOUND), s.bbpName), places, kBbpRow) });
}

// Whether the player's absence in round r is a bye or a recorded win: a bye
// he already has, which an engine may list again.
bool hasByeAbsence(const Plround& r, int player)
{
    for (const auto& ab : r.absences) {
        if (ab->playernr != player)
            continue;
        switch (ab->reason) {
        case ABS_PAIRING_BYE:
        case ABS_MANUAL_BYE:
        case ABS_WIN_BYE:
        case ABS_WIN:
        case ABS_FORF_WIN:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The tokens of a pairings file: runs of printable ASCII characters.
std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch >= '!' && ch <= '~') {
            cur += ch;
        } else if (!cur.empty()) {
            out.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty())
        out.push_back(std::move(cur));
    return out;
}

bool toInt(const std::string& s, int& v)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    const auto r = std::from_chars(first, last, v);
    return r.ec == std::errc() && r.ptr == last;
}

} // namespace

std::string locateEngineFile(const std::string& setting, const std::string& name, const std::string& dflt)
{
    if (setting.empty() || setting[0] != '/')
        return dflt;
    if (folders::fileExists(setting))
        return setting;
    if (setting.back() == '/' && folders::fileExists(setting + name))
        return setting + name;
    if (folders::fileExists(setting + "/" + name))
        return setting + "/" + name;
    return dflt;
}

std::string engineWorkBase(Competition& comp, const std::string& prefix, int round)
{
    std::string dir, name;
    if (comp.filename.empty()) {
        dir = theSettings->getOvdDataDir();
    } else {
        const std::filesystem::path p(comp.filename);
        dir = folders::dirName(folders::absolutePath(comp.filename));
        name = p.stem().string();
    }
    char num[16];
    std::snprintf(num, sizeof num, "%.2d", round + 1);
    const std::string base = prefix + "-" + name + "-" + num;
    return dir.empty() ? base : folders::joinPath(dir, base);
}

bool runExtEngine(Pairings& pt, const std::string& program, const std::vector<std::string>& args,
    const std::string& commandDir, const std::string& altEngine, int& exitStatus, std::string& error)
{
    ChildProcess child;
    std::string why;
    if (!child.start(program, args, commandDir, why)) {
        error = txt(TXT_ENGINE_CANNOT_START) + "\n" + why + "\n" + hint(pt.competition(), altEngine);
        return false;
    }
    while (!child.waitFor(kPollMs)) {
        pt.updatePairingProgress();
        if (pt.timeOut() || (pt.pd && pt.pd->cancelled()))
            break;
    }
    if (child.running()) {
        const bool timedOut = pt.timeOut();
        child.terminate();
        // Records the time-out or the cancel in the session's state.
        pt.failed();
        if (timedOut)
            error = txt(TXT_ENGINE_TIMEOUT);
        return false;
    }
    exitStatus = child.exitStatus();
    return true;
}

bool ReadJaVaFoPairings(CompGroup& grp, Pairings& pt, const std::string& fname, const std::string& errMsg,
    const std::string& altEngine, std::string& error)
{
    std::unique_ptr<std::istream> in = memoryfiles::open(fname);
    if (!in) {
        if (!folders::fileExists(fname)) {
            error = errMsg + "\n" + hint(grp.competition(), altEngine);
            return false;
        }
        in = std::make_unique<std::ifstream>(fname, std::ios::binary);
    }
    const std::string text((std::istreambuf_iterator<char>(*in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> tok = tokens(text);
    auto refuse = [&](const std::string& why) {
        error = formatText(txt(TXT_ENGINE_PAIRINGS_BAD), fname, why) + "\n" + hint(grp.competition(), altEngine);
        return false;
    };
    if (tok.empty()) {
        error = formatText(txt(TXT_ENGINE_PAIRINGS_EMPTY), fname) + "\n" + hint(grp.competition(), altEngine);
        return false;
    }
    std::vector<int> nums;
    for (const std::string& t : tok) {
        int v = 0;
        if (!toInt(t, v))
            return refuse(formatText(txt(TXT_ENGINE_NOT_A_NUMBER), t));
        nums.push_back(v);
    }
    const int n = nums[0];
    if (n <= 0)
        return pt.adjtarget == 0;
    if (nums.size() < 1 + 2 * size_t(n))
        return refuse(formatText(txt(TXT_ENGINE_PAIRINGS_SHORT), n));

    // The whole file is checked before anything is made, so a refused file
    // leaves the session as it was.
    const int count = int(grp.pairingnr.size());
    const Plround& rnd = *pt.round();
    std::set<int> seen;
    struct Pair
    {
        int white, black; // player indexes, -1 for none
    };
    std::vector<Pair> pairs;
    for (int k = 0; k < n; ++k) {
        int side[2] = { nums[size_t(1 + 2 * k)], nums[size_t(2 + 2 * k)] };
        int pl[2] = { -1, -1 };
        for (int s = 0; s < 2; ++s) {
            if (side[s] <= 0)
                continue;
            const int p = side[s] <= count ? grp.pairingnr[size_t(side[s] - 1)] : -1;
            if (p < 0 || p >= pt.startSize || size_t(p) >= pt.pi.size())
                return refuse(formatText(txt(TXT_ENGINE_NUMBER_OUT_OF_RANGE), side[s], count));
            if (!seen.insert(p).second)
                return refuse(formatText(txt(TXT_ENGINE_PLAYER_TWICE), side[s]));
            pl[s] = p;
        }
        const bool game = pl[0] >= 0 && pl[1] >= 0;
        for (int s = 0; s < 2; ++s) {
            if (pl[s] < 0)
                continue;
            const int avail = pt.pi[size_t(pl[s])].avail;
            // A bye the player already has (of this run or entered in the
            // round) is the engine confirming it; anything else makes a
            // player who is not free.
            const bool keptBye
                = !game && (avail == playinfo::byeGiven || (avail == playinfo::absent && hasByeAbsence(rnd, pl[s])));
            if (avail != playinfo::available && !keptBye)
                return refuse(formatText(txt(TXT_ENGINE_PLAYER_UNAVAILABLE), side[s]));
        }
        pairs.push_back({ pl[0], pl[1] });
    }
    for (const Pair& p : pairs) {
        if (p.white >= 0 && p.black >= 0) {
            pt.genGame(p.white, p.black, 0);
            continue;
        }
        for (int pl : { p.white, p.black })
            if (pl >= 0 && pt.pi[size_t(pl)].avail == playinfo::available)
                pt.genByeAbs(pl);
    }
    return true;
}

bool dutchEngineInstalled(int alg)
{
    switch (alg) {
    case DUTCH_JAVAFO1:
    case DUTCH_JAVAFO2: {
        const std::string jar = javafoArchive(javafoSetting(alg));
        return !jar.empty() && folders::fileExists(jar) && !theSettings->getJavaPath().empty();
    }
    case DUTCH_BBP:
        return folders::isExecutableFile(bbpProgram(true));
    default:
        return true;
    }
}

bool genGamesJVFRat(CompGroup& grp, Pairings& pt)
{
    Competition& comp = grp.competition();
    const int alg = comp.swissRtgAlg;
    const ArchiveSetting archive = javafoSetting(alg);
    const std::string jar = javafoArchive(archive);
    int type = DIALECT_NONE;
    if (const SwissEngine* e = findSwissEngine(SWISS_DUTCH, alg))
        type = e->dialect;
    // Both pieces are looked for, so that one message names all that is
    // missing.
    std::vector<std::string> missing;
    if (jar.empty() || !folders::fileExists(jar))
        missing.push_back(missingPiece(formatText(txt(TXT_NOT_FOUND), archive.name),
            enginePlaces(archive.setting, archive.name, archive.dflt), archive.row));
    const std::string java = theSettings->getJavaPath();
    if (java.empty())
        missing.push_back(missingPiece(txt(TXT_NO_JAVA_EXE), theSettings->javaPlaces(), kJavaPathRow) + "\n"
            + txt(TXT_JAVA_SEARCH_HINT));
    if (!missing.empty())
        return notInstalled(pt, missing);
    EngineRun e { "javafo", type, java, { "-jar", jar }, folders::dirName(java), comp.weightedMatching,
        txt(TXT_JAVA_NO_RESULTS) };
    return run(grp, pt, e);
}

bool genGamesBBPRat(CompGroup& grp, Pairings& pt)
{
    const std::string exe = bbpProgram(true);
    if (!folders::isExecutableFile(exe))
        return bbpMissing(pt, true);
    EngineRun e { "bbpdut", DIALECT_BBP, exe, { "--dutch" }, folders::dirName(exe), false, txt(TXT_NO_RESULTS_FOUND) };
    return run(grp, pt, e);
}

bool genGamesBBPBurst(CompGroup& grp, Pairings& pt)
{
    const std::string exe = bbpProgram(false);
    if (!folders::isExecutableFile(exe))
        return bbpMissing(pt, false);
    EngineRun e { "bbpbur", DIALECT_BBP, exe, { "--burstein" }, folders::dirName(exe), false,
        txt(TXT_NO_RESULTS_FOUND) };
    return run(grp, pt, e);
}
