// The checks before a group is paired: their findings as the user sees
// them, the FIDE-mode repair, and a competition left exactly as it was
// whenever a check fails and the user does not ask for the repair.

#include "competition/rulemessages.h"
#include "records/player.h"
#include "tests/competition/competitionfilefixture.h"
#include "tests/foundation/dialogreply.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers each question with the next scripted answer, or the default
// button when none is left, and keeps what was shown.
struct ScriptedDialog : TDialogForm
{
    std::deque<DialogReply> answers;
    std::vector<DialogRequest> shown;

protected:
    // The request is copied before it is answered, so a test sees it even when the default is
    // taken. Answers are used front to back, and the default is looked up in the results because
    // the request holds a button's position, not its code.
    int showModal(DialogRequest& r) override
    {
        shown.push_back(r);
        if (answers.empty())
            return r.results[size_t(r.dflt)];
        const DialogReply a = answers.front();
        answers.pop_front();
        return a.code;
    }
};

// Puts a line feed between messages but none after the last: two messages "a" and "b" give "a\nb",
// and an empty list gives an empty text.
std::string lines(const std::vector<std::string>& msgs)
{
    std::string s;
    for (const std::string& m : msgs)
        s += (s.empty() ? "" : "\n") + m;
    return s;
}

// The full text of the question, compared as a whole, so wording and order of the findings count.
// The frame uses carriage return and line feed, the findings are joined by line feeds alone.
std::string fideQuestion(const std::vector<std::string>& msgs)
{
    return "You try to run a FIDE compliant tournament, but your settings are not accordingly:\r\n\r\n" + lines(msgs)
        + "\r\n\r\nFix the settings or switch off FIDE mode.";
}

// Routes the application's questions to the scripted dialog for the length of a test and builds
// the competition that most checks start from.
struct RuleChecks : CompFileTest
{
    ScriptedDialog dialog;

    RuleChecks()
    {
        app->installDialog(&dialog);
    }
    ~RuleChecks() override
    {
        // The dialog is a member and is destroyed before the base class, so the application must
        // let go of its address first.
        app->installDialog(nullptr);
    }

    // A Swiss competition in FIDE mode that meets every requirement: one
    // group of four players with a complete first round.
    std::unique_ptr<Competition> fideReady()
    {
        auto comp = std::make_unique<Competition>();
        comp->name = "Open";
        CompGroup& g = *comp->groups[0];
        for (const char* n : { "Ash", "Birch", "Cedar", "Dove" }) {
            Player& p = *g.players[size_t(g.addplayer(false))];
            // Leaves only the family name, so a message names the player simply as 'Birch'.
            p.firstName.clear();
            p.famName = n;
        }
        // Sorted by name, Ash to Dove have the indices 0 to 3. The cases rely on this when they
        // change players[1] and expect 'Birch' in the message.
        g.sortnames();
        g.rebuildPairingNr();
        // Well above the one round that exists, so the check on the number of rounds stays quiet
        // until a case lowers this.
        g.tgtrounds = 5;
        Plround& r = *g.rounds[size_t(g.addround(false))];
        // Pairs 0 with 1 and 2 with 3, so no player is without a game and the round is complete.
        for (int i = 0; i < 4; i += 2) {
            Game& gm = *r.games[size_t(r.addgame())];
            gm.whitenr = i;
            gm.blacknr = i + 1;
            gm.reslt = RES_WHITE_WINS;
        }
        comp->fideMode = true;
        dialog.answers = { FideModeAnswer::Autofix }; // should the defaults fall short, they are repairable
        EXPECT_TRUE(comp->checkFideMode(nullptr));
        dialog.answers.clear();
        dialog.shown.clear();
        // The second check must pass without a question. This proves the starting point, so later
        // findings come from what a case changes.
        EXPECT_TRUE(comp->checkFideMode(nullptr));
        EXPECT_TRUE(dialog.shown.empty());
        // Clears the mark left by the building and the repair; from here on changed() tells only
        // of what the test does.
        comp->markSaved();
        return comp;
    }
};

