#pragma once

#include "exchange/updatecheck.h"

#include <QDialog>

class QLabel;
class QPushButton;
class Settings;

// "Update check": the dialog of the menu command "Check for updates", whose
// "Check now" runs the check and reports every outcome. Made once at
// start-up; the automatic check of the start uses the same object without
// showing it. The check itself is the Qt-free UpdateCheck; the window adds
// the hourglass while the request runs.
class UpdateCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateCheckWindow(Settings& settings, QWidget* parent = nullptr);

    // Shows the dialog modally.
    void runManual();
    // The check in manual mode, then the dialog closes with OK.
    void checkUpdateManual();
    // The check in automatic mode when it is due; true when it ran.
    bool checkUpdateAuto();

    UpdateCheck& check()
    {
        return updateCheck;
    }
    QPushButton* checkButton() const
    {
        return CheckBtn;
    }
    QPushButton* cancelButton() const
    {
        return CancelBtn;
    }

private:
    void handleButton();

    UpdateCheck updateCheck;
    QLabel* CheckForUpdatesLbl;
    QPushButton* CheckBtn;
    QPushButton* CancelBtn;
};
