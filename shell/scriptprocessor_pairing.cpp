// The script commands that pair, simulate and verify tournaments.
#include "competition/competition.h"
#include "competition/defaultreader.h"
#include "foundation/defaulttexts.h"
#include "foundation/filelimits.h"
#include "foundation/logfile.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "pairing/consolepairingprogress.h"
#include "pairing/pairingrun.h"
#include "platform/folders.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/swissengines.h"
#include "shell/consolekeyboard.h"
#include "shell/pairingrequest.h"
#include "shell/scriptprocessor.h"
#include "shell/scriptservices.h"
#include "shell/scripttexts.h"
#include "shell/simulatedplayers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>

using namespace scripttexts;
namespace fs = std::filesystem;

namespace {

// While a command runs with log=y the log goes to the competition's file name
// with ".log"; the settings' scriptlog follows the argument.
class CommandLog
{
public:
    // The old flag is saved in the initializer list, before the body overwrites it. The flag
    // follows the argument both ways, so log=n turns it off for the command, while the log file is
    // redirected only for log=y with a file name: "games/cup.ovd" logs to games/cup.log.
    CommandLog(bool on, const std::string& compFile)
        : oldScriptLog(theSettings ? theSettings->scriptlog : false)
    {
        if (theSettings)
            theSettings->scriptlog = on;
        if (on && theLogFile && !compFile.empty()) {
            theLogFile->reset(fs::path(compFile).replace_extension(".log").string(), false);
            switched = true;
        }
    }
    ~CommandLog()
    {
        // Only an object that redirected the log resets it, so a command without a log leaves the
        // log file alone.
        if (switched && theLogFile)
            theLogFile->reset(std::string(), false);
        if (theSettings)
            theSettings->scriptlog = oldScriptLog;
    }
    // A copy would run the destructor a second time and put the old flag back while the command is
    // still running.
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

private:
    bool oldScriptLog;
    // Set when the constructor redirected the log file; tells the destructor whether there is
    // anything to undo.
    bool switched = false;
};

// The five simulation rates on an integer scale.
struct Rates
{
    int zpb = 0, hpb = 0, fpb = 0, forfeit = 0, retire = 0;
    // What the five numbers are counted in: 30 on a scale of 1000 is a rate of 0.03. The division
    // waits until toCompetition, so range= may stand before or after the rates in a line.
    int scale = 1000;

    void fromCompetition(const Competition& c)
    {
        // Rounds to the nearest thousandth, since a plain conversion to int would cut a product
        // such as 28.999... down to 28.
        zpb = int(std::lround(c.zeroPointByeRate * 1000));
        hpb = int(std::lround(c.halfPointByeRate * 1000));
        fpb = int(std::lround(c.fullPointByeRate * 1000));
        forfeit = int(std::lround(c.forfeitRate * 1000));
        retire = int(std::lround(c.retireRate * 1000));
        scale = 1000;
    }
    void toCompetition(Competition& c) const
    {
        // The scale is turned into a double first; in integers 30 / 1000 would be 0. It must not
        // be 0, which the commands ensure for range= by raising it to at least 100.
        const double s = scale;
        c.zeroPointByeRate = zpb / s;
        c.halfPointByeRate = hpb / s;
        c.fullPointByeRate = fpb / s;
        c.forfeitRate = forfeit / s;
        c.retireRate = retire / s;
    }
    // The rate a keyword names; null for other words.
    int* rate(int sym)
    {
        // The pointer leads into this object, so getnum can write the number straight to its
        // place; it is valid as long as the Rates object is.
        switch (sym) {
        case KW_ZPBR:
            return &zpb;
        case KW_HPBR:
            return &hpb;
        case KW_FPBR:
            return &fpb;
        case KW_FORFEITRATE:
            return &forfeit;
        case KW_RETIRERATE:
            return &retire;
        default:
            return nullptr;
        }
    }
};

// group= of PAIR and VERIFY: 0 all, else the number; -1 no number.
int groupValue(const std::string& v)
{
    if (sameTextIgnoringAsciiCase(trimmed(v), "all"))
        return 0;
    const std::string t = trimmed(v);
    // Digits only, so a sign, an inner blank or an empty value gives -1. "0" passes and means the
    // same as "all".
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Nine digits fit an int (999999999 at most), while ten may not and would make stoi throw;
    // longer numbers therefore count as invalid.
    return t.size() > 9 ? -1 : std::stoi(t);
}

// Takes the index from 0, not the number typed in the script. Selection and actGroup are set
// together so that they name the same group.
void selectGroup(Competition& comp, int g)
{
    comp.selection.groupItem = comp.selection.groupRow = g;
    comp.actGroup = g;
}

// Also an index from 0: round 3 of the script is 2 here.
void selectRound(Competition& comp, int rd)
{
    comp.selection.roundItem = comp.selection.roundRow = rd;
}

} // namespace