// ---------------------------------------------------------------- the message list

TEST(RuleMessagesTest, TenLinesThenDots)
{
    // Both layouts give the same text up to ten messages and differ in what follows.
    for (auto layout : { RuleMessages::Layout::Separated, RuleMessages::Layout::Fed }) {
        RuleMessages m(layout);
        EXPECT_TRUE(m.ok());
        std::vector<std::string> first;
        for (int i = 1; i <= 15; ++i) {
            m.add("m" + std::to_string(i));
            if (i <= 10)
                first.push_back("m" + std::to_string(i));
            // Below the limit there are no dots and no line feed at the end.
            if (i == 3) {
                EXPECT_EQ(m.text(), "m1\nm2\nm3");
            }
        }
        // Messages beyond the tenth are still counted, though their text is dropped.
        EXPECT_EQ(m.count(), 15);
        EXPECT_FALSE(m.ok());
        // The separated layout stops at one row of dots. In the fed layout message 11 adds a feed
        // and then the dots on a line of their own, while messages 12 to 15 add one feed each,
        // hence the four at the end.
        if (layout == RuleMessages::Layout::Separated) {
            EXPECT_EQ(m.text(), lines(first) + "\n.....");
        } else {
            // The fed layout adds its line feed before it counts.
            EXPECT_EQ(m.text(), lines(first) + "\n\n....." + std::string(4, '\n'));
        }
    }
}

// ---------------------------------------------------------------- FIDE mode

struct FideCase
{
    const char* name;
    // Breaks the ready competition in the way the case is named for.
    std::function<void(Competition&, CompGroup&)> setup;
    // The findings in the order shown. An empty list means that the check must pass without a
    // question.
    std::vector<std::string> messages;
    // What the repair must have done; null when the repair cannot fix it.
    std::function<void(const Competition&, const CompGroup&)> repaired;
    // Without a repair: the findings the repair leaves.
    std::vector<std::string> left = {};
};

