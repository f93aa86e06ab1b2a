#pragma once

#include <QApplication>
#include <cstdlib>

// The one Qt application of the benchmark program, made by the first case
// that needs windows, fonts or a printer, on Qt's headless platform unless
// QT_QPA_PLATFORM names another.
inline QApplication& benchApplication()
{
    static int argc = 1;
    static char name[] = "ovrando_bench";
    static char* argv[] = { name, nullptr };
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}
