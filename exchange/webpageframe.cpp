// The frame every page of the site shares: header with logo, titles and the
// competition's information box, the menu linking every group's pages, the
// competition memo where the user put it, and the footer; the standard
// layout of a group page around its content; the competition file copy.

#include "competition/competition.h"
#include "exchange/website.h"
#include "foundation/countrylist.h"
#include "foundation/memo.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"

namespace {

// Deputies are typed as one text, separated by ";" or "\".
std::string deputyLines(const std::string& deputies)
{
    // The separators become line breaks in a copy, so the competition's own text stays as typed.
    // Blanks around a separator are kept: "A; B" gives "A" and " B" on two lines.
    std::string out = deputies;
    for (char& c : out)
        if (c == ';' || c == '\\')
            c = '\n';
    return out;
}

// Chief arbiter first, then the deputies one per line, for the "arbiters" keyword.
std::string arbiterLines(const Competition& c)
{
    // The joining line break needs both names. With one of them blank the result would otherwise
    // start or end with an empty line.
    const bool both = !trimmed(c.chiefArbiter).empty() && !trimmed(c.deputyArbiter).empty();
    return c.chiefArbiter + (both ? "\n" : "") + deputyLines(c.deputyArbiter);
}

// Dates follow the competition's own date format.
std::string dateText(const Competition& c, DateTime d)
{
    return theTools.DateToString(d, c.CompDateFormat());
}

// One web-header keyword of the information box (theSettings->WebHeaders):
// its caption and its value.
struct InfoRow
{
    // Compared without regard to ASCII case, so "StartDate" in the settings finds "startDate". Two
    // rows may share a caption and value to accept alternative spellings.
    const char* keyword;
    // A pointer to member, so the caption is read from the WebTexts at hand when the cell is
    // written and follows a replaced text.
    std::string WebTexts::*caption;
    // A plain function pointer: a lambda used here cannot capture anything and has to take all it
    // needs from the competition.
    std::string (*value)(const Competition&);
};

// clang-format off
const InfoRow kInfoRows[] = {
    { "event", &WebTexts::eventText, [](const Competition& c) { return c.name; } },
    { "site", &WebTexts::siteText, [](const Competition& c) { return c.site; } },
    { "startDate", &WebTexts::startDateText, [](const Competition& c) { return dateText(c, c.startDate); } },
    { "city", &WebTexts::cityText, [](const Competition& c) { return c.city; } },
    { "endDate", &WebTexts::endDateText, [](const Competition& c) { return dateText(c, c.endDate); } },
    { "country", &WebTexts::countryText, [](const Competition& c) { return theCountryList->getItemName(c.countrycode); } },
    { "federation", &WebTexts::federationText, [](const Competition& c) { return c.getFedName(-1); } },
    { "pairingSystem", &WebTexts::pairingSystemText, [](const Competition& c) { return c.pairingSystemText(); } },
    { "organisation", &WebTexts::organisationText, [](const Competition& c) { return c.organisation; } },
    { "organization", &WebTexts::organisationText, [](const Competition& c) { return c.organisation; } },
    { "arbiter", &WebTexts::arbiterText, [](const Competition& c) { return c.chiefArbiter; } },
    { "chiefarbiter", &WebTexts::arbiterText, [](const Competition& c) { return c.chiefArbiter; } },
    { "deputyarbiters", &WebTexts::deputyText, [](const Competition& c) { return deputyLines(c.deputyArbiter); } },
    { "deputies", &WebTexts::deputyText, [](const Competition& c) { return deputyLines(c.deputyArbiter); } },
    { "arbiters", &WebTexts::arbitersText, arbiterLines },
    { "id", &WebTexts::IDText, [](const Competition& c) { return c.id; } },
    { "speedOfPlay", &WebTexts::speedOfPlayText, [](const Competition& c) { return c.speedofplay; } },
};
// clang-format on

// Caption and value of keyword k of the list; both empty past its end or
// for an unknown keyword.
std::pair<std::string, std::string> infoCell(const Competition& c, const WebTexts& texts, int k)
{
    const std::vector<std::string>& keys = theSettings->WebHeaders.items;
    // generateGroupInfo asks for k + 1 without checking it, so an odd number of keywords relies on
    // this test for its last, empty cell.
    if (k >= int(keys.size()))
        return {};
    for (const InfoRow& row : kInfoRows)
        if (sameTextIgnoringAsciiCase(keys[size_t(k)], row.keyword))
            return { texts.*row.caption, row.value(c) };
    return {};
}

// Where the memo goes relative to its line break, per position: before
// (3) or after (4) the memo table.
int memoBreak(MemoPosition pos)
{
    // A memo above something gets its break after the table, to part it from what follows; the
    // others get it before. AboveFooter belongs to the second kind because generateFootText writes
    // a break of its own right after that memo.
    switch (pos) {
    case MemoPosition::Top:
    case MemoPosition::AboveMenu:
    case MemoPosition::AboveMainSection:
        return 4;
    default:
        return 3;
    }
}

// One menu entry. It has to be written inside an open "ul".
void writeLink(html& page, const std::string& url, const std::string& text)
{
    page.writeTag("li|a" + html::attr("href", url), text, false);
}

} // namespace

