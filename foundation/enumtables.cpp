/*
 * Keeps one register of the program's label and column-width tables, found by name, and links text
 * numbers to single label entries. setEnumTextNumber makes a link; after that setEnumText can
 * replace the label knowing only its number. The register holds pointers, so a new text lands in
 * the shared table itself and is seen by whoever reads that table next. Beside the register, the
 * code fills the tables, puts the five special absence labels into two of them, and scales the
 * column widths while remembering the total factor.
 */
#include "foundation/enumtables.h"

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"

#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

// The two number members mirror each other: numbers[t][i] holds n > 0 exactly when byNumber maps n
// to (t, i). setEnumTextNumber is the one place that changes them, and it must update both, or a
// lookup by number and a lookup by entry would disagree.
struct Register
{
    // The position of a row here is the table index used in numbers and byNumber, so the rows must
    // not be reordered or removed once numbers have been given. Each row points either to texts or
    // to widths; the other pointer is null.
    std::vector<EnumTableInfo> tables;
    // There is one row per table from the start, empty at first and grown only as far as the
    // highest index that got a number. A row may thus be shorter than its table; an entry past its
    // end has no number.
    std::vector<std::vector<int>> numbers; // per table, per entry; 0 none
    std::unordered_map<int, std::pair<std::size_t, int>> byNumber; // text number -> (table, entry)
};

