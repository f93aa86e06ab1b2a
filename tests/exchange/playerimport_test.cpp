/*
 * Exercises the import of players from semicolon-separated lines into a competition's groups, as
 * new players, as data added to players already there, or as members of a team. A test maps fields
 * to column numbers, fills the list, queues the answers the dialog will give and then runs the
 * engine; what comes back is checked in the outcome or run result, the players, the log and the
 * last question asked. Competition, mapping, settings and answer queue are shared within a test,
 * so a column or match flag set for one run still holds in the next until it is changed. Tests
 * whose cases must not influence one another build a new ImportScene for each case.
 */
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/exchange/playerimportfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using F = ImportField;

// Goes through a table with one row for each way a line can end. The rows put players, rounds,
// answers and competition settings into their scene, so a shared scene would let an earlier row
// decide a later one.
TEST_F(PlayerImportTest, EachOutcomeOfALine)
{
    struct Case
    {
        const char* what;
        ImportMode mode;
        // Prepares the scene before the line is added and the engine is built. Rows with more to
        // prepare call the names lambda first and then add to the mapping it made.
        std::function<void(ImportScene&)> setup;
        const char* line;
        bool selected; // the first group is the main window's
        ImportOutcome outcome;
    };
    // Column numbers count from 1, so "Jan;Berg" gives the first name Jan and the last name Berg.
    const auto names = [](ImportScene& t) { t.columns({ { F::firstName, 1 }, { F::lastName, 2 } }); };
    const Case cases[] = {
        { "a player added to the selected group", ImportMode::importPlayers, names, "Jan;Berg", true,
            ImportOutcome::imported },
        { "no group selected, none named", ImportMode::importPlayers, names, "Jan;Berg", false,
            ImportOutcome::noMatch },
        { "no player matches", ImportMode::appendData,
            [](ImportScene& t) {
                t.columns({ { F::id, 1 } });
                // In appendData mode a line needs an existing player to go to, and match fields
                // are what it is found by. The scene gets no player with ID 42, so the line has
                // nowhere to go.
                t.map.setMatch(F::id, true);
            },
            "42", true, ImportOutcome::noMatch },
        { "no team of that ID", ImportMode::importIndividuals,
            [](ImportScene& t) {
                t.columns({ { F::playerIDMF, 1 }, { F::lastName, 2 } });
            },
            "T9;Berg", true, ImportOutcome::noMatch },
        { "refused by the user", ImportMode::importPlayers,
            [&](ImportScene& t) {
                names(t);
                // The queued no is used only because the loop sets this row's engine to askAll;
                // under acceptAll no question would be put.
                t.dialog.setNextAnswer(ImportAnswer::no);
            },
            "Jan;Berg", true, ImportOutcome::refused },
        { "filtered out", ImportMode::importPlayers,
            [&](ImportScene& t) {
                names(t);
                // The third field is the one filtered on: "B" is not equal to the filter value
                // "A", so the line is dropped although its names are complete.
                t.columns({ { F::filter, 3 } });
                t.map.filterOp = int(FilterOp::equal);
                t.map.filterValue1 = "A";
            },
            "Jan;Berg;B", true, ImportOutcome::filtered },
        { "no import mode", ImportMode::none, names, "Jan;Berg", true, ImportOutcome::noMode },
        { "the group refuses players", ImportMode::importPlayers,
            [&](ImportScene& t) {
                names(t);
                // The refusal needs the whole combination built here: FIDE mode, a round robin,
                // and a round that already has a game between the group's two players.
                t.comp.fideMode = true;
                t.comp.pairingsyst = SYSTEM_ROBIN;
                t.addPlayer(t.group(), "A", "A");
                t.addPlayer(t.group(), "B", "B");
                // addround and addgame return the index of what they added, which is then looked
                // up in the owning vector. The game names its players by their index in the group,
                // 0 and 1.
                Plround& r = *t.group().rounds[size_t(t.group().addround(false))];
                Game& g = *r.games[size_t(r.addgame())];
                g.whitenr = 0;
                g.blacknr = 1;
            },
            "Jan;Berg", true, ImportOutcome::cannotAdd },
    };
    for (const Case& c : cases) {
        ImportScene t;
        c.setup(t);
        t.list.addItem(c.line);
        PlayerImport engine(t.comp, t.map, c.mode, t.set, t.late);
        // The accept mode must be set before importLine, as a line imported on its own has no run
        // around it to settle the question. Only the refused row asks; the others have no answer
        // queued.
        engine.acceptMode = c.outcome == ImportOutcome::refused ? AcceptMode::askAll : AcceptMode::acceptAll;
        // A null group stands for no group being selected in the main window; with no group column
        // mapped either, the line is then a noMatch.
        EXPECT_EQ(engine.importLine(c.selected ? &t.group() : nullptr, t.list.item(0)), c.outcome) << c.what;
    }
}

// Fields are never fewer than one, so no line is refused for its length: an
// empty line is a line of one empty field.
TEST_F(PlayerImportTest, AnEmptyLineIsImportedNotRefusedForItsLength)
{
    // The single empty field is still taken as the last name, so the outcome is a player without a
    // name and not an error.
    columns({ { F::lastName, 1 } });
    EXPECT_EQ(importOne(ImportMode::importPlayers, "", &group()), ImportOutcome::imported);
}

