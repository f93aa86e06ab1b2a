/*
 * Builds, once each, the fixed tables that the preferences window works from. One list holds the
 * rows of the tabs in display order, each tying a control and its label to a member of Settings or
 * to none; a second names the controls in the order their values are stored. The private lookup
 * joins the two by control name, so a control that holds a setting has to appear in both. The
 * tables are function-local statics, made on the first call and then handed out by reference. The
 * interval and scale lists can still be changed after that, while the tables are const.
 */
#include "dialogs/preferencesform.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"

#include <algorithm>
#include <stdexcept>

namespace preferencerows {

// The encoding lists' entries, by the settings' encoding indexes 0 to 5.
const std::vector<std::string>& encodingNames()
{
    // Being local to the function, the list is built on the first call, so a table in another
    // source file can use it during its own start-up without depending on the order in which files
    // are initialised.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // Both ends are included, and an entry's position has to equal its encoding index. Leaving
        // one out or sorting the names would shift the later entries, and a stored index would
        // then stand for a different encoding.
        for (int i = encAscii; i <= encUtf16BE; ++i)
            v.push_back(encodingDisplayName(i));
        return v;
    }();
    return names;
}

} // namespace preferencerows

// The update intervals and the scale steps follow the catalogue's texts and
// the decimal separator: PreferencesForm::init fills them anew each time.
std::vector<std::string>& PreferencesForm::intervalItems()
{
    // Each call returns this same vector, so what one caller fills in is seen by the others. It
    // starts out empty, and rows() passes it to the CheckForUpdatesInterval row whether or not it
    // has been filled by then.
    static std::vector<std::string> items;
    return items;
}

// Works like intervalItems, with the ScaleIndex row as its user. A stored scale is an index into
// this list, so a refill may change the wording of the entries but has to keep their order.
std::vector<std::string>& PreferencesForm::scaleItems()
{
    static std::vector<std::string> items;
    return items;
}

