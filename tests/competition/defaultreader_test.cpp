/*
 * Checks that DefaultReader::setDefaults picks the default sets belonging to a control, applies
 * their values to a competition and returns how many it applied. Most tests build a small file
 * with set() and useFile(), which also points the settings at it, then call apply() and look at
 * the count, the fields and the log or console. The last test works on the shipped file:
 * readShippedSets() reads it independently of DefaultReader, and snapshot() records the options
 * before and after, so that both a missing and an unwanted change are found.
 */
#include "competition/defaultreader.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/optionsprobe.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the root element that useFile() closes, so the two must be used together.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<OVDDEFAULTS>\n"
                            "<Contents><App>OVRANDO</App><AppVsn>18.3.1</AppVsn><Version>7.1.0</Version>"
                            "<FileType>Defaults</FileType></Contents>\n";

// Joins the parts without escaping: keys and values must be finished XML elements, and either may
// be empty. The component name becomes the first key.
std::string set(const std::string& component, const std::string& keys, const std::string& values)
{
    return "<DefaultSet><Name>n</Name><Comment>c</Comment><Keys><ComponentName>" + component + "</ComponentName>" + keys
        + "</Keys><Values>" + values + "</Values></DefaultSet>\n";
}

struct DefaultReaderTest : CompetitionTest
{
    // Held by pointer so that a test can start again with a fresh competition while the reader
    // stays the same.
    std::unique_ptr<Competition> comp = std::make_unique<Competition>();
    DefaultReader reader;

    // A defaults file of these sets, made the one the settings name.
    void useFile(const std::string& sets, const std::string& header = kHeader)
    {
        // The name is the same on each call, so a second call in one test replaces the file, and
        // the next apply() must read the new content.
        const std::string fn = path("Defaults.dat");
        writeBytes(fn, header + sets + "</OVDDEFAULTS>\n");
        settings.defaultdata = fn;
    }
    int apply(const std::string& control)
    {
        return reader.setDefaults(control, *comp);
    }
};

TEST_F(DefaultReaderTest, KeysAcceptWholeValuesOfOptionsTheCompetitionGivesAsText)
{
    // The first set lists two variants, the second names one, and the third has a key that cannot
    // match. Dutch fits none and keeps 1 and 2. Buchholz and Dubov fit the list and get 3 for the
    // pairings. Variant 12 fits the second set and gets 4 for the colour difference.
    useFile(set("SwsVariant", "<SwsVar>1;2</SwsVar>", "<MaxSamePair>3</MaxSamePair>")
        + set("SwsVariant", "<SwsVar>12</SwsVar>", "<MaxColDif>4</MaxColDif>")
        + set("SwsVariant", "<MaxSameCol>2</MaxSameCol>", "<RRMeth>1</RRMeth>")
        + set("PairingSystemSelect", "", "<NoBye>5</NoBye>"));
    struct Case
    {
        SwissVariant variant;
        int taken;
        int maxsamepairing;
    } const cases[]
        = { { SWISS_DUTCH, 0, 1 }, { SWISS_BUCHHOLZ, 1, 3 }, { SWISS_DUBOV, 1, 3 }, { SwissVariant(12), 1, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.variant));
        // A value applied for one variant would otherwise remain and hide a missing match in the
        // next.
        comp = std::make_unique<Competition>();
        comp->swsvariant = c.variant;
        // The control is written in lower case here and in mixed case in the file; they must match
        // all the same.
        EXPECT_EQ(apply("swsvariant"), c.taken);
        EXPECT_EQ(comp->maxsamepairing, c.maxsamepairing);
        // "12" is a value of its own, not a list holding 1 or 2.
        EXPECT_EQ(comp->maxcoldif, c.variant == SwissVariant(12) ? 4 : 2);
        EXPECT_EQ(comp->rrmethod, 0); // a key that is no text option never matches
        EXPECT_EQ(comp->noBye, 0); // another control's set
    }
}

TEST_F(DefaultReaderTest, MatchingSetsApplyInFileOrderAndIncludesAfterThem)
{
    // The include stands first in its set but takes effect last. MaxSamePair goes 2, then 4 from
    // the third set; MaxColDif goes 3, then 5 from "Later".
    useFile(set("Ctl", "", "<Include>Later</Include><MaxSamePair>2</MaxSamePair><MaxColDif>3</MaxColDif>")
        + set("Later", "", "<MaxColDif>5</MaxColDif>") + set("Ctl", "", "<MaxSamePair>4</MaxSamePair>"));
    // Values that are overwritten later count too: two from the first set, one from the third and
    // one from the included set. The Include itself does not count.
    EXPECT_EQ(apply("CTL"), 4);
    EXPECT_EQ(comp->maxsamepairing, 4); // the later set of the same control wins
    EXPECT_EQ(comp->maxcoldif, 5); // the included set comes after both
}

