// The English entries of the enumeration tables of names, dates, moves,
// reports, dumps, the web site, imports, connections and dialog choices.
#include "foundation/enumtables.h"
#include "foundation/warnagain.h"

#include <iterator>

// Holds the interface texts and page codes for names, dates, reports, dumps, the web site, imports
// and dialogs, and loads their English entries. The vectors start out empty, so a reader may index
// them only after fillOutputEnumTables has run its three helpers. An entry's position is the
// enumeration value it stands for, so reordering a list changes what a stored value means. The
// competition warnings go through a constant array first, which lets the compiler check their
// order.
std::vector<std::string> TXT_NAMEORDER;
std::vector<std::string> CODE_NAMEORDER;
std::vector<std::string> TXT_DATEFORMAT;
std::vector<std::string> TXT_CODEKIND;
std::vector<std::string> TXT_MOVEDISPLAY;
std::vector<std::string> TXT_GAMEKIND;
std::vector<std::string> TXT_REPFORMAT;
std::vector<std::string> TXT_FEDREPORT;
std::vector<std::string> TXT_FEDREPDEST;
std::vector<std::string> TXT_FEDREPRANGE;
std::vector<std::string> TXT_FEDREPID;
std::vector<std::string> TXT_REPNAMEFORMAT;
std::vector<std::string> TXT_DUMPDEST;
std::vector<std::string> TXT_DUMPFORMAT;
std::vector<std::string> TXT_PLAINDUMP;
std::vector<std::string> TXT_GROUPSEL;
std::vector<std::string> TXT_RANKORDERSEL;
std::vector<std::string> TXT_RANKROUNDSEL;
std::vector<std::string> TXT_PERIODSEL;
std::vector<std::string> TXT_DECSEP;
std::vector<std::string> TXT_QUOTE;
std::vector<std::string> TXT_WEBROUNDSEL;
std::vector<std::string> TXT_MEMOPLACE;
std::vector<std::string> TXT_WEBMODE;
std::vector<std::string> TXT_PUBLISHPGN;
std::vector<std::string> TXT_MOVELISTFMT;
std::vector<std::string> CODE_MOVELISTFMT;
std::vector<std::string> TXT_MOVELISTPOS;
std::vector<std::string> CODE_MOVELISTPOS;
std::vector<std::string> TXT_MOVEFMT;
std::vector<std::string> CODE_MOVEFMT;
std::vector<std::string> TXT_IMPORTDATE;
std::vector<std::string> TXT_IMPORTNAMEORDER;
std::vector<std::string> TXT_FILTEROP;
std::vector<std::string> TXT_TEXTFILTEROP;
std::vector<std::string> TXT_MAILSEC;
std::vector<std::string> TXT_PROXY;
std::vector<std::string> TXT_SEPARATOR;
std::vector<std::string> TXT_VERTTEXT;
std::vector<std::string> TXT_EXCHLEVEL;
std::vector<std::string> TXT_COPYMODE;
std::vector<std::string> TXT_COPYTO;
std::vector<std::string> TXT_MOVESORT;
std::vector<std::string> TXT_CONVERTEXISTING;
std::vector<std::string> TXT_ADDABSENCES;
std::vector<std::string> TXT_COMPWARN;
std::vector<std::string> TXT_SETTINGSWARN;

