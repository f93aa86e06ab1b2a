#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "reports/reportfrontend.h"

#include <functional>
#include <string>
#include <vector>

class Competition;
class HintDispatcher;
class Settings;
class TextDispatcher;

// The preferences: the program-wide settings of theSettings on ten tabs
// (language and text files, printing, display, saving, file encodings, mail
// server, proxy, update check, warnings, working habits), OK, Cancel and
// "&Defaults".
//
// The controls are the working copy: init fills them from theSettings, and
// only OK writes them back, in storingOrder; the texts are then applied
// again (the language file always, the hint file while hints are allowed,
// the label hints while they are allowed) and the file layer takes the new
// options. The four text files and the printing font's size are held by
// the form until then: a file or font chosen and then cancelled changes
// nothing. "&Defaults" asks first and then resets every setting at once
// (Settings::initSettings, not only those shown here), also when the window
// is cancelled afterwards; the window shows the defaults and the recent
// files follow. Enter anywhere acts as OK, Escape as Cancel.
//
// Texts are stored as typed, passwords too (the settings file scrambles
// them; nothing here logs them); a number box whose text is no number
// stores its default: line space 12, mail port 25, chunk size 0, proxy port
// 0. The proxy tab is there only while bit 0x2000 of the settings' flags is
// set.
class PreferencesForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "SettingsForm";

    // "Language"
    static constexpr ControlName Language { "Language", ControlKind::Edit };
    static constexpr ControlName LanguageButton { "LanguageButton", ControlKind::Button };
    static constexpr ControlName Hint { "Hint", ControlKind::Edit };
    static constexpr ControlName HintsBtn { "HintsBtn", ControlKind::Button };
    static constexpr ControlName Tip { "Tip", ControlKind::Edit };
    static constexpr ControlName TipsBtn { "TipsBtn", ControlKind::Button };
    static constexpr ControlName ReadCustomTexts { "ReadCustomTexts", ControlKind::CheckBox };
    static constexpr ControlName Custom { "Custom", ControlKind::Edit };
    static constexpr ControlName CustomBtn { "CustomBtn", ControlKind::Button };
    // "Printing"
    static constexpr ControlName DefaultPrinterSettings { "DefaultPrinterSettings", ControlKind::CheckBox };
    static constexpr ControlName Font { "Font", ControlKind::Edit };
    static constexpr ControlName FontButton { "FontButton", ControlKind::Button };
    static constexpr ControlName SepSelect { "SepSelect", ControlKind::Choice };
    static constexpr ControlName AuxSep { "AuxSep", ControlKind::Edit };
    static constexpr ControlName LineSpace { "LineSpace", ControlKind::WholeNumber };
    static constexpr ControlName blackAndWhite { "blackAndWhite", ControlKind::CheckBox };
    // "Display"
    static constexpr ControlName Gridlines { "Gridlines", ControlKind::CheckBox };
    static constexpr ControlName ShowTruePerc { "ShowTruePerc", ControlKind::CheckBox };
    static constexpr ControlName allowHints { "allowHints", ControlKind::CheckBox };
    static constexpr ControlName AllowLabelHints { "AllowLabelHints", ControlKind::CheckBox };
    static constexpr ControlName ViewReports { "ViewReports", ControlKind::CheckBox };
    static constexpr ControlName ScaleIndex { "ScaleIndex", ControlKind::Choice };
    static constexpr ControlName ScaleHighDPI { "ScaleHighDPI", ControlKind::CheckBox };
    // "Save"
    static constexpr ControlName CreateBackups { "CreateBackups", ControlKind::CheckBox };
    static constexpr ControlName AskOnFloppyClick { "AskOnFloppyClick", ControlKind::CheckBox };
    static constexpr ControlName alwaysConfirmQuit { "alwaysConfirmQuit", ControlKind::CheckBox };
    static constexpr ControlName saveWindowSize { "saveWindowSize", ControlKind::CheckBox };
    static constexpr ControlName readMostRecent { "readMostRecent", ControlKind::CheckBox };
    static constexpr ControlName CreateOab { "CreateOab", ControlKind::CheckBox };
    static constexpr ControlName saveColumnWidths { "saveColumnWidths", ControlKind::CheckBox };
    static constexpr ControlName OneCompOpen { "OneCompOpen", ControlKind::CheckBox };
    static constexpr ControlName upperCaseElements { "upperCaseElements", ControlKind::CheckBox };
    // "Encoding"
    static constexpr ControlName EncTournament { "EncTournament", ControlKind::Choice };
    static constexpr ControlName EncWebSite { "EncWebSite", ControlKind::Choice };
    static constexpr ControlName EncReport { "EncReport", ControlKind::Choice };
    static constexpr ControlName EncLanguage { "EncLanguage", ControlKind::Choice };
    static constexpr ControlName EncImpExp { "EncImpExp", ControlKind::Choice };
    static constexpr ControlName EncPGN { "EncPGN", ControlKind::Choice };
    static constexpr ControlName encResRep { "encResRep", ControlKind::Choice };
    static constexpr ControlName FileImpClass { "FileImpClass", ControlKind::Choice };
    static constexpr ControlName DetectEncoding { "DetectEncoding", ControlKind::CheckBox };
    // "E-mail"
    static constexpr ControlName SMTPServer { "SMTPServer", ControlKind::Edit };
    static constexpr ControlName SmtpPort { "SmtpPort", ControlKind::WholeNumber };
    static constexpr ControlName ConnectionType { "ConnectionType", ControlKind::Choice };
    static constexpr ControlName SMTPUseAuthentication { "SMTPUseAuthentication", ControlKind::CheckBox };
    static constexpr ControlName SMTPLogin { "SMTPLogin", ControlKind::Edit };
    static constexpr ControlName SMTPPassword { "SMTPPassword", ControlKind::Edit };
    static constexpr ControlName SmtpSender { "SmtpSender", ControlKind::Edit };
    static constexpr ControlName CCFrom { "CCFrom", ControlKind::CheckBox };
    static constexpr ControlName CCOrg { "CCOrg", ControlKind::CheckBox };
    static constexpr ControlName UseBCC { "UseBCC", ControlKind::CheckBox };
    static constexpr ControlName InclPrivateData { "InclPrivateData", ControlKind::CheckBox };
    static constexpr ControlName eMailChunkSize { "eMailChunkSize", ControlKind::WholeNumber };
    // "Proxy"
    static constexpr ControlName ProxyType { "ProxyType", ControlKind::Choice };
    static constexpr ControlName ProxyServer { "ProxyServer", ControlKind::Edit };
    static constexpr ControlName ProxyPort { "ProxyPort", ControlKind::WholeNumber };
    static constexpr ControlName ProxyLogin { "ProxyLogin", ControlKind::Edit };
    static constexpr ControlName ProxyPassword { "ProxyPassword", ControlKind::Edit };
    static constexpr ControlName ProxyFTP { "ProxyFTP", ControlKind::CheckBox };
    static constexpr ControlName ProxySMTP { "ProxySMTP", ControlKind::CheckBox };
    static constexpr ControlName ProxyHttp { "ProxyHttp", ControlKind::CheckBox };
    // "Updates"
    static constexpr ControlName CheckForUpdates { "CheckForUpdates", ControlKind::CheckBox };
    static constexpr ControlName CheckForUpdatesInterval { "CheckForUpdatesInterval", ControlKind::Choice };
    static constexpr ControlName CheckForBeta { "CheckForBeta", ControlKind::CheckBox };
    // "Warnings"
    static constexpr ControlName warnRemGame { "warnRemGame", ControlKind::CheckBox };
    static constexpr ControlName warnGameCount { "warnGameCount", ControlKind::CheckBox };
    static constexpr ControlName CheckFreeGames { "CheckFreeGames", ControlKind::CheckBox };
    static constexpr ControlName warnRemPlayer { "warnRemPlayer", ControlKind::CheckBox };
    // "Various"
    static constexpr ControlName alwaysAddNoMemberAbs { "alwaysAddNoMemberAbs", ControlKind::CheckBox };
    static constexpr ControlName ANMACompleteOnly { "ANMACompleteOnly", ControlKind::CheckBox };
    static constexpr ControlName CheckRanking { "CheckRanking", ControlKind::CheckBox };
    static constexpr ControlName AutoMoveDown { "AutoMoveDown", ControlKind::CheckBox };
    static constexpr ControlName ConfirmBarcodeScan { "ConfirmBarcodeScan", ControlKind::CheckBox };
    static constexpr ControlName DescriptiveNames { "DescriptiveNames", ControlKind::CheckBox };
    static constexpr ControlName ExpertMode { "ExpertMode", ControlKind::CheckBox };
    // Below the tabs, beside OK and Cancel.
    static constexpr ControlName RestDefaultBtn { "RestDefaultBtn", ControlKind::Button };
    // The proxy tab, shown or hidden.
    static constexpr ControlName ProxyTab { "ProxyTab", ControlKind::Label };

    // The tabs by name, for init and currentTab.
    static constexpr const char* LanguageTab = "LanguageTab";
    static constexpr const char* EMailTab = "EMailTab";

    // The bit of the settings' flags that shows the proxy tab.
    static constexpr int kProxyFlag = 0x2000;
    // The most characters of a password.
    static constexpr int kPasswordLength = 1023;

    // Every control on its tab, in the order of the tabs and of the
    // controls on them; each bound to its setting where the walker stores
    // it as it is, the others filled and stored by the form (the four file
    // boxes, the font, "Allow label hints", the separator character).
    static const std::vector<DialogRow<Settings>>& rows();
    // The controls that hold a setting, in the order OK stores them.
    static const std::vector<ControlName>& storingOrder();

    PreferencesForm();

    // The controls filled from theSettings and their rules applied; the
    // window opens on tab `tab` ("EMailTab" ...), on the tab last shown when
    // it is empty (the language tab the first time).
    void init(const std::string& tab = {});
    // The enabled and visible states that follow the controls' values and
    // the settings' flags.
    void enableComponents();

    // The choose buttons and "&Defaults".
    void clicked(const std::string& name) override;
    // After every change and click: enableComponents.
    void enableButtons() override;

    // The program's open dialog (shown with the state given; true on OK with
    // the chosen file in the state); empty: choosing a file counts as
    // cancelled.
    std::function<bool(SaveDialogState&)> openDialog;
    // The font dialog, shown with the name and point size given; true on OK
    // with the chosen ones in them. Empty: nothing is chosen.
    std::function<bool(std::string& name, int& size)> chooseFont;
    // After OK: the language file is applied through textDispatcher (null:
    // not read) with the competition currentCompetition gives (empty or null:
    // none), then the hints file, when hints are allowed, through
    // hintDispatcher (null: not read). The creator's objects; they must
    // outlive the form.
    TextDispatcher* textDispatcher = nullptr;
    HintDispatcher* hintDispatcher = nullptr;
    std::function<const Competition*()> currentCompetition;
    // After OK with label hints allowed: every window's labels get their
    // hints.
    std::function<void()> addLabelHints;
    // After "&Defaults" emptied the recent files: the menus that list them.
    std::function<void()> recentFilesChanged;

    // The full paths of the four text files and the font's size as chosen
    // in the window, written to the settings on OK.
    std::string lang, hints, tips, customs;
    int fontsize = 0;

protected:
    // OK: the controls into theSettings in storingOrder, then the texts and
    // the file options applied again.
    bool store() override;

private:
    // The items of the update intervals and of the scale steps, made anew
    // by every filling.
    static std::vector<std::string>& intervalItems();
    static std::vector<std::string>& scaleItems();
    static const std::vector<DialogRow<Settings>>& rowsInStoringOrder();

    void load();
    void chooseFile(const std::string& button);
    void restoreDefaults();
};
