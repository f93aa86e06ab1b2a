#pragma once

#include "foundation/appobjects.h"
#include "shell/maincommands.h"
#include "shell/runobjects.h"
#include "shell/ui/aboutwindow.h"
#include "shell/ui/infowindow.h"
#include "shell/ui/inputvaluewindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messagewindow.h"
#include "shell/ui/pairingprogresswindow.h"
#include "shell/ui/splashwindow.h"
#include "shell/ui/tipswindow.h"
#include "texts/hintdispatch.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"
#include "texts/ui/windowtexttargets.h"

#include <QObject>
#include <chrono>

class MMindWindow;
class QtReportFrontEnd;
class UpdateCheckWindow;
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the windowed program starts from.
struct WindowedStart
{
    // The process-wide objects' options: the program gives its command line
    // (options.args, without the program name); plain messages without a
    // handler of their own show in a message box.
    AppOptions options;
    std::string imageModule; // the image codec's module file
    std::string ratingFile; // empty: the settings' ratingdata
    std::string barcodeFile; // empty: the settings' barcodedata
    std::string libDir; // the transfer libraries' folder (absolute); empty: none
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now(); // the process's start
};

// The windowed program from the single-instance channel to the end of the
// main loop: makes the QApplication, hands the start file to a running
// instance (exit code 0) or becomes the first, then runs WindowedProgram.
// Without a display it says so on standard error and returns 1. A failure
// before the main window is shown in a plain message box.
int runWindowed(int& argc, char** argv, const WindowedStart& start);

// The desktop's opener of a page in the browser.
inline constexpr const char* kHelpBrowser = "xdg-open";

// The objects of a windowed run, made in the program's start-up order and
// kept to its end: the process-wide objects (AppObjects, RunObjects), the
// text and hint dispatchers with the windows' side of the texts, the splash
// window, the open competitions with their commands (MainCommands, one empty
// competition), the main window and the windows the core asks through
// (message, pairing progress, input, information). The other windows
// (about, tips, the brain game, the record editors) are made the first time
// they open; each shows the texts applied so far as it is made
// (prepareForm). Every dialog opens centred on the main window while that is
// shown. A QApplication must exist.
class WindowedProgram : public QObject
{
    Q_OBJECT

public:
    explicit WindowedProgram(const WindowedStart& start);
    ~WindowedProgram() override;

    // The second stage of start-up: the texts of the user's language
    // (readTexts: the language, custom-texts, hints and country-name files;
    // the current competition's result notations win over the language
    // file's, and the main window shows the texts), the don't-warn-again
    // checks, the label hints, the window's caption and saved place, the
    // recovery message, the start file, then the main window is shown. The
    // time from the process's start to the main window's first paint is
    // written to the log ("Main window shown after %d ms").
    void start();

    // A second start handed over a file name (empty: a new competition): the
    // program comes to the front (its open modal window, else the main
    // window) and handleRemoteMsg gets the name.
    void receiveHandOver(const QString& fileName);
    // The receiver of a handed-over name. When the main window is the window
    // in front and runs no command, a name is opened as a competition (a TRF
    // name as an import) and an empty name starts a new competition: the
    // command's result. Otherwise nothing opens and the result is false:
    // silently while the message window is up, else with the message naming
    // the window in front (its caption, else its object name, else
    // "Unknown").
    bool handleRemoteMsg(const std::string& fn);
    // The message after a run that did not end normally: the information
    // window, captioned as the main window, with OK only.
    void showRecoverMessage();
    // The settings written to a file chosen in the auxiliary save dialog
    // ("Ovrando.set"); a write error is shown.
    void saveConfigAs();

    AppObjects& app()
    {
        return appObjects;
    }
    Settings& settings()
    {
        return appObjects.settings();
    }
    // The open competitions, which the main window holds.
    MainCommands& commands()
    {
        return window->commands();
    }
    MessageWindow& messages()
    {
        return *messageWindow;
    }
    PairingProgressWindow& pairingProgress()
    {
        return *pairingWindow;
    }
    MainWindow& mainWindow()
    {
        return *window;
    }
    SplashWindow& splash()
    {
        return *splashWindow;
    }
    AboutWindow& about();
    TipsWindow& tips();
    MMindWindow& brainGame();
    // Where the reports of the windows go: printer, files, report window.
    QtReportFrontEnd& reports()
    {
        return *reportFrontEnd;
    }
    // The update check's dialog, made at start-up.
    UpdateCheckWindow& updateCheck()
    {
        return *updateCheckWindow;
    }
    // The processor of language and custom-texts files, and the windows'
    // side of it: the texts of window targets, kept for windows made later.
    TextDispatcher& texts()
    {
        return textDispatcher;
    }
    WindowTextTargets& windowTexts()
    {
        return windowTargets;
    }
    // The processor of hints files, and the windows' side of it: the tool
    // tips of the hint targets, bound with the window texts.
    HintDispatcher& hints()
    {
        return hintDispatcher;
    }
    WindowTextTargets& windowHints()
    {
        return hintTargets;
    }
    // "Ovrando " and the version: the main window's caption.
    QString mainCaption();
    // Milliseconds from the process's start to the main window's first
    // paint; -1 until then.
    int shownAfterMs() const
    {
        return shownMs;
    }
    // Where the help commands find their pages (programHelpDir()), and the
    // program that shows a page in the desktop's browser.
    std::string helpDir;
    std::string helpBrowser = kHelpBrowser;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static AppOptions optionsFor(const WindowedStart& start);
    // The report front end made and handed to the main window's commands
    // and dialogs.
    void makeReportFrontEnd();
    void applyInterfaceScale();
    void placeMainWindow();
    void openStartFile();
    // The window the user sees in front: an open modal window, else the
    // active window; the main window when the program has none active (it
    // is in the background) or only the splash window is.
    QWidget* frontWindow() const;

    std::chrono::steady_clock::time_point started;
    AppObjects appObjects;
    RunObjects runObjects;
    WindowTextTargets hintTargets { hintWindowRows() };
    WindowTextTargets windowTargets;
    TextDispatcher textDispatcher;
    HintDispatcher hintDispatcher;
    std::unique_ptr<SplashWindow> splashWindow;
    std::unique_ptr<MessageWindow> messageWindow;
    std::unique_ptr<PairingProgressWindow> pairingWindow;
    std::unique_ptr<InputValueWindow> inputWindow;
    std::unique_ptr<InfoWindow> infoWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::unique_ptr<TipsWindow> tipsWindow;
    std::unique_ptr<UpdateCheckWindow> updateCheckWindow;
    // The reports' dialogs and destinations, the report window among them.
    std::unique_ptr<QtReportFrontEnd> reportFrontEnd;
    // The brain game belongs to the main window, which frees it; its game
    // lasts from one opening to the next.
    MMindWindow* brainGameWindow = nullptr;
    std::unique_ptr<MainWindow> window;
    bool firstShow = true;
    int shownMs = -1;
};

// The help folder beside the program.
std::string programHelpDir();
// Opens a help topic: its page in help folder helpDir (helpPage), handed to
// `browser` (the desktop's opener, which starts the browser). False, with a
// message naming the page, when there is no such page. The opener tells only
// as it ends whether a browser could show the page: when it cannot be
// started or ends with a failure, a message says so then and names the
// page's file, to be opened by hand.
bool openHelpTopic(
    const std::string& topic, const std::string& helpDir = programHelpDir(), const std::string& browser = kHelpBrowser);
