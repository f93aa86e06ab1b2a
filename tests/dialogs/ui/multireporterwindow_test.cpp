// The report batch window offscreen: a key ticks a document's box, which
// the batch takes at once (OK follows), the format row hides with its label
// for the mail, and the ticks stay with the competition after Escape.

#include "dialogs/ui/multireporterwindow.h"
#include "forms/ui/listviewex.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace multireporterwindow_test {

using F = MultiReporterForm;

struct MultiReporterWindowTest : ReportTest
{
    QApplication& app = testApplication();
    RecordingFrontEnd ui;
    MultiReporterWindow w;

    template <class T> T* child(const char* name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // The label of that text.
    QLabel* label(const QString& text)
    {
        // Labels are found by their text, and the first match wins. If none matches, the failure
        // names the text and the caller gets null.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    }
};

TEST_F(MultiReporterWindowTest, SpaceTicksTheCurrentDocumentAndEscapeKeepsIt)
{
    // Set inside the steps and checked at the end, so the test cannot pass when the steps never
    // ran.
    bool shown = false;
    stepsWhileShown(w, [&] {
        shown = true;
        auto* list = child<TListViewEx>("List");
        auto* ok = child<QPushButton>("OKBtn");
        EXPECT_FALSE(ok->isEnabled());
        auto* format = child<QComboBox>("FormatSelect");
        QLabel* formatLabel = label("Format:");
        ASSERT_TRUE(formatLabel);
        EXPECT_FALSE(format->isVisible());
        EXPECT_FALSE(formatLabel->isVisible());
        // Entry 0 is the file destination, as the MRT_FILE check after the run confirms. Choosing
        // it must bring the format row back.
        child<QComboBox>("ReportToSelect")->setCurrentIndex(0);
        EXPECT_TRUE(format->isVisible());
        EXPECT_TRUE(formatLabel->isVisible());
        list->setFocus();
        // Space acts on the current row, so the list needs both the focus and a current index
        // before the key is sent.
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Space);
        const auto& model = *static_cast<QStandardItemModel*>(list->model());
        EXPECT_EQ(model.item(0)->checkState(), Qt::Checked);
        EXPECT_TRUE(ok->isEnabled());
        // The batch has to be read while the window is open, because batch() is null once run has
        // returned.
        EXPECT_EQ(w.form().batch()->countActive(), 1);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    EXPECT_FALSE(w.run(comp, ui, [](const std::string& item) { return item; }));
    ASSERT_TRUE(shown);
    // Escape makes run return false, yet the ticked document is already recorded in the
    // competition.
    EXPECT_EQ(comp.mrepSelection, "GMS0,0");
    EXPECT_EQ(w.form().choices.destination, MRT_FILE);
    EXPECT_EQ(w.form().batch(), nullptr);
    EXPECT_EQ(ui.dialogs, 0);
}

} // namespace multireporterwindow_test
