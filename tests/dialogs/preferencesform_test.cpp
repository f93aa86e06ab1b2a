/*
 * Drives the preferences window without a screen: a test puts values in the settings, calls init()
 * to fill the controls, changes controls or clicks buttons, and ends with OK or Cancel before
 * comparing the settings again. The fixture stands in for the file dialog with a queue of answers
 * and keeps a copy of each dialog's state. The settings and the loaded texts are shared with the
 * program code under test, so the order matters: a setting must be in place before init(), and a
 * control must be changed after it, since init() fills the controls anew.
 */
#include "dialogs/preferencesform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/fileoptions.h"
#include "foundation/logfile.h"
#include "foundation/numformat.h"
#include "tests/foundation/testapp.h"
#include "texts/hintdispatch.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace preferencesform_test {

using F = PreferencesForm;

// The run's own settings (theSettings) in a folder of the test's own, so
// that "&Defaults" may make its folders there.
struct PreferencesFormTest : AppTest
{
    PreferencesForm form;
    TextDispatcher texts;
    HintDispatcher hints;
    std::vector<SaveDialogState> dialogs; // every open dialog shown
    std::vector<std::string> answers; // the files the dialogs choose, in turn; none left: cancelled

    PreferencesFormTest()
    {
        // The form only points to the dispatchers, which the fixture itself holds.
        form.textDispatcher = &texts;
        form.hintDispatcher = &hints;
        form.openDialog = [this](SaveDialogState& state) {
            // The copy is taken before an answer is filled in, so it holds the name and folder
            // that the form proposed. A cancelled dialog is recorded as well.
            dialogs.push_back(state);
            // Cancelling leaves the state untouched. A test that queues too few answers therefore
            // sees a cancelled dialog, not an error.
            if (answers.empty())
                return false;
            state.fileName = answers.front();
            answers.erase(answers.begin());
            return true;
        };
    }
    ~PreferencesFormTest() override
    {
        // Loaded texts are reached through txt() and not through the fixture, so they would
        // outlast the test. Setting them up again keeps the Dutch words of one test out of the
        // next, which may expect the English ones.
        initLocalTexts();
    }
    ControlState& control(ControlName name)
    {
        return form.controls[name];
    }
    // A language file that sets text 4905 ("Are you sure?") and a hints file
    // with one hint number, in the test's folder; their full paths.
    std::string languageFile()
    {
        // Written anew at each call. Entry 4905 is the one txt(TXT_ARE_YOU_SURE) gives back after
        // a read, which is how the tests notice that the file was loaded.
        writeBytes(path("nederlands.lang"), "<4905> <Weet je het zeker?>\r\n<0> <>");
        return path("nederlands.lang");
    }
    std::string hintsFile()
    {
        writeBytes(path("nederlands.hint"), "<7> <Een tip>\r\n<0> <>");
        return path("nederlands.hint");
    }
    // How often the hints file was read, as its number's log line counts.
    int hintReads()
    {
        // The count covers the whole log so far, not one read. A caller takes it before and after
        // a step and compares the difference.
        const std::string log = logText();
        int count = 0;
        for (std::size_t at = log.find("Hint 7 is not"); at != std::string::npos;
             at = log.find("Hint 7 is not", at + 1))
            ++count;
        return count;
    }
    // Acts as a user does: the value goes in first and changed() runs afterwards, so that the
    // enable and show rules see the new value. Writing through control() alone does not call
    // changed(). For a check box any value but 0 is a tick; for other controls the value is the
    // list position.
    void set(ControlName name, int value)
    {
        if (name.kind == ControlKind::CheckBox)
            control(name).checked = value != 0;
        else
            control(name).index = value;
        form.changed(name);
    }
};

// What a control shows of its setting, comparable between two forms.
std::string shown(const ControlState& st)
{
    // Only the part that carries the setting is compared: the tick, the list position (a choice at
    // position 3 gives "3") or the text. Whether a control is enabled or visible plays no part.
    switch (st.kind) {
    case ControlKind::CheckBox:
        return st.checked ? "checked" : "unchecked";
    case ControlKind::Choice:
        return std::to_string(st.index);
    default:
        return st.text;
    }
}

