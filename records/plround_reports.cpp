// The round's parts of printed reports: the games and absences sections, the
// history cells and the PGN of its games.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"

#include <cstdlib>

namespace {

constexpr int kPositionColumn = 0;
constexpr int kScoreColumn = 2;

int reportWidth(int rankColumn)
{
    return rankColumn >= 0 && size_t(rankColumn) < REPWIDTH_RCOL.size() ? std::abs(REPWIDTH_RCOL[size_t(rankColumn)])
                                                                        : 0;
}

// Character r (from 0) of a catalogue text read by position; the texts may
// come from a language file, so characters are counted, not bytes.
std::string charAt(const std::string& s, int r)
{
    size_t pos = 0;
    for (int i = 0; pos < s.size(); ++i) {
        const size_t start = pos;
        nextUtf8(s, pos);
        if (i == r)
            return s.substr(start, pos - start);
    }
    return {};
}

} // namespace

std::string Plround::playerResultStr(const Player& pl) const
{
    std::string s = " ";
    for (const auto& g : games) {
        if (g->whitenr == pl.index)
            s += g->whiteResultChar();
        else if (g->blacknr == pl.index)
            s += g->blackResultChar();
    }
    for (const auto& ab : absences)
        if (ab->playernr == pl.index)
            s += charAt(txt(SYM_ABSREASON), ab->reason);
    return s;
}

std::string Plround::playerGameFileStr(const Player& pl, bool withFloats) const
{
    const GroupBase& g = group();
    std::string s;
    const auto separate = [&s] {
        if (!s.empty())
            s += ' ';
    };
    for (const auto& gm : games) {
        const bool white = gm->whitenr == pl.index;
        if (!white && gm->blacknr != pl.index)
            continue;
        const int oppnr = white ? gm->blacknr : gm->whitenr;
        const Player* opp = g.player(oppnr);
        separate();
        s += formatText("%03d%s", (opp ? opp->rank : 0) + 1, white ? txt(TXT_SYM_WHITE) : txt(TXT_SYM_BLACK));
        s += white ? gm->whiteResultChar() : gm->blackResultChar();
        if (withFloats) {
            int c = 0;
            if (index > 0 && opp)
                c = theTools.cmp(g.historyScore(pl.index, index - 1), g.historyScore(oppnr, index - 1), -5, false);
            s += c > 0 ? txt(TXT_ARROW_DOWN) : c < 0 ? txt(TXT_ARROW_UP) : ".";
        }
    }
    for (const auto& ab : absences) {
        if (ab->playernr != pl.index)
            continue;
        separate();
        s += ab->absGamefileTxt();
        if (withFloats)
            s += ".";
    }
    return s;
}

void Plround::addRoundDataToHistory(Document& doc, int pidx) const
{
    if (pidx < 0)
        return;
    const CompetitionView& c = comp();
    const GroupBase& g = group();
    doc.writeCell(
        theTools.flstr(g.historyScore(pidx, index), c.scoreDigits, c.scoreDecimals), reportWidth(kScoreColumn), 2);
    doc.writeCell(formatText("%3d", g.historyPosition(pidx, index) + 1), reportWidth(kPositionColumn), 2);
}
