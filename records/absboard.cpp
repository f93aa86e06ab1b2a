#include "records/absboard.h"

#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/groupbase.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/resultcodes.h"

AbsBoard::AbsBoard(Absence& absence, int idx)
    : AbsBase(idx)
    , ab(&absence)
{
    playernr = -1;
    reason = BSC_NONE;
}

AbsBoard::~AbsBoard() = default;

GroupBase& AbsBoard::pGroup() const
{
    return ab->pGroup();
}

Plround& AbsBoard::pRound() const
{
    return ab->pRound();
}

Rated* AbsBoard::playerRated() const
{
    const Player* team = ab->player();
    return team ? team->individual(playernr) : nullptr;
}

double AbsBoard::absperc() const
{
    return boardScoreFraction(reason);
}

std::string AbsBoard::playerName(const std::string& s) const
{
    const Rated* r = playerRated();
    return r ? r->displayName() : s;
}

// The presence score of the own side (own) or of the other side: nothing
// without a member on the board, nothing for no result or an adjourned board,
// and for a forfeit loss only with presenceForForfeitLoss.
double AbsBoard::presence(bool own) const
{
    const CompetitionView& c = pGroup().comp();
    if (reason == BSC_NONE || reason == BSC_ADJOURNED || !playerRated())
        return 0;
    const int lossCode = own ? BSC_FORF_LOSS : BSC_FORF_WIN;
    if (reason == lossCode && !c.presenceForForfeitLoss)
        return 0;
    return c.BoardPresenceScore;
}

double AbsBoard::barescore(const CompScores&, bool) const
{
    const CompetitionView& c = pGroup().comp();
    double s = 0;
    switch (reason) {
    case BSC_WIN:
        s = c.BoardWinScore;
        break;
    case BSC_DRAW:
        s = c.BoardDrawScore;
        break;
    case BSC_LOSS:
        s = c.BoardLossScore;
        break;
    case BSC_FORF_WIN:
        s = c.fbWinSc();
        break;
    case BSC_FORF_DRAW:
        s = c.fbDrawSc();
        break;
    case BSC_FORF_LOSS:
        s = c.fbLossSc();
        break;
    case BSC_ADJOURNED:
        s = c.BoardAdjournedScore;
        break;
    default:
        return 0;
    }
    return s + presence(true);
}

double AbsBoard::score(const CompScores& cs) const
{
    return barescore(cs, false);
}

double AbsBoard::bareAgainstScore() const
{
    const CompetitionView& c = pGroup().comp();
    double s = 0;
    switch (reason) {
    case BSC_WIN:
        s = c.BoardLossScore;
        break;
    case BSC_DRAW:
        s = c.BoardDrawScore;
        break;
    case BSC_LOSS:
        s = c.BoardWinScore;
        break;
    case BSC_FORF_WIN:
        s = c.fbLossSc();
        break;
    case BSC_FORF_DRAW:
        s = c.fbDrawSc();
        break;
    case BSC_FORF_LOSS:
        s = c.fbWinSc();
        break;
    case BSC_ADJOURNED:
        s = c.BoardAdjournedScore;
        break;
    default:
        return 0;
    }
    return s + presence(false);
}

double AbsBoard::playerScore(const Rated* rt, const CompScores& cs) const
{
    const Rated* m = playerRated();
    return m && rt == m ? score(cs) : 0;
}

double AbsBoard::playerBareScore(const Rated* rt, const CompScores& cs) const
{
    const Rated* m = playerRated();
    return m && rt == m ? barescore(cs, pGroup().comp().addPresenceToBS) : 0;
}

std::string AbsBoard::absResultText() const
{
    const CompetitionView& c = pGroup().comp();
    if (c.isAbsMinorTournament() && c.isBoardsMinorTournament()) {
        const std::string f = formatText("%%%d.%df", c.boardMinorDigits, c.boardMinorDecimals);
        const bool exchanged = ab->isGameAbsence() && ab->abscolor == MCOL_BLACK;
        const double a = exchanged ? minoragainst : minorfor;
        const double b = exchanged ? minorfor : minoragainst;
        return formatText(f, a) + "-" + formatText(f, b);
    }
    return boardScoreText(reason);
}

bool AbsBoard::isForfeit() const
{
    return isForfeit(reason);
}

bool AbsBoard::isForfeit(int code)
{
    return isForfeitBoardScore(code);
}

bool AbsBoard::isAvailable(const CompOptions& comp, int code)
{
    return !comp.fideMode || code <= BSC_LOSS;
}

void AbsBoard::fixResult()
{
    if (!pGroup().comp().isAbsBoardsMinorTournament() || reason == BSC_ADJOURNED)
        return;
    const int c = theTools.cmp(minorfor, minoragainst, -5, false);
    if (c == 0) {
        if (reason == BSC_NONE) {
            if (minorfor > 0)
                reason = BSC_DRAW;
        } else if (reason != BSC_DRAW && reason != BSC_FORF_DRAW)
            reason = BSC_DRAW;
    } else if (c < 0) {
        if (reason != BSC_LOSS && reason != BSC_FORF_LOSS)
            reason = BSC_LOSS;
    } else if (reason != BSC_WIN && reason != BSC_FORF_WIN)
        reason = BSC_WIN;
}

// ------------------------------------------------------------------ element

void AbsBoard::writeBoard(XmlWriter& x, int ofs) const
{
    const CompetitionView& c = pGroup().comp();
    x.writetagstart("Board");
    x.writeIntTag("Player", playernr + ofs);
    x.writeIntTag("BrdRes", reason);
    if (c.useBoardsMinor && c.useAbsMinor) {
        x.writeRealTag("MinorFor", minorfor);
        x.writeRealTag("MinorAgainst", minoragainst);
    }
    x.writetagend();
}

void AbsBoard::readBoard(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("Player"))
            x.getIntTag(playernr);
        else if (x.isval("BrdRes"))
            x.getEnumTag(reason, BSC_COUNT);
        else if (x.isval("MinorFor"))
            x.getRealTag(minorfor);
        else if (x.isval("MinorAgainst"))
            x.getRealTag(minoragainst);
        else if (x.isval("ID"))
            x.skiptag();
        else
            return false;
        return true;
    });
}
