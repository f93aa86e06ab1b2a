// The targets of the numbers 2500 to 2999: the small shared dialogs (value
// input, pairing progress, messages, diagram, preferences, about, tips,
// remembered imports, the brain game) and the editors and lists of periods,
// categories, teams and prohibited pairs. A block of numbers may hold rows
// of other windows (the category absence inside the category editor's, the
// team, country and category pair editors inside the player pair editor's).

#include "texts/texttargetrows.h"
#include "texts/texttargets.h"

#include <iterator>

namespace {
// Named, so that a unity batch that joins the blocks keeps each block's helpers apart.
namespace dialogtexts {

    using namespace textrows;

    // clang-format off
constexpr TextTargetRow kDialogsRows[] = {
    // InputValueForm: the value-input dialog
    caption(2500, "InputValueForm", ""),
    control(2502, "InputValueForm", "OkBtn", "&OK"),
    control(2503, "InputValueForm", "CancelBtn", "&Cancel"),

    // PairingProgressForm: the pairing progress window (its caption is MainCaption, " - " and the round's name)
    menuItem(2510, "PairingProgressForm", "ppCancel", "Cancel pairing"),
    menuItem(2511, "PairingProgressForm", "ppRelax", "Relax pairing"),
    menuItem(2512, "PairingProgressForm", "ppContinue", "Continue pairing"),
    control(2521, "PairingProgressForm", "EscapeLbl", "Esc = Menu"),

    // DialogForm: the message dialog's captions, buttons and choices
    field(2524, "DialogForm", "txtContinue", "Continue"),
    field(2525, "DialogForm", "txtReconnect", "Reconnect"),
    field(2526, "DialogForm", "txtRetry", "Retry"),
    field(2527, "DialogForm", "txtLocal", "Generate local"),
    field(2528, "DialogForm", "txtSkip", "Skip"),
    field(2529, "DialogForm", "txtFatal", "FATAL ERROR"),
    field(2530, "DialogForm", "txtOK", "&OK"),
    field(2531, "DialogForm", "txtCancel", "&Cancel"),
    field(2532, "DialogForm", "txtYes", "&Yes"),
    field(2533, "DialogForm", "txtNo", "&No"),
    field(2534, "DialogForm", "txtSave", "&Save"),
    field(2535, "DialogForm", "txtDiscard", "&Discard"),
    field(2536, "DialogForm", "txtToAbs", "To &absence"),
    field(2537, "DialogForm", "txtToExtAbs", "To &extern"),
    field(2538, "DialogForm", "txtAlways", "&Always"),
    field(2539, "DialogForm", "txtNever", "&Never"),
    field(2540, "DialogForm", "txtQuestion", "Question"),
    field(2541, "DialogForm", "txtMessage", "Info"),
    field(2542, "DialogForm", "txtWarning", "Warning"),
    field(2543, "DialogForm", "txtError", "Error"),
    field(2544, "DialogForm", "txtAsk", "Ask"),
    field(2545, "DialogForm", "txtAll", "All"),
    field(2546, "DialogForm", "txtDelete", "&Delete"),
    field(2547, "DialogForm", "txtSelect", "&Select"),
    field(2548, "DialogForm", "txtNone", "None"),
    field(2549, "DialogForm", "txtSelection", "Selection"),

    // DiagramForm: the progress diagram
    caption(2550, "DiagramForm", "Diagram"),
    control(2551, "DiagramForm", "GraphTypeLabel", "Graph:"),
    control(2552, "DiagramForm", "PlayersLabel", "Select players:"),
    control(2553, "DiagramForm", "RoundLabel", "Round:"),
    control(2555, "DiagramForm", "OKBtn", "&OK"),
    control(2557, "DiagramForm", "PrintBtn", "&Print"),
    control(2558, "DiagramForm", "CopyBtn", "&Copy"),
    control(2561, "DiagramForm", "showGrid", "Show grid"),
    control(2562, "DiagramForm", "RankingLbl", "Ranking:"),

    // DiagramForm: the diagram's axis titles
    field(2570, "DiagramForm", "txtRound", "Round"),
    field(2571, "DiagramForm", "txtScore", "Score"),
    field(2572, "DiagramForm", "txtPosition", "Position"),
    field(2573, "DiagramForm", "txtPerc", "Perc"),
    field(2574, "DiagramForm", "txtTPR", "TPR"),
    field(2575, "DiagramForm", "txtRating", "Rating"),
    field(2576, "DiagramForm", "txtRatingIncrease", "Rating increase"),

    // DialogForm: the message dialog's last members
    field(2580, "DialogForm", "txtReenter", "Enter again"),
    field(2581, "DialogForm", "txtDontAskAgain", "Don't ask again"),
    field(2582, "DialogForm", "txtAskEach", "Ask each"),

    // SettingsForm: the preferences
    caption(2600, "SettingsForm", "Preferences"),
    control(2601, "SettingsForm", "SettingsLabel", "Program settings, for every competition"),
    control(2602, "SettingsForm", "FontLabel", "Font:"),
    control(2603, "SettingsForm", "LanguageLabel", "Language:"),
    control(2604, "SettingsForm", "FontButton", "Choose Font"),
    control(2605, "SettingsForm", "LanguageButton", "Choose Language"),
    control(2606, "SettingsForm", "ColumnSepLabel", "Column separator:"),
    control(2607, "SettingsForm", "LineSpaceLabel", "Line Space:"),
    control(2609, "SettingsForm", "HintsLbl", "Hints:"),
    control(2610, "SettingsForm", "HintsBtn", "Choose hints"),
    control(2611, "SettingsForm", "TipsLbl", "Tips:"),
    control(2612, "SettingsForm", "TipsBtn", "Choose tips"),
    control(2613, "SettingsForm", "ReadCustomTexts", "Use custom texts"),
    control(2614, "SettingsForm", "CustomBtn", "Choose custom texts"),
    control(2615, "SettingsForm", "CustomLbl", "Custom texts:"),
    control(2616, "SettingsForm", "DefaultPrinterSettings", "Use default font"),
    control(2618, "SettingsForm", "RestDefaultBtn", "&Defaults"),
    control(2619, "SettingsForm", "OkButton", "&OK"),
    control(2620, "SettingsForm", "CancelButton", "&Cancel"),
    control(2621, "SettingsForm", "DisplayTab", "Display"),
    control(2622, "SettingsForm", "ScaleIndexLbl", "Scale:"),
    control(2623, "SettingsForm", "ExpertMode", "Enable expert mode"),
    control(2624, "SettingsForm", "ProxyTab", "Proxy"),
    control(2625, "SettingsForm", "ProxyTypeLbl", "Proxy type:"),
    control(2626, "SettingsForm", "ProxyServerLbl", "Proxy server:"),
    control(2627, "SettingsForm", "ProxyPortLbl", "Port:"),
    control(2628, "SettingsForm", "ProxyLoginLbl", "Login:"),
    control(2629, "SettingsForm", "ProxyPasswordLbl", "Password:"),
    control(2634, "SettingsForm", "ScaleHighDPI", "Correct scale for High DPI"),
    control(2641, "SettingsForm", "LanguageTab", "Language"),
    control(2642, "SettingsForm", "PrintingTab", "Printing"),
    control(2643, "SettingsForm", "SaveTab", "Save"),
    control(2644, "SettingsForm", "UpdatesTab", "Updates"),
    control(2645, "SettingsForm", "CheckForUpdates", "Automatically check for updates"),
    control(2647, "SettingsForm", "CheckForBeta", "Also check for development versions."),
    control(2650, "SettingsForm", "VariousTab", "Various"),
    control(2651, "SettingsForm", "CreateBackups", "Create backup files"),
    control(2652, "SettingsForm", "upperCaseElements", "Write uppercase XML elements"),
    control(2653, "SettingsForm", "AskOnFloppyClick", "Ask filename on floppy click"),
    control(2654, "SettingsForm", "alwaysConfirmQuit", "Always comfirm quit"),
    control(2655, "SettingsForm", "alwaysAddNoMemberAbs", "Always add \"no member\" absences for new members"),
    control(2656, "SettingsForm", "saveWindowSize", "Save window size"),
    control(2657, "SettingsForm", "allowHints", "Allow hints"),
    control(2658, "SettingsForm", "CheckRanking", "Check ranking"),
    control(2659, "SettingsForm", "blackAndWhite", "Force black and white"),
    control(2660, "SettingsForm", "Gridlines", "Gridlines"),
    control(2661, "SettingsForm", "ANMACompleteOnly", "Only to completed rounds"),
    control(2662, "SettingsForm", "readMostRecent", "Read most recent competition at startup"),
    control(2663, "SettingsForm", "AutoMoveDown", "Auto move down"),
    control(2664, "SettingsForm", "CreateOab", "Automatic backup before pairing"),
    control(2665, "SettingsForm", "ConfirmBarcodeScan", "Audio confirm successful barcode scan"),
    control(2666, "SettingsForm", "saveColumnWidths", "Save column widths"),
    control(2668, "SettingsForm", "ViewReports", "View reports after report generation"),
    control(2669, "SettingsForm", "ShowTruePerc", "Show true percentages"),
    control(2670, "SettingsForm", "EMailTab", "E-mail"),
    control(2671, "SettingsForm", "SMTPServerLbl", "SMTP Server:"),
    control(2672, "SettingsForm", "SMTPUseAuthentication", "Use authentication"),
    control(2673, "SettingsForm", "LoginLbl", "Login:"),
    control(2674, "SettingsForm", "PasswordLbl", "Password:"),
    control(2675, "SettingsForm", "SmtpSenderLbl", "E-mail of sender:"),
    control(2676, "SettingsForm", "CCFrom", "CC sender"),
    control(2677, "SettingsForm", "emailChunkSizeLbl", "Chunk size:"),
    control(2678, "SettingsForm", "SmtpPortLbl", "Port:"),
    control(2679, "SettingsForm", "CCOrg", "CC organization"),
    control(2680, "SettingsForm", "UseBCC", "Use BCC"),
    control(2681, "SettingsForm", "InclPrivateData", "Allow confidential data"),
    control(2682, "SettingsForm", "OneCompOpen", "Allow only one competition open at a time"),
    control(2684, "SettingsForm", "DescriptiveNames", "Verbose report names"),
    control(2685, "SettingsForm", "ConnectionTypeLbl", "Connection type:"),
    control(2689, "SettingsForm", "EncodingGroupBox", "Encoding of"),
    control(2690, "SettingsForm", "EncodingTab", "Encoding"),
    control(2691, "SettingsForm", "EncTournamentLbl", "Tournament files:"),
    control(2692, "SettingsForm", "EncWebsiteLbl", "Web site:"),
    control(2693, "SettingsForm", "EncReportLbl", "Reports:"),
    control(2694, "SettingsForm", "EncLanguageLbl", "Translations:"),
    control(2695, "SettingsForm", "encPGNlbl", "PGN:"),
    control(2696, "SettingsForm", "encImpExpLbl", "Import/Export:"),
    control(2697, "SettingsForm", "encResRepLbl", "Result report/TRF:"),
    control(2698, "SettingsForm", "DetectEncoding", "Detect encoding"),

    // AboutForm
    caption(2700, "AboutForm", "About Ovrando"),
    control(2720, "AboutForm", "OKBtn", "OK"),

    // TipsForm
    caption(2730, "TipsForm", "Did you know...."),
    control(2731, "TipsForm", "showTips", "Show tips at startup"),
    control(2732, "TipsForm", "NextBtn", "&Next"),
    control(2733, "TipsForm", "OKBtn", "&OK"),

    // RememberedImportsForm: the remembered-imports selector
    caption(2740, "RememberedImportsForm", "Select remembered import"),
    control(2741, "RememberedImportsForm", "RememberedImportsLbl", "Remembered imports"),
    control(2742, "RememberedImportsForm", "RememberedSelectLbl", "Select remembered settings:"),
    control(2743, "RememberedImportsForm", "OKBtn", "&OK"),
    control(2744, "RememberedImportsForm", "CancelBtn", "&Cancel"),
    field(2745, "RememberedImportsForm", "txtRename", "Rename to:"),
    control(2746, "RememberedImportsForm", "DeleteBtn", "Delete"),
    control(2747, "RememberedImportsForm", "RenameBtn", "Rename"),
    field(2748, "RememberedImportsForm", "txtRenameRefused",
        "Cannot rename to \"%s\":\nthe name is taken or cannot be a file name"),

    // MMindForm: the brain game
    caption(2780, "MMindForm", "Brain game"),
    control(2781, "MMindForm", "MasterMindLbl", "Brain game"),
    field(2782, "MMindForm", "checktxt", "&Check"),
    field(2783, "MMindForm", "newtxt", "&New"),
    control(2784, "MMindForm", "OKBtn", "&OK"),
    field(2785, "MMindForm", "losstxt", "You failed miserably!"),
    field(2786, "MMindForm", "wintxt", "You won in just %d turns!"),
    field(2787, "MMindForm", "posstxt", "%d possibilities left"),
    field(2788, "MMindForm", "poss1txt", "1 possibility left"),
    control(2789, "MMindForm", "SolutionBtn", "&Solutions"),

    // PeriodEditForm: the period editor
    caption(2800, "PeriodEditForm", "Period"),
    control(2801, "PeriodEditForm", "PeriodLbl", "Period"),
    control(2802, "PeriodEditForm", "NumberLbl", "Number:"),
    control(2803, "PeriodEditForm", "NameLbl", "Name:"),
    control(2819, "PeriodEditForm", "OkBtn", "&OK"),
    control(2820, "PeriodEditForm", "CancelBtn", "&Cancel"),
    control(2821, "PeriodEditForm", "PrevBtn", "&Previous"),
    control(2822, "PeriodEditForm", "NextBtn", "&Next"),
    control(2823, "PeriodEditForm", "RemBtn", "&Remove"),
    control(2824, "PeriodEditForm", "AddBtn", "&Add"),

    // PeriodForm: the period list
    caption(2830, "PeriodForm", "Periods"),
    control(2831, "PeriodForm", "AddPerBtn", "Add period"),
    control(2832, "PeriodForm", "EditPerBtn", "Edit period"),
    control(2833, "PeriodForm", "RemPerBtn", "Remove period"),
    control(2834, "PeriodForm", "OKBtn", "OK"),
    control(2835, "PeriodForm", "PurgeBtn", "Purge"),
    control(2836, "PeriodForm", "MoveUpBtn", "Move up"),
    control(2837, "PeriodForm", "MoveDownBtn", "Move down"),
    column(2840, "PeriodForm", "PeriodList", 0, "Number"),
    column(2841, "PeriodForm", "PeriodList", 1, "Periodname"),

    // CategoryEditForm: the category editor
    caption(2850, "CategoryEditForm", "Category"),
    control(2851, "CategoryEditForm", "CategoryLbl", "Category"),
    control(2852, "CategoryEditForm", "NumberLbl", "Number:"),
    control(2853, "CategoryEditForm", "NameLbl", "Name:"),
    control(2854, "CategoryEditForm", "CategoryListLbl", "Included categories:"),
    control(2855, "CategoryEditForm", "ShortNameLbl", "Symbol:"),
    control(2856, "CategoryEditForm", "RankingCat", "Use for rankings"),
    control(2857, "CategoryEditForm", "HotKeyLbl", "Hotkey:"),

    // CatAbsenceForm: one absence for a whole category (inside the category editor's block)
    caption(2860, "CatAbsenceForm", "Category absences"),
    control(2861, "CatAbsenceForm", "CatAbsenceLbl", "Create absence for category"),
    control(2862, "CatAbsenceForm", "CatSelectLbl", "Category:"),
    control(2863, "CatAbsenceForm", "AbsSelectLbl", "Absence:"),
    control(2864, "CatAbsenceForm", "OKBtn", "&OK"),
    control(2865, "CatAbsenceForm", "CancelBtn", "&Cancel"),

    // CategoryEditForm: its buttons
    control(2869, "CategoryEditForm", "OkBtn", "&OK"),
    control(2870, "CategoryEditForm", "CancelBtn", "&Cancel"),
    control(2871, "CategoryEditForm", "PrevBtn", "&Previous"),
    control(2872, "CategoryEditForm", "NextBtn", "&Next"),
    control(2873, "CategoryEditForm", "RemBtn", "&Remove"),
    control(2874, "CategoryEditForm", "AddBtn", "&Add"),

    // CategoryForm: the category list
    caption(2880, "CategoryForm", "Categories"),
    control(2881, "CategoryForm", "AddCatBtn", "Add category"),
    control(2882, "CategoryForm", "EditCatBtn", "Edit category"),
    control(2883, "CategoryForm", "RemCatBtn", "Remove category"),
    control(2884, "CategoryForm", "OKBtn", "OK"),
    control(2885, "CategoryForm", "PurgeBtn", "Purge"),
    control(2886, "CategoryForm", "MoveUpBtn", "Move up"),
    control(2887, "CategoryForm", "MoveDownBtn", "Move down"),
    column(2890, "CategoryForm", "CategoryList", 0, "Number"),
    column(2891, "CategoryForm", "CategoryList", 1, "Categoryname"),
    column(2892, "CategoryForm", "CategoryList", 2, "Symbol"),
    column(2893, "CategoryForm", "CategoryList", 3, "Include"),

    // TeamEditForm: the team editor
    caption(2900, "TeamEditForm", "Team"),
    control(2901, "TeamEditForm", "TeamLbl", "Team"),
    control(2902, "TeamEditForm", "NumberLbl", "Number:"),
    control(2903, "TeamEditForm", "NameLbl", "Name:"),
    control(2904, "TeamEditForm", "TeamCodeLbl", "Team code:"),
    control(2905, "TeamEditForm", "WeakTeam", "Weak team"),
    control(2919, "TeamEditForm", "OkBtn", "&OK"),
    control(2920, "TeamEditForm", "CancelBtn", "&Cancel"),
    control(2921, "TeamEditForm", "PrevBtn", "&Previous"),
    control(2922, "TeamEditForm", "NextBtn", "&Next"),
    control(2923, "TeamEditForm", "RemBtn", "&Remove"),
    control(2924, "TeamEditForm", "AddBtn", "&Add"),

    // TeamForm: the team list (weakText before the purge button)
    caption(2930, "TeamForm", "Teams"),
    control(2931, "TeamForm", "AddTmBtn", "Add team"),
    control(2932, "TeamForm", "EditTmBtn", "Edit team"),
    control(2933, "TeamForm", "RemTmBtn", "Remove team"),
    control(2934, "TeamForm", "OKBtn", "OK"),
    field(2935, "TeamForm", "weakText", "weak"),
    control(2936, "TeamForm", "PurgeBtn", "Purge"),
    control(2937, "TeamForm", "MoveUpBtn", "Move up"),
    control(2938, "TeamForm", "MoveDownBtn", "Move down"),
    column(2940, "TeamForm", "TeamList", 0, "Number"),
    column(2941, "TeamForm", "TeamList", 1, "Teamname"),
    column(2942, "TeamForm", "TeamList", 2, "Code"),
    column(2943, "TeamForm", "TeamList", 3, " "),

    // PlayerProhibitedEditForm: the editor of a prohibited pair of players
    caption(2950, "PlayerProhibitedEditForm", "Prohibited"),
    control(2951, "PlayerProhibitedEditForm", "ProhibitedLbl", "Prohibited"),
    control(2952, "PlayerProhibitedEditForm", "NumberLbl", "Number:"),
    control(2953, "PlayerProhibitedEditForm", "Player1Lbl", "Player 1:"),
    control(2954, "PlayerProhibitedEditForm", "Player2Lbl", "Player 2:"),

    // The editors of prohibited pairs of teams, countries and categories: their own two labels
    control(2955, "TeamProhibitedEditForm", "Team1Lbl", "Team 1:"),
    control(2956, "TeamProhibitedEditForm", "Team2Lbl", "Team 2:"),
    control(2957, "CountryProhibitedEditForm", "Country1Lbl", "Country 1:"),
    control(2958, "CountryProhibitedEditForm", "Country2Lbl", "Country 2:"),
    control(2959, "CategoryProhibitedEditForm", "Category1Lbl", "Category 1:"),
    control(2960, "CategoryProhibitedEditForm", "Category2Lbl", "Category 2:"),

    // PlayerProhibitedEditForm: its buttons
    control(2969, "PlayerProhibitedEditForm", "OkBtn", "&OK"),
    control(2970, "PlayerProhibitedEditForm", "CancelBtn", "&Cancel"),
    control(2971, "PlayerProhibitedEditForm", "PrevBtn", "&Previous"),
    control(2972, "PlayerProhibitedEditForm", "NextBtn", "&Next"),
    control(2973, "PlayerProhibitedEditForm", "RemBtn", "&Remove"),
    control(2974, "PlayerProhibitedEditForm", "AddBtn", "&Add"),

    // ProhibitedForm: the four prohibited-pair lists (CategoryProhibitedList's columns numbered 1, 2, 0)
    control(2976, "ProhibitedForm", "PlayerProhibitedTab", "Players"),
    control(2977, "ProhibitedForm", "TeamProhibitedTab", "Teams"),
    control(2978, "ProhibitedForm", "CategoryProhibitedTab", "Categories"),
    control(2979, "ProhibitedForm", "CountryProhibitedTab", "Countries"),
    caption(2980, "ProhibitedForm", "Prohibited pairings"),
    control(2981, "ProhibitedForm", "AddPlProhBtn", "Add prohibited"),
    control(2982, "ProhibitedForm", "EditPlProhBtn", "Edit prohibited"),
    control(2983, "ProhibitedForm", "RemPlProhBtn", "Remove prohibited"),
    control(2984, "ProhibitedForm", "PPOKBtn", "OK"),
    column(2985, "ProhibitedForm", "CategoryProhibitedList", 1, "Category 1"),
    column(2986, "ProhibitedForm", "CategoryProhibitedList", 2, "Category 2"),
    control(2987, "ProhibitedForm", "PPMoveUpBtn", "Move up"),
    control(2988, "ProhibitedForm", "PPMoveDownBtn", "Move down"),
    column(2989, "ProhibitedForm", "CategoryProhibitedList", 0, "Number"),
    column(2990, "ProhibitedForm", "PlayerProhibitedList", 0, "Number"),
    column(2991, "ProhibitedForm", "PlayerProhibitedList", 1, "Player 1"),
    column(2992, "ProhibitedForm", "PlayerProhibitedList", 2, "Player 2"),
    column(2993, "ProhibitedForm", "TeamProhibitedList", 0, "Number"),
    column(2994, "ProhibitedForm", "TeamProhibitedList", 1, "Team 1"),
    column(2995, "ProhibitedForm", "TeamProhibitedList", 2, "Team 2"),
    column(2996, "ProhibitedForm", "CountryProhibitedList", 0, "Number"),
    column(2997, "ProhibitedForm", "CountryProhibitedList", 1, "Country 1"),
    column(2998, "ProhibitedForm", "CountryProhibitedList", 2, "Country 2"),
};
    // clang-format on

} // namespace dialogtexts
} // namespace

// The rows ascend by number, not by window, so a window's rows can be split: CategoryEditForm has
// 2850 to 2857 and 2869 to 2874, with CatAbsenceForm's 2860 to 2865 between them. Code that wants
// one window must compare the window name of each row. The numbers also have gaps, so a row cannot
// be reached as number minus 2500: 2501 has no row, which puts 2502 at position 1. The missing
// 2683 is kSilentTextNumber, which has no target. A new row belongs at its number's place, even in
// the middle of another window's rows.
std::span<const TextTargetRow> dialogsTextTargetRows()
{
    // Begin and end come from the array itself, so the span's length follows when rows are added
    // or removed. The array is constexpr at namespace scope and its views point at string
    // literals, so the span stays valid for the whole run and nothing is allocated. A list
    // column's position comes from the row's index, not from its place here: for
    // CategoryProhibitedList, 2985 is column 1, 2986 is column 2 and 2989 is column 0. The target
    // spellings are kept per window, as in OkBtn of TeamEditForm and OKBtn of TeamForm, so they
    // cannot be unified here alone.
    return { std::begin(dialogtexts::kDialogsRows), std::end(dialogtexts::kDialogsRows) };
}
