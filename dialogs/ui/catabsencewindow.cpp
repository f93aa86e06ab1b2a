#include "dialogs/ui/catabsencewindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The form is made before the controls; the base only keeps its reference
// until then.
CatAbsenceWindow::CatAbsenceWindow(QWidget* parent)
    : RecordDialogWindow(m_form, tr("Category absences"), parent)
{
    // A labelled field; the label follows the control's enabled and shown state.
    auto field = [this](QFormLayout* form, const QString& label, QWidget* w) {
        form->addRow(makeLabel(label, w->objectName().toStdString()), w);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Create absence for category"), this));
    auto* lists = new QFormLayout;
    field(lists, tr("Category:"), makeChoice("CatSelect"));
    field(lists, tr("Absence:"), makeChoice("AbsSelect"));
    layout->addLayout(lists);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(DialogButton::Ok, tr("OK")));
    buttons->addWidget(makeButton(DialogButton::Cancel, tr("Cancel")));
    layout->addLayout(buttons);
    m_form.showModal = [this] {
        runModal();
        return m_form.modalResult;
    };
}

CatAbsenceWindow::~CatAbsenceWindow() = default;

bool CatAbsenceWindow::runForm(Competition& c, CompGroup& g, Plround& r, int& category, int& reason)
{
    return m_form.runForm(c, g, r, category, reason);
}