// The rows are split over two statics, joined at the end, because the encoding rows need a small
// helper to build them. The order of the entries is the order on screen, so moving a row here
// moves its control but leaves the storing order as it is.
const std::vector<DialogRow<Settings>>& PreferencesForm::rows()
{
    using S = Settings;
    using F = PreferencesForm;
    using namespace dialogrows;
    // Marks a row without a bound member of Settings. The choose buttons have nothing to store;
    // the boxes for the language, hints, tips and custom texts do, but the form looks after their
    // values, as it holds the full paths itself.
    const auto none = std::monostate {};
    // Covers the tabs Language to Save. A row wrapped in beside accompanies the row directly
    // before it, so such a pair has to be moved together. The numbers closing a whole row are its
    // lowest and highest value and its default: LineSpace takes 0 to 65535 and falls back to 12.
    static const std::vector<DialogRow<S>> table = {
        field<S>("Language", F::Language, "Language:", none),
        beside(field<S>("Language", F::LanguageButton, "Choose Language", none)),
        field<S>("Language", F::Hint, "Hints:", none),
        beside(field<S>("Language", F::HintsBtn, "Choose hints", none)),
        field<S>("Language", F::Tip, "Tips:", none),
        beside(field<S>("Language", F::TipsBtn, "Choose tips", none)),
        field<S>("Language", F::ReadCustomTexts, "Use custom texts", &S::readCustomTexts),
        field<S>("Language", F::Custom, "Custom texts:", none),
        beside(field<S>("Language", F::CustomBtn, "Choose custom texts", none)),

        field<S>("Printing", F::DefaultPrinterSettings, "Use default font", &S::defaultPrinterSettings),
        field<S>("Printing", F::Font, "Font:", &S::fontName),
        beside(field<S>("Printing", F::FontButton, "Choose Font", none)),
        choice<S>("Printing", F::SepSelect, "Column separator:", &S::sepcd, TXT_SEPARATOR),
        beside(field<S>("Printing", F::AuxSep, "", &S::auxsep)),
        whole<S>("Printing", F::LineSpace, "Line Space:", &S::lineSpace, 0, 65535, 12),
        field<S>("Printing", F::blackAndWhite, "Force black and white", &S::blackandwhite),

        field<S>("Display", F::Gridlines, "Gridlines", &S::gridLines),
        field<S>("Display", F::ShowTruePerc, "Show true percentages", &S::showTruePerc),
        field<S>("Display", F::allowHints, "Allow hints", &S::allowHints),
        field<S>("Display", F::AllowLabelHints, "Allow label hints", &S::allowLabelHints),
        field<S>("Display", F::ViewReports, "View reports after report generation", &S::viewReports),
        choice<S>("Display", F::ScaleIndex, "Scale:", &S::scaleIndex, scaleItems()),
        field<S>("Display", F::ScaleHighDPI, "Correct scale for High DPI", &S::scaleHighDpi),

        field<S>("Save", F::CreateBackups, "Create backup files", &S::createBck),
        field<S>("Save", F::AskOnFloppyClick, "Ask filename on floppy click", &S::askOnFloppyClick),
        field<S>("Save", F::alwaysConfirmQuit, "Always comfirm quit", &S::alwaysConfirmQuit),
        field<S>("Save", F::saveWindowSize, "Save window size", &S::saveWindowSize),
        field<S>("Save", F::readMostRecent, "Read most recent competition at startup", &S::readMostRecent),
        field<S>("Save", F::CreateOab, "Automatic backup before pairing", &S::createOab),
        field<S>("Save", F::saveColumnWidths, "Save column widths", &S::saveColumnWidths),
        field<S>("Save", F::OneCompOpen, "Allow only one competition open at a time", &S::oneCompOpen),
        field<S>("Save", F::upperCaseElements, "Write uppercase XML elements", &S::upperCaseElements),
    };
    // Covers the tabs Encoding to Various. The proxy rows are part of the table whatever the
    // settings' flags say; the flag decides about showing the tab, not about the rows existing.
    static const std::vector<DialogRow<S>> rest = [] {
        // Gives the encoding choices their common list of names and the group heading "Encoding
        // of". FileImpClass and DetectEncoding are built without it and so stay outside that
        // group.
        const auto encoding = [](ControlName n, const char* label, int S::*f) {
            DialogRow<S> r = choice<S>("Encoding", n, label, f, preferencerows::encodingNames());
            r.group = "Encoding of";
            return r;
        };
        // The page row gives the tab named "EMail" the caption "E-mail", and stands before the
        // first field of that tab. It belongs to no control, so storingOrder has no entry for it.
        return std::vector<DialogRow<S>> {
            encoding(F::EncTournament, "Tournament files:", &S::encTournament),
            encoding(F::EncWebSite, "Web site:", &S::encWebsite),
            encoding(F::EncReport, "Reports:", &S::encReport),
            encoding(F::EncLanguage, "Translations:", &S::encLanguage),
            encoding(F::EncImpExp, "Import/Export:", &S::encImpExp),
            encoding(F::EncPGN, "PGN:", &S::encPGN),
            encoding(F::encResRep, "Result report/TRF:", &S::encResRep),
            choice<S>("Encoding", F::FileImpClass, "Implementation:", &S::fileImpClass, fileImpClassNames()),
            field<S>("Encoding", F::DetectEncoding, "Detect encoding", &S::detectEncoding),

            page<S>("EMail", "E-mail"),
            field<S>("EMail", F::SMTPServer, "SMTP Server:", &S::smtpServer),
            whole<S>("EMail", F::SmtpPort, "Port:", &S::smtpPort, 0, 65535, 25),
            choice<S>("EMail", F::ConnectionType, "Connection type:", &S::smtpConnectionType, TXT_MAILSEC),
            field<S>("EMail", F::SMTPUseAuthentication, "Use authentication", &S::smtpAuthenticate),
            field<S>("EMail", F::SMTPLogin, "Login:", &S::smtpLogin),
            field<S>("EMail", F::SMTPPassword, "Password:", &S::smtpPassword),
            field<S>("EMail", F::SmtpSender, "E-mail of sender:", &S::smtpSender),
            field<S>("EMail", F::CCFrom, "CC sender", &S::ccfrom),
            field<S>("EMail", F::CCOrg, "CC organization", &S::ccorg),
            field<S>("EMail", F::UseBCC, "Use BCC", &S::usebcc),
            field<S>("EMail", F::InclPrivateData, "Allow confidential data", &S::inclPrivateData),
            whole<S>("EMail", F::eMailChunkSize, "Chunk size:", &S::emailChunkSize, 0, 4095, 0),

            choice<S>("Proxy", F::ProxyType, "Proxy type:", &S::proxyType, TXT_PROXY),
            field<S>("Proxy", F::ProxyServer, "Proxy server:", &S::proxyServer),
            whole<S>("Proxy", F::ProxyPort, "Port:", &S::proxyPort, 0, 65535, 0),
            field<S>("Proxy", F::ProxyLogin, "Login:", &S::proxyLogin),
            field<S>("Proxy", F::ProxyPassword, "Password:", &S::proxyPassword),
            field<S>("Proxy", F::ProxyFTP, "Proxy for FTP connections", &S::proxyFTP),
            field<S>("Proxy", F::ProxySMTP, "Proxy for SMTP connections", &S::proxySMTP),
            field<S>("Proxy", F::ProxyHttp, "Proxy for HTTP connections", &S::proxyHTTP),

            field<S>("Updates", F::CheckForUpdates, "Automatically check for updates", &S::checkForUpdates),
            beside(choice<S>("Updates", F::CheckForUpdatesInterval, "", &S::checkForUpdatesInterval, intervalItems())),
            field<S>("Updates", F::CheckForBeta, "Also check for development versions.", &S::checkForBeta),

            field<S>("Warnings", F::warnRemGame, "Warn before deleting a game/absence", &S::warnRemGame),
            field<S>("Warnings", F::warnGameCount, "Warn if a player appears too often", &S::warnGameCount),
            field<S>("Warnings", F::CheckFreeGames, "Check free games", &S::checkFreeGames),
            field<S>("Warnings", F::warnRemPlayer, "Warn before deleting a player", &S::warnRemPlayer),

            field<S>("Various", F::alwaysAddNoMemberAbs, "Always add \"no member\" absences for new members",
                &S::alwaysAddNoMemberAbs),
            field<S>("Various", F::ANMACompleteOnly, "Only to completed rounds", &S::ANMACompleteOnly),
            field<S>("Various", F::CheckRanking, "Check ranking", &S::checkRanking),
            field<S>("Various", F::AutoMoveDown, "Auto move down", &S::autoMoveDown),
            field<S>("Various", F::ConfirmBarcodeScan, "Audio confirm successful barcode scan", &S::confirmBarCodeScan),
            field<S>("Various", F::DescriptiveNames, "Verbose report names", &S::descriptiveNames),
            field<S>("Various", F::ExpertMode, "Enable expert mode", &S::expertMode),
        };
    }();
    // Both parts are complete by now, since local statics are initialised in the order in which
    // control reaches them. The rows are copied into one vector so that callers can walk all the
    // tabs in a single pass.
    static const std::vector<DialogRow<S>> all = [] {
        std::vector<DialogRow<S>> v = table;
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return all;
}

// Differs from the order on screen: CheckForBeta, for example, is stored before
// CheckForUpdatesInterval although it stands after it on the tab, and the scale follows the update
// settings. Buttons are absent because they hold no value.
const std::vector<ControlName>& PreferencesForm::storingOrder()
{
    using F = PreferencesForm;
    // A new control with a setting needs an entry here as well as a row. Without the entry it
    // would be shown but left out of the storing rows; with an entry but no row, building those
    // rows throws.
    static const std::vector<ControlName> order = {
        F::DefaultPrinterSettings,
        F::Font, // the font's size with its name
        F::Language,
        F::Hint,
        F::Tip,
        F::Custom,
        F::ReadCustomTexts, //
        F::SepSelect,
        F::AuxSep,
        F::LineSpace,
        // the check boxes stored on their own come later
        F::blackAndWhite,
        F::Gridlines,
        F::ShowTruePerc,
        F::allowHints,
        F::AllowLabelHints,
        F::ViewReports,
        F::CreateBackups,
        F::AskOnFloppyClick,
        F::alwaysConfirmQuit,
        F::saveWindowSize,
        F::readMostRecent,
        F::CreateOab,
        F::saveColumnWidths,
        F::OneCompOpen,
        F::upperCaseElements,
        F::SMTPUseAuthentication,
        F::CCFrom,
        F::CCOrg,
        F::UseBCC,
        F::InclPrivateData,
        F::alwaysAddNoMemberAbs,
        F::ANMACompleteOnly,
        F::CheckRanking,
        F::AutoMoveDown,
        F::ConfirmBarcodeScan,
        F::DescriptiveNames, //
        F::ConnectionType, //
        F::EncTournament,
        F::EncWebSite,
        F::EncReport,
        F::EncLanguage,
        F::EncImpExp,
        F::EncPGN,
        F::encResRep,
        F::DetectEncoding,
        F::FileImpClass, //
        F::SMTPServer,
        F::SmtpPort,
        F::SmtpSender,
        F::SMTPLogin,
        F::SMTPPassword,
        F::eMailChunkSize, //
        F::ProxyType,
        F::ProxyServer,
        F::ProxyPort,
        F::ProxyLogin,
        F::ProxyPassword,
        F::ProxyFTP,
        F::ProxySMTP,
        F::ProxyHttp, //
        F::CheckForUpdates,
        F::CheckForBeta,
        F::CheckForUpdatesInterval, //
        F::ScaleIndex,
        F::ScaleHighDPI, //
        F::ExpertMode,
        F::warnRemGame,
        F::warnGameCount,
        F::CheckFreeGames,
        F::warnRemPlayer,
    };
    return order;
}

// Turns the names of storingOrder into full rows by looking each one up in rows(). The search is
// linear, but it runs only while the list is first built. Rows without a bound setting, such as
// Language, are included too.
const std::vector<DialogRow<Settings>>& PreferencesForm::rowsInStoringOrder()
{
    static const std::vector<DialogRow<Settings>> ordered = [] {
        std::vector<DialogRow<Settings>> v;
        for (ControlName name : storingOrder()) {
            const auto& all = rows();
            // The first row with a matching name wins, so control names have to be unique across
            // all tabs, not just within one.
            const auto it = std::find_if(all.begin(), all.end(), [&](const auto& r) { return name.view() == r.name; });
            // Stops on a mismatch between the two lists instead of silently dropping a setting. An
            // exception leaves the static uninitialised, so the next call tries again and throws
            // again.
            if (it == all.end())
                throw std::logic_error(std::string("no row for control ") + name.text);
            v.push_back(*it);
        }
        return v;
    }();
    return ordered;
}
