// The pages of one group in their fixed order. Each page is the standard
// layout of the frame around its content; the contents come page by page,
// so a page's writer only fills the content cell between openGroupPage and
// closeGroupPage.

#include "competition/competition.h"
#include "exchange/website.h"

void WebSiteGenerator::generateGroupPages(CompGroup& grp)
{
    // The menu's history list of every page of the group reads it.
    groupRounds = grp.nrrounds();
    for (int rd = 0; rd < grp.nrrounds() && !processAbort; ++rd) {
        const Plround& round = *grp.round(rd);
        if (!needRound(round))
            continue;
        auto page = openGroupPage(roundURL(grp, rd), round.displayName(), roundPageTitle(grp, rd), "RoundPage", grp);
        if (!closeGroupPage(std::move(page)))
            processAbort = true;
    }
    if (processAbort)
        return;
    auto page
        = openGroupPage(PlayerListURL(grp), grp.groupName, pageTitle(grp, texts.playerListText), "PlayerListPage", grp);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}
