/*
 * Explains whether two chosen players may meet in a chosen round, by asking a Pairings session
 * built on recalculated standings. Showing the form saves the group's standings, builds the
 * session, fills the lists and writes the explanation. A new round rebuilds the session, while a
 * new player only asks the present one again. Because the recalculation works on the group itself,
 * closeForm has to run before the form lets go of that group.
 */
#include "dialogs/explanationform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/groupstandings.h"
#include "foundation/defaulttexts.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairings.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>

ExplanationForm::ExplanationForm()
{
    controls.add(Player1Select).label = "Player 1:";
    controls.add(Player2Select).label = "Player 2:";
    controls.add(RoundSelect).label = "Round:";
    controls.add(Explanation);
    controls.add(PlayedGames).columns = { "Round", "White", "Black", "Result" };
    controls.add(CloseBtn).label = "Close";
    // CloseBtn takes the place of both buttons; clicked passes it on to handleButton as Ok.
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
}

// The session reads the group while it lives: it goes before the group
// could, and the standings go back with it.
ExplanationForm::~ExplanationForm()
{
    // The destructor's body belongs in this file because the header only declares Pairings and
    // GroupStandings, and their unique_ptr members need the full types for deletion.
    closeForm();
}

void ExplanationForm::init(Competition& c, CompGroup& g, int round, int p1, int p2)
{
    // Must come before grp changes: the kept standings belong to the old group and would otherwise
    // be restored into the new one.
    closeForm();
    comp = &c;
    grp = &g;
    firstRound = round;
    pl1 = p1;
    pl2 = p2;
}

void ExplanationForm::onShow()
{
    // Puts back standings still held from an earlier showing, so that the copy taken next is of
    // the group's own standings and not of recalculated ones.
    closeForm();
    if (grp)
        kept = std::make_unique<GroupStandings>(*grp);
    // Has to follow the copy into kept, since it recalculates the group's ranking.
    buildSession(firstRound);
    fillPlayerSelect(Player1Select, pl1);
    fillPlayerSelect(Player2Select, pl2);
    fillRoundSelect(firstRound);
    RecordDialogForm::onShow();
    // Comes last because it reads the chosen players back from the lists filled above.
    explain();
}

// The standings as the pairing of round rd computes them (pairing/pairingrun.cpp),
// so that the session answers as the pairing would.
void ExplanationForm::buildSession(int rd)
{
    // The old session goes before the ranking it reads is recalculated. For a round out of range
    // pt stays null, and explain then shows noExp.
    pt.reset();
    if (!grp || rd < 0 || rd >= grp->nrrounds())
        return;
    Competition& c = *comp;
    const int period = c.pairOnPeriod ? grp->rounds[size_t(rd)]->period : -1;
    // For round index 4 with one delayed round the ranking is taken after round index 2 (4 - 1 -
    // 1). A negative delayRounds counts as 0.
    grp->calcranking(rd - 1 - std::max(c.delayRounds, 0), {}, c.getPairingOrder(), period);
    pt = std::make_unique<Pairings>(*grp, PairingOptions(), nullptr, c.pairOnPeriod && c.pairOnPeriodMutual, rd);
}

void ExplanationForm::fillPlayerSelect(ControlName list, int pl)
{
    ControlState& st = controls[list];
    st.items = { selectPlayer };
    st.index = 0;
    if (!grp)
        return;
    for (int pos = 0; pos < grp->nrplayers(); ++pos)
        st.items.push_back(grp->players[size_t(grp->namerank[size_t(pos)])]->sortName());
    // Entry 0 is the prompt and the players follow in namerank order, hence the + 1. A player
    // whose nrank is 2 is entry 3, which chosenPlayer turns back through namerank[2]; nrank and
    // namerank must therefore agree.
    if (pl >= 0 && pl < grp->nrplayers())
        st.index = grp->players[size_t(pl)]->nrank + 1;
}

void ExplanationForm::fillRoundSelect(int rd)
{
    ControlState& st = controls[RoundSelect];
    st.items.clear();
    if (grp)
        for (const auto& r : grp->rounds)
            st.items.push_back(r->displayName());
    // Entries stand in the order of grp->rounds, so a list position is also the round index that
    // changed hands to changeRound.
    st.index = rd >= 0 && size_t(rd) < st.items.size() ? rd : -1;
}

