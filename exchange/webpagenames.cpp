// The fixed names of the site's files, so that pages link to each other
// without a table of contents and a later run overwrites an earlier one's
// pages, and the site's first page in its four kinds.

#include "competition/competition.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/filewriter.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"

namespace {

// Goes on the frameset form of the index page only: HTML5 has no frameset element, so the other
// forms take kHtml5Doctype.
const char* const kFramesetDoctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">";
// Not in the language file: the first page is never translated.
const char* const kContinueText = "Click here to continue";

// Indexes count from 0 in the program and from 1 in file names: index 0 gives "1", and -1 would
// give "0".
std::string num(int zeroBased)
{
    return std::to_string(zeroBased + 1);
}

// The group's number leads the name, so the same kind of page in two groups gets two files: group
// 0 with "Rd3.html" gives "Grp1-Rd3.html".
std::string grpName(const CompGroup& grp, const std::string& suffix)
{
    return "Grp" + num(grp.index) + "-" + suffix;
}

// The dashes keep the numbers apart. In group 0, round 10 with game 1 gives "Gm1-11-2" and round 0
// with game 11 gives "Gm1-1-12"; without dashes both would end in 1112.
std::string gameName(const CompGroup& grp, int rd, int game)
{
    return "Gm" + num(grp.index) + "-" + num(rd) + "-" + num(game);
}

} // namespace

// A layout of -1, which the ranking tables take as the standard columns, becomes "Layout0", so it
// can't clash with layout 0, which becomes "Layout1".
std::string WebSiteGenerator::rankingURL(const CompGroup& grp, int layout) const
{
    return grpName(grp, "Layout" + num(layout) + ".html");
}

std::string WebSiteGenerator::roundURL(const CompGroup& grp, int rd) const
{
    return grpName(grp, "Rd" + num(rd) + ".html");
}

// Has the same stem as roundURL, so a round's page and its game file differ in the extension
// alone.
std::string WebSiteGenerator::roundPGNURL(const CompGroup& grp, int rd) const
{
    return grpName(grp, "Rd" + num(rd) + pgnext());
}

std::string WebSiteGenerator::playerURL(const CompGroup& grp, int pl) const
{
    return grpName(grp, "Pl" + num(pl) + ".html");
}

std::string WebSiteGenerator::pairingsURL(const CompGroup& grp) const
{
    return grpName(grp, "Pairs.html");
}

std::string WebSiteGenerator::periodURL(const CompGroup& grp, int per) const
{
    return grpName(grp, "Per" + num(per) + ".html");
}

std::string WebSiteGenerator::categoriesURL(const CompGroup& grp) const
{
    return grpName(grp, "Cat.html");
}

std::string WebSiteGenerator::TeamsURL(const CompGroup& grp) const
{
    return grpName(grp, "Teams.html");
}

std::string WebSiteGenerator::CountriesURL(const CompGroup& grp) const
{
    return grpName(grp, "Ctry.html");
}

std::string WebSiteGenerator::aggTeamsURL(const CompGroup& grp) const
{
    return grpName(grp, "AggTeams.html");
}

std::string WebSiteGenerator::aggCountriesURL(const CompGroup& grp) const
{
    return grpName(grp, "AggCtry.html");
}

std::string WebSiteGenerator::indRankingURL(const CompGroup& grp) const
{
    return grpName(grp, "Ind.html");
}

std::string WebSiteGenerator::PlayerListURL(const CompGroup& grp) const
{
    return grpName(grp, "PLst.html");
}

std::string WebSiteGenerator::XTableURL(const CompGroup& grp) const
{
    return grpName(grp, "Xref.html");
}

std::string WebSiteGenerator::progressURL(const CompGroup& grp) const
{
    return grpName(grp, "Progr.html");
}

std::string WebSiteGenerator::PoolURL(const CompGroup& grp) const
{
    return grpName(grp, "Pool.html");
}

