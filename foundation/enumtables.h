#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The enumeration tables: one global array per enumeration that the user picks
// from a list, indexed by the enumeration's value (entry 0 is the first value).
// Dialogs fill their lists with entries 0 .. size-1 and select the stored value;
// reports, dumps and web pages print the entry of a value. Every table has a
// fixed length, exactly the number of values of its enumeration, so readers may
// index it with any valid value without a check.
//
// fillEnumNames() gives all of them (and the column and criterion tables of
// columntables.h) their English entries. A language file then replaces the
// entries of translated tables by text number (setEnumText), and the copies
// of texts (texts/copytexts.h) copy entries into the tables marked "copied
// from its twin" so that a translation is given only once. Code tables (CODE_ except
// CODE_NAMEORDER, which is a display hint) keep their entries in every language.
//
// Text tables are std::vector<std::string> of UTF-8 texts.

// ---- Records and results ----
// 30 entries, translated: AbsenceReason; entries 10 to 14 are replaced by the current competition's special-absence
// labels.
extern std::vector<std::string> TXT_ABS;
// 14 entries, translated: PlayerStatus; entries 6 to 10 are the special-absence labels, 11 to 13 are copies of
// TXT_ABS 7 to 9.
extern std::vector<std::string> TXT_AVAIL;
// 18 entries, translated: ResultCode, long form.
extern std::vector<std::string> TXT_RES;
// 18 entries, not translated: ResultCode, short form of the German XML result report.
extern std::vector<std::string> TXT_RES_SHORT;
// 14 entries, translated: BoardResultCode, long form.
extern std::vector<std::string> TXT_RESCHOICE;
// 14 entries, not translated: BoardResultCode, short form of the German XML result report.
extern std::vector<std::string> TXT_RESCHOICE_SHORT;
// 8 entries, translated: BoardScoreCode.
extern std::vector<std::string> TXT_BOARDSCORE;
// 9 entries, translated: ExternalResult.
extern std::vector<std::string> TXT_TEAMRES;
// 3 entries, translated: member colour of an absence (abscolor).
extern std::vector<std::string> TXT_MEMBERCOLOR;
// 3 entries, translated: scoring kind of external games: the option extScoreType and the external opponent's own
// kind.
extern std::vector<std::string> TXT_EXTSCORETYPE;
// 2 entries, translated: kind of a game (Game.gametype).
extern std::vector<std::string> TXT_GAMEMODE;
// 7 entries, translated: gender of a participant.
extern std::vector<std::string> TXT_GENDER;
// 3 entries, translated: kind of a player's value correction (player dialog).
extern std::vector<std::string> TXT_CORRFACT;

// ---- Pairing ----
// 7 entries, translated: pairing system (pairingsyst).
extern std::vector<std::string> TXT_PAIRSYS;
// 6 entries, translated: Swiss variant (swsvariant).
extern std::vector<std::string> TXT_SWISSALG;
// 5 entries, not translated: engine of the Dutch variant (swissRtgAlg).
extern std::vector<std::string> TXT_ENGINE;
// 2 entries, not translated: engine of the Buchholz variant (swissBhlzAlg).
extern std::vector<std::string> TXT_ENGINE_BHLZ;
// 3 entries, not translated: engine of the Burstein variant (swissBurstAlg).
extern std::vector<std::string> TXT_ENGINE_BURST;
// 10 entries, translated: ladder/Keizer variant (kzrvariant).
extern std::vector<std::string> TXT_RANKMETHOD;
// 5 entries, translated: Keizer algorithm (kzrAlgorithm).
extern std::vector<std::string> TXT_KZRALG;
// 2 entries, translated: round-robin table (rrmethod).
extern std::vector<std::string> TXT_RRTABLE;
// 6 entries, translated: bye allocation (byechoice).
extern std::vector<std::string> TXT_BYEALLOC;
// 4 entries, translated: colour-preference breaking of the advanced Swiss settings (colBreak).
extern std::vector<std::string> TXT_COLBREAK;
// 12 entries, translated: kind of the maximum position difference between opponents (maxPosDifType); 1 to 5 compare
// ratings, 6 to 11 positions.
extern std::vector<std::string> TXT_POSDIFTYPE;
// 3 entries, translated: when that limit applies (posDifLimitType).
extern std::vector<std::string> TXT_POSDIFLIMIT;
// 7 entries, translated: preferred player (preferredPlayer).
extern std::vector<std::string> TXT_PREFPLAYER;
// 6 entries, translated: colour allocation: choice of the player (acolselect).
extern std::vector<std::string> TXT_ACOLSELECT;
// 3 entries, translated: colour allocation: preferred colour (acolprefcol).
extern std::vector<std::string> TXT_ACOLPREFCOL;
// 4 entries, translated: colour allocation: colour in the first round (acolfirstcol).
extern std::vector<std::string> TXT_ACOLFIRSTCOL;
// 4 entries, translated: mutual colour preferences (mutualpref).
extern std::vector<std::string> TXT_MUTUALPREF;
// 6 entries, translated: pool pick method of a round (Plround.pickMethod).
extern std::vector<std::string> TXT_PICKMETHOD;
// 2 entries, translated: grouping of an Amsterdam round (Plround.amstgrouping).
extern std::vector<std::string> TXT_AMSTGROUPING;
// 1 entries, translated: kind of an acceleration rule.
extern std::vector<std::string> TXT_ACCELKIND;
// 6 entries, translated: rounding of an acceleration rule.
extern std::vector<std::string> TXT_ROUNDING;
// 1 entries, translated: format of the one-line description of an acceleration rule (first round, last round,
// groups, acceleration).
extern std::vector<std::string> FMT_ACCEL;

