// The texts of the web site dialog "Webtool" (6700 to 6902): the window's
// caption, its tabs, labels, check boxes and buttons, the progress captions
// of a run, and the words the generator writes into the pages (menu entries,
// page titles, table captions, the competition information lines, the game
// viewer's buttons, the footer). The page words are string fields of the
// dialog's form that the generator reads whenever it writes a page, so a
// text applied after one site was made shows in the next one. The upload's
// catalogue texts (6751, 6755 to 6757) come with the catalogue.

#include "texts/texttargets.h"

#include <iterator>

namespace {
// Named, so that a unity batch that joins the blocks keeps each block's helpers apart.
namespace websitetexts {

    using K = TextTargetKind;

    constexpr std::string_view kWindow = "WebtoolForm";

    constexpr TextTargetRow caption(int number, std::string_view english)
    {
        return { number, K::WindowCaption, kWindow, {}, 0, english };
    }

    // A tab, label, check box or button of the dialog.
    constexpr TextTargetRow control(int number, std::string_view target, std::string_view english)
    {
        return { number, K::ControlText, kWindow, target, 0, english };
    }

    // A page word or progress caption (WebTexts), read when a run uses it.
    constexpr TextTargetRow field(int number, std::string_view name, std::string_view english)
    {
        return { number, K::WindowString, kWindow, name, 0, english };
    }

