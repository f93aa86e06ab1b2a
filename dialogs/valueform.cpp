/*
 * Describes the competition's value scores as one table of dialog rows and moves them between the
 * competition and the dialog's controls. The constructor declares the controls from the table,
 * init loads them and store writes them back through the same rows, so a score's field and control
 * are tied together in one place. init must come before the rest: it keeps the competition,
 * without which enableControls does nothing and store answers false.
 */
#include "dialogs/valueform.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/resultcodes.h"

// A namespace of its own: a unity build puts these names beside other
// files' file-local ones.
namespace valueform {
namespace {

    using F = ValueForm;

    // The Min% and Max% of an absence's row, and the reason the row scores.
    struct AbsenceCaps
    {
        ControlName min;
        ControlName max;
        int reason;
    };
    // Lets enableControls treat the rows alike. The two absences with message share one reason, so
    // their bounds are enabled or disabled together. The special absences count up from
    // ABS_OTHER1, Other2 being ABS_OTHER1 + 1, and the last uses ABS_OTHER5.
    constexpr AbsenceCaps kCaps[] = {
        { F::AClubMin, F::AclubMax, ABS_FOR_CLUB },
        { F::AClubOtherMin, F::AClubOtherMax, ABS_CLUB_OTHER_DAY },
        { F::AMsgMin, F::AMsgMax, ABS_WITH_MSG },
        { F::AMsg2Min, F::AMsg2Max, ABS_WITH_MSG },
        { F::ANoMsgMin, F::ANoMsgMax, ABS_NO_MSG },
        { F::ByeMin, F::ByeMax, ABS_PAIRING_BYE },
        { F::Other1Min, F::Other1Max, ABS_OTHER1 },
        { F::Other2Min, F::Other2Max, ABS_OTHER1 + 1 },
        { F::Other3Min, F::Other3Max, ABS_OTHER1 + 2 },
        { F::Other4Min, F::Other4Max, ABS_OTHER1 + 3 },
        { F::Other5Min, F::Other5Max, ABS_OTHER5 },
    };

    // The labels of the special absences, in reason order.
    constexpr ControlName kOtherLabels[]
        = { F::Other1ScoreLbl, F::Other2ScoreLbl, F::Other3ScoreLbl, F::Other4ScoreLbl, F::Other5ScoreLbl };

} // namespace
} // namespace valueform

const std::vector<DialogRow<CompScores>>& ValueForm::rows()
{
    using namespace dialogrows;
    using S = CompScores;
    using F = ValueForm;
    // A text that is no number keeps the score (no fallback).
    auto score = [](const char* page, ControlName n, const char* label, double S::*f) {
        // The range is symmetric around zero, so a score may be negative.
        return number<S>(page, n, label, f, 4, -kScoreMax, kScoreMax);
    };
    // An absence's score with its Min% and Max% on its line.
    auto absence = [&](const char* page, ControlName n, const char* label, double S::*f, ControlName min,
                       double S::*fmin, ControlName max, double S::*fmax) {
        return std::vector<DialogRow<S>> { score(page, n, label, f), beside(percentage<S>(page, min, "Min%:", fmin)),
            beside(percentage<S>(page, max, "Max%:", fmax)) };
    };
    // A special absence: its name's label leads the line.
    auto other = [&](ControlName lbl, ControlName n, double S::*f, ControlName min, double S::*fmin, ControlName max,
                     double S::*fmax) {
        std::vector<DialogRow<S>> line = absence("AbsencePar2", n, "", f, min, fmin, max, fmax);
        // This must come before the insert: the front is still the score here, and it has to move
        // up beside the label that is put ahead of it. The line then holds four rows: label,
        // score, Min% and Max%.
        line.front().beside = true;
        // The row has no text and no field of CompScores; init sets its text from the competition.
        line.insert(line.begin(), field<S>("AbsencePar2", lbl, "", {}));
        return line;
    };
    // Built once, at the first call, and shared by every form afterwards. The rows stand in
    // display order: a page row comes before the rows of its page, and a row marked beside follows
    // the one whose line it joins.
    static const std::vector<DialogRow<S>> table = [&] {
        const char* games = "GamePar";
        const char* absences = "AbsencePar";
        std::vector<DialogRow<S>> t = {
            page<S>(games, "Game parameters"),
            score(games, F::WinScore, "Score for win:", &S::winscore),
            score(games, F::DrawScore, "Score for draw:", &S::drawscore),
            score(games, F::LossScore, "Score for loss:", &S::lossscore),
            score(games, F::AdjScore, "Score for adjourned:", &S::adjournedscore),
            score(games, F::PresenceScore, "Score for presence:", &S::presenceScore),
            score(games, F::DrawPlusScore, "Draw +:", &S::drawPlusScore),
            score(games, F::DrawMinusScore, "Draw -:", &S::drawMinusScore),
            field<S>(games, F::ForfScores, "Forfeit scores", &S::forfscores),
            score(games, F::ForfWinScore, "Score for forfeit win:", &S::forfwinscore),
            score(games, F::ForfDrawScore, "Score for forfeit draw:", &S::forfdrawscore),
            score(games, F::ForfLossScore, "Score for forfeit loss:", &S::forflossscore),
            page<S>(absences, "Absence parameters"),
        };
        auto add = [&t](std::vector<DialogRow<S>> rows) { t.insert(t.end(), rows.begin(), rows.end()); };
        add(absence(absences, F::AClubScore, "Absence for club:", &S::aclubscore, F::AClubMin, &S::aclubmin,
            F::AclubMax, &S::aclubmax));
        add(absence(absences, F::AClubOtherScore, "Abs for club other day:", &S::aclubotherscore, F::AClubOtherMin,
            &S::aclubothermin, F::AClubOtherMax, &S::aclubothermax));
        add(absence(absences, F::AMsgScore, "Absence with message:", &S::amsgscore, F::AMsgMin, &S::amsgmin, F::AMsgMax,
            &S::amsgmax));
        add(absence(absences, F::AMsg2Score, "Other absence with msg:", &S::amsg2score, F::AMsg2Min, &S::amsg2min,
            F::AMsg2Max, &S::amsg2max));
        add(absence(absences, F::ANoMsgScore, "Absence without msg:", &S::anomsgscore, F::ANoMsgMin, &S::anomsgmin,
            F::ANoMsgMax, &S::anomsgmax));
        add(absence(absences, F::ByeScore, "Bye:", &S::byescore, F::ByeMin, &S::byemin, F::ByeMax, &S::byemax));
        add({
            whole<S>(absences, F::MaxNrAbs, "Max allowed:", &S::maxnrabs, 0, kWordMax),
            beside(percentage<S>(absences, F::MaxPercAbs, "Max%:", &S::maxpercabs)),
            score(absences, F::AMsgAdj, "Abs with msg adjustment:", &S::amsgadj),
            page<S>("AbsencePar2", "More absence par."),
        });
        add(other(F::Other1ScoreLbl, F::Other1score, &S::other1score, F::Other1Min, &S::other1min, F::Other1Max,
            &S::other1max));
        add(other(F::Other2ScoreLbl, F::Other2Score, &S::other2score, F::Other2Min, &S::other2min, F::Other2Max,
            &S::other2max));
        add(other(F::Other3ScoreLbl, F::Other3score, &S::other3score, F::Other3Min, &S::other3min, F::Other3Max,
            &S::other3max));
        add(other(F::Other4ScoreLbl, F::Other4Score, &S::other4score, F::Other4Min, &S::other4min, F::Other4Max,
            &S::other4max));
        add(other(F::Other5ScoreLbl, F::Other5Score, &S::other5Score, F::Other5Min, &S::other5min, F::Other5Max,
            &S::other5max));
        return t;
    }();
    return table;
}

