#pragma once

#include "shell/listsource.h"
#include "shell/mainlists.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>

class Competition;
class CompGroup;
class MainCommands;
class Plround;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QWidget;
class RecordListModel;
class TListViewEx;
enum class RefreshMode; // shell/maincommands.h

// The lists and selectors of the main window's tab pages: the group and round
// selectors above the tabs, the groups, players, rounds, absences, games,
// ranking and history lists on their pages and the selectors of the ranking
// and history pages. Each list is a view over a model that reads the current
// competition's records; a refill keeps the list scrolled where it was and
// selects the row asked for. What the user selects goes into the
// competition's selection (and the groups' active player and round), which
// the commands read.
class ListPages : public QObject
{
    Q_OBJECT

public:
    // Puts the lists into the pages of `tabs` (the tab order of the main
    // window) and the group and round selectors into `selectorRow`.
    ListPages(MainCommands& commands, QTabWidget& tabs, QWidget& selectorRow);
    ~ListPages() override;

    TListViewEx* list(MainList which) const;
    RecordListModel* model(MainList which) const;

    // The tab refresh: the visible tab's list is refilled; a full one also
    // refills the selectors. A refresh asked for while one runs is refused.
    // When the user has just turned to the tab (turnedTo), a list that has
    // nothing to show without a group or round says what to create first;
    // a refresh after a command (a competition closed or made) says nothing.
    void updateTabCards(RefreshMode mode, bool turnedTo = false);
    // Refills every selector, each keeping its selected entry.
    void updateSelects();
    // One list refilled in full with row idx selected (-1 none).
    void updateList(MainList which, int idx);
    // The record of a list's selected row (its ListSource::recordOf); -1
    // when no row is selected.
    int selectedRecord(MainList which) const;
    // The key typed on a list as the commands know it: its character, 8 for
    // Backspace, 127 for Delete, 13 for Enter; 0 for a key that is none of
    // these.
    static int keyCode(int qtKey, const QString& text);
    // What a key typed on a list does: true when a command took it (the list
    // then never sees it). Empty: the lists keep their keys.
    std::function<bool(MainList which, int key)> keyTyped;

    // Every list lets go of the records it shows (before they go); the lists
    // on the hidden pages are refilled when shown.
    void releaseAll();

    // The refills of the lists, as the commands and the tab refresh call them.
    void updategroups(int idx);
    void updateplayers(CompGroup* grp, int idx);
    void updaterounds(CompGroup* grp, int idx);
    void updateabsences(Plround* rd, int idx);
    void updategames(Plround* rd, int idx);
    void UpdateRanking(Plround* rd, int layout, int cat);
    void UpdatePlayerHist(int plnr, int rdnr, int order);

    // The round selector refilled (a round's name or date changed), its
    // selection kept.
    void refreshRoundSelect();

    // The selectors.
    QComboBox* GroupSelect = nullptr;
    QComboBox* RoundSelect = nullptr;
    QComboBox* PlayerSelect = nullptr;
    QComboBox* PeriodSelect = nullptr;
    QComboBox* HistPeriodSelect = nullptr;
    QComboBox* CategorySelect = nullptr;
    QComboBox* RankLayoutSelect = nullptr;
    QComboBox* HistRankingSelect = nullptr;
    QCheckBox* showUnfinishedGamesOnly = nullptr;

Q_SIGNALS:
    // The user selected something: the enabling may change.
    void selectionChanged();
    // A row of a list was double-clicked.
    void rowDoubleClicked(MainList which, int row);
    // A column header of a list was clicked.
    void headerClicked(MainList which, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page;
    Competition& comp() const;
    Page& page(MainList which) const;
    // The refill pattern of every list.
    void refill(MainList which, std::unique_ptr<ListSource> source, int idx, const std::string& widths);
    void fillCombo(QComboBox* box, const std::vector<std::string>& items, int selected);
    void updateGroupSelect(int idx);
    void updatePlayerSelect(int idx);
    void updateRoundSelect(int idx);
    void updatePeriodSelects();
    void updateCategorySelect();
    void updateRankingSelect(int idx);
    void updateHistRankingSelect();
    void rowSelected(MainList which, int row);
    void storeWidths(MainList which);
    void selectLayout();
    void selectPlayer();

    MainCommands& commands;
    QTabWidget& tabs;
    std::array<std::unique_ptr<Page>, 7> pages;
    bool inUpdateTabCards = false;
    bool inSelectPlayer = false;
    bool filling = false; // the lists and selectors are being filled, not clicked
};
