// The texts of the user's language in the windowed program: a language file
// read at start shows in the main window (the games and absences lists'
// headings, the web-link labels, the date formats, a catalogue text), every
// window row of the text tables finds its target once every window of the
// program is made, a window made later shows the texts applied before it,
// the preferences' OK applies the language file chosen and ends with the
// competition's result notations, which the barcode window's buttons show;
// and under a real X server (Xvfb) the main window in that language is kept
// as a screenshot beside the tests.

#include "competition/competition.h"
#include "dialogs/accelerationrules.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/prohibitedform.h"
#include "dialogs/ratingrules.h"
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
#include "forms/ui/listviewex.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/qtext.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "records/resultcodes.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/xserver.h"
#include "texts/localtexts.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace windowedtexts_test {

using Strings = std::vector<std::string>;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_TEXTS_SHOT";

// A language file that replaces the main window's own texts, the web-link
// captions and a catalogue text.
constexpr const char* kGerman = "Main window lists\n"
                                "<410><Lfd.> <411><Spieler> <412><Grund> <413><Erste> <414><Zweite>\n"
                                "<510><Nr.> <511><Wei\xc3\x9f> <512><Schwarz> <513><Ergebnis>\n"
                                "Competition tab\n"
                                "<1585><(umgekehrt)> <1726><TMJ> <1758><Weblink %d:>\n"
                                "Catalogue\n"
                                "<4905><Sind Sie sicher?>\n"
                                "<0><>";

struct WindowedTextsTest : WindowedRunTest
{
    ~WindowedTextsTest() override
    {
        initLocalTexts();
    }
    std::string languageFile(const std::string& name, const std::string& contents)
    {
        const std::string fn = folder.path(name);
        writeBytes(fn, contents);
        return fn;
    }
    // The program started with the language file `lang`, its competition
    // given a group of four players and a round, so that every list shows.
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        p->commands().selectround(0);
        p->commands().refresh(RefreshMode::Full);
        return p;
    }
    // The headings of a list of the main window, its tab brought to the
    // front (which refills it).
    static Strings headings(MainWindow& w, int tab, MainList list)
    {
        w.tabs()->setCurrentIndex(tab);
        const QAbstractItemModel* m = w.lists().list(list)->model();
        Strings h;
        for (int c = 0; c < m->columnCount(); ++c)
            h.push_back(stdtext(m->headerData(c, Qt::Horizontal).toString()));
        return h;
    }
    static Strings webLinkCaptions(MainWindow& w)
    {
        Strings captions;
        for (const char* name : { "WebLink1Lbl", "Weblink2Lbl", "Weblink3Lbl" }) {
            const auto* label = w.findChild<QLabel*>(name);
            captions.push_back(label ? stdtext(label->text()) : "(no " + std::string(name) + ")");
        }
        return captions;
    }
    static Strings dateFormats(MainWindow& w)
    {
        Strings items;
        if (const auto* box = w.findChild<QComboBox*>("DisplayDateFormat"))
            for (int i = 0; i < box->count(); ++i)
                items.push_back(stdtext(box->itemText(i)));
        return items;
    }
};

TEST_F(WindowedTextsTest, ALanguageFileReadAtStartShowsInTheMainWindow)
{
    auto p = started(languageFile("deutsch.lang", kGerman));
    MainWindow& w = p->mainWindow();
    const Strings games = headings(w, TAB_GAMES, MainList::Games);
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.front(), "Nr.");
    for (const char* heading : { "Wei\xc3\x9f", "Schwarz", "Ergebnis" })
        EXPECT_EQ(std::count(games.begin(), games.end(), heading), 1) << heading;
    const Strings absences = headings(w, TAB_ABSENCES, MainList::Absences);
    ASSERT_FALSE(absences.empty());
    EXPECT_EQ(absences.front(), "Lfd.");
    EXPECT_EQ(Strings(absences.end() - 3, absences.end()), (Strings { "Grund", "Erste", "Zweite" }));
    EXPECT_EQ(std::count(absences.begin(), absences.end(), "Spieler"), 1);
    EXPECT_EQ(webLinkCaptions(w), (Strings { "Weblink 1:", "Weblink 2:", "Weblink 3:" }));
    const Strings formats = dateFormats(w);
    ASSERT_EQ(formats.size(), TXT_DATEFORMAT.size());
    EXPECT_EQ(formats[0], "System default");
    EXPECT_EQ(formats[2], "TT-MM-JJJJ");
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Sind Sie sicher?");
    EXPECT_EQ(localTexts().txtRevCrit, "(umgekehrt)");
    // Every window row of the main window found its target.
    EXPECT_TRUE(p->windowTexts().unresolvedRows().empty());
}

