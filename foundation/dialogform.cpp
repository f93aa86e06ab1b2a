/*
 * Turns each notice or question into a DialogRequest and settles it to one result number. The run
 * functions supply the icon, caption and buttons, and requests meet in answer(), which trims the
 * row, then tries a queued answer, the window and finally the console. Requests carry plain ints,
 * cast back to the enumeration on return. The queue and the set of lines already written belong to
 * the dialog object and carry over from one question to the next.
 */
#include "foundation/dialogform.h"

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "foundation/programabort.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <iostream>

namespace {

// Messages come with the line breaks of their source ("\r" alone among them);
// on a terminal a bare carriage return would write the next line over the
// first, so each break becomes `newline`.
std::string withLineBreaks(const std::string& s, const char* newline)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            out += newline;
            // "\r\n" is one break, so its second half is skipped: "a\r\nb" gives one newline,
            // while "\n\r" gives two.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

TDialogForm consoleDialog;

// One button of a common question: its caption (a catalogue text of the
// form) and its answer. A row keeps each caption beside its answer.
struct Button
{
    // A pointer to member, not a string, so the rows can be compile-time constants and a replaced
    // caption shows at the next question.
    std::string TDialogForm::*caption;
    Answer answer;
};

// A default named by its answer picks one button only when no two buttons of
// the row answer alike.
template <size_t N> constexpr bool distinctAnswers(const Button (&row)[N])
{
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (row[i].answer == row[j].answer)
                return false;
    return true;
}

constexpr Button yesNoRow[] = { { &TDialogForm::txtYes, Answer::Yes }, { &TDialogForm::txtNo, Answer::No } };
constexpr Button saveRow[] = { { &TDialogForm::txtSave, Answer::Save }, { &TDialogForm::txtDiscard, Answer::Discard },
    { &TDialogForm::txtCancel, Answer::Cancel } };
constexpr Button saveAllRow[]
    = { { &TDialogForm::txtSave, Answer::Save }, { &TDialogForm::txtDiscard, Answer::Discard },
          { &TDialogForm::txtAskEach, Answer::AskEach }, { &TDialogForm::txtCancel, Answer::Cancel } };
constexpr Button remPlayerRow[]
    = { { &TDialogForm::txtToExtAbs, Answer::ToExtern }, { &TDialogForm::txtToAbs, Answer::ToAbsence },
          { &TDialogForm::txtSelect, Answer::Select }, { &TDialogForm::txtCancel, Answer::Cancel } };
// Needed because names of Answer share numbers: No and Cancel are both 2, so a row holding both
// would fail here.
static_assert(distinctAnswers(yesNoRow) && distinctAnswers(saveRow) && distinctAnswers(saveAllRow)
    && distinctAnswers(remPlayerRow));

// Each row answers what its question accepts as the default, in its order.
template <size_t N, size_t M> constexpr bool answersOf(const Button (&row)[N], const Answer (&answers)[M])
{
    if (N != M)
        return false;
    for (size_t i = 0; i < N; ++i)
        if (row[i].answer != answers[i])
            return false;
    return true;
}
// Ties each row to its default type, so a default that compiles is found in the row and the
// fallback to index 0 is not reached.
static_assert(answersOf(yesNoRow, YesNoDefault::buttons) && answersOf(saveRow, SaveDefault::buttons)
    && answersOf(saveAllRow, SaveAllDefault::buttons) && answersOf(remPlayerRow, RemPlayerDefault::buttons));

// The index of the first of results that is dflt; 0 when none is.
int defaultIndex(const std::vector<int>& results, int dflt)
{
    const auto it = std::find(results.begin(), results.end(), dflt);
    return it == results.end() ? 0 : int(it - results.begin());
}

template <size_t N>
DialogRequest question(const TDialogForm& d, const std::string& message, const Button (&row)[N], Answer dflt)
{
    DialogRequest request { "WD_QUESTION", d.txtQuestion, message, {}, {}, 0, false, false };
    for (const Button& b : row) {
        request.captions.push_back(d.*b.caption);
        request.results.push_back(int(b.answer));
    }
    // For saveRow the results are 6, 7, 2, so a default of Cancel (2) becomes index 2.
    request.dflt = defaultIndex(request.results, int(dflt));
    return request;
}

} // namespace

TDialogForm* DialogForm = &consoleDialog;

TDialogForm::TDialogForm()
    : console(&std::cout)
{
}

TDialogForm::~TDialogForm() = default;

void TDialogForm::setConsole(std::ostream* out)
{
    // The stream is pointed to, not owned, so it must outlive its use here; null goes back to
    // standard output.
    console = out ? out : &std::cout;
}

void TDialogForm::beginCommand()
{
    oncePerCommand = true;
    writtenThisCommand.clear();
}

int TDialogForm::showModal(DialogRequest&)
{
    return -1;
}

