// The targets of the numbers 3000 to 3999: the entries of the enumeration
// tables that lists, editors, reports, web pages and dumps show for coded
// settings and record values, each number with the entry it fills. Inside a
// table's block the number order often differs from the entry order, so
// every row names its index. The five default labels of the user-defined
// absences (3206-3208, 3223, 3224) and the round-robin grid's mark (3230)
// are catalogue texts, which keep their numbers in the catalogue.

#include "texts/texttargetrows.h"
#include "texts/texttargets.h"

#include <iterator>

namespace {

using K = TextTargetKind;
using namespace textrows;

// clang-format off
constexpr TextTargetRow kOptionRows[] = {
    // TXT_PAIRSYS: pairing systems
    entry(3010, "TXT_PAIRSYS", 0, "Swiss"),
    entry(3011, "TXT_PAIRSYS", 1, "Ladder/Keizer"),
    entry(3012, "TXT_PAIRSYS", 2, "Round Robin"),
    entry(3013, "TXT_PAIRSYS", 3, "Amsterdams"),
    entry(3014, "TXT_PAIRSYS", 4, "Manual"),
    entry(3015, "TXT_PAIRSYS", 5, "Amalfi"),
    entry(3016, "TXT_PAIRSYS", 6, "Knock Out"),

    // TXT_RANKMETHOD: ranking methods of ladder and Keizer competitions
    entry(3021, "TXT_RANKMETHOD", 0, "Ranking (Standard)"),
    entry(3022, "TXT_RANKMETHOD", 1, "Percentage (Ovrando)"),
    entry(3023, "TXT_RANKMETHOD", 2, "TPR"),
    entry(3024, "TXT_RANKMETHOD", 3, "Rating"),
    entry(3025, "TXT_RANKMETHOD", 4, "Avg of Rating and TPR"),
    entry(3026, "TXT_RANKMETHOD", 5, "Rating towards TPR"),
    entry(3027, "TXT_RANKMETHOD", 6, "Value ranking"),
    entry(3028, "TXT_RANKMETHOD", 7, "Moyenne"),
    entry(3029, "TXT_RANKMETHOD", 8, "Rating towards score"),
    entry(3030, "TXT_RANKMETHOD", 9, "Position"),

    // TXT_SWISSALG: Swiss variants
    entry(3031, "TXT_SWISSALG", 0, "Dutch (Rating)"),
    entry(3032, "TXT_SWISSALG", 1, "Buchholz"),
    entry(3033, "TXT_SWISSALG", 2, "Dubov"),
    entry(3034, "TXT_SWISSALG", 3, "Lim"),
    entry(3035, "TXT_SWISSALG", 4, "USCF"),
    entry(3036, "TXT_SWISSALG", 5, "Burstein"),

    // TXT_RRTABLE: round-robin tables
    entry(3041, "TXT_RRTABLE", 0, "Berger"),
    entry(3042, "TXT_RRTABLE", 1, "Rutsch"),

    // TXT_CRIT: ranking criteria (6 and 7 are copied from the columns, the rest numbered higher up)
    entry(3046, "TXT_CRIT", 16, "Moyenne"),
    entry(3047, "TXT_CRIT", 5, "Subminor balance"),
    entry(3048, "TXT_CRIT", 28, "SB/team"),
    entry(3049, "TXT_CRIT", 50, "Color balance"),
    entry(3050, "TXT_CRIT", 0, ""),
    entry(3051, "TXT_CRIT", 1, "Score"),
    entry(3052, "TXT_CRIT", 2, "Minor balance"),
    entry(3053, "TXT_CRIT", 3, "Minor for"),
    entry(3054, "TXT_CRIT", 4, "Minor against"),
    entry(3055, "TXT_CRIT", 18, "Direct encounter"),
    entry(3056, "TXT_CRIT", 19, "Direct enc minor balance"),
    entry(3057, "TXT_CRIT", 20, "Direct enc minor for"),
    entry(3058, "TXT_CRIT", 21, "Direct enc minor against"),
    entry(3059, "TXT_CRIT", 12, "Minor white"),
    entry(3060, "TXT_CRIT", 13, "Minor black"),
    entry(3061, "TXT_CRIT", 36, "Initial rating"),
    entry(3062, "TXT_CRIT", 34, "Actual rating"),
    entry(3063, "TXT_CRIT", 38, "TPR"),
    entry(3064, "TXT_CRIT", 23, "Buchholz"),
    entry(3065, "TXT_CRIT", 24, "Sonneborn Berger"),
    entry(3066, "TXT_CRIT", 14, "Percentage"),
    entry(3067, "TXT_CRIT", 15, "Ovrando Percentage"),
    entry(3068, "TXT_CRIT", 43, "Wins"),
    entry(3069, "TXT_CRIT", 44, "Draws"),
    entry(3070, "TXT_CRIT", 45, "Losses"),
    entry(3071, "TXT_CRIT", 58, "Name"),
    entry(3072, "TXT_CRIT", 55, "Rank"),
    entry(3073, "TXT_CRIT", 57, "Player number"),
    entry(3074, "TXT_CRIT", 56, "Random"),
    entry(3075, "TXT_CRIT", 53, "Pool"),
    entry(3076, "TXT_CRIT", 54, "Floats"),
    entry(3077, "TXT_CRIT", 40, "Rating increase"),
    entry(3078, "TXT_CRIT", 39, "Avg oppon rating"),
    entry(3079, "TXT_CRIT", 60, "Category"),
    entry(3080, "TXT_CRIT", 25, "Median Buchholz"),
    entry(3081, "TXT_CRIT", 30, "Progressive score"),
    entry(3082, "TXT_CRIT", 9, "Bare score"),
    entry(3083, "TXT_CRIT", 8, "Points"),
    entry(3084, "TXT_CRIT", 61, "Title"),
    entry(3085, "TXT_CRIT", 11, "Value score"),
    entry(3086, "TXT_CRIT", 10, "Variant score"),
    entry(3087, "TXT_CRIT", 47, "Games"),
    entry(3088, "TXT_CRIT", 31, "Progressive cut"),
    entry(3089, "TXT_CRIT", 42, "TPR-Rating"),
    entry(3090, "TXT_CRIT", 22, "Direct encounter +"),
    entry(3091, "TXT_CRIT", 37, "Alternative rating"),
    entry(3092, "TXT_CRIT", 26, "Modified Median"),
    entry(3093, "TXT_CRIT", 27, "Buchholz-Worst"),
    entry(3094, "TXT_CRIT", 51, "Ext.games"),
    entry(3095, "TXT_CRIT", 52, "Ext.points"),
    entry(3096, "TXT_CRIT", 48, "White games"),
    entry(3097, "TXT_CRIT", 49, "Black games"),
    entry(3098, "TXT_CRIT", 41, "W-We"),
    entry(3099, "TXT_CRIT", 32, "Koya"),

    // TXT_GENDER: genders and kinds of participants
    entry(3100, "TXT_GENDER", 0, ""),
    entry(3101, "TXT_GENDER", 1, "Female"),
    entry(3102, "TXT_GENDER", 2, "Male"),
    entry(3103, "TXT_GENDER", 3, "Program"),
    entry(3104, "TXT_GENDER", 4, "Team"),
    entry(3105, "TXT_GENDER", 5, "Centaur"),
    entry(3106, "TXT_GENDER", 6, "Third"),

    // TXT_BYEALLOC: bye allocation
    entry(3110, "TXT_BYEALLOC", 0, "Random"),
    entry(3111, "TXT_BYEALLOC", 1, "Weakest"),
    entry(3112, "TXT_BYEALLOC", 2, "During pairing"),
    entry(3113, "TXT_BYEALLOC", 3, "Remainder"),
    entry(3114, "TXT_BYEALLOC", 4, "Weakest with color"),
    entry(3115, "TXT_BYEALLOC", 5, "Manual"),

    // TXT_FILTEROP: filter operators of the player import
    entry(3120, "TXT_FILTEROP", 0, "="),
    entry(3121, "TXT_FILTEROP", 1, "<>"),
    entry(3122, "TXT_FILTEROP", 5, "<="),
    entry(3123, "TXT_FILTEROP", 4, "<"),
    entry(3124, "TXT_FILTEROP", 2, ">"),
    entry(3125, "TXT_FILTEROP", 3, ">="),
    entry(3126, "TXT_FILTEROP", 6, "between"),
    entry(3127, "TXT_FILTEROP", 7, "not between"),
    entry(3128, "TXT_FILTEROP", 8, "starts with"),
    entry(3129, "TXT_FILTEROP", 9, "contains"),

    // TXT_COLBREAK: colour-preference breaking
    entry(3140, "TXT_COLBREAK", 0, "Never"),
    entry(3141, "TXT_COLBREAK", 1, "If score over 50%"),
    entry(3142, "TXT_COLBREAK", 2, "If score is at least 50%"),
    entry(3143, "TXT_COLBREAK", 3, "Always"),

    // TXT_PICKMETHOD: pool pick methods of a round
    entry(3150, "TXT_PICKMETHOD", 0, "Top down"),
    entry(3151, "TXT_PICKMETHOD", 1, "Bottom up"),
    entry(3152, "TXT_PICKMETHOD", 2, "Random"),
    entry(3153, "TXT_PICKMETHOD", 3, "Groups"),
    entry(3154, "TXT_PICKMETHOD", 4, "Groups alternating"),
    entry(3155, "TXT_PICKMETHOD", 5, "Pots"),

    // TXT_AMSTGROUPING: grouping of an Amsterdam round
    entry(3161, "TXT_AMSTGROUPING", 0, "Standard"),
    entry(3162, "TXT_AMSTGROUPING", 1, "Minimum byes"),

    // TXT_MUTUALPREF: mutual colour preferences
    entry(3190, "TXT_MUTUALPREF", 0, "No extra rules"),
    entry(3191, "TXT_MUTUALPREF", 1, "Balance towards zero"),
    entry(3192, "TXT_MUTUALPREF", 2, "Alternate"),
    entry(3193, "TXT_MUTUALPREF", 3, "Balance/Alternate"),

    // TXT_ABS: absence reasons (10 to 14 are the competition's own labels; the gaps 3206-3208, 3223 and 3224 are
    // the catalogue's default labels of the five user-defined absences)
    entry(3200, "TXT_ABS", 1, "Abs no msg"),
    entry(3201, "TXT_ABS", 0, "Abs with msg"),
    entry(3202, "TXT_ABS", 2, "Abs for club"),
    entry(3203, "TXT_ABS", 3, "Abs club Other day"),
    entry(3204, "TXT_ABS", 4, "No member"),
    entry(3205, "TXT_ABS", 5, "Pairing alloc bye"),
    entry(3209, "TXT_ABS", 22, "1F"),
    entry(3210, "TXT_ABS", 23, "½F"),
    entry(3211, "TXT_ABS", 24, "0F"),
    entry(3212, "TXT_ABS", 29, "N/A"),
    entry(3213, "TXT_ABS", 27, "Resumed"),
    entry(3214, "TXT_ABS", 25, "Adjourned"),
    entry(3215, "TXT_ABS", 15, "Extern"),
    entry(3216, "TXT_ABS", 6, "Manual pairing bye"),
    entry(3217, "TXT_ABS", 17, "1"),
    entry(3218, "TXT_ABS", 18, "½"),
    entry(3219, "TXT_ABS", 19, "0"),
    entry(3220, "TXT_ABS", 26, "Finished"),
    entry(3221, "TXT_ABS", 20, "½ +"),
    entry(3222, "TXT_ABS", 21, "½ -"),
    entry(3225, "TXT_ABS", 28, ""),
    entry(3226, "TXT_ABS", 16, "Free score"),
    entry(3227, "TXT_ABS", 7, "Loss bye"),
    entry(3228, "TXT_ABS", 8, "Draw bye"),
    entry(3229, "TXT_ABS", 9, "Win bye"),

    // 3230 is the catalogue's TXT_ADJ (the round-robin grid's mark of an adjourned, finished or resumed result);
    // 3231 the caption of the main window's check box
    { 3231, K::ControlText, "MainForm", "AbsPerPeriod", 0, "Max per period" },

    // TXT_AVAIL: player statuses (6 to 10 are the competition's own labels)
    entry(3300, "TXT_AVAIL", 0, "Available"),
    entry(3301, "TXT_AVAIL", 2, "Abs no msg"),
    entry(3302, "TXT_AVAIL", 1, "Abs with msg"),
    entry(3303, "TXT_AVAIL", 3, "Abs for club"),
    entry(3304, "TXT_AVAIL", 4, "Abs club Other day"),
    entry(3305, "TXT_AVAIL", 5, "No member"),
    entry(3306, "TXT_AVAIL", 11, "Loss bye"),
    entry(3307, "TXT_AVAIL", 12, "Draw bye"),
    entry(3308, "TXT_AVAIL", 13, "Win bye"),

    // TXT_PERCFORMULA: percentage formulas
    entry(3350, "TXT_PERCFORMULA", 0, "Prc"),
    entry(3351, "TXT_PERCFORMULA", 1, "Par×Prc"),
    entry(3352, "TXT_PERCFORMULA", 2, "1-Par×(1-Prc)"),
    entry(3353, "TXT_PERCFORMULA", 3, "Par+Prc"),

    // TXT_RECALC: value recalculation
    entry(3375, "TXT_RECALC", 0, "None"),
    entry(3376, "TXT_RECALC", 1, "Classic Keizer"),
    entry(3377, "TXT_RECALC", 2, "Last round stable"),
    entry(3378, "TXT_RECALC", 3, "All rounds stable"),
    entry(3379, "TXT_RECALC", 4, "Last round only but stable"),

    // TXT_CORRFACT: value correction of a player
    entry(3390, "TXT_CORRFACT", 0, "1"),
    entry(3391, "TXT_CORRFACT", 1, "Own value"),
    entry(3392, "TXT_CORRFACT", 2, "Previous own value"),

    // TXT_RES: game results
    entry(3400, "TXT_RES", 0, ""),
    entry(3401, "TXT_RES", 1, "1-0"),
    entry(3402, "TXT_RES", 2, "½-½"),
    entry(3403, "TXT_RES", 3, "0-1"),
    entry(3404, "TXT_RES", 15, "Adjourned"),
    entry(3405, "TXT_RES", 17, "Resumed"),
    entry(3406, "TXT_RES", 9, "1-0F"),
    entry(3407, "TXT_RES", 10, "½-½F"),
    entry(3408, "TXT_RES", 11, "0-1F"),
    entry(3409, "TXT_RES", 12, "0-0F"),
    entry(3410, "TXT_RES", 16, "Finished"),
    entry(3411, "TXT_RES", 4, "½-½ +/-"),
    entry(3412, "TXT_RES", 5, "½-½ -/+"),
    entry(3413, "TXT_RES", 13, "½-0F"),
    entry(3414, "TXT_RES", 14, "0-½F"),
    entry(3415, "TXT_RES", 6, "0-0"),
    entry(3416, "TXT_RES", 7, "½-0"),
    entry(3417, "TXT_RES", 8, "0-½"),

    // TXT_TEAMRES: external results of a team member
    entry(3450, "TXT_TEAMRES", 0, ""),
    entry(3451, "TXT_TEAMRES", 1, "Member wins"),
    entry(3452, "TXT_TEAMRES", 2, "Member draws"),
    entry(3453, "TXT_TEAMRES", 3, "Member loses"),
    entry(3454, "TXT_TEAMRES", 7, "Adjourned"),
    entry(3455, "TXT_TEAMRES", 6, "Abs for club"),
    entry(3456, "TXT_TEAMRES", 8, "Finished"),
    entry(3457, "TXT_TEAMRES", 4, "Draw +"),
    entry(3458, "TXT_TEAMRES", 5, "Draw -"),

    // TXT_MEMBERCOLOR: member colour of an absence
    entry(3475, "TXT_MEMBERCOLOR", 0, "Ignore"),
    entry(3476, "TXT_MEMBERCOLOR", 1, "Member white"),
    entry(3477, "TXT_MEMBERCOLOR", 2, "Member black"),

    // TXT_IMPORTDATE: date formats of the player import
    entry(3480, "TXT_IMPORTDATE", 0, "Locale"),
    entry(3481, "TXT_IMPORTDATE", 1, "yyyy-mm-dd"),
    entry(3482, "TXT_IMPORTDATE", 2, "mm-dd-yyyy"),
    entry(3483, "TXT_IMPORTDATE", 3, "dd-mm-yyyy"),

    // TXT_SEPARATOR: field separators
    entry(3490, "TXT_SEPARATOR", 0, "Space"),
    entry(3491, "TXT_SEPARATOR", 1, "Tab"),
    entry(3492, "TXT_SEPARATOR", 2, "|"),
    entry(3493, "TXT_SEPARATOR", 3, ";"),
    entry(3494, "TXT_SEPARATOR", 4, ","),
    entry(3495, "TXT_SEPARATOR", 5, "Other"),

    // TXT_KEIZERFORMULA: score formulas
    entry(3500, "TXT_KEIZERFORMULA", 0, "Par"),
    entry(3501, "TXT_KEIZERFORMULA", 1, "Par×OwnV"),
    entry(3502, "TXT_KEIZERFORMULA", 2, "Par×OppV / Par×OwnV"),
    entry(3503, "TXT_KEIZERFORMULA", 3, "Par / PF(Par,OwnP)"),
    entry(3504, "TXT_KEIZERFORMULA", 4, "Par×OppV / PF(Par,OwnP)×OwnV"),
    entry(3505, "TXT_KEIZERFORMULA", 5, "P×OppV / P×OwnV / PF(P,OwnP)×OwnV"),
    entry(3506, "TXT_KEIZERFORMULA", 6, "Par+OppV / Par+OwnV"),

    // TXT_VALUEINIT: value initialisation
    entry(3530, "TXT_VALUEINIT", 0, "Player number"),
    entry(3531, "TXT_VALUEINIT", 1, "Start rating"),
    entry(3532, "TXT_VALUEINIT", 2, "Alternative rating"),
    entry(3533, "TXT_VALUEINIT", 3, "Player ID"),
    entry(3534, "TXT_VALUEINIT", 4, "Player name"),

    // TXT_VALUECALC: value calculation
    entry(3548, "TXT_VALUECALC", 11, "Position"),
    entry(3549, "TXT_VALUECALC", 10, "Rating towards score"),
    entry(3550, "TXT_VALUECALC", 0, "Ranking"),
    entry(3551, "TXT_VALUECALC", 1, "Ovrando perc"),
    entry(3552, "TXT_VALUECALC", 2, "Rating"),
    entry(3553, "TXT_VALUECALC", 3, "TPR"),
    entry(3554, "TXT_VALUECALC", 4, "Avg of Rtg and TPR"),
    entry(3555, "TXT_VALUECALC", 5, "Rating towards TPR"),
    entry(3556, "TXT_VALUECALC", 6, "Value ranking"),
    entry(3557, "TXT_VALUECALC", 7, "Start rating"),
    entry(3558, "TXT_VALUECALC", 8, "Alternative rating"),
    entry(3559, "TXT_VALUECALC", 9, "Moyenne"),

    // TXT_XTBLCONT: content of cross-table cells
    entry(3560, "TXT_XTBLCONT", 0, "Result"),
    entry(3561, "TXT_XTBLCONT", 1, "Minor result"),
    entry(3562, "TXT_XTBLCONT", 2, "Minor for"),

    // TXT_MATRIXHEADER: headers of matrix reports
    entry(3570, "TXT_MATRIXHEADER", 0, "Index"),
    entry(3571, "TXT_MATRIXHEADER", 1, "Initials"),
    entry(3572, "TXT_MATRIXHEADER", 2, "Index+Initials"),
    entry(3573, "TXT_MATRIXHEADER", 3, "Player number"),

    // TXT_REPFORMAT: report formats (4 "Excel" has no number)
    entry(3590, "TXT_REPFORMAT", 0, "Text"),
    entry(3591, "TXT_REPFORMAT", 1, "Html"),
    entry(3592, "TXT_REPFORMAT", 3, "Separated text"),
    entry(3593, "TXT_REPFORMAT", 2, "CSV"),

    // TXT_RESCHOICE: board results
    entry(3610, "TXT_RESCHOICE", 0, ""),
    entry(3611, "TXT_RESCHOICE", 1, "1-0"),
    entry(3612, "TXT_RESCHOICE", 2, "½-½"),
    entry(3613, "TXT_RESCHOICE", 3, "0-1"),
    entry(3614, "TXT_RESCHOICE", 7, "1-0F"),
    entry(3615, "TXT_RESCHOICE", 8, "½-½F"),
    entry(3616, "TXT_RESCHOICE", 9, "0-1F"),
    entry(3617, "TXT_RESCHOICE", 10, "0-0F"),
    entry(3618, "TXT_RESCHOICE", 11, "½-0F"),
    entry(3619, "TXT_RESCHOICE", 12, "0-½F"),
    entry(3620, "TXT_RESCHOICE", 4, "0-0"),
    entry(3621, "TXT_RESCHOICE", 5, "½-0"),
    entry(3622, "TXT_RESCHOICE", 6, "0-½"),
    entry(3623, "TXT_RESCHOICE", 13, "Adjourned"),

    // TXT_BOARDSCORE: board scores of team members
    entry(3630, "TXT_BOARDSCORE", 0, ""),
    entry(3631, "TXT_BOARDSCORE", 1, "1"),
    entry(3632, "TXT_BOARDSCORE", 2, "½"),
    entry(3633, "TXT_BOARDSCORE", 3, "0"),
    entry(3634, "TXT_BOARDSCORE", 4, "1F"),
    entry(3635, "TXT_BOARDSCORE", 5, "½F"),
    entry(3636, "TXT_BOARDSCORE", 6, "0F"),
    entry(3637, "TXT_BOARDSCORE", 7, "Adjourned"),

    // TXT_GAMEMODE: kinds of a game
    entry(3700, "TXT_GAMEMODE", 0, "Fixed"),
    entry(3701, "TXT_GAMEMODE", 1, "Free"),

    // TXT_RATINGITER: rating iteration
    entry(3710, "TXT_RATINGITER", 0, "None"),
    entry(3711, "TXT_RATINGITER", 1, "Full"),
    entry(3712, "TXT_RATINGITER", 2, "Half"),
    entry(3713, "TXT_RATINGITER", 3, "Dynamic"),

    // TXT_VALMETHOD: valuation methods
    entry(3720, "TXT_VALMETHOD", 0, "Position from top"),
    entry(3721, "TXT_VALMETHOD", 1, "Strength"),
    entry(3722, "TXT_VALMETHOD", 2, "Strength equal start"),
    entry(3723, "TXT_VALMETHOD", 3, "Position from bottom"),
    entry(3724, "TXT_VALMETHOD", 4, "Position range"),
    entry(3725, "TXT_VALMETHOD", 5, "Absolute"),
    entry(3726, "TXT_VALMETHOD", 6, "Expectation"),
    entry(3727, "TXT_VALMETHOD", 7, "Value groups"),
    entry(3728, "TXT_VALMETHOD", 8, "Linear"),

    // TXT_AGGEXP: aggregation of expectancies
    entry(3735, "TXT_AGGEXP", 0, "Sum of individual"),
    entry(3736, "TXT_AGGEXP", 1, "Sum of average"),

    // TXT_EXPECTANCY: expectancy formulas
    entry(3740, "TXT_EXPECTANCY", 0, "Table"),
    entry(3741, "TXT_EXPECTANCY", 1, "Standard"),
    entry(3742, "TXT_EXPECTANCY", 2, "KNSB (Netherlands)"),
    entry(3743, "TXT_EXPECTANCY", 3, "Gaussian"),
    entry(3744, "TXT_EXPECTANCY", 4, "Swedish"),
    entry(3745, "TXT_EXPECTANCY", 5, "Harkness"),
    entry(3746, "TXT_EXPECTANCY", 6, "Sonas"),
    entry(3747, "TXT_EXPECTANCY", 7, "Table Strict"),

    // TXT_CHARTVALUE: values of the diagram
    entry(3750, "TXT_CHARTVALUE", 0, "Score"),
    entry(3751, "TXT_CHARTVALUE", 1, "Ranking"),
    entry(3752, "TXT_CHARTVALUE", 2, "Percentage"),
    entry(3753, "TXT_CHARTVALUE", 5, "TPR"),
    entry(3754, "TXT_CHARTVALUE", 3, "Rating"),
    entry(3755, "TXT_CHARTVALUE", 4, "Rating increase"),

    // TXT_TPRFORMULA: performance formulas
    entry(3780, "TXT_TPRFORMULA", 0, "Average offset"),
    entry(3781, "TXT_TPRFORMULA", 1, "Adjustment"),
    entry(3782, "TXT_TPRFORMULA", 2, "ECF (England)"),
    entry(3783, "TXT_TPRFORMULA", 3, "Chessmetrics"),
    entry(3784, "TXT_TPRFORMULA", 4, "ECF Youth"),

    // TXT_RATINGFORMULA: rating formulas
    entry(3790, "TXT_RATINGFORMULA", 0, "Standard"),
    entry(3791, "TXT_RATINGFORMULA", 1, "FFE (France)"),
    entry(3792, "TXT_RATINGFORMULA", 2, "DSB (Germany)"),
    entry(3793, "TXT_RATINGFORMULA", 3, "ECF (England)"),

    // TXT_RCOL: standings columns (3889 has no target)
    entry(3800, "TXT_RCOL", 0, "Position"),
    entry(3801, "TXT_RCOL", 1, "Name"),
    entry(3802, "TXT_RCOL", 44, "Games"),
    entry(3803, "TXT_RCOL", 49, "Wins"),
    entry(3804, "TXT_RCOL", 50, "Draws"),
    entry(3805, "TXT_RCOL", 51, "Losses"),
    entry(3806, "TXT_RCOL", 17, "Percentage"),
    entry(3807, "TXT_RCOL", 2, "Score"),
    entry(3808, "TXT_RCOL", 3, "Minor score"),
    entry(3809, "TXT_RCOL", 42, "Value"),
    entry(3810, "TXT_RCOL", 47, "Color balance"),
    entry(3811, "TXT_RCOL", 48, "Curr col streak"),
    entry(3812, "TXT_RCOL", 80, "Floats"),
    entry(3813, "TXT_RCOL", 32, "Buchholz"),
    entry(3814, "TXT_RCOL", 33, "Sonn Berger"),
    entry(3815, "TXT_RCOL", 65, "Rating"),
    entry(3816, "TXT_RCOL", 66, "TPR"),
    entry(3817, "TXT_RCOL", 68, "Init rating"),
    entry(3818, "TXT_RCOL", 79, "Pool"),
    entry(3819, "TXT_RCOL", 85, "Player number"),
    entry(3820, "TXT_RCOL", 9, "Points"),
    entry(3821, "TXT_RCOL", 43, "Prev value"),
    entry(3822, "TXT_RCOL", 74, "Rating increase"),
    entry(3823, "TXT_RCOL", 70, "Average oppon rating"),
    entry(3824, "TXT_RCOL", 87, "Category"),
    entry(3825, "TXT_RCOL", 54, "Abs no msg"),
    entry(3826, "TXT_RCOL", 55, "Abs with msg"),
    entry(3827, "TXT_RCOL", 56, "Abs for club"),
    entry(3828, "TXT_RCOL", 57, "AbsClub/other day"),
    entry(3829, "TXT_RCOL", 58, "Pairing alloc bye"),
    entry(3830, "TXT_RCOL", 59, "Ext"),
    entry(3831, "TXT_RCOL", 45, "White games"),
    entry(3832, "TXT_RCOL", 46, "Black games"),
    entry(3833, "TXT_RCOL", 53, "Adjourned"),
    entry(3834, "TXT_RCOL", 60, "Other"),
    entry(3835, "TXT_RCOL", 4, "Minor for"),
    entry(3836, "TXT_RCOL", 5, "Minor ag"),
    entry(3837, "TXT_RCOL", 18, "Ovrando perc"),
    entry(3838, "TXT_RCOL", 73, "K-factor"),
    entry(3839, "TXT_RCOL", 72, "Rated games"),
    entry(3840, "TXT_RCOL", 10, "Bare score"),
    entry(3841, "TXT_RCOL", 27, "Dir.Enc."),
    entry(3842, "TXT_RCOL", 28, "Dir.Enc. Balance"),
    entry(3843, "TXT_RCOL", 29, "Dir.Enc. For"),
    entry(3844, "TXT_RCOL", 30, "Dir.Enc. Against"),
    entry(3845, "TXT_RCOL", 88, "Team"),
    entry(3846, "TXT_RCOL", 91, "Gender"),
    entry(3847, "TXT_RCOL", 92, "Title"),
    entry(3848, "TXT_RCOL", 35, "Median Buchholz"),
    entry(3849, "TXT_RCOL", 36, "Progressive score"),
    entry(3850, "TXT_RCOL", 93, "Sortname"),
    entry(3851, "TXT_RCOL", 69, "Alt rating"),
    entry(3852, "TXT_RCOL", 11, "Variant score"),
    entry(3853, "TXT_RCOL", 12, "Value score"),
    entry(3854, "TXT_RCOL", 13, "Absence score"),
    entry(3855, "TXT_RCOL", 14, "Game score"),
    entry(3856, "TXT_RCOL", 34, "Buchholz contribution"),
    entry(3857, "TXT_RCOL", 21, "White percentage"),
    entry(3858, "TXT_RCOL", 22, "Black percentage"),
    entry(3859, "TXT_RCOL", 15, "White score"),
    entry(3860, "TXT_RCOL", 16, "Black score"),
    entry(3861, "TXT_RCOL", 76, "W"),
    entry(3862, "TXT_RCOL", 77, "We"),
    entry(3863, "TXT_RCOL", 78, "W-We"),
    entry(3864, "TXT_RCOL", 75, "TPR-Rating"),
    entry(3865, "TXT_RCOL", 31, "Dir.Enc. +"),
    entry(3866, "TXT_RCOL", 89, "Country"),
    entry(3867, "TXT_RCOL", 37, "Modified Median"),
    entry(3868, "TXT_RCOL", 38, "Buchholz-Worst"),
    entry(3869, "TXT_RCOL", 24, "Previous position"),
    entry(3870, "TXT_RCOL", 23, "Absolute position"),
    entry(3871, "TXT_RCOL", 81, "Random"),
    entry(3872, "TXT_RCOL", 84, "ID"),
    entry(3873, "TXT_RCOL", 90, "Federation"),
    entry(3874, "TXT_RCOL", 71, "Average oppon TPR"),
    entry(3875, "TXT_RCOL", 61, "Ext points"),
    entry(3876, "TXT_RCOL", 82, "Correction"),
    entry(3877, "TXT_RCOL", 83, "None"),
    entry(3878, "TXT_RCOL", 39, "Koya"),
    entry(3879, "TXT_RCOL", 62, "Results"),
    entry(3880, "TXT_RCOL", 63, "Game list"),
    entry(3881, "TXT_RCOL", 64, "Criteria"),
    entry(3882, "TXT_RCOL", 40, "SB/Team"),
    entry(3883, "TXT_RCOL", 25, "Accelerated score"),
    entry(3884, "TXT_RCOL", 6, "Subminor score"),
    entry(3885, "TXT_RCOL", 7, "Subminor for"),
    entry(3886, "TXT_RCOL", 8, "Subminor against"),
    entry(3887, "TXT_RCOL", 19, "Opp Percentage"),
    entry(3888, "TXT_RCOL", 20, "Moyenne"),
    entry(3890, "TXT_RCOL", 41, "Buchholz sum"),
    entry(3891, "TXT_RCOL", 86, "Pairing number"),
    entry(3892, "TXT_RCOL", 67, "Start rating"),
    entry(3893, "TXT_RCOL", 52, "W-L"),
    entry(3894, "TXT_RCOL", 26, "Alt score"),

    // TXT_RANKROUNDSEL: ranking rounds of a dump
    entry(3960, "TXT_RANKROUNDSEL", 0, "None"),
    entry(3961, "TXT_RANKROUNDSEL", 1, "Selected round"),
    entry(3962, "TXT_RANKROUNDSEL", 4, "All rounds"),
    entry(3963, "TXT_RANKROUNDSEL", 2, "Last round"),
    entry(3964, "TXT_RANKROUNDSEL", 3, "Last complete round"),
    entry(3965, "TXT_RANKROUNDSEL", 5, "Last/2nd last round"),
    entry(3966, "TXT_RANKROUNDSEL", 6, "Last round with results"),

    // TXT_GROUPSEL: groups of a dump
    entry(3971, "TXT_GROUPSEL", 0, "Selected group"),
    entry(3972, "TXT_GROUPSEL", 1, "All groups"),

    // TXT_PLT: player-card columns (3981 has no target)
    entry(3980, "TXT_PLT", 0, "Name"),
    entry(3982, "TXT_PLT", 1, "Number"),
    entry(3983, "TXT_PLT", 7, "Ranking"),
    entry(3984, "TXT_PLT", 8, "Score"),
    entry(3985, "TXT_PLT", 13, "Start rating"),
    entry(3986, "TXT_PLT", 14, "Actual rating"),
    entry(3987, "TXT_PLT", 15, "TPR"),
    entry(3988, "TXT_PLT", 3, "Player ID"),
    entry(3989, "TXT_PLT", 5, "Categories"),
    entry(3990, "TXT_PLT", 16, "Balance"),
    entry(3991, "TXT_PLT", 17, "Recent"),
    entry(3992, "TXT_PLT", 9, "Accell. score"),
    entry(3993, "TXT_PLT", 2, "Pairing number"),
    entry(3994, "TXT_PLT", 4, "Title"),
    entry(3995, "TXT_PLT", 6, "Team"),
    entry(3996, "TXT_PLT", 10, "Minor for"),
    entry(3997, "TXT_PLT", 11, "Minor against"),
    entry(3998, "TXT_PLT", 12, "Value rank"),
};
// clang-format on

} // namespace

// Hands out the option rows in rising number order, though the indexes inside a table may jump:
// "TXT_REPFORMAT" has 3592 at index 3 and 3593 at index 2. Some tables run parallel to the short
// headers among the main window's rows. Index 42 is "Value" in "TXT_RCOL" (3809) and "Val" in
// "ABBR_RCOL" (613); index 7 is "Ranking" in "TXT_PLT" (3983) and "Rank" in "ABBR_PLT" (523). When
// such a column moves, check both sets. Rows with an empty English text, such as 3050, 3100 and
// 3400, are real entries at their index and must not be dropped as blanks.
std::span<const TextTargetRow> optionsTextTargetRows()
{
    // Both ends come from the array itself, so the view runs from number 3010 up to and including
    // 3998 and grows with the table. The caller gets a pointer and a length into constant static
    // data: nothing has to be freed, and no row can be changed through the view. Texts such as
    // "½-½" and "Par×Prc" hold characters outside ASCII. In UTF-8 each of these signs takes two
    // bytes, so the length of such a string view is larger than the number of characters shown,
    // and cutting it at a byte count could split a sign.
    return { std::begin(kOptionRows), std::end(kOptionRows) };
}