// Every window the program has, made (the dialogs as they would be made on
// first use), for the check that every window row of the text tables finds
// its target: a row whose window the program lacks, or whose target its
// window lacks, is listed.
template <class... W> void makeWindows(EditorWindows& e)
{
    (e.window<W>(), ...);
}

void makeEveryWindow(WindowedProgram& p)
{
    p.about();
    p.tips();
    p.brainGame();
    EditorWindows& e = p.mainWindow().editors();
    makeWindows<AbsBoardWindow, AbsenceQuestionWindow, AbsenceWindow, AdvancedSettingsWindow, AdvancedSwissWindow,
        AdvancedTPRWindow, BarcodeResultWindow, BoardScoreWindow, BoardWindow, CatAbsenceWindow, DiagramWindow,
        EmailWindow, ExplanationWindow, FtpConnectWindow, GameWindow, GroupReportWindow, GroupWindow, IndividualWindow,
        MovePlayerWindow, MultiReporterWindow, OtherLabelsWindow, PairingNumberWindow, PlayerWindow, PreferencesWindow,
        ProhibitedWindow, QuickAbsenceWindow, RoundRobinEntryWindow, RoundWindow, SwapPairingWindow, ValueWindow>(e);
    makeWindows<DumpWindow, ExcelExchWindow, ImportPlayerWindow, RememberedImportsWindow, SearchFileWindow,
        WebtoolWindow, XmlOptionsWindow>(e);
    makeWindows<RatingRulesWindow, AccelerationWindow, ListWindow<PeriodsList>, ListWindow<CategoriesList>,
        ListWindow<GameTypesList>, ListWindow<TeamsList>, ListWindow<TitlesList>, ListWindow<VenuesList>,
        ListWindow<ExtOpponentList>>(e);
    makeWindows<EntryWindow<PeriodsList>::type, EntryWindow<CategoriesList>::type, EntryWindow<GameTypesList>::type,
        EntryWindow<TeamsList>::type, EntryWindow<TitlesList>::type, EntryWindow<VenuesList>::type,
        EntryWindow<ExtOpponentList>::type, EntryWindow<KFactRules>::type, EntryWindow<McMahonRules>::type,
        EntryWindow<AccelerationRules>::type>(e);
    makeWindows<EntryWindow<PlayerProhibitedList>::type, EntryWindow<TeamProhibitedList>::type,
        EntryWindow<CategoryProhibitedList>::type, EntryWindow<CountryProhibitedList>::type>(e);
}

TEST_F(WindowedTextsTest, EveryWindowRowFindsItsTargetInItsWindow)
{
    auto p = started(folder.path("missing.lang"));
    makeEveryWindow(*p);
    const WindowTextTargets& targets = p->windowTexts();
    std::string notMade;
    for (std::string_view name : targets.windowsNotMade())
        notMade += " " + std::string(name);
    EXPECT_EQ(notMade, "") << "windows that no window of the program is named as";
    std::string unresolved;
    for (std::size_t r : targets.unresolvedRows()) {
        const TextTargetRow& row = targets.targetRows()[r];
        unresolved += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "." + std::string(row.target);
    }
    EXPECT_EQ(unresolved, "") << "rows whose target their window lacks";
}

TEST_F(WindowedTextsTest, WithoutALanguageFileTheWindowIsEnglish)
{
    auto p = started(folder.path("missing.lang"));
    MainWindow& w = p->mainWindow();
    EXPECT_EQ(headings(w, TAB_GAMES, MainList::Games).front(), "Index");
    EXPECT_EQ(webLinkCaptions(w), (Strings { "Web link 1:", "Web link 2:", "Web link 3:" }));
    EXPECT_EQ(dateFormats(w).at(2), "DD-MM-YYYY");
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Are you sure?");
}

// The option lists take their entries' texts, and the main window's check box
// its caption, from the language file.
TEST_F(WindowedTextsTest, OptionListsAndTheirCheckBoxInTheLanguage)
{
    auto caption = [](MainWindow& w) {
        const auto* box = w.findChild<QAbstractButton*>("AbsPerPeriod");
        return box ? stdtext(box->text()) : std::string("(no AbsPerPeriod)");
    };
    auto firstSystem = [](MainWindow& w) {
        const auto* list = w.findChild<QComboBox*>("PairingSystemSelect");
        return list && list->count() > 0 ? stdtext(list->itemText(0)) : std::string("(no PairingSystemSelect)");
    };
    {
        auto p = started(folder.path("missing.lang"));
        EXPECT_EQ(caption(p->mainWindow()), "Max per period");
        EXPECT_EQ(firstSystem(p->mainWindow()), "Swiss");
    }
    auto p = started(languageFile("nl.lang", "<3010><Zwitsers> <3231><Max. per periode> <0><>"));
    EXPECT_EQ(caption(p->mainWindow()), "Max. per periode");
    EXPECT_EQ(firstSystem(p->mainWindow()), "Zwitsers");
}

