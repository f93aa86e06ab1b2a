#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

class CompGroup;
class Competition;

// The group editor: name, boards per match, planned number of rounds and
// memo of one group of a competition. It walks the competition's groups
// (Previous, Next), appends new ones (Add) and removes them (Remove).
class GroupEditForm : public RecordDialogForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "GroupForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName GroupNumber { "GroupNumber", ControlKind::Edit };
    static constexpr ControlName GroupName { "GroupName", ControlKind::Edit };
    static constexpr ControlName Boards { "Boards", ControlKind::WholeNumber };
    static constexpr ControlName TgtRounds { "TgtRounds", ControlKind::WholeNumber };
    static constexpr ControlName GroupMemo { "GroupMemo", ControlKind::RichEdit };

    // The most groups the dialog adds (the competition holds no more).
    static constexpr int maxGroups = 1000;

    GroupEditForm();

    // The controls bound to a group's fields, in form order on their pages.
    static const std::vector<DialogRow<CompGroup>>& rows();

    // Fills the dialog from group grp of c (nullptr: a new group to be
    // appended at index gidx, the number of groups).
    void init(Competition& c, CompGroup* grp, int gidx);

    void enableButtons() override;
    void focus() override;

    CompGroup* actGroup = nullptr; // null while a new group has not been stored

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    // In FIDE mode an existing group's planned rounds may not fall below the
    // rounds it has, and a change once rounds are paired needs the user's
    // Yes; a refused change shows the stored number again.
    bool validForm() override;
    bool store() override;
    bool removeRecord() override;

private:
    int typedRounds() const;
};