// Writes a group page up to the point where its content belongs and hands the open page to the
// caller. The caller adds the content, closes whatever it opened itself, and passes the page on to
// closeGroupPage, which ends the three elements left open here. mainMemo governs just the two memo
// positions around the main section; memos in the header, menu and footer do not depend on it.
std::unique_ptr<html> WebSiteGenerator::openGroupPage(const std::string& filename, const std::string& docTitle,
    const std::string& pageTitle, const std::string& pageId, const CompGroup& grp, int verticalCount, bool gameLinks,
    const std::string& bodyTag, bool mainMemo)
{
    auto page = std::make_unique<html>(folders::joinPath(values.baseDirectory, filename), htmlOptions(),
        styleSheetName(), docTitle, kHtml5Doctype, *this);
    // Stays open until the last writeCloseTag of closeGroupPage, after the footer.
    page->writeOpenTag(bodyTag);
    if (gameLinks)
        generateGameLinkHtml(*page);
    // The script is needed only when there are headers to turn and a vertical style is chosen;
    // upright headers do without it.
    if (verticalCount > 0 && values.VerticalText != int(VerticalText::None))
        writeVerticalScript(*page, verticalCount);
    generateCommonHeader(*page, pageTitle, &grp);
    // A path joined by "|" opens several nested tags in one call, and one writeCloseTag ends them
    // all. Here table and row count as one level, which matters when matching the closing calls in
    // closeGroupPage.
    page->writeOpenTag("table" + html::attr("id", pageId) + "|tr class=\"MainTable\"");
    page->writeOpenTag("td class=\"MainTable\"");
    generateMenu(*page, grp);
    page->writeCloseTag();
    // The second cell of the row, beside the menu, is left open on purpose: the caller's content
    // goes into it.
    page->writeOpenTag("td class=\"MainTable\"");
    if (mainMemo)
        memoAt(*page, MemoPosition::AboveMainSection);
    return page;
}

// Counterpart of openGroupPage, to be called with the same mainMemo. It takes over the page, which
// is destroyed once the call is done, and returns what free() reports.
bool WebSiteGenerator::closeGroupPage(std::unique_ptr<html> page, bool mainMemo)
{
    if (mainMemo)
        memoAt(*page, MemoPosition::BelowMainSection);
    // Ends the content cell, then the table with its row. The footer thus stands below the main
    // table but still inside the body, which the last call closes.
    page->writeCloseTag();
    page->writeCloseTag();
    generateFootText(*page);
    page->writeCloseTag();
    return page->free();
}

// A table of two rows: titles above, information box below, with the logo cell, if there is one,
// to the left of both.
void WebSiteGenerator::generateCommonHeader(html& page, const std::string& title, const CompGroup* grp)
{
    page.writeOpenTag("table id=\"HeaderTable\" style=\"border-width:0;\"");
    page.writeOpenTag("tr");
    if (useLogo()) {
        // The rowspan of 2 lets the logo cell reach into the second row, so that row starts
        // directly with the information box. A row added to this table would need a larger span.
        page.writeOpenTag("td rowspan=\"2\"|table id=\"LogoTable\"|tr|td class=\"Logo\"");
        page.writeSingleTag("img" + html::attr("src", "Pictures/" + CompPictURL()) + " style=\"border-width:0;\""
            + html::attr("alt", comp.name));
        // Closes all four tags of the logo path at once.
        page.writeCloseTag();
    }
    page.writeOpenTag("td");
    memoAt(page, MemoPosition::Top);
    generateMainTitle(page, title);
    page.writeCloseTag();
    page.writeCloseTag();
    page.writeOpenTag("tr");
    page.writeOpenTag("td");
    generateGroupInfo(page, grp);
    memoAt(page, MemoPosition::BelowMainHeader);
    page.writeCloseTag();
    page.writeCloseTag();
    page.writeCloseTag();
    page.writeSingleTag("br");
}

