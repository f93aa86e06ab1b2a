/*
 * Edits the program-wide settings in theSettings. load copies them into the controls and store
 * copies them back, both walking one table of rows, with a rule of their own for the rows that
 * need more than a plain copy. The paths of the text files and the font size wait in members of
 * the form, because the boxes don't show them in full. enableComponents derives what is enabled or
 * shown from a table of conditions. Choices wait for store, whereas restoreDefaults changes the
 * settings at once.
 */
#include "dialogs/preferencesform.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/settingsfileoptions.h"
#include "platform/folders.h"
#include "texts/textloading.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace preferencesform {

using F = PreferencesForm;

// What a choose button of the language tab picks: the box that shows the
// file's name, the path the form keeps, the setting it goes to, and the
// open dialog.
struct TextFileChoice
{
    ControlName button;
    ControlName box;
    // Pointers to members instead of addresses let one constant table serve any form and settings
    // object, as in this->*path.
    std::string PreferencesForm::*path;
    std::string Settings::*setting;
    const char* filter; // "description|pattern|..." pairs
    const char* defaultExt;
    const char* proposed; // the name proposed while there is no file yet
};

// The constructor, load, store and chooseFile all go by this table, so a file listed here gets the
// same treatment in each of them.
constexpr TextFileChoice kTextFiles[] = {
    { F::LanguageButton, F::Language, &F::lang, &Settings::language, "Language files|*.lang|Old language files|*.lng",
        "lang", "" },
    { F::HintsBtn, F::Hint, &F::hints, &Settings::hints, "Hint files|*.hint", "hint", "" },
    { F::TipsBtn, F::Tip, &F::tips, &Settings::tipsfile, "Tip files|*.tip", "tip", "" },
    { F::CustomBtn, F::Custom, &F::customs, &Settings::customTexts, "Custom texts|*.dat|All files|*.*", "dat",
        "Custom.dat" },
};

// Null means that the box shows no text file, which is how load and store recognise rows that
// aren't theirs to handle here.
const TextFileChoice* textFileOfBox(const std::string& box)
{
    for (const TextFileChoice& c : kTextFiles)
        if (box == c.box)
            return &c;
    return nullptr;
}

std::string fileNamePart(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The first character (a whole UTF-8 sequence) of text.
std::string firstCharacter(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character. In the bytes C3 A9 3B, end moves from 1 to
    // 2 over A9 and stops at 3B, so both bytes of the first character are kept. Empty text gives
    // empty text.
    size_t end = text.empty() ? 0 : 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(0, end);
}

// ------------------------------------------------------------ the rules

// One enabling rule: the control is enabled (visibility: shown) while the
// condition holds over the controls as they stand and the settings.
struct EnablingRule
{
    ControlName control;
    bool visibility;
    // A plain function pointer can't capture anything, so a condition gets all it looks at as
    // arguments.
    bool (*holds)(const DialogControls&, const Settings&);
};

int proxyType(const DialogControls& c)
{
    // A choice with nothing selected has index -1 and is treated like entry 0, no proxy.
    return std::max(c.index(F::ProxyType), 0);
}

bool otherSeparator(const DialogControls& c, const Settings&)
{
    // Tied to the position of the sixth entry, counted from 0; rearranging the choice requires a
    // change here.
    return c.index(F::SepSelect) == 5;
}
bool proxyAllowed(const DialogControls&, const Settings& s)
{
    // Depends on the settings alone, so no click on a control changes it before the settings
    // themselves change.
    return (s.flags & F::kProxyFlag) != 0;
}
bool noMemberAbsences(const DialogControls& c, const Settings&)
{
    return c.checked(F::alwaysAddNoMemberAbs);
}
bool authentication(const DialogControls& c, const Settings&)
{
    return c.checked(F::SMTPUseAuthentication);
}
// HTTP, SOCKS4 and SOCKS5 name a server.
bool proxyServer(const DialogControls& c, const Settings&)
{
    return proxyType(c) >= 1 && proxyType(c) <= 3;
}
// HTTP and SOCKS5 log in; SOCKS4 does not.
bool proxyLogin(const DialogControls& c, const Settings&)
{
    // Type 2 passes proxyServer but not this: its server and port can be edited, its login and
    // password can't.
    return proxyType(c) == 1 || proxyType(c) == 3;
}
bool anyProxy(const DialogControls& c, const Settings&)
{
    return proxyType(c) != 0;
}
bool customTexts(const DialogControls& c, const Settings&)
{
    return c.checked(F::ReadCustomTexts);
}
bool updateCheck(const DialogControls& c, const Settings&)
{
    return c.checked(F::CheckForUpdates);
}
// A detected encoding leaves the translations' setting unused.
bool noDetection(const DialogControls& c, const Settings&)
{
    return !c.checked(F::DetectEncoding);
}
bool gameCount(const DialogControls& c, const Settings&)
{
    return c.checked(F::warnGameCount);
}
bool ownFont(const DialogControls& c, const Settings&)
{
    return !c.checked(F::DefaultPrinterSettings);
}
bool hintsAllowed(const DialogControls& c, const Settings&)
{
    return c.checked(F::allowHints);
}

// The conditions read checks and selected entries, never whether a control is enabled, so the
// order of the rules doesn't matter.
constexpr EnablingRule kRules[] = {
    { F::AuxSep, true, otherSeparator },
    { F::ProxyTab, true, proxyAllowed },
    { F::ANMACompleteOnly, false, noMemberAbsences },
    { F::SMTPLogin, false, authentication },
    { F::SMTPPassword, false, authentication },
    { F::ProxyServer, false, proxyServer },
    { F::ProxyPort, false, proxyServer },
    { F::ProxyLogin, false, proxyLogin },
    { F::ProxyPassword, false, proxyLogin },
    { F::ProxyFTP, false, anyProxy },
    { F::ProxySMTP, false, anyProxy },
    { F::ProxyHttp, false, anyProxy },
    { F::Custom, false, customTexts },
    { F::CustomBtn, false, customTexts },
    { F::CheckForUpdatesInterval, false, updateCheck },
    { F::EncLanguage, false, noDetection },
    { F::CheckFreeGames, false, gameCount },
    { F::Font, false, ownFont },
    { F::FontButton, false, ownFont },
    { F::AllowLabelHints, false, hintsAllowed },
};

} // namespace preferencesform

