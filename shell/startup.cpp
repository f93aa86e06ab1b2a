/*
 * Works out the start-up and closing decisions from the command line, the settings and the open
 * competitions, and returns them as plain values for the caller to act on. The functions keep no
 * state between calls, so they need no order among themselves. The close query goes further than
 * the rest: it asks through DialogForm and may save before it answers.
 */
#include "shell/startup.h"

#include "competition/competitionlist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/folders.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // The lengths are compared first because std::equal reads b for as many characters as a has.
    // The casts keep std::tolower defined for bytes above 127, which are negative where char is
    // signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string lowerExtension(const std::string& fn)
{
    const size_t slash = fn.find_last_of('/');
    const size_t dot = fn.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/a.b/game" has no extension, while
    // "/a.b/game.TRF" gives "trf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = fn.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

} // namespace

std::chrono::steady_clock::time_point processStartTime()
{
    const auto now = std::chrono::steady_clock::now();
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which may hold blanks and brackets:
    // the start time is field 22 (fields 3 to 21 are skipped).
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return now;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 0; i < 19 && fields >> field;)
        ++i;
    unsigned long long ticks = 0;
    timespec boot {};
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> ticks) || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return now;
    const double sinceBoot = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9;
    // Both figures count from boot: with 100 ticks a second, a start at tick 500000 and 5000.25 s
    // since boot give an age of 0.25 s.
    const double age = sinceBoot - double(ticks) / double(perSecond);
    // An age outside 0 to 60 s is not believed; the process then counts as started now.
    if (age < 0 || age > 60)
        return now;
    return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(age));
}

bool singleInstanceWanted(const std::vector<std::string>& args)
{
    return std::none_of(args.begin(), args.end(),
        [](const std::string& a) { return equalsNoCase(a, "-Xs") || (!a.empty() && a[0] == '@'); });
}

std::string handOverName(const std::vector<std::string>& args)
{
    const std::string file = Settings::commandLineFile(args);
    return file.empty() ? file : folders::fullPath(file);
}

std::string startFile(const Settings& settings, bool scriptMode)
{
    if (scriptMode)
        return {};
    if (!settings.startcomp.empty())
        return settings.startcomp;
    if (settings.readMostRecent && !settings.startNewCompetition && !settings.Recent.empty())
        return settings.Recent.front();
    return {};
}

bool isTrfName(const std::string& fn)
{
    const std::string ext = lowerExtension(fn);
    return ext == "trf" || ext == "trfx";
}

double uiScalePercent(int scaleIndex)
{
    const auto& steps = Settings::scaleSteps;
    return scaleIndex >= 0 && scaleIndex < int(std::size(steps)) ? steps[scaleIndex] : 100;
}

WindowRect adjustPosition(WindowRect w, int screenWidth, int screenHeight)
{
    // An 800 wide window on a 1920 wide screen keeps left within -400 to 1520, so 400 pixels stay
    // in view at either limit. In the next line the outer std::max wins, so top is never negative,
    // even for a window more than twice the screen's height.
    w.left = std::max(-(w.width / 2), std::min(w.left, screenWidth - w.width / 2));
    w.top = std::max(0, std::min(w.top, screenHeight - w.height / 2));
    return w;
}

std::vector<std::string> aboutText(const std::string& mainCaption, const std::string& cfgfile)
{
    std::vector<std::string> lines { mainCaption, "" };
    for (TextId id : { TXT_ABOUT_LINE1, TXT_ABOUT_LINE2, TXT_ABOUT_LINE3 })
        if (!txt(id).empty())
            lines.push_back(txt(id));
    lines.push_back("");
    lines.push_back(formatText(txt(TXT_CONFIG_FILE), cfgfile));
    return lines;
}

bool mayEndProgram(CompetitionList& list, bool alwaysConfirmQuit)
{
    // Every answer returns from this block, so the exit question below is reached only with
    // nothing unsaved. Both save answers pass on the list's own result.
    if (list.dirty()) {
        const Answer answer = list.nrCompetitions() < 2
            ? DialogForm->runSave(txt(TXT_SAVE_BEFORE_EXIT), Answer::Cancel)
            : DialogForm->runSaveAll(txt(TXT_SAVE_BEFORE_EXIT), Answer::Cancel);
        switch (answer) {
        case Answer::Save:
            return list.saveAllDirty();
        case Answer::AskEach:
            return list.trySaveAll();
        case Answer::Discard:
            return true;
        default:
            return false;
        }
    }
    return !alwaysConfirmQuit || DialogForm->runYesNo(txt(TXT_ASK_EXIT), Answer::Yes) == Answer::Yes;
}
