// FIDE mode with its pairing engine missing, walked through the main window
// as a new user walks it: a new Swiss of four players, FIDE mode ticked on
// the Competition tab and its question answered "Autofix", a round added and
// "Generate games" pressed. Every message on the way leads somewhere FIDE
// mode accepts: following a message's choice of engine never brings the
// FIDE question back; the message about the missing engine says what is
// missing, where the program looked and which preferences row names its
// place, and with stand-ins typed into those rows the round pairs in FIDE
// mode; or FIDE mode switched off where the message says pairs the round
// with the built-in engine. The message is kept as a screenshot beside the
// tests.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/advancedoptions.h"
#include "dialogs/ui/roundwindow.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/options_systems.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/competitiontab.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/competitiontabpage.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messagewindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fidemodeengine_test {

using Strings = std::vector<std::string>;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_FIDE_ENGINE_SHOT";

constexpr const char* kFideQuestion = "You try to run a FIDE compliant tournament";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct FideModeEngineTest : CompetitionTest
{
    QApplication& qt = testApplication();
    TDialogForm* dialog = DialogForm;
    MainWindow window;
    Strings shown; // every message asked, in order

    FideModeEngineTest()
    {
        answerAsTheUser(*dialog);
        window.resize(1000, 700);
    }
    ~FideModeEngineTest() override
    {
        dialog->onAsk = nullptr;
    }
    // Each question form asks is kept and answered as the user who follows
    // the program answers it: the FIDE question with "Autofix" (Cancel once
    // Autofix says it cannot fix everything), the offer to review the pairing
    // numbers with No, switching FIDE mode off with Yes, the rest with the
    // default button.
    void answerAsTheUser(TDialogForm& form)
    {
        form.onAsk = [this, &form](const DialogRequest& r) {
            shown.push_back(r.message);
            if (form.pendingAnswers() > 0)
                return;
            if (contains(r.message, "Autofix is unable"))
                form.setNextAnswer(FideModeAnswer::Cancel);
            else if (contains(r.message, kFideQuestion))
                form.setNextAnswer(FideModeAnswer::Autofix);
            else if (contains(r.message, "review the pairing numbers"))
                form.setNextAnswer(Answer::No);
            else if (contains(r.message, "This will disable FIDE mode"))
                form.setNextAnswer(Answer::Yes);
        };
    }
    Competition& comp()
    {
        return window.commands().current();
    }
    QWidget* control(const std::string& name)
    {
        QWidget* w = window.competitionTab().pages().control(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QPushButton* button(const char* name)
    {
        auto* b = window.findChild<QPushButton*>(name);
        EXPECT_TRUE(b) << name;
        return b;
    }
    // The messages shown while act ran.
    Strings during(const std::function<void()>& act)
    {
        const size_t from = shown.size();
        act();
        return Strings(shown.begin() + std::ptrdiff_t(from), shown.end());
    }

    std::string script(const std::string& name, const std::string& body)
    {
        return standInProgram(path(name), body);
    }
    // The stand-ins: the engine's file, and a Java program that checks it
    // is called as the engine's runtime (-jar ARCHIVE TRF -p PAIRINGS) with
    // a TRF of four players and answers the first round's pairing.
    std::string engineFolder()
    {
        writeBytes(path("engines/javafo22.jar"), "stand-in");
        return path("engines");
    }
    std::string javaProgram()
    {
        const std::string calledAsRuntime = "[ \"$1\" = -jar ] && [ \"$2\" = \"" + path("engines/javafo22.jar")
            + "\" ] && [ \"$4\" = -p ] || exit 3\n";
        const std::string fourPlayers = "[ \"$(grep -c '^001' \"$3\")\" = 4 ] || exit 4\n";
        return script("jre/bin/java", calledAsRuntime + fourPlayers + "printf '2\\n1 3\\n4 2\\n' > \"$5\"");
    }

    // File > New > Blank competition: a Swiss of four players, FIDE mode
    // ticked on the Competition tab, a round added on the Rounds tab.
    void newFideSwiss()
    {
        ASSERT_TRUE(window.form().dispatch("BlankCompetition1"));
        Competition& c = comp();
        ASSERT_EQ(c.pairingsyst, SYSTEM_SWISS);
        CompGroup& g = *c.groups.front();
        const char* const names[] = { "Anna", "Bram", "Cleo", "Daan" };
        for (int i = 0; i < 4; ++i) {
            Player& p = generate::addPlayer(g);
            p.famName = names[i];
            p.initrating = 2000 - 100 * i;
        }
        window.commands().selectGroup(0);
        window.commands().refresh(RefreshMode::Full);
        window.tabs()->setCurrentIndex(TAB_COMPETITION);
        static_cast<QCheckBox*>(control(TabControl::FideMode))->click();
        ASSERT_TRUE(c.fideMode) << lastShown();
        ASSERT_EQ(c.swissRtgAlg, DUTCH_JAVAFO2);
        window.tabs()->setCurrentIndex(TAB_ROUNDS);
        // The round editor proposes round 1; OK adds it.
        RoundWindow& editor = window.editors().window<RoundWindow>();
        stepsWhileShown(editor, [&] { editor.findChild<QPushButton*>("OkBtn")->click(); });
        button("AddRoundBtn")->click();
        ASSERT_EQ(g.nrrounds(), 1);
        window.commands().selectround(0);
        window.tabs()->setCurrentIndex(TAB_GAMES);
    }
    Strings generateGames()
    {
        return during([this] { button("GenGamesBtn")->click(); });
    }
    int gamesPaired()
    {
        const Plround* r = comp().groups.front()->round(0);
        return r ? r->nrgames() : -1;
    }
    std::string lastShown() const
    {
        return shown.empty() ? std::string() : shown.back();
    }

    // The control a message names by its place, "Competition > Pairing >
    // Pairing system > \"FIDE mode\"", reached as the user reaches it: each
    // name but the last a tab turned to, the main window's first, then the
    // tabs on the page shown; the last the caption of a button there.
    QAbstractButton* reach(const std::string& place)
    {
        Strings steps;
        for (size_t from = 0;;) {
            const size_t to = place.find(" > ", from);
            steps.push_back(place.substr(from, to - from));
            if (to == std::string::npos)
                break;
            from = to + 3;
        }
        QWidget* page = &window;
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            const QString name = QString::fromStdString(steps[i]);
            QList<QTabWidget*> tabs = i == 0 ? QList<QTabWidget*> { window.tabs() } : page->findChildren<QTabWidget*>();
            QWidget* next = nullptr;
            for (QTabWidget* t : tabs)
                for (int k = 0; k < t->count() && !next; ++k)
                    if (t->tabText(k).remove('&') == name) {
                        t->setCurrentIndex(k);
                        next = t->widget(k);
                    }
            if (!next) {
                ADD_FAILURE() << "no tab \"" << steps[i] << "\" on the way to " << place;
                return nullptr;
            }
            page = next;
        }
        QString caption = QString::fromStdString(steps.back());
        if (caption.startsWith('"') && caption.endsWith('"'))
            caption = caption.mid(1, caption.size() - 2);
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->text().remove('&') == caption)
                return b;
        ADD_FAILURE() << "no \"" << caption.toStdString() << "\" on the page " << place;
        return nullptr;
    }

    // The engines a message tells to choose as the Competition tab's "Swiss
    // algorithm version", by the names the control lists.
    Strings suggestedEngines(const std::string& message)
    {
        Strings engines;
        auto* box = static_cast<QComboBox*>(control(TabControl::SwissAlgVsn));
        if (!contains(message, "Swiss algorithm version"))
            return engines;
        for (int i = 0; i < box->count(); ++i) {
            const std::string name = box->itemText(i).toStdString();
            if (contains(message, "\"" + name + "\""))
                engines.push_back(name);
        }
        return engines;
    }
    void chooseEngine(const std::string& name)
    {
        window.tabs()->setCurrentIndex(TAB_COMPETITION);
        auto* box = static_cast<QComboBox*>(control(TabControl::SwissAlgVsn));
        const int i = box->findText(QString::fromStdString(name));
        ASSERT_GE(i, 0) << name;
        box->setCurrentIndex(i);
        emit box->activated(i);
        window.tabs()->setCurrentIndex(TAB_GAMES);
    }
    // Does what each message of `messages` suggests for the engine while
    // FIDE mode stays on and pairs again: the FIDE question must not come
    // back.
    void followEngineSuggestions(const Strings& messages)
    {
        for (const std::string& m : messages)
            for (const std::string& engine : suggestedEngines(m)) {
                SCOPED_TRACE("following \"" + engine + "\" from: " + m);
                chooseEngine(engine);
                for (const std::string& after : generateGames())
                    EXPECT_FALSE(contains(after, kFideQuestion)) << after;
            }
    }
    // The rows of the advanced settings' Preferences tab a message names
    // ("row \"NAME\""), each one the window shows.
    Strings namedRows(const std::string& message)
    {
        Strings rows;
        const std::string mark = "row \"";
        for (size_t at = message.find(mark); at != std::string::npos; at = message.find(mark, at + 1)) {
            const size_t from = at + mark.size();
            rows.push_back(message.substr(from, message.find('"', from) - from));
            EXPECT_GE(advancedOptionRow(AdvancedTable::Preferences, rows.back()), 0) << rows.back();
        }
        return rows;
    }
    // Types `value` into the row `name` of the advanced settings' Preferences
    // tab, as the window stores it.
    void typeIntoRow(const std::string& name, const std::string& value)
    {
        const int row = advancedOptionRow(AdvancedTable::Preferences, name);
        ASSERT_GE(row, 0) << name;
        const AdvancedOption& option = advancedOptions(AdvancedTable::Preferences)[size_t(row)];
        AdvancedOwners owners;
        owners.settings = &settings;
        ASSERT_TRUE(advancedValueAccepted(option, owners, value)) << name << ": " << value;
        storeAdvancedValue(option, owners, value);
    }
};

