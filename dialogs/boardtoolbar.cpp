/*
 * Steps to the next board if the setting allows, staying on the last one.
 */
#include "dialogs/boardtoolbar.h"

#include "foundation/settings.h"

int boardAfterResultKey(int idx, int count)
{
    return theSettings->autoMoveDown && idx + 1 < count ? idx + 1 : idx;
}