TEST_F(DefaultReaderTest, IncludeCyclesEndWithALogLine)
{
    // A includes itself under a lower-case name, A and B include each other, and so do B and C.
    // Each set must still be applied once, which gives one value from each and a count of 3.
    useFile(set("A", "", "<Include>B</Include><Include>a</Include><MaxSamePair>2</MaxSamePair>")
        + set("B", "", "<Include>A</Include><Include>C</Include><MaxColDif>3</MaxColDif>")
        + set("C", "", "<Include>B</Include><MaxSameCol>4</MaxSameCol>"));
    EXPECT_EQ(apply("A"), 3);
    EXPECT_EQ(comp->maxsamepairing, 2);
    EXPECT_EQ(comp->maxcoldif, 3);
    EXPECT_EQ(comp->maxsamecolor, 4);
    const std::string log = logText();
    EXPECT_NE(log.find("Default set \"A\" is included again"), std::string::npos) << log;
    EXPECT_NE(log.find("Default set \"B\" is included again"), std::string::npos) << log;
    // A later call starts afresh.
    comp->maxsamepairing = 1;
    // The full count again shows that the sets already visited are remembered for one call only,
    // not in the reader.
    EXPECT_EQ(apply("A"), 3);
    EXPECT_EQ(comp->maxsamepairing, 2);
}

TEST_F(DefaultReaderTest, UnknownValuesAreLoggedOnlyInSetsThatApply)
{
    useFile(set("Ctl", "", "<NoSuchOption>1</NoSuchOption><MaxSamePair>2</MaxSamePair>")
        + set("Other", "", "<NotAnOptionEither>1</NotAnOptionEither>"));
    // The unknown element stands before the known one, so a count of 1 shows that it is passed
    // over and the rest of the set still applies.
    EXPECT_EQ(apply("Ctl"), 1);
    EXPECT_EQ(comp->maxsamepairing, 2);
    const std::string log = logText();
    EXPECT_NE(log.find("NoSuchOption"), std::string::npos) << log;
    EXPECT_EQ(log.find("NotAnOptionEither"), std::string::npos) << log;
}

TEST_F(DefaultReaderTest, SetsWithoutTheControlsNameNeverApply)
{
    useFile("<DefaultSet><Values><MaxSamePair>2</MaxSamePair></Values></DefaultSet>\n"
            "<DefaultSet><Keys><SwsVar>0</SwsVar></Keys><Values><MaxColDif>7</MaxColDif></Values></DefaultSet>\n");
    EXPECT_EQ(apply("Ctl"), 0);
    // An empty control name must not match a set whose component name is absent.
    EXPECT_EQ(apply(""), 0);
    EXPECT_EQ(comp->maxsamepairing, 1);
    EXPECT_EQ(comp->maxcoldif, 2);
}

TEST_F(DefaultReaderTest, ValuesAddRankOrdersAndRunCommands)
{
    // Counted beforehand because a new competition may already have rank orders, and the set
    // should add to them.
    const int orders = comp->nrRankOrders();
    useFile(set("Ctl", "", "<RankOrder><Name>Extra</Name></RankOrder><WinSc>3</WinSc><CopyScores>1</CopyScores>"));
    EXPECT_EQ(apply("Ctl"), 3);
    EXPECT_EQ(comp->nrRankOrders(), orders + 1); // added to the competition's, not replacing them
    EXPECT_EQ(comp->rankingScores.winscore, 3);
    // WinSc gave the 3 to rankingScores; CopyScores, which follows it in the set, brings it to
    // this table.
    EXPECT_EQ(comp->valueScores.winscore, 3);
}

