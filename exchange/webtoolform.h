#pragma once

#include "exchange/weboptions.h"
#include "exchange/webviewer.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Competition;
struct SaveDialogState;

using WebtoolRow = DialogRow<WebValues>;

// What the enabling rules of the Webtool dialog read: the controls as the
// user left them and what the competition allows.
struct WebtoolRuleInput
{
    const DialogControls& controls;
    bool hasPicture; // the competition has a logo (a picture format)
    bool individuals; // the competition records team members
    bool amsterdam; // the Amsterdam pairing system
    bool roundLayouts; // rounds may have layouts of their own
};

// The dialog's enabling rules over in (a table of named rules, in order).
void applyWebtoolRules(DialogControls& controls, const WebtoolRuleInput& in);

// The web site's dialog ("Webtool") without its window: every option of the
// competition's site (exchange/weboptions.h) on pages of controls bound to
// one WebValues, the buttons "Generate" and "Close".
//
// Life: made once, init(competition) before each showing: the lists are
// refilled (their choices kept, the table's defaults the first time; the
// three layout lists keep a choice still valid, else the main layout), the
// target folder is the settings' web-site folder, the competition's options
// are loaded (a competition that has none yet shows the defaults of a new
// competition, a shorter list keeps the other options as they were) and
// the rules enable the controls. hidden() (every way the dialog goes away)
// stores the options into the competition; its login and its options alike
// mark it changed when they differ.
//
// The file dialogs and the run are hooks: without them the "..." buttons do
// nothing and "Generate" generates nothing.
class WebtoolForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "WebtoolForm";

    // Page "File". The edits of the target folder, the first page and the
    // style sheet carry the window's names, not those of their fields.
    static constexpr ControlName baseDirectory { "TargetDirectory", ControlKind::Edit };
    static constexpr ControlName TargetDirBtn { "TargetDirBtn", ControlKind::Button };
    static constexpr ControlName indexFile { "FirstPage", ControlKind::Edit };
    static constexpr ControlName stylesheetFile { "StyleSheet", ControlKind::Edit };
    static constexpr ControlName StyleSheetBtn { "StyleSheetBtn", ControlKind::Button };
    static constexpr ControlName OverwriteStyleSheet { "OverwriteStyleSheet", ControlKind::CheckBox };
    static constexpr ControlName DeleteExistingData { "DeleteExistingData", ControlKind::CheckBox };
    static constexpr ControlName SaveTargetDir { "SaveTargetDir", ControlKind::CheckBox };
    // Page "Player".
    static constexpr ControlName IncludeID { "IncludeID", ControlKind::CheckBox };
    static constexpr ControlName IncludeRating { "IncludeRating", ControlKind::CheckBox };
    static constexpr ControlName IncludeCategory { "IncludeCategory", ControlKind::CheckBox };
    static constexpr ControlName IncludeTeam { "IncludeTeam", ControlKind::CheckBox };
    static constexpr ControlName IncludeCity { "IncludeCity", ControlKind::CheckBox };
    static constexpr ControlName IncludeCountry { "IncludeCountry", ControlKind::CheckBox };
    static constexpr ControlName IncludeBirthDay { "IncludeBirthDay", ControlKind::CheckBox };
    static constexpr ControlName writePlayerInfoAboveResults { "writePlayerInfoAboveResults", ControlKind::CheckBox };
    static constexpr ControlName AddFlag { "AddFlag", ControlKind::CheckBox };
    static constexpr ControlName AddImage { "AddImage", ControlKind::CheckBox };
    static constexpr ControlName MaxWidthSmall { "MaxWidthSmall", ControlKind::WholeNumber };
    static constexpr ControlName MaxHeightSmall { "MaxHeightSmall", ControlKind::WholeNumber };
    static constexpr ControlName MaxWidthNormal { "MaxWidthNormal", ControlKind::WholeNumber };
    static constexpr ControlName MaxHeightNormal { "MaxHeightNormal", ControlKind::WholeNumber };
    static constexpr ControlName OverwritePictures { "OverwritePictures", ControlKind::CheckBox };
    static constexpr ControlName OutlineName { "OutlineName", ControlKind::CheckBox };
    static constexpr ControlName DecorateLbl { "DecorateLbl", ControlKind::Label };
    static constexpr ControlName DecorPlayerInfo { "DecorPlayerInfo", ControlKind::CheckBox };
    static constexpr ControlName DecorGames { "DecorGames", ControlKind::CheckBox };
    static constexpr ControlName DecorPlayerList { "DecorPlayerList", ControlKind::CheckBox };
    static constexpr ControlName DecorRanking { "DecorRanking", ControlKind::CheckBox };
    static constexpr ControlName DecorPlayers { "DecorPlayers", ControlKind::CheckBox };
    static constexpr ControlName DecorIndividuals { "DecorIndividuals", ControlKind::CheckBox };
    // Page "Games".
    static constexpr ControlName PublishMoves { "PublishMoves", ControlKind::CheckBox };
    static constexpr ControlName PublishPGN { "PublishPGN", ControlKind::Choice };
    static constexpr ControlName MoveListFmt { "MoveListFmt", ControlKind::Choice };
    static constexpr ControlName GameType { "GameType", ControlKind::Choice };
    static constexpr ControlName MoveFmt { "MoveFmt", ControlKind::Choice };
    static constexpr ControlName MoveListPosition { "MoveListPosition", ControlKind::Choice };
    static constexpr ControlName VariationBrackets { "VariationBrackets", ControlKind::CheckBox };
    // Page "Ranking".
    static constexpr ControlName CreateAllRankings { "CreateAllRankings", ControlKind::CheckBox };
    static constexpr ControlName RoundResInRank { "RoundResInRank", ControlKind::CheckBox };
    static constexpr ControlName RankColumns { "RankColumns", ControlKind::WholeNumber };
    static constexpr ControlName StdRoundRanking { "StdRoundRanking", ControlKind::CheckBox };
    static constexpr ControlName LayoutRoundRanking { "LayoutRoundRanking", ControlKind::Choice };
    static constexpr ControlName useRoundLayouts { "useRoundLayouts", ControlKind::CheckBox };
    static constexpr ControlName PeriodRanking { "PeriodRanking", ControlKind::Choice };
    static constexpr ControlName UseStdPer { "UseStdPer", ControlKind::CheckBox };
    static constexpr ControlName PeriodRankingLayout { "PeriodRankingLayout", ControlKind::Choice };
    static constexpr ControlName AggTeamRanking { "AggTeamRanking", ControlKind::CheckBox };
    static constexpr ControlName AggCountryRanking { "AggCountryRanking", ControlKind::CheckBox };
    static constexpr ControlName CategoryRanking { "CategoryRanking", ControlKind::CheckBox };
    static constexpr ControlName TeamRankingCB { "TeamRankingCB", ControlKind::CheckBox };
    static constexpr ControlName CountryRankingCB { "CountryRankingCB", ControlKind::CheckBox };
    static constexpr ControlName UseStdOther { "UseStdOther", ControlKind::CheckBox };
    static constexpr ControlName OtherRankingLayout { "OtherRankingLayout", ControlKind::Choice };
    // Page "Options".
    static constexpr ControlName generateAbsences { "generateAbsences", ControlKind::CheckBox };
    static constexpr ControlName ColorChart { "ColorChart", ControlKind::CheckBox };
    static constexpr ControlName Xtbl { "Xtbl", ControlKind::CheckBox };
    static constexpr ControlName Progress { "Progress", ControlKind::CheckBox };
    static constexpr ControlName GameFile { "GameFile", ControlKind::CheckBox };
    static constexpr ControlName InclOvdFile { "InclOvdFile", ControlKind::CheckBox };
    static constexpr ControlName InclPrivateData { "InclPrivateData", ControlKind::CheckBox };
    static constexpr ControlName GeneratePairings { "GeneratePairings", ControlKind::CheckBox };
    static constexpr ControlName Pools { "Pools", ControlKind::CheckBox };
    static constexpr ControlName GenerateBoards { "GenerateBoards", ControlKind::CheckBox };
    static constexpr ControlName GenerateIndPage { "GenerateIndPage", ControlKind::CheckBox };
    static constexpr ControlName ListGamesFirst { "ListGamesFirst", ControlKind::CheckBox };
    static constexpr ControlName ReverseHistory { "ReverseHistory", ControlKind::CheckBox };
    static constexpr ControlName classicMenuStyle { "classicMenuStyle", ControlKind::CheckBox };
    static constexpr ControlName RoundSelect { "RoundSelect", ControlKind::Choice };
    static constexpr ControlName ShowLogo { "ShowLogo", ControlKind::CheckBox };
    static constexpr ControlName VerticalText { "VerticalText", ControlKind::Choice };
    static constexpr ControlName generateEmptyRounds { "generateEmptyRounds", ControlKind::CheckBox };
    static constexpr ControlName IncludeGameData { "IncludeGameData", ControlKind::CheckBox };
    static constexpr ControlName WWeInHist { "WWeInHist", ControlKind::CheckBox };
    static constexpr ControlName PlayerColumns { "PlayerColumns", ControlKind::CheckBox };
    static constexpr ControlName PlayerList { "PlayerList", ControlKind::CheckBox };
    static constexpr ControlName MainMemo { "MainMemo", ControlKind::Choice };
    static constexpr ControlName IncludeRoundMemo { "IncludeRoundMemo", ControlKind::CheckBox };
    static constexpr ControlName IncludePlayerMemo { "IncludePlayerMemo", ControlKind::CheckBox };
    // Page "Compatibility".
    static constexpr ControlName IndexPageType { "IndexPageType", ControlKind::Choice };
    static constexpr ControlName OptimizeMobile { "OptimizeMobile", ControlKind::CheckBox };
    static constexpr ControlName HtmlCachePrevent { "HtmlCachePrevent", ControlKind::CheckBox };
    // Page "Publish". FTPPassword is masked.
    static constexpr ControlName Publish { "Publish", ControlKind::CheckBox };
    static constexpr ControlName FTPSite { "FTPSite", ControlKind::Edit };
    static constexpr ControlName FTPPort { "FTPPort", ControlKind::WholeNumber };
    static constexpr ControlName FTPDir { "FTPDir", ControlKind::Edit };
    static constexpr ControlName FTPUser { "FTPUser", ControlKind::Edit };
    static constexpr ControlName FTPPassword { "FTPPassword", ControlKind::Edit };
    static constexpr ControlName PassiveFtp { "PassiveFtp", ControlKind::CheckBox };
    static constexpr ControlName UseSFTP { "UseSFTP", ControlKind::CheckBox };
    // Below the pages.
    static constexpr ControlName GenerateBtn { "GenerateBtn", ControlKind::Button };
    static constexpr ControlName ExitBtn { "ExitBtn", ControlKind::Button };

    // The controls in form order: pages, sub-pages (page entries name their
    // captions) and the rows bound to WebValues.
    static const std::vector<WebtoolRow>& table();
    // The entries of "Vertical text:"; entry 0 keeps the headers upright.
    static const std::vector<std::string>& verticalTextItems();

    WebtoolForm();

    // Before each showing (see the class comment).
    void init(Competition& c);
    // The dialog went away, however: the options stored into the
    // competition.
    void hidden();

    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void enableButtons() override;
    // The page texts (texts), by their field names: all but framename.
    std::map<std::string_view, std::string*> windowStrings() override;

    // The controls into values (the options as the user left them).
    void collect();
    // values into the controls.
    void showValues();

    // The options the dialog shows; a run reads them.
    WebValues values;
    // The page texts of the site, which a language file replaces (through
    // windowStrings); a run reads them as they are when it writes.
    WebTexts texts;
    // The installed viewers ("Game type:"); the program's set, not owned.
    // Null: none installed.
    const WebViewerSet* viewers = nullptr;

    // The program's save and open dialogs: true on OK with the chosen file
    // in the state. Empty: the buttons do nothing.
    std::function<bool(SaveDialogState&)> saveDialog;
    std::function<bool(SaveDialogState&)> openDialog;
    // The run of "Generate" over values and the competition: true when it
    // went to its end, false when it did not start or was aborted. Empty:
    // nothing is generated.
    std::function<bool(Competition&, const WebValues&)> generate;

    // The "..." buttons' steps (also for the tests).
    void SelectTargetDirectory();
    void SelectStyleSheet();
    // "Generate": the run; afterwards the target folder is the settings'
    // web-site folder, and the dialog closes with OK when the settings ask
    // for it and the run was not aborted.
    void GenerateWebSite();

private:
    void setDefaultValues(Competition& c);
    void enableComponents();
    const WebViewerSet& viewerSet() const;

    // true until the first showing chose the table's defaults.
    bool first = true;
};
