// The two dump dialogs' forms without a screen: their first showing, their
// choices kept in the competition (through its file), the enabling, and runs
// through the file and mail destinations of a recording front end: what is
// remembered, stored and marked changed after a run that succeeded, was
// cancelled or failed.

#include "exchange/dumpform.h"
#include "exchange/xmloptionsform.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/numformat.h"
#include "foundation/tools.h"
#include "tests/exchange/dumpfixture.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace dumpdialogs_test {

namespace fs = std::filesystem;
using X = XmlOptionsForm;
using P = DumpForm;

// Both dialogs are members, so within one test their controls keep their state from one showing to
// the next. Some tests rely on that; others build a fresh dialog because that state would hide
// what they check.
struct DumpDialogsTest : DumpTest
{
    RecordingFrontEnd ui;
    XmlOptionsForm xml;
    DumpForm plain;
    // On and off are counted apart, so that a run which fails or is cancelled can be checked for
    // switching the hourglass back as often as it switched it on.
    int hourglassOn = 0;
    int hourglassOff = 0;

    DumpDialogsTest()
    {
        buildSwissWithPeriod();
        // The folder of this file is what a first showing proposes, so the expected folder is club
        // until a dump goes to a file elsewhere. Both folders are made here because a stored
        // folder counts only while it exists.
        comp.filename = path("club/spring.ovd");
        fs::create_directories(path("club"));
        fs::create_directories(path("elsewhere"));
        // The casts give the braced list one element type; pointers to two different form classes
        // would leave it without a deducible type.
        for (DumpDialogForm* f : { static_cast<DumpDialogForm*>(&xml), static_cast<DumpDialogForm*>(&plain) })
            f->hourglass = [this](bool on) { ++(on ? hourglassOn : hourglassOff); };
    }
    static std::vector<std::string> values(const std::string& text)
    {
        std::vector<std::string> v;
        theTools.str2ar(text, v, '~');
        return v;
    }
    // Every stored position of form set away from what it holds now: the
    // next list entry, the other tick, a text, an existing folder and a name
    // of their own.
    static void changeEveryPosition(DumpDialogForm& form, const std::vector<StoredPosition>& table,
        const std::string& folder, const std::string& name)
    {
        // The form's own table drives the change, so a position added there is varied by these
        // tests without an edit here, as long as its kind has a branch below.
        for (const StoredPosition& p : table) {
            switch (p.kind) {
            case StoredKind::Index: {
                ControlState& st = form.controls[p.control];
                // The remainder wraps the last entry to the first: in a list of four, index 3
                // becomes 0 and index 1 becomes 2. The list must have entries, and a list of one
                // would stay as it is. The cast keeps the sum signed, so an index of -1 gives 0.
                st.index = (st.index + 1) % int(st.items.size());
                break;
            }
            case StoredKind::Check:
                form.controls[p.control].checked = !form.controls.checked(p.control);
                break;
            case StoredKind::Text:
                // The blanks at both ends are part of the value: if they are stored, a reader that
                // trims them gives back a text other than the stored one.
                form.controls[p.control].text = " #x ";
                break;
            case StoredKind::Folder:
                form.basePath = folder;
                break;
            case StoredKind::Name:
                form.baseName = name;
                break;
            case StoredKind::Empty:
                break;
            }
        }
    }
};

