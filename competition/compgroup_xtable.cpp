// The cross-table data of a group: a text cell per pair of players, filled
// from the games of a range of rounds.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "records/game.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {

// Cells are measured in characters: "½" and "×" take one column each.
int textLength(const std::string& s)
{
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are left out.
    // "½" is the bytes C2 BD: BD & C0 gives 80, so just C2 counts and the length is 1.
    return int(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The symbols of white's and black's cell for a result code.
std::pair<TextId, TextId> resultSymbols(int res)
{
    switch (res) {
    case RES_WHITE_WINS:
        return { TXT_SYM_WIN, TXT_SYM_LOSS };
    case RES_BLACK_WINS:
        return { TXT_SYM_LOSS, TXT_SYM_WIN };
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_DRAW_MINUS_PLUS:
        return { TXT_SYM_DRAW, TXT_SYM_DRAW };
    case RES_BOTH_LOSE:
        return { TXT_SYM_LOSS, TXT_SYM_LOSS };
    case RES_WHITE_DRAWS_BLACK_LOSES:
        return { TXT_SYM_DRAW, TXT_SYM_LOSS };
    case RES_WHITE_LOSES_BLACK_DRAWS:
        return { TXT_SYM_LOSS, TXT_SYM_DRAW };
    case RES_FORF_WHITE_WINS:
        return { TXT_SYM_FORFEIT_WIN, TXT_SYM_FORFEIT_LOSS };
    case RES_FORF_DRAW:
        return { TXT_SYM_FORFEIT_DRAW, TXT_SYM_FORFEIT_DRAW };
    case RES_FORF_BLACK_WINS:
        return { TXT_SYM_FORFEIT_LOSS, TXT_SYM_FORFEIT_WIN };
    case RES_FORF_BOTH_LOSE:
        return { TXT_SYM_FORFEIT_LOSS, TXT_SYM_FORFEIT_LOSS };
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        return { TXT_SYM_FORFEIT_DRAW, TXT_SYM_FORFEIT_LOSS };
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        return { TXT_SYM_FORFEIT_LOSS, TXT_SYM_FORFEIT_DRAW };
    case RES_ADJOURNED:
    case RES_FINISHED:
    case RES_RESUMED:
        return { TXT_SYM_NO_RESULT, TXT_SYM_NO_RESULT };
    default:
        return { TXT_SYM_NOT_PLAYED, TXT_SYM_NOT_PLAYED };
    }
}

void appendWord(std::string& cell, const std::string& word)
{
    // A pair that meets twice keeps both results in one cell: "3-1" and then "2-2" give "3-1 2-2".
    if (!cell.empty())
        cell += ' ';
    cell += word;
}

} // namespace

// Rebuilds xt for rounds frd..lrd, counted from 0, and returns whether every round in that range
// passes roundcomplete. The players' own score fields serve as the sums, so any score they held
// before is lost.
bool CompGroup::makeXTableData(int frd, int lrd, XTableCells& xt, int& maxmtg)
{
    size_t n = players.size();
    xt.assign(n);
    maxmtg = 3;
    for (size_t i = 0; i < n; ++i) {
        players[i]->score = 0;
        xt.at(i, i) = txt(TXT_COLPREF_DIAGONAL);
    }
    bool complete = true;
    // The range is clipped to the rounds of the group: -1..99 with 7 rounds reads 0..6. An empty
    // range adds no game and returns true.
    for (int rd = std::max(frd, 0); rd <= std::min(lrd, nrrounds() - 1); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        for (const auto& g : r.games)
            addXTableScores(*g, xt, maxmtg);
        // An incomplete round does not end the loop, as later rounds still have to fill their
        // cells.
        if (!r.roundcomplete(RoundCheck { 1, 2, 5 }, -1))
            complete = false;
    }
    return complete;
}

void CompGroup::addXTableScores(const Game& g, XTableCells& xt, int& maxmtg)
{
    int w = g.whitenr;
    int b = g.blacknr;
    int n = int(xt.size());
    // The numbers index both the cells and the players, so a game with a negative number, or one
    // past the end of either, adds nothing.
    if (w < 0 || b < 0 || w >= n || b >= n || w >= nrplayers() || b >= nrplayers())
        return;
    std::string& wc = xt.at(size_t(w), size_t(b));
    std::string& bc = xt.at(size_t(b), size_t(w));
    const Competition& c = competition();
    Player& wp = *players[size_t(w)];
    Player& bp = *players[size_t(b)];
    // A range test on the numbers of the result codes: a code added between these two ends would
    // also get its minor result shown.
    bool minorResult = g.reslt >= RES_WHITE_WINS && g.reslt <= RES_WHITE_LOSES_BLACK_DRAWS;
    switch (c.xtblcont) {
    case 0: {
        auto [ws, bs] = resultSymbols(g.reslt);
        wc += txt(ws);
        bc += txt(bs);
        wp.score += g.whiteScore(c.rankingScores);
        bp.score += g.blackScore(c.rankingScores);
        break;
    }
    case 1:
        // The whole result stands in white's cell alone; black's gets nothing from this game. The
        // sums below grow even when no text is written.
        if (minorResult)
            appendWord(wc, g.minorwhitetxt() + "-" + g.minorblacktxt());
        wp.score += g.whiteminor;
        bp.score += g.blackminor;
        break;
    case 2:
        if (minorResult) {
            appendWord(wc, g.minorwhitetxt());
            appendWord(bc, g.minorblacktxt());
        }
        wp.score += g.whiteminor;
        bp.score += g.blackminor;
        break;
    default:
        break;
    }
    // Measured after the text is added, as a cell can hold several games.
    maxmtg = std::max({ maxmtg, textLength(wc), textLength(bc) });
}

void CompGroup::clearXTableData(XTableCells& xt)
{
    xt.clear();
}
