// The texts of the record editors (players, groups, rounds, absences,
// external opponents, games, K-factor and McMahon rules), of the rating
// rules' lists, the copy/move players dialog, the player import dialog and
// the XML/JSON and plain dump options (2000 to 2499), with two items of the
// main window's popup menus. In the record editors a block's first number
// is the window's caption, the next its header label, and block + 19 to
// block + 24 the buttons OK, Cancel, Previous, Next, Remove and Add.

#include "texts/texttargets.h"

#include <iterator>

namespace {

using K = TextTargetKind;

// Makes a row for a window's own title, so it takes no target name: the window name alone says
// where the text goes. A caption is recognised by its kind and not by its place in a block. The
// record editors put it at the block's first number, as 2000 does for PlayerForm, but RatingForm
// has it at 2437 and DumpForm at 2475, after other rows of the same window. ImportPlayerForm has
// no caption row, since its titles are rows made with member, such as 2150, 2177 and 2180.
constexpr TextTargetRow caption(int number, std::string_view window, std::string_view english)
{
    // The values fill the row by position: number, kind, window, target, index, English text. The
    // empty braces give an empty target and the 0 is a filler index. Both must stay in the list,
    // because leaving one out would shift the later values into the wrong places. Row 2050 thus
    // becomes 2050, WindowCaption, "GroupForm", an empty target, 0, "Group".
    return { number, K::WindowCaption, window, {}, 0, english };
}
// Makes a row for the text shown on one named control, and is the helper used for labels, buttons
// and tabs alike. The target name has meaning only together with the window: "NumberLabel" stands
// for "Number:" in PlayerForm (2002), "Round:" in RoundForm (2102) and "Game:" in GameForm (2302).
// Take the spelling from the window concerned and not from a neighbouring block, as the OK button
// is "OkBtn" in the record editors, "OKBtn" in RatingForm and "OKbtn" in XmlOptionsForm.
constexpr TextTargetRow control(int number, std::string_view window, std::string_view target, std::string_view english)
{
    // The index is a fixed 0 because a control's text is found by name alone. That 0 looks the
    // same as the index of a list's first column, so code reading a row has to look at the kind
    // before it gives the index a meaning. Ampersands in the English text, as in "&OK", are stored
    // as written; nothing is stripped or added on the way into the row.
    return { number, K::ControlText, window, target, 0, english };
}
// Makes a row for one menu entry. The window argument decides where the entry belongs, whatever
// block the number falls in: 2216 sits among the AbsenceForm rows and 2338 follows the GameForm
// rows, yet both name MainForm. Their English text is the same, "Auto minor", so the target names
// PPAutoMinorAbs and PPAutoMinor are what tells the two apart. Keep the window name when moving
// such a row.
constexpr TextTargetRow menuItem(int number, std::string_view window, std::string_view target, std::string_view english)
{
    // Apart from the kind, the row is laid out just as control lays it out, so picking the wrong
    // helper still compiles and yields a row that differs only in its kind. The English text is
    // not a key either: "Import" stands under 2130 and 2136 as menu items and under 2169 and 2178
    // as window strings, each with a number of its own.
    return { number, K::MenuItem, window, target, 0, english };
}
// Makes a row for the header of one list column, found by window, list and column index together.
// The index is passed explicitly because numbers do not follow the column order: for KFactList,
// 2440 is column 0, 2441 is column 2 and 2445 is column 1. Indexes may also be skipped, as the
// Boards list of GameForm has rows for columns 0 and 3 alone. When a list's columns are
// rearranged, change the index here and leave the number as it is.
constexpr TextTargetRow column(
    int number, std::string_view window, std::string_view list, int index, std::string_view english)
{
    // This is the one helper that passes a real index instead of a filler 0; the list's name takes
    // the target position. All columns of a list therefore share window, target and kind and
    // differ in the index. For example, 2031 to 2034 are all "PlayerForm" and "Individuals", with
    // the indexes 0 to 3 for "Number", "Name", "ID" and "Rating". Two rows with the same index
    // would name the same header twice.
    return { number, K::ListColumn, window, list, index, english };
}
// Makes a row for a control's hint, which is a text apart from the one control sets on it. The
// kind keeps the two separate, so a control may have a row of each sort under different numbers
// with the same window and target. In this table hints are given for the three picture buttons of
// PlayerForm, 2038 to 2040, and those buttons have no ControlText row.
constexpr TextTargetRow hint(int number, std::string_view window, std::string_view target, std::string_view english)
{
    // As in the other helpers, window, target and English text are all string views, so the
    // compiler accepts them in a wrong order without complaint. Check the order by eye when adding
    // a row: number, window, target, English text. The views do not own their characters; that
    // works here because the table passes string literals, which live as long as the program. A
    // view of a temporary string would be left dangling.
    return { number, K::ControlHint, window, target, 0, english };
}
// Makes a row for a text that belongs to a named string of the window and not to a control or menu
// entry. It suits texts that are chosen or completed at run time: ImportCaption, AppendCaption and
// ImpIndCaption are alternative titles of one window, while PairingNumberText holds a %d to be
// filled in. The field's name goes where the other helpers put their target.
constexpr TextTargetRow member(int number, std::string_view window, std::string_view field, std::string_view english)
{
    // The English text is stored untouched, so format markers and escapes are part of the data.
    // Row 2141 carries three %s, for the import line, the player ID and the name in that order,
    // together with real line breaks; a changed text must keep the markers' count, type and order
    // to fit the values meant for them. Row 2187 spells the multiplication sign as its two UTF-8
    // bytes, C3 97, which keeps the source in plain ASCII.
    return { number, K::WindowString, window, field, 0, english };
}

// clang-format off
constexpr TextTargetRow kEditorsRows[] = {
    // The player editor
    caption(2000, "PlayerForm", "Player"),
    control(2001, "PlayerForm", "PlayerDataLabel", "Player data"),
    control(2002, "PlayerForm", "NumberLabel", "Number:"),
    control(2003, "PlayerForm", "NameLabel", "Name:"),
    control(2004, "PlayerForm", "GenderLabel", "Gender:"),
    control(2006, "PlayerForm", "RatingLabel", "Rating:"),
    control(2007, "PlayerForm", "CorrLbl", "Correction:"),
    control(2008, "PlayerForm", "DefaultStatusLabel", "Default status:"),
    control(2009, "PlayerForm", "CategoryListLbl", "Categories:"),
    control(2010, "PlayerForm", "TeamLbl", "Team:"),
    control(2011, "PlayerForm", "PlayerIdLbl", "ID:"),
    control(2012, "PlayerForm", "dateOfBirthLbl", "Date of birth:"),
    control(2013, "PlayerForm", "CountryLbl", "Country:"),
    control(2014, "PlayerForm", "RatedGamesLbl", "Rated games:"),
    control(2015, "PlayerForm", "TitleLbl", "Title:"),
    control(2016, "PlayerForm", "AltRatingLbl", "Alt. rating:"),
    control(2017, "PlayerForm", "emailAddressLbl", "E-mail:"),
    control(2018, "PlayerForm", "KFactLbl", "K factor:"),
    control(2019, "PlayerForm", "OkBtn", "&OK"),
    control(2020, "PlayerForm", "CancelBtn", "&Cancel"),
    control(2021, "PlayerForm", "PrevBtn", "&Previous"),
    control(2022, "PlayerForm", "NextBtn", "&Next"),
    control(2023, "PlayerForm", "RemBtn", "&Remove"),
    control(2024, "PlayerForm", "AddBtn", "&Add"),
    control(2025, "PlayerForm", "InitialsLbl", "Initials:"),
    control(2026, "PlayerForm", "DisregardResults", "Disregard results"),
    control(2027, "PlayerForm", "ContactTab", "Contact"),
    control(2028, "PlayerForm", "GeneralTab", "General"),
    control(2029, "PlayerForm", "DetailsTab", "Details"),
    control(2030, "PlayerForm", "IndividualsTab", "Individuals"),
    column(2031, "PlayerForm", "Individuals", 0, "Number"),
    column(2032, "PlayerForm", "Individuals", 1, "Name"),
    column(2033, "PlayerForm", "Individuals", 2, "ID"),
    column(2034, "PlayerForm", "Individuals", 3, "Rating"),
    control(2035, "PlayerForm", "CityLbl", "City:"),
    control(2036, "PlayerForm", "MemoTab", "Memo"),
    control(2037, "PlayerForm", "PictureTab", "Picture"),
    hint(2038, "PlayerForm", "PictureLoadBtn", ""),
    hint(2039, "PlayerForm", "PictureSaveBtn", ""),
    hint(2040, "PlayerForm", "PictureDropBtn", ""),
    member(2041, "PlayerForm", "noPictureCaption", "No picture"),
    control(2042, "PlayerForm", "Postrun", "Send mails"),
    control(2043, "PlayerForm", "ProtectAgainstBye", "Protect against PAB"),
    control(2044, "PlayerForm", "AltIDLbl", "Alternate ID:"),
    control(2045, "PlayerForm", "PhoneNumberLbl", "Phone:"),
    control(2046, "PlayerForm", "ProtectPrivacy", "Anonymous"),
    member(2047, "PlayerForm", "PairingNumberText", "PN# %d"),
    control(2048, "PlayerForm", "SubmitGames", "Report results"),

    // The group editor
    caption(2050, "GroupForm", "Group"),
    control(2051, "GroupForm", "GroupDataLabel", "Group data"),
    control(2052, "GroupForm", "GroupNumberLabel", "Group:"),
    control(2053, "GroupForm", "GroupNameLabel", "Name:"),
    control(2054, "GroupForm", "BoardsLbl", "Boards per game:"),
    control(2055, "GroupForm", "TgtRoundsLbl", "Number of rounds:"),
    control(2061, "GroupForm", "GeneralTab", "General"),
    control(2069, "GroupForm", "OkBtn", "&OK"),
    control(2070, "GroupForm", "CancelBtn", "&Cancel"),
    control(2071, "GroupForm", "PrevBtn", "&Previous"),
    control(2072, "GroupForm", "NextBtn", "&Next"),
    control(2073, "GroupForm", "RemBtn", "&Remove"),
    control(2074, "GroupForm", "AddBtn", "&Add"),
    control(2075, "GroupForm", "MemoTab", "Memo"),

    // The round editor
    caption(2100, "RoundForm", "Round"),
    control(2101, "RoundForm", "RoundDataLabel", "Round data"),
    control(2102, "RoundForm", "NumberLabel", "Round:"),
    control(2103, "RoundForm", "RoundDateLabel", "Date:"),
    control(2104, "RoundForm", "RoundNameLabel", "Name:"),
    control(2105, "RoundForm", "PeriodLbl", "Period:"),
    control(2106, "RoundForm", "confirmed", "Confirmed"),
    control(2107, "RoundForm", "ResetScores", "Reset scores"),
    control(2109, "RoundForm", "AmstGroupingLbl", "Group creation:"),
    control(2111, "RoundForm", "GeneralTab", "General"),
    control(2112, "RoundForm", "DetailsTab", "Details"),
    control(2119, "RoundForm", "OkBtn", "&OK"),
    control(2120, "RoundForm", "CancelBtn", "&Cancel"),
    control(2121, "RoundForm", "PrevBtn", "&Previous"),
    control(2122, "RoundForm", "NextBtn", "&Next"),
    control(2123, "RoundForm", "RemBtn", "&Remove"),
    control(2124, "RoundForm", "AddBtn", "&Add"),
    control(2125, "RoundForm", "MemoTab", "Memo"),
    control(2126, "RoundForm", "RoundLayoutLbl", "Ranking:"),

    // The player import dialog: its caption follows the mode from the members below
    menuItem(2130, "ImportPlayerForm", "MMImport", "Import"),
    menuItem(2131, "ImportPlayerForm", "mmClearFields", "Clear fields"),
    menuItem(2132, "ImportPlayerForm", "mmUseRemembered", "Use remembered import"),
    menuItem(2133, "ImportPlayerForm", "mmPurgeRemembered", "Purge remembered imports"),
    menuItem(2134, "ImportPlayerForm", "mmClearRememberedCache", "Clear remembered imports cache"),
    menuItem(2135, "ImportPlayerForm", "mmForgetRemembered", "Forget remembered Imports"),
    menuItem(2136, "ImportPlayerForm", "mmDoImport", "Import"),
    menuItem(2137, "ImportPlayerForm", "mmClose", "Close"),
    menuItem(2138, "ImportPlayerForm", "mmFedRes", "Federation resources"),
    menuItem(2139, "ImportPlayerForm", "mmDownload", "Download"),
    menuItem(2140, "ImportPlayerForm", "mmLocalFile", "From local file"),
    member(2141, "ImportPlayerForm", "txtSimilar", "A similar player is already present\nImport line: %s\nPlayer ID: %s, Name: %s\nImport anyway?"),
    member(2150, "ImportPlayerForm", "ImportCaption", "Import player data"),
    control(2152, "ImportPlayerForm", "FilterLbl", "Filter:"),
    control(2153, "ImportPlayerForm", "AndLbl", "and"),
    control(2154, "ImportPlayerForm", "FileNameLbl", "File:"),
    control(2155, "ImportPlayerForm", "SeparatorLbl", "Separator:"),
    menuItem(2156, "ImportPlayerForm", "PPID", "ID"),
    menuItem(2157, "ImportPlayerForm", "PPFirstName", "First name"),
    menuItem(2158, "ImportPlayerForm", "PPPrefix", "Prefix"),
    menuItem(2159, "ImportPlayerForm", "PPLastName", "Last name"),
    menuItem(2160, "ImportPlayerForm", "PPRating", "Rating"),
    menuItem(2161, "ImportPlayerForm", "PPRatedGames", "Rated games"),
    menuItem(2162, "ImportPlayerForm", "PPBirthday", "Date of birth"),
    menuItem(2163, "ImportPlayerForm", "PPCountry", "Country"),
    menuItem(2164, "ImportPlayerForm", "PPFullName", "Full name"),
    menuItem(2165, "ImportPlayerForm", "PPGender", "Gender"),
    menuItem(2166, "ImportPlayerForm", "PPTeam", "Team"),
    menuItem(2167, "ImportPlayerForm", "PPCategory", "Category"),
    menuItem(2168, "ImportPlayerForm", "PPTitle", "Title"),
    member(2169, "ImportPlayerForm", "ImportBtnCaption", "Import"),
    control(2170, "ImportPlayerForm", "CloseBtn", "Close"),
    member(2171, "ImportPlayerForm", "ImportSelCaption", "Import sel"),
    menuItem(2172, "ImportPlayerForm", "PPGroup", "Group"),
    menuItem(2173, "ImportPlayerForm", "PPStatus", "Status"),
    menuItem(2174, "ImportPlayerForm", "PPAltRating", "Alt. rating"),
    menuItem(2175, "ImportPlayerForm", "PPEmail", "E-mail"),
    menuItem(2176, "ImportPlayerForm", "PPCity", "City"),
    member(2177, "ImportPlayerForm", "AppendCaption", "Import additional player data"),
    member(2178, "ImportPlayerForm", "AppendBtnCaption", "Import"),
    menuItem(2179, "ImportPlayerForm", "PPPlayerID", "PlayerID"),
    member(2180, "ImportPlayerForm", "ImpIndCaption", "Import individual data"),
    control(2181, "ImportPlayerForm", "DateFormatLbl", "Date format:"),
    control(2182, "ImportPlayerForm", "UseRememberedBtn", "Use rememb."),
    menuItem(2183, "ImportPlayerForm", "PPMatch", "Match"),
    menuItem(2184, "ImportPlayerForm", "PPFilter", "Filter"),
    menuItem(2185, "ImportPlayerForm", "PPDontUse", "Don't use"),
    member(2186, "ImportPlayerForm", "ConcatStr", "+"),
    member(2187, "ImportPlayerForm", "MatchStr", "\xc3\x97"),
    control(2188, "ImportPlayerForm", "FullNameFormatLbl", "Name format:"),
    control(2189, "ImportPlayerForm", "ClearExistingData", "Clear fields to be overwritten"),
    menuItem(2190, "ImportPlayerForm", "PPInitials", "Initials"),
    menuItem(2191, "ImportPlayerForm", "PPCorrection", "Correction"),
    menuItem(2192, "ImportPlayerForm", "PPCorrectionFactor", "Correction factor"),
    control(2193, "ImportPlayerForm", "SearchFieldLbl", "Search:"),
    menuItem(2194, "ImportPlayerForm", "PPImportSelection", "Import selection"),
    menuItem(2195, "ImportPlayerForm", "ppAltId", "Alternate ID"),
    menuItem(2196, "ImportPlayerForm", "ppPhone", "Phone"),
    menuItem(2197, "ImportPlayerForm", "ppKFactor", "K-Factor"),
    member(2198, "ImportPlayerForm", "AppendSelCaption", "Import sel"),

    // The absence editor
    caption(2200, "AbsenceForm", "Absence Form"),
    control(2201, "AbsenceForm", "AbsenceDataLabel", "Absence data"),
    control(2202, "AbsenceForm", "NumberLabel", "Number:"),
    control(2203, "AbsenceForm", "PlayerLabel", "Player:"),
    control(2204, "AbsenceForm", "ReasonLabel", "Reason:"),
    control(2207, "AbsenceForm", "PSLabel", "Pool/Subrnd:"),
    control(2208, "AbsenceForm", "ExtOpponentLbl", "Ext opponent:"),
    control(2209, "AbsenceForm", "ExtColorLbl", "Color:"),
    control(2210, "AbsenceForm", "ExtResultLbl", "Result:"),
    control(2211, "AbsenceForm", "GeneralTab", "General"),
    control(2212, "AbsenceForm", "BoardsTab", "Boards"),
    control(2213, "AbsenceForm", "MinorResultLabel", "Minor scores:"),
    control(2214, "AbsenceForm", "RatedAbsence", "Rated absence"),
    control(2215, "AbsenceForm", "AutoMinor", "Automatically set result"),

    // The main window's absences popup menu: its Flags item's Auto minor
    menuItem(2216, "MainForm", "PPAutoMinorAbs", "Auto minor"),
    control(2219, "AbsenceForm", "OkBtn", "&OK"),
    control(2220, "AbsenceForm", "CancelBtn", "&Cancel"),
    control(2221, "AbsenceForm", "PrevBtn", "&Previous"),
    control(2222, "AbsenceForm", "NextBtn", "&Next"),
    control(2223, "AbsenceForm", "RemBtn", "&Remove"),
    control(2224, "AbsenceForm", "AddBtn", "&Add"),
    column(2225, "AbsenceForm", "Boards", 0, "Index"),
    member(2226, "AbsenceForm", "PlayerDefaultText", "Player"),
    column(2227, "AbsenceForm", "Boards", 2, "Result"),
    control(2228, "AbsenceForm", "MemoTab", "Memo"),
    control(2229, "AbsenceForm", "DetailsTab", "Details"),

    // The external-opponent editor
    caption(2250, "ExtOpponentEditForm", "Ext opponent"),
    control(2251, "ExtOpponentEditForm", "ExtOpponentLbl", "External opponent"),
    control(2252, "ExtOpponentEditForm", "NumberLbl", "Number:"),
    control(2253, "ExtOpponentEditForm", "NameLbl", "Name:"),
    control(2254, "ExtOpponentEditForm", "ValueLbl", "Value:"),
    control(2256, "ExtOpponentEditForm", "countAsGame", "Count as game in ranking"),
    control(2257, "ExtOpponentEditForm", "RatingLbl", "Rating:"),
    control(2258, "ExtOpponentEditForm", "CountAsPlay", "Count as game during pairing"),
    control(2259, "ExtOpponentEditForm", "adjColorBalance", "Adjust color balance"),
    control(2260, "ExtOpponentEditForm", "ScoreLbl", "Score:"),
    control(2261, "ExtOpponentEditForm", "ExtScoreTypeLbl", "Score type:"),
    control(2269, "ExtOpponentEditForm", "OkBtn", "&OK"),
    control(2270, "ExtOpponentEditForm", "CancelBtn", "&Cancel"),
    control(2271, "ExtOpponentEditForm", "PrevBtn", "&Previous"),
    control(2272, "ExtOpponentEditForm", "NextBtn", "&Next"),
    control(2273, "ExtOpponentEditForm", "RemBtn", "&Remove"),
    control(2274, "ExtOpponentEditForm", "AddBtn", "&Add"),

    // The game editor
    caption(2300, "GameForm", "Game"),
    control(2301, "GameForm", "GameDataLabel", "Game data"),
    control(2302, "GameForm", "NumberLabel", "Game:"),
    control(2303, "GameForm", "WhiteLabel", "White:"),
    control(2304, "GameForm", "BlackLabel", "Black:"),
    control(2305, "GameForm", "ResultLabel", "Result:"),
    control(2306, "GameForm", "MinorResultLabel", "Minor score:"),
    control(2307, "GameForm", "PSLabel", "Pool:"),
    control(2308, "GameForm", "Fixed", "Fixed"),
    control(2309, "GameForm", "VenueLbl", "Venue:"),
    control(2310, "GameForm", "GameTimeLbl", "Time:"),
    control(2311, "GameForm", "AltResultLbl", "Alternative score:"),
    control(2312, "GameForm", "StartPosLbl", "Start position:"),
    control(2319, "GameForm", "OkBtn", "&OK"),
    control(2320, "GameForm", "CancelBtn", "&Cancel"),
    control(2321, "GameForm", "PrevBtn", "&Previous"),
    control(2322, "GameForm", "NextBtn", "&Next"),
    control(2323, "GameForm", "RemBtn", "&Remove"),
    control(2324, "GameForm", "AddBtn", "&Add"),
    control(2325, "GameForm", "SwapColBtn", "&Swap"),
    control(2326, "GameForm", "GeneralTab", "General"),
    control(2327, "GameForm", "BoardsTab", "Boards"),
    column(2328, "GameForm", "Boards", 0, "Index"),
    member(2329, "GameForm", "HomeDefaultText", "Home"),
    member(2330, "GameForm", "AwayDefaultText", "Away"),
    column(2331, "GameForm", "Boards", 3, "Result"),
    control(2332, "GameForm", "MovesTab", "Moves"),
    control(2333, "GameForm", "MemoTab", "Memo"),
    control(2334, "GameForm", "DetailsTab", "Details"),
    control(2335, "GameForm", "RatedGame", "Rated game"),
    control(2336, "GameForm", "SubmitGame", "Submit result"),
    control(2337, "GameForm", "AutoMinor", "Automatically set result"),

    // The main window's games popup menu: its Flags item's Auto minor
    menuItem(2338, "MainForm", "PPAutoMinor", "Auto minor"),

    // Copying or moving players
    caption(2350, "MovePlayerForm", "Copy/move players"),
    control(2351, "MovePlayerForm", "MovePlayerLbl", "Copy/move players"),
    control(2352, "MovePlayerForm", "OldGroupLbl", "Copy from group:"),
    control(2354, "MovePlayerForm", "NewGroupLbl", "New group:"),
    control(2355, "MovePlayerForm", "OptionsTab", "Options"),
    control(2356, "MovePlayerForm", "PlayersTab", "Players"),
    control(2357, "MovePlayerForm", "CopyToLbl", "Copy to:"),
    control(2358, "MovePlayerForm", "OldCompLbl", "Copy from competition:"),
    control(2360, "MovePlayerForm", "CancelBtn", "&Cancel"),
    control(2361, "MovePlayerForm", "MoveBtn", "&Start"),
    control(2362, "MovePlayerForm", "CopyModeLbl", "Copy mode:"),
    control(2363, "MovePlayerForm", "ConvertExistingLbl", "Convert existing games to:"),
    control(2364, "MovePlayerForm", "AddAbsencesLbl", "Add absences:"),
    control(2365, "MovePlayerForm", "NewAbsenceTypeLbl", "Absence type:"),
    control(2366, "MovePlayerForm", "SortByLbl", "Sort by:"),
    menuItem(2370, "MovePlayerForm", "PPSelectAll", "Select all"),
    menuItem(2371, "MovePlayerForm", "PPSelectNone", "Select none"),
    menuItem(2372, "MovePlayerForm", "PPReverseSelection", "Reverse selection"),

    // The K-factor rule editor
    caption(2400, "KFactEditForm", "K Factor rule"),
    control(2401, "KFactEditForm", "KFactHdrLbl", "K factor rule"),
    control(2402, "KFactEditForm", "NumberLbl", "Number:"),
    control(2405, "KFactEditForm", "MinGamesLbl", "Minimum games:"),
    control(2406, "KFactEditForm", "KFactorLbl", "K Factor:"),
    control(2407, "KFactEditForm", "RuleTypeLbl", "Rule type:"),
    control(2408, "KFactEditForm", "RatingLbl", "Rating:"),
    control(2409, "KFactEditForm", "FormulaLbl", "Formula:"),

    // The McMahon rule editor
    caption(2410, "McMahonEditForm", "McMahon rule"),
    control(2411, "McMahonEditForm", "McMahonHdrLbl", "McMahon rule"),
    control(2412, "McMahonEditForm", "CorrectionLbl", "Correction:"),
    control(2413, "McMahonEditForm", "CategoryListLbl", "Categories:"),
    control(2419, "KFactEditForm", "OkBtn", "&OK"),
    control(2420, "KFactEditForm", "CancelBtn", "&Cancel"),
    control(2421, "KFactEditForm", "PrevBtn", "&Previous"),
    control(2422, "KFactEditForm", "NextBtn", "&Next"),
    control(2423, "KFactEditForm", "RemBtn", "&Remove"),
    control(2424, "KFactEditForm", "AddBtn", "&Add"),

    // The rating rules: the K-factor and McMahon lists
    control(2431, "RatingForm", "AddKFactBtn", "Add rule"),
    control(2432, "RatingForm", "EditKFactBtn", "Edit rule"),
    control(2433, "RatingForm", "RemKFactBtn", "Remove rule"),
    control(2434, "RatingForm", "MoveUpBtn", "Move up"),
    control(2435, "RatingForm", "MoveDownBtn", "Move down"),
    control(2436, "RatingForm", "OKBtn", "OK"),
    caption(2437, "RatingForm", "Rating rules"),
    control(2438, "RatingForm", "KFactorTab", "K factor rules"),
    control(2439, "RatingForm", "McMahonTab", "McMahon"),
    column(2440, "RatingForm", "KFactList", 0, "Number"),
    column(2441, "RatingForm", "KFactList", 2, "Min rtg"),
    column(2442, "RatingForm", "KFactList", 3, "Max rtg"),
    column(2443, "RatingForm", "KFactList", 4, "Min gms"),
    column(2444, "RatingForm", "KFactList", 5, "K Factor"),
    column(2445, "RatingForm", "KFactList", 1, "Rule type"),
    column(2446, "RatingForm", "KFactList", 6, "To"),
    column(2447, "RatingForm", "McMahonList", 5, "Correction"),
    column(2448, "RatingForm", "McMahonList", 4, "Category"),

    // The XML/JSON report options
    caption(2450, "XmlOptionsForm", "XML/JSON report options"),
    control(2451, "XmlOptionsForm", "XMLOptionsLbl", "XML/JSON report options"),
    control(2452, "XmlOptionsForm", "GroupsLbl", "Groups:"),
    control(2453, "XmlOptionsForm", "RankingsLbl", "Rankings:"),
    control(2454, "XmlOptionsForm", "HistoriesLbl", "Player histories:"),
    control(2455, "XmlOptionsForm", "RoundsSelectLbl", "Round histories:"),
    control(2456, "XmlOptionsForm", "PeriodsLbl", "Period rankings:"),
    control(2457, "XmlOptionsForm", "RankingRoundsSelectLbl", "Ranking rounds:"),
    control(2458, "XmlOptionsForm", "InclPlayerData", "Include player data"),
    control(2460, "XmlOptionsForm", "InclGroupData", "Include group data"),
    control(2461, "XmlOptionsForm", "internalIndices", "Use internal indices"),
    control(2462, "XmlOptionsForm", "writePlayerXTable", "Generate player crosstable"),
    control(2463, "XmlOptionsForm", "reportIndividuals", "Report individuals"),
    control(2464, "XmlOptionsForm", "DumpListValues", "Dump list values"),
    control(2465, "XmlOptionsForm", "InclCommonData", "Include common data"),

    // The plain dump options
    control(2466, "DumpForm", "dumpNames", "Dump names instead of references"),
    control(2467, "DumpForm", "dumpOnlyPlayerNames", "only in case of players"),
    control(2468, "DumpForm", "headerLine", "Add header line"),

    // The XML/JSON report options
    control(2469, "XmlOptionsForm", "OKbtn", "&OK"),
    control(2470, "XmlOptionsForm", "CancelBtn", "&Cancel"),

    // The plain dump options (FileNameLbl: the destination's label)
    control(2471, "DumpForm", "FileNameLbl", "Dump to:"),
    control(2472, "DumpForm", "DecSepLbl", "Decimal separator:"),
    control(2473, "DumpForm", "DelimiterLbl", "Delimiter:"),
    caption(2475, "DumpForm", "Plain dump"),
    control(2476, "DumpForm", "DumpOptionsLbl", "Plain dump options"),
    control(2477, "DumpForm", "FieldSeparatorLbl", "Field separator:"),
    control(2478, "DumpForm", "GeneralTab", "General"),
    control(2479, "DumpForm", "OptionsTab", "Options"),
    control(2480, "DumpForm", "ExtraTab", "Extra data"),
    control(2481, "DumpForm", "extPlayerID", "Player ID"),
    control(2482, "DumpForm", "extInitRating", "Initial rating"),
    control(2483, "DumpForm", "extTeam", "Team"),
    control(2484, "DumpForm", "extTitle", "Title"),
    control(2485, "DumpForm", "extCategory", "Category"),
    control(2486, "DumpForm", "ExtraLbl", "Extra data to dump:"),
};
// clang-format on

} // namespace

// Gives other code its access to the table, whose name is local to this source file. The rows come
// in the order written, which is ascending by number but with gaps, so a number cannot be turned
// into a position by subtraction: 2006 is 6 above 2000 yet stands at position 5, because 2005 has
// no row. Search by the number field instead. Put new rows in their numeric place and give each an
// unused number, as a duplicate would still compile.
std::span<const TextTargetRow> editorsTextTargetRows()
{
    // The span is built from the array's first and past-the-end pointers, so its length follows
    // the table and adding or removing a row needs no count to be updated. Nothing is copied: each
    // call returns a view of the same constant array. That array has static storage and is built
    // at compile time, so the span stays valid for the whole run and can be used even while other
    // static objects are being initialised. Callers can read the rows but not change them.
    return { std::begin(kEditorsRows), std::end(kEditorsRows) };
}
