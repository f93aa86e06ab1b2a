#include "dialogs/ui/groupwindow.h"

#include "dialogs/ui/numedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// The form is made before the controls; the base only keeps its reference
// until then.
GroupWindow::GroupWindow(QWidget* parent)
    : RecordDialogWindow(m_form, tr("Group"), parent)
{
    // A labelled field; the label follows the control's enabled and shown state.
    auto field = [this](QFormLayout* form, const QString& label, QWidget* w) {
        form->addRow(makeLabel(label, w->objectName().toStdString()), w);
    };
    auto* tabs = new QTabWidget(this);

    auto* general = new QWidget;
    auto* g = new QFormLayout(general);
    field(g, tr("Group:"), makeEdit("GroupNumber"));
    field(g, tr("Name:"), makeEdit("GroupName"));
    field(g, tr("Boards per game:"), makeNumber("Boards", 0, 1, 32767));
    field(g, tr("Number of rounds:"), makeNumber("TgtRounds", 0, 0, 32767));
    tabs->addTab(general, tr("General"));

    auto* memo = new QWidget;
    auto* m = new QVBoxLayout(memo);
    m->addWidget(makeRichEdit("GroupMemo"));
    tabs->addTab(memo, tr("Memo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
}

GroupWindow::~GroupWindow() = default;