TEST_F(PlayerImportTest, AFullGroupStopsTheRunAtItsFirstLineAndLogsIt)
{
    // Fills the group to exactly the import's limit, so that the first line is already one too
    // many.
    CompGroup& g = group();
    g.reservePlayers(maxImportGroupPlayers);
    for (int i = 0; i < maxImportGroupPlayers; ++i)
        g.addplayer(false);
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam" });
    const ImportRunResult r = runAll(ImportMode::importPlayers);
    EXPECT_EQ(r.imported, 0);
    EXPECT_TRUE(r.stopped);
    // The line that hit the limit counts as processed, while the second line, index 1, is not
    // reached. A full group thus ends the run, unlike a line without a match, which is counted and
    // passed over.
    EXPECT_EQ(r.processed, std::vector<int> { 0 });
    EXPECT_EQ(g.nrplayers(), maxImportGroupPlayers);
    EXPECT_NE(logText().find("Import: Group full for Berg"), std::string::npos);
}

// The settings that forbid late players hold for the whole competition, but only the second group
// has a game, so only that group refuses. Berg goes to the first group, Dam meets the refusal, and
// Smit is not tried although the first group would have taken him.
TEST_F(PlayerImportTest, AGroupThatRefusesPlayersStopsTheRunAfterTheLinesBefore)
{
    columns({ { F::lastName, 1 }, { F::group, 2 } });
    comp.fideMode = true;
    comp.pairingsyst = SYSTEM_ROBIN;
    const int closed = comp.addgroup();
    comp.groups[size_t(closed)]->groupName = "Closed";
    CompGroup& cg = *comp.groups[size_t(closed)];
    addPlayer(cg, "A", "A");
    addPlayer(cg, "B", "B");
    Plround& rd = *cg.rounds[size_t(cg.addround(false))];
    Game& gm = *rd.games[size_t(rd.addgame())];
    gm.whitenr = 0;
    gm.blacknr = 1;
    lines({ "Berg;", "Dam;Closed", "Smit;" });
    const ImportRunResult r = runAll(ImportMode::importPlayers);
    EXPECT_EQ(r.imported, 1);
    EXPECT_TRUE(r.stopped);
    // What was imported before the stop stays: Berg is kept, and nothing is rolled back.
    EXPECT_EQ(group().nrplayers(), 1);
    EXPECT_NE(logText().find("Import: Can't add for Dam;Closed"), std::string::npos);
}

TEST_F(PlayerImportTest, ModeOneWithoutTargetGroupCountsEveryLineAsNotMatched)
{
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam" });
    // An index of -1 means that no group is selected. The engine is built here directly and works
    // from this selection.
    comp.selection.groupItem = -1;
    PlayerImport engine(comp, map, ImportMode::importPlayers, set, late);
    const ImportRunResult r = engine.importFromFile(list);
    EXPECT_EQ(r.imported, 0);
    EXPECT_EQ(r.notMatched, 2);
    // Lines without a match add a second line to the report and the path of the log file as a
    // third; the names of the lines themselves are found only in the log.
    EXPECT_EQ(r.report, "0 players imported\n2 lines were not matched - see logfile\n" + settings.logfile);
    const std::string log = logText();
    EXPECT_NE(log.find("Import: No match for Berg"), std::string::npos);
    EXPECT_NE(log.find("Import: No match for Dam"), std::string::npos);
}

// The group field is tried against the existing groups before a new one is made. "B" fits none and
// becomes a third group, "2" is the number of the second group counted from 1, and "a" finds group
// A whatever its case.
TEST_F(PlayerImportTest, GroupsComeFromTheGroupColumn)
{
    group().groupName = "A";
    const int second = comp.addgroup();
    comp.groups[size_t(second)]->groupName = "Second";
    columns({ { F::lastName, 1 }, { F::group, 2 } });
    lines({ "Berg;B", "Dam;2", "Smit;a", "Jong; " });
    const ImportRunResult r = runAll(ImportMode::importPlayers);
    EXPECT_EQ(r.imported, 4);
    // Three groups and not more: of the four lines, only Berg's made a new one.
    ASSERT_EQ(comp.nrgroups(), 3);
    EXPECT_EQ(group(2).groupName, "B");
    ASSERT_EQ(group(2).nrplayers(), 1);
    // The helper takes the player's index first and the group's index second, so this is the first
    // player of the third group.
    EXPECT_EQ(player(0, 2).famName, "Berg");
    ASSERT_EQ(group(1).nrplayers(), 1);
    EXPECT_EQ(player(0, 1).famName, "Dam");
    // "a" names group A; a blank group field leaves the selected group.
    ASSERT_EQ(group(0).nrplayers(), 2);
    EXPECT_EQ(player(0).famName, "Smit");
    EXPECT_EQ(player(1).famName, "Jong");
}

// Two players share ID 7, so the line "7;2100" is ambiguous and changes neither of them; ID 9
// belongs to nobody. Both count as not matched, and only ID 8, held by one player, gets its
// rating.
TEST_F(PlayerImportTest, ModeTwoNeedsExactlyOneAgreeingPlayer)
{
    addPlayer(group(), "Jan", "Berg", "7");
    addPlayer(group(), "Piet", "Dam", "7");
    addPlayer(group(), "Kees", "Smit", "8");
    columns({ { F::id, 1 }, { F::rating, 2 } });
    map.setMatch(F::id, true);
    lines({ "7;2100", "8;2200", "9;2300" });
    const ImportRunResult r = runAll(ImportMode::appendData);
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(r.notMatched, 2);
    EXPECT_EQ(player(0).initrating, 0);
    EXPECT_EQ(player(1).initrating, 0);
    EXPECT_EQ(player(2).initrating, 2200);
    EXPECT_EQ(player(2).playerId, "8");
}