ValueForm::ValueForm()
{
    declareRows(controls, rows());
    controls.add(CopyBtn).label = "Copy scores";
}

// Keeps a pointer to c, which must therefore outlive the form's use. The rows are loaded before
// enableControls, which reads the forfeit check box, and modalResult is cleared so that an earlier
// closing doesn't count for this one.
void ValueForm::init(Competition& c)
{
    comp = &c;
    modalResult = ModalResult::None;
    loadRows(controls, rows(), c.valueScores);
    // The array's order matters: k = 0 puts the first special absence's name on Other1ScoreLbl, k
    // = 4 the fifth on Other5ScoreLbl.
    for (int k = 0; k < 5; ++k)
        controls.setText(valueform::kOtherLabels[k], c.otherLabel(k) + ":");
    enableControls();
}

void ValueForm::enableControls()
{
    // Before init there is no competition to take the rules from.
    if (!comp)
        return;
    const bool forfeits = controls.checked(ForfScores);
    for (ControlName name : { ForfWinScore, ForfDrawScore, ForfLossScore })
        controls.show(name, forfeits);
    // Showing and enabling are separate: in FIDE mode with forfeit scores checked, the forfeit
    // draw score is visible but can't be changed.
    controls.enable(ForfDrawScore, !comp->fideMode);
    for (const valueform::AbsenceCaps& caps : valueform::kCaps) {
        // Min% and Max% can be edited only where the competition's score formula holds this
        // reason's score between bounds. The score itself stays enabled either way.
        const bool bounded = Absence::heldBetweenBounds(comp->ScoreFormula, caps.reason);
        controls.enable(caps.min, bounded);
        controls.enable(caps.max, bounded);
    }
}

void ValueForm::enableButtons()
{
    enableControls();
}

// The forfeit check box is the only control enableControls reads; its other conditions come from
// the competition, so other changes need no new pass.
void ValueForm::changed(const std::string& name)
{
    if (name == ForfScores)
        enableControls();
}

void ValueForm::clicked(const std::string& name)
{
    // The question comes only for the copy button and once a competition is set, with No as the
    // default answer. Yes replaces the values in the controls alone: the competition's valueScores
    // stay as they were until store.
    if (name == CopyBtn && comp && DialogForm->runYesNo(txt(TXT_ASK_COPY_SCORES_TO_VALUES), Answer::No) == Answer::Yes)
        loadRows(controls, rows(), comp->rankingScores);
    RecordDialogForm::clicked(name);
}

bool ValueForm::store()
{
    // Without a competition nothing is written and the answer is false; otherwise storeRows
    // decides it.
    return comp && storeRows(controls, rows(), comp->valueScores);
}
