// The elements of the settings file's "Cfg" element: name, field, kind and
// the routines of the few elements that are not a plain value. The order is
// the file's order; the defaults are the fields' initial values in settings.h.
#include "foundation/settings.h"
#include "foundation/settingselements.h"
#include "foundation/simplecrypt.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

#include <algorithm>
#include <unordered_map>

namespace {

using S = Settings;
using K = SettingKind;
using Writer = void (*)(Settings&, XmlWriter&, const SettingsElement&);
using Reader = void (*)(Settings&, XmlReader&, const SettingsElement&);

// The builders from here to readOnly each make one table row. The overload or parameter type ties
// the setting kind to a matching member pointer, so a bool field passed to text does not compile.
// The pointer names a field of Settings without an object; textField and intField apply it to one
// later.
SettingsElement text(const char* n, std::string S::*m)
{
    return { n, K::Text, m };
}

// Same field type as text but a kind of its own, used in the table for the paths of outside
// programs and the icon file.
SettingsElement trimmedText(const char* n, std::string S::*m)
{
    return { n, K::Trimmed, m };
}

SettingsElement flag(const char* n, bool S::*m)
{
    return { n, K::Flag, m };
}

// Two overloads, chosen by the field's type: flushlim goes through this one, breaklogsize through
// the int64_t one below. Both give the same kind, so code that handles K::Integer has to look at
// which pointer type the field holds.
SettingsElement integer(const char* n, int S::*m)
{
    return { n, K::Integer, m };
}

SettingsElement integer(const char* n, int64_t S::*m)
{
    return { n, K::Integer, m };
}

// The fourth value is the number of hexadecimal digits. IconOptions passes 4, which fits its
// default 0x4041; debug and flags pass 8.
SettingsElement hex(const char* n, int S::*m, int digits)
{
    return { n, K::Hex, m, digits };
}

// A separate name and kind for 64-bit fields. The one row that uses it is LogConfig, whose default
// 51 is 33 in hexadecimal.
SettingsElement hex64(const char* n, int64_t S::*m, int digits)
{
    return { n, K::Hex64, m, digits };
}

// range is the number of valid values counted from 0, so the highest one is range - 1.
// CheckForUpdatesInterval passes 8 because updateIntervalDays has 8 entries, indexes 0 to 7;
// ScaleIndex passes 7 for the 7 entries of scaleSteps. When a value is added to such an array or
// list of meanings, the range in its row must grow with it.
SettingsElement choice(const char* n, int S::*m, int range)
{
    return { n, K::Choice, m, range };
}

SettingsElement date(const char* n, DateTime S::*m)
{
    return { n, K::Date, m };
}

// Used for auxsep under both its present name AuxSep and its older name SEP, so the two spellings
// are handled as the same kind.
SettingsElement quoted(const char* n, std::string S::*m)
{
    return { n, K::Quoted, m };
}

// For values that the run finds out itself or that are built in, such as osName, the folder names
// and updateUrl, as opposed to preferences the user sets.
SettingsElement skipped(const char* n, std::string S::*m)
{
    return { n, K::Skipped, m };
}

// Makes a row with no member pointer, for data that is not one plain field of Settings. Its
// routines must reach the data through the Settings object or the writer, since textField and
// intField would throw on the empty field.
SettingsElement element(const char* n, Writer w, Reader r)
{
    // std::monostate fills the field slot to say that this row has no member pointer.
    SettingsElement e { n, K::Element, std::monostate {} };
    e.write = w;
    e.read = r;
    return e;
}

// Adds routines to a row that keeps its kind and field. A null pointer means no special routine
// for that direction: DateFormatString has a writer of its own but a null reader, and its text
// field is what receives the value in inputDateFormat. Both pointers are overwritten, so a second
// call would drop the routines of the first.
SettingsElement with(SettingsElement e, Writer w, Reader r)
{
    e.write = w;
    e.read = r;
    return e;
}

// Marks a row for an older element name. Such a row shares its field with a current row, as SEP
// does with AuxSep; without the mark the same setting would have two rows to be written from.
SettingsElement readOnly(SettingsElement e)
{
    e.readOnly = true;
    return e;
}

// Gives the string field of s that the row points to, as a reference that can be read or assigned.
// Precondition: the row was made with a string member pointer; otherwise std::get throws
// std::bad_variant_access.
std::string& textField(Settings& s, const SettingsElement& e)
{
    return s.*std::get<std::string S::*>(e.field);
}

// The int counterpart of textField. It throws for rows with an int64_t field too, because that is
// a different pointer type, so routines using it cannot be attached to BreakLogSize or LogConfig.
int& intField(Settings& s, const SettingsElement& e)
{
    return s.*std::get<int S::*>(e.field);
}

// --- routines of the elements that are not a plain value

void writeFileName(Settings&, XmlWriter& x, const SettingsElement& e)
{
    // The name comes from the writer, not from Settings. The row has neither a field nor a reader,
    // so the value is information for whoever opens the file.
    x.writetag(e.name, x.filename);
}

// Written in the format of this run, read into inputDateFormat so that the
// dates further down are read in the format they were written in.
void writeDateFormat(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    x.writetag(e.name, s.settingsDateFormat());
}

// A language given on the command line wins over the file.
void readLanguageFile(Settings& s, XmlReader& x, const SettingsElement& e)
{
    // Serves the language, hints and tips rows alike. The element is read in either case and only
    // the assignment depends on defaultLangSet, so one option on the command line holds back all
    // three names.
    std::string v;
    x.getTag(v);
    if (!s.defaultLangSet)
        textField(s, e) = v;
}

// Passwords are stored scrambled with the key setting, never in clear.
void writeScrambled(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    x.writetag(e.name, SimpleCrypt::encode(textField(s, e), s.simpleCryptKey));
}

// The reverse of writeScrambled, and it must use the same key: changing simpleCryptKey would make
// passwords in existing settings files decode to something else. The older ProxyPswrd row does not
// come through here, as its value is plain text.
void readScrambled(Settings& s, XmlReader& x, const SettingsElement& e)
{
    std::string v;
    x.getTag(v);
    textField(s, e) = SimpleCrypt::decode(v, s.simpleCryptKey);
}

// Raises negative numbers to 0: a stored -5 becomes 0, while 200 stays 200. v starts at 0, so that
// is also the result if getIntTag leaves it unchanged.
void readNotNegative(Settings& s, XmlReader& x, const SettingsElement& e)
{
    int v = 0;
    x.getIntTag(v);
    intField(s, e) = std::max(v, 0);
}

// The don't-warn-again states are stored together as one string in a single element; readChecks
// hands the same string back to warnchecks.
void writeChecks(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    x.writetag(e.name, s.warnchecks.writeToString());
}

void readChecks(Settings& s, XmlReader& x, const SettingsElement&)
{
    std::string v;
    x.getTag(v);
    s.warnchecks.readFromString(v);
}

// Writes one element per file, all under the same name and in list order, most recent first. An
// empty list writes nothing.
void writeRecent(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    // A negative maxRecentLength is raised to 0 before the cast; as size_t, -1 would become a huge
    // number and the limit would vanish. With 8 names and a limit of 5, n is 5 and the three
    // oldest names are left out.
    const size_t n = std::min(s.Recent.size(), size_t(std::max(s.maxRecentLength, 0)));
    for (size_t i = 0; i < n; i++)
        x.writetag(e.name, s.Recent[i]);
}

// Called once for each RecentComp element, so the list is built up name by name. It uses
// checkAddToRecent, the variant meant for reading the file, and not addToRecent, which is for a
// file just opened or saved.
void readRecent(Settings& s, XmlReader& x, const SettingsElement&)
{
    std::string v;
    x.getTag(v);
    s.checkAddToRecent(v);
}

// globalSelect, like genderSymbols below, is a member of imp, and a pointer to a member of
// Settings cannot name it. That is why these plain values need routines instead of a flag or text
// row.
void writeGlobalSelect(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    x.writeBoolTag(e.name, s.imp.globalSelect);
}

void readGlobalSelect(Settings& s, XmlReader& x, const SettingsElement&)
{
    x.getBoolTag(s.imp.globalSelect);
}

void writeGenderSymbols(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    x.writetag(e.name, s.imp.genderSymbols);
}

void readGenderSymbols(Settings& s, XmlReader& x, const SettingsElement&)
{
    x.getTag(s.imp.genderSymbols);
}

// Passes the whole job to imp, without the row's name: the tags are chosen there. The name Import
// in the table leads the reader to readImport.
void writeImports(Settings& s, XmlWriter& x, const SettingsElement&)
{
    s.imp.writeImports(x);
}

void readImport(Settings& s, XmlReader& x, const SettingsElement&)
{
    s.imp.readImport(x);
}

// With saveWindowSize off the four window elements are left out, so the next start finds no
// position in the file and setMainPos stays false.
void writeWindow(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    if (s.saveWindowSize)
        x.writeIntTag(e.name, intField(s, e));
}

// Each of the four window rows uses this, and one of them is enough to set setMainPos. The reader
// does not look at saveWindowSize; the presence of the element decides.
void readWindow(Settings& s, XmlReader& x, const SettingsElement& e)
{
    x.getIntTag(intField(s, e));
    s.setMainPos = true;
}

// To add a setting, give it a field with its default in settings.h and a row here. Position
// matters when one value depends on another: DateFormatString has to stay ahead of
// LastUpdateCheck, and MaxRecentLength stands before the RecentComp elements it limits. The string
// names are the file format, so renaming one loses the value in existing files unless the old name
// is kept as a readOnly row at the end.
std::vector<SettingsElement> makeElements()
{
    return {
        // system information
        skipped("OSName", &S::osName),
        element("FileName", writeFileName, nullptr),
        with(text("DateFormatString", &S::inputDateFormat), writeDateFormat, nullptr),
        skipped("AppDataDir", &S::appDataDir),
        skipped("LclAppDataDir", &S::lclAppDataDir),
        skipped("CmnAppDataDir", &S::cmnAppDataDir),
        skipped("PersDataDir", &S::persDataDir),
        // language and data files
        with(text("LanguageFile", &S::language), nullptr, readLanguageFile),
        with(text("HintsFile", &S::hints), nullptr, readLanguageFile),
        with(text("TipsFile", &S::tipsfile), nullptr, readLanguageFile),
        flag("ReadCustomTexts", &S::readCustomTexts),
        text("CustomTexts", &S::customTexts),
        text("AuxCodes", &S::auxCodes),
        text("Resources", &S::resources),
        text("ISO639Code", &S::iso639code),
        text("ISOEncoding", &S::isoEncoding),
        skipped("HelpFile", &S::helpFile),
        skipped("Ratings", &S::ratingdata),
        text("Countries", &S::countrydata),
        skipped("Languages", &S::languagedata),
        skipped("Barcodes", &S::barcodedata),
        text("Defaults", &S::defaultdata),
        skipped("LogFile", &S::logfile),
        skipped("TmpFile", &S::tmpfile),
        // outside programs and icons
        trimmedText("JavaPath", &S::javapath),
        trimmedText("OpenSSLPath", &S::openSSLPath),
        trimmedText("JaVaFo1", &S::javafo1),
        trimmedText("JaVaFo2", &S::javafo2),
        trimmedText("BBPPairings", &S::bbpPairings),
        trimmedText("IconFile", &S::iconfile),
        hex("IconOptions", &S::IconOptions, 4),
        // run state, log and debugging
        flag("Running", &S::running),
        hex64("LogConfig", &S::logConfig, 8),
        integer("BreakLogSize", &S::breaklogsize),
        flag("LogLineNumbers", &S::logLineNumbers),
        hex("JaVaFoOptions", &S::JaVaFoOptions, 4),
        hex("DeleteJaVaFoFiles", &S::deleteJaVaFoFiles, 4),
        integer("FlushLim", &S::flushlim),
        flag("FullRatingLog", &S::fullRatingLog),
        flag("WindowGhosting", &S::windowGhosting),
        flag("ModalProgressForm", &S::modalProgressForm),
        flag("RecoverWarning", &S::showRecoverWarning),
        flag("ShowDebugTab", &S::showDebugTab),
        hex("Debug", &S::debug, 8),
        hex("Flags", &S::flags, 8),
        flag("TalvikLogo", &S::showTalviklogo),
        // mail
        text("SMTPServer", &S::smtpServer),
        integer("SMTPPort", &S::smtpPort),
        text("SMTPSender", &S::smtpSender),
        text("SMTPLogin", &S::smtpLogin),
        with(text("SMTPPswrd", &S::smtpPassword), writeScrambled, readScrambled),
        flag("SMTPAuthenticate", &S::smtpAuthenticate),
        choice("SMTPConnectionType", &S::smtpConnectionType, 3),
        flag("CCFrom", &S::ccfrom),
        flag("CCOrg", &S::ccorg),
        flag("UseBCC", &S::usebcc),
        flag("IncludePrivateData", &S::inclPrivateData),
        // proxy; the password is stored scrambled under a name of its own, so
        // that the plain "ProxyPswrd" of older files is still recognised
        choice("ProxyType", &S::proxyType, 4),
        text("ProxyServer", &S::proxyServer),
        integer("ProxyPort", &S::proxyPort),
        text("ProxyLogin", &S::proxyLogin),
        with(text("ProxyPswrdScrambled", &S::proxyPassword), writeScrambled, readScrambled),
        flag("ProxyFTP", &S::proxyFTP),
        flag("ProxySMTP", &S::proxySMTP),
        flag("ProxyHTTP", &S::proxyHTTP),
        // folders, web site and updates
        text("OvdDataDirectory", &S::OvdDataDirectory),
        text("WebsiteDirectory", &S::webSiteDirectory),
        flag("CloseWebFormWhenFinished", &S::closeWebFormWhenFinished),
        integer("EMailChunkSize", &S::emailChunkSize),
        flag("CheckForUpdates", &S::checkForUpdates),
        choice("CheckForUpdatesInterval", &S::checkForUpdatesInterval, 8),
        flag("CheckForBeta", &S::checkForBeta),
        flag("ScaleHighDPI", &S::scaleHighDpi),
        choice("ScaleIndex", &S::scaleIndex, 7),
        flag("FixHighDPI", &S::fixHighDpi),
        date("LastUpdateCheck", &S::lastUpdateCheck),
        skipped("UpdateURL", &S::updateUrl),
        skipped("UpdateSite", &S::updatesite),
        // printing and plain-text output
        flag("DefaultPrinterSettings", &S::defaultPrinterSettings),
        text("Font", &S::fontName),
        integer("FontSize", &S::fontSize),
        integer("PrinterCharSet", &S::PrinterCharSet),
        choice("SepCd", &S::sepcd, 6),
        quoted("AuxSep", &S::auxsep),
        integer("LineSpace", &S::lineSpace),
        flag("BlackAndWhite", &S::blackandwhite),
        flag("OptimizeCsvForExcel", &S::optimizeCsvForExcel),
        // saving, searching and encodings
        flag("CreateBck", &S::createBck),
        flag("CreateSAB", &S::createOab),
        flag("NormalizedSearch", &S::normalizedSearch),
        flag("DetectEncoding", &S::detectEncoding),
        integer("DetectEncodingTestSize", &S::detectEncodingTestSize),
        choice("EncTournament", &S::encTournament, 6),
        choice("EncWebsite", &S::encWebsite, 6),
        choice("EncReport", &S::encReport, 6),
        choice("EncLanguage", &S::encLanguage, 6),
        choice("EncPGN", &S::encPGN, 6),
        choice("EncImpExp", &S::encImpExp, 6),
        choice("EncResRep", &S::encResRep, 6),
        choice("EncPicture", &S::encPicture, 4),
        choice("EncClass", &S::fileImpClass, 2),
        flag("KeepUnicodeChars", &S::keepUnicodeChars),
        text("FedCodePrio", &S::fedCodePrio),
        // behaviour and warnings
        flag("CheckRanking", &S::checkRanking),
        flag("ReportLimits", &S::reportLimits),
        flag("AllowRoundExpansion", &S::allowRoundExpansion),
        flag("AllowExtraTools", &S::allowExtraTools),
        flag("AutoHotkey", &S::autoHotkey),
        flag("AskOnFloppyClick", &S::askOnFloppyClick),
        flag("AlwaysConfirmQuit", &S::alwaysConfirmQuit),
        flag("ReadMostRecent", &S::readMostRecent),
        flag("ConfirmBarcodeScan", &S::confirmBarCodeScan),
        flag("ViewReports", &S::viewReports),
        text("Viewer", &S::viewer),
        flag("ExpertMode", &S::expertMode),
        flag("WarnRemPlayer", &S::warnRemPlayer),
        flag("WarnRemGame", &S::warnRemGame),
        flag("WarnGameCount", &S::warnGameCount),
        flag("CheckFreeGames", &S::checkFreeGames),
        // simulation defaults
        text("SimulCountry", &S::simulCountry),
        text("SimulCity", &S::simulCity),
        text("SimulTournament", &S::simulTournament),
        text("SimulSite", &S::simulSite),
        // display and reports
        flag("DescriptiveNames", &S::descriptiveNames),
        integer("TRFVersion", &S::trfVersion),
        flag("ShowTruePerc", &S::showTruePerc),
        flag("GridLines", &S::gridLines),
        flag("DiagramGridLines", &S::diagramGridLines),
        flag("ShowTips", &S::showTips),
        flag("AutoMoveDown", &S::autoMoveDown),
        integer("TipIndex", &S::tipindex),
        integer("AxisWidth", &S::axisWidth),
        integer("GraphWidth", &S::graphWidth),
        integer("GridWidth", &S::gridWidth),
        flag("SaveWindowSize", &S::saveWindowSize),
        flag("SaveColumnWidths", &S::saveColumnWidths),
        flag("AddAbsSchemaLoc", &S::addAbsSchemaLoc),
        flag("AlwaysAddNoMemAbs", &S::alwaysAddNoMemberAbs),
        flag("ANMACompleteOnly", &S::ANMACompleteOnly),
        flag("AllowHints", &S::allowHints),
        flag("AllowLabelHints", &S::allowLabelHints),
        integer("HintDelay", &S::hintDelay),
        integer("HintTime", &S::hintTime),
        with(integer("PChkLim", &S::pchklim), nullptr, readNotNegative),
        flag("DashedAbsences", &S::dashedAbsences),
        flag("MMAllowDups", &S::mmAllowDups),
        integer("MMAvCol", &S::mmAvCol),
        integer("MMMxCol", &S::mmMxCol),
        integer("MMMxTurn", &S::mmMxTurn),
        // XML and lists
        flag("CompressByDefault", &S::compressByDefault),
        flag("StructuredXML", &S::structuredXml),
        flag("WriteCompactTags", &S::writeCompactTags),
        flag("UppercaseElements", &S::upperCaseElements),
        integer("TagLim", &S::taglim),
        element("Checks", writeChecks, readChecks),
        integer("MaxRecentLength", &S::maxRecentLength),
        element("RecentComp", writeRecent, readRecent),
        element("GlobalSelect", writeGlobalSelect, readGlobalSelect),
        element("ImportGenderSymbols", writeGenderSymbols, readGenderSymbols),
        element("Import", writeImports, readImport),
        flag("OneCompOpen", &S::oneCompOpen),
        choice("FIDEDateSep", &S::fideDateSep, 3),
        choice("ReportNameFormat", &S::reportNameFormat, 3),
        with(integer("WindowLeft", &S::mainLeft), writeWindow, readWindow),
        with(integer("WindowTop", &S::mainTop), writeWindow, readWindow),
        with(integer("WindowWidth", &S::mainWidth), writeWindow, readWindow),
        with(integer("WindowHeight", &S::mainHeight), writeWindow, readWindow),
        // older names, read only
        readOnly(quoted("SEP", &S::auxsep)),
        readOnly(text("ProxyPswrd", &S::proxyPassword)),
    };
}

// Changes only the letters A to Z and leaves other bytes alone, whatever the locale, so UTF-8 text
// is not damaged. "SMTPPort" becomes "smtpport".
std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

} // namespace

// The table is built at the first call and then kept, unchanged, until the program ends, so
// references and pointers to its rows stay valid. Building it on demand also makes it usable while
// other static objects are being initialised.
const std::vector<SettingsElement>& settingsElements()
{
    static const std::vector<SettingsElement> elements = makeElements();
    return elements;
}

// Finds a row by element name without regard to the case of A to Z, and returns null for an
// unknown name, which the caller must check. Older names are found as well: "sep" gives the
// readOnly row of SEP.
const SettingsElement* findSettingsElement(const std::string& name)
{
    // The index is filled once, at the first lookup, and maps each lower-case name to its position
    // in the table.
    static const std::unordered_map<std::string, size_t> byName = [] {
        std::unordered_map<std::string, size_t> m;
        const auto& all = settingsElements();
        // emplace keeps the entry already there, so if two names differed only in case, the
        // earlier row would win and the later one could not be found.
        for (size_t i = 0; i < all.size(); i++)
            m.emplace(lowered(all[i].name), i);
        return m;
    }();
    auto it = byName.find(lowered(name));
    return it == byName.end() ? nullptr : &settingsElements()[it->second];
}
