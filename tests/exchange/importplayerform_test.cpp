// The player import dialog without its window: the saved values, the
// headers and the column menu, the enabling rules, the search and the
// reading of the file.
#include "competition/competition.h"
#include "exchange/importplayerform.h"
#include "exchange/importvalues.h"
#include "foundation/datetime.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "reports/reportfrontend.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "tests/platform/makezip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace importplayerform_test {

namespace fs = std::filesystem;
using F = ImportPlayerForm;
using IF = ImportField;

// Drives the dialog over real files without a window: writeFile makes the file, show opens the
// form on it, and the tests then call clicked, changed or columnMenuChosen where a user would act.
// Storing the form's values in the settings is left to closed(), so a test that looks at stored
// values has to call it first.
struct ImportFormTest : CompetitionTest
{
    TestFolder folder;
    Competition comp;
    ImportPlayerForm form;

    // Binary mode keeps line ends and byte order marks exactly as given, which the encoding tests
    // depend on. The stream is a temporary that closes at the end of its statement, so the file is
    // complete when the path is returned. A file of the same name is replaced, and a folder inside
    // the name has to exist already.
    std::string writeFile(const std::string& name, const std::string& text)
    {
        const std::string path = folder.path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The form shown in mode with file read (valid when it exists).
    void show(ImportMode mode, const std::string& file = {})
    {
        // The file has to be entered for this mode before init, which reads it from there. An
        // empty name or a file that can't be opened is entered as not valid, so the form can also
        // be shown with nothing to read.
        form.modeFiles[size_t(mode)] = { file, !file.empty() && std::ifstream(file).good() };
        form.init(comp, settings, mode);
    }
};

// --- saved values

// Every position of the saved text with a value no other position holds:
// a swapped pair of positions reads back wrong.
TEST(ImportValues, EveryPositionRoundTripsInItsOwnPlace)
{
    // Field f gets column 10 + f, which gives 10 to 40 and keeps the columns apart from the small
    // numbers used for the other values. The match flags can only be 0 or 1, so they alternate:
    // two neighbours that change places are noticed.
    ImportMapping m;
    for (int f = 0; f < importFieldCount; ++f)
        m.columns[size_t(f)] = 10 + f;
    for (int f = 0; f < importMatchCount; ++f)
        m.matches[size_t(f)] = f % 2 == 0;
    m.separatorIndex = 5;
    m.ownSeparator = "#";
    m.filterOp = 7;
    // Holds the "~" that also parts the positions of the saved text. The value has to come back as
    // one part; if it were cut there, each later position would move up by one.
    m.filterValue1 = "a~b^c";
    m.filterValue2 = "z";
    m.dateFormat = 2;
    m.fullNameFormat = 4;
    m.clearExisting = true;

    const std::string text = importValuesText(m);
    std::vector<std::string> parts;
    theTools.str2ar(text, parts, '~');
    // Must stop the test here on a mismatch, because the loop below reads parts up to position 47
    // without a check of its own.
    ASSERT_EQ(parts.size(), size_t(importValueCount));
    // Positions of the written text, as the dialog's saved values keep them.
    const struct
    {
        // The written order is not the order of the fields: position 5 holds 19, the column of
        // field 9, while field 5 with its 15 stands at position 44. A field added to the
        // enumeration therefore needs a place of its own in the text, and the existing positions
        // have to stay where they are for saved values to remain readable.
        int pos;
        std::string value;
    } expected[] = { { 0, "10" }, { 1, "11" }, { 2, "12" }, { 3, "13" }, { 4, "14" }, { 5, "19" }, { 6, "20" },
        { 7, "21" }, { 8, "22" }, { 9, "23" }, { 10, "24" }, { 11, "25" }, { 12, "26" }, { 13, "27" }, { 14, "29" },
        { 15, "30" }, { 16, "31" }, { 17, "32" }, { 18, "5" }, { 19, "#" }, { 20, "39" }, { 21, "7" }, { 22, "a~b^c" },
        { 23, "z" }, { 24, "40" }, { 25, "2" }, { 26, "1" }, { 27, "0" }, { 28, "1" }, { 29, "0" }, { 30, "1" },
        { 31, "4" }, { 32, "1" }, { 33, "37" }, { 34, "38" }, { 35, "17" }, { 36, "0" }, { 37, "18" }, { 38, "1" },
        { 39, "33" }, { 40, "34" }, { 41, "35" }, { 42, "36" }, { 43, "28" }, { 44, "15" }, { 45, "0" }, { 46, "16" },
        { 47, "1" } };
    for (const auto& e : expected)
        EXPECT_EQ(parts[size_t(e.pos)], e.value) << "position " << e.pos;

    ImportMapping back;
    // Starts from other values than m has (separator index 3 against 5, name format 0 against 4),
    // so a position that is not read back leaves a visible difference.
    resetImportMapping(back, 3, ";", 0);
    readImportValues(text, back);
    EXPECT_EQ(back.columns, m.columns);
    EXPECT_EQ(back.matches, m.matches);
    // Writing the values out again also compares those not looked at one by one above, such as the
    // filter, the date format and the own separator.
    EXPECT_EQ(importValuesText(back), text);
}

TEST(ImportValues, MissingPositionsKeepTheClearedValuesAndAChoiceKeepsItsIndex)
{
    ImportMapping m;
    // Of the separator text "|x" only the first character is kept.
    resetImportMapping(m, 4, "|x", 5);
    EXPECT_EQ(m.ownSeparator, "|");
    // Only the first three positions; the separator index (18) is no number.
    std::vector<std::string> parts(19, "");
    parts[0] = "3";
    parts[1] = "4";
    parts[2] = "5";
    parts[18] = "Tab";
    readImportValues(theTools.ar2str(parts, '~'), m);
    EXPECT_EQ(m.column(IF::id), 3);
    EXPECT_EQ(m.column(IF::fullName), 4);
    EXPECT_EQ(m.column(IF::firstName), 5);
    EXPECT_EQ(m.column(IF::lastName), 0); // blank: no number
    EXPECT_EQ(m.separatorIndex, 4);
    EXPECT_EQ(m.fullNameFormat, 5); // missing
    EXPECT_EQ(m.column(IF::playerIDMF), 0);
    EXPECT_EQ(m.ownSeparator, "|");
}

// --- headers and the column menu

TEST(ImportHeaders, MatchMarkAndJoinedFields)
{
    ImportMapping m;
    m.column(IF::id) = 2;
    m.setMatch(IF::id, true);
    m.column(IF::rating) = 2;
    m.column(IF::lastName) = 1;
    m.column(IF::firstName) = 1;
    ImportColumnContext ctx;
    ctx.mode = 2;
    ctx.listColumns = 3;
    ctx.appScale = 1.5;
    // With -1 the width of every column is worked out; a column number limits that to the one
    // column.
    const ImportHeaders h = importColumnHeaders(m, ctx, -1);
    ASSERT_EQ(h.captions.size(), 3u);
    // The joined names follow the order of the fields and not the order in which they were given
    // their column: the last name was assigned first here and still comes second.
    EXPECT_EQ(h.captions[0], "First name+Last name");
    EXPECT_EQ(h.captions[1], "\u00D7 ID+Rating");
    EXPECT_EQ(h.captions[2], "Don't use");
    // 97.5 becomes 98, so widths are rounded and not cut off. The column with the names starts
    // from 65, the other two from 50.
    EXPECT_EQ(h.widths[0], 98); // 65 × 1.5
    EXPECT_EQ(h.widths[1], 75); // 50 × 1.5
    EXPECT_EQ(h.widths[2], 75);

    // In mode 1 the flag shows no mark.
    ctx.mode = 1;
    EXPECT_EQ(importColumnHeaders(m, ctx, -1).captions[1], "ID+Rating");
}

// A language's joint, match mark and item captions name the headers and the
// column menu; a field without a caption of its own keeps its English one.
TEST(ImportHeaders, ALanguagesCaptionsNameTheHeadersAndTheMenu)
{
    ImportMapping m;
    m.column(IF::id) = 2;
    m.setMatch(IF::id, true);
    m.column(IF::rating) = 2;
    m.column(IF::lastName) = 1;
    m.column(IF::firstName) = 1;
    ImportColumnContext ctx;
    ctx.mode = 2;
    ctx.listColumns = 3;
    ctx.concat = " & ";
    ctx.match = "=";
    ctx.menuCaptions = { { "PPID", "Kenmerk" }, { "PPLastName", "Achternaam" }, { "PPDontUse", "Niet" },
        { "PPMatch", "Vergelijk" } };
    EXPECT_EQ(importColumnHeaders(m, ctx, -1).captions,
        (std::vector<std::string> { "First name & Achternaam", "= Kenmerk & Rating", "Niet" }));
    const std::vector<ImportMenuItem> menu = importColumnMenu(m, ctx, 2);
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(menu[0].caption, "Niet");
    EXPECT_EQ(menu[1].caption, "Vergelijk");
    // Looks at the kind as well as the field, since the menu also has entries that stand for no
    // field. "(none)" makes an absent entry fail the comparison with a readable text.
    const auto captionOf = [&menu](ImportField f) {
        for (const ImportMenuItem& item : menu)
            if (item.kind == ImportMenuItem::Field && item.field == f)
                return item.caption;
        return std::string("(none)");
    };
    EXPECT_EQ(captionOf(IF::id), "Kenmerk");
    EXPECT_EQ(captionOf(IF::rating), "Rating");
    // Every field that has an item name is one the texts can name, and only those.
    for (int f = 0; f < importFieldCount; ++f) {
        // A field may have no item name. The empty name must then be refused by
        // isImportMenuItemName, which is why both sides are compared for each field and not just
        // for the named ones.
        const std::string_view name = importMenuItemName(ImportField(f));
        EXPECT_EQ(isImportMenuItemName(name), !name.empty()) << f;
    }
    // Belongs to the menu's match entry and not to a field, so the loop above doesn't reach it.
    EXPECT_TRUE(isImportMenuItemName("PPMatch"));
    EXPECT_FALSE(isImportMenuItemName("PPNothing"));
}

TEST(ImportHeaders, KFactorAndCorrectionsFollowTheCompetition)
{
    ImportMapping m;
    m.column(IF::kFactor) = 1;
    m.column(IF::correction) = 2;
    ImportColumnContext ctx;
    ctx.listColumns = 2;
    ctx.fideMode = true;
    ImportHeaders h = importColumnHeaders(m, ctx, -1);
    // Both fields have a column, yet in FIDE mode the headers show those columns as unused. The
    // mapping itself is not changed by this: the same m gives both names below.
    EXPECT_EQ(h.captions, (std::vector<std::string> { "Don't use", "Don't use" }));
    ctx.fideMode = false;
    ctx.kFactorPerPlayer = true;
    h = importColumnHeaders(m, ctx, -1);
    EXPECT_EQ(h.captions, (std::vector<std::string> { "K-Factor", "Correction" }));
    // Only the requested column gets its width again.
    h = importColumnHeaders(m, ctx, 2, { 200, 10 });
    EXPECT_EQ(h.widths, (std::vector<int> { 200, 50 }));
}

std::vector<std::string> menuCaptions(const std::vector<ImportMenuItem>& items)
{
    std::vector<std::string> out;
    for (const ImportMenuItem& i : items)
        out.push_back(i.caption);
    return out;
}

// Compares whole captions, so "Correction factor" does not pass for "Correction" in the lists of
// absent items.
bool has(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ImportMenu, ItemsPerMode)
{
    const ImportMapping m;
    const struct
    {
        int mode;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    } cases[] = {
        { 1, { "Don't use", "Filter", "ID", "Group", "City", "Correction", "K-Factor", "Web link 1" },
            { "Match", "PlayerID" } },
        { 2, { "Don't use", "Match", "City", "Phone", "Correction factor" }, { "Group", "PlayerID" } },
        { 3, { "Don't use", "PlayerID", "Rating", "Alt. rating", "Prefix/Last name" },
            { "Match", "Group", "City", "Team", "E-mail", "Web link 2", "Correction" } },
    };
    for (const auto& c : cases) {
        ImportColumnContext ctx;
        ctx.mode = c.mode;
        const auto captions = menuCaptions(importColumnMenu(m, ctx, 1));
        for (const auto& s : c.shown)
            EXPECT_TRUE(has(captions, s)) << c.mode << " " << s;
        for (const auto& s : c.absent)
            EXPECT_FALSE(has(captions, s)) << c.mode << " " << s;
    }
}

TEST(ImportMenu, ChecksEnablingAndToggles)
{
    ImportMapping m;
    ImportColumnContext ctx;
    ctx.mode = 2;
    ctx.fideMode = true;
    // Mapped to the very column the menu is opened for, so only the disabled state can keep the
    // check mark away.
    m.column(IF::correction) = 3;
    // Builds the menu anew at each call, so the item reflects the mapping as it stands after the
    // steps before it. A caption that isn't in the menu is reported as a failure, and the default
    // item returned then only serves to let the test go on.
    const auto item = [&](const std::string& caption) {
        for (const ImportMenuItem& i : importColumnMenu(m, ctx, 3))
            if (i.caption == caption)
                return i;
        ADD_FAILURE() << caption;
        return ImportMenuItem {};
    };
    // A disabled item never carries the mark.
    EXPECT_FALSE(item("Correction").enabled);
    EXPECT_FALSE(item("Correction").checked);
    EXPECT_FALSE(item("K-Factor").enabled);

    applyImportMenuItem(m, item("Last name"), 3);
    EXPECT_EQ(m.column(IF::lastName), 3);
    EXPECT_TRUE(item("Last name").checked);
    // Choosing a checked item a second time takes the field off the column again: its column goes
    // from 3 back to 0. Code that walks the menu and chooses items has to allow for this.
    applyImportMenuItem(m, item("Last name"), 3);
    EXPECT_EQ(m.column(IF::lastName), 0);

    m.column(IF::firstName) = 3;
    m.column(IF::prefix) = 3;
    m.column(IF::id) = 1;
    // Match works on the column and not on a single field: it flags both fields of column 3 and
    // leaves the ID in column 1 alone.
    applyImportMenuItem(m, item("Match"), 3);
    EXPECT_TRUE(m.match(IF::firstName));
    EXPECT_TRUE(m.match(IF::prefix));
    EXPECT_FALSE(m.match(IF::id));
    // Takes every field checked here off column 3, while the ID keeps column 1.
    applyImportMenuItem(m, item("Don't use"), 3);
    EXPECT_EQ(m.column(IF::firstName), 0);
    EXPECT_EQ(m.column(IF::prefix), 0);
    EXPECT_EQ(m.column(IF::id), 1);
}

TEST(ImportMenu, LinkCaptionsFromTheCompetitionsLabels)
{
    // A label of blanks counts as no label, just like an empty one, and falls back to the numbered
    // caption.
    const auto c = importLinkCaptions("FIDE", "", " ");
    EXPECT_EQ(c[0], "FIDE");
    EXPECT_EQ(c[1], "Web link 2");
    EXPECT_EQ(c[2], "Web link 3");
}

// --- enabling rules

TEST(ImportRules, EnableAsTheStateSays)
{
    struct Case
    {
        const char* what;
        int mode;
        bool valid;
        int lines, selected;
        bool anyMatch, playerID, searchable, remembered;
        std::string searchText;
        bool import, importSel, search, step, remember;
    };
    // Importing needs a valid file, and besides that a match field in mode 2 or a mapped PlayerID
    // in mode 3; importing the selection also needs a selected line. Searching doesn't ask for the
    // file but for a searchable column and at least one line, which is why it stays enabled in the
    // row "no file". The step buttons need a search text as well. The remembered button follows
    // its own flag alone.
    const Case cases[] = {
        { "mode 1, valid file", 1, true, 3, 0, false, false, false, false, "", true, false, false, false, false },
        { "no file", 1, false, 3, 2, false, false, true, true, "x", false, false, true, true, true },
        { "mode 2 without match", 2, true, 3, 1, false, true, true, false, "", false, false, true, false, false },
        { "mode 2 with match", 2, true, 3, 1, true, false, true, false, "a", true, true, true, true, false },
        { "mode 3 without PlayerID", 3, true, 3, 0, true, false, false, false, "", false, false, false, false, false },
        { "mode 3 with PlayerID", 3, true, 3, 1, false, true, false, true, "", true, true, false, false, true },
        { "search without lines", 1, true, 0, 0, false, false, true, false, "a", true, false, false, false, false },
    };
    for (const Case& c : cases) {
        ImportPlayerForm form;
        // The rules take the search text from the controls and not from the values passed along,
        // so it has to be set before they are applied.
        form.controls.setText(F::SearchField, c.searchText);
        applyImportPlayerRules(form.controls,
            { form.controls, c.mode, c.valid, c.lines, c.selected, c.anyMatch, c.playerID, c.searchable,
                c.remembered });
        EXPECT_EQ(form.controls.enabled(F::ImportBtn), c.import) << c.what;
        EXPECT_EQ(form.controls.enabled(F::ImportItem), c.import) << c.what;
        EXPECT_EQ(form.controls.enabled(F::ImportSelBtn), c.importSel) << c.what;
        EXPECT_EQ(form.controls.enabled(F::SearchField), c.search) << c.what;
        EXPECT_EQ(form.controls.enabled(F::SearchType), c.search) << c.what;
        EXPECT_EQ(form.controls.enabled(F::SearchDownBtn), c.step) << c.what;
        EXPECT_EQ(form.controls.enabled(F::SearchUpBtn), c.step) << c.what;
        EXPECT_EQ(form.controls.enabled(F::RememberedBtn), c.remember) << c.what;
        EXPECT_EQ(form.controls.at(F::ClearExistingData).visible, c.mode == 2) << c.what;
    }
}

TEST(ImportRules, OwnSeparatorAndSecondFilterValueShownByTheirChoices)
{
    // Goes through all 60 pairs, so neither choice can affect the field that belongs to the other.
    // A new form for each pair keeps visibility from carrying over.
    for (int sep = 0; sep <= 5; ++sep)
        for (int op = 0; op <= 9; ++op) {
            ImportPlayerForm form;
            form.controls[F::SepSelect].index = sep;
            form.controls[F::FilterType].index = op;
            applyImportPlayerRules(form.controls, { form.controls, 1, true, 0, 0, false, false, false, false });
            EXPECT_EQ(form.controls.at(F::AuxSep).visible, sep == 5);
            EXPECT_EQ(form.controls.at(F::FilterValue2).visible, op == 6 || op == 7);
        }
}

// --- the form over a file

// Each mode shows its own caption and button captions from the members a
// language replaces; the individual mode shares the player mode's buttons.
TEST_F(ImportFormTest, EachModeShowsItsCaptionsFromTheMembers)
{
    // Set before the form is shown, because showing it copies the captions into the controls. Each
    // member gets a text of its own, so a caption taken from the wrong member is noticed.
    form.ImportCaption = "Spelers";
    form.AppendCaption = "Aanvullen";
    form.ImpIndCaption = "Individuen";
    form.ImportBtnCaption = "Importeer";
    form.AppendBtnCaption = "Vul aan";
    form.ImportSelCaption = "Selectie";
    form.AppendSelCaption = "Vul selectie aan";
    struct Case
    {
        ImportMode mode;
        const char* caption;
        const char* button;
        const char* selection;
    } cases[] = {
        { ImportMode::importPlayers, "Spelers", "Importeer", "Selectie" },
        { ImportMode::appendData, "Aanvullen", "Vul aan", "Vul selectie aan" },
        { ImportMode::importIndividuals, "Individuen", "Importeer", "Selectie" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        show(c.mode);
        EXPECT_EQ(form.modeCaption(c.mode), c.caption);
        EXPECT_EQ(form.controls.text(F::TitleLbl), c.caption);
        EXPECT_EQ(form.controls.text(F::ImportBtn), c.button);
        EXPECT_EQ(form.controls.text(F::ImportSelBtn), c.selection);
    }
    // The names a language file gives them.
    const auto strings = form.windowStrings();
    for (const char* name : { "ImportCaption", "AppendCaption", "ImpIndCaption", "ImportBtnCaption", "AppendBtnCaption",
             "ImportSelCaption", "AppendSelCaption", "ConcatStr", "MatchStr", "txtSimilar" })
        EXPECT_EQ(strings.count(name), 1u) << name;
    EXPECT_EQ(*strings.at("MatchStr"), "\u00D7");
    EXPECT_EQ(*strings.at("txtSimilar"),
        "A similar player is already present\nImport line: %s\nPlayer ID: %s, Name: %s\nImport anyway?");
}

TEST_F(ImportFormTest, FileDoesNotExistLeavesTheListEmptyAndImportDisabled)
{
    // Takes the place of the file dialog: it fills in the chosen name, and true means that a file
    // was chosen. The name is of a file that was never written.
    form.openDialog = [&](SaveDialogState& s) {
        s.fileName = folder.path("gone.csv");
        return true;
    };
    show(ImportMode::importPlayers);
    // Has to be queued before the click, since the message is shown and answered while clicked()
    // runs.
    DialogForm->setNextAnswer(Answer::ErrorOk);
    form.clicked(F::FileDialogBtn);
    EXPECT_EQ(DialogForm->lastMessage, "File does not exist");
    EXPECT_FALSE(form.validFile);
    EXPECT_EQ(form.list.count(), 0);
    EXPECT_FALSE(form.controls.enabled(F::ImportBtn));
}

TEST_F(ImportFormTest, OpeningModeTwoAfterModeOneReadsTheFileAgain)
{
    const std::string file = writeFile("players.csv", "1;Ann\n2;Bob\n");
    show(ImportMode::importPlayers, file);
    ASSERT_EQ(form.list.count(), 2);
    form.closed();
    // The third line has one field more than the others, so a new reading shows in the line count
    // and in the column count. Shown again in the same mode, the form keeps its two lines; only
    // the change of mode makes it read the file.
    writeFile("players.csv", "1;Ann\n2;Bob\n3;Cy;x\n");
    show(ImportMode::importPlayers, file);
    EXPECT_EQ(form.list.count(), 2) << "same mode: no new read";
    form.closed();
    show(ImportMode::appendData, file);
    EXPECT_EQ(form.list.count(), 3);
    EXPECT_EQ(form.listColumns, 3);
}

TEST_F(ImportFormTest, OtherWithAnEmptyOwnSeparatorSplitsAtBlanks)
{
    const std::string file = writeFile("blank.txt", "a b c\nd e\n");
    show(ImportMode::importPlayers, file);
    EXPECT_EQ(form.listColumns, 1);
    form.controls[F::SepSelect].index = int(SeparatorChoice::other);
    form.controls.setText(F::AuxSep, "");
    // Splits the lines already in the list again, by the choice and the own separator found in the
    // controls. Both must therefore be set before this call.
    form.changed(F::SepSelect);
    EXPECT_EQ(form.listColumns, 3);
    EXPECT_EQ(form.list.item(1).get(2), "e");
}

TEST_F(ImportFormTest, ValuesAreKeptPerModeWithoutMarkingTheCompetition)
{
    const std::string file = writeFile("p.csv", "1;Ann\n");
    show(ImportMode::appendData, file);
    // Opening the menu also tells the form which column is meant, as columnMenuChosen is given
    // only the item and no column.
    form.columnMenu(2);
    for (const ImportMenuItem& i : form.columnMenu(2))
        if (i.caption == "Last name")
            form.columnMenuChosen(i);
    // Done after the mapping was changed, so the check below covers just the closing and storing
    // of the values.
    comp.markSaved();
    form.clicked(F::CloseBtn);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    form.closed();
    EXPECT_FALSE(comp.changed());
    EXPECT_FALSE(settings.appendPlayerFormValues.empty());
    EXPECT_TRUE(settings.importPlayerFormValues.empty());
    // The form is filled from the stored values again, so the last name must come back in column
    // 2, in the mapping as well as in the header.
    show(ImportMode::appendData, file);
    EXPECT_EQ(form.mapping.column(IF::lastName), 2);
    EXPECT_EQ(form.headers.captions[1], "Last name");
}

// The choice lists take their tables' entries at each showing, so an entry
// a language file translated shows the next time the dialog opens.
TEST_F(ImportFormTest, TheChoiceListsShowTheirTablesAtEachShowing)
{
    struct Case
    {
        ControlName list;
        std::vector<std::string>* table;
        int entry;
    };
    // Each entry number picks the place in the table that is overwritten below; it must exist
    // there, as the overwriting doesn't check it.
    const Case cases[] = {
        { F::SearchType, &TXT_TEXTFILTEROP, 1 },
        { F::FullNameFormat, &TXT_IMPORTNAMEORDER, 6 },
        { F::FilterType, &TXT_FILTEROP, 9 },
    };
    show(ImportMode::importPlayers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.text);
        // The first pass compares the whole list and only then changes one entry of the table. The
        // list on show is a copy, so the change can appear only after the form has been shown
        // again.
        EXPECT_EQ(form.controls[c.list].items, *c.table);
        (*c.table)[size_t(c.entry)] = "#" + std::string(c.list.text);
    }
    form.closed();
    show(ImportMode::importPlayers);
    for (const Case& c : cases)
        EXPECT_EQ(form.controls[c.list].items.at(size_t(c.entry)), "#" + std::string(c.list.text));
    // The tables are shared by the whole process. Filling them again keeps the "#" entries from
    // reaching the tests that run later.
    fillEnumNames();
}

TEST_F(ImportFormTest, EscapeClosesWithoutStoring)
{
    show(ImportMode::importPlayers, writeFile("p.csv", "1;Ann\n"));
    // Gives the form something to store; with an untouched mapping, the check for empty settings
    // would prove less.
    form.mapping.column(IF::id) = 1;
    // Ends with the same Cancel result as the Close button, but that button lets closed() store
    // the values and this one doesn't. The result alone thus can't tell the two apart.
    form.handleButton(DialogButton::Cancel);
    form.closed();
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_TRUE(settings.importPlayerFormValues.empty());
}

TEST_F(ImportFormTest, SearchContainsFromTheTopDownWrapAndUp)
{
    // For "BER" the matching rows are 0, 1, 3 and 4; row 1 matches by its first name only, and row
    // 2 not at all. The steps below visit them in this order.
    const std::string file
        = writeFile("s.csv", "1;Berg;Anna\n2;Smith;Bert\n3;Jones;Carl\n4;Ruberg;Dora\n5;Bergman;Eva\n");
    show(ImportMode::importPlayers, file);
    form.mapping.column(IF::lastName) = 2;
    form.mapping.column(IF::firstName) = 3;
    form.controls[F::SearchType].index = 1; // contains
    form.controls.setText(F::SearchField, "BER");
    form.changed(F::SearchField);
    EXPECT_EQ(form.currentRow, 0);
    form.clicked(F::SearchDownBtn);
    EXPECT_EQ(form.currentRow, 1); // "Bert" as first name
    form.clicked(F::SearchDownBtn);
    EXPECT_EQ(form.currentRow, 3);
    form.clicked(F::SearchDownBtn);
    EXPECT_EQ(form.currentRow, 4);
    form.clicked(F::SearchDownBtn);
    EXPECT_EQ(form.currentRow, 0); // wrapped
    // From the first match the search wraps upwards as well, to the last match in row 4.
    form.clicked(F::SearchUpBtn);
    EXPECT_EQ(form.currentRow, 4);
    // "starts with" passes over "Ruberg".
    form.controls[F::SearchType].index = 0;
    // Starts right before "Ruberg", so a search that still looked inside the names would stop at
    // row 3.
    form.currentRow = 2;
    form.clicked(F::SearchDownBtn);
    EXPECT_EQ(form.currentRow, 4);
}

TEST(ImportSearchScroll, ThreeRowsBelowTheTopWherePossible)
{
    // The top is the hit less three, held between 0 and rows less visible. Hit 50 gives 47; hit 95
    // would give 92 but is held at 90, so that the last page stays full. With 6 rows and room for
    // 10 nothing scrolls.
    const struct
    {
        int hit, rows, visible, top;
    } cases[] = { { 0, 100, 10, 0 }, { 2, 100, 10, 0 }, { 3, 100, 10, 0 }, { 4, 100, 10, 1 }, { 50, 100, 10, 47 },
        { 95, 100, 10, 90 }, { 99, 100, 10, 90 }, { 5, 6, 10, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(importScrollTop(c.hit, c.rows, c.visible), c.top) << c.hit << " of " << c.rows;
}

TEST(ImportSearchKey, CaseAndDiacritics)
{
    EXPECT_EQ(importSearchKey("ÉLodie", false), "élodie");
    // The flag removes the accents on top of the lower case that both calls give.
    EXPECT_EQ(importSearchKey("ÉLodie", true), "elodie");
}

} // namespace importplayerform_test

namespace importplayerform_test {

// What the progress window was told, in order.
struct RecordedProgress : ImportProgress
{
    std::vector<std::string> said;
    void showProgress(const std::string& caption, const std::string& text) override
    {
        // Caption and text are joined into one entry, while updates are noted without a caption;
        // an update sent in place of the opening call would thus be noticed.
        said.push_back(caption + ": " + text);
    }
    void updateProgress(const std::string& text) override
    {
        said.push_back(text);
    }
    void hideProgress() override
    {
        said.push_back("hidden");
    }
};

TEST_F(ImportFormTest, FillingTheListShowsItsProgressEveryTenThousandLines)
{
    std::string lines;
    for (int i = 0; i < 20001; ++i)
        lines += "1;x\n";
    RecordedProgress progress;
    form.progress = &progress;
    show(ImportMode::importPlayers, writeFile("big.csv", lines));
    // Reports come at the start, after the first line and after each ten thousand more. With 20001
    // lines the last report falls on the last line, and "hidden" at the end shows that the window
    // is taken away once.
    EXPECT_EQ(progress.said,
        (std::vector<std::string> { "Filling list: Determining encoding", "Reading file 0", "Reading file 1",
            "Reading file 10001", "Reading file 20001", "hidden" }));
    EXPECT_EQ(form.list.count(), 20001);
}

// Lines that hold nothing but blanks name no player, in every encoding:
// two players and four blank lines import two players.
TEST_F(ImportFormTest, BlankLinesAreNoPlayers)
{
    // Mixes both kinds of line end, and the "ö" is there because its bytes differ between the
    // encodings: a reading in the wrong one would spoil the name and not just the count.
    const std::string text = "1;Ann\n\n   \r\n\t\n2;B\u00F6r\r\n\r\n";
    for (const int enc : { int(encAnsi), int(encUtf8), int(encUtf8NoBom), int(encUtf16LE), int(encUtf16BE) }) {
        SCOPED_TRACE(enc);
        // With detection off, the form has to read by the encoding set here, so each round really
        // tests its own.
        settings.detectEncoding = false;
        settings.encImpExp = enc;
        form.lastFormMode = ImportMode::none; // read again
        show(ImportMode::importPlayers, writeFile("blank.csv", byteOrderMark(enc) + encodeText(text, enc)));
        ASSERT_EQ(form.list.count(), 2);
        EXPECT_EQ(form.list.item(1).get(2), "B\u00F6r");
        for (const ImportMenuItem& i : form.columnMenu(2))
            if (i.caption == std::string("Last name"))
                form.columnMenuChosen(i);
        comp.selection.groupItem = 0;
        // The rounds share one competition and the players of earlier rounds stay in the group, so
        // the growth is checked and not the total.
        const int before = comp.groups[0]->nrplayers();
        // The import asks before it starts, and this answer has to be waiting by then.
        DialogForm->setNextAnswer(ImportAnswer::all);
        form.clicked(F::ImportBtn);
        EXPECT_EQ(DialogForm->lastMessage, "2 players imported");
        EXPECT_EQ(comp.groups[0]->nrplayers(), before + 2);
    }
}

// A line of nothing but separators (a spreadsheet's empty row, its fields
// blank or an empty pair of quotes) names no player, as a blank line does:
// it is not in the list, also when it holds the separator chosen after the
// file was read, and in mode 2 it matches no player that has no ID.
TEST_F(ImportFormTest, LinesOfSeparatorsOnlyAreNoPlayers)
{
    const auto mapColumn = [this](int column, const char* caption) {
        for (const ImportMenuItem& i : form.columnMenu(column))
            if (i.caption == std::string(caption))
                form.columnMenuChosen(i);
    };
    show(ImportMode::importPlayers, writeFile("rows.csv", "1;Ann\n;;;\n\"\";\"\";\"\"\r\n ; \" \" ;\t\n;\n2;Bob\n"));
    EXPECT_EQ(form.list.count(), 2);
    mapColumn(1, "ID");
    mapColumn(2, "Last name");
    comp.selection.groupItem = 0;
    const int before = comp.groups[0]->nrplayers();
    DialogForm->setNextAnswer(ImportAnswer::all);
    form.clicked(F::ImportBtn);
    EXPECT_EQ(DialogForm->lastMessage, "2 players imported");
    ASSERT_EQ(comp.groups[0]->nrplayers(), before + 2);
    EXPECT_EQ(comp.groups[0]->players.back()->famName, "Bob");

    // Read with ";" and split again with the file's ",".
    form.closed();
    form.lastFormMode = ImportMode::none;
    show(ImportMode::importPlayers, writeFile("commas.csv", "1,Ann\n,,,\n\"\",\"\"\n2,Bob\n"));
    // Under ";" the rows made of commas are single fields with text in them, so they aren't blank
    // yet and all four lines stand. They drop out only when the list is split at the comma.
    EXPECT_EQ(form.list.count(), 4);
    form.controls[F::SepSelect].index = int(SeparatorChoice::comma);
    form.changed(F::SepSelect);
    ASSERT_EQ(form.list.count(), 2);
    EXPECT_EQ(form.list.item(1).get(2), "Bob");

    // Mode 2 by ID: the empty rows leave the player without an ID alone.
    form.closed();
    // The group holds pointers to its players, so this reference stays good when the second
    // addplayer lengthens the list.
    Player& known = *comp.groups[0]->players[size_t(comp.groups[0]->addplayer(false))];
    known.playerId = "77";
    known.initrating = 1500;
    Player& unknown = *comp.groups[0]->players[size_t(comp.groups[0]->addplayer(false))];
    unknown.initrating = 1600;
    ImportMapping m;
    // The mapping goes in by way of the settings, from which show reads it for this mode. The ID
    // is flagged as the match field because mode 2 does not enable the import without one.
    resetImportMapping(m, int(SeparatorChoice::semicolon), ";", 0);
    m.column(IF::id) = 1;
    m.column(IF::rating) = 2;
    m.setMatch(IF::id, true);
    settings.appendPlayerFormValues = importValuesText(m);
    show(ImportMode::appendData, writeFile("ratings.csv", "77;2100\n;\n\"\";\"\"\n"));
    // Only the row with an ID is left. The other two would have an empty ID, which equals that of
    // the player without one, and would so have reached the rating of 1600.
    EXPECT_EQ(form.list.count(), 1);
    DialogForm->setNextAnswer(ImportAnswer::all);
    form.clicked(F::ImportBtn);
    EXPECT_EQ(DialogForm->lastMessage, "1 players imported");
    EXPECT_EQ(known.initrating, 2100);
    EXPECT_EQ(unknown.initrating, 1600);
}

// The file is read a chunk at a time: lines that cross the chunks' borders,
// in UTF-8 and both UTF-16 orders, come whole; a line longer than a line
// keeps its first characters and the next line is whole.
TEST_F(ImportFormTest, LinesAcrossTheReadingChunksComeWhole)
{
    std::vector<std::string> lines;
    size_t bytes = 0;
    // Goes on until the text counts about 5 MiB at two bytes per stored byte. The run of "x" grows
    // from 0 to 96 and starts over, so line ends and the closing "é" fall at ever different
    // offsets and some of them meet a chunk border.
    for (int i = 0; bytes < (size_t(5) << 20); ++i) {
        lines.push_back(std::to_string(i) + ";" + std::string(size_t(i % 97), 'x') + "\u00E9");
        bytes += 2 * lines.back().size();
    }
    // Put in after the loop and thus at index 5000, ten characters longer than a line may be. The
    // lines after it move down by one, in the expected list as in the file.
    lines.insert(lines.begin() + 5000, std::string(size_t(maxImportLineChars) + 10, 'L'));
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    for (const int enc : { int(encUtf8NoBom), int(encUtf16LE), int(encUtf16BE) }) {
        SCOPED_TRACE(enc);
        settings.detectEncoding = false;
        settings.encImpExp = enc;
        form.lastFormMode = ImportMode::none; // read again
        show(ImportMode::importPlayers, writeFile("chunks.csv", byteOrderMark(enc) + encodeText(text, enc)));
        ASSERT_EQ(form.list.count(), int(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i != 5000) {
                // Stops at the first line that differs: one lost line shifts all that follow, and
                // each of them would otherwise be reported.
                ASSERT_EQ(form.list.item(int(i)).raw(), lines[i]) << "line " << i;
            }
        }
        EXPECT_EQ(form.list.item(5000).raw(), std::string(size_t(maxImportLineChars), 'L'));
    }
}

// A file of more lines than a competition can take is read up to the bound
// and the dialog says so; blank lines do not count; a file at the bound is
// read whole without a word.
TEST_F(ImportFormTest, AFileBeyondTheBoundIsCutAndSaysSo)
{
    // A bound of three lines stands in for the large one, so that small files reach it.
    form.maxLines = 3;
    // Emptied first, so the empty text expected below means that nothing was said and is not left
    // over from earlier.
    DialogForm->lastMessage.clear();
    show(ImportMode::importPlayers, writeFile("three.csv", "1\n\n2\n\n\n3\n\n"));
    EXPECT_EQ(form.list.count(), 3);
    EXPECT_FALSE(form.listCut);
    EXPECT_EQ(DialogForm->lastMessage, "");
    form.closed();
    form.lastFormMode = ImportMode::none;
    // Two lines beyond the bound: "4" and "5" are left out, and the file's name has to appear in
    // the message.
    const std::string file = writeFile("four.csv", "1\n2\n3\n4\n5\n");
    show(ImportMode::importPlayers, file);
    EXPECT_EQ(form.list.count(), 3);
    EXPECT_EQ(form.list.item(2).raw(), "3");
    EXPECT_TRUE(form.listCut);
    EXPECT_EQ(DialogForm->lastMessage,
        "Only the first 3 lines of " + file + " were read: a competition takes no more players");
    // The bound the dialog keeps is every group of a competition full.
    EXPECT_EQ(maxImportLines, fileLimit(FileLimit::Groups) * fileLimit(FileLimit::PlayersPerGroup));
}

// Lines of separators only count no more towards the bound than blank
// lines do, and a reading that is cut says so once: splitting the list again
// and importing it say nothing more.
TEST_F(ImportFormTest, OnlyLinesThatNamePlayersCountTowardsTheBoundAndTheCutIsSaidOnce)
{
    // Counts only the requests with a warning icon; the question and the closing message of the
    // import don't raise the count. The console is sent to a stream that belongs to the dialog
    // itself, so it lives as long as the dialog does.
    struct Warnings : TDialogForm
    {
        std::ostringstream sink;
        int count = 0;
        Warnings()
        {
            setConsole(&sink);
        }
        int showModal(DialogRequest& r) override
        {
            count += r.icon == "WD_WARNING" ? 1 : 0;
            return noWindow;
        }
    } warnings;
    app->installDialog(&warnings);
    form.maxLines = 3;
    // The three rows without text stand between the players, so counting them would already end
    // the list at "2;B". The list must reach "3;C", and it is "4;D" that makes it cut.
    const std::string file = writeFile("rows.csv", "1;A\n;;\n2;B\n\"\";\"\"\n3;C\n;\n4;D\n5;E\n");
    show(ImportMode::importPlayers, file);
    ASSERT_EQ(form.list.count(), 3);
    EXPECT_EQ(form.list.item(2).get(2), "C");
    EXPECT_TRUE(form.listCut);
    EXPECT_EQ(warnings.count, 1);
    // To the comma and back again: two new splits of a list that was cut, neither of which may
    // repeat the warning.
    form.controls[F::SepSelect].index = int(SeparatorChoice::comma);
    form.changed(F::SepSelect);
    form.controls[F::SepSelect].index = int(SeparatorChoice::semicolon);
    form.changed(F::SepSelect);
    for (const ImportMenuItem& i : form.columnMenu(2))
        if (i.caption == std::string("Last name"))
            form.columnMenuChosen(i);
    comp.selection.groupItem = 0;
    warnings.setNextAnswer(ImportAnswer::all);
    form.clicked(F::ImportBtn);
    EXPECT_EQ(warnings.lastMessage, "3 players imported");
    EXPECT_EQ(warnings.count, 1);
    // The dialog is a local object, so it has to be taken out of the application before it goes
    // out of scope; otherwise a pointer to a destroyed object would stay behind.
    app->installDialog(nullptr);
}

// Megabytes of nothing but line breaks read as an empty list.
TEST_F(ImportFormTest, AFileOfLineBreaksIsAnEmptyList)
{
    // Over eight million empty lines, more than the form reads of lines with text. As blank lines
    // don't count towards the bound, the list isn't marked as cut either.
    show(ImportMode::importPlayers, writeFile("breaks.csv", std::string(size_t(8) << 20, '\n')));
    EXPECT_EQ(form.list.count(), 0);
    EXPECT_FALSE(form.listCut);
}

// A zipped world list chosen as a local file arrives with every letter
// whatever the import encoding, its names as written and a birth date of 0
// left unknown; the remembered import reads its UTF-8 cache again.
TEST_F(ImportFormTest, AWorldListArrivesWithEveryLetterAndItsNamesAsWritten)
{
    settings.datadir = folder.path("data");
    settings.tempdir = folder.path("temp");
    fs::create_directories(settings.datadir);
    fs::create_directories(settings.tempdir);
    // Set against the list's own encoding on purpose: the letters come through only if the form
    // reads the converted list as UTF-8 in spite of this setting.
    settings.encImpExp = encAnsi;
    settings.detectEncoding = false;
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playerslist>\n"
                            "<player><fideid>1</fideid><name>Y\u0131lmaz, \u00C7a\u011Fr\u0131</name>"
                            "<birthday>0</birthday></player>\n"
                            "<player><fideid>2</fideid><name>M\u00FCller-L\u00FCdenscheidt, Jean-Pierre</name>"
                            "<birthday>1960</birthday></player>\n</playerslist>\n";
    const std::string zip = folder.path("players_list_xml.zip");
    ASSERT_TRUE(makeZip(zip, { { "players_list_xml_foa.xml", xml, true } }));
    show(ImportMode::importPlayers);
    form.openDialog = [&](SaveDialogState& st) {
        st.fileName = zip;
        st.filterIndex = 2;
        return true;
    };
    form.clicked(F::FideXmlItem);
    ASSERT_EQ(form.list.count(), 2);
    // The name is still one field in the list, comma included. It is divided into last and first
    // name only by the import further down.
    EXPECT_EQ(form.list.item(0).get(2), "Y\u0131lmaz, \u00C7a\u011Fr\u0131");
    EXPECT_EQ(form.importEncoding, encUtf8);
    ASSERT_EQ(settings.imp.ImpCount(), 1);
    EXPECT_EQ(settings.imp.Imp[0].encoding, encUtf8);

    comp.selection.groupItem = 0;
    const int before = comp.groups[0]->nrplayers();
    DialogForm->setNextAnswer(ImportAnswer::all);
    form.clicked(F::ImportBtn);
    ASSERT_EQ(comp.groups[0]->nrplayers(), before + 2);
    // New players are added at the end of the group, so the former count is the index of the first
    // of them.
    const Player& first = *comp.groups[0]->players[size_t(before)];
    const Player& second = *comp.groups[0]->players[size_t(before) + 1];
    EXPECT_EQ(first.famName, "Y\u0131lmaz");
    EXPECT_EQ(first.firstName, "\u00C7a\u011Fr\u0131");
    EXPECT_EQ(first.dateOfBirth, dateToday()) << "0: unknown";
    EXPECT_EQ(second.famName, "M\u00FCller-L\u00FCdenscheidt");
    EXPECT_EQ(second.firstName, "Jean-Pierre");
    // A birth year alone becomes the first of January of that year.
    EXPECT_EQ(second.dateOfBirth, encodeDate(1960, 1, 1));

    // Chosen again from the remembered imports, the cache reads the same.
    form.selectRemembered = [](ImportMode) { return 0; };
    form.clicked(F::RememberedBtn);
    ASSERT_EQ(form.list.count(), 2);
    EXPECT_EQ(form.list.item(1).get(2), "M\u00FCller-L\u00FCdenscheidt, Jean-Pierre");
}

TEST_F(ImportFormTest, ImportWithASelectionAsksAllOrSelection)
{
    const std::string file = writeFile("sel.csv", "1;Berg;A\n2;Smith;A\n3;Jones;A\n");
    show(ImportMode::importPlayers, file);
    // The pairs map one column each, and all lines have "A" in the column for the group. The
    // import will therefore have to make that group, which the checks on the number of groups rely
    // on.
    for (auto [caption, column] : { std::pair { "ID", 1 }, { "Last name", 2 }, { "Group", 3 } })
        for (const ImportMenuItem& i : form.columnMenu(column))
            if (i.caption == caption)
                form.columnMenuChosen(i);
    // Rows count from 0, so this is the line of Smith. With some lines selected but not all, the
    // import has to ask which are meant.
    form.select(1, true);
    form.enableButtons();
    ASSERT_TRUE(form.controls.enabled(F::ImportBtn));

    DialogForm->setNextAnswer(ImportAnswer::cancel);
    form.clicked(F::ImportBtn);
    EXPECT_EQ(DialogForm->lastMessage, "Import all or selected players?");
    EXPECT_EQ(form.modalResult, ModalResult::None) << "cancelled: nothing done, the dialog stays";
    EXPECT_EQ(comp.nrgroups(), 1);

    // Two answers are queued because two questions follow; they are used up in the order in which
    // they were set.
    DialogForm->setNextAnswer(ImportAnswer::selection);
    DialogForm->setNextAnswer(Answer::Yes); // "Import this player?" asked yes or no for a single line
    form.clicked(F::ImportBtn);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    // The new group "A" comes after the one that was already there, and holds only the selected
    // player.
    ASSERT_EQ(comp.nrgroups(), 2);
    EXPECT_EQ(comp.groups[1]->nrplayers(), 1);
    EXPECT_EQ(settings.importPlayerFormValues, std::string()) << "kept in the settings when the dialog closes";
    form.closed();
    EXPECT_EQ(settings.importPlayerFormValues, form.savestr);
    ASSERT_EQ(settings.imp.count(1), 1);
    EXPECT_EQ(settings.imp.Imp[0].values, form.savestr);
}

// The question before a line like a present player is imported is the
// form's text, which a language replaces, filled with the line, the ID and
// the name.
TEST_F(ImportFormTest, TheSimilarPlayerQuestionIsTheFormsText)
{
    const std::string file = writeFile("similar.csv", "7;Berg;A\n8;Smith;A\n");
    form.txtSimilar = "Lijkt op een speler: %s | %s | %s?";
    const auto mapColumns = [this] {
        // Leaves out items that are already checked: choosing such an item again would take the
        // field off its column, and the form is shown here a second time with its columns possibly
        // mapped.
        for (auto [caption, column] : { std::pair { "ID", 1 }, { "Last name", 2 }, { "Group", 3 } })
            for (const ImportMenuItem& i : form.columnMenu(column))
                if (i.caption == caption && !i.checked)
                    form.columnMenuChosen(i);
    };
    show(ImportMode::importPlayers, file);
    mapColumns();
    // The first import puts both players into the new group "A". They are what the second import
    // of the same file finds to be similar.
    form.clicked(F::ImportBtn);
    ASSERT_EQ(comp.nrgroups(), 2);
    const int before = comp.groups[1]->nrplayers();
    ASSERT_EQ(before, 2);

    // Each question shown is noted; a line is imported, a similar player is not.
    std::vector<std::string> shown;
    struct Recorder : TDialogForm
    {
        std::vector<std::string>* out = nullptr;
        int showModal(DialogRequest& r) override
        {
            out->push_back(r.message);
            // Says yes to importing a line and no to anything else. The question about the similar
            // player is thus refused, and the group must not grow.
            return int(r.message.find("Import this player?") != std::string::npos ? Answer::Yes : Answer::No);
        }
    } recorder;
    recorder.out = &shown;
    app->installDialog(&recorder);
    // The first import ended the dialog with a result; it is cleared so that the second run starts
    // like a newly opened one.
    form.modalResult = ModalResult::None;
    show(ImportMode::importPlayers, file);
    mapColumns();
    form.clicked(F::ImportBtn);
    app->installDialog(nullptr);
    const auto asked = [&shown](const std::string& start) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& m) { return m.rfind(start, 0) == 0; });
    };
    // Shows the order in which the text is filled: the import line first, then the ID, then the
    // name. The check ends before the name, so it doesn't depend on how that is put together.
    EXPECT_TRUE(asked("Lijkt op een speler: 7;Berg;A | 7 | "));
    EXPECT_FALSE(asked("A similar player"));
    EXPECT_EQ(comp.groups[1]->nrplayers(), before);
}

