// Reading the competition file: a normal load, a template, and the import of
// the settings of another file into this competition.

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/filemessages.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "platform/folders.h"

#include <cerrno>
#include <unordered_map>

namespace {

// The children of Comp that are no options.
enum class CompElement
{
    Count,
    ActGroup,
    Period,
    PeriodIndex,
    Category,
    CategoryIndex,
    GameType,
    Title,
    KFactRule,
    Acceleration,
    Team,
    Venue,
    TeamProhibited,
    CategoryProhibited,
    CountryProhibited,
    ExtOpponent,
    Group,
};

// By lower-case name, so that one lookup finds an element in any letter case.
const std::unordered_map<std::string, CompElement>& compElements()
{
    static const std::unordered_map<std::string, CompElement> elements = [] {
        std::unordered_map<std::string, CompElement> m;
        for (const char* count : { "NrRankOrders", "NrRankLayouts", "NrPeriods", "NrCategories", "NrGameTypes",
                 "NrTitles", "NrKFactRules", "NrAccelerations", "NrTeams", "NrVenues", "NrTeamProhibiteds",
                 "NrCategoryProhibiteds", "NrCountryProhibiteds", "NrExtOpponents", "NrGroups" })
            m.emplace(lowerAscii(count), CompElement::Count);
        const std::pair<const char*, CompElement> named[]
            = { { "ActGroup", CompElement::ActGroup }, { "Period", CompElement::Period },
                  { "PeriodIndex", CompElement::PeriodIndex }, { "Category", CompElement::Category },
                  { "CategoryIndex", CompElement::CategoryIndex }, { "GameType", CompElement::GameType },
                  { "Title", CompElement::Title }, { "KFactRule", CompElement::KFactRule },
                  { "Acceleration", CompElement::Acceleration }, { "Team", CompElement::Team },
                  { "Venue", CompElement::Venue }, { "TeamProhibited", CompElement::TeamProhibited },
                  { "CategoryProhibited", CompElement::CategoryProhibited },
                  { "CountryProhibited", CompElement::CountryProhibited }, { "ExtOpponent", CompElement::ExtOpponent },
                  { "Group", CompElement::Group } };
        for (const auto& [name, kind] : named)
            m.emplace(lowerAscii(name), kind);
        return m;
    }();
    return elements;
}

// Appends a new entry with the next index and reads the record into it (a
// category read sees itself among the categories); then `drop`, asked with
// the entry out of the list, may refuse it (a settings import keeps no
// second record of one name, no second equal pair).
template <class T, class Read, class Drop>
void readInto(Competition::List<T>& list, Read read, Drop drop, std::unique_ptr<T> record)
{
    list.push_back(std::move(record));
    read(*list.back());
    record = std::move(list.back());
    list.pop_back();
    if (!drop(*record))
        list.push_back(std::move(record));
}

} // namespace

// ---------------------------------------------------------------- reading a file

bool Competition::readcomp(const std::string& fname, SaveMode mode)
{
    bool ok = false;
    if (mode == SaveMode::SettingsImport) {
        // The import merges into this competition as it reads; a first read
        // into a competition of its own proves the file whole before anything
        // here changes, and shows what there is to show.
        Competition probe(*this, ReadingShell {});
        ok = probe.readFile(fname, mode, false) && readFile(fname, mode, true);
    } else if (mode == SaveMode::Normal || mode == SaveMode::Template) {
        Competition read(*this, ReadingShell {});
        ok = read.readFile(fname, mode, false);
        if (ok)
            takeFileContents(read);
    }
    // A refused file leaves everything here as it was, repairs included.
    if (ok) {
        warnChecks.checkAll();
        fixMinorScores();
    }
    return ok;
}