// Each entry is tried on a freshly built competition, so the cases do not affect one another and
// can be reordered.
std::vector<FideCase> fideCases()
{
    return {
        { "Dutch with Ovrando 17", [](Competition& c, CompGroup&) { c.swissRtgAlg = DUTCH_OVRANDO17; },
            { "Swiss rating algorithm must be set to 'JaVaFo 2'." },
            [](const Competition& c, const CompGroup&) {
                EXPECT_EQ(c.swissRtgAlg, DUTCH_JAVAFO2);
                EXPECT_EQ(c.outsideEngine(), OutsideProgram::JaVaFo);
            } },
        { "Buchholz variant", [](Competition& c, CompGroup&) { c.swsvariant = SWISS_BUCHHOLZ; },
            { "Swiss variant must be set to 'rating'." },
            [](const Competition& c, const CompGroup&) { EXPECT_EQ(c.swsvariant, SWISS_DUTCH); } },
        { "absence scores checked",
            [](Competition& c, CompGroup&) {
                // This flag switches on the check of the absence scores; the next case has the
                // same 0.75 without it and passes. The repair takes the highest allowed score that
                // is not above the old one: 0.75 becomes 0.5, 0.25 becomes 0, 1 becomes 0.5.
                c.fideModeFlags = 1;
                c.rankingScores.anomsgscore = 0.75;
                c.rankingScores.amsg2score = 0.25;
                c.rankingScores.other3score = 1;
            },
            { "Value for Abs with msg should equal the score for draw or the score for loss",
                "Value for Abs no msg should equal the score for draw or the score for loss",
                "Value for Other 3 should equal the score for draw or the score for loss" },
            [](const Competition& c, const CompGroup&) {
                EXPECT_EQ(c.rankingScores.anomsgscore, 0.5);
                EXPECT_EQ(c.rankingScores.amsg2score, 0);
                EXPECT_EQ(c.rankingScores.other3score, 0.5);
            } },
        { "absence scores unchecked", [](Competition& c, CompGroup&) { c.rankingScores.anomsgscore = 0.75; }, {},
            nullptr },
        { "bye score checked",
            [](Competition& c, CompGroup&) {
                // This flag switches on the check of the bye score. A win is allowed here too, yet
                // 0.75 goes down to the draw, not up to the win.
                c.fideModeFlags = 2;
                c.rankingScores.byescore = 0.75;
            },
            { "Value for Pairing alloc bye should equal the score for win, draw or loss" },
            [](const Competition& c, const CompGroup&) { EXPECT_EQ(c.rankingScores.byescore, 0.5); } },
        { "bye score above the win",
            [](Competition& c, CompGroup&) {
                // Both checks are on, but the absence scores are in order, so only the bye is
                // reported. A score above the win comes down to the win.
                c.fideModeFlags = 3;
                c.rankingScores.byescore = 1.5;
            },
            { "Value for Pairing alloc bye should equal the score for win, draw or loss" },
            [](const Competition& c, const CompGroup&) { EXPECT_EQ(c.rankingScores.byescore, 1); } },
        { "bye score below the loss",
            [](Competition& c, CompGroup&) {
                c.fideModeFlags = 2;
                // There is no allowed score below -1, so the repair goes up to the loss.
                c.rankingScores.byescore = -1;
            },
            { "Value for Pairing alloc bye should equal the score for win, draw or loss" },
            [](const Competition& c, const CompGroup&) { EXPECT_EQ(c.rankingScores.byescore, 0); } },
        { "score pattern", [](Competition& c, CompGroup&) { c.rankingScores.drawscore = 0.3; },
            { "Value for adjourned score should equal the score for draw",
                "Score pattern 1.0, 0.3, 0.0 not supported" },
            [](const Competition& c, const CompGroup&) {
                // One wrong draw score gives two findings, because the adjourned score must equal
                // it. Putting the draw back at 0.5 settles both.
                EXPECT_EQ(c.rankingScores.drawscore, 0.5);
                EXPECT_EQ(c.rankingScores.adjournedscore, 0.5);
            } },
        { "group records",
            [](Competition&, CompGroup& g) {
                // Two rules are added but one message is expected, and the repair has to remove
                // both.
                g.addMcMahon();
                g.addMcMahon();
                g.players[1]->corr = 0.5;
                g.players[2]->defaultstatus = 2;
            },
            { "MacMahon rules are not allowed in FIDE mode", "Non-zero correction not supported for 'Birch'",
                "Invalid default status for 'Cedar'" },
            [](const Competition&, const CompGroup& g) {
                EXPECT_EQ(g.nrMcMahonRules(), 0);
                EXPECT_EQ(g.players[1]->corr, 0);
                EXPECT_EQ(g.players[2]->defaultstatus, 11);
            } },
        { "win bye in the last planned round",
            [](Competition&, CompGroup& g) {
                // Makes the round added next the last planned one, which is where these absences
                // are not allowed.
                g.tgtrounds = 2;
                Plround& r = *g.rounds[size_t(g.addround(false))];
                r.name = "Final";
                for (int reason : { ABS_WIN_BYE, ABS_PAIRING_BYE, ABS_LOSS_BYE, ABS_NO_MSG }) {
                    Absence& a = *r.absences[size_t(r.addabsence())];
                    // The count already includes the absence just added, so the four reasons go to
                    // players 0, 1, 2 and 3 in turn.
                    a.playernr = r.nrabsences() - 1;
                    a.reason = reason;
                }
            },
            { "Invalid absence in Final (Win bye)", "Invalid absence in Final (Abs no msg)" },
            [](const Competition&, const CompGroup& g) {
                const Plround& r = *g.rounds[1];
                // The win bye and the absence without message both become a loss bye, while the
                // pairing bye between them is left alone.
                EXPECT_EQ(r.absences[0]->reason, ABS_LOSS_BYE);
                EXPECT_EQ(r.absences[1]->reason, ABS_PAIRING_BYE);
                EXPECT_EQ(r.absences[3]->reason, ABS_LOSS_BYE);
            } },
        { "more rounds than planned", [](Competition&, CompGroup& g) { g.tgtrounds = 0; },
            { "Open: In FIDE mode you can't have more rounds than specified in the group dialog." }, nullptr,
            { "Open: In FIDE mode you can't have more rounds than specified in the group dialog." } },
        { "manual pairing",
            [](Competition& c, CompGroup&) {
                // A mixed case: the repair can switch off resuming, but it does not choose another
                // pairing system, so that finding remains.
                c.pairingsyst = SYSTEM_MANUAL;
                c.resumeAdjourned = true;
            },
            { "Resume adjourned games must be false", "The selected pairing system is not FIDE approved." }, nullptr,
            { "The selected pairing system is not FIDE approved." } },
        { "round robin",
            [](Competition& c, CompGroup& g) {
                c.pairingsyst = SYSTEM_ROBIN;
                c.rrmethod = 1;
                // Six players need 5 rounds to meet once. Seven rounds are no whole number of
                // cycles, and the repair goes up to the next one, 10.
                g.addplayer(false);
                g.addplayer(false);
                g.tgtrounds = 7;
            },
            { "Round robin tournaments should use Berger tables.",
                "Number of rounds must ensure an equal number of\nplays between all players" },
            [](const Competition& c, const CompGroup& g) {
                EXPECT_EQ(c.rrmethod, 0);
                EXPECT_EQ(g.tgtrounds, 10);
            } },
        { "round robin of whole cycles",
            [](Competition& c, CompGroup& g) {
                c.pairingsyst = SYSTEM_ROBIN;
                // Together with the four there are seven players. With an odd number one sits out
                // each round, so a cycle takes 7 rounds and 14 make two whole ones.
                for (int i = 0; i < 3; ++i)
                    g.addplayer(false);
                g.tgtrounds = 14;
            },
            {}, nullptr },
        { "fifteen Swiss options",
            [](Competition& c, CompGroup&) {
                // One finding more than the list can show for each of the last five settings. The
                // ten shown follow the order of these lines, and the dots stand for the rest.
                c.maxsamepairing = 2;
                c.maxcoldif = 3;
                c.maxsamecolor = 3;
                c.noBye = 1;
                c.useColorPerc = true;
                c.adjColorOnForfeit = true;
                c.ignoreMildColorPrefs = true;
                c.byechoice = 0;
                c.forfeitAsPlay = true;
                c.ignoreFloats = true;
                c.ignoreColorPrefs = true;
                c.allowBackTracking = false;
                c.allowSGLoss = true;
                c.allowReFloating = true;
                c.delayRounds = 1;
            },
            { "Max same pairings must be 1", "Max color difference must be 2", "Max same color must be 2",
                "No pairing alloc bye for top must be 0", "Color assignment on white perc must be false",
                "Adjust color on forfeit must be false", "Ignore mild color prefs must be false",
                "Pairing alloc bye choice must be 'remainder'", "Count forfeit as play must be false",
                "Ignore floats must be false", "....." },
            [](const Competition& c, const CompGroup&) {
                EXPECT_EQ(c.maxsamepairing, 1);
                // This setting and the delayed rounds lie beyond the ten findings shown, so the
                // repair must reach further than the message does.
                EXPECT_TRUE(c.allowBackTracking);
                EXPECT_EQ(c.delayRounds, 0);
            } },
    };
}

