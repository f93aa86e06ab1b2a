#include "dialogs/ui/gamewindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/numedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

namespace {

// The game-type menu rises by this much per item above the mouse.
constexpr int kGameTypeItemRise = 19;

} // namespace

GameWindow::GameWindow(QWidget* parent)
    : GameWindow(std::make_unique<GameEditForm>(), parent)
{
}

GameWindow::GameWindow(std::unique_ptr<GameEditForm> f, QWidget* parent)
    : RecordDialogWindow(*f, tr("Game"), parent)
    , gameForm(std::move(f))
{
    setObjectName("GameForm");
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("Tabs");
    m_tabs->addTab(generalTab(), tr("General"));
    m_tabs->addTab(detailsTab(), tr("Details"));
    m_tabs->addTab(boardsTab(), tr("Boards"));
    m_tabs->addTab(movesTab(), tr("Moves"));
    m_tabs->addTab(memoTab(), tr("Memo"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &GameWindow::tabChanged);

    m_gmtpMenu = new QMenu(this);
    m_gmtpMenu->setObjectName("GmtpEditList");
    auto* edit = static_cast<QPushButton*>(control("GmtpEditBtn"));
    connect(edit, &QPushButton::clicked, this, [this] {
        popupGameTypes(m_pressed ? m_pressPoint : QCursor::pos());
        m_pressed = false;
    });

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_tabs);
    auto* buttons = recordButtons();
    buttons->insertWidget(2, makeButton(DialogButton::Swap, tr("&Swap")));
    buttons->insertWidget(3, makeButton(DialogButton::Edit, tr("Edit")));
    main->addLayout(buttons);
    resize(560, 420);
}

GameWindow::~GameWindow()
{
    // The children go after the form: none of their last signals may reach it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QWidget* GameWindow::generalTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("GeneralTab");
    auto* grid = new QGridLayout(page);
    int row = 0;
    const auto line = [&](const QString& caption, const std::string& name, QWidget* w) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row++, 1, 1, 3);
    };
    auto* number = makeEdit("GameNumber");
    grid->addWidget(makeLabel(tr("Game:"), "GameNumber"), row, 0);
    grid->addWidget(number, row, 1);
    grid->addWidget(makeLabel("PGNIdentifier", QString()), row++, 2, 1, 2);
    line(tr("White:"), "WhiteSelect", makeChoice("WhiteSelect"));
    line(tr("Black:"), "BlackSelect", makeChoice("BlackSelect"));
    line(tr("Result:"), "ResultSelect", makeChoice("ResultSelect"));
    // The score rows: a hidden row takes no room, so the visible ones close up.
    const auto scores = [&](const QString& caption, const std::string& white, const std::string& black) {
        QWidget* w = makeNumber(white, 2, -999999, 999999);
        QWidget* b = makeNumber(black, 2, -999999, 999999);
        grid->addWidget(makeLabel(caption, white), row, 0);
        grid->addWidget(w, row, 1);
        grid->addWidget(makeLabel("-", black), row, 2);
        grid->addWidget(b, row++, 3);
    };
    scores(tr("Minor score:"), "WhiteMinor", "BlackMinor");
    scores(tr("Alternative score:"), "WhiteAlt", "BlackAlt");
    grid->addWidget(makeCheck("Fixed", tr("Fixed")), row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* GameWindow::detailsTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("DetailsTab");
    auto* grid = new QGridLayout(page);
    int row = 0;
    const auto line = [&](const QString& caption, const std::string& name, QWidget* w) {
        grid->addWidget(makeLabel(caption, name), row, 0);
        grid->addWidget(w, row++, 1, 1, 2);
    };
    line(tr("Pool:"), "Pool", makeEdit("Pool"));
    line(tr("Subround:"), "SubRound", makeNumber("SubRound", 0, 0, 32767));
    line(tr("Venue:"), "VenueSelect", makeChoice("VenueSelect"));
    line(tr("Time:"), "GameTime", makeEdit("GameTime"));
    for (const auto& [name, caption] : { std::pair<const char*, QString> { "RatedGame", tr("Rated game") },
             { "SubmitGame", tr("Submit result") }, { "AutoMinor", tr("Automatically set result") } })
        grid->addWidget(makeCheck(name, caption), row++, 1, 1, 2);
    auto* types = makeEdit("GmtpList");
    types->setCursor(Qt::PointingHandCursor);
    grid->addWidget(makeLabel(tr("Game types:"), "GmtpList"), row, 0);
    grid->addWidget(types, row, 1);
    grid->addWidget(makeButton("GmtpEditBtn", "..."), row++, 2);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* GameWindow::boardsTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("BoardsTab");
    auto* box = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    const std::pair<const char*, QString> tools[] = {
        { "AddBoardBtn", tr("Add") },
        { "ModifyBoardBtn", tr("Modify") },
        { "RemoveBoardBtn", tr("Remove") },
        { "FillBoardsBtn", tr("Fill") },
        { "assignIndividualsBtn", tr("Members") },
        { "MvUpBoardBtn", tr("Board ▲") },
        { "MvDnBoardBtn", tr("Board ▼") },
        { "MvUpWhiteBtn", tr("White ▲") },
        { "MvDnWhiteBtn", tr("White ▼") },
        { "MvUpBlackBtn", tr("Black ▲") },
        { "MvDnBlackBtn", tr("Black ▼") },
    };
    const QString hints[] = { tr("Add a board"), tr("Edit the selected board"), tr("Remove the selected board"),
        tr("Fill the boards up to the group's number of boards"), tr("Put the teams' members on the boards"),
        tr("Move the board up"), tr("Move the board down"), tr("Move the white member up"),
        tr("Move the white member down"), tr("Move the black member up"), tr("Move the black member down") };
    for (size_t i = 0; i < std::size(tools); ++i) {
        QPushButton* b = makeButton(tools[i].first, tools[i].second);
        b->setToolTip(hints[i]);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    box->addLayout(bar);
    box->addWidget(makeList("Boards"), 1);
    return page;
}

QWidget* GameWindow::movesTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("MovesTab");
    auto* box = new QVBoxLayout(page);
    auto* start = new QHBoxLayout;
    QWidget* edit = makeEdit("StartPos");
    start->addWidget(makeLabel(tr("Start position:"), "StartPos"));
    start->addWidget(edit, 1);
    box->addLayout(start);
    box->addWidget(makeRichEdit("MoveList"), 1);
    return page;
}

