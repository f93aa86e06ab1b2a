// The English entries of the enumeration tables of records, results, pairing,
// scoring and ratings.
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"

// Fills the text tables that turn an enumeration's number into the words shown for it: the
// position of a text is the number it stands for. The tables start empty, and indexing one is
// undefined until fillRecordEnumTables has run, which calls one function per subject area. Each
// assignment replaces the whole table, so running it again is possible but discards texts put
// there since. Inserting, removing or moving an entry shifts the meaning of the numbers after it,
// so the order must follow the enumeration that indexes the table.
std::vector<std::string> TXT_ABS;
std::vector<std::string> TXT_AVAIL;
std::vector<std::string> TXT_RES;
std::vector<std::string> TXT_RES_SHORT;
std::vector<std::string> TXT_RESCHOICE;
std::vector<std::string> TXT_RESCHOICE_SHORT;
std::vector<std::string> TXT_BOARDSCORE;
std::vector<std::string> TXT_TEAMRES;
std::vector<std::string> TXT_MEMBERCOLOR;
std::vector<std::string> TXT_EXTSCORETYPE;
std::vector<std::string> TXT_GAMEMODE;
std::vector<std::string> TXT_GENDER;
std::vector<std::string> TXT_CORRFACT;
std::vector<std::string> TXT_PAIRSYS;
std::vector<std::string> TXT_SWISSALG;
std::vector<std::string> TXT_ENGINE;
std::vector<std::string> TXT_ENGINE_BHLZ;
std::vector<std::string> TXT_ENGINE_BURST;
std::vector<std::string> TXT_RANKMETHOD;
std::vector<std::string> TXT_KZRALG;
std::vector<std::string> TXT_RRTABLE;
std::vector<std::string> TXT_BYEALLOC;
std::vector<std::string> TXT_COLBREAK;
std::vector<std::string> TXT_POSDIFTYPE;
std::vector<std::string> TXT_POSDIFLIMIT;
std::vector<std::string> TXT_PREFPLAYER;
std::vector<std::string> TXT_ACOLSELECT;
std::vector<std::string> TXT_ACOLPREFCOL;
std::vector<std::string> TXT_ACOLFIRSTCOL;
std::vector<std::string> TXT_MUTUALPREF;
std::vector<std::string> TXT_PICKMETHOD;
std::vector<std::string> TXT_AMSTGROUPING;
std::vector<std::string> TXT_ACCELKIND;
std::vector<std::string> TXT_ROUNDING;
// Holds a pattern to be filled with numbers, where the TXT_ tables hold finished texts.
std::vector<std::string> FMT_ACCEL;
std::vector<std::string> TXT_KEIZERFORMULA;
std::vector<std::string> TXT_PERCFORMULA;
std::vector<std::string> TXT_PRESENCEMULT;
std::vector<std::string> TXT_RECALC;
std::vector<std::string> TXT_VALMETHOD;
std::vector<std::string> TXT_VALUECALC;
std::vector<std::string> TXT_VALUEINIT;
std::vector<std::string> TXT_BHLZMETHOD;
std::vector<std::string> TXT_AGGSCORE;
std::vector<std::string> TXT_BOARDCOLOR;
std::vector<std::string> TXT_RESULTDISPLAY;
std::vector<std::string> TXT_XTBLCONT;
std::vector<std::string> TXT_MATRIXHEADER;
std::vector<std::string> TXT_RATINGITER;
std::vector<std::string> TXT_EXPECTANCY;
std::vector<std::string> TXT_AGGEXP;
std::vector<std::string> TXT_TPRFORMULA;
std::vector<std::string> TXT_RATINGFORMULA;
std::vector<std::string> TXT_TPRWEPARS;
std::vector<std::string> TXT_TPRDAMPING;
std::vector<std::string> TXT_DAMPRATING;
std::vector<std::string> TXT_AORCALC;
std::vector<std::string> TXT_TPRGROUPS;
std::vector<std::string> TXT_STARTRATING;
std::vector<std::string> TXT_KFACTKIND;
std::vector<std::string> TXT_MCMAHONKIND;
std::vector<std::string> TXT_CHARTVALUE;

