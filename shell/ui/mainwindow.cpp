#include "shell/ui/mainwindow.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/diagramwindow.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "dialogs/ui/roundrobinentrywindow.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/qtext.h"
#include "forms/ui/shortcutkeys.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "shell/commandtable.h"
#include "shell/competitiontab.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/popupmenus.h"
#include "shell/rankinglists.h"
#include "shell/ui/competitiontabpage.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/flowlayout.h"
#include "shell/ui/listpages.h"
#include "shell/ui/recordlistmodel.h"
#include "texts/localtexts.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>

namespace {

// A caption made from data (a file or layout name) shows as it is: an "&"
// in it is no accelerator key.
QString literalCaption(const std::string& s)
{
    return qtext(s).replace('&', "&&");
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(CompetitionDefaults(), parent)
{
}

MainWindow::MainWindow(const CompetitionDefaults& defaults, QWidget* parent)
    : QMainWindow(parent)
    , core(std::make_unique<MainCommands>(MainWindowHooks(), defaults))
    , theForm(std::make_unique<MainWindowForm>(*core))
{
    setObjectName("MainForm");
    // The window's own texts in English, until a language file replaces
    // them (the catalogue's and the tables' defaults are the process-wide
    // objects' own).
    initLocalTexts();
    buildMenus();
    buildToolbar();
    buildTabs();
    buildPopups();
    for (QLabel*& panel : statusPanels) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel);
    }

    theForm->statesChanged = [this] { enableComponents(); };
    theForm->busyChanged = [this](bool busy) { showBusy(busy); };
    theForm->tabActivated = [this](int tab) { tabWidget->setCurrentIndex(tab); };
    theForm->setHandler("Exit", [this](const ControlRow&) { close(); });
    theForm->shownList = [this](MainList list) { return listPages->model(list)->source(); };
    theForm->setClipboardText = [](const std::string& text) { QGuiApplication::clipboard()->setText(qtext(text)); };
    installHooks();
    enableComponents();
    exposeFormTexts(*this, *this);
}

namespace {

// The lists whose columns are the same at every refill.
constexpr std::pair<const char*, MainList> kFixedColumnLists[]
    = { { "GroupList", MainList::Groups }, { "RoundList", MainList::Rounds }, { "HistoryList", MainList::History } };

const MainList* fixedColumnList(std::string_view name)
{
    for (const auto& [listName, list] : kFixedColumnLists)
        if (name == listName)
            return &list;
    return nullptr;
}

} // namespace

// The main window takes the texts of its fixed lists' headers; the
// competition tab's form keeps the captions of its buttons and labels and
// its hint.
bool MainWindow::keepsText(const TextTargetRow& row) const
{
    if (row.kind == TextTargetKind::ListColumn)
        return fixedColumnList(row.target) != nullptr;
    return compTab->keepsText(row);
}

void MainWindow::takeText(const TextTargetRow& row, const std::string& text)
{
    if (row.kind == TextTargetKind::ListColumn) {
        if (const MainList* list = fixedColumnList(row.target))
            listPages->model(*list)->setCaption(row.index, qtext(text));
        return;
    }
    compTab->takeText(row, text);
}

std::optional<std::string> MainWindow::keptText(const TextTargetRow& row) const
{
    if (row.kind != TextTargetKind::ListColumn)
        return std::nullopt;
    const MainList* list = fixedColumnList(row.target);
    const std::optional<QString> caption = list ? listPages->model(*list)->caption(row.index) : std::nullopt;
    return caption ? std::optional<std::string>(stdtext(*caption)) : std::nullopt;
}

MainWindow::~MainWindow()
{
    // The editors go before the commands whose hooks name them; the lists
    // read the competitions, which go before the widgets.
    editorWindows.reset();
    listPages->releaseAll();
}

MainCommands& MainWindow::commands()
{
    return *core;
}

MainWindowForm& MainWindow::form()
{
    return *theForm;
}

QMenu* MainWindow::popup(const QString& name) const
{
    return menus.value(name);
}

