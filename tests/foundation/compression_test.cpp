/*
 * Exercises bzip2 packing and unpacking at three levels: whole files through Compressor, streams
 * through TBZip2, and readers that unpack as they read. Results are compared with the original
 * bytes and, for files, with the bzip2 command line tool, which must therefore be installed.
 * Failure cases use damaged, missing or oversized input and check the error as well as the folder:
 * an existing target keeps its content and no extra file remains. The unpacking limit is state of
 * the global theBZip2, so the test that lowers it must put it back.
 */
#include "foundation/compression.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/xmlreader.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Text-like runs mixed with random bytes, so the stream spans several bzip2
// blocks and the compressed form needs several work buffers.
std::string sample(size_t size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    std::string s;
    s.reserve(size);
    while (s.size() < size) {
        // About one round in three adds up to 200 random bytes, which hardly compress; the others
        // add one line of markup, which compresses well.
        if (rng() % 3 == 0) {
            for (int i = 0; i < 200 && s.size() < size; ++i)
                s += char(rng() & 0xFF);
        } else {
            s += "<Player ID=\"" + std::to_string(rng() % 1000) + "\" Name=\"Tal, Mikhail\"/>\r\n";
        }
    }
    // The last markup line can run past the requested size, so the surplus is cut to return
    // exactly size bytes.
    s.resize(size);
    return s;
}

class CompressionFiles : public ::testing::Test, public TestFolder
{
protected:
    // The names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(dir))
            r.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted before tests compare
        // them with a literal list.
        std::sort(r.begin(), r.end());
        return r;
    }
    static int run(const std::string& cmd)
    {
        // Hands the line to the shell, which is why callers put paths in single quotes and can use
        // redirection. A result of 0 means the command succeeded.
        return std::system(cmd.c_str());
    }
};