namespace {

// The order of statements matters here: TXT_AVAIL reads elements of TXT_ABS, so TXT_ABS has to be
// filled first.
void fillRecordTables()
{
    // Entries 10 to 14 (and TXT_AVAIL 6 to 10) are the catalogue texts naming the
    // special absences ("Other 1" to "Other 5" until a language file replaces
    // them); a competition puts its own labels there when it becomes the
    // current one.
    const std::string& other1 = txt(TXT_OTHER1_LBL);
    // The lists below copy these texts into both tables, so a later change in the catalogue
    // reaches neither table by itself.
    const std::string& other2 = txt(TXT_OTHER2_LBL);
    const std::string& other3 = txt(TXT_OTHER3_LBL);
    const std::string& other4 = txt(TXT_OTHER4_LBL);
    const std::string& other5 = txt(TXT_OTHER5_LBL);
    // Has 30 entries, 0 to 29; the blank at 28 holds a place, and without it "N/A" would move from
    // 29 to 28.
    TXT_ABS = { "Abs with msg", "Abs no msg", "Abs for club", "Abs club Other day", "No member", "Pairing alloc bye",
        "Manual pairing bye", "Loss bye", "Draw bye", "Win bye", other1, other2, other3, other4, other5, "Extern",
        "Free score", "1", "½", "0", "½ +", "½ -", "1F", "½F", "0F", "Adjourned", "Finished", "Resumed", "", "N/A" };
    // Numbered differently from TXT_ABS because "Available" comes first: absences 0 to 4 move to 1
    // to 5, the special ones from 10 to 14 to 6 to 10, and the byes from 7 to 9 to 11 to 13.
    // Taking the byes from TXT_ABS keeps their wording the same in both tables.
    TXT_AVAIL = { "Available", "Abs with msg", "Abs no msg", "Abs for club", "Abs club Other day", "No member", other1,
        other2, other3, other4, other5, TXT_ABS[7], TXT_ABS[8], TXT_ABS[9] };
    // The 18 entries run parallel to TXT_RES_SHORT, so one result number picks the long or the
    // short form, as 9 gives "1-0F" or "+:-".
    TXT_RES = { "", "1-0", "½-½", "0-1", "½-½ +/-", "½-½ -/+", "0-0", "½-0", "0-½", "1-0F", "½-½F", "0-1F", "0-0F",
        "½-0F", "0-½F", "Adjourned", "Finished", "Resumed" };
    // Short texts are not unique: 2, 4 and 5 are all "½:½", and 13 and 14 repeat 7 and 8. A result
    // can therefore not be found back from its short text.
    TXT_RES_SHORT = { "", "1:0", "½:½", "0:1", "½:½", "½:½", "0:0", "½:0", "0:½", "+:-", "=:=", "-:+", "-:-", "½:0",
        "0:½", "Adjourned", "Finished", "Resumed" };
    // Leaves out "½-½ +/-", "½-½ -/+", "Finished" and "Resumed", so its positions are not those of
    // TXT_RES. From position 4 on they lie two lower: "0-0" is 4 here and 6 there, "Adjourned" 13
    // here and 15 there.
    TXT_RESCHOICE
        = { "", "1-0", "½-½", "0-1", "0-0", "½-0", "0-½", "1-0F", "½-½F", "0-1F", "0-0F", "½-0F", "0-½F", "Adjourned" };
    // Parallel to TXT_RESCHOICE, except that position 13, "Adjourned" there, is blank here, as is
    // position 0.
    TXT_RESCHOICE_SHORT
        = { "", "1:0", "½:½", "0:1", "0:0", "½:0", "0:½", "+:-", "=:=", "-:+", "-:-", "½:0", "0:½", "" };
    TXT_BOARDSCORE = { "", "1", "½", "0", "1F", "½F", "0F", "Adjourned" };
    TXT_TEAMRES = { "", "Member wins", "Member draws", "Member loses", "Draw +", "Draw -", "Abs for club", "Adjourned",
        "Finished" };
    TXT_MEMBERCOLOR = { "Ignore", "Member white", "Member black" };
    TXT_EXTSCORETYPE = { "External scores", "Normal scores", "Fixed score" };
    TXT_GAMEMODE = { "Fixed", "Free" };
    TXT_GENDER = { "", "Female", "Male", "Program", "Team", "Centaur", "Third" };
    TXT_CORRFACT = { "1", "Own value", "Previous own value" };
}

void fillPairingTables()
{
    TXT_PAIRSYS = { "Swiss", "Ladder/Keizer", "Round Robin", "Amsterdams", "Manual", "Amalfi", "Knock Out" };
    TXT_SWISSALG = { "Dutch (Rating)", "Buchholz", "Dubov", "Lim", "USCF", "Burstein" };
    // The three engine tables number their engines independently: "Ovrando 15" is 0 here, 1 in
    // TXT_ENGINE_BHLZ and 0 in TXT_ENGINE_BURST, while "BBP Pairings" is 4 here and 1 in
    // TXT_ENGINE_BURST. A number is only meaningful with its own table.
    TXT_ENGINE = { "Ovrando 15", "JaVaFo 1", "Ovrando 17", "JaVaFo 2", "BBP Pairings" };
    TXT_ENGINE_BHLZ = { "Ovrando 7", "Ovrando 15" };
    TXT_ENGINE_BURST = { "Ovrando 15", "BBP Pairings", "Ovrando 17" };
    TXT_RANKMETHOD = { "Ranking (Standard)", "Percentage (Ovrando)", "TPR", "Rating", "Avg of Rating and TPR",
        "Rating towards TPR", "Value ranking", "Moyenne", "Rating towards score", "Position" };
    TXT_KZRALG = { "Standard", "Color aware", "Weighted standard", "Weighted colors", "Weighted replays" };
    TXT_RRTABLE = { "Berger", "Rutsch" };
    TXT_BYEALLOC = { "Random", "Weakest", "During pairing", "Remainder", "Weakest with color", "Manual" };
    TXT_COLBREAK = { "Never", "If score over 50%", "If score is at least 50%", "Always" };
    // Entries 1 to 5 name measures and 7 to 11 the positions by those same measures, six further
    // on: "TPR" is 2 and "TPR position" is 8. A new measure would need a place in both halves to
    // keep that distance.
    TXT_POSDIFTYPE = { "Unlimited", "Rating", "TPR", "Start rating", "Alternative rating", "Average of rating and TPR",
        "Position", "Rating position", "TPR position", "Start rtg position", "Alt rtg position",
        "Avg of rating/TPR position" };
    TXT_POSDIFLIMIT = { "Unlimited", "Rounds", "Games played" };
    TXT_PREFPLAYER = { "None", "Highest ranked", "Highest rated", "Lowest pairing number", "Score", "Minor balance",
        "Lowest player number" };
    TXT_ACOLSELECT = { "Random", "Lower player nr", "Lower available pairing nr", "Higher rated", "Higher avg opp rtg",
        "Higher ranked" };
    TXT_ACOLPREFCOL = { "Alternate", "White", "Black" };
    // White and Black are 1 and 2, as in TXT_ACOLPREFCOL; the engine's choice stands last, which
    // leaves those two numbers equal.
    TXT_ACOLFIRSTCOL = { "Let Ovrando choose", "White", "Black", "Let engine choose" };
    TXT_MUTUALPREF = { "No extra rules", "Balance towards zero", "Alternate", "Balance/Alternate" };
    TXT_PICKMETHOD = { "Top down", "Bottom up", "Random", "Groups", "Groups alternating", "Pots" };
    TXT_AMSTGROUPING = { "Standard", "Minimum byes" };
    TXT_ACCELKIND = { "Haley" };
    // Runs in pairs, the plain way at an even position and its "even" variant right after it: 2 is
    // "Round down", 3 "Round down even".
    TXT_ROUNDING
        = { "Round nearest", "Round nearest even", "Round down", "Round down even", "Round up", "Round up even" };
    // A printf-style pattern taking three integers and then a floating-point number: 1, 3, 2 and
    // 0.5 give "rd:1-3 grps:2 acc:0.5". Any replacement must keep the kinds and order of the
    // placeholders.
    FMT_ACCEL = { "rd:%d-%d grps:%d acc:%.1f" };
}

void fillScoringTables()
{
    // The formulas here and in TXT_PERCFORMULA are labels to read; nothing in these tables
    // evaluates them.
    TXT_KEIZERFORMULA = { "Par", "Par×OwnV", "Par×OppV / Par×OwnV", "Par / PF(Par,OwnP)",
        "Par×OppV / PF(Par,OwnP)×OwnV", "P×OppV / P×OwnV / PF(P,OwnP)×OwnV", "Par+OppV / Par+OwnV" };
    TXT_PERCFORMULA = { "Prc", "Par×Prc", "1-Par×(1-Prc)", "Par+Prc" };
    TXT_PRESENCEMULT = { "1", "Own value", "Opponent value" };
    TXT_RECALC = { "None", "Classic Keizer", "Last round stable", "All rounds stable", "Last round only but stable" };
    TXT_VALMETHOD = { "Position from top", "Strength", "Strength equal start", "Position from bottom", "Position range",
        "Absolute", "Expectation", "Value groups", "Linear" };
    // Resembles TXT_RANKMETHOD but is numbered differently: "Rating" is 2 and "TPR" 3 here, the
    // reverse there, and the two extra ratings at 7 and 8 push "Moyenne" from 7 to 9.
    TXT_VALUECALC = { "Ranking", "Ovrando perc", "Rating", "TPR", "Avg of Rtg and TPR", "Rating towards TPR",
        "Value ranking", "Start rating", "Alternative rating", "Moyenne", "Rating towards score", "Position" };
    TXT_VALUEINIT = { "Player number", "Start rating", "Alternative rating", "Player ID", "Player name" };
    TXT_BHLZMETHOD = { "Classic", "Equal to score", "Kallithea 2009", "USCF" };
    TXT_AGGSCORE = { "Points", "Bare score", "Score", "Minor for", "Minor balance" };
    TXT_BOARDCOLOR = { "Same as game", "Home has white on even boards", "Home has white on odd boards",
        "Opposite to game", "Unknown", "Manual" };
    TXT_RESULTDISPLAY = { "Auto", "Normal", "Minor", "Subminor", "Subminor aggr", "Combi", "Scores" };
    TXT_XTBLCONT = { "Result", "Minor result", "Minor for" };
    TXT_MATRIXHEADER = { "Index", "Initials", "Index+Initials", "Player number" };
}

void fillRatingTables()
{
    TXT_RATINGITER = { "None", "Full", "Half", "Dynamic" };
    TXT_EXPECTANCY
        = { "Table", "Standard", "KNSB (Netherlands)", "Gaussian", "Swedish", "Harkness", "Sonas", "Table Strict" };
    TXT_AGGEXP = { "Sum of individual", "Sum of average" };
    TXT_TPRFORMULA = { "Average offset", "Adjustment", "ECF (England)", "Chessmetrics", "ECF Youth" };
    TXT_RATINGFORMULA = { "Standard", "FFE (France)", "DSB (Germany)", "ECF (England)" };
    TXT_TPRWEPARS
        = { "Independent (TPR)", "Ratings (Hybrid)", "Own TPR;Opp Rtg", "Own TPR;Opp startrtg", "Own TPR;Opp alt.rtg" };
    // The percent signs are plain text, so these entries must not be used as format patterns the
    // way FMT_ACCEL is.
    TXT_TPRDAMPING
        = { "Never", "Always", "0%/100% players only", "All if 0%/100% player exists", "For adjustment type TPR" };
    // Entries 6 to 8 name a value mirrored in the average: with an average of 1500 and an initial
    // rating of 1600, entry 6 describes 1400.
    TXT_DAMPRATING = { "Average of group", "Initial rating", "Current rating", "Current TPR",
        "Average of TPR and grp.avg", "Damped current TPR", "2*average-init.rtg", "2*average-curr.rtg",
        "2*average-curr.tpr", "Average opponent TPR" };
    TXT_AORCALC = { "Standard", "Use current TPR", "Use group average", "Use opponent average", "Group Average (fixed)",
        "Start rating (fixed)" };
    TXT_TPRGROUPS = { "Never", "Always", "Automatic", "If TPR iterations are used", "If adjustment is used" };
    // "None" is the last entry, 2, unlike TXT_RATINGITER and TXT_RECALC, where it is 0; zero here
    // means the initial rating.
    TXT_STARTRATING = { "Initial rating", "Alt rating", "None" };
    TXT_KFACTKIND = { "Constant", "Linear", "Formula" };
    TXT_MCMAHONKIND = { "Constant", "Linear", "Formula" };
    TXT_CHARTVALUE = { "Score", "Ranking", "Percentage", "Rating", "Rating increase", "TPR" };
}

} // namespace

// The four calls could run in any order, since the only dependence between tables lies inside
// fillRecordTables.
void fillRecordEnumTables()
{
    fillRecordTables();
    fillPairingTables();
    fillScoringTables();
    fillRatingTables();
}
