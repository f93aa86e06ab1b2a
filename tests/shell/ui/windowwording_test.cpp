// What the windows say, as the user opens them from the menus: no window
// shows a name of the code (a caption, a button or a label such as
// "PurgeBtn" or "BarcodeResultForm"), none is untitled, no row of buttons
// offers the same command twice; every caption, label and list header is
// there and whole, and the window is wide enough for its title.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/enabling.h"
#include "shell/listsource.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/application.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/splashwindow.h"
#include "shell/ui/tipswindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace windowwording_test {

// A name of the code: one word joined of capitalised parts ("PurgeBtn",
// "TipsForm"), or one ending in a part the code gives its objects' names.
bool looksInternal(const QString& text)
{
    static const QRegularExpression camel(QStringLiteral("^[A-Z][a-z0-9]+([A-Z][a-z0-9]*)+$"));
    static const QRegularExpression suffix(QStringLiteral("(Btn|Lbl|Form|Tab)\\d*$"));
    const QString t = QString(text).remove('&').trimmed();
    return camel.match(t).hasMatch() || suffix.match(t).hasMatch();
}

QString plain(const QString& caption)
{
    return QString(caption).remove('&').trimmed();
}

// The width a window manager's title bar needs for the whole title: the
// title in bold, as window managers draw it, in a title font up to the 10
// points desktops commonly set, beside the bar's icon, its three buttons and
// the spaces between them, each about as wide as the bar is high (openbox
// with a 10 point bold title font shortens "Quick absence form" in a window
// 10 pixels narrower; windowtitle_test checks it under openbox).
int titleBarWidth(const QWidget& w)
{
    QFont bold = w.font();
    bold.setBold(true);
    bold.setPointSizeF(std::max(bold.pointSizeF(), 10.0));
    const QFontMetrics title(bold);
    return title.horizontalAdvance(w.windowTitle())
        + 5 * std::max(w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w), 2 * title.height());
}

// What is wrong with the texts of window w as it stands.
std::vector<std::string> wordingFaults(QWidget& w)
{
    std::vector<std::string> faults;
    const auto shown = [&](const QWidget* c) { return c->isVisibleTo(&w) && c->window() == &w; };
    const QString title = w.windowTitle();
    if (title.trimmed().isEmpty())
        faults.push_back("no title");
    else if (looksInternal(title))
        faults.push_back("title " + title.toStdString());
    if (w.width() < titleBarWidth(w))
        faults.push_back("too narrow for its title " + title.toStdString());
    std::map<QWidget*, std::vector<QString>> rows; // the captions of each parent's buttons
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->text().isEmpty())
            continue;
        if (looksInternal(b->text()))
            faults.push_back("button " + b->text().toStdString());
        if (b->width() < b->fontMetrics().horizontalAdvance(plain(b->text())) + 6)
            faults.push_back("cut button " + b->text().toStdString());
        rows[b->parentWidget()].push_back(plain(b->text()));
    }
    for (auto& [parent, captions] : rows) {
        std::sort(captions.begin(), captions.end());
        for (size_t i = 1; i < captions.size(); ++i)
            if (captions[i] == captions[i - 1])
                faults.push_back("two buttons " + captions[i].toStdString());
    }
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (!shown(l) || l->text().isEmpty())
            continue;
        if (looksInternal(l->text()))
            faults.push_back("label " + l->text().toStdString());
        if (!l->wordWrap() && l->width() < l->sizeHint().width())
            faults.push_back("cut label " + l->text().toStdString());
    }
    for (QTreeView* v : w.findChildren<QTreeView*>()) {
        if (!shown(v) || v->isHeaderHidden())
            continue;
        const QHeaderView* h = v->header();
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
                continue;
            const QString text = v->model()->headerData(c, Qt::Horizontal).toString();
            const std::string where = v->objectName().toStdString() + " column " + std::to_string(c);
            if (text.trimmed().isEmpty())
                faults.push_back(where + " has no header");
            else if (h->sectionSize(c) < h->sectionSizeHint(c))
                faults.push_back(where + " cuts its header " + text.toStdString());
        }
    }
    return faults;
}