bool Competition::readFile(const std::string& fname, SaveMode mode, bool quiet)
{
    // The reader takes a file it cannot open for an empty one, which is no
    // Ovrando file: the user would look for the wrong fault.
    if (const int err = memoryfiles::has(fname) ? 0 : folders::fileReadError(fname)) {
        if (!quiet)
            DialogForm->runError(err == ENOENT ? txt(TXT_FILE_DOES_NOT_EXIST) : fileReadErrorText(fname, err));
        return false;
    }
    FileOptions options = fileOptions();
    if (quiet) {
        options.report = nullptr;
    } else if (options.report) {
        // The protocol's failures are told below, once and with their place.
        options.report = [report = options.report](FileReport kind, const std::string& text) {
            if (kind != FileReport::XmlError)
                report(kind, text);
        };
    }
    try {
        XmlReader x(fname, theSettings->tmpfile, -1, options);
        // The root's start tag is current; its first child must be the header.
        x.scan();
        if (x.scansym != XML_START || !x.isval("Contents")) {
            if (!quiet)
                DialogForm->runError(txt(TXT_NOT_OVRANDO_FILE));
            return false;
        }
        if (!theSettings->checkfileinfo(x, filetype, quiet))
            return false;
        bool complete = false;
        if (x.scansym == XML_START && x.isval("Comp"))
            complete = readcomp2(x, mode);
        else
            x.xmlError();
        // Damage inside an element that Comp still closes is skipped, and the
        // file is read.
        if (!quiet && x.errorLine > 0)
            DialogForm->runError(
                complete ? txt(TXT_XML_ERROR) : formatText(txt(TXT_FILE_DAMAGED), fname, x.errorLine, x.errorColumn));
        return complete;
    } catch (const FileError& e) {
        if (!quiet)
            DialogForm->runError(e.what());
        return false;
    }
}

bool Competition::readcomp2(XmlReader& x, SaveMode mode)
{
    x.scan();
    Compmemo.clear();
    rankseen = accelseen = kfactseen = false;
    deleteCompData(mode);
    if (mode == SaveMode::Normal)
        setLegacyValues();

    OptionContext c = optionContext(mode);
    const auto& own = compElements();
    while (x.scansym == XML_START) {
        if (readOption(*this, x, c)) {
            // The dates further on (birthdays too) are read in the format the
            // file names.
            InputDateFormat = c.inputDateFormat;
            continue;
        }
        const auto it = own.find(lowerAscii(x.scanval));
        if (it == own.end())
            x.skipUntil(std::string(x.scanval), true); // a copy: scanning changes scanval
        else
            readMasterRecord(x, mode, int(it->second));
    }
    const bool complete = x.scansym == XML_END && x.isval("Comp");
    if (complete)
        x.scan();
    else
        x.xmlError();
    addMissingDefaults();
    if (actGroup >= nrgroups())
        actGroup = -1; // a selection that names no group
    if (mode == SaveMode::SettingsImport)
        markChanged();
    else
        markSaved();
    nameKnown = nameKnown || mode == SaveMode::Normal;
    return complete;
}

bool Competition::readCompOption(XmlReader& x, SaveMode mode)
{
    OptionContext c = optionContext(mode);
    const bool taken = readOption(*this, x, c);
    if (taken)
        InputDateFormat = c.inputDateFormat;
    return taken;
}