// ---- Scoring, values and team results ----
// 7 entries, translated: score formula (ScoreFormula).
extern std::vector<std::string> TXT_KEIZERFORMULA;
// 4 entries, translated: percentage formula (percFormula).
extern std::vector<std::string> TXT_PERCFORMULA;
// 3 entries, translated: multiplier of presence points (presenceMult).
extern std::vector<std::string> TXT_PRESENCEMULT;
// 5 entries, translated: value recalculation (recalcMethod).
extern std::vector<std::string> TXT_RECALC;
// 9 entries, translated: valuation method (valMethod).
extern std::vector<std::string> TXT_VALMETHOD;
// 12 entries, translated: what values are assigned on (valueCalculation).
extern std::vector<std::string> TXT_VALUECALC;
// 5 entries, translated: what values are initialised on (valueInitialization).
extern std::vector<std::string> TXT_VALUEINIT;
// 4 entries, translated: Buchholz method (bhlzmethod).
extern std::vector<std::string> TXT_BHLZMETHOD;
// 5 entries, translated: score of aggregated rankings (aggScoreType).
extern std::vector<std::string> TXT_AGGSCORE;
// 6 entries, translated: board colours of team matches (boardColor).
extern std::vector<std::string> TXT_BOARDCOLOR;
// 7 entries, translated: result display (resultDisplay).
extern std::vector<std::string> TXT_RESULTDISPLAY;
// 3 entries, translated: content of cross-table cells (xtblcont).
extern std::vector<std::string> TXT_XTBLCONT;
// 4 entries, translated: headers of matrix reports (matrixheader).
extern std::vector<std::string> TXT_MATRIXHEADER;

// ---- Ratings ----
// 4 entries, translated: rating iteration (ratingIteration).
extern std::vector<std::string> TXT_RATINGITER;
// 8 entries, translated: expectancy formula (expectancyFormula).
extern std::vector<std::string> TXT_EXPECTANCY;
// 2 entries, translated: aggregation of expectancies (aggExpRatFormula, aggExpTPRFormula).
extern std::vector<std::string> TXT_AGGEXP;
// 5 entries, translated: performance formula (tprFormula).
extern std::vector<std::string> TXT_TPRFORMULA;
// 4 entries, translated: rating formula (ratingFormula).
extern std::vector<std::string> TXT_RATINGFORMULA;
// 5 entries, translated: expectancy parameters of the performance (tprWePars).
extern std::vector<std::string> TXT_TPRWEPARS;
// 5 entries, translated: damping of performance ratings (tprDamping).
extern std::vector<std::string> TXT_TPRDAMPING;
// 10 entries, translated: rating used for damping (dampRating).
extern std::vector<std::string> TXT_DAMPRATING;
// 6 entries, translated: average opponent rating (aorCalc).
extern std::vector<std::string> TXT_AORCALC;
// 5 entries, translated: performance groups (tprgroups).
extern std::vector<std::string> TXT_TPRGROUPS;
// 3 entries, translated: start rating (startrating).
extern std::vector<std::string> TXT_STARTRATING;
// 3 entries, translated: kind of a K-factor rule.
extern std::vector<std::string> TXT_KFACTKIND;
// 3 entries, copied from its twin: kind of a McMahon rule.
extern std::vector<std::string> TXT_MCMAHONKIND;
// 6 entries, translated: value shown by the progress chart.
extern std::vector<std::string> TXT_CHARTVALUE;

