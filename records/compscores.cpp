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
    Field field;
};

using C = CompScores;

// The children of the element, in the order the file holds them.
const ScoreElement ELEMENTS[] = {
    { "WinSc", &C::winscore },
    { "DrawSc", &C::drawscore },
    { "LossSc", &C::lossscore },
    { "DrawPlSc", &C::drawPlusScore },
    { "DrawMnSc", &C::drawMinusScore },
    { "ForfWinSc", &C::forfwinscore },
    { "ForfDrawSc", &C::forfdrawscore },
    { "ForfLossSc", &C::forflossscore },
    { "ForfScores", &C::forfscores },
    { "AdjournedSc", &C::adjournedscore },
    { "PresenceSc", &C::presenceScore },
    { "AClubSc", &C::aclubscore },
    { "AClubOthSc", &C::aclubotherscore },
    { "AMsgSc", &C::amsgscore },
    { "AMsg2Sc", &C::amsg2score },
    { "ANoMsgSc", &C::anomsgscore },
    { "ByeSc", &C::byescore },
    { "Other1Sc", &C::other1score },
    { "Other2Sc", &C::other2score },
    { "Other3Sc", &C::other3score },
    { "Other4Sc", &C::other4score },
    { "Other5Sc", &C::other5Score },
    { "AClubMin", &C::aclubmin },
    { "AClubOthMin", &C::aclubothermin },
    { "AMsgMin", &C::amsgmin },
    { "AMsg2Min", &C::amsg2min },
    { "ANoMsgMin", &C::anomsgmin },
    { "ByeMin", &C::byemin },
    { "Other1Min", &C::other1min },
    { "Other2Min", &C::other2min },
    { "Other3Min", &C::other3min },
    { "Other4Min", &C::other4min },
    { "Other5Min", &C::other5min },
    { "AClubMax", &C::aclubmax },
    { "AClubOthMax", &C::aclubothermax },
    { "AMsgMax", &C::amsgmax },
    { "AMsg2Max", &C::amsg2max },
    { "ANoMsgMax", &C::anomsgmax },
    { "ByeMax", &C::byemax },
    { "Other1Max", &C::other1max },
    { "Other2Max", &C::other2max },
    { "Other3Max", &C::other3max },
    { "Other4Max", &C::other4max },
    { "Other5Max", &C::other5max },
    { "MaxNrAbs", &C::maxnrabs },
    { "MaxPercAbs", &C::maxpercabs },
    { "AMsgAdj", &C::amsgadj },
};

constexpr int EPS = -5; // the tolerance 0.00001 of theTools.cmp

bool same(double a, double b)
{
    return theTools.cmp(a, b, EPS, false) == 0;
}

// a >= b, failing only when a lies at least the tolerance below b.
bool atLeast(double a, double b)
{
    return theTools.cmp(a, b, EPS, false) >= 0;
}

bool oneDecimal(double v)
{
    return same(v, theTools.roundval(v, true, 1));
}

} // namespace

double CompScores::fwinsc() const
{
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
    return same(winscore, 1) && same(drawscore, 0.5) && same(lossscore, 0) && same(forfwinscore, winscore)
        && same(forfdrawscore, drawscore) && same(forflossscore, lossscore) && same(byescore, 1);
}

bool CompScores::FideScorePattern() const
{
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
        if (auto r = std::get_if<double C::*>(&e.field))
            x.writeRealTag(e.name, this->**r);
        else if (auto i = std::get_if<int C::*>(&e.field))
            x.writeIntTag(e.name, this->**i);
        else
            x.writeBoolTag(e.name, this->*std::get<bool C::*>(e.field));
    }
    x.writetagend();
}

void CompScores::readCompScores(XmlReader& x)
{
    readElement(x, [&] { return readCompScore(x); });
}

bool CompScores::readCompScore(XmlReader& x)
{
    for (const ScoreElement& e : ELEMENTS) {
        if (!x.isval(e.name))
            continue;
        if (auto r = std::get_if<double C::*>(&e.field))
            x.getRealTag(this->**r);
        else if (auto i = std::get_if<int C::*>(&e.field))
            x.getIntTag(this->**i);
        else
            x.getBoolTag(this->*std::get<bool C::*>(e.field));
        return true;
    }
    return false;
}