TEST_F(DumpDialogsTest, FirstShowingPresetsTheDefaults)
{
    // The blank, colon and slash are there for the proposed base name: the mail title keeps the
    // name as typed, while the file name becomes Spring_Open_A-B, with one underscore in place of
    // the colon and its blank and a hyphen for the slash.
    comp.name = "Spring Open: A/B";
    // These must be set before the plain dialog is initialised, which presets its separator list
    // and extra text from them: entry 4 and "#" in the checks below.
    settings.sepcd = 4;
    settings.auxsep = "#";
    xml.init(comp, ui);
    plain.init(comp, ui);
    struct Case
    {
        // A reference, so that each row examines the fixture's own dialog that was initialised
        // above.
        DumpDialogForm& form;
        ControlName control;
        int index; // -1: a check box
        bool checked;
    };
    const std::vector<Case> cases = {
        { xml, X::DumpFormat, 0, false },
        { xml, X::DumpType, 0, false },
        { xml, X::GroupsSelect, 0, false },
        { xml, X::RankingsSelect, 3, false },
        { xml, X::RankingRoundsSelect, 1, false },
        { xml, X::PeriodsSelect, 0, false },
        { xml, X::RoundsSelect, 0, false },
        { xml, X::HistoriesSelect, 1, false },
        { xml, X::InclGroupData, -1, false },
        { xml, X::InclPlayerData, -1, false },
        { xml, X::writePlayerXTable, -1, false },
        { xml, X::reportIndividuals, -1, true },
        { plain, P::DumpType, 0, false },
        { plain, P::DumpFormat, 0, false },
        { plain, P::GroupsSelect, 0, false },
        { plain, P::RankingRoundsSelect, 1, false },
        { plain, P::RankingsSelect, 3, false },
        { plain, P::PeriodsSelect, 0, false },
        { plain, P::DecSepSelect, 1, false },
        { plain, P::DelimiterSelect, 2, false },
        { plain, P::FieldSeparator, 4, false },
        { plain, P::headerLine, -1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        if (c.index >= 0)
            EXPECT_EQ(c.form.controls.index(c.control), c.index);
        else
            EXPECT_EQ(c.form.controls.checked(c.control), c.checked);
    }
    EXPECT_EQ(plain.controls.text(P::AuxSep), "#");
    EXPECT_EQ(plain.controls[P::DumpFormat].items, TXT_PLAINDUMP);
    EXPECT_EQ(xml.controls[X::DumpFormat].items, TXT_DUMPFORMAT);
    EXPECT_EQ(xml.controls[X::HistoriesSelect].items, TXT_RANKROUNDSEL);
    for (DumpDialogForm* f : { static_cast<DumpDialogForm*>(&xml), static_cast<DumpDialogForm*>(&plain) }) {
        EXPECT_EQ(f->basePath, path("club"));
        EXPECT_EQ(f->baseName, "Spring_Open_A-B");
        EXPECT_EQ(f->mailTitle(), "Dump files for Spring Open: A/B");
        EXPECT_EQ(f->focusName, "OKbtn");
    }
    // Later showings start from the controls' last state.
    xml.controls[X::RankingsSelect].index = 1;
    // Nothing has been stored in the competition at this point, so the 1 can only come from the
    // control itself; a repeated preset would give 3 again.
    xml.init(comp, ui);
    EXPECT_EQ(xml.controls.index(X::RankingsSelect), 1);
}

// A successful file dump into another folder stores every position; the
// competition saved and read again gives a new dialog the same choices.
TEST_F(DumpDialogsTest, EveryStoredPositionRoundTripsThroughTheCompetitionFile)
{
    struct Case
    {
        DumpDialogForm& form;
        const std::vector<StoredPosition>& table;
        const char* file;
        // A pointer to the member lets one loop body check both dialogs, each against the
        // competition field that holds its own choices.
        std::string Competition::*stored;
    };
    for (const Case& c : { Case { xml, X::positions(), "other.xml", &Competition::xmlFormValues },
             Case { plain, P::positions(), "other.csv", &Competition::dumpformvalues } }) {
        SCOPED_TRACE(c.file);
        // A file dump moves the folder and name; a mail run after it stores
        // a destination other than the first showing's.
        c.form.init(comp, ui);
        // The folder and name given here are meant to be replaced: the run must take both from the
        // save dialog's answer, which the checks for elsewhere and "other" show.
        changeEveryPosition(c.form, c.table, path("club"), "unused");
        // The call above also moved the destination to its next entry, so it is set again to make
        // this run ask for a file.
        c.form.controls[DumpDialogForm::DumpType].index = int(DumpDestination::File);
        ui.saveAs = path(std::string("elsewhere/") + c.file);
        c.form.handleButton(DialogButton::Ok);
        ASSERT_EQ(c.form.modalResult, ModalResult::Ok) << DialogForm->lastMessage;
        EXPECT_EQ(c.form.basePath, path("elsewhere"));
        EXPECT_EQ(c.form.baseName, "other");
        // This showing reads what the file run stored. Only then is the destination switched to
        // mail, as a stored value would otherwise overwrite it.
        c.form.init(comp, ui);
        c.form.controls[DumpDialogForm::DumpType].index = int(DumpDestination::Mail);
        c.form.handleButton(DialogButton::Ok);
        ASSERT_EQ(c.form.modalResult, ModalResult::Ok) << DialogForm->lastMessage;
        const std::vector<std::string> written = values(comp.*c.stored);
        ASSERT_EQ(written.size(), c.table.size());
        // The counts are written out as numbers because comparing with the table alone would still
        // pass if a position were added or dropped, and that would change the layout of texts
        // already saved in competition files.
        EXPECT_EQ(written.size(), &c.form == &xml ? 18u : 23u) << "the competition file's format";
        EXPECT_EQ(written, values(c.form.choicesText()));

        ASSERT_TRUE(comp.writecomp(comp.filename, SaveMode::Normal));
        Competition reread;
        ASSERT_TRUE(reread.readcomp(comp.filename, SaveMode::Normal));
        EXPECT_EQ(reread.*c.stored, comp.*c.stored);
        // A new dialog has no earlier state to fall back on. Reusing the one that ran would show
        // the right choices even if nothing were read from the file.
        std::unique_ptr<DumpDialogForm> fresh;
        if (&c.form == &xml)
            fresh = std::make_unique<XmlOptionsForm>();
        else
            fresh = std::make_unique<DumpForm>();
        fresh->init(reread, ui);
        const std::vector<std::string> shown = values(fresh->choicesText());
        // Values are matched by the position the table gives, not by the order of its rows, so the
        // table may list them in another order than the stored text.
        for (const StoredPosition& p : c.table)
            EXPECT_EQ(shown.at(size_t(p.position)), written.at(size_t(p.position))) << "position " << p.position;
        EXPECT_EQ(fresh->basePath, path("elsewhere"));
        EXPECT_EQ(fresh->baseName, "other");
    }
}

// A text of fewer values applies those it has; the other controls keep the
// state they had.
TEST_F(DumpDialogsTest, AShorterStoredTextLeavesTheRemainingControls)
{
    xml.init(comp, ui);
    // Taken while nothing is stored, so these are the presets that the positions beyond a short
    // text must still show.
    const std::string before = xml.choicesText();
    changeEveryPosition(xml, X::positions(), path("elsewhere"), "other");
    const std::vector<std::string> full = values(xml.choicesText());
    // The counts must rise. The first init in each pass still reads the text of the pass before,
    // so with 5 after 1 it applies one value that the new text repeats. With 5 after 12 it would
    // set positions 5 to 11, and they would no longer show the presets. The last two counts end
    // just before the folder at 16 and just before the name at 17.
    for (const size_t count : { size_t(0), size_t(1), size_t(5), size_t(12), size_t(16), size_t(17) }) {
        SCOPED_TRACE(count);
        XmlOptionsForm form;
        form.init(comp, ui);
        comp.xmlFormValues = theTools.ar2str({ full.begin(), full.begin() + long(count) }, '~');
        form.init(comp, ui);
        const std::vector<std::string> shown = values(form.choicesText());
        const std::vector<std::string> dflt = values(before);
        for (size_t i = 0; i < full.size(); ++i) {
            if (i == 12) // written empty, never read
                continue;
            EXPECT_EQ(shown[i], i < count ? full[i] : dflt[i]) << "position " << i;
        }
    }
}

TEST_F(DumpDialogsTest, AStoredPositionThatIsNoNumberIsIgnored)
{
    // "1x" and "1.5" begin with a valid number, so a reader that stops at the first odd character
    // would select entry 1 instead of leaving 0. The other texts give no number from the start.
    for (const char* bad : { "x", "1x", "", "1.5", "+" }) {
        SCOPED_TRACE(bad);
        // A new dialog for each text, since an ignored value leaves a control as it was and the 4
        // of an earlier pass would still be showing.
        DumpForm form;
        // position 0 groups, 1 ranking rounds, 2 periods
        comp.dumpformvalues = std::string(bad) + "~4~" + bad;
        form.init(comp, ui);
        EXPECT_EQ(form.controls.index(P::GroupsSelect), 0);
        EXPECT_EQ(form.controls.index(P::RankingRoundsSelect), 4);
        EXPECT_EQ(form.controls.index(P::PeriodsSelect), 0);
    }
}

TEST_F(DumpDialogsTest, AStoredFolderThatIsGoneIsIgnored)
{
    xml.init(comp, ui);
    // Starting from the dialog's own text keeps the other positions valid, so only the folder at
    // 16 and the name at 17 differ. The name is still taken when the folder is refused.
    std::vector<std::string> v = values(xml.choicesText());
    v[16] = path("gone");
    v[17] = "kept";
    comp.xmlFormValues = theTools.ar2str(v, '~');
    xml.init(comp, ui);
    EXPECT_EQ(xml.basePath, path("club"));
    EXPECT_EQ(xml.baseName, "kept");
}

TEST_F(DumpDialogsTest, TheCompetitionIsMarkedChangedOnlyWhenTheStoredTextChanges)
{
    ui.saveAs = path("elsewhere/same.csv");
    struct Step
    {
        bool changeAControl;
        bool marked;
    };
    // The first run replaces an empty text and marks the competition. The second writes the same
    // text and does not. The third has one tick turned and marks it again, and the fourth repeats
    // that text. The save dialog's answer must stay the same throughout, because folder and name
    // are part of the text.
    for (const Step& s : { Step { false, true }, Step { false, false }, Step { true, true }, Step { false, false } }) {
        // Clears the mark of the step before, so that the check below speaks of this run alone.
        comp.markSaved();
        plain.init(comp, ui);
        if (s.changeAControl)
            plain.controls[P::extTeam].checked = !plain.controls.checked(P::extTeam);
        plain.handleButton(DialogButton::Ok);
        ASSERT_EQ(plain.modalResult, ModalResult::Ok);
        EXPECT_EQ(comp.changed(), s.marked);
    }
}

TEST_F(DumpDialogsTest, EnablingRulesOfTheXmlOptions)
{
    struct Case
    {
        int format;
        int rankingRounds;
        bool teams;
        bool groupData;
        bool periods;
        bool individuals;
    };
    // Across these rows the group data goes with format 0, the periods with a ranking-rounds entry
    // other than 0, and the individuals with the team competition. Each row differs from its
    // neighbour in more than one input, so a failing column points to its own rule.
    const std::vector<Case> cases = {
        { 0, 1, false, true, true, false },
        { 1, 1, false, false, true, false },
        { 2, 0, false, false, false, false },
        { 0, 0, true, true, false, true },
        { 0, 6, true, true, true, true },
    };
    Competition teams; // records team members
    teams.useminor = true;
    teams.useIndividuals = true;
    teams.filename = comp.filename;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.rankingRounds << " " << c.teams);
        // Both operands are objects of the same type, so the choice yields the competition itself
        // and not a copy.
        xml.init(c.teams ? teams : comp, ui);
        xml.controls[X::DumpFormat].index = c.format;
        // Writing the index only alters the control's state; the call stands for the user's pick
        // and lets the dialog work out the enabling again.
        xml.changed(X::DumpFormat);
        xml.controls[X::RankingRoundsSelect].index = c.rankingRounds;
        xml.changed(X::RankingRoundsSelect);
        EXPECT_EQ(xml.controls.enabled(X::InclGroupData), c.groupData);
        EXPECT_EQ(xml.controls.enabled(X::PeriodsSelect), c.periods);
        EXPECT_EQ(xml.controls.enabled(X::reportIndividuals), c.individuals);
    }
}

