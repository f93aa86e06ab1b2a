/*
 * Runs a screen report form without a window: what it displays goes to a string stream, and a
 * subclass answers its save dialog. A test writes a small report file and hands it to run, which
 * reads the lines, removes the file and keeps the name, kind and parameters. Repeating and saving
 * then work from that kept state, so they come after run; a form that has not run offers only
 * defaults.
 */
#include "foundation/encodings.h"
#include "reports/screenreportform.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class ScreenReportFormTest : public ::testing::Test
{
protected:
    TestApp app;
    std::ostringstream shown;
    TScreenReportForm form;

    void SetUp() override
    {
        // The form keeps using this stream after the call; shown is declared before form, so it is
        // destroyed after it.
        form.setConsole(&shown);
    }
};

// A window stand-in that chooses a file name in the save dialog.
class SavingForm : public TScreenReportForm
{
public:
    std::string chosen;
    std::string offered, filter, ext;

protected:
    bool askSaveName(std::string& fileName, const std::string& f, const std::string& e) override
    {
        // Recorded before fileName is overwritten, so offered holds the form's own proposal and
        // not the answer.
        offered = fileName;
        filter = f;
        ext = e;
        // An empty choice plays a cancelled dialog, on which saveReport returns false.
        if (chosen.empty())
            return false;
        fileName = chosen;
        return true;
    }
};

TEST_F(ScreenReportFormTest, RunShowsTheFileDeletesItAndKeepsTheReportForRepeats)
{
    EXPECT_FALSE(form.enableComponents());
    const std::string fn = app.path("screen.tmp");
    // The length of 12 is needed because the text holds zero bytes. After the byte order mark come
    // "St" and two line ends in UTF-16, hence the lines "St" and "".
    writeBytes(fn, "\xFF\xFE" + std::string("S\0t\0\r\0\n\0\r\0\n\0", 12));
    form.run(12, { 1, 2, 3 }, 4, 5, fn, "Standings", encUtf16LE);
    EXPECT_FALSE(std::filesystem::exists(fn));
    EXPECT_EQ(form.lines, (std::vector<std::string> { "St", "" }));
    EXPECT_EQ(shown.str(), "St\n\n");
    EXPECT_TRUE(form.enableComponents());
    EXPECT_EQ(form.saveName, "Standings");
    EXPECT_EQ(form.reprow, 4);
    EXPECT_EQ(form.repcol, 5);

    std::vector<std::tuple<int, int, std::vector<int>>> repeats;
    form.setRepeater(
        [&](int dest, int content, const std::vector<int>& values) { repeats.emplace_back(dest, content, values); });
    form.report(0);
    form.report(2);
    // An assertion that stops the test, as the lines below index both entries.
    ASSERT_EQ(repeats.size(), 2u);
    EXPECT_EQ(repeats[0], std::make_tuple(0, 12, std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(std::get<0>(repeats[1]), 2);
}

// A pasted report shows no carriage return at its line ends ("^M" in a
// Linux editor or terminal).
TEST_F(ScreenReportFormTest, CopyEndsEveryLineWithThePlatformsLineEnd)
{
    form.lines = { "one", "two", "three" };
    form.copyToClipBoard();
    EXPECT_EQ(form.lastClipboard, "one\ntwo\nthree\n");
}

TEST_F(ScreenReportFormTest, SaveOffersTheReportNameWithTheFilterOfItsKind)
{
    SavingForm saving;
    saving.setConsole(&shown);
    EXPECT_FALSE(saving.saveReport());
    EXPECT_EQ(saving.offered, "Untitled");
    EXPECT_EQ(saving.ext, ".txt");
    EXPECT_EQ(saving.filter, "Text files|*.txt|All files|*.*");

    const std::string fn = app.path("games.tmp");
    writeBytes(fn, "[Event \"x\"]\r\n");
    saving.run(17, {}, 0, 0, fn, "Games round 3", encUtf8NoBom);
    saving.chosen = app.path("saved.pgn");
    EXPECT_TRUE(saving.saveReport());
    EXPECT_EQ(saving.offered, "Games round 3");
    // The extension follows the kind 17 given to run, not the .tmp name of the file read.
    EXPECT_EQ(saving.ext, ".pgn");
    EXPECT_EQ(saving.filter, "PGN Files|*.pgn|PDN Files|*.pdn|All files|*.*");
    EXPECT_EQ(readBytes(saving.chosen), "[Event \"x\"]\r\n");
}

} // namespace