QTabWidget* MainWindow::tabs() const
{
    return tabWidget;
}

ListPages& MainWindow::lists()
{
    return *listPages;
}

CompetitionTabView& MainWindow::competitionTab()
{
    return *compTab;
}

EditorWindows& MainWindow::editors()
{
    return *editorWindows;
}

void MainWindow::installHooks()
{
    MainWindowHooks& h = core->hooks;
    h.refresh = [this](RefreshMode mode) { updateTabCards(mode); };
    h.updateList = [this](MainList list, int idx) { listPages->updateList(list, idx); };
    h.activateComp = [this](Competition& c) {
        // The lists let go of the records they showed: those of a competition
        // just closed or read over are gone, and the refresh that follows
        // measures the visible list's rows before it refills it.
        if (listPages)
            listPages->releaseAll();
        // The ranking shown starts from the competition's main order and
        // layout; the built menus follow as they open.
        c.resetRankingView();
    };
    // The Competition tab's controls go into the competition before a save.
    h.paramsToComp = [this](Competition& c) { compTab->store(c); };
    compTab->enableComponents = [this] { enableComponents(); };
    compTab->refreshRoundSelect = [this] { listPages->refreshRoundSelect(); };
    compTab->resetRankingView = [this] {
        Competition& c = core->current();
        c.resetRankingView();
        compTab->showCompetition(c);
    };
    compTab->showUnfinishedGamesOnly = [this](bool on) { listPages->showUnfinishedGamesOnly->setChecked(on); };
    compTab->unfinishedGamesOnly = [this] { return listPages->showUnfinishedGamesOnly->isChecked(); };
    compTab->notAvailable = [this](const std::string& caption) { theForm->notAvailable(caption); };
    // The record editors, made once: the list commands open them, and two
    // buttons of the Competition tab.
    editorWindows = std::make_unique<EditorWindows>(*core, this);
    editorWindows->install();
    compTab->openDialog = [this](const std::string& button) { return editorWindows->openTabDialog(button); };
    // The statuses of the selected round's players in one list.
    theForm->setHandler("doQuickAbsEntry", [this](const ControlRow&) {
        Competition& c = core->current();
        CompGroup* g = c.selectedGroup();
        Plround* r = c.selectedRound();
        if (g && r)
            editorWindows->window<QuickAbsenceWindow>().runAbsences(*g, *r);
        core->refresh(RefreshMode::VisibleList);
    });
    // The results of a round-robin group or an Amsterdam pool in a grid.
    theForm->setHandler("doRoundRobinEntry", [this](const ControlRow&) {
        editorWindows->window<RoundRobinEntryWindow>().run(core->current());
        core->refresh(RefreshMode::VisibleList);
    });
    // The progress chart of the selected group up to the selected round,
    // under the rank order the history page shows.
    theForm->setHandler("showDiagram", [this](const ControlRow&) {
        Competition& c = core->current();
        if (CompGroup* g = c.selectedGroup(); g && c.selectedRound())
            editorWindows->window<DiagramWindow>().run(
                *g, c.selectedRoundIndex(), listPages->HistRankingSelect->currentIndex());
    });
    connect(listPages, &ListPages::selectionChanged, this, &MainWindow::enableComponents);
    // Each list opens its pop-up menu where it is clicked with the right
    // button (the row under the mouse is selected first).
    for (std::size_t i = 0; i < popupNames().size(); ++i) {
        TListViewEx* view = listPages->list(MainList(i));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, i, view](const QPoint& at) {
            if (QMenu* m = menus.value(qtext(popupNames()[i])))
                m->popup(view->viewport()->mapToGlobal(at));
        });
    }
    // The rating details of the player of a ranking row, of the history's
    // player or of the players list's row.
    theForm->setHandler("showRatingDetails", [this](const ControlRow& r) { showRatingDetails(r.args.tab); });
    // The lists' own events: pop-up sub-menus built as they open, double
    // clicks, column clicks and typed keys.
    PopupItemCommands items;
    items.setCategory = [this](int cat) { core->setCategory(cat); };
    items.setGameType = [this](int gmtp) { core->setGameType(gmtp); };
    items.setVenue = [this](int venue) { core->setVenue(venue); };
    items.moveGame = [this](int round) { core->moveGame(round); };
    popupMenus = std::make_unique<PopupMenus>(*theForm, *core, items);
    connect(listPages, &ListPages::rowDoubleClicked, this,
        [this](MainList which, int) { popupMenus->handleListviewDblClick(which); });
    connect(listPages, &ListPages::headerClicked, this, [this](MainList which, int column) {
        if (which == MainList::Players)
            popupMenus->handlePlayerlistColumnClick(column);
        else if (which == MainList::Absences)
            popupMenus->handleAbsenceListColumnClick(column);
        else if (which == MainList::Games)
            popupMenus->handleGameListColumnClick(column);
        // A new order of the players renumbers them: the changed mark shows
        // at once.
        enableComponents();
    });
    listPages->keyTyped = [this](MainList which, int key) {
        if (theForm->busy())
            return false;
        const char k = char(key);
        bool used = false;
        switch (which) {
        case MainList::Groups:
            used = core->modGroup(k);
            break;
        case MainList::Players:
            used = core->modPlayer(k);
            break;
        case MainList::Rounds:
            used = core->modRound(k);
            break;
        case MainList::Absences:
            used = core->modAbsence(k);
            break;
        case MainList::Games:
            used = core->modgame(k);
            break;
        default:
            break;
        }
        if (used)
            enableComponents();
        return used;
    };
    updateTabCards(RefreshMode::Full);
}

