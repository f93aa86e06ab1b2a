/*
 * Checks the process-wide tables of texts, codes and column widths in which the position of an
 * entry is the value of an enumeration. The tables are reached both as globals and through a
 * register that finds them by name, and the tests make sure the two agree. Other tests pin entries
 * that are picked by position, then overwrite the tables through labels, the text catalogue and
 * numbered language texts, and rebuild them with fillEnumNames. Since the tests change shared
 * globals, they depend on the fixture to start from fresh tables.
 */
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "tests/foundation/testapp.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every test starts from freshly built tables: they are process-wide globals,
// which the owner fills at the start and puts back at the end.
using EnumTables = AppTest;

// Keeps the address of a table, not its contents: kSizes is built before any test runs, while the
// tables are filled later.
struct SizedTable
{
    const char* name;
    const std::vector<std::string>* table;
    std::size_t size;
};

// The number of values of each enumeration; dialogs add entries 0 .. size-1 in a loop,
// so a missing or extra entry shows as a wrong choice.
const SizedTable kSizes[] = {
    { "TXT_ABS", &TXT_ABS, 30 },
    { "TXT_AVAIL", &TXT_AVAIL, 14 },
    { "TXT_RES", &TXT_RES, 18 },
    { "TXT_RES_SHORT", &TXT_RES_SHORT, 18 },
    { "TXT_RESCHOICE", &TXT_RESCHOICE, 14 },
    { "TXT_RESCHOICE_SHORT", &TXT_RESCHOICE_SHORT, 14 },
    { "TXT_BOARDSCORE", &TXT_BOARDSCORE, 8 },
    { "TXT_TEAMRES", &TXT_TEAMRES, 9 },
    { "TXT_MEMBERCOLOR", &TXT_MEMBERCOLOR, 3 },
    { "TXT_EXTSCORETYPE", &TXT_EXTSCORETYPE, 3 },
    { "TXT_GAMEMODE", &TXT_GAMEMODE, 2 },
    { "TXT_GENDER", &TXT_GENDER, 7 },
    { "TXT_CORRFACT", &TXT_CORRFACT, 3 },
    { "TXT_PAIRSYS", &TXT_PAIRSYS, 7 },
    { "TXT_SWISSALG", &TXT_SWISSALG, 6 },
    { "TXT_ENGINE", &TXT_ENGINE, 5 },
    { "TXT_ENGINE_BHLZ", &TXT_ENGINE_BHLZ, 2 },
    { "TXT_ENGINE_BURST", &TXT_ENGINE_BURST, 3 },
    { "TXT_RANKMETHOD", &TXT_RANKMETHOD, 10 },
    { "TXT_KZRALG", &TXT_KZRALG, 5 },
    { "TXT_RRTABLE", &TXT_RRTABLE, 2 },
    { "TXT_BYEALLOC", &TXT_BYEALLOC, 6 },
    { "TXT_COLBREAK", &TXT_COLBREAK, 4 },
    { "TXT_POSDIFTYPE", &TXT_POSDIFTYPE, 12 },
    { "TXT_POSDIFLIMIT", &TXT_POSDIFLIMIT, 3 },
    { "TXT_PREFPLAYER", &TXT_PREFPLAYER, 7 },
    { "TXT_ACOLSELECT", &TXT_ACOLSELECT, 6 },
    { "TXT_ACOLPREFCOL", &TXT_ACOLPREFCOL, 3 },
    { "TXT_ACOLFIRSTCOL", &TXT_ACOLFIRSTCOL, 4 },
    { "TXT_MUTUALPREF", &TXT_MUTUALPREF, 4 },
    { "TXT_PICKMETHOD", &TXT_PICKMETHOD, 6 },
    { "TXT_AMSTGROUPING", &TXT_AMSTGROUPING, 2 },
    { "TXT_ACCELKIND", &TXT_ACCELKIND, 1 },
    { "TXT_ROUNDING", &TXT_ROUNDING, 6 },
    { "FMT_ACCEL", &FMT_ACCEL, 1 },
    { "TXT_KEIZERFORMULA", &TXT_KEIZERFORMULA, 7 },
    { "TXT_PERCFORMULA", &TXT_PERCFORMULA, 4 },
    { "TXT_PRESENCEMULT", &TXT_PRESENCEMULT, 3 },
    { "TXT_RECALC", &TXT_RECALC, 5 },
    { "TXT_VALMETHOD", &TXT_VALMETHOD, 9 },
    { "TXT_VALUECALC", &TXT_VALUECALC, 12 },
    { "TXT_VALUEINIT", &TXT_VALUEINIT, 5 },
    { "TXT_BHLZMETHOD", &TXT_BHLZMETHOD, 4 },
    { "TXT_AGGSCORE", &TXT_AGGSCORE, 5 },
    { "TXT_BOARDCOLOR", &TXT_BOARDCOLOR, 6 },
    { "TXT_RESULTDISPLAY", &TXT_RESULTDISPLAY, 7 },
    { "TXT_XTBLCONT", &TXT_XTBLCONT, 3 },
    { "TXT_MATRIXHEADER", &TXT_MATRIXHEADER, 4 },
    { "TXT_RATINGITER", &TXT_RATINGITER, 4 },
    { "TXT_EXPECTANCY", &TXT_EXPECTANCY, 8 },
    { "TXT_AGGEXP", &TXT_AGGEXP, 2 },
    { "TXT_TPRFORMULA", &TXT_TPRFORMULA, 5 },
    { "TXT_RATINGFORMULA", &TXT_RATINGFORMULA, 4 },
    { "TXT_TPRWEPARS", &TXT_TPRWEPARS, 5 },
    { "TXT_TPRDAMPING", &TXT_TPRDAMPING, 5 },
    { "TXT_DAMPRATING", &TXT_DAMPRATING, 10 },
    { "TXT_AORCALC", &TXT_AORCALC, 6 },
    { "TXT_TPRGROUPS", &TXT_TPRGROUPS, 5 },
    { "TXT_STARTRATING", &TXT_STARTRATING, 3 },
    { "TXT_KFACTKIND", &TXT_KFACTKIND, 3 },
    { "TXT_MCMAHONKIND", &TXT_MCMAHONKIND, 3 },
    { "TXT_CHARTVALUE", &TXT_CHARTVALUE, 6 },
    { "TXT_NAMEORDER", &TXT_NAMEORDER, 7 },
    { "CODE_NAMEORDER", &CODE_NAMEORDER, 7 },
    { "TXT_DATEFORMAT", &TXT_DATEFORMAT, 19 },
    { "TXT_CODEKIND", &TXT_CODEKIND, 6 },
    { "TXT_MOVEDISPLAY", &TXT_MOVEDISPLAY, 2 },
    { "TXT_GAMEKIND", &TXT_GAMEKIND, 4 },
    { "TXT_REPFORMAT", &TXT_REPFORMAT, 5 },
    { "TXT_FEDREPORT", &TXT_FEDREPORT, 13 },
    { "TXT_FEDREPDEST", &TXT_FEDREPDEST, 3 },
    { "TXT_FEDREPRANGE", &TXT_FEDREPRANGE, 5 },
    { "TXT_FEDREPID", &TXT_FEDREPID, 2 },
    { "TXT_REPNAMEFORMAT", &TXT_REPNAMEFORMAT, 3 },
    { "TXT_DUMPDEST", &TXT_DUMPDEST, 3 },
    { "TXT_DUMPFORMAT", &TXT_DUMPFORMAT, 3 },
    { "TXT_PLAINDUMP", &TXT_PLAINDUMP, 3 },
    { "TXT_GROUPSEL", &TXT_GROUPSEL, 2 },
    { "TXT_RANKORDERSEL", &TXT_RANKORDERSEL, 4 },
    { "TXT_RANKROUNDSEL", &TXT_RANKROUNDSEL, 7 },
    { "TXT_PERIODSEL", &TXT_PERIODSEL, 3 },
    { "TXT_DECSEP", &TXT_DECSEP, 3 },
    { "TXT_QUOTE", &TXT_QUOTE, 3 },
    { "TXT_WEBROUNDSEL", &TXT_WEBROUNDSEL, 6 },
    { "TXT_MEMOPLACE", &TXT_MEMOPLACE, 9 },
    { "TXT_WEBMODE", &TXT_WEBMODE, 4 },
    { "TXT_PUBLISHPGN", &TXT_PUBLISHPGN, 3 },
    { "TXT_MOVELISTFMT", &TXT_MOVELISTFMT, 3 },
    { "CODE_MOVELISTFMT", &CODE_MOVELISTFMT, 3 },
    { "TXT_MOVELISTPOS", &TXT_MOVELISTPOS, 2 },
    { "CODE_MOVELISTPOS", &CODE_MOVELISTPOS, 2 },
    { "TXT_MOVEFMT", &TXT_MOVEFMT, 3 },
    { "CODE_MOVEFMT", &CODE_MOVEFMT, 3 },
    { "TXT_IMPORTDATE", &TXT_IMPORTDATE, 4 },
    { "TXT_IMPORTNAMEORDER", &TXT_IMPORTNAMEORDER, 7 },
    { "TXT_FILTEROP", &TXT_FILTEROP, 10 },
    { "TXT_TEXTFILTEROP", &TXT_TEXTFILTEROP, 2 },
    { "TXT_MAILSEC", &TXT_MAILSEC, 3 },
    { "TXT_PROXY", &TXT_PROXY, 4 },
    { "TXT_SEPARATOR", &TXT_SEPARATOR, 6 },
    { "TXT_VERTTEXT", &TXT_VERTTEXT, 3 },
    { "TXT_EXCHLEVEL", &TXT_EXCHLEVEL, 5 },
    { "TXT_FILEIMPL", &TXT_FILEIMPL, 2 },
    { "TXT_COPYMODE", &TXT_COPYMODE, 2 },
    { "TXT_COPYTO", &TXT_COPYTO, 2 },
    { "TXT_MOVESORT", &TXT_MOVESORT, 4 },
    { "TXT_CONVERTEXISTING", &TXT_CONVERTEXISTING, 2 },
    { "TXT_ADDABSENCES", &TXT_ADDABSENCES, 3 },
    { "TXT_COMPWARN", &TXT_COMPWARN, 5 },
    { "TXT_SETTINGSWARN", &TXT_SETTINGSWARN, 5 },
};