void WebSiteGenerator::generateMainTitle(html& page, const std::string& title)
{
    page.writeOpenTag("table id=\"MainTitleTable\" class=\"MainTitle\"");
    page.writeTag("tr class=\"MainTitleRow\"|td", comp.name, true);
    // Without a title the table holds just the competition's name, not an empty second row.
    if (!title.empty())
        page.writeTag("tr class=\"MainTitleRow\"|td", title, true);
    page.writeCloseTag();
}

// Lays out the configured keywords two to a row, each as caption and value, in the order of the
// settings. Five keywords give three rows, the last with an empty right half. An unknown keyword
// keeps its place as an empty pair, so the ones after it do not move up.
void WebSiteGenerator::generateGroupInfo(html& page, const CompGroup*)
{
    page.writeOpenTag("table id=\"GroupInfoTable\" class=\"CompInfoTable\"");
    for (const char* cls : { "CompInfoCaption", "CompInfoValue", "CompInfoCaption", "CompInfoValue" })
        page.writeSingleTag(std::string("col class=\"") + cls + "\"");
    for (int k = 0; k < theSettings->WebHeaders.count(); k += 2) {
        const auto [cap1, val1] = infoCell(comp, texts, k);
        const auto [cap2, val2] = infoCell(comp, texts, k + 1);
        page.writeTDQuad("", cap1, val1, cap2, val2);
    }
    page.writeCloseTag();
}

// Writes a memo as a table with a line break on one side: breakpos 3 puts it before the table, 4
// after it, and another value leaves it out. An empty memo writes nothing, not even the break.
void WebSiteGenerator::generateMemo(html& page, const Memo& memo, int breakpos)
{
    if (memo.isEmpty())
        return;
    if (breakpos == 3)
        page.writeSingleTag("br");
    page.writeOpenTag("table id=\"MemoTable\" class=\"Memo\"");
    page.writeOpenTag("tr class=\"MemoRow\"|td class=\"MemoRow\"");
    for (size_t i = 0; i < memo.Lines.size(); ++i) {
        // Breaks go between the lines, so three lines get two breaks.
        if (i > 0)
            page.writeSingleTag("br");
        // The memo is the user's own markup: "[[" and "]]" carry tags.
        page.writeContent(trimmed(memo.Lines[i]), true, true);
    }
    page.writeCloseTag();
    page.writeCloseTag();
    if (breakpos == 4)
        page.writeSingleTag("br");
}

// Called at each place where the memo may stand, with that place's position; the stored choice
// matches at most one of them. Nowhere is never passed in, so with that choice no call writes
// anything. A new position needs its own call and a look at memoBreak.
void WebSiteGenerator::memoAt(html& page, MemoPosition pos)
{
    if (values.MainMemo == int(pos))
        generateMemo(page, comp.Compmemo, memoBreak(pos));
}

