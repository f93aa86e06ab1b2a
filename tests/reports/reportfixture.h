#pragma once

// A small tournament for the report tests, and a front end that answers the
// dispatcher's dialogs as a test sets them and records what it was handed.

#include "foundation/settings.h"
#include "reports/reportfrontend.h"
#include "reports/reportprogress.h"
#include "tests/competition/standingsfixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The competition "Club Cup" at "Utrecht" with the group "Open A" of five
// players, two of whom carry names that would be markup or a formula if a
// report did not keep them as text, and two rounds:
//   round 1 (2024-05-01): A-B 1-0, C-"Smith" draw, "=HYPERLINK" bye
//   round 2 (2024-05-08): "=HYPERLINK"-A 0-1, B-C 1-0, "Smith" absent with message
struct ReportTest : StandingsTest
{
    static constexpr const char* smith = "<b>\"Smith\" & Sons</b>";
    static constexpr const char* formula = "=HYPERLINK(\"x\")";

    ReportTest()
    {
        comp.name = "Club Cup";
        comp.site = "Utrecht";
        g.groupName = "Open A";
        addPlayer("Aaltje", 2200);
        addPlayer("Bakker", 2100);
        addPlayer("Cohen", 2000);
        addPlayer(smith, 1900);
        addPlayer(formula, 1800);
        Plround& r1 = addRound();
        r1.date = encodeDate(2024, 5, 1);
        addGame(r1, 0, 1, RES_WHITE_WINS);
        addGame(r1, 2, 3, RES_DRAW);
        addAbs(r1, 4, 5);
        Plround& r2 = addRound();
        r2.date = encodeDate(2024, 5, 8);
        addGame(r2, 4, 0, RES_BLACK_WINS);
        addGame(r2, 1, 2, RES_WHITE_WINS);
        addAbs(r2, 3, 0);
        comp.selection.groupItem = 0;
        comp.selection.roundItem = 1;
    }

    static std::string readFile(const std::string& fn)
    {
        std::ifstream in(fn, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool exists(const std::string& fn)
    {
        std::error_code ec;
        return std::filesystem::exists(fn, ec);
    }
};

// Answers every dialog with OK unless a test says otherwise; the save dialog
// answers with saveAs (and the filter position saveFilter when it is not 0).
struct RecordingFrontEnd : ReportFrontEnd
{
    bool printOk = true;
    bool saveOk = true;
    bool mailOk = true;
    std::string saveAs;
    int saveFilter = 0;
    int mailChoice = -1; // the mail format chosen; -1 keeps the preselected one

    int dialogs = 0;
    std::vector<SaveDialogState> saveDialogs;
    std::vector<std::string> mailSubjects;
    std::vector<int> mailPreselected;
    std::vector<bool> mailFreeFormat;
    std::vector<std::vector<std::string>> mailed; // the files handed over with each mail
    std::vector<std::vector<std::string>> mailedContents; // their contents at that moment
    std::vector<PrintJob> printed;
    std::vector<std::string> printedContents;
    std::vector<ScreenReport> shown;
    std::vector<std::string> shownContents;
    std::vector<std::vector<std::string>> started; // program, then its arguments
    std::vector<std::string> edited;
    std::vector<std::string> opened;

    bool runPrintDialog() override
    {
        ++dialogs;
        return printOk;
    }
    bool runSaveDialog(SaveDialogState& dlg) override
    {
        ++dialogs;
        saveDialogs.push_back(dlg);
        if (!saveOk)
            return false;
        dlg.fileName = saveAs;
        if (saveFilter != 0)
            dlg.filterIndex = saveFilter;
        return true;
    }
    bool showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex) override
    {
        ++dialogs;
        mailSubjects.push_back(subject);
        mailPreselected.push_back(formatIndex);
        mailFreeFormat.push_back(freeFormat);
        if (mailChoice >= 0)
            formatIndex = mailChoice;
        return mailOk;
    }
    bool mailFile(const std::vector<std::string>& files) override
    {
        mailed.push_back(files);
        mailedContents.emplace_back();
        for (const std::string& file : files)
            mailedContents.back().push_back(ReportTest::readFile(file));
        return true;
    }
    void printFile(const PrintJob& job) override
    {
        printed.push_back(job);
        printedContents.push_back(ReportTest::readFile(job.fileName));
    }
    void showOnScreen(const ScreenReport& report) override
    {
        shown.push_back(report);
        shownContents.push_back(ReportTest::readFile(report.fileName));
    }
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override
    {
        started.push_back({ program });
        started.back().insert(started.back().end(), args.begin(), args.end());
        return true;
    }
    bool openInTextEditor(const std::string& fileName) override
    {
        edited.push_back(fileName);
        return true;
    }
    bool openDocument(const std::string& fileName) override
    {
        opened.push_back(fileName);
        return true;
    }

    // What the writers report to the progress of runReport: each target
    // (caption and steps) and each step done; and how many reports ran.
    struct Progress : ReportProgress
    {
        std::vector<std::pair<std::string, int>> targets;
        std::vector<int> steps;
        void setTarget(const std::string& caption, int target) override
        {
            targets.emplace_back(caption, target);
        }
        void updateForm(const std::string&, int pos) override
        {
            steps.push_back(pos);
        }
    } progress;
    int reportRuns = 0;
    void runReport(const std::function<void(ReportProgress&)>& job) override
    {
        ++reportRuns;
        job(progress);
    }
};