void MainWindow::buildMenus()
{
    for (const ControlRow& row : controlTable()) {
        if (row.place != Place::Menu)
            continue;
        const QString name = qtext(row.name);
        if (row.isSubmenu()) {
            QMenu* m = row.parent == "MainMenu" ? menuBar()->addMenu(qtext(row.caption))
                                                : menus.value(qtext(row.parent))->addMenu(qtext(row.caption));
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            menus.insert(name, m);
            continue;
        }
        QAction* a = menus.value(qtext(row.parent))->addAction(qtext(row.caption));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, &MainWindow::handleControlClick);
        actions.insert(name, a);
    }
    // Opening the File menu brings its items (save all, close) up to date.
    connect(menus.value("File1"), &QMenu::aboutToShow, this, [this] {
        theForm->dispatch("File1");
        rebuildRecentFiles();
    });
    connect(menus.value("MenuCompetition"), &QMenu::aboutToShow, this, &MainWindow::rebuildCompetitions);
    connect(menus.value("Reports1"), &QMenu::aboutToShow, this, &MainWindow::rebuildRankLayouts);
}

void MainWindow::rebuildRankLayouts()
{
    const std::vector<std::string> layouts = theForm->rankLayoutNames();
    for (int dest = 0; dest < REPORT_DESTINATION_COUNT; ++dest) {
        for (size_t menu = 0; menu < rankingMenus().size(); ++menu) {
            QMenu* m = menus.value(qtext(reportItemName(rankingMenus()[menu].printerName, dest)));
            m->clear();
            for (size_t layout = 0; layout < layouts.size(); ++layout) {
                QAction* a = m->addAction(literalCaption(layouts[layout]));
                connect(a, &QAction::triggered, this,
                    [this, dest, menu, layout] { theForm->rankingReport(dest, int(menu), int(layout)); });
            }
        }
    }
}

void MainWindow::rebuildRecentFiles()
{
    qDeleteAll(recentItems);
    recentItems.clear();
    QMenu* file = menus.value("File1");
    QAction* exit = actions.value("Exit1");
    const std::vector<std::string>& recent = theSettings->Recent;
    for (size_t i = 0; i < recent.size(); ++i) {
        auto* a = new QAction(literalCaption(std::filesystem::path(recent[i]).filename().string()), file);
        file->insertAction(exit, a);
        connect(a, &QAction::triggered, this, [this, i] { theForm->openRecent(int(i)); });
        recentItems.append(a);
    }
    if (!recent.empty())
        recentItems.append(file->insertSeparator(exit));
}

