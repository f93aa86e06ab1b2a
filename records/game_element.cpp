// The "Game" element of the competition file.

#include "foundation/tools.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/game_rows.h"
#include "records/resultcodes.h"

namespace {

// Without minor scores in the competition the stored minors must agree with
// the result: a file may hold leftovers from a time it used them.
void alignMinorsWithResult(Game& g)
{
    const int c = theTools.cmp(g.whiteminor, g.blackminor, -5, false);
    switch (g.reslt) {
    case RES_NONE:
        return;
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        if (c <= 0) {
            g.whiteminor = 1;
            g.blackminor = 0;
        }
        return;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        if (c >= 0) {
            g.whiteminor = 0;
            g.blackminor = 1;
        }
        return;
    default:
        if (c != 0) {
            g.whiteminor = 0;
            g.blackminor = 0;
        }
        return;
    }
}

} // namespace

void Game::writeGame(XmlWriter& x, int ofs) const
{
    x.writetagstart("Game");
    writeRows(*this, x, gameRows(), { .comp = &comp(), .ofs = ofs });
    x.writetagend();
}

void Game::readGame(XmlReader& x)
{
    makeComplete();
    clearboards();
    movelist.clear();
    gameMemo->clear();
    readRecord(*this, x, gameRows(), { &comp() });
    if (!comp().isMinorTournament())
        alignMinorsWithResult(*this);
    if (GameID == 0)
        GameID = comp().getNewGameID();
}
