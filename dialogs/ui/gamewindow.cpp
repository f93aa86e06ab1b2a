/*
 * Builds the game dialog's tabs and opens the menu of game types. The constructor makes the tabs
 * through callbacks, then the menu, then the button row. A press on the game types' edit opens the
 * menu straight from eventFilter, while a press on the button beside it is noted there and used by
 * the click that follows. Toggles go through act to the form, which holds the game types; the
 * window keeps the menu and the last press.
 */
#include "dialogs/ui/gamewindow.h"

#include "forms/ui/checkmenu.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

GameWindow::GameWindow(QWidget* parent)
    : RecordWindow(tr("Game"), parent)
{
    using F = GameEditForm;
    nameLabels({ { F::GameNumber, "NumberLabel" }, { F::WhiteSelect, "WhiteLabel" }, { F::BlackSelect, "BlackLabel" },
        { F::ResultSelect, "ResultLabel" }, { F::WhiteMinor, "MinorResultLabel" }, { F::Pool, "PSLabel" },
        { F::VenueSelect, "VenueLbl" }, { F::WhiteAlt, "AltResultLbl" }, { F::BlackMinor, kUnnamedLabel },
        { F::BlackAlt, kUnnamedLabel }, { F::GmtpList, kUnnamedLabel }, { F::SubRound, kUnnamedLabel } });
    // The tabs come before the menu's wiring, because detailsTab makes GmtpEditBtn, which
    // control() looks up a few lines below.
    QTabWidget* tabs = makeTabs(GameEditForm::rows(),
        { { "General", [this] { return generalTab(); } }, { "Details", [this] { return detailsTab(); } },
            { "Boards", [this] { return makeListPage<GameEditForm::BoardList>(); } },
            { "Moves", [this] { return movesTab(); } }, { "Memo", [this] { return memoTab(); } } });

    // The first callback reads the items from the form, so the menu holds no list of its own here;
    // the second gets the index of the item chosen and toggles that type.
    m_gmtpMenu = new CheckMenu(
        "GmtpEditList", [this] { return CheckMenu::itemsOf(form().gameTypes.items()); },
        [this](int i) { act([this, i] { form().gameTypes.toggle(form().controls, i); }); }, this);
    auto* edit = static_cast<QPushButton*>(control(GameEditForm::GmtpEditBtn));
    // A mouse click opens the menu where eventFilter noted the press. A click from the keyboard
    // brings no press, so the cursor's position serves. Clearing the flag lets one press serve one
    // click.
    connect(edit, &QPushButton::clicked, this, [this] {
        m_gmtpMenu->popupAt(m_pressed ? m_pressPoint : QCursor::pos());
        m_pressed = false;
    });

    auto* main = new QVBoxLayout(this);
    main->addWidget(makeHeader("GameDataLabel", tr("Game data")));
    main->addWidget(tabs);
    auto* buttons = recordButtons();
    // The order counts: Swap goes in at index 2 and Edit at 3, right behind it. What recordButtons
    // had from index 2 on moves two places along.
    buttons->insertWidget(2, makeButton(DialogButton::Swap, tr("&Swap")));
    buttons->insertWidget(3, makeButton(DialogButton::Edit, tr("Edit")));
    main->addLayout(buttons);
    resize(560, 420);
    checkBinding();
}

