// An absence in words (reason, result and score texts, the game-file text,
// the game-detail columns) and the questions asked about it: game-like,
// reportable, forfeit, allowed in FIDE mode; its result from the minor
// scores and the game result it stands for.

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/resultcodes.h"

#include <cmath>

namespace {

// The number is formatted with the competition's digits as well as its decimals, so it is trimmed
// to keep any padding out of the joined pair.
std::string absenceMinorText(const CompetitionView& c, double v)
{
    return trimmed(formatText(theTools.flform(c.boardMinorDigits, c.boardMinorDecimals), v));
}

// "for-against", against first for a black member.
std::string pairText(const CompetitionView& c, double forScore, double againstScore, int abscolor)
{
    const std::string f = absenceMinorText(c, forScore);
    const std::string a = absenceMinorText(c, againstScore);
    // With one decimal, 2.5 for and 1.5 against read "2.5-1.5" for a white member and "1.5-2.5"
    // for a black one.
    return abscolor > MCOL_WHITE ? a + "-" + f : f + "-" + a;
}

} // namespace

// ------------------------------------------------------------------ FIDE mode

bool Absence::questionResult(const CompOptions& comp, int reason)
{
    // Outside FIDE mode no reason is questioned. Inside it these four lead to a confirmation in
    // acceptFide, not to a refusal.
    return comp.fideMode
        && (reason == ABS_WIN_BYE || reason == ABS_WIN || reason == ABS_FORF_WIN || reason == ABS_FORF_LOSS);
}

// Runs a dialog when the reason is refused or questioned, so it is not a silent check. The refusal
// comes first: a reason that is not available is never offered for confirmation.
bool Absence::acceptFide(const CompOptions& comp, int reason, int rd, int nrrds)
{
    if (!isAvailable(reason, rd, nrrds, comp.fideMode)) {
        DialogForm->runError(formatText(txt(TXT_FIDE_REASON_NOT_ALLOWED), absenceText(reason)));
        return false;
    }
    // Only Answer::Yes accepts the reason; any other outcome of the dialog rejects it.
    if (questionResult(comp, reason))
        return DialogForm->runYesNo(formatText(txt(TXT_FIDE_REASON_NOT_RECOMMENDED), absenceText(reason)), Answer::No)
            == Answer::Yes;
    return true;
}

// ------------------------------------------------------------------ reasons

std::string Absence::absreason(bool elab) const
{
    std::string s = absenceText(reason);
    if (elab) {
        const std::string e = absreasonElab();
        if (!e.empty())
            s += " (" + e + ")";
    }
    return s;
}

// Gives the part that absreason puts in brackets. A former game reason gives at most the colour, a
// free score gives its number, and an external absence gives its result and colour. Other reasons
// give an empty string, and absreason then leaves the brackets out.
std::string Absence::absreasonElab() const
{
    const CompetitionView& c = pGroup().comp();
    const std::string colour = abscolor == MCOL_WHITE ? txt(TXT_ELAB_WHITE)
        : abscolor == MCOL_BLACK                      ? txt(TXT_ELAB_BLACK)
                                                      : std::string();
    if (isFormerGameReason(reason))
        return c.countResAbsAsGame ? colour : std::string();
    if (reason == ABS_FREE_SCORE)
        return theTools.flstr(freeScore, c.scoreDigits, c.scoreDecimals);
    if (reason != ABS_EXTERN)
        return {};
    std::string result;
    switch (extresult) {
    case ERS_WIN:
        result = txt(TXT_ELAB_WIN);
        break;
    case ERS_DRAW:
    // The plus and minus draws read as a plain draw here; absScoreText keeps them apart.
    case ERS_DRAW_PLUS:
    case ERS_DRAW_MINUS:
        result = txt(TXT_ELAB_DRAW);
        break;
    case ERS_LOSS:
        result = txt(TXT_ELAB_LOSS);
        break;
    // Other external results leave the text empty, so the colour stands alone, or nothing is shown
    // when there is no colour either.
    default:
        break;
    }
    if (colour.empty())
        return result;
    if (result.empty())
        return colour;
    return formatText(txt(TXT_ELAB_WITH), result, colour);
}

std::string Absence::absenceReasonText(bool elab) const
{
    const CompetitionView& c = pGroup().comp();
    // The score replaces the reason in a minor-score tournament unless resultDisplay is 1, and
    // under resultDisplay 6 for reasons that carry a point score. In these cases elab has no
    // effect.
    if ((c.resultDisplay != 1 && c.isAbsMinorTournament()) || (c.resultDisplay == 6 && usePointScore()))
        return absScoreText();
    return absreason(elab);
}

// ------------------------------------------------------------------ scores

