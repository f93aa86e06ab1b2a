// Every dialog window and the Competition tab built as the program builds
// them: each control its form declares has its widget, and each widget shows
// its control's state (what the widgets give back after showing the states
// is what the form holds).

#include "competition/competitionlist.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/ui/absboardwindow.h"
#include "dialogs/ui/absencequestionwindow.h"
#include "dialogs/ui/absencewindow.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/advancedsettingswindow.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "dialogs/ui/advancedtprwindow.h"
#include "dialogs/ui/barcoderesultwindow.h"
#include "dialogs/ui/boardscorewindow.h"
#include "dialogs/ui/boardwindow.h"
#include "dialogs/ui/catabsencewindow.h"
#include "dialogs/ui/diagramwindow.h"
#include "dialogs/ui/emailwindow.h"
#include "dialogs/ui/explanationwindow.h"
#include "dialogs/ui/gamewindow.h"
#include "dialogs/ui/groupreportwindow.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/individualwindow.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "dialogs/ui/multireporterwindow.h"
#include "dialogs/ui/otherlabelswindow.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "dialogs/ui/playerwindow.h"
#include "dialogs/ui/preferenceswindow.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "dialogs/ui/roundrobinentrywindow.h"
#include "dialogs/ui/roundwindow.h"
#include "dialogs/ui/swappairingwindow.h"
#include "dialogs/ui/valuewindow.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/excelexchwindow.h"
#include "exchange/ui/ftpconnectwindow.h"
#include "exchange/ui/importplayerwindow.h"
#include "exchange/ui/rememberedimportswindow.h"
#include "exchange/ui/searchfilewindow.h"
#include "exchange/ui/webtoolwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "forms/ui/listwindows.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/resultcodes.h"
#include "reports/consolereportfrontend.h"
#include "shell/competitiontab.h"
#include "shell/maincommands.h"
#include "shell/ui/competitiontabpage.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/gameformfixture.h"
#include "tests/dialogs/scansymbology.h"
#include "tests/qtapplication.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace windowbinding_test {

// The value a control holds as its widget shows it: a selection past the
// items shows none.
std::string shownValue(const ControlState& st)
{
    // Reduces a control to one string, so that two states compare equal when the user would see
    // the same thing. The typed kinds compare by their text alone, so two notations of one number
    // count as different.
    switch (st.kind) {
    case ControlKind::Edit:
    case ControlKind::WholeNumber:
    case ControlKind::Number:
    case ControlKind::Percentage:
    case ControlKind::ShortcutKey:
        return st.text;
    case ControlKind::CheckBox:
        return st.checked ? "checked" : "unchecked";
    case ControlKind::Choice:
        // The test for 0 or more comes before the cast, as a negative index would turn into a huge
        // size_t. With 3 items, index 2 gives "2", while 3 and -5 both give "-1".
        return std::to_string(st.index >= 0 && size_t(st.index) < st.items.size() ? st.index : -1);
    case ControlKind::Date:
        return std::to_string(st.date);
    case ControlKind::RichEdit: {
        std::string lines;
        // Each line ends in its own bar, so empty lines count too: "a note", "", "the end" becomes
        // "a note||the end|".
        for (const std::string& l : st.items)
            lines += l + "|";
        return lines;
    }
    case ControlKind::List: {
        // A list with columns keeps its entries in rows, one without keeps them in items; the
        // range check on the index has to use the matching count.
        const size_t count = st.columns.empty() ? st.items.size() : st.rows.size();
        // The string grows in up to three parts: the index, a mark per row, and the editable
        // cells. With index 1, three rows, multiSelect and selected holding just one true, it
        // starts "1+--", because rows beyond the end of selected count as not selected.
        std::string shown = std::to_string(st.index >= 0 && size_t(st.index) < count ? st.index : -1);
        // So do the rows selected, where several may be.
        for (size_t row = 0; st.multiSelect && row < count; ++row)
            shown += row < st.selected.size() && st.selected[row] ? "+" : "-";
        // The cells typed in come back from the widget.
        for (const auto& row : st.rows)
            if (st.editColumn >= 0 && size_t(st.editColumn) < row.size())
                shown += "|" + row[size_t(st.editColumn)];
        return shown;
    }
    // Buttons and labels hold no value to give back. They end in the empty string below, so two of
    // them always compare equal and only a missing one is reported.
    case ControlKind::Button:
    case ControlKind::Label:
        break;
    }
    return "";
}