int ExplanationForm::chosenPlayer(ControlName list) const
{
    const int idx = controls.index(list);
    // Also covers a missing group, so callers that get an index of 0 or more may use grp.
    if (!grp || idx < 1 || idx > grp->nrplayers())
        return -1;
    return grp->namerank[size_t(idx - 1)];
}

std::string ExplanationForm::nameOf(int pl) const
{
    return grp->players[size_t(pl)]->displayName();
}

void ExplanationForm::changed(const std::string& name)
{
    if (name == RoundSelect)
        changeRound(controls.index(RoundSelect));
    else if (name == Player1Select || name == Player2Select)
        explain();
}

void ExplanationForm::changeRound(int rd)
{
    buildSession(rd);
    explain();
}

void ExplanationForm::explain()
{
    const int p1 = chosenPlayer(Player1Select);
    const int p2 = chosenPlayer(Player2Select);
    // Tested before equality, because two lists without a choice both give -1 and would pass for
    // the same player.
    if (p1 < 0 || p2 < 0) {
        controls.setText(Explanation, twoPlayersNeeded);
        textColor = canPairColor;
    } else if (p1 == p2) {
        controls.setText(Explanation, samePlayer);
        textColor = cannotPairColor;
    } else if (!pt) {
        controls.setText(Explanation, noExp);
        textColor = cannotPairColor;
    } else {
        int reason = 0;
        const int level = pt->determinecritlevel(p1, p2, reason);
        // Level 8 and up means the pair is allowed; 7 and below is a refusal, explained from the
        // level and the reason code.
        if (level > 7)
            explainPairAble(p1, p2);
        else
            explainNotPairAble(p1, p2, reason, level);
    }
    updatePlayedGames();
}

void ExplanationForm::explainNotPairAble(int p1, int p2, int reason, int level)
{
    controls.setText(
        Explanation, formatText(unpairable, nameOf(p1), nameOf(p2)) + "\n" + refusalReason(p1, p2, level, reason));
    textColor = cannotPairColor;
}

void ExplanationForm::explainPairAble(int p1, int p2)
{
    std::string text = formatText(pairable, nameOf(p1), nameOf(p2)) + "\n";
    int reason = 0;
    // The colour returned is that of p1: White names p1 as the one to play white, and Black names
    // p2.
    const Colour colour = pt->determineColorPref(p1, p2, true, 0, reason);
    if (colour == Colour::None)
        text += noColPref + "\n";
    else
        text += formatText(whitePref, nameOf(colour == Colour::White ? p1 : p2)) + "\n" + colourReason(p1, p2, reason);
    controls.setText(Explanation, text);
    textColor = canPairColor;
}

void ExplanationForm::updatePlayedGames()
{
    ControlState& list = controls[PlayedGames];
    list.rows.clear();
    list.index = -1;
    const int p1 = chosenPlayer(Player1Select);
    const int p2 = chosenPlayer(Player2Select);
    if (p1 < 0 || p2 < 0)
        return;
    // Goes through all rounds of the group, whichever round is chosen, and accepts the pair with
    // either colour.
    for (const auto& r : grp->rounds)
        for (const auto& g : r->games) {
            const bool between = (g->whitenr == p1 && g->blacknr == p2) || (g->whitenr == p2 && g->blacknr == p1);
            if (between)
                list.rows.push_back(
                    { std::to_string(r->index + 1), nameOf(g->whitenr), nameOf(g->blacknr), g->resultText() });
        }
}

void ExplanationForm::clicked(const std::string& name)
{
    if (name == CloseBtn)
        handleButton(DialogButton::Ok);
}

void ExplanationForm::handleButton(DialogButton b)
{
    // Both buttons end with Ok, since the form has no input that Cancel could discard.
    if (b == DialogButton::Ok || b == DialogButton::Cancel) {
        closeForm();
        modalResult = ModalResult::Ok;
    }
}

// Can be called repeatedly: once kept is empty there is nothing left to restore. The session is
// released first because it reads the standings that are about to be replaced.
void ExplanationForm::closeForm()
{
    pt.reset();
    if (kept && grp)
        kept->restore(*grp);
    kept.reset();
}

void ExplanationForm::focus()
{
    focusName = Player1Select;
}
