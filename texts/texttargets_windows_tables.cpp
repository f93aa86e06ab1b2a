// The targets of the numbers 6050 to 6699: the titles and their editor, the
// pairing explanation, the result entry by barcode, the result submission,
// the mail window, the team member editor, the board, values, absence board
// and board score dialogs, the quick absence entry and the report window.
// The result submission's block holds three controls of the main window's
// competition tab.

#include "texts/texttargetrows.h"
#include "texts/texttargets.h"

#include <iterator>

namespace {
// Named, so that a unity batch that joins the blocks keeps each block's helpers apart.
namespace windowtexts {

    using namespace textrows;

    // clang-format off
constexpr TextTargetRow kWindowsRows[] = {
    // TitleEditForm: the title editor
    caption(6050, "TitleEditForm", "Title"),
    control(6051, "TitleEditForm", "TitleLbl", "Title"),
    control(6052, "TitleEditForm", "NumberLbl", "Number:"),
    control(6053, "TitleEditForm", "NameLbl", "Name:"),
    control(6054, "TitleEditForm", "ValueLbl", "Value:"),
    control(6069, "TitleEditForm", "OkBtn", "&OK"),
    control(6070, "TitleEditForm", "CancelBtn", "&Cancel"),
    control(6071, "TitleEditForm", "PrevBtn", "&Previous"),
    control(6072, "TitleEditForm", "NextBtn", "&Next"),
    control(6073, "TitleEditForm", "RemBtn", "&Remove"),
    control(6074, "TitleEditForm", "AddBtn", "&Add"),

    // TitleForm: the title list (its tool bar shows pictures)
    caption(6080, "TitleForm", "Titles"),
    control(6081, "TitleForm", "AddTitBtn", "Add title"),
    control(6082, "TitleForm", "EditTitBtn", "Edit title"),
    control(6083, "TitleForm", "RemtitBtn", "Remove title"),
    control(6084, "TitleForm", "OKBtn", "OK"),
    control(6085, "TitleForm", "MoveUpBtn", "Move up"),
    control(6086, "TitleForm", "MoveDownBtn", "Move down"),
    control(6087, "TitleForm", "PurgeBtn", "Purge"),
    column(6090, "TitleForm", "TitleList", 0, "Number"),
    column(6091, "TitleForm", "TitleList", 1, "Titlename"),
    column(6092, "TitleForm", "TitleList", 2, "Value"),

    // ExplanationForm: the pairing explanation; its texts are the lines of the explanation
    field(6101, "ExplanationForm", "selectPlayer", "-- Select player --"),
    field(6102, "ExplanationForm", "twoPlayersNeeded", "Select two players"),
    field(6103, "ExplanationForm", "samePlayer", "A player cannot play against oneself"),
    field(6104, "ExplanationForm", "pairable", "%s and %s can be paired"),
    field(6105, "ExplanationForm", "unpairable", "%s and %s cannot be paired"),
    field(6106, "ExplanationForm", "maxpair", "They already played %d time(s) which is the maximum allowed"),
    field(6107, "ExplanationForm", "maxpairperiod",
        "They already played %d time(s) in the current period\nwhich is the maximum allowed"),
    field(6108, "ExplanationForm", "roundsBetw", "They played less than %d round(s) ago"),
    field(6109, "ExplanationForm", "colbal", "This violates the color balance rules"),
    field(6110, "ExplanationForm", "recbal", "This violates the recent color rules"),
    field(6111, "ExplanationForm", "prohibited", "This pairing is prohibited"),
    field(6112, "ExplanationForm", "team", "Both are member of team '%s' and team mates may not be paired"),
    field(6114, "ExplanationForm", "posdif", "The position difference on the ranking list is %d\nbut only %d is allowed"),
    field(6115, "ExplanationForm", "noExp", "No explanation available"),
    field(6116, "ExplanationForm", "noColPref", "The color preference cannot be determined at this time"),
    field(6117, "ExplanationForm", "whitePref", "%s must play white"),
    field(6118, "ExplanationForm", "cpNone", "No color preference"),
    field(6119, "ExplanationForm", "cpAlternate", "The colors in mutual games must alternate"),
    field(6120, "ExplanationForm", "cpBalance", "The colors in mutual games must balance around zero"),
    field(6121, "ExplanationForm", "cpColbal", "Color balance rules must be obeyed"),
    field(6122, "ExplanationForm", "cpRecbal", "Recent color rules must be obeyed"),
    field(6123, "ExplanationForm", "cpPerc", "This is the player with the lowest white percentage"),
    field(6124, "ExplanationForm", "cpMutColBal", "This is the player with the lowest color balance"),
    field(6125, "ExplanationForm", "cpMutRecBal",
        "This is the player with the fewest recent games played with white,\nor most with black"),
    field(6126, "ExplanationForm", "cpHistory", "This is the player with more black games in recent history"),
    field(6127, "ExplanationForm", "cpPosition", "This is the preference of the highest ranked player"),
    field(6128, "ExplanationForm", "cpSettings", "This follows from the settings"),
    field(6129, "ExplanationForm", "cpUnknown", "The reason for this choice is unknown"),
    field(6130, "ExplanationForm", "rsGamesBetw", "There are insufficient rounds between their last play"),
    field(6131, "ExplanationForm", "rsPlaysBetw", "%s has played insufficient games since their last play"),
    field(6132, "ExplanationForm", "rsMutPrefW1",
        "Due to mutual history %s must play white, \nbut due to color balance %s must play black"),
    field(6133, "ExplanationForm", "rsMutPrefW2",
        "Due to mutual history %s must play white, \nbut due to color balance %s must play white"),
    field(6134, "ExplanationForm", "rsMutPrefW3",
        "Due to mutual history %s must play white, \nbut %s played the last %d games with white"),
    field(6135, "ExplanationForm", "rsMutPrefW4",
        "Due to mutual history %s must play white, \nbut %s played the last %d games with black"),
    field(6136, "ExplanationForm", "rsBothWhiteCB", "Based on color balance, both players need white"),
    field(6137, "ExplanationForm", "rsBothBlackCB", "Based on color balance, both players need black"),
    field(6138, "ExplanationForm", "rsBothWhiteRB",
        "Both players require white based on color balance\nand recently played games"),
    field(6139, "ExplanationForm", "rsBothBlackRB",
        "Both players require black based on color balance\nand recently played games"),
    control(6141, "ExplanationForm", "Player1Lbl", "Player 1:"),
    control(6142, "ExplanationForm", "Player2Lbl", "Player 2:"),
    caption(6143, "ExplanationForm", "Explanation"),
    control(6144, "ExplanationForm", "ExplanationHeader", "Select pairing"),
    control(6145, "ExplanationForm", "CloseBtn", "Close"),
    field(6146, "ExplanationForm", "cpOppRtg", "This is due to the average opponent rating"),
    field(6147, "ExplanationForm", "cpRating", "This is due to the rating"),
    control(6148, "ExplanationForm", "RoundSelectLbl", "Round:"),
    field(6149, "ExplanationForm", "cpColBreak", "Color break rules apply to one player only"),
    field(6150, "ExplanationForm", "cpBothPref", "Both players prefer this"),
    field(6151, "ExplanationForm", "cpStrongPref", "The stronger color preference of %s is honored"),
    field(6152, "ExplanationForm", "future", "This pairing is set for a future round"),
    field(6153, "ExplanationForm", "cpSBrgr", "This is the preference of the higher SB/Buchholz"),

    // BarcodeResultForm: result entry by barcode (the competition's notations caption the result buttons)
    caption(6301, "BarcodeResultForm", "Enter barcode results"),
    control(6302, "BarcodeResultForm", "BarcodeScanLbl", "Scan barcode:"),
    control(6303, "BarcodeResultForm", "WhiteWinBtn", "1-0"),
    control(6304, "BarcodeResultForm", "DrawBtn", "\xc2\xbd-\xc2\xbd"),
    control(6305, "BarcodeResultForm", "BlackWinBtn", "0-1"),
    control(6306, "BarcodeResultForm", "CloseBtn", "&Close"),
    field(6307, "BarcodeResultForm", "txtBoard", "Board %d"),

    // GroupReportForm: the result submission
    caption(6325, "GroupReportForm", "Result submission"),
    control(6326, "GroupReportForm", "ReportFormatLbl", "Report format:"),
    control(6327, "GroupReportForm", "ReportTypeLbl", "Report to:"),
    control(6328, "GroupReportForm", "ReportRangeLbl", "Report:"),
    control(6330, "GroupReportForm", "OKBtn", "&OK"),
    control(6331, "GroupReportForm", "CancelBtn", "&Cancel"),
    control(6332, "GroupReportForm", "FirstRoundLbl", "First round:"),
    control(6333, "GroupReportForm", "LastRoundLbl", "Last round:"),
    control(6334, "GroupReportForm", "ReportTab", "Report"),
    control(6335, "GroupReportForm", "AdvancedTab", "Advanced"),
    // MainForm: two controls of the competition tab's rating settings and one of its reporting page
    control(6336, "MainForm", "StartRatingLbl", "Start rating:"),
    control(6337, "MainForm", "ReportForfeits", "Report forfeit games"),
    control(6338, "MainForm", "AllowOtherRating", "Use other rating if rating is 0."),
    control(6339, "GroupReportForm", "FirstDateLbl", "First date:"),
    control(6340, "GroupReportForm", "LastDateLbl", "Last date:"),
    control(6341, "GroupReportForm", "PeriodLbl", "Period:"),
    control(6342, "GroupReportForm", "DateSepLbl", "Date separator:"),
    control(6343, "GroupReportForm", "NameFormatLbl", "Name format:"),
    control(6344, "GroupReportForm", "ReportIDLbl", "Id to report:"),

    // EmailForm: the mail window (its group, player and organisation choices are captioned from three fields)
    caption(6351, "EmailForm", "E-mail"),
    control(6352, "EmailForm", "MailtoBox", "Mail to:"),
    control(6353, "EmailForm", "RBComp", "Everyone in competition"),
    field(6354, "EmailForm", "RBGroupFormat", "Everyone in group (%s)"),
    field(6355, "EmailForm", "RBPlayerFormat", "Selected player (%s)"),
    control(6356, "EmailForm", "RBCustom", "Custom"),
    field(6357, "EmailForm", "RBOrganisationFormat", "Organisation (%s)"),
    control(6361, "EmailForm", "UserDataBox", "SMTP"),
    control(6362, "EmailForm", "LoginLbl", "Login:"),
    control(6363, "EmailForm", "PasswordLbl", "Password:"),
    control(6371, "EmailForm", "MessageBox", "Message"),
    control(6372, "EmailForm", "SubjectLbl", "Subject:"),
    control(6373, "EmailForm", "BodyLbl", "Remarks:"),
    control(6374, "EmailForm", "FormatLbl", "Report format:"),
    control(6375, "EmailForm", "useAtt", "Use attachments"),
    control(6376, "EmailForm", "MailAll", "Mail all"),
    field(6381, "EmailForm", "txtNoValidRecipients", "No recipients"),
    control(6391, "EmailForm", "OKBtn", "&OK"),
    control(6392, "EmailForm", "CancelBtn", "&Cancel"),
    field(6393, "EmailForm", "txtSubject", "Subject"),
    field(6394, "EmailForm", "txtFrom", "From"),
    field(6395, "EmailForm", "txtTo", "To"),
    field(6396, "EmailForm", "txtCC", "CC"),
    field(6397, "EmailForm", "txtBCC", "BCC"),

    // IndividualForm: the team member editor
    caption(6400, "IndividualForm", "Individual"),
    control(6401, "IndividualForm", "IndividualDataLabel", "Individual data"),
    control(6402, "IndividualForm", "NumberLabel", "Number:"),
    control(6403, "IndividualForm", "NameLabel", "Name:"),
    control(6404, "IndividualForm", "PlayerIdLbl", "ID:"),
    control(6405, "IndividualForm", "RatingLabel", "Rating:"),
    control(6406, "IndividualForm", "RatedGamesLbl", "Rated games:"),
    control(6407, "IndividualForm", "AltRatingLbl", "Alt. rating:"),
    control(6408, "IndividualForm", "KFactLbl", "K factor:"),
    control(6412, "IndividualForm", "dateOfBirthLbl", "Date of birth:"),
    control(6413, "IndividualForm", "CountryLbl", "Country:"),
    control(6415, "IndividualForm", "TitleLbl", "Title:"),
    control(6416, "IndividualForm", "GenderLabel", "Gender:"),
    control(6419, "IndividualForm", "OkBtn", "&OK"),
    control(6420, "IndividualForm", "CancelBtn", "&Cancel"),
    control(6421, "IndividualForm", "PrevBtn", "&Previous"),
    control(6422, "IndividualForm", "NextBtn", "&Next"),
    control(6423, "IndividualForm", "RemBtn", "&Remove"),
    control(6424, "IndividualForm", "AddBtn", "&Add"),
    control(6425, "IndividualForm", "InitialsLbl", "Initials:"),
    field(6426, "IndividualForm", "FirstNameText", "First name"),
    field(6427, "IndividualForm", "PrefixText", "Prefix"),
    field(6428, "IndividualForm", "FamNameText", "Family name"),
    control(6430, "IndividualForm", "AltIDLbl", "Alternate ID:"),
    control(6437, "IndividualForm", "PictureTab", "Picture"),
    hint(6438, "IndividualForm", "PictureLoadBtn", ""),
    hint(6439, "IndividualForm", "PictureSaveBtn", ""),
    hint(6440, "IndividualForm", "PictureDropBtn", ""),
    control(6441, "IndividualForm", "ProtectPrivacy", "Anonymous"),
    control(6442, "IndividualForm", "SubmitGames", "Report results"),

    // BoardForm: the board of a team match
    caption(6450, "BoardForm", "Board"),
    control(6451, "BoardForm", "BoardDataLabel", "Board data"),
    control(6452, "BoardForm", "NumberLabel", "Board:"),
    control(6453, "BoardForm", "WhiteLabel", "White:"),
    control(6454, "BoardForm", "BlackLabel", "Black:"),
    control(6455, "BoardForm", "ResultLabel", "Result:"),
    control(6456, "BoardForm", "GeneralTab", "General"),
    control(6457, "BoardForm", "MovesTab", "Moves"),
    control(6458, "BoardForm", "ColReversed", "Colors are reversed"),
    control(6469, "BoardForm", "OkBtn", "&OK"),
    control(6470, "BoardForm", "CancelBtn", "&Cancel"),
    control(6471, "BoardForm", "PrevBtn", "&Previous"),
    control(6472, "BoardForm", "NextBtn", "&Next"),
    control(6473, "BoardForm", "RemBtn", "&Remove"),
    control(6474, "BoardForm", "AddBtn", "&Add"),

    // ValueForm: the scores of results and absences
    caption(6500, "ValueForm", "Values"),
    control(6501, "ValueForm", "OKBtn", "&OK"),
    control(6502, "ValueForm", "CancelBtn", "&Cancel"),
    control(6503, "ValueForm", "CopyBtn", "Copy scores"),

    // AbsBoardForm: the absence of a team's board
    caption(6550, "AbsBoardForm", "Absence board"),
    control(6551, "AbsBoardForm", "BoardDataLabel", "Board data"),
    control(6552, "AbsBoardForm", "NumberLabel", "Board:"),
    control(6553, "AbsBoardForm", "PlayerLabel", "Individual:"),
    control(6555, "AbsBoardForm", "ReasonLabel", "Result:"),
    control(6569, "AbsBoardForm", "OkBtn", "&OK"),
    control(6570, "AbsBoardForm", "CancelBtn", "&Cancel"),
    control(6571, "AbsBoardForm", "PrevBtn", "&Previous"),
    control(6572, "AbsBoardForm", "NextBtn", "&Next"),
    control(6573, "AbsBoardForm", "RemBtn", "&Remove"),
    control(6574, "AbsBoardForm", "AddBtn", "&Add"),

    // BoardScoreForm: the board scores
    caption(6600, "BoardScoreForm", "Board scores"),
    control(6601, "BoardScoreForm", "WinScoreLbl", "Score for win:"),
    control(6602, "BoardScoreForm", "DrawScoreLbl", "Score for draw:"),
    control(6603, "BoardScoreForm", "LossScoreLbl", "Score for loss:"),
    control(6604, "BoardScoreForm", "AdjournedScoreLbl", "Score for adjourned:"),
    control(6605, "BoardScoreForm", "PresenceScoreLbl", "Score for presence:"),
    control(6606, "BoardScoreForm", "ForfBoardWinScoreLbl", "Score for forfeit win:"),
    control(6607, "BoardScoreForm", "ForfBoardDrawScoreLbl", "Score for forfeit draw:"),
    control(6608, "BoardScoreForm", "ForfBoardLossScoreLbl", "Score for forfeit loss:"),
    control(6609, "BoardScoreForm", "ForfBoardScores", "Adjust forfeit scores"),
    control(6619, "BoardScoreForm", "OkBtn", "&OK"),
    control(6620, "BoardScoreForm", "CancelBtn", "&Cancel"),

    // QuickAbsenceForm: the quick absence entry (its pop-up menu is built from three fields when it shows)
    caption(6650, "QuickAbsenceForm", "Quick absence form"),
    column(6651, "QuickAbsenceForm", "AbsenceList", 0, "Player"),
    column(6652, "QuickAbsenceForm", "AbsenceList", 1, "Status"),
    field(6657, "QuickAbsenceForm", "availableTxt", ""),
    control(6658, "QuickAbsenceForm", "OkBtn", "OK"),
    control(6659, "QuickAbsenceForm", "CancelBtn", "&Cancel"),
    field(6661, "QuickAbsenceForm", "updateFromGamesTxt", "Update from games"),
    field(6662, "QuickAbsenceForm", "fillFromDefaultsTxt", "Copy defaults"),
    field(6663, "QuickAbsenceForm", "fillListValuesTxt", "Restore current"),
    field(6664, "QuickAbsenceForm", "StatusTxt", "Available count: %d"),
    field(6665, "QuickAbsenceForm", "fixedTxt", "Fixed"),

    // ScreenReportForm: the report window
    caption(6680, "ScreenReportForm", "Report to screen"),
};
    // clang-format on

} // namespace windowtexts
} // namespace

// Gives out the whole table as a view, without copying a row. The array has static storage, so the
// span and the row addresses taken from it stay valid for the whole run. The rows stand in
// ascending number order without duplicates, but with gaps: 6112 is followed by 6114, and 6054 by
// 6069. A number therefore can't be used as an index, not even after subtracting 6050. Each row
// names its own window, which matters at 6336 to 6338: they belong to MainForm although their
// neighbours belong to GroupReportForm.
std::span<const TextTargetRow> windowsTextTargetRows()
{
    // Both ends come from the array itself, so a row added to the table is in the span without a
    // count to keep in step. The end is one past the last row, at present the one numbered 6680.
    // The function stands outside the unnamed namespace to be callable from other files, which is
    // why it reaches the table through windowtexts. Rows 6438 to 6440 and 6657 have an empty
    // English text and are handed out like the others.
    return { std::begin(windowtexts::kWindowsRows), std::end(windowtexts::kWindowsRows) };
}
