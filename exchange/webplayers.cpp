// The player-centred tables of the site: a player page's data box, game
// list and team members, and the group's player list. The standings they
// show are the ones generateGroupPages computed for the group.

#include "competition/competition.h"
#include "exchange/website.h"
#include "foundation/columntables.h"
#include "foundation/rankcolumns.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/compscores.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <cctype>

namespace {

// The team-member table's figure columns (their ABBR_RCOL headers).
constexpr rcol::RankColumn kMemberColumns[]
    = { rcol::Score, rcol::Games, rcol::Percentage, rcol::Rating, rcol::Tpr, rcol::StartRating };

std::string alignAttr(const char* how)
{
    return html::attr("style", std::string("text-align:") + how + ";");
}

// Built on the first call and then returned by reference, since the tables ask for it again for
// one cell after another.
const std::string& rightAligned()
{
    static const std::string a = alignAttr("right");
    return a;
}

// A player-list column is right-aligned unless its report width is
// negative.
std::string columnAlign(plc::PlayerListColumn type)
{
    // The range is tested before the width is read; a type outside the table counts as
    // right-aligned.
    const bool left = type >= 0 && type < int(REPWIDTH_PLC.size()) && REPWIDTH_PLC[size_t(type)] < 0;
    return left ? std::string() : rightAligned();
}

// An index outside the table gives an empty text instead of a read past its end, so a column
// without an entry still gets its cell.
std::string tableText(const std::vector<std::string>& table, int i)
{
    return i >= 0 && i < int(table.size()) ? table[size_t(i)] : std::string();
}
std::string tableText(const std::vector<std::string>& table, rcol::RankColumn col)
{
    return tableText(table, int(col));
}

// The format must take exactly one double: "%3.1f" with 66.667 gives "66.7". Text beyond 63
// characters is cut off, because snprintf keeps within the buffer and ends it with a null.
std::string printed(const char* fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// One value-initialised set of scores, shared by the calls that count a member's games and
// percentage. The standard ranking table counts a player's games with comp.rankingScores instead.
const CompScores& defaultScores()
{
    static const CompScores scores {};
    return scores;
}

} // namespace

std::string WebSiteGenerator::PlayerListTitle(const CompGroup& grp) const
{
    return pageTitle(grp, texts.playerListText);
}

// Tells whether an address may become a link: it has no scheme, or one from the short list below.
// The test runs on a cleaned copy; the caller writes the address as it was entered. An empty
// address passes, so the caller skips blank ones first.
bool WebSiteGenerator::linkableAddress(const std::string& address)
{
    // Browsers drop control characters and blanks around an address and
    // tabs and line breaks within it before they read the scheme.
    std::string a;
    // The casts matter: where char is signed, bytes above 0x7F would be negative and dropped as if
    // they were blanks, and tolower is undefined for negative values other than EOF. "MAIL TO:x"
    // is read as "mailto:x".
    for (char c : address)
        if (static_cast<unsigned char>(c) > ' ')
            a += char(std::tolower(static_cast<unsigned char>(c)));
    const size_t end = a.find_first_of(":/?#\\");
    if (end == std::string::npos || a[end] != ':')
        return true;
    const std::string scheme = a.substr(0, end);
    for (const char* allowed : { "http", "https", "mailto", "ftp" })
        if (scheme == allowed)
            return true;
    return false;
}

void WebSiteGenerator::generatePlayerData(html& page, const Player& player)
{
    page.writeOpenTag("table id=\"PlayerDataTable\" class=\"PlayerDataTable\"");
    page.writeSingleTag("col class=\"PlayerDataCaption\"");
    page.writeSingleTag("col class=\"PlayerDataValue\"");
    page.writeOpenTag("tr|td colspan=\"2\" class=\"PlayerDataHeader\"");
    // The name is decorated only when both the player-page option and the general player option
    // are on.
    writePlayerData(page, &player, normalDec, values.DecorPlayerInfo && values.DecorPlayers, false);
    page.writeCloseTag();
    if (values.IncludeID)
        page.writeTDPair("", texts.idString, player.playerId);
    if (values.IncludeRating)
        page.writeTDPair("", texts.ratingString, std::to_string(player.startRating()));
    if (values.IncludeCategory) {
        const CategoryOwner& owner = comp.categoryOwner();
        // Exactly one category takes the singular caption; none or several take the plural.
        const bool one = player.catList.catCount(owner) == 1;
        page.writeTDPair("", one ? texts.categoryString : texts.categoriesString, player.catList.cats(owner));
    }
    if (values.IncludeTeam) {
        // A player without a valid team number still gets the row, with an empty value, so the box
        // has the same rows for all players.
        const bool known = player.team >= 0 && player.team < comp.nrteams();
        page.writeTDPair("", texts.teamString, known ? comp.teams[size_t(player.team)]->name : std::string());
    }
    if (values.IncludeCity)
        page.writeTDPair("", texts.cityString, player.city);
    if (values.IncludeCountry)
        page.writeTDPair("", texts.countryString, player.countryName());
    if (values.IncludeBirthDay)
        page.writeTDPair("", texts.birthDayString, player.birthdayInFormat(comp.CompDateFormat(), false));
    // The pairs hold references, so no text is copied; the caption comes from the competition and
    // the address from the player.
    const std::pair<const std::string&, const std::string&> links[] = {
        { comp.link1, player.link1 },
        { comp.link2, player.link2 },
        { comp.link3, player.link3 },
    };
    for (const auto& [label, address] : links) {
        // An address of blanks alone gets no row; linkableAddress would accept it as having no
        // scheme.
        if (trimmed(address).empty())
            continue;
        page.writeOpenTag("tr|td colspan=\"2\" class=\"PlayerWebLink\"");
        // A refused address isn't dropped: it appears as plain text after its caption.
        if (linkableAddress(address))
            page.writeTag("a" + html::attr("href", address) + " target=\"_blank\"", label, false);
        else
            page.writeContent(label + ": " + address, true);
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

// Lists player pl's games and absences in round order. Within a round the games come first, then
// the absences. Rounds are passed on counted from 1, and a round the group doesn't have is
// skipped.
void WebSiteGenerator::generatePlayerInfo(html& page, const CompGroup& grp, int pl)
{
    const Player* player = grp.player(pl);
    page.writeOpenTag("table id=\"PlayerInfoTable\" class=\"GameListTable\"");
    writeGameListHeader(page, 1);
    for (int r = 0; r < groupRounds; ++r) {
        const Plround* round = grp.round(r);
        if (!round)
            continue;
        for (const auto& game : round->games)
            if (game->whitenr == pl || game->blacknr == pl)
                writeGame(page, grp, 1, r + 1, *game, player);
        // An absence is written at most once. A game absence takes the form of a game even if it
        // would also count as reportable; one that is neither leaves no line.
        for (const auto& abs : round->absences) {
            if (abs->playernr != pl)
                continue;
            if (abs->isGameAbsence())
                writeAbsenceAsGame(page, grp, 1, r + 1, *abs, player);
            else if (abs->isReportableAbsence())
                writeAbsence(page, grp, values.PublishMoves, 1, r + 1, *abs, player);
        }
    }
    page.writeCloseTag();
}

void WebSiteGenerator::writeIndividualsDetailsHeader(html& page, const CompGroup&, int lastRound)
{
    page.writeOpenTag("tr class=\"GameListHeader\"");
    // The 7 stands for the name column and the six figures in kMemberColumns, and groupRounds for
    // the round columns: 9 rounds give a span of 16. A figure added to kMemberColumns needs this
    // number raised too.
    page.writeTag("td" + alignAttr("center") + html::attr("colspan", std::to_string(groupRounds + 7)),
        texts.individualText, true);
    page.writeCloseTag();
    page.writeOpenTag("tr" + alignAttr("center") + " class=\"GameListHeader\"");
    page.writeTag("td" + alignAttr("left"), tableText(TXT_RCOL, rcol::Name), true);
    // The last round is an index and is included: 2 gives the headings 1, 2 and 3, and -1 gives
    // none.
    for (int r = 0; r <= lastRound; ++r)
        page.writeTag("td", std::to_string(r + 1), true);
    for (rcol::RankColumn col : kMemberColumns)
        page.writeTag("td" + rightAligned(), tableText(ABBR_RCOL, col), true);
    page.writeCloseTag();
}

// Writes one row for each member of the team, with a result per round and then the figures.
// Nothing is written unless the competition is one with team members and board pages are
// generated. The header comes from writeIndividualsDetailsHeader with the same lastRound, so
// headings and result cells agree in number.
void WebSiteGenerator::generateIndividualsDetails(html& page, const CompGroup& grp, int lastRound, const Player& team)
{
    if (!comp.isIndividualsTournament() || !values.GenerateBoards)
        return;
    page.writeSingleTag("br");
    page.writeOpenTag("table id=\"IndividualDetailsTable\" class=GameListTable");
    writeIndividualsDetailsHeader(page, grp, lastRound);
    const bool decorate = values.DecorPlayerInfo && values.DecorIndividuals;
    for (int i = 0; i < team.nrIndividuals(); ++i) {
        const Individual& m = *team.individual(i);
        // Rows count from 1 for the reader, so index 0 is an odd line.
        const char* line = i % 2 == 0 ? "GameListOddLine" : "GameListEvenLine";
        page.writeOpenTag("tr" + alignAttr("center") + html::attr("class", line));
        page.writeOpenTag("td" + alignAttr("left"));
        writePlayerData(page, &m, smallDec, decorate, false);
        page.writeCloseTag();
        for (int r = 0; r <= lastRound; ++r) {
            const Plround* round = grp.round(r);
            // A missing round still gets an empty cell; without it the later results and figures
            // would slide under the wrong headings.
            page.writeTag("td", round ? round->individualResultText(team.index, i) : std::string(), true);
        }
        // The order must follow kMemberColumns, which supplies the headings: score, games,
        // percentage, rating, performance and start rating. The two lists are tied by position
        // alone.
        const std::string cells[] = {
            theTools.flstr(m.bareScore(), comp.boardScoreDigits, comp.boardScoreDecimals),
            std::to_string(m.plays(defaultScores())),
            printed("%3.1f", m.perc(defaultScores())),
            std::to_string(m.displayActRating()),
            std::to_string(m.displayTPR()),
            std::to_string(m.startRating()),
        };
        for (const std::string& cell : cells)
            page.writeTag("td" + rightAligned(), cell, true);
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

// Writes the list either with the columns of the competition's layout or, when PlayerList is off,
// with five fixed ones. Header and rows choose between the two by the same flag, so a change to
// the columns has to be made in both.
void WebSiteGenerator::generatePlayerList(html& page, const CompGroup& grp)
{
    const PlayerListLayout& layout = comp.plListLayout;
    const bool withLayout = values.PlayerList;
    // The layout's columns: nrfields of its field types, as far as it has
    // them.
    const size_t fieldCount = std::min(layout.fields.size(), size_t(std::max(0, layout.nrfields)));
    // The columns are worked out once; the title's span, the header and the rows all use this list
    // and so agree.
    std::vector<plc::PlayerListColumn> types;
    for (size_t i = 0; i < fieldCount; ++i)
        types.push_back(layout.listColumn(int(i)));
    // The 5 counts the fixed columns: number, name, id, country and start rating.
    const int columns = withLayout ? int(types.size()) : 5;
    page.writeOpenTag("table id=\"PlayerListTable\" class=\"PlayerListTable\"");
    page.writeTag(
        "tr|td class=\"PlayerListTitle\"" + html::attr("colspan", std::to_string(columns)), grp.groupName, true);
    page.writeOpenTag("tr class=\"PlayerListHeader\"");
    if (withLayout)
        for (plc::PlayerListColumn t : types)
            page.writeTag(
                "td" + columnAlign(t) + html::attr("class", tableText(CODE_PLC, t)), tableText(ABBR_PLC, t), true);
    else {
        page.writeTag("td" + rightAligned(), tableText(ABBR_RCOL, rcol::PlayerNumber), true);
        page.writeTag("td", tableText(ABBR_PLC, plc::Name), true);
        page.writeTag("td", tableText(ABBR_PLC, plc::Id), true);
        page.writeTag("td", texts.countryText, true);
        page.writeTag("td" + rightAligned(), tableText(ABBR_PLC, plc::StartRating), true);
    }
    page.writeCloseTag();
    const bool decoratePlayers = values.DecorPlayerList && values.DecorPlayers;
    const bool decorateMembers = values.DecorPlayerList && values.DecorIndividuals;
    const bool members = comp.isIndividualsTournament() && values.GenerateBoards;
    // One row: the player's (number m) or a member's (m 0).
    const auto writeRow = [&](const Rated& p, int m, const std::string& rowTag) {
        // Zero can mark a member because players are numbered from 1.
        const bool member = m == 0;
        page.writeOpenTag(rowTag);
        if (withLayout)
            for (plc::PlayerListColumn t : types) {
                // Two columns need special handling: the name is written by writePlayerData, and a
                // player's number is the running count of the list. A member's number column gets
                // what playerColumn returns.
                if (t == plc::Name) {
                    page.writeOpenTag("td");
                    writePlayerData(page, &p, smallDec, member ? decorateMembers : decoratePlayers, !member);
                    page.writeCloseTag();
                } else if (t == plc::Number && !member)
                    page.writeTag("td" + columnAlign(t), std::to_string(m), true);
                else
                    page.writeTag("td" + columnAlign(t), p.playerColumn(t, 1), true);
            }
        else {
            // A member has no number in this form; the blank cell keeps its name and figures under
            // their headings.
            if (member)
                page.writeTag("td", " ", false);
            else
                page.writeTag("td" + rightAligned(), std::to_string(m), true);
            page.writeOpenTag("td");
            writePlayerData(page, &p, smallDec, member ? decorateMembers : decoratePlayers, !member);
            page.writeCloseTag();
            page.writeTag("td", p.playerId, true);
            page.writeTag("td", p.countryName(), true);
            page.writeTag("td" + rightAligned(), std::to_string(p.startRating()), true);
        }
        page.writeCloseTag();
    };
    // Counts the players listed, not their indexes: if players 0 and 2 are listed and 1 is left
    // out, they are numbered 1 and 2 without a gap.
    int m = 0;
    for (int pl = 0; pl < grp.nrplayers(); ++pl) {
        const Player& player = *grp.player(pl);
        // No layout is passed, and -1 in place of round, category, team and country, so the list
        // isn't narrowed to one of them.
        if (!player.useInCalc(nullptr, -1, -1, -1, -1, 0))
            continue;
        ++m;
        // The shading follows the player's number, and the members' rows reuse the tag, so a team
        // and its members share one shade.
        const std::string rowTag = "tr" + html::attr("class", m % 2 == 1 ? "PlayerListOddLine" : "PlayerListEvenLine");
        writeRow(player, m, rowTag);
        if (members)
            for (int i = 0; i < player.nrIndividuals(); ++i)
                writeRow(*player.individual(i), 0, rowTag);
    }
    page.writeCloseTag();
}