// "Window.Control: held -> shown" for every control whose widget gives back
// another value than the form held.
std::vector<std::string> unshown(const char* window, const ControlStates& held, const ControlStates& shown)
{
    std::vector<std::string> wrong;
    // Goes by the names in held: a control missing from shown is reported as "none", but one that
    // is only in shown goes unnoticed.
    for (const auto& [name, st] : held) {
        const auto it = shown.find(name);
        if (it == shown.end() || shownValue(it->second) != shownValue(st))
            wrong.push_back(std::string(window) + "." + name + ": " + shownValue(st) + " -> "
                + (it == shown.end() ? "none" : shownValue(it->second)));
    }
    return wrong;
}

// A dialog window shown on its form's states: no binding problem, and the
// states taken back from the widgets are the states shown.
template <class W> void expectBound(const char* name, W& w)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(w.bindingProblems(), std::vector<std::string>());
    // The order matters: onShow() lets the form prepare its controls, and only then are their
    // states put into the widgets.
    w.form().onShow();
    w.showStates();
    // A copy, because collectStates() writes what the widgets hold back into these same controls.
    // With a reference the comparison below would set the form against itself and could not fail.
    const ControlStates held = w.form().controls.all();
    w.collectStates();
    EXPECT_EQ(unshown(name, held, w.form().controls.all()), std::vector<std::string>());
}

// The list window of a list of the competition's own, and its entry window
// on the list's first entry.
template <class Trait> void expectListBound(Competition& c)
{
    // The entry window below is opened on entry 0, so an empty list first gets one; a list that
    // already has entries is left as it is.
    if (Trait::count(c) == 0)
        Trait::append(c);
    ListWindow<Trait> list;
    list.form().init(c);
    expectBound(Trait::listWindowName, list);
    // EntryWindow picks the window class that belongs to the list type, so one template serves
    // lists with differing entry windows.
    typename EntryWindow<Trait>::type entry;
    // The competition is passed twice, the second time as the owner of the list. Lists owned by a
    // group cannot use this helper and are opened by hand further down, with the group in that
    // place.
    entry.form().init(c, c, Trait::entry(c, 0), 0);
    expectBound(Trait::entryWindowName, entry);
}

struct DialogWindowsTest : ::testing::Test, GameFormFixture
{
    QApplication& qt = testApplication();
};

