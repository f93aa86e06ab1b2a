// The window registry: a window made once and set up once, prepared before
// its set-ups; a hook registered in one call filled by install and emptied
// by uninstall; a replaced place given back what install found, replacements
// unwound newest first; the destructor uninstalling before it deletes the
// windows.

#include "forms/ui/windowregistry.h"
#include "tests/qtapplication.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace windowregistry_test {

// The hooks of a pretend command set: two function slots and a pointer slot.
struct Hooks
{
    std::function<int(int)> twice;
    std::function<void()> other;
    int* counter = nullptr;
};

template <int N> struct Tiny : QWidget
{
    explicit Tiny(QWidget* parent)
        : QWidget(parent)
    {
    }
};

struct WindowRegistryTest : ::testing::Test
{
    QApplication& qt = testApplication();
    QWidget parent;
    std::vector<std::string> log;
};

TEST_F(WindowRegistryTest, AWindowIsMadeOncePreparedThenSetUpOnce)
{
    WindowRegistry r(&parent, [this](QWidget&) { log.push_back("prepare"); });
    r.whenMade<Tiny<1>>([&](Tiny<1>& w) {
        log.push_back("first");
        // Asked for from its own set-up: the window being made, not a second.
        EXPECT_EQ(&r.window<Tiny<1>>(), &w);
    });
    r.whenMade<Tiny<1>>([&](Tiny<1>&) { log.push_back("second"); });
    r.whenMade<Tiny<2>>([&](Tiny<2>&) { log.push_back("other window"); });

    Tiny<1>& w = r.window<Tiny<1>>();
    EXPECT_EQ(&r.window<Tiny<1>>(), &w);
    EXPECT_EQ(w.parentWidget(), &parent);
    EXPECT_EQ(r.madeCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string> { "prepare", "first", "second" }));

    // A set-up registered once its window exists runs at once, and only then.
    log.clear();
    r.whenMade<Tiny<1>>([&](Tiny<1>& late) {
        EXPECT_EQ(&late, &w);
        log.push_back("late");
    });
    r.window<Tiny<1>>();
    EXPECT_EQ(log, (std::vector<std::string> { "late" }));
}

TEST_F(WindowRegistryTest, InstallFillsEachRegisteredSlotAndUninstallEmptiesIt)
{
    Hooks hooks;
    int count = 0;
    bool untouched = false;
    hooks.other = [&untouched] { untouched = true; };
    WindowRegistry r(&parent);
    r.hook(hooks, &Hooks::twice, [](int x) { return 2 * x; });
    r.hook(hooks, &Hooks::counter, &count);
    EXPECT_FALSE(hooks.twice) << "registering installs nothing";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        r.install();
        ASSERT_TRUE(hooks.twice);
        EXPECT_EQ(hooks.twice(21), 42);
        EXPECT_EQ(hooks.counter, &count);
        r.uninstall();
        EXPECT_FALSE(hooks.twice);
        EXPECT_EQ(hooks.counter, nullptr);
    }
    // A slot nobody registered keeps what it held.
    ASSERT_TRUE(hooks.other);
    hooks.other();
    EXPECT_TRUE(untouched);
}

// Replacements of one place are put back in turn: uninstall gives the place
// what the first install found, whatever happened in between.
TEST_F(WindowRegistryTest, UninstallPutsBackWhatAReplacementFound)
{
    int original = 0, ours = 0, ontop = 0;
    struct Case
    {
        const char* name;
        std::function<void(WindowRegistry&, int*&)> steps;
        int* expected;
    };
    const Case cases[] = {
        { "installed once",
            [&](WindowRegistry& r, int*& place) {
                r.replace(place, &ours);
                r.install();
                EXPECT_EQ(place, &ours);
                r.uninstall();
            },
            &original },
        { "installed twice",
            [&](WindowRegistry& r, int*& place) {
                r.replace(place, &ours);
                r.install();
                r.install();
                r.uninstall();
            },
            &original },
        { "two replacements of one place",
            [&](WindowRegistry& r, int*& place) {
                r.replace(place, &ours);
                r.replace(place, &ontop);
                r.install();
                EXPECT_EQ(place, &ontop);
                r.uninstall();
            },
            &original },
        { "never installed",
            [&](WindowRegistry& r, int*& place) {
                r.replace(place, &ours);
                r.uninstall();
            },
            &original },
        { "replaced again by someone else",
            [&](WindowRegistry& r, int*& place) {
                r.replace(place, &ours);
                r.install();
                place = &ontop;
                r.uninstall();
            },
            &ontop },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int* place = &original;
        WindowRegistry r(&parent);
        k.steps(r, place);
        EXPECT_EQ(place, k.expected);
    }
}

TEST_F(WindowRegistryTest, PairsInstallInOrderAndUninstallInReverse)
{
    WindowRegistry r(&parent);
    for (const std::string name : { "a", "b" })
        r.pair([this, name] { log.push_back("+" + name); }, [this, name] { log.push_back("-" + name); });
    r.install();
    r.uninstall();
    EXPECT_EQ(log, (std::vector<std::string> { "+a", "+b", "-b", "-a" }));
}

TEST_F(WindowRegistryTest, TheDestructorUninstallsThenDeletesTheWindowsNewestFirst)
{
    Hooks hooks;
    int original = 0, ours = 0;
    int* place = &original;
    QPointer<QWidget> first, second;
    {
        WindowRegistry r(&parent);
        r.hook(hooks, &Hooks::twice, [](int x) { return 2 * x; });
        r.replace(place, &ours);
        r.install();
        first = &r.window<Tiny<1>>();
        second = &r.window<Tiny<2>>();
        // Each window's end is logged, marked when the hook was still in.
        auto logEnd = [this, &hooks](QWidget* w, std::string name) {
            QObject::connect(w, &QObject::destroyed,
                [this, &hooks, name] { log.push_back(name + (hooks.twice ? " installed" : "")); });
        };
        logEnd(first, "first");
        logEnd(second, "second");
    }
    EXPECT_FALSE(hooks.twice);
    EXPECT_EQ(place, &original);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(log, (std::vector<std::string> { "second", "first" }));
}

} // namespace windowregistry_test