namespace {

// Each assignment replaces the whole vector, so a second run drops translated entries and brings
// back the English ones at the same length.
void fillNameTables()
{
    TXT_NAMEORDER = { "First-Prefix-Last", "Last-First-Prefix", "Prefix-Last-First", "Last-Prefix-First", "First-Last",
        "Last-First", "Last only" };
    // Runs parallel to TXT_NAMEORDER: value 3 is "Last-Prefix-First" there and "L,P,F" here, so
    // both lists must change together.
    CODE_NAMEORDER = { "F,P,L", "L,F,P", "P,L,F", "L,P,F", "F,L", "L,F", "" };
    // After entry 0 come three blocks of six patterns, with "-", "/" and "." as separators and the
    // same field order in each block. Entry 14 is the second of the third block, 12 + 2, hence
    // "dd.MM.yyyy".
    TXT_DATEFORMAT = { "System default", "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy", "yyyy-M-d", "d-M-yyyy", "M-d-yyyy",
        "yyyy/MM/dd", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy/M/d", "d/M/yyyy", "M/d/yyyy", "yyyy.MM.dd", "dd.MM.yyyy",
        "MM.dd.yyyy", "yyyy.M.d", "d.M.yyyy", "M.d.yyyy" };
    TXT_CODEKIND = { "ISO 3166-1 Alpha 2", "ISO 3166-1 Alpha 3", "IOC", "FIFA", "FIDE", "Auxiliary" };
    TXT_MOVEDISPLAY = { "Language", "Figurines" };
    TXT_GAMEKIND = { "User defined", "Chess", "Draughts", "Reversi" };
}

void fillOutputTables()
{
    TXT_REPFORMAT = { "Text", "Html", "CSV", "Separated text", "Excel" };
    // Positions follow RatingReportType, so a new report inserted by alphabet would shift the
    // later ones: "Italy" is 9 only because nine entries precede it.
    TXT_FEDREPORT = { "FIDE", "XML (generic)", "FMJD", "Austria", "Belgium", "Czech Republic", "England", "Germany",
        "Germany XML", "Italy", "Netherlands", "Slovenia", "Spain" };
    TXT_FEDREPDEST = { "File", "E-Mail", "Screen" };
    TXT_FEDREPRANGE = { "Competition", "Selected group", "Rounds", "Date range", "Period" };
    TXT_FEDREPID = { "Standard ID", "Alternate ID" };
    TXT_REPNAMEFORMAT = { "Report default", "Sort name", "Display name" };
    TXT_DUMPDEST = { "File", "E-mail", "FTP" };
    TXT_DUMPFORMAT = { "XML", "JSON", "PHP" };
    TXT_PLAINDUMP = { "CSV", "TXT", "XLSX" };
    TXT_GROUPSEL = { "Selected group", "All groups" };
    TXT_RANKORDERSEL = { "Main order", "Pairing order", "Order of selected ranking", "All orders" };
    TXT_RANKROUNDSEL = { "None", "Selected round", "Last round", "Last complete round", "All rounds",
        "Last/2nd last round", "Last round with results" };
    TXT_PERIODSEL = { "None", "Period of round", "All" };
    TXT_DECSEP = { "System default", ".", "," };
    TXT_QUOTE = { "None", "'", "\"" };
    // Shares most of its texts with TXT_RANKROUNDSEL but not their positions: "Last round" is 1
    // here and 2 there, so a value of one table must not index the other.
    TXT_WEBROUNDSEL = { "Selected round", "Last round", "Last complete round", "No round", "Last/2nd last round",
        "Last round with results" };
    TXT_MEMOPLACE = { "Nowhere", "Top", "Below main header", "Above menu", "Below menu", "Above main section",
        "Below main section", "Above footer", "Bottom" };
    TXT_WEBMODE = { "JavaScript", "Frameset", "IFrame", "PHP redirect" };
    TXT_PUBLISHPGN = { "None", "Per game", "Per round" };
    TXT_MOVELISTFMT = { "Table", "Text", "Continuous text" };
    // Same positions as TXT_MOVELISTFMT: value 2 shows "Continuous text" in the list and stands
    // for the code "cont".
    CODE_MOVELISTFMT = { "table", "text", "cont" };
    TXT_MOVELISTPOS = { "Right of the board", "Below the board" };
    CODE_MOVELISTPOS = { "right", "bottom" };
    TXT_MOVEFMT = { "Long notation", "Long notation in main line", "Short notation" };
    CODE_MOVEFMT = { "long", "longmain", "short" };
    // The order differs from TXT_DATEFORMAT: entry 2 is month first here, while entry 2 there is
    // day first.
    TXT_IMPORTDATE = { "Locale", "yyyy-mm-dd", "mm-dd-yyyy", "dd-mm-yyyy" };
    TXT_IMPORTNAMEORDER = { "First-Prefix-Last", "Last-First-Prefix", "Prefix-Last-First", "Last-Prefix-First",
        "First-Last", "Last-First", "Last only" };
    TXT_FILTEROP = { "=", "<>", ">", ">=", "<", "<=", "between", "not between", "starts with", "contains" };
    // These are the last two entries of TXT_FILTEROP under their own numbering: 0 and 1 here are 8
    // and 9 there.
    TXT_TEXTFILTEROP = { "starts with", "contains" };
    TXT_MAILSEC = { "Regular", "STARTTLS", "TLS" };
    TXT_PROXY = { "None", "HTTP", "SOCKS4", "SOCKS5" };
    TXT_SEPARATOR = { "Space", "Tab", "|", ";", ",", "Other" };
    TXT_VERTTEXT = { "None", "Bottom-up left aligned", "Top-down right aligned" };
    TXT_EXCHLEVEL = { "Competition", "Group", "Round", "Pool", "Game" };
}

// A competition check's message; the row carries the check's name, so that
// the compiler checks the table against CompetitionCheck.
struct CompetitionWarning
{
    // Read only by the compile-time order check; fillDialogTables copies just the message.
    CompetitionCheck check;
    const char* message;
};

// The row position becomes the index in TXT_COMPWARN, so a new check needs its row at the position
// of its value.
constexpr CompetitionWarning kCompetitionWarnings[] = {
    { CompetitionCheck::OldPairingAlgorithm, "You are using an old pairing algorithm." },
    { CompetitionCheck::OddDrawSymbol, "The symbol for a draw looks odd." },
    { CompetitionCheck::OfferDefaults,
        "Ovrando can set a number of defaults which are often\r\nuseful for the new value that you just selected." },
    { CompetitionCheck::UnsortedPairingNumbers,
        "The pairing numbers should be sorted on rating \r\nto get the best pairing." },
    { CompetitionCheck::Unused, "" },
};

// Compares each row's check with its position, so two swapped rows stop the build at the first one
// out of place.
constexpr bool competitionWarningsInOrder()
{
    for (std::size_t i = 0; i < std::size(kCompetitionWarnings); ++i)
        if (kCompetitionWarnings[i].check != CompetitionCheck(i))
            return false;
    // The loop alone would accept a list whose last rows are missing; comparing the size with
    // Count catches that.
    return std::size(kCompetitionWarnings) == std::size_t(CompetitionCheck::Count);
}
static_assert(competitionWarningsInOrder(), "one message per competition check, in the order of CompetitionCheck");

void fillDialogTables()
{
    TXT_COPYMODE = { "Copy", "Move" };
    TXT_COPYTO = { "New group", "Existing group" };
    TXT_MOVESORT = { "Name", "Index", "Initial rating", "Pairing nr" };
    TXT_CONVERTEXISTING = { "Absences", "Extern opponents" };
    TXT_ADDABSENCES = { "None", "Completed rounds", "All rounds" };
    // The loop below appends, so without this a second run would leave ten entries instead of
    // five.
    TXT_COMPWARN.clear();
    for (const CompetitionWarning& w : kCompetitionWarnings)
        TXT_COMPWARN.emplace_back(w.message);
    // The list keeps five entries so that indexes 0 to 4 stay inside the table.
    TXT_SETTINGSWARN = { "Ovrando is configured to use an old TRF format.", "", "", "", "" };
}

} // namespace

// The helpers fill separate tables and read none of each other's, so their order is free. Running
// this after a language file discards the translations and copied texts in these tables.
void fillOutputEnumTables()
{
    fillNameTables();
    fillOutputTables();
    fillDialogTables();
}