// Each case goes through up to three runs: cancel on a fresh competition, then autofix on the same
// one, then switching off for what autofix could not settle.
TEST_F(RuleChecks, FideModeFindingsAndTheirRepair)
{
    for (const FideCase& fc : fideCases()) {
        SCOPED_TRACE(fc.name);
        // Cancel: false, and the competition exactly as it was.
        auto comp = fideReady();
        CompGroup& g = *comp->groups[0];
        fc.setup(*comp, g);
        // The written form of the whole competition, taken after the setup. Comparing it later
        // catches a change in any field that is written, not just in those a case names.
        const std::string before = contents(*comp);
        dialog.shown.clear();
        dialog.answers = { FideModeAnswer::Cancel };
        const bool passes = fc.messages.empty();
        EXPECT_EQ(comp->checkFideMode(&g), passes);
        if (passes) {
            EXPECT_TRUE(dialog.shown.empty());
            continue;
        }
        ASSERT_EQ(dialog.shown.size(), 1u);
        EXPECT_EQ(dialog.shown[0].message, fideQuestion(fc.messages));
        EXPECT_EQ(dialog.shown[0].captions, (std::vector<std::string> { "Autofix", "Switch off", "&Cancel" }));
        // The position of Cancel, so a user who merely confirms the default changes nothing.
        EXPECT_EQ(dialog.shown[0].dflt, 2);
        EXPECT_EQ(contents(*comp), before);
        EXPECT_FALSE(comp->changed());
        EXPECT_TRUE(comp->fideMode);

        // Autofix, then cancel what is left.
        dialog.shown.clear();
        // The second answer is used only if the repair leaves something and the question returns.
        // Otherwise it stays unused and the next case replaces it.
        dialog.answers = { FideModeAnswer::Autofix, FideModeAnswer::Cancel };
        // A repair that settles all findings lets the check pass at once. If some remain, the
        // second question is cancelled and the result is false.
        EXPECT_EQ(comp->checkFideMode(&g), fc.repaired != nullptr);
        // Holds for the cases without a full repair too: what could be repaired stays so although
        // the user then cancels.
        EXPECT_TRUE(comp->changed());
        if (fc.repaired) {
            EXPECT_EQ(dialog.shown.size(), 1u);
            fc.repaired(*comp, g);
            continue;
        }
        ASSERT_EQ(dialog.shown.size(), 2u);
        EXPECT_EQ(dialog.shown[1].message,
            "Autofix is unable to fix all problems. Fix manually.\r\n" + fideQuestion(fc.left));

        // Switch off: true, FIDE mode off.
        dialog.answers = { FideModeAnswer::SwitchOff };
        // Switching off counts as passing, because the remaining findings no longer matter once
        // the mode is off.
        EXPECT_TRUE(comp->checkFideMode(&g));
        EXPECT_FALSE(comp->fideMode);
    }
}