    // clang-format off
constexpr TextTargetRow kWebsiteRows[] = {
    // 6700 to 6789 ---------------------------------------------------------

    // The dialog: its caption and its pages
    caption(6700, "Webtool"),
    control(6701, "FileTab", "File"),
    control(6702, "PlayerTab", "Player"),
    control(6703, "OptionsTab", "Options"),
    control(6704, "PublishTab", "Publish"),
    control(6705, "GamesTab", "Games"),
    control(6706, "RankingTab", "Ranking"),
    control(6707, "CompatibilityTab", "Compatibility"),
    control(6708, "RankingGeneralTab", "General"),

    // The dialog's labels, check boxes and buttons
    control(6711, "TargetDirectoryLbl", "Target directory:"),
    control(6712, "FirstPageLbl", "First page:"),
    control(6713, "StyleSheetLbl", "Style sheet:"),
    control(6714, "PublishMoves", "Publish moves"),
    control(6715, "PublishPGNLbl", "Publish PGN:"),
    control(6716, "MoveListFmtLbl", "Move list format:"),
    control(6717, "GameTypeLbl", "Game type:"),
    control(6718, "DeleteExistingData", "Delete existing data"),
    control(6721, "IncludeID", "Include ID"),
    control(6722, "IncludeRating", "Include rating"),
    control(6723, "IncludeCountry", "Include country"),
    control(6724, "IncludeBirthDay", "Include date of birth"),
    control(6725, "AddFlag", "Add country flag"),
    control(6726, "AddImage", "Add picture"),
    control(6727, "IncludeCity", "Include city"),
    control(6728, "IncludeTeam", "Include team"),
    control(6729, "OverwritePictures", "Overwrite existing"),
    control(6730, "OverwriteStyleSheet", "Overwrite existing style sheet"),
    control(6731, "ListGamesFirst", "List games before ranking"),
    control(6732, "generateAbsences", "Generate absences"),
    control(6733, "CreateAllRankings", "Create all rankings"),
    control(6734, "ReverseHistory", "Reverse History"),
    control(6735, "RoundResInRank", "Round results in ranking"),
    control(6736, "writePlayerInfoAboveResults", "Write player info above results"),
    control(6737, "RoundSelectLbl", "Target on round:"),
    control(6738, "CategoryRanking", "Category rankings"),
    control(6739, "PeriodRankingLbl", "Period rankings:"),
    control(6740, "ColorChart", "Generate color charts"),
    control(6741, "GenerateBtn", "Generate"),
    control(6742, "ExitBtn", "Close"),
    control(6743, "Publish", "Publish using FTP"),
    control(6744, "FTPSiteLbl", "FTP site:"),
    control(6745, "FTPDirLbl", "Remote directory:"),
    control(6746, "FTPUserLbl", "Username:"),
    control(6748, "FTPPasswordLbl", "Password:"),

    // The progress window's caption of each phase of a run
    field(6747, "progressHtmlText", "Creating web pages"),
    field(6749, "progressFlagsText", "Publishing flags"),
    field(6752, "progressWebItemsText", "Publishing scripts and images"),
    field(6753, "progressStyleSheetText", "Publishing style sheet"),
    field(6754, "progressPicturesText", "Publishing pictures"),

    // The page titles' parts of a player and of a group
    field(6761, "playerText", "%s"),
    field(6763, "groupText", "%s"),

    // The competition information lines, by the web header keys
    field(6764, "siteText", "Site"),
    field(6765, "arbiterText", "Arbiter"),
    field(6766, "cityText", "City"),
    field(6767, "countryText", "Country"),
    field(6768, "organisationText", "Organisation"),
    field(6769, "startDateText", "Start date"),
    field(6770, "endDateText", "End date"),
    field(6771, "pairingSystemText", "Pairing system"),

    // Menu entries, page titles and table headings
    field(6772, "latestRankingText", "Ranking"),
    field(6773, "playerListText", "Player list"),
    field(6774, "rankLayoutText", "Ranking: %s"),
    field(6775, "XTableText", "Crosstable"),
    field(6776, "gameFileText", "Game file"),

    // The labels of a player page's data
    field(6777, "ratingString", "Rating"),
    field(6778, "birthDayString", "BirthDay"),
    field(6779, "countryString", "Country"),
    field(6780, "idString", "ID"),

    // The warning without a style sheet template and the question for a missing target folder
    field(6782, "noStyleSheet", "No style sheet template found\nNo style sheet can be generated."),
    field(6783, "createTargetDir", "Directory does not exist\nCreate it?"),

    // More menu entries, page titles and table headings
    field(6784, "individualText", "Individual"),
    field(6785, "progressText", "Progress"),
    field(6786, "indRankingText", "Individual ranking"),
    field(6787, "categoriesText", "Categories after round %d"),
    field(6788, "periodText", "%s - ranking after round %d"),
    field(6789, "categoryMenuText", "Category rankings"),

    // 6790 to 6902 ---------------------------------------------------------

    // The game viewer's buttons (and the link to a round's PGN file)
    field(6791, "firstText", "First"),
    field(6792, "previousText", "Previous"),
    field(6793, "nextText", "Next"),
    field(6794, "lastText", "Last"),
    field(6795, "flipText", "Flip"),
    field(6796, "closeText", "Close"),

    // Page titles, menu entries and captions of player data
    field(6797, "roundText", "%s - %s"),
    field(6798, "colorChartText", "Color Chart"),
    field(6799, "historyText", "History"),
    field(6800, "pairingsText", "Pairings"),
    field(6801, "cityString", "City"),
    field(6802, "teamString", "Team"),
    field(6803, "categoriesString", "Categories:"),
    field(6804, "categoryString", "Category:"),
    field(6805, "pgnText", "Show PGN"),
    field(6810, "replayText", "View"),

    // The rankings per team and per country, and the aggregated ones: titles and menu entries
    field(6811, "teamsText", "Ranking per team after round %d"),
    field(6812, "teamMenuText", "Team rankings"),
    field(6813, "countryHdrText", "Ranking per country after round %d"),
    field(6814, "countryMenuText", "Country rankings"),
    field(6815, "aggTeamHdrText", "Teams ranking after round %d"),
    field(6816, "aggTeamMenuText", "Agg teams ranking"),
    field(6817, "aggCountryHdrText", "Countries ranking after round %d"),
    field(6818, "aggCountryMenuText", "Agg countries ranking"),
    field(6819, "OvdFileText", "Competition file"),

    // The ranking pages' options
    control(6821, "StdRoundRanking", "Use standard round ranking"),
    control(6822, "LayoutRoundRankingLbl", "Layout:"),
    control(6823, "UseStdOther", "Use standard"),
    control(6824, "OtherRankingLayoutLbl", "Layout:"),
    control(6825, "UseStdPer", "Use standard"),
    control(6826, "PerRankingLayoutLbl", "Layout:"),
    control(6827, "RankingOthersTab", "Other"),
    control(6828, "TeamRankingCB", "Rankings per team"),
    control(6829, "CountryRankingCB", "Rankings per country"),
    control(6833, "IndexPageTypeLbl", "Index page:"),
    control(6834, "useRoundLayouts", "Use round specific ranking"),

    // The player pages' options
    control(6841, "PlayerGeneralTab", "General"),
    control(6842, "PlayerDecTab", "Decoration"),
    control(6843, "MaxHeightNormalLbl", "Max height on player page:"),
    control(6844, "MaxWidthNormalLbl", "Max width on player page:"),
    control(6845, "MaxHeightSmallLbl", "Max height on other pages:"),
    control(6846, "MaxWidthSmallLbl", "Max width on other pages:"),
    control(6847, "ShowLogo", "Show logo"),

    // Aggregations, inclusions, style and decoration
    control(6850, "RankingAggTab", "Aggregations"),
    control(6851, "AggTeamRanking", "Aggregated team ranking"),
    control(6852, "AggCountryRanking", "Aggregated country ranking"),
    control(6853, "classicMenuStyle", "Classic menu style"),
    control(6854, "PassiveFtp", "Passive mode"),
    control(6855, "Xtbl", "Generate crosstables"),
    control(6856, "GameFile", "Generate game files"),
    control(6857, "Progress", "Generate progress"),
    control(6858, "InclPrivateData", "Including private data"),
    control(6859, "InclOvdFile", "Add competition file"),
    control(6860, "StyleTab", "Style"),
    control(6861, "InclusionsTab", "Include"),
    control(6862, "DecorDetailsTab", "Decor. details"),
    control(6863, "DecorateLbl", "Decorate:"),
    control(6864, "DecorPlayerList", "Player list"),
    control(6865, "DecorGames", "Games"),
    control(6866, "DecorRanking", "Ranking"),
    control(6867, "DecorPlayerInfo", "Player information"),
    control(6868, "DecorPlayers", "Players"),
    control(6869, "DecorIndividuals", "Individuals"),
    control(6870, "IncludeCategory", "Include categories"),

    // The footer of every page, HTML as it stands
    field(6871, "footerText", "Generated by <a href=\"https://ovrando.example/\" target=\"_blank\">Ovrando</a>"),

    // Style, memos, games, data and compatibility
    control(6872, "VerticalTextLbl", "Vertical text:"),
    control(6873, "IncludeRoundMemo", "Include round memo"),
    control(6874, "IncludePlayerMemo", "Include player memo"),
    control(6875, "MainMemoLbl", "Include main memo:"),
    control(6876, "GeneratePairings", "Generate next round pairings"),
    control(6877, "MoveFmtLbl", "Move format:"),
    control(6878, "VariationBrackets", "Brackets around variations"),
    control(6879, "OptimizeMobile", "Optimize for small displays"),
    control(6880, "generateEmptyRounds", "Generate empty rounds"),
    control(6881, "GameDataTab", "Data"),
    control(6882, "WWeInHist", "Include W-We"),
    control(6883, "IncludeGameData", "Include game data"),
    control(6884, "MoveListPositionLbl", "Move list position:"),
    control(6885, "OutlineName", "Outline"),
    control(6886, "PlayerColumns", "Player columns"),
    control(6887, "SaveTargetDir", "Save target directory"),
    control(6888, "PlayerList", "Player list"),

    // More competition information lines, and the pools page
    field(6889, "speedOfPlayText", "Speed of play"),
    field(6890, "IDText", "Tournament ID"),
    field(6891, "federationText", "Federation"),
    field(6892, "poolText", "Pools"),
    control(6893, "Pools", "Generate pools"),
    field(6894, "txtPoolsByPlayer", "Pools by player name"),

    // The last options
    control(6895, "UseSFTP", "Use SFTP"),
    control(6896, "HtmlCachePrevent", "Prevent html caching"),
    control(6897, "RankColumnsLbl", "Number of columns:"),
    control(6898, "GenerateBoards", "Generate boards"),
    control(6899, "GenerateIndPage", "Generate individuals page"),

    // The last competition information lines
    field(6900, "deputyText", "Deputy arbiters"),
    field(6901, "arbitersText", "Arbiters"),
    field(6902, "eventText", "Tournament"),
};
    // clang-format on

} // namespace websitetexts
} // namespace

std::span<const TextTargetRow> websiteTextTargetRows()
{
    return { std::begin(websitetexts::kWebsiteRows), std::end(websitetexts::kWebsiteRows) };
}
