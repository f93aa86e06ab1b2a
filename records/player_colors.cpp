// A player's colour history and float state as the pairing asks for them.
// The standings replay the games of the ranking range through
// adjustColorBalances and adjustColorCounts; everything else only reads.

#include "foundation/defaulttexts.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/pairingview.h"
#include "records/player.h"
#include "records/resultcodes.h"

namespace {

// How a result code counts for one colour: a win, a draw or a loss.
enum class Outcome
{
    Win,
    Draw,
    Loss
};

// Reads a result code from the side of one colour, so RES_WHITE_DRAWS_BLACK_LOSES is a Draw for
// white and a Loss for black. A code without a case of its own falls to Loss. RES_NONE and
// RES_ADJOURNED would end there too, which is why adjustColorCounts turns both away before
// calling.
Outcome outcome(int res, bool white)
{
    switch (res) {
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        return white ? Outcome::Win : Outcome::Loss;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        return white ? Outcome::Loss : Outcome::Win;
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_DRAW_MINUS_PLUS:
    case RES_FORF_DRAW:
        return Outcome::Draw;
    case RES_WHITE_DRAWS_BLACK_LOSES:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        return white ? Outcome::Draw : Outcome::Loss;
    case RES_WHITE_LOSES_BLACK_DRAWS:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        return white ? Outcome::Loss : Outcome::Draw;
    default: // 0-0 and its forfeit form: both lose
        return Outcome::Loss;
    }
}

// The catalogue letters may be any text; only ASCII letters change case.
std::string upper(const std::string& s)
{
    return upperAscii(s);
}

std::string lower(const std::string& s)
{
    return lowerAscii(s);
}

} // namespace

// colbalance is the plain difference, white minus black, while recbalance is a signed run that
// restarts at 1 or -1 when the colour changes. From zero, white, white, black gives colbalance 1,
// 2, 1 and recbalance 1, 2, -1. The games must therefore come in playing order: recbalance depends
// on it, colbalance does not.
void Player::adjustColorBalances(Colour color)
{
    if (color == Colour::White) {
        ++colbalance;
        recbalance = recbalance < 0 ? 1 : recbalance + 1;
    } else if (color == Colour::Black) {
        --colbalance;
        recbalance = recbalance > 0 ? -1 : recbalance - 1;
    }
}

void Player::adjustColorCounts(Colour color, int res)
{
    if ((color != Colour::White && color != Colour::Black) || res <= RES_NONE || res > RES_ADJOURNED)
        return;
    const bool white = color == Colour::White;
    ++(white ? whiteGames : blackGames);
    // The game total of the colour is already raised here, so whiteGames can exceed whiteWins +
    // whiteDraws + whiteLosses, and likewise for black.
    if (res == RES_ADJOURNED)
        return;
    switch (outcome(res, white)) {
    case Outcome::Win:
        ++(white ? whiteWins : blackWins);
        break;
    case Outcome::Draw:
        ++(white ? whiteDraws : blackDraws);
        break;
    case Outcome::Loss:
        ++(white ? whiteLosses : blackLosses);
        break;
    }
}

// The tests run from the strongest claim to the weakest and the first match decides, so their
// order matters. With both limits at 3, colbalance 1 and recbalance 1 give -2; colbalance 0 after
// a last game as black (recbalance -1) gives 1.
int Player::wantColor(const PairingView*) const
{
    const CompetitionView& c = comp();
    if (colbalance >= c.maxcoldif)
        return -4;
    if (colbalance <= -c.maxcoldif)
        return 4;
    if (recbalance >= c.maxsamecolor)
        return -3;
    if (recbalance <= -c.maxsamecolor)
        return 3;
    if (colbalance > 0)
        return -2;
    if (colbalance < 0)
        return 2;
    if (!c.ignoreMildColorPrefs) {
        if (recbalance > 0)
            return -1;
        if (recbalance < 0)
            return 1;
    }
    return 0;
}

int Player::dueColor(const PairingView* pt) const
{
    const int w = wantColor(pt);
    return w > 0 ? 1 : w < 0 ? -1 : 0;
}

bool Player::canWhite() const
{
    if (canColorBreak())
        return true;
    const CompetitionView& c = comp();
    // Strictly below the limits, because one more white game adds 1 to colbalance: with maxcoldif
    // 2 a player at 1 may still get white and reach 2, a player at 2 may not. canBlack mirrors
    // this with negative bounds.
    return colbalance < c.maxcoldif && recbalance < c.maxsamecolor;
}

