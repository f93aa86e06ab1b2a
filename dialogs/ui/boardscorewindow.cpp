#include "dialogs/ui/boardscorewindow.h"

#include "dialogs/ui/numedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BoardScoreWindow::BoardScoreWindow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Board scores"));
    setModal(true);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const BoardScoreForm::ScoreRow& r : BoardScoreForm::rows) {
        auto* edit = new TNumEdit(this);
        edit->setObjectName(QString::fromLatin1(r.name));
        edit->setDataType(dtDouble);
        edit->setDecimals(4);
        edit->setMin(-BoardScoreForm::scoreLimit);
        edit->setMax(BoardScoreForm::scoreLimit);
        auto* label = new QLabel(tr(r.label), this);
        label->setBuddy(edit);
        edits[r.name] = edit;
        labels[r.name] = label;
        // The forfeit scores sit below the check box that shows them.
        if (r.forfeit && !forfeits) {
            forfeits = new QCheckBox(tr("Adjust forfeit scores"), this);
            forfeits->setObjectName(QStringLiteral("ForfBoardScores"));
            grid->addWidget(forfeits, row++, 0, 1, 2);
            connect(forfeits, &QCheckBox::clicked, this, [this] {
                collectStates();
                scoreForm.changed("ForfBoardScores");
                showStates();
            });
        }
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    auto* ok = new QPushButton(tr("&OK"), this);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    ok->setObjectName(QString::fromLatin1(buttonName(DialogButton::Ok)));
    cancel->setObjectName(QString::fromLatin1(buttonName(DialogButton::Cancel)));
    ok->setDefault(true);
    okButton = ok;
    cancelButton = cancel;
    connect(ok, &QPushButton::clicked, this, [this] { act(DialogButton::Ok); });
    connect(cancel, &QPushButton::clicked, this, [this] { act(DialogButton::Cancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

BoardScoreWindow::~BoardScoreWindow() = default;

QWidget* BoardScoreWindow::control(const std::string& name) const
{
    if (auto it = edits.find(name); it != edits.end())
        return it->second;
    if (name == "ForfBoardScores")
        return forfeits;
    if (name == buttonName(DialogButton::Ok))
        return okButton;
    if (name == buttonName(DialogButton::Cancel))
        return cancelButton;
    return nullptr;
}

bool BoardScoreWindow::run(Competition& c)
{
    scoreForm.readSettings(c);
    showStates();
    exec();
    return scoreForm.modalResult == ModalResult::Ok;
}

void BoardScoreWindow::showStates()
{
    for (const auto& [name, edit] : edits) {
        const ControlState& st = scoreForm.controls.at(name);
        edit->setText(QString::fromStdString(st.text));
        edit->setEnabled(st.enabled);
        edit->setVisible(st.visible);
        labels.at(name)->setEnabled(st.enabled);
        labels.at(name)->setVisible(st.visible);
    }
    forfeits->setChecked(scoreForm.controls.checked("ForfBoardScores"));
}

void BoardScoreWindow::collectStates()
{
    for (const auto& [name, edit] : edits)
        scoreForm.controls.setText(name, edit->text().toStdString());
    scoreForm.controls["ForfBoardScores"].checked = forfeits->isChecked();
}

void BoardScoreWindow::act(DialogButton b)
{
    collectStates();
    scoreForm.handleButton(b);
    if (scoreForm.modalResult == ModalResult::Ok)
        accept();
    else if (scoreForm.modalResult == ModalResult::Cancel)
        QDialog::reject();
}

void BoardScoreWindow::reject()
{
    act(DialogButton::Cancel);
}