void MainWindow::rebuildCompetitions()
{
    QMenu* m = menus.value("MenuCompetition");
    m->clear();
    const std::vector<std::string> names = theForm->openCompetitionNames();
    for (size_t i = 0; i < names.size(); ++i) {
        QAction* a = m->addAction(literalCaption(names[i]));
        a->setCheckable(true);
        a->setChecked(theForm->isCurrentCompetition(int(i)));
        connect(a, &QAction::triggered, this, [this, i] { theForm->selectCompetition(int(i)); });
    }
}

void MainWindow::buildToolbar()
{
    toolbar = addToolBar("MainToolbar");
    toolbar->setObjectName("MainToolbar");
    for (const ControlRow& row : controlTable()) {
        if (row.place != Place::Toolbar)
            continue;
        QAction* a = toolbar->addAction(qtext(row.caption));
        a->setObjectName(qtext(row.name));
        a->setToolTip(qtext(row.caption));
        connect(a, &QAction::triggered, this, &MainWindow::handleControlClick);
        actions.insert(qtext(row.name), a);
    }
}

void MainWindow::buildTabs()
{
    auto* central = new QWidget(this);
    auto* centralColumn = new QVBoxLayout(central);
    auto* selectorRow = new QWidget(central);
    centralColumn->addWidget(selectorRow);
    tabWidget = new QTabWidget(central);
    tabWidget->setObjectName("TabCards");
    centralColumn->addWidget(tabWidget, 1);
    for (size_t t = 0; t < tabNames().size(); ++t) {
        auto* page = new QWidget(tabWidget);
        page->setObjectName(qtext(tabNames()[t]));
        auto* column = new QVBoxLayout(page);
        // The page's buttons go on in a second row in a narrow window.
        auto* row = new FlowLayout;
        column->addLayout(row);
        column->addStretch();
        for (const ControlRow& r : controlTable()) {
            if (r.place != Place::TabButton || r.parent != tabNames()[t])
                continue;
            auto* b = new QPushButton(qtext(r.caption), page);
            b->setObjectName(qtext(r.name));
            row->addWidget(b);
            connect(b, &QPushButton::clicked, this, &MainWindow::handleControlClick);
            buttons.insert(qtext(r.name), b);
        }
        tabWidget->addTab(page, qtext(tabCaptions()[t]));
    }
    setCentralWidget(central);
    listPages = new ListPages(*core, *tabWidget, *selectorRow);
    compTab = new CompetitionTabView(*core, *tabWidget->widget(TAB_COMPETITION));
    connect(tabWidget, &QTabWidget::currentChanged, this, &MainWindow::handleTabChange);
}

void MainWindow::buildPopups()
{
    for (const std::string& p : popupNames()) {
        auto* m = new QMenu(this);
        m->setObjectName(qtext(p));
        menus.insert(qtext(p), m);
        connect(m, &QMenu::aboutToShow, this, [this, p] {
            enablePopups();
            rebuildSubmenus(p);
        });
    }
    for (const ControlRow& row : controlTable()) {
        if (row.place != Place::Popup)
            continue;
        const QString name = qtext(row.name);
        QMenu* parentMenu = menus.value(qtext(row.parent));
        if (row.isSubmenu()) {
            QMenu* m = parentMenu->addMenu(qtext(row.caption));
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            menus.insert(name, m);
            continue;
        }
        QAction* a = parentMenu->addAction(qtext(row.caption));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, &MainWindow::handleControlClick);
        actions.insert(name, a);
    }
}

