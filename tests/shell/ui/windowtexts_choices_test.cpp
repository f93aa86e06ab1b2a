// The entries of the enumeration tables that the choice lists show (numbers
// 7000 to 7999 and 9002 to 9411) in the windowed program, every window made:
// each list, filled as its window fills it when it opens, shows its table's
// English entries before any file, and the markers of a language file in
// the places of their entries after it.

#include "competition/competition.h"
#include "dialogs/accelerationrules.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/ratingrules.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/advancedtprwindow.h"
#include "dialogs/ui/groupreportwindow.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "dialogs/ui/multireporterwindow.h"
#include "dialogs/ui/preferenceswindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/excelexchwindow.h"
#include "exchange/ui/importplayerwindow.h"
#include "exchange/ui/webtoolwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/qtext.h"
#include "foundation/columntables.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "shell/enabling.h"
#include "shell/listsource.h"
#include "shell/maincommands.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/reports/reportfixture.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/texts/languagefiletest.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_choices_test {

constexpr std::pair<int, int> kRanges[] = { { 7000, 7999 }, { 8538, 9411 } };

// A list and the table it shows, whole or its first `count` entries.
struct ListCase
{
    const char* window;
    const char* list;
    const char* table;
    int count = -1;
};

// clang-format off
const ListCase kLists[] = {
    // The competition tab
    { "MainForm", "BoardColor", "TXT_BOARDCOLOR" },
    { "MainForm", "DisplayNF", "TXT_NAMEORDER" },
    { "MainForm", "SortNF", "TXT_NAMEORDER" },
    { "MainForm", "ImportFormat", "TXT_NAMEORDER" },
    { "MainForm", "NameInputOrder", "TXT_NAMEORDER" },
    { "MainForm", "tprWePars", "TXT_TPRWEPARS" },
    { "MainForm", "StartRating", "TXT_STARTRATING" },
    { "MainForm", "GameData1", "TXT_GD" },
    { "MainForm", "GameData2", "TXT_GD" },
    { "MainForm", "GameData3", "TXT_GD" },
    { "MainForm", "BhlzMethod", "TXT_BHLZMETHOD" },
    { "MainForm", "MoveDisplayType", "TXT_MOVEDISPLAY" },
    { "MainForm", "PreferredPlayer", "TXT_PREFPLAYER" },
    { "MainForm", "PresenceMult", "TXT_PRESENCEMULT" },
    { "MainForm", "MaxPosDifType", "TXT_POSDIFTYPE" },
    { "MainForm", "PosDifLimitType", "TXT_POSDIFLIMIT" },
    { "MainForm", "ResultDisplay", "TXT_RESULTDISPLAY" },
    { "MainForm", "AggScoreType", "TXT_AGGSCORE" },
    { "MainForm", "AcolSelect", "TXT_ACOLSELECT" },
    { "MainForm", "AcolPrefCol", "TXT_ACOLPREFCOL" },
    { "MainForm", "AColFirstCol", "TXT_ACOLFIRSTCOL" },
    { "MainForm", "KzrAlgorithm", "TXT_KZRALG" },
    // The result submission
    { "GroupReportForm", "ReportFormat", "TXT_FEDREPORT" },
    { "GroupReportForm", "ReportType", "TXT_FEDREPDEST" },
    { "GroupReportForm", "ReportRange", "TXT_FEDREPRANGE" },
    { "GroupReportForm", "NameFormat", "TXT_REPNAMEFORMAT" },
    { "GroupReportForm", "ReportId", "TXT_FEDREPID" },
    // Copying and moving players
    { "MovePlayerForm", "CopyMode", "TXT_COPYMODE" },
    { "MovePlayerForm", "CopyTo", "TXT_COPYTO" },
    { "MovePlayerForm", "ConvertExisting", "TXT_CONVERTEXISTING" },
    { "MovePlayerForm", "AddAbsences", "TXT_ADDABSENCES" },
    // The advanced TPR settings
    { "AdvancedTPRForm", "TPRDamping", "TXT_TPRDAMPING" },
    { "AdvancedTPRForm", "DampRating", "TXT_DAMPRATING" },
    { "AdvancedTPRForm", "aorCalc", "TXT_AORCALC" },
    { "AdvancedTPRForm", "TPRGroups", "TXT_TPRGROUPS" },
    // The dumps and the batch of reports
    { "XmlOptionsForm", "DumpType", "TXT_DUMPDEST" },
    { "XmlOptionsForm", "DumpFormat", "TXT_DUMPFORMAT" },
    { "XmlOptionsForm", "RankingsSelect", "TXT_RANKORDERSEL" },
    { "XmlOptionsForm", "PeriodsSelect", "TXT_PERIODSEL" },
    { "DumpForm", "DumpType", "TXT_DUMPDEST" },
    { "DumpForm", "DumpFormat", "TXT_PLAINDUMP" },
    { "DumpForm", "RankingsSelect", "TXT_RANKORDERSEL" },
    { "DumpForm", "PeriodsSelect", "TXT_PERIODSEL" },
    { "DumpForm", "DecSepSelect", "TXT_DECSEP" },
    { "DumpForm", "DelimiterSelect", "TXT_QUOTE" },
    { "MultiReporterForm", "ReportToSelect", "TXT_DUMPDEST" },
    // The web site generator
    { "WebtoolForm", "PeriodRanking", "TXT_PERIODSEL" },
    { "WebtoolForm", "PublishPGN", "TXT_PUBLISHPGN" },
    { "WebtoolForm", "MoveListFmt", "TXT_MOVELISTFMT" },
    { "WebtoolForm", "MainMemo", "TXT_MEMOPLACE" },
    { "WebtoolForm", "MoveFmt", "TXT_MOVEFMT" },
    { "WebtoolForm", "MoveListPosition", "TXT_MOVELISTPOS" },
    { "WebtoolForm", "VerticalText", "TXT_VERTTEXT" },
    // The player import, the Excel exchange, the preferences
    { "ImportPlayerForm", "FullNameFormat", "TXT_IMPORTNAMEORDER" },
    { "ExcelExchForm", "ExportSelect", "TXT_EXCHLEVEL", 3 },
    { "ExcelExchForm", "DocumentSelect", "TXT_EXCHLEVEL" },
    { "ExcelExchForm", "SheetSelect", "TXT_EXCHLEVEL" },
    { "SettingsForm", "ProxyType", "TXT_PROXY" },
    { "SettingsForm", "FileImpClass", "TXT_FILEIMPL" },
    // The acceleration rules and the external opponents
    { "AccelForm", "GroupRounding", "TXT_ROUNDING" },
    { "ExtOpponentsForm", "ExtScoreType", "TXT_EXTSCORETYPE" },
    // The rule and opponent editors, opened by their lists' Add
    { "KFactEditForm", "RuleType", "TXT_KFACTKIND" },
    { "AccelEditForm", "RuleType", "TXT_ACCELKIND" },
    { "ExtOpponentEditForm", "ExtScoreType", "TXT_EXTSCORETYPE" },
};
// clang-format on