TEST_F(EnumTables, EachTableHasOneEntryPerValueOfItsEnumeration)
{
    // Needs a row in kSizes for each table to be checked; a new value in an enumeration means a
    // new number there.
    for (const auto& t : kSizes) {
        EXPECT_EQ(t.table->size(), t.size) << t.name;
        const EnumTableInfo* info = findEnumTable(t.name);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(info, nullptr) << t.name;
        // Compares addresses, so the register must lead to the very vector that the rest of the
        // program indexes, not to an equal copy.
        EXPECT_EQ(info->texts, t.table) << t.name;
    }
}

TEST_F(EnumTables, RegisterNamesEveryTableOnceAndKeepsCodesAndWidthsUntranslated)
{
    // Inserting a name that is already there returns false, which exposes a duplicate. The final
    // size ties the register to kSizes: a table added to the register needs a row there or a
    // change of the 25.
    std::set<std::string_view> names;
    for (const auto& t : enumTables()) {
        EXPECT_TRUE(names.insert(t.name).second) << t.name;
        // Compares two truth values, so exactly one of the two pointers must be set; both null or
        // both set fails. The snapshot further down relies on this.
        EXPECT_NE(t.texts == nullptr, t.widths == nullptr) << t.name;
        // CODE_NAMEORDER is left out because it is translated despite its prefix, as the samples
        // below confirm.
        bool code = t.name.starts_with("CODE_") && t.name != "CODE_NAMEORDER";
        if (code || t.widths) {
            EXPECT_EQ(t.translation, EnumTranslation::None) << t.name;
        }
    }
    // plus the column and criterion tables and the colour chart's floats header
    EXPECT_EQ(names.size(), std::size(kSizes) + 25);

    // Samples of the three kinds of translation. The prefix of a name does not settle the kind:
    // TXT_ABS follows the language while TXT_ENGINE does not, and ABBR_PCFLEX differs from
    // ABBR_RCOL.
    struct Kind
    {
        const char* name;
        EnumTranslation translation;
    } kinds[] = {
        { "TXT_ABS", EnumTranslation::Language },
        { "TXT_RES_SHORT", EnumTranslation::None },
        { "TXT_ENGINE", EnumTranslation::None },
        { "TXT_CODEKIND", EnumTranslation::None },
        { "TXT_WEBMODE", EnumTranslation::None },
        { "TXT_MAILSEC", EnumTranslation::None },
        { "CODE_NAMEORDER", EnumTranslation::Language },
        { "TXT_MCMAHONKIND", EnumTranslation::Twin },
        { "TXT_WEBROUNDSEL", EnumTranslation::Twin },
        { "TXT_TEXTFILTEROP", EnumTranslation::Twin },
        { "TXT_MOVESORT", EnumTranslation::Twin },
        { "TXT_PCFLEX", EnumTranslation::Twin },
        { "ABBR_PCFLEX", EnumTranslation::Twin },
        { "TXT_CRIT", EnumTranslation::Language },
        { "ABBR_RCOL", EnumTranslation::Language },
    };
    for (const auto& k : kinds) {
        const EnumTableInfo* info = findEnumTable(k.name);
        ASSERT_NE(info, nullptr) << k.name;
        EXPECT_EQ(info->translation, k.translation) << k.name;
    }
    EXPECT_EQ(findEnumTable("TXT_NOSUCH"), nullptr);
    // The lookup respects letter case.
    EXPECT_EQ(findEnumTable("txt_abs"), nullptr);
}

