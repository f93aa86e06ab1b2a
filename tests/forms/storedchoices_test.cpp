// The walker over a dialog's stored positions: the text it writes, a table
// out of order refused, and escaped separators inside a text value.

#include "forms/storedchoices.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace storedchoices_test {

constexpr ControlName List { "List", ControlKind::Choice };
constexpr ControlName Box { "Box", ControlKind::CheckBox };
constexpr ControlName Text { "Text", ControlKind::Edit };

// Gives each test controls that match the table: three items in the list, an empty check box and
// an empty edit.
struct StoredChoicesTest : AppTest
{
    DialogControls controls;
    std::string folder = "/nowhere";
    std::string name = "base";
    // The number of a row must equal its place in the table, counted from 0. An Empty row writes
    // nothing but keeps its place, so the fields after it do not shift.
    const std::vector<StoredPosition> table = {
        { 0, List, StoredKind::Index },
        { 1, Box, StoredKind::Check },
        { 2, {}, StoredKind::Empty },
        { 3, Text, StoredKind::Text },
        { 4, {}, StoredKind::Folder },
        { 5, {}, StoredKind::Name },
    };

    StoredChoicesTest()
    {
        controls.add(List).items = { "a", "b", "c" };
        controls.add(Box);
        controls.add(Text);
    }
};

TEST_F(StoredChoicesTest, WritesEveryPositionAndReadsItBack)
{
    controls[List].index = 2;
    controls[Box].checked = true;
    controls[Text].text = "a~b^c";
    folder = env.root;
    const std::string text = storedChoicesText(controls, table, folder, name);
    // Six fields with five separators, the third one empty. Inside the text '~' becomes ^S, so it
    // does not split the field, and '^' becomes ^E, so a typed "^S" is not mistaken for an escape.
    EXPECT_EQ(text, "2~1~~a^Sb^Ec~" + env.root + "~base");
    DialogControls other;
    other.add(List);
    other.add(Box);
    other.add(Text);
    std::string otherFolder, otherName;
    readStoredChoices(other, table, text, otherFolder, otherName);
    // The list of the second set has no items, so the stored index is taken as it is and not held
    // against them.
    EXPECT_EQ(other.index(List), 2);
    EXPECT_TRUE(other.checked(Box));
    EXPECT_EQ(other.text(Text), "a~b^c");
    EXPECT_EQ(otherFolder, env.root);
    EXPECT_EQ(otherName, "base");
}

TEST_F(StoredChoicesTest, ATableOutOfOrderIsRefused)
{
    // The first table starts at 1 and the second leaves out 1. Both must be refused.
    for (const std::vector<StoredPosition>& wrong : { std::vector<StoredPosition> { { 1, List, StoredKind::Index } },
             std::vector<StoredPosition> { { 0, List, StoredKind::Index }, { 2, Box, StoredKind::Check } } }) {
        EXPECT_THROW(storedChoicesText(controls, wrong, folder, name), std::logic_error);
        // The text has three fields, enough for either table, so the refusal comes from the table
        // and not from a text too short.
        EXPECT_THROW(readStoredChoices(controls, wrong, "1~1~1", folder, name), std::logic_error);
    }
}

TEST_F(StoredChoicesTest, TheTextIsWrittenOnlyWhenItDiffers)
{
    // The result says whether the stored text was replaced; an equal text leaves it alone and
    // gives false.
    std::string stored = "1~0";
    EXPECT_FALSE(storeChoicesText(stored, "1~0"));
    EXPECT_TRUE(storeChoicesText(stored, "1~1"));
    EXPECT_EQ(stored, "1~1");
}

} // namespace storedchoices_test