TEST_F(DumpDialogsTest, EnablingRulesOfThePlainDump)
{
    struct Case
    {
        bool names;
        int rankingRounds;
        int separator;
        bool onlyPlayers;
        bool periods;
        bool auxShown;
    };
    const std::vector<Case> cases = {
        { true, 1, 3, true, true, false },
        { false, 1, 3, false, true, false },
        { false, 0, 5, false, false, true },
        { true, 4, 0, true, true, false },
    };
    // Initialised once for the whole table, so the rows also test the way back: the third disables
    // the periods and shows the extra separator, and the fourth must undo both.
    plain.init(comp, ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.names << " " << c.rankingRounds << " " << c.separator);
        plain.controls[P::dumpOnlyPlayerNames].checked = true;
        plain.controls[P::dumpNames].checked = c.names;
        plain.clicked(P::dumpNames);
        plain.controls[P::RankingRoundsSelect].index = c.rankingRounds;
        plain.controls[P::FieldSeparator].index = c.separator;
        // One call follows changes to two lists. The periods must follow the ranking rounds all
        // the same, so a change of one control has to refresh the rules of the others.
        plain.changed(P::FieldSeparator);
        EXPECT_EQ(plain.controls.enabled(P::dumpOnlyPlayerNames), c.onlyPlayers);
        EXPECT_TRUE(plain.controls.checked(P::dumpOnlyPlayerNames)) << "a disabled box keeps its tick";
        EXPECT_EQ(plain.controls.enabled(P::PeriodsSelect), c.periods);
        EXPECT_EQ(plain.controls.at(P::AuxSep).visible, c.auxShown);
    }
}