TEST_F(PreferencesFormTest, EveryControlShowsItsSettingAndOkStoresEachOne)
{
    // Label hints are stored only together with hints: both start off, so
    // that both go on.
    settings.allowHints = false;
    settings.allowLabelHints = false;
    form.init();
    // The answers are used up in turn, so their order must match that of the buttons in the loop
    // below.
    answers = { "/lang/nederlands.lang", "/lang/nederlands.hint", "/lang/nederlands.tip", "/lang/eigen.dat" };
    for (ControlName b : { F::LanguageButton, F::HintsBtn, F::TipsBtn, F::CustomBtn })
        form.clicked(b);
    form.chooseFont = [](std::string& name, int& size) {
        name = "Courier";
        size = 14;
        return true;
    };
    form.clicked(F::FontButton);
    int walked = 0;
    for (const auto& r : F::rows()) {
        // Page entries and buttons hold no value to store, so they are left out here and in the
        // comparison further down.
        if (r.isPageEntry() || r.kind == ControlKind::Button)
            continue;
        ControlState& st = control(r.control());
        switch (r.kind) {
        case ControlKind::CheckBox:
            // Every kind of control gets a value that differs from the one init() read. A setting
            // that OK forgot would then come back with its old value in the second form.
            st.checked = !st.checked;
            break;
        case ControlKind::Choice:
            // With a single entry the step below would return to the same place, (0 + 1) % 1 = 0,
            // and the test would prove nothing. With eight entries the last one wraps: (7 + 1) % 8
            // = 0.
            ASSERT_GT(st.items.size(), 1u) << r.name;
            st.index = (st.index + 1) % int(st.items.size());
            break;
        case ControlKind::WholeNumber:
            // std::stoi throws on text that does not start with a number, so init() must have put
            // a number in each of these boxes.
            st.text = std::to_string(std::stoi(st.text) + 1);
            break;
        default:
            // Read-only boxes keep what they show. The separator box gets a whole new character,
            // because only the first character of that setting is shown and an added "x" could be
            // lost.
            if (!st.readOnly)
                st.text = r.control() == F::AuxSep ? "#" : st.text + "x";
        }
        // Counts the controls walked here, so that a new row in the table without a place in
        // storingOrder() makes the test fail.
        ++walked;
    }
    EXPECT_EQ(size_t(walked), F::storingOrder().size()) << "a control holding a setting is not stored";
    // Copied before OK, so that the comparison is with what was entered, whatever OK does to the
    // form's own controls.
    const DialogControls typed = form.controls;
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(form.modalResult, ModalResult::Ok);

    // A second form has seen none of the clicks; what it shows can only come from the stored
    // settings.
    PreferencesForm again;
    again.init();
    for (const auto& r : F::rows()) {
        if (r.isPageEntry() || r.kind == ControlKind::Button)
            continue;
        EXPECT_EQ(shown(again.controls.at(r.name)), shown(typed.at(r.name))) << r.name;
    }
    // The boxes show file names without their folders, so the full paths are checked in the
    // settings themselves.
    EXPECT_EQ(settings.language, "/lang/nederlands.lang");
    EXPECT_EQ(settings.hints, "/lang/nederlands.hint");
    EXPECT_EQ(settings.tipsfile, "/lang/nederlands.tip");
    EXPECT_EQ(settings.customTexts, "/lang/eigen.dat");
    EXPECT_EQ(settings.fontName, "Courier");
    EXPECT_EQ(settings.fontSize, 14);
    EXPECT_TRUE(settings.allowLabelHints);
}

TEST_F(PreferencesFormTest, CancelAfterChoosingFilesAndFontChangesNothing)
{
    // A copy of the values, taken before the form can touch them.
    const Settings before = settings;
    form.init();
    answers = { languageFile() };
    form.clicked(F::LanguageButton);
    // The box follows the choice at once, though nothing is stored until OK.
    EXPECT_EQ(form.controls.text(F::Language), "nederlands.lang");
    form.chooseFont = [](std::string& name, int& size) {
        name = "Courier";
        size = 14;
        return true;
    };
    form.clicked(F::FontButton);
    EXPECT_EQ(form.controls.text(F::Font), "Courier");
    control(F::SMTPServer).text = "mail.example.org";
    // The opposite of the stored value, so that a wrongly stored tick would be noticed.
    control(F::Gridlines).checked = !settings.gridLines;
    form.handleButton(DialogButton::Cancel);

    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(settings.language, before.language);
    EXPECT_EQ(settings.fontName, before.fontName);
    EXPECT_EQ(settings.fontSize, before.fontSize);
    EXPECT_EQ(settings.smtpServer, before.smtpServer);
    EXPECT_EQ(settings.gridLines, before.gridLines);
    // The chosen language file does set this text, so reading it would have given the Dutch words.
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Are you sure?") << "no texts are read again";
}