QWidget* GameWindow::generalTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Puts a caption in column 0 and its widget across columns 1 to 3. The row moves on with the
    // second call, so both land on the same line.
    const auto line = [&](const QString& caption, ControlName name, QWidget* w) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row++, 1, 1, 3);
    };
    auto* number = makeEdit(GameEditForm::GameNumber);
    grid->addWidget(makeLabel(tr("Game:"), GameEditForm::GameNumber), row, 0);
    grid->addWidget(number, row, 1);
    // The number shares its line with the identifier, which takes columns 2 and 3; the row moves
    // on here, after the line's last widget.
    grid->addWidget(makeLabel(GameEditForm::PGNIdentifier, QString()), row++, 2, 1, 2);
    line(tr("White:"), GameEditForm::WhiteSelect, makeChoice(GameEditForm::WhiteSelect));
    line(tr("Black:"), GameEditForm::BlackSelect, makeChoice(GameEditForm::BlackSelect));
    line(tr("Result:"), GameEditForm::ResultSelect, makeChoice(GameEditForm::ResultSelect));
    // The score rows: a hidden row takes no room, so the visible ones close up.
    const auto scores = [&](ControlName white, ControlName black) {
        // White's pair takes columns 0 and 1, black's 2 and 3. Both edits are made before the
        // labels that name their controls.
        QWidget* w = makeNumber(white);
        QWidget* b = makeNumber(black);
        grid->addWidget(makeLabel(white), row, 0);
        grid->addWidget(w, row, 1);
        grid->addWidget(makeLabel(black), row, 2);
        grid->addWidget(b, row++, 3);
    };
    scores(GameEditForm::WhiteMinor, GameEditForm::BlackMinor);
    scores(GameEditForm::WhiteAlt, GameEditForm::BlackAlt);
    grid->addWidget(makeCheck(GameEditForm::Fixed, tr("Fixed")), row++, 1, 1, 3);
    // The rows used are 0 to 6, Fixed being in row 6, so row is now 7. That empty row takes the
    // spare height and keeps the lines together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* GameWindow::detailsTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Widgets span two columns here, since the game types' line needs column 2 for its button.
    const auto line = [&](const QString& caption, ControlName name, QWidget* w) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row++, 1, 1, 2);
    };
    line(tr("Pool:"), GameEditForm::Pool, makeEdit(GameEditForm::Pool));
    line(tr("Subround:"), GameEditForm::SubRound, makeNumber(GameEditForm::SubRound));
    line(tr("Venue:"), GameEditForm::VenueSelect, makeChoice(GameEditForm::VenueSelect));
    line(labelText(GameEditForm::GameTime), GameEditForm::GameTime, makeEdit(GameEditForm::GameTime));
    for (ControlName name : { GameEditForm::RatedGame, GameEditForm::SubmitGame, GameEditForm::AutoMinor })
        grid->addWidget(makeControl(name), row++, 1, 1, 2);
    auto* types = makeEdit(GameEditForm::GmtpList);
    // The hand shows that a press on this edit opens the menu of types; eventFilter takes the
    // press.
    types->setCursor(Qt::PointingHandCursor);
    grid->addWidget(makeLabel(tr("Game types:"), GameEditForm::GmtpList), row, 0);
    grid->addWidget(types, row, 1);
    grid->addWidget(makeButton(GameEditForm::GmtpEditBtn, "..."), row++, 2);
    // Four lines, three checks and the game types fill rows 0 to 7; the empty row 8 takes the
    // spare height.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* GameWindow::movesTab()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* start = new QHBoxLayout;
    QWidget* edit = makeEdit(GameEditForm::StartPos);
    start->addWidget(makeLabel(GameEditForm::StartPos));
    start->addWidget(edit, 1);
    box->addLayout(start);
    // The stretch gives the move list the height that the start position's line leaves.
    box->addWidget(makeRichEdit(GameEditForm::MoveList), 1);
    return page;
}

QWidget* GameWindow::memoTab()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(makeRichEdit(GameEditForm::GameMemo), 1);
    return page;
}

// Handles presses on the two game type controls and leaves other events to the base.
bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == control(GameEditForm::GmtpEditBtn)) {
            // Noted without returning true: the press goes on to the base, and the button can
            // still make the click that opens the menu.
            m_pressPoint = at;
            m_pressed = true;
        } else if (watched == control(GameEditForm::GmtpList) && control(GameEditForm::GmtpList)->isEnabled()) {
            // Returning true keeps the press from the edit itself. When the edit is disabled, the
            // press goes to the base and no menu opens.
            m_gmtpMenu->popupAt(at);
            return true;
        }
    }
    return RecordDialogWindow::eventFilter(watched, event);
}
