/*
 * Runs the import of two kinds of rating list, world and national, from a chosen local file or a
 * download through to the converted text file and its column mapping. The fixture points the
 * settings at folders under the test's own path and swaps in a dialog and a progress window that
 * record what they are given, so a run is judged by its outcome, the files it leaves and those
 * recorded texts. Both records grow over a whole test, so loops that compare them clear them first
 * or look at the last entry. Download tests add a web server whose root folder they fill with
 * archives. Converted output is compared byte for byte with golden files or literal text.
 */
#include "exchange/ratinglists.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/playerresource.h"
#include "foundation/settings.h"
#include "platform/transferlibs.h"
#include "tests/foundation/testapp.h"
#include "tests/golden.h"
#include "tests/libraries/httppeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/platform/makezip.h"

#include <arpa/inet.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ratinglist;

// Keeps every message shown, answering each with its default button.
struct ListMessages : TDialogForm
{
    // Messages in the order they came. Nothing here empties it, so a test that compares its size
    // per case has to clear it first.
    std::vector<std::string> shown;

protected:
    int showModal(DialogRequest& r) override
    {
        shown.push_back(r.message);
        // The default is an index into the request's results, so a request must come with at least
        // one result and a default within them.
        return r.results[size_t(r.dflt)];
    }
};

// Keeps the progress window's texts; "(hidden)" for each hiding.
struct ListProgressLog : RatingListProgress
{
    // Holds the latest caption, while the texts below pile up over a whole test.
    std::string caption;
    std::vector<std::string> texts;

    void showProgress(const std::string& c, const std::string& text) override
    {
        caption = c;
        texts.push_back(text);
    }
    void hideProgress() override
    {
        // The marker goes into the same list as the texts, so finding it last proves that the
        // window was closed after the final step and not before it.
        texts.push_back("(hidden)");
    }
};

// A port of 127.0.0.1 that nothing listens on: taken and given back.
int closedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks the system to pick a free one.
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // getsockname runs after a successful bind and overwrites the address, which is how the port
    // picked by the system becomes known.
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    // The socket was bound but not put into listening, and closing it frees the port, so a later
    // connection there finds no listener and is refused.
    close(fd);
    // The port is stored in network byte order, hence ntohs. If either call failed, the fixed port
    // 9 is returned instead.
    return ok ? ntohs(a.sin_port) : 9;
}

// Content of a test list or expected result as raw bytes; the name includes the extension and is
// relative to the rating list folder.
std::string fixture(const std::string& name)
{
    return readBytes(goldenFile("exchange/ratinglists/" + name));
}

// Gives a test its own temp, data and chosen folders and the recording dialog. "chosen" stands for
// the place a user picks a file from, kept apart from temp so that a test can tell an untouched
// source from leftovers.
struct RatingLists : AppTest
{
    RatingLists()
    {
        // The application gets a pointer to a member of this fixture, so it must be taken back
        // before the fixture goes.
        app->installDialog(&dialog);
        settings.tempdir = path("temp");
        settings.datadir = path("data");
        // The starting encoding has no byte order mark, yet the converted lists are expected to
        // begin with one.
        settings.encImpExp = encUtf8NoBom;
        fs::create_directories(settings.tempdir);
        fs::create_directories(settings.datadir);
        fs::create_directories(path("chosen"));
    }
    ~RatingLists() override
    {
        // A destructor's body runs before the members are destroyed, so the application lets go of
        // the dialog while it still exists.
        app->installDialog(nullptr);
    }

    // The names in a folder, sorted.
    static std::vector<std::string> filesIn(const std::string& dir)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // A directory iterator returns entries in no fixed order; sorting makes the result
        // comparable with a literal list. Subfolders are listed by name too, but not entered.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must outlive its installation in the application, which the constructor and destructor
    // bodies take care of.
    ListMessages dialog;
    ListProgressLog progress;
};

