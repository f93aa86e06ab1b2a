// The main window's print, report and service commands without a window: the
// "Selected tab" report of each tab, the printer-only forms with their print
// dialog, round and barcode question, the commands whose windows are still
// to come, the barcode result entry's guard, the advanced settings' guard,
// the search for the Java program, which looks only where a runtime is
// installed and survives link loops, and the help pages shipped with the
// program.

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/plainmessages.h"
#include "foundation/settings.h"
#include "reports/reportcontent.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/servicecommands.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace servicecommands_test {

namespace fs = std::filesystem;

struct ServiceCommandsTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    RecordingFrontEnd frontEnd;
    MainWindowForm form { cmd, &frontEnd };
    std::vector<RefreshMode> refreshes;

    ServiceCommandsTest()
    {
        cmd.hooks.refresh = [this](RefreshMode mode) { refreshes.push_back(mode); };
    }
    Competition& comp()
    {
        return cmd.current();
    }
    // Six players, two rounds, group 0 and round 1 selected.
    void twoRounds()
    {
        generate::competition(comp(), 6, 2);
        comp().selection.groupItem = 0;
        comp().selection.roundItem = 1;
        comp().selection.roundRow = 1;
    }
    std::string notAvailable(const std::string& control)
    {
        std::string caption = findControl(control)->caption;
        std::erase(caption, '&');
        return "\"" + caption + "\" is not available yet.";
    }
};