// The separators come from the entries' positions, whatever the entries
// read (a language file may have translated them); "System default" is the
// separator in force when the dump runs.
TEST_F(DumpDialogsTest, SeparatorsComeFromTheEntrysPosition)
{
    // The texts are swapped on purpose: entry 1 reads "," but must give a point, and in the next
    // list entry 1 reads as a double quote but must give a single one. They are set before init,
    // which fills the lists from them.
    TXT_DECSEP = { "Standaard", ",", "." };
    TXT_QUOTE = { "Geen", "\"", "'" };
    plain.init(comp, ui);
    EXPECT_EQ(plain.controls[P::DecSepSelect].items, TXT_DECSEP);
    struct Case
    {
        int decsep;
        int delimiter;
        int field;
        const char* aux;
        char decimal;
        const char* quote;
        const char* separator;
    };
    DecimalSeparatorGuard system(',');
    // The comma of the first row comes from the guard above, as entry 0 means the separator in
    // force. The extra text counts with field entry 5: "  #* " loses its outer blanks and gives
    // the two characters "#*", and blanks alone give an empty separator.
    for (const Case& c : std::vector<Case> { { 0, 0, 0, "", ',', "", " " }, { 1, 1, 1, "", '.', "'", "\t" },
             { 2, 2, 2, "", ',', "\"", "|" }, { 1, 2, 3, "", '.', "\"", ";" }, { 1, 2, 4, "", '.', "\"", "," },
             { 1, 2, 5, "  #* ", '.', "\"", "#*" }, { 1, 2, 5, "   ", '.', "\"", "" } }) {
        SCOPED_TRACE(testing::Message() << c.decsep << " " << c.delimiter << " " << c.field);
        plain.controls[P::DecSepSelect].index = c.decsep;
        plain.controls[P::DelimiterSelect].index = c.delimiter;
        plain.controls[P::FieldSeparator].index = c.field;
        plain.controls[P::AuxSep].text = c.aux;
        const CsvDumpOptions o = plain.dumpOptions("d", "n", "csv");
        EXPECT_EQ(o.decsep, c.decimal);
        EXPECT_EQ(o.delim, c.quote);
        EXPECT_EQ(o.fieldSep, c.separator);
    }
}

