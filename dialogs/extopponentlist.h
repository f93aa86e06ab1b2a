#pragma once

// The competition's external opponents: the list window "Extern Opponents"
// with the scores of games against them on a second tab, and the entry
// window of one opponent. An opponent someone has played may not be
// removed; the list may be emptied. The list's pop-up promotes the selected
// opponent to a player of every group he was played in.

#include "competition/competition.h"
#include "dialogs/listdialogs.h"

#include <string>
#include <vector>

struct ExtOpponentList : StandaloneListTraitBase<ExtOpponentList>
{
    using Form = ListDialogForm<ExtOpponentList>;
    using Owner = Competition;
    using Entry = ExtOpp;

    static constexpr ControlName List { "ExtOpponentList", ControlKind::List };
    static constexpr ControlName AddOppBtn { "AddOppBtn", ControlKind::Button };
    static constexpr ControlName EditOppBtn { "EditOppBtn", ControlKind::Button };
    static constexpr ControlName RemOppBtn { "RemOppBtn", ControlKind::Button };
    static constexpr ControlName PurgeBtn { "PurgeBtn", ControlKind::Button };
    static constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
    static constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };
    static constexpr ControlName ppPromote { "ppPromote", ControlKind::Button };
    // The "Score" tab: the competition's scores of games against them.
    static constexpr ControlName WinScore { "WinScore", ControlKind::Number };
    static constexpr ControlName DrawScore { "DrawScore", ControlKind::Number };
    static constexpr ControlName LossScore { "LossScore", ControlKind::Number };
    static constexpr ControlName DrawPlusScore { "DrawPlusScore", ControlKind::Number };
    static constexpr ControlName DrawMinusScore { "DrawMinusScore", ControlKind::Number };
    static constexpr ControlName AdjournedScore { "AdjournedScore", ControlKind::Number };
    static constexpr ControlName DefaultScore { "DefaultScore", ControlKind::Number };
    // The score type: the competition's default on the "Score" tab, the
    // opponent's own in the entry window.
    static constexpr ControlName ExtScoreType { "ExtScoreType", ControlKind::Choice };
    // The entry window.
    static constexpr ControlName Name { "Name", ControlKind::Edit };
    static constexpr ControlName Value { "Value", ControlKind::Number };
    static constexpr ControlName Rating { "Rating", ControlKind::WholeNumber };
    static constexpr ControlName Score { "Score", ControlKind::Number };
    static constexpr ControlName countAsGame { "countAsGame", ControlKind::CheckBox };
    static constexpr ControlName CountAsPlay { "CountAsPlay", ControlKind::CheckBox };
    static constexpr ControlName adjColorBalance { "adjColorBalance", ControlKind::CheckBox };

    // The score type whose opponents score what their own Score says.
    static constexpr int kFixedScore = 2;

    static constexpr ListTools tools { List, AddOppBtn, EditOppBtn, RemOppBtn, MoveUpBtn, MoveDownBtn, PurgeBtn };
    static constexpr const char* listWindowName = "ExtOpponentsForm";
    static constexpr const char* listCaption = "Extern Opponents";
    static constexpr const char* entryWindowName = "ExtOpponentEditForm";
    static constexpr const char* entryCaption = "Ext opponent";
    static constexpr const char* page = "ExtOpp";
    static constexpr const char* pageCaption = "Extern opponents";

    static const std::vector<ListToolButton>& toolBar();
    static const std::vector<ListToolButton>& popup();
    static const std::vector<DialogRow<Competition>>& options();
    static const std::vector<DialogRow<ExtOpp>>& rows();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);

    static Competition* owner(Competition& c)
    {
        return &c;
    }
    static int count(const Competition& c)
    {
        return c.nrextopponents();
    }
    static ExtOpp* entry(Competition& c, int idx)
    {
        return c.extOpponents[size_t(idx)].get();
    }
    static ExtOpp& append(Competition& c)
    {
        return *c.extOpponents[size_t(c.addExtOpponent())];
    }
    static ExtOpp fresh(const Competition& c, int idx)
    {
        return ExtOpp(idx, c.extScoreType);
    }
    static void remove(Competition& c, int idx)
    {
        c.remExtOpponent(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapExtOpponents(a, b);
    }
    static bool inUse(const Competition& c, int idx)
    {
        return c.extOpponentInUse(idx);
    }
    static std::string purgeQuestion();
    // An opponent in use is refused with an error; another is removed when
    // the user says yes (default no).
    template <class F> static bool mayRemove(F&, Competition& c, int idx)
    {
        return removable(c, idx);
    }
    static bool removable(const Competition& c, int idx);
    // "Promote to player": the opponent's external games become games of a
    // new player in each group he was played in, and he leaves the list.
    template <class F> static bool command(F&, Competition& c, const std::string& name, int idx)
    {
        return name == ppPromote && promote(c, idx);
    }
    static bool promote(Competition& c, int idx);
    // The score field counts only for a fixed score.
    template <class F> static EntryRights arrange(F& form)
    {
        form.controls.enable(Score, form.controls.index(ExtScoreType) == kFixedScore);
        return {};
    }
};
