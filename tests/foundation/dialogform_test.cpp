/*
 * Checks the dialog when it runs without a window and answers its own questions. A call takes an
 * answer set ahead by setNextAnswer if there is one, and otherwise the default button, writing the
 * message and that button's caption to the console stream. beginCommand starts a stretch in which
 * the same line is written once, though the question is still answered each time. A fatal abort
 * writes its message first and then leaves by throwing ProgramAbort.
 */
#include "foundation/dialogform.h"
#include "foundation/programabort.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The dialog is new for each test, so answers set ahead and lines already written do not carry
// over.
struct ConsoleDialog : ::testing::Test
{
    TDialogForm dlg;
    std::ostringstream out;
    void SetUp() override
    {
        dlg.showDialogForm = false;
        dlg.setConsole(&out);
    }
    // Returns what follows the first carriage return, which ends the run of blanks written before
    // a message. It suits a buffer with one message, so tests clear the stream between calls.
    std::string line() const
    {
        std::string s = out.str();
        auto cr = s.find('\r');
        return cr == std::string::npos ? s : s.substr(cr + 1);
    }
};

TEST_F(ConsoleDialog, AnswersTheDefaultButtonAndWritesMessageAndCaption)
{
    struct Case
    {
        // Holds the call back until the loop runs it, after the stream has been cleared for that
        // row.
        std::function<Answer(TDialogForm&)> call;
        Answer result;
        std::string written;
    } cases[] = {
        { [](TDialogForm& d) { return d.runYesNo("Go on?", Answer::No); }, Answer::No, "Go on?:No\n" },
        { [](TDialogForm& d) { return d.runYesNo("Go on?", Answer::Yes); }, Answer::Yes, "Go on?:Yes\n" },
        { [](TDialogForm& d) { return d.runSaveAll("Save?", Answer::Cancel); }, Answer::Cancel, "Save?:Cancel\n" },
        { [](TDialogForm& d) { return d.runSaveAll("Save?", Answer::AskEach); }, Answer::AskEach, "Save?:Ask each\n" },
        { [](TDialogForm& d) { return d.runSave("Save?", Answer::Discard); }, Answer::Discard, "Save?:Discard\n" },
        { [](TDialogForm& d) { return d.runSave("Save?", Answer::Cancel); }, Answer::Cancel, "Save?:Cancel\n" },
        { [](TDialogForm& d) { return d.runWarning("Careful"); }, Answer::WarningOk, "Careful:OK\n" },
        { [](TDialogForm& d) { return d.runError("Bad"); }, Answer::ErrorOk, "Bad:OK\n" },
        { [](TDialogForm& d) { return d.runRemPlayer("Remove?", Answer::Select); }, Answer::Select,
            "Remove?:Select\n" },
        { [](TDialogForm& d) { return d.runRemPlayer("Remove?", Answer::Cancel); }, Answer::Cancel,
            "Remove?:Cancel\n" },
    };
    for (auto& c : cases) {
        out.str("");
        EXPECT_EQ(c.call(dlg), c.result);
        EXPECT_EQ(line(), c.written);
        // 25 blanks and a carriage return clear the start of the console line before the message
        // is written over it.
        EXPECT_EQ(out.str().substr(0, 26), std::string(25, ' ') + "\r");
    }
}

TEST_F(ConsoleDialog, DontAskAgainAlreadySetAnswersAtOnceWithoutOutput)
{
    bool dontAsk = true;
    EXPECT_EQ(dlg.runYesNoDontAskAgain("Q", Answer::No, dontAsk), Answer::No);
    EXPECT_EQ(dlg.runYesNoDontAskAgain("Q", Answer::Yes, dontAsk), Answer::Yes);
    // Both calls returned their default without writing, so the answer does not depend on which
    // button is the default.
    EXPECT_TRUE(out.str().empty());
    dontAsk = false;
    EXPECT_EQ(dlg.runYesNoDontAskAgain("Q", Answer::No, dontAsk), Answer::No);
    // Answering with the default does not tick the box, so the question will be asked again next
    // time.
    EXPECT_FALSE(dontAsk);
    EXPECT_EQ(line(), "Q:No\n");
}

TEST_F(ConsoleDialog, FatalFramesTheMessage)
{
    EXPECT_EQ(dlg.runFatal("boom"), Answer::FatalOk);
    EXPECT_EQ(line(), "A fatal software error occured\nboom\nPlease contact Talvik Software:OK\n");
}

TEST_F(ConsoleDialog, NextAnswerHookOverridesTheDefaultOnce)
{
    dlg.setNextAnswer(Answer::Yes);
    EXPECT_EQ(dlg.runYesNo("Q", Answer::No), Answer::Yes);
    // An answer set ahead is taken silently; the next call finds none left and uses its default
    // again.
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(dlg.runYesNo("Q", Answer::No), Answer::No);

    // Answers set ahead are taken in their order.
    dlg.setNextAnswer(Answer::Yes);
    dlg.setNextAnswer(Answer::Discard);
    EXPECT_EQ(dlg.pendingAnswers(), 2u);
    EXPECT_EQ(dlg.runYesNo("Q", Answer::No), Answer::Yes);
    // The prepared answer wins over the default here too, and with the queue then empty the last
    // call falls back to No.
    EXPECT_EQ(dlg.runSave("S", Answer::Save), Answer::Discard);
    EXPECT_EQ(dlg.runYesNo("Q", Answer::No), Answer::No);
}

