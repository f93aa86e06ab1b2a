/*
 * Checks when ProgressForm asks to be repainted, against a clock the tests move by hand: a first
 * report after setTarget() repaints, a later one only when over 250 ms have passed since the last
 * repaint. The fixture's report() acts as the window, calling repainted() after each true answer.
 */
#include "shell/progressform.h"

#include <gtest/gtest.h>

namespace progressform_test {

struct ProgressFormTest : ::testing::Test
{
    int64_t clock = 5000;
    ProgressForm form { [this] { return clock; } };

    // What the window does after each report.
    bool report(const std::string& msg, int pos)
    {
        const bool now = form.updateForm(msg, pos);
        if (now)
            form.repainted();
        return now;
    }
};

TEST_F(ProgressFormTest, AThousandReportsWithinATenthOfASecondRepaintOnlyTheOneSetTargetForces)
{
    form.start(true);
    form.setTarget(1000);
    EXPECT_TRUE(report("", 0));
    int repaints = 0;
    for (int i = 1; i <= 1000; ++i) {
        // One millisecond per ten reports makes 100 in all, well below the limit.
        if (i % 10 == 0)
            ++clock; // 100 ms over the thousand reports
        repaints += report("step", i);
    }
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(form.position(), 1000);
    EXPECT_EQ(form.message(), "step");
    EXPECT_EQ(form.counterText(), "1000/1000");
}

TEST_F(ProgressFormTest, AReportRepaintsOnceMoreThanAQuarterSecondHasPassed)
{
    form.setTarget(10);
    EXPECT_TRUE(report("", 0));
    // The limit is exclusive: 250 ms is still too early, 251 is enough.
    clock += 250;
    EXPECT_FALSE(report("", 1));
    clock += 1;
    EXPECT_TRUE(report("", 2));
    EXPECT_FALSE(report("", 3));
}

TEST_F(ProgressFormTest, ARunStartsUncancelledAtZeroOfOne)
{
    form.cancelled = true;
    form.start(false);
    form.setTarget(1);
    report("", 0);
    EXPECT_FALSE(form.cancelled);
    EXPECT_FALSE(form.modalState);
    EXPECT_EQ(form.counterText(), "0/1");
}

} // namespace progressform_test