struct WindowWordingTest : WindowedRunTest
{
    std::unique_ptr<WindowedProgram> p = program({});

    WindowWordingTest()
    {
        Competition& c = p->commands().current();
        generate::competition(c, 12, 2, 5);
        CompGroup& g = *c.groups.front();
        generate::addRound(g); // the third, not paired yet
        c.markSaved();
        g.addPlayerProhibited();
        p->start();
        p->commands().refresh(RefreshMode::Full);
        p->mainWindow().form().enableComponents();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p->mainWindow()));
    }
    ~WindowWordingTest() override
    {
        p->commands().current().markSaved();
    }
    QAction* action(const char* name)
    {
        QAction* a = p->mainWindow().findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }
    // Triggers the menu item; answers the faults of the window it opened
    // modally, which is then closed.
    std::vector<std::string> faultsOf(const char* item, std::string* title = nullptr, int round = -1)
    {
        if (round >= 0) {
            p->commands().selectround(round);
            p->mainWindow().form().enableComponents();
        }
        std::vector<std::string> faults { "no window opened" };
        QTimer::singleShot(50, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Every tab page in turn, each with its own lists.
            faults = wordingFaults(*w);
            for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    for (std::string& fault : wordingFaults(*w))
                        if (std::find(faults.begin(), faults.end(), fault) == faults.end())
                            faults.push_back(fault);
                }
            if (title)
                *title = w->windowTitle().toStdString();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        if (QAction* a = action(item))
            a->trigger();
        return faults;
    }
};

// Each case names the menu item and the title its window has; every
// window's texts pass the same checks.
TEST_F(WindowWordingTest, TheWindowsShowNoNameOfTheCodeAndEveryTextWhole)
{
    const struct
    {
        const char* item;
        const char* title;
        int round = -1; // the round selected first (0 the first, -1 as it is)
    } cases[] = {
        { "Venues1", "Venues" },
        { "BarCodeResults", "Enter barcode results" },
        { "Prohibitedpairings1", "Prohibited pairings" },
        { "Modifyallratings1", "Modify all ratings in group" },
        { "mnAcceleration", "Acceleration rules" },
        { "mnQuickAbsEntry", "Quick absence form", 2 },
        { "ImportPlayerData", nullptr },
        { "Preferences1", nullptr },
        { "RatingRules1", nullptr },
        { "Diagram1", nullptr, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        std::string title;
        EXPECT_EQ(faultsOf(c.item, &title, c.round), std::vector<std::string> {});
        if (c.title) {
            EXPECT_EQ(title, c.title);
        }
    }
}

TEST_F(WindowWordingTest, TheAbsencesListHeadsEveryColumn)
{
    Competition& c = p->commands().current();
    Plround& r = *c.groups.front()->round(1);
    generate::addAbsence(r, 0, ABS_EXTERN);
    p->commands().selectround(1);
    p->commands().refresh(RefreshMode::Full);
    p->mainWindow().tabs()->setCurrentIndex(TAB_ABSENCES);
    TListViewEx* list = p->mainWindow().lists().list(MainList::Absences);
    ASSERT_TRUE(list);
    const QHeaderView* h = list->header();
    for (int col = 0; col < h->count(); ++col) {
        if (!h->isSectionHidden(col)) {
            EXPECT_FALSE(list->model()->headerData(col, Qt::Horizontal).toString().trimmed().isEmpty()) << col;
        }
    }
}

// The splash window tells how far start-up has come; the tips window, made
// after it at the main window's first paint, leaves it alone.
TEST_F(WindowWordingTest, TheSplashStatusKeepsTheStartAfterTheTipsWindowIsMade)
{
    EXPECT_EQ(p->splash().statusLine(), "Starting.....");
    (void)p->tips();
    EXPECT_EQ(p->splash().statusLine(), "Starting.....");
}

} // namespace windowwording_test
