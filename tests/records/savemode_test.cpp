// The named sets of save modes, over every mode and over numbers that are no
// mode (callers that take the number convert it unchecked).

#include "records/savemode.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SaveModeSets, EachSetHoldsItsModesAndNoOther)
{
    struct Case
    {
        SaveMode mode;
        bool fullSave, workState;
    } cases[] = {
        { SaveMode::Normal, true, true },
        { SaveMode::Template, false, false },
        { SaveMode::SettingsImport, false, false },
        { SaveMode::Export, false, false },
        { SaveMode::WebCopy, true, true },
        { SaveMode::SensitiveCopy, true, false },
        { SaveMode::Trf, false, false },
        { SaveMode(4), false, false },
        { SaveMode(-1), false, false },
        { SaveMode(8), false, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("mode " + std::to_string(int(k.mode)));
        EXPECT_EQ(isFullSave(k.mode), k.fullSave);
        EXPECT_EQ(keepsWorkState(k.mode), k.workState);
    }
}

} // namespace