bool inRanges(const TextTargetRow& row)
{
    for (const auto& [first, last] : kRanges)
        if (row.number >= first && row.number <= last)
            return true;
    return false;
}

using Items = std::optional<std::vector<std::string>>;

struct WindowTextsChoicesTest : WindowedRunTest
{
    // The program started with language file `lang`, every window made, and
    // the lists of kLists as their windows show them.
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        windowedtexts_test::makeEveryWindow(*p);
        collectLists(*p);
        return p;
    }
    // The items of the lists of window w (by its object name).
    void take(QWidget& w)
    {
        for (const ListCase& c : kLists)
            if (stdtext(w.objectName()) == c.window) {
                Items& items = shown[std::string(c.window) + "." + c.list];
                items.reset();
                if (const auto* list = w.findChild<QComboBox*>(c.list)) {
                    items.emplace();
                    for (int i = 0; i < list->count(); ++i)
                        items->push_back(stdtext(list->itemText(i)));
                }
            }
    }
    // Each window opened as the program opens it, its lists read while it is shown.
    void collectLists(WindowedProgram& p)
    {
        MainCommands& cmd = p.commands();
        MainWindow& main = p.mainWindow();
        EditorWindows& e = main.editors();
        Competition& c = cmd.current();
        main.tabs()->setCurrentIndex(TAB_COMPETITION);
        main.competitionTab().showCompetition(c);
        take(main);
        // inside: what to do before the lists are read (an editor opened from the window).
        std::function<void(QDialog&, const std::function<void()>&, const std::function<void()>&)> whileOpen
            = [this](QDialog& w, const std::function<void()>& open, const std::function<void()>& inside) {
                  bool opened = false;
                  stepsWhileShown(w, [this, &w, &opened, &inside] {
                      opened = true;
                      if (inside)
                          inside();
                      take(w);
                      w.done(QDialog::Rejected);
                  });
                  open();
                  EXPECT_TRUE(opened) << stdtext(w.objectName()) << " did not open";
              };
        // The editor that a list window's button opens, read while it is shown.
        auto editorOf = [&whileOpen](QDialog& list, const char* button, QDialog& editor) {
            return [&whileOpen, &list, button, &editor] {
                whileOpen(editor,
                    [&list, button] {
                        if (auto* b = list.findChild<QAbstractButton*>(button))
                            b->click();
                        else if (auto* a = list.findChild<QAction*>(button))
                            a->trigger();
                        else
                            ADD_FAILURE() << "no " << button << " in " << stdtext(list.objectName());
                    },
                    {});
            };
        };
        RecordingFrontEnd reports;
        e.reports = &reports;
        whileOpen(e.window<GroupReportWindow>(), [&] { cmd.hooks.resultSubmissionWindow(c); }, {});
        whileOpen(e.window<MovePlayerWindow>(),
            [&] {
                MovePlayerChoice choice;
                cmd.hooks.movePlayerForm(choice);
            },
            {});
        whileOpen(e.window<AdvancedTPRWindow>(), [&] { main.findChild<QPushButton*>("AdvancedTPRBtn")->click(); }, {});
        whileOpen(e.window<XmlOptionsWindow>(), [&] { cmd.hooks.xmlDumpWindow(); }, {});
        whileOpen(e.window<DumpWindow>(), [&] { cmd.hooks.plainDumpWindow(); }, {});
        whileOpen(e.window<MultiReporterWindow>(), [&] { cmd.hooks.multiReporterWindow(c); }, {});
        whileOpen(e.window<WebtoolWindow>(), [&] { cmd.hooks.webtoolWindow(c); }, {});
        whileOpen(e.window<ImportPlayerWindow>(), [&] { cmd.hooks.importPlayerWindow(c, 0); }, {});
        whileOpen(e.window<ExcelExchWindow>(), [&] { cmd.hooks.excelExchWindow(c); }, {});
        whileOpen(e.window<PreferencesWindow>(), [&] { cmd.hooks.settingsWindow(""); }, {});
        RatingRulesWindow& rating = e.window<RatingRulesWindow>();
        whileOpen(
            rating, [&] { cmd.editBaseData(BaseDataEditor::RatingRules); },
            editorOf(rating, "AddKFactBtn", e.window<EntryWindow<KFactRules>::type>()));
        AccelerationWindow& accel = e.window<AccelerationWindow>();
        whileOpen(
            accel, [&] { cmd.editBaseData(BaseDataEditor::Accelerations); },
            editorOf(accel, "AddAccelBtn", e.window<EntryWindow<AccelerationRules>::type>()));
        auto& opponents = e.window<ListWindow<ExtOpponentList>>();
        whileOpen(
            opponents, [&] { cmd.editBaseData(BaseDataEditor::ExtOpponents); },
            editorOf(opponents, "AddOppBtn", e.window<EntryWindow<ExtOpponentList>::type>()));
        e.reports = nullptr;
    }
    // Each list that does not show what `expected` gives the entries of its
    // table that have a number here (and its table's length), with what it shows.
    std::string differences(const std::function<std::string(const TextTargetRow&)>& expected) const
    {
        std::string found;
        for (const ListCase& c : kLists) {
            const std::string name = std::string(c.window) + "." + c.list;
            const auto it = shown.find(name);
            if (it == shown.end() || !it->second) {
                found += "\n" + name + ": (no list)";
                continue;
            }
            const std::vector<std::string>& items = *it->second;
            const EnumTableInfo* table = findEnumTable(c.table);
            const std::size_t count = c.count < 0 ? table->texts->size() : std::size_t(c.count);
            if (items.size() != count)
                found += "\n" + name + ": " + std::to_string(items.size()) + " items";
            for (const TextTargetRow& row : textTargetRows())
                if (inRanges(row) && row.kind == TextTargetKind::TableEntry && row.target == c.table
                    && std::size_t(row.index) < count
                    && (std::size_t(row.index) >= items.size() || items[row.index] != expected(row)))
                    found += "\n" + name + " " + std::to_string(row.index) + " (" + std::to_string(row.number)
                        + "): " + (std::size_t(row.index) < items.size() ? "\"" + items[row.index] + "\"" : "none");
        }
        return found;
    }

    std::map<std::string, Items> shown;
};