TEST_F(PlayerImportTest, ModeTwoMatchesNamesIgnoringCaseAndNeverOverwritesThem)
{
    addPlayer(group(), "Jan", "Berg");
    addPlayer(group(), "Jan", "Dam");
    // Initials are mapped to column 5 while the line below has three fields, which makes it a
    // match field that cannot be read.
    columns({ { F::firstName, 1 }, { F::lastName, 2 }, { F::city, 3 }, { F::initials, 5 } });
    map.setMatch(F::firstName, true);
    map.setMatch(F::lastName, true);
    map.setMatch(F::initials, true);
    // The initials column is mapped as a match field beyond the list's
    // columns: a match field without a usable column never agrees.
    lines({ "JAN;berg;Delft" });
    EXPECT_EQ(runAll(ImportMode::appendData).imported, 0);
    map.setMatch(F::initials, false);
    // All match fields have to agree: both players are called Jan, and only the last name tells
    // them apart. The line's JAN and berg are used for finding the player and do not replace the
    // stored spelling.
    EXPECT_EQ(runAll(ImportMode::appendData).imported, 1);
    EXPECT_EQ(player(0).firstName, "Jan");
    EXPECT_EQ(player(0).famName, "Berg");
    EXPECT_EQ(player(0).city, "Delft");
    EXPECT_EQ(player(1).city, "");
}

// A match field that another column overwrites (a full name split into the
// names) identifies the player by its new value for the rest of the run.
TEST_F(PlayerImportTest, ModeTwoFollowsMatchFieldsChangedDuringTheRun)
{
    addPlayer(group(), "Jan", "Berg");
    addPlayer(group(), "Piet", "Berg");
    addPlayer(group(), "Kees", "Dam");
    columns({ { F::lastName, 1 }, { F::firstName, 2 }, { F::fullName, 3 } });
    map.setMatch(F::lastName, true);
    map.setMatch(F::firstName, true);
    map.fullNameFormat = NF_FIRST_LAST;
    // Traced through the run: the first line finds Piet Berg and renames him Ad Smit, the second
    // finds him under that new name and makes him Bo Vos. The third looks for Piet Berg, who no
    // longer exists, and is not matched; the fourth turns Kees Dam into Kim Dam. An index of the
    // match fields built once at the start would miss the second line and wrongly accept the
    // third.
    lines({ "berg;PIET;Ad Smit", "Smit;Ad;Bo Vos", "Berg;Piet;x y", "Dam;Kees;Kim Dam" });
    const ImportRunResult r = runAll(ImportMode::appendData);
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(r.notMatched, 1);
    // Jan Berg shares the last name of the first line but not the first name, so he must come out
    // unchanged.
    EXPECT_EQ(player(0).famName, "Berg");
    EXPECT_EQ(player(1).firstName + " " + player(1).famName, "Bo Vos");
    EXPECT_EQ(player(2).firstName, "Kim");
}

TEST_F(PlayerImportTest, AllImportsEveryLineAfterOneQuestion)
{
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam", "Smit" });
    // One answer is queued for three lines; the answer all has to carry over to the lines after
    // it.
    dialog.setNextAnswer(ImportAnswer::all);
    // With false as the second argument the run puts its questions to the dialog, and the queued
    // answers serve them in order.
    const ImportRunResult r = runAll(ImportMode::importPlayers, false);
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(dialog.pendingAnswers(), 0u);
    EXPECT_EQ(r.report, "3 players imported");
}

TEST_F(PlayerImportTest, CancelAtTheFirstQuestionImportsNothing)
{
    columns({ { F::id, 1 }, { F::lastName, 2 }, { F::rating, 3 } });
    lines({ "1;Berg;2000", "2;Dam;2100" });
    dialog.setNextAnswer(ImportAnswer::cancel);
    const ImportRunResult r = runAll(ImportMode::importPlayers, false);
    EXPECT_EQ(r.imported, 0);
    // Lines left undone by a cancel are not counted as unmatched, so the report has no line
    // pointing to the log.
    EXPECT_EQ(r.notMatched, 0);
    EXPECT_EQ(r.report, "0 players imported");
    EXPECT_EQ(group().nrplayers(), 0);
    // The question shows the mapped fields of the line with their values, one to a line, so the
    // user sees how the columns were understood before anything is stored.
    EXPECT_EQ(dialog.lastMessage, "ID=1\nLast name=Berg\nRating=2000\nImport this player?\n");
}

TEST_F(PlayerImportTest, YesAndNoDecideLineByLine)
{
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam", "Smit" });
    for (ImportAnswer a : { ImportAnswer::yes, ImportAnswer::no, ImportAnswer::yes })
        dialog.setNextAnswer(a);
    // A no skips only its own line: Dam is left out and the run goes on to ask about Smit, who
    // becomes the second player.
    const ImportRunResult r = runAll(ImportMode::importPlayers, false);
    EXPECT_EQ(r.imported, 2);
    ASSERT_EQ(group().nrplayers(), 2);
    EXPECT_EQ(player(1).famName, "Smit");
}