QWidget* GameWindow::memoTab()
{
    auto* page = new QWidget(this);
    page->setObjectName("MemoTab");
    auto* box = new QVBoxLayout(page);
    box->addWidget(makeRichEdit("GameMemo"), 1);
    return page;
}

void GameWindow::tabChanged(int index)
{
    if (m_syncingTabs || index < 0)
        return;
    const std::string name = m_tabs->widget(index)->objectName().toStdString();
    act([this, name] {
        gameForm->activeTab = name;
        if (name == "BoardsTab")
            gameForm->updateGameBoards();
    });
}

void GameWindow::showStates()
{
    m_syncingTabs = true;
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* page = m_tabs->widget(i);
        const std::string name = page->objectName().toStdString();
        if (name == "BoardsTab")
            m_tabs->setTabVisible(i, gameForm->boardsTabVisible);
        if (name == gameForm->activeTab && m_tabs->currentIndex() != i)
            m_tabs->setCurrentIndex(i);
    }
    m_syncingTabs = false;
    RecordDialogWindow::showStates();
}

void GameWindow::fillGameTypeMenu()
{
    m_gmtpMenu->clear();
    const auto items = gameForm->gameTypeItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // The names show as they are: no letter of them becomes a shortcut.
        QAction* a = m_gmtpMenu->addAction(QString::fromStdString(items[i].name).replace(u'&', QStringLiteral("&&")));
        a->setCheckable(true);
        a->setChecked(items[i].checked);
        connect(a, &QAction::triggered, this, [this, i] {
            act([this, i] { gameForm->toggleGameType(int(i)); });
            // Again at the same point, once this menu has closed.
            QTimer::singleShot(0, this, [this] {
                fillGameTypeMenu();
                m_gmtpMenu->popup(popupPoint);
            });
        });
    }
}

void GameWindow::popupGameTypes(const QPoint& mouse)
{
    const auto n = int(gameForm->gameTypeItems().size());
    if (n == 0)
        return;
    popupPoint = mouse - QPoint(0, kGameTypeItemRise * n);
    fillGameTypeMenu();
    m_gmtpMenu->popup(popupPoint);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == control("GmtpEditBtn")) {
            m_pressPoint = at;
            m_pressed = true;
        } else if (watched == control("GmtpList") && control("GmtpList")->isEnabled()) {
            popupGameTypes(at);
            return true;
        }
    }
    return RecordDialogWindow::eventFilter(watched, event);
}