// The register is built on the first call, so it is ready however early in the start-up it is
// asked for. Building it only takes the addresses of the tables, so they need not be filled yet.
Register& theRegister()
{
    static Register reg = [] {
        Register r;
        // clang-format off
        r.tables = {
        { "TXT_ABS", &TXT_ABS, nullptr, EnumTranslation::Language },
        { "TXT_AVAIL", &TXT_AVAIL, nullptr, EnumTranslation::Language },
        { "TXT_RES", &TXT_RES, nullptr, EnumTranslation::Language },
        { "TXT_RES_SHORT", &TXT_RES_SHORT, nullptr, EnumTranslation::None },
        { "TXT_RESCHOICE", &TXT_RESCHOICE, nullptr, EnumTranslation::Language },
        { "TXT_RESCHOICE_SHORT", &TXT_RESCHOICE_SHORT, nullptr, EnumTranslation::None },
        { "TXT_BOARDSCORE", &TXT_BOARDSCORE, nullptr, EnumTranslation::Language },
        { "TXT_TEAMRES", &TXT_TEAMRES, nullptr, EnumTranslation::Language },
        { "TXT_MEMBERCOLOR", &TXT_MEMBERCOLOR, nullptr, EnumTranslation::Language },
        { "TXT_EXTSCORETYPE", &TXT_EXTSCORETYPE, nullptr, EnumTranslation::Language },
        { "TXT_GAMEMODE", &TXT_GAMEMODE, nullptr, EnumTranslation::Language },
        { "TXT_GENDER", &TXT_GENDER, nullptr, EnumTranslation::Language },
        { "TXT_CORRFACT", &TXT_CORRFACT, nullptr, EnumTranslation::Language },
        { "TXT_PAIRSYS", &TXT_PAIRSYS, nullptr, EnumTranslation::Language },
        { "TXT_SWISSALG", &TXT_SWISSALG, nullptr, EnumTranslation::Language },
        { "TXT_ENGINE", &TXT_ENGINE, nullptr, EnumTranslation::None },
        { "TXT_ENGINE_BHLZ", &TXT_ENGINE_BHLZ, nullptr, EnumTranslation::None },
        { "TXT_ENGINE_BURST", &TXT_ENGINE_BURST, nullptr, EnumTranslation::None },
        { "TXT_RANKMETHOD", &TXT_RANKMETHOD, nullptr, EnumTranslation::Language },
        { "TXT_KZRALG", &TXT_KZRALG, nullptr, EnumTranslation::Language },
        { "TXT_RRTABLE", &TXT_RRTABLE, nullptr, EnumTranslation::Language },
        { "TXT_BYEALLOC", &TXT_BYEALLOC, nullptr, EnumTranslation::Language },
        { "TXT_COLBREAK", &TXT_COLBREAK, nullptr, EnumTranslation::Language },
        { "TXT_POSDIFTYPE", &TXT_POSDIFTYPE, nullptr, EnumTranslation::Language },
        { "TXT_POSDIFLIMIT", &TXT_POSDIFLIMIT, nullptr, EnumTranslation::Language },
        { "TXT_PREFPLAYER", &TXT_PREFPLAYER, nullptr, EnumTranslation::Language },
        { "TXT_ACOLSELECT", &TXT_ACOLSELECT, nullptr, EnumTranslation::Language },
        { "TXT_ACOLPREFCOL", &TXT_ACOLPREFCOL, nullptr, EnumTranslation::Language },
        { "TXT_ACOLFIRSTCOL", &TXT_ACOLFIRSTCOL, nullptr, EnumTranslation::Language },
        { "TXT_MUTUALPREF", &TXT_MUTUALPREF, nullptr, EnumTranslation::Language },
        { "TXT_PICKMETHOD", &TXT_PICKMETHOD, nullptr, EnumTranslation::Language },
        { "TXT_AMSTGROUPING", &TXT_AMSTGROUPING, nullptr, EnumTranslation::Language },
        { "TXT_ACCELKIND", &TXT_ACCELKIND, nullptr, EnumTranslation::Language },
        { "TXT_ROUNDING", &TXT_ROUNDING, nullptr, EnumTranslation::Language },
        { "FMT_ACCEL", &FMT_ACCEL, nullptr, EnumTranslation::Language },
        { "TXT_KEIZERFORMULA", &TXT_KEIZERFORMULA, nullptr, EnumTranslation::Language },
        { "TXT_PERCFORMULA", &TXT_PERCFORMULA, nullptr, EnumTranslation::Language },
        { "TXT_PRESENCEMULT", &TXT_PRESENCEMULT, nullptr, EnumTranslation::Language },
        { "TXT_RECALC", &TXT_RECALC, nullptr, EnumTranslation::Language },
        { "TXT_VALMETHOD", &TXT_VALMETHOD, nullptr, EnumTranslation::Language },
        { "TXT_VALUECALC", &TXT_VALUECALC, nullptr, EnumTranslation::Language },
        { "TXT_VALUEINIT", &TXT_VALUEINIT, nullptr, EnumTranslation::Language },
        { "TXT_BHLZMETHOD", &TXT_BHLZMETHOD, nullptr, EnumTranslation::Language },
        { "TXT_AGGSCORE", &TXT_AGGSCORE, nullptr, EnumTranslation::Language },
        { "TXT_BOARDCOLOR", &TXT_BOARDCOLOR, nullptr, EnumTranslation::Language },
        { "TXT_RESULTDISPLAY", &TXT_RESULTDISPLAY, nullptr, EnumTranslation::Language },
        { "TXT_XTBLCONT", &TXT_XTBLCONT, nullptr, EnumTranslation::Language },
        { "TXT_MATRIXHEADER", &TXT_MATRIXHEADER, nullptr, EnumTranslation::Language },
        { "TXT_RATINGITER", &TXT_RATINGITER, nullptr, EnumTranslation::Language },
        { "TXT_EXPECTANCY", &TXT_EXPECTANCY, nullptr, EnumTranslation::Language },
        { "TXT_AGGEXP", &TXT_AGGEXP, nullptr, EnumTranslation::Language },
        { "TXT_TPRFORMULA", &TXT_TPRFORMULA, nullptr, EnumTranslation::Language },
        { "TXT_RATINGFORMULA", &TXT_RATINGFORMULA, nullptr, EnumTranslation::Language },
        { "TXT_TPRWEPARS", &TXT_TPRWEPARS, nullptr, EnumTranslation::Language },
        { "TXT_TPRDAMPING", &TXT_TPRDAMPING, nullptr, EnumTranslation::Language },
        { "TXT_DAMPRATING", &TXT_DAMPRATING, nullptr, EnumTranslation::Language },
        { "TXT_AORCALC", &TXT_AORCALC, nullptr, EnumTranslation::Language },
        { "TXT_TPRGROUPS", &TXT_TPRGROUPS, nullptr, EnumTranslation::Language },
        { "TXT_STARTRATING", &TXT_STARTRATING, nullptr, EnumTranslation::Language },
        { "TXT_KFACTKIND", &TXT_KFACTKIND, nullptr, EnumTranslation::Language },
        { "TXT_MCMAHONKIND", &TXT_MCMAHONKIND, nullptr, EnumTranslation::Twin },
        { "TXT_CHARTVALUE", &TXT_CHARTVALUE, nullptr, EnumTranslation::Language },
        { "TXT_NAMEORDER", &TXT_NAMEORDER, nullptr, EnumTranslation::Language },
        { "CODE_NAMEORDER", &CODE_NAMEORDER, nullptr, EnumTranslation::Language },
        { "TXT_DATEFORMAT", &TXT_DATEFORMAT, nullptr, EnumTranslation::Language },
        { "TXT_CODEKIND", &TXT_CODEKIND, nullptr, EnumTranslation::None },
        { "TXT_MOVEDISPLAY", &TXT_MOVEDISPLAY, nullptr, EnumTranslation::Language },
        { "TXT_GAMEKIND", &TXT_GAMEKIND, nullptr, EnumTranslation::Language },
        { "TXT_REPFORMAT", &TXT_REPFORMAT, nullptr, EnumTranslation::Language },
        { "TXT_FEDREPORT", &TXT_FEDREPORT, nullptr, EnumTranslation::Language },
        { "TXT_FEDREPDEST", &TXT_FEDREPDEST, nullptr, EnumTranslation::Language },
        { "TXT_FEDREPRANGE", &TXT_FEDREPRANGE, nullptr, EnumTranslation::Language },
        { "TXT_FEDREPID", &TXT_FEDREPID, nullptr, EnumTranslation::Language },
        { "TXT_REPNAMEFORMAT", &TXT_REPNAMEFORMAT, nullptr, EnumTranslation::Language },
        { "TXT_DUMPDEST", &TXT_DUMPDEST, nullptr, EnumTranslation::Language },
        { "TXT_DUMPFORMAT", &TXT_DUMPFORMAT, nullptr, EnumTranslation::Language },
        { "TXT_PLAINDUMP", &TXT_PLAINDUMP, nullptr, EnumTranslation::Language },
        { "TXT_GROUPSEL", &TXT_GROUPSEL, nullptr, EnumTranslation::Language },
        { "TXT_RANKORDERSEL", &TXT_RANKORDERSEL, nullptr, EnumTranslation::Language },
        { "TXT_RANKROUNDSEL", &TXT_RANKROUNDSEL, nullptr, EnumTranslation::Language },
        { "TXT_PERIODSEL", &TXT_PERIODSEL, nullptr, EnumTranslation::Language },
        { "TXT_DECSEP", &TXT_DECSEP, nullptr, EnumTranslation::Language },
        { "TXT_QUOTE", &TXT_QUOTE, nullptr, EnumTranslation::Language },
        { "TXT_WEBROUNDSEL", &TXT_WEBROUNDSEL, nullptr, EnumTranslation::Twin },
        { "TXT_MEMOPLACE", &TXT_MEMOPLACE, nullptr, EnumTranslation::Language },
        { "TXT_WEBMODE", &TXT_WEBMODE, nullptr, EnumTranslation::None },
        { "TXT_PUBLISHPGN", &TXT_PUBLISHPGN, nullptr, EnumTranslation::Language },
        { "TXT_MOVELISTFMT", &TXT_MOVELISTFMT, nullptr, EnumTranslation::Language },
        { "CODE_MOVELISTFMT", &CODE_MOVELISTFMT, nullptr, EnumTranslation::None },
        { "TXT_MOVELISTPOS", &TXT_MOVELISTPOS, nullptr, EnumTranslation::Language },
        { "CODE_MOVELISTPOS", &CODE_MOVELISTPOS, nullptr, EnumTranslation::None },
        { "TXT_MOVEFMT", &TXT_MOVEFMT, nullptr, EnumTranslation::Language },
        { "CODE_MOVEFMT", &CODE_MOVEFMT, nullptr, EnumTranslation::None },
        { "TXT_IMPORTDATE", &TXT_IMPORTDATE, nullptr, EnumTranslation::Language },
        { "TXT_IMPORTNAMEORDER", &TXT_IMPORTNAMEORDER, nullptr, EnumTranslation::Language },
        { "TXT_FILTEROP", &TXT_FILTEROP, nullptr, EnumTranslation::Language },
        { "TXT_TEXTFILTEROP", &TXT_TEXTFILTEROP, nullptr, EnumTranslation::Twin },
        { "TXT_MAILSEC", &TXT_MAILSEC, nullptr, EnumTranslation::None },
        { "TXT_PROXY", &TXT_PROXY, nullptr, EnumTranslation::Language },
        { "TXT_SEPARATOR", &TXT_SEPARATOR, nullptr, EnumTranslation::Language },
        { "TXT_VERTTEXT", &TXT_VERTTEXT, nullptr, EnumTranslation::Language },
        { "TXT_EXCHLEVEL", &TXT_EXCHLEVEL, nullptr, EnumTranslation::Language },
        { "TXT_FILEIMPL", &TXT_FILEIMPL, nullptr, EnumTranslation::Language },
        { "TXT_COPYMODE", &TXT_COPYMODE, nullptr, EnumTranslation::Language },
        { "TXT_COPYTO", &TXT_COPYTO, nullptr, EnumTranslation::Language },
        { "TXT_MOVESORT", &TXT_MOVESORT, nullptr, EnumTranslation::Twin },
        { "TXT_CONVERTEXISTING", &TXT_CONVERTEXISTING, nullptr, EnumTranslation::Language },
        { "TXT_ADDABSENCES", &TXT_ADDABSENCES, nullptr, EnumTranslation::Language },
        { "TXT_COMPWARN", &TXT_COMPWARN, nullptr, EnumTranslation::Language },
        { "TXT_SETTINGSWARN", &TXT_SETTINGSWARN, nullptr, EnumTranslation::Language },
        { "TXT_CRIT", &TXT_CRIT, nullptr, EnumTranslation::Language },
        { "TXT_RCOL", &TXT_RCOL, nullptr, EnumTranslation::Language },
        { "ABBR_RCOL", &ABBR_RCOL, nullptr, EnumTranslation::Language },
        { "CODE_RCOL", &CODE_RCOL, nullptr, EnumTranslation::None },
        { "WIDTH_RCOL", nullptr, &WIDTH_RCOL, EnumTranslation::None },
        { "REPWIDTH_RCOL", nullptr, &REPWIDTH_RCOL, EnumTranslation::None },
        { "TXT_PLC", &TXT_PLC, nullptr, EnumTranslation::Language },
        { "ABBR_PLC", &ABBR_PLC, nullptr, EnumTranslation::Language },
        { "CODE_PLC", &CODE_PLC, nullptr, EnumTranslation::None },
        { "WIDTH_PLC", nullptr, &WIDTH_PLC, EnumTranslation::None },
        { "REPWIDTH_PLC", nullptr, &REPWIDTH_PLC, EnumTranslation::None },
        { "TXT_PLT", &TXT_PLT, nullptr, EnumTranslation::Language },
        { "ABBR_PLT", &ABBR_PLT, nullptr, EnumTranslation::Language },
        { "CODE_PLT", &CODE_PLT, nullptr, EnumTranslation::None },
        { "WIDTH_PLT", nullptr, &WIDTH_PLT, EnumTranslation::None },
        { "REPWIDTH_PLT", nullptr, &REPWIDTH_PLT, EnumTranslation::None },
        { "TXT_GD", &TXT_GD, nullptr, EnumTranslation::Language },
        { "ABBR_GD", &ABBR_GD, nullptr, EnumTranslation::Language },
        { "CODE_GD", &CODE_GD, nullptr, EnumTranslation::None },
        { "WIDTH_GD", nullptr, &WIDTH_GD, EnumTranslation::None },
        { "REPWIDTH_GD", nullptr, &REPWIDTH_GD, EnumTranslation::None },
        { "TXT_PCFLEX", &TXT_PCFLEX, nullptr, EnumTranslation::Twin },
        { "ABBR_PCFLEX", &ABBR_PCFLEX, nullptr, EnumTranslation::Twin },
        { "TXT_FLOATS", &TXT_FLOATS, nullptr, EnumTranslation::Language },
        { "TXT_MINGAMESTYPE", &TXT_MINGAMESTYPE, nullptr, EnumTranslation::Language },
        };
        // clang-format on
        r.numbers.resize(r.tables.size());
        return r;
    }();
    return reg;
}

