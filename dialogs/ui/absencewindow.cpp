/*
 * Builds the absence dialog: tabs on top, then an Edit button, then the record buttons. The
 * constructor passes makeTabs a function for each page it lays out itself; generalPage and
 * detailsPage place the controls of AbsenceEditForm in grids, and the board list comes from
 * makeListPage. showTab later finds a page by its object name.
 */
#include "dialogs/ui/absencewindow.h"

#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"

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
    using F = AbsenceEditForm;
    nameLabels({ { F::Number, "NumberLabel" }, { F::PlayerSelect, "PlayerLabel" }, { F::ReasonSelect, "ReasonLabel" },
        { F::Pool, "PSLabel" }, { F::MinorFor, "MinorResultLabel" }, { F::MinorAgainst, kUnnamedLabel },
        { F::FreeScore, kUnnamedLabel }, { F::Subround, kUnnamedLabel } });
    QTabWidget* tabs = makeTabs(AbsenceEditForm::rows(),
        { { "General", [this] { return generalPage(); } }, { "Details", [this] { return detailsPage(); } },
            { "Boards", [this] { return makeListPage<AbsenceEditForm::BoardList>(); } } });

    // Edit sits below the tabs and not on a page, so it stays in view whichever tab is in front;
    // the stretch in its row pushes it to the right.
    auto* edit = makeButton(DialogButton::Edit, tr("Edit"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(makeHeader("AbsenceDataLabel", tr("Absence data")));
    top->addWidget(tabs);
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
    // The next free grid row, shared by line and the minor row placed by hand. The seven calls of
    // line below fill rows 0 to 6, the minor scores go to row 7 and PlayerAlt to row 8.
    int row = 0;
    auto line = [&](const QString& caption, QWidget* w, ControlName name) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        // The control spans columns 1 to 3, because the minor row needs four columns for two pairs
        // of label and field.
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
    // The minor row does not go through line, so the row is counted on here; without this
    // PlayerAlt would land on top of the minor scores.
    ++row;
    line(labelText(AbsenceEditForm::PlayerAlt), makeNumber(AbsenceEditForm::PlayerAlt), AbsenceEditForm::PlayerAlt);
    // The row is now 9, the first empty one. It takes all the spare height, which keeps the fields
    // together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* AbsenceWindow::detailsPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(makeLabel(tr("Pool/Subrnd:"), AbsenceEditForm::Pool), 0, 0);
    grid->addWidget(makeEdit(AbsenceEditForm::Pool), 0, 1);
    grid->addWidget(makeLabel(tr("Subround:"), AbsenceEditForm::Subround), 1, 0);
    grid->addWidget(makeNumber(AbsenceEditForm::Subround), 1, 1);
    // This control and the next get no label of their own and span both columns. A row added here
    // must also move the stretch from row 4.
    grid->addWidget(makeControl(AbsenceEditForm::RatedAbsence), 2, 0, 1, 2);
    grid->addWidget(makeControl(AbsenceEditForm::AutoMinor), 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

// The search goes through all descendants of the tab widget, so a page's object name must not be
// used by a control inside a page. A name that is not found leaves the current tab in front.
void AbsenceWindow::showTab(const std::string& name)
{
    if (QWidget* page = tabs()->findChild<QWidget*>(qtext(name)))
        tabs()->setCurrentWidget(page);
}