TEST_F(WindowTextsChoicesTest, BeforeAnyFileEachListShowsTheEnglishEntries)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(differences([](const TextTargetRow& row) { return std::string(row.englishDefault); }), "");
}

TEST_F(WindowTextsChoicesTest, EachMarkerShowsInThePlaceOfItsEntry)
{
    const std::string file = folder.path("markers.lang");
    writeBytes(file, languagefiletest::markerFile({ kRanges[0], kRanges[1] }));
    auto p = started(file);
    EXPECT_EQ(differences([](const TextTargetRow& row) { return languagefiletest::marker(row.number); }), "");
}

// A file read while the program runs: the lists show its texts the next time
// their windows fill them, as they do at every opening.
TEST_F(WindowTextsChoicesTest, ListsShownBeforeAFileShowItsTextsWhenFilledAgain)
{
    auto p = started(folder.path("missing.lang"));
    const std::string file = folder.path("markers.lang");
    writeBytes(file, languagefiletest::markerFile({ kRanges[0], kRanges[1] }));
    ASSERT_TRUE(loadLanguage(p->texts(), file, p->settings(), nullptr));
    collectLists(*p);
    EXPECT_EQ(differences([](const TextTargetRow& row) { return languagefiletest::marker(row.number); }), "");
}

// The game list heads the columns of the chosen game data with their short
// names; the two "RtDf" of entries 3 and 6 are told apart by a file, and a
// choice of entry 0 adds no column.
TEST_F(WindowTextsChoicesTest, TheGameListHeadsTheGameDataColumnsWithTheirShortNames)
{
    const std::string file = folder.path("markers.lang");
    writeBytes(file, languagefiletest::markerFile({ kRanges[0], kRanges[1] }));
    auto p = started(file);
    Competition& c = p->commands().current();
    MainWindow& w = p->mainWindow();
    auto headings = [&w, &p] {
        p->commands().selectround(0);
        p->commands().refresh(RefreshMode::Full);
        w.tabs()->setCurrentIndex(TAB_GAMES);
        const QAbstractItemModel* m = w.lists().list(MainList::Games)->model();
        std::vector<std::string> h;
        for (int col = 0; col < m->columnCount(); ++col)
            h.push_back(stdtext(m->headerData(col, Qt::Horizontal).toString()));
        return h;
    };
    c.gameData1 = 0;
    c.gameData2 = 0;
    c.gameData3 = 0;
    const std::vector<std::string> plain = headings();
    c.gameData1 = 3;
    c.gameData2 = 6;
    c.gameData3 = 11;
    const std::vector<std::string> withData = headings();
    ASSERT_EQ(withData.size(), plain.size() + 3);
    EXPECT_EQ(std::vector<std::string>(withData.end() - 3, withData.end()),
        (std::vector<std::string> { "#7533", "#7536", "#7541" }));
}

} // namespace windowtexts_choices_test