// Compares whole names, with regard to case, from the first row on: "TXT_ABS" gives 0, "TXT_AVAIL"
// 1, an unknown name -1. Callers must test for -1 before they use the result as an index.
int tableIndex(std::string_view name)
{
    const auto& tables = theRegister().tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Halves go to the even neighbour, as everywhere in the program where an
// integer is rounded; std::nearbyint would depend on the FPU rounding mode.
int roundHalfEven(double x)
{
    // std::round takes halves away from zero, so exact halves are done again by way of x / 2: 2.5
    // first gives 3, then 2 * round(1.25) = 2; 3.5 gives 2 * round(1.75) = 4. This works for
    // negative values too: -2.5 becomes -2.
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        r = 2.0 * std::round(x / 2.0);
    return static_cast<int>(r);
}

// Changes the widths in place, so a percentage applies to the current widths, not to the first
// ones: 80 scaled twice by 50 becomes 40, then 20. Results are whole numbers: 105 at 50 percent is
// 52.5 and is stored as 52.
void scale(std::vector<int>& widths, double percent)
{
    for (int& w : widths)
        w = roundHalfEven(w * percent / 100.0);
}

} // namespace

// Gives the tables their entries, group by group. TXT_FILEIMPL is in the register as well but gets
// its English entries from initEncodings.
void fillEnumNames()
{
    fillRecordEnumTables();
    fillOutputEnumTables();
    fillColumnTables();
    // TXT_ADJ has no row in the register, so neither findEnumTable nor a text number can reach it;
    // it is filled here on its own.
    setText(TXT_ADJ, defaultText(TXT_ADJ).english);
}