TEST_F(DefaultReaderTest, FileFaults)
{
    // No file at all: the installed one is missing in the test's program folder.
    settings.defaultdata = path("missing.dat");
    // Both paths must lead nowhere, or the reader could still find a file. Having no defaults is
    // no error, so the console stays empty.
    settings.defaultDefaultData = path("alsomissing.dat");
    EXPECT_EQ(apply("Ctl"), 0);
    EXPECT_EQ(console.str(), "");

    // A wrong file type: the header check's message, nothing applied.
    std::string header = kHeader;
    // The search includes the "<" so that it finds the text of FileType. Eight characters are
    // replaced, which leaves the end tag whole.
    header.replace(header.find("Defaults<"), 8, "Settings");
    useFile(set("Ctl", "", "<MaxSamePair>2</MaxSamePair>"), header);
    EXPECT_EQ(apply("Ctl"), 0);
    EXPECT_EQ(comp->maxsamepairing, 1);
    EXPECT_NE(console.str(), "");

    // A set without its end tag of Values: "XML error", what was read stays.
    console.str("");
    useFile("<DefaultSet><Keys><ComponentName>Ctl</ComponentName></Keys><Values><MaxSamePair>2</MaxSamePair>"
            "</DefaultSet>\n");
    // Values are applied while reading, so the one before the fault counts and is not taken back.
    EXPECT_EQ(apply("Ctl"), 1);
    EXPECT_EQ(comp->maxsamepairing, 2);
    EXPECT_NE(console.str().find("XML error"), std::string::npos) << console.str();
}

// --- the shipped file

struct ShippedSet
{
    // Kept apart from the other keys, because it names the control and is not an option to be
    // compared.
    std::string component;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<std::pair<std::string, std::string>> values; // element name, text
    // Component names, not positions; the test looks the sets up by name.
    std::vector<std::string> includes;
};

// Each step must leave the reader on the next start tag or on the end tag of the enclosing
// element, because the loops run only while a start tag is seen.
std::vector<ShippedSet> readShippedSets(const std::string& fn)
{
    std::vector<ShippedSet> sets;
    XmlReader x(fn, "", -1);
    x.scan();
    // Passes over whatever precedes the first set, such as the Contents element of the header.
    while (x.scansym == XML_START && !x.isval("DefaultSet"))
        x.skipUntil(std::string(x.scanval), false);
    while (x.scansym == XML_START && x.isval("DefaultSet")) {
        ShippedSet s;
        x.scan();
        while (x.scansym == XML_START) {
            const bool keys = x.isval("Keys");
            const bool values = x.isval("Values");
            if (!keys && !values) {
                // Skips the elements of a set that are neither keys nor values, its name and
                // comment for instance.
                x.skipUntil(std::string(x.scanval), false);
                continue;
            }
            x.scan();
            while (x.scansym == XML_START) {
                // Copied before getTag() moves the reader on and scanval holds something else.
                const std::string name = x.scanval;
                std::string text;
                x.getTag(text);
                if (keys && name == "ComponentName")
                    s.component = text;
                else if (keys)
                    s.keys.emplace_back(name, text);
                else if (name == "Include")
                    s.includes.push_back(text);
                else
                    s.values.emplace_back(name, text);
            }
            // Steps over the end tag of Keys or Values; without it the loop would stop and miss
            // the block that follows.
            x.scan();
        }
        x.scan();
        sets.push_back(s);
    }
    return sets;
}

// Every option element as written (name in lower case -> text), the scoring
// tables' elements under "rankingscores/" and "valuescores/", and the counts
// of the lists a set could add to.
std::map<std::string, std::string> snapshot(Competition& comp, const std::string& fn)
{
    {
        // The writer has a block of its own, so it is gone before the reader below opens the same
        // file.
        XmlWriter w(fn, 3, "", true);
        w.writetagstart("Root");
        writeOptions(comp, w, comp.optionContext(SaveMode::Normal));
        comp.rankingScores.writeCompScores(w, "RankingScores");
        comp.valueScores.writeCompScores(w, "ValueScores");
        w.writetagend();
        w.finish();
    }
    // Elements with children (the scoring tables, a picture) name their
    // children's entries: "rankingscores/winsc".
    std::map<std::string, std::string> m;
    XmlReader x(fn, "", -1);
    x.scan();
    std::vector<std::string> open;
    // Joins the names of the open elements, so that a winsc under rankingscores does not collide
    // with the one under valuescores.
    auto key = [&] {
        std::string k;
        for (const std::string& part : open)
            k += (k.empty() ? "" : "/") + part;
        return k;
    };
    while (x.scansym != XML_EOF) {
        if (x.scansym == XML_START) {
            open.push_back(lowerAscii(x.scanval));
            // Creates the entry even when the element has no text, so that an empty option is
            // compared as well.
            m[key()];
            x.scan();
            if (x.scansym == XML_TEXT) {
                // Appends, so that the texts of repeated elements with one name are all kept and a
                // change in any of them is seen.
                m[key()] += x.scanval;
                x.scan();
            }
        } else if (x.scansym == XML_END) {
            // The root was not put on the stack, so an end tag with nothing open is the root's
            // own.
            if (open.empty())
                break;
            open.pop_back();
            x.scan();
        } else {
            x.scan();
        }
    }
    // No element name can start with "#", so the counts cannot clash with an option.
    m["#rankorders"] = std::to_string(comp.nrRankOrders());
    m["#ranklayouts"] = std::to_string(comp.nrRankLayouts());
    return m;
}

