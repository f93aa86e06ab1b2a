#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

class CompGroup;
class Competition;
class Plround;

// The round editor: name, date, period, confirmation, score reset, ranking
// layout, memo and, under the Amsterdam system, the pool parameters of one
// round of a group. It walks the group's rounds (Previous, Next), appends new
// ones (Add) and removes them (Remove). RoundNr is read-only, RoundName's
// grey hint is the default name, a PeriodSelect of no period stores -1;
// AmsterdamsTab holds only whether that tab is shown.
class RoundEditForm : public RecordDialogForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "RoundForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName RoundNr { "RoundNr", ControlKind::Edit };
    static constexpr ControlName RoundName { "RoundName", ControlKind::Edit };
    static constexpr ControlName RoundDate { "RoundDate", ControlKind::Date };
    static constexpr ControlName PeriodSelect { "PeriodSelect", ControlKind::Choice };
    static constexpr ControlName confirmed { "confirmed", ControlKind::CheckBox };
    static constexpr ControlName ResetScores { "ResetScores", ControlKind::CheckBox };
    static constexpr ControlName RoundLayout { "RoundLayout", ControlKind::Choice };
    static constexpr ControlName PoolSize { "PoolSize", ControlKind::WholeNumber };
    static constexpr ControlName Meetings { "Meetings", ControlKind::WholeNumber };
    static constexpr ControlName PoolSelect { "PoolSelect", ControlKind::Choice };
    static constexpr ControlName AmstGrouping { "AmstGrouping", ControlKind::Choice };
    static constexpr ControlName RoundMemo { "RoundMemo", ControlKind::RichEdit };
    static constexpr ControlName AmsterdamsTab { "AmsterdamsTab", ControlKind::Label };

    RoundEditForm();

    // The controls bound to a round's fields, in form order on their pages.
    static const std::vector<DialogRow<Plround>>& rows();

    // Fills the dialog from round rd of group g (nullptr: a new round to be
    // appended at index ridx, the group's number of rounds).
    void init(Competition& c, CompGroup& g, Plround* rd, int ridx);

    void onShow() override;
    void left(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

    Plround* actRound = nullptr; // null while a new round has not been stored

    // The most rounds the group may hold here: the planned number for the
    // Swiss system in FIDE mode, else 10000.
    int roundLimit() const;

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    bool store() override;
    bool removeRecord() override;
    bool mayAddAnother() override;

private:
    CompGroup* group = nullptr;
};