// Enter in the options dialog runs the dump as the OK button does; Escape
// cancels without asking anything.
TEST_F(DumpDialogsTest, EnterRunsTheDumpLikeTheOkButton)
{
    xml.init(comp, ui);
    xml.onShow();
    EXPECT_EQ(xml.formKey({ DialogKey::Escape }, FocusKind::Other, "OKbtn"), KeyAction::Cancel);
    EXPECT_EQ(xml.modalResult, ModalResult::Cancel);
    EXPECT_TRUE(ui.saveDialogs.empty());
    xml.init(comp, ui);
    xml.onShow();
    ui.saveAs = path("elsewhere/entered.xml");
    // The focus is on a drop-down list here and not on the button, so Enter must run the dump from
    // there too.
    EXPECT_EQ(xml.formKey({ DialogKey::Enter }, FocusKind::DropDown, "DumpType"), KeyAction::Ok);
    EXPECT_EQ(xml.modalResult, ModalResult::Ok);
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs[0].fileName, path("club") + "/Spring_Open.xml");
    EXPECT_EQ(ui.saveDialogs[0].filter, "XML files|*.xml");
    EXPECT_TRUE(ui.saveDialogs[0].promptOverwrite);
    EXPECT_TRUE(fs::exists(path("elsewhere/entered.xml")));
    EXPECT_FALSE(comp.xmlFormValues.empty());
    EXPECT_EQ(hourglassOn, 1);
    EXPECT_EQ(hourglassOff, 1);
}

