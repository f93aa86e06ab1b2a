#pragma once

// A temporary folder of one test with the environment variables that steer
// the program's folders pinned inside it: HOME is root/home, the XDG
// variables are unset (so the defaults under HOME apply) and the temporary,
// Java and PATH variables are cleared. Everything is put back and the folder
// removed when the object goes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

class PinnedEnvironment
{
public:
    PinnedEnvironment()
    {
        static int counter = 0;
        root = ::testing::TempDir() + "ovrando-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/home");
        set("HOME", root + "/home");
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "TMPDIR", "TMP", "TEMP",
                 "JAVA_HOME", "JAVAHOME" })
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
        std::error_code ec;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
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

    std::string root;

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

inline void writeTextFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string readTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
