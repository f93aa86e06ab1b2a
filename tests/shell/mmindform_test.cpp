/*
 * Plays the colour-guessing game through its form without a window and checks scoring, limits, the
 * hidden code, the count of codes still possible and the messages at the end. Most tests write the
 * settings first, then build a form from them and a seeded random source, so the values must be in
 * place before construction. Guesses go in through handleGuess, which stores a row with its pegs
 * and advances the turn; the count and the outcome are then read from that state. What the form
 * says is read back from the console dialog's last message.
 */
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "shell/mmindform.h"
#include "tests/foundation/testapp.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mmindform_test {

using Code = std::vector<int>;
using Score = MMindForm::Score;

// The base class is built before the members, so app already exists when the dialog reference is
// bound.
struct MMindFormTest : AppTest
{
    // A fixed seed makes each test draw the same codes on every run, so a failure can be repeated.
    Random random { 7 };
    TDialogForm& dialog = app->consoleDialog();

    void setGame(int colours, int positions, bool dups, int turns = 10)
    {
        settings.mmAvCol = colours;
        settings.mmMxCol = positions;
        settings.mmAllowDups = dups;
        settings.mmMxTurn = turns;
    }
    // A guess that is not the code: its first position changed to another
    // colour that the code does not already hold (when there is one).
    static Code wrongGuess(const MMindForm& f)
    {
        // Starts from a copy of the hidden code and changes one cell, so the result has the right
        // length. With code 0 1 2 3 of six colours and no repeats, colour 4 is the first one free
        // and the guess is 4 1 2 3. With repeats off and as many positions as colours, no colour
        // is free and the code itself comes back, so callers need a spare colour or repeats.
        Code g = f.quest();
        for (int c = 0; c < f.params().avcol; ++c)
            if (std::find(g.begin(), g.end(), c) == g.end() || f.params().allowDups) {
                // Matters only with repeats allowed, where a candidate may equal the cell it is to
                // replace; without repeats the search above has already ruled that out.
                if (c != g[0]) {
                    g[0] = c;
                    break;
                }
            }
        return g;
    }
};

// In each row black plus white equals the sum, over the colours, of the smaller of the two counts.
// For code 0 1 2 0 1 and guess 1 1 1 0 0 that is 2 for colour 0 and 2 for colour 1, 4 in all;
// positions 1 and 3 match exactly, which leaves 2 white.
TEST(MMindScore, BlackAndWhitePegsOfATableOfCodesAndGuesses)
{
    const struct
    {
        Code code;
        Code guess;
        int avcol;
        Score pegs;
    } cases[] = {
        // Red Red Blue Green against Red Blue Red Yellow.
        { { 0, 0, 3, 2 }, { 0, 3, 0, 1 }, 6, { 1, 2 } },
        { { 0, 1, 2, 3 }, { 0, 1, 2, 3 }, 6, { 4, 0 } },
        { { 0, 1, 2, 3 }, { 3, 2, 1, 0 }, 6, { 0, 4 } },
        { { 0, 1, 2, 3 }, { 4, 5, 4, 5 }, 6, { 0, 0 } },
        // A colour repeated in the guess counts only as often as the code holds it.
        { { 0, 1, 2, 3 }, { 0, 0, 0, 0 }, 6, { 1, 0 } },
        { { 0, 1, 2, 3 }, { 1, 0, 0, 0 }, 6, { 0, 2 } },
        // ... and one repeated in the code only as often as the guess holds it.
        { { 0, 0, 0, 1 }, { 1, 0, 2, 2 }, 6, { 1, 1 } },
        { { 1, 1, 2, 2 }, { 2, 2, 1, 1 }, 6, { 0, 4 } },
        { { 0, 0, 1, 1 }, { 0, 1, 0, 1 }, 6, { 2, 2 } },
        // More positions than colours.
        { { 0, 1, 2, 0, 1 }, { 1, 1, 1, 0, 0 }, 3, { 2, 2 } },
        // All ten colours, and an empty cell that matches nothing.
        { { 9, 8, 7, 6 }, { 6, 9, 8, 7 }, 10, { 0, 4 } },
        { { 0, 1 }, { -1, 0 }, 6, { 0, 1 } },
    };
    for (const auto& c : cases) {
        const Score s = MMindForm::score(c.code, c.guess, c.avcol);
        EXPECT_EQ(s.black, c.pegs.black) << ::testing::PrintToString(c.code) << " "
                                         << ::testing::PrintToString(c.guess);
        EXPECT_EQ(s.white, c.pegs.white) << ::testing::PrintToString(c.code) << " "
                                         << ::testing::PrintToString(c.guess);
    }
}