TEST_F(PreferencesFormTest, EachFileIsChosenFromItsFolderAndTheBoxShowsItsName)
{
    settings.language = "/usr/share/ovrando/english.lang";
    settings.hints = "/usr/share/ovrando/english.hint";
    // Two paths are left empty to see what is proposed without one: nothing for the tips,
    // "Custom.dat" for the custom texts, and no folder for either.
    settings.tipsfile = "";
    settings.customTexts = "";
    struct Case
    {
        ControlName button, box;
        const char* filter;
        const char* ext;
        const char* proposed;
        const char* folder;
    };
    const Case cases[] = {
        { F::LanguageButton, F::Language, "Language files|*.lang|Old language files|*.lng", "lang",
            "/usr/share/ovrando/english.lang", "/usr/share/ovrando" },
        { F::HintsBtn, F::Hint, "Hint files|*.hint", "hint", "/usr/share/ovrando/english.hint", "/usr/share/ovrando" },
        { F::TipsBtn, F::Tip, "Tip files|*.tip", "tip", "", "" },
        { F::CustomBtn, F::Custom, "Custom texts|*.dat|All files|*.*", "dat", "Custom.dat", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Filling the form again drops the choice of the round before, which was never stored with
        // OK.
        form.init();
        const std::string box = form.controls.text(c.box);
        // Leaves only this round's dialog to be counted. The answers are used up by now, so the
        // first click is a cancelled one and the second, further down, gets a file.
        dialogs.clear();
        form.clicked(c.button);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].filter, c.filter);
        EXPECT_EQ(dialogs[0].defaultExt, c.ext);
        EXPECT_EQ(dialogs[0].fileName, c.proposed);
        EXPECT_EQ(dialogs[0].initialDir, c.folder);
        EXPECT_EQ(form.controls.text(c.box), box) << "a cancelled dialog changes nothing";
        answers = { "/home/arbiter/texts/chosen." + std::string(c.ext) };
        form.clicked(c.button);
        EXPECT_EQ(form.controls.text(c.box), "chosen." + std::string(c.ext));
    }
    // Since the last init() only the custom file was chosen, so the language path is again the one
    // from the settings.
    EXPECT_EQ(form.lang, "/usr/share/ovrando/english.lang") << "each button chooses its own file";
    EXPECT_EQ(form.customs, "/home/arbiter/texts/chosen.dat");
}

TEST_F(PreferencesFormTest, OkReadsTheTextsAgainAndHandsTheFileOptionsOn)
{
    struct Case
    {
        bool hints, labelHints;
        bool hintsRead, labelHintsAdded;
    };
    // Label hints need both ticks: the third row asks for them without hints, and then the hints
    // file is not read and no label hints are added.
    const Case cases[] = {
        { true, true, true, true },
        { true, false, true, false },
        { false, true, false, false },
        { false, false, false, false },
    };
    // hintReads() finds its lines in the log, so the logging is chosen before the first round.
    settings.logConfig = LOG_TEXT;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + std::to_string(c.labelHints));
        // Brings the English text back each round. Without it the Dutch text of the first round
        // would still be there and the later rounds would prove no new read.
        loadDefaultTexts();
        const int hintsBefore = hintReads();
        int labelHints = 0;
        // Set again each round, because the counter it refers to lives for one round only.
        form.addLabelHints = [&labelHints] { ++labelHints; };
        form.init();
        answers = { languageFile(), hintsFile() };
        form.clicked(F::LanguageButton);
        form.clicked(F::HintsBtn);
        control(F::allowHints).checked = c.hints;
        control(F::AllowLabelHints).checked = c.labelHints;
        // The two file options borrow the flags of the round, so that each of them is handed on
        // both as on and as off.
        control(F::upperCaseElements).checked = c.hints;
        control(F::FileImpClass).index = c.labelHints ? 1 : 0;
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Weet je het zeker?") << "the language is read again always";
        EXPECT_EQ(hintReads() - hintsBefore, c.hintsRead ? 1 : 0);
        EXPECT_EQ(labelHints, c.labelHintsAdded ? 1 : 0);
        EXPECT_EQ(fileOptions().upperCaseElements, c.hints);
        EXPECT_EQ(fileOptions().fileImpClass, c.labelHints ? 1 : 0);
    }
}

