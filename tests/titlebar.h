#pragma once

// What a window manager drew in a window's title bar, for the tests that run
// under one (tests/xserver.h's Desktop): whether the bar shows the whole
// title is told by comparing its ink at the window's own width with its ink
// at a wider one.

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The title bar the window manager drew above w.
inline QImage titleBar(const QWidget& w)
{
    const QRect frame = w.frameGeometry();
    return w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), w.geometry().y() - frame.y()).toImage();
}

// The bright pixels of a title bar's text, its icon and buttons: those of
// the rows that are not bright along most of their length (the bar's
// edges). While the whole title shows, a wider bar has as many; a title the
// manager shortens has fewer.
inline int titleInk(const QImage& bar)
{
    int ink = 0;
    for (int y = 0; y < bar.height(); ++y) {
        int bright = 0;
        for (int x = 0; x < bar.width(); ++x)
            bright += qGray(bar.pixel(x, y)) > 200;
        if (bright < bar.width() / 2)
            ink += bright;
    }
    return ink;
}

// The ink of w's title bar once the manager has drawn it: it draws some
// time after it frames or resizes the window, later on a busy machine, so
// this waits until the bar shows anything and two looks agree.
inline int drawnTitleInk(const QWidget& w)
{
    int ink = 0;
    const bool drawn = QTest::qWaitFor(
        [&] {
            ink = titleInk(titleBar(w));
            return ink > 0;
        },
        5000);
    if (!drawn)
        return 0;
    for (int look = 0; look < 20; ++look) {
        QTest::qWait(150);
        const int again = titleInk(titleBar(w));
        if (again == ink)
            break;
        ink = again;
    }
    return ink;
}

// The ink of the bar of w, which the caller has shown, at its own width and at
// a width 300 pixels more: the same when the whole title shows at its own
// width. Taken once the manager has framed w and made it active (an inactive
// window's bar is drawn in other colours); a picture of the framed window at
// its own width goes to `shot` when that names a file. Both stay -1 when no
// manager framed the window, which fails the test.
struct TitleLooks
{
    int own = -1;
    int wider = -1;
    int width = 0; // w's own width
};

inline TitleLooks lookAtTitle(QWidget& w, const QString& shot = {})
{
    TitleLooks looks;
    if (!QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 5000)) {
        ADD_FAILURE() << "no window manager framed the window";
        return looks;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
    looks.own = drawnTitleInk(w);
    looks.width = w.width();
    if (!shot.isEmpty()) {
        const QRect frame = w.frameGeometry();
        EXPECT_TRUE(w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(shot));
    }
    const int width = w.width() + 300;
    // A window of a fixed size keeps it fixed: its bar keeps the buttons of
    // one the user cannot resize.
    if (w.minimumWidth() == w.maximumWidth())
        w.setFixedWidth(width);
    else
        w.resize(width, w.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.geometry().width() == width; }, 5000));
    looks.wider = drawnTitleInk(w);
    return looks;
}