bool Player::canBlack() const
{
    if (canColorBreak())
        return true;
    const CompetitionView& c = comp();
    return colbalance > -c.maxcoldif && recbalance > -c.maxsamecolor;
}

bool Player::canColorBreak() const
{
    const PairingView* pt = cgrp.ptref;
    // Without a running pairing the limits hold. With tgtrounds 9, pairinground() 7 gives 8 < 9
    // and returns false, while 8 and higher go on to the rules of the system.
    if (!pt || pt->pairinground() + 1 < cgrp.tgtrounds)
        return false;
    const CompetitionView& c = comp();
    // For this system the one option decides; neither the score nor colBreak is looked at.
    if (c.pairingsyst == SYSTEM_AMALFI)
        return !c.amalfiForceColorRules;
    const SwissVariant v = c.swsvariant;
    if (c.pairingsyst != SYSTEM_SWISS || c.forceApplyColBal
        || !isOneOf(v, { SWISS_DUTCH, SWISS_BUCHHOLZ, SWISS_LIM, SWISS_BURSTEIN }))
        return false;
    // Half of what winning each of pairinground() rounds would bring: 8 rounds with winscore 1
    // give 4. A barescore of exactly 4 then fails colBreak 1 and passes colBreak 2; colBreak 3
    // ignores the score.
    const double half = pt->pairinground() * c.rankingScores.winscore / 2;
    switch (c.colBreak) {
    case 1:
        return theTools.cmp(barescore, half, -4, false) > 0;
    case 2:
        return theTools.cmp(barescore, half, -4, false) >= 0;
    case 3:
        return true;
    default:
        return false;
    }
}

bool Player::isUpFloat() const
{
    return cgrp.ptref && cgrp.ptref->floatType(index) == 1;
}

bool Player::isDownFloat() const
{
    return cgrp.ptref && cgrp.ptref->floatType(index) == 2;
}

int Player::floats() const
{
    return upfloats - downfloats;
}

// Parentheses with lower case mark a mild wish, upper case an uneven balance, and "!" a colour
// limit that has been reached.
std::string Player::pairstat(const PairingView* pt) const
{
    const std::string& w = txt(TXT_SYM_WHITE);
    const std::string& b = txt(TXT_SYM_BLACK);
    std::string s;
    switch (wantColor(pt)) {
    case 0:
        s = ".";
        break;
    case 1:
        s = "(" + lower(w) + ")";
        break;
    case 2:
        s = upper(w);
        break;
    case 3:
    case 4:
        s = upper(w) + "!";
        break;
    case -1:
        s = "(" + lower(b) + ")";
        break;
    case -2:
        s = upper(b);
        break;
    case -3:
    case -4:
        s = upper(b) + "!";
        break;
    default:
        s = "?";
        break;
    }
    const std::string& up = txt(TXT_FLOAT_UP);
    const std::string& down = txt(TXT_FLOAT_DOWN);
    // Upper-case letters are added before lower-case ones, and up before down within each case. A
    // floatmask of 0x84 thus gives the upper-case up text followed by the lower-case down text.
    if (floatmask & 0x80)
        s += upper(up);
    if (floatmask & 0x08)
        s += upper(down);
    if (floatmask & 0x40)
        s += lower(up);
    if (floatmask & 0x04)
        s += lower(down);
    // pt may be null: wantColor ignores it, and this test checks it before use.
    if (pt && !pt->canBye(index) && pt->nravail() % 2 != 0)
        s += "-";
    return s;
}

std::string Player::floatInfo(int rd) const
{
    const std::string up = upper(txt(TXT_FLOAT_UP));
    const std::string down = upper(txt(TXT_FLOAT_DOWN));
    std::string s;
    // With lastDownFloat 4, round 5 shows "-1" and round 6 "-2" after the down text; later rounds
    // show nothing for that float.
    if (rd == lastDownFloat + 1)
        s += down + "-1 ";
    if (rd == lastDownFloat + 2)
        s += down + "-2 ";
    if (rd == lastUpFloat + 1)
        s += up + "-1 ";
    if (rd == lastUpFloat + 2)
        s += up + "-2 ";
    if (!upfloatAble)
        s += "-" + up + " ";
    if (!downfloatAble)
        s += "-" + down + " ";
    // Each piece ends in a blank to separate it from the next, so the last one is cut off here.
    return trimmed(s);
}