// Codes and formats that end up in output files and pages, read by value.
TEST_F(EnumTables, CodesAndFormatsWrittenIntoOutput)
{
    // Whole vectors are compared, so the order counts as much as the words: a swapped pair would
    // write the wrong code for a value.
    EXPECT_EQ(CODE_MOVELISTFMT, (std::vector<std::string> { "table", "text", "cont" }));
    EXPECT_EQ(CODE_MOVELISTPOS, (std::vector<std::string> { "right", "bottom" }));
    EXPECT_EQ(CODE_MOVEFMT, (std::vector<std::string> { "long", "longmain", "short" }));
    EXPECT_EQ(CODE_NAMEORDER, (std::vector<std::string> { "F,P,L", "L,F,P", "P,L,F", "L,P,F", "F,L", "L,F", "" }));

    char buf[64];
    // The entry is used as a printf format, which the compiler cannot check here. It must take
    // three ints and a double in this order, so a changed text with other placeholders would
    // misread the arguments.
    std::snprintf(buf, sizeof buf, FMT_ACCEL[0].c_str(), 1, 3, 2, 1.5);
    EXPECT_STREQ(buf, "rd:1-3 grps:2 acc:1.5");

    EXPECT_EQ(TXT_RES_SHORT[9], "+:-");
    EXPECT_EQ(TXT_RES_SHORT[13], "½:0");
    EXPECT_EQ(TXT_RESCHOICE_SHORT[10], "-:-");
    EXPECT_EQ(TXT_RESCHOICE_SHORT[13], "");
    // Entry 0 is a label and not a date pattern; the patterns begin at 1, and 18 is the last of
    // the 19 entries.
    EXPECT_EQ(TXT_DATEFORMAT[0], "System default");
    EXPECT_EQ(TXT_DATEFORMAT[1], "yyyy-MM-dd");
    EXPECT_EQ(TXT_DATEFORMAT[14], "dd.MM.yyyy");
    EXPECT_EQ(TXT_DATEFORMAT[18], "M.d.yyyy");
    EXPECT_EQ(TXT_QUOTE[1], "'");
    EXPECT_EQ(TXT_QUOTE[2], "\"");
    EXPECT_EQ(TXT_DECSEP[2], ",");
    EXPECT_EQ(TXT_SEPARATOR[2], "|");
    // TXT_ADJ is no table but a single catalogue text, hence the call of txt.
    EXPECT_EQ(txt(TXT_ADJ), "Adj");
}