void ScriptProcessor::selectEngine(Competition& comp, EngineCode code, bool simul)
{
    // A reference, so the assignments below change the competition itself.
    DutchEngine& alg = comp.swissRtgAlg;
    if (code == ENGINE_CODE_NATIVE) {
        // Native keeps a current engine that is already acceptable. PAIR replaces just the one
        // outside program named in the test, SIMUL any engine that reports itself as outside; an
        // engine the lookup does not find stays.
        const SwissEngine* e = findSwissEngine(alg);
        if (e && (e->program == OutsideProgram::JaVaFo || (simul && e->outside())))
            alg = DUTCH_OVRANDO17;
    } else if (const SwissEngine* e = dutchEngineOfCode(code))
        alg = e->dutchEngine();
    // ENGINE_CODE_CURRENT and the rest: the current engine
}

void ScriptProcessor::applyDefaults(Competition& comp, EngineCode eng)
{
    // The chosen engine is put into the competition just while the defaults are read, so that the
    // reader sees it there, and the former one is put back at the end. Choosing the engine for
    // good is selectEngine's work, which SIMUL calls before this.
    const DutchEngine before = comp.swissRtgAlg;
    if (eng == ENGINE_CODE_NATIVE)
        comp.swissRtgAlg = DUTCH_OVRANDO17;
    else if (const SwissEngine* e = dutchEngineOfCode(eng))
        comp.swissRtgAlg = e->dutchEngine();
    DefaultReader reader;
    reader.setDefaults("PairingSystemSelect", comp);
    reader.setDefaults("SwsVariant", comp);
    reader.setDefaults("SwissAlgVsn", comp);
    comp.swissRtgAlg = before;
}

