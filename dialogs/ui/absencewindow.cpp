#include "dialogs/ui/absencewindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/numedit.h"
#include "dialogs/ui/qtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

AbsenceWindow::AbsenceWindow(QWidget* parent)
    : RecordWindow(tr("Absence Form"), parent)
{
    setObjectName("AbsenceForm");
    m_tabs = new QTabWidget(this);
    const ControlName pages[] = { AbsenceEditForm::GeneralTab, AbsenceEditForm::DetailsTab, AbsenceEditForm::BoardsTab,
        AbsenceEditForm::MemoTab };
    m_pages = { { pages[0].text, generalPage() }, { pages[1].text, detailsPage() }, { pages[2].text, boardsPage() },
        { pages[3].text, memoPage() } };
    const QString captions[] = { tr("General"), tr("Details"), tr("Boards"), tr("Memo") };
    for (size_t i = 0; i < m_pages.size(); ++i) {
        bindPart(pages[i], m_pages[i].second);
        m_pages[i].second->setObjectName(qtext(m_pages[i].first));
        m_tabs->addTab(m_pages[i].second, captions[i]);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_switching || i < 0 || i >= int(m_pages.size()))
            return;
        const std::string name = m_pages[size_t(i)].first;
        act([this, name] { form().tabShown(name); });
    });

    auto* edit = makeButton(DialogButton::Edit, tr("Edit"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_tabs);
    auto* editRow = new QHBoxLayout;
    editRow->addStretch();
    editRow->addWidget(edit);
    top->addLayout(editRow);
    top->addLayout(recordButtons());
    checkBinding();
}

QWidget* AbsenceWindow::generalPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto line = [&](const QString& caption, QWidget* w, ControlName name) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row, 1, 1, 3);
        ++row;
    };
    line(tr("Number:"), makeEdit(AbsenceEditForm::Number), AbsenceEditForm::Number);
    line(tr("Player:"), makeChoice(AbsenceEditForm::PlayerSelect), AbsenceEditForm::PlayerSelect);
    line(tr("Reason:"), makeChoice(AbsenceEditForm::ReasonSelect), AbsenceEditForm::ReasonSelect);
    line(tr("Ext opponent:"), makeChoice(AbsenceEditForm::ExtOpponent), AbsenceEditForm::ExtOpponent);
    line(tr("Color:"), makeChoice(AbsenceEditForm::ExtColor), AbsenceEditForm::ExtColor);
    line(tr("Result:"), makeChoice(AbsenceEditForm::ExtResult), AbsenceEditForm::ExtResult);
    line(labelText(AbsenceEditForm::FreeScore), makeNumber(AbsenceEditForm::FreeScore), AbsenceEditForm::FreeScore);
    // The minor row right below the external result; a hidden row takes no
    // room, so it and the alternative score close up when others are hidden.
    grid->addWidget(makeLabel(AbsenceEditForm::MinorFor), row, 0);
    grid->addWidget(makeNumber(AbsenceEditForm::MinorFor), row, 1);
    grid->addWidget(makeLabel(AbsenceEditForm::MinorAgainst), row, 2);
    grid->addWidget(makeNumber(AbsenceEditForm::MinorAgainst), row, 3);
    ++row;
    line(labelText(AbsenceEditForm::PlayerAlt), makeNumber(AbsenceEditForm::PlayerAlt), AbsenceEditForm::PlayerAlt);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* AbsenceWindow::detailsPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(makeLabel(tr("Pool:"), AbsenceEditForm::Pool), 0, 0);
    grid->addWidget(makeEdit(AbsenceEditForm::Pool), 0, 1);
    grid->addWidget(makeLabel(tr("Subround:"), AbsenceEditForm::Subround), 1, 0);
    grid->addWidget(makeNumber(AbsenceEditForm::Subround), 1, 1);
    grid->addWidget(makeControl(AbsenceEditForm::RatedAbsence), 2, 0, 1, 2);
    grid->addWidget(makeControl(AbsenceEditForm::AutoMinor), 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* AbsenceWindow::boardsPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    const std::pair<ControlName, QString> tools[] = { { AbsenceEditForm::AddBoardBtn, tr("Add board") },
        { AbsenceEditForm::ModifyBoardBtn, tr("Modify board") },
        { AbsenceEditForm::RemoveBoardBtn, tr("Remove board") }, { AbsenceEditForm::FillBoardsBtn, tr("Fill boards") },
        { AbsenceEditForm::assignIndividualsBtn, tr("Assign members") },
        { AbsenceEditForm::MvUpBoardBtn, tr("Board up") }, { AbsenceEditForm::MvDnBoardBtn, tr("Board down") } };
    for (const auto& [name, caption] : tools)
        bar->addWidget(makeButton(name, caption));
    bar->addStretch();
    box->addLayout(bar);
    box->addWidget(makeList(AbsenceEditForm::Boards));
    return page;
}

QWidget* AbsenceWindow::memoPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(makeRichEdit(AbsenceEditForm::AbsenceMemo));
    return page;
}

void AbsenceWindow::showTab(const std::string& name)
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].first == name)
            m_tabs->setCurrentIndex(int(i));
}

void AbsenceWindow::showStates()
{
    m_switching = true;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::string& name = m_pages[i].first;
        if (form().controls.has(name))
            m_tabs->setTabVisible(int(i), form().controls.at(name).visible);
    }
    // A hidden tab cannot stay in front.
    const int current = m_tabs->currentIndex();
    if (current >= 0 && !m_tabs->isTabVisible(current))
        m_tabs->setCurrentIndex(0);
    m_switching = false;
    const int shown = m_tabs->currentIndex();
    if (shown >= 0 && form().currentTab != m_pages[size_t(shown)].first)
        form().currentTab = m_pages[size_t(shown)].first;
    RecordDialogWindow::showStates();
}
