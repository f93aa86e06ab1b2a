// The targets of the numbers 1 to 999: the two language strings of the
// settings, most texts of the main window outside its menus (the selectors'
// labels, the tabs, the competition tab's pages, the list tabs' buttons and
// columns, the header tables of the player list, the player card and the
// ranking) and the external opponents' window. The About box's lines (3, 4, 5, 21) and the names of the ladder and
// Keizer systems (166, 167) are catalogue texts, the headings of the absence
// and game lists (410-414, 510-513) the main window's local texts: they keep
// their rows where they are.

#include "texts/localtexts.h"
#include "texts/texttargets.h"

#include <iterator>

// A namespace of its own: a unity build puts these short helper names beside
// the other blocks' ones.
namespace mainwindow_rows {
namespace {

    using K = TextTargetKind;

    // Builds the row of a text that is kept as a string in the settings, such as the language code
    // of number 1. Such a row has no window, so that place stays empty, and its index is 0 because
    // one field holds one whole text. There is no parameter for an English text: the row carries
    // an empty one, so an empty text here means that the table supplies none, not that the field
    // must be blank.
    constexpr TextTargetRow setting(int number, std::string_view field)
    {
        // The values are given by position, so their order must follow the order of the members of
        // TextTargetRow. The window and the field are both string views: swapping them would still
        // compile and would put the field name where a window name belongs. For example,
        // setting(2, "isoEncoding") becomes number 2, kind SettingsString, no window, name
        // "isoEncoding", index 0 and an empty English text.
        return { number, K::SettingsString, {}, field, 0, "" };
    }

    // Builds the row of a caption on a control of a named window. The window has to be part of the
    // row because a control name alone is not unique: "WinScoreLbl" stands for number 121 in
    // "MainForm" with "Score for win:" and for number 471 in "ExtOpponentsForm" with "Member
    // wins:". The three texts have the same type, so the compiler cannot notice a wrong order;
    // keep window, control, English in each call.
    constexpr TextTargetRow ctl(int number, std::string_view window, std::string_view control, std::string_view english)
    {
        // The index is a plain 0 because the row addresses the control's caption as a whole, not
        // one item inside it. A text that belongs to a column needs column() instead, which takes
        // a real index. As an example, ctl(154, "RoundForm", "PoolSizeLbl", "Pool size:") gives
        // number 154, kind ControlText, that window and control, index 0 and "Pool size:".
        return { number, K::ControlText, window, control, 0, english };
    }

    // Shortens the rows of the main window, which make up much of the table, by leaving out the
    // window name. Use it only for controls of "MainForm": numbers 151, 154 and 176 lie among the
    // competition tab's rows but belong to "RoundForm", so they call ctl() directly. The control
    // name is only a string to the compiler, so a misspelt one still builds. Keep the spelling as
    // it stands, including uneven capitals such as "Idlbl", "Memotab" and "useIndividuals".
    constexpr TextTargetRow mainForm(int number, std::string_view control, std::string_view english)
    {
        // Going through ctl() keeps the choice of kind and the index 0 in one place, so a change
        // to control rows reaches the main window's rows too. For example, mainForm(71,
        // "GroupLbl", "Group:") calls ctl(71, "MainForm", "GroupLbl", "Group:") and yields a
        // ControlText row with index 0. The English text passes through unchanged, so the
        // ampersand in "&Check" stays part of the text that the row holds.
        return ctl(number, "MainForm", control, english);
    }

    // Builds the row of one column heading in a list. Window and list name the list together, and
    // the index, counted from 0, picks the column. The index is passed in and not worked out from
    // the number because the two orders differ in places: in "GroupList" number 262 is column 3
    // and number 263 is column 2, and in "RoundList" number 311 is column 2 while 312 is column 1.
    // If columns change places, the indexes here must change with them, while the numbers stay
    // with their texts.
    constexpr TextTargetRow column(
        int number, std::string_view window, std::string_view list, int index, std::string_view english)
    {
        // Here the fifth value has a meaning of its own: a 0 is the first column, whereas in a
        // control row it only fills the place. Number 463 shows a full row: kind ListColumn,
        // window "ExtOpponentsForm", list "ExtOpponentList", index 4, English "Score". Nothing at
        // this point compares the index with the number of columns in the list, so a wrong one is
        // stored just as it is given.
        return { number, K::ListColumn, window, list, index, english };
    }

