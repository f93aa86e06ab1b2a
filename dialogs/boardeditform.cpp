/*
 * Edits one board of a match: values travel from the board into the controls through show and back
 * through store. The base's init sets the competition, owner and board before it calls show, which
 * depends on them, and then enableButtons. One static table serves to declare, load and store the
 * plain fields, while members, result, identifier and moves are handled by hand. Until its first
 * store a new board has no actBoard, so its identifier stays blank.
 */
#include "dialogs/boardeditform.h"

#include "competition/competition.h"
#include "dialogs/gameeditform.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "records/board.h"
#include "records/game.h"
#include "records/resultcodes.h"

namespace {

// Board colours set by hand (Competition::boardColor "Manual").
constexpr int manualBoardColor = 5;

const BoardKind& matchBoardKind()
{
    // The form keeps only a reference to this table, so it is static and outlives each dialog. The
    // rule lists are filled by position and share one type, so swapped lists would still compile.
    // BRES_WHITE_DRAWS_BLACK_LOSES survives a higher white minor, yet is not among the results
    // that set a minor to 1, so without minor results it gives 0 and 0.
    static const BoardKind kind {
        BoardEditForm::ResultSelect,
        BoardEditForm::WhiteMinor,
        BoardEditForm::BlackMinor,
        { BoardEditForm::WhiteSelect, BoardEditForm::BlackSelect },
        {
            BRES_NONE,
            BRES_ADJOURNED,
            BRES_DRAW,
            BRES_WHITE_WINS,
            BRES_BLACK_WINS,
            { BRES_DRAW, BRES_BOTH_LOSE, BRES_FORF_DRAW, BRES_FORF_BOTH_LOSE },
            { BRES_WHITE_WINS, BRES_WHITE_DRAWS_BLACK_LOSES, BRES_FORF_WHITE_WINS, BRES_FORF_WHITE_DRAWS_BLACK_LOSES },
            { BRES_BLACK_WINS, BRES_WHITE_LOSES_BLACK_DRAWS, BRES_FORF_BLACK_WINS, BRES_FORF_WHITE_LOSES_BLACK_DRAWS },
            { BRES_WHITE_WINS, BRES_FORF_WHITE_WINS },
            { BRES_BLACK_WINS, BRES_FORF_BLACK_WINS },
        },
        BRES_COUNT,
        boardResultText,
        Board::isAvailable,
        &CompOptions::isBoardsMinorTournament,
    };
    return kind;
}

} // namespace

const std::vector<DialogRow<Board>>& BoardEditForm::rows()
{
    using namespace dialogrows;
    using B = Board;
    static const std::vector<DialogRow<B>> table = {
        field<B>("General", ColReversed, "Colors are reversed", &B::colReversed),
        score<B>("General", WhiteMinor, "Minor scores:", &B::whiteminor, minorLimit),
        score<B>("General", BlackMinor, "-", &B::blackminor, minorLimit),
        field<B>("Moves", StartPos, "Start position:", &B::startpos),
    };
    return table;
}

BoardEditForm::BoardEditForm()
    : OwnedBoardForm(matchBoardKind())
{
    declareRows(controls, rows());
    controls.add(PGNIdentifier);
    controls.add(WhiteSelect);
    controls.add(BlackSelect);
    controls.add(ColReversed);
    controls.add(StartPos);
    controls.add(MoveList);
}

void BoardEditForm::show(const Board& shown)
{
    fillMembers(WhiteSelect, owner->whitePlayer(), shown.whitenr);
    fillMembers(BlackSelect, owner->blackPlayer(), shown.blacknr);
    fillResults(shown.reslt);
    loadRows(controls, rows(), shown);
    controls[MoveList].items = shown.movelist.controlLines();
    showIdentifier();
}

void BoardEditForm::showIdentifier()
{
    ControlState& st = controls[PGNIdentifier];
    st.text.clear();
    st.hint.clear();
    st.hintShown = actBoard != nullptr;
    if (!actBoard)
        return;
    st.text = actBoard->PGNIdentifierString(true);
    st.hint = pgnIdentifierHint(*comp, *actBoard);
}

void BoardEditForm::enableButtons()
{
    enableBoardButtons(RecordList<GameEditForm::BoardList>::addRefusal(*owner, addSpace).empty());
    controls.show(WhiteMinor, comp->useBoardsMinor);
    controls.show(BlackMinor, comp->useBoardsMinor);
    controls.show(ColReversed, comp->boardColor == manualBoardColor);
}

bool BoardEditForm::store()
{
    bool added = false;
    // Comes first because a new board must be appended before there is an object to write into.
    Board& bd = storedBoard(added);
    // Changes are gathered with |= rather than ||, so one found early does not skip the later
    // updates.
    bool differs = rowwalk::update(bd.whitenr, chosenMember(WhiteSelect, bd.whitenr));
    differs |= rowwalk::update(bd.blacknr, chosenMember(BlackSelect, bd.blacknr));
    if (chosenResult() >= 0)
        differs |= rowwalk::update(bd.reslt, chosenResult());
    differs |= storeRows(controls, rows(), bd);
    // A board's identifier is made when it is first needed: no change of its own.
    if (bd.GameID == 0)
        bd.GameID = comp->getNewGameID();
    differs |= rowwalk::takeLines(bd.movelist, controls.at(MoveList).items);
    showIdentifier();
    // A newly appended board counts as a change even when its fields kept their initial values.
    return differs || added;
}
