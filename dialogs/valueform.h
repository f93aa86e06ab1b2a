#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "records/compscores.h"

#include <string>
#include <vector>

class Competition;

// The value scores of a competition (Competition::valueScores), the scoring
// table the value-based systems count with, on three pages: the scores of
// the game results and of forfeits; the score of each kind of absence with
// the least and the most of the player's own percentage it lets count (Min%
// and Max%, fractions of 0 to 1 shown as the setting showTruePerc says),
// the most absences that count and the adjustment of absences with message;
// and the five special absences, labelled with the competition's names of
// them.
//
// The forfeit scores are visible only while ForfScores is checked, the
// forfeit draw disabled in FIDE mode. An absence's Min% and Max% are enabled
// where the competition's score formula holds that absence's score between
// them (Absence::heldBetweenBounds: formulas 3 and 4, and 5 for the club
// absences). Copy scores fills the controls from the ranking scores after
// the user agreed; only OK writes: every control, hidden and disabled ones
// too, a text that is no number keeping the field's value.
class ValueForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "ValueForm";
    // "Game parameters"
    static constexpr ControlName WinScore { "WinScore", ControlKind::Number };
    static constexpr ControlName DrawScore { "DrawScore", ControlKind::Number };
    static constexpr ControlName LossScore { "LossScore", ControlKind::Number };
    static constexpr ControlName AdjScore { "AdjScore", ControlKind::Number };
    static constexpr ControlName PresenceScore { "PresenceScore", ControlKind::Number };
    static constexpr ControlName DrawPlusScore { "DrawPlusScore", ControlKind::Number };
    static constexpr ControlName DrawMinusScore { "DrawMinusScore", ControlKind::Number };
    static constexpr ControlName ForfScores { "ForfScores", ControlKind::CheckBox };
    static constexpr ControlName ForfWinScore { "ForfWinScore", ControlKind::Number };
    static constexpr ControlName ForfDrawScore { "ForfDrawScore", ControlKind::Number };
    static constexpr ControlName ForfLossScore { "ForfLossScore", ControlKind::Number };
    // "Absence parameters": each absence's score, Min% and Max%
    static constexpr ControlName AClubScore { "AClubScore", ControlKind::Number };
    static constexpr ControlName AClubMin { "AClubMin", ControlKind::Percentage };
    static constexpr ControlName AclubMax { "AclubMax", ControlKind::Percentage };
    static constexpr ControlName AClubOtherScore { "AClubOtherScore", ControlKind::Number };
    static constexpr ControlName AClubOtherMin { "AClubOtherMin", ControlKind::Percentage };
    static constexpr ControlName AClubOtherMax { "AClubOtherMax", ControlKind::Percentage };
    static constexpr ControlName AMsgScore { "AMsgScore", ControlKind::Number };
    static constexpr ControlName AMsgMin { "AMsgMin", ControlKind::Percentage };
    static constexpr ControlName AMsgMax { "AMsgMax", ControlKind::Percentage };
    static constexpr ControlName AMsg2Score { "AMsg2Score", ControlKind::Number };
    static constexpr ControlName AMsg2Min { "AMsg2Min", ControlKind::Percentage };
    static constexpr ControlName AMsg2Max { "AMsg2Max", ControlKind::Percentage };
    static constexpr ControlName ANoMsgScore { "ANoMsgScore", ControlKind::Number };
    static constexpr ControlName ANoMsgMin { "ANoMsgMin", ControlKind::Percentage };
    static constexpr ControlName ANoMsgMax { "ANoMsgMax", ControlKind::Percentage };
    static constexpr ControlName ByeScore { "ByeScore", ControlKind::Number };
    static constexpr ControlName ByeMin { "ByeMin", ControlKind::Percentage };
    static constexpr ControlName ByeMax { "ByeMax", ControlKind::Percentage };
    static constexpr ControlName MaxNrAbs { "MaxNrAbs", ControlKind::WholeNumber };
    static constexpr ControlName MaxPercAbs { "MaxPercAbs", ControlKind::Percentage };
    static constexpr ControlName AMsgAdj { "AMsgAdj", ControlKind::Number };
    // "More absence par.": the special absences, each led by its name
    static constexpr ControlName Other1ScoreLbl { "Other1ScoreLbl", ControlKind::Label };
    static constexpr ControlName Other1score { "Other1score", ControlKind::Number };
    static constexpr ControlName Other1Min { "Other1Min", ControlKind::Percentage };
    static constexpr ControlName Other1Max { "Other1Max", ControlKind::Percentage };
    static constexpr ControlName Other2ScoreLbl { "Other2ScoreLbl", ControlKind::Label };
    static constexpr ControlName Other2Score { "Other2Score", ControlKind::Number };
    static constexpr ControlName Other2Min { "Other2Min", ControlKind::Percentage };
    static constexpr ControlName Other2Max { "Other2Max", ControlKind::Percentage };
    static constexpr ControlName Other3ScoreLbl { "Other3ScoreLbl", ControlKind::Label };
    static constexpr ControlName Other3score { "Other3score", ControlKind::Number };
    static constexpr ControlName Other3Min { "Other3Min", ControlKind::Percentage };
    static constexpr ControlName Other3Max { "Other3Max", ControlKind::Percentage };
    static constexpr ControlName Other4ScoreLbl { "Other4ScoreLbl", ControlKind::Label };
    static constexpr ControlName Other4Score { "Other4Score", ControlKind::Number };
    static constexpr ControlName Other4Min { "Other4Min", ControlKind::Percentage };
    static constexpr ControlName Other4Max { "Other4Max", ControlKind::Percentage };
    static constexpr ControlName Other5ScoreLbl { "Other5ScoreLbl", ControlKind::Label };
    static constexpr ControlName Other5Score { "Other5Score", ControlKind::Number };
    static constexpr ControlName Other5Min { "Other5Min", ControlKind::Percentage };
    static constexpr ControlName Other5Max { "Other5Max", ControlKind::Percentage };
    // Below the pages, beside OK and Cancel.
    static constexpr ControlName CopyBtn { "CopyBtn", ControlKind::Button };

    // The controls bound to a scoring table, in form order on their pages.
    static const std::vector<DialogRow<CompScores>>& rows();

    ValueForm();

    // The competition's value scores into the controls, the special
    // absences' names into their labels, then enableControls.
    void init(Competition& c);
    void enableControls();
    // A click on ForfScores.
    void changed(const std::string& name) override;
    // Copy scores: asked first (default No); yes fills the controls from
    // the competition's ranking scores.
    void clicked(const std::string& name) override;
    void enableButtons() override;

protected:
    // OK: every control into the value scores.
    bool store() override;
};