    // Builds the row of one entry in a named text table, used here for the headers of the player
    // list, the player card and the ranking. The table name and the index form the address; the
    // English text cannot, since texts repeat: in "ABBR_RCOL" both index 49 (number 615) and index
    // 76 (number 671) read "W". An empty text is allowed, as for number 688 at index 83. Inserting
    // an entry in the middle of a table shifts the later ones, so the index of each row behind it
    // has to be raised as well.
    constexpr TextTargetRow entry(int number, std::string_view table, int index, std::string_view english)
    {
        // The empty braces make a default string view for the window, because a table entry is
        // addressed without one. Such a view has length 0 and a null data pointer, so code that
        // reads the row should test whether it is empty and not hand its data to a function that
        // expects a C string. For example, entry(613, "ABBR_RCOL", 42, "Val") gives number 613,
        // kind TableEntry, no window, that table, index 42 and "Val".
        return { number, K::TableEntry, {}, table, index, english };
    }

    // clang-format off
constexpr TextTargetRow kMainWindowRows[] = {
    // The settings: the language the HTML pages declare, the character set of ANSI files
    setting(1, "iso639code"),
    setting(2, "isoEncoding"),

    // Main window: the group and round selectors
    mainForm(71, "GroupLbl", "Group:"),
    mainForm(72, "RoundLbl", "Round:"),

    // Competition tab: the tournament name, the pages and sub-pages
    mainForm(100, "CompetitionTab", "Competition"),
    mainForm(101, "CompNameLbl", "Tournament name:"),
    mainForm(102, "PairingSystemLbl", "Pairing system:"),
    mainForm(104, "SiteLbl", "Site:"),
    mainForm(105, "KzrVariantLbl", "Ladder/Keizer variant:"),
    mainForm(106, "SwsVariantLbl", "Swiss variant:"),
    mainForm(107, "Idlbl", "Tournament id:"),
    mainForm(108, "FideMode", "FIDE mode"),
    mainForm(110, "PairingTab", "Pairing"),
    mainForm(111, "MaxSamePairingLbl", "Max same pairings:"),
    mainForm(112, "MaxColDifLbl", "Max allowed color difference:"),
    mainForm(113, "RoundsBetwSamePairingLbl", "Rounds between same pairing:"),
    mainForm(114, "MaxSameColorLbl", "Max consecutive games same color:"),
    mainForm(115, "NoByeLbl", "Avoid pairing alloc bye for top:"),
    mainForm(116, "ByeChoiceLbl", "Pairing alloc bye choice:"),
    mainForm(117, "MaxSamePairingPerPeriodLbl", "Max same pairings per period:"),
    mainForm(118, "AllowTeamMatesPairing", "Allow pairing of teammates"),
    mainForm(119, "PlaysBetwSamePairingLbl", "Plays between same pairing:"),
    mainForm(120, "ScoreTab", "Score"),
    mainForm(121, "WinScoreLbl", "Score for win:"),
    mainForm(122, "DrawScoreLbl", "Score for draw:"),
    mainForm(123, "LossScoreLbl", "Score for loss:"),
    mainForm(124, "AclubScoreLbl", "Absence for club:"),
    mainForm(125, "AmsgScoreLbl", "Absence with message:"),
    mainForm(126, "ANoMsgScoreLbl", "Absence without msg:"),
    mainForm(127, "ByeScoreLbl", "Pairing allocated bye:"),
    mainForm(128, "AClubOtherScoreLbl", "Abs for club other day:"),
    mainForm(132, "AdjScoreLbl", "Score for adjourned:"),
    mainForm(133, "MaxNrAbsLbl", "Max allowed:"),
    mainForm(134, "AMsg2ScoreLbl", "Other absence with msg:"),
    mainForm(135, "ScoreFormulaLbl", "Score formula:"),
    mainForm(136, "TopValueLbl", "Top value:"),
    mainForm(137, "UseMinorScores", "Use minor scores (boards, goals)"),
    mainForm(138, "MinorDigitsLbl", "Minor digits:"),
    mainForm(139, "MinorDecimalsLbl", "Minor decimals:"),
    mainForm(140, "ScoreDigitsLbl", "Score digits:"),
    mainForm(141, "ScoreDecimalsLbl", "Score decimals:"),
    mainForm(142, "ValueCalcLbl", "Assign value on:"),
    mainForm(143, "ExtOpponentsBtn", "Ext oppon."),
    mainForm(144, "BottomValueLbl", "Bottom value:"),
    mainForm(145, "ValMethodLbl", "Valuation method:"),
    mainForm(146, "PercFormulaLbl", "Percentage formula:"),
    mainForm(147, "UseOvdPerc", "Use Ovrando percentage for percentages"),
    mainForm(148, "AllRoundsConfirmed", "All rounds confirmed"),
    mainForm(149, "useIndividuals", "Use individuals and boards"),
    mainForm(150, "UseAlt", "Use alternative scores"),
    ctl(151, "RoundForm", "MeetingsLbl", "Meetings:"),
    mainForm(152, "DelayRoundsLbl", "Delay rounds:"),
    ctl(154, "RoundForm", "PoolSizeLbl", "Pool size:"),
    mainForm(155, "RecalcMethodLbl", "Recalculation:"),
    mainForm(156, "DefaultAbsenceLbl", "Default absence:"),
    mainForm(157, "ValuesBtn", "Values"),
    mainForm(159, "allowBottomUp", "Allow bottom-up pairing"),
    mainForm(160, "AddInitialValue", "Add initial value to total score"),
    mainForm(161, "StrictKeizer", "Strict order of pairing"),
    mainForm(162, "AalsmeerRoundsLbl", "Aalsmeer rounds:"),
    mainForm(163, "AmsterdamsTab", "Amsterdams"),
    mainForm(164, "RoundRobinTab", "Round Robin"),
    mainForm(165, "AalsmeerOnPeriods", "Aalsmeer on periods"),
    mainForm(168, "SwissTab", "Swiss"),
    mainForm(169, "AalsmeerOffsetLbl", "Aalsmeer offset:"),
    mainForm(170, "RatingTab", "Rating"),
    mainForm(171, "KFactorLbl", "K factor:"),
    mainForm(173, "ExpectancyFactorLbl", "Expectancy Factor:"),
    mainForm(174, "ExpectancyBaseLbl", "Expectancy Base:"),
    mainForm(175, "DisplayTab", "Display"),
    ctl(176, "RoundForm", "PoolSelectLbl", "Pool select:"),
    mainForm(177, "AcolSelectLbl", "Color select if all criteria tie:"),
    mainForm(178, "MutualPrefLbl", "Replay color:"),
    mainForm(179, "KFactBtn", "K-Fact. rules"),
    mainForm(180, "RankingCfgTab", "Ranking"),
    mainForm(182, "ExpectancyFormulaLbl", "Expectancy formula:"),
    mainForm(183, "TPRFormulaLbl", "TPR formula:"),
    mainForm(184, "TPRLimitLbl", "TPR limit:"),
    mainForm(185, "RatingLimLbl", "Rating diff limit:"),
    mainForm(188, "BoardColorLbl", "Board colors:"),
    mainForm(190, "PairingValuesTab", "Values"),
    mainForm(191, "PairingOptionsTab", "Options"),
    mainForm(192, "SGCritsLbl", "Score group crit:"),
    mainForm(194, "SystTab", "Pairing system"),
    mainForm(196, "Memotab", "Memo"),
    mainForm(197, "useAbsMinor", "Use minor scores for absences"),
    mainForm(198, "useAbsIndividuals", "Use absence boards"),
    mainForm(199, "useBoardsMinor", "Use minor scores for boards"),

    // Players tab: its buttons and the player list's headers
    mainForm(200, "PlayersTab", "Players"),
    mainForm(201, "AddPlayerBtn", "Add player"),
    mainForm(202, "EditPlayerBtn", "Edit player"),
    mainForm(203, "RemPlayerBtn", "Remove player"),
    entry(205, "ABBR_PLC", 4, "Title"),
    mainForm(206, "MUPlayerBtn", "Move up"),
    mainForm(207, "MDPlayerBtn", "Move down"),
    mainForm(208, "CategoryBtn", "Categories"),
    mainForm(209, "TeamBtn", "Teams"),
    entry(210, "ABBR_PLC", 0, "Nr."),
    entry(211, "ABBR_PLC", 1, "Name"),
    entry(212, "ABBR_PLC", 3, "Gender"),
    entry(214, "ABBR_PLC", 16, "Initrtg"),
    entry(215, "ABBR_PLC", 20, "Status"),
    entry(216, "ABBR_PLC", 6, "Category"),
    entry(217, "ABBR_PLC", 5, "Team"),
    entry(218, "ABBR_PLC", 2, "ID"),
    mainForm(219, "TitleBtn", "Titles"),
    entry(221, "ABBR_PLC", 7, "Born"),
    entry(222, "ABBR_PLC", 8, "Country"),
    entry(223, "ABBR_PLC", 10, "City"),
    entry(224, "ABBR_PLC", 11, "E-mail"),
    entry(225, "ABBR_PLC", 15, "Rgms"),
    entry(226, "ABBR_PLC", 17, "Altrtg"),
    entry(227, "ABBR_PLC", 19, "Corr"),
    entry(228, "ABBR_PLC", 9, "Fed"),
    mainForm(229, "leftpl", "Previous group"),
    mainForm(230, "rightpl", "Next group"),
    mainForm(231, "RatingRulesBtn", "Rating rules"),
    entry(232, "ABBR_PLC", 12, "Phone"),
    entry(233, "ABBR_PLC", 13, "PNr"),
    entry(234, "ABBR_PLC", 14, "Rating"),
    entry(235, "ABBR_PLC", 18, "K"),

    // Groups tab
    mainForm(250, "GroupsTab", "Groups"),
    mainForm(251, "AddGroupBtn", "Add group"),
    mainForm(252, "EditGroupBtn", "Edit group"),
    mainForm(253, "RemGroupBtn", "Remove group"),
    mainForm(256, "MUGrpBtn", "Move up"),
    mainForm(257, "MDGrpBtn", "Move down"),
    column(260, "MainForm", "GroupList", 0, "Nr"),
    column(261, "MainForm", "GroupList", 1, "Group name"),
    column(262, "MainForm", "GroupList", 3, "Boards"),
    column(263, "MainForm", "GroupList", 2, "Rounds"),

    // Rounds tab
    mainForm(300, "RoundsTab", "Rounds"),
    mainForm(301, "AddRoundBtn", "Add round"),
    mainForm(302, "EditRoundBtn", "Edit round"),
    mainForm(303, "RemRoundBtn", "Remove round"),
    mainForm(306, "MURoundBtn", "Move up"),
    mainForm(307, "MDRoundBtn", "Move down"),
    mainForm(308, "PeriodBtn", "Periods"),
    column(310, "MainForm", "RoundList", 0, "Round"),
    column(311, "MainForm", "RoundList", 2, "Date"),
    column(312, "MainForm", "RoundList", 1, "Name"),
    column(313, "MainForm", "RoundList", 3, "Period"),
    mainForm(314, "leftrd", "Previous group"),
    mainForm(315, "rightrd", "Next group"),

    // Absences tab (its list's headings 410-414 are local texts)
    mainForm(400, "AbsencesTab", "Absences"),
    mainForm(401, "AddAbsenceBtn", "Add absence"),
    mainForm(402, "EditAbsenceBtn", "Edit absence"),
    mainForm(403, "RemAbsenceBtn", "Remove absence"),
    mainForm(406, "MUAbsBtn", "Move up"),
    mainForm(407, "MDAbsBtn", "Move down"),
    mainForm(408, "QuickAbsEditBtn", "Quick edit"),
    mainForm(415, "leftabs", "Previous round"),
    mainForm(416, "rightabs", "Next round"),

    // The external opponents' window
    { 450, K::WindowCaption, "ExtOpponentsForm", {}, 0, "Extern Opponents" },
    ctl(451, "ExtOpponentsForm", "AddOppBtn", "Add opponent"),
    ctl(452, "ExtOpponentsForm", "EditOppBtn", "Edit opponent"),
    ctl(453, "ExtOpponentsForm", "RemOppBtn", "Remove opponent"),
    ctl(454, "ExtOpponentsForm", "OKButton", "OK"),
    ctl(455, "ExtOpponentsForm", "ExtOppTab", "Extern opponents"),
    ctl(456, "ExtOpponentsForm", "ExtOppValuesTab", "Score"),
    ctl(457, "ExtOpponentsForm", "PurgeBtn", "Purge"),
    column(460, "ExtOpponentsForm", "ExtOpponentList", 0, "Number"),
    column(461, "ExtOpponentsForm", "ExtOpponentList", 1, "Ext Opponent"),
    column(462, "ExtOpponentsForm", "ExtOpponentList", 2, "Value"),
    column(463, "ExtOpponentsForm", "ExtOpponentList", 4, "Score"),
    column(464, "ExtOpponentsForm", "ExtOpponentList", 3, "Rating"),
    ctl(471, "ExtOpponentsForm", "WinScoreLbl", "Member wins:"),
    ctl(472, "ExtOpponentsForm", "DrawScoreLbl", "Member draws:"),
    ctl(473, "ExtOpponentsForm", "LossScoreLbl", "Member loses:"),
    ctl(474, "ExtOpponentsForm", "AdjournedScoreLbl", "Adjourned:"),
    ctl(475, "ExtOpponentsForm", "DefaultScoreLbl", "Abs for club:"),
    ctl(478, "ExtOpponentsForm", "ExtScoreTypeLbl", "Default score type:"),
    { 479, K::MenuItem, "ExtOpponentsForm", "ppPromote", 0, "Promote to player" },

    // Games tab (its list's headings 510-513 are local texts; 514 no display shows)
    mainForm(500, "GamesTab", "Games"),
    mainForm(501, "AddGameBtn", "Add game"),
    mainForm(502, "EditGameBtn", "Edit game"),
    mainForm(503, "RemGameBtn", "Remove game"),
    mainForm(505, "GenGamesBtn", "Generate games"),
    mainForm(506, "MUGameBtn", "Move up"),
    mainForm(507, "MDGameBtn", "Move down"),
    mainForm(508, "ProhibitedBtn", "Prohibited"),
    mainForm(509, "SimulBtn", "Simulate"),
    { 514, K::LocalText, "MainForm", localTextInfo(LocalTextField::GameListType).name,
        static_cast<int>(LocalTextField::GameListType), localTextInfo(LocalTextField::GameListType).english },
    entry(515, "TXT_GD", 1, "Venue"),
    entry(516, "TXT_GD", 2, "Game time"),
    mainForm(517, "showUnfinishedGamesOnly", "Show unfinished games only"),
    mainForm(518, "leftgm", "Previous round"),
    mainForm(519, "rightgm", "Next round"),
    mainForm(520, "GridEntryBtn", "Grid entry"),

    // The player card's headers
    entry(521, "ABBR_PLT", 0, "Name"),
    entry(522, "ABBR_PLT", 1, "Nr"),
    entry(523, "ABBR_PLT", 7, "Rank"),
    entry(524, "ABBR_PLT", 8, "Scr"),
    entry(525, "ABBR_PLT", 13, "SRtg"),
    entry(526, "ABBR_PLT", 14, "Rtg"),
    entry(527, "ABBR_PLT", 15, "TPR"),
    entry(528, "ABBR_PLT", 3, "ID"),
    entry(529, "ABBR_PLT", 5, "Cat"),
    entry(530, "ABBR_PLT", 16, "B"),
    entry(531, "ABBR_PLT", 17, "R"),
    entry(532, "ABBR_PLT", 9, "AScr"),
    entry(533, "ABBR_PLT", 2, "PNr"),
    entry(534, "ABBR_PLT", 4, "Ttl"),
    entry(535, "ABBR_PLT", 6, "Tm"),
    entry(536, "ABBR_PLT", 10, "For"),
    entry(537, "ABBR_PLT", 11, "Aga"),
    entry(538, "ABBR_PLT", 12, "VRnk"),

    // Ranking tab: its buttons and selectors' labels, the ranking's headers
    mainForm(600, "RankingTab", "Ranking"),
    mainForm(605, "CheckRankingBtn", "&Check"),
    mainForm(606, "RankLayoutLbl", "Layout:"),
    mainForm(607, "CategoryLbl", "Category:"),
    mainForm(608, "PeriodLbl", "Period:"),
    entry(610, "ABBR_RCOL", 0, "Pos"),
    entry(611, "ABBR_RCOL", 1, "Name"),
    entry(612, "ABBR_RCOL", 2, "Score"),
    entry(613, "ABBR_RCOL", 42, "Val"),
    entry(614, "ABBR_RCOL", 44, "Gms"),
    entry(615, "ABBR_RCOL", 49, "W"),
    entry(616, "ABBR_RCOL", 50, "D"),
    entry(617, "ABBR_RCOL", 51, "L"),
    entry(618, "ABBR_RCOL", 17, "Prc"),
    entry(619, "ABBR_RCOL", 18, "XPrc"),
    entry(620, "ABBR_RCOL", 47, "B"),
    entry(621, "ABBR_RCOL", 48, "S"),
    entry(622, "ABBR_RCOL", 32, "Bhlz"),
    entry(623, "ABBR_RCOL", 33, "SBgr"),
    entry(624, "ABBR_RCOL", 65, "Rtg"),
    entry(625, "ABBR_RCOL", 66, "TPR"),
    entry(626, "ABBR_RCOL", 68, "IRtg"),
    entry(627, "ABBR_RCOL", 3, "Minorsc"),
    entry(628, "ABBR_RCOL", 80, "Fl"),
    entry(629, "ABBR_RCOL", 79, "Pl"),
    entry(630, "ABBR_RCOL", 85, "Nr"),
    entry(631, "ABBR_RCOL", 9, "Pts"),
    entry(632, "ABBR_RCOL", 43, "PVal"),
    entry(633, "ABBR_RCOL", 74, "RtInc"),
    entry(634, "ABBR_RCOL", 70, "AvgOR"),
    entry(635, "ABBR_RCOL", 87, "Cat"),
    entry(636, "ABBR_RCOL", 54, "ANM"),
    entry(637, "ABBR_RCOL", 55, "AWM"),
    entry(638, "ABBR_RCOL", 56, "ACl"),
    entry(639, "ABBR_RCOL", 57, "ACD"),
    entry(640, "ABBR_RCOL", 58, "PAB"),
    entry(641, "ABBR_RCOL", 59, "#Ext"),
    entry(642, "ABBR_RCOL", 45, "WhG"),
    entry(643, "ABBR_RCOL", 46, "BlG"),
    entry(644, "ABBR_RCOL", 53, "Adj"),
    entry(645, "ABBR_RCOL", 60, "Oth"),
    entry(646, "ABBR_RCOL", 4, "For"),
    entry(647, "ABBR_RCOL", 5, "Agn"),
    entry(648, "ABBR_RCOL", 73, "K"),
    entry(649, "ABBR_RCOL", 72, "RGms"),
    entry(650, "ABBR_RCOL", 10, "BSc"),
    entry(651, "ABBR_RCOL", 27, "DE"),
    entry(652, "ABBR_RCOL", 28, "DEB"),
    entry(653, "ABBR_RCOL", 29, "DEF"),
    entry(654, "ABBR_RCOL", 30, "DEA"),
    entry(655, "ABBR_RCOL", 88, "Team"),
    entry(656, "ABBR_RCOL", 91, "Gndr"),
    entry(657, "ABBR_RCOL", 92, "Title"),
    entry(658, "ABBR_RCOL", 35, "MBlz"),
    entry(659, "ABBR_RCOL", 36, "Prg"),
    entry(660, "ABBR_RCOL", 93, "Sortname"),
    entry(661, "ABBR_RCOL", 69, "ARtg"),
    entry(662, "ABBR_RCOL", 11, "VarS"),
    entry(663, "ABBR_RCOL", 12, "ValS"),
    entry(664, "ABBR_RCOL", 13, "AbsSc"),
    entry(665, "ABBR_RCOL", 14, "GmSc"),
    entry(666, "ABBR_RCOL", 34, "BhCt"),
    entry(667, "ABBR_RCOL", 21, "Wh%"),
    entry(668, "ABBR_RCOL", 22, "Bl%"),
    entry(669, "ABBR_RCOL", 15, "WhS"),
    entry(670, "ABBR_RCOL", 16, "BlS"),
    entry(671, "ABBR_RCOL", 76, "W"),
    entry(672, "ABBR_RCOL", 77, "We"),
    entry(673, "ABBR_RCOL", 78, "W-We"),
    entry(674, "ABBR_RCOL", 75, "T-R"),
    entry(675, "ABBR_RCOL", 31, "DE+"),
    entry(676, "ABBR_RCOL", 89, "Ctry"),
    entry(677, "ABBR_RCOL", 37, "ModMed"),
    entry(678, "ABBR_RCOL", 38, "Bh-W"),
    entry(679, "ABBR_RCOL", 24, "Pps"),
    // The colour chart's floats column
    entry(680, "TXT_FLOATS", 0, "Floats"),
    entry(681, "ABBR_RCOL", 23, "APos"),
    entry(682, "ABBR_RCOL", 81, "Rnd"),
    entry(683, "ABBR_RCOL", 84, "ID"),
    entry(684, "ABBR_RCOL", 90, "Fed"),
    entry(685, "ABBR_RCOL", 71, "AOTPR"),
    entry(686, "ABBR_RCOL", 61, "Epts"),
    entry(687, "ABBR_RCOL", 82, "Corr"),
    entry(688, "ABBR_RCOL", 83, ""),
    entry(689, "ABBR_RCOL", 39, "Koy"),
    entry(690, "ABBR_RCOL", 62, "Results"),
    entry(691, "ABBR_RCOL", 63, "Game list"),
    entry(692, "ABBR_RCOL", 64, "Crits"),
    entry(693, "ABBR_RCOL", 40, "SB/t"),
    entry(694, "ABBR_RCOL", 25, "AccS"),
    entry(695, "ABBR_RCOL", 6, "SmS"),
    entry(696, "ABBR_RCOL", 7, "SmF"),
    entry(697, "ABBR_RCOL", 8, "SmA"),
    entry(698, "ABBR_RCOL", 19, "OPrc"),
    entry(699, "ABBR_RCOL", 20, "Moy"),

    // History tab (707 is a button of the ranking tab)
    mainForm(700, "HistoryTab", "History"),
    mainForm(704, "PlayerLabel", "Player:"),
    mainForm(705, "DiagramBtn", "&Diagram"),
    mainForm(706, "RatingBtn", "&Rating"),
    mainForm(707, "StatisticsBtn", "&Statistics"),
    mainForm(708, "HistRankingLbl", "Ranking:"),
    column(710, "MainForm", "HistoryList", 0, "Round"),
    column(711, "MainForm", "HistoryList", 1, "Game"),
    column(712, "MainForm", "HistoryList", 2, "Result"),
    column(713, "MainForm", "HistoryList", 3, "Points"),
    column(714, "MainForm", "HistoryList", 4, "Score"),
    column(715, "MainForm", "HistoryList", 5, "Pos"),
};
    // clang-format on

} // namespace
} // namespace mainwindow_rows

// Gives other code its way to the rows, which are hidden in an unnamed namespace. The table is a
// compile-time constant, so it needs no set-up call and can be read even while other static
// objects are being built. This also binds its contents: the row of number 514 takes its name and
// English text from localTextInfo(), which must therefore stay usable in constant expressions.
// Rows stand in rising number order with gaps, for instance from 2 to 71, so a number is not a
// position in the span; keep the order when adding a row.
std::span<const TextTargetRow> mainwindowTextTargetRows()
{
    // The span only points at the array and copies no row; it stays valid for the whole run
    // because the array has static storage. Its length comes from the two ends of the array, so a
    // new row is included without a count to update. The names need their namespace in front
    // because this function stands outside it. The braced return works because the span's length
    // is not part of its type; with a fixed extent the constructor from two iterators would be
    // explicit and this would not compile.
    return { std::begin(mainwindow_rows::kMainWindowRows), std::end(mainwindow_rows::kMainWindowRows) };
}