// Compares as numbers when both texts are numbers to their last character, so "1" equals "1.0";
// otherwise as exact text. The test for empty text is needed because strtod stops at once on ""
// and would make it equal to "0".
bool sameValue(const std::string& a, const std::string& b)
{
    char* ea = nullptr;
    char* eb = nullptr;
    const double da = std::strtod(a.c_str(), &ea);
    const double db = std::strtod(b.c_str(), &eb);
    if (!a.empty() && !b.empty() && *ea == 0 && *eb == 0)
        return da == db;
    return a == b;
}

TEST_F(DefaultReaderTest, EachShippedSetSetsTheOptionsItNamesAndNothingElse)
{
    const std::string fn = std::string(OVRANDO_INSTALL_DIR) + "/Defaults.dat";
    settings.defaultdata = fn;
    const std::vector<ShippedSet> sets = readShippedSets(fn);
    ASSERT_GE(sets.size(), 4u);
    // Returns pointers into sets, which stays unchanged for the rest of the test.
    auto setsOf = [&](const std::string& component) {
        std::vector<const ShippedSet*> r;
        for (const ShippedSet& s : sets)
            if (sameTextIgnoringAsciiCase(s.component, component))
                r.push_back(&s);
        return r;
    };
    for (const char* kind : { "SwissIndividual", "RoundRobin", "TeamSwiss", "RapidBlitz" })
        EXPECT_EQ(setsOf(kind).size(), 1u) << kind;

    for (const ShippedSet& s : sets) {
        SCOPED_TRACE(s.component);
        comp = std::make_unique<Competition>();
        for (const auto& [key, text] : s.keys) {
            const OptionElement* row = findOptionElement(key);
            ASSERT_NE(row, nullptr) << key;
            // atoi stops at the first character that is no digit, so "1;2" gives 1, and one listed
            // value is enough for the key to match.
            setRangeNumber(*comp, *row, std::atoi(text.c_str())); // the first value listed
        }
        // The values of the set and of the sets it includes, each named once.
        std::map<std::string, std::string> named;
        int count = 0;
        std::vector<const ShippedSet*> todo { &s };
        // Walks by index because the list grows inside the loop: included sets are appended and
        // then searched for includes of their own.
        for (size_t i = 0; i < todo.size(); i++) {
            for (const auto& [name, text] : todo[i]->values) {
                const OptionElement* row = findOptionElement(name);
                // A name that is no option is taken as an element of the ranking scores: WinSc
                // becomes "rankingscores/winsc", the form snapshot() uses.
                const std::string key = row ? lowerAscii(row->name) : "rankingscores/" + lowerAscii(name);
                // A value named twice would make the result depend on the order in which the sets
                // are applied.
                EXPECT_TRUE(named.emplace(key, text).second) << name << " named twice";
                count++;
                // Away from its value first, so that the set must bring it.
                if (row && hasField(*row))
                    setOtherValue(*comp, *row);
                else
                    comp->rankingScores.winscore = comp->rankingScores.drawscore = comp->rankingScores.lossscore
                        = comp->rankingScores.byescore = comp->rankingScores.forfwinscore
                        = comp->rankingScores.forfdrawscore = comp->rankingScores.forflossscore
                        = comp->rankingScores.drawPlusScore = comp->rankingScores.drawMinusScore = 7;
            }
            for (const std::string& inc : todo[i]->includes) {
                const auto included = setsOf(inc);
                ASSERT_EQ(included.size(), 1u) << inc;
                // Included sets may have no further keys, since the expected count assumes that
                // they apply for any competition.
                EXPECT_TRUE(included[0]->keys.empty()) << inc;
                todo.push_back(included[0]);
            }
        }
        // Taken after the named options were moved away from their values, so what the reader
        // changes shows as a difference.
        const auto before = snapshot(*comp, path("options.xml"));
        EXPECT_EQ(reader.setDefaults(s.component, *comp), count);
        const auto after = snapshot(*comp, path("options.xml"));

        for (const auto& [name, text] : named) {
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_TRUE(sameValue(after.at(name), text)) << name << ": " << after.at(name) << " for " << text;
        }
        for (const auto& [name, value] : before) {
            if (!named.count(name)) {
                // An option outside the set must keep its text exactly; a vanished one makes at()
                // throw and fails the test too.
                EXPECT_EQ(after.at(name), value) << name << " changed";
            }
        }
    }
}

} // namespace
