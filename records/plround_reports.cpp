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
