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
    , parent(parent)
{
}

EditorWindows::~EditorWindows()
{
    uninstall();
}

template <class W> W& EditorWindows::made(std::unique_ptr<W>& slot)
{
    if (!slot) {
        slot = std::make_unique<W>(parent);
        prepareForm(*slot);
    }
    return *slot;
}

GameWindow& EditorWindows::gameWindow()
{
    if (game)
        return *game;
    // The game dialog's board tool bar opens the board dialog on the match it
    // edits; the board dialog's steps refill the game dialog's board list.
    made(game).form().editBoard = [this](Game& match, Board* bd, int idx) {
        BoardWindow& w = boardWindow();
        BoardEditForm& bf = w.form();
        bf.init(cmd.current(), match, bd, idx);
        bf.refreshList = [this, &match](int i) {
            game->form().updateBoards(&match, i);
            game->showStates();
        };
        return w.runModal();
    };
    return *game;
}

BoardWindow& EditorWindows::boardWindow()
{
    return made(board);
}

AbsenceWindow& EditorWindows::absenceWindow()
{
    if (absence)
        return *absence;
    made(absence).form().editBoard = [this](Absence& team, AbsBoard* bd, int idx) {
        AbsBoardWindow& w = absBoardWindow();
        AbsBoardEditForm& bf = w.form();
        bf.init(cmd.current(), team, bd, idx);
        bf.refreshList = [this, &team](int i) {
            absence->form().updateBoards(&team, i);
            absence->showStates();
        };
        return w.runModal();
    };
    return *absence;
}

AbsBoardWindow& EditorWindows::absBoardWindow()
{
    return made(absBoard);
}

RoundWindow& EditorWindows::roundWindow()
{
    return made(round);
}

GroupWindow& EditorWindows::groupWindow()
{
    return made(group);
}

BoardScoreWindow& EditorWindows::boardScoreWindow()
{
    return made(boardScores);
}

OtherLabelsWindow& EditorWindows::otherLabelsWindow()
{
    return made(otherLabels);
}

CatAbsenceWindow& EditorWindows::catAbsenceWindow()
{
    return made(catAbsence);
}

int EditorWindows::madeCount() const
{
    int n = 0;
    for (bool is : { bool(game), bool(board), bool(absence), bool(absBoard), bool(round), bool(group),
             bool(boardScores), bool(otherLabels), bool(catAbsence) })
        n += is ? 1 : 0;
    return n;
}

void EditorWindows::install()
{
    MainWindowHooks& h = cmd.hooks;
    h.editGame = [this](Plround& r, Game* gm, int idx) {
        GameWindow& w = gameWindow();
        GameEditForm& f = w.form();
        f.init(cmd.current(), r, gm, idx);
        f.refreshList = [this, &r](int pos) { listedit::showGames(cmd, r, pos); };
        return w.runModal();
    };
    h.editAbsence = [this](Plround& r, Absence* ab, int idx) {
        AbsenceWindow& w = absenceWindow();
        AbsenceEditForm& f = w.form();
        f.init(cmd.current(), r, ab, idx);
        f.refreshList = [this, &r](int i) { listedit::showAbsences(cmd, r, i); };
        return w.runModal();
    };
    h.editRound = [this](CompGroup& g, Plround* rd, int idx) {
        RoundWindow& w = roundWindow();
        RoundEditForm& f = w.form();
        f.init(cmd.current(), g, rd, idx);
        const Plround* shown = cmd.current().selectedRound();
        f.refreshList = [this, &g, shown](int i) { listedit::showRounds(cmd, g, i, shown); };
        return w.runModal();
    };
    h.editGroup = [this](Competition& c, CompGroup* g, int idx) {
        GroupWindow& w = groupWindow();
        GroupEditForm& f = w.form();
        f.init(c, g, idx);
        const CompGroup* shown = c.selectedGroup();
        f.refreshList = [this, shown](int i) { listedit::showGroups(cmd, i, shown); };
        return w.runModal();
    };
    h.categoryAbsence = [this](Competition& c, int& category, int& reason) {
        CompGroup* g = c.selectedGroup();
        Plround* r = c.selectedRound();
        return g && r && catAbsenceWindow().runForm(c, *g, *r, category, reason);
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
        if (boardScoreWindow().run(c)) {
            c.fixMinorScores();
            cmd.refresh(1);
        }
        return true;
    }
    if (button == "ChangeOtherNamesBtn") {
        // The lists and reports show the new names.
        if (otherLabelsWindow().run(c)) {
            c.updateLabels();
            cmd.refresh(2);
        }
        return true;
    }
    return false;
}