// Lists all groups of the competition, so each page links to the others' pages; grp is the group
// whose page is being written. In the classic style its rankings and history get menu rows of
// their own here, otherwise generateMenuGroup nests them in the group's entry.
void WebSiteGenerator::generateMenu(html& page, const CompGroup& grp)
{
    memoAt(page, MemoPosition::AboveMenu);
    page.writeOpenTag("table id=\"MenuTable\" class=\"MenuTable\"");
    page.writeOpenTag("tr class=\"MenuRow\"|td");
    page.writeOpenTag("ul");
    for (const auto& g : comp.groups)
        generateMenuGroup(page, *g, grp);
    page.writeCloseTag();
    page.writeCloseTag();
    if (values.classicMenuStyle) {
        // Rankings first, then history. Switching off CreateAllRankings drops the first row and
        // leaves the history.
        for (const bool rankings : { true, false }) {
            if (rankings && !values.CreateAllRankings)
                continue;
            page.writeOpenTag("tr class=\"MenuRow\"|td|ul");
            page.writeOpenTag("li class=\"MenuGroupName\"");
            page.writeContent(grp.groupName, false);
            if (rankings)
                generateAllRankingsList(page, grp);
            else
                generateHistoryList(page, grp);
            page.writeCloseTag();
            page.writeCloseTag();
        }
    }
    if (doSaveCompFile) {
        // The link is relative: OvdFileURL gives the bare name under which generateOvdFile puts
        // the copy into the site's folder.
        const std::string file = html::escapeURL(OvdFileURL());
        page.writeOpenTag("tr class=\"MenuRow\"|td");
        page.writeOpenTag("ul");
        page.writeOpenTag("li class=\"MenuGroupName\"");
        page.writeContent(comp.name, true);
        page.writeOpenTag("ul");
        page.writeTag("li|a type=\"application/x-ovrando\" target=\"_blank\"" + html::attr("download", file)
                + html::attr("href", file),
            texts.OvdFileText, false);
        // Ends the inner list, the entry, the outer list, and the row with its cell. The menu
        // table itself is closed below, with or without this block.
        for (int i = 0; i < 4; ++i)
            page.writeCloseTag();
    }
    page.writeCloseTag();
    memoAt(page, MemoPosition::BelowMenu);
}

void WebSiteGenerator::generateMenuGroup(html& page, const CompGroup& g, const CompGroup& pageGrp)
{
    // Compared by address, so pageGrp must be the object held in comp.groups; a copy would never
    // match and the page would lose its nested rankings and history.
    const bool own = &g == &pageGrp;
    page.writeOpenTag("li class=\"MenuGroupName\"");
    page.writeContent(g.groupName, false);
    page.writeOpenTag("ul");
    writeLink(page, PlayerListURL(g), texts.playerListText);
    const int tgt = g.webTgtRndOrMax;
    // A negative target means there is no round to link to, and the group's menu then consists of
    // the player list alone.
    if (tgt >= 0) {
        // The entry is opened by hand instead of through writeLink because the list of rankings
        // may have to go inside it, after the link.
        page.writeOpenTag("li");
        page.writeTag("a" + html::attr("href", roundURL(g, tgt)), texts.latestRankingText, false);
        if (!values.classicMenuStyle && own && values.CreateAllRankings)
            generateAllRankingsList(page, pageGrp);
        page.writeCloseTag();
        const Plround* target = g.round(tgt);
        // The period is an index into comp.periods, so it is checked at both ends first. A missing
        // target round, or one without a valid period, simply gets no period link.
        if (values.PeriodRanking == int(PeriodRankingKind::PeriodOfRound) && target && target->period >= 0
            && target->period < comp.nrperiods())
            writeLink(page, periodURL(g, target->period), comp.periods[size_t(target->period)]->name);
        else if (values.PeriodRanking == int(PeriodRankingKind::All))
            for (int per = 0; per < comp.nrperiods(); ++per)
                writeLink(page, periodURL(g, per), comp.periods[size_t(per)]->name);
        // clang-format off
        const struct { bool on; std::string url; const std::string& text; } pages[] = {
            { values.CategoryRanking, categoriesURL(g), texts.categoryMenuText },
            { values.TeamRankingCB, TeamsURL(g), texts.teamMenuText },
            { values.CountryRankingCB, CountriesURL(g), texts.countryMenuText },
            { values.AggTeamRanking, aggTeamsURL(g), texts.aggTeamMenuText },
            { values.AggCountryRanking, aggCountriesURL(g), texts.aggCountryMenuText },
            { values.Xtbl, XTableURL(g), texts.XTableText },
            { values.Pools && comp.pairingsyst == SYSTEM_AMSTERDAM, PoolURL(g), texts.poolText },
            { values.GameFile, gameFileURL(g), texts.gameFileText },
            { values.Progress, progressURL(g), texts.progressText },
            { values.GeneratePairings && g.webNeedPairings, pairingsURL(g), texts.pairingsText },
            { values.ColorChart, ColorChartURL(g), texts.colorChartText },
            { comp.isIndividualsTournament() && values.GenerateIndPage, indRankingURL(g), texts.indRankingText },
        };
        // clang-format on
        for (const auto& p : pages)
            if (p.on)
                writeLink(page, p.url, p.text);
        // The history appears under the page's own group only; the other groups show just their
        // links, which keeps the menu from repeating every round of every group.
        if (!values.classicMenuStyle && own) {
            page.writeOpenTag("li");
            page.writeContent(texts.historyText, false);
            generateHistoryList(page, pageGrp);
            page.writeCloseTag();
        }
    }
    page.writeCloseTag();
    page.writeCloseTag();
}