int TDialogForm::answer(DialogRequest& request)
{
    // Cut to one length before the hook or the window sees the request: three captions with two
    // results leave two buttons.
    const size_t n = std::min({ request.captions.size(), request.results.size(), size_t(8) });
    request.captions.resize(n);
    request.results.resize(n);
    lastCaption = request.caption;
    lastMessage = request.message;
    // Runs before the queue is looked at, so an answer the hook sets while the queue is empty
    // serves this very request.
    if (onAsk)
        onAsk(request);
    // A queued answer wins over window and console and is not looked up in request.results.
    if (!nextAnswers.empty()) {
        const int result = nextAnswers.front();
        nextAnswers.pop_front();
        return result;
    }
    if (showDialogForm) {
        // noWindow is -1, so a button whose own result is -1 would be taken for a missing window
        // and end at the console.
        const int result = showModal(request);
        if (result != noWindow)
            return result;
    }
    // Trimming may have cut off the default: with nine buttons and default index 8, n is 8 and the
    // first button answers. Without buttons d is 0 but indexes nothing.
    const size_t d = request.dflt >= 0 && size_t(request.dflt) < n ? size_t(request.dflt) : 0;
    const std::string line
        = withLineBreaks(request.message, "\n") + ":" + (n ? withoutAmpersands(request.captions[d]) : std::string());
    // insert().second is false for a line already in the set. The line includes the default's
    // caption, so the same message with a differently captioned default is written again. Before
    // the first beginCommand the set is not touched.
    if (!oncePerCommand || writtenThisCommand.insert(line).second) {
        // The blanks and carriage return clear a progress line the console may show.
        *console << std::string(25, ' ') << '\r' << std::flush;
        *console << line << std::endl;
    }
    return n ? request.results[d] : 0;
}

int TDialogForm::runCodes(const std::string& icon, const std::string& caption, const std::string& message,
    const std::vector<std::string>& captions, const std::vector<int>& results, int dflt)
{
    DialogRequest request { icon, caption, message, captions, results, 0, false, false };
    request.dflt = defaultIndex(request.results, dflt);
    return answer(request);
}

Answer TDialogForm::runMessage(const std::string& msg)
{
    return run("WD_MESSAGE", txtMessage, msg, { txtOK }, { Answer::Ok }, Answer::Ok);
}

Answer TDialogForm::runWarning(const std::string& msg)
{
    return run("WD_WARNING", txtWarning, msg, { txtOK }, { Answer::WarningOk }, Answer::WarningOk);
}

Answer TDialogForm::runError(const std::string& msg)
{
    return run("WD_ERROR", txtError, msg, { txtOK }, { Answer::ErrorOk }, Answer::ErrorOk);
}

Answer TDialogForm::runDebug(const std::string& msg)
{
    return run("WD_DEBUG", txtDebug, msg, { txtOK }, { Answer::Ok }, Answer::Ok);
}

Answer TDialogForm::runFatal(const std::string& msg)
{
    return run("WD_ERROR", txtFatal, txt(TXT_FATAL_ERROR) + "\n" + msg + "\n" + txt(TXT_CONTACT_SUPPORT), { txtOK },
        { Answer::FatalOk }, Answer::FatalOk);
}

void TDialogForm::runAbort(const std::string& msg)
{
    // Logged first: the lines that explain the abort must reach the file even
    // when the program is ended while the message is shown.
    if (theLogFile) {
        // Breaks become blanks so that they do not split the log entry: "a\r\nb" is logged as "a
        // b".
        theLogFile->log(LOG_GENERAL, txtFatal + ": " + withLineBreaks(msg, " "));
        theLogFile->fflush();
    }
    runFatal(msg);
    console->flush();
    throw ProgramAbort(msg);
}

Answer TDialogForm::runYesNo(const std::string& msg, YesNoDefault dflt)
{
    DialogRequest request = question(*this, msg, yesNoRow, dflt);
    return Answer(answer(request));
}

Answer TDialogForm::runYesNoDontAskAgain(const std::string& msg, YesNoDefault dflt, bool& dontAsk)
{
    // Returns before answer(), so onAsk is not called, no queued answer is used up and lastMessage
    // keeps its old value.
    if (dontAsk)
        return dflt == Answer::No ? Answer::No : Answer::Yes;
    DialogRequest request = question(*this, msg, yesNoRow, dflt);
    request.showDontAskAgain = true;
    request.dontAsk = dontAsk;
    const Answer result = Answer(answer(request));
    // Only showModal can change the box, since onAsk sees the request as const; a queued answer
    // leaves it clear.
    dontAsk = request.dontAsk;
    return result;
}

Answer TDialogForm::runSave(const std::string& msg, SaveDefault dflt)
{
    DialogRequest request = question(*this, msg, saveRow, dflt);
    return Answer(answer(request));
}

Answer TDialogForm::runSaveAll(const std::string& msg, SaveAllDefault dflt)
{
    DialogRequest request = question(*this, msg, saveAllRow, dflt);
    return Answer(answer(request));
}

Answer TDialogForm::runRemPlayer(const std::string& msg, RemPlayerDefault dflt)
{
    DialogRequest request = question(*this, msg, remPlayerRow, dflt);
    return Answer(answer(request));
}

std::function<void(const std::string&)>& plainMessageHandler()
{
    // Built at the first call and returned by reference, so assigning to the result replaces the
    // handler for later messages.
    static std::function<void(const std::string&)> handler
        = [](const std::string& text) { std::cerr << text << std::endl; };
    return handler;
}

void showPlainMessage(const std::string& text)
{
    // Calling an empty std::function would throw std::bad_function_call; with an empty handler the
    // text is dropped.
    if (plainMessageHandler())
        plainMessageHandler()(text);
}
