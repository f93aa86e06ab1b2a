// The settings file "Ovrando.set": the program's XML dialect with the common
// header, root "OvrandoCfg" and one "Cfg" element holding the elements of the
// table in settings_tables.cpp.
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/settingselements.h"
#include "foundation/settingsfileoptions.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "platform/folders.h"

#include <cstdio>

namespace {

// Logging is optional: while theLogFile is null the line is dropped, so the routines below can
// report without asking first.
void logLine(const std::string& text)
{
    if (theLogFile)
        theLogFile->log(LOG_GENERAL, text);
}

// Writing the settings happens at start and at the end, where no caller could
// do better than tell the user.
void reportWriteError(const FileError& e)
{
    logLine(e.what());
    DialogForm->runError(e.what());
}

} // namespace

// The entry's kind and the type its field points to must agree: std::get throws
// std::bad_variant_access on a mismatch, and the handlers in readCfg and close catch FileError
// only.
void writeSettingsElement(Settings& s, XmlWriter& x, const SettingsElement& e)
{
    const SettingField& f = e.field;
    switch (e.kind) {
    case SettingKind::Text:
    case SettingKind::Trimmed:
    case SettingKind::Skipped:
        // get_if gives null for an entry without a string field, and then nothing is written;
        // std::get would throw here.
        if (auto m = std::get_if<std::string Settings::*>(&f))
            x.writetag(e.name, s.**m);
        break;
    case SettingKind::Flag:
        x.writeBoolTag(e.name, s.*std::get<bool Settings::*>(f));
        break;
    // One kind serves both widths: a field that is not an int must be an int64_t, since the else
    // branch accepts nothing else.
    case SettingKind::Integer:
        if (auto m = std::get_if<int Settings::*>(&f))
            x.writeIntTag(e.name, s.**m);
        else
            x.writeInt64Tag(e.name, s.*std::get<int64_t Settings::*>(f));
        break;
    case SettingKind::Hex:
        x.writeHexTag(e.name, s.*std::get<int Settings::*>(f), e.param);
        break;
    case SettingKind::Hex64:
        x.writeHex64Tag(e.name, s.*std::get<int64_t Settings::*>(f), e.param);
        break;
    case SettingKind::Choice:
        x.writeEnumTag(e.name, s.*std::get<int Settings::*>(f), e.param);
        break;
    case SettingKind::Date:
        x.writeDateTag(e.name, s.*std::get<DateTime Settings::*>(f), s.settingsDateFormat());
        break;
    case SettingKind::Quoted:
        x.writeStringTag(e.name, s.*std::get<std::string Settings::*>(f));
        break;
    // There is no general form to write, so such an entry needs its own write routine; without one
    // it leaves no element in the file.
    case SettingKind::Element:
        break;
    }
}

// Values go straight into the fields of s, so those read before a later error stay. The same
// agreement of kind and field is needed as in writing.
void readSettingsElement(Settings& s, XmlReader& x, const SettingsElement& e)
{
    const SettingField& f = e.field;
    switch (e.kind) {
    case SettingKind::Text:
        x.getTag(s.*std::get<std::string Settings::*>(f));
        break;
    case SettingKind::Trimmed: {
        std::string& v = s.*std::get<std::string Settings::*>(f);
        x.getTag(v);
        v = trimmed(v);
        break;
    }
    case SettingKind::Flag:
        x.getBoolTag(s.*std::get<bool Settings::*>(f));
        break;
    case SettingKind::Integer:
        if (auto m = std::get_if<int Settings::*>(&f))
            x.getIntTag(s.**m);
        else
            x.getInt64Tag(s.*std::get<int64_t Settings::*>(f));
        break;
    case SettingKind::Hex:
        x.getHexTag(s.*std::get<int Settings::*>(f));
        break;
    case SettingKind::Hex64:
        x.getHex64Tag(s.*std::get<int64_t Settings::*>(f));
        break;
    case SettingKind::Choice:
        x.getEnumTag(s.*std::get<int Settings::*>(f), e.param);
        break;
    case SettingKind::Date:
        x.getDateTag(s.*std::get<DateTime Settings::*>(f), s.inputDateFormat);
        break;
    case SettingKind::Quoted:
        x.getStringTag(s.*std::get<std::string Settings::*>(f));
        break;
    // An Element entry gets here when the table gives it no read routine; passing over its content
    // lets readSettings go on with the next element.
    case SettingKind::Skipped:
    case SettingKind::Element:
        x.skipUntil(x.scanval, false); // known, for information only
        break;
    }
}

// Takes the system's short date format and turns each separator character in it into the current
// date separator: "dd/mm/yyyy" with the separator '.' gives "dd.mm.yyyy".
std::string Settings::settingsDateFormat() const
{
    const FormatSettings& fs = formatSettings();
    std::string format = fs.shortDateFormat;
    for (char& c : format)
        if (c == ',' || c == '-' || c == '.' || c == '/' || c == ':' || c == '|')
            c = fs.dateSeparator;
    return format;
}

