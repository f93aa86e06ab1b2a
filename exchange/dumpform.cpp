/*
 * Fills in the shared dump dialog for the plain dump: its controls, its defaults, the layout of
 * its stored text and the writing itself. Two static tables drive the form, one listing the
 * controls as shown, the other tying them to elements of the competition's stored text. On OK the
 * base class asks fileKind for the extension and then calls writeFiles, which gathers the controls
 * into one options record, runs a CsvDump with it and passes each resulting file to the
 * destination.
 */
#include "exchange/dumpform.h"

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "foundation/lostletterswarning.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "reports/dumpprocessor.h"

const std::vector<DumpDialogRow>& DumpForm::table()
{
    using namespace dialogrows;
    using C = DumpChoices;
    using F = DumpForm;
    static const char* const kGeneral = "General";
    static const char* const kOptions = "Options";
    static const char* const kExtra = "Extra";
    // Built once, at the first call, and shared by all instances. The list rows point at the text
    // tables rather than copying them, which lets init pick up changed texts later.
    static const std::vector<DumpDialogRow> rows = {
        // clang-format off
        dumpListRow(kGeneral, F::DumpType, "Dump to:", TXT_DUMPDEST),
        beside(dumpListRow(kGeneral, F::DumpFormat, "", TXT_PLAINDUMP)),
        dumpListRow(kGeneral, F::GroupsSelect, "Groups:", TXT_GROUPSEL),
        dumpListRow(kGeneral, F::RankingsSelect, "Rankings:", TXT_RANKORDERSEL),
        dumpListRow(kGeneral, F::RankingRoundsSelect, "Ranking rounds:", TXT_RANKROUNDSEL),
        dumpListRow(kGeneral, F::PeriodsSelect, "Periods:", TXT_PERIODSEL),
        dumpListRow(kGeneral, F::DecSepSelect, "Decimal separator:", TXT_DECSEP),
        dumpListRow(kGeneral, F::DelimiterSelect, "Delimiter:", TXT_QUOTE),
        dumpListRow(kGeneral, F::FieldSeparator, "Field separator:", TXT_SEPARATOR),
        beside(field<C>(kGeneral, F::AuxSep, "", {})),
        field<C>(kOptions, F::headerLine, "Add header line", {}),
        field<C>(kOptions, F::dumpNames, "Dump names instead of references", {}),
        field<C>(kOptions, F::dumpOnlyPlayerNames, "only in case of players", {}),
        field<C>(kOptions, F::internalIndices, "Use internal indices", {}),
        field<C>(kOptions, F::DumpListValues, "Dump list values", {}),
        page<C>(kExtra, "Extra data"),
        field<C>(kExtra, F::ExtraLbl, "", {}),
        field<C>(kExtra, F::extPlayerID, "Player ID", {}),
        field<C>(kExtra, F::extInitRating, "Initial rating", {}),
        field<C>(kExtra, F::extTitle, "Title", {}),
        field<C>(kExtra, F::extCategory, "Category", {}),
        field<C>(kExtra, F::extTeam, "Team", {}),
        // clang-format on
    };
    return rows;
}

const std::vector<StoredPosition>& DumpForm::positions()
{
    using K = StoredKind;
    using F = DumpForm;
    // The numbers are places in text that competitions already hold, so renumbering would make old
    // choices land in the wrong controls. The order is independent of the form's: Team is element
    // 16 and Category 17, though the form shows Category first. Element 18 is tied to no control
    // but keeps its place, so that DumpType stays at 19.
    static const std::vector<StoredPosition> table = {
        // clang-format off
        { 0, F::GroupsSelect, K::Index },
        { 1, F::RankingRoundsSelect, K::Index },
        { 2, F::PeriodsSelect, K::Index },
        { 3, F::DecSepSelect, K::Index },
        { 4, F::internalIndices, K::Check },
        { 5, F::dumpNames, K::Check },
        { 6, F::dumpOnlyPlayerNames, K::Check },
        { 7, F::DumpListValues, K::Check },
        { 8, F::DelimiterSelect, K::Index },
        { 9, F::headerLine, K::Check },
        { 10, F::FieldSeparator, K::Index },
        { 11, F::AuxSep, K::Text },
        { 12, F::RankingsSelect, K::Index },
        { 13, F::extPlayerID, K::Check },
        { 14, F::extInitRating, K::Check },
        { 15, F::extTitle, K::Check },
        { 16, F::extTeam, K::Check },
        { 17, F::extCategory, K::Check },
        { 18, {}, K::Empty },
        { 19, F::DumpType, K::Index },
        { 20, {}, K::Folder },
        { 21, {}, K::Name },
        { 22, F::DumpFormat, K::Index },
        // clang-format on
    };
    return table;
}

DumpForm::DumpForm()
{
    // Called here and not in the base constructor, because it uses the virtual rows(), which is
    // still pure while the base is being built. It must also come first: the lines below look up
    // controls it declares.
    declareControls();
    controls.add(DumpOptionsLbl).text = "Plain dump options";
    controls[ExtraLbl].text = "Extra data to dump:";
    // Ticked here, as setDefaults touches only the lists and the separator edit.
    controls[headerLine].checked = true;
}

