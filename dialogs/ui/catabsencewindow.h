#pragma once

#include "dialogs/catabsenceform.h"
#include "forms/ui/recorddialogwindow.h"

class CompGroup;
class Competition;
class Plround;

// The window that asks a category and an absence reason for giving an
// absence to a whole category (caption "Category absences").
class CatAbsenceWindow : public RecordWindow<CatAbsenceForm>
{
    Q_OBJECT

public:
    explicit CatAbsenceWindow(QWidget* parent = nullptr);

    // Asks for round r of group g (not shown, false, when c has no
    // category); true after OK with the category index and the reason.
    bool runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason);
};
