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

// The record editors of the main window, each made once and reused: the
// game, board, round, group and absence dialogs, the board scores and the
// other-absence names of the Competition tab, and the category question of
// the absences by category. They are bound to the main window's commands
// (its list commands open them and the lists follow their steps) and to one
// another (the game and absence dialogs open their board dialogs).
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

    GameWindow& gameWindow()
    {
        return *game;
    }
    BoardWindow& boardWindow()
    {
        return *board;
    }
    AbsenceWindow& absenceWindow()
    {
        return *absence;
    }
    AbsBoardWindow& absBoardWindow()
    {
        return *absBoard;
    }
    RoundWindow& roundWindow()
    {
        return *round;
    }
    GroupWindow& groupWindow()
    {
        return *group;
    }
    BoardScoreWindow& boardScoreWindow()
    {
        return *boardScores;
    }
    OtherLabelsWindow& otherLabelsWindow()
    {
        return *otherLabels;
    }
    CatAbsenceWindow& catAbsenceWindow()
    {
        return *catAbsence;
    }

private:
    MainCommands& cmd;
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
