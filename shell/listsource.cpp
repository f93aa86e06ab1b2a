#include "shell/listsource.h"

int rowToShow(int top, int visible, int idx, int count)
{
    if (idx < 0 || idx >= count)
        return -1;
    const int last = top + visible - 1;
    if (top >= 0 && visible > 0 && idx >= top && idx <= last && last < count)
        return last;
    return idx;
}