// A question with buttons of its own: the default is the button of the
// answer named, and the row carries the answers' own numbers.
TEST_F(ConsoleDialog, OwnButtonsTakeTheirDefaultByAnswer)
{
    // The values have a gap and differ from the order of the buttons below, so the answers cannot
    // be told from the button positions alone.
    enum class Choice
    {
        Local = 1,
        Cancel = 2,
        Retry = 4,
    };
    std::vector<DialogRequest> asked;
    // Keeps a copy of each request, so the buttons handed to the dialog can be examined after it
    // has answered.
    dlg.onAsk = [&](const DialogRequest& r) { asked.push_back(r); };
    // Captions and results belong together by position: the second caption is the one for
    // Choice::Local. The ampersand in "&Cancel" is not written to the console.
    const std::vector<std::string> captions { "Retry", "Generate local", "&Cancel" };
    const std::vector<Choice> results { Choice::Retry, Choice::Local, Choice::Cancel };
    EXPECT_EQ(dlg.run("WD_QUESTION", "Question", "Failed", captions, results, Choice::Local), Choice::Local);
    EXPECT_EQ(line(), "Failed:Generate local\n");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].results, (std::vector<int> { 4, 1, 2 }));
    EXPECT_EQ(asked[0].dflt, 1);

    out.str("");
    EXPECT_EQ(dlg.run("WD_QUESTION", "Question", "Failed", captions, results, Choice::Cancel), Choice::Cancel);
    EXPECT_EQ(line(), "Failed:Cancel\n");
    // An answer of the caller's own enum can be set ahead just like an Answer.
    dlg.setNextAnswer(Choice::Retry);
    EXPECT_EQ(dlg.run("WD_QUESTION", "Question", "Failed", captions, results, Choice::Cancel), Choice::Retry);
}

TEST_F(ConsoleDialog, ScriptCommandWritesEachAnsweredMessageOnce)
{
    // Before the first command every message is written.
    dlg.runYesNo("Old?", Answer::No);
    dlg.runYesNo("Old?", Answer::No);
    // Each message takes 26 characters to clear the line and 8 for its text, so two of them make
    // 68.
    EXPECT_EQ(out.str().size(), 2 * (26 + std::string("Old?:No\n").size()));
    // Counts how often a text occurs in the output, moving on one character after each hit.
    const auto written = [this](const std::string& s) {
        size_t n = 0;
        for (size_t at = out.str().find(s); at != std::string::npos; at = out.str().find(s, at + 1))
            ++n;
        return n;
    };
    out.str("");
    dlg.beginCommand();
    for (int rd = 0; rd < 3; ++rd) {
        EXPECT_EQ(dlg.runYesNo("Old?", Answer::No), Answer::No) << rd; // still answered every time
        EXPECT_EQ(dlg.runYesNo("Old?", Answer::Yes), Answer::Yes) << rd; // another answer is another line
        EXPECT_EQ(dlg.runError("Bad"), Answer::ErrorOk) << rd;
    }
    // Three rounds gave nine answers but three lines, as message and answer together decide what
    // counts as a repeat.
    EXPECT_EQ(written("Old?:No\n"), 1u) << out.str();
    EXPECT_EQ(written("Old?:Yes\n"), 1u) << out.str();
    EXPECT_EQ(written("Bad:OK\n"), 1u) << out.str();
    dlg.beginCommand();
    dlg.runYesNo("Old?", Answer::No);
    // The new command forgets what was written before. The stream was not cleared, so the count is
    // the line from each of the two commands.
    EXPECT_EQ(written("Old?:No\n"), 2u) << out.str();
}

TEST_F(ConsoleDialog, LineBreaksOfEveryKindStartNewLines)
{
    const std::string want = "Directory \"/x\" does not exist.\nUsing program directory.:OK\n";
    for (const char* br : { "\r", "\r\n", "\n" }) {
        out.str("");
        dlg.runWarning(std::string("Directory \"/x\" does not exist.") + br + "Using program directory.");
        EXPECT_EQ(line(), want) << "break of " << std::string(br).size() << " characters";
        // The break is converted for the console only: lastMessage keeps the original, so it has
        // no line feed when the break was a lone carriage return.
        EXPECT_EQ(dlg.lastMessage.find('\n') == std::string::npos, std::string(br) == "\r"); // shown as given
    }
    out.str("");
    // A carriage return followed by a line feed is one break, and other breaks count singly. Two
    // therefore stand between a and b, two between b and c, and one before the caption.
    dlg.runMessage("a\r\rb\r\n\nc\r");
    EXPECT_EQ(line(), "a\n\nb\n\nc\n:OK\n");
}

TEST_F(ConsoleDialog, AbortIsRaisedAfterTheFatalMessage)
{
    try {
        dlg.runAbort("gone");
        FAIL() << "runAbort returned";
    } catch (const ProgramAbort& a) {
        // The exception carries the bare message; the heading and the contact line belong to the
        // console text.
        EXPECT_EQ(a.message(), "gone");
        EXPECT_EQ(a.exitCode, 18);
    }
    EXPECT_EQ(line(), "A fatal software error occured\ngone\nPlease contact Talvik Software:OK\n");
    // No handler of standard exceptions stops it on its way to the entry point.
    EXPECT_THROW(
        {
            try {
                // The handler around this call would swallow anything derived from std::exception.
                // ProgramAbort must not derive from it, or the outer check would see no throw.
                dlg.runAbort("gone");
            } catch (const std::exception&) {
            }
        },
        ProgramAbort);
}

} // namespace
