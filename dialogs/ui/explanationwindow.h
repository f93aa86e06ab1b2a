#pragma once

#include "dialogs/explanationform.h"
#include "forms/ui/recorddialogwindow.h"

// The pairing explanation (caption "Explanation"): the two players and the
// round chosen above, the explanation in the box "Select pairing" in black
// for an allowed pair and in red for a refused one, the games the two have
// played against each other, and Close. run(competition, group, round,
// player 1, player 2) shows it modally (players -1 for none); it changes
// nothing in the competition.
class ExplanationWindow : public RecordWindow<ExplanationForm>
{
    Q_OBJECT

public:
    explicit ExplanationWindow(QWidget* parent = nullptr);

    // The base's states, and the explanation in its colour.
    void showStates() override;
};