std::string WebSiteGenerator::gameFileURL(const CompGroup& grp) const
{
    return grpName(grp, "GFile.html");
}

std::string WebSiteGenerator::ColorChartURL(const CompGroup& grp) const
{
    return grpName(grp, "Colch.html");
}

std::string WebSiteGenerator::GameURL(const CompGroup& grp, int rd, int game) const
{
    return gameName(grp, rd, game) + ".html";
}

// Adds the board number to the stem GameURL uses: group 0, round 2, game 0, board 3 gives
// "Gm1-3-1-4.html".
std::string WebSiteGenerator::BoardURL(const CompGroup& grp, int rd, int game, int board) const
{
    return gameName(grp, rd, game) + "-" + num(board) + ".html";
}

std::string WebSiteGenerator::GamePGNURL(const CompGroup& grp, int rd, int game) const
{
    return gameName(grp, rd, game) + pgnext();
}

std::string WebSiteGenerator::BoardPGNURL(const CompGroup& grp, int rd, int game, int board) const
{
    return gameName(grp, rd, game) + "-" + num(board) + pgnext();
}

std::string WebSiteGenerator::pgnext() const
{
    // GameType is an index into the viewers, so its range is checked before viewer() is called; a
    // value outside it counts as not draughts and gives ".pgn".
    const bool draughts = values.GameType >= 0 && values.GameType < viewers.nrViewers()
        && viewers.viewer(values.GameType).ViewerIndex == int(GameKind::Draughts);
    return draughts ? ".pdn" : ".pgn";
}

// The competition has one picture, so the name carries no group number.
std::string WebSiteGenerator::CompPictURL() const
{
    return "Logo." + PictureWrapper::extension(comp.pict.format);
}

// A member of 0 or more names the picture of that team member; a negative one names the picture of
// player pl itself.
std::string WebSiteGenerator::playerPictURL(const Rated& participant, const CompGroup& grp, int pl, int member) const
{
    if (participant.pict.format == PictureWrapper::NONE)
        return participant.gender == 1 ? "DefaultGirl.jpg" : "DefaultBoy.jpg";
    std::string name;
    // Descriptive names are built from the id and the sort name, without group or player number,
    // so they stay the same when a player's place in the group changes. An empty id also drops the
    // underscore.
    if (theSettings->descriptiveNames) {
        const std::string& id = participant.playerId;
        name = theTools.friendlyName(id + (id.empty() ? "" : "_") + participant.sortName());
    } else {
        name = grpName(grp, "Pl" + num(pl));
        // For group 0, player 4 and member 1 the name is "Grp1-Pl5-Ind2" before the extension.
        if (member >= 0)
            name += "-Ind" + num(member);
    }
    return name + "." + PictureWrapper::extension(participant.pict.format);
}

// Takes the first group that has rounds and links to its target round. If no group has rounds, it
// falls back to the first group's player list; the result is empty only when there are no groups.
std::string WebSiteGenerator::firstPageURL() const
{
    for (const auto& grp : comp.groups)
        if (grp->nrrounds() > 0)
            return roundURL(*grp, grp->webTgtRndOrMax);
    return comp.groups.empty() ? std::string() : PlayerListURL(*comp.groups.front());
}

std::string WebSiteGenerator::groupTitle(const CompGroup& grp) const
{
    return formatText(texts.groupText, grp.groupName);
}

std::string WebSiteGenerator::pageTitle(const CompGroup& grp, const std::string& text) const
{
    return groupTitle(grp) + " - " + text;
}

std::string WebSiteGenerator::roundPageTitle(const CompGroup& grp, int rd) const
{
    // The round is dereferenced unchecked, so rd must be a round that exists in the group.
    const Plround& round = *grp.round(rd);
    return pageTitle(grp, formatText(texts.roundText, round.roundName(), round.dateString()));
}

