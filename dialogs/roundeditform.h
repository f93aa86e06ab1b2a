#pragma once

#include "dialogs/recorddialog.h"

class CompGroup;
class Competition;
class Plround;

// The round editor: name, date, period, confirmation, score reset, ranking
// layout, memo and, under the Amsterdam system, the pool parameters of one
// round of a group. It walks the group's rounds (Previous, Next), appends new
// ones (Add) and removes them (Remove).
//
// Controls: RoundNr (read-only, round number), RoundName (the grey hint is
// the default name), RoundDate, PeriodSelect (the competition's periods, the
// index stored, -1 none), confirmed, ResetScores, RoundLayout (the ranking
// layouts), PoolSize, Meetings, PoolSelect (pick methods), AmstGrouping,
// RoundMemo; AmsterdamsTab holds only whether that tab is shown.
class RoundEditForm : public RecordDialogForm
{
public:
    RoundEditForm();

    // Fills the dialog from round rd of group g (nullptr: a new round to be
    // appended at index ridx, the group's number of rounds).
    void init(Competition& c, CompGroup& g, Plround* rd, int ridx);

    void onShow() override;
    void left(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

    Plround* actRound = nullptr; // null while a new round has not been stored
    // 1 while a new round is edited: it counts when deciding whether another
    // round may be added.
    int addSpace = 0;

    // The most rounds the group may hold here: the planned number for the
    // Swiss system in FIDE mode, else 10000.
    int roundLimit() const;

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    void store() override;
    Competition* competition() const override
    {
        return comp;
    }
    bool removeRecord() override;
    bool mayAddAnother() override;

private:
    Competition* comp = nullptr;
    CompGroup* group = nullptr;
};
