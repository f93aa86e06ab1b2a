// Switching FIDE mode on and off: the refusals, what the FIDE check's
// answers leave behind, which pairing systems keep the mode, and the setting
// a pairing run puts aside and back without a change to save.

#include "foundation/dialogform.h"
#include "records/options_event.h"
#include "records/options_systems.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"
#include "tests/competition/competitionfilefixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

struct FideModeSwitch : CompFileTest
{
    // A Swiss competition of four players without rounds whose options pass
    // the FIDE check, FIDE mode off and nothing changed.
    std::unique_ptr<Competition> ready()
    {
        auto comp = std::make_unique<Competition>();
        comp->pairingsyst = SYSTEM_SWISS;
        CompGroup& g = *comp->groups[0];
        for (int i = 0; i < 4; ++i)
            generate::addPlayer(g).famName = "P" + std::to_string(i);
        g.tgtrounds = 5;
        comp->fideMode = true;
        dialog.setNextAnswer(FideModeAnswer::Autofix); // should the defaults fall short, they are repairable
        EXPECT_TRUE(comp->checkFideMode(nullptr));
        while (dialog.pendingAnswers() > 0)
            DialogForm->runMessage("drop");
        comp->fideMode = false;
        comp->markSaved();
        dialog.lastMessage.clear();
        return comp;
    }
};

TEST_F(FideModeSwitch, SwitchingOn)
{
    const std::string fideQuestion = "You try to run a FIDE compliant tournament";
    struct Case
    {
        const char* name;
        std::function<void(Competition&)> setup;
        std::vector<FideModeAnswer> answers; // to the FIDE check's questions, in order
        FideModeRefusal refusal;
        bool fideAfter;
        bool changedAfter;
        const char* asked; // the start of the last question; "" none
    };
    auto paired = [](Competition& c) {
        CompGroup& g = *c.groups[0];
        generate::addGame(generate::addRound(g), 0, 1, 0);
    };
    auto absent = [](Competition& c) { generate::addAbsence(generate::addRound(*c.groups[0]), 0, ABS_LOSS_BYE); };
    auto finding = [](Competition& c) { c.swsvariant = SWISS_DUBOV; }; // not Dutch: the repair sets it
    const Case cases[] = {
        { "Swiss", [](Competition&) {}, {}, FideModeRefusal::None, true, true, "" },
        { "Round Robin without rounds",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_ROBIN;
                c.groups[0]->tgtrounds = 3; // whole cycles of four players
            },
            {}, FideModeRefusal::None, true, true, "" },
        { "Swiss with an absence", absent, {}, FideModeRefusal::None, true, true, "" },
        { "already on", [](Competition& c) { c.fideMode = true; }, {}, FideModeRefusal::None, true, false, "" },
        { "a round paired", paired, {}, FideModeRefusal::Started, false, false, "" },
        { "a round paired outranks the system",
            [&](Competition& c) {
                paired(c);
                c.pairingsyst = SYSTEM_KNOCKOUT;
            },
            {}, FideModeRefusal::Started, false, false, "" },
        { "Round Robin with an absence",
            [&](Competition& c) {
                absent(c);
                c.pairingsyst = SYSTEM_ROBIN;
            },
            {}, FideModeRefusal::RoundRobinNotEmpty, false, false, "" },
        { "Knock Out", [](Competition& c) { c.pairingsyst = SYSTEM_KNOCKOUT; }, {}, FideModeRefusal::SystemNotApproved,
            false, false, "" },
        { "Manual", [](Competition& c) { c.pairingsyst = SYSTEM_MANUAL; }, {}, FideModeRefusal::SystemNotApproved,
            false, false, "" },
        { "finding repaired", finding, { FideModeAnswer::Autofix }, FideModeRefusal::None, true, true,
            fideQuestion.c_str() },
        { "finding cancelled", finding, { FideModeAnswer::Cancel }, FideModeRefusal::Declined, false, false,
            fideQuestion.c_str() },
        { "check switches it off", finding, { FideModeAnswer::SwitchOff }, FideModeRefusal::Declined, false, true,
            fideQuestion.c_str() },
        { "repair falls short, then cancelled",
            [&](Competition& c) {
                finding(c);
                absent(c);
                c.groups[0]->tgtrounds = 0; // fewer than it has: no repair for that
            },
            { FideModeAnswer::Autofix, FideModeAnswer::Cancel }, FideModeRefusal::Declined, false, true,
            "Autofix is unable to fix all problems" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto comp = ready();
        k.setup(*comp);
        for (FideModeAnswer a : k.answers)
            dialog.setNextAnswer(a);
        EXPECT_EQ(comp->enableFideMode(), k.refusal);
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        if (*k.asked) {
            EXPECT_EQ(dialog.lastMessage.rfind(k.asked, 0), 0u) << dialog.lastMessage;
        } else {
            EXPECT_EQ(dialog.lastMessage, "");
        }
        EXPECT_EQ(comp->fideMode, k.fideAfter);
        EXPECT_EQ(comp->changed(), k.changedAfter);
        if (k.refusal == FideModeRefusal::None && !k.answers.empty()) {
            EXPECT_EQ(comp->swsvariant, SWISS_DUTCH);
        }
    }
}