void MainWindow::applyState(const ControlRow& row)
{
    const MainWindowForm::ControlState s = theForm->stateOf(row);
    const QString name = qtext(row.name);
    if (QAbstractButton* b = buttons.value(name)) {
        b->setEnabled(s.enabled);
        b->setVisible(s.visible);
        return;
    }
    QAction* a = row.isSubmenu() ? menus.value(name)->menuAction() : actions.value(name);
    a->setEnabled(s.enabled);
    a->setVisible(s.visible);
    if (row.checked != Rule::Never) {
        a->setCheckable(true);
        a->setChecked(s.checked);
    }
}

void MainWindow::showRatingDetails(int tab)
{
    Competition& c = core->current();
    const CompGroup* g = c.selectedGroup();
    const Player* pl = nullptr;
    if (tab == TAB_RANKING)
        pl = g ? g->player(listPages->selectedRecord(MainList::Ranking)) : nullptr;
    else if (tab == TAB_HISTORY)
        pl = c.selectedPlayer();
    else
        pl = c.activePlayer();
    if (pl)
        ::showRatingDetails(*pl, *InfoForm);
}

void MainWindow::enableComponents()
{
    if (compTab)
        compTab->enableSettings(core->current());
    updateRowFacts();
    for (const ControlRow& row : controlTable())
        if (row.place != Place::Popup)
            applyState(row);
    const std::vector<std::string> texts = theForm->statusTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        statusPanels[i]->setText(qtext(texts[i]));
    statusBar()->setToolTip(qtext(theForm->statusHint()));
}

void MainWindow::rebuildSubmenus(const std::string& popupName)
{
    for (const BuiltSubmenu& sub : buildPopupSubmenus(popupName, theForm->state())) {
        QMenu* m = menus.value(qtext(sub.name));
        if (!m)
            continue;
        m->clear();
        for (const PopupItem& item : sub.items) {
            QAction* a = m->addAction(literalCaption(item.caption));
            // The hotkey is the file's shortcut code, not a Qt key.
            a->setShortcut(shortcutSequence(item.shortcut));
            a->setCheckable(item.checked);
            a->setChecked(item.checked);
            const std::string name = sub.name;
            const int tag = item.tag;
            connect(a, &QAction::triggered, this, [this, name, tag] {
                popupMenus->handlePopupClick(name, tag);
                enableComponents();
            });
        }
        m->menuAction()->setVisible(sub.visible);
        m->menuAction()->setEnabled(sub.enabled);
    }
}

void MainWindow::updateRowFacts()
{
    if (!listPages)
        return;
    theForm->rankingRowPlayer = listPages->selectedRecord(MainList::Ranking);
    theForm->historyRowPlayer = listPages->selectedRecord(MainList::History);
}

void MainWindow::enablePopups()
{
    // The row a right click selected is the row the pop-up works on.
    updateRowFacts();
    for (const ControlRow& row : controlTable())
        if (row.place == Place::Popup)
            applyState(row);
}

void MainWindow::showBusy(bool busy)
{
    // The message and progress windows are windows of their own: only the
    // main window's controls stop taking input.
    menuBar()->setEnabled(!busy);
    toolbar->setEnabled(!busy);
    tabWidget->setEnabled(!busy);
}

void MainWindow::handleControlClick()
{
    if (QObject* s = sender())
        theForm->dispatch(stdtext(s->objectName()));
}

void MainWindow::updateTabCards(RefreshMode mode, bool turnedTo)
{
    // The Competition tab shows the competition when it is the visible one,
    // and with every refresh that includes the selectors.
    if (compTab && (mode == RefreshMode::Full || tabWidget->currentIndex() == TAB_COMPETITION))
        compTab->showCompetition(core->current());
    listPages->updateTabCards(mode, turnedTo);
    enableComponents();
}

void MainWindow::handleTabChange(int index)
{
    // Leaving the Competition tab stores what was entered there.
    if (compTab && theForm->visibleTab == TAB_COMPETITION && index != TAB_COMPETITION)
        compTab->store(core->current());
    theForm->visibleTab = index;
    if (listPages)
        updateTabCards(RefreshMode::VisibleList, true);
    else
        enableComponents();
}