// The source order is id, name, title, country, rating, games, birthday, flags. Conversion moves
// the title and the numbers behind the birthday and puts a gender, derived from the flags, in
// between.
TEST(KnsbLines, ConvertByTitleAndGenderRules)
{
    const struct
    {
        // Eight fields are the minimum: the second row has seven and gives an empty result, while
        // seven bare semicolons make eight empty fields and do convert. Fields after the eighth
        // are dropped.
        const char* line;
        // Title codes are trimmed and matched in either case, so " M " gives IM and "wG" gives
        // WGM, but "gm" is no code and leaves the title empty. Gender is w if one of the
        // comma-separated flags is exactly w after trimming: "x, W ,y" gives w, "ww" gives m.
        const char* converted;
    } cases[] = {
        { "1234;Jansen, Piet;g;NED;2400;50;1990-01-01;w,x", "1234;Jansen, Piet;NED;1990-01-01;w;GM;2400;50" },
        { "1234;Jansen, Piet;g;NED;2400;50;1990-01-01", "" },
        { "1;A; M ;NED;1;2;d;x, W ,y", "1;A;NED;d;w;IM;1;2" },
        { "1;A;f;NED;1;2;d;", "1;A;NED;d;m;FM;1;2" },
        { "1;A;C;NED;1;2;d;ww", "1;A;NED;d;m;CM;1;2" },
        { "1;A;wG;NED;1;2;d;m", "1;A;NED;d;m;WGM;1;2" },
        { "1;A;WM;NED;1;2;d;m;extra;fields", "1;A;NED;d;m;WIM;1;2" },
        { "1;A;gm;NED;1;2;d;w", "1;A;NED;d;w;;1;2" },
        { ";;;;;;;", ";;;;m;;;" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertKnsbLine(c.line), c.converted) << c.line;
}

// Both mappings start with leftovers from earlier use, and applying a resource must produce the
// same complete state as starting from a fresh one.
TEST_F(RatingLists, MappingsOfTheTwoKinds)
{
    const FideResource fide("World", "", "", "world.txt");
    const KnsbResource knsb("National", "", "", "national.txt");
    // The order matters: a field's position plus one is its expected column. It mirrors the field
    // order of a converted line.
    const ImportField mapped[] = { ImportField::id, ImportField::fullName, ImportField::country, ImportField::birthday,
        ImportField::gender, ImportField::title, ImportField::rating, ImportField::ratedGames, ImportField::kFactor };
    // Whatever the dialog held before is replaced.
    ImportMapping fm;
    // Email is in neither list, so this column has to fall back to 0; column 4 itself belongs to
    // the birthday afterwards.
    fm.column(ImportField::email) = 4;
    fm.setMatch(ImportField::id, true);
    fm.filterValue1 = "x";
    // Copied before any settings are applied, so the second kind is tested against the same
    // leftovers.
    ImportMapping km = fm;
    applySettings(fide, fm);
    applySettings(knsb, km);
    for (int f = 0; f < importFieldCount; ++f) {
        const auto field = ImportField(f);
        const auto at = std::find(std::begin(mapped), std::end(mapped), field);
        // Zero means the field has no column. Rating, for example, sits at index 6 and so is
        // expected in column 7.
        const int column = at == std::end(mapped) ? 0 : int(at - std::begin(mapped)) + 1;
        EXPECT_EQ(fm.column(field), column) << importFieldInfo(field).caption;
        // A national line has eight fields and no K-factor, so that field stays without a column;
        // the other eight columns are shared by both kinds.
        EXPECT_EQ(km.column(field), field == ImportField::kFactor ? 0 : column) << importFieldInfo(field).caption;
        EXPECT_FALSE(fm.match(field));
        EXPECT_FALSE(km.match(field));
    }
    for (const ImportMapping* m : { &fm, &km }) {
        EXPECT_EQ(m->separatorIndex, int(SeparatorChoice::semicolon));
        EXPECT_EQ(m->separator(), ';');
        EXPECT_EQ(m->ownSeparator, ";");
        EXPECT_EQ(m->filterOp, 0);
        EXPECT_EQ(m->filterValue1, "");
        EXPECT_EQ(m->filterValue2, "");
        EXPECT_EQ(m->dateFormat, int(ImportDateFormat::ymd));
        EXPECT_TRUE(m->clearExisting);
    }
    EXPECT_EQ(fm.fullNameFormat, 5); // Last-First
    EXPECT_EQ(km.fullNameFormat, 2); // Prefix-Last-First
}

// A local list, plain (method 0) and zipped (method 2, the first member of
// the kind's extension, whatever its folder), converts to the golden list;
// the chosen file stays, the extracted member goes.
TEST_F(RatingLists, LocalListsConvertPlainAndZipped)
{
    const struct
    {
        LocalListKind kind;
        const char* fixture;
        // Lower case here, while the archive member below carries the extension in capitals, so
        // the search by extension must ignore case.
        const char* ext;
        const char* caption;
    } kinds[] = {
        { LocalListKind::fide, "world", ".xml", "Fide XML File" },
        { LocalListKind::knsb, "national", ".csv", "KNSB SM File" },
    };
    for (const auto& k : kinds) {
        for (const bool zipped : { false, true }) {
            SCOPED_TRACE(std::string(k.fixture) + (zipped ? " zipped" : " plain"));
            const std::string data
                = fixture(std::string(k.fixture) + (k.kind == LocalListKind::fide ? ".xml" : ".csv"));
            std::string chosen = path("chosen/" + std::string(k.fixture) + k.ext);
            if (zipped) {
                chosen = path("chosen/" + std::string(k.fixture) + ".zip");
                // Four members test the choice: one with another extension, a bare folder entry,
                // the real list inside that folder, and a later member with a matching extension
                // that must lose to the earlier one.
                ASSERT_TRUE(makeZip(chosen,
                    { { "readme.txt", "not this one", true }, { "lists/", "", false },
                        { std::string("lists/List") + (k.kind == LocalListKind::fide ? ".XML" : ".CSV"), data, true },
                        { std::string("second") + k.ext, "nor this one", true } }));
            } else {
                writeBytes(chosen, data);
            }
            const RatingListOutcome out = runLocalList(k.kind, chosen, zipped, settings, progress);
            ASSERT_TRUE(out.ok);
            // The result is named after the chosen file, not the archive member: world.zip holding
            // lists/List.XML still becomes world.txt.
            EXPECT_EQ(out.convertedFile, settings.datadir + "/" + k.fixture + ".txt");
            EXPECT_TRUE(matchesGolden(
                out.convertedFile, goldenFile(std::string("exchange/ratinglists/") + k.fixture + ".expected")));
            EXPECT_EQ(out.mapping.column(ImportField::kFactor), k.kind == LocalListKind::fide ? 9 : 0);
            EXPECT_EQ(progress.caption, k.caption);
            EXPECT_EQ(progress.texts.back(), "(hidden)");
            EXPECT_TRUE(fs::exists(chosen));
            // For the plain file nothing may be written here; for the archive the extracted member
            // must be gone again.
            EXPECT_TRUE(filesIn(settings.tempdir).empty());
            EXPECT_TRUE(dialog.shown.empty());
            // Both rounds write the same name, so without this the zipped round could pass on the
            // plain round's result.
            fs::remove(out.convertedFile);
        }
    }
}

// The converted list is the program's own intermediate file: UTF-8 with
// its mark whatever the import encoding, so that no letter is lost.
TEST_F(RatingLists, ConvertedListsAreUtf8WhateverTheImportEncoding)
{
    writeBytes(path("chosen/national.csv"), fixture("national.csv"));
    // Dotless i and g with breve lie outside Latin-1, so they would be lost if the output followed
    // a narrow import encoding.
    writeBytes(path("chosen/world.xml"),
        "<playerslist><player><fideid>1</fideid><name>Y\u0131lmaz, \u00C7a\u011Fr\u0131</name></player>"
        "</playerslist>");
    for (const int enc : { int(encUtf8NoBom), int(encAnsi), int(encUtf16LE) }) {
        SCOPED_TRACE(enc);
        settings.encImpExp = enc;
        RatingListOutcome out
            = runLocalList(LocalListKind::knsb, path("chosen/national.csv"), false, settings, progress);
        ASSERT_TRUE(out.ok);
        // The expected bytes are the same for each encoding in the loop, which shows that the
        // setting has no influence on the output.
        EXPECT_EQ(readBytes(out.convertedFile), fixture("national.expected"));
        out = runLocalList(LocalListKind::fide, path("chosen/world.xml"), false, settings, progress);
        ASSERT_TRUE(out.ok);
        // The first three bytes are the UTF-8 mark. Eight semicolons follow in the line, so a
        // player with just an id and a name still has all nine fields.
        EXPECT_EQ(readBytes(out.convertedFile),
            "\xEF\xBB\xBF"
            "1;Y\u0131lmaz, \u00C7a\u011Fr\u0131;;;;;;;\r\n");
    }
}

// The world list in its public layout, zipped, read by an XML parser:
// entities and character references are their characters, a backslash
// stays, and a ';' or a line break in any field stays inside its field, so
// that every player is one line of nine fields.
TEST_F(RatingLists, WorldListFieldsAreXmlTextAndStayOneField)
{
    // The first player has a semicolon in the name and a birthday of 0, the second has separators
    // and line breaks inside country, title and rating, and the third has padded values and lacks
    // most elements.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playerslist>\n"
                            "<player><fideid>101</fideid><name>O&apos;Brien &amp; Sons; Ltd</name>"
                            "<country>IRL</country><sex>M</sex><title></title><w_title></w_title><o_title></o_title>"
                            "<foa_title></foa_title><rating>2100</rating><games>0</games><k>20</k>"
                            "<birthday>0</birthday><flag></flag></player>\n"
                            "<player><fideid>102</fideid><name>Ren&#233;e &lt;Jr&gt; C:\\Chess</name>"
                            "<country>F;RA</country><sex>F</sex><title>W\nGM</title><rating>2300\n999;1;GM</rating>"
                            "<games>5</games><k>10</k><birthday>1960</birthday></player>\n"
                            "<player>\n  <fideid>\n103\n</fideid>\n  <name>\u00C7a\u011Fr\u0131 M\u00FCller-"
                            "L\u00FCdenscheidt</name>\n  <birthday></birthday>\n</player>\n"
                            "</playerslist>\n";
    const std::string zip = path("chosen/players_list_xml.zip");
    ASSERT_TRUE(makeZip(zip, { { "players_list_xml_foa.xml", xml, true } }));
    const RatingListOutcome out = runLocalList(LocalListKind::fide, zip, true, settings, progress);
    ASSERT_TRUE(out.ok) << (dialog.shown.empty() ? "" : dialog.shown[0]);
    // Each semicolon or line break inside a value becomes one space, so "Sons; Ltd" ends up with
    // two. The rating "2300\n999;1;GM" becomes "2300 999 1 GM"; left as it was, it would start a
    // new line and shift the fields. Blank space around the third id is trimmed, the 0 birthday is
    // kept, and absent elements give empty fields.
    EXPECT_EQ(readBytes(out.convertedFile),
        "\xEF\xBB\xBF"
        "101;O'Brien & Sons  Ltd;IRL;0;M;;2100;0;20\r\n"
        "102;Ren\u00E9e <Jr> C:\\Chess;F RA;1960;F;W GM;2300 999 1 GM;5;10\r\n"
        "103;\u00C7a\u011Fr\u0131 M\u00FCller-L\u00FCdenscheidt;;;;;;;\r\n");
}

// A file that is no XML list, or one that declares a document type (with
// an entity that would expand, or one that would be fetched), is a file
// that cannot be read: no list, no success, and the message says so.
TEST_F(RatingLists, AWorldListThatIsNoXmlOrDeclaresADocumentTypeIsUnreadable)
{
    // The target of the external entity below, placed where it really exists, so that a refusal
    // cannot be mistaken for a file that was not found.
    writeBytes(path("secret.txt"), "secret");
    const struct
    {
        // Labels the case and also names the input file, and with it the output file whose absence
        // is checked.
        const char* what;
        std::string bytes;
        // The start of the message's second line. The entity case would expand b to four times ten
        // letters, but the refusal is for the declaration itself, whatever it would expand to.
        const char* why;
    } cases[] = {
        { "text", "1234;Jansen, Piet;g;NED;2400;50;1990-01-01;w\n", "It is no XML list" },
        { "cut", "<playerslist><player><fideid>1</fideid>", "It is no XML list" },
        { "empty", "", "It is no XML list" },
        { "entity",
            "<!DOCTYPE p [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<playerslist><player><name>&b;</name></player></playerslist>",
            "It declares a document type" },
        { "external",
            "<!DOCTYPE p [<!ENTITY s SYSTEM \"file://" + path("secret.txt")
                + "\">]><playerslist><player><name>&s;</name></player></playerslist>",
            "It declares a document type" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.shown.clear();
        const std::string file = path(std::string("chosen/") + c.what + ".xml");
        writeBytes(file, c.bytes);
        const RatingListOutcome out = runLocalList(LocalListKind::fide, file, false, settings, progress);
        EXPECT_FALSE(out.ok);
        EXPECT_FALSE(fs::exists(settings.datadir + "/" + c.what + ".txt"));
        ASSERT_EQ(dialog.shown.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test; any detail after the reason is left open.
        EXPECT_EQ(dialog.shown[0].rfind("Could not read file " + file + "\n" + c.why, 0), 0u) << dialog.shown[0];
    }
}

TEST_F(RatingLists, WorldListProgressCountsEveryFiveThousandthPlayer)
{
    std::string xml = "<playerslist>\n";
    // 10001 is the smallest count that brings up the third numbered step, since the counter shows
    // at 1, 5001 and 10001.
    for (int i = 1; i <= 10001; ++i)
        xml += "<player><fideid>" + std::to_string(i) + "</fideid><name>P" + std::to_string(i) + "</name></player>\n";
    xml += "</playerslist>\n";
    writeBytes(path("chosen/big.xml"), xml);
    const RatingListOutcome out = runLocalList(LocalListKind::fide, path("chosen/big.xml"), false, settings, progress);
    ASSERT_TRUE(out.ok);
    // The whole sequence is fixed, including "Extracting", which appears for a plain file too, and
    // "Converting 0" before the first player.
    EXPECT_EQ(progress.texts,
        std::vector<std::string>({ "Extracting", "Converting 0", "Converting 1", "Converting 5001", "Converting 10001",
            "Applying settings", "(hidden)" }));
    const std::string list = readBytes(out.convertedFile);
    EXPECT_EQ(countOf(list, "\r\n"), 10001u);
    // The leading line break ties the match to the start of a line, so the last player is found by
    // the full id.
    EXPECT_NE(list.find("\r\n10001;P10001;;;;;;;\r\n"), std::string::npos);
}

// Member names from the archive never lead out of the temporary folder:
// absolute names and names with ".." are refused, others lose their folders.
TEST_F(RatingLists, ArchiveMembersStayInTheTemporaryFolder)
{
    // A real folder next to temp, so that a member named "../outside/national.csv" would have
    // somewhere to land if its name were followed.
    const std::string outside = path("outside");
    fs::create_directories(outside);
    const std::string list = fixture("national.csv");
    const struct
    {
        // The backslash case counts as climbing out too, so both kinds of slash must be treated as
        // separators when a name is checked.
        std::string member;
        bool taken;
    } cases[] = {
        { "../national.csv", false },
        { "../outside/national.csv", false },
        { outside + "/national.csv", false },
        { "sub\\..\\..\\national.csv", false },
        { "a/b/national.csv", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Method 1 asks for the member by its exact name, method 2 takes the first one with the
        // extension; the name check has to hold on both ways in.
        for (const int method : { 1, 2 }) {
            ASSERT_TRUE(makeZip(path("chosen/hostile.zip"), { { c.member, list, true } }));
            KnsbResource res("National", "", method == 1 ? c.member : ".csv", "national.txt");
            res.local = path("chosen/hostile.zip");
            res.extractMethod = method;
            EXPECT_EQ(extractResource(res, settings), c.taken) << method;
            EXPECT_TRUE(filesIn(outside).empty());
            // This is where "../national.csv" would end up, one level above the temp folder.
            EXPECT_FALSE(fs::exists(path("national.csv")));
            EXPECT_EQ(filesIn(path("chosen")), std::vector<std::string>({ "hostile.zip" }));
            if (c.taken) {
                EXPECT_EQ(res.extractPath, settings.tempdir + "/national.csv");
                EXPECT_EQ(filesIn(settings.tempdir), std::vector<std::string>({ "national.csv" }));
                // Leaves temp empty for the next method and case, whose checks list the folder's
                // full content.
                fs::remove(res.extractPath);
            } else {
                EXPECT_TRUE(filesIn(settings.tempdir).empty());
            }
        }
    }
    // Through the command the refusal is an extraction error.
    ASSERT_TRUE(makeZip(path("chosen/hostile.zip"), { { "../national.csv", list, true } }));
    // The third argument marks the file as an archive, so the member is sought by the .csv
    // extension and then refused for its name.
    EXPECT_FALSE(runLocalList(LocalListKind::knsb, path("chosen/hostile.zip"), true, settings, progress).ok);
    // The record was not cleared in this test, so a single entry also shows that the direct
    // extractions above refused without a message of their own.
    EXPECT_EQ(dialog.shown, std::vector<std::string>({ "Error extracting " + path("chosen/hostile.zip") }));
    EXPECT_TRUE(fs::exists(path("chosen/hostile.zip")));
}

// A list that cannot be written is no success, and says why.
TEST_F(RatingLists, AListThatCannotBeWrittenFails)
{
    writeBytes(path("chosen/national.csv"), fixture("national.csv"));
    // The folder is not created, neither here nor by the run, so reading and converting work and
    // the failure comes from writing the result.
    settings.datadir = path("no-such-folder");
    const RatingListOutcome out
        = runLocalList(LocalListKind::knsb, path("chosen/national.csv"), false, settings, progress);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.convertedFile, "");
    ASSERT_EQ(dialog.shown.size(), 1u);
    // A prefix test: the system's own reason follows the colon and is not compared.
    EXPECT_EQ(dialog.shown[0].rfind("Cannot write file \"" + path("no-such-folder/national.txt") + "\": ", 0), 0u)
        << dialog.shown[0];
    EXPECT_EQ(progress.texts.back(), "(hidden)");
}

// Adds a running web server and the transfer libraries to the list fixture. Members are
// initialised in the order they are declared, which the last three rely on.
struct RatingListDownloads : RatingLists
{
    // A resource as the settings make it from a resource line.
    template <class Kind> std::unique_ptr<PlayerResource> resource(const std::string& file, const std::string& member)
    {
        // The zip's name becomes the address, the member is what to extract from it, and the
        // result is called converted.txt whatever the list.
        return std::make_unique<Kind>("Federation list", peer.url(file), member, "converted.txt");
    }

    const HttpPeer& peer = httpPeer();
    // Stands before libs so that this call has run by the time the libraries are loaded.
    const bool pinned = keepTransferDependenciesLoaded();
    // Load reports are dropped here; a test that needs the HTTP client asserts that it is
    // available instead.
    TransferLibs libs { OVRANDO_LIB_DIR, [](const std::string&) {} };
};

TEST_F(RatingListDownloads, ListsArriveAndConvert)
{
    // Port 0 means there is no server. The assertion ends the test here, before failures that
    // would look like faults in the import.
    ASSERT_NE(peer.port, 0) << "the web server did not start";
    ASSERT_TRUE(libs.webpull().available);
    ASSERT_TRUE(makeZip(peer.root + "/world.zip",
        { { "readme.txt", "x", true }, { "players_list_xml_foa.xml", fixture("world.xml"), true } }));
    ASSERT_TRUE(makeZip(peer.root + "/national.zip", { { "KNSB.csv", fixture("national.csv"), false } }));
    const struct
    {
        std::unique_ptr<PlayerResource> res;
        const char* golden;
    } cases[] = {
        { resource<FideResource>("world.zip", "players_list_xml_foa.xml"), "world.expected" },
        { resource<KnsbResource>("national.zip", "KNSB.csv"), "national.expected" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // The first text is checked for each list, so the previous list's texts have to go.
        progress.texts.clear();
        // The download's target is already set when the resource is made, before anything has been
        // fetched.
        EXPECT_EQ(c.res->local, settings.tempdir + "/download.tmp");
        const RatingListOutcome out = runResourceDownload(*c.res, settings, progress);
        ASSERT_TRUE(out.ok);
        EXPECT_TRUE(dialog.shown.empty());
        // The name comes from the resource, not from the archive, so the second list overwrites
        // the first one's result.
        EXPECT_EQ(out.convertedFile, settings.datadir + "/converted.txt");
        EXPECT_TRUE(matchesGolden(out.convertedFile, goldenFile("exchange/ratinglists/" + std::string(c.golden))));
        EXPECT_EQ(progress.caption, "Federation list");
        EXPECT_EQ(progress.texts.front(), "Downloading");
        EXPECT_EQ(progress.texts.back(), "(hidden)");
        // The download stays until the next one replaces it; the member goes.
        EXPECT_EQ(filesIn(settings.tempdir), std::vector<std::string>({ "download.tmp" }));
    }
}

TEST_F(RatingListDownloads, FailuresSayWhyAndLeaveNoDownload)
{
    ASSERT_NE(peer.port, 0) << "the web server did not start";
    ASSERT_TRUE(makeZip(peer.root + "/other.zip", { { "other.csv", fixture("national.csv"), true } }));
    writeBytes(peer.root + "/text.zip", "no archive");
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/list.zip";
    const std::string download = settings.tempdir + "/download.tmp";
    const struct
    {
        std::string url;
        // Tells where the run fails: false for the transfer itself, true when a file arrives but
        // extraction then fails.
        bool downloads;
    } cases[] = {
        { peer.url("missing.zip"), false }, { refused, false },
        { peer.url("other.zip"), true }, // no member of that name
        { peer.url("text.zip"), true }, // no archive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        dialog.shown.clear();
        // What an earlier download left.
        writeBytes(download, "earlier");
        KnsbResource res("Federation list", c.url, "KNSB.csv", "converted.txt");
        const RatingListOutcome out = runResourceDownload(res, settings, progress);
        EXPECT_FALSE(out.ok);
        // The earlier file must be gone even when nothing new arrived, so that old content cannot
        // pass for a fresh download.
        EXPECT_FALSE(fs::exists(download));
        EXPECT_FALSE(fs::exists(settings.datadir + "/converted.txt"));
        EXPECT_TRUE(filesIn(settings.tempdir).empty());
        // A failed transfer gives two messages, the library's reason and then the address; a
        // failed extraction gives one.
        ASSERT_EQ(dialog.shown.size(), c.downloads ? 1u : 2u);
        if (c.downloads) {
            EXPECT_EQ(dialog.shown[0], "Error extracting " + download);
        } else {
            // Read right after the run, because the text belongs to the latest transfer and the
            // next case starts another.
            EXPECT_EQ(dialog.shown[0], libs.webpull().webpullGetErrorText());
            EXPECT_FALSE(dialog.shown[0].empty());
            EXPECT_EQ(dialog.shown[1], "Error downloading " + c.url);
        }
        EXPECT_EQ(progress.texts.back(), "(hidden)");
    }
}

// Uses the plain list fixture, which loads no transfer libraries of its own, so the set built from
// an empty folder is the one in play.
TEST_F(RatingLists, WithoutTheHttpLibraryNothingIsFetched)
{
    TestFolder empty;
    std::vector<std::string> reports;
    TransferLibs none(empty.dir.string(), [&](const std::string& text) { reports.push_back(text); });
    // Searched for rather than compared as a whole, as other missing libraries may be reported as
    // well.
    EXPECT_NE(std::find(reports.begin(), reports.end(), "HTTP client not available"), reports.end());
    KnsbResource res("Federation list", "http://127.0.0.1:9/list.zip", "KNSB.csv", "converted.txt");
    EXPECT_FALSE(runResourceDownload(res, settings, progress).ok);
    // The first message names the missing library instead of a connection error, so the run
    // stopped before trying the address.
    EXPECT_EQ(dialog.shown,
        std::vector<std::string>({ "Webpull not available", "Error downloading http://127.0.0.1:9/list.zip" }));
}

} // namespace