std::string Absence::absScoreText() const
{
    const CompetitionView& c = pGroup().comp();
    const int rd = c.resultDisplay;
    // Board scores are tried first. Display values not handled in this block, such as 2, fall
    // through to the match's own minor score or to the tests after it.
    if (c.isAbsBoardsMinorTournament()) {
        if (rd == 0 || rd == 3)
            return subminorscore();
        if (rd == 4)
            return subminoraggrScore();
        if (rd == 5)
            return minorScore() + ";" + subminorscore() + ";" + subminoraggrScore();
    }
    if ((rd == 0 || rd == 2) && c.isAbsMinorTournament())
        return minorScore();
    if (rd == 6 && usePointScore())
        return pointScore();
    if (reason != ABS_EXTERN)
        return {};
    // extresult is seen from the absent player while result texts are written white first, so a
    // win with black becomes RES_BLACK_WINS and a plus draw with black becomes
    // RES_DRAW_MINUS_PLUS. Without a colour the player is treated as white.
    const bool black = abscolor == MCOL_BLACK;
    switch (extresult) {
    case ERS_WIN:
        return resultText(black ? RES_BLACK_WINS : RES_WHITE_WINS);
    case ERS_DRAW:
        return resultText(RES_DRAW);
    case ERS_LOSS:
        return resultText(black ? RES_WHITE_WINS : RES_BLACK_WINS);
    case ERS_DRAW_PLUS:
        return resultText(black ? RES_DRAW_MINUS_PLUS : RES_DRAW_PLUS_MINUS);
    case ERS_DRAW_MINUS:
        return resultText(black ? RES_DRAW_PLUS_MINUS : RES_DRAW_MINUS_PLUS);
    default:
        return externalResultText(extresult);
    }
}

std::string Absence::absResultText() const
{
    return absScoreText();
}

std::string Absence::minorScore() const
{
    const CompetitionView& c = pGroup().comp();
    // Builds the number format at run time: 4 digits and 1 decimal give "%4.1f". Unlike the board
    // pairs, the result is not trimmed, so 2.5 keeps a leading space at that width.
    const std::string f = formatText("%%%d.%df", c.minorDigits, c.minorDecimals);
    // The own score comes first unless the absence counts as a game played with black; the colour
    // alone does not turn the pair.
    const bool turned = isGameAbsence() && abscolor == MCOL_BLACK;
    return formatText(f, turned ? minoragainst : minorfor) + "-" + formatText(f, turned ? minorfor : minoragainst);
}

std::string Absence::pointScore() const
{
    const CompetitionView& c = pGroup().comp();
    const Player* p = player();
    const std::string f = formatText("%%%d.%df", c.scoreDigits, c.scoreDecimals);
    // An absence without a player is scored with 0 in place of the player's nrabs.
    return formatText(f, barescore(c.rankingScores, true, p ? p->nrabs : 0));
}

bool Absence::usePointScore() const
{
    // A range test on the numeric order of the reasons: everything from ABS_ADJOURNED up to
    // ABS_NOT_APPLICABLE has no point score. A reason inserted between the two is excluded as
    // well.
    return reason < ABS_ADJOURNED || reason > ABS_NOT_APPLICABLE;
}

std::string Absence::subminorscore() const
{
    const CompetitionView& c = pGroup().comp();
    if (!c.isAbsBoardsMinorTournament())
        return {};
    std::string s;
    for (const auto& b : boards) {
        // The separator depends on the board's index and not on its place in the loop, so the
        // first board must have index 0 to avoid a leading space.
        if (b->index > 0)
            s += " ";
        s += pairText(c, b->minorfor, b->minoragainst, abscolor);
    }
    return s;
}

// One pair with the totals over the boards. It does not test the tournament type itself;
// absScoreText calls it only after that test.
std::string Absence::subminoraggrScore() const
{
    return pairText(pGroup().comp(), subminorforscore(), subminoragainstscore(), abscolor);
}

// ---------------------------------------------------------------- game file

std::string Absence::absGamefileTxt() const
{
    switch (reason) {
    case ABS_WITH_MSG:
        return txt(TXT_GF_ABS_WITH_MSG);
    case ABS_NO_MSG:
        return txt(TXT_GF_ABS_NO_MSG);
    case ABS_FOR_CLUB:
        return txt(TXT_GF_ABS_CLUB);
    case ABS_CLUB_OTHER_DAY:
        return txt(TXT_GF_ABS_CLUB_OTHER_DAY);
    case ABS_NO_MEMBER:
        return txt(TXT_GF_NO_MEMBER);
    case ABS_PAIRING_BYE:
    case ABS_MANUAL_BYE:
        return txt(TXT_GF_PAB);
    case ABS_LOSS_BYE:
        return txt(TXT_SFX_ABS0);
    case ABS_DRAW_BYE:
        return txt(TXT_SFX_ABS_HALF);
    case ABS_WIN_BYE:
        return txt(TXT_SFX_ABS1);
    case ABS_EXTERN:
        // The external result is named only when this opponent counts as a game; otherwise the
        // absence gets the general text, whatever extresult holds.
        if (!pGroup().comp().extOpponentCountsAsGame(extopponent))
            return txt(TXT_GF_OTHER);
        switch (extresult) {
        case ERS_WIN:
            return txt(TXT_GF_WIN);
        case ERS_DRAW:
        case ERS_DRAW_PLUS:
        case ERS_DRAW_MINUS:
            return txt(TXT_GF_DRAW);
        case ERS_LOSS:
            return txt(TXT_GF_LOSS);
        default:
            return txt(TXT_GF_EXTERN);
        }
    case ABS_FREE_SCORE:
        return txt(TXT_SFX_FREE);
    case ABS_WIN:
        return txt(TXT_GF_WIN);
    case ABS_DRAW:
    case ABS_DRAW_PLUS:
    case ABS_DRAW_MINUS:
        return txt(TXT_GF_DRAW);
    case ABS_LOSS:
        return txt(TXT_GF_LOSS);
    case ABS_FORF_WIN:
        return txt(TXT_GF_FORFEIT_WIN);
    case ABS_FORF_DRAW:
        return txt(TXT_GF_FORFEIT_DRAW);
    case ABS_FORF_LOSS:
        return txt(TXT_GF_FORFEIT_LOSS);
    default:
        return txt(TXT_GF_OTHER);
    }
}