// ---- Names, dates and moves ----
// 7 entries, translated: name formats (displayNameFormat, sortNameFormat, nameInputOrder, importNameFormat).
extern std::vector<std::string> TXT_NAMEORDER;
// 7 entries, translated: name-field order shown beside the name fields of the player and member dialogs, by
// nameInputOrder; an empty code hides the hint.
extern std::vector<std::string> CODE_NAMEORDER;
// 19 entries, translated: display date format (displayDateFormat); entries 1 to 18 are also the date patterns used,
// 0 stands for the settings' own date format.
extern std::vector<std::string> TXT_DATEFORMAT;
// 6 entries, not translated: kind of country codes (fedtype).
extern std::vector<std::string> TXT_CODEKIND;
// 2 entries, translated: notation of moves (moveDisplayType).
extern std::vector<std::string> TXT_MOVEDISPLAY;
// 4 entries, translated: game of a web-viewer package.
extern std::vector<std::string> TXT_GAMEKIND;

// ---- Reports, dumps, web site, import and connections ----
// 5 entries, translated: report document types.
extern std::vector<std::string> TXT_REPFORMAT;
// 13 entries, translated: federation result reports (RatingReportType 0 to 12).
extern std::vector<std::string> TXT_FEDREPORT;
// 3 entries, translated: destination of a federation report.
extern std::vector<std::string> TXT_FEDREPDEST;
// 5 entries, translated: range of a federation report.
extern std::vector<std::string> TXT_FEDREPRANGE;
// 2 entries, translated: identifier written in a federation report.
extern std::vector<std::string> TXT_FEDREPID;
// 3 entries, translated: name written in a federation report.
extern std::vector<std::string> TXT_REPNAMEFORMAT;
// 3 entries, translated: destination of a dump.
extern std::vector<std::string> TXT_DUMPDEST;
// 3 entries, translated: format of a data dump.
extern std::vector<std::string> TXT_DUMPFORMAT;
// 3 entries, translated: format of a plain dump.
extern std::vector<std::string> TXT_PLAINDUMP;
// 2 entries, translated: groups of a dump.
extern std::vector<std::string> TXT_GROUPSEL;
// 4 entries, translated: rank orders of a dump.
extern std::vector<std::string> TXT_RANKORDERSEL;
// 7 entries, translated: ranking rounds of a dump.
extern std::vector<std::string> TXT_RANKROUNDSEL;
// 3 entries, translated: periods of a dump or web site.
extern std::vector<std::string> TXT_PERIODSEL;
// 3 entries, translated: decimal separator of a plain dump.
extern std::vector<std::string> TXT_DECSEP;
// 3 entries, translated: quote character of a plain dump.
extern std::vector<std::string> TXT_QUOTE;
// 6 entries, copied from its twin: rounds of the web site.
extern std::vector<std::string> TXT_WEBROUNDSEL;
// 9 entries, translated: place of the main memo on web pages.
extern std::vector<std::string> TXT_MEMOPLACE;
// 4 entries, not translated: kind of the web index page.
extern std::vector<std::string> TXT_WEBMODE;
// 3 entries, translated: PGN files on the web site.
extern std::vector<std::string> TXT_PUBLISHPGN;
// 3 entries, translated: format of web move lists.
extern std::vector<std::string> TXT_MOVELISTFMT;
// 3 entries, not translated: its codes in the web pages.
extern std::vector<std::string> CODE_MOVELISTFMT;
// 2 entries, translated: position of web move lists.
extern std::vector<std::string> TXT_MOVELISTPOS;
// 2 entries, not translated: its codes in the web pages.
extern std::vector<std::string> CODE_MOVELISTPOS;
// 3 entries, translated: notation of web move lists.
extern std::vector<std::string> TXT_MOVEFMT;
// 3 entries, not translated: its codes in the web pages.
extern std::vector<std::string> CODE_MOVEFMT;
// 4 entries, translated: date format of a player import.
extern std::vector<std::string> TXT_IMPORTDATE;
// 7 entries, translated: name order of a player import.
extern std::vector<std::string> TXT_IMPORTNAMEORDER;
// 10 entries, translated: filter operators of a player import.
extern std::vector<std::string> TXT_FILTEROP;
// 2 entries, copied from its twin: text filter operators of a player import.
extern std::vector<std::string> TXT_TEXTFILTEROP;
// 3 entries, not translated: mail connection security.
extern std::vector<std::string> TXT_MAILSEC;
// 4 entries, translated: proxy type.
extern std::vector<std::string> TXT_PROXY;
// 6 entries, translated: field separators of text exports, by the settings' sep codes 0 to 5.
extern std::vector<std::string> TXT_SEPARATOR;
// 3 entries, translated: vertical text of the web site's table headers.
extern std::vector<std::string> TXT_VERTTEXT;
// 5 entries, translated: units of the Excel exchange (competition, group, round, pool, game).
extern std::vector<std::string> TXT_EXCHLEVEL;

