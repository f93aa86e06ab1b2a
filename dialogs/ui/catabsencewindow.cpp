/*
 * Asks for a category and an absence reason in two choices. Control passes from runForm to the
 * form, which calls back through showModal when the dialog is to appear, and then returns the
 * outcome by way of runForm.
 */
#include "dialogs/ui/catabsencewindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CatAbsenceWindow::CatAbsenceWindow(QWidget* parent)
    : RecordWindow(tr("Category absences"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Create absence for category"), this);
    heading->setObjectName("CatAbsenceLbl");
    layout->addWidget(heading);
    auto* lists = new QFormLayout;
    QWidget* categories = makeChoice(CatAbsenceForm::CatSelect);
    QLabel* categoryLabel = makeLabel(tr("Category:"), CatAbsenceForm::CatSelect);
    categoryLabel->setObjectName("CatSelectLbl");
    lists->addRow(categoryLabel, categories);
    QWidget* reasons = makeChoice(CatAbsenceForm::AbsSelect);
    QLabel* reasonLabel = makeLabel(tr("Absence:"), CatAbsenceForm::AbsSelect);
    reasonLabel->setObjectName("AbsSelectLbl");
    lists->addRow(reasonLabel, reasons);
    layout->addLayout(lists);
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    layout->addLayout(okCancelButtons());
    // runModal must have returned before modalResult is read, as the result is settled while the
    // window is open. The function has to be set before the first runForm.
    form().showModal = [this] {
        runModal();
        return form().modalResult;
    };
    checkBinding();
}

// category and reason are passed on by reference, so the form writes straight to the caller's
// variables.
bool CatAbsenceWindow::runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason)
{
    return form().runForm(c, g, r, category, reason);
}
