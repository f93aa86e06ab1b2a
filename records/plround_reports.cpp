// The round's parts of printed reports: the games and absences sections, the
// history cells and the PGN of its games.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/groupbase.h"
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

} // namespace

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