// ---- Dialog choices and warnings ----
// 2 entries, translated: move-player dialog: copy or move.
extern std::vector<std::string> TXT_COPYMODE;
// 2 entries, translated: move-player dialog: target group.
extern std::vector<std::string> TXT_COPYTO;
// 4 entries, copied from its twin: move-player dialog: order of the player list.
extern std::vector<std::string> TXT_MOVESORT;
// 2 entries, translated: move-player dialog: what earlier games become.
extern std::vector<std::string> TXT_CONVERTEXISTING;
// 3 entries, translated: move-player dialog: rounds in which the moved player gets absences.
extern std::vector<std::string> TXT_ADDABSENCES;
// 5 entries, translated: texts of the competition's don't-warn-again messages, by CompetitionCheck (warnagain.h).
extern std::vector<std::string> TXT_COMPWARN;
// 5 entries, translated: texts of the settings' don't-warn-again messages, by message number.
extern std::vector<std::string> TXT_SETTINGSWARN;

// Three-letter code of each report content (ReportContentType 0 to 25). A
// batch of reports names an item by this code immediately followed by the
// item's integer parameters, separated by ",". Constant: never translated and
// not touched by fillEnumNames.
// clang-format off
inline constexpr std::array<std::string_view, 26> CODE_REPCONTENT = {
    "UNK", "GMS", "GGR", "RNK", "PLY", "HIS", "SWS", "GFL", "CCH", "ERD", "EXP", "BRG", "XRF",
    "PGS", "STT", "COM", "RRP", "PGN", "IRT", "ISC", "AGR", "ALR", "TVR", "PLS", "MSG", "APL",
};
// clang-format on

// Builds every enumeration, column and criterion table with its English
// entries and puts back the English default of the catalogue's TXT_ADJ; the
// special-absence entries of TXT_ABS and TXT_AVAIL take the current
// catalogue texts TXT_OTHER1_LBL to TXT_OTHER5_LBL.
// Called once at start, right after the default texts are set; running it
// again restores the English entries and the unscaled screen widths (text
// numbers given by setEnumTextNumber are kept).
void fillEnumNames();

// The steps of fillEnumNames, one per table file; call fillEnumNames instead.
void fillRecordEnumTables();
void fillOutputEnumTables();

// The interface scaling at start: multiplies every entry of WIDTH_RCOL,
// WIDTH_PLC, WIDTH_PLT and WIDTH_GD by percent / 100 and rounds to the nearest
// integer, a half to the even neighbour. Meant to run once, after the
// settings are read; each call scales the current widths again.
void scaleColumnWidths(double percent);
// A fixed column width of the program's lists at the interface scale the
// tables were scaled by (rounded as they are); w itself before any scaling.
int scaledColumnWidth(int w);

// Writes the names of the five special absences (a competition's labels, or
// the catalogue defaults) into TXT_ABS 10 to 14 and TXT_AVAIL 6 to 10.
void setSpecialAbsenceLabels(const std::array<std::string, 5>& labels);

// ---- The table register ----

// How a table gets its texts in another language.
enum class EnumTranslation
{
    None, // keeps its entries (codes, widths, fixed names)
    Language, // entries replaced by the language file, by text number
    Twin, // entries copied from a twin table by the copies of texts after a language file
};

// One table of the register: exactly one of texts and widths is set.
struct EnumTableInfo
{
    std::string_view name; // the table's name in code, e.g. "TXT_ABS"
    std::vector<std::string>* texts;
    std::vector<int>* widths;
    EnumTranslation translation;
};

// Every table, enumeration tables first, then the column and criterion tables.
// TXT_CRIT is Language although its entries 6 and 7 are also copied from
// TXT_RCOL by the copies of texts. TXT_FILEIMPL (encodings.h) is in the
// register too, though the encoding services fill it, not fillEnumNames.
const std::vector<EnumTableInfo>& enumTables();

// The table of that name (exact case), nullptr when there is none.
const EnumTableInfo* findEnumTable(std::string_view name);

// Text numbers: every entry of a text table has a number slot, 0 (none) until
// the interface texts give it one. setEnumTextNumber gives entry `index` of
// table `table` the number `txtid` (> 0), taking that number away from any
// other entry; false for an unknown table, a width table, an index outside the
// (filled) table or txtid <= 0. enumTextNumber answers the entry's number, 0 for none.
bool setEnumTextNumber(std::string_view table, int index, int txtid);
int enumTextNumber(std::string_view table, int index);

// A text of the language file: replaces the entry that has number txtid and
// answers true; false (nothing changed) when no entry has that number.
bool setEnumText(int txtid, const std::string& txt);