namespace {

double columnScale = 1.0; // the product of the scalings so far

} // namespace

// Gives a width kept outside the four scaled tables the same total scaling they have had: after
// calls with 50 and 120 percent the factor is 0.6, and 100 becomes 60. A width read from one of
// those tables is already scaled and would be scaled twice here.
int scaledColumnWidth(int w)
{
    return int(std::nearbyint(w * columnScale));
}

// Each call multiplies onto the earlier ones, and 100 changes nothing. The factor and the tables
// must be changed together, since scaledColumnWidth relies on the factor to match what was done to
// the tables.
void scaleColumnWidths(double percent)
{
    columnScale *= percent / 100;
    // Only the WIDTH_ tables take part; the REPWIDTH_ tables keep their values.
    scale(WIDTH_RCOL, percent);
    scale(WIDTH_PLC, percent);
    scale(WIDTH_PLT, percent);
    scale(WIDTH_GD, percent);
}

// Copies the same five labels into both tables, so that an absence reads alike in each: labels[2]
// goes to TXT_ABS[12] and TXT_AVAIL[8]. The tables must already hold at least 15 and 11 entries,
// because the index is not checked. Filling the tables anew afterwards can replace the labels, so
// the order of the calls matters.
void setSpecialAbsenceLabels(const std::array<std::string, 5>& labels)
{
    for (int i = 0; i < 5; ++i) {
        TXT_ABS[10 + i] = labels[i];
        TXT_AVAIL[6 + i] = labels[i];
    }
}