// Builds one team competition and opens the windows on it in turn. The data grows along the way,
// so whatever a window reads by index, such as a board, a category or a rule, has to be added
// before that window is initialised.
TEST_F(DialogWindowsTest, EveryWindowHasAWidgetShowingEachControlOfItsForm)
{
    teamCompetition(3);
    Game& match = teamMatch(RES_WHITE_WINS, { BRES_WHITE_WINS, BRES_DRAW, BRES_BLACK_WINS });
    Plround& r = round(0);
    r.name = "First";
    // The empty line in the middle checks that the memo's widget keeps blank lines on the way
    // there and back.
    r.roundMemo.Lines = { "a note", "", "the end" };
    Absence& absence = generate::addAbsence(r, 0, ABS_OTHER1);
    // Gives the absence the board that the AbsBoard window is opened on later as boards[0].
    absence.addBoard();
    c.addCategory();
    g.groupName = "Top";
    c.other2lbl = "Travel";

    // From here on round names this window and hides the fixture's round(), which is why the round
    // was fetched into r above.
    RoundWindow round;
    round.form().init(c, g, &r, 0);
    expectBound("Round", round);
    GroupWindow group;
    group.form().init(c, &g, 0);
    expectBound("Group", group);
    OtherLabelsWindow labels;
    labels.form().init(c);
    expectBound("OtherLabels", labels);
    BoardScoreWindow scores;
    scores.form().init(c);
    expectBound("BoardScores", scores);
    ValueWindow values;
    values.form().init(c);
    expectBound("Values", values);
    AdvancedTPRWindow tpr;
    tpr.form().init(c);
    expectBound("AdvancedTPR", tpr);
    AdvancedSwissWindow swiss;
    swiss.form().init(c);
    expectBound("AdvancedSwiss", swiss);
    AdvancedSettingsWindow advanced;
    advanced.form().init(c);
    expectBound("AdvancedSettings", advanced);
    CatAbsenceWindow category;
    category.form().init(c, g, r);
    expectBound("CatAbsence", category);
    PairingNumberWindow numbers;
    numbers.form().init(c);
    expectBound("PairingNumbers", numbers);
    QuickAbsenceWindow quick;
    quick.form().init(g, r);
    expectBound("QuickAbsence", quick);
    AbsenceQuestionWindow question;
    question.form().init(true, ABS_NO_MEMBER, false);
    expectBound("AbsenceQuestion", question);
    RoundRobinEntryWindow grid;
    grid.form().init(c);
    expectBound("RoundRobinEntry", grid);
    DiagramWindow diagram;
    diagram.form().init(g, 0, 0);
    expectBound("Diagram", diagram);
    const ScanSymbology scan;
    BarcodeResultWindow barcodes;
    barcodes.form().init(c, scan.bc);
    expectBound("BarcodeResult", barcodes);
    ExplanationWindow explanation;
    explanation.form().init(c, g, 0, 1, 2);
    expectBound("Explanation", explanation);
    SwapPairingWindow exchange;
    exchange.form().init(c, g, 0);
    expectBound("SwapPairing", exchange);
    FtpConnectWindow upload;
    FtpConnectValues uploadValues;
    upload.form().init(uploadValues);
    expectBound("FtpConnect", upload);
    // Moving a player works on a list of open competitions, so this window gets a list and a
    // competition of its own instead of the fixture's c.
    CompetitionList open;
    Competition& source = *open.competition(open.addCompetition());
    generate::competition(source, 5, 1);
    EmailWindow mail;
    // The mail form is shown without an init() call; onShow() inside expectBound() is its only
    // preparation.
    expectBound("Email", mail);
    MovePlayerWindow move;
    move.form().init(open, source);
    expectBound("MovePlayer", move);
    // One report front end serves the batch, XML and dump windows; it is declared before them and
    // so outlives them.
    ConsoleReportFrontEnd reports(c);
    MultiReporterWindow batch;
    batch.form().init(c, reports, {});
    expectBound("MultiReporter", batch);
    XmlOptionsWindow xmlDump;
    xmlDump.form().init(c, reports);
    expectBound("XmlOptions", xmlDump);
    DumpWindow plainDump;
    plainDump.form().init(c, reports);
    expectBound("Dump", plainDump);
    WebtoolWindow webtool;
    webtool.form().init(c);
    expectBound("Webtool", webtool);
    ExcelExchWindow excelExch;
    excelExch.form().init(c);
    expectBound("ExcelExch", excelExch);
    ImportPlayerWindow importPlayers;
    importPlayers.form().init(c, *theSettings, ImportMode::appendData);
    expectBound("ImportPlayer", importPlayers);
    RememberedImportsWindow remembered;
    remembered.form().init(*theSettings, ImportMode::appendData);
    expectBound("RememberedImports", remembered);
    AbsenceWindow absent;
    absent.form().init(c, r, &absence, 0);
    expectBound("Absence", absent);
    AbsBoardWindow absBoard;
    absBoard.form().init(c, absence, absence.boards[0].get(), 0);
    expectBound("AbsBoard", absBoard);
    BoardWindow board;
    // The board and its index go in together and must agree: boards[1] is the second of the three
    // results given to teamMatch().
    board.form().init(c, match, match.boards[1].get(), 1);
    expectBound("Board", board);
    GameWindow game;
    game.form().init(c, r, &match, 0);
    expectBound("Game", game);
    IndividualWindow member;
    // In this team competition a player of the group is a team: its second member is opened first,
    // then the team itself in the Player window.
    Player& team = *g.players[1];
    member.form().init(c, team, team.individual(1), 1);
    expectBound("Individual", member);
    GroupReportWindow submission;
    submission.form().init(c);
    expectBound("GroupReport", submission);
    PlayerWindow participant;
    participant.form().init(c, g, &team, 1);
    expectBound("Player", participant);
    PreferencesWindow preferences;
    preferences.form().init();
    expectBound("Preferences", preferences);
    SearchFileWindow search;
    search.form().init("java", {});
    expectBound("SearchFile", search);
    // Set before the categories are opened below, since expectListBound() shows entry 0 and so
    // meets a category with a hotkey.
    c.categories[0]->hotkey = 0x4000 | 'K';
    expectListBound<PeriodsList>(c);
    expectListBound<CategoriesList>(c);
    expectListBound<GameTypesList>(c);
    expectListBound<TeamsList>(c);
    expectListBound<TitlesList>(c);
    expectListBound<VenuesList>(c);
    expectListBound<ExtOpponentList>(c);
    g.addPlayerProhibited();
    c.addCountryProhibited();
    // The prohibited pairs window is given only the competition, so the group it works on has to
    // be selected before init().
    c.selection.groupItem = 0;
    ProhibitedWindow prohibiteds;
    prohibiteds.form().init(c);
    expectBound("Prohibiteds", prohibiteds);
    ListEntryWindow<PlayerProhibitedList> playerPair;
    // A pair of players belongs to the group, a pair of countries to the competition, hence g here
    // and c in the next window as the owner.
    playerPair.form().init(c, g, g.playerProhibiteds[0].get(), 0);
    expectBound("PlayerProhibited", playerPair);
    ListEntryWindow<CountryProhibitedList> countryPair;
    countryPair.form().init(c, c, c.countryProhibiteds[0].get(), 0);
    expectBound("CountryProhibited", countryPair);
    // Makes sure that mcMahonRules[0] exists for the entry window below.
    g.addMcMahon();
    RatingRulesWindow ratingRules;
    ratingRules.form().init(c);
    expectBound("RatingRules", ratingRules);
    ListEntryWindow<KFactRules> kfact;
    // addKFact() gives the index of the new rule and has finished before the element is looked up,
    // so the list is already long enough.
    kfact.form().init(c, c, c.kfacts[size_t(c.addKFact())].get(), 0);
    expectBound("KFact", kfact);
    ListEntryWindow<McMahonRules> mcMahon;
    mcMahon.form().init(c, g, g.mcMahonRules[0].get(), 0);
    expectBound("McMahon", mcMahon);
    // Comes before both acceleration windows; the second one reads accelerations[0], which needs
    // at least one rule in the list.
    c.setSimpleAcceleration();
    AccelerationWindow acceleration;
    acceleration.form().init(c);
    expectBound("Acceleration", acceleration);
    ListEntryWindow<AccelerationRules> accelerationRule;
    accelerationRule.form().init(c, c, c.accelerations[0].get(), 0);
    expectBound("AccelerationRule", accelerationRule);
}