struct Cause
{
    const char* name;
    bool java; // the Java runtime is where the settings say
    bool engineFile; // the engine's file is where the settings say
};

const Cause kCauses[] = {
    { "NoJavaRuntime", false, true },
    { "NoEngineFile", true, false },
    { "Neither", false, false },
};

struct MissingEngine : FideModeEngineTest, ::testing::WithParamInterface<Cause>
{
};

// The message says what is missing, where the program looked and the row
// that names its place; no message suggests an engine FIDE mode refuses;
// and with the stand-ins typed into the rows named, the round pairs in FIDE
// mode with its engine.
TEST_P(MissingEngine, TheMessageLeadsToTheRowsThatNameTheEngine)
{
    const Cause& c = GetParam();
    const std::string folder = engineFolder();
    const std::string java = javaProgram();
    if (c.engineFile)
        settings.javafo2 = folder;
    if (c.java)
        settings.javapath = java;
    newFideSwiss();
    if (HasFatalFailure())
        return;

    const Strings messages = generateGames();
    EXPECT_EQ(gamesPaired(), 0);
    ASSERT_FALSE(messages.empty());
    const std::string missing = messages.back();
    EXPECT_EQ(dialog->lastCaption, "Error");
    const std::string noJava = "No \"java\" found";
    const std::string noFile = "javafo22.jar not found";
    EXPECT_EQ(contains(missing, noJava), !c.java) << missing;
    EXPECT_EQ(contains(missing, noFile), !c.engineFile) << missing;
    if (!c.java) {
        EXPECT_TRUE(contains(missing,
            noJava
                + ". Please install java in order to use the JaVaFo pairing engine\n"
                  "Looked for: the folders of PATH\n"))
            << missing;
    }
    if (!c.engineFile) {
        EXPECT_TRUE(contains(missing, noFile + "\nLooked for: " + settings.javafo2dflt + "\n")) << missing;
    }
    Strings expectedRows;
    if (!c.engineFile)
        expectedRows.push_back("JaVaFo2");
    if (!c.java)
        expectedRows.push_back("Java path");
    const Strings rows = namedRows(missing);
    EXPECT_EQ(rows, expectedRows) << missing;

    followEngineSuggestions(shown);
    ASSERT_TRUE(comp().fideMode);
    ASSERT_EQ(comp().swissRtgAlg, DUTCH_JAVAFO2);

    for (const std::string& row : rows)
        typeIntoRow(row, row == "Java path" ? java : folder);
    const Strings paired = generateGames();
    EXPECT_EQ(gamesPaired(), 2) << lastShown();
    for (const std::string& m : paired)
        EXPECT_FALSE(contains(m, kFideQuestion) || contains(m, "not found")) << m;
    EXPECT_TRUE(comp().fideMode);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MissingEngine, ::testing::ValuesIn(kCauses), [](const auto& info) { return std::string(info.param.name); });

