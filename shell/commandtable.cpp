/*
 * Builds the table of the main window's controls: menu items, toolbar buttons, tab buttons and
 * pop-up entries, each a ControlRow with a name, a parent, a caption, a command name with its
 * arguments, and the rules for enabling, showing and checking it. controlTable makes the table on
 * first use through makeTable, in which four add functions append to one shared vector. The report
 * menus are not written out four times: a single item list under printer names is expanded for
 * each destination, with the names changed by renamed. Rows are linked to parents by name alone,
 * and findControl looks them up by name, so names have to be unique and spelled alike everywhere.
 * Commands and rules are only named here, neither run nor evaluated.
 */
#include "shell/commandtable.h"

#include "records/swissengines.h"
#include "reports/reportcontent.h"

#include <array>
#include <map>

namespace {

using R = Rule;

// A row's arguments, each helper setting the members it names.
template <class T> CommandArgs with(T CommandArgs::*member, T value)
{
    // Starts from a default CommandArgs, so members that a helper does not name keep their
    // defaults. T is deduced from the member pointer and from the value, and both must agree
    // exactly: a long passed for an int member does not compile instead of being converted.
    CommandArgs a;
    a.*member = std::move(value);
    return a;
}
// Arguments for CreateReport, the one command that needs destination, content and values together.
// For example report(RD_MAIL, RC_MESSAGE) leaves values empty, for a content that is given no
// parameters here.
CommandArgs report(int destination, int content, std::vector<int> values = {})
{
    CommandArgs a = with(&CommandArgs::values, std::move(values));
    a.destination = destination;
    a.content = content;
    return a;
}
// The default for ask suits rows that state only a mode, such as Importsettings1. SaveAs1 and
// Export1 pass AskName::Always, and the toolbar's SaveButton passes AskName::AsSetting, so the
// same SaveComp command treats the file name differently by row.
CommandArgs saveAs(SaveMode mode, AskName ask = AskName::WhenUnnamed)
{
    CommandArgs a = with(&CommandArgs::saveMode, mode);
    a.askName = ask;
    return a;
}
// Sets the destination alone and leaves content at its default. It serves printComp and
// SwissReport, which are given no content code or values by their rows.
CommandArgs destination(int d)
{
    return with(&CommandArgs::destination, d);
}
CommandArgs fromTemplate()
{
    return with(&CommandArgs::fromTemplate, true);
}
// The tab has two uses: for activateTab it is the page to open, while for showRatingDetails and
// viewPlayerHistory it names the page the command was called from, since several pages offer those
// commands.
CommandArgs tab(int t)
{
    return with(&CommandArgs::tab, t);
}
CommandArgs direction(int dir)
{
    return with(&CommandArgs::direction, dir);
}
// The letter selects what modgame or modAbsence does, and it has a meaning only together with its
// command: 'A' goes to modAbsence, the other letters and the blank to modgame.
CommandArgs key(char k)
{
    return with(&CommandArgs::key, k);
}
// The rows pass 2 to simulate the results of a round and 1 to simulate a whole group's tournament,
// both to simulateResults.
CommandArgs simulation(int sim)
{
    return with(&CommandArgs::simulation, sim);
}
// Lets the four test and verify rows share runTest, with only the engine code telling them apart.
CommandArgs engine(EngineCode code)
{
    return with(&CommandArgs::engine, code);
}
// The number picks a variant within one print command and is counted separately for each: 1 means
// individuals for PrintNameCards but the plain cards for PrintPairingCards.
CommandArgs repno(int n)
{
    return with(&CommandArgs::repno, n);
}
CommandArgs toLastRound()
{
    return with(&CommandArgs::toLastRound, true);
}

// A row without a command: the two empty braces stand for command and args, in the member order of
// ControlRow. The checked rule is fixed to R::Never, as a sub-menu here carries no check mark.
ControlRow submenuRow(
    std::string name, std::string parent, std::string caption, Rule enable = R::Always, Rule visible = R::Always)
{
    return { std::move(name), Place::Menu, std::move(parent), std::move(caption), {}, {}, enable, visible, R::Never };
}

// The initializer is positional, so its order must follow the members of ControlRow. Enable,
// visible and checked are all of type Rule, and swapping two of them would still compile, which
// makes their order in a call worth a second look. With the defaults a row is enabled, visible and
// unchecked.
ControlRow commandRow(std::string name, std::string parent, std::string caption, std::string command,
    CommandArgs args = {}, Rule enable = R::Always, Rule visible = R::Always, Rule checked = R::Never)
{
    return { std::move(name), Place::Menu, std::move(parent), std::move(caption), std::move(command), std::move(args),
        enable, visible, checked };
}

// submenuRow and commandRow mark their rows as Place::Menu; toolbar, tab and pop-up rows are built
// by the same two functions and pass through here to get their real place. A row added without
// this step would count as a menu row.
ControlRow placedRow(Place place, ControlRow row)
{
    row.place = place;
    return row;
}

// A report item as the printer sub-menu holds it: its name begins with "Pr"
// or "pr", which the other destinations replace by their own prefix.
struct ReportItem
{
    // The printer spelling, from which the names for the other destinations are derived. The case
    // of the first letter matters: "Pr" becomes "Rep" in the file menu and "pr" becomes "rep".
    const char* name;
    // Printer name of the sub-menu holding the item, or empty for an item directly below the
    // destination's menu. It goes through the same renaming as name, so it has to match the parent
    // item's name letter for letter.
    const char* parent;
    const char* caption;
    // Also steers which command the row gets in addReportMenus: below 0 gives printComp, RC_SWISS
    // gives SwissReport, and other codes give CreateReport.
    int content; // 0: a sub-menu
    // Parameters of the report, passed on only with CreateReport. The rows of one content differ
    // by them: RC_GAMES takes { 0, 0 } for the game list, { 1, 0 } for the game forms and { 0, 1 }
    // for the games of individuals.
    std::vector<int> values;
    // The same rule is used under all four destinations. Items below a sub-menu often leave it at
    // R::Always and rely on the rule of the sub-menu, as PrGameList does on PrGames.
    Rule enable = R::Always;
};

// The one list behind the four report menus: an item added here appears under each destination. A
// sub-menu stands before the items that name it as parent, and this order is carried into the
// table. The five ranking sub-menus under PrRanking have no items here; rankingMenus lists them
// again by the same names, so a name changed in one place must be changed in the other.
const std::vector<ReportItem>& reportItems()
{
    // Built on the first call and kept, so the loop in addReportMenus walks the same items for
    // each destination without making them again.
    static const std::vector<ReportItem> items = {
        { "PrGames", "", "&Games", 0, {}, R::RoundExists },
        { "PrGameList", "PrGames", "Game list", RC_GAMES, { 0, 0 } },
        { "prGameListGroup", "PrGames", "Game list (group)", RC_GROUP_GAMES, { 0, 0 } },
        { "PrGameForms", "PrGames", "Game forms", RC_GAMES, { 1, 0 } },
        { "PrRanking", "", "&Ranking", 0, {}, R::RoundExists },
        { "PrRankingFull", "PrRanking", "Full", 0, {} },
        { "PrRankingSel", "PrRanking", "Selected period/category", 0, {} },
        { "PrRankingTeam", "PrRanking", "By team", 0, {} },
        { "PrRankingCtry", "PrRanking", "By country", 0, {} },
        { "prRankingCat", "PrRanking", "By category", 0, {} },
        { "PrPlayers", "", "&Players", 0, {}, R::GroupExists },
        { "PrPlayerList", "PrPlayers", "Player list", RC_PLAYERS, { 0 } },
        { "prAvailablePlayers", "PrPlayers", "Available players", RC_AVAILABLE_PLAYERS, {}, R::RoundExists },
        { "PrHistory", "", "&History", 0, {} },
        { "PrHistoryComp", "PrHistory", "&Competition", RC_HISTORY, historyValues(HISTORY_COMPETITION, false) },
        { "PrHistoryGroup", "PrHistory", "&Group", RC_HISTORY, historyValues(HISTORY_GROUP, false), R::GroupExists },
        { "PrHistoryPlayer", "PrHistory", "&Player", RC_HISTORY, historyValues(HISTORY_PLAYER, false),
            R::PlayerSelected },
        { "PrAllRounds", "PrHistory", "All rounds", RC_ALL_ROUNDS, { 1 } },
        { "PrGameFile", "", "Game &File", 0, {}, R::RoundExists },
        { "prStandardGameFile", "PrGameFile", "Standard", RC_GAME_FILE, { 0 } },
        { "prFloatGameFile", "PrGameFile", "With floats", RC_GAME_FILE, { 1 }, R::SwissRound },
        { "PrProgress", "", "Progress", 0, {}, R::RoundExists },
        { "PrProgressScrPlayer", "PrProgress", "Score by player number", RC_PROGRESS, { 1, 1 } },
        { "PrProgressScrName", "PrProgress", "Score by name", RC_PROGRESS, { 2, 1 } },
        { "PrProgressScrPos", "PrProgress", "Score by position", RC_PROGRESS, { 3, 1 } },
        { "PrProgressRankPlayer", "PrProgress", "Ranking by player number", RC_PROGRESS, { 1, 0 } },
        { "PrProgressRankName", "PrProgress", "Ranking by name", RC_PROGRESS, { 2, 0 } },
        { "PrProgressRankPos", "PrProgress", "Ranking by position", RC_PROGRESS, { 3, 0 } },
        { "PrCrossTable", "", "Cr&osstable", 0, {}, R::RoundExists },
        { "PrCrossTablePlayer", "PrCrossTable", "&By player number", RC_CROSSTABLE, { 1 } },
        { "PrCrossTableName", "PrCrossTable", "By &name", RC_CROSSTABLE, { 2 } },
        { "PrCrossTablePos", "PrCrossTable", "By &position", RC_CROSSTABLE, { 3 } },
        { "PrExpectancy", "", "E&xpectancy", 0, {}, R::RoundExists },
        { "PrExpectancyScr", "PrExpectancy", "Score by player", RC_EXPECTANCY, { 2 } },
        { "PrExpectancyRat", "PrExpectancy", "Rating by player", RC_EXPECTANCY, { 1 } },
        { "PrExpectancyByRoundScr", "PrExpectancy", "Score by round", RC_ROUND_EXPECTANCY, { 2 }, R::NotAmsterdams },
        { "PrExpectancyByRoundRat", "PrExpectancy", "Rating by round", RC_ROUND_EXPECTANCY, { 1 }, R::NotAmsterdams },
        { "PrBergertables1", "", "Berger tables", 0, {} },
        { "PrRoundrobin1", "PrBergertables1", "Round robin", RC_BERGER, { 1 }, R::RobinGroup },
        { "PrAmsterdams1", "PrBergertables1", "Amsterdams", RC_BERGER, { 0 }, R::AmsterdamsGroup },
        { "PrEmptyRoundRobin1", "PrBergertables1", "Empty Round robin", RC_BERGER, { 2 } },
        { "PrAmstPools", "PrBergertables1", "Pools", RC_POOLS, {}, R::AmsterdamsRound },
        { "PrColorChart", "", "Color chart", 0, {}, R::RoundExists },
        { "PrDueColChart", "PrColorChart", "Due colors", RC_COLOR_CHART, { 0, 4 } },
        { "PrPlayedColChart", "PrColorChart", "Played games", RC_COLOR_CHART, { 1, 3 } },
        // The value of the Swiss report is the competition's fullSwissRep,
        // read when it is made.
        { "PrSwiss", "PrColorChart", "Swiss report", RC_SWISS, {}, R::SwissRound },
        { "PrStats", "PrColorChart", "&Statistics", RC_STATISTICS, {} },
        { "PrIndividual", "", "&Individual", 0, {}, R::IndividualsTournament },
        { "PrIndPlayers", "PrIndividual", "Players", RC_PLAYERS, { 1 } },
        { "PrIndGames", "PrIndividual", "Games", RC_GAMES, { 0, 1 } },
        { "PrIndHistory", "PrIndividual", "History", RC_HISTORY, historyValues(HISTORY_GROUP, true) },
        { "PrIndRatings", "PrIndividual", "Ratings", RC_INDIVIDUAL_RATINGS, {} },
        { "PrIndScores", "PrIndividual", "Scores", RC_INDIVIDUAL_SCORES, {} },
        { "PrAggregated", "", "Aggregated", 0, {}, R::GroupExists },
        { "PrAggTeam", "PrAggregated", "By team", RC_AGG_RANKING, { 0 } },
        { "PrAggCountry", "PrAggregated", "By country", RC_AGG_RANKING, { 1 } },
        // Content -1: the visible tab's list (printComp).
        { "PrSelectedTab", "PrAggregated", "Selected &tab", -1, {}, R::ListTab },
        { "PrPGN", "", "PGN template", 0, {} },
        { "PrPGNComp", "PrPGN", "Competition", RC_PGN, pgnValues(PGN_COMPETITION) },
        { "PrPGNGroup", "PrPGN", "Group", RC_PGN, pgnValues(PGN_GROUP), R::GroupExists },
        { "PrPGNRound", "PrPGN", "Round", RC_PGN, pgnValues(PGN_ROUND), R::RoundExists },
    };
    return items;
}

// The four destination sub-menus with the prefixes of their items.
struct Destination
{
    // The RD_ code that goes into the arguments of the generated rows, and that renamed compares
    // to find the file menu.
    int code;
    // Name of the destination's own sub-menu, which is also the parent of the items whose printer
    // parent is empty.
    const char* menu;
    const char* caption;
    // Replaces a leading "Pr"; lower replaces a leading "pr". For the printer both equal what they
    // replace, so the names come out unchanged.
    const char* upper;
    const char* lower;
};
// Besides being looped over, this array is indexed by reportItemName, so the position of a row
// matters too. A caller that passes an RD_ code there gets the right row only while the rows stand
// in the order of those codes.
constexpr Destination destinations[] = {
    { RD_PRINTER, "ReportToPrinter", "To &printer", "Pr", "pr" },
    { RD_FILE, "ReportToFile", "To &file", "Rep", "rep" },
    // The e-mail items are all "Mail": the report batches know them by name.
    { RD_MAIL, "ReportToEMail", "To &e-mail", "Mail", "Mail" },
    { RD_SCREEN, "ReportToScreen", "To &screen", "View", "View" },
};

// The file menu's items whose names differ from their printer namesakes'
// in letter case too, beyond the prefix (the names the language files give
// them).
const std::map<std::string, std::string, std::less<>> kFileItemNames = {
    { "PrAllRounds", "repAllRounds" },
    { "PrRoundrobin1", "RepRoundRobin1" },
    { "prAvailablePlayers", "RepAvailablePlayers" },
};

// Turns a printer name into the name of the same item under destination d. For the file menu
// "PrSwiss" becomes "RepSwiss", "prRankingCat" becomes "repRankingCat" and "PrRoundrobin1" becomes
// "RepRoundRobin1" from the map; for the screen the first two become "ViewSwiss" and
// "ViewRankingCat". A name that is not empty needs at least its two prefix letters, since they are
// cut off unseen.
std::string renamed(const std::string& printerName, const Destination& d)
{
    // An empty name is the parent of a top-level item, so it yields the destination's sub-menu,
    // for instance "ReportToFile". This test must come first because the code below reads the
    // first character and cuts two.
    if (printerName.empty())
        return d.menu;
    // The exceptions hold for the file menu only and must be looked up before the prefix rule,
    // which would give "RepAllRounds" where the map has "repAllRounds". Lookups by name
    // distinguish upper and lower case, so that difference would make the item impossible to find.
    if (d.code == RD_FILE)
        if (const auto it = kFileItemNames.find(printerName); it != kFileItemNames.end())
            return it->second;
    // Only the first letter is tested: 'P' takes the upper prefix, anything else the lower one.
    // The rest of the name is kept as it is, including a closing digit as in "PrBergertables1".
    return std::string(printerName[0] == 'P' ? d.upper : d.lower) + printerName.substr(2);
}

// Fills Reports1 in two steps: first the shared items once for each destination, then the rows
// that belong to one destination or to none. The rows of the second step have fixed names that
// must not meet a generated one: a new item "PrComp" in reportItems, for example, would become
// "MailComp" and clash with the competition file row below.
void addReportMenus(std::vector<ControlRow>& rows)
{
    for (const Destination& d : destinations) {
        // The destination's sub-menu goes in before its items, which refer to it by name.
        rows.push_back(submenuRow(d.menu, "Reports1", d.caption));
        for (const ReportItem& it : reportItems()) {
            const std::string name = renamed(it.name, d);
            // The parent is renamed for the same destination as the item. "PrGameList" with parent
            // "PrGames" thus becomes "RepGameList" below "RepGames", and each destination gets a
            // closed tree of its own.
            const std::string parent = renamed(it.parent, d);
            // A content of 0 is a sub-menu, so a report code handled here must not be 0, and a
            // negative code would be taken for the visible tab's list.
            if (it.content == 0) {
                rows.push_back(submenuRow(name, parent, it.caption, it.enable));
            } else if (it.content < 0) {
                rows.push_back(commandRow(name, parent, it.caption, "printComp", destination(d.code), it.enable));
            } else if (it.content == RC_SWISS) {
                // Has a command of its own and passes the destination only, because the report's
                // parameter is not known while the table is built.
                rows.push_back(commandRow(name, parent, it.caption, "SwissReport", destination(d.code), it.enable));
            } else {
                // For the item "PrCrossTableName" and the file destination this gives the command
                // CreateReport with RD_FILE, RC_CROSSTABLE and the values { 2 }.
                rows.push_back(commandRow(
                    name, parent, it.caption, "CreateReport", report(d.code, it.content, it.values), it.enable));
            }
        }
    }
    // From here to the pairing cards the rows exist for the printer alone. They keep their "Pr"
    // names but have no counterparts in the other menus, so a name that reportItemName derives
    // from one of them for another destination is not in the table.
    rows.push_back(commandRow("PrBarcodeForms", "ReportToPrinter", "Barcode game forms", "PrintBarCodeForms"));
    rows.push_back(commandRow("PrResultForms", "ReportToPrinter", "Result forms", "PrintResultForms"));
    rows.push_back(
        commandRow("PrBarCodeResultChart", "ReportToPrinter", "Barcode result chart", "PrintBarCodeResultChart"));
    rows.push_back(submenuRow("prNameCards", "ReportToPrinter", "Name cards"));
    // The three card rows differ in number and rule: 0 needs a group, 1 a group of individuals and
    // 2 a selected player.
    rows.push_back(
        commandRow("prNameCardsGroup", "prNameCards", "Players in group", "PrintNameCards", repno(0), R::GroupExists));
    rows.push_back(commandRow(
        "prNameCardsInd", "prNameCards", "Individuals in group", "PrintNameCards", repno(1), R::IndividualsGroup));
    rows.push_back(commandRow(
        "prNameCardsSelPl", "prNameCards", "Selected player", "PrintNameCards", repno(2), R::PlayerSelected));
    rows.push_back(commandRow("PrPairingCards", "ReportToPrinter", "Pairing cards", "PrintPairingCards", repno(1)));
    rows.push_back(
        commandRow("PrPairingCardsAS", "ReportToPrinter", "Pairing cards (alternate)", "PrintPairingCards", repno(2)));
    // These two contents are offered for e-mail only. They use the same CreateReport command as
    // the generated rows, with empty values.
    rows.push_back(commandRow(
        "MailComp", "ReportToEMail", "Competition file", "CreateReport", report(RD_MAIL, RC_COMPETITION_FILE)));
    rows.push_back(commandRow("MailMessage", "ReportToEMail", "Message", "CreateReport", report(RD_MAIL, RC_MESSAGE)));
    rows.push_back(commandRow("ViewLast", "ReportToScreen", "View last", "ViewLast"));
    // The remaining rows hang directly on Reports1, beside the four destination sub-menus, and
    // carry no destination.
    rows.push_back(commandRow("GenerateMultiple", "Reports1", "Multiple documents", "GenerateMultiple"));
    rows.push_back(commandRow("Generatewebsite", "Reports1", "Generate website", "GenerateWebsite"));
    rows.push_back(
        commandRow("mnResultSubmission", "Reports1", "Result submission", "CreateSubmission", {}, R::GroupExists));
    rows.push_back(commandRow("XMLdump1", "Reports1", "&XML/JSON dump", "ReportXmlDump"));
    rows.push_back(commandRow("PlainDataDump1", "Reports1", "Plain data dump", "ReportPlainDataDump"));
}

// Adds the menu bar and what lies below it in three parts: the eight top-level menus with the
// items of File to Base data, then the report menus, then Tools and Help. The eight menus come
// first, in the order of the bar, so the later parts can name Reports1, Tools1 and Help1 as
// parents already in the table. Rows of one parent stand in the order of their captions in the
// menu, so a new row belongs where its entry should appear.
void addMainMenu(std::vector<ControlRow>& rows)
{
    const std::vector<ControlRow> top = {
        submenuRow("File1", "MainMenu", "&File"),
        submenuRow("Edit", "MainMenu", "&Edit"),
        submenuRow("View1", "MainMenu", "&View"),
        submenuRow("Basedata1", "MainMenu", "&Base data"),
        submenuRow("Reports1", "MainMenu", "Report&s"),
        submenuRow("Tools1", "MainMenu", "&Tools"),
        submenuRow("MenuCompetition", "MainMenu", "&Competition", R::Always, R::OneCompOff),
        submenuRow("Help1", "MainMenu", "&Help"),
        // File
        submenuRow("New1", "File1", "&New ..."),
        commandRow("BlankCompetition1", "New1", "Blank competition", "NewComp"),
        commandRow("CompetitionFromTemplate1", "New1", "Competition from template", "OpenComp", fromTemplate()),
        commandRow("Load1", "File1", "&Open", "OpenComp", {}),
        commandRow("Save1", "File1", "&Save", "SaveComp", {}),
        commandRow("SaveAs1", "File1", "Save &As", "SaveComp", saveAs(SaveMode::Normal, AskName::Always)),
        commandRow("Saveall1", "File1", "Save all", "SaveAllDirty", {}, R::SaveAll, R::OneCompOff),
        commandRow("Close1", "File1", "&Close", "CloseComp", {}, R::Always, R::OneCompOff),
        submenuRow("ImportExportMenu", "File1", "Import/Export"),
        commandRow("Export1", "ImportExportMenu", "&Export", "SaveComp", saveAs(SaveMode::Export, AskName::Always)),
        commandRow("Importsettings1", "ImportExportMenu", "&Import settings", "importComp",
            saveAs(SaveMode::SettingsImport), R::ImportSettings),
        commandRow("ImportPlayerData", "ImportExportMenu", "Import player data", "ImportPlayersFromFile"),
        commandRow("AppendPlayerData", "ImportExportMenu", "Import additional player data", "AppendPlayersFromFile"),
        commandRow("ImportIndividualData", "ImportExportMenu", "Import individual data", "ImportIndividualsFromFile",
            {}, R::IndividualsTournament),
        commandRow("mmExcelExch", "ImportExportMenu", "Excel exchange", "ExcelExch", {}, R::CanUseBarcodes),
        commandRow("Exit1", "File1", "E&xit", "Exit"),
        // Edit
        commandRow("Copylist1", "Edit", "&Copy list", "copyTabToClipbrd"),
        // View
        commandRow("Competition1", "View1", "&Competition", "activateTab", tab(TAB_COMPETITION)),
        commandRow("Groups1", "View1", "Gr&oups", "activateTab", tab(TAB_GROUPS)),
        commandRow("Players1", "View1", "&Players", "activateTab", tab(TAB_PLAYERS)),
        commandRow("Rounds1", "View1", "Roun&ds", "activateTab", tab(TAB_ROUNDS)),
        commandRow("Absences1", "View1", "&Absences", "activateTab", tab(TAB_ABSENCES)),
        commandRow("Games1", "View1", "&Games", "activateTab", tab(TAB_GAMES)),
        commandRow("Ranking1", "View1", "&Ranking", "activateTab", tab(TAB_RANKING)),
        commandRow("History1", "View1", "&History", "activateTab", tab(TAB_HISTORY)),
        commandRow("Diagram1", "View1", "Diagram", "showDiagram", {}, R::RoundExists),
        commandRow("listAdjournedGames", "View1", "Adjourned games", "ListAdjourned", {}, R::RoundExists),
        commandRow("listNotCompletedGames", "View1", "Not completed games", "ListNotCompleted", {}, R::RoundExists),
        commandRow("listUnratedGames", "View1", "Not rated games", "ListUnrated", {}, R::GroupExists),
        commandRow("listNotSubmittedGames", "View1", "Not submitted games", "ListNotSubmitted", {}, R::GroupExists),
        // Base data
        commandRow("Teams1", "Basedata1", "Teams", "editTeams"),
        commandRow("Categories1", "Basedata1", "Categories", "editCategories"),
        commandRow("Titles1", "Basedata1", "Titles", "editTitles"),
        commandRow("Periods1", "Basedata1", "Periods", "editPeriods"),
        commandRow("Venues1", "Basedata1", "Venues", "editVenues"),
        commandRow("GameTypes1", "Basedata1", "Game types", "editGameTypes"),
        commandRow("Externopponents1", "Basedata1", "Extern opponents", "showExtOppForm"),
        commandRow("Prohibitedpairings1", "Basedata1", "Prohibited pairings", "showProhibited", {}, R::GroupExists),
        commandRow("mnAcceleration", "Basedata1", "Acceleration", "editAccelerations"),
        commandRow("RatingRules1", "Basedata1", "Rating rules", "editRatingRules"),
    };
    // Must come before addReportMenus if Reports1 is to stand ahead of the rows that name it. The
    // rows are copied, as the local list is const.
    rows.insert(rows.end(), top.begin(), top.end());
    addReportMenus(rows);
    // The sorting rows all run sortMenu without arguments and differ only in name, parent and
    // caption, so look at how that command tells them apart before renaming one. In the Extra menu
    // the sub-menu itself carries the rule R::ExtraTools as its visible rule, and the simulation
    // and test commands repeat it. The mmSplash row is never visible but is still in the table, so
    // findControl returns it.
    const std::vector<ControlRow> tools = {
        commandRow("GenGames1", "Tools1", "Generate &games", "GenerateGames", {}, R::GenerateGames),
        submenuRow("Rearrange", "Tools1", "Re&arrange", R::GroupExists),
        submenuRow("RearrangePlayers", "Rearrange", "Players", R::GroupExists),
        commandRow("ShufflePlayers1", "RearrangePlayers", "&Shuffle players", "shufflePlayers"),
        commandRow("SortPlayersOnName", "RearrangePlayers", "Sort on &name", "sortMenu"),
        commandRow("SortPlayersOnTitle", "RearrangePlayers", "Sort on title/rating", "sortMenu"),
        commandRow("SortPlayersOnRating", "RearrangePlayers", "Sort on &rating", "sortMenu"),
        commandRow("SortPlayersOnRanking", "RearrangePlayers", "Sort on ran&king", "sortMenu"),
        submenuRow("RearrangeAbsences", "Rearrange", "Absences", R::RoundExists),
        commandRow("SortAbsencesByRank", "RearrangeAbsences", "By rank", "sortMenu"),
        commandRow("SortAbsencesByName", "RearrangeAbsences", "By name", "sortMenu"),
        commandRow("SortAbsencesByPlayerNr", "RearrangeAbsences", "By player number", "sortMenu"),
        commandRow("SortAbsencesByReason", "RearrangeAbsences", "By reason", "sortMenu"),
        submenuRow("RearrangeGames", "Rearrange", "Games", R::RoundExists),
        commandRow("SortGamesByRank", "RearrangeGames", "By rank", "sortMenu"),
        commandRow("SortGamesByGameType", "RearrangeGames", "By game type", "sortMenu"),
        commandRow("SortGamesByWhiteName", "RearrangeGames", "By white player", "sortMenu"),
        commandRow("SortGamesByBlackName", "RearrangeGames", "By black player", "sortMenu"),
        submenuRow("Grouptools1", "Tools1", "Group tools"),
        commandRow("MovePlayer1", "Grouptools1", "Copy/move players", "movePlayer", {}, R::HasGroups),
        commandRow("mmPairingNrs", "Grouptools1", "Edit pairing numbers", "editPairingNumbers", {}, R::PairingNumbers),
        commandRow(
            "Modifyallratings1", "Grouptools1", "Modify all ratings in group", "modifyAllRatings", {}, R::GroupExists),
        commandRow("ClearByeInformation1", "Grouptools1", "Clear pairing alloc bye info", "clearByeInfo"),
        commandRow(
            "GenerateRatings", "Grouptools1", "Generate ratings", "CalculateRatings", {}, R::IndividualsTournament),
        commandRow("CopyTPRtoRating", "Grouptools1", "Copy TPR to initial rating", "copyTPRtoRtg", {}, R::RoundExists),
        commandRow("CopyActualToRating", "Grouptools1", "Copy actual rating to initial rating", "copyActualtoRtg", {},
            R::RoundExists),
        commandRow("ExchInitAndAltRtg", "Grouptools1", "Exchange initial and alt. rating", "ExchInitAltRtg", {},
            R::GroupExists),
        commandRow("ImportPGN", "Grouptools1", "Import PGN", "importPGNFile"),
        commandRow("ResetGameIDs1", "Grouptools1", "Reset game ID's", "ResetGameIDs"),
        submenuRow("Roundtools1", "Tools1", "Round tools"),
        commandRow("CopyAbsences1", "Roundtools1", "&Copy absences from prev round", "copyAbsences", {},
            R::CopyAbsencesFromPrevious),
        commandRow("mnQuickAbsEntry", "Roundtools1", "Quick absence entry", "doQuickAbsEntry", {}, R::RoundCan3),
        commandRow("GenRRrounds1", "Roundtools1", "Ge&nerate Round robin rounds", "addRobinRounds", {}, R::RobinGroup),
        commandRow(
            "GenKeizerFinal1", "Roundtools1", "Generate final &Keizer round", "addKeizerFinal", {}, R::KeizerGroup),
        commandRow("mmGenerateScheveningen", "Roundtools1", "Generate Scheveningen", "generateScheveningen", {},
            R::MinorRound, R::ScheveningenSize),
        commandRow("RemoveGames1", "Roundtools1", "&Remove free games", "removeGenerated", {}, R::RoundCan2),
        commandRow("OptimizeColors1", "Roundtools1", "Optimize colors", "optimizeColors", {}, R::RoundCan5),
        commandRow("ExplainPairing1", "Roundtools1", "Explain pairing", "explainPairing", {}, R::ExplainPairing),
        commandRow("ExchangePlayerPairings", "Roundtools1", "Exchange players in pairing", "exchangePairings", {},
            R::ExchangePairings),
        commandRow("ClearResults1", "Roundtools1", "Clear results", "clearResults", {}, R::RoundExists),
        commandRow("Resetround1", "Roundtools1", "Re&set round", "resetRound", {}, R::RoundCan2),
        commandRow("mnQuickRREntry", "Roundtools1", "Quick Round Robin entry", "doRoundRobinEntry", {}, R::GridEntry),
        commandRow("BarCodeResults", "Roundtools1", "Enter barcode results", "getBarCodeResults"),
        submenuRow("ExtraTools", "Tools1", "Extra", R::Always, R::ExtraTools),
        submenuRow("Simulatetest1", "ExtraTools", "Simulate/test"),
        commandRow("SimulateResults1", "Simulatetest1", "Generate results (simulation)", "simulateResults",
            simulation(2), R::ExtraToolsRound, R::ExtraTools),
        commandRow("SimulateTournament1", "Simulatetest1", "Simulate tournament (group)", "simulateResults",
            simulation(1), R::ExtraToolsGroup, R::ExtraTools),
        commandRow("Runtest1", "Simulatetest1", "Run test against JaVaFo", "runTest", engine(ENGINE_CODE_SIMULATION),
            R::ExtraToolsDutch, R::ExtraTools),
        commandRow("RunVerifyNative", "Simulatetest1", "Run verify against Ovrando", "runTest",
            engine(ENGINE_CODE_NATIVE), R::ExtraToolsDutch, R::ExtraTools),
        commandRow("RunverifyJavafo", "Simulatetest1", "Run verify against JaVaFo", "runTest",
            engine(ENGINE_CODE_JAVAFO2), R::ExtraToolsDutch, R::ExtraTools),
        commandRow("RunVerifySelected", "Simulatetest1", "Run verify against selected", "runTest",
            engine(ENGINE_CODE_CURRENT), R::ExtraToolsGroup, R::ExtraTools),
        commandRow("Mastermind1", "ExtraTools", "Brain game", "showBrainGame"),
        commandRow("mmResetQuestions", "Tools1", "Reset questions", "resetQuestions"),
        commandRow("mmSearchJava", "Tools1", "Search Java", "SearchJava"),
        commandRow("Resetlogfile1", "Tools1", "Reset log file", "ResetLogFile"),
        commandRow("Saveconfigas1", "Tools1", "Save &config as", "saveConfigAs"),
        commandRow("CheckForUpdates1", "Tools1", "Check for updates", "checkForUpdates"),
        commandRow("mmAdvancedSettings", "Tools1", "Advanced settings", "runAdvancedSettings", {}, R::ExpertMode,
            R::ExpertMode),
        commandRow("Preferences1", "Tools1", "&Preferences", "editSettings"),
        // Help
        commandRow("HelpTopics1", "Help1", "&Help topics", "help"),
        commandRow("Didyouknow1", "Help1", "&Did you know", "showTips"),
        commandRow("mmSplash", "Help1", "Splash", "showSplash", {}, R::Always, R::Never),
        commandRow("About1", "Help1", "&About", "about"),
    };
    rows.insert(rows.end(), tools.begin(), tools.end());
}

// Nearly all buttons repeat a menu command under a name of their own, because findControl needs
// one name per row. Print, Report and E-mail are one command, printComp, with three destinations,
// and are enabled by R::ListTab, just as the "Selected tab" items of the report menus are.
void addToolbar(std::vector<ControlRow>& rows)
{
    const Place t = Place::Toolbar;
    rows.push_back(placedRow(t, commandRow("NewButton", "MainToolbar", "New", "NewComp")));
    rows.push_back(placedRow(t, commandRow("OpenButton", "MainToolbar", "Open", "OpenComp", {})));
    // Runs SaveComp like the menu's Save1, but with AskName::AsSetting, whereas Save1 passes
    // default arguments. A change to one of the two rows does not carry over to the other.
    rows.push_back(placedRow(
        t, commandRow("SaveButton", "MainToolbar", "Save", "SaveComp", saveAs(SaveMode::Normal, AskName::AsSetting))));
    rows.push_back(
        placedRow(t, commandRow("CopyButton", "MainToolbar", "Copy list", "copyTabToClipbrd", {}, R::ListTab)));
    rows.push_back(placedRow(
        t, commandRow("PrintButton", "MainToolbar", "Print", "printComp", destination(RD_PRINTER), R::ListTab)));
    rows.push_back(placedRow(
        t, commandRow("ReportButton", "MainToolbar", "Report", "printComp", destination(RD_FILE), R::ListTab)));
    rows.push_back(placedRow(
        t, commandRow("eMailButton", "MainToolbar", "E-mail", "printComp", destination(RD_MAIL), R::ListTab)));
    rows.push_back(placedRow(t, commandRow("WebButton", "MainToolbar", "Website", "GenerateWebsite")));
    rows.push_back(placedRow(t, commandRow("OptionsButton", "MainToolbar", "Options", "editSettings")));
    rows.push_back(placedRow(t, commandRow("HelpButton", "MainToolbar", "Help", "help")));
}

// Lists the buttons in a local array and turns each entry into a row with Place::TabButton.
// Buttons that appear on several pages, such as those for the previous and next group, are entered
// once per page under different names (leftpl, leftrd), since the name is the key and the parent
// is the page.
void addTabButtons(std::vector<ControlRow>& rows)
{
    struct B
    {
        const char* name;
        // Name of the page, used as the row's parent. It must be spelled as in tabNames:
        // "PlayersTab", not the caption "Players".
        const char* tab;
        const char* caption;
        const char* command;
        // Has no default, so each entry writes {} when the command needs no arguments; leaving it
        // out would shift the rule into this position.
        CommandArgs args;
        Rule enable;
        // Left out in nearly all entries. Only SimulBtn sets it, to appear just when R::ExtraTools
        // holds.
        Rule visible = R::Always;
    };
    // Move, previous and next buttons pass their direction: -1 up or back,
    // +1 down or on.
    const B buttons[] = {
        { "AddGroupBtn", "GroupsTab", "Add group", "addgroup", {}, R::CanAddGroup },
        { "EditGroupBtn", "GroupsTab", "Edit group", "changegroup", {}, R::ActiveGroup },
        { "RemGroupBtn", "GroupsTab", "Remove group", "remgroup", {}, R::ActiveGroup },
        { "MUGrpBtn", "GroupsTab", "Move up", "swapGroups", direction(-1), R::ActiveGroupNotFirst },
        { "MDGrpBtn", "GroupsTab", "Move down", "swapGroups", direction(1), R::ActiveGroupNotLast },
        { "leftpl", "PlayersTab", "Previous group", "previousGroup", {}, R::GroupNotFirst },
        { "rightpl", "PlayersTab", "Next group", "nextGroup", {}, R::GroupNotLast },
        { "AddPlayerBtn", "PlayersTab", "Add player", "addplayer", {}, R::CanAddPlayer },
        { "EditPlayerBtn", "PlayersTab", "Edit player", "changeplayer", {}, R::ActivePlayer },
        { "RemPlayerBtn", "PlayersTab", "Remove player", "remplayer", {}, R::CanRemovePlayer },
        { "MUPlayerBtn", "PlayersTab", "Move up", "swapPlayers", direction(-1), R::ActivePlayerNotFirst },
        { "MDPlayerBtn", "PlayersTab", "Move down", "swapPlayers", direction(1), R::ActivePlayerNotLast },
        { "TitleBtn", "PlayersTab", "Titles", "editTitles", {}, R::Always },
        { "PairingNrBtn", "PlayersTab", "Pairing nr", "editPairingNumbers", {}, R::PairingNumbers },
        { "CategoryBtn", "PlayersTab", "Categories", "editCategories", {}, R::Always },
        { "TeamBtn", "PlayersTab", "Teams", "editTeams", {}, R::Always },
        { "RatingRulesBtn", "PlayersTab", "Rating rules", "editRatingRules", {}, R::Always },
        { "leftrd", "RoundsTab", "Previous group", "previousGroup", {}, R::GroupNotFirst },
        { "rightrd", "RoundsTab", "Next group", "nextGroup", {}, R::GroupNotLast },
        { "AddRoundBtn", "RoundsTab", "Add round", "addround", {}, R::CanAddRound },
        { "EditRoundBtn", "RoundsTab", "Edit round", "changeround", {}, R::ActiveRound },
        { "RemRoundBtn", "RoundsTab", "Remove round", "remround", {}, R::ActiveRound },
        { "MURoundBtn", "RoundsTab", "Move up", "swapRounds", direction(-1), R::ActiveRoundNotFirst },
        { "MDRoundBtn", "RoundsTab", "Move down", "swapRounds", direction(1), R::ActiveRoundNotLast },
        { "PeriodBtn", "RoundsTab", "Periods", "editPeriods", {}, R::Always },
        { "AccelerationBtn", "RoundsTab", "Acceleration", "editAccelerations", {}, R::Always },
        { "leftabs", "AbsencesTab", "Previous round", "previousRound", {}, R::RoundNotFirst },
        { "rightabs", "AbsencesTab", "Next round", "nextRound", {}, R::NextRound },
        { "AddAbsenceBtn", "AbsencesTab", "Add absence", "addabsence", {}, R::RoundCan9 },
        { "QuickAbsEditBtn", "AbsencesTab", "Quick edit", "doQuickAbsEntry", {}, R::RoundCan3 },
        { "EditAbsenceBtn", "AbsencesTab", "Edit absence", "changeabsence", {}, R::ActiveAbsence },
        { "RemAbsenceBtn", "AbsencesTab", "Remove absence", "remabsence", {}, R::CanRemoveAbsence },
        { "MUAbsBtn", "AbsencesTab", "Move up", "swapAbsences", direction(-1), R::ActiveAbsenceNotFirst },
        { "MDAbsBtn", "AbsencesTab", "Move down", "swapAbsences", direction(1), R::ActiveAbsenceNotLast },
        { "leftgm", "GamesTab", "Previous round", "previousRound", {}, R::RoundNotFirst },
        { "rightgm", "GamesTab", "Next round", "nextRound", {}, R::NextRound },
        { "AddGameBtn", "GamesTab", "Add game", "addgame", {}, R::RoundCan9 },
        { "EditGameBtn", "GamesTab", "Edit game", "changegame", {}, R::ActiveGame },
        { "RemGameBtn", "GamesTab", "Remove game", "remgame", {}, R::CanRemoveGame },
        { "MUGameBtn", "GamesTab", "Move up", "swapGames", direction(-1), R::ActiveGameNotFirst },
        { "MDGameBtn", "GamesTab", "Move down", "swapGames", direction(1), R::ActiveGameNotLast },
        { "GenGamesBtn", "GamesTab", "Generate games", "GenerateGames", {}, R::GenerateGames },
        { "SimulBtn", "GamesTab", "Simulate", "simulateResults", simulation(2), R::RoundExists, R::ExtraTools },
        { "GridEntryBtn", "GamesTab", "Grid entry", "doRoundRobinEntry", {}, R::GridEntry },
        { "ProhibitedBtn", "GamesTab", "Prohibited", "showProhibited", {}, R::GroupExists },
        { "CheckRankingBtn", "RankingTab", "&Check", "CheckRanking", {}, R::RoundExists },
        { "DiagramBtn2", "RankingTab", "&Diagram", "showDiagram", {}, R::RoundExists },
        { "RatingBtn2", "RankingTab", "&Rating", "showRatingDetails", tab(TAB_RANKING), R::RankingRow },
        { "StatisticsBtn", "RankingTab", "&Statistics", "showStatistics", {}, R::RoundExists },
        { "DiagramBtn", "HistoryTab", "&Diagram", "showDiagram", {}, R::RoundExists },
        { "RatingBtn", "HistoryTab", "&Rating", "showRatingDetails", tab(TAB_HISTORY), R::PlayerSelected },
    };
    // No checked rule is passed, so it stays at R::Never for buttons. The arguments are copied out
    // of the const array.
    for (const B& b : buttons)
        rows.push_back(
            placedRow(Place::TabButton, commandRow(b.name, b.tab, b.caption, b.command, b.args, b.enable, b.visible)));
}

// Adds the context menus. The top parents are the names in popupNames, which have no rows of their
// own; a parent that is not in that list is a sub-menu added just before its entries. Several
// entries run the same command as a tab button, but each row has its own rule.
void addPopups(std::vector<ControlRow>& rows)
{
    // Shorthand for a command row in a pop-up. It holds rows by reference and appends at once, so
    // the entries stand in the order of the calls below.
    auto p = [&rows](const char* name, const char* popup, const char* caption, const char* command,
                 CommandArgs args = {}, Rule enable = R::Always, Rule visible = R::Always, Rule checked = R::Never) {
        rows.push_back(placedRow(
            Place::Popup, commandRow(name, popup, caption, command, std::move(args), enable, visible, checked)));
    };
    // The same for a sub-menu, whose name then serves as the popup argument of the calls that fill
    // it.
    auto s = [&rows](const char* name, const char* popup, const char* caption, Rule enable = R::Always,
                 Rule visible = R::Always) {
        rows.push_back(placedRow(Place::Popup, submenuRow(name, popup, caption, enable, visible)));
    };
    p("PPAddGroup", "PPGroups", "Add group", "addgroup");
    p("PPEditGroup", "PPGroups", "Edit group", "changegroup", {}, R::ActiveGroup);
    p("PPRemoveGroup", "PPGroups", "Remove group", "remgroup", {}, R::ActiveGroup);

    // The rule here is not the button's: AddPlayerBtn uses R::CanAddPlayer and this entry
    // R::GroupExists. Removing a player differs likewise, with R::CanRemovePlayer on the button
    // and R::ActivePlayer here. Changing the condition of a command therefore means looking at
    // each row that runs it.
    p("PPAddPlayer", "PPPlayers", "Add player", "addplayer", {}, R::GroupExists);
    p("PPEditPlayer", "PPPlayers", "Edit player", "changeplayer", {}, R::ActivePlayer);
    p("PPRemovePlayer", "PPPlayers", "Remove player", "remplayer", {}, R::ActivePlayer);
    s("ppPlayerImport", "PPPlayers", "Import");
    p("ppImportPlayerData", "ppPlayerImport", "Import player data", "ImportPlayersFromFile");
    p("ppAppendPlayerData", "ppPlayerImport", "Import additional player data", "AppendPlayersFromFile");
    p("ppImportIndividualData", "ppPlayerImport", "Import individual data", "ImportIndividualsFromFile", {},
        R::IndividualsTournament);
    p("ppEditPairingNrs", "PPPlayers", "Edit pairing numbers", "editPairingNumbers", {}, R::PairingNumbers);
    // No row of this table names ppCategory as its parent, and it is visible only under
    // R::HasCategories. The same pattern holds for ppGameType and ppVenue, each with its own rule,
    // and for the two lists of rounds, ppCopyAbsSelected and ppMoveGameSelected.
    s("ppCategory", "PPPlayers", "Categories", R::Always, R::HasCategories);
    p("PPViewPlayerHistPl", "PPPlayers", "View history", "viewPlayerHistory", tab(TAB_PLAYERS), R::ActivePlayer);
    p("PPViewRatingPl", "PPPlayers", "View rating", "showRatingDetails", tab(TAB_PLAYERS), R::ActivePlayer);

    p("PPAddRound", "PPRounds", "Add round", "addround", {}, R::GroupExists);
    p("PPEditRound", "PPRounds", "Edit round", "changeround", {}, R::ActiveRound);
    p("PPRemoveRound", "PPRounds", "Remove round", "remround", {}, R::ActiveRound);
    p("PPRemoveAllRounds", "PPRounds", "Remove all rounds", "remAllRounds", {}, R::GroupExists);
    // Runs a command for the active round in the list of rounds, with a rule to match. PPGenGames
    // in the games pop-up instead shares GenerateGames and its rule with the Tools menu and the
    // button on the games page.
    p("PPGenGamesRd", "PPRounds", "Generate games", "GenerateGamesActiveRound", {}, R::ActiveRoundCanGenerate);
    p("PPSimResultsRd", "PPRounds", "Simulate results", "simulateActiveRound", {}, R::ActiveRound, R::ExtraTools);

    p("PPAddAbsence", "PPAbsences", "Add absence", "addabsence", {}, R::RoundCan9);
    p("PPEditAbsence", "PPAbsences", "Edit absence", "changeabsence", {}, R::ActiveAbsence);
    p("PPRemoveAbsence", "PPAbsences", "Remove absence", "remabsence", {}, R::CanRemoveAbsence);
    s("PPCopyAbsences", "PPAbsences", "Copy absences", R::RoundCan4);
    // Two rules apply on the way to this entry: its sub-menu needs R::RoundCan4, and the entry
    // itself needs a round before the current one to copy from.
    p("ppCopyAbsPrevious", "PPCopyAbsences", "From previous round", "copyAbsencesPrevious", {}, R::RoundNotFirst);
    s("ppCopyAbsSelected", "PPCopyAbsences", "From round....", R::RoundExists);
    p("ppAddAbsByCat", "PPAbsences", "Add by category", "addAbsByCat", {}, R::AddAbsencesByCategory);
    s("PPAbsFlags", "PPAbsences", "Flags", R::ActiveAbsence);
    // Uses all three rules with different aims: R::ActiveAbsence enables it, R::AbsMinorTournament
    // shows it and R::AbsenceAutoMinor sets its check mark.
    p("PPAutoMinorAbs", "PPAbsFlags", "Auto minor", "modAbsence", key('A'), R::ActiveAbsence, R::AbsMinorTournament,
        R::AbsenceAutoMinor);

    p("PPAddGame", "PPGames", "Add Game", "addgame", {}, R::RoundCan9);
    p("PPEditGame", "PPGames", "Edit game", "changegame", {}, R::ActiveGame);
    p("PPRemoveGame", "PPGames", "Remove game", "remgame", {}, R::CanRemoveGame);
    // The four result entries share modgame and the rule R::GameResultKeys and differ only in the
    // key: W, D and B for the three results and a blank for no result.
    p("PPWhiteWin", "PPGames", "1-0", "modgame", key('W'), R::GameResultKeys);
    // The caption is the half sign in UTF-8, the two bytes c2 bd, on both sides of the hyphen. A
    // hex escape in C++ runs on as long as hex digits follow; the hyphen ends it here, but a digit
    // or a letter from a to f right after it would be read as part of the escape.
    p("PPDraw", "PPGames", "\xc2\xbd-\xc2\xbd", "modgame", key('D'), R::GameResultKeys);
    p("PPBlackWin", "PPGames", "0-1", "modgame", key('B'), R::GameResultKeys);
    p("PPNoResult", "PPGames", "No result", "modgame", key(' '), R::GameResultKeys);
    s("PPGameFlags", "PPGames", "Flags", R::ActiveGame);
    // The flag entries are the ones whose check mark follows the game. This one can be R::Always
    // enabled because the Flags sub-menu above it already requires an active game; PPSubmit adds a
    // stricter rule of its own.
    p("PPRated", "PPGameFlags", "Rated game", "modgame", key('R'), R::Always, R::Always, R::GameRated);
    p("PPSubmit", "PPGameFlags", "Submit result", "modgame", key('S'), R::CanSubmitGame, R::Always, R::GameSubmitted);
    p("PPFixed", "PPGameFlags", "Fixed", "modgame", key('F'), R::Always, R::Always, R::GameFixed);
    p("PPAutoMinor", "PPGameFlags", "Auto minor", "modgame", key('M'), R::Always, R::MinorTournament, R::GameAutoMinor);
    s("ppGameType", "PPGames", "Game types", R::Always, R::HasGameTypes);
    s("ppVenue", "PPGames", "Venue", R::Always, R::HasVenues);
    s("ppMoveGame", "PPGames", "Move game", R::CanMoveGame);
    // Both entries run moveGame and are disabled in the last round, where there is no later one to
    // move to. Default arguments mean the next round, and toLastRound sends the game to the last.
    p("ppMoveGameNext", "ppMoveGame", "To next round", "moveGame", {}, R::RoundNotLast);
    p("ppMoveGameLast", "ppMoveGame", "To last round", "moveGame", toLastRound(), R::RoundNotLast);
    s("ppMoveGameSelected", "ppMoveGame", "To round...", R::RoundExists);
    p("PPExplain", "PPGames", "Explain game", "explainGame", {}, R::ActiveGame);
    p("ppAddProhibited", "PPGames", "Add to prohibited", "addProhibitedGame", {}, R::ActiveGame);
    // Generating a pairing asks the same of the system as the menu command:
    // a Manual round is never generated.
    p("PPGenGames", "PPGames", "Generate pairing", "GenerateGames", {}, R::GenerateGames);
    p("PPSimResults", "PPGames", "Simulate results", "simulateResults", simulation(2), R::RoundExists, R::ExtraTools);
    p("PPRemoveGamesGm", "PPGames", "Remove free games", "removeGenerated", {}, R::RoundCan2);
    p("PPclearResultsGm", "PPGames", "Clear results", "clearResults", {}, R::RoundExists);
    p("PPResetRoundGm", "PPGames", "Reset round", "resetRound", {}, R::RoundCan2);
    p("PPOptimizeColorsGm", "PPGames", "Optimize colors", "optimizeColors", {}, R::RoundCan5);

    p("PPCheckRanking", "PPRankings", "Check", "CheckRanking", {}, R::GroupExists);
    p("PPStatistics", "PPRankings", "Statistics", "showStatistics", {}, R::GroupExists);
    // The tab argument is what separates this entry from PPViewPlayerHistPl and PPViewOpponent,
    // which run the same command from the players and history pages.
    p("PPViewPlayerHistRkg", "PPRankings", "View history", "viewPlayerHistory", tab(TAB_RANKING), R::RankingRow);
    p("PPViewRatingRkg", "PPRankings", "View rating", "showRatingDetails", tab(TAB_RANKING), R::RankingRow);

    p("PPViewOpponent", "PPHistory", "View opponent history", "viewPlayerHistory", tab(TAB_HISTORY),
        R::HistoryOpponent);
}

// Collects all parts in one vector. The order of the calls is the order of the table and would
// also decide which row findControl returns if a name occurred twice: the earlier one.
std::vector<ControlRow> makeTable()
{
    std::vector<ControlRow> rows;
    addMainMenu(rows);
    addToolbar(rows);
    addTabButtons(rows);
    addPopups(rows);
    return rows;
}

} // namespace

