#include "competition/extopp.h"

#include "foundation/defaulttexts.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

namespace {

constexpr int EXTSCORETYPES = 3;

} // namespace

ExtOpp::ExtOpp(int idx, int compExtScoreType)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_EXTOPP), idx + 1))
    , extScoreType(compExtScoreType)
{
}

void ExtOpp::writeExtOpponent(XmlWriter& x, int ofs) const
{
    x.writetagstart("ExtOpponent");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writeRealTag("Value", value);
    x.writeRealTag("Score", score);
    x.writeIntTag("Rating", rating);
    x.writeEnumTag("ExtScoreType", extScoreType, EXTSCORETYPES);
    x.writeBoolTag("CountAsGame", countAsGame);
    x.writeBoolTag("CountAsPlay", countAsPlay);
    x.writeBoolTag("AdjColorBalance", adjColorBalance);
    x.writetagend();
}

void ExtOpp::readExtOpponent(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            name = readText(x);
        else if (x.isval("Value"))
            value = x.getReal();
        else if (x.isval("Score"))
            score = x.getReal();
        else if (x.isval("Rating"))
            rating = x.getInt();
        else if (x.isval("ExtScoreType") || x.isval("USENORMALSCORES"))
            x.getEnumTag(extScoreType, EXTSCORETYPES);
        else if (x.isval("CountAsGame"))
            countAsGame = x.getBool();
        else if (x.isval("CountAsPlay"))
            countAsPlay = x.getBool();
        else if (x.isval("AdjColorBalance"))
            adjColorBalance = x.getBool();
        else
            return false;
        return true;
    });
}

double ExtOpp::effRating() const
{
    return rating;
}

double ExtOpp::effTPR() const
{
    return rating;
}
