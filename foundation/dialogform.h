#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// The answer of a question of the message dialog: the result number of the
// button chosen. The numbers are the entries' own (runYesNo's Yes is 1, its No
// 2); names that share a number belong to different questions, and no row of
// buttons holds two of them.
enum class Answer
{
    Ok = 1, // runMessage, runDebug
    Yes = 1,
    No = 2,
    Cancel = 2,
    ErrorOk = 2, // runError
    FatalOk = 3, // runFatal
    AskEach = 4, // runSaveAll
    WarningOk = 5, // runWarning
    Select = 5, // runRemPlayer: the played games become absences of a reason chosen
    Save = 6,
    ToExtern = 6, // runRemPlayer
    Discard = 7,
    ToAbsence = 7, // runRemPlayer
};

// The answers of a question with buttons of its own (run): an enumeration
// whose values are the result numbers of its buttons, such as the FIDE-mode
// check's FideModeAnswer or the upload question's PublishChoice.
template <class E> inline constexpr bool isAnswerCode = std::is_enum_v<E>;

// The default of a common question: an answer of one of its own buttons,
// checked where the program is compiled. runYesNo(msg, Answer::Save) does not
// compile, where it would silently default to the first button (Yes), which
// is what a script answers; nor does a number or an answer held in a variable.
template <Answer... Buttons> class DefaultAnswer
{
public:
    consteval DefaultAnswer(Answer answer)
        : value(answer)
    {
        if (!((answer == Buttons) || ...))
            throw "the default is not an answer of this question's buttons";
    }
    constexpr operator Answer() const
    {
        return value;
    }
    // The answers of the question's buttons, in their order.
    static constexpr Answer buttons[] = { Buttons... };

private:
    Answer value;
};
using YesNoDefault = DefaultAnswer<Answer::Yes, Answer::No>;
using SaveDefault = DefaultAnswer<Answer::Save, Answer::Discard, Answer::Cancel>;
using SaveAllDefault = DefaultAnswer<Answer::Save, Answer::Discard, Answer::AskEach, Answer::Cancel>;
using RemPlayerDefault = DefaultAnswer<Answer::ToExtern, Answer::ToAbsence, Answer::Select, Answer::Cancel>;

// What one question shows: an icon resource name, a caption, the message and
// a row of buttons (at most eight) with their result numbers.
struct DialogRequest
{
    std::string icon;
    std::string caption;
    std::string message;
    std::vector<std::string> captions;
    std::vector<int> results; // the answer codes, one per caption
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

    // A question with buttons of its own: captions[k] answers results[k] (the
    // shorter list counts, at most eight buttons). The default button is the
    // first that answers dflt (the first button when none does); it takes the
    // focus and answers in console mode. A question without buttons answers
    // E(0).
    template <class E>
    E run(const std::string& icon, const std::string& caption, const std::string& message,
        const std::vector<std::string>& captions, const std::vector<E>& results, E dflt)
    {
        static_assert(isAnswerCode<E>, "a question's answers are an enumeration");
        std::vector<int> codes;
        codes.reserve(results.size());
        for (E r : results)
            codes.push_back(int(r));
        return E(runCodes(icon, caption, message, captions, codes, int(dflt)));
    }

    // The common questions. Each takes its default by the answer of its
    // button (runYesNo(msg, Answer::No): No is the default button).
    Answer runMessage(const std::string& msg); // Ok
    Answer runWarning(const std::string& msg); // WarningOk
    Answer runError(const std::string& msg); // ErrorOk
    Answer runDebug(const std::string& msg); // Ok
    Answer runFatal(const std::string& msg); // FatalOk, message framed by the two fatal texts
    // Logs the message as a GENERAL line and flushes the log, shows it as
    // runFatal does, then raises ProgramAbort (exit code 18), which only the
    // entry point catches.
    [[noreturn]] void runAbort(const std::string& msg);
    Answer runYesNo(const std::string& msg, YesNoDefault dflt); // Yes, No
    // Yes, No with the "Don't ask again" box. With dontAsk already set it
    // asks nothing and answers dflt (No for No, else Yes).
    Answer runYesNoDontAskAgain(const std::string& msg, YesNoDefault dflt, bool& dontAsk);
    Answer runSave(const std::string& msg, SaveDefault dflt); // Save, Discard, Cancel
    Answer runSaveAll(const std::string& msg, SaveAllDefault dflt); // Save, Discard, AskEach, Cancel
    Answer runRemPlayer(const std::string& msg, RemPlayerDefault dflt); // ToExtern, ToAbsence, Select, Cancel

    bool showDialogForm = true;

    // Where console mode writes (standard output unless redirected).
    void setConsole(std::ostream* out);
    // Console script mode: a script command begins. From the first call on,
    // a message the console has answered with its default during the current
    // command is answered the same way again without being written a second
    // time (a question asked for every round of a pairing run is written
    // once per command).
    void beginCommand();

    // Test hook: the next run answers `answer` (an Answer, or the answer of
    // a question with buttons of its own) without showing or writing.
    // Answers set before it is asked queue up: a command that asks several
    // questions takes them in the order set.
    template <class E> void setNextAnswer(E answer)
    {
        static_assert(isAnswerCode<E>, "a question's answers are an enumeration");
        nextAnswers.push_back(int(answer));
    }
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
    // showModal's answer when there is no window to show the question in.
    static constexpr int noWindow = -1;
    // Shows the dialog modally and returns the result of the button pressed
    // (one of request.results), or noWindow (then the console answers).
    virtual int showModal(DialogRequest& request);

private:
    int runCodes(const std::string& icon, const std::string& caption, const std::string& message,
        const std::vector<std::string>& captions, const std::vector<int>& results, int dflt);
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
