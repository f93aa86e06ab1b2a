// Whole sites in headless Chromium, read from the local folder as a visitor's
// browser reads a site from disk. Each page under test is loaded through a
// copy of itself beside it ("zz-probe-<page>") whose head starts with an
// error hook, in a frame of one harness page per site; sitecheck.js reads
// the frames once all have loaded (one browser start per site, since each
// costs seconds). The screenshot of a round page is kept in the
// artifacts for a person to look at.

#include "tests/exchange/site/sitefixture.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace site_test {

namespace {

    namespace fs = std::filesystem;

    const char* const kChromium = "/usr/bin/chromium";

    // Put first into a probed page's head: every error of the page, a file that
    // cannot be loaded included, goes into its root's data-errors.
    const char* const kErrorHook
        = "<script>window.addEventListener(\"error\", function (e) {"
          "var t = e.message || (\"cannot load \" + (e.target && (e.target.src || e.target.href)));"
          "var r = document.documentElement; r.setAttribute(\"data-errors\", (r.getAttribute(\"data-errors\") || \"\")"
          " + t + \"; \"); }, true);</script>";

    struct Probe
    {
        std::string page; // the page's name in the site
        bool last = false; // a viewer page: click Last, read the board
        bool vertical = false; // read the vertical header cells
    };

    // page -> key -> value, as sitecheck.js reported.
    using Findings = std::map<std::string, std::map<std::string, std::string>>;