TEST_F(EnumTables, ReportContentCodesAreDistinctThreeLetterCodes)
{
    const char* expected[] = { "UNK", "GMS", "GGR", "RNK", "PLY", "HIS", "SWS", "GFL", "CCH", "ERD", "EXP", "BRG",
        "XRF", "PGS", "STT", "COM", "RRP", "PGN", "IRT", "ISC", "AGR", "ALR", "TVR", "PLS", "MSG", "APL" };
    // Must hold before the loop, which runs to the size of the table and would otherwise read past
    // the end of the expected list.
    ASSERT_EQ(CODE_REPCONTENT.size(), std::size(expected));
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < CODE_REPCONTENT.size(); ++i) {
        EXPECT_EQ(CODE_REPCONTENT[i], expected[i]) << i;
        // Finds a repeated code even if the expected list above were changed to contain the same
        // one twice.
        EXPECT_TRUE(seen.insert(CODE_REPCONTENT[i]).second) << i;
    }
}

TEST_F(EnumTables, EntriesThatReadersPickByValue)
{
    // The five special absences stand at 10..14 here and at 6..10 in TXT_AVAIL, so code that goes
    // from one table to the other has to shift by 4.
    EXPECT_EQ(TXT_ABS[10], "Other 1");
    EXPECT_EQ(TXT_ABS[14], "Other 5");
    EXPECT_EQ(TXT_ABS[28], "");
    EXPECT_EQ(TXT_ABS[29], "N/A");
    EXPECT_EQ(TXT_AVAIL[6], "Other 1");
    EXPECT_EQ(TXT_AVAIL[11], "Loss bye");
    EXPECT_EQ(TXT_AVAIL[13], "Win bye");
    EXPECT_EQ(TXT_ENGINE[1], "JaVaFo 1");
    EXPECT_EQ(TXT_ENGINE[2], "Ovrando 17");
    EXPECT_EQ(TXT_ENGINE_BURST[1], "BBP Pairings");
    EXPECT_EQ(TXT_POSDIFTYPE[11], "Avg of rating/TPR position");
    // Covers all 12 entries, as a blank one would show as an empty choice.
    for (const auto& s : TXT_POSDIFTYPE)
        EXPECT_FALSE(s.empty());
    EXPECT_EQ(TXT_FILTEROP[2], ">");
    EXPECT_EQ(TXT_FILTEROP[4], "<");
    EXPECT_EQ(TXT_REPFORMAT[1], "Html");
    EXPECT_EQ(TXT_REPFORMAT[2], "CSV");
    EXPECT_EQ(TXT_FEDREPORT[12], "Spain");
    // The line break inside the message is part of the entry and is compared too, as is the blank
    // before the break in the next one.
    EXPECT_EQ(TXT_COMPWARN[2],
        "Ovrando can set a number of defaults which are often\r\nuseful for the new value that you just selected.");
    EXPECT_EQ(TXT_COMPWARN[3], "The pairing numbers should be sorted on rating \r\nto get the best pairing.");
    EXPECT_EQ(TXT_COMPWARN[4], "");
    EXPECT_EQ(TXT_SETTINGSWARN[0], "Ovrando is configured to use an old TRF format.");
    EXPECT_EQ(TXT_SETTINGSWARN[4], "");
}

