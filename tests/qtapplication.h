#pragma once

// The one QApplication of a window test program (Qt allows one a process):
// made when a test first needs it, on the headless platform ctest sets, and
// destroyed when all tests have run, before the program ends (at exit Qt's
// own statics may already be gone, and destroying it then crashes). A
// program whose tests make their own application object reuses that one.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline QApplication*& testApplicationSlot()
{
    static QApplication* app = nullptr;
    return app;
}

struct TestApplicationEnvironment : ::testing::Environment
{
    void TearDown() override
    {
        delete testApplicationSlot();
        testApplicationSlot() = nullptr;
    }
};

inline const bool testApplicationTornDown = (::testing::AddGlobalTestEnvironment(new TestApplicationEnvironment), true);

inline QApplication& testApplication()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "ovrando_tests";
    static char* argv[] = { name, nullptr };
    testApplicationSlot() = new QApplication(argc, argv);
    return *testApplicationSlot();
}

// steps run once modal dialog w is shown (at the next turn of the event
// loop that showing it starts); a w still open after them is a failure, and
// it is closed as rejected so that the test goes on.
inline void stepsWhileShown(QDialog& w, std::function<void()> steps)
{
    QTimer::singleShot(0, &w, [&w, steps = std::move(steps)] {
        steps();
        if (w.isVisible()) {
            ADD_FAILURE() << "the window is still open";
            w.done(QDialog::Rejected);
        }
    });
}
