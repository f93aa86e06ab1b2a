#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

// What one question shows: an icon resource name, a caption, the message and
// a row of buttons (at most eight) with their result numbers.
struct DialogRequest
{
    std::string icon;
    std::string caption;
    std::string message;
    std::vector<std::string> captions;
    std::vector<int> results;
    int dflt = 0; // index of the default button
    bool showDontAskAgain = false;
    bool dontAsk = false; // state of the check box, in and out
};

// The one message dialog through which every notice, warning, error and
// question reaches the user. The core uses it through DialogForm; the window
// implementation overrides showModal. With no window (showDialogForm off, as
// in console script mode, or no window implementation) the message and the
// default answer are written to the console and the default button's result
// is returned without waiting; each line break of the message ("\r\n", "\r"
// or "\n") starts a new console line.
class TDialogForm
{
public:
    TDialogForm();
    virtual ~TDialogForm();

    int run(const std::string& icon, const std::string& caption, const std::string& message,
        const std::vector<std::string>& captions, const std::vector<int>& results, int dflt);

    int runMessage(const std::string& msg); // OK (1)
    int runWarning(const std::string& msg); // OK (5)
    int runError(const std::string& msg); // OK (2)
    int runDebug(const std::string& msg); // OK (1)
    int runFatal(const std::string& msg); // OK (3), message framed by the two fatal texts
    // Logs the message as a GENERAL line and flushes the log, shows it as
    // runFatal does, then raises ProgramAbort (exit code 18), which only the
    // entry point catches.
    [[noreturn]] void runAbort(const std::string& msg);
    int runYesNo(const std::string& msg, int dflt); // 1 yes, 2 no
    int runYesNoDontAskAgain(const std::string& msg, int dflt, bool& dontAsk);
    int runSave(const std::string& msg, int dflt); // 6 save, 7 discard, 2 cancel
    int runSaveAll(const std::string& msg, int dflt); // 6 save, 7 discard, 4 ask each, 2 cancel
    int runRemPlayer(const std::string& msg, int dflt); // 6 to extern, 7 to absence, 5 select, 2 cancel

    bool showDialogForm = true;

    // Where console mode writes (standard output unless redirected).
    void setConsole(std::ostream* out);
    // Console script mode: a script command begins. From the first call on,
    // a message the console has answered with its default during the current
    // command is answered the same way again without being written a second
    // time (a question asked for every round of a pairing run is written
    // once per command).
    void beginCommand();

    // Test hook: the next run answers `result` without showing or writing.
    // Answers set before it is asked queue up: a command that asks several
    // questions takes them in the order set.
    void setNextAnswer(int result);
    // The answers set and not yet taken.
    size_t pendingAnswers() const
    {
        return nextAnswers.size();
    }
    // Test hook: sees every request as it is asked, before it is answered
    // (by an answer set above, the window or the console). It may set the
    // answer to the request it sees with setNextAnswer.
    std::function<void(const DialogRequest&)> onAsk;
    // The caption and message of the last run, for tests and the log.
    std::string lastCaption;
    std::string lastMessage;

    // Catalogue texts of the buttons and captions (replaced from the language file).
    std::string txtContinue = "Continue";
    std::string txtReconnect = "Reconnect";
    std::string txtRetry = "Retry";
    std::string txtLocal = "Generate local";
    std::string txtSkip = "Skip";
    std::string txtFatal = "FATAL ERROR";
    std::string txtOK = "&OK";
    std::string txtCancel = "&Cancel";
    std::string txtYes = "&Yes";
    std::string txtNo = "&No";
    std::string txtSave = "&Save";
    std::string txtDiscard = "&Discard";
    std::string txtToAbs = "To &absence";
    std::string txtToExtAbs = "To &extern";
    std::string txtAlways = "&Always";
    std::string txtNever = "&Never";
    std::string txtQuestion = "Question";
    std::string txtMessage = "Info";
    std::string txtWarning = "Warning";
    std::string txtError = "Error";
    std::string txtAsk = "Ask";
    std::string txtAll = "All";
    std::string txtDelete = "&Delete";
    std::string txtSelect = "&Select";
    std::string txtNone = "None";
    std::string txtSelection = "Selection";
    std::string txtReenter = "Enter again";
    std::string txtDontAskAgain = "Don't ask again";
    std::string txtAskEach = "Ask each";
    std::string txtDebug = "Debug";

protected:
    // Shows the dialog modally and returns the result of the button pressed,
    // or -1 when there is no window to show it in (then the console answers).
    virtual int showModal(DialogRequest& request);

private:
    int answer(DialogRequest& request);

    std::ostream* console;
    bool oncePerCommand = false;
    std::set<std::string> writtenThisCommand; // the console lines, message and answer
    std::deque<int> nextAnswers;
};

// The program's message dialog (never null): the console form of the owner of
// the process-wide objects (AppObjects) until a window is installed there.
extern TDialogForm* DialogForm;

// The plain message box of start-up and file-layer failures, shown outside
// the message dialog; writes to standard error until the shell installs a
// window handler. Tests may replace the handler.
void showPlainMessage(const std::string& text);
std::function<void(const std::string&)>& plainMessageHandler();
