/*
 * Runs the brain game on plain data: newGame hides a code, handleGuess scores one row per call,
 * and showOutcome and showSolInfo report through DialogForm. m_turn is both the number of guesses
 * made and the row the next guess fills, and together with m_won it decides over(). The pegs
 * stored for each row are what CountSolutions later compares candidate codes against, using the
 * same score function that produced them.
 */
#include "shell/mmindform.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "foundation/settings.h"

#include <algorithm>

MMindForm::Params MMindForm::paramsFrom(const Settings& settings)
{
    Params p;
    p.avcol = std::clamp(settings.mmAvCol, 1, int(kMMindColours.size()));
    p.allowDups = settings.mmAllowDups;
    p.mxcol = std::min(settings.mmMxCol, maxPositions);
    // Without repeats a code can hold every colour once at most.
    if (!p.allowDups)
        p.mxcol = std::min(p.mxcol, p.avcol);
    // The lower bound comes last because a setting of zero or less passes both caps above.
    p.mxcol = std::max(p.mxcol, 1);
    p.mxturn = std::clamp(settings.mmMxTurn, 1, maxTurns);
    return p;
}

MMindForm::Score MMindForm::score(const std::vector<int>& code, const std::vector<int>& guess, int avcol)
{
    Score s;
    std::array<int, kMMindColours.size()> inCode {};
    std::array<int, kMMindColours.size()> inGuess {};
    // Empty cells (-1) and colours out of play must be kept out, since a colour is used as an
    // index into the count arrays.
    const auto inPlay
        = [avcol](int colour) { return colour >= 0 && colour < avcol && colour < int(kMMindColours.size()); };
    const size_t n = std::min(code.size(), guess.size());
    for (size_t i = 0; i < n; ++i) {
        if (code[i] == guess[i] && inPlay(code[i]))
            ++s.black;
        if (inPlay(code[i]))
            ++inCode[size_t(code[i])];
        if (inPlay(guess[i]))
            ++inGuess[size_t(guess[i])];
    }
    // Code 0 0 1 2 against guess 0 1 0 3 with six colours shares two of colour 0 and one of colour
    // 1, so shared is 3; one black peg leaves 2 white.
    int shared = 0;
    for (size_t c = 0; c < inCode.size(); ++c)
        shared += std::min(inCode[c], inGuess[c]);
    s.white = shared - s.black;
    return s;
}

MMindForm::MMindForm(const Settings& settings, Random& random)
    : m_params(paramsFrom(settings))
    , m_random(random)
{
    newGame();
}

void MMindForm::newGame()
{
    const Params& p = m_params;
    m_won = false;
    m_turn = 0;
    m_guess.assign(size_t(p.mxturn), std::vector<int>(size_t(p.mxcol), -1));
    m_posok.assign(size_t(p.mxturn), 0);
    m_colok.assign(size_t(p.mxturn), 0);
    m_quest.assign(size_t(p.mxcol), -1);
    for (size_t i = 0; i < m_quest.size(); ++i) {
        int colour;
        // The redraw can end because paramsFrom keeps mxcol at or below avcol when repeats are not
        // allowed, so an unused colour remains for every position.
        do
            colour = m_random.uniformInt(0, p.avcol - 1);
        while (
            !p.allowDups && std::find(m_quest.begin(), m_quest.begin() + long(i), colour) != m_quest.begin() + long(i));
        m_quest[i] = colour;
    }
}

bool MMindForm::handleGuess(const std::vector<int>& choice)
{
    // The click after the end drops the choice and returns false, so the caller does not show an
    // outcome for it.
    if (over()) {
        newGame();
        return false;
    }
    checkGuess(m_turn, choice);
    ++m_turn;
    return over();
}

void MMindForm::checkGuess(int turn, const std::vector<int>& choice)
{
    std::vector<int>& g = m_guess[size_t(turn)];
    // A choice that is too short is filled up with empty cells and surplus entries are ignored, so
    // each row keeps mxcol cells.
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = i < choice.size() ? choice[i] : -1;
    const Score s = score(m_quest, g, m_params.avcol);
    m_posok[size_t(turn)] = s.black;
    m_colok[size_t(turn)] = s.white;
    m_won = s.black == m_params.mxcol;
}

void MMindForm::showOutcome() const
{
    if (m_won)
        DialogForm->runMessage(formatText(wintxt, m_turn));
    else if (over())
        DialogForm->runError(losstxt);
}

int64_t MMindForm::CountSolutions(int turns)
{
    std::vector<int> code(size_t(m_params.mxcol), -1);
    std::vector<bool> used(size_t(m_params.avcol), false);
    // Turns not yet played hold empty rows without pegs, so the count stops at the guesses made.
    m_solutions = countFrom(code, 0, used, std::clamp(turns, 0, m_turn));
    return m_solutions;
}

int64_t MMindForm::countFrom(std::vector<int>& code, size_t pos, std::vector<bool>& used, int turns) const
{
    // A full code counts as 1 when it would have earned the stored pegs in every turn looked at;
    // with turns = 0 every code counts.
    if (pos == code.size()) {
        for (int t = 0; t < turns; ++t)
            if (score(code, m_guess[size_t(t)], m_params.avcol) != pegs(t))
                return 0;
        return 1;
    }
    int64_t count = 0;
    for (int c = 0; c < m_params.avcol; ++c) {
        if (!m_params.allowDups && used[size_t(c)])
            continue;
        code[pos] = c;
        used[size_t(c)] = true;
        count += countFrom(code, pos + 1, used, turns);
        // The mark is taken back so that the other branches of the search can use this colour.
        used[size_t(c)] = false;
    }
    return count;
}

void MMindForm::showSolInfo()
{
    const int64_t n = CountSolutions(m_turn);
    DialogForm->runMessage(n == 1 ? poss1txt : formatText(posstxt, n));
}
