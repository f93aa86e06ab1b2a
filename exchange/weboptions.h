#pragma once

#include <string>
#include <variant>
#include <vector>

class Competition;
class WebViewerSet;

// The choices of the web site's drop-down lists; the values are the entries'
// positions, which the competition stores.

// "Target on round:" (TXT_TARGETROUND).
enum class TargetRound
{
    Selected = 0, // the group's active round
    Last = 1,
    LastComplete = 2,
    None = 3,
    LastOrSecondLast = 4, // the last round when complete, else the one before
    LastWithResults = 5,
};

// "Publish PGN:" (TXT_PUBLISHPGN).
enum class PublishPgn
{
    None = 0,
    PerGame = 1,
    PerRound = 2,
};

// "Move list format:" (TXT_MOVELISTFMT).
enum class MoveListFormat
{
    Table = 0,
    Text = 1,
    ContinuousText = 2,
};

// "Move list position:" (TXT_MOVELISTPOS).
enum class MoveListPosition
{
    RightOfBoard = 0,
    BelowBoard = 1,
};

// "Move format:" (TXT_MOVEFMT).
enum class MoveFormat
{
    Long = 0,
    LongInMainLine = 1,
    Short = 2,
};

// "Period rankings:" (TXT_PERIODRANKING).
enum class PeriodRankingKind
{
    None = 0,
    PeriodOfRound = 1,
    All = 2,
};

// "Include main memo:" (TXT_MEMOPOS): where the competition memo goes on a
// page.
enum class MemoPosition
{
    Nowhere = 0,
    Top = 1,
    BelowMainHeader = 2,
    AboveMenu = 3,
    BelowMenu = 4,
    AboveMainSection = 5,
    BelowMainSection = 6,
    AboveFooter = 7,
    Bottom = 8,
};

// "Index page:" (TXT_WEBMODE): the kind of the site's first page.
enum class WebMode
{
    JavaScript = 0,
    Frameset = 1,
    IFrame = 2,
    PhpRedirect = 3,
};

// "Vertical text:": the column headers of the cross table and the colour
// chart, upright (None) or in one of two vertical styles.
enum class VerticalText
{
    None = 0,
    Style1 = 1,
    Style2 = 2,
};

// The number of positions of the stored option list (Competition.webValues).
constexpr int webValueCount = 84;

// Every option of the competition's web site: what the Webtool dialog edits
// and what a generation run and its page writers read. One value lives as
// long as the dialog; a test or a script fills one of its own.
//
// Names are the controls' names. The defaults are a new competition's, save
// the three ranking layouts (resetValues sets them to the competition's main
// layout) and GameType (the default viewer: resetValues).
struct WebValues
{
    // Page "File" and the run's files.
    std::string baseDirectory; // local folder of the site (not stored unless SaveTargetDir)
    std::string indexFile = "index.html"; // position 1
    std::string stylesheetFile = "ovrando.css"; // position 2
    std::string StyleSheetSrcPath; // position 42: folder of the style sheet template (<program>/CSS)
    bool OverwriteStyleSheet = false; // 56
    bool DeleteExistingData = false; // 69
    bool SaveTargetDir = false; // 71; position 0 holds baseDirectory when set

    // Page "Player".
    bool IncludeID = true; // 3
    bool IncludeRating = true; // 4
    bool IncludeCountry = false; // 5
    bool IncludeBirthDay = false; // 6
    bool writePlayerInfoAboveResults = false; // 8
    bool IncludeCity = false; // 32
    bool IncludeTeam = false; // 33
    bool IncludeCategory = true; // 57
    bool AddFlag = false; // 14
    bool AddImage = false; // 27
    int MaxWidthSmall = 30; // 28, 0..65535
    int MaxHeightSmall = 30; // 29
    int MaxWidthNormal = 120; // 30
    int MaxHeightNormal = 120; // 31
    bool OverwritePictures = true; // 34
    bool OutlineName = true; // 75
    bool DecorPlayerInfo = true; // 50
    bool DecorGames = true; // 51
    bool DecorRanking = true; // 52
    bool DecorPlayerList = true; // 53
    bool DecorPlayers = true; // 54
    bool DecorIndividuals = true; // 55
    int MaxFlagWidth = 32; // 60, no control
    int MaxFlagHeight = 21; // 61, no control