TEST_F(PreferencesFormTest, LabelHintsAreShownAndStoredOnlyTogetherWithHints)
{
    settings.allowHints = false;
    settings.allowLabelHints = true;
    form.init();
    // The stored tick is on, but the box shows it off as long as hints are off.
    EXPECT_FALSE(form.controls.checked(F::AllowLabelHints));
    EXPECT_FALSE(form.controls.enabled(F::AllowLabelHints));

    settings.allowHints = true;
    form.init();
    // Showing the box unticked did not change the setting, so the tick returns once hints are
    // allowed.
    EXPECT_TRUE(form.controls.checked(F::AllowLabelHints));
    set(F::allowHints, 0);
    EXPECT_FALSE(form.controls.enabled(F::AllowLabelHints));
    EXPECT_TRUE(form.controls.checked(F::AllowLabelHints)) << "the tick stays as it was";
    form.handleButton(DialogButton::Ok);
    EXPECT_FALSE(settings.allowHints);
    // The box is disabled but still ticked, and yet it is stored as off: OK looks at the hints
    // tick too.
    EXPECT_FALSE(settings.allowLabelHints);
}

TEST_F(PreferencesFormTest, NumbersThatAreNoNumbersStoreTheirDefaultsAndOthersKeepToTheLimits)
{
    struct Case
    {
        ControlName box;
        // A pointer to a member, so that one loop can set and read a different number of the
        // settings for each row.
        int Settings::*setting;
        const char* typed;
        int stored;
    };
    // Text that is no number gives the default of that box: "x25" and an empty port both give 25.
    // A number outside the range goes to the nearest limit: 70000 becomes 65535, 5000 becomes 4095
    // and -8 becomes 0.
    const Case cases[] = {
        { F::LineSpace, &Settings::lineSpace, "", 12 },
        { F::LineSpace, &Settings::lineSpace, "twelve", 12 },
        { F::LineSpace, &Settings::lineSpace, "70000", 65535 },
        { F::SmtpPort, &Settings::smtpPort, "", 25 },
        { F::SmtpPort, &Settings::smtpPort, "x25", 25 },
        { F::SmtpPort, &Settings::smtpPort, "587", 587 },
        { F::eMailChunkSize, &Settings::emailChunkSize, "", 0 },
        { F::eMailChunkSize, &Settings::emailChunkSize, "5000", 4095 },
        { F::ProxyPort, &Settings::proxyPort, "port", 0 },
        { F::ProxyPort, &Settings::proxyPort, "-8", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.text) + " " + c.typed);
        // No row expects 99, so a number that OK left alone cannot pass for a stored one.
        settings.*c.setting = 99;
        form.init();
        control(c.box).text = c.typed;
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(settings.*c.setting, c.stored);
    }
}

