/*
 * Scores one board of a team's absence from a result code, and reads and writes it as XML. The
 * board knows only its absence; group, round and team are reached through that, and the member is
 * looked up in the team by index each time. Own and opposing scores both combine the code's value
 * with a presence score, the opposing one by turning the code round. Where boards carry minor
 * scores, the code can be derived from them.
 */
#include "records/absboard.h"

#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/absence_rows.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/resultcodes.h"

AbsBoard::AbsBoard(Absence& absence, int idx)
    : AbsBase(idx)
    , ab(&absence)
{
    // The base starts at 0, which would be the team's first member; -1 marks the board as
    // unoccupied.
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
    // Null both when the absence's own player index finds no team and when the team has no member
    // at playernr, so callers test one pointer for both.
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
    // reason is always seen from the own side, so the other side lost by forfeit exactly when the
    // code here is a forfeit win.
    const int lossCode = own ? BSC_FORF_LOSS : BSC_FORF_WIN;
    if (reason == lossCode && !c.presenceForForfeitLoss)
        return 0;
    return c.BoardPresenceScore;
}

double AbsBoard::barescore(const CompScores&, bool) const
{
    // reason is a plain int; this keeps codes outside the enumeration away from the score lookup.
    if (reason <= BSC_NONE || reason >= BSC_COUNT)
        return 0;
    return boardCodeScore(pGroup().comp(), reason) + presence(true);
}

double AbsBoard::score(const CompScores& cs) const
{
    return barescore(cs, false);
}

double AbsBoard::bareAgainstScore() const
{
    if (reason <= BSC_NONE || reason >= BSC_COUNT)
        return 0;
    return boardCodeScore(pGroup().comp(), oppositeBoardScore(reason)) + presence(false);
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
        // Builds a printf format from the competition's settings: 4 digits and 1 decimal give
        // "%4.1f".
        const std::string f = formatText("%%%d.%df", c.boardMinorDigits, c.boardMinorDecimals);
        // Shown in colour order, white first: for a black member of a game absence, 1.5 for and
        // 2.5 against reads 2.5-1.5.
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
    // Relies on the numeric order of the codes: those after BSC_LOSS are refused in FIDE mode.
    return !comp.fideMode || code <= BSC_LOSS;
}

void AbsBoard::fixResult()
{
    if (!pGroup().comp().isAbsBoardsMinorTournament() || reason == BSC_ADJOURNED)
        return;
    // Below, a code that already agrees with the comparison is kept, so a forfeit stays a forfeit.
    // At 1.5 against 2.5, BSC_FORF_LOSS remains, while BSC_FORF_WIN becomes BSC_LOSS.
    const int c = theTools.cmp(minorfor, minoragainst, -5, false);
    if (c == 0) {
        // 0-0 on a board without a result means nothing was entered yet, so it stays open; 2-2
        // makes it a draw.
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
    x.writetagstart("Board");
    writeRows(*this, x, absBoardRows(), { .comp = &pGroup().comp(), .ofs = ofs });
    x.writetagend();
}

void AbsBoard::readBoard(XmlReader& x)
{
    readRecord(*this, x, absBoardRows(), { &pGroup().comp() });
}
