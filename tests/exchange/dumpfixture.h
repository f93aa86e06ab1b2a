#pragma once

// The competitions the dump tests write: the small Swiss tournament of the
// result reports (byes of every kind, forfeits, absences with and without
// message, a last round without results) with a second period from round 3
// on and round 4 selected, and the team competition with boards and minor
// scores, round 2 selected. Dumps go to a folder of the test's own, in UTF-8
// without a byte-order mark so that golden files read as text.

#include "competition/competition.h"
#include "exchange/xmldump.h"
#include "foundation/settings.h"
#include "tests/exchange/readback.h"
#include "tests/foundation/testsupport.h"
#include "tests/reports/resultreportfixture.h"

#include <string>

struct DumpTest : ResultReportTest
{
    DumpTest()
    {
        settings.encImpExp = 3;
        comp.filename = "spring.ovd";
        comp.site = "Utrecht";
    }

    CompGroup& buildSwissWithPeriod()
    {
        CompGroup& g = buildSwiss();
        comp.periods[0]->name = "Friday";
        const int weekend = comp.addPeriod();
        comp.periods[size_t(weekend)]->name = "Weekend";
        g.rounds[2]->period = weekend;
        g.rounds[3]->period = weekend;
        g.rounds[0]->name = "Opening";
        g.actRound = 3;
        return g;
    }

    CompGroup& buildTeamsSelected()
    {
        CompGroup& g = buildTeams();
        g.actRound = 1;
        return g;
    }

    static const char* extension(int type)
    {
        return type == 1 ? "json" : type == 2 ? "php" : "xml";
    }

    // The folder of the dumps, inside the test's own folder.
    std::string dumpDir() const
    {
        return path("dumps");
    }

    // The bytes of a written file with the test's own folder, which the
    // competition's data names (its configuration file, the file being
    // written), as "ROOT", so that golden files stay the same from run to run.
    std::string normalized(const std::string& fn) const
    {
        std::string text = readBytes(fn);
        const std::string root = env.root;
        for (size_t at = text.find(root); at != std::string::npos; at = text.find(root, at + 4))
            text.replace(at, root.size(), "ROOT");
        return text;
    }

    // Dumps with options o as type (0 XML, 1 JSON, 2 PHP) to name.ext in the
    // folder of the dumps; returns the file's name.
    std::string dump(XmlDumpOptions o, int type, const std::string& name)
    {
        o.DumpType = type;
        o.baseDir = dumpDir();
        o.baseName = name;
        o.ext = extension(type);
        XmlDump d(comp, o);
        return d.dumpfile();
    }

    // The PHP class of the competition's options, with its namespace.
    std::string phpClass() const
    {
        return "\\" + comp.phpNameSpace + "\\" + comp.phpClass;
    }

    // The three dumps of o read back: the XML well-formed, the JSON strict,
    // the PHP through lint and include with the JSON's tree.
    ::testing::AssertionResult readBack(
        const XmlDumpOptions& o, const std::string& name, std::string& xmlLeaves, std::string& jsonTree)
    {
        ::testing::AssertionResult r = readback::xml(dump(o, 0, name), xmlLeaves);
        if (!r)
            return r;
        r = readback::json(dump(o, 1, name), jsonTree);
        if (!r)
            return r;
        std::string phpTree;
        r = readback::php(dump(o, 2, name), phpClass(), comp.phpFunction, phpTree);
        if (!r)
            return r;
        if (phpTree != jsonTree)
            return ::testing::AssertionFailure() << "PHP tree\n" << phpTree << "\ndiffers from JSON tree\n" << jsonTree;
        return ::testing::AssertionSuccess();
    }
};