bool ScriptProcessor::cmdPair(ScriptLex& s)
{
    Competition* comp = competition();
    if (!comp)
        return false;
    EngineCode eng = defaultMode;
    int round = -1; // unset
    int group = 0;
    // Without lim= the competition's own limit applies, so writing it back in applySettings
    // changes nothing.
    int lim = comp->pairingTimeOut;
    bool log = defaultLog, wm = defaultWm, fast = defaultFast;
    Rates rates;
    // Rates the line does not name keep the competition's values, which toCompetition later writes
    // back.
    rates.fromCompetition(*comp);
    int err = 0;
    std::string v;
    for (int sym = s.scan(); sym != TOK_END && err == 0; sym = s.scan()) {
        if (const std::optional<EngineCode> code = enginecode(sym)) {
            eng = *code;
        } else if (sym == KW_ENGINE) {
            // An unknown engine word becomes ENGINE_CODE_NONE and is reported after the loop,
            // together with the other checks.
            if (getarg(s, v, err))
                eng = enginecode(ScriptLex::alphatoken(v)).value_or(ENGINE_CODE_NONE);
        } else if (sym == KW_ROUND) {
            // groupValue serves as the digit check here: "all", "x" and an empty value become -1,
            // "4" becomes 4.
            if (getarg(s, v, err))
                round = groupValue(v) < 0 || sameTextIgnoringAsciiCase(trimmed(v), "all") ? -1 : intArg(v);
        } else if (sym == KW_GROUP) {
            if (getarg(s, v, err))
                group = groupValue(v);
        } else if (sym == KW_LIM) {
            getnum(s, 0, lim, err);
        } else if (sym == KW_WM || sym == KW_FAST || sym == KW_LOG) {
            if (getarg(s, v, err))
                (sym == KW_WM ? wm : sym == KW_FAST ? fast : log) = boolArg(v);
        } else if (sym == KW_RANGE) {
            // The low minimum lets negative numbers through, which are then raised: range=50 and
            // range=-5 both give 100. After a failed getnum the scale stays as it was.
            if (getnum(s, -INT_MAX, rates.scale, err))
                rates.scale = std::max(100, rates.scale);
        } else if (int* rate = rates.rate(sym)) {
            getnum(s, 0, *rate, err);
        } else {
            out() << invalidArgument << s.scanval << "\n";
            err++;
        }
    }
    if (err == 0) {
        const char* problem = eng == ENGINE_CODE_NONE ? noEngine
            : group < 0                               ? invalidGroup
            : round < 0                               ? "Invalid round number"
            : round == 0                              ? "Required parameter is missing"
                                                      : nullptr;
        if (problem) {
            out() << problem << "\n";
            err++;
        }
    }
    if (err) {
        writeUsage(out(), usePair);
        return false;
    }
    // Group 0 stands for all groups and passes this test even when the competition has none.
    if (group > comp->nrgroups()) {
        out() << "Group " << group << " does not exist"
              << "\n";
        return false;
    }
    CommandLog commandLog(log, comp->filename);
    // Read before applySettings can overwrite it.
    const int oldTimeOut = comp->pairingTimeOut;
    // The command's settings go into the competition only when a group is
    // paired: a command refused for every group leaves it as it was.
    bool settingsApplied = false;
    // Called from the loop just before a group is paired; the flag makes the second and later
    // groups skip it, so the settings go in once per command.
    auto applySettings = [&] {
        if (settingsApplied)
            return;
        settingsApplied = true;
        comp->setFideModeAside();
        comp->weightedMatching = wm;
        comp->fastPairingDisplay = fast;
        comp->pairingTimeOut = lim;
        rates.toCompetition(*comp);
        selectEngine(*comp, eng, false);
    };
    bool played = true; // every group asked for paired and simulated
    for (int g = 0; g < comp->nrgroups(); ++g) {
        // group counts from 1 and g from 0: group 2 is index 1, and 0 lets each group through.
        if (group != 0 && g != group - 1)
            continue;
        CompGroup& grp = *comp->groups[size_t(g)];
        // A round may be paired again or be the next one: with four rounds played, 5 adds a round
        // and 6 is out of range.
        if (round > grp.nrrounds() + 1) {
            out() << formatText("Round %d out of range", round) << "\n";
            played = false;
            continue;
        }
        // The later rounds were paired on this round's games (a knock-out's
        // winners, a Swiss's scores and colours): paired again under them, it
        // would leave them built on games that are gone.
        if (!mayPairUnderLaterRounds(grp, round - 1)) {
            out() << formatText("Round %d of group %d not paired", round, g + 1) << "\n";
            played = false;
            continue;
        }
        applySettings();
        selectGroup(*comp, g);
        // Remembered now, because after addround the round count no longer tells a new round from
        // an old one.
        const bool added = round == grp.nrrounds() + 1;
        if (added)
            grp.addround(true);
        selectRound(*comp, round - 1);
        // Pairing the round again takes back only what a pairing made (free
        // games and pairing-allocated byes); the byes and absences announced
        // before the pairing stay, so those players are not paired.
        Plround& rnd = *grp.rounds[size_t(round - 1)];
        rnd.remfree();
        out() << std::flush;
        // Stays null when the progress display is off, and generateGames is then given a null
        // pointer.
        std::unique_ptr<ConsolePairingProgress> progress;
        if (showProgress)
            progress = std::make_unique<ConsolePairingProgress>(out(), consoleKeyPoll());
        const bool paired = generateGames(grp, round - 1, requestedPairing(), progress.get());
        // Read before the round may be removed below; after remround, rnd must not be used any
        // more.
        const bool withGames = paired && rnd.hasGames();
        // The run has shown why it failed; a run that succeeds without a game
        // says nothing.
        if (!paired)
            out() << formatText("Round %d of group %d not paired", round, g + 1) << "\n";
        else if (!withGames)
            out() << formatText("Round %d of group %d: no games, %s", round, g + 1,
                comp->pairingsyst == SYSTEM_MANUAL ? "the pairing system is Manual" : "fewer than two players to pair")
                  << "\n";
        // A round without games was not paired, whatever the reason; one
        // added here for it goes again, byes and all, as the command failed.
        if (added && !withGames) {
            grp.remround(round - 1);
            // Steps back to the round before the removed one: when round 3 was added and removed,
            // index 1 is selected, which is round 2.
            selectRound(*comp, round - 2);
        }
        played = played && withGames;
        if (!withGames)
            continue;
        if (services.simulateResults) {
            // No group or round is passed along; the competition carries them in the selection
            // made above, so those calls must come first.
            services.simulateResults(*comp, 2, false, 0);
        } else {
            out() << "Simulation of results is not available"
                  << "\n";
            played = false;
        }
    }
    // Of the command's settings only the time limit is put back; wm, fast, the rates and the
    // engine stay in the competition. A return added inside the loop would skip this line.
    comp->pairingTimeOut = oldTimeOut;
    return played;
}