TEST_F(ServiceCommandsTest, SelectedTabReportsTheListOnScreen)
{
    twoRounds();
    comp().selection.playerItem = 0;
    comp().selection.rankLayoutItem = 0;
    comp().categoryIndex = 0;
    comp().periodIndex = 0;
    struct Case
    {
        int tab;
        bool useSelects;
        ReportContentType content;
        std::vector<int> values;
    };
    const Case cases[] = {
        { TAB_COMPETITION, false, RC_NONE, {} },
        { TAB_GROUPS, false, RC_NONE, {} },
        { TAB_ROUNDS, false, RC_NONE, {} },
        { TAB_PLAYERS, false, RC_PLAYERS, { 0 } },
        { TAB_ABSENCES, false, RC_GAMES, { 0, 0 } },
        { TAB_GAMES, false, RC_GAMES, { 0, 0 } },
        { TAB_HISTORY, false, RC_HISTORY, { 1, 0 } },
        // The tab's category and period only when the option says so.
        { TAB_RANKING, false, RC_RANKING, { 0, -1, -1, 0 } },
        { TAB_RANKING, true, RC_RANKING, { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tabNames()[size_t(c.tab)] + (c.useSelects ? " with selects" : ""));
        comp().ReportBtnsUseSelects = c.useSelects;
        const TabReport report = selectedTabReport(comp(), c.tab);
        EXPECT_EQ(report.contentType, c.content);
        EXPECT_EQ(report.values, c.values);
        form.visibleTab = c.tab;
        frontEnd.shown.clear();
        ASSERT_TRUE(form.dispatch("ViewSelectedTab"));
        if (c.content == RC_NONE) {
            EXPECT_TRUE(frontEnd.shown.empty());
            continue;
        }
        ASSERT_EQ(frontEnd.shown.size(), 1u);
        EXPECT_EQ(frontEnd.shown[0].contentType, c.content);
        EXPECT_EQ(frontEnd.shown[0].values, c.values);
    }

    // The tool bar's print button sends it to the printer.
    form.visibleTab = TAB_GAMES;
    ASSERT_TRUE(form.dispatch("PrintButton"));
    ASSERT_EQ(frontEnd.printed.size(), 1u);
    EXPECT_FALSE(frontEnd.printedContents[0].empty());
}

struct Printed
{
    PrinterForm form;
    int group;
    int round;
    int repno;
    bool operator==(const Printed&) const = default;
};

struct PrinterFormsTest : ServiceCommandsTest
{
    std::vector<Printed> printed;
    PrinterFormsTest()
    {
        cmd.hooks.printForm = [this](PrinterForm f, CompGroup& g, int rd, int repno) {
            printed.push_back({ f, g.index, rd, repno });
        };
        twoRounds();
    }
};

TEST_F(PrinterFormsTest, EachFormPrintsTheSelectedRoundAfterThePrintDialog)
{
    const std::pair<const char*, Printed> cases[] = {
        { "PrBarcodeForms", { PrinterForm::BarcodeForms, 0, 1, 0 } },
        { "PrResultForms", { PrinterForm::ResultForms, 0, 1, 0 } },
        { "PrPairingCards", { PrinterForm::PairingCards, 0, 1, 1 } },
        { "PrPairingCardsAS", { PrinterForm::PairingCards, 0, 1, 2 } },
        { "prNameCardsGroup", { PrinterForm::NameCards, 0, -1, 0 } },
        { "prNameCardsInd", { PrinterForm::NameCards, 0, -1, 1 } },
        { "prNameCardsSelPl", { PrinterForm::NameCards, 0, -1, 2 } },
    };
    for (const auto& [control, expected] : cases) {
        SCOPED_TRACE(control);
        printed.clear();
        frontEnd.dialogs = 0;
        frontEnd.printOk = false;
        ASSERT_TRUE(form.dispatch(control));
        EXPECT_EQ(frontEnd.dialogs, 1);
        EXPECT_TRUE(printed.empty()) << "Cancel in the print dialog ends the command";
        frontEnd.printOk = true;
        ASSERT_TRUE(form.dispatch(control));
        EXPECT_EQ(printed, std::vector<Printed>({ expected }));
    }

    // Without a round only the name cards print.
    comp().selection.roundItem = -1;
    printed.clear();
    for (const char* control : { "PrBarcodeForms", "PrResultForms", "PrPairingCards", "prNameCardsGroup" })
        ASSERT_TRUE(form.dispatch(control));
    EXPECT_EQ(printed, std::vector<Printed>({ { PrinterForm::NameCards, 0, -1, 0 } }));
}

TEST_F(PrinterFormsTest, TheBarcodeResultChartPrintsTheCompetitionAfterThePrintDialog)
{
    std::vector<const Competition*> charts;
    cmd.hooks.printBarCodeResultChart = [&charts](Competition& c) { charts.push_back(&c); };
    comp().selection.roundItem = -1; // the chart needs no round
    frontEnd.printOk = false;
    ASSERT_TRUE(form.dispatch("PrBarCodeResultChart"));
    EXPECT_TRUE(charts.empty());
    frontEnd.printOk = true;
    ASSERT_TRUE(form.dispatch("PrBarCodeResultChart"));
    EXPECT_EQ(charts, std::vector<const Competition*>({ &comp() }));
}

TEST_F(PrinterFormsTest, BarcodeFormsWithBoardScoresAskFirst)
{
    comp().useminor = true;
    comp().useIndividuals = true;
    comp().useBoardsMinor = true;
    ASSERT_FALSE(comp().canUseBarcodes());
    dialog.setNextAnswer(Answer::No);
    ASSERT_TRUE(form.dispatch("PrBarcodeForms"));
    EXPECT_EQ(dialog.lastMessage, "Results cannot be entered with barcodes in minor tournaments.\nContinue anyway?");
    EXPECT_TRUE(printed.empty());
    dialog.setNextAnswer(Answer::Yes);
    ASSERT_TRUE(form.dispatch("PrBarcodeForms"));
    EXPECT_EQ(printed, std::vector<Printed>({ { PrinterForm::BarcodeForms, 0, 1, 0 } }));
}

TEST_F(ServiceCommandsTest, CommandsWithoutTheirWindowAreNotAvailable)
{
    twoRounds();
    settings.expertMode = true;
    for (const char* control : { "PrBarcodeForms", "PrResultForms", "PrBarCodeResultChart", "PrPairingCards",
             "prNameCardsGroup", "mnResultSubmission", "XMLdump1", "PlainDataDump1", "Preferences1", "OptionsButton",
             "mmAdvancedSettings", "mmExcelExch" }) {
        SCOPED_TRACE(control);
        dialog.lastMessage.clear();
        frontEnd.dialogs = 0;
        ASSERT_TRUE(form.dispatch(control));
        EXPECT_EQ(dialog.lastMessage, notAvailable(control));
        EXPECT_EQ(frontEnd.dialogs, 0) << "no print dialog for a form that cannot be printed";
    }
    // The FIDE-mode check, which may change the competition, waits for the
    // window that needs it.
    comp().fideMode = true;
    comp().markSaved();
    ASSERT_TRUE(form.dispatch("mnResultSubmission"));
    EXPECT_FALSE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, notAvailable("mnResultSubmission"));
}

