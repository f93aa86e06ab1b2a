/*
 * Checks how the options of a competition are written to and read from its file. A table of rows,
 * given by optionElements(), drives both directions: writeOptions goes through it in order, and
 * readOption finds the row for the current element or refuses it. Values go into CompOptions,
 * while an OptionContext carries the save mode, the date format and the objects and commands of
 * the competition that some rows need. The tests run hand-made or freshly written files through
 * the same read loop and compare options, context and recorded commands.
 */
#include "competition/optionelements.h"
#include "foundation/countrylist.h"
#include "foundation/memo.h"
#include "foundation/numformat.h"
#include "foundation/picturewrapper.h"
#include "foundation/simplecrypt.h"
#include "foundation/warnagain.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/compscores.h"
#include "tests/competition/optionsprobe.h"
#include "tests/foundation/testapp.h"

#include <climits>
#include <functional>
#include <map>
#include <set>

namespace {

const std::string kInstall = OVRANDO_INSTALL_DIR;

// Changes ASCII letters only, so bytes of UTF-8 characters pass unaltered. Text and element name
// are both lowered before a search, which makes the comparison independent of case.
std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// What a competition gives the option rows, with its commands recorded.
struct Hooks
{
    Memo memo;
    // Five checks, the number of values that the round trip assigns.
    WarnAgain checks { 5 };
    PictureWrapper picture;
    CompScores rankingScores, valueScores;
    std::vector<std::string> calls; // commands, with their argument

    // The commands capture this object, so it has to outlive the context and stay where it is.
    // Save mode, login flag, date format and readOtherElement are left for the test to set.
    void attach(OptionContext& c)
    {
        c.memo = &memo;
        c.warnChecks = &checks;
        c.picture = &picture;
        c.rankingScores = &rankingScores;
        c.valueScores = &valueScores;
        // The argument is recorded as text, a bool as 0 or 1, so a test can compare the whole
        // sequence of calls with a list of strings.
        c.includeCatBelow = [this](bool b) { calls.push_back("includeCatBelow " + std::to_string(b)); };
        c.accelerationRounds = [this](int n) { calls.push_back("accelerationRounds " + std::to_string(n)); };
        c.useAcceleration = [this] { calls.push_back("useAcceleration"); };
        c.clearRankOrders = [this] { calls.push_back("clearRankOrders"); };
        c.clearRankLayouts = [this] { calls.push_back("clearRankLayouts"); };
    }
};

struct OptionFile : AppTest
{
    CountryList& countries = app->countries();

    OptionFile()
    {
        // Reading a country code turns it into the standard code by way of this list, so it has to
        // be filled before options are read.
        countries.readItems(kInstall + "/Countries.dat");
        settings.cfgfile = "/somewhere/Ovrando.set";
    }

    std::string write(const CompOptions& o, const OptionContext& c, const std::string& name = "options.xml")
    {
        const std::string fn = path(name);
        XmlWriter x(fn, 2, "", true);
        // The options stand directly below a root element, which is what read() expects.
        x.writetagstart("Comp");
        writeOptions(o, x, c);
        x.writetagend();
        // The file must be finished before its name is returned, as callers open it at once.
        x.finish();
        return fn;
    }

    // Reads the children of the file's root as the competition file does:
    // options through readOption, anything else skipped with a log line.
    // Returns the names readOption refused.
    std::vector<std::string> read(const std::string& fn, CompOptions& o, OptionContext& c)
    {
        std::vector<std::string> refused;
        XmlReader x(fn, "");
        // The reader starts on the root, so one step leads to its first child.
        x.scan();
        while (x.scansym == XML_START) {
            // On a refusal the reader must still be on the start tag: its name is recorded and
            // then used to skip the element with all its children.
            if (!readOption(o, x, c)) {
                refused.push_back(x.scanval);
                x.skipUntil(x.scanval, true);
            }
        }
        // The loop has to end on the closing tag of the root. Any other symbol means that a row
        // consumed too little or too much.
        EXPECT_EQ(x.scansym, XML_END);
        return refused;
    }

