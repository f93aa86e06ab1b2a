#pragma once

#include <memory>
#include <string>

class AbsBoardWindow;
class AbsenceWindow;
class BoardScoreWindow;
class BoardWindow;
class CatAbsenceWindow;
class GameWindow;
class GroupWindow;
class MainCommands;
class OtherLabelsWindow;
class QWidget;
class RoundWindow;

// The record editors of the main window, each made the first time it opens
// and reused after: the game, board, round, group and absence dialogs, the
// board scores and the other-absence names of the Competition tab, and the
// category question of the absences by category. They are bound to the main
// window's commands (its list commands open them and the lists follow their
// steps) and to one another (the game and absence dialogs open their board
// dialogs).
class EditorWindows
{
public:
    EditorWindows(MainCommands& commands, QWidget* parent);
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // The commands' editor hooks set to these windows; uninstall empties them.
    void install();
    void uninstall();
    // A Competition-tab button whose dialog is here: shown (true), else false.
    bool openTabDialog(const std::string& button);

    // Each window, made when first asked for.
    GameWindow& gameWindow();
    BoardWindow& boardWindow();
    AbsenceWindow& absenceWindow();
    AbsBoardWindow& absBoardWindow();
    RoundWindow& roundWindow();
    GroupWindow& groupWindow();
    BoardScoreWindow& boardScoreWindow();
    OtherLabelsWindow& otherLabelsWindow();
    CatAbsenceWindow& catAbsenceWindow();
    // How many of the windows have been made.
    int madeCount() const;

private:
    template <class W> W& made(std::unique_ptr<W>& slot);

    MainCommands& cmd;
    QWidget* parent;
    std::unique_ptr<GameWindow> game;
    std::unique_ptr<BoardWindow> board;
    std::unique_ptr<AbsenceWindow> absence;
    std::unique_ptr<AbsBoardWindow> absBoard;
    std::unique_ptr<RoundWindow> round;
    std::unique_ptr<GroupWindow> group;
    std::unique_ptr<BoardScoreWindow> boardScores;
    std::unique_ptr<OtherLabelsWindow> otherLabels;
    std::unique_ptr<CatAbsenceWindow> catAbsence;
};
