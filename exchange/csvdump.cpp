/*
 * Drives a plain dump table by table and turns competition data into cell values. The constructor
 * picks a text or workbook writer and opens the dump set; each dumpFile call then advances the
 * shared counter pos, and dumpTable maps a number to the function that writes that table. Those
 * functions ask the choice methods which groups, rounds, orders and periods to cover, and their
 * columns ask the rendering methods for numbers, names or codes. The flags setClosed and failed
 * tell the destructor whether the set still has to be closed.
 */
#include "exchange/csvdump.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/dumpchoices.h"
#include "foundation/tools.h"
#include "records/individual.h"
#include "records/player.h"

#include <exception>

const std::vector<std::string>& CsvDump::tableNames()
{
    // The order must match the cases of dumpTable: the name at index n - 1 belongs to case n, so
    // ".par" is table 1 and "PerRankings" table 17.
    static const std::vector<std::string> names
        = { ".par", "Competition", "Groups", "Players", "Individuals", "Rounds", "Absences", "AbsenceBoards", "Games",
              "Boards", "Titles", "Categories", "Teams", "Periods", "ExtOpps", "Rankings", "PerRankings" };
    return names;
}

CsvDump::CsvDump(Competition& comp, const CsvDumpOptions& options)
    : comp(comp)
    , opt(options)
    , ofs(options.internalIndices ? 0 : 1)
    , separator(options.decsep)
    , hideZeroDivs(comp, false)
{
    if (opt.dumpformat == 2)
        f = std::make_unique<ExcelDumpWriter>();
    else
        f = std::make_unique<CsvDumpWriter>(opt.delim, opt.fieldSep);
    // If this throws, the destructor does not run, but the two guards are finished members by now
    // and still put their settings back.
    f->createDumpSet(opt.basedir.empty() ? opt.basename : opt.basedir + "/" + opt.basename, opt.ext);
}

CsvDump::~CsvDump()
{
    // A workbook not asked for yet is saved now; after a failure nothing
    // more is written.
    if (!setClosed && !failed && std::uncaught_exceptions() == 0) {
        // An exception must not leave a destructor, so an error while closing ends here.
        try {
            f->closeDumpSet();
        } catch (const std::exception&) {
        }
    }
}

std::string CsvDump::dumpFile()
{
    try {
        return nextFile();
    } catch (...) {
        failed = true;
        throw;
    }
}

std::string CsvDump::nextFile()
{
    ++pos;
    if (opt.dumpformat == 2) {
        if (pos != 1)
            return std::string();
        dump();
        // Set before the save, so the destructor does not try again if closeDumpSet throws.
        setClosed = true;
        f->closeDumpSet();
        return f->basename + "." + f->ext;
    }
    if (pos > int(tableNames().size()))
        return std::string();
    dumpTable(pos);
    return f->currentDumpName;
}

void CsvDump::dump()
{
    for (int nr = 1; nr <= int(tableNames().size()); ++nr)
        dumpTable(nr);
}

void CsvDump::dumpTable(int nr)
{
    switch (nr) {
    case 1:
        return dumpPars();
    case 2:
        return dumpComp();
    case 3:
        return dumpGroups();
    case 4:
        return dumpPlayers();
    case 5:
        return dumpIndividuals();
    case 6:
        return dumpRounds();
    case 7:
        return dumpAbsences();
    case 8:
        return dumpAbsBoards();
    case 9:
        return dumpGames();
    case 10:
        return dumpBoards();
    case 11:
        return dumpTitles();
    case 12:
        return dumpCategories();
    case 13:
        return dumpTeams();
    case 14:
        return dumpPeriods();
    case 15:
        return dumpExtOpponents();
    case 16:
        return dumpRankings();
    case 17:
        return dumpPeriodRankings();
    default:
        return;
    }
}

// --- the choices

std::vector<CompGroup*> CsvDump::chosenGroups() const
{
    // The :: is needed: inside the class the bare name finds the member dumpGroups, which writes
    // the Groups table.
    return ::dumpGroups(comp, opt.selectedGroups);
}

std::vector<int> CsvDump::chosenRankOrders() const
{
    return dumpRankOrders(comp, opt.selectedRankings);
}

std::vector<int> CsvDump::chosenRounds(const CompGroup& grp) const
{
    return ::dumpRounds(grp, opt.selectedRankingRounds);
}

std::vector<int> CsvDump::chosenPeriods(const CompGroup& grp, int rd) const
{
    // rd is used as an index unchecked, so it must come from chosenRounds.
    if (opt.selectedPeriods == 1)
        return { grp.rounds[size_t(rd)]->period };
    std::vector<int> all;
    if (opt.selectedPeriods == 2)
        for (int per = 0; per < comp.nrperiods(); ++per)
            all.push_back(per);
    return all;
}

// --- rendering

DumpValue CsvDump::number(int index) const
{
    return index + ofs;
}

DumpValue CsvDump::participant(const Rated& r) const
{
    if (opt.dumpNames)
        return r.displayName();
    return r.index + ofs;
}

DumpValue CsvDump::reference(int index, const std::string& name) const
{
    // dumpOnlyPlayerNames overrides dumpNames here but not in participant. With both set, a
    // reference to index 4 gives 5 (ofs 1) while a player still gives a name.
    if (opt.dumpNames && !opt.dumpOnlyPlayerNames)
        return name;
    return index + ofs;
}

DumpValue CsvDump::listValue(int code, const std::string& text) const
{
    if (opt.listValues)
        return code;
    return text;
}

DumpValue CsvDump::px(Px kind, const Rated* r) const
{
    if (!r)
        return std::string();
    switch (kind) {
    case Px::Participant:
        return participant(*r);
    case Px::Identifier:
        return r->playerId;
    case Px::Rating:
        return r->initrating;
    case Px::Title:
        return reference(r->title, comp.titleName(r->title));
    case Px::Category:
        if (const Player* p = dynamic_cast<const Player*>(r))
            return opt.listValues ? p->catList.shortCats(comp.categoryOwner()) : p->catList.items;
        return std::string();
    case Px::Team:
        // For an individual the team is the player record it belongs to, hence a participant and
        // not a team name.
        if (dynamic_cast<const Individual*>(r))
            return participant(r->pPlayer());
        if (const Player* p = dynamic_cast<const Player*>(r))
            return reference(p->team, comp.teamName(p->team));
        return std::string();
    }
    return std::string();
}

std::string CsvDump::dateText(DateTime d) const
{
    return theTools.DateToString(d, comp.CompDateFormat());
}