// The rows come in the order in which the register lists them. The list does not change after it
// is built, so the reference and pointers to its rows stay valid while the program runs.
const std::vector<EnumTableInfo>& enumTables()
{
    return theRegister().tables;
}

// Returns nullptr for an unknown name. The row is const, but the table it points to is the shared
// one, whose entries can still change.
const EnumTableInfo* findEnumTable(std::string_view name)
{
    int t = tableIndex(name);
    return t < 0 ? nullptr : &theRegister().tables[t];
}

// Moves a number to an entry and drops the links that stood in the way. If entry A has 7 and entry
// B has 9, giving 7 to B leaves A with 0, forgets 9 and links 7 to B. On false nothing has
// changed.
bool setEnumTextNumber(std::string_view table, int index, int txtid)
{
    Register& reg = theRegister();
    int t = tableIndex(table);
    // The order of the tests matters: t must be known to be valid before the row is read, and
    // texts not null before its size is asked. Width tables have no texts and are refused. Numbers
    // must be positive because 0 stands for no number.
    if (t < 0 || txtid <= 0 || !reg.tables[t].texts || index < 0
        || index >= static_cast<int>(reg.tables[t].texts->size()))
        return false;
    // A number belongs to one entry only; an entry has one number only.
    if (auto old = reg.byNumber.find(txtid); old != reg.byNumber.end())
        reg.numbers[old->second.first][old->second.second] = 0;
    auto& nums = reg.numbers[t];
    // Index 4 in an empty row makes it five long, with 0 in places 0 to 3.
    if (nums.size() <= static_cast<std::size_t>(index))
        nums.resize(index + 1, 0);
    // The entry's former number must leave the map, or setEnumText would still write here under
    // it. If the entry already had txtid, the step above has just set it to 0, so nothing is
    // erased and the link is simply written again.
    if (nums[index] > 0)
        reg.byNumber.erase(nums[index]);
    nums[index] = txtid;
    reg.byNumber[txtid] = { static_cast<std::size_t>(t), index };
    return true;
}

// The reverse of the map lookup in setEnumText. An unknown table, a negative index, an index past
// the row and an entry without a number all give 0, so a caller cannot tell these cases apart.
int enumTextNumber(std::string_view table, int index)
{
    int t = tableIndex(table);
    if (t < 0 || index < 0)
        return 0;
    const auto& nums = theRegister().numbers[t];
    return static_cast<std::size_t>(index) < nums.size() ? nums[index] : 0;
}

// Replaces the text of the one entry linked to txtid; false when no entry has that number. The
// links must therefore be made with setEnumTextNumber before texts are set by number.
bool setEnumText(int txtid, const std::string& txt)
{
    Register& reg = theRegister();
    auto it = reg.byNumber.find(txtid);
    if (it == reg.byNumber.end())
        return false;
    // The pointer is not null here, since setEnumTextNumber links only entries of tables with
    // texts.
    auto& texts = *reg.tables[it->second.first].texts;
    // The index was in range when the link was made, but the table is shared and may have become
    // shorter since. The link is kept in that case, and works again once the table is long enough.
    if (it->second.second >= static_cast<int>(texts.size()))
        return false;
    texts[it->second.second] = txt;
    return true;
}
