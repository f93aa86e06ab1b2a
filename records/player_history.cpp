// A player's history report: his games and absences round by round.

#include "records/absence.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"

void Player::reportHistory(Document& doc, bool inclBoards)
{
    cgrp.calcranking(cgrp.nrrounds() - 1, { index }, comp().mainorder, -1);
    reportHist(doc, 0, inclBoards);
}

void Player::reportHist(Document& doc, int pidx, bool inclBoards) const
{
    doc.writeline("");
    doc.writeline(displayName());
    doc.startTable(false);
    for (const auto& r : cgrp.rounds) {
        if (!r->useInCalc(-1))
            continue;
        const int roundNumber = r->index + 1;
        // The history form of a game's rows: seen from this player, without
        // the rows of game information, with its boards when asked.
        for (const auto& g : r->games)
            if (g->whitenr == index)
                g->report(doc, -1, index, false, inclBoards, pidx);
        for (const auto& g : r->games)
            if (g->blacknr == index)
                g->report(doc, -1, index, false, inclBoards, pidx);
        for (const auto& ab : r->absences) {
            if (ab->playernr != index)
                continue;
            if (ab->isGameAbsence())
                ab->reportAsGame(doc, roundNumber, true, pidx);
            else if (ab->isReportableAbsence())
                ab->report(doc, roundNumber, true, true, true, pidx);
        }
    }
    doc.endTable();
}
