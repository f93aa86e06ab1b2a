// The small dialogs open at the size their contents need: every label,
// choice, button, list row and column and grid cell of the pairing numbers,
// the quick absences, the result submission and the round-robin grid fits
// the room it has when the dialog opens, also with the interface scale
// enlarging the font, and each dialog can be enlarged. Under a real X server
// (Xvfb) each is kept as a screenshot beside the tests.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/groupreportwindow.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "dialogs/ui/roundrobinentrywindow.h"
#include "forms/ui/listviewex.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/reports/federationfixture.h"
#include "tests/xserver.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dialogsizes_test {

// The run under Xvfb names the folder the screenshots go to.
constexpr const char* kShotsVariable = "OVRANDO_TEST_DIALOG_SHOTS";

std::string nameOf(const QWidget* w)
{
    const QString name = w->objectName();
    return (name.isEmpty() ? QString(w->metaObject()->className()) : name).toStdString();
}

// What of the dialog's visible parts does not fit the room it has: a label,
// a button or a box narrower than its text, an item of a choice wider than
// the choice's field, a list column narrower than its header or cells, a
// list or grid that hides columns or (up to the rows a list shows at most)
// rows, a grid cell that cuts its text.
std::vector<std::string> cutParts(QWidget& dialog)
{
    std::vector<std::string> cut;
    const auto visible = [&](const QWidget* w) { return w->isVisibleTo(&dialog) && w->window() == &dialog; };
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (visible(l) && !l->text().isEmpty() && !l->wordWrap() && l->width() < l->sizeHint().width())
            cut.push_back("label " + l->text().toStdString());
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (visible(b) && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            cut.push_back("button " + b->text().toStdString());
    for (QComboBox* c : dialog.findChildren<QComboBox*>()) {
        if (!visible(c))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.rect = c->rect();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > field.width())
                cut.push_back(nameOf(c) + " item " + c->itemText(i).toStdString());
    }
    for (TListViewEx* l : dialog.findChildren<TListViewEx*>()) {
        if (!visible(l))
            continue;
        const QAbstractItemModel& m = *l->model();
        for (int c = 0; c < m.columnCount() && !l->isHeaderHidden(); ++c) {
            int widest = l->header()->sectionSizeHint(c);
            for (int r = 0; r < m.rowCount(); ++r)
                widest = std::max(widest, l->fontMetrics().horizontalAdvance(m.index(r, c).data().toString()) + 6);
            if (l->columnWidth(c) < widest)
                cut.push_back(nameOf(l) + " column " + std::to_string(c));
        }
        if (l->header()->length() > l->viewport()->width())
            cut.push_back(nameOf(l) + " hides columns");
        const int rows = std::min(l->model()->rowCount(), TListViewEx::kMostShownRows);
        if (rows > 0 && l->visualRect(l->model()->index(rows - 1, 0)).bottom() >= l->viewport()->height())
            cut.push_back(nameOf(l) + " shows fewer than " + std::to_string(rows) + " rows");
    }
    for (QTableWidget* t : dialog.findChildren<QTableWidget*>()) {
        if (!visible(t))
            continue;
        const QFontMetrics fm(t->font());
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* item = t->item(r, c))
                    if (fm.horizontalAdvance(item->text()) + 4 > t->columnWidth(c) || fm.height() > t->rowHeight(r))
                        cut.push_back(nameOf(t) + " cell " + item->text().toStdString());
        if (t->horizontalHeader()->length() > t->viewport()->width()
            || t->verticalHeader()->length() > t->viewport()->height())
            cut.push_back(nameOf(t) + " hides cells");
    }
    return cut;
}

// Checks the dialog as it opened; under Xvfb keeps its picture as
// <name>.png.
void checkOpened(QWidget& dialog, const char* name)
{
    EXPECT_EQ(cutParts(dialog), std::vector<std::string> {}) << name;
    EXPECT_GT(dialog.maximumWidth(), dialog.width()) << name << " cannot be widened";
    EXPECT_GT(dialog.maximumHeight(), dialog.height()) << name << " cannot be made higher";
    if (const char* folder = std::getenv(kShotsVariable)) {
        QTest::qWait(100);
        const QString file = QString::fromLocal8Bit(folder) + "/" + name + ".png";
        EXPECT_TRUE(dialog.grab().toImage().save(file)) << file.toStdString();
    }
}