TEST_F(PreferencesFormTest, TheEnableRulesFollowTheControlsAsTheyStand)
{
    struct Setting
    {
        ControlName control;
        int value; // a check box's tick, a list's position
    };
    struct Case
    {
        // The controls are set in the order given. A control in neither of the two lists below is
        // simply not checked in that row.
        std::vector<Setting> set;
        std::vector<ControlName> enabled, disabled;
    };
    // The proxy positions 0 to 3 stand for None, HTTP, SOCKS4 and SOCKS5. Position 2 therefore
    // opens the server and port but not the login and password, which the other two proxy kinds do
    // open.
    const Case cases[] = {
        { { { F::SMTPUseAuthentication, 0 } }, {}, { F::SMTPLogin, F::SMTPPassword } },
        { { { F::SMTPUseAuthentication, 1 } }, { F::SMTPLogin, F::SMTPPassword }, {} },
        { { { F::ProxyType, 0 } }, {},
            { F::ProxyServer, F::ProxyPort, F::ProxyLogin, F::ProxyPassword, F::ProxyFTP, F::ProxySMTP,
                F::ProxyHttp } },
        { { { F::ProxyType, 1 } },
            { F::ProxyServer, F::ProxyPort, F::ProxyLogin, F::ProxyPassword, F::ProxyFTP, F::ProxySMTP, F::ProxyHttp },
            {} },
        { { { F::ProxyType, 2 } }, { F::ProxyServer, F::ProxyPort, F::ProxyFTP, F::ProxySMTP, F::ProxyHttp },
            { F::ProxyLogin, F::ProxyPassword } },
        { { { F::ProxyType, 3 } },
            { F::ProxyServer, F::ProxyPort, F::ProxyLogin, F::ProxyPassword, F::ProxyFTP, F::ProxySMTP, F::ProxyHttp },
            {} },
        { { { F::ReadCustomTexts, 0 } }, {}, { F::Custom, F::CustomBtn } },
        { { { F::ReadCustomTexts, 1 } }, { F::Custom, F::CustomBtn }, {} },
        { { { F::CheckForUpdates, 0 } }, { F::CheckForBeta }, { F::CheckForUpdatesInterval } },
        { { { F::CheckForUpdates, 1 } }, { F::CheckForBeta, F::CheckForUpdatesInterval }, {} },
        { { { F::DetectEncoding, 1 } }, { F::EncTournament }, { F::EncLanguage } },
        { { { F::DetectEncoding, 0 } }, { F::EncTournament, F::EncLanguage }, {} },
        { { { F::DefaultPrinterSettings, 1 } }, { F::SepSelect }, { F::Font, F::FontButton } },
        { { { F::DefaultPrinterSettings, 0 } }, { F::Font, F::FontButton }, {} },
        { { { F::warnGameCount, 0 } }, {}, { F::CheckFreeGames } },
        { { { F::warnGameCount, 1 } }, { F::CheckFreeGames }, {} },
        { { { F::alwaysAddNoMemberAbs, 0 } }, {}, { F::ANMACompleteOnly } },
        { { { F::alwaysAddNoMemberAbs, 1 } }, { F::ANMACompleteOnly }, {} },
        { { { F::allowHints, 0 } }, {}, { F::AllowLabelHints } },
        { { { F::allowHints, 1 } }, { F::AllowLabelHints }, {} },
        // The rules of one control do not disturb another's.
        { { { F::SMTPUseAuthentication, 1 }, { F::ProxyType, 2 }, { F::DetectEncoding, 1 } },
            { F::SMTPLogin, F::ProxyServer }, { F::ProxyLogin, F::EncLanguage } },
    };
    // Called once, so each row works on the controls as the rows before it left them. A row that
    // depends on a control must set it itself.
    form.init();
    for (const Case& c : cases) {
        std::string what;
        for (const Setting& s : c.set) {
            set(s.control, s.value);
            what += std::string(s.control.text) + "=" + std::to_string(s.value) + " ";
        }
        SCOPED_TRACE(what);
        for (ControlName n : c.enabled)
            EXPECT_TRUE(form.controls.enabled(n)) << n;
        for (ControlName n : c.disabled)
            EXPECT_FALSE(form.controls.enabled(n)) << n;
    }
}

TEST_F(PreferencesFormTest, TheOtherSeparatorAndTheProxyTabAreShownOnlyWhenTheyApply)
{
    settings.flags = 0x100;
    form.init();
    // Position 5 is "Other", the last entry of the list; only there does the box for a separator
    // of one's own appear.
    for (int sep = 0; sep <= 5; ++sep) {
        set(F::SepSelect, sep);
        EXPECT_EQ(form.controls.at(F::AuxSep).visible, sep == 5) << sep;
    }
    EXPECT_FALSE(form.controls.at(F::ProxyTab).visible);
    // Differs from the value above only by 0x2000, which is enough to show the tab once init() has
    // run again.
    settings.flags = 0x2100;
    form.init();
    EXPECT_TRUE(form.controls.at(F::ProxyTab).visible);
}

TEST_F(PreferencesFormTest, TheListsShowTheirEntriesAndTheSeparatorItsFirstCharacter)
{
    // The section sign takes two bytes in UTF-8. The box must keep both and drop the semicolon, so
    // it cuts by character and not by byte.
    settings.auxsep = "\xC2\xA7;";
    // A position in the list and not a number of days: 7 is "At every startup", while "7 days" is
    // at position 1.
    settings.checkForUpdatesInterval = 7;
    // Must come before init(), as the scale entries are written with the decimal separator in
    // force: "112,5%" here.
    const DecimalSeparatorGuard comma(',');
    form.init();
    EXPECT_EQ(form.controls.text(F::AuxSep), "\xC2\xA7");
    EXPECT_EQ(form.controls.at(F::CheckForUpdatesInterval).items,
        (std::vector<std::string> {
            "3 days", "7 days", "14 days", "30 days", "60 days", "90 days", "180 days", "At every startup" }));
    EXPECT_EQ(form.controls.index(F::CheckForUpdatesInterval), 7);
    EXPECT_EQ(form.controls.at(F::ScaleIndex).items,
        (std::vector<std::string> { "100%", "112,5%", "125%", "137,5%", "150%", "175%", "200%" }));
    EXPECT_EQ(form.controls.at(F::EncPGN).items,
        (std::vector<std::string> { "US-ASCII", "ANSI", "UTF-8", "UTF-8 (No bom)", "UTF-16LE", "UTF-16BE" }));
    EXPECT_EQ(
        form.controls.at(F::SepSelect).items, (std::vector<std::string> { "Space", "Tab", "|", ";", ",", "Other" }));
    EXPECT_EQ(form.controls.at(F::FileImpClass).items, (std::vector<std::string> { "Stream", "TextFile (8 bit)" }));
    EXPECT_EQ(form.controls.at(F::ProxyType).items, (std::vector<std::string> { "None", "HTTP", "SOCKS4", "SOCKS5" }));
}