using namespace preferencesform;

PreferencesForm::PreferencesForm()
{
    declareRows(controls, rows());
    controls.add(RestDefaultBtn).text = "&Defaults";
    controls.add(ProxyTab);
    // The box holds only the file name, from which the path couldn't be recovered; the choose
    // button is the way to change it.
    for (const TextFileChoice& c : kTextFiles)
        controls[c.box].readOnly = true;
    controls[Font].readOnly = true;
    // load matches this limit by passing on only the first character of the stored separator.
    controls[AuxSep].maxLength = 1;
    for (ControlName secret : { SMTPPassword, ProxyPassword }) {
        controls[secret].masked = true;
        controls[secret].maxLength = kPasswordLength;
    }
}

// An empty tab name leaves the current tab as it was.
void PreferencesForm::init(const std::string& tab)
{
    if (!tab.empty())
        currentTab = tab;
    // Drops the result of an earlier showing.
    modalResult = ModalResult::None;
    load();
    // Has to follow load, since the conditions read the controls just filled.
    enableComponents();
}

void PreferencesForm::load()
{
    const Settings& s = *theSettings;
    // Copied before the rows are loaded, because the rule below takes the names to show from these
    // paths.
    for (const TextFileChoice& c : kTextFiles)
        this->*c.path = s.*c.setting;
    fontsize = s.fontSize;

    // The lists are emptied first, as load runs again after restoreDefaults and would otherwise
    // append every entry a second time.
    intervalItems().clear();
    // A negative number of days stands for a check at every startup.
    for (int days : Settings::updateIntervalDays)
        intervalItems().push_back(days < 0 ? txt(TXT_AT_EVERY_STARTUP) : formatText(txt(TXT_N_DAYS), days));
    scaleItems().clear();
    // The number follows the decimal separator in use: with a comma, 87.5 reads 87,5%.
    for (double percent : Settings::scaleSteps)
        scaleItems().push_back(generalNumberText(percent, formatSettings().decimalSeparator) + "%");
    for (const auto& r : rows())
        if (r.table)
            controls[r.name].items = *r.table;

    RowRules<DialogRow<Settings>> own;
    // Returning true marks the row as done here; false leaves it to the general loading.
    own.own = [this, &s](const DialogRow<Settings>& r) {
        if (const TextFileChoice* file = textFileOfBox(r.name)) {
            controls.setText(file->box, fileNamePart(this->*file->path));
            return true;
        }
        if (AllowLabelHints.view() == r.name) {
            // Label hints count only together with hints in general, so the box appears unchecked
            // when hints are off, whatever is stored for it.
            controls[AllowLabelHints].checked = s.allowLabelHints && s.allowHints;
            return true;
        }
        if (AuxSep.view() == r.name) {
            controls.setText(AuxSep, firstCharacter(s.auxsep));
            return true;
        }
        return false;
    };
    loadRowsWith<MemberAccess>(controls, rows(), s, own);
}

