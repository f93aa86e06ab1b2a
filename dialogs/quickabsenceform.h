#pragma once

#include "forms/recorddialog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CompGroup;
class Plround;

// The statuses of every player of a group in one round, set in one list
// before pairing: keys and the pop-up menu change the selected player's
// status, OK checks them and writes the changed ones into the round's
// absences. Cancel leaves the round as it was.
class QuickAbsenceForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "QuickAbsenceForm";
    static constexpr ControlName AbsenceList { "AbsenceList", ControlKind::List };
    static constexpr ControlName StatusLbl { "StatusLbl", ControlKind::Label };

    // An item of the list's pop-up menu.
    struct MenuItem
    {
        enum Kind
        {
            Restore, // "Restore current"
            Defaults, // "Copy defaults"
            FromGames, // "Update from games"
            Separator,
            Status, // "Available" (reason -1) or a reason
        };
        Kind kind;
        int reason = -1;
        std::string caption;
    };

    QuickAbsenceForm();

    // Edits the statuses of g's players in round r (shown modally by
    // showModal); true after OK, when the changed statuses are stored.
    bool runAbsences(CompGroup& g, Plround& r);
    std::function<ModalResult()> showModal;

    void init(CompGroup& g, Plround& r);

    // The pop-up menu (built on every show) and a choice from it (index
    // into menu()); a status item acts only while a row is selected.
    const std::vector<MenuItem>& menu() const
    {
        return menuItems;
    }
    void handleMenu(int item);
    // Counts the shows: the menu is built again when it changed.
    int menuBuilds() const
    {
        return builds;
    }

    // The status each player (by index) has in the list: a reason, -1
    // available.
    const std::vector<int>& statuses() const
    {
        return status;
    }
    const std::vector<int>& offered() const
    {
        return reasonList;
    }
    // The status a key sets (-2: the player's default status, -3: no status
    // key).
    static int keyStatus(char32_t ch);

    void onShow() override;
    void handleButton(DialogButton b) override;
    bool listKey(const std::string& name, const DialogKey& key) override;
    void enableButtons() override;
    void focus() override;

    // The texts, replaceable by the language file: the status cell of a
    // player without absence, the menu's first three items (read when the
    // window is shown), the status line's format (with the number of
    // players counted as available) and the mark of a fixed entry.
    std::string availableTxt;
    std::string updateFromGamesTxt = "Update from games";
    std::string fillFromDefaultsTxt = "Copy defaults";
    std::string fillListValuesTxt = "Restore current";
    std::string StatusTxt = "Available count: %d";
    std::string fixedTxt = "Fixed";
    std::map<std::string_view, std::string*> windowStrings() override;

protected:
    bool validForm() override;
    // The statuses changed since the dialog was filled into the round's
    // absences (the competition was marked changed as each was set).
    bool store() override;

private:
    void restoreCurrent();
    void fillList();
    void updateLine(int row);
    void updateStatistics();
    // The player of the selected row, -1 without one.
    int selectedPlayer() const;
    // The selected player gets status s when it is offered here.
    void setStatus(int s);

    CompGroup* grp = nullptr;
    Plround* rd = nullptr;
    std::vector<int> status;
    std::vector<bool> fixed;
    std::vector<int> reasonList;
    std::vector<int> rowPlayer; // the list's rows in name order
    std::vector<MenuItem> menuItems;
    int builds = 0;
};