TEST_F(MMindFormTest, TheSettingsAreKeptWithinTheirLimits)
{
    const struct
    {
        int avcol, mxcol, mxturn;
        bool dups;
        // Written as colours, repeats, positions, turns, while the inputs before it put the
        // repeats last.
        MMindForm::Params expected;
    } cases[] = {
        { 6, 4, 10, false, { 6, false, 4, 10 } },
        { 12, 4, 10, false, { 10, false, 4, 10 } },
        { 0, 4, 10, true, { 1, true, 4, 10 } },
        // Without repeats a code holds each colour once at most.
        { 6, 8, 10, false, { 6, false, 6, 10 } },
        { 3, 5, 10, true, { 3, true, 5, 10 } },
        { 6, 0, 0, false, { 6, false, 1, 1 } },
        { 6, -3, -5, true, { 6, true, 1, 1 } },
        { 10, 1000, 1000000, true, { 10, true, MMindForm::maxPositions, MMindForm::maxTurns } },
    };
    for (const auto& c : cases) {
        setGame(c.avcol, c.mxcol, c.dups, c.mxturn);
        const MMindForm::Params p = MMindForm::paramsFrom(settings);
        EXPECT_EQ(p.avcol, c.expected.avcol) << c.avcol;
        EXPECT_EQ(p.allowDups, c.expected.allowDups) << c.avcol;
        EXPECT_EQ(p.mxcol, c.expected.mxcol) << c.mxcol;
        EXPECT_EQ(p.mxturn, c.expected.mxturn) << c.mxturn;
    }
}

TEST_F(MMindFormTest, TheHiddenCodeUsesTheColoursInPlayAndRepeatsOnlyWhenAllowed)
{
    for (bool dups : { false, true }) {
        setGame(4, 4, dups);
        MMindForm f(settings, random);
        std::set<Code> seen;
        bool repeated = false;
        // Without repeats four colours in four places give only 24 codes, so 200 games can pass
        // the check for more than 10 different ones. With repeats 232 of the 256 codes hold a
        // colour twice, so missing them all in 200 games is practically impossible.
        for (int game = 0; game < 200; ++game) {
            f.newGame();
            const Code& q = f.quest();
            ASSERT_EQ(q.size(), 4u);
            for (int c : q)
                ASSERT_TRUE(c >= 0 && c < 4) << c;
            const bool distinct = std::set<int>(q.begin(), q.end()).size() == q.size();
            EXPECT_TRUE(dups || distinct);
            repeated = repeated || !distinct;
            seen.insert(q);
        }
        // Checks both directions: repeats must turn up when allowed and must be absent when not.
        EXPECT_EQ(repeated, dups);
        EXPECT_GT(seen.size(), 10u) << "the codes vary";
    }
    // The same seed hides the same code.
    setGame(6, 4, true);
    // Two generators are needed, since drawing from a shared one would move it on before the
    // second form hides its code.
    Random a(99), b(99);
    EXPECT_EQ(MMindForm(settings, a).quest(), MMindForm(settings, b).quest());
}

// The expected counts are powers with repeats, 6^4 = 1296, and falling products without, 6 * 5 * 4
// * 3 = 360. Twelve colours are first cut to ten, hence 10 for a single position.
TEST_F(MMindFormTest, BeforeAnyGuessEveryCodeIsPossible)
{
    const struct
    {
        int avcol, mxcol;
        bool dups;
        int64_t count;
    } cases[] = {
        { 6, 4, false, 360 },
        { 6, 4, true, 1296 },
        { 3, 5, true, 243 },
        { 12, 1, false, 10 },
        { 10, 3, false, 720 },
        { 1, 3, true, 1 },
    };
    for (const auto& c : cases) {
        setGame(c.avcol, c.mxcol, c.dups);
        MMindForm f(settings, random);
        EXPECT_EQ(f.CountSolutions(f.turn()), c.count) << c.avcol << " colours, " << c.mxcol << " positions";
        EXPECT_EQ(f.solutions(), c.count);
    }
}

TEST_F(MMindFormTest, TheCountKeepsTheCodesThatScoreEveryGuessAlike)
{
    // Three colours, two positions, guess (0, 1): the codes by the pegs they
    // give that guess, worked out by hand.
    const std::map<std::pair<int, int>, int64_t> withRepeats {
        { { 2, 0 }, 1 }, // 01
        { { 1, 0 }, 4 }, // 00 02 11 21
        { { 0, 2 }, 1 }, // 10
        { { 0, 1 }, 2 }, // 12 20
        { { 0, 0 }, 1 }, // 22
    };
    // Dropping 00, 11 and 22 takes two codes from the one-black answer and removes the no-peg
    // answer altogether, leaving 6 of the 9 codes.
    const std::map<std::pair<int, int>, int64_t> withoutRepeats {
        { { 2, 0 }, 1 }, // 01
        { { 1, 0 }, 2 }, // 02 21
        { { 0, 2 }, 1 }, // 10
        { { 0, 1 }, 2 }, // 12 20
    };
    for (bool dups : { false, true }) {
        setGame(3, 2, dups);
        std::set<std::pair<int, int>> met;
        // The answer depends on the hidden code, so many seeds are played until every row of the
        // table has come up; the size of met confirms it below.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Random r(seed);
            MMindForm f(settings, r);
            f.handleGuess({ 0, 1 });
            const Score pegs = f.pegs(0);
            EXPECT_EQ(pegs, MMindForm::score(f.quest(), { 0, 1 }, 3));
            const auto& table = dups ? withRepeats : withoutRepeats;
            // A pair of pegs missing from the table makes at() throw, which fails the test as
            // well.
            EXPECT_EQ(f.CountSolutions(f.turn()), table.at({ pegs.black, pegs.white })) << "seed " << seed;
            // The argument is the number of guesses to respect, so 0 gives the full 3 * 3 or 3 * 2
            // codes even after a guess was made.
            EXPECT_EQ(f.CountSolutions(0), dups ? 9 : 6) << "no guess taken into account";
            met.insert({ pegs.black, pegs.white });
        }
        EXPECT_EQ(met.size(), dups ? 5u : 4u) << "every answer met";
    }
}

