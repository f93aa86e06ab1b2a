#pragma once

// Drives a window of the dialogs' family in a test: shows it on a
// competition, finds its controls by name and clicks them as a user would
// (a check box through its own click, which toggles it whatever the style).

#include "forms/dialogcontrols.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

class Competition;

template <class Window> class WindowDriver
{
public:
    explicit WindowDriver(Window& window)
        : win(window)
    {
    }

    void openOn(Competition& c)
    {
        win.form().init(c);
        win.show();
        win.showStates();
    }
    template <class T> T* control(ControlName n)
    {
        return qobject_cast<T*>(win.control(n));
    }
    void click(ControlName n)
    {
        QWidget* c = win.control(n);
        ASSERT_NE(c, nullptr) << n;
        if (auto* box = qobject_cast<QCheckBox*>(c))
            box->click();
        else
            QTest::mouseClick(c, Qt::LeftButton);
    }

private:
    Window& win;
};