    // Page "Games".
    bool PublishMoves = false; // 15
    int PublishPGN = int(PublishPgn::None); // 16
    int MoveListFmt = int(MoveListFormat::Table); // 17
    // 44 stores the chosen viewer's ViewerIndex; here the chosen entry's
    // position in the viewer set, -1 when none.
    int GameType = -1;
    int MoveFmt = int(MoveFormat::Long); // 66
    int MoveListPosition = int(::MoveListPosition::RightOfBoard); // 74
    bool VariationBrackets = true; // 67

    // Page "Ranking". Layouts are positions in the competition's ranking
    // layouts.
    bool CreateAllRankings = true; // 10
    bool RoundResInRank = false; // 12
    int RankColumns = 1; // 80, 1..5
    bool StdRoundRanking = false; // 20
    int LayoutRoundRanking = 0; // 21
    bool useRoundLayouts = false; // 83
    int PeriodRanking = int(PeriodRankingKind::None); // 19
    bool UseStdPer = false; // 24
    int PeriodRankingLayout = 0; // 25
    bool AggTeamRanking = false; // 39
    bool AggCountryRanking = false; // 40
    bool CategoryRanking = false; // 18
    bool TeamRankingCB = false; // 36
    bool CountryRankingCB = false; // 37
    bool UseStdOther = false; // 22
    int OtherRankingLayout = 0; // 23

    // Page "Options".
    bool generateAbsences = true; // 9
    bool ColorChart = false; // 35
    bool Xtbl = true; // 45
    bool Progress = true; // 47
    bool GameFile = true; // 46
    bool InclOvdFile = false; // 48
    bool InclPrivateData = false; // 49
    bool GeneratePairings = false; // 64
    bool Pools = true; // 78
    bool GenerateBoards = true; // 81
    bool GenerateIndPage = true; // 82
    bool ListGamesFirst = true; // 7
    bool ReverseHistory = true; // 11
    bool classicMenuStyle = false; // 41
    int RoundSelect = int(TargetRound::LastWithResults); // 13
    bool ShowLogo = false; // 58
    int VerticalText = int(::VerticalText::None); // 59
    bool generateEmptyRounds = false; // 70
    bool IncludeGameData = false; // 72
    bool WWeInHist = false; // 73
    bool PlayerColumns = false; // 76
    bool PlayerList = false; // 77
    int MainMemo = int(MemoPosition::Nowhere); // 65
    bool IncludeRoundMemo = false; // 62
    bool IncludePlayerMemo = false; // 63

    // Page "Compatibility".
    int IndexPageType = int(WebMode::IFrame); // 38
    bool OptimizeMobile = false; // 68
    bool HtmlCachePrevent = false; // 79

    // Page "Publish": the competition's own fields, not the list. FTPPassword
    // is a secret: never logged or shown in the clear.
    bool FTPPublish = false;
    std::string FTPSite;
    int FTPPort = 21;
    std::string FTPDir;
    std::string FTPUser;
    std::string FTPPassword;
    bool FTPPassive = false;
    bool useSFTP = false;
};

