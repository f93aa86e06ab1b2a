#pragma once

// What the main window's print, report and service commands decide without
// the window: the report the "Selected tab" command makes of the tab on
// screen, the printer-only forms, where the "Search Java" command looks, and
// where the help pages are.

#include "reports/reportcontent.h"

#include <string>
#include <vector>

class Competition;

// A report of the report dispatcher: its content type (RC_NONE for none) and
// the content's values.
struct TabReport
{
    ReportContentType contentType = RC_NONE;
    std::vector<int> values;
};

// The "Selected tab" report of main tab `tab` (MainTab) of competition c:
// Ranking the ranking of the tab's layout selector (Selection::rankLayoutItem)
// with, when the competition's ReportBtnsUseSelects is set, the category and
// period of the tab's selectors (categoryIndex and periodIndex, each the
// selector's item minus one), else -1 and -1; Absences and Games the games of
// the round; Players the players; History the selected player's history.
// Every other tab (Competition, Groups, Rounds) makes no report (RC_NONE).
TabReport selectedTabReport(const Competition& c, int tab);

// The forms printed only on paper, by their writer (the window's printer).
enum class PrinterForm : int
{
    BarcodeForms, // one barcode game form per game of the round
    ResultForms, // the result forms of the round
    PairingCards, // the pairing cards of the round; repno 1 normal, 2 alternate
    NameCards, // repno 0 players in group, 1 individuals in group, 2 selected player
};

// The system's folder of Java runtimes.
inline constexpr const char* SYSTEM_JAVA_DIR = "/usr/lib/jvm";

// The folders "Search Java" walks (exchange/filerunner.h), in this order:
// each absolute folder of $PATH, $JAVA_HOME and $JAVAHOME (when absolute),
// then systemDirs. A relative PATH entry is skipped (the current folder
// never decides which program runs); only existing folders are given, and
// one folder reached under several names once, under the first. Never
// throws.
std::vector<std::string> javaSearchRoots(const std::vector<std::string>& systemDirs);

// The program's help: HTML pages in the folder "help" beside the program
// (install/help in the sources), one per area of the main window. A topic
// is a page's name without ".htm". The Help menu and the tool bar's Help
// button open the contents; the Competition tab's FIDE-mode hint opens the
// page on FIDE mode.
inline constexpr const char* HELP_FOLDER = "help";
inline constexpr const char* HELP_CONTENTS = "index";
inline constexpr const char* HELP_FIDE_MODE = "fide_mode";
// The file of `topic` in help folder helpDir.
std::string helpPage(const std::string& helpDir, const std::string& topic);