    // Wraps hand-made elements in a declaration and a root. The text is used as it is, so the
    // caller has to escape it where needed. A second call in the same test overwrites the file.
    std::string writeBody(const std::string& body)
    {
        const std::string fn = path("hand.xml");
        writeBytes(fn, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Comp>" + body + "</Comp>\r\n");
        return fn;
    }
};

TEST_F(OptionFile, EveryRowRoundTrips)
{
    CompOptions a;
    // Values different from the defaults are needed, as a row that is not read back would
    // otherwise go unnoticed. Older names are left out because they are read but not written.
    for (const OptionElement& e : optionElements())
        if (hasField(e) && !e.olderName)
            setOtherValue(a, e);
    // Replaces the arbitrary text set by the loop with a real standard code, because reading would
    // turn any other into something else and the comparison would fail.
    a.countrycode = countries.getItemStdCode("NED", 0);
    ASSERT_FALSE(a.countrycode.empty());
    a.FTPPassword = "pw-Secret\xC3\xA9";
    a.FTPUser = "ftp-user"; // stored as it is; only the password is scrambled
    a.sensitiveData = 0; // everything is written
    a.swissRtgAlgBeforeFide = DUTCH_OVRANDO15; // written only when there is one
    // The rows for column widths are written only with this setting.
    settings.saveColumnWidths = true;

    Hooks ha;
    OptionContext ca;
    // Without it the user name and password would be missing from the file, and their rows would
    // fail.
    ca.withLogin = true; // the user's own file
    ha.attach(ca);
    ha.memo.addLine("first line");
    // The angle brackets must survive the writer's escaping and the reader's decoding.
    ha.memo.addLine("second <line>");
    ha.checks.checks = { 2, 1, 0, 2, 1 };
    ha.picture.setDataSize(6);
    ha.picture.decode("Zx9+aBc/", 0);
    ha.picture.format = PictureWrapper::PNG;
    ha.picture.filename = "logo.png";
    const std::string file = write(a, ca);
    // Lowered once for all searches below; every expected text has to be lowered too.
    const std::string text = lowered(readBytes(file));

    // Stays at the defaults, to recognise options that reading must leave alone.
    const CompOptions fresh;
    CompOptions b;
    Hooks hb;
    OptionContext cb;
    hb.attach(cb);
    cb.inputDateFormat = "dd.MM.yyyy"; // replaced by the file's
    // An empty result means that no element of the file was refused, so whatever the writer
    // produces the reader knows.
    EXPECT_TRUE(read(file, b, cb).empty());

    // Rows without a field of their own.
    std::map<std::string, std::function<void()>> special = {
        { "FileName", [&] { EXPECT_NE(text.find("<filename>" + lowered(file) + "</filename>"), std::string::npos); } },
        { "CfgFile", [&] { EXPECT_NE(text.find("<cfgfile>/somewhere/ovrando.set</cfgfile>"), std::string::npos); } },
        { "DateFormatString", [&] { EXPECT_EQ(cb.inputDateFormat, a.saveDateFormat()); } },
        { "MemoLine", [&] { EXPECT_EQ(hb.memo.Lines, ha.memo.Lines); } },
        { "Picture",
            [&] {
                // A fatal check, since the bytes compared next would be read out of bounds with a
                // smaller picture.
                ASSERT_EQ(hb.picture.size(), 6);
                EXPECT_EQ(std::vector<uint8_t>(hb.picture.bytes(), hb.picture.bytes() + 6),
                    std::vector<uint8_t>(ha.picture.bytes(), ha.picture.bytes() + 6));
                EXPECT_EQ(hb.picture.format, PictureWrapper::PNG);
                EXPECT_EQ(hb.picture.filename, "logo.png");
            } },
        { "Checks", [&] { EXPECT_EQ(hb.checks.checks, ha.checks.checks); } },
        { "SwissRtgAlgBeforeFide", [&] { EXPECT_EQ(b.swissRtgAlgBeforeFide, a.swissRtgAlgBeforeFide); } },
    };
    std::set<std::string> names;
    // The loop follows the table and not the file, so a row added later is checked without a
    // change here. If it has no field it needs an entry in special, or the test fails.
    for (const OptionElement& e : optionElements()) {
        SCOPED_TRACE(e.name);
        // Names are compared without regard to case, as reading does not distinguish them either.
        // Older names take part in this check.
        EXPECT_TRUE(names.insert(lowered(e.name)).second) << "two rows of one name";
        if (e.olderName)
            continue;
        EXPECT_NE(text.find("<" + lowered(e.name) + ">"), std::string::npos) << "not written";
        if (auto it = special.find(e.name); it != special.end())
            it->second();
        else if (!hasField(e))
            ADD_FAILURE() << "no round-trip check";
        else if (e.skippedOnRead)
            EXPECT_TRUE(sameField(b, fresh, e)) << "taken from the file";
        else
            EXPECT_TRUE(sameField(a, b, e)) << fieldText(b, e) << " instead of " << fieldText(a, e);
    }
    // Each field has one row (older names aside).
    const auto& all = optionElements();
    // Compares each pair of rows once. Two rows on one field would write it twice, and the later
    // element would win on reading.
    for (size_t i = 0; i < all.size(); i++)
        for (size_t j = i + 1; j < all.size(); j++)
            if (hasField(all[i]) && !all[i].olderName && !all[j].olderName) {
                EXPECT_FALSE(all[i].field == all[j].field) << all[i].name << " and " << all[j].name;
            }
    // The FTP password never stands in the file in clear.
    EXPECT_EQ(text.find("secret"), std::string::npos);
    // Nothing was logged, so neither writing nor reading had anything to complain about.
    EXPECT_EQ(console.str(), "");
}

// The groups follow one another in the file, each in its table's order.
TEST_F(OptionFile, RowsAreWrittenInTableOrder)
{
    CompOptions o;
    Hooks h;
    OptionContext c;
    c.withLogin = true;
    h.attach(c);
    // Gives the memo row a line to write.
    h.memo.addLine("m");
    settings.saveColumnWidths = true;
    o.swissRtgAlgBeforeFide = DUTCH_OVRANDO17; // written only when there is one
    const std::string text = lowered(readBytes(write(o, c)));
    size_t at = 0;
    for (const OptionElement& e : optionElements()) {
        if (e.olderName)
            continue;
        // The search starts at the previous hit and not at the top, so an element written too
        // early is not found and counts as missing.
        const size_t p = text.find("<" + lowered(e.name) + ">", at);
        ASSERT_NE(p, std::string::npos) << e.name << " missing or out of order";
        at = p;
    }
}

TEST_F(OptionFile, ScrambledTextRow)
{
    // The row is put together by hand: a text row for the field, wrapped so that the stored form
    // is scrambled.
    const OptionElement row = opt::scrambled(opt::text("FTPPswrd", &CompOptions::FTPPassword));
    // Set before writing and left alone until the value is read back, because both directions need
    // the same key.
    settings.simpleCryptKey = "another key";
    CompOptions a;
    a.FTPPassword = "s3cr\xC3\xABt";
    const std::string fn = path("pw.xml");
    {
        XmlWriter x(fn, 2, "", true);
        x.writetagstart("Comp");
        // The row is handed to its own write function, which takes name and field from it. This
        // bypasses the table and its conditions, so no login flag is needed.
        row.write(a, x, row, OptionContext {});
        x.writetagend();
        x.finish();
    }
    const std::string text = readBytes(fn);
    const std::string stored = SimpleCrypt::encode(a.FTPPassword, "another key");
    // The scrambled text may hold characters that XML reserves, so the expected value is escaped
    // just as the writer does it.
    EXPECT_NE(text.find("<FTPPswrd>" + XmlWriter::escape(stored) + "</FTPPswrd>"), std::string::npos) << text;
    EXPECT_EQ(text.find("s3cr"), std::string::npos);

    CompOptions b;
    OptionContext c;
    XmlReader x(fn, "");
    // Moves from the root to the element, where a row's read function has to start.
    x.scan();
    ASSERT_TRUE(x.isval("FTPPswrd"));
    row.read(b, x, row, c);
    EXPECT_EQ(b.FTPPassword, a.FTPPassword);
}

// Which save modes write the items of sensitive data.
TEST(SensitiveData, SaveModes)
{
    // The default value contains bits 1, 2 and 16 but not 4, which the checks below rely on.
    CompOptions o; // 0x0B13: FTP password and user, e-mail of the organiser, ...
    using M = SaveMode;
    const M written[] = { M::Normal, M::Template, M::Export, M::WebCopy, M::SensitiveCopy };
    struct Case
    {
        int bit;
        // The modes that still write an item although its bit is set. Bit 16, for example, is left
        // out of an export, while bits 1 and 2 are not.
        std::set<M> writtenBy;
    } cases[] = {
        { 1, { M::Normal, M::Export, M::SensitiveCopy } },
        { 2, { M::Normal, M::Export, M::SensitiveCopy } },
        { 16, { M::Normal, M::SensitiveCopy } },
    };
    for (const Case& k : cases)
        for (M mode : written)
            EXPECT_EQ(o.omitsSensitive(k.bit, mode), !k.writtenBy.count(mode)) << k.bit << " in mode " << int(mode);
    // FTP site, port and folder (bit 4) are not in the default set.
    for (M mode : written)
        EXPECT_FALSE(o.omitsSensitive(4, mode));
    // With no bit set, no mode leaves anything out on this ground.
    o.sensitiveData = 0;
    for (M mode : written)
        EXPECT_FALSE(o.omitsSensitive(16, mode));
}

TEST_F(OptionFile, SaveModesLeaveOutTheirElements)
{
    CompOptions o;
    // The address has sensitive bit 16, which is set by default. So it is expected in the normal
    // and the sensitive copy and absent from export and web copy.
    o.organisationEMail = "org@example.org";
    struct Case
    {
        SaveMode mode;
        // Elements are looked up with their closing bracket and in lower case, as the text is
        // lowered first.
        std::vector<std::string> present, absent;
    } cases[] = {
        { SaveMode::Normal, { "<name>", "<startdate>", "<enddate>", "<organisationemail>" }, {} },
        { SaveMode::Template, {}, { "<name>", "<startdate>", "<enddate>", "<organisationemail>" } },
        { SaveMode::Export, { "<name>", "<startdate>" }, { "<organisationemail>" } },
        { SaveMode::WebCopy, { "<name>", "<startdate>" }, { "<organisationemail>" } },
        { SaveMode::SensitiveCopy, { "<name>", "<organisationemail>" }, {} },
    };
    for (const Case& k : cases) {
        const int mode = int(k.mode);
        OptionContext c;
        c.saveMode = k.mode;
        // The mode number in the file name keeps the files of the rows apart.
        const std::string text = lowered(readBytes(write(o, c, "mode" + std::to_string(mode) + ".xml")));
        for (const std::string& p : k.present)
            EXPECT_NE(text.find(p), std::string::npos) << p << " in mode " << mode;
        for (const std::string& p : k.absent)
            EXPECT_EQ(text.find(p), std::string::npos) << p << " in mode " << mode;
    }
}

// Values the writer is given are written as they are, with the writer's
// range message for an enumeration beyond its range.
TEST_F(OptionFile, WrittenForms)
{
    CompOptions o;
    // Flags are written in hexadecimal with leading zeros to a fixed width: four digits here, six
    // for the delay below.
    o.fideModeFlags = 10;
    o.anticipateDelay = 0x12345;
    // A value outside the enumeration still reaches the file unchanged, as 9, and costs one
    // message.
    o.pairingsyst = PairingSystem(9);
    o.accelGroupRounding = 7;
    const std::string text = readBytes(write(o, OptionContext {}));
    EXPECT_NE(text.find("<FIDEModeFlags>000A</FIDEModeFlags>"), std::string::npos);
    EXPECT_NE(text.find("<AnticipateDelay>012345</AnticipateDelay>"), std::string::npos);
    EXPECT_NE(text.find("<PairingSyst>9</PairingSyst>"), std::string::npos);
    EXPECT_NE(text.find("<AccelGroupRounding>7</AccelGroupRounding>"), std::string::npos);
    EXPECT_EQ(plain.size(), 1u); // PairingSyst only: the rounding is a plain integer when written
}

TEST_F(OptionFile, DatesAreWrittenInTheFileFormat)
{
    CompOptions o;
    o.startDate = 45123; // 2023-07-16
    // The chosen display format has a four-digit year, so the file uses it too and names it in
    // DateFormatString.
    o.displayDateFormat = 14; // dd.MM.yyyy
    std::string text = readBytes(write(o, OptionContext {}, "a.xml"));
    EXPECT_NE(text.find("<DateFormatString>dd.MM.yyyy</DateFormatString>"), std::string::npos);
    EXPECT_NE(text.find("<StartDate>16.07.2023</StartDate>"), std::string::npos);
    // Format 0 leaves the choice to the system setting. That has a two-digit year here, and the
    // file gets yyyy-MM-dd.
    o.displayDateFormat = 0;
    formatSettings().shortDateFormat = "dd/MM/yy";
    text = readBytes(write(o, OptionContext {}, "b.xml"));
    // The format settings are global, so the default is put back right after the write, before
    // anything else depends on it.
    formatSettings().shortDateFormat = FormatSettings().shortDateFormat;
    EXPECT_NE(text.find("<DateFormatString>yyyy-MM-dd</DateFormatString>"), std::string::npos);
    EXPECT_NE(text.find("<StartDate>2023-07-16</StartDate>"), std::string::npos);
}

// A hand-made block with older names, older shapes and values out of range.
TEST_F(OptionFile, ReadingRules)
{
    // A row gives the elements to read and the check to make afterwards. The save mode and a step
    // that prepares the options are optional.
    struct Case
    {
        const char* what;
        std::string body;
        std::function<void(const CompOptions&, const Hooks&, const OptionContext&)> check;
        SaveMode saveMode = SaveMode::Normal;
        std::function<void(CompOptions&)> before = nullptr;
    } cases[] = {
        { "an enumeration beyond its range keeps the value",
            "<PairingSyst>9</PairingSyst><DefaultAbs>30</DefaultAbs><AccelGroupRounding>6</AccelGroupRounding>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // All three elements are beyond their range, so the values set in advance have to
                // remain.
                EXPECT_EQ(o.pairingsyst, SYSTEM_KEIZER);
                EXPECT_EQ(o.defaultAbsence, 3);
                EXPECT_EQ(o.accelGroupRounding, 1);
            },
            SaveMode::Normal,
            [](CompOptions& o) {
                o.pairingsyst = SYSTEM_KEIZER;
                o.defaultAbsence = 3;
                o.accelGroupRounding = 1;
            } },
        { "the ends of the ranges", "<DefaultAbs>-1</DefaultAbs><AccelGroupRounding>0</AccelGroupRounding>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // -1 is a valid absence and the lower end of its range, not a refused value.
                EXPECT_EQ(o.defaultAbsence, -1);
                EXPECT_EQ(o.accelGroupRounding, 0);
            },
            SaveMode::Normal, [](CompOptions& o) { o.defaultAbsence = 3; } },
        { "names in any case", "<PAIRINGSYST>2</PAIRINGSYST><fidemodeflags>00FF</fidemodeflags>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                EXPECT_EQ(o.pairingsyst, SYSTEM_ROBIN);
                EXPECT_EQ(o.fideModeFlags, 0xFF);
            } },
        { "hexadecimal prefixes",
            "<FIDEModeFlags>#000A</FIDEModeFlags><TRFOptions>$0102</TRFOptions>"
            "<HistFixed>&0C</HistFixed>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // The signs #, $ and & in front of the digits are all accepted and skipped.
                EXPECT_EQ(o.fideModeFlags, 10);
                EXPECT_EQ(o.trfOptions, 0x102);
                EXPECT_EQ(o.histFixed, 0x0C);
            } },
        { "dates in the format the file names",
            "<DateFormatString>dd.MM.yyyy</DateFormatString><StartDate>15.03.2023</StartDate>"
            "<EndDate>17.03.2023</EndDate>",
            [](const CompOptions& o, const Hooks&, const OptionContext& c) {
                // The format is kept in the context and applies to the dates that follow, so
                // DateFormatString has to come before them. With the yyyy-MM-dd set by the loop,
                // 15.03.2023 would not fit.
                EXPECT_EQ(c.inputDateFormat, "dd.MM.yyyy");
                EXPECT_EQ(o.startDate, encodeDate(2023, 3, 15));
                EXPECT_EQ(o.endDate, encodeDate(2023, 3, 17));
            } },
        { "a country code becomes the standard code", "<CountryCode>ned</CountryCode>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // The code was given in lower case; the lookup ignores that.
                EXPECT_EQ(o.countrycode, theCountryList->getItemStdCode("NED", 0));
                EXPECT_FALSE(o.countrycode.empty());
            } },
        { "the file name and the settings file are not taken",
            "<FileName>/x/y.ovd</FileName><CfgFile>/x/Ovrando.set</CfgFile><Site>here</Site>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_EQ(o.site, "here"); } },
        { "older names",
            "<ORGANIZATION>Club</ORGANIZATION><BYEWEAKEST>1</BYEWEAKEST><BLHZMETHOD>1</BLHZMETHOD>"
            "<BoardAdjScore>0.25</BoardAdjScore><EXTSCORESASNORMAL>2</EXTSCORESASNORMAL>"
            "<KzrColors>3</KzrColors><KzrColorLim>9</KzrColorLim>"
            "<PICKCOLORONPOSITION>6</PICKCOLORONPOSITION>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // Old spellings end up in the present fields, for example BYEWEAKEST in byechoice
                // and KzrColorLim in kzrLimit.
                EXPECT_EQ(o.organisation, "Club");
                EXPECT_EQ(o.byechoice, 1);
                EXPECT_EQ(o.bhlzmethod, 1);
                EXPECT_EQ(o.BoardAdjournedScore, 0.25);
                EXPECT_EQ(o.extScoreType, 2);
                EXPECT_EQ(o.kzrAlgorithm, 3);
                EXPECT_EQ(o.kzrLimit, 9);
                EXPECT_EQ(o.preferredPlayer, 6);
            } },
        { "older names keep their ranges", "<BHLZEQSCORE>4</BHLZEQSCORE><BYEWEAKEST>6</BYEWEAKEST>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // Both numbers are out of range, so the defaults 2 and 3 are still there.
                EXPECT_EQ(o.bhlzmethod, 2);
                EXPECT_EQ(o.byechoice, 3);
            } },
        { "forfeits as bye", "<FORFEITASBYE>1</FORFEITASBYE>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // The old switch has the opposite sense: forfeits as bye being 1 turns all three
                // options off.
                EXPECT_FALSE(o.byeForfeitWins);
                EXPECT_FALSE(o.byeForfeitDraws);
                EXPECT_FALSE(o.byeForfeitLosses);
            } },
        { "bye only for the winner after forfeits as bye",
            "<FORFEITASBYE>1</FORFEITASBYE><FABONLYFORWINNER>1</FABONLYFORWINNER>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // The second element depends on what the first one did. Wins are off by then, and
                // a 1 switches draws and losses on.
                EXPECT_FALSE(o.byeForfeitWins);
                EXPECT_TRUE(o.byeForfeitDraws);
                EXPECT_TRUE(o.byeForfeitLosses);
            } },
        { "bye only for the winner when forfeit wins may have the bye",
            "<ByeForfeitWins>1</ByeForfeitWins><FABONLYFORWINNER>0</FABONLYFORWINNER>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // With wins switched on first, it is the 0 that turns on draws and losses, so the
                // order of the elements matters.
                EXPECT_TRUE(o.byeForfeitDraws);
                EXPECT_TRUE(o.byeForfeitLosses);
            } },
        { "even accelerators", "<ForceEvenAccelerators>1</ForceEvenAccelerators>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_EQ(o.accelGroupRounding, 2); } },
        { "accelerators not even", "<ForceEvenAccelerators>0</ForceEvenAccelerators>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_EQ(o.accelGroupRounding, 3); } },
        { "the old colour method", "<AColMethod>16</AColMethod>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // One old number is split over three options: 16 gives 2, 0 and 1.
                EXPECT_EQ(o.acolselect, 2);
                EXPECT_EQ(o.acolprefcol, 0);
                EXPECT_EQ(o.acolfirstcol, 1);
            } },
        { "commands reach the competition",
            "<INCLUDECATBELOW>1</INCLUDECATBELOW><AccelerationRounds>4</AccelerationRounds>"
            "<UseAcceleration>1</UseAcceleration><UseAcceleration>0</UseAcceleration>"
            "<ClearRankOrders>1</ClearRankOrders><ClearRankLayouts>0</ClearRankLayouts>",
            [](const CompOptions&, const Hooks& h, const OptionContext&) {
                // Six elements make four calls. The commands without an argument run for a 1 and
                // are passed over for a 0, while the other two hand their value on.
                EXPECT_EQ(h.calls,
                    (std::vector<std::string> {
                        "includeCatBelow 1", "accelerationRounds 4", "useAcceleration", "clearRankOrders" }));
            } },
        { "old single scoring elements go to the ranking scores, and are copied",
            "<WinSc>3</WinSc><drawsc>1</drawsc><CopyScores>1</CopyScores><LossSc>0.5</LossSc>",
            [](const CompOptions&, const Hooks& h, const OptionContext&) {
                // The old elements fill the ranking scores; the value scores change through
                // CopyScores alone.
                EXPECT_EQ(h.rankingScores.winscore, 3);
                EXPECT_EQ(h.rankingScores.drawscore, 1);
                EXPECT_EQ(h.rankingScores.lossscore, 0.5);
                EXPECT_EQ(h.valueScores.winscore, 3);
                EXPECT_EQ(h.valueScores.drawscore, 1);
                // LossSc comes after CopyScores, so the 0.5 is not part of the copy and the value
                // scores keep 0.
                EXPECT_EQ(h.valueScores.lossscore, 0);
            } },
        { "no copy when the command says no", "<WinSc>3</WinSc><CopyScores>0</CopyScores>",
            [](const CompOptions&, const Hooks& h, const OptionContext&) { EXPECT_EQ(h.valueScores.winscore, 1); } },
        { "remembered form values of older files are dropped",
            "<AppendPlayerFormValues>1~2</AppendPlayerFormValues><ImportPlayerFormValues>x</ImportPlayerFormValues>"
            "<ImportIndividualFormValues>y</ImportIndividualFormValues><City>c</City>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_EQ(o.city, "c"); } },
        { "the name is not taken in a settings import", "<Name>Other</Name><Site>s</Site>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) {
                // The import skips the name but goes on with the next element, as the site shows.
                EXPECT_EQ(o.name, "Mine");
                EXPECT_EQ(o.site, "s");
            },
            SaveMode::SettingsImport, [](CompOptions& o) { o.name = "Mine"; } },
        { "the name is taken in a template", "<Name>Other</Name>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_EQ(o.name, "Other"); },
            SaveMode::Template },
        { "a settings import can switch the FIDE mode off", "<FIDEMode>0</FIDEMode>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_FALSE(o.fideMode); },
            SaveMode::SettingsImport, [](CompOptions& o) { o.fideMode = true; } },
        { "a settings import cannot switch the FIDE mode on", "<FIDEMode>1</FIDEMode>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_FALSE(o.fideMode); },
            SaveMode::SettingsImport },
        { "a normal load takes the FIDE mode", "<FIDEMode>1</FIDEMode>",
            [](const CompOptions& o, const Hooks&, const OptionContext&) { EXPECT_TRUE(o.fideMode); } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Options, hooks and context are new for each row, so the rows do not depend on their
        // order.
        CompOptions o;
        if (k.before)
            k.before(o);
        Hooks h;
        OptionContext c;
        h.attach(c);
        c.saveMode = k.saveMode;
        // The format for files that do not name their own.
        c.inputDateFormat = "yyyy-MM-dd";
        // Elements that are dropped on purpose still count as known, so the list of refused names
        // must be empty for all rows.
        EXPECT_TRUE(read(writeBody(k.body), o, c).empty());
        k.check(o, h, c);
    }
}