// Returns whether any setting changed. The texts are loaded again even if none did.
bool PreferencesForm::store()
{
    Settings& s = *theSettings;
    bool changed = false;
    RowRules<DialogRow<Settings>> own;
    own.own = [this, &s, &changed](const DialogRow<Settings>& r) {
        // Writes the value and remembers a difference, so that changed stays true once any field
        // has differed.
        auto take = [&changed](auto& field, const auto& value) { changed |= rowwalk::update(field, value); };
        if (const TextFileChoice* file = textFileOfBox(r.name)) {
            // The full path comes from the form, not the shortened name in the box.
            take(s.*file->setting, this->*file->path);
            return true;
        }
        // The row names only the font; its size has to be stored along with it from the form's
        // member.
        if (Font.view() == r.name) {
            take(s.fontName, controls.text(Font));
            take(s.fontSize, fontsize);
            return true;
        }
        if (AllowLabelHints.view() == r.name) {
            // With allowHints unchecked this stores false even if the label box itself is still
            // checked.
            take(s.allowLabelHints, controls.checked(AllowLabelHints) && controls.checked(allowHints));
            return true;
        }
        return false;
    };
    changed |= storeRowsWith<MemberAccess>(controls, rowsInStoringOrder(), s, own);

    // The new options reach the file layer, and the texts are read again
    // from the files now chosen.
    setFileOptionsFromSettings(s);
    // Each loader runs only if its target is set. Without a currentCompetition callback, the
    // language is loaded with no competition.
    if (textDispatcher)
        loadLanguage(*textDispatcher, s.language, s, currentCompetition ? currentCompetition() : nullptr);
    if (s.allowHints && hintDispatcher)
        loadHints(*hintDispatcher, s.hints, s);
    if (s.allowLabelHints && addLabelHints)
        addLabelHints();
    return changed;
}

// Evaluates every rule from the present state, so it can be repeated at any time and needs no
// knowledge of what was changed.
void PreferencesForm::enableComponents()
{
    for (const EnablingRule& r : kRules) {
        const bool on = r.holds(controls, *theSettings);
        if (r.visibility)
            controls.show(r.control, on);
        else
            controls.enable(r.control, on);
    }
}

void PreferencesForm::enableButtons()
{
    enableComponents();
}

void PreferencesForm::clicked(const std::string& name)
{
    if (name == FontButton) {
        // Works on copies, so that leaving the font dialog without a choice keeps both name and
        // size.
        std::string fontName = controls.text(Font);
        int size = fontsize;
        if (chooseFont && chooseFont(fontName, size)) {
            controls.setText(Font, fontName);
            fontsize = size;
        }
    } else if (name == RestDefaultBtn) {
        restoreDefaults();
    } else {
        // Any other button is tried against the text files; a name that matches none of them has
        // no effect there.
        chooseFile(name);
    }
    OkCancelForm::clicked(name);
}

void PreferencesForm::chooseFile(const std::string& button)
{
    for (const TextFileChoice& c : kTextFiles) {
        if (button != c.button)
            continue;
        // A reference, so that the assignment below reaches the form's member; the setting itself
        // changes only in store.
        std::string& path = this->*c.path;
        SaveDialogState state;
        state.filter = c.filter;
        state.defaultExt = c.defaultExt;
        // Of the files in the table, only the custom texts propose a real name while no path is
        // set.
        state.fileName = path.empty() ? c.proposed : path;
        state.initialDir = folders::dirName(path);
        // If the dialog is cancelled or none is provided, path and box stay as they are.
        if (openDialog && openDialog(state)) {
            path = state.fileName;
            controls.setText(c.box, fileNamePart(path));
        }
    }
}

void PreferencesForm::restoreDefaults()
{
    if (DialogForm->runYesNo(txt(TXT_ASK_RESTORE_DEFAULTS), Answer::No) != Answer::Yes)
        return;
    // Every setting, not only those of this window, and at once: a later
    // Cancel keeps the defaults.
    theSettings->initSettings();
    setFileOptionsFromSettings(*theSettings);
    // Also replaces the paths and font size kept in the form, which a later store would otherwise
    // write over the defaults.
    load();
    if (recentFilesChanged)
        recentFilesChanged();
}