TEST(IsCompressedFile, ByExtensionIgnoringCase)
{
    // Only the last extension counts: x.ovdz.bak is not compressed, and neither is a bare ovdz,
    // which has no dot before it.
    const struct
    {
        const char* name;
        bool compressed;
    } cases[] = {
        { "x.ovdz", true },
        { "X.OTPLZ", true },
        { "/a/b/Event.OvdZ", true },
        { "x.ovd", false },
        { "x.otpl", false },
        { "x.ovdz.bak", false },
        { "ovdz", false },
        { "x.oab", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCompressedFile(c.name), c.compressed) << c.name;
}

TEST_F(CompressionFiles, ProgramOutputIsReadByTheBzip2CommandAndBack)
{
    // 200000 bytes exceed the 100 kB that block size 1 holds, so the stream needs more than one
    // block.
    const std::string data = sample(200000);
    writeBytes(path("plain.ovd"), data);

    Compressor(path("plain.ovd"), path("packed.ovdz")).compress();
    ASSERT_EQ(readBytes(path("packed.ovdz")).substr(0, 4), "BZh1"); // block size 1
    ASSERT_EQ(run("bzip2 -dc '" + path("packed.ovdz") + "' > '" + path("by_tool.ovd") + "'"), 0);
    EXPECT_EQ(readBytes(path("by_tool.ovd")), data);

    // The tool packs with 900 kB blocks here, while the program packs with 100 kB ones, so
    // unpacking has to follow the size given in the stream's own header.
    ASSERT_EQ(run("bzip2 -9 -c '" + path("plain.ovd") + "' > '" + path("tool.ovdz") + "'"), 0);
    // The plain file is the first argument and the packed file the second in both directions;
    // decompress reads the second and writes the first.
    Compressor(path("unpacked.ovd"), path("tool.ovdz")).decompress();
    EXPECT_EQ(readBytes(path("unpacked.ovd")), data);
}

TEST_F(CompressionFiles, EmptyFileStaysEmptyBothWays)
{
    writeBytes(path("empty.ovd"), "");
    Compressor(path("empty.ovd"), path("empty.ovdz")).compress();
    EXPECT_TRUE(fs::exists(path("empty.ovdz")));
    EXPECT_EQ(fs::file_size(path("empty.ovdz")), 0u);

    // The target already has content, so unpacking an empty file has to cut it to 0 bytes rather
    // than leave it alone.
    writeBytes(path("old.ovd"), "old content");
    Compressor(path("old.ovd"), path("empty.ovdz")).decompress();
    EXPECT_EQ(fs::file_size(path("old.ovd")), 0u);
}

TEST_F(CompressionFiles, ExistingLongerTargetHoldsOnlyTheNewStream)
{
    writeBytes(path("small.ovd"), "<Ovrando/>\r\n");
    // Far longer than the packed form of one short line, so compress has to replace old content,
    // not just fill a new file.
    writeBytes(path("target.ovdz"), std::string(100000, 'x'));
    Compressor(path("small.ovd"), path("target.ovdz")).compress();
    ASSERT_EQ(run("bzip2 -t '" + path("target.ovdz") + "' 2>/dev/null"), 0); // no trailing garbage
    Compressor(path("back.ovd"), path("target.ovdz")).decompress();
    EXPECT_EQ(readBytes(path("back.ovd")), "<Ovrando/>\r\n");
}

TEST_F(CompressionFiles, DamagedInputFailsAndLeavesTheTargetAsItWas)
{
    writeBytes(path("plain.ovd"), sample(50000));
    Compressor(path("plain.ovd"), path("good.ovdz")).compress();
    const std::string good = readBytes(path("good.ovdz"));
    std::string flipped = good;
    // Flips four bits of the middle byte. The header stays intact, so the input is recognised as
    // bzip2 and the error is BZ_DATA_ERROR, not the one for a wrong magic number.
    flipped[flipped.size() / 2] ^= 0x55;

    const struct
    {
        const char* what;
        std::string bytes;
        // The expected text is the bare libbz2 error name and must match in full. A valid header
        // with nothing after it counts as a stream cut short, not as a wrong format.
        const char* error;
    } cases[] = {
        { "cut short", good.substr(0, good.size() / 2), "BZ_UNEXPECTED_EOF" },
        { "header only", "BZh1", "BZ_UNEXPECTED_EOF" },
        { "not bzip2", "<?xml version=\"1.0\"?><Ovrando/>", "BZ_DATA_ERROR_MAGIC" },
        { "bytes changed", flipped, "BZ_DATA_ERROR" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written anew for each case, so a target spoilt by one case cannot affect
        // the next.
        writeBytes(path("bad.ovdz"), c.bytes);
        writeBytes(path("target.ovd"), "previous content");
        try {
            Compressor(path("target.ovd"), path("bad.ovdz")).decompress();
            // Reached only when decompress did not throw. It records the failure, and the checks
            // after the catch still run.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(readBytes(path("target.ovd")), "previous content");
        // The complete list of names is compared, so a leftover temporary file shows up as an
        // extra entry.
        EXPECT_EQ(names(), (std::vector<std::string> { "bad.ovdz", "good.ovdz", "plain.ovd", "target.ovd" }));
    }
}

TEST_F(CompressionFiles, DamagedInputLeavesNoFileWhereNoneWas)
{
    writeBytes(path("bad.ovdz"), "not compressed at all");
    EXPECT_THROW(Compressor(path("new.ovd"), path("bad.ovdz")).decompress(), FileError);
    EXPECT_EQ(names(), std::vector<std::string> { "bad.ovdz" });
}

// A few bytes of bzip2 can unpack to gigabytes: past the limit the unpacking
// stops, the partial file is deleted and the error says why.
TEST_F(CompressionFiles, ABombIsRefusedAtTheLimitAndLeavesNothing)
{
    const int64_t savedLimit = theBZip2->maxUnpackedSize();
    // The destructor runs on each way out of the test, including an early return from a failed
    // ASSERT, so later tests do not inherit the lowered limit.
    struct PutBack
    {
        int64_t limit;
        ~PutBack()
        {
            theBZip2->setMaxUnpackedSize(limit);
        }
    } putBack { savedLimit };
    EXPECT_EQ(savedLimit, kMaxUnpackedSize);

    // 3 MiB of zeros, 3145728 bytes, which must pack to under 1000 bytes.
    writeBytes(path("zeros.ovd"), std::string(size_t(3) << 20, '\0'));
    Compressor(path("zeros.ovd"), path("bomb.ovdz")).compress();
    // Removed so that the list of names below holds just the packed file and the target.
    fs::remove(path("zeros.ovd"));
    EXPECT_LT(fs::file_size(path("bomb.ovdz")), 1000u);

    // A limit of 1 MiB, a third of what the packed file unpacks to.
    theBZip2->setMaxUnpackedSize(int64_t(1) << 20);
    writeBytes(path("target.ovd"), "previous content");
    try {
        Compressor(path("target.ovd"), path("bomb.ovdz")).decompress();
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("unpacks to more than 1 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readBytes(path("target.ovd")), "previous content");
    EXPECT_EQ(names(), (std::vector<std::string> { "bomb.ovdz", "target.ovd" }));

    // The stream stops at the limit instead of unpacking the rest.
    std::istringstream packed(readBytes(path("bomb.ovdz")));
    std::ostringstream unpacked;
    EXPECT_THROW(theBZip2->DecompressStream(packed, unpacked), FileError);
    // Output written before the error may stay in the stream, but no more than 1048576 bytes of
    // it.
    EXPECT_LE(unpacked.str().size(), size_t(1) << 20);

    // The XML reader, reading while it unpacks, refuses it the same way and
    // writes no temporary file.
    EXPECT_THROW(XmlReader(path("bomb.ovdz"), path("read.tmp"), -1), FileError);
    EXPECT_FALSE(fs::exists(path("read.tmp")));

    // At the limit itself the file still unpacks.
    theBZip2->setMaxUnpackedSize(int64_t(3) << 20);
    Compressor(path("target.ovd"), path("bomb.ovdz")).decompress();
    EXPECT_EQ(fs::file_size(path("target.ovd")), size_t(3) << 20);
}

TEST_F(CompressionFiles, BytesAfterTheStreamAreIgnored)
{
    writeBytes(path("plain.ovd"), "text");
    Compressor(path("plain.ovd"), path("packed.ovdz")).compress();
    writeBytes(path("packed.ovdz"), readBytes(path("packed.ovdz")) + "trailing junk");
    Compressor(path("back.ovd"), path("packed.ovdz")).decompress();
    EXPECT_EQ(readBytes(path("back.ovd")), "text");
}

// A reader that looked at a compressed file's first blocks in one encoding
// hands its unpacked bytes to a reader in another, which reads the whole
// file from its first byte: the mark skipped, no byte lost at a block's end.
TEST_F(CompressionFiles, AReaderStartedAgainReadsTheWholeFileInItsEncoding)
{
    std::string text;
    // The lines come to 6690 bytes, so the 3000 characters looked at below end well before the end
    // of the file.
    for (int i = 0; i < 400; ++i)
        text += "<L>" + std::to_string(i) + " \xC3\xA9t\xC3\xA9</L>\n"; // "été", several blocks in all
    writeBytes(path("plain.ovd"), byteOrderMark(encUtf8) + text);
    Compressor(path("plain.ovd"), path("packed.ovdz")).compress();
    auto first = std::make_unique<FileReader>(path("packed.ovdz"), encAnsi, true, fileOptions(), true);
    // Asked for before the first read, because the second reader must start at byte 0 although the
    // first has already consumed about 3000 bytes.
    first->keepReadBytes();
    std::string looked;
    for (int i = 0; i < 3000 && !first->endOfStream(); ++i)
        appendUtf8(looked, first->read());
    // Read as single-byte text, the mark EF BB BF becomes three characters of two UTF-8 bytes
    // each, hence six bytes here.
    ASSERT_EQ(looked.substr(0, 6), "\xC3\xAF\xC2\xBB\xC2\xBF"); // the mark's bytes as Windows-1252
    // The first reader is moved into the call and must not be used afterwards.
    const std::unique_ptr<FileReader> again = FileReader::restartAs(std::move(first), encUtf8);
    std::string read;
    while (!again->endOfStream())
        appendUtf8(read, again->read());
    EXPECT_EQ(read, text);
}

TEST_F(CompressionFiles, MissingSourceRaisesAndCreatesNothing)
{
    writeBytes(path("target.ovdz"), "keep");
    // The source is missing in both calls. The first has an existing target, which must keep its
    // content; the second must not create missing.ovd.
    EXPECT_THROW(Compressor(path("missing.ovd"), path("target.ovdz")).compress(), FileError);
    EXPECT_THROW(Compressor(path("missing.ovd"), path("none.ovdz")).decompress(), FileError);
    EXPECT_EQ(readBytes(path("target.ovdz")), "keep");
    EXPECT_EQ(names(), std::vector<std::string> { "target.ovdz" });
}

TEST_F(CompressionFiles, TargetInMissingFolderRaises)
{
    writeBytes(path("plain.ovd"), "text");
    EXPECT_THROW(Compressor(path("plain.ovd"), path("no/such/dir/x.ovdz")).compress(), FileError);
}

// Small work buffers make every refill and drain path of the stream loops run
// many times.
TEST(TBZip2Streams, RoundTripWithSmallestBuffers)
{
    // A local object, so the extreme sizes set here stay apart from the global theBZip2 that other
    // tests use.
    TBZip2 bz;
    bz.setBufferSize(1);
    bz.setBlockSize(9);
    // Values out of range leave the setting as it was: 0 and 4097 do not replace the buffer size
    // 1, and 10 does not replace the block size 9.
    bz.setBufferSize(0); // ignored
    bz.setBlockSize(10); // ignored
    bz.setBufferSize(4097); // ignored
    EXPECT_EQ(bz.BufferSize(), 1);
    EXPECT_EQ(bz.BlockSize(), 9);

    const std::string data = sample(200000);
    std::istringstream plain(data);
    std::stringstream packed;
    bz.CompressStream(plain, packed);
    EXPECT_EQ(packed.str().substr(0, 4), "BZh9");
    std::stringstream back;
    bz.DecompressStream(packed, back);
    EXPECT_EQ(back.str(), data);
}

TEST(TBZip2Streams, GlobalBindingUsesTheDefaults)
{
    ASSERT_NE(theBZip2, nullptr);
    EXPECT_EQ(theBZip2->BlockSize(), 1);
    EXPECT_EQ(theBZip2->BufferSize(), 32);
}

// A compressed file read as it unpacks: the bytes come back as they were,
// and every failure names the file (damage, a stream cut short, more than
// the ceiling).
TEST_F(CompressionFiles, ReadingWhileUnpackingNamesTheFileOnEveryFailure)
{
    // Three bytes more than 3 MiB, with a distinct ending so that a lost tail is noticed.
    const std::string text = std::string(3 << 20, 'a') + "end";
    std::istringstream plain(text);
    std::ostringstream packed;
    theBZip2->CompressStream(plain, packed);
    const std::string good = path("good.ovdz");
    writeBytes(good, packed.str() + "trailing bytes");
    {
        UnpackingReader r(good);
        std::string back;
        // 7000 does not divide the 3145731 bytes evenly, so the last read returns fewer bytes than
        // asked for.
        char buf[7000];
        // read returns the number of bytes delivered, and 0 at the end of the stream ends the
        // loop.
        while (size_t n = r.read(buf, sizeof buf))
            back.append(buf, n);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of 3 MB.
        EXPECT_TRUE(back == text);
    }
    const std::string cut = path("cut.ovdz");
    writeBytes(cut, packed.str().substr(0, packed.str().size() / 2));
    const std::string plainFile = path("plain.ovdz");
    writeBytes(plainFile, "just text");
    struct Case
    {
        std::string fn;
        // The ceiling is passed to each reader, so this test does not touch the limit of theBZip2.
        int64_t ceiling;
        std::string message;
    } cases[] = {
        { good, int64_t(1) << 20, "unpacks to more than 1 MB" },
        { cut, kMaxUnpackedSize, "BZ_UNEXPECTED_EOF" },
        { plainFile, kMaxUnpackedSize, "BZ_DATA_ERROR_MAGIC" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fn);
        try {
            // Construction is inside the try as well, so an error counts whether it comes on
            // opening or on a later read.
            UnpackingReader r(k.fn, k.ceiling);
            char buf[65536];
            while (r.read(buf, sizeof buf) > 0) { }
            ADD_FAILURE() << "read whole";
        } catch (const FileError& e) {
            const std::string what = e.what();
            // rfind with start 0 can only match at the beginning, so this requires the message to
            // open with the file name line.
            EXPECT_EQ(what.rfind("Could not read file " + k.fn + "\n", 0), 0u) << what;
            EXPECT_NE(what.find(k.message), std::string::npos) << what;
        }
    }
    // Two constants hold the same ceiling under different names; changing only one of them fails
    // here.
    EXPECT_EQ(kMaxUnpackedSize, kMostUnpackedBytes);
}

} // namespace
