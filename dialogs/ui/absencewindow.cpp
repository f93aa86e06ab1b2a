#include "dialogs/ui/absencewindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/numedit.h"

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
    : AbsenceWindow(std::make_unique<AbsenceEditForm>(), parent)
{
}

AbsenceWindow::AbsenceWindow(std::unique_ptr<AbsenceEditForm> f, QWidget* parent)
    : RecordDialogWindow(*f, tr("Absence Form"), parent)
    , m_form(std::move(f))
{
    setObjectName("AbsenceForm");
    m_tabs = new QTabWidget(this);
    m_pages = { { "GeneralTab", generalPage() }, { "DetailsTab", detailsPage() }, { "BoardsTab", boardsPage() },
        { "MemoTab", memoPage() } };
    const QString captions[] = { tr("General"), tr("Details"), tr("Boards"), tr("Memo") };
    for (size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i].second->setObjectName(QString::fromStdString(m_pages[i].first));
        m_tabs->addTab(m_pages[i].second, captions[i]);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_switching || i < 0 || i >= int(m_pages.size()))
            return;
        const std::string name = m_pages[size_t(i)].first;
        act([this, name] { m_form->tabShown(name); });
    });

    auto* edit = makeButton(DialogButton::Edit, tr("Edit"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_tabs);
    auto* editRow = new QHBoxLayout;
    editRow->addStretch();
    editRow->addWidget(edit);
    top->addLayout(editRow);
    top->addLayout(recordButtons());
}

AbsenceWindow::~AbsenceWindow() = default;

QWidget* AbsenceWindow::generalPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto line = [&](const QString& caption, QWidget* w, const std::string& name) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row, 1, 1, 3);
        ++row;
    };
    line(tr("Number:"), makeEdit("Number"), "Number");
    line(tr("Player:"), makeChoice("PlayerSelect"), "PlayerSelect");
    line(tr("Reason:"), makeChoice("ReasonSelect"), "ReasonSelect");
    line(tr("Ext opponent:"), makeChoice("ExtOpponent"), "ExtOpponent");
    line(tr("Color:"), makeChoice("ExtColor"), "ExtColor");
    line(tr("Result:"), makeChoice("ExtResult"), "ExtResult");
    line(tr("Free score:"), makeNumber("FreeScore", 2, -10000, 10000), "FreeScore");
    // The minor row right below the external result; a hidden row takes no
    // room, so it and the alternative score close up when others are hidden.
    grid->addWidget(makeLabel(tr("Minor scores:"), "MinorFor"), row, 0);
    grid->addWidget(makeNumber("MinorFor", 2, -999999, 999999), row, 1);
    grid->addWidget(makeLabel(tr("-"), "MinorFor"), row, 2);
    grid->addWidget(makeNumber("MinorAgainst", 2, -999999, 999999), row, 3);
    ++row;
    line(tr("Alternative score:"), makeNumber("PlayerAlt", 2, -999999, 999999), "PlayerAlt");
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* AbsenceWindow::detailsPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(makeLabel(tr("Pool:"), "Pool"), 0, 0);
    grid->addWidget(makeEdit("Pool"), 0, 1);
    grid->addWidget(makeLabel(tr("Subround:"), "Subround"), 1, 0);
    grid->addWidget(makeNumber("Subround", 0, 0, 32767), 1, 1);
    grid->addWidget(makeCheck("RatedAbsence", tr("Rated absence")), 2, 0, 1, 2);
    grid->addWidget(makeCheck("AutoMinor", tr("Automatically set result")), 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* AbsenceWindow::boardsPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    const std::pair<const char*, QString> tools[] = { { "AddBoardBtn", tr("Add board") },
        { "ModifyBoardBtn", tr("Modify board") }, { "RemoveBoardBtn", tr("Remove board") },
        { "FillBoardsBtn", tr("Fill boards") }, { "assignIndividualsBtn", tr("Assign members") },
        { "MvUpBoardBtn", tr("Board up") }, { "MvDnBoardBtn", tr("Board down") } };
    for (const auto& [name, caption] : tools)
        bar->addWidget(makeButton(name, caption));
    bar->addStretch();
    box->addLayout(bar);
    box->addWidget(makeList("Boards"));
    return page;
}

QWidget* AbsenceWindow::memoPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(makeRichEdit("AbsenceMemo"));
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
        if (m_form->controls.has(name))
            m_tabs->setTabVisible(int(i), m_form->controls.at(name).visible);
    }
    // A hidden tab cannot stay in front.
    const int current = m_tabs->currentIndex();
    if (current >= 0 && !m_tabs->isTabVisible(current))
        m_tabs->setCurrentIndex(0);
    m_switching = false;
    const int shown = m_tabs->currentIndex();
    if (shown >= 0 && m_form->currentTab != m_pages[size_t(shown)].first)
        m_form->currentTab = m_pages[size_t(shown)].first;
    RecordDialogWindow::showStates();
}