bool ScriptProcessor::cmdVerify(ScriptLex& s)
{
    Competition* comp = competition();
    if (!comp)
        return false;
    EngineCode eng = defaultMode;
    int group = 0;
    std::string useFile;
    int useKind = 0;
    // Taken before a use=, load= or template= file is read, so without a quoted name the reports
    // are named after the competition that was open when the command began.
    std::string report = fs::path(comp->filename).replace_extension().string();
    bool log = defaultLog, wm = defaultWm, fast = defaultFast, view = defaultViewRep, rempassed = defaultRemovePassed;
    bool applydefaults = false;
    int first = 0, last = -1; // from 1; unset: every round
    int lim = defaultLim;
    int err = 0;
    std::string v;
    for (int sym = s.scan(); sym != TOK_END && err == 0; sym = s.scan()) {
        if (sym == TOK_STRING) {
            if (refusedName(s.scanval))
                err++;
            // The extension is dropped because the group number, ".log" and ".txt" are appended
            // later.
            report = fs::path(s.scanval).replace_extension().string();
        } else if (const std::optional<EngineCode> code = enginecode(sym)) {
            eng = *code;
        } else if (sym == KW_ENGINE) {
            if (getarg(s, v, err))
                eng = enginecode(ScriptLex::alphatoken(v)).value_or(ENGINE_CODE_NONE);
        } else if (sym == KW_GROUP) {
            if (getarg(s, v, err))
                group = groupValue(v);
        } else if (sym == KW_ROUND) {
            if (!getrange(s, first, last)) {
                out() << "Argument syntax error. No '='"
                      << "\n";
                err++;
            }
        } else if (sym == KW_USE || sym == KW_LOAD || sym == KW_TEMPLATE) {
            // The kinds are those of loadFile: 1 loads, 2 takes settings only, 3 decides by the
            // file type.
            if (getarg(s, useFile, err))
                useKind = sym == KW_LOAD ? 1 : sym == KW_TEMPLATE ? 2 : 3;
        } else if (sym == KW_LIM) {
            getnum(s, 0, lim, err);
        } else if (sym == KW_WM || sym == KW_FAST || sym == KW_LOG || sym == KW_VIEW || sym == KW_REMPASSED
            || sym == KW_APPLYDEFAULTS) {
            if (getarg(s, v, err)) {
                bool& b = sym == KW_WM    ? wm
                    : sym == KW_FAST      ? fast
                    : sym == KW_LOG       ? log
                    : sym == KW_VIEW      ? view
                    : sym == KW_REMPASSED ? rempassed
                                          : applydefaults;
                b = boolArg(v);
            }
        } else {
            out() << invalidArgument << s.scanval << "\n";
            err++;
        }
    }
    if (err == 0 && (eng == ENGINE_CODE_NONE || group < 0)) {
        out() << (eng == ENGINE_CODE_NONE ? noEngine : invalidGroup) << "\n";
        err++;
    }
    // Checked before the load, so a refused name leaves the open competition as it is. An empty
    // useFile holds no NUL and passes.
    if (err == 0 && refusedName(useFile))
        err++;
    if (err) {
        writeUsage(out(), useVerify);
        return false;
    }
    if (!useFile.empty()) {
        if (!loadFile(useFile, useKind))
            return false;
        // The load may have replaced the current competition, so the old pointer must not be used
        // from here on.
        comp = competition();
        if (!comp)
            return false;
    }
    if (applydefaults)
        applyDefaults(*comp, eng);
    if (group > comp->nrgroups()) {
        out() << "Group " << group << " does not exist"
              << "\n";
        return false;
    }
    if (!services.testverify) {
        out() << "Pairing verification is not available"
              << "\n";
        return false;
    }
    // Made after the load so that it works on the competition to be verified, and kept until the
    // method returns, which covers all groups.
    const FideModeAside fideAside(*comp);
    // Rounds that pair otherwise are the verification's finding, not a
    // failure; a tool that could not run is.
    bool reported = true;
    for (int g = 0; g < comp->nrgroups(); ++g) {
        if (group != 0 && g != group - 1)
            continue;
        CompGroup& grp = *comp->groups[size_t(g)];
        selectGroup(*comp, g);
        // Saved for each group and put back at the end of the pass, so neither the weighted
        // matching nor the time limit of the command outlasts it.
        const bool oldWm = comp->weightedMatching;
        const int oldTimeOut = comp->pairingTimeOut;
        comp->weightedMatching = wm;
        comp->fastPairingDisplay = fast;
        comp->pairingTimeOut = lim;
        std::string file = report;
        // Numbered from 1 as in REPORT: with several groups "cup" gives cup-1.txt and cup-2.txt.
        if (comp->nrgroups() > 1)
            file += "-" + std::to_string(g + 1);
        ScriptServices::Verified verified = ScriptServices::Verified::NotRun;
        {
            // The added ".log" is what CommandLog replaces. Without it a name such as "cup.v2"
            // would lose its last part and log to cup.log. The block ends the redirection before
            // the next group starts its own log.
            CommandLog commandLog(log, file + ".log");
            file += ".txt";
            // Rounds go over as indexes from 0: round=3-5 passes 2 and 4, and an unset range
            // passes -1 and -2.
            verified = services.testverify(grp, file, " ", 1, eng, first - 1, last - 1);
        }
        std::error_code ec;
        // One tool that could not run fails the command, but the loop goes on to the remaining
        // groups.
        reported = reported && verified != ScriptServices::Verified::NotRun;
        // A report deleted for having passed is not shown, even with view=y. The error code keeps
        // a failed deletion from throwing.
        if (verified == ScriptServices::Verified::Agreed && rempassed)
            fs::remove(file, ec);
        else if (view && fs::exists(file, ec))
            viewFile(*comp, file);
        comp->weightedMatching = oldWm;
        comp->pairingTimeOut = oldTimeOut;
    }
    return reported;
}

