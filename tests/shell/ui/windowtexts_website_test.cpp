// The texts of the web site dialog (numbers 6700 to 6902) in the windowed
// program, every window made: before any file each target shows its row's
// English default, a language file with a marker per number puts each
// marker into its own target, and the words the generator writes into the
// pages are the texts as they are when it writes: a site made after a
// language file carries the file's words, one made before keeps the
// English ones.

#include "competition/competition.h"
#include "exchange/ui/webtoolwindow.h"
#include "exchange/website.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextsrange.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace windowtexts_website_test {

namespace fs = std::filesystem;

// The captions a run gives the progress window, in order.
struct RecordedProgress : SilentWebProgress
{
    void setTarget(const std::string& caption, int target) override
    {
        captions.push_back(caption);
        SilentWebProgress::setTarget(caption, target);
    }
    std::vector<std::string> captions;
};

struct WindowTextsWebsiteTest : windowtextcheck::RangeTest
{
    WindowTextsWebsiteTest()
        : RangeTest(6700, 6902, 2)
    {
    }
    // The site of the current competition made through the dialog into
    // folder `name`; the captions of its progress window.
    std::vector<std::string> makeSite(WindowedProgram& p, const std::string& name)
    {
        WebtoolWindow& w = p.mainWindow().editors().window<WebtoolWindow>();
        w.programFolder = OVRANDO_INSTALL_DIR;
        w.pauseMs = 0;
        RecordedProgress progress;
        w.runInProgress = [&progress](QWidget*, const std::function<void(WebProgress&)>& job) { job(progress); };
        p.settings().webSiteDirectory = folder.path(name);
        fs::create_directories(p.settings().webSiteDirectory);
        w.form().init(p.commands().current());
        DialogForm->setNextAnswer(Answer::Ok); // where the site is
        w.form().GenerateWebSite();
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
        w.form().hidden();
        return progress.captions;
    }
    // Every page of the site in folder `name`, one after the other.
    std::string pages(const std::string& name) const
    {
        std::string all;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder.path(name)))
            if (e.path().extension() == ".html") {
                std::ifstream in(e.path(), std::ios::binary);
                all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return all;
    }
};

TEST_F(WindowTextsWebsiteTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(englishDifferences(), "");
}

TEST_F(WindowTextsWebsiteTest, EachMarkerLandsInItsOwnTarget)
{
    auto p = started(markerFile());
    EXPECT_EQ(markerDifferences(), "");
}

TEST_F(WindowTextsWebsiteTest, PagesWrittenAfterALanguageFileCarryItsWordsAndEarlierPagesKeepTheirs)
{
    auto p = started(folder.path("missing.lang"));
    p->settings().WebHeaders.items = { "site", "arbiter" };
    const Competition& c = p->commands().current();
    const std::string player = c.groups.front()->player(0)->privacyName(1);

    const std::vector<std::string> before = makeSite(*p, "before");
    const std::string english = pages("before");
    writeBytes(folder.path("german.lang"),
        "<6747><Seiten werden erstellt>\n<6761><Spieler %s>\n<6763><Gruppe %s>\n<6764><Ort>\n"
        "<6773><Teilnehmerliste>\n<6775><Kreuztabelle>\n"
        "<6871><Erstellt mit <a href=\"https://club.example/\"\\>Ovrando</a\\>>\n<0><>");
    ASSERT_TRUE(loadLanguage(p->texts(), folder.path("german.lang"), p->settings(), &c));
    const std::vector<std::string> after = makeSite(*p, "after");
    const std::string german = pages("after");

    EXPECT_NE(std::find(before.begin(), before.end(), "Creating web pages"), before.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "Seiten werden erstellt"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "Creating web pages"), after.end());
    // The pages made before the file keep their words: nothing rewrote them.
    EXPECT_EQ(pages("before"), english);
    struct Word
    {
        std::string english, translated;
    };
    const Word words[] = {
        { "<td>Open - " + player + "</td>", "<td>Gruppe Open - Spieler " + player + "</td>" },
        { "<td>Site</td>", "<td>Ort</td>" },
        { ">Player&nbsp;list</a>", ">Teilnehmerliste</a>" },
        { ">Crosstable</a>", ">Kreuztabelle</a>" },
        { "Generated by <a href=\"https://ovrando.example/\" target=\"_blank\">Ovrando</a>",
            "Erstellt mit <a href=\"https://club.example/\">Ovrando</a>" },
    };
    for (const Word& w : words) {
        SCOPED_TRACE(w.english);
        EXPECT_NE(english.find(w.english), std::string::npos);
        EXPECT_EQ(english.find(w.translated), std::string::npos);
        EXPECT_NE(german.find(w.translated), std::string::npos);
        EXPECT_EQ(german.find(w.english), std::string::npos);
    }
}

} // namespace windowtexts_website_test