// The table is made on the first call and stays unchanged until the program ends, so references
// and pointers to its rows can be kept. Building it reads kFileItemNames, a global of this file,
// so the first call must not come from a static initializer that may run before that map exists.
const std::vector<ControlRow>& controlTable()
{
    static const std::vector<ControlRow> rows = makeTable();
    return rows;
}

// Returns the row with exactly this name, with case distinguished, or null if there is none;
// callers have to test for null. The row belongs to the table and must not be deleted.
const ControlRow* findControl(const std::string& name)
{
    // The index is made once and holds pointers into the vector of controlTable, which are valid
    // because that vector is never changed after it is built. As the table is completed while the
    // index is still being made, it is also destroyed after the index.
    static const std::map<std::string, const ControlRow*> byName = [] {
        // Filled with emplace, which leaves an existing key alone: for a repeated name the first
        // row stays and the later one cannot be found by name.
        std::map<std::string, const ControlRow*> m;
        for (const ControlRow& r : controlTable())
            m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Gives the name under which a printer item appears in another destination's menu, by the same
// rule that built the table, so the result fits findControl. An empty name gives the destination's
// sub-menu itself.
std::string reportItemName(const std::string& printerName, int destination)
{
    // The number is used directly as a position in the array and must be from 0 to 3; it is not
    // compared with the code member.
    return renamed(printerName, destinations[destination]);
}

// Describes the five ranking sub-menus by their printer names; for another destination the name
// has to go through reportItemName first. Full and "Selected period/category" share the number 0
// and are told apart by the flag alone, while team, country and category have the numbers 2, 3 and
// 1.
const std::vector<RankingMenu>& rankingMenus()
{
    static const std::vector<RankingMenu> menus = {
        { "PrRankingFull", 0, false },
        { "PrRankingSel", 0, true },
        { "PrRankingTeam", 2, false },
        { "PrRankingCtry", 3, false },
        { "prRankingCat", 1, false },
    };
    return menus;
}

// The names of the pages in their order, used as the parents of the tab buttons. CompetitionTab
// has no buttons in this table.
const std::vector<std::string>& tabNames()
{
    static const std::vector<std::string> names = { "CompetitionTab", "GroupsTab", "PlayersTab", "RoundsTab",
        "AbsencesTab", "GamesTab", "RankingTab", "HistoryTab" };
    return names;
}

// Runs parallel to tabNames: position 2 is "PlayersTab" there and "Players" here. A page added,
// removed or moved in one list must be changed in the other in the same way.
const std::vector<std::string>& tabCaptions()
{
    static const std::vector<std::string> captions
        = { "Competition", "Groups", "Players", "Rounds", "Absences", "Games", "Ranking", "History" };
    return captions;
}

// The roots of the context menus. They match the popup names used in addPopups, so a new pop-up
// needs an entry here as well as its rows there; sub-menus such as PPGameFlags do not belong in
// this list although their names look alike.
const std::vector<std::string>& popupNames()
{
    static const std::vector<std::string> names
        = { "PPGroups", "PPPlayers", "PPRounds", "PPAbsences", "PPGames", "PPRankings", "PPHistory" };
    return names;
}