void Competition::readMasterRecord(XmlReader& x, SaveMode mode, int kind)
{
    const bool import = mode == SaveMode::SettingsImport;
    auto keep = [](const auto&) { return false; };
    switch (CompElement(kind)) {
    case CompElement::Count:
        x.skiptag();
        break;
    case CompElement::ActGroup:
        if (import)
            x.skiptag();
        else
            x.getIntTag(actGroup);
        break;
    case CompElement::PeriodIndex:
    case CompElement::CategoryIndex: {
        int v = -1;
        x.getIntTag(v);
        (CompElement(kind) == CompElement::PeriodIndex ? periodIndex : categoryIndex) = RememberPerCatSelects ? v : -1;
        break;
    }
    case CompElement::Period:
        readInto(
            periods, [&](Period& p) { p.readPeriod(x); },
            [&](const Period& p) { return import && findPeriod(p.name, false) >= 0; },
            std::make_unique<Period>(nrperiods()));
        break;
    case CompElement::Category:
        readInto(
            categories, [&](Category& cat) { cat.readCategory(x, m_categoryOwner); },
            [&](const Category& cat) { return import && findCategory(cat.name, false) >= 0; },
            std::make_unique<Category>(nrcategories()));
        break;
    case CompElement::GameType:
        readInto(
            gameTypes, [&](GameType& g) { g.readGameType(x); },
            [&](const GameType& g) { return import && findGameType(g.name, false) >= 0; },
            std::make_unique<GameType>(nrGameTypes()));
        break;
    case CompElement::Title:
        readInto(
            titles, [&](Title& t) { t.readTitle(x); },
            [&](const Title& t) { return import && findTitle(t.name, false) >= 0; },
            std::make_unique<Title>(nrtitles()));
        break;
    case CompElement::Team:
        readInto(
            teams, [&](Team& t) { t.readTeam(x); },
            [&](const Team& t) { return import && findTeam(t.name, false) >= 0; }, std::make_unique<Team>(nrteams()));
        break;
    case CompElement::Venue:
        readInto(
            venues, [&](Venue& v) { v.readVenue(x); },
            [&](const Venue& v) { return import && findVenue(v.name, false) >= 0; },
            std::make_unique<Venue>(nrVenues()));
        break;
    case CompElement::KFactRule:
        // An import brings its own rules in place of the competition's.
        if (import && !kfactseen)
            deleteKFactors();
        kfactseen = true;
        readInto(
            kfacts, [&](KFact& k) { k.readKFact(x); }, keep, std::make_unique<KFact>(nrKFacts(), kfactor));
        break;
    case CompElement::Acceleration:
        if (import && !accelseen)
            deleteAccelerations();
        accelseen = true;
        readInto(
            accelerations, [&](Acceleration& a) { a.readAcceleration(x); }, keep,
            std::make_unique<Acceleration>(nrAccelerations()));
        break;
    case CompElement::TeamProhibited:
        readInto(
            teamProhibiteds, [&](TeamProhibited& p) { p.readProhibited(x); },
            [&](const TeamProhibited& p) { return import && findTeamProhibited(p) >= 0; },
            std::make_unique<TeamProhibited>(nrTeamProhibiteds()));
        break;
    case CompElement::CategoryProhibited:
        readInto(
            categoryProhibiteds, [&](CategoryProhibited& p) { p.readProhibited(x); },
            [&](const CategoryProhibited& p) { return import && findCategoryProhibited(p) >= 0; },
            std::make_unique<CategoryProhibited>(nrCategoryProhibiteds()));
        break;
    case CompElement::CountryProhibited:
        readInto(
            countryProhibiteds, [&](CountryProhibited& p) { p.readProhibited(x); },
            [&](const CountryProhibited& p) { return !p.valid() || (import && findCountryProhibited(p) >= 0); },
            std::make_unique<CountryProhibited>(nrCountryProhibiteds()));
        break;
    case CompElement::ExtOpponent:
        readInto(
            extOpponents, [&](ExtOpp& e) { e.readExtOpponent(x); }, [&](const ExtOpp&) { return import; },
            std::make_unique<ExtOpp>(nrextopponents(), extScoreType));
        break;
    case CompElement::Group:
        if (import) {
            // An import takes no groups; the first read of the file (into a
            // competition of its own) has read this one whole.
            x.skipUntil(std::string(x.scanval), false);
            break;
        }
        // A few kilobytes of bzip2 can hold a million empty groups.
        if (nrgroups() >= maxGroups)
            throw FileError(limitReadText(x.filename, FileLimit::Groups));
        groups.push_back(std::make_unique<CompGroup>(*this, nrgroups()));
        groups.back()->readgroup(x);
        break;
    }
}