// What is no option is left to the caller, unread.
TEST_F(OptionFile, OtherElementsAreRefused)
{
    // _Site differs from Site by one character and must not be taken for it. Name inside Period
    // must be skipped with its parent and not read as the competition's name.
    const std::string fn = writeBody("<Period><Name>p</Name></Period><_Site>x</_Site><WinSc>2</WinSc>"
                                     "<NrGroups>1</NrGroups><RankOrder>o</RankOrder><Site>s</Site>");
    CompOptions o;
    Hooks h;
    OptionContext c;
    h.attach(c);
    std::vector<std::string> others;
    // The context's hook for elements that are no options. It has to consume the element when it
    // returns true and leave the reader alone when it returns false.
    c.readOtherElement = [&](XmlReader& x) {
        if (!x.isval("RankOrder"))
            return false;
        others.push_back(x.scanval);
        x.skipUntil(x.scanval, false);
        return true;
    };
    // RankOrder is missing from the refused names because the hook took it, and WinSc because the
    // scores are attached.
    EXPECT_EQ(read(fn, o, c), (std::vector<std::string> { "Period", "_Site", "NrGroups" }));
    EXPECT_EQ(others, (std::vector<std::string> { "RankOrder" }));
    EXPECT_EQ(h.rankingScores.winscore, 2);
    EXPECT_EQ(o.site, "s");

    // Without a competition's objects the scoring elements are no options
    // either, and the memo, logo and checks are read and dropped.
    CompOptions p;
    // No hooks are attached, so there are no scores, memo, picture or checks to read into.
    OptionContext bare;
    // Site comes last to show that the dropped elements were consumed completely; a reader left
    // inside Picture would not arrive there.
    EXPECT_EQ(read(writeBody("<WinSc>2</WinSc><MemoLine>m</MemoLine><Picture><Size>3</Size><Data>abcd</Data>"
                             "</Picture><Checks>1~1</Checks><CopyScores>1</CopyScores><Site>t</Site>"),
                  p, bare),
        (std::vector<std::string> { "WinSc" }));
    EXPECT_EQ(p.site, "t");
}