TEST_F(ImportFormTest, ARememberedImportFallsBackToItsCacheCopy)
{
    settings.datadir = folder.path("data");
    fs::create_directories(settings.datadir);
    const int i = settings.imp.addImport();
    Import& entry = settings.imp.Imp[size_t(i)];
    entry.importType = 2;
    entry.name = "rating";
    // This file is never written, so the form has to turn to the copy in the data folder, which is
    // named after the entry: "rating" gives rating.imp.
    entry.fileName = folder.path("rating.csv");
    ImportMapping m;
    resetImportMapping(m, 3, ";", 0);
    m.column(IF::id) = 1;
    m.setMatch(IF::id, true);
    // The entry brings its own mapping along. That the ID is flagged in column 1 can only come
    // from here, and it is what puts the mark in the header and enables the import in mode 2.
    entry.values = importValuesText(m);
    writeFile("data/rating.imp", "7;Cached\n");
    show(ImportMode::appendData);
    EXPECT_TRUE(form.controls.enabled(F::RememberedBtn));
    form.selectRemembered = [](ImportMode mode) {
        EXPECT_EQ(mode, ImportMode::appendData);
        return 0;
    };
    form.clicked(F::RememberedBtn);
    EXPECT_EQ(form.readFile, folder.path("data/rating.imp"));
    ASSERT_EQ(form.list.count(), 1);
    EXPECT_EQ(form.list.item(0).get(2), "Cached");
    EXPECT_EQ(form.headers.captions[0], "\u00D7 ID");
    EXPECT_TRUE(form.controls.enabled(F::ImportBtn));

    // Both gone: nothing to read.
    fs::remove(folder.path("data/rating.imp"));
    // With the copy deleted as well, the failed reading must also empty the list; lines left from
    // the reading before would keep the import enabled.
    form.clicked(F::RememberedBtn);
    EXPECT_EQ(DialogForm->lastMessage, "File does not exist");
    EXPECT_EQ(form.list.count(), 0);
    EXPECT_FALSE(form.controls.enabled(F::ImportBtn));

    // "Purge remembered imports" drops it.
    form.clicked(F::PurgeItem);
    EXPECT_EQ(settings.imp.ImpCount(), 0);
    EXPECT_FALSE(form.controls.enabled(F::RememberedBtn));
}

TEST_F(ImportFormTest, AConvertedListBecomesTheFileIsRememberedAndDeleted)
{
    settings.datadir = folder.path("data");
    fs::create_directories(settings.datadir);
    show(ImportMode::importPlayers);
    const std::string converted = writeFile("data/fide.txt", "1;Carlsen, Magnus;NOR\n2;Firouzja, Alireza;FRA\n");
    form.mapping.column(IF::id) = 1;
    // Reads the file, remembers it under its base name, keeps a copy as fide.imp in the data
    // folder and only then deletes it. The order matters, because after the deletion the list and
    // the copy are all that is left. readFile goes on naming the deleted file.
    form.takeConvertedFile(converted);
    EXPECT_EQ(form.readFile, converted);
    EXPECT_EQ(form.list.count(), 2);
    EXPECT_FALSE(fs::exists(converted)) << "its data lives on in the list and the cache";
    ASSERT_EQ(settings.imp.count(1), 1);
    EXPECT_EQ(settings.imp.Imp[0].name, "fide");
    EXPECT_TRUE(fs::exists(folder.path("data/fide.imp")));
    EXPECT_EQ(settings.imp.Imp[0].values, form.savestr);
}

} // namespace importplayerform_test
