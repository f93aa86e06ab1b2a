/*
 * Supplies what the dump dialog's base class needs for the XML, JSON and PHP dump: two static
 * tables, one for the layout of the controls and one for their places in the stored text, plus the
 * overrides for defaults, enabling and writing. The controls hold the whole state; nothing is
 * copied into members here. When files are written, the selections are gathered into an
 * XmlDumpOptions, an XmlDump is built from that and the competition, and the processor dumps the
 * result. The format's index steers the file extension, the group data check box and the dump
 * alike, so its order must agree in all three.
 */
#include "exchange/xmloptionsform.h"

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "reports/dumpprocessor.h"

const std::vector<DumpDialogRow>& XmlOptionsForm::table()
{
    using namespace dialogrows;
    using C = DumpChoices;
    using F = XmlOptionsForm;
    static const char* const kGeneral = "General";
    static const char* const kOptions = "Options";
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run. The format row has an empty label because it shares the line of "Dump to:". Ranking
    // rounds, round histories and player histories take their items from one text table, so an
    // index means the same in all three.
    static const std::vector<DumpDialogRow> rows = {
        // clang-format off
        dumpListRow(kGeneral, F::DumpType, "Dump to:", TXT_DUMPDEST),
        beside(dumpListRow(kGeneral, F::DumpFormat, "", TXT_DUMPFORMAT)),
        dumpListRow(kGeneral, F::GroupsSelect, "Groups:", TXT_GROUPSEL),
        dumpListRow(kGeneral, F::RankingsSelect, "Rankings:", TXT_RANKORDERSEL),
        dumpListRow(kGeneral, F::RankingRoundsSelect, "Ranking rounds:", TXT_RANKROUNDSEL),
        dumpListRow(kGeneral, F::PeriodsSelect, "Period rankings:", TXT_PERIODSEL),
        dumpListRow(kGeneral, F::RoundsSelect, "Round histories:", TXT_RANKROUNDSEL),
        dumpListRow(kGeneral, F::HistoriesSelect, "Player histories:", TXT_RANKROUNDSEL),
        field<C>(kOptions, F::InclCommonData, "Include common data", {}),
        field<C>(kOptions, F::InclGroupData, "Include group data", {}),
        field<C>(kOptions, F::InclPlayerData, "Include player data", {}),
        field<C>(kOptions, F::reportIndividuals, "Report individuals", {}),
        field<C>(kOptions, F::writePlayerXTable, "Generate player crosstable", {}),
        field<C>(kOptions, F::internalIndices, "Use internal indices", {}),
        field<C>(kOptions, F::DumpListValues, "Dump list values", {}),
        // clang-format on
    };
    return rows;
}

// The numbers are places in the text saved with a competition, so they follow neither the dialog's
// order nor the header's. Renumbering an entry would make texts already saved load into the wrong
// controls. Position 12 belongs to no control but keeps its number, so InclPlayerData stays at 13.
const std::vector<StoredPosition>& XmlOptionsForm::positions()
{
    using K = StoredKind;
    using F = XmlOptionsForm;
    static const std::vector<StoredPosition> table = {
        // clang-format off
        { 0, F::GroupsSelect, K::Index },
        { 1, F::RankingRoundsSelect, K::Index },
        { 2, F::PeriodsSelect, K::Index },
        { 3, F::HistoriesSelect, K::Index },
        { 4, F::RoundsSelect, K::Index },
        { 5, F::InclGroupData, K::Check },
        { 6, F::InclCommonData, K::Check },
        { 7, F::writePlayerXTable, K::Check },
        { 8, F::internalIndices, K::Check },
        { 9, F::DumpListValues, K::Check },
        { 10, F::reportIndividuals, K::Check },
        { 11, F::RankingsSelect, K::Index },
        { 12, {}, K::Empty },
        { 13, F::InclPlayerData, K::Check },
        { 14, F::DumpFormat, K::Index },
        { 15, F::DumpType, K::Index },
        { 16, {}, K::Folder },
        { 17, {}, K::Name },
        // clang-format on
    };
    return table;
}

XmlOptionsForm::XmlOptionsForm()
{
    // Comes first because the check box set below has to exist by then. The title label has no row
    // in table() and is added by hand.
    declareControls();
    controls.add(XMLOptionsLbl).text = "XML/JSON report options";
    controls[reportIndividuals].checked = true;
}

// Returns a reference into the competition passed in, so what the caller assigns to it changes
// that competition.
std::string& XmlOptionsForm::storedText(Competition& c) const
{
    return c.xmlFormValues;
}

// Sets the choices only; the check boxes keep the state they have, such as reportIndividuals
// checked by the constructor.
void XmlOptionsForm::setDefaults()
{
    controls[DumpFormat].index = 0; // XML
    controls[DumpType].index = int(DumpDestination::File);
    controls[GroupsSelect].index = 0; // the selected group
    controls[RankingsSelect].index = 3; // all orders
    controls[RankingRoundsSelect].index = 1; // the selected round
    controls[PeriodsSelect].index = 0; // none
    controls[RoundsSelect].index = 0; // none
    controls[HistoriesSelect].index = 1; // the selected round
}

void XmlOptionsForm::enableControls()
{
    // Without a competition the check box is disabled too.
    controls.enable(reportIndividuals, comp && comp->isIndividualsTournament());
    controls.enable(PeriodsSelect, controls.index(RankingRoundsSelect) != 0);
    controls.enable(InclGroupData, controls.index(DumpFormat) == 0);
}

DumpFileKind XmlOptionsForm::fileKind() const
{
    switch (controls.index(DumpFormat)) {
    case 1:
        return { "json", "JSON files|*.json" };
    case 2:
        return { "php", "PHP files|*.php" };
    // Takes index 0 and any index without a case of its own, such as -1 for no selection.
    default:
        return { "xml", "XML files|*.xml" };
    }
}

XmlDumpOptions XmlOptionsForm::dumpOptions(
    const std::string& folder, const std::string& name, const std::string& ext) const
{
    XmlDumpOptions o;
    // The option named DumpType receives the format, not the destination: with JSON chosen it is
    // 1. The destination control is not passed on here.
    o.DumpType = controls.index(DumpFormat);
    o.baseDir = folder;
    o.baseName = name;
    o.ext = ext;
    o.selectedGroups = controls.index(GroupsSelect);
    o.selectedRankings = controls.index(RankingsSelect);
    o.selectedRankingRounds = controls.index(RankingRoundsSelect);
    o.selectedPeriods = controls.index(PeriodsSelect);
    o.selectedRounds = controls.index(RoundsSelect);
    o.selectedHistories = controls.index(HistoriesSelect);
    o.dumpCommonData = controls.checked(InclCommonData);
    o.dumpGroupData = controls.checked(InclGroupData);
    o.dumpPlayers = controls.checked(InclPlayerData);
    o.dumpIndividuals = controls.checked(reportIndividuals);
    o.dumpXTable = controls.checked(writePlayerXTable);
    o.internalIndices = controls.checked(internalIndices);
    o.listValues = controls.checked(DumpListValues);
    return o;
}

// Needs comp to be set, as it is dereferenced unchecked. The controls are read at this moment, and
// the result is whatever dumpFile reports.
bool XmlOptionsForm::writeFiles(DumpProcessor& p, const std::string& ext)
{
    XmlDump dump(*comp, dumpOptions(p.getLocalPath(), p.getBaseName(), ext));
    return p.dumpFile(dump.dumpfile());
}