// The link carries the layout's position among all layouts, not among those shown. With layouts 0,
// 1 and 2 and only 0 and 2 marked for the web site, the links are for 0 and 2.
void WebSiteGenerator::generateAllRankingsList(html& page, const CompGroup& grp)
{
    page.writeOpenTag("ul");
    for (int l = 0; l < comp.nrRankLayouts(); ++l)
        if (comp.rankLayouts[size_t(l)]->useOnWebsite)
            writeLink(page, rankingURL(grp, l), comp.rankLayouts[size_t(l)]->name);
    page.writeCloseTag();
}

// Links the group's rounds, latest first when ReverseHistory is set. A round that does not exist
// or that needRound rejects is skipped.
void WebSiteGenerator::generateHistoryList(html& page, const CompGroup& grp)
{
    page.writeOpenTag("ul");
    for (int k = 0; k < groupRounds; ++k) {
        // Rounds count from 0: with groupRounds 5 the reversed order runs from 4 down to 0.
        const int rd = values.ReverseHistory ? groupRounds - 1 - k : k;
        const Plround* round = grp.round(rd);
        if (round && needRound(*round))
            writeLink(page, roundURL(grp, rd), round->displayName());
    }
    page.writeCloseTag();
}

void WebSiteGenerator::generateFootText(html& page)
{
    memoAt(page, MemoPosition::AboveFooter);
    page.writeSingleTag("br");
    // The footer is markup already, so its tags must survive; it goes through escHighChars and
    // then out unchanged by writeDirect.
    generateSingleLineBox(page, html::escHighChars(texts.footerText), "SingleLineTitle", "SingleLineRow");
    memoAt(page, MemoPosition::Bottom);
}

// A table of one cell. htmlText is written as it is, so a caller with plain text has to escape it
// first.
void WebSiteGenerator::generateSingleLineBox(
    html& page, const std::string& htmlText, const std::string& tableClass, const std::string& rowClass)
{
    page.writeOpenTag("table" + html::attr("class", tableClass));
    page.writeOpenTag("tr" + html::attr("class", rowClass) + "|td" + html::attr("class", rowClass));
    page.writeDirect(htmlText);
    page.writeCloseTag();
    page.writeCloseTag();
}

// The script stands near the top of the body, before the table with the headers exists, so the
// sizing waits for window.onload. That assignment replaces an onload handler set earlier, such as
// one in the body tag. For 9 columns in Style1 the page calls sizeHeader(9, "XRefHeader", 1).
void WebSiteGenerator::writeVerticalScript(html& page, int count)
{
    page.writeTag("script type=\"text/javascript\" src=\"Script/vertical.js\"", "", false);
    page.writeOpenTag("script type=\"text/javascript\"");
    page.writeDirect("\r\nfunction sizeTableHeaders()\r\n{\r\n\tsizeHeader(" + std::to_string(count)
        + ", \"XRefHeader\", " + std::to_string(values.VerticalText) + ");\r\n}\r\nwindow.onload=sizeTableHeaders\r\n");
    page.writeCloseTag();
}

std::string WebSiteGenerator::OvdFileURL() const
{
    // Without a separator find_last_of returns npos, and npos + 1 wraps to 0, which keeps the
    // whole name. "data/club" gives "club".
    return comp.filename.substr(comp.filename.find_last_of("/\\") + 1);
}

// Puts a copy of the competition file into the site's folder and publishes it under the same name.
// Returns false when either step fails; a copy that could not be written is not published.
bool WebSiteGenerator::generateOvdFile()
{
    // Has to come before the copy, so that the file holds the options of this run. It changes the
    // competition itself, which may be marked as changed by it.
    saveValues(values, comp, viewers);
    const std::string name = OvdFileURL();
    const std::string file = folders::joinPath(values.baseDirectory, name);
    // writeCompCopy never writes the FTP login, whichever mode.
    if (!comp.writeCompCopy(file, values.InclPrivateData ? SaveMode::Normal : SaveMode::WebCopy))
        return false;
    return PublishFile(file, name);
}