TEST_F(FideModeSwitch, SwitchingOffIsAChangeOnlyWhenItWasOn)
{
    for (bool on : { false, true }) {
        SCOPED_TRACE(on);
        auto comp = ready();
        comp->fideMode = on;
        comp->disableFideMode();
        EXPECT_FALSE(comp->fideMode);
        EXPECT_EQ(comp->changed(), on);
        EXPECT_EQ(dialog.lastMessage, "");
    }
}

// Autofix chooses FIDE mode's engine in place of the user's; FIDE mode
// switched off, by the Competition tab or by the check's own answer, gives
// that engine back, also after the competition was saved and read again.
// An engine chosen since, or one that was FIDE mode's before, stays.
TEST_F(FideModeSwitch, SwitchingOffGivesBackTheEngineAutofixReplaced)
{
    enum class Off
    {
        Disable, // the Competition tab's box
        CheckAnswer, // "Switch off" to a later FIDE question
        AfterReload, // the box, once the saved file was read again
    };
    struct Case
    {
        const char* name;
        DutchEngine before; // the Dutch engine when FIDE mode is switched on
        std::optional<DutchEngine> chosenSince; // chosen while FIDE mode is on
        Off off;
        DutchEngine after; // the engine once FIDE mode is off
    };
    const Case cases[] = {
        { "built-in 17", DUTCH_OVRANDO17, std::nullopt, Off::Disable, DUTCH_OVRANDO17 },
        { "built-in 15", DUTCH_OVRANDO15, std::nullopt, Off::Disable, DUTCH_OVRANDO15 },
        { "bbpPairings", DUTCH_BBP, std::nullopt, Off::Disable, DUTCH_BBP },
        { "by the check's answer", DUTCH_OVRANDO17, std::nullopt, Off::CheckAnswer, DUTCH_OVRANDO17 },
        { "after a reload", DUTCH_OVRANDO17, std::nullopt, Off::AfterReload, DUTCH_OVRANDO17 },
        { "JaVaFo 2 before", DUTCH_JAVAFO2, std::nullopt, Off::Disable, DUTCH_JAVAFO2 },
        { "JaVaFo 2 before, after a reload", DUTCH_JAVAFO2, std::nullopt, Off::AfterReload, DUTCH_JAVAFO2 },
        { "another engine chosen since", DUTCH_OVRANDO17, DUTCH_BBP, Off::Disable, DUTCH_BBP },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto comp = ready();
        comp->swissRtgAlg = k.before;
        if (k.before != DUTCH_JAVAFO2)
            dialog.setNextAnswer(FideModeAnswer::Autofix);
        ASSERT_EQ(comp->enableFideMode(), FideModeRefusal::None);
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        ASSERT_EQ(comp->swissRtgAlg, DUTCH_JAVAFO2);
        if (k.chosenSince)
            comp->swissRtgAlg = *k.chosenSince;
        switch (k.off) {
        case Off::Disable:
            comp->disableFideMode();
            break;
        case Off::CheckAnswer:
            comp->maxcoldif = 3; // a finding of the check before a pairing
            dialog.setNextAnswer(FideModeAnswer::SwitchOff);
            EXPECT_TRUE(comp->checkFideMode(comp->groups[0].get()));
            comp->maxcoldif = 2;
            break;
        case Off::AfterReload: {
            const std::string fn = path("fide.ovd");
            ASSERT_TRUE(comp->writecomp(fn, SaveMode::Normal));
            comp = std::make_unique<Competition>();
            ASSERT_TRUE(comp->readcomp(fn, SaveMode::Normal));
            ASSERT_TRUE(comp->fideMode);
            ASSERT_EQ(comp->swissRtgAlg, DUTCH_JAVAFO2);
            comp->disableFideMode();
            break;
        }
        }
        EXPECT_FALSE(comp->fideMode);
        EXPECT_TRUE(comp->changed());
        EXPECT_EQ(comp->swissRtgAlg, k.after);
        // Given back once: switched on again with FIDE mode's engine in
        // place, nothing was replaced.
        comp->swissRtgAlg = DUTCH_JAVAFO2;
        ASSERT_EQ(comp->enableFideMode(), FideModeRefusal::None);
        comp->disableFideMode();
        EXPECT_EQ(comp->swissRtgAlg, DUTCH_JAVAFO2);
    }
}

