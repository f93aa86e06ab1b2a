/*
 * Holds the logic of a scoring table: which score a result earns, whether the table matches
 * certain patterns, and how it is written to and read from XML. One list pairs each element name
 * with a pointer to its member, and both writing and reading walk that list, so a score added
 * there is handled in both directions. Score comparisons go through theTools.cmp with a tolerance,
 * because decimal fractions such as 0.1 have no exact binary form.
 */
#include "records/compscores.h"

#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

#include <variant>

namespace {

using Field = std::variant<double CompScores::*, int CompScores::*, bool CompScores::*>;

struct ScoreElement
{
    const char* name;
    // A pointer to a member, not a value: it is applied to whichever CompScores is being written
    // or read, and its type selects the matching XML call.
    Field field;
};

using CS = CompScores;

// The children of the element, in the order the file holds them.
const ScoreElement ELEMENTS[] = {
    { "WinSc", &CS::winscore },
    { "DrawSc", &CS::drawscore },
    { "LossSc", &CS::lossscore },
    { "DrawPlSc", &CS::drawPlusScore },
    { "DrawMnSc", &CS::drawMinusScore },
    { "ForfWinSc", &CS::forfwinscore },
    { "ForfDrawSc", &CS::forfdrawscore },
    { "ForfLossSc", &CS::forflossscore },
    { "ForfScores", &CS::forfscores },
    { "AdjournedSc", &CS::adjournedscore },
    { "PresenceSc", &CS::presenceScore },
    { "AClubSc", &CS::aclubscore },
    { "AClubOthSc", &CS::aclubotherscore },
    { "AMsgSc", &CS::amsgscore },
    { "AMsg2Sc", &CS::amsg2score },
    { "ANoMsgSc", &CS::anomsgscore },
    { "ByeSc", &CS::byescore },
    { "Other1Sc", &CS::other1score },
    { "Other2Sc", &CS::other2score },
    { "Other3Sc", &CS::other3score },
    { "Other4Sc", &CS::other4score },
    { "Other5Sc", &CS::other5Score },
    { "AClubMin", &CS::aclubmin },
    { "AClubOthMin", &CS::aclubothermin },
    { "AMsgMin", &CS::amsgmin },
    { "AMsg2Min", &CS::amsg2min },
    { "ANoMsgMin", &CS::anomsgmin },
    { "ByeMin", &CS::byemin },
    { "Other1Min", &CS::other1min },
    { "Other2Min", &CS::other2min },
    { "Other3Min", &CS::other3min },
    { "Other4Min", &CS::other4min },
    { "Other5Min", &CS::other5min },
    { "AClubMax", &CS::aclubmax },
    { "AClubOthMax", &CS::aclubothermax },
    { "AMsgMax", &CS::amsgmax },
    { "AMsg2Max", &CS::amsg2max },
    { "ANoMsgMax", &CS::anomsgmax },
    { "ByeMax", &CS::byemax },
    { "Other1Max", &CS::other1max },
    { "Other2Max", &CS::other2max },
    { "Other3Max", &CS::other3max },
    { "Other4Max", &CS::other4max },
    { "Other5Max", &CS::other5max },
    { "MaxNrAbs", &CS::maxnrabs },
    { "MaxPercAbs", &CS::maxpercabs },
    { "AMsgAdj", &CS::amsgadj },
};

constexpr int CMP_EPS = -5; // the tolerance 0.00001 of theTools.cmp

bool same(double a, double b)
{
    return theTools.cmp(a, b, CMP_EPS, false) == 0;
}

// a >= b, failing only when a lies at least the tolerance below b.
bool atLeast(double a, double b)
{
    return theTools.cmp(a, b, CMP_EPS, false) >= 0;
}

bool oneDecimal(double v)
{
    // A value passes when rounding to one decimal leaves it unchanged: 0.5 passes and 0.25 does
    // not.
    return same(v, theTools.roundval(v, true, 1));
}

} // namespace

