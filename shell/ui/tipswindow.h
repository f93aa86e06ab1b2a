#pragma once

#include "shell/tipsform.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class Settings;

// "Did you know....": one tip of the tips file at a time (TipsForm), at
// start-up when the settings ask for it and from the Help menu. Closing it,
// by OK, Enter or Escape, keeps the state of "Show tips at startup".
class TipsWindow : public QDialog
{
    Q_OBJECT

public:
    // settings: the run's settings (showTips, tipindex, the tips file), kept.
    explicit TipsWindow(Settings& settings, QWidget* parent = nullptr);

    // Opens the window 100 ms from now (just after the main window shows),
    // when the tips file holds a tip.
    void prepare();
    // Shows it modally unless it is already visible.
    void run();
    void getNextTip();

    QString tipText() const;
    QString tipNumber() const;
    QCheckBox* showTipsBox() const
    {
        return showTips;
    }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Settings& settings;
    TipsForm form;
    QLabel* number;
    QLabel* tip;
    QCheckBox* showTips;
    QTimer showDelay;
};
