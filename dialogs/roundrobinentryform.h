#pragma once

#include "forms/recorddialog.h"

#include <functional>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Game;

// The results of a round-robin group, or of one pool of an Amsterdam
// round, entered in a cross table: one row and one column per player, each
// cell the row player's result against the column player. A key in a cell
// sets the result of the games between the two at once, from the row
// player's view; the pop-up menu's items send their keys. Other systems
// leave the lists and the grid empty.
class RoundRobinEntryForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "RoundRobinEntryForm";
    static constexpr ControlName RoundSelect { "RoundSelect", ControlKind::Choice };
    static constexpr ControlName PoolSelect { "PoolSelect", ControlKind::Choice };
    static constexpr ControlName PhaseSelect { "PhaseSelect", ControlKind::Choice };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };

    // A result from the row player's view: the keys that set it, the code
    // when he has white and when he has black.
    struct ResultKey
    {
        const char* keys;
        int whiteCode;
        int blackCode;
    };
    static const std::vector<ResultKey>& resultKeys();

    // An item of the grid's pop-up menu: its name, caption and the key it
    // sends; hidden in FIDE mode when its result is not allowed.
    struct MenuItem
    {
        const char* name;
        std::string caption;
        char key;
        bool visible = true;
    };
    const std::vector<MenuItem>& menu() const
    {
        return menuItems;
    }

    RoundRobinEntryForm();

    // The grid of c's selected group, shown modally by showModal.
    void run(Competition& c);
    std::function<ModalResult()> showModal;
    void init(Competition& c);

    // The grid: rows and columns 0 are the names and numbers; row i + 1 and
    // column j + 1 are the players shown i and j.
    const std::vector<std::vector<std::string>>& grid() const
    {
        return cells;
    }
    // The players shown, in grid order.
    const std::vector<int>& shownPlayers() const
    {
        return players;
    }
    // A key typed in a cell; true when it set a result (or was a result key).
    bool gridKey(int row, int col, char32_t key);
    // A pop-up item chosen on a cell.
    void menuClick(int item, int row, int col);

    void onShow() override;
    void handleButton(DialogButton b) override;
    std::map<std::string_view, std::string*> windowStrings() override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

    // The phase list's item patterns: one item per cycle of rounds of a round
    // robin ("Rounds %d-%d", the cycle's first and last round), one per
    // phase of the selected round of pools ("Phase %d", counted from 1).
    std::string roundstext = "Rounds %d-%d";
    std::string phasetext = "Phase %d";

protected:
private:
    bool amsterdam() const;
    int cycleLength() const;
    void setMenuTexts();
    void fillRoundSelect();
    void fillPoolSelect();
    void fillPhaseSelect();
    void fillForm();
    // The games between players a and b (indices) the cell stands for.
    std::vector<Game*> findGames(int a, int b) const;
    void loadGridValue(int col, int row);

    CompGroup* grp = nullptr;
    std::vector<int> players;
    std::vector<int> pools; // the pools of PoolSelect
    std::vector<std::vector<std::string>> cells;

    std::vector<MenuItem> menuItems;
};