namespace {

// The last part of a path, without control characters and trimmed; the
// fallback when nothing of a file name is left.
std::string plainFileName(const std::string& name, const std::string& fallback)
{
    std::string plain;
    // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept. "site/index.html" gives "index.html", and a name ending in a slash leaves nothing.
    for (char c : name.substr(name.find_last_of("/\\") + 1))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            plain += c;
    // Trimming comes before the test, so " .. " is also recognised as a directory name and
    // replaced by the fallback.
    plain = trimmed(plain);
    return plain.empty() || plain == "." || plain == ".." ? fallback : plain;
}

} // namespace

// The fallback is the name a freshly made WebValues holds, so the default is kept in one place.
std::string WebSiteGenerator::indexFileName() const
{
    return plainFileName(values.indexFile, WebValues().indexFile);
}

std::string WebSiteGenerator::styleSheetName() const
{
    return plainFileName(values.stylesheetFile, WebValues().stylesheetFile);
}

// Writes the site's entry page in the form pagetype asks for. A competition without groups gets a
// plain page with just the common header, whatever the pagetype, because there is no target to
// lead to.
void WebSiteGenerator::generateIndexPage(int pagetype)
{
    const std::string target = firstPageURL();
    const std::string file = folders::joinPath(values.baseDirectory, indexFileName());
    // This form writes a .php file beside where the index page would be ("index.html" becomes
    // "index.php") and returns before the html page is created.
    if (!comp.groups.empty() && pagetype == int(WebMode::PhpRedirect)) {
        const std::string phpName = theTools.stripExt(indexFileName()) + ".php";
        const std::string phpFile = folders::joinPath(values.baseDirectory, phpName);
        FileWriter php(phpFile, encAnsi);
        // PHP's header() has to run before any output, so nothing may be written ahead of this
        // line.
        php.writeline("<?php");
        // The target goes into the quotes unescaped; this works because the names from roundURL
        // and PlayerListURL consist of fixed texts and numbers.
        php.writeline("header('Location: " + target + "');");
        php.writeline("?>");
        // The file is finished before PublishFile is given its path.
        php.finish();
        PublishFile(phpFile, phpName);
        return;
    }
    const bool frameset = !comp.groups.empty() && pagetype == int(WebMode::Frameset);
    html page(file, htmlOptions(), styleSheetName(), comp.name, frameset ? kFramesetDoctype : kHtml5Doctype, *this);
    const std::string continueLink = "p|a" + html::attr("href", target);
    if (comp.groups.empty()) {
        page.writeOpenTag("body");
        generateCommonHeader(page, "", nullptr);
        page.writeCloseTag();
    } else if (frameset) {
        page.writeOpenTag("frameset");
        page.writeSingleTag("frame" + html::attr("name", texts.framename) + html::attr("id", texts.framename)
            + " scrolling=\"auto\" noresize=\"noresize\"" + html::attr("src", target));
        // Both elements are opened by one call and closed by one: the first writeCloseTag below
        // ends noframes with its body, the second the frameset.
        page.writeOpenTag("noframes|body");
        page.writeTag(continueLink, kContinueText, true);
        page.writeCloseTag();
        page.writeCloseTag();
    } else if (pagetype == int(WebMode::IFrame)) {
        page.writeOpenTag("body style=\"height:100%;margin:0;padding:0\"");
        page.writeTag("iframe" + html::attr("src", target)
                + " style=\"position:absolute;display:block;width:100%;height:100%;border:none;\"",
            "", false);
        page.writeCloseTag();
    } else {
        // Any other pagetype ends here: a script loads the target into the same window, and the
        // noscript link serves browsers that run no scripts.
        page.writeOpenTag("body");
        page.writeOpenTag("script type=\"text/javascript\"");
        page.writeDirect("window.open(\"" + target + "\" , \"_self\")");
        page.writeCloseTag();
        page.writeOpenTag("noscript");
        page.writeTag(continueLink, kContinueText, true);
        page.writeCloseTag();
        page.writeCloseTag();
    }
    page.free();
}
