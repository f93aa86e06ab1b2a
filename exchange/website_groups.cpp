// The pages of one group in their fixed order, the page writers of the
// family and the participant's name cell. A page writer only places its
// content between openGroupPage and closeGroupPage; the contents are the
// families' of games, rankings, matrices and players.

#include "competition/competition.h"
#include "exchange/website.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"

namespace {

// The picture kinds' class names by Decoration.
const char* pictureClass(int decoration)
{
    // Any value other than small or normal gets the large class, so callers must keep non-picture
    // decorations away; writePlayerData does so.
    switch (Decoration(decoration)) {
    case Decoration::SmallPicture:
        return "SmallPict";
    case Decoration::NormalPicture:
        return "NormalPict";
    default:
        return "LargePict";
    }
}

// The semicolon is part of the result, so that style properties can be strung together:
// "max-width:" + px(20) + "max-height:" + px(15) gives "max-width:20px;max-height:15px;".
std::string px(int n)
{
    return std::to_string(n) + "px;";
}

// The round number of a period page's title: the last round up to rd that
// counts for the period, 0 when none does.
int periodRoundNumber(const CompGroup& grp, int rd, int per)
{
    // Searches backwards from index rd and returns a one-based number. With rd 4, where rounds at
    // indexes 4 and 3 do not count and index 2 does, the result is 3. Missing rounds are passed
    // over.
    for (int r = rd; r >= 0; --r)
        if (grp.round(r) && grp.round(r)->useInCalc(per))
            return r + 1;
    return 0;
}

} // namespace

// Writes the group's pages one after another. A page that cannot be closed sets processAbort,
// which is tested before nearly every further step. Pages that report on a reached round need t to
// be 0 or more; ranking layouts, round pages, the individual ranking and the player pages are
// outside that condition.
void WebSiteGenerator::generateGroupPages(CompGroup& grp)
{
    // The menu's history list of every page of the group reads it.
    groupRounds = grp.nrrounds();
    const int t = grp.webTgtRndOrMax;
    if (!processAbort && theSettings->checkRanking) {
        RoundCheck checks = comp.fideMode ? RoundCheck { 1, 2, 3 } : RoundCheck { 1, 2 };
        // The check shows what it finds in the information window; the
        // site is written all the same.
        grp.compok(0, grp.webTgtRnd, checks);
    }
    // Layouts not marked for the website are skipped, but the index stays the layout's place in
    // the competition's list, since generateRankingPage looks it up there.
    for (int l = 0; l < comp.nrRankLayouts() && !processAbort; ++l)
        if (comp.rankLayouts[size_t(l)]->useOnWebsite)
            generateRankingPage(grp, l);
    for (int rd = 0; rd < groupRounds && !processAbort; ++rd)
        generateRoundPages(grp, rd);
    if (t >= 0) {
        if (!processAbort && values.Xtbl)
            generateXTablePage(grp, t);
        if (!processAbort && values.Pools && comp.pairingsyst == SYSTEM_AMSTERDAM)
            generatePoolPage(grp, t);
        if (!processAbort && values.GameFile)
            generateGameFilePage(grp, t);
        if (!processAbort && values.Progress)
            generateProgressPage(grp, t);
        // Written even after an abort: a cancelled upload still leaves the
        // next round's pairings in the local site.
        if (values.GeneratePairings && grp.webNeedPairings)
            generatePairingsPage(grp);
        if (!processAbort && values.ColorChart)
            generateNextColorChart(grp, t);
        // These writers share one signature, so a table of member pointers replaces a row of equal
        // tests. The order of the rows is the order in which the pages are written.
        const struct
        {
            bool on;
            void (WebSiteGenerator::*write)(CompGroup&, int);
        } rankingPages[] = {
            { values.CategoryRanking, &WebSiteGenerator::generateCategoriesPage },
            { values.TeamRankingCB, &WebSiteGenerator::generateTeamsPage },
            { values.CountryRankingCB, &WebSiteGenerator::generateCountriesPage },
            { values.AggTeamRanking, &WebSiteGenerator::generateAggTeamsPage },
            { values.AggCountryRanking, &WebSiteGenerator::generateAggCountriesPage },
        };
        for (const auto& p : rankingPages)
            if (!processAbort && p.on)
                (this->*p.write)(grp, t);
        // The round is dereferenced without a test, which relies on the enclosing check that t is
        // not negative.
        const int period = grp.round(t)->period;
        // PeriodOfRound writes one page, for the period the round belongs to; All writes one for
        // each period, all calculated up to round t.
        if (values.PeriodRanking == int(PeriodRankingKind::PeriodOfRound) && !processAbort)
            generatePeriodPage(grp, t, period);
        else if (values.PeriodRanking == int(PeriodRankingKind::All))
            for (int per = 0; per < comp.nrperiods() && !processAbort; ++per)
                generatePeriodPage(grp, t, per);
    }
    if (!processAbort && comp.isIndividualsTournament() && values.GenerateIndPage)
        generateIndRankingPage(grp);
    // Leaves before the ranking is calculated, as no page would use it.
    if (processAbort)
        return;
    // Once for the player list and every player page.
    grp.calcFullRanking(t, comp.mainorder, -1);
    generatePlayerListPage(grp);
    for (int pl = 0; pl < grp.nrplayers() && !processAbort; ++pl)
        generatePlayerPage(grp, pl, t);
}

