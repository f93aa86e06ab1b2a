// Files held in memory: the readers of the file layer read a registered name
// in place of the disk (a compressed one as it unpacks), a whole-file save
// replaces its bytes only when finished, and nothing of it reaches the disk.

#include "foundation/compression.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/memoryfiles.h"
#include "foundation/xmlreader.h"
#include "tests/foundation/fileiotest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

class MemoryFiles : public ::testing::Test, public TestFolder, public FileReports
{
protected:
    ~MemoryFiles() override
    {
        memoryfiles::clear();
    }

    static std::string packed(const std::string& text)
    {
        std::istringstream in(text);
        std::ostringstream out;
        TBZip2().CompressStream(in, out);
        return out.str();
    }
};

// A name registered in memory is read from there, also where a file of that
// name lies on the disk, in each of the readers' ways: characters, lines,
// XML (plain and compressed).
TEST_F(MemoryFiles, TheReadersReadARegisteredNameFromMemory)
{
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root><Name>Zo\xC3\xAB</Name></Root>\r\n";
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = { { "plain.xml", xml }, { "packed.ovdz", packed(xml) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fn = path(c.name);
        writeBytes(fn, "<Root><Name>disk</Name></Root>");
        memoryfiles::put(fn, c.bytes);
        XmlReader x(fn, "");
        ASSERT_EQ(x.scansym, XML_START);
        x.scan();
        std::string name;
        x.getTag(name);
        EXPECT_EQ(name, "Zo\xC3\xAB");
    }
    memoryfiles::put("lines.txt", "first\r\nsecond\n");
    FileReader r("lines.txt", encUtf8NoBom);
    EXPECT_EQ(r.readLine(), "first");
    EXPECT_EQ(r.readLine(), "second");
    EXPECT_TRUE(r.endOfStream());
    // Damaged compressed bytes are refused with the file's name, as on disk.
    memoryfiles::put("damaged.ovdz", "BZh9 not a stream");
    EXPECT_THROW(XmlReader("damaged.ovdz", ""), FileError);
}

// A whole-file save of a registered name replaces its bytes at finish(); a
// writer that never finishes leaves the old bytes; the disk is not written.
TEST_F(MemoryFiles, ASaveReplacesTheBytesOnlyWhenFinished)
{
    const std::string fn = path("saved.txt");
    memoryfiles::put(fn, "old");
    {
        FileWriter w(fn, encUtf8NoBom);
        w.writeline("new text");
    }
    EXPECT_EQ(memoryfiles::bytes(fn), "old");
    {
        FileWriter w(fn, encUtf8NoBom);
        w.writeline("new text");
        w.finish();
    }
    EXPECT_EQ(memoryfiles::bytes(fn), "new text\r\n");
    EXPECT_FALSE(std::filesystem::exists(fn));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

} // namespace
