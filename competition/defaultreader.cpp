#include "competition/defaultreader.h"

#include "competition/competition.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "platform/folders.h"

namespace {

const char* const kFileType = "Defaults";

void logLine(const std::string& text)
{
    if (theLogFile)
        theLogFile->log(LOG_GENERAL, text);
}

// The current token must be the end tag `tag`: step past it, else report the
// protocol error (the caller goes on with what follows).
void endTag(XmlReader& x, const char* tag)
{
    if (x.scansym == XML_END && x.isval(tag))
        x.scan();
    else
        x.xmlError();
}

// ";" + value + ";" within ";" + list + ";", letter case ignored: whole
// values only, so a list "12" does not accept 1.
bool listHolds(const std::string& list, const std::string& value)
{
    return lowerAscii(";" + list + ";").find(lowerAscii(";" + value + ";")) != std::string::npos;
}

} // namespace

std::string DefaultReader::defaultsFile()
{
    const std::string own = trimmed(theSettings->defaultdata);
    if (!own.empty() && folders::fileExists(own))
        return own;
    return theSettings->defaultDefaultData;
}

int DefaultReader::setDefaults(const std::string& name, Competition& comp)
{
    sets.assign(1, name);
    handled.clear();
    int sum = 0;
    while (!sets.empty()) {
        const std::string first = sets.front();
        sets.pop_front();
        handled.insert(lowerAscii(first));
        sum += HandleDefaults(first, comp);
    }
    handled.clear();
    return sum;
}

void DefaultReader::include(const std::string& setName)
{
    // A name handled before in this call could only bring the same values
    // again, and in a cycle it would never stop coming back.
    if (handled.count(lowerAscii(setName))) {
        logLine("Default set \"" + setName + "\" is included again: include ignored");
        return;
    }
    sets.push_back(setName);
}

int DefaultReader::HandleDefaults(const std::string& name, Competition& comp)
{
    const std::string fn = defaultsFile();
    if (!folders::fileExists(fn))
        return 0;
    XmlReader x(fn, "", -1);
    x.scan(); // into the root, onto the Contents header
    if (!theSettings->checkfileinfo(x, kFileType, false))
        return 0;
    return ApplyDefaults(name, comp, x);
}

int DefaultReader::ApplyDefaults(const std::string& name, Competition& comp, XmlReader& x)
{
    int count = 0;
    while (x.scansym == XML_START && x.isval("DefaultSet"))
        count += ApplyDefaultSet(name, comp, x);
    return count;
}

int DefaultReader::ApplyDefaultSet(const std::string& name, Competition& comp, XmlReader& x)
{
    x.scan();
    // Rank orders and layouts of a set are added to the competition's.
    comp.rankseen = true;
    comp.accelseen = true;
    comp.kfactseen = true;
    while (x.scansym == XML_START && (x.isval("Comment") || x.isval("Name")))
        x.skipUntil(std::string(x.scanval), false);

    bool matched = false;
    bool ok = true;
    if (x.scansym == XML_START && x.isval("Keys")) {
        x.scan();
        while (x.scansym == XML_START) {
            const std::string key = x.scanval;
            std::string text;
            x.getTag(text);
            if (sameTextIgnoringAsciiCase(key, "ComponentName")) {
                matched = sameTextIgnoringAsciiCase(text, name);
            } else {
                std::string value;
                if (!comp.getOptAsString(key, value))
                    ok = false;
                else if (ok)
                    ok = listHolds(text, value);
            }
        }
        endTag(x, "Keys");
    }

    int count = 0;
    if (x.scansym == XML_START && x.isval("Values")) {
        x.scan();
        while (x.scansym == XML_START) {
            if (!matched || !ok) {
                x.skipUntil(std::string(x.scanval), false);
            } else if (x.isval("Include")) {
                std::string included;
                x.getTag(included);
                include(included);
            } else if (comp.readCompOption(x, SaveMode::Normal)) {
                count++;
            } else {
                x.skipUntil(std::string(x.scanval), true);
            }
        }
        endTag(x, "Values");
    }
    endTag(x, "DefaultSet");
    return count;
}