// The other way the message offers, followed by its own words: the place
// it names in parentheses reached tab by tab, its box clicked, and the round
// pairs at once with the built-in engine that Autofix replaced.
TEST_F(FideModeEngineTest, SwitchingFideModeOffAsTheMessageSaysPairsTheRound)
{
    newFideSwiss();
    if (HasFatalFailure())
        return;
    const Strings messages = generateGames();
    ASSERT_FALSE(messages.empty());
    const std::string& message = messages.back();
    const std::string way = "switch FIDE mode off\n(";
    const size_t at = message.find(way);
    ASSERT_NE(at, std::string::npos) << message;
    const size_t from = at + way.size();
    const std::string place = message.substr(from, message.find(')', from) - from);
    EXPECT_EQ(message.find("Swiss algorithm version"), std::string::npos) << message;

    QAbstractButton* box = reach(place);
    ASSERT_TRUE(box) << place;
    box->click();
    ASSERT_FALSE(comp().fideMode) << lastShown();
    window.tabs()->setCurrentIndex(TAB_GAMES);
    const Strings after = generateGames();
    EXPECT_EQ(gamesPaired(), 2) << lastShown();
    for (const std::string& m : after)
        EXPECT_FALSE(contains(m, "not found") || contains(m, "Swiss algorithm version")) << m;
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_OVRANDO17);
}

TEST_F(FideModeEngineTest, UnderAnXServerTheMessageIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb: the message about the missing engine on the
        // screen, over the main window.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 10000));
        newFideSwiss();
        if (HasFatalFailure())
            return;
        MessageWindow messages;
        messages.setMainWindow(&window);
        app->installDialog(&messages);
        answerAsTheUser(messages);
        // The questions before it are answered through the hook; the error
        // stands on the screen until it is grabbed and closed.
        bool saved = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (saved || !messages.isVisible())
                return;
            poll.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&messages, 5000));
            QTest::qWait(200);
            saved = messages.grab().toImage().save(QString::fromLocal8Bit(shot));
            QTest::mouseClick(messages.button(0), Qt::LeftButton);
        });
        poll.start(20);
        button("GenGamesBtn")->click();
        poll.stop();
        messages.onAsk = nullptr;
        app->installDialog(nullptr);
        EXPECT_TRUE(saved);
        EXPECT_TRUE(contains(messages.messageArea()->text().toStdString(), "switch FIDE mode off"));
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "FideModeEngineTest.UnderAnXServerTheMessageIsShown", kShotVariable, "fidemode-engine.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 200);
    EXPECT_GE(shot.image.height(), 100);
}

} // namespace fidemodeengine_test