// The engine of the Dutch system through its file codes: every engine has a
// code of its own, the codes of engines that no longer exist are never
// written and leave the option as it is when read.
TEST_F(OptionFile, DutchEngineIsStoredByFileCode)
{
    // File code by engine number. The codes do not follow the order of the engines, as 2 is stored
    // as 7 and 3 as 6, so they cannot be computed from the number.
    const int codeOf[] = { 4, 5, 7, 6, 8 };
    for (int v = 0; v <= 4; v++) {
        CompOptions o;
        o.swissRtgAlg = DutchEngine(v);
        const std::string code = std::to_string(codeOf[v]);
        const std::string fn = write(o, OptionContext {}, "sra" + std::to_string(v) + ".xml");
        EXPECT_NE(readBytes(fn).find("<SwissRtgAlg>" + code + "</SwissRtgAlg>"), std::string::npos) << v;
        CompOptions b;
        // Starts from another engine, so that reading has to change the option for the check to
        // pass.
        b.swissRtgAlg = DutchEngine((v + 1) % 5);
        OptionContext c;
        read(fn, b, c);
        EXPECT_EQ(b.swissRtgAlg, DutchEngine(v)) << code;
    }
    // No engine has these codes; each is ignored and the engine set before stays.
    for (const char* code : { "0", "3", "9", "-1" }) {
        CompOptions o;
        o.swissRtgAlg = DUTCH_OVRANDO17;
        OptionContext c;
        read(writeBody(std::string("<SwissRtgAlg>") + code + "</SwissRtgAlg>"), o, c);
        EXPECT_EQ(o.swissRtgAlg, DUTCH_OVRANDO17) << code;
    }
}