struct CompetitionTabBindingTest : CompetitionTest
{
    // Has to stay above window, since the application must exist before the first widget is built.
    QApplication& qt = testApplication();
    MainWindow window;
};

TEST_F(CompetitionTabBindingTest, TheTabHasAWidgetShowingEachControlOfItsForm)
{
    // Brings the tab's form up to date with the competition first; the states compared below are
    // read from that form.
    window.commands().refresh(RefreshMode::Full);
    CompetitionTabView& tab = window.competitionTab();
    std::set<std::string> outside;
    // Collects the rows that name no page and are not page entries themselves, so that
    // bindingProblems() is told which controls stand outside the pages.
    for (const TabRow& r : competitionTabRows())
        if (!*r.page && !r.isPageEntry())
            outside.insert(r.name);
    EXPECT_EQ(tab.pages().bindingProblems(tab.form().controls, outside), std::vector<std::string>());

    const ControlStates held = tab.form().controls;
    // Starts as a copy of held, so a control that readStates() does not write keeps its held value
    // and raises no difference. Missing widgets are therefore left to the bindingProblems() check
    // above; this comparison covers only the values. Unlike in expectBound(), the form's own
    // states are not overwritten.
    ControlStates shown = held;
    tab.pages().readStates(shown);
    EXPECT_EQ(unshown("CompetitionTab", held, shown), std::vector<std::string>());
}

} // namespace windowbinding_test
