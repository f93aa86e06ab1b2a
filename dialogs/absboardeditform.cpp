#include "dialogs/absboardeditform.h"

#include "competition/competition.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/resultcodes.h"

AbsBoardEditForm::AbsBoardEditForm()
    : BoardFormBase(ReasonSelect, MinorFor, MinorAgainst)
{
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
    fillMembers(PlayerSelect, absence->player(), bd ? bd->playernr : -1);
    fillResults(BSC_COUNT, bd ? bd->reason : BSC_NONE, [&c](int code) { return AbsBoard::isAvailable(c, code); });
    controls.setText(BoardNumber, std::to_string(bidx + 1));
    fillMinors(bd ? bd->minorfor : 0, bd ? bd->minoragainst : 0);
    enableButtons();
}

void AbsBoardEditForm::enableButtons()
{
    enableRecordButtons(absence->nrBoards());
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

void AbsBoardEditForm::store()
{
    if (!actBoard) {
        actIdx = absence->addBoard();
        actBoard = absence->boards[size_t(actIdx)].get();
    }
    AbsBoard& bd = *actBoard;
    bd.playernr = chosenMember(PlayerSelect, bd.playernr);
    if (chosenResult() >= 0)
        bd.reason = chosenResult();
    bd.minorfor = minor(MinorFor);
    bd.minoragainst = minor(MinorAgainst);
    retIdx = actIdx;
    comp->changed = true;
}

bool AbsBoardEditForm::removeRecord()
{
    if (!actBoard)
        return false;
    absence->remBoard(actIdx);
    actBoard = nullptr;
    comp->changed = true;
    return true;
}