// Checks which combinations of mapped fields make a new line resemble a player already in the
// group. An ID is enough by itself, and so are first and last name together in whatever columns
// they arrive; a last name alone is not, since many people share one.
TEST_F(PlayerImportTest, TheSimilarPlayerQuestion)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<ImportField, int>> cols;
        const char* line;
        bool asked;
    };
    const Case cases[] = {
        { "same ID", { { F::id, 1 }, { F::lastName, 2 } }, "7;Other", true },
        { "empty ID and a player without ID", { { F::id, 1 }, { F::lastName, 2 } }, ";Other", true },
        { "first and last name", { { F::firstName, 1 }, { F::lastName, 2 } }, "jan;BERG", true },
        { "full name holds both", { { F::fullName, 1 } }, "Berg, Jan", true },
        { "prefix/last name", { { F::firstName, 1 }, { F::prefixLastName, 2 } }, "Jan;van Berg", true },
        { "different names", { { F::firstName, 1 }, { F::lastName, 2 } }, "Jan;Dam", false },
        { "last name alone", { { F::lastName, 1 } }, "Berg", false },
    };
    for (const Case& c : cases) {
        ImportScene t;
        Player& p = t.addPlayer(t.group(), "Jan", "Berg", "7");
        // The prefix is what lets "van Berg" in a combined prefix and last name column agree with
        // this player.
        p.prefix = "van";
        t.addPlayer(t.group(), "Kees", "Smit");
        for (const auto& [f, col] : c.cols)
            t.map.column(f) = col;
        // The empty ID in this row agrees with Kees Smit, who is added without one; Jan Berg has
        // an ID here and is not the similar player.
        if (std::string(c.what) == "empty ID and a player without ID")
            p.playerId = "x";
        t.lines({ c.line });
        // The answer all settles the import question for the run but not the question about a
        // similar player, which comes second and needs an answer of its own.
        t.dialog.setNextAnswer(ImportAnswer::all);
        if (c.asked)
            t.dialog.setNextAnswer(Answer::No); // to the similar-player question
        const ImportRunResult r = t.runAll(ImportMode::importPlayers, false);
        EXPECT_EQ(r.imported, c.asked ? 0 : 1) << c.what;
        EXPECT_EQ(t.dialog.pendingAnswers(), 0u) << c.what;
        // The message has to begin with this text. In rows without a similar player the last
        // message is the ordinary import question, so the comparison gives false.
        const bool asked = t.dialog.lastMessage.find("A similar player is already present\nImport line: ") == 0;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

TEST_F(PlayerImportTest, TheSimilarPlayerQuestionCutsLongLinesAndNamesThePlayer)
{
    addPlayer(group(), "Jan", "Berg", "7");
    columns({ { F::id, 1 } });
    // The line is 62 characters long, so the limit of 50 keeps "7;" and 48 of the 60 letters,
    // followed by three dots.
    const std::string line = "7;" + std::string(60, 'x');
    lines({ line.c_str() });
    dialog.setNextAnswer(ImportAnswer::all);
    dialog.setNextAnswer(Answer::Yes);
    EXPECT_EQ(runAll(ImportMode::importPlayers, false).imported, 1);
    // The player named is the one already in the group, whose ID 7 agrees with the line, and not
    // the one about to be added. Only the ID is mapped, so nothing else could make them similar.
    EXPECT_EQ(dialog.lastMessage,
        "A similar player is already present\nImport line: " + line.substr(0, 50)
            + "...\nPlayer ID: 7, Name: " + player(0).displayName() + "\nImport anyway?");
}

// One selected line gets a plain yes/no question, where the answers all and cancel would have no
// use; two or more get the import question with its wider choice.
TEST_F(PlayerImportTest, ASelectionOfOneLineAsksYesOrNoAndNeedsNoReport)
{
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam", "Smit" });
    comp.selection.groupItem = 0;
    std::vector<int> deselected;
    dialog.setNextAnswer(Answer::Yes); // of the yes/no question
    PlayerImport engine(comp, map, ImportMode::importPlayers, set, late);
    ImportRunResult r = engine.importFromSelection(list, { 1 }, [&](int i) { deselected.push_back(i); });
    // The report is held back only after the single line succeeded. When the same question is
    // answered with no, showReport is true.
    EXPECT_EQ(r.imported, 1);
    EXPECT_FALSE(r.showReport);
    // The callback receives the list index of a line that was imported, so the caller can take it
    // out of the selection.
    EXPECT_EQ(deselected, std::vector<int> { 1 });
    EXPECT_EQ(player(0).famName, "Dam");

    dialog.setNextAnswer(Answer::No);
    r = engine.importFromSelection(list, { 0 }, {});
    EXPECT_EQ(r.imported, 0);
    EXPECT_TRUE(r.showReport);

    deselected.clear();
    dialog.setNextAnswer(ImportAnswer::all);
    r = engine.importFromSelection(list, { 2, 0 }, [&](int i) { deselected.push_back(i); });
    EXPECT_EQ(r.imported, 2);
    EXPECT_TRUE(r.showReport);
    // The selection was given as 2, 0 and the lines are handled in list order, so the callback
    // hears 0 first.
    EXPECT_EQ(deselected, (std::vector<int> { 0, 2 }));
    EXPECT_EQ(r.report, "2 players imported");
}

TEST_F(PlayerImportTest, TheImportCommandAsksAllOrSelectionAndSortsNames)
{
    columns({ { F::lastName, 1 } });
    lines({ "Smit", "Berg", "Dam" });
    comp.selection.groupItem = 0;
    PlayerImport engine(comp, map, ImportMode::importPlayers, set, late);
    dialog.setNextAnswer(ImportAnswer::cancel);
    // The first question decides which lines are meant. Cancelling it returns with cancelled set
    // and no player added.
    ImportRunResult r = engine.import(list, { 1 }, {});
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(dialog.lastMessage, "Import all or selected players?");
    EXPECT_EQ(group().nrplayers(), 0);

    dialog.setNextAnswer(ImportAnswer::selection);
    dialog.setNextAnswer(Answer::Yes);
    r = engine.import(list, { 1 }, {});
    EXPECT_EQ(r.imported, 1);

    // The first all means all lines, the second means import them without asking again. Berg is in
    // the group already, but a last name alone raises no question about a similar player.
    dialog.setNextAnswer(ImportAnswer::all);
    dialog.setNextAnswer(ImportAnswer::all);
    r = engine.import(list, { 1 }, {});
    EXPECT_EQ(r.imported, 3);
    ASSERT_EQ(group().nrplayers(), 4);
    // The names are sorted after the run: Berg, Berg, Dam, Smit.
    EXPECT_EQ(player(1).famName, "Smit");
    // The players keep the order in which they were added, Berg, Smit, Berg, Dam; only nrank
    // follows the alphabet, counted from 0. Smit at index 1 is last with rank 3, and Dam at index
    // 3 has rank 2.
    EXPECT_EQ(player(1).nrank, 3);
    EXPECT_EQ(player(3).nrank, 2);
}

TEST_F(PlayerImportTest, ClearExistingThenImportInModeTwo)
{
    addPlayer(group(), "Jan", "Berg", "1").initrating = 1800;
    addPlayer(group(), "Piet", "Dam", "2").initrating = 1900;
    Player& kept = addPlayer(group(), "Kees", "Smit", "3");
    kept.initrating = 2000;
    kept.city = "Delft";
    columns({ { F::id, 1 }, { F::rating, 2 }, { F::group, 3 } });
    map.setMatch(F::id, true);
    // Clearing comes before the lines are read and covers players no line mentions: Piet Dam loses
    // his 1900 and ends at 0, while the other two get their new ratings.
    map.clearExisting = true;
    lines({ "1;2100", "3;2300" });
    dialog.setNextAnswer(ImportAnswer::all);
    PlayerImport engine(comp, map, ImportMode::appendData, set, late);
    const ImportRunResult r = engine.import(list, {}, {});
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(player(0).initrating, 2100);
    EXPECT_EQ(player(1).initrating, 0);
    EXPECT_EQ(player(2).initrating, 2300);
    // Match fields and unmapped fields are not cleared.
    EXPECT_EQ(player(1).playerId, "2");
    EXPECT_EQ(player(2).city, "Delft");
}

// Calls the clearing step alone, without an import after it, so that what is left in the player is
// the work of the clearing and cannot come from the line.
TEST_F(PlayerImportTest, ClearingEmptiesEveryMappedFieldButMatchFields)
{
    Player& p = addPlayer(group(), "Jan", "Berg", "1");
    p.prefix = "van";
    p.city = "Delft";
    p.gender = 2;
    p.title = 3;
    p.team = 1;
    p.defaultstatus = 5;
    p.initRatedGames = 30;
    p.link2 = "x";
    p.corr = 2.5;
    p.dateOfBirth = encodeDate(1990, 1, 1);
    columns({ { F::id, 1 }, { F::fullName, 2 }, { F::city, 3 }, { F::gender, 4 }, { F::title, 5 }, { F::team, 6 },
        { F::status, 7 }, { F::ratedGames, 8 }, { F::link2, 9 }, { F::correction, 10 }, { F::birthday, 11 } });
    map.setMatch(F::id, true);
    // The line has eleven fields, as many as the highest column mapped, so that all the mapped
    // columns exist in the list. Its values are not imported here.
    list.addItem("1;2;3;4;5;6;7;8;9;10;11");
    PlayerImport engine(comp, map, ImportMode::appendData, set, late);
    engine.procClearExistingData();
    EXPECT_EQ(p.playerId, "1");
    // The joined text is empty only if all its parts are. The full name column stands for three
    // fields, so clearing it empties first name, prefix and last name together.
    EXPECT_EQ(p.firstName + p.prefix + p.famName + p.city + p.link2, "");
    EXPECT_EQ(p.gender + p.title + p.team + p.defaultstatus + p.initRatedGames, 0);
    EXPECT_EQ(p.corr, 0);
    EXPECT_EQ(p.dateOfBirth, encodeDate(1990, 1, 1)) << "a known date of birth is never cleared";
}

// A birth date the line does not give (empty, 0, blanks, no date) leaves
// the date alone: a new player's stays unknown, a known one stays known,
// also when the fields to be overwritten are cleared first; a date the
// line gives is taken.
TEST_F(PlayerImportTest, AnUnknownBirthDateNeverReplacesAKnownOne)
{
    const DateTime known = encodeDate(1960, 1, 2);
    const struct
    {
        const char* field;
        DateTime expected;
    } cases[] = {
        { "", known },
        { "0", known },
        { "   ", known },
        { "unknown", known },
        { "1990-05-06", encodeDate(1990, 5, 6) },
    };
    columns({ { F::id, 1 }, { F::birthday, 2 } });
    map.dateFormat = int(ImportDateFormat::ymd);
    // A new ID for each player added keeps the match by ID unique; the players of earlier cases
    // stay in the group with the same name, and a repeated ID would match two of them.
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        for (const bool clear : { false, true }) {
            const std::string pid = std::to_string(++id);
            Player& p = addPlayer(group(), "Jan", "Berg", pid);
            p.dateOfBirth = known;
            map.setMatch(F::id, true);
            map.clearExisting = clear;
            // The list is emptied so that the run sees only the line of this case.
            list.clear();
            list.addItem(pid + ";" + c.field);
            dialog.setNextAnswer(ImportAnswer::all);
            PlayerImport engine(comp, map, ImportMode::appendData, set, late);
            EXPECT_EQ(engine.import(list, {}, {}).imported, 1);
            EXPECT_EQ(p.dateOfBirth, c.expected) << (clear ? "cleared first" : "");
        }
        // The second half of the case imports a new player, so matching and clearing are switched
        // off again; they would otherwise stay in the shared mapping.
        map.setMatch(F::id, false);
        map.clearExisting = false;
        const std::string line = std::to_string(++id) + ";" + c.field;
        ASSERT_EQ(importOne(ImportMode::importPlayers, line.c_str(), &group()), ImportOutcome::imported);
        // A new player whose date of birth is unknown holds today's date, so that is expected
        // wherever the line gives none. Only "1990-05-06" yields a date of its own.
        EXPECT_EQ(group().players.back()->dateOfBirth, c.expected == known ? dateToday() : c.expected);
    }
}