// Three settings that would each be reported in FIDE mode pass without a question here.
TEST_F(RuleChecks, FideModeOffChecksNothing)
{
    Competition comp;
    comp.pairingsyst = SYSTEM_MANUAL;
    comp.swissRtgAlg = DUTCH_OVRANDO17;
    comp.groups[0]->addMcMahon();
    EXPECT_TRUE(comp.checkFideMode(nullptr));
    EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(RuleChecks, WithoutAGroupEveryGroupIsChecked)
{
    auto comp = fideReady();
    CompGroup& second = *comp->groups[size_t(comp->addgroup())];
    // Only the second group breaks a rule, so the answer depends on whether the check goes there.
    second.players[size_t(second.addplayer(false))]->corr = 1;
    dialog.answers = { FideModeAnswer::Cancel };
    EXPECT_FALSE(comp->checkFideMode(nullptr));
    // Forgets the first question, so that the empty list below speaks for the second check alone.
    dialog.shown.clear();
    EXPECT_TRUE(comp->checkFideMode(comp->groups[0].get()));
    EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(RuleChecks, ScriptModeTakesTheDefaultAnswer)
{
    auto comp = fideReady();
    comp->swsvariant = SWISS_DUBOV;
    // With the form switched off the question is written to the console and answered by its
    // default, Cancel. The check fails and the variant stays as it was.
    dialog.showDialogForm = false;
    std::ostringstream console;
    dialog.setConsole(&console);
    EXPECT_FALSE(comp->checkFideMode(nullptr));
    EXPECT_NE(console.str().find("Cancel"), std::string::npos) << console.str();
    EXPECT_EQ(comp->swsvariant, SWISS_DUBOV);
}

// ---------------------------------------------------------------- the pairing system's rules

TEST_F(RuleChecks, OptionsThePairingSystemCannotUse)
{
    // The manual system gets both options but complains only of the acceleration, while the
    // knockout system refuses both. An empty list means the combination is allowed.
    const struct
    {
        PairingSystem system;
        bool mcMahon;
        bool accel;
        std::vector<std::string> messages;
    } cases[] = {
        { SYSTEM_KNOCKOUT, true, true,
            { "MacMahon rules can't be used with Knock Out", "Acceleration can't be used with Knock Out" } },
        { SYSTEM_ROBIN, true, false, { "MacMahon rules can't be used with Round Robin" } },
        { SYSTEM_MANUAL, true, true, { "Acceleration can't be used with Manual" } },
        { SYSTEM_SWISS, true, true, {} },
        { SYSTEM_AMALFI, false, true, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.system));
        Competition comp;
        comp.pairingsyst = c.system;
        if (c.mcMahon)
            comp.groups[0]->addMcMahon();
        if (c.accel)
            comp.setSimpleAcceleration();
        // The options above are changes too; clearing the mark makes the last line of the loop
        // speak of the check alone.
        comp.markSaved();
        dialog.shown.clear();
        EXPECT_EQ(comp.checkCompRules(*comp.groups[0]), c.messages.empty());
        if (c.messages.empty()) {
            EXPECT_TRUE(dialog.shown.empty());
        } else {
            // Several findings share one message under a common heading.
            ASSERT_EQ(dialog.shown.size(), 1u);
            EXPECT_EQ(dialog.shown[0].caption, dialog.txtError);
            EXPECT_EQ(dialog.shown[0].message, "Competition warnings\n" + lines(c.messages));
        }
        EXPECT_FALSE(comp.changed());
    }
}

// ---------------------------------------------------------------- outside engines

TEST_F(RuleChecks, WhichOutsideEnginePairs)
{
    using P = OutsideProgram;
    // The rating variant reads the first engine setting, Burstein the second. Several rows put an
    // outside engine in the setting that does not apply, and it must have no effect; other
    // variants and systems have no outside engine at all.
    const struct
    {
        PairingSystem system;
        SwissVariant variant;
        DutchEngine rtgAlg;
        BursteinEngine burstAlg;
        OutsideProgram engine;
    } cases[] = {
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO1, BURSTEIN_OVRANDO15, P::JaVaFo },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO2, BURSTEIN_BBP, P::JaVaFo },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_BBP, BURSTEIN_OVRANDO15, P::BbpPairings },
        { SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_JAVAFO2, BURSTEIN_BBP, P::BbpPairings },
        { SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_JAVAFO2, BURSTEIN_OVRANDO17, P::None },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_OVRANDO17, BURSTEIN_BBP, P::None },
        { SYSTEM_SWISS, SWISS_BUCHHOLZ, DUTCH_JAVAFO2, BURSTEIN_BBP, P::None },
        { SYSTEM_AMALFI, SWISS_DUTCH, DUTCH_JAVAFO2, BURSTEIN_BBP, P::None },
    };
    for (const auto& c : cases) {
        Competition comp;
        comp.pairingsyst = c.system;
        comp.swsvariant = c.variant;
        comp.swissRtgAlg = c.rtgAlg;
        comp.swissBurstAlg = c.burstAlg;
        EXPECT_EQ(comp.outsideEngine(), c.engine)
            << int(c.system) << int(c.variant) << int(c.rtgAlg) << int(c.burstAlg);
    }
}