// The file of a competition whose engine FIDE mode did not replace holds
// nothing more than before; a file without the element, or with a code of
// no engine, gives nothing back.
TEST_F(FideModeSwitch, TheReplacedEngineIsStoredOnlyWhenThereIsOne)
{
    auto comp = ready();
    comp->swissRtgAlg = DUTCH_JAVAFO2;
    ASSERT_EQ(comp->enableFideMode(), FideModeRefusal::None);
    EXPECT_EQ(contents(*comp).find("SwissRtgAlgBeforeFide"), std::string::npos);

    comp = ready();
    comp->swissRtgAlg = DUTCH_OVRANDO17;
    dialog.setNextAnswer(FideModeAnswer::Autofix);
    ASSERT_EQ(comp->enableFideMode(), FideModeRefusal::None);
    const std::string xml = contents(*comp);
    EXPECT_NE(xml.find("<SwissRtgAlgBeforeFide>7</SwissRtgAlgBeforeFide>"), std::string::npos);
    for (const std::string element : { "", "<SwissRtgAlgBeforeFide>2</SwissRtgAlgBeforeFide>" }) {
        SCOPED_TRACE(element);
        const std::string fn = path("older.ovd");
        std::string edited
            = std::regex_replace(xml, std::regex("<SwissRtgAlgBeforeFide>7</SwissRtgAlgBeforeFide>"), element);
        writeBytes(fn, edited);
        Competition read;
        ASSERT_TRUE(read.readcomp(fn, SaveMode::Normal));
        ASSERT_TRUE(read.fideMode);
        read.disableFideMode();
        EXPECT_EQ(read.swissRtgAlg, DUTCH_JAVAFO2);
    }
}

TEST_F(FideModeSwitch, PairingSystemWithFideModeOn)
{
    struct Case
    {
        bool fide;
        bool started;
        bool absence;
        PairingSystem system;
        FideModeRefusal refusal;
    };
    const Case cases[] = {
        { false, true, true, SYSTEM_KNOCKOUT, FideModeRefusal::None },
        { false, true, true, SYSTEM_ROBIN, FideModeRefusal::None },
        { true, false, false, SYSTEM_SWISS, FideModeRefusal::None },
        { true, false, false, SYSTEM_ROBIN, FideModeRefusal::None },
        { true, false, true, SYSTEM_SWISS, FideModeRefusal::None },
        { true, false, true, SYSTEM_ROBIN, FideModeRefusal::RoundRobinNotEmpty },
        { true, true, false, SYSTEM_SWISS, FideModeRefusal::Started },
        { true, true, false, SYSTEM_ROBIN, FideModeRefusal::Started },
        { true, false, false, SYSTEM_KNOCKOUT, FideModeRefusal::SystemNotApproved },
        { true, true, false, SYSTEM_MANUAL, FideModeRefusal::SystemNotApproved },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fide << k.started << k.absence << int(k.system));
        auto comp = ready();
        comp->fideMode = k.fide;
        CompGroup& g = *comp->groups[0];
        if (k.started)
            generate::addGame(generate::addRound(g), 0, 1, 0);
        if (k.absence)
            generate::addAbsence(generate::addRound(g), 2, ABS_NO_MSG);
        EXPECT_EQ(comp->fideModeWithSystem(k.system), k.refusal);
        // Only a question: nothing switched, nothing changed.
        EXPECT_EQ(comp->fideMode, k.fide);
        EXPECT_FALSE(comp->changed());
        EXPECT_EQ(dialog.lastMessage, "");
    }
}

// The engine a message may suggest is one the FIDE check then passes: the
// rule and the check agree for every Dutch engine, with FIDE mode on and
// off and for a system other than Swiss.
TEST_F(FideModeSwitch, AnEngineIsAcceptedExactlyWhenTheCheckPassesIt)
{
    for (const SwissEngine& e : swissEngines()) {
        if (e.variant != SWISS_DUTCH)
            continue;
        for (const PairingSystem system : { SYSTEM_SWISS, SYSTEM_ROBIN })
            for (const bool fide : { false, true }) {
                SCOPED_TRACE(testing::Message() << e.name << " system " << int(system) << " FIDE mode " << fide);
                auto comp = ready();
                comp->pairingsyst = system;
                comp->groups[0]->tgtrounds = 3; // whole cycles of four players
                comp->swissRtgAlg = e.dutchEngine();
                comp->fideMode = fide;
                dialog.setNextAnswer(FideModeAnswer::Cancel);
                const bool passes = comp->checkFideMode(nullptr);
                while (dialog.pendingAnswers() > 0)
                    DialogForm->runMessage("drop");
                EXPECT_EQ(comp->fideModeAcceptsDutchEngine(e.dutchEngine()), passes);
                EXPECT_EQ(passes, !fide || system != SYSTEM_SWISS || e.dutchEngine() == DUTCH_JAVAFO2);
            }
    }
}

TEST_F(FideModeSwitch, SetAsideForARunAndPutBack)
{
    for (bool on : { false, true }) {
        SCOPED_TRACE(on);
        auto comp = ready();
        comp->fideMode = on;
        {
            const FideModeAside aside(*comp);
            EXPECT_FALSE(comp->fideMode);
        }
        EXPECT_EQ(comp->fideMode, on);
        EXPECT_FALSE(comp->changed());

        // Set aside for good: off, still no change of its own.
        comp->setFideModeAside();
        EXPECT_FALSE(comp->fideMode);
        EXPECT_FALSE(comp->changed());
    }
}

} // namespace