std::string& DumpForm::storedText(Competition& c) const
{
    return c.dumpformvalues;
}

void DumpForm::afterRefill()
{
    ControlState& format = controls[DumpFormat];
    // With three formats in the list, a position of -1 or 3 becomes 0; an empty list gives 0 as
    // well.
    if (format.index < 0 || size_t(format.index) >= format.items.size())
        format.index = 0;
}

void DumpForm::setDefaults()
{
    controls[DumpType].index = int(DumpDestination::File);
    controls[DumpFormat].index = 0; // CSV
    controls[GroupsSelect].index = 0; // the selected group
    // Position 0 is "None"; 1 matches choice 1 of dumpRounds, the group's current round.
    controls[RankingRoundsSelect].index = 1; // the selected round
    controls[RankingsSelect].index = 3; // all orders
    controls[PeriodsSelect].index = 0; // none
    controls[DecSepSelect].index = 1; // "."
    controls[DelimiterSelect].index = 2; // '"'
    // The separator starts from the program's settings; once the competition has stored choices,
    // those replace it.
    controls[FieldSeparator].index = theSettings->sepcd;
    controls[AuxSep].text = theSettings->auxsep;
}

void DumpForm::enableControls()
{
    // Has to be rerun after each change of dumpNames, RankingRoundsSelect or FieldSeparator, which
    // the base class does from clicked and changed.
    controls.enable(dumpOnlyPlayerNames, controls.checked(dumpNames));
    controls.enable(PeriodsSelect, controls.index(RankingRoundsSelect) != 0);
    controls.show(AuxSep, controls.index(FieldSeparator) == otherSeparator);
}

// With "Other" chosen, a typed " # " gives "#". The edit's text is passed along for the other
// positions too, and the position decides whether it counts.
std::string DumpForm::fldsep() const
{
    // "Other" is the last choice: the typed text without its outer blanks.
    return Settings::separatorText(controls.index(FieldSeparator), trimmed(controls.text(AuxSep)));
}

DumpFileKind DumpForm::fileKind() const
{
    // Position 0 and anything unexpected end up as CSV, the same fallback as in afterRefill. The
    // extension goes both to the file destination and to writeFiles, so the proposed name and the
    // written files agree.
    switch (controls.index(DumpFormat)) {
    case 1:
        return { "txt", "Text files|*.txt" };
    case 2:
        return { "xlsx", "Excel files|*.xlsx" };
    default:
        return { "csv", "CSV files|*.csv" };
    }
}

CsvDumpOptions DumpForm::dumpOptions(const std::string& folder, const std::string& name, const std::string& ext) const
{
    CsvDumpOptions o;
    // Must fit ext, which the caller got from fileKind and thus from this same control.
    o.dumpformat = controls.index(DumpFormat);
    o.basedir = folder;
    o.basename = name;
    o.ext = ext;
    o.selectedGroups = controls.index(GroupsSelect);
    o.selectedRankings = controls.index(RankingsSelect);
    o.selectedRankingRounds = controls.index(RankingRoundsSelect);
    o.selectedPeriods = controls.index(PeriodsSelect);
    // The positions are turned into the actual separators here, at the time of the run, so the
    // dump need not know the order of the lists.
    o.decsep = theTools.getDecSep(controls.index(DecSepSelect));
    o.delim = theTools.getDelim(controls.index(DelimiterSelect));
    o.fieldSep = fldsep();
    // Comes from the program's settings and has no control, so it is not among the choices a
    // competition stores.
    o.upperc = theSettings->upperCaseElements;
    o.addHeader = controls.checked(headerLine);
    o.dumpNames = controls.checked(dumpNames);
    o.dumpOnlyPlayerNames = controls.checked(dumpOnlyPlayerNames);
    o.internalIndices = controls.checked(internalIndices);
    o.listValues = controls.checked(DumpListValues);
    o.extPlayerId = controls.checked(extPlayerID);
    o.extInitRating = controls.checked(extInitRating);
    o.extTitle = controls.checked(extTitle);
    o.extCategory = controls.checked(extCategory);
    o.extTeam = controls.checked(extTeam);
    return o;
}

bool DumpForm::writeFiles(DumpProcessor& p, const std::string& ext)
{
    // Folder and base name are asked of p, not taken from basePath and baseName: the user may have
    // picked others in the destination's dialog, and the form learns of them only after success.
    CsvDump dump(*comp, dumpOptions(p.getLocalPath(), p.getBaseName(), ext));
    // Two different dumpFile calls: the dump's gives the next file, or an empty name when there
    // are no more, and the destination's takes that file over. A refusal ends the loop at once,
    // and runDump then skips finish and stores nothing.
    for (std::string file = dump.dumpFile(); !file.empty(); file = dump.dumpFile())
        if (!p.dumpFile(file))
            return false;
    // Reached only when each file was accepted. Lost letters do not fail the dump: the result is
    // true either way, and runDump goes on to finish.
    warnOfLostLetters(dump.lostLetters(), theSettings->encImpExp, encodinglabels::importExport);
    return true;
}