// Reading rules of the rows of Swiss tuning, ratings and presentation, and
// the older names and shapes of those options.
TEST_F(OptionFile, ReadingRulesOfTheLaterGroups)
{
    // Like the rows of the earlier test, but the checks look at the options only.
    struct Case
    {
        const char* what;
        std::string body;
        std::function<void(const CompOptions&)> check;
        SaveMode saveMode = SaveMode::Normal;
        std::function<void(CompOptions&)> before = nullptr;
    } cases[] = {
        { "the rating tolerance is also the TPR tolerance", "<RatingChangeTol>9</RatingChangeTol>",
            [](const CompOptions& o) {
                EXPECT_EQ(o.ratingChangeTol, 9);
                // RatingChangeTol sets both tolerances. A TPRChangeTol behind it overrides the
                // second one, which is why the rating tolerance has to be read first.
                EXPECT_EQ(o.tprChangeTol, 9);
            } },
        { "until the TPR tolerance follows", "<RatingChangeTol>9</RatingChangeTol><TPRChangeTol>4</TPRChangeTol>",
            [](const CompOptions& o) {
                EXPECT_EQ(o.ratingChangeTol, 9);
                EXPECT_EQ(o.tprChangeTol, 4);
            } },
        { "initials have at least two letters", "<InitialsMaxLength>0</InitialsMaxLength>",
            [](const CompOptions& o) { EXPECT_EQ(o.initialsMaxLength, 2); } },
        { "negative initials", "<InitialsMaxLength>-4</InitialsMaxLength>",
            [](const CompOptions& o) { EXPECT_EQ(o.initialsMaxLength, 2); } },
        { "longer initials", "<InitialsMaxLength>5</InitialsMaxLength>",
            [](const CompOptions& o) { EXPECT_EQ(o.initialsMaxLength, 5); } },
        { "extra columns beyond their range keep the current ones",
            "<GameData1>12</GameData1><GameData2>11</GameData2><GameData3>-1</GameData3>"
            "<PCFlex1>5</PCFlex1><PCFlex2>4</PCFlex2>",
            [](const CompOptions& o) {
                // 12 and -1 are refused for the game columns while 11 is accepted; for the
                // flexible columns 5 is refused and 4 accepted.
                EXPECT_EQ(o.gameData1, 7);
                EXPECT_EQ(o.gameData2, 11);
                EXPECT_EQ(o.gameData3, 3);
                EXPECT_EQ(o.pcflex1, 3);
                EXPECT_EQ(o.pcflex2, 4);
            },
            SaveMode::Normal,
            [](CompOptions& o) {
                o.gameData1 = 7;
                o.gameData3 = 3;
                o.pcflex1 = 3;
            } },
        { "other enumerations beyond their range",
            "<ExpectFormula>8</ExpectFormula><DampRating>10</DampRating>"
            "<DisplayDateFormat>19</DisplayDateFormat><SimType>3</SimType>",
            [](const CompOptions& o) {
                // No preparation in this row, so these are the defaults that the refused values
                // leave in place.
                EXPECT_EQ(o.expectancyFormula, 1);
                EXPECT_EQ(o.dampRating, 0);
                EXPECT_EQ(o.displayDateFormat, 0);
                EXPECT_EQ(o.simType, 2);
            } },
        { "the unfinished-games switch is not taken", "<ShowUnfinishedGamesOnly>1</ShowUnfinishedGamesOnly>",
            [](const CompOptions& o) { EXPECT_FALSE(o.showUnfinishedGamesOnly); } },
        { "the game id counter is taken in a normal load", "<GameIDCount>123456789012</GameIDCount>",
            [](const CompOptions& o) { EXPECT_EQ(o.GameIDCount, 123456789012LL); } },
        { "but not from a template", "<GameIDCount>5000</GameIDCount>",
            [](const CompOptions& o) { EXPECT_EQ(o.GameIDCount, 1000); }, SaveMode::Template },
        { "nor in a settings import", "<GameIDCount>5000</GameIDCount>",
            [](const CompOptions& o) { EXPECT_EQ(o.GameIDCount, 1000); }, SaveMode::SettingsImport },
        { "older names",
            "<ALLOWBACKPAIRING>0</ALLOWBACKPAIRING><BCFGAMELIM>12</BCFGAMELIM><BCFDIFLIM>13</BCFDIFLIM>"
            "<BCFGAIN>14</BCFGAIN><HYBRIDTPR>3</HYBRIDTPR><DATEINROUNDDROPDOWNS>1</DATEINROUNDDROPDOWNS>"
            "<RankingBtnsUseSelects>1</RankingBtnsUseSelects><ReportRating>2</ReportRating>",
            [](const CompOptions& o) {
                // The old spellings fill the present fields, BCF names going to the ECF options.
                EXPECT_FALSE(o.allowBackTracking);
                EXPECT_EQ(o.ECFGameLim, 12);
                EXPECT_EQ(o.ECFDifLim, 13);
                EXPECT_EQ(o.ECFGain, 14);
                EXPECT_EQ(o.tprWePars, 3);
                EXPECT_TRUE(o.dateAsRoundName);
                EXPECT_TRUE(o.ReportBtnsUseSelects);
                EXPECT_EQ(o.startrating, 2);
            } },
        { "older names keep their ranges", "<HYBRIDTPR>5</HYBRIDTPR><ReportRating>3</ReportRating>",
            [](const CompOptions& o) {
                // 5 and 3 are beyond the ranges of the present fields, and the defaults 1 and 0
                // remain.
                EXPECT_EQ(o.tprWePars, 1);
                EXPECT_EQ(o.startrating, 0);
            } },
        { "the old real tolerance, halves to even", "<ITERATETOLERANCE>2.5</ITERATETOLERANCE>",
            [](const CompOptions& o) {
                // 2.5 lies halfway and goes to the even 2, just as 3.5 in the next row goes to 4.
                // Unlike RatingChangeTol, this element leaves the TPR tolerance at its default 5.
                EXPECT_EQ(o.ratingChangeTol, 2);
                EXPECT_EQ(o.tprChangeTol, 5);
            } },
        { "the old real tolerance with a comma", "<ITERATETOLERANCE>3,5</ITERATETOLERANCE>",
            [](const CompOptions& o) { EXPECT_EQ(o.ratingChangeTol, 4); } },
        { "the old real tolerance far out of range", "<ITERATETOLERANCE>1E30</ITERATETOLERANCE>",
            [](const CompOptions& o) { EXPECT_EQ(o.ratingChangeTol, INT_MAX); } },
        { "venue and game time as extra columns", "<INCLUDEVENUE>1</INCLUDEVENUE><INCLUDEGAMETIME>1</INCLUDEGAMETIME>",
            [](const CompOptions& o) {
                // Each switch has a column of its own: the venue puts a 1 in the first and the
                // game time a 2 in the second.
                EXPECT_EQ(o.gameData1, 1);
                EXPECT_EQ(o.gameData2, 2);
            } },
        { "neither venue nor game time", "<INCLUDEVENUE>0</INCLUDEVENUE><INCLUDEGAMETIME>0</INCLUDEGAMETIME>",
            [](const CompOptions& o) {
                EXPECT_EQ(o.gameData1, 0);
                EXPECT_EQ(o.gameData2, 0);
            },
            SaveMode::Normal,
            [](CompOptions& o) {
                // Set to other values in advance, because a 0 in the file must clear the columns
                // and not just leave them.
                o.gameData1 = 5;
                o.gameData2 = 6;
            } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CompOptions o;
        if (k.before)
            k.before(o);
        Hooks h;
        OptionContext c;
        h.attach(c);
        c.saveMode = k.saveMode;
        EXPECT_TRUE(read(writeBody(k.body), o, c).empty());
        k.check(o);
    }
}

// One number of older files chose both the TPR and the rating formula.
TEST_F(OptionFile, OldTprFormulaSetsBothFormulas)
{
    // The old number and the two formulas it stands for. For example 6 sets TPR formula 2 and
    // rating formula 3, and 4 sets rating formula 1 alone.
    const struct
    {
        int old, tprFormula, ratingFormula;
    } cases[] = { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 1, 0 }, { 3, 0, 0 }, { 4, 0, 1 }, { 5, 0, 2 }, { 6, 2, 3 },
        { 7, 0, 0 }, { -1, 0, 0 } };
    for (const auto& k : cases) {
        CompOptions o;
        // Neither option starts at 0, so the rows for 7 and -1 show that an unknown number resets
        // both instead of keeping them.
        o.tprFormula = 4;
        o.ratingFormula = 3;
        OptionContext c;
        read(writeBody("<TPRFORMULA>" + std::to_string(k.old) + "</TPRFORMULA>"), o, c);
        EXPECT_EQ(o.tprFormula, k.tprFormula) << k.old;
        EXPECT_EQ(o.ratingFormula, k.ratingFormula) << k.old;
    }
}

