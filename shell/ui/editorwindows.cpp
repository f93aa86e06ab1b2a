#include "shell/ui/editorwindows.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/absboardwindow.h"
#include "dialogs/ui/absencewindow.h"
#include "dialogs/ui/boardscorewindow.h"
#include "dialogs/ui/boardwindow.h"
#include "dialogs/ui/catabsencewindow.h"
#include "dialogs/ui/gamewindow.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/otherlabelswindow.h"
#include "dialogs/ui/roundwindow.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "shell/listedithelpers.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"
#include "shell/ui/formpreparation.h"

EditorWindows::EditorWindows(MainCommands& commands, QWidget* parent)
    : cmd(commands)
    , game(std::make_unique<GameWindow>(parent))
    , board(std::make_unique<BoardWindow>(parent))
    , absence(std::make_unique<AbsenceWindow>(parent))
    , absBoard(std::make_unique<AbsBoardWindow>(parent))
    , round(std::make_unique<RoundWindow>(parent))
    , group(std::make_unique<GroupWindow>(parent))
    , boardScores(std::make_unique<BoardScoreWindow>(parent))
    , otherLabels(std::make_unique<OtherLabelsWindow>(parent))
    , catAbsence(std::make_unique<CatAbsenceWindow>(parent))
{
    for (QWidget* w : std::initializer_list<QWidget*> { game.get(), board.get(), absence.get(), absBoard.get(),
             round.get(), group.get(), boardScores.get(), otherLabels.get(), catAbsence.get() })
        prepareForm(*w);

    // The game dialog's board tool bar opens the board dialog on the match it
    // edits; the board dialog's steps refill the game dialog's board list.
    GameEditForm& gf = game->form();
    gf.editBoard = [this](Game& match, Board* bd, int idx) {
        BoardEditForm& bf = board->form();
        bf.init(cmd.current(), match, bd, idx);
        bf.refreshList = [this, &match](int i) {
            game->form().updateBoards(&match, i);
            game->showStates();
        };
        return board->runModal();
    };
    AbsenceEditForm& af = absence->form();
    af.editBoard = [this](Absence& team, AbsBoard* bd, int idx) {
        AbsBoardEditForm& bf = absBoard->form();
        bf.init(cmd.current(), team, bd, idx);
        bf.refreshList = [this, &team](int i) {
            absence->form().updateBoards(&team, i);
            absence->showStates();
        };
        return absBoard->runModal();
    };
}

EditorWindows::~EditorWindows()
{
    uninstall();
}

void EditorWindows::install()
{
    MainWindowHooks& h = cmd.hooks;
    h.editGame = [this](Plround& r, Game* gm, int idx) {
        GameEditForm& f = game->form();
        f.init(cmd.current(), r, gm, idx);
        f.refreshList = [this, &r](int pos) { listedit::showGames(cmd, r, pos); };
        return game->runModal();
    };
    h.editAbsence = [this](Plround& r, Absence* ab, int idx) {
        AbsenceEditForm& f = absence->form();
        f.init(cmd.current(), r, ab, idx);
        f.refreshList = [this, &r](int i) { listedit::showAbsences(cmd, r, i); };
        return absence->runModal();
    };
    h.editRound = [this](CompGroup& g, Plround* rd, int idx) {
        RoundEditForm& f = round->form();
        f.init(cmd.current(), g, rd, idx);
        const Plround* shown = cmd.current().selectedRound();
        f.refreshList = [this, &g, shown](int i) { listedit::showRounds(cmd, g, i, shown); };
        return round->runModal();
    };
    h.editGroup = [this](Competition& c, CompGroup* g, int idx) {
        GroupEditForm& f = group->form();
        f.init(c, g, idx);
        const CompGroup* shown = c.selectedGroup();
        f.refreshList = [this, shown](int i) { listedit::showGroups(cmd, i, shown); };
        return group->runModal();
    };
    h.categoryAbsence = [this](Competition& c, int& category, int& reason) {
        CompGroup* g = c.selectedGroup();
        Plround* r = c.selectedRound();
        return g && r && catAbsence->runForm(c, *g, *r, category, reason);
    };
}

void EditorWindows::uninstall()
{
    MainWindowHooks& h = cmd.hooks;
    h.editGame = nullptr;
    h.editAbsence = nullptr;
    h.editRound = nullptr;
    h.editGroup = nullptr;
    h.categoryAbsence = nullptr;
}

bool EditorWindows::openTabDialog(const std::string& button)
{
    Competition& c = cmd.current();
    if (button == "BoardsBtn") {
        // New board scores change the minor scores of every match (the
        // dialog marks the competition changed when a score changed).
        if (boardScores->run(c)) {
            c.fixMinorScores();
            cmd.refresh(1);
        }
        return true;
    }
    if (button == "ChangeOtherNamesBtn") {
        // The lists and reports show the new names.
        if (otherLabels->run(c)) {
            c.updateLabels();
            cmd.refresh(2);
        }
        return true;
    }
    return false;
}
