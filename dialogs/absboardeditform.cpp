#include "dialogs/absboardeditform.h"

#include "competition/competition.h"
#include "dialogs/absenceeditform.h"
#include "forms/bindingrow.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/resultcodes.h"

const std::vector<DialogRow<AbsBoard>>& AbsBoardEditForm::rows()
{
    static const std::vector<DialogRow<AbsBoard>> table = {
        dialogrows::score<AbsBoard>("", MinorFor, "Minor scores:", &AbsBoard::minorfor, minorLimit),
        dialogrows::score<AbsBoard>("", MinorAgainst, "-", &AbsBoard::minoragainst, minorLimit),
    };
    return table;
}

AbsBoardEditForm::AbsBoardEditForm()
    : BoardFormBase(ReasonSelect, MinorFor, MinorAgainst)
{
    declareRows(controls, rows());
    controls.add(BoardNumber).readOnly = true;
    controls.add(PlayerSelect);
}

const BoardResultRules& AbsBoardEditForm::resultRules() const
{
    static const BoardResultRules rules {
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
    };
    return rules;
}

bool AbsBoardEditForm::minorResults() const
{
    return comp->isAbsBoardsMinorTournament();
}

std::string AbsBoardEditForm::resultText(int code) const
{
    return boardScoreText(code);
}

void AbsBoardEditForm::init(Competition& c, Absence& ab, AbsBoard* bd, int bidx)
{
    comp = &c;
    absence = &ab;
    actBoard = bd;
    actIdx = bidx;
    addSpace = bd ? 0 : 1;
    const AbsBoard fresh(ab, bidx);
    const AbsBoard& shown = bd ? *bd : fresh;
    fillMembers(PlayerSelect, absence->player(), shown.playernr);
    fillResults(BSC_COUNT, shown.reason, [&c](int code) { return AbsBoard::isAvailable(c, code); });
    controls.setText(BoardNumber, std::to_string(bidx + 1));
    loadRows(controls, rows(), shown);
    enableButtons();
}

void AbsBoardEditForm::enableButtons()
{
    enableBoardButtons(RecordList<AbsenceEditForm::BoardList>::addRefusal(*absence, addSpace).empty());
    const bool minors = comp->isAbsMinorTournament() && comp->useBoardsMinor;
    controls.show(MinorFor, minors);
    controls.show(MinorAgainst, minors);
}

void AbsBoardEditForm::focus()
{
    focusFirstOpen({ PlayerSelect });
}

int AbsBoardEditForm::recordCount() const
{
    return absence->nrBoards();
}

void AbsBoardEditForm::initAt(int idx)
{
    init(*comp, *absence, idx < absence->nrBoards() ? absence->boards[size_t(idx)].get() : nullptr, idx);
}

bool AbsBoardEditForm::store()
{
    const bool added = !actBoard;
    if (added) {
        actIdx = absence->addBoard();
        actBoard = absence->boards[size_t(actIdx)].get();
    }
    AbsBoard& bd = *actBoard;
    bool differs = rowwalk::update(bd.playernr, chosenMember(PlayerSelect, bd.playernr));
    if (chosenResult() >= 0)
        differs |= rowwalk::update(bd.reason, chosenResult());
    return storeRows(controls, rows(), bd) || differs || added;
}

bool AbsBoardEditForm::removeRecord()
{
    if (!actBoard)
        return false;
    absence->remBoard(actIdx);
    actBoard = nullptr;
    return true;
}