// The page texts of the site: English defaults, replaced by the
// language file except footerText and framename. The "%s" and "%d" are
// filled as the page writers say.
struct WebTexts
{
    std::string playerText = "%s", groupText = "%s";
    std::string roundText = "%s - %s";
    std::string periodText = "%s - ranking after round %d";
    std::string categoriesText = "Categories after round %d";
    std::string categoryMenuText = "Category rankings";
    std::string teamsText = "Ranking per team after round %d";
    std::string teamMenuText = "Team rankings";
    std::string countryHdrText = "Ranking per country after round %d";
    std::string countryMenuText = "Country rankings";
    std::string aggTeamHdrText = "Teams ranking after round %d";
    std::string aggTeamMenuText = "Agg teams ranking";
    std::string aggCountryHdrText = "Countries ranking after round %d";
    std::string aggCountryMenuText = "Agg countries ranking";
    std::string siteText = "Site", eventText = "Tournament", arbiterText = "Arbiter", deputyText = "Deputy arbiters",
                arbitersText = "Arbiters";
    std::string cityText = "City", countryText = "Country", federationText = "Federation",
                organisationText = "Organisation";
    std::string startDateText = "Start date", endDateText = "End date", pairingSystemText = "Pairing system",
                speedOfPlayText = "Speed of play", IDText = "Tournament ID";
    std::string latestRankingText = "Ranking", historyText = "History", playerListText = "Player list",
                rankLayoutText = "Ranking: %s";
    std::string XTableText = "Crosstable", pairingsText = "Pairings", OvdFileText = "Competition file",
                colorChartText = "Color Chart";
    std::string gameFileText = "Game file", poolText = "Pools", progressText = "Progress",
                individualText = "Individual", indRankingText = "Individual ranking";
    std::string replayText = "View";
    std::string ratingString = "Rating", birthDayString = "BirthDay", countryString = "Country", cityString = "City",
                teamString = "Team";
    std::string categoryString = "Category:", categoriesString = "Categories:", idString = "ID";
    std::string firstText = "First", lastText = "Last", previousText = "Previous", nextText = "Next", flipText = "Flip",
                pgnText = "Show PGN", closeText = "Close";
    std::string noStyleSheet = "No style sheet template found\nNo style sheet can be generated.";
    std::string createTargetDir = "Directory does not exist\nCreate it?";
    std::string progressHtmlText = "Creating web pages", progressFlagsText = "Publishing flags",
                progressPicturesText = "Publishing pictures";
    std::string progressWebItemsText = "Publishing scripts and images",
                progressStyleSheetText = "Publishing style sheet";
    std::string txtPoolsByPlayer = "Pools by player name";
    // What a finished run from the dialog says (%s: where the site is); no
    // language file names it.
    std::string siteReadyText = "The web site is in %s";
    // Raw HTML: the generated-by line with the maker's link.
    std::string footerText;
    std::string framename = "ovrando_frame_";

    WebTexts();
};

// How a position of the stored list holds its option. Booleans are "1" or
// "0" (read back true for any trimmed text but "" and "0"), numbers and
// choices their decimal text.
enum class WebValueKind
{
    Folder, // baseDirectory when SaveTargetDir, else empty; read last, only an existing folder
    Text,
    Bool,
    Number, // a whole number within low..high; another text or number keeps the value
    Choice, // an entry's position below range; beyond it the choice stays
    Layout, // a ranking layout's position; beyond the competition's layouts it stays
    Viewer, // the chosen viewer's ViewerIndex, -1 for none; read by WebViewerSet::find
    Empty, // written empty, never read
};

// One position of Competition.webValues, bound to its option in WebValues.
struct WebValuePosition
{
    int position;
    WebValueKind kind;
    std::variant<std::monostate, std::string WebValues::*, bool WebValues::*, int WebValues::*> field;
    int low = 0; // Number: the limits; Choice: high is the number of entries
    int high = 0;
};

// The 84 positions in order, 0 to 83 without a gap.
const std::vector<WebValuePosition>& webValuePositions();

// The defaults of a new competition into v: every option as in WebValues,
// the three ranking layouts the competition's main layout, GameType the
// default viewer (viewers.find(1, -1)), StyleSheetSrcPath <program>/CSS.
// baseDirectory is left alone.
void resetValues(WebValues& v, const Competition& c, const WebViewerSet& viewers);

// Loads the competition's options into v: the connection fields, "Generate
// pools" from the pairing system, then every position present in
// webValues (a shorter list leaves the others as v has them; a choice or a
// layout out of its range, a number that does not parse, leave theirs;
// position 44 by viewers.find(stored, default viewer)); last, position 0
// as baseDirectory when SaveTargetDir is set and that folder exists.
void getValues(WebValues& v, const Competition& c, const WebViewerSet& viewers);

// The 84 positions of v joined by '~' as webValues holds them.
std::string webValuesText(const WebValues& v, const WebViewerSet& viewers);

// Stores v into the competition: the connection fields and webValues. The
// competition is marked changed when any of them differs.
void saveValues(const WebValues& v, Competition& c, const WebViewerSet& viewers);