// The index t is the last round reported on. With 7 rounds and t 4, the chart is made for the
// existing round at index 5. With t 6 no round follows, so one is added for the length of the page
// and removed again.
void WebSiteGenerator::generateNextColorChart(CompGroup& grp, int t)
{
    if (t + 1 < groupRounds) {
        generateColorChartPage(grp, t + 1);
        return;
    }
    // The chart shows the next round's colour situation, which needs a round
    // to stand on. Removing that round again drops the players' acceleration
    // entry at its index, which may hold a value set ahead for the round to
    // come: the histories are put back as they were, and so is the mark of
    // a change, since nothing of the competition changed.
    std::vector<RealArray> accel;
    // Saved in the order of grp.players and put back by the same index, so the players must not be
    // reordered or changed in number between the two loops.
    for (const auto& p : grp.players)
        accel.push_back(p->accelhist);
    // Has to be read before addround, as adding the round may itself mark the competition as
    // changed.
    const bool wasChanged = grp.competition().changed();
    const int added = grp.addround(false);
    // The added round takes over the layout of round t before the chart is written. groupRounds is
    // left at the old count, so the menu's history does not list a round that is about to vanish.
    grp.round(added)->roundLayout = grp.round(t)->roundLayout;
    generateColorChartPage(grp, added);
    // The round must go before the histories are restored: removal drops an entry, and would do so
    // from the restored values if the order were turned round.
    grp.remround(added);
    for (size_t i = 0; i < accel.size(); ++i)
        grp.players[i]->accelhist = std::move(accel[i]);
    grp.competition().restoreMark(wasChanged);
}

// The round's own page comes first, then the pages of its games and boards. PublishMoves governs
// only the latter; the PGN file for the whole round depends on publishPGNType alone and is written
// last.
void WebSiteGenerator::generateRoundPages(CompGroup& grp, int rd)
{
    generateRoundPage(grp, rd);
    const Plround& round = *grp.round(rd);
    if (values.PublishMoves)
        for (int g = 0; g < round.nrgames() && !processAbort; ++g) {
            const Game& game = *round.games[size_t(g)];
            // A match rarely has moves of its own; its boards, which the
            // round page links, get their pages all the same.
            if (game.publishMoves()) {
                // With PerGame, each game page is followed by its own PGN file, unless writing the
                // page caused an abort.
                generateGamePage(game);
                if (publishPGNType() == int(PublishPgn::PerGame) && !processAbort)
                    generateGamePGN(game);
            }
            for (int b = 0; b < game.nrBoards() && !processAbort; ++b) {
                // Each board is judged by its own publishMoves(), whatever the answer was for the
                // match it belongs to.
                if (!game.boards[size_t(b)]->publishMoves())
                    continue;
                const Board& board = *game.boards[size_t(b)];
                generateGamePage(board);
                if (publishPGNType() == int(PublishPgn::PerGame) && !processAbort)
                    generateGamePGN(board);
            }
        }
    if (publishPGNType() == int(PublishPgn::PerRound) && !processAbort)
        generateRoundPGN(grp, rd);
}

