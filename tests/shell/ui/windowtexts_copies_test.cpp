// The copies of texts in the windowed program, every window made: after a
// language file that gives every copy source a marker, each duplicate shows
// its source's marker (passed on along the table's order); without a
// language file no copy runs.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "shell/maincommands.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/copytexts.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"
#include "texts/ui/windowtexttargets.h"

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

    std::unique_ptr<WindowedProgram> started()
    {
        auto p = program();
        p->settings().language = folder.path("missing.lang");
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        windowedtexts_test::makeEveryWindow(*p);
        return p;
    }

    // Gives every source that is no earlier row's destination a marker: the
    // numbered ones through a language file (returned), the others directly
    // on their targets. `expected` gets each end's text after the copies.
    std::string markSources(WindowedProgram& p)
    {
        std::string lang;
        std::map<Key, bool> copied;
        for (const CopyRow& row : copyRows()) {
            for (const TextTargetRow& from : row.from) {
                if (copied.count(keyOf(from)) || expected.count(keyOf(from)))
                    continue;
                std::string marker = "@" + nameOf(from);
                if (const TextTargetRow* numbered = rowOf(from)) {
                    marker = windowtextcheck::marker(*numbered);
                    lang += "<" + std::to_string(numbered->number) + "><" + marker + ">\n";
                } else {
                    direct.push_back(from);
                    if (isWindowKind(from.kind))
                        p.windowTexts().copyText(from, marker);
                    else
                        setDirectly(from, marker);
                }
                expected[keyOf(from)] = marker;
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

    std::map<Key, std::string> expected;
    std::vector<TextTargetRow> direct; // the sources without a number of their own
};

TEST_F(CopyTextsWindowTest, EachDuplicateShowsItsSourcesMarker)
{
    auto p = started();
    const std::string file = folder.path("markers.lang");
    writeBytes(file, markSources(*p));
    ASSERT_TRUE(loadLanguage(p->texts(), file, p->settings(), nullptr));
    std::string differences;
    for (const CopyRow& row : copyRows()) {
        const std::optional<std::string> text = shown(row.to);
        if (text != expected[keyOf(row.to)])
            differences += "\n" + nameOf(row.to) + ": " + (text ? "\"" + *text + "\"" : "(no target)") + " not \""
                + expected[keyOf(row.to)] + "\"";
    }
    EXPECT_EQ(differences, "");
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

} // namespace windowtexts_copies_test
