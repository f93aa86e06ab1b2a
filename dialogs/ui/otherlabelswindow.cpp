#include "dialogs/ui/otherlabelswindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The form is made before the controls; the base only keeps its reference
// until then.
OtherLabelsWindow::OtherLabelsWindow(QWidget* parent)
    : RecordDialogWindow(m_form, tr("Other absence names"), parent)
{
    // A labelled field; the label follows the control's enabled and shown state.
    auto field = [this](QFormLayout* form, const QString& label, QWidget* w) {
        form->addRow(makeLabel(label, w->objectName().toStdString()), w);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Other absence names"), this));
    auto* boxes = new QFormLayout;
    int nr = 1;
    for (const std::string& name : OtherLabelsForm::boxNames())
        field(boxes, tr("Other %1:").arg(nr++), makeEdit(name));
    layout->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(DialogButton::Ok, tr("OK")));
    buttons->addWidget(makeButton(DialogButton::Cancel, tr("Cancel")));
    layout->addLayout(buttons);
}

OtherLabelsWindow::~OtherLabelsWindow() = default;

bool OtherLabelsWindow::run(Competition& c)
{
    m_form.init(c);
    runModal();
    return m_form.modalResult == ModalResult::Ok;
}