// Which copies hold the FTP account and the other items written only now
// and then. The login (user name and password) stands only in the user's own
// file: a normal save with withLogin, whatever the sensitive-data bits say.
TEST_F(OptionFile, ConditionalElementsOfPresentation)
{
    CompOptions o;
    o.FTPSite = "ftp.example.org";
    o.FTPUser = "webmaster";
    o.FTPPassword = "pw";
    const std::vector<std::string> login = { "<ftppswrd>", "<ftpusername>" };
    using M = SaveMode;
    struct Case
    {
        M mode;
        // Passed on as withLogin. The second row differs from the first in this flag alone, and
        // loses the login but keeps the site.
        bool own;
        bool widths;
        // The sensitive-data bits. Several rows set 0, so what is absent there is absent because
        // of the mode or the login flag.
        int sensitive;
        std::vector<std::string> present, absent;
    } cases[] = {
        { M::Normal, true, false, 0x0B13, { "<ftppswrd>", "<ftpusername>", "<ftpsite>", "<gameidcount>" },
            { "<wthgroups>" } },
        { M::Normal, false, false, 0x0B13, { "<ftpsite>", "<gameidcount>" }, login }, // a published copy
        { M::Template, true, false, 0, { "<ftpsite>", "<ftpport>", "<ftpdir>" },
            { "<ftppswrd>", "<ftpusername>", "<gameidcount>" } },
        { M::Export, true, true, 0, { "<ftpsite>", "<wthgroups>", "<wthhistory>" },
            { "<ftppswrd>", "<ftpusername>", "<gameidcount>" } },
        { M::WebCopy, true, false, 0, { "<ftpsite>", "<gameidcount>" }, login },
        { M::SensitiveCopy, true, false, 0x0B13, {}, { "<ftppswrd>", "<ftpusername>", "<gameidcount>" } },
    };
    for (const Case& k : cases) {
        const int mode = int(k.mode);
        // A setting of the program and not of the competition, so it has to be set before each
        // write.
        settings.saveColumnWidths = k.widths;
        o.sensitiveData = k.sensitive;
        OptionContext c;
        c.saveMode = k.mode;
        c.withLogin = k.own;
        // Mode and login flag together make the name, as the normal mode occurs twice.
        const std::string name = "c" + std::to_string(mode) + (k.own ? "own" : "copy") + ".xml";
        const std::string text = lowered(readBytes(write(o, c, name)));
        for (const std::string& p : k.present)
            EXPECT_NE(text.find(p), std::string::npos) << p << " in mode " << mode << " own " << k.own;
        for (const std::string& p : k.absent)
            EXPECT_EQ(text.find(p), std::string::npos) << p << " in mode " << mode << " own " << k.own;
        // Where the element is missing, the user name itself must not turn up anywhere else in the
        // file either.
        if (text.find("<ftpusername>") == std::string::npos) {
            EXPECT_EQ(text.find("webmaster"), std::string::npos) << "mode " << mode;
        }
    }
    o.sensitiveData = 0x0B13;
    // With the FTP bits set, a template leaves out site, port and folder too.
    o.sensitiveData |= 4;
    OptionContext c;
    c.saveMode = M::Template;
    const std::string text = lowered(readBytes(write(o, c, "t.xml")));
    for (const char* p : { "<ftpsite>", "<ftpport>", "<ftpdir>" })
        EXPECT_EQ(text.find(p), std::string::npos) << p;
}

} // namespace