void Settings::writeSettings(XmlWriter& x)
{
    x.writetagstart("Cfg");
    for (const SettingsElement& e : settingsElements()) {
        if (e.readOnly)
            continue;
        // A routine of the table's own goes before the general one; it gets the entry too, so one
        // routine can serve several entries.
        if (e.write)
            e.write(*this, x, e);
        else
            writeSettingsElement(*this, x, e);
    }
    x.writetagend();
}

// A FileError passes to the caller; readCfg and close both catch it. The header must come before
// "Cfg", because tryReadCfgFile checks them in that order.
void Settings::writeCfg(const std::string& fn)
{
    // The file is written as this object's own settings say.
    XmlWriter x(fn, encTournament, tmpfile, structuredXml, fileOptionsFromSettings(*this));
    x.writetagstart("OvrandoCfg", x.startAttr("ovrandocfg.xsd", addAbsSchemaLoc));
    writefileinfo(x, filetype);
    writeSettings(x);
    x.writetagend();
    x.finish();
}

void Settings::readSettings(XmlReader& x)
{
    // A file from before the setting existed had no correction for the
    // screen's resolution.
    scaleHighDpi = false;
    x.scan();
    // The loop itself never scans, so each branch must use up its whole element and leave scansym
    // at the symbol after it. Elements are found by name, so their order in the file does not
    // matter, and one that is absent leaves its field as it was.
    while (x.scansym == XML_START) {
        const SettingsElement* e = findSettingsElement(x.scanval);
        if (!e)
            x.skipUntil(x.scanval, true);
        else if (e->read)
            e->read(*this, x, *e);
        else
            readSettingsElement(*this, x, *e);
    }
    // The loop also stops at anything that is not a start tag, so the end has to be checked: only
    // the closing "Cfg" is accepted.
    if (x.scansym == XML_END && x.isval("Cfg"))
        x.scan();
    else
        x.xmlError();
    // This has to wait until the loop is over, as the elements read there may replace both paths.
    logfile = folders::absolutePath(logfile);
    tmpfile = folders::absolutePath(tmpfile);
}

// The order is the priority, since readCfg stops at the first file that exists: fn itself, then
// the common and the personal data directory where set, then the program's directory.
std::vector<std::string> Settings::settingsFileCandidates(const std::string& fn) const
{
    std::vector<std::string> files { fn };
    if (allowFallbackDataDir) {
        for (const std::string* base : { &cmnAppDataDir, &persDataDir })
            if (!base->empty())
                files.push_back(folders::joinPath(folders::joinPath(*base, "Ovrando"), "Ovrando.set"));
        files.push_back(folders::joinPath(programPath, "Ovrando.set"));
    }
    return files;
}

// False means only that the header was refused. A FileError gives true, so that readCfg does not
// rename the file as a foreign one.
bool Settings::tryReadCfgFile(const std::string& file)
{
    try {
        // The options and tmpfile come from the settings held before reading; values in this file
        // cannot affect how it is read itself.
        XmlReader x(file, tmpfile, -1, fileOptionsFromSettings(*this));
        x.scan();
        if (!checkfileinfo(x, filetype, true))
            return false;
        if (x.scansym == XML_START && x.isval("Cfg"))
            readSettings(x);
        else
            x.xmlError();
        handleAppliedSettings();
    } catch (const FileError& e) {
        // Unreadable is not refused: the file is left alone.
        logLine(std::string("Settings file not read: ") + e.what());
    }
    return true;
}

// The file about to be replaced is not ours to destroy: it may be a settings
// file damaged by hand or a file of another program given the same name.
void Settings::setAsideRefusedFile(const std::string& file)
{
    const std::string bad = file + ".bad";
    // A failed rename is not treated as an error: the log line then just leaves out the new name.
    if (std::rename(file.c_str(), bad.c_str()) == 0)
        logLine("Settings file \"" + file + "\" was not read: its header is not that of a settings file. Kept as \""
            + bad + "\".");
    else
        logLine("Settings file \"" + file + "\" was not read: its header is not that of a settings file.");
}

// Loads the first settings file found and then always writes the result to fn, so settings taken
// from a fallback directory are stored under fn from then on. With no file at all, fn is created
// from the values already held.
void Settings::readCfg(const std::string& fn)
{
    for (const std::string& file : settingsFileCandidates(fn)) {
        if (!folders::fileExists(file))
            continue;
        if (!tryReadCfgFile(file)) {
            // Only fn is renamed, because writeCfg below replaces it; a refused file in a fallback
            // directory stays untouched.
            if (file == fn)
                setAsideRefusedFile(file);
            else
                logLine("Settings file \"" + file + "\" was not read: its header is not that of a settings file.");
        }
        break; // the first file found ends the search, read or not
    }
    // recovering must take the old value of running before that is set; the other way round it
    // would be true at every start.
    recovering = running;
    running = true;
    try {
        writeCfg(fn);
    } catch (const FileError& e) {
        reportWriteError(e);
    }
}

// Counterpart of readCfg, which sets running and writes it out: the flag is cleared before
// writing, so that the written settings are those of a finished run.
void Settings::close()
{
    running = false;
    try {
        writeCfg(cfgfile);
    } catch (const FileError& e) {
        reportWriteError(e);
    }
}
