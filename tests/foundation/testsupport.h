#pragma once

// The plumbing the tests share: whole files as bytes, a folder of the running
// test's own, a guard that puts a variable back, and the environment pinned
// inside such a folder. It needs nothing of ours, so the platform's and the
// file layer's tests use it too. The tests of the foundation make the
// process-wide objects through the program's owner object (testapp.h), those
// of the file layer catch its reports through fileiotest.h.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>

// The bytes of a file; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file holding exactly these bytes; its folder is created when missing.
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes)
{
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A stand-in program: a shell script at p (its folder created) with the
// body given, runnable by its owner. $PATH inside it is the system's, as the
// tests run with an empty or pinned one. Returns p.
inline std::string standInProgram(const std::filesystem::path& p, const std::string& body)
{
    writeBytes(p, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body + "\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    return p.string();
}

// How often `part` stands in `text` (overlapping places counted).
inline size_t countOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A folder of the running test's own below the test temporary folder, named
// after the test and the process: empty at the start, removed at the end.
class TestFolder
{
public:
    TestFolder()
        : dir(std::filesystem::path(::testing::TempDir()) / folderName())
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TestFolder()
    {
        std::error_code ec;
        // A test may have taken the folder's permissions away.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // dir / name
    std::string path(const std::string& name) const
    {
        return (dir / name).string();
    }

    const std::filesystem::path dir;

private:
    static std::string folderName()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '_'); // the names of parameterised tests
        return name;
    }
};

// Keeps a variable's value and puts it back when the object goes; given a
// value, the variable holds that one meanwhile.
template <class T> class Restored
{
public:
    explicit Restored(T& variable)
        : var(variable)
        , kept(variable)
    {
    }
    Restored(T& variable, T value)
        : Restored(variable)
    {
        var = std::move(value);
    }
    ~Restored()
    {
        var = kept;
    }
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;

    const T& saved() const
    {
        return kept;
    }

private:
    T& var;
    T kept;
};

// A folder of the test's own with the environment variables that steer the
// program's folders pinned inside it: HOME is root/home, the XDG variables
// are unset (so the defaults under HOME apply) and the temporary, Java and
// PATH variables are cleared. Everything is put back and the folder removed
// when the object goes.
class PinnedEnvironment
{
    TestFolder folder; // made first, removed last

public:
    PinnedEnvironment()
        : root(folder.dir.string())
    {
        std::filesystem::create_directories(root + "/home");
        set("HOME", root + "/home");
        for (const char* name :
            { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "TMPDIR", "TMP", "TEMP", "JAVA_HOME", "JAVAHOME" })
            unset(name);
        set("PATH", "");
    }
    ~PinnedEnvironment()
    {
        for (auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    PinnedEnvironment(const PinnedEnvironment&) = delete;
    PinnedEnvironment& operator=(const PinnedEnvironment&) = delete;

    void set(const std::string& name, const std::string& value)
    {
        remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name)
    {
        remember(name);
        unsetenv(name.c_str());
    }

    // root + "/" + rel, its folder created.
    std::string dir(const std::string& rel) const
    {
        std::string p = root + "/" + rel;
        std::filesystem::create_directories(p);
        return p;
    }
    std::string home() const
    {
        return root + "/home";
    }

    const std::string root;

private:
    void remember(const std::string& name)
    {
        if (saved.count(name))
            return;
        const char* v = std::getenv(name.c_str());
        saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> saved;
};
