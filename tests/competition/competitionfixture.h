#pragma once

// The fixture of the competition tests.

#include "competition/competition.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "tests/foundation/testapp.h"

// The process-wide objects of a run, and the clock pinned so that the dates
// of two objects made one after the other agree. The text tables are put
// back as a run starts them.
struct CompetitionTest : AppTest
{
    CompetitionTest()
    {
        pinClockForTests(encodeDate(2024, 5, 17) + encodeTime(10, 30, 0));
    }
    ~CompetitionTest() override
    {
        pinClockForTests(0);
        loadDefaultTexts();
        fillEnumNames();
    }
};

inline CompetitionDefaults outsideDefaults()
{
    CompetitionDefaults d;
    d.fideMode = true;
    d.barcodenr = 3;
    d.otherLabels = { "Ill", "Exam", "Travel", "Duty", "Other" };
    return d;
}
