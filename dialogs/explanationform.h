#pragma once

#include "forms/recorddialog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CompGroup;
class GroupStandings;
class Pairings;

// Whether two players of a group may be paired with each other in a round
// under the competition's pairing rules and why not; when they may, which of
// them gets white and why; and the games the two have already played
// against each other. It asks the pairing session of the round and changes
// nothing.
//
// The session: from show until close the form owns a read-only pairing
// session of the round chosen in RoundSelect (Pairings without options, no
// display), made on the standings the pairing would see (after the round
// before it less the delayed rounds, for the round's period when the
// competition pairs on periods). Choosing another round releases it and
// makes the next one; the players chosen stay. Close (or Escape) releases
// it and puts the group's standings back as they were when the window was
// shown, so the group is left as it was found.
//
// The texts of the explanation are fields set to their English defaults,
// which the language file replaces; which text explains a refusal is one
// table keyed by the session's level and reason code
// (explanationform_tables.cpp), and so is which explains a colour.
class ExplanationForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "ExplanationForm";
    static constexpr ControlName Player1Select { "Player1Select", ControlKind::Choice };
    static constexpr ControlName Player2Select { "Player2Select", ControlKind::Choice };
    static constexpr ControlName RoundSelect { "RoundSelect", ControlKind::Choice };
    static constexpr ControlName Explanation { "Explanation", ControlKind::Label };
    static constexpr ControlName PlayedGames { "PlayedGames", ControlKind::List };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };

    ExplanationForm();
    ~ExplanationForm() override;

    // The pair pl1, pl2 (player indexes of grp, -1 for none) in round `round`
    // (an index of grp's rounds) of competition c, whose group grp is; all
    // must outlive the showing.
    void init(Competition& c, CompGroup& grp, int round, int pl1, int pl2);

    // showForm: the group's standings kept, the session of the round made,
    // the lists filled with the players and the round given to init, the
    // explanation written.
    void onShow() override;
    // A player chosen: explain; the round chosen: changeRound.
    void changed(const std::string& name) override;
    // Close closes with OK.
    void clicked(const std::string& name) override;
    // OK and Cancel (Escape) close, releasing the session (closeForm).
    void handleButton(DialogButton b) override;
    void focus() override;

    // The session of round rd (the previous one released first), then the
    // explanation again.
    void changeRound(int rd);
    // The decision for the two chosen players, then the played games.
    void explain();
    // Releases the session and puts the group's standings back; nothing when
    // no session lives.
    void closeForm();

    // The session while the window is shown; null before and after.
    Pairings* session() const
    {
        return pt.get();
    }
    // The colour of the explanation's text now: canPairColor or
    // cannotPairColor (0xRRGGBB).
    uint32_t explanationColor() const
    {
        return textColor;
    }

    // The text colours of an allowed and a refused pair (0xRRGGBB).
    uint32_t canPairColor = 0x000000;
    uint32_t cannotPairColor = 0xE82020;

    // The texts, replaceable by the language file.
    std::string selectPlayer = "-- Select player --";
    std::string twoPlayersNeeded = "Select two players";
    std::string samePlayer = "A player cannot play against oneself";
    std::string pairable = "%s and %s can be paired";
    std::string unpairable = "%s and %s cannot be paired";
    std::string maxpair = "They already played %d time(s) which is the maximum allowed";
    std::string maxpairperiod = "They already played %d time(s) in the current period\nwhich is the maximum allowed";
    std::string roundsBetw = "They played less than %d round(s) ago";
    std::string colbal = "This violates the color balance rules";
    std::string recbal = "This violates the recent color rules";
    std::string prohibited = "This pairing is prohibited";
    std::string future = "This pairing is set for a future round";
    std::string team = "Both are member of team '%s' and team mates may not be paired";
    std::string posdif = "The position difference on the ranking list is %d\nbut only %d is allowed";
    std::string noExp = "No explanation available";
    std::string noColPref = "The color preference cannot be determined at this time";
    std::string whitePref = "%s must play white";
    std::string rsGamesBetw = "There are insufficient rounds between their last play";
    std::string rsPlaysBetw = "%s has played insufficient games since their last play";
    std::string rsMutPrefW1 = "Due to mutual history %s must play white, \nbut due to color balance %s must play black";
    std::string rsMutPrefW2 = "Due to mutual history %s must play white, \nbut due to color balance %s must play white";
    std::string rsMutPrefW3 = "Due to mutual history %s must play white, \nbut %s played the last %d games with white";
    std::string rsMutPrefW4 = "Due to mutual history %s must play white, \nbut %s played the last %d games with black";
    std::string rsBothWhiteCB = "Based on color balance, both players need white";
    std::string rsBothBlackCB = "Based on color balance, both players need black";
    std::string rsBothWhiteRB = "Both players require white based on color balance\nand recently played games";
    std::string rsBothBlackRB = "Both players require black based on color balance\nand recently played games";
    // The colour reasons.
    std::string cpNone = "No color preference";
    std::string cpAlternate = "The colors in mutual games must alternate";
    std::string cpBalance = "The colors in mutual games must balance around zero";
    std::string cpColbal = "Color balance rules must be obeyed";
    std::string cpRecbal = "Recent color rules must be obeyed";
    std::string cpPerc = "This is the player with the lowest white percentage";
    std::string cpMutColBal = "This is the player with the lowest color balance";
    std::string cpMutRecBal = "This is the player with the fewest recent games played with white,\nor most with black";
    std::string cpHistory = "This is the player with more black games in recent history";
    std::string cpPosition = "This is the preference of the highest ranked player";
    std::string cpSettings = "This follows from the settings";
    std::string cpOppRtg = "This is due to the average opponent rating";
    std::string cpRating = "This is due to the rating";
    std::string cpColBreak = "Color break rules apply to one player only";
    std::string cpBothPref = "Both players prefer this";
    std::string cpStrongPref = "The stronger color preference of %s is honored";
    std::string cpSBrgr = "This is the preference of the higher SB/Buchholz";
    std::string cpUnknown = "The reason for this choice is unknown";
    std::map<std::string_view, std::string*> windowStrings() override;

    // The text explaining a refused pair p1, p2 at level `level` with the
    // session's reason code `reason` (pairing/pairreasons.h), after its
    // first line (explanationform_tables.cpp).
    std::string refusalReason(int p1, int p2, int level, int reason) const;
    // The text explaining the colour reason `reason` of an allowed pair p1,
    // p2 (explanationform_tables.cpp); the stronger wish is read from the
    // session.
    std::string colourReason(int p1, int p2, int reason) const;

private:
    void buildSession(int rd);
    void fillPlayerSelect(ControlName list, int pl);
    void fillRoundSelect(int rd);
    void explainNotPairAble(int p1, int p2, int reason, int level);
    void explainPairAble(int p1, int p2);
    void updatePlayedGames();
    // The player index of a list's entry; -1 for "-- Select player --".
    int chosenPlayer(ControlName list) const;
    std::string nameOf(int pl) const;

    CompGroup* grp = nullptr;
    int pl1 = -1;
    int pl2 = -1;
    int firstRound = -1; // the round given to init
    std::unique_ptr<Pairings> pt;
    // The group's standings when the window was shown.
    std::unique_ptr<GroupStandings> kept;
    uint32_t textColor = 0x000000;
};