// Every list has at least one entry, as in a new competition.
void Competition::addMissingDefaults()
{
    if (periods.empty())
        addPeriod();
    if (categories.empty())
        addCategory();
    if (titles.empty())
        addDefaultTitle("", 10);
    if (teams.empty())
        addTeam();
    if (venues.empty())
        addVenue();
    if (rankOrders.empty())
        addRankOrder();
    if (rankLayouts.empty())
        addRankLayout();
}

void Competition::setLegacyValues()
{
    // What files from before these options behaved like; a file that has
    // the element overrides it.
    tprFormula = 0;
    tprWePars = 1;
    initRtgForOwnWe = true;
    pairLeftOversHomo = true;
    presenceMult = 0;
    pickOnStrength = false;
    byeScoringAbsences = true;
    byeNotScoringAbsences = true;
    maxPosDifType = 6;
    posDifLimit = 1000;
    posDifLimitType = 0;
    fideMode = false;
    stopWhenOutOfGames = false;
    relaxBeforeBacktrack = true;
}

void Competition::fixMinorScores()
{
    for (auto& g : groups)
        g->fixMinorScores();
}

// ---------------------------------------------------------------- a competition to read into

Competition::Competition(const Competition& model, ReadingShell)
{
    static_cast<CompOptions&>(*this) = model;
    InputDateFormat = model.InputDateFormat;
    maxCatShortNameLength = model.maxCatShortNameLength;
    rankingScores = model.rankingScores;
    valueScores = model.valueScores;
    filename = model.filename;
    nameKnown = model.nameKnown;
    restoreMark(model.changed());
    pict.copyfrom(model.pict);
    Compmemo = model.Compmemo;
    plLayout = model.plLayout;
    plListLayout = model.plListLayout;
    warnChecks.checks = model.warnChecks.checks;
    includeCatBelow = model.includeCatBelow;
    actGroup = model.actGroup;
    periodIndex = model.periodIndex;
    categoryIndex = model.categoryIndex;
    selection = model.selection;
    saveComp = model.saveComp;
    connectChecks();
}

void Competition::takeFileContents(Competition& read)
{
    std::swap(static_cast<CompOptions&>(*this), static_cast<CompOptions&>(read));
    const bool wasChanged = changed();
    restoreMark(read.changed());
    read.restoreMark(wasChanged);
    std::swap(InputDateFormat, read.InputDateFormat);
    std::swap(rankingScores, read.rankingScores);
    std::swap(valueScores, read.valueScores);
    std::swap(nameKnown, read.nameKnown);
    std::swap(pict, read.pict);
    std::swap(Compmemo, read.Compmemo);
    std::swap(plLayout, read.plLayout);
    std::swap(plListLayout, read.plListLayout);
    std::swap(warnChecks.checks, read.warnChecks.checks);
    std::swap(includeCatBelow, read.includeCatBelow);
    std::swap(rankseen, read.rankseen);
    std::swap(accelseen, read.accelseen);
    std::swap(kfactseen, read.kfactseen);
    std::swap(actGroup, read.actGroup);
    std::swap(periodIndex, read.periodIndex);
    std::swap(categoryIndex, read.categoryIndex);
    groups.swap(read.groups);
    extOpponents.swap(read.extOpponents);
    categories.swap(read.categories);
    gameTypes.swap(read.gameTypes);
    titles.swap(read.titles);
    periods.swap(read.periods);
    kfacts.swap(read.kfacts);
    accelerations.swap(read.accelerations);
    teams.swap(read.teams);
    venues.swap(read.venues);
    teamProhibiteds.swap(read.teamProhibiteds);
    categoryProhibiteds.swap(read.categoryProhibiteds);
    countryProhibiteds.swap(read.countryProhibiteds);
    rankLayouts.swap(read.rankLayouts);
    rankOrders.swap(read.rankOrders);
    // The groups and the rank orders refer to their competition.
    for (auto& g : groups)
        g->setComp(*this);
    for (auto& g : read.groups)
        g->setComp(read);
    for (auto& o : rankOrders)
        o->setOwner(this);
    for (auto& o : read.rankOrders)
        o->setOwner(&read);
}