// Hyphens and slashes are part of the names a list writes: every name
// column keeps them.
TEST_F(PlayerImportTest, HyphensAndSlashesInNamesStayAsTheListWritesThem)
{
    const struct
    {
        F field;
        int format;
        const char* text;
        const char* first;
        const char* prefix;
        const char* last;
    } cases[] = {
        { F::fullName, NF_LAST_FIRST, "M\u00FCller-L\u00FCdenscheidt, Jean-Pierre", "Jean-Pierre", "",
            "M\u00FCller-L\u00FCdenscheidt" },
        { F::fullName, NF_FIRST_LAST, "Anne-Marie Smith/Jones", "Anne-Marie", "", "Smith/Jones" },
        { F::fullName, NF_PREFIX_LAST_FIRST, "van der Berg-Dam, Jan", "Jan", "van der", "Berg-Dam" },
        { F::prefixLastName, 0, "de la Cruz-Ortega", "", "de la", "Cruz-Ortega" },
        { F::firstNamePrefix, 0, "Jean-Luc de", "Jean-Luc", "de", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from an empty mapping, as a name column left over from the case before would be
        // read from the same first field and mix into the result. The filter is set to none so
        // that it cannot drop the line.
        map = ImportMapping();
        map.filterOp = int(FilterOp::none);
        columns({ { c.field, 1 } });
        // The format matters to the full name rows alone; the two rows with combined columns carry
        // 0 there.
        map.fullNameFormat = c.format;
        ASSERT_EQ(importOne(ImportMode::importPlayers, c.text, &group()), ImportOutcome::imported);
        const Player& p = *group().players.back();
        EXPECT_EQ(p.firstName, c.first);
        EXPECT_EQ(p.prefix, c.prefix);
        // A first name and prefix column supplies no last name, so there is nothing from the line
        // to compare.
        if (c.field != F::firstNamePrefix) {
            EXPECT_EQ(p.famName, c.last);
        }
    }
}

TEST_F(PlayerImportTest, RatingsAndNumbersAreLimited)
{
    comp.ratmax = 3000;
    comp.kfactperpl = true;
    struct Case
    {
        int ratmin;
        const char* rating;
        int expected;
    };
    // The upper limit is ratmax: 3500 becomes 3000. A positive ratmin does not raise a low rating,
    // as 500 stays 500 under a minimum of 1000, and negative values then end at 0. Only a negative
    // ratmin lets ratings below 0 through, down to itself: -500 becomes -100 and -50 stays. Text
    // that is no number gives 0.
    const Case ratings[] = {
        { 1000, "3500", 3000 },
        { 1000, "0", 0 },
        { 1000, "500", 500 },
        { 1000, "-20", 0 },
        { 1000, "abc", 0 },
        { -100, "-500", -100 },
        { -100, "-50", -50 },
    };
    // Both ratings read the same column, so one value checks that the two fields are limited
    // alike.
    columns({ { F::lastName, 1 }, { F::rating, 2 }, { F::altRating, 2 } });
    for (const Case& c : ratings) {
        comp.ratmin = c.ratmin;
        ASSERT_EQ(importOne(ImportMode::importPlayers, (std::string("X;") + c.rating).c_str(), &group()),
            ImportOutcome::imported);
        EXPECT_EQ(group().players.back()->initrating, c.expected) << c.rating;
        EXPECT_EQ(group().players.back()->altrating, c.expected) << c.rating;
    }

    // Columns count from 1, so 0 takes the two ratings out of the mapping; column 2 now holds the
    // number of rated games.
    columns({ { F::rating, 0 }, { F::altRating, 0 }, { F::ratedGames, 2 }, { F::kFactor, 3 }, { F::correction, 4 } });
    // Values outside the range are moved to its nearest end: rated games to 0 and 1000, the
    // K-factor to 1 and 999, the correction to -1000 and 1000. The last row lies inside all three
    // ranges and shows that a decimal comma is read, "1,5" as 1.5.
    const std::pair<const char*, std::array<double, 3>> numbers[] = {
        { "X;2000;5000;5000", { 1000, 999, 1000 } },
        { "X;-5;0;-5000", { 0, 1, -1000 } },
        { "X;12;40;1,5", { 12, 40, 1.5 } },
    };
    for (const auto& [line, expected] : numbers) {
        importOne(ImportMode::importPlayers, line, &group());
        const Player& p = *group().players.back();
        EXPECT_EQ(p.initRatedGames, expected[0]) << line;
        EXPECT_EQ(p.kfact, expected[1]) << line;
        EXPECT_EQ(p.corr, expected[2]) << line;
    }

    // No K-factor per player, FIDE mode: those columns import nothing.
    comp.kfactperpl = false;
    comp.fideMode = true;
    importOne(ImportMode::importPlayers, "X;12;40;1,5", &group());
    EXPECT_EQ(group().players.back()->kfact, 0);
    EXPECT_EQ(group().players.back()->corr, 0);
}

TEST_F(PlayerImportTest, CodesOfGenderStatusAndCorrectionFactor)
{
    // Letters are taken in either case and digits as the code itself, but only within the range of
    // codes: "3" gives 3, while "7" falls back to 0 like an unknown letter or an empty field.
    const std::pair<const char*, int> genders[]
        = { { "w", 1 }, { "V", 1 }, { "m", 2 }, { "7", 0 }, { "", 0 }, { "3", 3 }, { "x", 0 } };
    columns({ { F::lastName, 1 }, { F::gender, 2 } });
    for (const auto& [text, code] : genders) {
        importOne(ImportMode::importPlayers, (std::string("X;") + text).c_str(), &group());
        EXPECT_EQ(group().players.back()->gender, code) << text;
    }
    // The symbols come from the settings, in two sets divided by a semicolon. A letter of the
    // second set gives code 1, so the order of the sets carries meaning.
    set.genderSymbols = "Xx;Yy";
    importOne(ImportMode::importPlayers, "X;y", &group());
    EXPECT_EQ(group().players.back()->gender, 1);

    // The digits are shifted by five, "1" giving 6 and "5" giving 10, because the codes up to 5
    // belong to letters. "O" is a second way to write 6, and whatever is not known gives 0.
    const std::pair<const char*, int> statuses[] = { { "x", 5 }, { "M", 1 }, { "n", 2 }, { "C", 3 }, { "d", 4 },
        { "1", 6 }, { "O", 6 }, { "2", 7 }, { "5", 10 }, { "7", 0 }, { "", 0 }, { "z", 0 } };
    for (const auto& [text, code] : statuses)
        EXPECT_EQ(PlayerImport::statuscd(text), code) << text;

    // Only 1 and 2 are accepted as numbers; "3" and "-1" give 0 and are not moved to the nearest
    // valid code.
    const std::pair<const char*, int> factors[] = { { "", 0 }, { "*", 1 }, { "V", 1 }, { "v", 1 }, { "o", 0 },
        { "2", 2 }, { "1", 1 }, { "3", 0 }, { "-1", 0 }, { "x", 0 } };
    for (const auto& [text, code] : factors)
        EXPECT_EQ(PlayerImport::correctionfactorcd(text), code) << text;
}

TEST_F(PlayerImportTest, FilterOperatorsCompareTexts)
{
    struct Case
    {
        FilterOp op;
        const char* v1;
        const char* v2;
        const char* value;
        bool passes;
    };
    // Values are compared as texts, without regard to case or surrounding blanks. So "10" is less
    // than "9", because the character 1 comes before 9. The bounds of between belong to the range,
    // which is why "D" fails notBetween from b to d.
    const Case cases[] = {
        { FilterOp::equal, " NL ", "", "nl", true },
        { FilterOp::notEqual, "NL", "", "nl", false },
        { FilterOp::less, "9", "", "10", true },
        { FilterOp::greater, "9", "", "10", false },
        { FilterOp::greaterEqual, "b", "", "B", true },
        { FilterOp::lessEqual, "b", "", "c", false },
        { FilterOp::between, "b", "d", "c", true },
        { FilterOp::between, "b", "d", "e", false },
        { FilterOp::notBetween, "b", "d", "a", true },
        { FilterOp::notBetween, "b", "d", "D", false },
        { FilterOp::startsWith, "Ber", "", "berg", true },
        { FilterOp::startsWith, "erg", "", "berg", false },
        { FilterOp::contains, "ER", "", "berg", true },
        { FilterOp::contains, "x", "", "berg", false },
        { FilterOp::none, "", "", "", false },
    };
    for (const Case& c : cases) {
        map.filterOp = int(c.op);
        map.filterValue1 = c.v1;
        map.filterValue2 = c.v2;
        PlayerImport engine(comp, map, ImportMode::importPlayers, set, late);
        // For the operator none, match itself answers false. Lines are nevertheless imported under
        // that operator in the test of hyphens and slashes, so a caller must not take this false
        // to mean that the line is filtered out.
        EXPECT_EQ(engine.match(c.value), c.passes) << int(c.op) << " " << c.value;
    }
}

TEST_F(PlayerImportTest, AllFieldsOfANewPlayer)
{
    comp.ratmax = 3000;
    columns({ { F::fullName, 1 }, { F::title, 2 }, { F::birthday, 3 }, { F::city, 4 }, { F::category, 5 },
        { F::team, 6 }, { F::email, 7 }, { F::phone, 8 }, { F::link1, 9 }, { F::link3, 10 }, { F::altId, 11 },
        { F::correctionFactor, 12 } });
    map.fullNameFormat = NF_LAST_FIRST_PREFIX;
    map.dateFormat = int(ImportDateFormat::dmy);
    // With one-letter categories off, "Sen,Jun" is split at the comma into two category names,
    // which the count of 2 below confirms.
    set.oneLetterCats = false;
    const int titles = comp.nrtitles();
    ASSERT_EQ(importOne(ImportMode::importPlayers,
                  "Berg, Jan van;IM;31-12-1990;Delft;Sen,Jun;Delft Chess;j@x.nl;0151;l1;l3;A7;v", &group()),
        ImportOutcome::imported);
    const Player& p = *group().players.back();
    EXPECT_EQ(p.firstName, "Jan");
    EXPECT_EQ(p.prefix, "van");
    EXPECT_EQ(p.famName, "Berg");
    // No column gives the initials, so they have to be worked out from the imported name.
    EXPECT_EQ(p.initials, p.calcInitials());
    EXPECT_FALSE(p.initials.empty());
    EXPECT_EQ(comp.titles[size_t(p.title)]->name, "IM");
    // IM was among the competition's titles already, so the import uses that entry and the number
    // of titles stays as it was.
    EXPECT_EQ(comp.nrtitles(), titles);
    EXPECT_EQ(p.dateOfBirth, encodeDate(1990, 12, 31));
    EXPECT_EQ(p.city, "Delft");
    EXPECT_EQ(p.catList.catCount(comp.categoryOwner()), 2);
    EXPECT_EQ(comp.teams[size_t(p.team)]->name, "Delft Chess");
    // Joining the fields checks their values and their places in one comparison. link2 has no
    // column and adds nothing, so l1 is followed directly by l3.
    EXPECT_EQ(p.emailAddress + p.phoneNumber + p.link1 + p.link2 + p.link3 + p.altId, "j@x.nl0151l1l3A7");
    EXPECT_EQ(p.corrfact, 1);

    // A new title is made; the same team is found again.
    importOne(ImportMode::importPlayers, "Dam, Piet;XM;1-2-2000;;;Delft Chess", &group());
    EXPECT_EQ(comp.nrtitles(), titles + 1);
    EXPECT_EQ(group().players.back()->team, p.team);
}

// Here the players of the group are teams, and a line adds a member to the one whose ID is in its
// first field. The ID must fit exactly and belong to one team: "t1" differs in case from "T1", and
// "T3" is held by two, so both lines are not matched.
TEST_F(PlayerImportTest, MembersJoinTheTeamNamedByPlayerID)
{
    Player& t1 = addPlayer(group(), "", "Team One", "T1");
    Player& t2 = addPlayer(group(), "", "Team Two", "T2");
    addPlayer(group(), "", "Twin A", "T3");
    addPlayer(group(), "", "Twin B", "T3");
    columns({ { F::playerIDMF, 1 }, { F::firstName, 2 }, { F::lastName, 3 }, { F::rating, 4 }, { F::city, 5 } });
    comp.ratmax = 3000;
    lines({ "T1;Jan;Berg;2100;Delft", "T2;Piet;Dam;1900;", "t1;Kees;Smit;;", "T3;Ad;Jong;;", "T1;Jan;Berg;;" });
    dialog.setNextAnswer(ImportAnswer::all);
    // The last line repeats Jan Berg of Team One, which raises the similarity question within that
    // team. Refusing it leaves two imported and does not add to the lines not matched.
    dialog.setNextAnswer(Answer::No); // to the similar member Jan Berg
    const ImportRunResult r = runAll(ImportMode::importIndividuals, false);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.notMatched, 2);
    ASSERT_EQ(t1.nrIndividuals(), 1);
    ASSERT_EQ(t2.nrIndividuals(), 1);
    EXPECT_EQ(t1.individual(0)->firstName, "Jan");
    EXPECT_EQ(t1.individual(0)->famName, "Berg");
    EXPECT_EQ(t1.individual(0)->initrating, 2100);
    EXPECT_EQ(t2.individual(0)->famName, "Dam");
    // City and rating of a line belong to the member; the team found by the ID keeps its own
    // fields.
    EXPECT_EQ(t1.city, "");
}

TEST_F(PlayerImportTest, LateEntriesGetAbsencesInTheRoundsPlayed)
{
    // With this setting the run fills in how late entries are treated without asking: the engine
    // writes the choice into the shared late object, which is checked after the run.
    settings.alwaysAddNoMemberAbs = true;
    addPlayer(group(), "A", "A");
    addPlayer(group(), "B", "B");
    group().addround(false);
    group().addround(false);
    columns({ { F::lastName, 1 } });
    lines({ "Berg", "Dam" });
    const ImportRunResult r = runAll(ImportMode::importPlayers);
    EXPECT_EQ(r.imported, 2);
    EXPECT_FALSE(late.askabs);
    EXPECT_EQ(late.addmode, 2);
    EXPECT_EQ(late.absrsn, int(ABS_NO_MEMBER));
    for (const auto& rd : group().rounds) {
        int lateOnes = 0;
        // The two players from before the import have indexes 0 and 1, so an index of 2 or more
        // picks out the imported ones. Both rounds must show an absence for both of them.
        for (const auto& a : rd->absences)
            if (a->playernr >= 2 && a->reason == ABS_NO_MEMBER)
                ++lateOnes;
        EXPECT_EQ(lateOnes, 2);
    }
}

} // namespace
