#include "competition/ranklayout.h"

#include "foundation/defaulttexts.h"

rankLayout::rankLayout(int id)
    : rankid(id)
{
    setDefaultLayout();
}

void rankLayout::clearLayout()
{
    fields.clear();
    nrfields = 0;
    includeGames = false;
    includeAbs = false;
    includeStats = false;
    useOnWebsite = true;
    minimumGames = 0;
    minimumGamesType = 0;
    range = 0;
    rankorder = 0;
    wthRanking.clear();
}

void rankLayout::setDefaultLayout()
{
    clearLayout();
    for (int col : { 0, 1, 44, 49, 50, 51, 2, 47, 48, 32, 33, 65, 66, 67 })
        addField(col);
    name = formatText(txt(TXT_DFLT_LAYOUT), rankid + 1);
}

void rankLayout::addField(int fldtype)
{
    fields.push_back(fldtype);
    nrfields = int(fields.size());
}