double CompScores::fwinsc() const
{
    // The forfeit fields keep their values while forfscores is off; they are just not used here.
    return forfscores ? forfwinscore : winscore;
}

double CompScores::fdrawsc() const
{
    return forfscores ? forfdrawscore : drawscore;
}

double CompScores::flosssc() const
{
    return forfscores ? forflossscore : lossscore;
}

double CompScores::resultScore(int reason) const
{
    // Reasons 22 to 24 go through the forfeit functions and so follow forfscores, while 17 to 21
    // read their fields directly. A reason not listed earns 0.
    switch (reason) {
    case 17:
        return winscore;
    case 18:
        return drawscore;
    case 19:
        return lossscore;
    case 20:
        return drawPlusScore;
    case 21:
        return drawMinusScore;
    case 22:
        return fwinsc();
    case 23:
        return fdrawsc();
    case 24:
        return flosssc();
    case 25:
    case 26:
    case 27:
        return adjournedscore;
    default:
        return 0;
    }
}

bool CompScores::isDefault() const
{
    // The stored forfeit fields are compared even when forfscores is off. Of the scores for
    // absences only the bye is looked at, so a table with other absence scores or limits can still
    // count as default.
    return same(winscore, 1) && same(drawscore, 0.5) && same(lossscore, 0) && same(forfwinscore, winscore)
        && same(forfdrawscore, drawscore) && same(forflossscore, lossscore) && same(byescore, 1);
}

bool CompScores::FideScorePattern() const
{
    // A win must gain at least as much over a draw as a draw gains over a loss. 1, 0.5, 0 passes
    // with two steps of 0.5, and 3, 1, 0 with steps of 2 and 1, but 1, 0.6, 0 fails because 0.4 is
    // less than 0.6. The forfeit scores follow the same rule with a smallest step of 0.1, whether
    // or not forfscores is on.
    return atLeast(drawscore - lossscore, 0.5) && atLeast(winscore - drawscore, drawscore - lossscore)
        && atLeast(lossscore, 0) && atLeast(forfdrawscore - forflossscore, 0.1)
        && atLeast(forfwinscore - forfdrawscore, forfdrawscore - forflossscore) && atLeast(forflossscore, 0)
        && oneDecimal(winscore) && oneDecimal(drawscore) && oneDecimal(lossscore) && oneDecimal(forfwinscore)
        && oneDecimal(forfdrawscore) && oneDecimal(forflossscore);
}

void CompScores::copyFrom(const CompScores& cs)
{
    *this = cs;
}

void CompScores::writeCompScores(XmlWriter& x, const std::string& scores) const
{
    x.writetagstart(scores);
    for (const ScoreElement& e : ELEMENTS) {
        // get_if returns a pointer to the stored member pointer, hence the double star. The last
        // branch takes whatever is left to be bool, so another type added to Field needs a branch
        // of its own, or std::get throws.
        if (auto r = std::get_if<double CS::*>(&e.field))
            x.writeRealTag(e.name, this->**r);
        else if (auto i = std::get_if<int CS::*>(&e.field))
            x.writeIntTag(e.name, this->**i);
        else
            x.writeBoolTag(e.name, this->*std::get<bool CS::*>(e.field));
    }
    x.writetagend();
}

void CompScores::readCompScores(XmlReader& x)
{
    // Fields whose element does not occur keep the value they had before the call.
    readElement(x, [&] { return readCompScore(x); });
}

bool CompScores::readCompScore(XmlReader& x)
{
    // The whole list is searched for each element, so the order of the elements in the file does
    // not matter.
    for (const ScoreElement& e : ELEMENTS) {
        if (!x.isval(e.name))
            continue;
        if (auto r = std::get_if<double CS::*>(&e.field))
            x.getRealTag(this->**r);
        else if (auto i = std::get_if<int CS::*>(&e.field))
            x.getIntTag(this->**i);
        else
            x.getBoolTag(this->*std::get<bool CS::*>(e.field));
        return true;
    }
    // False tells the caller that the element was not recognised and that nothing was read from it
    // here.
    return false;
}
