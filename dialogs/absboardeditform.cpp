/*
 * Shows and stores one board of a team absence on top of OwnedBoardForm. absBoardKind tells the
 * base which controls, score codes and texts the board uses. rows() binds the two minor scores to
 * their fields, and the same table serves declaring, loading and storing. The member and the
 * result lie outside that table and go through the base's helpers.
 */
#include "dialogs/absboardeditform.h"

#include "competition/competition.h"
#include "dialogs/absenceeditform.h"
#include "forms/bindingrow.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/resultcodes.h"

namespace {

const BoardKind& absBoardKind()
{
    static const BoardKind kind {
        AbsBoardEditForm::ReasonSelect,
        AbsBoardEditForm::MinorFor,
        AbsBoardEditForm::MinorAgainst,
        { AbsBoardEditForm::PlayerSelect },
        {
            BSC_NONE,
            BSC_ADJOURNED,
            BSC_DRAW,
            BSC_WIN,
            BSC_LOSS,
            { BSC_DRAW, BSC_FORF_DRAW },
            { BSC_WIN, BSC_FORF_WIN },
            { BSC_LOSS, BSC_FORF_LOSS },
            { BSC_WIN, BSC_FORF_WIN },
            { BSC_LOSS, BSC_FORF_LOSS },
        },
        BSC_COUNT,
        boardScoreText,
        AbsBoard::isAvailable,
        &CompOptions::isAbsBoardsMinorTournament,
    };
    return kind;
}

} // namespace

const std::vector<DialogRow<AbsBoard>>& AbsBoardEditForm::rows()
{
    static const std::vector<DialogRow<AbsBoard>> table = {
        dialogrows::score<AbsBoard>("", MinorFor, "Minor scores:", &AbsBoard::minorfor, minorLimit),
        dialogrows::score<AbsBoard>("", MinorAgainst, "-", &AbsBoard::minoragainst, minorLimit),
    };
    return table;
}

AbsBoardEditForm::AbsBoardEditForm()
    : OwnedBoardForm(absBoardKind())
{
    declareRows(controls, rows());
    controls.add(PlayerSelect);
}

void AbsBoardEditForm::show(const AbsBoard& shown)
{
    fillMembers(PlayerSelect, owner->player(), shown.playernr);
    fillResults(shown.reason);
    loadRows(controls, rows(), shown);
}

void AbsBoardEditForm::enableButtons()
{
    // An empty refusal text means that the absence can take another board.
    enableBoardButtons(RecordList<AbsenceEditForm::BoardList>::addRefusal(*owner, addSpace).empty());
    const bool minors = comp->isAbsMinorTournament() && comp->useBoardsMinor;
    controls.show(MinorFor, minors);
    controls.show(MinorAgainst, minors);
}

bool AbsBoardEditForm::store()
{
    bool added = false;
    AbsBoard& bd = storedBoard(added);
    bool differs = rowwalk::update(bd.playernr, chosenMember(PlayerSelect, bd.playernr));
    // Without a chosen result the board keeps the code it has.
    if (chosenResult() >= 0)
        differs |= rowwalk::update(bd.reason, chosenResult());
    // storeRows stands first because || stops at the first true operand: after a changed member,
    // the minor scores would otherwise not be stored.
    return storeRows(controls, rows(), bd) || differs || added;
}