bool ScriptProcessor::cmdSimul(ScriptLex& s)
{
    EngineCode eng = defaultMode;
    // Both draws are made before the arguments are read, so they advance the random generator even
    // when players= and round= are given.
    int players = theRandom().uniformInt(20, 200);
    int rounds = theRandom().uniformInt(5, 15);
    int rating = 2000, sigma = 200;
    bool reset = true, saveeachround = false, indrelrtg = true, sort = false, applydefaults = true;
    int lim = defaultLim, period = 0, boards = 0;
    Rates rates;
    rates.scale = defaultRateRange;
    bool log = defaultLog, wm = defaultWm, fast = defaultFast;
    std::string fn, useFile;
    int useKind = 0;
    int err = 0;
    std::string v;
    for (int sym = s.scan(); sym != TOK_END && err == 0; sym = s.scan()) {
        // Finds where the number belongs, so one getnum call serves all these arguments. Other
        // words end in rates.rate(), which gives null for anything but a rate.
        int* intTarget = sym == KW_PLAYERS ? &players
            : sym == KW_ROUND              ? &rounds
            : sym == KW_RATING             ? &rating
            : sym == KW_SIGMA              ? &sigma
            : sym == KW_BOARDS             ? &boards
            : sym == KW_PERIOD             ? &period
            : sym == KW_LIM                ? &lim
                                           : rates.rate(sym);
        // A tournament needs a player and a round; for the others 0 means
        // none (no boards, periods, time limit, spread or rate).
        const int intMin = sym == KW_PLAYERS || sym == KW_ROUND ? 1 : 0;
        bool* boolTarget = sym == KW_WM ? &wm
            : sym == KW_FAST            ? &fast
            : sym == KW_LOG             ? &log
            : sym == KW_SORT            ? &sort
            : sym == KW_RESET           ? &reset
            : sym == KW_SAVEEACHROUND   ? &saveeachround
            : sym == KW_INDRELRTG       ? &indrelrtg
            : sym == KW_APPLYDEFAULTS   ? &applydefaults
                                        : nullptr;
        if (sym == TOK_STRING) {
            fn = s.scanval;
        } else if (const std::optional<EngineCode> code = enginecode(sym)) {
            eng = *code;
        } else if (sym == KW_ENGINE) {
            if (getarg(s, v, err))
                eng = enginecode(ScriptLex::alphatoken(v)).value_or(ENGINE_CODE_NONE);
        } else if (intTarget) {
            getnum(s, intMin, *intTarget, err);
        } else if (boolTarget) {
            if (getarg(s, v, err))
                *boolTarget = boolArg(v);
        } else if (sym == KW_RANGE) {
            if (getnum(s, -INT_MAX, rates.scale, err))
                rates.scale = std::max(100, rates.scale);
        } else if (sym == KW_USE || sym == KW_LOAD || sym == KW_TEMPLATE) {
            if (getarg(s, useFile, err))
                useKind = sym == KW_LOAD ? 1 : sym == KW_TEMPLATE ? 2 : 3;
        } else {
            out() << invalidArgument << s.scanval << "\n";
            err++;
        }
    }
    if (err == 0 && (eng == ENGINE_CODE_NONE || fn.empty())) {
        out() << (eng == ENGINE_CODE_NONE ? noEngine : noFilename) << "\n";
        err++;
    }
    // The competition, named after the file, would also carry the NUL into
    // its file.
    for (const std::string* name : { &fn, &useFile })
        if (err == 0 && refusedName(*name))
            err++;
    if (err) {
        writeUsage(out(), useSimul);
        return false;
    }
    // What the competition file could not hold is refused before the
    // competition is made anew: the simulation would save a file that no
    // load takes. The boards are both the match's boards and each team's
    // members.
    for (const std::string& refusal :
        { limitRefusal(FileLimit::PlayersPerGroup, players, 1), limitRefusal(FileLimit::RoundsPerGroup, rounds, 1),
            limitRefusal(FileLimit::BoardsPerMatch, boards, 1), limitRefusal(FileLimit::MembersPerTeam, boards, 1) })
        if (!refusal.empty()) {
            // The first refusal ends the command, without the usage text, while the open
            // competition is still untouched.
            out() << refusal << "\n";
            return false;
        }
    // From here on the former competition is given up; a later failure, such as a use= file that
    // does not load, does not bring it back.
    Competition* comp = services.recreate ? services.recreate() : nullptr;
    if (!comp) {
        // Called for its message alone; the result is not needed.
        competition();
        return false;
    }
    const bool fileUsed = !useFile.empty();
    if (fileUsed) {
        if (!loadFile(useFile, useKind))
            return false;
        comp = competition();
        if (!comp)
            return false;
    }
    // Rounds are removed from the last to the first, so that no round is taken away from under a
    // later one. With reset=n a loaded file keeps its rounds.
    if (reset)
        for (auto& g : comp->groups)
            while (g->nrrounds() > 0)
                g->remround(g->nrrounds() - 1);
    // groups.front() below needs at least one group.
    if (comp->nrgroups() == 0)
        comp->addgroup();
    // Read before lim is written into the competition. It is put back before the final save, so
    // that save holds the loaded file's own limit, or 0 without a file.
    const int loadedTimeOut = fileUsed ? comp->pairingTimeOut : 0;
    comp->filename = folders::fullPath(fn);
    // Set before fillEventFields, which then leaves the name alone: "out/cup.ovd" names the
    // tournament "cup". The log below needs the filename too.
    comp->name = fs::path(fn).stem().string();
    fillEventFields(*comp);
    CommandLog commandLog(log, comp->filename);

    CompGroup& grp = *comp->groups.front();
    // A loaded file keeps its pairing system only when no engine was chosen; otherwise the
    // tournament is made a Dutch Swiss.
    if (!(fileUsed && eng == ENGINE_CODE_CURRENT)) {
        comp->pairingsyst = SYSTEM_SWISS;
        comp->swsvariant = SWISS_DUTCH;
    }
    comp->setFideModeAside();
    comp->weightedMatching = wm;
    comp->fastPairingDisplay = fast;
    comp->pairingTimeOut = lim;
    rates.toCompetition(*comp);
    if (boards > 0) {
        comp->useminor = comp->useIndividuals = comp->createBoards = comp->assignIndividuals = true;
        grp.boards = boards;
    }
    selectEngine(*comp, eng, true);
    // Without a file the defaults are always applied, whatever applydefaults says. With one they
    // need both a chosen engine and applydefaults.
    if (!fileUsed || (eng != ENGINE_CODE_CURRENT && applydefaults))
        applyDefaults(*comp, eng);

    // A loaded file's players are kept, and then players=, rating=, sigma= and round= have no
    // effect here.
    if (grp.nrplayers() == 0) {
        grp.tgtrounds = rounds;
        addSimulatedPlayers(*comp, grp, players, rating, sigma, boards, indrelrtg);
    }
    if (sort) {
        // Lists present positions in the order of the pairing numbers: players numbered 3, 1, 2
        // give 1, 2, 0. The stable sort keeps players with equal numbers in their present order.
        std::vector<int> byNumber(size_t(grp.nrplayers()));
        for (size_t i = 0; i < byNumber.size(); ++i)
            byNumber[i] = int(i);
        std::stable_sort(byNumber.begin(), byNumber.end(),
            [&](int a, int b) { return grp.players[size_t(a)]->pairingnr < grp.players[size_t(b)]->pairingnr; });
        grp.sortPlayersToList(byNumber);
    }
    selectGroup(*comp, 0);
    out() << std::flush;
    // The index from 0 of the round that could not be paired, or -1 when none failed: 3 means
    // round 4 failed and the file is still saved. It also stays -1 when there is no simulation
    // service.
    int stoppedAt = -1;
    const bool simulated = static_cast<bool>(services.simulateResults);
    if (simulated)
        stoppedAt = services.simulateResults(*comp, 1, saveeachround, period);
    else
        out() << "Simulation of results is not available"
              << "\n";
    comp->pairingTimeOut = loadedTimeOut;
    if (stoppedAt >= 0)
        out() << formatText("Simulation stopped at round %d: the round could not be paired", stoppedAt + 1) << "\n";
    // The rounds that were played are saved even when a later one failed;
    // the command failed all the same.
    if (stoppedAt != 0)
        return saveFile(comp->filename) && simulated && stoppedAt < 0;
    // Nothing was played: a file of players without rounds is no simulated
    // tournament, and whatever the name held stays (unless saveeachround
    // wrote it before the pairing, as it was asked to).
    out() << "Nothing saved: no round was paired"
          << "\n";
    if (saveeachround)
        out() << "(" << comp->filename << " holds what saveeachround wrote before round 1 was paired)"
              << "\n";
    return false;
}
