#pragma once

// The name row of a record window with the name order Last-First (5), as
// the player and team-member windows share it: the family name edit has the
// focus and stands left of the first-name edit at the same width, the
// prefix is hidden; family and first are typed into them, Tab moving from
// one to the other and Return storing. t.edit(name) gives a line edit of
// the window of Form.

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

template <class Form, class Fixture> void typeLastFirstNameRow(const Fixture& t, const char* family, const char* first)
{
    QLineEdit* fam = t.edit(Form::FamName);
    QLineEdit* firstEdit = t.edit(Form::FirstName);
    EXPECT_TRUE(fam->hasFocus());
    EXPECT_FALSE(t.edit(Form::Prefix)->isVisible());
    EXPECT_LT(fam->x(), firstEdit->x());
    EXPECT_EQ(fam->width(), firstEdit->width());

    QTest::keyClicks(fam, family);
    QTest::keyClick(fam, Qt::Key_Tab);
    EXPECT_TRUE(firstEdit->hasFocus()) << "the tab order follows the row";
    QTest::keyClicks(firstEdit, first);
    QTest::keyClick(firstEdit, Qt::Key_Return);
}
