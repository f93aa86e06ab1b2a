#pragma once

#include "forms/recorddialog.h"

#include <string>

class CompGroup;

// Two players of a group exchanged in the games, and unless only unfinished
// games are asked for in the absences, of a range of rounds, so that each
// takes the other's place in the pairing: a game between the two has its
// colours reversed. No pairing rule is tested for the games this makes; the
// arbiter is told only how many places changed ("%d changes"), and the
// competition is marked changed when any did. Each round that changed has
// its players' Amsterdam pool places read again from its games and byes.
//
// In FIDE mode a range holding a round whose pairing may not be changed
// (CompGroup::canChangePairing, mode 7) is refused as a whole with a warning.
// A round-robin group is never exchanged (its schedule is fixed): the range
// is preset to the whole group and Exchange stays disabled.
//
// "Exchange unfinished games only" is ticked when the form is made and then
// keeps the user's choice from one showing to the next.
class SwapPairingForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "SwapPairingForm";
    static constexpr ControlName Player1Select { "Player1Select", ControlKind::Choice };
    static constexpr ControlName Player2Select { "Player2Select", ControlKind::Choice };
    static constexpr ControlName Round1Select { "Round1Select", ControlKind::Choice };
    static constexpr ControlName Round2Select { "Round2Select", ControlKind::Choice };
    static constexpr ControlName UnfinishedOnly { "UnfinishedOnly", ControlKind::CheckBox };
    static constexpr ControlName ExchangeBtn { "ExchangeBtn", ControlKind::Button };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };

    SwapPairingForm();

    // Group grp of competition c, round `round` (an index of grp's rounds)
    // the one selected; both must outlive the showing.
    void init(Competition& c, CompGroup& grp, int round);

    // showForm: both player lists every player's sort name in name order,
    // the first chosen; the round range the selected round, or in a
    // round-robin group its first to last round.
    void onShow() override;
    // Any list changed: the enabling again.
    void changed(const std::string& name) override;
    // Exchange: handleExchange; Close closes with OK.
    void clicked(const std::string& name) override;
    void handleButton(DialogButton b) override;
    // ExchangeBtn: the "to" round not before the "from" round, two different
    // players, and the group not a round robin.
    void enableButtons() override;
    void focus() override;
    std::map<std::string_view, std::string*> windowStrings() override;

    // The FIDE check of every round of the range, then exchange.
    void handleExchange();
    // Exchanges the chosen players in the chosen range and says how many
    // places changed; the total.
    int exchange();
    // Exchanges players p1 and p2 (player indexes) in round rd: each game
    // side, and unless UnfinishedOnly each absence, naming one names the
    // other (a game with a result is left alone when UnfinishedOnly). The
    // pool places of a round that changed are read again. The number of
    // sides and absences changed.
    int swapPlayersInRound(int rd, int p1, int p2);

    // "%d changes", replaceable by the language file.
    std::string txtExchanges = "%d changes";

private:
    void fillPlayers(ControlName list);
    void fillRounds(ControlName list, int rd);
    // The player index of a list's entry; -1 when none is chosen.
    int chosenPlayer(ControlName list) const;
    bool isRoundRobin() const;

    CompGroup* grp = nullptr;
    int selectedRound = -1;
};