TEST_F(ServiceCommandsTest, WindowsOpenThroughTheirHooks)
{
    twoRounds();
    std::vector<std::string> opened;
    cmd.hooks.xmlDumpWindow = [&opened] { opened.push_back("xml"); };
    cmd.hooks.plainDumpWindow = [&opened] { opened.push_back("plain"); };
    cmd.hooks.resultSubmissionWindow = [&opened](Competition&) { opened.push_back("submission"); };
    cmd.hooks.settingsWindow = [&opened](const std::string& tab) { opened.push_back("settings" + tab); };
    cmd.hooks.updateMainCap = [&opened] { opened.push_back("caption"); };
    for (const char* control : { "XMLdump1", "PlainDataDump1", "mnResultSubmission", "Preferences1" })
        ASSERT_TRUE(form.dispatch(control));
    EXPECT_EQ(opened, std::vector<std::string>({ "xml", "plain", "submission", "settings", "caption" }));
    EXPECT_EQ(refreshes, std::vector<RefreshMode>({ RefreshMode::VisibleList }))
        << "the preferences refresh the visible list";
}

// The Excel exchange's dialog: when an import there changed a result, the
// visible list is refreshed and the competition marked changed; else
// nothing follows.
TEST_F(ServiceCommandsTest, TheExcelExchangeMarksTheCompetitionOnlyWhenResultsChanged)
{
    twoRounds();
    for (const bool changedResults : { false, true }) {
        SCOPED_TRACE(changedResults);
        comp().markSaved();
        refreshes.clear();
        Competition* shown = nullptr;
        cmd.hooks.excelExchWindow = [&](Competition& c) {
            shown = &c;
            return changedResults;
        };
        ASSERT_TRUE(form.dispatch("mmExcelExch"));
        EXPECT_EQ(shown, &comp());
        EXPECT_EQ(comp().changed(), changedResults);
        EXPECT_EQ(refreshes,
            changedResults ? std::vector<RefreshMode>({ RefreshMode::VisibleList }) : std::vector<RefreshMode>());
    }
}

// The three import commands open the import dialog in their mode; only an
// import (the dialog closed with OK) marks the competition changed and
// refreshes the window in full.
TEST_F(ServiceCommandsTest, ImportCommandsOpenTheDialogInTheirModeAndMarkOnlyAnImport)
{
    ASSERT_TRUE(form.dispatch("ImportPlayerData"));
    EXPECT_EQ(dialog.lastMessage, notAvailable("ImportPlayerData"));

    std::vector<int> modes;
    bool imported = false;
    cmd.hooks.importPlayerWindow = [&](Competition& c, int mode) {
        EXPECT_EQ(&c, &comp());
        modes.push_back(mode);
        return imported;
    };
    comp().markSaved();
    for (const char* control : { "ImportPlayerData", "AppendPlayerData", "ImportIndividualData" })
        ASSERT_TRUE(form.dispatch(control));
    EXPECT_EQ(modes, std::vector<int>({ 1, 2, 3 }));
    EXPECT_FALSE(comp().changed()) << "closed without an import";
    EXPECT_TRUE(refreshes.empty());
    imported = true;
    ASSERT_TRUE(form.dispatch("ppAppendPlayerData"));
    EXPECT_EQ(modes.back(), 2);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(refreshes, std::vector<RefreshMode>({ RefreshMode::Full }));
}