TEST_F(EnumTables, SpecialAbsenceLabelsGoToBothTables)
{
    // Label i goes to TXT_ABS[10 + i] and TXT_AVAIL[6 + i]: "Late", with i = 4, lands at 14 and
    // 10. The entries just before and after each block are checked as well, so that a shift by one
    // is noticed.
    setSpecialAbsenceLabels({ "Sick", "Holiday", "Work", "Exam", "Late" });
    EXPECT_EQ(TXT_ABS[9], "Win bye");
    EXPECT_EQ(TXT_ABS[10], "Sick");
    EXPECT_EQ(TXT_ABS[14], "Late");
    EXPECT_EQ(TXT_ABS[15], "Extern");
    EXPECT_EQ(TXT_AVAIL[5], "No member");
    EXPECT_EQ(TXT_AVAIL[6], "Sick");
    EXPECT_EQ(TXT_AVAIL[10], "Late");
    EXPECT_EQ(TXT_AVAIL[11], "Loss bye");
}

// The names of the special absences are catalogue texts: the tables take
// whatever the catalogue holds when they are built.
TEST_F(EnumTables, SpecialAbsenceEntriesComeFromTheCatalogue)
{
    // The catalogue has to be changed before fillEnumNames runs, because that is when the tables
    // take the labels over.
    setText(TXT_OTHER1_LBL, "Sick");
    setText(TXT_OTHER5_LBL, "Late");
    fillEnumNames();
    // The labels must still be in the tables after this call, since the entries are strings of
    // their own.
    loadDefaultTexts();
    EXPECT_EQ(TXT_ABS[10], "Sick");
    // A label that was not changed keeps its default between the two that were.
    EXPECT_EQ(TXT_ABS[11], "Other 2");
    EXPECT_EQ(TXT_ABS[14], "Late");
    EXPECT_EQ(TXT_AVAIL[6], "Sick");
    EXPECT_EQ(TXT_AVAIL[10], "Late");
    EXPECT_EQ(TXT_AVAIL[11], "Loss bye");
}

using Snapshot = std::map<std::string, std::vector<std::string>>;

// Copies the contents of every registered table under its name, so that two states can be compared
// as a whole. Widths are turned into decimal strings to fit the same map.
Snapshot snapshot()
{
    Snapshot s;
    for (const auto& t : enumTables()) {
        auto& v = s[std::string(t.name)];
        // Reads the widths without a test for null, which holds as long as each register entry has
        // one of the two pointers.
        if (t.texts)
            v = *t.texts;
        else
            for (int w : *t.widths)
                v.push_back(std::to_string(w));
    }
    // Added by hand because TXT_ADJ is not in the register, although the rebuild must restore it
    // too.
    s["TXT_ADJ"] = { txt(TXT_ADJ) };
    return s;
}

