#pragma once

#include "dialogs/boardscoreform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Board scores" over its own BoardScoreForm. run shows the
// competition's board scores modally and writes them back on OK; the caller
// then repairs the groups' minor scores (Competition::fixMinorScores).
class BoardScoreWindow : public RecordWindow<BoardScoreForm>
{
    Q_OBJECT

public:
    explicit BoardScoreWindow(QWidget* parent = nullptr);
};