TEST_F(PreferencesFormTest, PasswordsAreMaskedAndStoredAsTyped)
{
    // Looked at before init(), so the mask and the length limit must already be there in a newly
    // made form.
    for (ControlName secret : { F::SMTPPassword, F::ProxyPassword }) {
        EXPECT_TRUE(form.controls.at(secret).masked) << secret;
        EXPECT_EQ(form.controls.at(secret).maxLength, 1023) << secret;
    }
    EXPECT_FALSE(form.controls.at(F::SMTPLogin).masked);
    settings.smtpPassword = "old";
    form.init();
    EXPECT_EQ(form.controls.text(F::SMTPPassword), "old");
    // The spaces at both ends are part of the password and must not be trimmed; the next one
    // checks that a letter of two bytes comes through whole.
    control(F::SMTPPassword).text = " p@ss word ";
    control(F::ProxyPassword).text = "pr\xC3\xB6xy";
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(settings.smtpPassword, " p@ss word ");
    EXPECT_EQ(settings.proxyPassword, "pr\xC3\xB6xy");
}

TEST_F(PreferencesFormTest, DefaultsAskFirstThenResetEverySettingAtOnceAlsoWhenCancelled)
{
    settings.smtpServer = "mail.example.org";
    settings.simulCity = "Haarlem"; // no control of the window shows it
    settings.Recent = { "/data/club.ovd" };
    int recentRebuilt = 0;
    form.recentFilesChanged = [&recentRebuilt] { ++recentRebuilt; };
    form.init();
    // Typed but not stored, and not the default of 12, so that the answers No and Yes leave
    // different numbers in the box.
    control(F::LineSpace).text = "20";

    // The answer has to be ready before the click, as the question is asked and answered within
    // clicked().
    DialogForm->setNextAnswer(Answer::No);
    form.clicked(F::RestDefaultBtn);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_RESTORE_DEFAULTS));
    EXPECT_EQ(settings.smtpServer, "mail.example.org");
    EXPECT_EQ(form.controls.text(F::LineSpace), "20");
    EXPECT_EQ(recentRebuilt, 0);

    DialogForm->setNextAnswer(Answer::Yes);
    form.clicked(F::RestDefaultBtn);
    // Newly made settings give the default values to compare with.
    const Settings plain;
    EXPECT_EQ(settings.smtpServer, "");
    EXPECT_EQ(settings.simulCity, plain.simulCity);
    EXPECT_TRUE(settings.Recent.empty());
    // Exactly once: the No above did not call it, and the Yes called it a single time for the
    // emptied list.
    EXPECT_EQ(recentRebuilt, 1);
    EXPECT_EQ(form.controls.text(F::SMTPServer), "");
    EXPECT_EQ(form.controls.text(F::LineSpace), "12") << "the window shows the defaults";
    EXPECT_EQ(form.controls.text(F::Language), "english.lang");

    // The defaults were stored at the click itself, so Cancel has nothing left to undo and the old
    // server does not return.
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(settings.smtpServer, "");
    EXPECT_EQ(settings.simulCity, plain.simulCity);
}

TEST_F(PreferencesFormTest, OpensOnTheTabAskedForElseOnTheOneLastShown)
{
    form.init();
    EXPECT_EQ(form.currentTab, "") << "the first show: the window's first tab";
    form.init(F::EMailTab);
    EXPECT_EQ(form.currentTab, "EMailTab");
    // Reports a switch of tab after opening. The next init() without a tab follows this one, not
    // the tab that was asked for earlier.
    form.tabShown("UpdatesTab");
    form.init();
    EXPECT_EQ(form.currentTab, "UpdatesTab");
}

} // namespace preferencesform_test