TEST_F(EnumTables, BuildingAgainRestoresEveryEnglishEntryAndWidth)
{
    // Taken before anything is changed, so it is only as good as the tables the fixture provides.
    const Snapshot english = snapshot();
    // Texts are overwritten in place, but widths get an extra element: a rebuild that merely
    // assigned the known positions would leave it behind and fail the comparison.
    for (const auto& t : enumTables()) {
        if (t.texts)
            for (auto& s : *t.texts)
                s = "xx";
        else
            t.widths->push_back(1);
    }
    // Goes through the other ways in which texts and widths change, so that none of them leaves a
    // trace after the rebuild.
    setText(TXT_ADJ, "Vert");
    TXT_FLOATS = { "Flotteurs" };
    scaleColumnWidths(150);
    setSpecialAbsenceLabels({ "a", "b", "c", "d", "e" });

    fillEnumNames();
    initEncodings(); // TXT_FILEIMPL is the encoding services' own
    EXPECT_EQ(snapshot(), english);
}

TEST_F(EnumTables, LanguageTextsReplaceTheEntryWithTheirNumber)
{
    // Zero is no valid number, and a number that no entry holds is refused without touching a
    // table.
    EXPECT_FALSE(setEnumText(0, "x"));
    EXPECT_FALSE(setEnumText(7001, "x")); // no entry has a number yet

    ASSERT_TRUE(setEnumTextNumber("TXT_PAIRSYS", 0, 7001));
    EXPECT_EQ(enumTextNumber("TXT_PAIRSYS", 0), 7001);
    // The number alone finds the entry; its neighbour must stay in English.
    EXPECT_TRUE(setEnumText(7001, "Suisse"));
    EXPECT_EQ(TXT_PAIRSYS[0], "Suisse");
    EXPECT_EQ(TXT_PAIRSYS[1], "Ladder/Keizer");

    // The number moves to another entry; the first one loses it.
    ASSERT_TRUE(setEnumTextNumber("TXT_CRIT", 17, 7001));
    // Zero is the answer for an entry without a number.
    EXPECT_EQ(enumTextNumber("TXT_PAIRSYS", 0), 0);
    // The text goes to the new holder. The former one keeps "Suisse", because only the number was
    // moved, not the text it had already received.
    EXPECT_TRUE(setEnumText(7001, "Score alt"));
    EXPECT_EQ(TXT_CRIT[17], "Score alt");
    EXPECT_EQ(TXT_PAIRSYS[0], "Suisse");

    // An entry keeps one number: renumbering frees the old one.
    ASSERT_TRUE(setEnumTextNumber("TXT_CRIT", 17, 7002));
    // 7001 was given up when the entry took 7002, so it leads nowhere now.
    EXPECT_FALSE(setEnumText(7001, "gone"));
    EXPECT_TRUE(setEnumText(7002, "Alt"));
    EXPECT_EQ(TXT_CRIT[17], "Alt");

    // Refused in turn are an unknown table, a table of widths, the index 7 just past the seven
    // entries, a negative index and the number 0.
    EXPECT_FALSE(setEnumTextNumber("TXT_NOSUCH", 0, 7003));
    EXPECT_FALSE(setEnumTextNumber("WIDTH_RCOL", 0, 7003));
    EXPECT_FALSE(setEnumTextNumber("TXT_PAIRSYS", 7, 7003));
    EXPECT_FALSE(setEnumTextNumber("TXT_PAIRSYS", -1, 7003));
    EXPECT_FALSE(setEnumTextNumber("TXT_PAIRSYS", 1, 0));
    // A refused call leaves the entry without a number.
    EXPECT_EQ(enumTextNumber("TXT_PAIRSYS", 1), 0);
    // An unknown table also answers 0, so the result does not tell it from an entry without a
    // number.
    EXPECT_EQ(enumTextNumber("TXT_NOSUCH", 0), 0);

    // Rebuilding the English entries keeps the numbers for the next language file.
    fillEnumNames();
    // The text is English again but 7002 still belongs to the entry, so numbers need not be
    // assigned anew after a rebuild.
    EXPECT_EQ(TXT_CRIT[17], "Alt score");
    EXPECT_EQ(enumTextNumber("TXT_CRIT", 17), 7002);
}

} // namespace
