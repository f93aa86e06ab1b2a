#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Random;
class Settings;

// One colour of the brain game: its red, green and blue parts and its name.
struct MMindColour
{
    int red;
    int green;
    int blue;
    const char* name;
};

// The ten colours the game can use; the first avcol of them are in play.
inline constexpr std::array<MMindColour, 10> kMMindColours { {
    { 255, 0, 0, "Red" },
    { 255, 255, 0, "Yellow" },
    { 0, 128, 0, "Green" },
    { 0, 0, 255, "Blue" },
    { 128, 0, 128, "Purple" },
    { 255, 255, 255, "White" },
    { 0, 0, 0, "Black" },
    { 253, 103, 21, "Orange" },
    { 128, 87, 9, "Brown" },
    { 128, 128, 128, "Gray" },
} };

// The brain game ("Brain game" in the Tools menu) without its window: the
// program hides a code of coloured positions, the player guesses it, and
// each guess is told its black pegs (right colour at the right position) and
// white pegs (further colours of the code, at another position).
//
// The parameters come from the settings once, when the form is made; the
// game then runs from one new game to its end (won, or every turn used), and
// the Check button after the end starts the next game. The state lives as
// long as the form, so a window that is closed and opened again continues
// the game in progress.
//
// Colours are indices into kMMindColours, 0 .. avcol - 1; -1 is an empty
// guess cell. Messages go through DialogForm.
class MMindForm
{
public:
    // Limits of the settings beyond which the window (one row per turn, one
    // box per position) and the arrays would grow without bound.
    static constexpr int maxPositions = 10;
    static constexpr int maxTurns = 40;

    struct Params
    {
        int avcol = 6; // colours in play, 1 .. 10
        bool allowDups = false; // a code may repeat a colour
        int mxcol = 4; // positions; without repeats at most avcol
        int mxturn = 10; // guesses allowed
    };
    // The game's parameters from mmAvCol, mmAllowDups, mmMxCol and mmMxTurn,
    // brought within their limits.
    static Params paramsFrom(const Settings& settings);

    struct Score
    {
        int black = 0;
        int white = 0;
        bool operator==(const Score&) const = default;
    };
    // The pegs of guess against code (both of the same length): black for
    // every position where they agree; white for the colours in play (0 ..
    // avcol - 1) the two share, each counted as often as the fewer of its
    // occurrences, less the black pegs.
    static Score score(const std::vector<int>& code, const std::vector<int>& guess, int avcol);

    // random: the source of the hidden codes, kept (the program's generator;
    // a test's seeded one). Starts a new game.
    MMindForm(const Settings& settings, Random& random);

    const Params& params() const
    {
        return m_params;
    }

    // A fresh game: no guesses, no pegs, a new hidden code drawn position
    // by position (without repeats a colour already used is drawn again).
    void newGame();

    // The Check button with the colours chosen (mxcol of them). When the game
    // is over a new game starts; otherwise the choice is scored as the next
    // guess. True when this guess ended the game: the window then shows its
    // rows and calls showOutcome.
    bool handleGuess(const std::vector<int>& choice);
    // The end of the game as a message: the win with the number of turns
    // (runMessage), or the loss (runError). Nothing while the game goes on.
    void showOutcome() const;

    bool won() const
    {
        return m_won;
    }
    bool over() const
    {
        return m_won || m_turn >= m_params.mxturn;
    }
    // The colour boxes take a choice only while the game goes on.
    bool choicesEnabled() const
    {
        return !over();
    }
    // The Check button's caption: newtxt once the game is over, else checktxt.
    const std::string& checkCaption() const
    {
        return over() ? newtxt : checktxt;
    }

    int turn() const
    {
        return m_turn;
    }
    const std::vector<int>& quest() const
    {
        return m_quest;
    }
    // Guess t (0 .. mxturn - 1): mxcol colours, -1 in a turn not yet played.
    const std::vector<int>& guess(int t) const
    {
        return m_guess[size_t(t)];
    }
    // The pegs of guess t; none for a turn not yet played.
    Score pegs(int t) const
    {
        return { m_posok[size_t(t)], m_colok[size_t(t)] };
    }

    // The number of codes (without repeats when they are not allowed) that
    // give each of the first `turns` guesses exactly its pegs; kept as
    // solutions(). Enumerates up to avcol to the power mxcol codes.
    int64_t CountSolutions(int turns);
    int64_t solutions() const
    {
        return m_solutions;
    }
    // The Solutions button: counts for the guesses made and shows the count.
    void showSolInfo();

    // Texts of the window (replaced from the language file).
    std::string checktxt = "&Check";
    std::string newtxt = "&New";
    std::string losstxt = "You failed miserably!";
    std::string wintxt = "You won in just %d turns!";
    std::string posstxt = "%d possibilities left";
    std::string poss1txt = "1 possibility left";

private:
    void checkGuess(int turn, const std::vector<int>& choice);
    int64_t countFrom(std::vector<int>& code, size_t pos, std::vector<bool>& used, int turns) const;

    Params m_params;
    Random& m_random;
    std::vector<int> m_quest;
    std::vector<std::vector<int>> m_guess;
    std::vector<int> m_posok;
    std::vector<int> m_colok;
    int m_turn = 0;
    bool m_won = false;
    int64_t m_solutions = 0;
};