// The barcode result entry opens only where a scanned result can stand
// alone (no minor scores, or team members without board minor scores);
// afterwards the games list is rebuilt on its selected row. Without a
// window the entry is not available; a window that cannot read the
// competition's codes (no symbology) says the symbology is unknown.
TEST_F(ServiceCommandsTest, BarcodeResultsOpenWhereBarcodesCanBeUsedAndTheGamesListFollows)
{
    twoRounds();
    comp().selection.gameRow = 1;
    std::vector<std::pair<MainList, int>> refills;
    cmd.hooks.updateList = [&refills](MainList list, int idx) { refills.emplace_back(list, idx); };
    ASSERT_TRUE(form.dispatch("BarCodeResults"));
    EXPECT_EQ(dialog.lastMessage, notAvailable("BarCodeResults"));

    int opened = 0;
    bool shows = true;
    cmd.hooks.barcodeResultWindow = [&](Competition& c) {
        EXPECT_EQ(&c, &comp());
        ++opened;
        return shows;
    };
    struct Case
    {
        bool minor, members, boardMinor;
        bool opens;
    };
    const Case cases[] = {
        { false, false, false, true },
        { true, false, false, false },
        { true, true, false, true },
        { true, true, true, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.minor << k.members << k.boardMinor);
        comp().useminor = k.minor;
        comp().useIndividuals = k.members;
        comp().useBoardsMinor = k.boardMinor;
        opened = 0;
        refills.clear();
        dialog.lastMessage.clear();
        ASSERT_TRUE(form.dispatch("BarCodeResults"));
        EXPECT_EQ(opened, k.opens ? 1 : 0);
        EXPECT_EQ(dialog.lastMessage, k.opens ? "" : "Results cannot be entered with barcodes in minor tournaments.");
        EXPECT_EQ(refills,
            (k.opens ? std::vector<std::pair<MainList, int>> { { MainList::Games, 1 } }
                     : std::vector<std::pair<MainList, int>> {}));
    }
    comp().useminor = false;
    shows = false;
    refills.clear();
    ASSERT_TRUE(form.dispatch("BarCodeResults"));
    EXPECT_EQ(dialog.lastMessage, plainmessages::barcodeSymbologyUnknown);
    EXPECT_TRUE(refills.empty());
}

TEST_F(ServiceCommandsTest, AdvancedSettingsNeedExpertModeAndConsent)
{
    int opened = 0;
    cmd.hooks.advancedSettingsWindow = [&opened] { ++opened; };
    struct Case
    {
        bool expert;
        int flags;
        std::optional<Answer> answer; // none: no question expected
        bool opens;
        const char* message;
    };
    const std::string question = txt(TXT_ASK_ADVANCED_SETTINGS);
    const Case cases[] = {
        { false, 0x4000, {}, false, "You must enable expert mode in order to run this feature" },
        { true, 0x4000, {}, true, "" },
        { true, 0, Answer::No, false, question.c_str() },
        { true, 0x100, Answer::Yes, true, question.c_str() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expert) + " " + std::to_string(c.flags));
        settings.expertMode = c.expert;
        settings.flags = c.flags;
        opened = 0;
        refreshes.clear();
        dialog.lastMessage.clear();
        if (c.answer)
            dialog.setNextAnswer(*c.answer);
        // The control is hidden without expert mode; the command still guards.
        cmd.runAdvancedSettings();
        EXPECT_EQ(dialog.lastMessage, c.message);
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        EXPECT_EQ(refreshes, c.opens ? std::vector<RefreshMode>({ RefreshMode::Full }) : std::vector<RefreshMode>());
    }
}

// A folder tree with Java runtimes where the search may look, and others
// where it must not.
struct JavaSearchTest : ServiceCommandsTest
{
    std::string root = path("java");

    std::string program(const std::string& rel, bool executable = true)
    {
        const std::string p = root + "/" + rel;
        writeBytes(p, "#!/bin/sh\n");
        fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return p;
    }
    void link(const std::string& target, const std::string& rel)
    {
        fs::create_directories(fs::path(root + "/" + rel).parent_path());
        fs::create_directory_symlink(target, root + "/" + rel);
    }
};

TEST_F(JavaSearchTest, WalksThePathJavaHomeAndTheSystemFolderOnly)
{
    const std::string jvm = root + "/jvm";
    program("bin/java");
    program("home/jdk/bin/java");
    program("jvm/jdk-21/bin/java");
    fs::create_directories(root + "/other");
    link(root + "/bin", "binlink");
    env.set("PATH",
        "relative/bin:" + root + "/bin::" + root + "/nonexistent:" + root + "/binlink:" + root + "/home/jdk/bin");
    env.set("JAVA_HOME", root + "/home/jdk");
    env.set("JAVAHOME", "relative/jdk");
    // A relative entry is no root, a folder reached again under another
    // name is walked once, one that does not exist not at all.
    EXPECT_EQ(javaSearchRoots({ jvm, root + "/none", root + "/bin" }),
        std::vector<std::string>({ root + "/bin", root + "/home/jdk/bin", root + "/home/jdk", jvm }));
    env.unset("JAVA_HOME");
    env.set("PATH", "");
    EXPECT_EQ(javaSearchRoots({ jvm }), std::vector<std::string>({ jvm }));
}

