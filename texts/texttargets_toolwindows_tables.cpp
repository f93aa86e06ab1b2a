// The targets of the numbers 8000 to 8537: the update check, the venues, the
// multiple-documents window, the advanced Swiss and TPR options, the round
// robin grid entry, the exchange of two players, the FTP connection, the
// game types, the names of the other absences, the acceleration rules, the
// file search, the last controls of the preferences, the pairing numbers
// and the Excel exchange. The update interval's two texts among the update
// check's numbers (8015, 8016) are catalogue texts.

#include "texts/texttargetrows.h"
#include "texts/texttargets.h"

#include <iterator>

namespace {
// Named, so that a unity batch that joins the blocks keeps each block's helpers apart.
namespace toolwindowtexts {

    using namespace textrows;

    // clang-format off
constexpr TextTargetRow kToolWindowsRows[] = {
    // UpdateCheckForm: the update check and its messages
    caption(8000, "UpdateCheckForm", "Update check"),
    control(8001, "UpdateCheckForm", "CheckForUpdatesLbl", "Check for updates"),
    control(8002, "UpdateCheckForm", "CheckBtn", "Check now"),
    control(8003, "UpdateCheckForm", "CancelBtn", "Cancel"),
    field(8010, "UpdateCheckForm", "msgNewerThanLatest", "Your version is newer than the latest one!"),
    field(8011, "UpdateCheckForm", "msgIsLatest", "You already have the latest version."),
    field(8012, "UpdateCheckForm", "msgOlderThanLatest", "New version available: %s\nYou have version %s\nGet it now?"),
    field(8013, "UpdateCheckForm", "msgUpdateCheckFailed", "Update check failed"),
    field(8017, "UpdateCheckForm", "msgVersiondate", "Version date: %s"),

    // VenueEditForm: the venue editor
    caption(8050, "VenueEditForm", "Venue"),
    control(8051, "VenueEditForm", "VenueLbl", "Venue"),
    control(8052, "VenueEditForm", "NumberLbl", "Number:"),
    control(8053, "VenueEditForm", "NameLbl", "Name:"),
    control(8054, "VenueEditForm", "VenueCodeLbl", "Venue code:"),
    control(8055, "VenueEditForm", "CapacityLbl", "Capacity:"),
    control(8069, "VenueEditForm", "OkBtn", "&OK"),
    control(8070, "VenueEditForm", "CancelBtn", "&Cancel"),
    control(8071, "VenueEditForm", "PrevBtn", "&Previous"),
    control(8072, "VenueEditForm", "NextBtn", "&Next"),
    control(8073, "VenueEditForm", "RemBtn", "&Remove"),
    control(8074, "VenueEditForm", "AddBtn", "&Add"),

    // VenueForm: the venue list
    caption(8080, "VenueForm", "Venues"),
    control(8081, "VenueForm", "AddVenueBtn", "Add venue"),
    control(8082, "VenueForm", "EditVenueBtn", "Edit venue"),
    control(8083, "VenueForm", "RemVenueBtn", "Remove venue"),
    control(8084, "VenueForm", "OKBtn", "OK"),
    control(8086, "VenueForm", "PurgeBtn", "Purge"),
    control(8087, "VenueForm", "MoveUpBtn", "Move up"),
    control(8088, "VenueForm", "MoveDownBtn", "Move down"),
    column(8090, "VenueForm", "VenueList", 0, "Number"),
    column(8091, "VenueForm", "VenueList", 1, "Venuename"),
    column(8092, "VenueForm", "VenueList", 2, "Code"),
    column(8093, "VenueForm", "VenueList", 3, "Capacity"),

    // MultiReporterForm: several documents in one run
    caption(8100, "MultiReporterForm", "Generate multiple documents"),
    control(8101, "MultiReporterForm", "MultiReporterLbl", "Select documents to report"),
    control(8104, "MultiReporterForm", "OKBtn", "&OK"),
    control(8105, "MultiReporterForm", "CancelBtn", "&Cancel"),
    control(8106, "MultiReporterForm", "ReportToLbl", "Report to:"),
    control(8107, "MultiReporterForm", "addIndex", "Add index"),

    // AdvancedSwissForm: its caption (its controls have their numbers with the parameter pages)
    caption(8130, "AdvancedSwissForm", "Advanced Swiss options"),

    // AdvancedTPRForm: the performance rating's options
    caption(8150, "AdvancedTPRForm", "Advanced TPR settings"),
    control(8151, "AdvancedTPRForm", "TPRDampingLbl", "TPR damping:"),
    control(8152, "AdvancedTPRForm", "DampRatingLbl", "Damp rating:"),
    control(8153, "AdvancedTPRForm", "DampCountLbl", "Damp count:"),
    control(8154, "AdvancedTPRForm", "AORCalcLbl", "AOR calculation:"),
    control(8155, "AdvancedTPRForm", "TPRGroupsLbl", "Use SCC groups:"),
    control(8156, "AdvancedTPRForm", "OKBtn", "&OK"),
    control(8157, "AdvancedTPRForm", "CancelBtn", "&Cancel"),
    control(8158, "AdvancedTPRForm", "LimitSonasExpectancy", "Limit Sonas expectancy"),
    control(8159, "AdvancedTPRForm", "TPRGroupDiffLbl", "TPR group difference:"),
    control(8160, "AdvancedTPRForm", "ForceExtremeTPRs", "Force +/-inf. TPR for 0%/100% score."),
    control(8161, "AdvancedTPRForm", "adjAvgTPRPerIter", "Adjust TPRs after each iteration"),
    control(8162, "AdvancedTPRForm", "AORDamping", "AOR damping"),
    control(8163, "AdvancedTPRForm", "WeightedAvgRating", "Adjust to weighted average"),
    control(8164, "AdvancedTPRForm", "ChessMetrFactLbl", "Chessmetrics factor:"),

    // RoundRobinEntryForm: the grid entry of round-robin results
    caption(8200, "RoundRobinEntryForm", "Round robin entry"),
    control(8201, "RoundRobinEntryForm", "RoundLbl", "Round:"),
    control(8202, "RoundRobinEntryForm", "PoolLbl", "Pool:"),
    control(8203, "RoundRobinEntryForm", "PhaseLbl", "Phase:"),
    control(8204, "RoundRobinEntryForm", "CloseBtn", "Close"),
    field(8205, "RoundRobinEntryForm", "roundstext", "Rounds %d-%d"),
    field(8206, "RoundRobinEntryForm", "phasetext", "Phase %d"),

    // SwapPairingForm: the exchange of two players in a run of rounds
    caption(8220, "SwapPairingForm", "Exchange players"),
    control(8221, "SwapPairingForm", "ExchangeHeader", "Exchange players in pairing"),
    control(8222, "SwapPairingForm", "RoundSelectLbl", "Round from:"),
    control(8223, "SwapPairingForm", "RoundToLbl", "to:"),
    control(8224, "SwapPairingForm", "Player1Lbl", "Player 1:"),
    control(8225, "SwapPairingForm", "Player2Lbl", "Player 2:"),
    control(8226, "SwapPairingForm", "UnfinishedOnly", "Exchange unfinished games only"),
    control(8227, "SwapPairingForm", "ExchangeBtn", "Exchange"),
    control(8228, "SwapPairingForm", "CloseBtn", "Close"),
    field(8229, "SwapPairingForm", "txtExchanges", "%d changes"),

    // FTPForm: the FTP connection
    caption(8240, "FTPForm", "FTP Connect"),
    control(8241, "FTPForm", "FTPConnectLbl", "FTP Connect"),
    control(8242, "FTPForm", "FTPServerLbl", "FTP Server:"),
    control(8243, "FTPForm", "RemoteDirectoryLbl", "Remote directory:"),
    control(8244, "FTPForm", "UserNameLbl", "User name:"),
    control(8245, "FTPForm", "PasswordLbl", "Password"),
    control(8246, "FTPForm", "PassiveFTP", "Passive FTP"),
    control(8247, "FTPForm", "ConnectBtn", "Connect"),
    control(8248, "FTPForm", "CancelBtn", "Cancel"),
    control(8249, "FTPForm", "useSFTP", "Use SFTP"),

    // GameTypeEditForm: the game type editor
    caption(8260, "GameTypeEditForm", "Game type"),
    control(8261, "GameTypeEditForm", "GameTypeLbl", "Game type"),
    control(8262, "GameTypeEditForm", "NumberLbl", "Number:"),
    control(8263, "GameTypeEditForm", "NameLbl", "Name:"),
    control(8265, "GameTypeEditForm", "ShortNameLbl", "Symbol:"),
    control(8269, "GameTypeEditForm", "OkBtn", "&OK"),
    control(8270, "GameTypeEditForm", "CancelBtn", "&Cancel"),
    control(8271, "GameTypeEditForm", "PrevBtn", "&Previous"),
    control(8272, "GameTypeEditForm", "NextBtn", "&Next"),
    control(8273, "GameTypeEditForm", "RemBtn", "&Remove"),
    control(8274, "GameTypeEditForm", "AddBtn", "&Add"),

    // GameTypeForm: the game type list
    caption(8280, "GameTypeForm", "Game types"),
    control(8281, "GameTypeForm", "AddGmtpBtn", "Add game type"),
    control(8282, "GameTypeForm", "EditGmtpBtn", "Edit game type"),
    control(8283, "GameTypeForm", "RemGmtpBtn", "Remove game type"),
    control(8284, "GameTypeForm", "OKBtn", "OK"),
    control(8285, "GameTypeForm", "PurgeBtn", "Purge"),
    control(8286, "GameTypeForm", "MoveUpBtn", "Move up"),
    control(8287, "GameTypeForm", "MoveDownBtn", "Move down"),
    column(8290, "GameTypeForm", "GameTypeList", 0, "Number"),
    column(8291, "GameTypeForm", "GameTypeList", 1, "Name"),
    column(8292, "GameTypeForm", "GameTypeList", 2, "Symbol"),

    // OtherLabelsForm: the names of the five other absences
    caption(8300, "OtherLabelsForm", "Other absence names"),
    control(8301, "OtherLabelsForm", "TitleLbl", "Other absence names"),
    control(8302, "OtherLabelsForm", "OKBtn", "&OK"),
    control(8303, "OtherLabelsForm", "CancelBtn", "&Cancel"),
    control(8304, "OtherLabelsForm", "Other1Lbl", "Other 1:"),
    control(8305, "OtherLabelsForm", "Other2Lbl", "Other 2:"),
    control(8306, "OtherLabelsForm", "Other3Lbl", "Other 3:"),
    control(8307, "OtherLabelsForm", "Other4Lbl", "Other 4:"),
    control(8308, "OtherLabelsForm", "Other5Lbl", "Other 5:"),

    // AccelEditForm: the acceleration rule editor
    caption(8320, "AccelEditForm", "Acceleration rule"),
    control(8321, "AccelEditForm", "AccelerationHdrLbl", "Acceleration rule"),
    control(8322, "AccelEditForm", "NumberLbl", "Number:"),
    control(8323, "AccelEditForm", "RuleTypeLbl", "Rule type:"),
    control(8324, "AccelEditForm", "OkBtn", "&OK"),
    control(8325, "AccelEditForm", "CancelBtn", "&Cancel"),
    control(8326, "AccelEditForm", "PrevBtn", "&Previous"),
    control(8327, "AccelEditForm", "NextBtn", "&Next"),
    control(8328, "AccelEditForm", "RemBtn", "&Remove"),
    control(8329, "AccelEditForm", "AddBtn", "&Add"),
    control(8330, "AccelEditForm", "FirstRoundLbl", "First round:"),
    control(8331, "AccelEditForm", "LastRoundLbl", "Last round:"),
    control(8332, "AccelEditForm", "GroupCountLbl", "Groups:"),
    control(8333, "AccelEditForm", "AccelScoreLbl", "Acceleration:"),

    // AccelForm: the acceleration rules and their options
    caption(8340, "AccelForm", "Acceleration rules"),
    control(8341, "AccelForm", "AddAccelBtn", "Add acceleration"),
    control(8342, "AccelForm", "EditAccelBtn", "Edit acceleration"),
    control(8343, "AccelForm", "RemAccelBtn", "Remove acceleration"),
    control(8344, "AccelForm", "OKBtn", "OK"),
    control(8345, "AccelForm", "MoveUpBtn", "Move up"),
    control(8346, "AccelForm", "MoveDownBtn", "Move down"),
    column(8347, "AccelForm", "AccelerationList", 0, "Number"),
    column(8348, "AccelForm", "AccelerationList", 1, "Type"),
    column(8349, "AccelForm", "AccelerationList", 2, "Acceleration"),
    control(8350, "AccelForm", "AccelRules", "Acceleration rules"),
    control(8351, "AccelForm", "AccelOptions", "Options"),
    control(8352, "AccelForm", "OKBtn2", "OK"),
    control(8353, "AccelForm", "AccelerateOnAvailability", "Accelerate on availability"),
    control(8354, "AccelForm", "GroupRoundingLbl", "Group size:"),
    menuItem(8355, "AccelForm", "mmAcceleration", "Quick settings"),
    menuItem(8356, "AccelForm", "mmNoAccel", "No acceleration"),
    menuItem(8357, "AccelForm", "mmBaku2016", "Baku 2016 rules"),
    menuItem(8358, "AccelForm", "mmSimple", "Simple"),
    menuItem(8359, "AccelForm", "mmClose", "Close"),
    control(8360, "AccelForm", "FirstRoundAvailability", "Use first round availability"),
    menuItem(8361, "AccelForm", "mmBaku2018", "Baku 2018 rules"),
    control(8362, "AccelForm", "ReadOnlyLbl", "No changes allowed"),

    // SearchFileForm: the search for a file on the fixed drives
    caption(8380, "SearchFileForm", "Search file"),
    control(8381, "SearchFileForm", "SearchFileLbl", "Search file:"),
    control(8382, "SearchFileForm", "StartBtn", "Start"),
    field(8383, "SearchFileForm", "txtAccept", "Found file %s.\nAccept?"),
    field(8384, "SearchFileForm", "txtCancel", "Cancel"),
    field(8385, "SearchFileForm", "txtNotFound", "Not found."),
    field(8386, "SearchFileForm", "txtClose", "Close"),

    // SettingsForm: the preferences' last controls
    control(8400, "SettingsForm", "warnRemGame", "Warn before deleting a game/absence"),
    control(8401, "SettingsForm", "warnGameCount", "Warn if a player appears too often"),
    control(8402, "SettingsForm", "CheckFreeGames", "Check free games"),
    control(8403, "SettingsForm", "ProxyFTP", "Proxy for FTP connections"),
    control(8404, "SettingsForm", "ProxySMTP", "Proxy for SMTP connections"),
    control(8405, "SettingsForm", "ProxyHttp", "Proxy for HTTP connections"),
    control(8406, "SettingsForm", "warnRemPlayer", "Warn before deleting a player"),
    control(8407, "SettingsForm", "AllowLabelHints", "Allow label hints"),
    control(8408, "SettingsForm", "FileImpClassLbl", "Implementation:"),
    control(8410, "SettingsForm", "WarningsTab", "Warnings"),

    // PairingNumberForm: the pairing numbers of a group's players
    caption(8500, "PairingNumberForm", "Pairing numbers"),
    menuItem(8501, "PairingNumberForm", "mmSort", "Sort"),
    menuItem(8502, "PairingNumberForm", "mmSortFIDE", "Sort by rating/title/name"),
    menuItem(8503, "PairingNumberForm", "mmSortRtg", "Sort by rating/title"),
    menuItem(8504, "PairingNumberForm", "mmSortNumber", "Sort by number"),
    menuItem(8505, "PairingNumberForm", "mmSortName", "Sort by name"),
    menuItem(8506, "PairingNumberForm", "mmShuffle", "Shuffle"),
    menuItem(8507, "PairingNumberForm", "mmSortID", "Sort by ID"),
    column(8511, "PairingNumberForm", "PairingNumberList", 0, "PairingNr"),
    column(8512, "PairingNumberForm", "PairingNumberList", 1, "PlayerNr"),
    column(8513, "PairingNumberForm", "PairingNumberList", 2, "Name"),
    column(8514, "PairingNumberForm", "PairingNumberList", 3, "Rating"),

    // ExcelExchForm: game lists to Excel workbooks and results back
    caption(8530, "ExcelExchForm", "Excel exchange"),
    control(8531, "ExcelExchForm", "ExportTab", "Export"),
    control(8532, "ExcelExchForm", "ImportTab", "Import"),
    control(8533, "ExcelExchForm", "OverwriteResults", "Overwrite existing results"),
    control(8534, "ExcelExchForm", "ExportSelectLbl", "Export:"),
    control(8535, "ExcelExchForm", "DocumentSelectLbl", "Document per:"),
    control(8536, "ExcelExchForm", "SheetSelectLbl", "Sheet per:"),
    control(8537, "ExcelExchForm", "acceptBlankResult", "Accept blank result"),
};
    // clang-format on

} // namespace toolwindowtexts
} // namespace

// Hands out a read-only view of this block's table without copying a row. The table is a constexpr
// array at namespace scope, so it exists for the whole run of the program and the returned span
// stays valid after the call, whoever holds it. tableTextTargetRows() takes this span as one of
// its blocks, copies the rows into its own vector and stable-sorts them by number. A row placed
// out of order here would still end up in its place there; only rows that share a number keep the
// order in which they are written, as the three rows of 1758 do in that file's own block.
std::span<const TextTargetRow> toolwindowsTextTargetRows()
{
    using toolwindowtexts::kToolWindowsRows;
    // The two pointers mark the first row and the place just past the last one, so the span's
    // length follows from the array itself: a row added to or removed from the table changes the
    // view with no count to maintain. The braces can build the result directly because the span's
    // length is not part of its type; a span of fixed length would have to be constructed
    // explicitly from such a pair. The using-declaration above is needed because the table sits in
    // the named inner namespace, which keeps its name apart from those of other blocks joined into
    // the same unity batch.
    return { std::begin(kToolWindowsRows), std::end(kToolWindowsRows) };
}
