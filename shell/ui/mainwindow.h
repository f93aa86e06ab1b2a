#pragma once

#include <QMainWindow>

// The program's main window: the menus, tool bar and tabs of a competition.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
};
