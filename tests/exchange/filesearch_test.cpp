// The file search without a window: the walker over a real folder tree with
// a link back to a parent folder, a runtime reached through a link and a
// folder named like the file looked for; the search dialog's form with its
// questions answered through the message dialog.

#include "exchange/filehandler.h"
#include "exchange/filerunner.h"
#include "exchange/searchfileform.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every step of a walk as a line; cancelled once stopAfter files were seen
// (-1: never).
struct RecordingHandler : FileHandler
{
    std::vector<std::string> steps;
    std::string base; // left out of the paths written
    int files = 0;
    int stopAfter = -1;

    std::string rel(const std::string& p) const
    {
        return p.compare(0, base.size(), base) == 0 ? p.substr(base.size()) : p;
    }
    bool handleStart() override
    {
        steps.push_back("start");
        return true;
    }
    bool handleEnd() override
    {
        steps.push_back("end");
        return true;
    }
    bool handleDirStart(const std::string& dir) override
    {
        steps.push_back("enter " + rel(dir));
        return true;
    }
    bool handleDirEnd(const std::string& dir) override
    {
        steps.push_back("leave " + rel(dir));
        return true;
    }
    bool handleFile(const std::string& filename) override
    {
        ++files;
        steps.push_back("file " + rel(filename));
        return false; // the walk ignores it
    }
    bool cancelled() override
    {
        return stopAfter >= 0 && files >= stopAfter;
    }
};

// The tree: a/bin/java, a/up -> .. (the loop), b/java -> ../opt/jre/java (a
// runtime on the path that is also below the system folder), a folder
// c/JAVA holding a file, an empty folder d and opt/jre/java.
struct FileSearchTest : CompetitionTest
{
    TestFolder folder;
    std::string root = folder.path("tree");

    FileSearchTest()
    {
        namespace fs = std::filesystem;
        writeBytes(root + "/a/bin/java", "#!/bin/sh\n");
        fs::create_directory_symlink("..", root + "/a/up");
        fs::create_directories(root + "/b");
        writeBytes(root + "/opt/jre/java", "#!/bin/sh\n");
        fs::create_symlink("../opt/jre/java", root + "/b/java");
        writeBytes(root + "/c/JAVA/readme", "not a program\n");
        fs::create_directories(root + "/d");
    }
};

TEST_F(FileSearchTest, TheWalkPassesLinkedFoldersByAndOffersLinkedFiles)
{
    RecordingHandler h;
    h.base = root + "/";
    FileRunner runner(h);
    EXPECT_TRUE(runner.run(root + "///", "*.*")) << "trailing separators name the same folder";
    const std::vector<std::string> walk
        = { "start", "enter a", "enter a/bin", "file a/bin/java", "leave a/bin", "leave a", "enter b", "file b/java",
              "leave b", "enter c", "enter c/JAVA", "file c/JAVA/readme", "leave c/JAVA", "leave c", "enter d",
              "leave d", "enter opt", "enter opt/jre", "file opt/jre/java", "leave opt/jre", "leave opt", "end" };
    EXPECT_EQ(h.steps, walk);

    // The mask picks among the first level only; below it everything is
    // walked.
    h.steps.clear();
    runner.run(root, "[ab]");
    std::vector<std::string> aAndB(walk.begin(), walk.begin() + 9);
    aAndB.push_back("end");
    EXPECT_EQ(h.steps, aAndB);

    // A stop ends the walk at every level, before the next entry.
    h.steps.clear();
    h.files = 0;
    h.stopAfter = 1;
    runner.run(root, "*.*");
    EXPECT_EQ(h.steps,
        std::vector<std::string>(
            { "start", "enter a", "enter a/bin", "file a/bin/java", "leave a/bin", "leave a", "end" }));

    // A folder that cannot be listed gives nothing.
    h.steps.clear();
    h.stopAfter = -1;
    runner.run(root + "/none", "*.*");
    EXPECT_EQ(h.steps, std::vector<std::string>({ "start", "end" }));
    std::string slashes = "///";
    FileRunner::strippathsep(slashes);
    EXPECT_EQ(slashes, "/");
}