// Runs `open` (which shows a dialog modally); once dialog stands it is
// checked and closed.
void whenOpened(QDialog& dialog, const char* name, const std::function<void()>& open)
{
    bool checked = false;
    QTimer::singleShot(0, &dialog, [&] {
        checked = dialog.isVisible();
        if (checked)
            checkOpened(dialog, name);
        dialog.done(QDialog::Rejected);
    });
    open();
    EXPECT_TRUE(checked) << name << " did not open";
}

// A round-robin group of n players with long names and four-figure ratings,
// two rounds played.
void fill(Competition& comp, int n)
{
    CompGroup& g = *comp.groups.front();
    const char* const names[]
        = { "Wolfeschlegelsteinhausen", "Ødegaard-Sørensen", "van der Westhuizen", "Papadimitriou", "Nakamura" };
    for (int i = 0; i < n; ++i) {
        Player& p = generate::addPlayer(g);
        p.famName = names[i % 5];
        p.firstName = i % 2 ? "Hubert Blaine" : "Maximiliane";
        p.initrating = 2105 + 37 * i;
    }
    comp.pairingsyst = SYSTEM_ROBIN;
    comp.selection.groupItem = 0;
    g.tgtrounds = n;
    for (int rd = 0; rd < 2; ++rd) {
        Plround& r = generate::addRound(g);
        for (int k = 0; k < n / 2; ++k)
            generate::addGame(r, (k + rd) % n, (n - 1 - k + rd) % n, k % 2 ? RES_DRAW : RES_WHITE_WINS);
    }
    comp.markSaved();
}

// Fifteen players for the lists; the grid of eight fits a small screen
// also at 150 percent.
struct DialogSizeTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    Competition robin;

    DialogSizeTest()
    {
        fill(comp, 15);
        fill(robin, 8);
    }
};

TEST_F(DialogSizeTest, PairingNumbersShowEveryRowAndColumn)
{
    PairingNumberWindow w;
    whenOpened(w, "pairingnumbers", [&] { w.run(comp); });
}

TEST_F(DialogSizeTest, QuickAbsencesShowTheWholeNames)
{
    QuickAbsenceWindow w;
    whenOpened(w, "quickabsences", [&] { w.runAbsences(g, *g.round(1)); });
}

TEST_F(DialogSizeTest, TheRoundRobinGridShowsItsListsLabelledAndEveryCell)
{
    RoundRobinEntryWindow w;
    whenOpened(w, "roundrobingrid", [&] { w.run(robin); });
    for (const char* label : { "Round:", "Pool:", "Phase:" }) {
        bool found = false;
        for (QLabel* l : w.findChildren<QLabel*>())
            found = found || l->text() == label;
        EXPECT_TRUE(found) << label;
    }
}

// The interface scale enlarges the font; the grid's cells grow with it.
TEST_F(DialogSizeTest, TheRoundRobinGridFollowsTheInterfaceScale)
{
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    {
        RoundRobinEntryWindow w;
        whenOpened(w, "roundrobingrid-150", [&] { w.run(robin); });
    }
    QApplication::setFont(before);
}

// The federation files' competition, its group A selected.
struct ResultSubmissionSizeTest : FederationTest
{
    QApplication& qt = testApplication();
};

TEST_F(ResultSubmissionSizeTest, EveryChoiceShowsWhole)
{
    GroupReportWindow w;
    w.form().dispatch = [](int, int, const std::vector<int>&) { return true; };
    whenOpened(w, "resultsubmission", [&] { w.run(comp); });
}

TEST(DialogSizes, UnderAnXServerEachIsDrawnWhole)
{
    if (std::getenv(kShotsVariable))
        GTEST_SKIP() << "the run under the X server itself";
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "no Xvfb";
    (void)testApplication();
    XServer server;
    ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
    const QString folder = QString(OVRANDO_TEST_ARTIFACTS);
    const QStringList shots = { "pairingnumbers.png", "quickabsences.png", "roundrobingrid.png",
        "roundrobingrid-150.png", "resultsubmission.png" };
    for (const QString& shot : shots)
        QFile::remove(folder + "/" + shot);
    std::string out;
    EXPECT_EQ(server.runTest("DialogSizeTest.*:ResultSubmissionSizeTest.*", { { kShotsVariable, folder } }, out), 0)
        << out;
    for (const QString& shot : shots)
        EXPECT_FALSE(QImage(folder + "/" + shot).isNull()) << shot.toStdString();
}

} // namespace dialogsizes_test
