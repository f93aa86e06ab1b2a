#pragma once

#include "shell/mmindform.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class Random;
class Settings;

// "Brain game" from the Tools menu: the code-guessing game of MMindForm with
// one row per turn (the guess and its pegs) and one colour box per position.
// Made once by the program; closing it (OK, Escape) keeps the game, so the
// next opening continues it. The window's size follows the game's
// parameters and the interface scale.
class MMindWindow : public QDialog
{
    Q_OBJECT

public:
    // settings: the game's parameters (read here, once) and the interface
    // scale; random: the source of the hidden codes, kept.
    MMindWindow(const Settings& settings, Random& random, QWidget* parent = nullptr);

    MMindForm& form()
    {
        return game;
    }

    // The Check button: scores the colours chosen as the next guess, or
    // starts a new game once the game is over; the end shows its message.
    void handleGuess();
    // The Solutions button: the count of codes still possible, as a message.
    void showSolInfo();

    QComboBox* choice(int i) const
    {
        return choices[size_t(i)];
    }
    QWidget* guessRow(int t) const
    {
        return guesses[size_t(t)];
    }
    QWidget* scoreRow(int t) const
    {
        return scores[size_t(t)];
    }
    QPushButton* checkButton() const
    {
        return checkBtn;
    }
    QPushButton* solutionButton() const
    {
        return solutionBtn;
    }
    QPushButton* okButton() const
    {
        return okBtn;
    }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The sizes of the layout at the interface scale, in pixels.
    struct Metrics
    {
        int cellHeight, cellWidth, pegWidth;
        int topIndent, leftIndent, rightIndent, bottomIndent;
        int cellSpace, pegSpace, guessPegSpace, turnSpace, buttonSpace, colourSpace, boxSpace;
        int colourWidth, colourHeight, colourTop;
        int buttonWidth, buttonHeight;
    };
    static Metrics metricsAt(double percent);

    void layoutControls(const Metrics& m);
    void fillChoices(const Metrics& m);
    // After a new game: every colour box shows the first colour.
    void resetChoices();
    void enableChoices();
    void updateCheckCaption();
    std::vector<int> chosen() const;

    void handlePaint(QWidget* row);
    void DrawGuess(QPainter& painter, int turn, bool blank);
    void DrawScore(QPainter& painter, int nbl, int nwh);

    MMindForm game;
    Metrics metrics;
    QLabel* masterMindLbl;
    QGroupBox* guessesBox;
    QGroupBox* controlBox;
    std::vector<QComboBox*> choices;
    std::vector<QWidget*> guesses;
    std::vector<QWidget*> scores;
    QPushButton* checkBtn;
    QPushButton* solutionBtn;
    QPushButton* okBtn;
};