TEST_F(FileSearchTest, TheFirstHitAcceptedIsTheAnswer)
{
    TDialogForm& dialog = app->consoleDialog();
    SearchFileForm form;
    int refreshes = 0;
    // The label shows the path looked at while the walk runs, none after it.
    form.refreshDisplay = [&] {
        ++refreshes;
        EXPECT_EQ(form.controls.text(SearchFileForm::FileLbl), form.Cancel ? "" : form.LatestName);
    };
    // Two roots: the hit below the second root is never reached.
    form.init("java", { root, root + "/a/bin" });
    form.onShow();
    EXPECT_EQ(form.controls.text(SearchFileForm::CancelBtn), "Close");
    dialog.setNextAnswer(Answer::No);
    dialog.setNextAnswer(Answer::Yes);
    form.clicked(SearchFileForm::StartBtn);
    EXPECT_EQ(form.ResultFile, root + "/b/java");
    EXPECT_EQ(dialog.lastMessage, "Found file " + root + "/b/java.\nAccept?");
    EXPECT_EQ(dialog.pendingAnswers(), 0u);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_GE(refreshes, 3) << "each hit and the end refresh";
    EXPECT_TRUE(form.Cancel);
    EXPECT_EQ(form.controls.text(SearchFileForm::CancelBtn), "Close");
    EXPECT_EQ(form.controls.text(SearchFileForm::FileLbl), "");
    EXPECT_TRUE(form.controls.enabled(SearchFileForm::StartBtn));

    // Nothing accepted: no other file of the name, and "*". Each file was
    // offered once: opt/jre/java is b/java, the second root's a/bin/java was
    // offered below the first; c/JAVA is a folder, never offered.
    form.onShow();
    for (int i = 0; i < 2; ++i)
        dialog.setNextAnswer(Answer::No);
    dialog.setNextAnswer(Answer::Ok); // "No other file java found."
    form.clicked(SearchFileForm::StartBtn);
    EXPECT_EQ(dialog.lastMessage, "No other file java found.");
    EXPECT_EQ(dialog.pendingAnswers(), 0u);
    EXPECT_EQ(form.ResultFile, "*");
    EXPECT_EQ(form.modalResult, ModalResult::None);

    // Closed before any search: no answer.
    form.init("java", { root });
    form.onShow();
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(form.ResultFile, "");
}

TEST_F(FileSearchTest, CancelStopsEveryRootsWalk)
{
    TDialogForm& dialog = app->consoleDialog();
    SearchFileForm form;
    std::vector<std::string> seen;
    // The click on Cancel arrives while the display refreshes at the first
    // hit, as the window's message processing delivers it.
    form.refreshDisplay = [&] {
        seen.push_back(form.LatestName);
        if (!form.Cancel) {
            EXPECT_EQ(form.controls.text(SearchFileForm::CancelBtn), "Cancel");
            EXPECT_FALSE(form.controls.enabled(SearchFileForm::StartBtn));
            form.handleButton(DialogButton::Cancel);
        }
    };
    form.init("java", { root, root + "/b" });
    form.onShow();
    dialog.setNextAnswer(Answer::No); // the hit the refresh interrupted is still asked
    dialog.setNextAnswer(Answer::Ok); // "Not found."
    form.clicked(SearchFileForm::StartBtn);
    EXPECT_EQ(form.modalResult, ModalResult::None) << "a stop does not close the dialog";
    EXPECT_EQ(form.ResultFile, "*");
    EXPECT_EQ(dialog.lastMessage, "Not found.");
    EXPECT_EQ(dialog.pendingAnswers(), 0u);
    EXPECT_EQ(seen, std::vector<std::string>({ root + "/a/bin/java", root + "/a/bin/java" }))
        << "the second root stops before its first entry";
}
