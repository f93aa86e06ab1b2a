// Saving whole files: a target is replaced only by a complete new file, and
// only when the writer is finished on purpose.
#include "foundation/fileerror.h"
#include "foundation/filewriter.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/fileiotest.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct FileSave : ::testing::Test, TestFolder, FileReports
{
    // The names in the test folder, to see that no temporary file is left.
    std::vector<std::string> names() const
    {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(dir))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

// A competition-like file: a root with `count` elements, each holding its number.
void writeElements(XmlWriter& x, int count, const std::function<void(int)>& after = nullptr)
{
    x.writetagstart("OvrandoCmp");
    for (int i = 0; i < count; ++i) {
        x.writeIntTag("Player", i);
        if (after)
            after(i);
    }
    x.writetagend();
}

// The number of elements of such a file, or -1 when it is not whole: every
// element in order, the root's end tag and nothing after it.
int wholeElements(const std::string& fn, const std::string& tmp)
{
    XmlReader r(fn, tmp, -1);
    if (r.scansym != XML_START || !r.isval("OvrandoCmp"))
        return -1;
    r.scan();
    int count = 0;
    while (r.scansym == XML_START && r.isval("Player")) {
        if (r.getInt() != count)
            return -1;
        ++count;
    }
    if (r.scansym != XML_END || !r.isval("OvrandoCmp") || r.scan() != XML_EOF)
        return -1;
    return count;
}

TEST_F(FileSave, ASaveThatThrowsLeavesTheOldFileAsItWas)
{
    for (const char* name : { "big.ovdz", "big.ovd" }) {
        SCOPED_TRACE(name);
        const std::string fn = path(name);
        {
            XmlWriter x(fn, 2, path("save.tmp"), false);
            writeElements(x, 1000);
            x.finish();
        }
        ASSERT_EQ(wholeElements(fn, path("read.tmp")), 1000);
        const std::string before = readBytes(fn);

        EXPECT_THROW(
            {
                XmlWriter x(fn, 2, path("save.tmp"), false);
                writeElements(x, 1000, [](int i) {
                    if (i == 0)
                        throw std::runtime_error("a record could not be written");
                });
                x.finish();
            },
            std::runtime_error);
        EXPECT_EQ(readBytes(fn), before);
        EXPECT_EQ(wholeElements(fn, path("read.tmp")), 1000);
    }
    EXPECT_EQ(names(), (std::vector<std::string> { "big.ovd", "big.ovdz" }));
}

TEST_F(FileSave, OnlyFinishReplacesTheTarget)
{
    const std::string fn = path("list.txt");
    writeBytes(fn, "old\r\n");
    {
        FileWriter w(fn, encUtf8NoBom);
        w.writeline("new");
        w.flush();
        EXPECT_EQ(readBytes(fn), "old\r\n"); // nothing is seen before finish
    }
    EXPECT_EQ(readBytes(fn), "old\r\n");
    {
        FileWriter w(fn, encUtf8NoBom);
        w.writeline("new");
        w.finish();
        w.writeline("too late");
    }
    EXPECT_EQ(readBytes(fn), "new\r\n");
    {
        XmlWriter x(path("new.xml"), 3, "", true);
        writeElements(x, 3);
    }
    EXPECT_EQ(names(), std::vector<std::string> { "list.txt" }); // an unfinished new file never appears
}

TEST_F(FileSave, AFailedCommitRaisesAndLeavesNoTemporaryFile)
{
    fs::create_directories(path("taken.xml")); // a folder where the file should go
    XmlWriter x(path("taken.xml"), 3, "", true);
    writeElements(x, 2);
    EXPECT_THROW(x.finish(), FileError);
    EXPECT_TRUE(fs::is_directory(path("taken.xml")));
    EXPECT_EQ(names(), std::vector<std::string> { "taken.xml" });
}

TEST_F(FileSave, APrivateFileStaysPrivate)
{
    const std::string fn = path("private.set");
    writeBytes(fn, "secret");
    fs::permissions(fn, fs::perms::owner_read | fs::perms::owner_write);
    FileWriter w(fn, encAnsi);
    w.write("new secret");
    w.finish();
    EXPECT_EQ(readBytes(fn), "new secret");
    EXPECT_EQ(fs::status(fn).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A writer process is killed at many points while it rewrites a file; every
// time the file is the old one or a new one, whole and readable.
TEST_F(FileSave, AKilledWriterNeverLeavesAPartFile)
{
    const std::string fn = path("killed.xml");
    {
        XmlWriter x(fn, 2, "", false);
        writeElements(x, 2000);
        x.finish();
    }
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Rewrites the file (with a count of its own each time) until killed.
            for (int n = 1; n < 100000; ++n) {
                XmlWriter x(fn, 2, "", false);
                writeElements(x, 2000 + n % 7);
                x.finish();
            }
            _exit(0);
        }
        // Kill at points spread over the first rewrites.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int count = wholeElements(fn, path("read.tmp"));
        ASSERT_GE(count, 2000) << "after a kill in round " << round;
        ASSERT_LE(count, 2006) << "after a kill in round " << round;
    }
}

} // namespace
