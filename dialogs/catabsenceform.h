#pragma once

#include "forms/recorddialog.h"

#include <functional>
#include <vector>

class CompGroup;
class Competition;
class Plround;

// The question behind giving one absence to every player of a category:
// CatSelect lists the competition's categories, AbsSelect the absence
// reasons that may be used in the round. OK is enabled once both are chosen;
// it closes the window only when the reason passes the FIDE check for the
// round (Absence::acceptFide), else the window stays open.
//
// The form lives as long as its window: the category chosen last is offered
// again (the first one on the very first show, and at most the last one),
// the reason preselected afresh each time.
class CatAbsenceForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "CatAbsenceForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName CatSelect { "CatSelect", ControlKind::Choice };
    static constexpr ControlName AbsSelect { "AbsSelect", ControlKind::Choice };

    CatAbsenceForm();

    // Asks for round r of group g: shows the window (showModal) only when c
    // has a category; true only after OK, with the chosen category index and
    // reason.
    bool runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason);
    // Shows the window modally and answers how it closed; set by the window.
    std::function<ModalResult()> showModal;

    // The competition, group and round the absences are for.
    void init(Competition& c, CompGroup& g, Plround& r);

    // Fills both lists (onShow runs it).
    void showForm();
    // OK clicked or a list changed: OK closes after the FIDE check.
    void handleEvent(const std::string& name);
    void enableControls();

    // The chosen category index and reason; -1 when none is chosen.
    int category() const;
    int reason() const;

    void onShow() override;
    void handleButton(DialogButton b) override;
    void changed(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

    bool first = true; // true until the first show
    std::vector<int> reasonList; // the reasons in AbsSelect, in list order

protected:
    bool validForm() override;

private:
    CompGroup* group = nullptr;
    Plround* round = nullptr;
};