    std::string unescapedText(std::string s)
    {
        for (auto [from, to] : { std::pair { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&amp;", "&" } })
            for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
                s.replace(at, std::string(from).size(), to);
        return s;
    }

} // namespace

struct SiteBrowserTest : SiteTest
{
    void SetUp() override
    {
        if (!fs::exists(kChromium))
            GTEST_SKIP() << "no chromium";
    }

    // Loads the probes in one Chromium run; what the collector found. With a
    // screenshot file, a second browser takes the picture of that page at
    // the same time (a start costs seconds).
    Findings inChromium(
        const std::vector<Probe>& probes, const std::string& shotPage = "", const std::string& shot = "")
    {
        FILE* shooter = nullptr;
        if (!shot.empty())
            shooter
                = popen((std::string(kChromium) + " --headless --no-sandbox --hide-scrollbars --window-size=1280,1024"
                            + " --screenshot=" + quoted(shot) + " " + quoted("file://" + sitePath(shotPage))
                            + " >/dev/null 2>&1")
                            .c_str(),
                    "r");
        std::string frames;
        for (const Probe& p : probes) {
            std::string text = readBytes(sitePath(p.page));
            const size_t head = text.find('>', text.find("<head"));
            text.insert(head == std::string::npos ? 0 : head + 1, kErrorHook);
            const fs::path probe
                = fs::path(sitePath(p.page)).parent_path() / ("zz-probe-" + fs::path(p.page).filename().string());
            writeBytes(probe, text);
            frames += "<iframe width=\"1000\" height=\"700\" data-page=\"" + p.page + "\""
                + (p.last ? " data-last" : "") + (p.vertical ? " data-vertical" : "") + " src=\""
                + fs::relative(probe, site).generic_string() + "\"></iframe>\n";
        }
        const std::string harness = sitePath("zz-harness.html");
        writeBytes(harness,
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n" + frames
                + "<pre id=\"out\"></pre><script>" + readBytes(std::string(OVRANDO_SITE_FIXTURES) + "/sitecheck.js")
                + "</script></body></html>");
        const std::string dom = commandOutput(std::string(kChromium)
            + " --headless --no-sandbox --allow-file-access-from-files --virtual-time-budget=3000 --dump-dom "
            + quoted("file://" + harness) + " 2>/dev/null");
        if (shooter)
            pclose(shooter);
        Findings found;
        const size_t begin = dom.find("<pre id=\"out\">"), end = dom.find("</pre>", begin);
        if (begin == std::string::npos || end == std::string::npos)
            return found;
        std::istringstream in(unescapedText(dom.substr(begin + 14, end - begin - 14)));
        for (std::string line; std::getline(in, line);) {
            const size_t a = line.find('\t'), b = line.find('\t', a + 1);
            if (b != std::string::npos)
                found[line.substr(0, a)][line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
        }
        return found;
    }

    // The final position of the site's game file of a game, by pgn-extract:
    // the FEN's first field.
    std::string finalPlacement(const std::string& pgnFile)
    {
        const std::string out
            = commandOutput("/usr/games/pgn-extract -s -F " + quoted(sitePath(pgnFile)) + " 2>/dev/null");
        const size_t at = out.find("{ \"");
        return at == std::string::npos ? "" : out.substr(at + 3, out.find(' ', at + 3) - at - 3);
    }
};

// The screenshot of a round page is taken beside, and kept in the artifacts.
TEST_F(SiteBrowserTest, MainPagesLoadWithoutScriptErrorsAndTheViewerReachesTheLastMove)
{
    build(SiteKind::Swiss);
    ASSERT_TRUE(generate());
    const CompGroup& g = *comp.groups[0];
    const std::string game = gen->GameURL(g, 0, 0);
    std::vector<Probe> probes = { { values.indexFile }, { gen->roundURL(g, 0) }, { gen->playerURL(g, 0) },
        { gen->XTableURL(g), false, true }, { game, true } };
    // A planted page shows that the collector sees what it looks for.
    writeBytes(sitePath("planted.html"),
        "<!DOCTYPE html><html><head><title>T</title></head><body><a href=\" javascript:z\" onclick=\"z\">a</a>"
        "<script>document.title='z'</script><script>noSuchFunction();</script></body></html>");
    probes.push_back({ "planted.html" });
    const std::string shot = std::string(OVRANDO_TEST_ARTIFACTS) + "/website-round.png";
    fs::remove(shot);
    const Findings found = inChromium(probes, gen->roundURL(g, 2), shot);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_EQ(readBytes(shot).substr(1, 3), "PNG");
    EXPECT_GT(fs::file_size(shot), 5000u);
    ASSERT_TRUE(found.count("planted.html"));
    const std::string planted = found.at("planted.html").at("injected");
    for (const char* part : { "A onclick=z", "A href= javascript:z", "title changed", "script document.title" })
        EXPECT_NE(planted.find(part), std::string::npos) << part << " in " << planted;
    EXPECT_NE(found.at("planted.html").at("errors").find("noSuchFunction"), std::string::npos);
    probes.pop_back();
    for (const Probe& p : probes) {
        ASSERT_TRUE(found.count(p.page)) << p.page << " was not read";
        EXPECT_EQ(found.at(p.page).at("errors"), "") << p.page;
        EXPECT_EQ(found.at(p.page).at("injected"), "") << p.page;
    }
    // The first page's frame holds the round page (with the viewer's frame).
    EXPECT_GE(std::stoi(found.at(values.indexFile).at("frames")), 2);
    const std::string vertical = found.at(gen->XTableURL(g)).at("vertical");
    EXPECT_TRUE(vertical.ends_with(" 0") && !vertical.starts_with("0 ")) << "header cells, unsized: " << vertical;
    const std::string pgn = gen->GamePGNURL(g, 0, 0);
    ASSERT_TRUE(fs::exists(sitePath(pgn)));
    EXPECT_EQ(found.at(game).at("board"), finalPlacement(pgn));
    EXPECT_EQ(found.at(game).at("board"), "r1bqk2r/1pppbppp/p1n2n2/4p3/B3P3/5N2/PPPP1PPP/RNBQ1RK1");
}

TEST_F(SiteBrowserTest, HostileNamesAndLinksInjectNothingOnAnyPage)
{
    build(SiteKind::Hostile);
    ASSERT_TRUE(generate());
    std::vector<Probe> probes;
    for (const std::string& page : siteFiles(".html"))
        probes.push_back({ page });
    std::string names;
    for (const Probe& p : probes)
        names += readBytes(sitePath(p.page));
    // The names must stand on the pages for the check to read anything.
    ASSERT_NE(names.find("onclick="), std::string::npos);
    const Findings found = inChromium(probes);
    for (const Probe& p : probes) {
        ASSERT_TRUE(found.count(p.page)) << p.page << " was not read";
        EXPECT_EQ(found.at(p.page).at("injected"), "") << p.page;
        EXPECT_EQ(found.at(p.page).at("errors"), "") << p.page;
    }
}

} // namespace site_test
