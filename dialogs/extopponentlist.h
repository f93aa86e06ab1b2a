#pragma once

// The competition's external opponents: the list window "Extern Opponents"
// with the scores of games against them on a second tab, and the entry
// window of one opponent. A list of the master lists' kind
// (dialogs/masterdatalists.h), but an opponent someone has played may not be
// removed and a purge may empty the list. The list's pop-up promotes the selected
// opponent to a player of every group he was played in.

#include "competition/competition.h"
#include "dialogs/masterdatalists.h"

#include <map>
#include <string>
#include <vector>

struct ExtOpponentList : MasterList<ExtOpponentList, ExtOpp>
{
    using Form = ListDialogForm<ExtOpponentList>;

    static constexpr ControlName List { "ExtOpponentList", ControlKind::List };
    static constexpr ControlName AddOppBtn { "AddOppBtn", ControlKind::Button };
    static constexpr ControlName EditOppBtn { "EditOppBtn", ControlKind::Button };
    static constexpr ControlName RemOppBtn { "RemOppBtn", ControlKind::Button };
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
    static constexpr ControlName Value { "Value", ControlKind::Number };
    static constexpr ControlName Rating { "Rating", ControlKind::WholeNumber };
    static constexpr ControlName Score { "Score", ControlKind::Number };
    static constexpr ControlName countAsGame { "countAsGame", ControlKind::CheckBox };
    static constexpr ControlName CountAsPlay { "CountAsPlay", ControlKind::CheckBox };
    static constexpr ControlName adjColorBalance { "adjColorBalance", ControlKind::CheckBox };

    // The score type whose opponents score what their own Score says.
    static constexpr int kFixedScore = 2;

    static constexpr ListTools tools { List, AddOppBtn, EditOppBtn, RemOppBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "ExtOpponentsForm";
    static constexpr const char* listCaption = "Extern Opponents";
    static constexpr const char* entryWindowName = "ExtOpponentEditForm";
    static constexpr const char* entryCaption = "Ext opponent";
    static constexpr HeaderLabel entryHeader { "ExtOpponentLbl", "External opponent" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    static std::map<std::string, std::string> listLabels()
    {
        return { { DrawPlusScore, kUnnamedLabel }, { DrawMinusScore, kUnnamedLabel } };
    }
    static constexpr const char* listOkName = "OKButton";
    // The tool bar opens with an OK of its own; both close the window.
    static constexpr ControlName toolBarOk { "OKBtn", ControlKind::Button };
    static constexpr const char* page = "ExtOpp";
    static constexpr const char* pageCaption = "Extern opponents";
    static constexpr auto list = &Competition::extOpponents;
    static constexpr auto add = &Competition::addExtOpponent;
    static constexpr auto rem = &Competition::remExtOpponent;
    static constexpr auto swap = &Competition::swapExtOpponents;
    static constexpr auto used = &Competition::extOpponentInUse;
    static constexpr TextId inUseText = TXT_EXTOPP_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_EXTOPP;
    static constexpr TextId purgeText = TXT_ASK_PURGE_EXTOPPS;

    static const std::vector<ListToolButton>& toolBar();
    static const std::vector<ListToolButton>& popup();
    static const std::vector<DialogRow<Competition>>& options();
    static const std::vector<DialogRow<ExtOpp>>& rows();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> columnsOf(const Competition&, const ExtOpp& o);

    // A new opponent scores as the competition's default says.
    static ExtOpp fresh(const Competition& c, int idx)
    {
        return ExtOpp(idx, c.extScoreType);
    }
    // An emptied list stays empty.
    static void refill(Competition&)
    {
    }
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