// A mail run, a cancelled save dialog and a failed run leave the proposed
// folder the competition file's; only a file dump moves it.
TEST_F(DumpDialogsTest, TheFolderIsRememberedOnlyAfterASuccessfulFileDump)
{
    plain.init(comp, ui);
    plain.controls[P::DumpType].index = int(DumpDestination::Mail);
    plain.handleButton(DialogButton::Ok);
    ASSERT_EQ(plain.modalResult, ModalResult::Ok);
    EXPECT_EQ(ui.mailSubjects, std::vector<std::string> { "Dump files for Spring Open" });
    EXPECT_EQ(ui.mailFreeFormat, std::vector<bool> { false });
    EXPECT_EQ(plain.basePath, path("club"));
    // In the plain dump's text the folder is at 20 and the name at 21, against 16 and 17 for the
    // XML options. A mail run stores them too, with the values that were proposed.
    EXPECT_EQ(values(comp.dumpformvalues).at(20), path("club"));
    EXPECT_EQ(values(comp.dumpformvalues).at(21), "Spring_Open");

    plain.init(comp, ui);
    plain.controls[P::DumpType].index = int(DumpDestination::File);
    ui.saveOk = false;
    // A copy, so that the comparison after the cancelled run is with the text as it was before it.
    const std::string stored = comp.dumpformvalues;
    plain.handleButton(DialogButton::Ok);
    EXPECT_EQ(plain.modalResult, ModalResult::None);
    EXPECT_EQ(comp.dumpformvalues, stored);
    EXPECT_EQ(hourglassOn, 1) << "nothing written after the cancelled dialog";
    // The single entry belongs to the cancelled run; the mail run before it asked for no file.
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_FALSE(ui.saveDialogs[0].promptOverwrite);
    EXPECT_EQ(ui.saveDialogs[0].filter, "CSV files|*.csv");
    EXPECT_EQ(plain.basePath, path("club"));
}

