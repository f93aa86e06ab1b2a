#include "dialogs/ui/roundwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

RoundWindow::RoundWindow(QWidget* parent)
    : RecordWindow(tr("Round"), parent)
{
    m_tabs = new QTabWidget(this);
    const auto& rows = RoundEditForm::rows();
    m_tabs->addTab(makePage(rows, "General"), tr("General"));
    m_tabs->addTab(makePage(rows, "Details"), tr("Details"));
    QWidget* amsterdams = makePage(rows, "Amsterdams");
    bindPart(RoundEditForm::AmsterdamsTab, amsterdams);
    m_amsterdamsTab = m_tabs->addTab(amsterdams, tr("Amsterdams"));
    m_tabs->addTab(makePage(rows, "Memo"), tr("Memo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}

void RoundWindow::showStates()
{
    RecordDialogWindow::showStates();
    m_tabs->setTabVisible(m_amsterdamsTab, form().controls.at(RoundEditForm::AmsterdamsTab).visible);
}