// The column numbers match those of Board::gameData, so an absence that counts for rating can fill
// the same game-detail columns. Other absences and other columns stay empty.
std::string Absence::absData(int d) const
{
    if (!isRatingAbsence())
        return {};
    const CompetitionView& c = pGroup().comp();
    const Player* p = player();
    const double opp = c.extOpponentRating(extopponent);
    switch (d) {
    case 3: {
        const int own = p ? p->initrating : 0;
        // The cast cuts off the fraction: 1800 against 1850.5 gives -50. A missing rating on
        // either side gives "0", not an empty cell.
        return own > 0 && opp >= 1 ? std::to_string(static_cast<long long>(own - opp)) : "0";
    }
    case 6: {
        const double own = p ? p->actrating : 0;
        // Rounded before the cast, unlike column 3: 1810.7 against 1760 gives 51.
        return own > 0 && opp > 0 ? std::to_string(static_cast<long long>(std::nearbyint(own - opp))) : "0";
    }
    case 8:
        return formatText("%5.2f", playerExpectancy(6));
    case 9:
        return formatText("%5.2f", playerWWe(6));
    default:
        return {};
    }
}

// --------------------------------------------------------------- predicates

bool Absence::isReportableAbsence() const
{
    const CompetitionView& c = pGroup().comp();
    if (reason == ABS_NO_MEMBER)
        return c.reportNomemAbs;
    if (reason == ABS_NO_RESULT || reason == ABS_NOT_APPLICABLE)
        return c.reportNAAbs;
    return true;
}

bool Absence::isForfeit() const
{
    return isForfeit(reason);
}

bool Absence::isForfeit(int r)
{
    return isForfeitReason(r);
}

// ----------------------------------------------------------- derived values

void Absence::fixResult()
{
    const CompetitionView& c = pGroup().comp();
    // Only reasons from ABS_WIN to ABS_FORF_LOSS are adjusted, again by numeric order, and only
    // while autoMinor is set. Byes and other reasons outside that range keep what was entered.
    if (!c.isAbsMinorTournament() || !autoMinor || reason < ABS_WIN || reason > ABS_FORF_LOSS)
        return;
    // The minor scores are overwritten with the board totals first, because the comparison below
    // must work on the current boards.
    if (c.isAbsIndividualsTournament()) {
        minorfor = boardForScore();
        minoragainst = boardAgainstScore();
    }
    const int cmp = theTools.cmp(minorfor, minoragainst, -5, false);
    // A reason that already agrees with the scores is kept, so plus and minus draws and forfeits
    // survive. One that disagrees becomes the plain reason: ABS_FORF_WIN with 1 against 3 turns
    // into ABS_LOSS, not into a forfeit loss.
    if (cmp == 0) {
        if (reason != ABS_DRAW && reason != ABS_DRAW_PLUS && reason != ABS_DRAW_MINUS && reason != ABS_FORF_DRAW)
            reason = ABS_DRAW;
    } else if (cmp < 0) {
        if (reason != ABS_LOSS && reason != ABS_FORF_LOSS)
            reason = ABS_LOSS;
    } else if (reason != ABS_WIN && reason != ABS_FORF_WIN)
        reason = ABS_WIN;
}

int Absence::rtgAbsAdv() const
{
    const int adv = pGroup().comp().rtgWhiteAdv;
    // The advantage is signed from the player's side: a value of 30 gives 30 with white, -30 with
    // black and 0 without a colour.
    return abscolor == MCOL_WHITE ? adv : abscolor == MCOL_BLACK ? -adv : 0;
}

int Absence::playerReason(const Player* pl) const
{
    // The group is compared too, since a player index alone does not tell players of different
    // groups apart. A null player gives ABS_NOT_APPLICABLE.
    if (pl && pl->index == playernr && pl->pGroup().index == pGroup().index)
        return reason;
    return ABS_NOT_APPLICABLE;
}

// The player argument is ignored: the result follows from the absence's own reason, external
// result and colour.
int Absence::gameResult(const Player*) const
{
    return absenceGameResult(reason, extresult, abscolor);
}