TEST_F(MMindFormTest, TheSolutionsButtonShowsTheCount)
{
    setGame(6, 4, false);
    MMindForm f(settings, random);
    f.showSolInfo();
    EXPECT_EQ(dialog.lastMessage, "360 possibilities left");
    f.handleGuess(wrongGuess(f));
    // Only the code itself scores four black against this guess, so exactly one possibility is
    // left and the message must use the singular.
    f.handleGuess(f.quest());
    f.showSolInfo();
    EXPECT_EQ(f.solutions(), 1);
    EXPECT_EQ(dialog.lastMessage, "1 possibility left");
}

TEST_F(MMindFormTest, GuessingTheCodeWinsAndTheNextCheckStartsANewGame)
{
    setGame(6, 4, false);
    MMindForm f(settings, random);
    EXPECT_EQ(f.checkCaption(), "&Check");
    const Code wrong = wrongGuess(f);
    // The result tells whether this guess ended the game, so a wrong one with turns left gives
    // false.
    EXPECT_FALSE(f.handleGuess(wrong));
    EXPECT_FALSE(f.handleGuess(wrong));
    EXPECT_EQ(f.guess(1), wrong);
    EXPECT_EQ(f.pegs(1), MMindForm::score(f.quest(), wrong, 6));
    EXPECT_FALSE(f.won());
    EXPECT_TRUE(f.choicesEnabled());

    // A copy, because the form hides a new code when the next game starts.
    const Code code = f.quest();
    // Cleared so that the empty message checked below proves handleGuess itself announces nothing;
    // showOutcome does that.
    dialog.lastMessage.clear();
    EXPECT_TRUE(f.handleGuess(code));
    EXPECT_TRUE(f.won());
    EXPECT_EQ(f.turn(), 3);
    EXPECT_EQ(f.pegs(2), (Score { 4, 0 }));
    EXPECT_FALSE(f.choicesEnabled());
    EXPECT_EQ(f.checkCaption(), "&New");
    EXPECT_EQ(dialog.lastMessage, "") << "the window shows the rows first";
    f.showOutcome();
    EXPECT_EQ(dialog.lastCaption, dialog.txtMessage);
    EXPECT_EQ(dialog.lastMessage, "You won in just 3 turns!");

    // After the end the same call only resets the game: the guess passed in is dropped and the
    // turn stays at 0.
    EXPECT_FALSE(f.handleGuess(code)) << "a new game, the choice not taken";
    EXPECT_EQ(f.turn(), 0);
    EXPECT_FALSE(f.won());
    EXPECT_EQ(f.checkCaption(), "&Check");
    EXPECT_TRUE(f.choicesEnabled());
    for (int t = 0; t < 3; ++t) {
        // The parentheses matter: this is four empty cells of -1, while braces would make a vector
        // of the two values 4 and -1.
        EXPECT_EQ(f.guess(t), Code(4, -1));
        EXPECT_EQ(f.pegs(t), (Score { 0, 0 }));
    }
    EXPECT_EQ(f.CountSolutions(f.turn()), 360);
}

TEST_F(MMindFormTest, TheLastWrongGuessLosesTheGame)
{
    // Three turns, so the third wrong guess is the last. Repeats are on because five positions
    // with five colours would otherwise leave wrongGuess no free colour.
    setGame(5, 5, true, 3);
    MMindForm f(settings, random);
    const Code wrong = wrongGuess(f);
    EXPECT_FALSE(f.handleGuess(wrong));
    EXPECT_FALSE(f.handleGuess(wrong));
    dialog.lastMessage.clear();
    f.showOutcome();
    EXPECT_EQ(dialog.lastMessage, "") << "nothing to say while the game goes on";
    // True means the game is over, not that it was won, so over and won are checked separately.
    EXPECT_TRUE(f.handleGuess(wrong));
    EXPECT_TRUE(f.over());
    EXPECT_FALSE(f.won());
    EXPECT_EQ(f.checkCaption(), "&New");
    f.showOutcome();
    EXPECT_EQ(dialog.lastCaption, dialog.txtError);
    EXPECT_EQ(dialog.lastMessage, "You failed miserably!");
}

} // namespace mmindform_test