TEST_F(JavaSearchTest, TheChoiceBecomesTheJavaPath)
{
    const std::string onPath = program("bin/ovrando-test-java");
    env.set("PATH", root + "/bin");
    env.unset("JAVA_HOME");
    env.unset("JAVAHOME");
    std::vector<std::string> searched;
    std::string choice;
    cmd.hooks.searchFileWindow = [&](const std::string& fn, const std::vector<std::string>& roots) {
        EXPECT_EQ(fn, "ovrando-test-java");
        searched = roots;
        return choice;
    };
    settings.javapath = "/opt/old/java";
    cmd.SearchFile("ovrando-test-java");
    EXPECT_EQ(searched.front(), root + "/bin");
    EXPECT_EQ(settings.javapath, "/opt/old/java") << "an empty choice changes nothing";
    choice = onPath;
    cmd.SearchFile("ovrando-test-java");
    EXPECT_EQ(settings.javapath, onPath);
    choice = "*";
    cmd.SearchFile("ovrando-test-java");
    EXPECT_EQ(settings.javapath, "");

    // Without the window the same search asks its questions through the
    // message dialog: the one accepted is taken, none accepted (no other
    // file found) clears the path as the window's "*" does.
    cmd.hooks.searchFileWindow = nullptr;
    const std::string second = program("more/ovrando-test-java");
    env.set("PATH", root + "/bin:" + root + "/more");
    dialog.setNextAnswer(Answer::No);
    dialog.setNextAnswer(Answer::Yes);
    cmd.SearchFile("ovrando-test-java");
    EXPECT_EQ(dialog.lastMessage, "Found file " + second + ".\nAccept?");
    EXPECT_EQ(settings.javapath, second);
    dialog.setNextAnswer(Answer::No);
    dialog.setNextAnswer(Answer::No);
    dialog.setNextAnswer(Answer::Ok); // "No other file ... found."
    cmd.SearchFile("ovrando-test-java");
    EXPECT_EQ(dialog.lastMessage, "No other file ovrando-test-java found.");
    EXPECT_EQ(settings.javapath, "");
    EXPECT_EQ(dialog.pendingAnswers(), 0u);
    env.set("PATH", root + "/bin");

    // The menu item searches the settings' Java program.
    settings.javaname = "ovrando-test-java";
    dialog.setNextAnswer(Answer::Yes);
    ASSERT_TRUE(form.dispatch("mmSearchJava"));
    EXPECT_EQ(settings.javapath, onPath);
}

// The help the program opens is shipped beside it: a page for each topic it
// names, every link of a page leads to another page of the help, and the
// contents lead to every page.
TEST(HelpPagesTest, EveryTopicHasAPageAndThePagesLinkOnlyToEachOther)
{
    const std::string dir = (fs::path(OVRANDO_INSTALL_DIR) / HELP_FOLDER).string();
    for (const char* topic : { HELP_CONTENTS, HELP_FIDE_MODE })
        EXPECT_TRUE(fs::is_regular_file(helpPage(dir, topic))) << topic;

    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".htm")
            pages.insert(entry.path().stem().string());
    const std::regex link("href=\"([^\"]*)\"");
    std::set<std::string> fromContents;
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        std::ifstream in(helpPage(dir, page));
        const std::string html { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        EXPECT_NE(html.find("<title>Ovrando help: "), std::string::npos);
        EXPECT_NE(html.find("</html>"), std::string::npos);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
            const fs::path target = (*it)[1].str();
            EXPECT_EQ(target.extension(), ".htm") << target;
            EXPECT_EQ(pages.count(target.stem().string()), 1u) << target;
            if (page == HELP_CONTENTS)
                fromContents.insert(target.stem().string());
        }
    }
    fromContents.insert(HELP_CONTENTS);
    EXPECT_EQ(fromContents, pages);
}

} // namespace servicecommands_test
