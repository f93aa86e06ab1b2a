// The mark of a change is set, cleared and put back only through its
// functions, so that every writer can be found by name.
#include "records/competitionview.h"

void rightMarks(CompetitionView& c)
{
    const bool was = c.changed();
    c.markChanged();
    c.markSaved();
    c.restoreMark(was);
}

void wrongMarks(CompetitionView& c)
{
    (void)c;
#ifdef FAIL_ASSIGN
    c.changed = true;
#endif
#ifdef FAIL_READ_AS_FIELD
    if (c.changed)
        c.markSaved();
#endif
#ifdef FAIL_PRIVATE_FIELD
    c.m_changed = false;
#endif
}
