#include "competition/rankorder.h"

#include "foundation/defaulttexts.h"

rankOrder::rankOrder(int id)
    : orderid(id)
{
    setDefaultOrder();
}

void rankOrder::clearOrder()
{
    crits.clear();
    revs.clear();
    nrcrits = 0;
    sgcrits = 1;
    repeatCrits = false;
}

void rankOrder::setDefaultOrder()
{
    clearOrder();
    for (int crit : { 1, 34, 23, 24 })
        addCrit(crit);
    name = formatText(txt(TXT_DFLT_ORDER), orderid + 1);
}

void rankOrder::addCrit(int crit)
{
    crits.push_back(crit);
    revs += '0';
    nrcrits = int(crits.size());
}
