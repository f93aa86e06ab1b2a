#pragma once

#include "texts/ui/windowstrings.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class CompetitionTabView;
struct CompetitionDefaults;
class EditorWindows;
class ListPages;
class PopupMenus;
class MainCommands;
class MainWindowForm;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
struct ControlRow;
enum class RefreshMode; // shell/maincommands.h

// The program's main window: the menus, tool bar, tabs and list pop-ups of a
// competition, built from the control table, each control named as its row.
// Every click goes through the one dispatcher of its form (MainWindowForm),
// which runs the command and recomputes the enabling that the window then
// shows. The window owns the open competitions (MainCommands).
class MainWindow : public QMainWindow, public FormTexts
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // defaults: what a new competition takes from outside it.
    explicit MainWindow(const CompetitionDefaults& defaults, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainCommands& commands();
    MainWindowForm& form();
    // A list's pop-up menu by its name ("PPGames" ...).
    QMenu* popup(const QString& name) const;
    QTabWidget* tabs() const;
    // The lists and selectors of the tab pages.
    ListPages& lists();
    // The Competition tab.
    CompetitionTabView& competitionTab();
    // The record editors its commands open.
    EditorWindows& editors();

    // The texts its forms keep: the captions of the Competition tab's
    // buttons (shown again from the tab's form at each refresh) and the
    // headers of the lists of fixed columns (made anew at each refill).
    bool keepsText(const TextTargetRow& row) const override;
    void takeText(const TextTargetRow& row, const std::string& text) override;
    std::optional<std::string> keptText(const TextTargetRow& row) const override;

public slots:
    // Shows what the form's rules decide for every control but the pop-ups.
    void enableComponents();
    // The same for the pop-up items, as a pop-up opens.
    void enablePopups();

private slots:
    // A click on any menu item, tool-bar button, tab button or pop-up item:
    // the one dispatcher runs the command of the control's row.
    void handleControlClick();
    void handleTabChange(int index);

private:
    void buildMenus();
    void buildToolbar();
    void buildTabs();
    void buildPopups();
    // The items made at run time: the recent files above Exit, the open
    // competitions under the Competition menu, the rank layouts.
    void rebuildRecentFiles();
    void rebuildCompetitions();
    // One item per rank layout under the ranking sub-menus of every report
    // destination.
    void rebuildRankLayouts();
    void showBusy(bool busy);
    // The sub-menus of pop-up `popupName` made from the records as it opens.
    void rebuildSubmenus(const std::string& popupName);
    // The window's side of the core's hooks: the tab refresh, one list's
    // refill, a competition made the current one.
    void installHooks();
    // The tab refresh: the Competition tab when visible or in a full
    // refresh, the visible list (a full one also the selectors), then the
    // enabling; turnedTo when the user has just turned to the tab
    // (ListPages::updateTabCards).
    void updateTabCards(RefreshMode mode, bool turnedTo = false);
    // The rating details of the player that tab's control names.
    void showRatingDetails(int tab);
    // The form's facts of the ranking and history lists' selected rows.
    void updateRowFacts();
    void applyState(const ControlRow& row);

    std::unique_ptr<MainCommands> core;
    std::unique_ptr<MainWindowForm> theForm;
    std::unique_ptr<PopupMenus> popupMenus;
    std::unique_ptr<EditorWindows> editorWindows;
    QToolBar* toolbar = nullptr;
    QTabWidget* tabWidget = nullptr;
    ListPages* listPages = nullptr;
    CompetitionTabView* compTab = nullptr;
    QLabel* statusPanels[3] = {};
    QHash<QString, QMenu*> menus; // sub-menus and pop-ups
    QHash<QString, QAction*> actions; // items and tool-bar buttons
    QHash<QString, QAbstractButton*> buttons;
    QList<QAction*> recentItems;
};
