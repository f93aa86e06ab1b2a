// The list of open competitions: its limit, removal and replacement keeping
// the indices, the searches, and the order and stops of save all and of the
// shut-down questions.

#include "competition/competitionlist.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Wires the list's callbacks to a log, so a test can compare the exact order of selections and
// saves without writing a file.
struct CompetitionListTest : CompetitionTest
{
    CompetitionList list;
    TDialogForm& dialog = app->consoleDialog();
    std::vector<std::string> events; // "select <name>", "save <name>"

    CompetitionListTest()
    {
        // The save hook reads the name when it is called, so a test makes one save fail by
        // renaming an open competition to "fails".
        list.prepare = [this](Competition& c) {
            c.saveComp = [this](Competition& s) {
                events.push_back("save " + s.name);
                return s.name != "fails";
            };
        };
        list.selectComp = [this](Competition& c) {
            events.push_back("select " + c.name);
            theCompetition = &c;
        };
    }
    ~CompetitionListTest() override
    {
        // This pointer outlives the fixture. It is cleared here, before the list member and its
        // competitions are destroyed, or the next test would start with a dangling pointer.
        theCompetition = nullptr;
    }
    // n competitions named c0, c1, ...; the first is current.
    void open(int n)
    {
        // Numbering restarts at c0 on each call, so a second call repeats names. The last line
        // makes entry 0 of the whole list current, not the first one just added.
        for (int i = 0; i < n; ++i)
            list.addAndSelectComp().name = "c" + std::to_string(i);
        theCompetition = list.competition(0);
    }
};

TEST_F(CompetitionListTest, EightCompetitionsFillTheList)
{
    open(7);
    EXPECT_FALSE(list.isFull());
    open(1);
    EXPECT_TRUE(list.isFull());
    EXPECT_EQ(list.nrCompetitions(), CompetitionList::maxCompetitions);
}

TEST_F(CompetitionListTest, RemovingAndRecreatingKeepIndexEqualToPosition)
{
    open(3);
    // c2 moves from position 2 to 1, and its stored index has to move with it.
    list.removeCompetition(1);
    ASSERT_EQ(list.nrCompetitions(), 2);
    EXPECT_EQ(list.competition(1)->name, "c2");
    EXPECT_EQ(list.competition(1)->index, 1);

    theCompetition = list.competition(1);
    Competition& fresh = list.recreate(1);
    EXPECT_EQ(fresh.index, 1);
    EXPECT_NE(fresh.name, "c2");
    EXPECT_EQ(theCompetition, &fresh) << "the current competition follows its replacement";
    list.removeCompetition(5); // no such entry
    EXPECT_EQ(list.nrCompetitions(), 2);
}

TEST_F(CompetitionListTest, FindFileIgnoresCaseAndNeverSavedHonoursChanges)
{
    open(3);
    list.competition(0)->filename = "/data/Club.ovd";
    list.competition(0)->nameKnown = true;
    // Entry 0 has a known file name, entry 1 is unsaved with changes, entry 2 unsaved without.
    // Passing true therefore finds 1 and passing false finds 2.
    list.competition(1)->markChanged();
    EXPECT_EQ(list.findFile("/DATA/club.OVD"), 0);
    EXPECT_EQ(list.findFile("/data/other.ovd"), -1);
    EXPECT_EQ(list.neverSavedComp(true), 1);
    EXPECT_EQ(list.neverSavedComp(false), 2);
    EXPECT_TRUE(list.dirty());
}

TEST_F(CompetitionListTest, SaveAllStopsSavingAtTheFirstFailureAndSelectsTheCurrentAgain)
{
    open(4);
    list.competition(1)->name = "fails";
    // All but the current c2 are marked changed, so c2 shows up only in the final reselection.
    // After c1 (now "fails") fails, c3 is still selected but no longer saved. The log is not
    // cleared after open(), so opening must log nothing.
    for (int i = 0; i < 4; ++i)
        list.competition(i)->restoreMark(i != 2);
    theCompetition = list.competition(2);
    EXPECT_FALSE(list.saveAllDirty());
    const std::vector<std::string> expected { "select c0", "save c0", "select fails", "save fails", "select c3",
        "select c2" };
    EXPECT_EQ(events, expected);
}

TEST_F(CompetitionListTest, TrySaveAllAsksTheOthersFirstAndStopsOnCancel)
{
    open(3);
    for (int i = 0; i < 3; ++i)
        list.competition(i)->markChanged();
    theCompetition = list.competition(1);
    // Console answers: the default of the save question is Cancel.
    dialog.setNextAnswer(Answer::Save);
    // One answer is queued and c0 uses it. The question for c2 falls back to Cancel, which ends
    // the round before the current c1 is asked and selects c1 again.
    events.clear();
    EXPECT_FALSE(list.trySaveAll());
    const std::vector<std::string> firstCancelled { "select c0", "save c0", "select c2", "select c1" };
    EXPECT_EQ(events, firstCancelled);
    EXPECT_EQ(dialog.lastMessage, "Save \"c2\"?");

    events.clear();
    // The test's save hook leaves the change mark alone, so c0 is asked about again and Cancel
    // stops at once.
    dialog.setNextAnswer(Answer::Cancel);
    EXPECT_FALSE(list.trySaveAll());
    EXPECT_EQ(events, (std::vector<std::string> { "select c0", "select c1" }));
}

} // namespace
