#include "dialogs/ui/roundwindow.h"

#include "dialogs/ui/numedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// The form is made before the controls; the base only keeps its reference
// until then.
RoundWindow::RoundWindow(QWidget* parent)
    : RecordDialogWindow(m_form, tr("Round"), parent)
{
    // A labelled field; the label follows the control's enabled and shown state.
    auto field = [this](QFormLayout* form, const QString& label, QWidget* w) {
        form->addRow(makeLabel(label, w->objectName().toStdString()), w);
    };
    m_tabs = new QTabWidget(this);

    auto* general = new QWidget;
    auto* g = new QFormLayout(general);
    field(g, tr("Round:"), makeEdit("RoundNr"));
    field(g, tr("Name:"), makeEdit("RoundName"));
    field(g, tr("Date:"), makeDate("RoundDate"));
    field(g, tr("Period:"), makeChoice("PeriodSelect"));
    m_tabs->addTab(general, tr("General"));

    auto* details = new QWidget;
    auto* d = new QFormLayout(details);
    d->addRow(makeCheck("confirmed", tr("Confirmed")));
    d->addRow(makeCheck("ResetScores", tr("Reset scores")));
    field(d, tr("Ranking:"), makeChoice("RoundLayout"));
    m_tabs->addTab(details, tr("Details"));

    auto* amsterdams = new QWidget;
    auto* a = new QFormLayout(amsterdams);
    field(a, tr("Pool size:"), makeNumber("PoolSize", 0, 1, 32767));
    field(a, tr("Meetings:"), makeNumber("Meetings", 0, 0, 32767));
    field(a, tr("Pool select:"), makeChoice("PoolSelect"));
    field(a, tr("Group creation:"), makeChoice("AmstGrouping"));
    m_amsterdamsTab = m_tabs->addTab(amsterdams, tr("Amsterdams"));

    auto* memo = new QWidget;
    auto* m = new QVBoxLayout(memo);
    m->addWidget(makeRichEdit("RoundMemo"));
    m_tabs->addTab(memo, tr("Memo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(recordButtons());
}

RoundWindow::~RoundWindow() = default;

void RoundWindow::showStates()
{
    RecordDialogWindow::showStates();
    m_tabs->setTabVisible(m_amsterdamsTab, m_form.controls.at("AmsterdamsTab").visible);
}
