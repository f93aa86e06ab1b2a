// A player's list and card texts are asked by column name; a number, or a
// column of the other family, names no column.
#include "competition/playerlayout.h"
#include "competition/playerlistlayout.h"
#include "records/player.h"

void rightColumns(const Player& p, const PlayerLayout& card, const PlayerListLayout& list)
{
    (void)p.playerColumn(plc::Team, 1);
    (void)p.playerLayoutColumn(plt::Ranking, 1);
    (void)card.getPlayerCol([&p](plt::PlayerCardColumn t) { return p.playerLayoutColumn(t, 1); }, 0);
    (void)list.getPlayerCol([&p](plc::PlayerListColumn t) { return p.playerColumn(t, 1); }, 0);
}

void wrongColumns(const Player& p, const PlayerLayout& card)
{
    (void)p;
    (void)card;
#ifdef FAIL_LIST_COLUMN_NUMBER
    (void)p.playerColumn(5, 1);
#endif
#ifdef FAIL_CARD_COLUMN_NUMBER
    (void)p.playerLayoutColumn(7, 1);
#endif
#ifdef FAIL_LIST_COLUMN_ON_THE_CARD
    (void)p.playerLayoutColumn(plc::Team, 1);
#endif
#ifdef FAIL_CARD_TEXT_OF_A_NUMBER
    (void)card.getPlayerCol([&p](int t) { return p.playerLayoutColumn(t, 1); }, 0);
#endif
}