TEST_F(RuleChecks, WhatAnOutsideEngineCannotHandle)
{
    // The round to be paired is counted from 0. Five are planned, so round 5 is the sixth and
    // gives a finding, while 3 does not.
    const struct
    {
        const char* name;
        DutchEngine rtgAlg;
        int rd;
        std::function<void(Competition&, CompGroup&)> setup;
        std::vector<std::string> messages;
    } cases[] = {
        { "all well", DUTCH_JAVAFO2, 1, [](Competition&, CompGroup&) {}, {} },
        { "native engine", DUTCH_OVRANDO17, 9,
            [](Competition& c, CompGroup& g) {
                // Both changes are findings for an outside engine, but here the program's own
                // engine pairs and nothing is checked, not even round 9.
                c.rankingScores.drawscore = 0.3;
                g.addMcMahon();
            },
            {} },
        { "group findings", DUTCH_JAVAFO2, 5,
            [](Competition&, CompGroup& g) {
                g.addMcMahon();
                g.players[3]->corr = -1;
            },
            { "MacMahon rules are not supported by external engine", "Non-zero correction not supported for 'Dove'",
                "With an external engine you can't have more rounds than \nspecified in the group dialog." } },
        { "options first", DUTCH_BBP, 5,
            [](Competition& c, CompGroup& g) {
                // Findings on the options end the check: the MacMahon rule and the round beyond
                // the plan are present as well but do not appear in the message.
                c.rankingScores.forfscores = true;
                c.rankingScores.drawscore = 0.3;
                g.addMcMahon();
            },
            { "Score pattern 1.0, 0.3, 0.0 not supported", "BBP pairings does not support different forfeit scores" } },
        { "earlier rounds", DUTCH_JAVAFO2, 3,
            [](Competition&, CompGroup& g) {
                Plround& r1 = *g.rounds[size_t(g.addround(false))];
                g.addround(false);
                // Set on the round with index 1, which the message calls round 2. Its one game has
                // no result, and four players would need two games.
                r1.resetScores = true;
                Game& gm = *r1.games[size_t(r1.addgame())];
                gm.whitenr = 0;
                gm.blacknr = 1;
            },
            { "Previous rounds have not been completed.",
                "Reset scores in round 2 not supported by external pairing engine" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto comp = fideReady();
        // Keeps the findings of FIDE mode out of it.
        comp->fideMode = false;
        comp->swissRtgAlg = c.rtgAlg;
        CompGroup& g = *comp->groups[0];
        c.setup(*comp, g);
        const std::string before = contents(*comp);
        dialog.shown.clear();
        EXPECT_EQ(comp->checkExtEngine(&g, c.rd), c.messages.empty());
        if (c.messages.empty()) {
            EXPECT_TRUE(dialog.shown.empty());
        } else {
            ASSERT_EQ(dialog.shown.size(), 1u);
            EXPECT_EQ(dialog.shown[0].message, "External engine:\n" + lines(c.messages));
        }
        // This check only reports, so the competition must be the same whether it passes or fails.
        EXPECT_EQ(contents(*comp), before);
    }
}

TEST_F(RuleChecks, OutsideEngineListsTenFindings)
{
    auto comp = fideReady();
    CompGroup& g = *comp->groups[0];
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i)
        g.addplayer(false);
    for (const auto& p : g.players) {
        p->corr = 1;
        // Expects the first ten players only, although each of the twelve gets a correction. The
        // names are asked of the players because the eight added ones were not given any here.
        if (shown.size() < 10)
            shown.push_back("Non-zero correction not supported for '" + p->displayName() + "'");
    }
    g.tgtrounds = 1; // a twelfth finding, still counted
    dialog.shown.clear();
    EXPECT_FALSE(comp->checkExtEngine(nullptr, 1));
    ASSERT_EQ(dialog.shown.size(), 1u);
    // Twelve corrections and the number of rounds make thirteen findings in the fed layout. Ten
    // are listed, the eleventh brings the dots, and the last two add one line feed each.
    EXPECT_EQ(dialog.shown[0].message, "External engine:\n" + lines(shown) + "\n\n.....\n\n");
}

} // namespace
