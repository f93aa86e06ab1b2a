#include "dialogs/ui/catabsencewindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CatAbsenceWindow::CatAbsenceWindow(QWidget* parent)
    : RecordWindow(tr("Category absences"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Create absence for category"), this));
    auto* lists = new QFormLayout;
    QWidget* categories = makeChoice(CatAbsenceForm::CatSelect);
    lists->addRow(makeLabel(tr("Category:"), CatAbsenceForm::CatSelect), categories);
    QWidget* reasons = makeChoice(CatAbsenceForm::AbsSelect);
    lists->addRow(makeLabel(tr("Absence:"), CatAbsenceForm::AbsSelect), reasons);
    layout->addLayout(lists);
    layout->addLayout(okCancelButtons());
    form().showModal = [this] {
        runModal();
        return form().modalResult;
    };
    checkBinding();
}

bool CatAbsenceWindow::runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason)
{
    return form().runForm(c, g, r, category, reason);
}
