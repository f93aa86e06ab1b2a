// The copies of texts in the windowed program, every window made: after a
// language file that gives every copy source a marker, each duplicate shows
// its source's marker (passed on along the table's order), whether its
// window was made before the file or, as the program makes most windows,
// after it; without a language file no copy runs. Under a real X server
// (Xvfb) a tool tip copied from a button's caption is kept as a screenshot.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "tests/xserver.h"
#include "texts/copytexts.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace windowedtexts_test {
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_copies_test {

using windowtextcheck::shownText;
using Key = std::tuple<TextTargetKind, std::string_view, std::string_view, int>;

Key keyOf(const TextTargetRow& end)
{
    return { end.kind, end.window, end.target, end.index };
}

std::string nameOf(const TextTargetRow& end)
{
    return std::string(end.window) + "." + std::string(end.target) + "[" + std::to_string(end.index) + "]";
}

// The text target row of a copy end; null when the end has no number.
const TextTargetRow* rowOf(const TextTargetRow& end)
{
    for (const TextTargetRow& row : textTargetRows())
        if (row.kind == end.kind && row.target == end.target && row.index == end.index
            && (!isWindowKind(row.kind) || row.window == end.window))
            return &row;
    return nullptr;
}

// What an end shows now: its window's target (or, for a list column or
// menu item that shows only while its window is open, what the window's
// form keeps for it), the table entry or the catalogue text.
std::optional<std::string> shown(const TextTargetRow& end)
{
    if (!isWindowKind(end.kind))
        return copySourceText(end, nullptr);
    std::optional<std::string> text = shownText(end);
    QWidget* window = windowtextcheck::windowNamed(end.window);
    FormTexts* form = window ? formTextsOf(*window) : nullptr;
    if (!text && form && form->keepsText(end))
        text = form->keptText(end);
    return text;
}

// Gives a table entry or catalogue text without a number its marker.
void setDirectly(const TextTargetRow& end, const std::string& text)
{
    if (end.kind == TextTargetKind::Catalogue) {
        setText(static_cast<TextId>(end.index), text);
        return;
    }
    const EnumTableInfo* table = findEnumTable(end.target);
    ASSERT_TRUE(table && table->texts && end.index < int(table->texts->size())) << end.target;
    (*table->texts)[size_t(end.index)] = text;
}

struct CopyTextsWindowTest : WindowedRunTest
{
    ~CopyTextsWindowTest() override
    {
        loadDefaultTexts();
        fillEnumNames();
    }

    // The program started with the language file `lang` (none: a missing
    // one), a group of four players, and then every window made.
    std::unique_ptr<WindowedProgram> started(const std::string& lang = {})
    {
        auto p = program();
        p->settings().language = lang.empty() ? folder.path("missing.lang") : lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        windowedtexts_test::makeEveryWindow(*p);
        return p;
    }

    // Gives every source that is no earlier row's destination its text: the
    // numbered ones a marker through a language file (returned), the others
    // the text unnumbered(source) answers. `expected` gets each end's text
    // after the copies.
    template <class Unnumbered> std::string markSources(Unnumbered unnumbered)
    {
        expected.clear();
        std::string lang;
        std::map<Key, bool> copied;
        for (const CopyRow& row : copyRows()) {
            for (const TextTargetRow& from : row.from) {
                if (copied.count(keyOf(from)) || expected.count(keyOf(from)))
                    continue;
                if (const TextTargetRow* numbered = rowOf(from)) {
                    const std::string marker = windowtextcheck::marker(*numbered);
                    lang += "<" + std::to_string(numbered->number) + "><" + marker + ">\n";
                    expected[keyOf(from)] = marker;
                } else {
                    expected[keyOf(from)] = unnumbered(from);
                }
            }
            copied[keyOf(row.to)] = true;
        }
        for (const CopyRow& row : copyRows()) {
            std::string text;
            for (std::size_t i = 0; i < row.from.size(); ++i)
                text += (i ? std::string(row.joint) : "") + expected[keyOf(row.from[i])];
            expected[keyOf(row.to)] = text;
        }
        return lang + "<0><>";
    }

    // markSources with a marker given directly to each source without a
    // number of its own.
    std::string markSources(WindowedProgram& p)
    {
        return markSources([this, &p](const TextTargetRow& from) {
            const std::string marker = "@" + nameOf(from);
            direct.push_back(from);
            if (isWindowKind(from.kind))
                p.windowTexts().copyText(from, marker);
            else
                setDirectly(from, marker);
            return marker;
        });
    }

    // The duplicates that do not show what `expected` says, one per line.
    std::string differences()
    {
        std::string found;
        for (const CopyRow& row : copyRows()) {
            const std::optional<std::string> text = shown(row.to);
            if (text != expected[keyOf(row.to)])
                found += "\n" + nameOf(row.to) + ": " + (text ? "\"" + *text + "\"" : "(no target)") + " not \""
                    + expected[keyOf(row.to)] + "\"";
        }
        return found;
    }

    std::map<Key, std::string> expected;
    std::vector<TextTargetRow> direct; // the sources without a number of their own
};

TEST_F(CopyTextsWindowTest, EachDuplicateShowsItsSourcesMarker)
{
    auto p = started();
    const std::string file = folder.path("markers.lang");
    writeBytes(file, markSources(*p));
    ASSERT_TRUE(loadLanguage(p->texts(), file, p->settings(), nullptr));
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(p->windowTexts().unresolvedCopies().size(), 0u);
}

// In the program's order: the language file read at start, each window made
// when it is first needed. A duplicate whose source has no number of its own
// and lies in a window made later takes that source's text as it is made.
TEST_F(CopyTextsWindowTest, InTheProgramsOrderEachDuplicateShowsItsSourcesText)
{
    const std::string file = folder.path("markers.lang");
    writeBytes(file, markSources([](const TextTargetRow&) { return std::string(); }));
    auto p = started(file);
    // The sources without a number show their windows' own texts.
    markSources([](const TextTargetRow& from) { return shown(from).value_or("(no source)"); });
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(p->windowTexts().unresolvedCopies().size(), 0u);
}

// The external opponents' tool-bar OK takes its own caption as its tool
// tip; the OK below the pages, whose caption the file translates, takes none.
TEST_F(CopyTextsWindowTest, TheExternalOpponentsToolBarOkShowsItsCaptionAsToolTip)
{
    auto p = started();
    const std::string file = folder.path("ok.lang");
    writeBytes(file, "<454><Fertig>\n<0><>");
    ASSERT_TRUE(loadLanguage(p->texts(), file, p->settings(), nullptr));
    const auto shownBy = [](TextTargetKind kind, std::string_view control) {
        return shownText({ 0, kind, "ExtOpponentsForm", control, 0, {} }).value_or("(no control)");
    };
    EXPECT_EQ(shownBy(TextTargetKind::ControlText, "OKButton"), "Fertig");
    EXPECT_EQ(shownBy(TextTargetKind::ControlHint, "OKButton"), "");
    EXPECT_EQ(shownBy(TextTargetKind::ControlText, "OKBtn"), "OK");
    EXPECT_EQ(shownBy(TextTargetKind::ControlHint, "OKBtn"), "OK");
}

TEST_F(CopyTextsWindowTest, WithoutALanguageFileNoCopyRuns)
{
    auto p = started();
    std::map<Key, std::optional<std::string>> before;
    for (const CopyRow& row : copyRows())
        before[keyOf(row.to)] = shown(row.to);
    const std::string lang = markSources(*p);
    writeBytes(folder.path("Custom.dat"), lang);
    p->settings().readCustomTexts = true;
    p->settings().customTexts = folder.path("Custom.dat");
    EXPECT_FALSE(loadLanguage(p->texts(), folder.path("missing.lang"), p->settings(), nullptr));
    for (const CopyRow& row : copyRows()) {
        bool source = false;
        for (const TextTargetRow& end : direct)
            source = source || keyOf(end) == keyOf(row.to);
        if (!source) {
            EXPECT_EQ(shown(row.to), before[keyOf(row.to)]) << nameOf(row.to);
        }
    }
}

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kTipShotVariable = "OVRANDO_TEST_COPIED_TIP_SHOT";

// Under a real X server with a window manager, in the program's order: the language file read at
// start, the prohibited pairings opened from the Base data menu, and the
// pointer resting on the Teams tab's Add button, a button without a number
// of its own, shows its caption as its tool tip. The screen is kept.
TEST_F(CopyTextsWindowTest, UnderAnXServerATeamsTabButtonShowsItsCaptionAsToolTip)
{
    if (const char* shot = std::getenv(kTipShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        const std::string lang = folder.path("deutsch.lang");
        writeBytes(lang, "<2977><Mannschaften> <2980><Verbotene Paarungen> <0><>");
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        QString caption, tip;
        bool saved = false;
        QTimer::singleShot(0, p.get(), [&] {
            QWidget* w = QApplication::activeModalWidget();
            auto* tabs = w ? w->findChild<QTabWidget*>() : nullptr;
            auto* page = w ? w->findChild<QWidget*>("TeamProhibitedTab") : nullptr;
            auto* add = w ? w->findChild<QAbstractButton*>("AddTmProhBtn") : nullptr;
            if (!tabs || !page || !add)
                return;
            tabs->setCurrentWidget(page);
            // Framed by the window manager, its title in the language.
            if (QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 10000)) {
                QTest::mouseMove(add);
                const bool tipShown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000);
                QTest::qWait(200);
                caption = add->text();
                tip = tipShown ? QToolTip::text() : QString();
                saved = w->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot));
            }
            w->close();
        });
        ASSERT_TRUE(p->mainWindow().form().dispatch("Prohibitedpairings1"));
        EXPECT_FALSE(caption.isEmpty()) << "the prohibited pairings with their Teams tab were shown";
        EXPECT_EQ(stdtext(tip), stdtext(caption));
        EXPECT_TRUE(saved);
        return;
    }
    const Desktop desktop(folder.path("home"));
    if (!desktop.missing.empty())
        GTEST_SKIP() << desktop.missing;
    ASSERT_EQ(desktop.failed, "");
    const QString file = QString(OVRANDO_TEST_ARTIFACTS) + "/texts-copied-tooltip.png";
    QFile::remove(file);
    std::string out;
    EXPECT_EQ(desktop.server->runTest("CopyTextsWindowTest.UnderAnXServerATeamsTabButtonShowsItsCaptionAsToolTip",
                  { { kTipShotVariable, file } }, out),
        0)
        << out;
    EXPECT_FALSE(QImage(file).isNull());
}

} // namespace windowtexts_copies_test
