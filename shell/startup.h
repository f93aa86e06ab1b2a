#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class CompetitionList;
class Settings;

// The rules of the windowed program's start and end that need no window: who
// takes part in the single-instance channel, which name a second start hands
// over, which file opens first, where a saved window comes back, the about
// text and the close query. The windows (shell/ui/application.h) call them.

// When this process began (before its libraries were loaded), on the steady
// clock, to the system clock's tick (10 ms); now when that cannot be read.
std::chrono::steady_clock::time_point processStartTime();

// The instance channel is used unless an argument is "-Xs" (any letter case)
// or begins with "@" (a script run). Only "-" introduces an option, so "/Xs"
// is a file name.
bool singleInstanceWanted(const std::vector<std::string>& args);

// The name a second start hands to the first: the file its command line
// names, read as a first start reads it (Settings::commandLineFile: an
// option's value is no file), as a full path (the first was started in
// another folder, where a relative name would find another file); empty when
// there is none, which asks the first for a new competition.
std::string handOverName(const std::vector<std::string>& args);

// The file the first competition is read from at start: the settings'
// startcomp (the file named on the command line), else, with readMostRecent
// and not startNewCompetition, the most recent file; empty for none. Never
// one in console script mode.
std::string startFile(const Settings& settings, bool scriptMode);
// A TRF or extended TRF name is imported (true), anything else read as a
// competition file.
bool isTrfName(const std::string& fn);

// The interface scale in percent of the settings' step (0 to 6: 100, 112.5,
// 125, 137.5, 150, 175, 200; any other step 100). The screen's own density is
// the window system's concern, so it is not part of this figure.
double uiScalePercent(int scaleIndex);

// A window's place on the screen, in pixels.
struct WindowRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// A window saved half off the screen comes back with at least half of its
// width on it horizontally and its title bar on it.
WindowRect adjustPosition(WindowRect w, int screenWidth, int screenHeight);

// The about window's lines: the main caption, an empty line, the three free
// catalogue lines that are not empty, an empty line and the settings file.
std::vector<std::string> aboutText(const std::string& mainCaption, const std::string& cfgfile);

// The main window's close query: asks about unsaved competitions through
// DialogForm (one open competition: save, discard or cancel; more: save all,
// discard, ask each or cancel), or, with nothing unsaved and alwaysConfirmQuit
// set, "Exit program?". True when the program may end; a save that fails
// keeps it running.
bool mayEndProgram(CompetitionList& list, bool alwaysConfirmQuit);
