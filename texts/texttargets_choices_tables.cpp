// The targets of the numbers 7000 to 7993 and 9002 to 9411: entries of the
// enumeration tables that the choice lists, column headers and messages show,
// the warnings of the federation result reports and the picture check's
// texts. Inside a table's block the number order often differs from the entry
// order, so every row names its index. The report warnings (7100 to 7123) are
// catalogue texts, which keep their numbers in the catalogue.

#include "texts/texttargetrows.h"
#include "texts/texttargets.h"

#include <iterator>

namespace {
// Named, so that a unity batch that joins the blocks keeps each block's helpers apart.
namespace choicerows {

    using K = TextTargetKind;
    using namespace textrows;

    constexpr TextTargetRow picture(int number, std::string_view field, std::string_view english)
    {
        return { number, K::PictureText, {}, field, 0, english };
    }

    // clang-format off
constexpr TextTargetRow kChoiceRows[] = {
    // ---- Option lists of team matches, dumps, imports, result reports and the web site ----

    // TXT_BOARDCOLOR: board colours of team matches (main window, BoardColor)
    entry(7000, "TXT_BOARDCOLOR", 0, "Same as game"),
    entry(7001, "TXT_BOARDCOLOR", 1, "Home has white on even boards"),
    entry(7002, "TXT_BOARDCOLOR", 2, "Home has white on odd boards"),
    entry(7004, "TXT_BOARDCOLOR", 3, "Opposite to game"),
    entry(7005, "TXT_BOARDCOLOR", 4, "Unknown"),
    entry(7006, "TXT_BOARDCOLOR", 5, "Manual"),

    // TXT_PERIODSEL: period rankings of the web site and the dumps
    entry(7020, "TXT_PERIODSEL", 0, "None"),
    entry(7021, "TXT_PERIODSEL", 1, "Period of round"),
    entry(7022, "TXT_PERIODSEL", 2, "All"),

    // TXT_DECSEP: decimal separators of the plain dump (the index is the separator code)
    entry(7030, "TXT_DECSEP", 0, "System default"),
    entry(7031, "TXT_DECSEP", 1, "."),
    entry(7032, "TXT_DECSEP", 2, ","),

    // TXT_QUOTE: text delimiters of the plain dump (the index is the delimiter code)
    entry(7040, "TXT_QUOTE", 0, "None"),
    entry(7041, "TXT_QUOTE", 1, "'"),
    entry(7042, "TXT_QUOTE", 2, "\""),

    // TXT_IMPORTNAMEORDER: full-name orders of the player import (apart from TXT_NAMEORDER)
    entry(7050, "TXT_IMPORTNAMEORDER", 0, "First-Prefix-Last"),
    entry(7051, "TXT_IMPORTNAMEORDER", 1, "Last-First-Prefix"),
    entry(7052, "TXT_IMPORTNAMEORDER", 2, "Prefix-Last-First"),
    entry(7053, "TXT_IMPORTNAMEORDER", 3, "Last-Prefix-First"),
    entry(7054, "TXT_IMPORTNAMEORDER", 4, "First-Last"),
    entry(7055, "TXT_IMPORTNAMEORDER", 5, "Last-First"),
    entry(7056, "TXT_IMPORTNAMEORDER", 6, "Last only"),

    // TXT_FEDREPDEST: destinations of a result submission
    entry(7060, "TXT_FEDREPDEST", 0, "File"),
    entry(7061, "TXT_FEDREPDEST", 1, "E-Mail"),
    entry(7062, "TXT_FEDREPDEST", 2, "Screen"),

    // TXT_FEDREPRANGE: what a result submission covers
    entry(7070, "TXT_FEDREPRANGE", 1, "Selected group"),
    entry(7071, "TXT_FEDREPRANGE", 0, "Competition"),
    entry(7072, "TXT_FEDREPRANGE", 2, "Rounds"),
    entry(7073, "TXT_FEDREPRANGE", 3, "Date range"),
    entry(7074, "TXT_FEDREPRANGE", 4, "Period"),

    // TXT_PUBLISHPGN: PGN files of the web site
    entry(7080, "TXT_PUBLISHPGN", 0, "None"),
    entry(7081, "TXT_PUBLISHPGN", 1, "Per game"),
    entry(7082, "TXT_PUBLISHPGN", 2, "Per round"),

    // TXT_MOVELISTFMT: move-list formats of the web game pages
    entry(7090, "TXT_MOVELISTFMT", 0, "Table"),
    entry(7091, "TXT_MOVELISTFMT", 1, "Text"),
    entry(7092, "TXT_MOVELISTFMT", 2, "Continuous text"),

    // TXT_FEDREPORT: result-report formats (the index is the report type)
    entry(7201, "TXT_FEDREPORT", 0, "FIDE"),
    entry(7203, "TXT_FEDREPORT", 1, "XML (generic)"),
    entry(7204, "TXT_FEDREPORT", 3, "Austria"),
    entry(7205, "TXT_FEDREPORT", 4, "Belgium"),
    entry(7206, "TXT_FEDREPORT", 5, "Czech Republic"),
    entry(7207, "TXT_FEDREPORT", 6, "England"),
    entry(7208, "TXT_FEDREPORT", 7, "Germany"),
    entry(7209, "TXT_FEDREPORT", 9, "Italy"),
    entry(7211, "TXT_FEDREPORT", 11, "Slovenia"),
    entry(7212, "TXT_FEDREPORT", 12, "Spain"),
    entry(7213, "TXT_FEDREPORT", 10, "Netherlands"),
    entry(7215, "TXT_FEDREPORT", 8, "Germany XML"),
    entry(7216, "TXT_FEDREPORT", 2, "FMJD"),

    // ---- Player-list columns, name orders, rating choices, picture check ----

    // TXT_PLC: the player-list column names of the main window's layout lists
    entry(7300, "TXT_PLC", 0, "Number"),
    entry(7301, "TXT_PLC", 1, "Name"),
    entry(7302, "TXT_PLC", 2, "ID"),
    entry(7303, "TXT_PLC", 3, "Gender"),
    entry(7304, "TXT_PLC", 4, "Title"),
    entry(7305, "TXT_PLC", 16, "Init rating"),
    entry(7306, "TXT_PLC", 5, "Team"),
    entry(7307, "TXT_PLC", 6, "Category"),
    entry(7308, "TXT_PLC", 20, "Status"),
    entry(7309, "TXT_PLC", 7, "Date of birth"),
    entry(7310, "TXT_PLC", 8, "Country"),
    entry(7311, "TXT_PLC", 10, "City"),
    entry(7312, "TXT_PLC", 11, "E-mail"),
    entry(7313, "TXT_PLC", 15, "Rated games"),
    entry(7314, "TXT_PLC", 17, "Alt rating"),
    entry(7315, "TXT_PLC", 19, "Correction"),
    entry(7316, "TXT_PLC", 9, "Federation"),
    entry(7317, "TXT_PLC", 12, "Phone number"),
    entry(7318, "TXT_PLC", 13, "Pairing number"),
    entry(7319, "TXT_PLC", 14, "Start rating"),
    entry(7320, "TXT_PLC", 18, "K factor"),

    // TXT_NAMEORDER: name formats of the competition (main window)
    entry(7401, "TXT_NAMEORDER", 0, "First-Prefix-Last"),
    entry(7402, "TXT_NAMEORDER", 1, "Last-First-Prefix"),
    entry(7403, "TXT_NAMEORDER", 2, "Prefix-Last-First"),
    entry(7404, "TXT_NAMEORDER", 3, "Last-Prefix-First"),
    entry(7405, "TXT_NAMEORDER", 4, "First-Last"),
    entry(7406, "TXT_NAMEORDER", 5, "Last-First"),
    entry(7407, "TXT_NAMEORDER", 6, "Last only"),

    // CODE_NAMEORDER: the name-field order beside the player and member editors' name fields
    entry(7411, "CODE_NAMEORDER", 0, "F,P,L"),
    entry(7412, "CODE_NAMEORDER", 1, "L,F,P"),
    entry(7413, "CODE_NAMEORDER", 2, "P,L,F"),
    entry(7414, "CODE_NAMEORDER", 3, "L,P,F"),
    entry(7415, "CODE_NAMEORDER", 4, "F,L"),
    entry(7416, "CODE_NAMEORDER", 5, "L,F"),
    entry(7417, "CODE_NAMEORDER", 6, ""),

    // TXT_TPRWEPARS: expected-score parameters of the performance rating
    entry(7421, "TXT_TPRWEPARS", 0, "Independent (TPR)"),
    entry(7422, "TXT_TPRWEPARS", 1, "Ratings (Hybrid)"),
    entry(7423, "TXT_TPRWEPARS", 2, "Own TPR;Opp Rtg"),
    entry(7424, "TXT_TPRWEPARS", 3, "Own TPR;Opp startrtg"),
    entry(7425, "TXT_TPRWEPARS", 4, "Own TPR;Opp alt.rtg"),

    // TXT_STARTRATING: start-rating choices
    entry(7431, "TXT_STARTRATING", 2, "None"),
    entry(7432, "TXT_STARTRATING", 0, "Initial rating"),
    entry(7433, "TXT_STARTRATING", 1, "Alt rating"),

    // TXT_RANKORDERSEL: rankings of the dumps
    entry(7440, "TXT_RANKORDERSEL", 0, "Main order"),
    entry(7441, "TXT_RANKORDERSEL", 1, "Pairing order"),
    entry(7442, "TXT_RANKORDERSEL", 2, "Order of selected ranking"),
    entry(7443, "TXT_RANKORDERSEL", 3, "All orders"),

    // The picture check's messages, question and button
    picture(7450, "txtTooWide", "Picture is wider than maximum recommended (%dpx)"),
    picture(7451, "txtTooNarrow", "Picture is smaller than mimimum recommended (%dpx)"),
    picture(7452, "txtTooHigh", "Picture is higher than maximum recommended (%dpx)"),
    picture(7453, "txtTooLow", "Picture is lower than minimum recommended (%dpx)"),
    picture(7454, "txtRatio", "Ratio (width/height) bigger than recommended (%.2f)"),
    picture(7455, "txtNoImage", "No image"),
    picture(7456, "txtLoadAnyway", "Load this image anyway?"),
    picture(7457, "txtResize", "Resize"),

    // TXT_GAMEKIND: the games of the web site's game viewers
    entry(7470, "TXT_GAMEKIND", 1, "Chess"),
    entry(7471, "TXT_GAMEKIND", 2, "Draughts"),
    entry(7472, "TXT_GAMEKIND", 0, "User defined"),
    entry(7473, "TXT_GAMEKIND", 3, "Reversi"),

    // ---- Game data, the copy window, Buchholz, moves, TPR and K factors ----

    // TXT_GD: game-data choices (entries 1 and 2 take their texts from numbers of their own)
    entry(7500, "TXT_GD", 0, "None"),
    entry(7503, "TXT_GD", 3, "Init rtg diff"),
    entry(7504, "TXT_GD", 4, "Status"),
    entry(7505, "TXT_GD", 5, "Flags"),
    entry(7506, "TXT_GD", 6, "Act rtg diff"),
    entry(7507, "TXT_GD", 7, "Game type"),
    entry(7508, "TXT_GD", 8, "Expectancy"),
    entry(7509, "TXT_GD", 9, "W-We"),
    entry(7510, "TXT_GD", 10, "Game ID"),
    entry(7511, "TXT_GD", 11, "Board Colors"),

    // ABBR_GD: game-data column headers (entry 0 stays empty)
    entry(7531, "ABBR_GD", 1, "Venue"),
    entry(7532, "ABBR_GD", 2, "Time"),
    entry(7533, "ABBR_GD", 3, "RtDf"),
    entry(7534, "ABBR_GD", 4, "Sts"),
    entry(7535, "ABBR_GD", 5, "Flg"),
    entry(7536, "ABBR_GD", 6, "RtDf"),
    entry(7537, "ABBR_GD", 7, "Type"),
    entry(7538, "ABBR_GD", 8, "Exp"),
    entry(7539, "ABBR_GD", 9, "W-We"),
    entry(7540, "ABBR_GD", 10, "GameID"),
    entry(7541, "ABBR_GD", 11, "Col"),

    // The window that copies or moves players: TXT_COPYMODE, TXT_COPYTO, TXT_CONVERTEXISTING, TXT_ADDABSENCES
    entry(7550, "TXT_COPYMODE", 0, "Copy"),
    entry(7551, "TXT_COPYMODE", 1, "Move"),
    entry(7560, "TXT_COPYTO", 0, "New group"),
    entry(7561, "TXT_COPYTO", 1, "Existing group"),
    entry(7570, "TXT_CONVERTEXISTING", 0, "Absences"),
    entry(7571, "TXT_CONVERTEXISTING", 1, "Extern opponents"),
    entry(7580, "TXT_ADDABSENCES", 0, "None"),
    entry(7581, "TXT_ADDABSENCES", 1, "Completed rounds"),
    entry(7582, "TXT_ADDABSENCES", 2, "All rounds"),

    // TXT_BHLZMETHOD: Buchholz methods
    entry(7590, "TXT_BHLZMETHOD", 0, "Classic"),
    entry(7591, "TXT_BHLZMETHOD", 1, "Equal to score"),
    entry(7592, "TXT_BHLZMETHOD", 2, "Kallithea 2009"),
    entry(7593, "TXT_BHLZMETHOD", 3, "USCF"),

    // TXT_MOVEDISPLAY: notation of moves
    entry(7610, "TXT_MOVEDISPLAY", 0, "Language"),
    entry(7611, "TXT_MOVEDISPLAY", 1, "Figurines"),

    // The advanced TPR settings: TXT_TPRDAMPING, TXT_DAMPRATING, TXT_AORCALC, TXT_TPRGROUPS
    entry(7620, "TXT_TPRDAMPING", 0, "Never"),
    entry(7621, "TXT_TPRDAMPING", 1, "Always"),
    entry(7622, "TXT_TPRDAMPING", 2, "0%/100% players only"),
    entry(7623, "TXT_TPRDAMPING", 3, "All if 0%/100% player exists"),
    entry(7624, "TXT_TPRDAMPING", 4, "For adjustment type TPR"),
    entry(7630, "TXT_DAMPRATING", 0, "Average of group"),
    entry(7631, "TXT_DAMPRATING", 1, "Initial rating"),
    entry(7632, "TXT_DAMPRATING", 2, "Current rating"),
    entry(7633, "TXT_DAMPRATING", 3, "Current TPR"),
    entry(7634, "TXT_DAMPRATING", 4, "Average of TPR and grp.avg"),
    entry(7635, "TXT_DAMPRATING", 5, "Damped current TPR"),
    entry(7636, "TXT_DAMPRATING", 6, "2*average-init.rtg"),
    entry(7637, "TXT_DAMPRATING", 7, "2*average-curr.rtg"),
    entry(7638, "TXT_DAMPRATING", 8, "2*average-curr.tpr"),
    entry(7639, "TXT_DAMPRATING", 9, "Average opponent TPR"),
    entry(7650, "TXT_AORCALC", 0, "Standard"),
    entry(7651, "TXT_AORCALC", 1, "Use current TPR"),
    entry(7652, "TXT_AORCALC", 2, "Use group average"),
    entry(7653, "TXT_AORCALC", 3, "Use opponent average"),
    entry(7654, "TXT_AORCALC", 4, "Group Average (fixed)"),
    entry(7655, "TXT_AORCALC", 5, "Start rating (fixed)"),
    entry(7670, "TXT_TPRGROUPS", 0, "Never"),
    entry(7671, "TXT_TPRGROUPS", 1, "Always"),
    entry(7672, "TXT_TPRGROUPS", 2, "Automatic"),
    entry(7673, "TXT_TPRGROUPS", 3, "If TPR iterations are used"),
    entry(7674, "TXT_TPRGROUPS", 4, "If adjustment is used"),

    // TXT_KFACTKIND: K-factor rule types
    entry(7690, "TXT_KFACTKIND", 0, "Constant"),
    entry(7691, "TXT_KFACTKIND", 1, "Linear"),
    entry(7692, "TXT_KFACTKIND", 2, "Formula"),

    // ---- The option choice tables ----

    // TXT_PREFPLAYER: preferred player
    entry(7700, "TXT_PREFPLAYER", 0, "None"),
    entry(7701, "TXT_PREFPLAYER", 1, "Highest ranked"),
    entry(7702, "TXT_PREFPLAYER", 2, "Highest rated"),
    entry(7703, "TXT_PREFPLAYER", 6, "Lowest player number"),
    entry(7704, "TXT_PREFPLAYER", 4, "Score"),
    entry(7705, "TXT_PREFPLAYER", 5, "Minor balance"),
    entry(7706, "TXT_PREFPLAYER", 3, "Lowest pairing number"),

    // TXT_PRESENCEMULT: multiplier of the presence score
    entry(7720, "TXT_PRESENCEMULT", 0, "1"),
    entry(7721, "TXT_PRESENCEMULT", 1, "Own value"),
    entry(7722, "TXT_PRESENCEMULT", 2, "Opponent value"),

    // TXT_POSDIFTYPE: kind of the maximum difference between opponents
    entry(7740, "TXT_POSDIFTYPE", 0, "Unlimited"),
    entry(7741, "TXT_POSDIFTYPE", 1, "Rating"),
    entry(7742, "TXT_POSDIFTYPE", 2, "TPR"),
    entry(7743, "TXT_POSDIFTYPE", 3, "Start rating"),
    entry(7744, "TXT_POSDIFTYPE", 6, "Position"),
    entry(7745, "TXT_POSDIFTYPE", 7, "Rating position"),
    entry(7746, "TXT_POSDIFTYPE", 8, "TPR position"),
    entry(7747, "TXT_POSDIFTYPE", 9, "Start rtg position"),
    entry(7748, "TXT_POSDIFTYPE", 5, "Average of rating and TPR"),
    entry(7749, "TXT_POSDIFTYPE", 11, "Avg of rating/TPR position"),
    entry(7750, "TXT_POSDIFTYPE", 4, "Alternative rating"),
    entry(7751, "TXT_POSDIFTYPE", 10, "Alt rtg position"),

    // TXT_POSDIFLIMIT: when that limit applies
    entry(7760, "TXT_POSDIFLIMIT", 0, "Unlimited"),
    entry(7761, "TXT_POSDIFLIMIT", 1, "Rounds"),
    entry(7762, "TXT_POSDIFLIMIT", 2, "Games played"),

    // TXT_MEMOPLACE: place of the main memo on the web pages
    entry(7770, "TXT_MEMOPLACE", 0, "Nowhere"),
    entry(7771, "TXT_MEMOPLACE", 1, "Top"),
    entry(7772, "TXT_MEMOPLACE", 2, "Below main header"),
    entry(7773, "TXT_MEMOPLACE", 7, "Above footer"),
    entry(7774, "TXT_MEMOPLACE", 8, "Bottom"),
    entry(7775, "TXT_MEMOPLACE", 3, "Above menu"),
    entry(7776, "TXT_MEMOPLACE", 4, "Below menu"),
    entry(7777, "TXT_MEMOPLACE", 5, "Above main section"),
    entry(7778, "TXT_MEMOPLACE", 6, "Below main section"),

    // TXT_MOVEFMT: notation of the web move lists
    entry(7790, "TXT_MOVEFMT", 0, "Long notation"),
    entry(7791, "TXT_MOVEFMT", 2, "Short notation"),
    entry(7792, "TXT_MOVEFMT", 1, "Long notation in main line"),

    // TXT_REPNAMEFORMAT: name written in a result submission
    entry(7800, "TXT_REPNAMEFORMAT", 0, "Report default"),
    entry(7801, "TXT_REPNAMEFORMAT", 1, "Sort name"),
    entry(7802, "TXT_REPNAMEFORMAT", 2, "Display name"),

    // TXT_DUMPDEST, TXT_DUMPFORMAT, TXT_PLAINDUMP: destinations and formats of the dumps
    entry(7810, "TXT_DUMPDEST", 0, "File"),
    entry(7811, "TXT_DUMPDEST", 1, "E-mail"),
    entry(7812, "TXT_DUMPDEST", 2, "FTP"),
    entry(7820, "TXT_DUMPFORMAT", 0, "XML"),
    entry(7821, "TXT_DUMPFORMAT", 1, "JSON"),
    entry(7822, "TXT_DUMPFORMAT", 2, "PHP"),
    entry(7823, "TXT_PLAINDUMP", 0, "CSV"),
    entry(7824, "TXT_PLAINDUMP", 1, "TXT"),
    entry(7825, "TXT_PLAINDUMP", 2, "XLSX"),

    // TXT_MOVELISTPOS: position of the web move lists
    entry(7840, "TXT_MOVELISTPOS", 0, "Right of the board"),
    entry(7841, "TXT_MOVELISTPOS", 1, "Below the board"),

    // TXT_COMPWARN and TXT_SETTINGSWARN: the don't-warn-again messages (TXT_COMPWARN 2 has its number among the
    // messages)
    entry(7850, "TXT_COMPWARN", 0, "You are using an old pairing algorithm."),
    entry(7851, "TXT_COMPWARN", 1, "The symbol for a draw looks odd."),
    entry(7852, "TXT_SETTINGSWARN", 0, "Ovrando is configured to use an old TRF format."),
    entry(7853, "TXT_COMPWARN", 3, "The pairing numbers should be sorted on rating \r\nto get the best pairing."),

    // TXT_FEDREPID: identifier written in a result submission
    entry(7901, "TXT_FEDREPID", 0, "Standard ID"),
    entry(7902, "TXT_FEDREPID", 1, "Alternate ID"),

    // TXT_EXTSCORETYPE: scoring kind of external games
    entry(7911, "TXT_EXTSCORETYPE", 0, "External scores"),
    entry(7912, "TXT_EXTSCORETYPE", 1, "Normal scores"),
    entry(7913, "TXT_EXTSCORETYPE", 2, "Fixed score"),

    // TXT_VERTTEXT: vertical text of the web site's table headers
    entry(7921, "TXT_VERTTEXT", 0, "None"),
    entry(7922, "TXT_VERTTEXT", 1, "Bottom-up left aligned"),
    entry(7923, "TXT_VERTTEXT", 2, "Top-down right aligned"),

    // TXT_ACCELKIND and FMT_ACCEL: acceleration rule types and their description
    entry(7930, "TXT_ACCELKIND", 0, "Haley"),
    entry(7940, "FMT_ACCEL", 0, "rd:%d-%d grps:%d acc:%.1f"),

    // TXT_ROUNDING: group size of the acceleration rules
    entry(7950, "TXT_ROUNDING", 0, "Round nearest"),
    entry(7951, "TXT_ROUNDING", 1, "Round nearest even"),
    entry(7952, "TXT_ROUNDING", 4, "Round up"),
    entry(7953, "TXT_ROUNDING", 5, "Round up even"),
    entry(7954, "TXT_ROUNDING", 2, "Round down"),
    entry(7955, "TXT_ROUNDING", 3, "Round down even"),

    // TXT_RESULTDISPLAY: result display
    entry(7970, "TXT_RESULTDISPLAY", 1, "Normal"),
    entry(7971, "TXT_RESULTDISPLAY", 2, "Minor"),
    entry(7972, "TXT_RESULTDISPLAY", 3, "Subminor"),
    entry(7973, "TXT_RESULTDISPLAY", 4, "Subminor aggr"),
    entry(7974, "TXT_RESULTDISPLAY", 0, "Auto"),
    entry(7975, "TXT_RESULTDISPLAY", 5, "Combi"),
    entry(7976, "TXT_RESULTDISPLAY", 6, "Scores"),

    // TXT_MINGAMESTYPE: minimum games of a ranking
    entry(7991, "TXT_MINGAMESTYPE", 0, "Absolute"),
    entry(7992, "TXT_MINGAMESTYPE", 1, "Pct of rounds"),
    entry(7993, "TXT_MINGAMESTYPE", 2, "Pct of best show"),

    // ---- Criteria, column headers and choice tables ----

    // TXT_CRIT: ranking criteria (the rest are numbered lower down)
    entry(9002, "TXT_CRIT", 29, "Buchholz sum"),
    entry(9003, "TXT_CRIT", 59, "Pairing number"),
    entry(9004, "TXT_CRIT", 35, "Start rating"),
    entry(9005, "TXT_CRIT", 33, "Previous score"),
    entry(9006, "TXT_CRIT", 46, "W-L"),
    entry(9007, "TXT_CRIT", 17, "Alt score"),

    // ABBR_RCOL: ranking-column headers (the rest are numbered lower down)
    entry(9102, "ABBR_RCOL", 41, "BSum"),
    entry(9103, "ABBR_RCOL", 86, "PNr"),
    entry(9104, "ABBR_RCOL", 67, "SRtg"),
    entry(9105, "ABBR_RCOL", 52, "W-L"),
    entry(9106, "ABBR_RCOL", 26, "Alt"),

    // TXT_PROXY: proxy types
    entry(9301, "TXT_PROXY", 0, "None"),
    entry(9302, "TXT_PROXY", 2, "SOCKS4"),
    entry(9303, "TXT_PROXY", 3, "SOCKS5"),
    entry(9304, "TXT_PROXY", 1, "HTTP"),

    // TXT_AGGSCORE: score of aggregated rankings
    entry(9321, "TXT_AGGSCORE", 0, "Points"),
    entry(9322, "TXT_AGGSCORE", 1, "Bare score"),
    entry(9323, "TXT_AGGSCORE", 2, "Score"),
    entry(9324, "TXT_AGGSCORE", 3, "Minor for"),
    entry(9325, "TXT_AGGSCORE", 4, "Minor balance"),

    // TXT_ACOLSELECT, TXT_ACOLPREFCOL, TXT_ACOLFIRSTCOL: colour allocation when all criteria tie
    entry(9331, "TXT_ACOLSELECT", 0, "Random"),
    entry(9332, "TXT_ACOLSELECT", 3, "Higher rated"),
    entry(9333, "TXT_ACOLSELECT", 5, "Higher ranked"),
    entry(9334, "TXT_ACOLSELECT", 2, "Lower available pairing nr"),
    entry(9335, "TXT_ACOLSELECT", 1, "Lower player nr"),
    entry(9336, "TXT_ACOLSELECT", 4, "Higher avg opp rtg"),
    entry(9341, "TXT_ACOLPREFCOL", 1, "White"),
    entry(9342, "TXT_ACOLPREFCOL", 2, "Black"),
    entry(9343, "TXT_ACOLPREFCOL", 0, "Alternate"),
    entry(9351, "TXT_ACOLFIRSTCOL", 0, "Let Ovrando choose"),
    entry(9352, "TXT_ACOLFIRSTCOL", 1, "White"),
    entry(9353, "TXT_ACOLFIRSTCOL", 2, "Black"),
    entry(9354, "TXT_ACOLFIRSTCOL", 3, "Let engine choose"),

    // TXT_EXCHLEVEL: units of the Excel exchange
    entry(9361, "TXT_EXCHLEVEL", 0, "Competition"),
    entry(9362, "TXT_EXCHLEVEL", 1, "Group"),
    entry(9363, "TXT_EXCHLEVEL", 2, "Round"),
    entry(9364, "TXT_EXCHLEVEL", 3, "Pool"),
    entry(9365, "TXT_EXCHLEVEL", 4, "Game"),

    // TXT_KZRALG: Keizer pairing algorithms
    entry(9380, "TXT_KZRALG", 0, "Standard"),
    entry(9381, "TXT_KZRALG", 1, "Color aware"),
    entry(9382, "TXT_KZRALG", 2, "Weighted standard"),
    entry(9383, "TXT_KZRALG", 4, "Weighted replays"),
    entry(9384, "TXT_KZRALG", 3, "Weighted colors"),

    // TXT_FILEIMPL: implementations of text-file reading (filled by the encoding services)
    entry(9410, "TXT_FILEIMPL", 0, "Stream"),
    entry(9411, "TXT_FILEIMPL", 1, "TextFile (8 bit)"),
};
    // clang-format on

} // namespace choicerows
} // namespace

std::span<const TextTargetRow> choicesTextTargetRows()
{
    return { std::begin(choicerows::kChoiceRows), std::end(choicerows::kChoiceRows) };
}
