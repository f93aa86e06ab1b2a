#pragma once

// The fixture of the settings-file tests: pinned folders, a quiet message
// dialog, settings objects made as a run makes them, and a few helpers.

#include "foundation/dialogform.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "tests/foundation/testapp.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The message dialog answers at once; its last message is kept.
class QuietDialog : public TDialogForm
{
public:
    int shown = 0;

protected:
    int showModal(DialogRequest&) override
    {
        shown++;
        return int(Answer::Ok);
    }
};

struct SettingsFile : SettingsRunTest
{
    QuietDialog dialog;

    SettingsFile()
    {
        app->installDialog(&dialog);
    }
    ~SettingsFile() override
    {
        app->installDialog(nullptr);
    }

    void SetUp() override
    {
        env.set("XDG_DATA_DIRS", env.root + "/share");
    }
    // A file with a proper header around the given "Cfg" content.
    static std::string cfgText(
        const std::string& body, const std::string& fileType = "Configfile", const std::string& cfgTag = "Cfg")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OvrandoCfg>\r\n<Contents><App>OVRANDO</App>"
               "<AppVsn>18.3.1</AppVsn><Version>7.1.0</Version><FileType>"
            + fileType + "</FileType></Contents>\r\n<" + cfgTag + ">" + body + "</" + cfgTag + ">\r\n</OvrandoCfg>\r\n";
    }
};

// The texts of the elements of a settings file's "Cfg" element, in order.
inline std::vector<std::pair<std::string, std::string>> cfgElements(const std::string& file)
{
    std::vector<std::pair<std::string, std::string>> out;
    XmlReader x(file, file + ".tmp");
    while (x.scansym != XML_EOF && !(x.scansym == XML_START && x.isval("Cfg")))
        x.scan();
    x.scan();
    while (x.scansym == XML_START) {
        std::string name = x.scanval;
        std::string value;
        x.getTag(value);
        out.emplace_back(name, value);
    }
    return out;
}

// Every element goes out and comes back: each field gets a value other than
// its default, the file is written, and a fresh object reads it.