// A folder nobody can make (a path under a file): the error is shown, the
// separator, hideZeroDivs and the hourglass are back, nothing is stored and
// the dialog stays open; the next run to a good folder goes through.
TEST_F(DumpDialogsTest, AFailedRunStoresNothingAndLeavesTheDialogUsable)
{
    writeBytes(path("file"), "x");
    DecimalSeparatorGuard system(',');
    // Set to true so that a run which turns it off and does not restore it on the way out of an
    // error is noticed.
    comp.hideZeroDivs = true;
    struct Case
    {
        DumpDialogForm& form;
        const char* name;
        std::string Competition::*stored;
    };
    for (const Case& c : { Case { xml, "x.json", &Competition::xmlFormValues },
             Case { plain, "x.txt", &Competition::dumpformvalues } }) {
        SCOPED_TRACE(c.name);
        hourglassOn = hourglassOff = 0;
        comp.markSaved();
        c.form.init(comp, ui);
        // Both dialogs name their format control alike, so one constant serves for both rows.
        // Entry 1 is JSON for the one and TXT for the other, in line with the file names.
        c.form.controls[X::DumpFormat].index = 1;
        DialogForm->lastMessage.clear();
        ui.saveAs = path("file/sub/") + c.name;
        c.form.handleButton(DialogButton::Ok);
        EXPECT_EQ(c.form.modalResult, ModalResult::None);
        EXPECT_FALSE(DialogForm->lastMessage.empty());
        EXPECT_EQ(comp.*c.stored, "");
        EXPECT_FALSE(comp.changed());
        // The plain dialog's preset is the decimal point, so the comma found here shows that the
        // run's own choice did not outlast the failure.
        EXPECT_EQ(formatSettings().decimalSeparator, ',');
        EXPECT_TRUE(comp.hideZeroDivs);
        EXPECT_EQ(hourglassOn, 1);
        EXPECT_EQ(hourglassOff, 1);
        EXPECT_EQ(c.form.basePath, path("club"));
        // There is no new init in between: the second attempt is made in the same showing, as by a
        // user who picks another folder after the error.
        ui.saveAs = path("elsewhere/") + c.name;
        c.form.handleButton(DialogButton::Ok);
        EXPECT_EQ(c.form.modalResult, ModalResult::Ok);
        EXPECT_FALSE(fs::is_empty(path("elsewhere")));
        // Emptied for the next row, whose check that the folder holds something would otherwise be
        // met by this row's file.
        fs::remove_all(path("elsewhere"));
        fs::create_directories(path("elsewhere"));
    }
}

// The text dumps in the 8-bit import/export encoding say which names lost
// letters, as written, and the setting that keeps them; in UTF-8, and in the
// workbook (which holds every letter), they have nothing to say.
TEST_F(DumpDialogsTest, TextDumpsSayWhichLettersTheirEncodingCannotHold)
{
    // The three names lose different amounts. In the ANSI encoding the first keeps its second and
    // third letters, the second name loses both of its letters, and the third fits whole. In ASCII
    // the third loses its u-umlaut as well.
    comp.groups[0]->players[0]->famName = "\u0141\u00f3d\u017a";
    comp.groups[0]->players[1]->famName = "\u540d\u524d";
    comp.groups[0]->players[2]->famName = "M\u00fcller";
    const struct
    {
        int encoding;
        int format; // 0 CSV, 1 TXT, 2 XLSX
        const char* file;
        bool warns;
    } cases[] = {
        { encAnsi, 0, "a.csv", true },
        { encAnsi, 1, "a.txt", true },
        { encAscii, 0, "b.csv", true },
        { encAnsi, 2, "a.xlsx", false },
        { encUtf8NoBom, 0, "c.csv", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        settings.encImpExp = c.encoding;
        plain.init(comp, ui);
        plain.controls[P::DumpType].index = int(DumpDestination::File);
        // Set after init, which applies the format stored by the row before.
        plain.controls[P::DumpFormat].index = c.format;
        ui.saveAs = path(std::string("elsewhere/") + c.file);
        // The last message outlives a run, so without this a row that expects no warning would
        // find the one of an earlier row.
        DialogForm->lastMessage.clear();
        plain.handleButton(DialogButton::Ok);
        ASSERT_EQ(plain.modalResult, ModalResult::Ok) << DialogForm->lastMessage;
        const std::string& warning = DialogForm->lastMessage;
        if (!c.warns) {
            EXPECT_EQ(warning, "");
            continue;
        }
        for (const char* part :
            { "\"\u0141\u00f3d\u017a\"", "\"\u540d\u524d\"", "\"??\"", "\"Import/Export:\"", "UTF-8" })
            EXPECT_NE(warning.find(part), std::string::npos) << part << " in " << warning;
        EXPECT_NE(warning.find(c.encoding == encAnsi ? "\"?\u00f3d?\"" : "\"??d?\""), std::string::npos) << warning;
        EXPECT_EQ(warning.find("M\u00fcller") != std::string::npos, c.encoding == encAscii) << warning;
    }
}

} // namespace dumpdialogs_test