// A window the program makes when it is first needed shows the texts of its
// rows that came before it, as it is made.
TEST_F(WindowedTextsTest, AWindowMadeAfterTheTextsShowsThemWhenItIsMade)
{
    static constexpr TextTargetRow rows[] = {
        { 1, TextTargetKind::WindowCaption, "BarcodeResultForm", "", 0, "Barcode result entry" },
        { 2, TextTargetKind::ControlText, "BarcodeResultForm", "CloseBtn", 0, "&Close" },
        { 3, TextTargetKind::WindowString, "BarcodeResultForm", "txtBoard", 0, "Board %d" },
    };
    WindowTextTargets targets(rows);
    auto p = started(folder.path("missing.lang"));
    EditorWindows& editors = p->mainWindow().editors();
    editors.windowTexts = &targets;
    targets.applyWindowText(0, "Strichcode");
    targets.applyWindowText(1,
        "&Schlie\xc3\x9f"
        "en");
    targets.applyWindowText(2, "Brett %d");
    BarcodeResultWindow& w = editors.window<BarcodeResultWindow>();
    editors.windowTexts = &p->windowTexts();
    EXPECT_EQ(stdtext(w.windowTitle()), "Strichcode");
    const auto* close = w.findChild<QPushButton*>("CloseBtn");
    ASSERT_TRUE(close);
    EXPECT_EQ(stdtext(close->text()),
        "&Schlie\xc3\x9f"
        "en");
    EXPECT_EQ(w.form().txtBoard, "Brett %d");
    EXPECT_TRUE(targets.unresolvedRows().empty());
    // A text that comes while the window lives shows at once.
    targets.applyWindowText(0, "Strichcodes");
    EXPECT_EQ(stdtext(w.windowTitle()), "Strichcodes");
}

// OK in the preferences applies the language file they name, every time,
// and ends with the current competition's result notations.
TEST_F(WindowedTextsTest, ThePreferencesOkAppliesTheLanguageFileAndTheResultNotations)
{
    auto p = started(languageFile("deutsch.lang", kGerman));
    MainWindow& w = p->mainWindow();
    Competition& c = p->commands().current();
    c.reprWin = "W";
    c.reprDraw = "R";
    c.reprLoss = "V";
    p->settings().language = languageFile("francais.lang", "<511><Blancs> <1758><Lien %d :> <0><>");
    PreferencesWindow& prefs = w.editors().window<PreferencesWindow>();
    auto confirm = [&] {
        stepsWhileShown(prefs, [&] {
            auto* ok = prefs.findChild<QPushButton*>("OkButton");
            ASSERT_TRUE(ok);
            ok->click();
        });
        p->commands().hooks.settingsWindow("");
    };
    confirm();
    EXPECT_EQ(webLinkCaptions(w), (Strings { "Lien 1 :", "Lien 2 :", "Lien 3 :" })) << "a live window at once";
    const Strings games = headings(w, TAB_GAMES, MainList::Games);
    EXPECT_EQ(std::count(games.begin(), games.end(), "Blancs"), 1) << "the list at its next refill";
    EXPECT_EQ(games.front(), "Nr.") << "what the new file lacks keeps the former text";
    EXPECT_EQ(resultText(RES_WHITE_WINS), "W-V") << "the competition's notations win";

    // The barcode window's result buttons show the notations.
    ASSERT_TRUE(p->commands().hooks.barcodeResultWindow);
    BarcodeResultWindow& barcode = w.editors().window<BarcodeResultWindow>();
    Strings buttons;
    stepsWhileShown(barcode, [&] {
        for (const char* name : { "WhiteWinBtn", "DrawBtn", "BlackWinBtn" })
            if (const auto* b = barcode.findChild<QPushButton*>(name))
                buttons.push_back(stdtext(b->text()));
        barcode.close();
    });
    EXPECT_TRUE(p->commands().hooks.barcodeResultWindow(c));
    EXPECT_EQ(buttons, (Strings { "W-V", "R-R", "V-W" }));

    // Unchanged settings: the file is applied again all the same.
    localTexts().txtGameListWhite = "White";
    confirm();
    EXPECT_EQ(localTexts().txtGameListWhite, "Blancs");
}

TEST_F(WindowedTextsTest, UnderAnXServerTheMainWindowShowsTheLanguage)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        auto p = started(languageFile("deutsch.lang", kGerman));
        MainWindow& w = p->mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
        EXPECT_EQ(headings(w, TAB_GAMES, MainList::Games).front(), "Nr.");
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "WindowedTextsTest.UnderAnXServerTheMainWindowShowsTheLanguage", kShotVariable, "texts-mainwindow.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 600);
    EXPECT_GE(shot.image.height(), 400);
}

} // namespace windowedtexts_test