// The layout's name serves as page name, as part of the title and as the table's ranking name. The
// table is made for webTgtRnd, not for the t that generateGroupPages uses elsewhere.
void WebSiteGenerator::generateRankingPage(CompGroup& grp, int layout)
{
    const std::string& name = comp.rankLayouts[size_t(layout)]->name;
    auto page = openGroupPage(
        rankingURL(grp, layout), name, pageTitle(grp, formatText(texts.rankLayoutText, name)), "RankingPage", grp);
    generateRankingTable(*page, grp, name, -1, -1, -1, -1, layout, grp.webTgtRnd);
    // Closing takes over the page, which must not be used afterwards. A false result stops the run
    // through processAbort; the other page writers here end in the same way.
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateRoundPage(CompGroup& grp, int rd)
{
    // Every round has its page; only the menu's history leaves out the
    // rounds not wanted on the site.
    const Plround& round = *grp.round(rd);
    auto page
        = openGroupPage(roundURL(grp, rd), round.displayName(), roundPageTitle(grp, rd), "RoundPage", grp, 0, true);
    // The flag is true up to and including the target round: with webTgtRnd 3, indexes 0 to 3 get
    // true and index 4 gets false.
    generateRoundInfo(*page, grp, rd <= grp.webTgtRnd, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generatePairingsPage(CompGroup& grp)
{
    auto page = openGroupPage(
        pairingsURL(grp), grp.groupName, pageTitle(grp, texts.pairingsText), "PairingsPage", grp, 0, true);
    // Uses the content writer of the round pages for the round after the target, with the flag
    // that generateRoundPage also passes for later rounds.
    generateRoundInfo(*page, grp, false, grp.webTgtRnd + 1);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generatePeriodPage(CompGroup& grp, int rd, int per)
{
    // The caller passes the round's period as it stands, so a round whose period is not among the
    // competition's periods simply gets no page.
    if (per < 0 || per >= comp.nrperiods())
        return;
    // The number in the title is that of the last round counting for the period, which can be
    // lower than rd + 1.
    const std::string title = pageTitle(
        grp, formatText(texts.periodText, comp.periods[size_t(per)]->name, periodRoundNumber(grp, rd, per)));
    auto page = openGroupPage(periodURL(grp, per), title, title, "PeriodPage", grp);
    generatePeriodInfo(*page, grp, per, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateCategoriesPage(CompGroup& grp, int rd)
{
    const Plround& round = *grp.round(rd);
    // Rounds are indexed from 0 but shown from 1, so index 4 appears as 5. The same holds for the
    // titles of the team and country pages.
    const std::string title = pageTitle(grp, formatText(texts.categoriesText, rd + 1) + " - " + round.dateString());
    auto page = openGroupPage(categoriesURL(grp), round.displayName(), title, "CategoryPage", grp);
    generateCategoriesInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

// The round must exist, as its display name is read without a test; generateGroupPages calls this
// only with t at 0 or above. The country and aggregate writers rest on the same condition.
void WebSiteGenerator::generateTeamsPage(CompGroup& grp, int rd)
{
    auto page = openGroupPage(TeamsURL(grp), grp.round(rd)->displayName(),
        pageTitle(grp, formatText(texts.teamsText, rd + 1)), "TeamsPage", grp);
    generateTeamsInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateCountriesPage(CompGroup& grp, int rd)
{
    auto page = openGroupPage(CountriesURL(grp), grp.round(rd)->displayName(),
        pageTitle(grp, formatText(texts.countryHdrText, rd + 1)), "CountriesPage", grp);
    generateCountriesInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateAggTeamsPage(CompGroup& grp, int rd)
{
    // Built once because it is needed twice, in the page's title and above the table itself.
    const std::string heading = formatText(texts.aggTeamHdrText, rd + 1);
    auto page
        = openGroupPage(aggTeamsURL(grp), grp.round(rd)->displayName(), pageTitle(grp, heading), "AggTeamsPage", grp);
    // The fourth argument tells generateAggregatedInfo what to aggregate by: 0 for teams here, 1
    // for countries in generateAggCountriesPage.
    generateAggregatedInfo(*page, grp, heading, 0, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateAggCountriesPage(CompGroup& grp, int rd)
{
    const std::string heading = formatText(texts.aggCountryHdrText, rd + 1);
    auto page = openGroupPage(
        aggCountriesURL(grp), grp.round(rd)->displayName(), pageTitle(grp, heading), "AggCountriesPage", grp);
    generateAggregatedInfo(*page, grp, heading, 1, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

// Takes no round, which is why it can be called even when the group has no round to report on.
void WebSiteGenerator::generateIndRankingPage(CompGroup& grp)
{
    auto page = openGroupPage(
        indRankingURL(grp), grp.groupName, pageTitle(grp, texts.indRankingText), "IndividualRankingPage", grp);
    generateIndividualRanking(*page, grp);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

// Relies on the full ranking that generateGroupPages calculates just before; called on its own, it
// would work from whatever ranking the group held last.
void WebSiteGenerator::generatePlayerListPage(CompGroup& grp)
{
    auto page = openGroupPage(PlayerListURL(grp), grp.groupName, PlayerListTitle(grp), "PlayerlistPage", grp);
    generatePlayerList(*page, grp);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

// The player is given by position in the group, which also makes up the page's address. As with
// the player list, the ranking must have been calculated beforehand, since this method does not do
// it for each player.
void WebSiteGenerator::generatePlayerPage(CompGroup& grp, int pl, int t)
{
    const Player& player = *grp.player(pl);
    const std::string name = player.privacyName(1);
    // The competition memo stays off player pages, which carry the
    // player's own.
    auto page = openGroupPage(playerURL(grp, pl), name, pageTitle(grp, formatText(texts.playerText, name)),
        "PlayerPage", grp, 0, true, "body", false);
    generatePlayerData(*page, player);
    if (values.IncludePlayerMemo)
        generateMemo(*page, player.playerMemo, 3);
    // With the info above the results, a line break keeps everything in the cell already open.
    // Otherwise that cell is closed and a second one opened, putting the results beside the info.
    // Either way one cell is left open for the end of the page, so the two branches must stay
    // balanced.
    if (values.writePlayerInfoAboveResults)
        page->writeSingleTag("br");
    else {
        page->writeCloseTag();
        page->writeOpenTag("td class=\"MainTable\"");
    }
    generatePlayerInfo(*page, grp, pl);
    generateIndividualsDetails(*page, grp, t, player);
    if (!closeGroupPage(std::move(page), false))
        processAbort = true;
}

// Writes an optional flag or picture and then the name, linked or plain. A null participant gives
// "-" and nothing else, so a table cell is not left empty.
void WebSiteGenerator::writePlayerData(
    html& page, const Rated* participant, int decoration, bool decorate, bool withLink)
{
    if (!participant) {
        page.writeContent("-", false);
        return;
    }
    if (decorate) {
        // Picture kinds are recognised by comparison, so the enumeration must keep SmallPicture
        // below NormalPicture and the larger kinds, with Flag and any undecorated value below them
        // all. An empty tag means there is nothing to show, and the name follows alone.
        const std::string tag = decoration == int(Decoration::Flag) ? flagTag(*participant)
            : decoration >= int(Decoration::SmallPicture)           ? pictureTag(*participant, decoration)
                                                                    : std::string();
        if (!tag.empty()) {
            page.writeSingleTag(tag);
            // From normal size upwards the name goes under the picture; flags and small pictures
            // stand in front of it on the same line.
            if (decoration >= int(Decoration::NormalPicture))
                page.writeSingleTag("br");
        }
    }
    // A player is its own pPlayer(), whereas an individual points to the player it belongs to.
    // Only players have pages, so an individual's name stays plain text even when a link is asked
    // for.
    const bool isPlayer = &participant->pPlayer() == participant;
    const bool link = withLink && isPlayer;
    if (link) {
        const auto& grp = static_cast<const CompGroup&>(participant->pGroup());
        page.writeOpenTag("a" + html::attr("href", playerURL(grp, participant->index)));
    }
    page.writeContent(participant->privacyName(1), false);
    if (link)
        page.writeCloseTag();
}

// Asking for the tag also queues the flag's file through getPlayerFlag, so a flag shown on a page
// is copied and later published. Without a flag no box is reserved either.
std::string WebSiteGenerator::flagTag(const Rated& participant)
{
    const std::string flag = getPlayerFlag(&participant);
    if (flag.empty())
        return {};
    const int w = values.MaxFlagWidth, h = values.MaxFlagHeight;
    // The "|" parts an outer span from the image inside it. The span has a fixed size, so names
    // after flags of different shapes start at the same place: limits of 20 by 15 give a box of 22
    // by 15 pixels with the image scaled to fit 20 by 15.
    return "span style=\"display:inline-block;width:" + px(w + 2) + "height:" + px(h) + "\"|img"
        + html::attr("src", flag) + " style=\"border-width:0;max-width:" + px(w) + "max-height:" + px(h) + "\""
        + html::attr("alt", participant.countryName()) + " class=\"CountryFlag\"";
}

std::string WebSiteGenerator::pictureTag(const Rated& participant, int decoration) const
{
    if (playerPicture(participant).format == PictureWrapper::NONE)
        return {};
    // Sizes above normal have no setting and are held within 256 by 256 pixels.
    int w = 256, h = 256;
    if (decoration == int(Decoration::SmallPicture)) {
        w = values.MaxWidthSmall;
        h = values.MaxHeightSmall;
    } else if (decoration == int(Decoration::NormalPicture)) {
        w = values.MaxWidthNormal;
        h = values.MaxHeightNormal;
    }
    const Player& team = participant.pPlayer();
    const bool isPlayer = &team == &participant;
    const auto& grp = static_cast<const CompGroup&>(participant.pGroup());
    // The address is built from the player's index, with -1 when the participant is the player
    // itself and the individual's index otherwise. It has to equal the name publishPictures gives
    // the file, which counts positions in the group, so index and position must agree.
    const std::string url = playerPictURL(participant, grp, team.index, isPlayer ? -1 : participant.index);
    std::string tag = "img" + html::attr("src", "Pictures/" + url) + " style=\"border-width:0;max-width:" + px(w)
        + "max-height:" + px(h) + "\"" + html::attr("alt", participant.privacyName(1))
        + html::attr("class", pictureClass(decoration));
    // Every small picture takes the same box, so names line up.
    if (values.OutlineName && decoration == int(Decoration::SmallPicture))
        tag = "span style=\"display:inline-block;width:" + px(w) + "height:" + px(h) + "\"|" + tag;
    return tag;
}
