#pragma once

#include "dialogs/boardscoreform.h"

#include <QDialog>
#include <map>
#include <string>

class Competition;
class QCheckBox;
class QLabel;
class TNumEdit;

// The window "Board scores" over its own BoardScoreForm. run shows the
// competition's board scores modally and writes them back on OK; the caller
// then repairs the groups' minor scores (Competition::fixMinorScores).
class BoardScoreWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BoardScoreWindow(QWidget* parent = nullptr);
    ~BoardScoreWindow() override;

    // True when the dialog closed with OK.
    bool run(Competition& c);

    BoardScoreForm& form()
    {
        return scoreForm;
    }
    // The control of that name (null when there is none).
    QWidget* control(const std::string& name) const;

protected:
    void reject() override;

private:
    void showStates();
    void collectStates();
    void act(DialogButton b);

    BoardScoreForm scoreForm;
    std::map<std::string, TNumEdit*> edits;
    std::map<std::string, QLabel*> labels;
    QCheckBox* forfeits = nullptr;
    QWidget* okButton = nullptr;
    QWidget* cancelButton = nullptr;
};
