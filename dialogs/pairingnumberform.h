#pragma once

#include "forms/recorddialog.h"
#include "foundation/rankcriteria.h"
#include "records/groupsort.h"

#include <functional>
#include <vector>

class CompGroup;
class Competition;

// The players of the selected group in the order of their pairing numbers,
// renumbered by a sort order, by shuffling or by moving single players up
// and down. Every step works on the window's own order (order()); only OK
// gives the players their new numbers, and marks the competition changed
// when a number changed. Cancel leaves every number as it was.
//
// With renumbering not allowed (CompGroup::canChangePairingNumbers) the sort
// items and Shuffle are disabled and only players without games move.
class PairingNumberForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "PairingNumberForm";
    static constexpr ControlName PairingNumberList { "PairingNumberList", ControlKind::List };
    static constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
    static constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };

    // The items of the "Sort" menu.
    enum class SortItem
    {
        RatingTitleName, // "Sort by rating/title/name"
        RatingTitle, // "Sort by rating/title"
        Number, // "Sort by number"
        Name, // "Sort by name"
        Id, // "Sort by ID"
        Shuffle, // "Shuffle"
    };
    static constexpr SortItem sortItems[] = { SortItem::RatingTitleName, SortItem::RatingTitle, SortItem::Number,
        SortItem::Name, SortItem::Id, SortItem::Shuffle };
    // The item's menu text and object name ("mmSortFIDE" ...).
    static const char* sortItemCaption(SortItem item);
    static const char* sortItemName(SortItem item);

    PairingNumberForm();

    // The selected group of c, shown modally (showModal); true after OK.
    bool run(Competition& c);
    std::function<ModalResult()> showModal;

    // The group shown (none: the list stays empty).
    void init(Competition& c);

    // A "Sort" menu item chosen (nothing when it is disabled).
    void handleMenu(SortItem item);
    bool menuEnabled() const;

    // The working order: entry j holds the index of the player with pairing
    // number j.
    const std::vector<int>& order() const
    {
        return working;
    }
    bool allowChanges() const
    {
        return allow;
    }

    void onShow() override;
    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

protected:
    bool store() override;

private:
    void fillView();
    void updateLine(int line);
    void sortPlayer(GroupSort method, rankcrit::RankingCriterion crit);
    void shufflePlayer();
    void swapLines(int offset);
    // May line s move (a player without games moves even when renumbering
    // is not allowed)?
    bool mayMove(int s) const;

    CompGroup* grp = nullptr;
    bool allow = false;
    std::vector<int> working;
};
