#pragma once

// The dumps read back by real parsers (tests/data/exchange/readback.py): a
// strict JSON parse with Python's json, PHP's lint and an include of the file
// whose tree json_encode prints, xmllint and Python's XML parser; the plain
// dump's tables through Python's csv module and openpyxl (plainread.py). Each gives
// the tree it read as one line of JSON text, or fails with the parser's
// complaint.

#include "tests/golden.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace readback {

inline std::string shellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a reader of tests/data/exchange; true with its output in out, false
// with its complaint.
inline ::testing::AssertionResult runScript(const std::string& script, const std::string& args, std::string& out)
{
    const std::string cmd
        = "/usr/bin/python3 " + shellQuoted(goldenFile("exchange/" + script).string()) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return ::testing::AssertionFailure() << "cannot run " << cmd;
    out.clear();
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = pclose(pipe);
    if (status != 0)
        return ::testing::AssertionFailure() << cmd << ": " << out;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult run(const std::string& args, std::string& out)
{
    return runScript("readback.py", args, out);
}

// A text table of the plain dump through Python's csv module: one line per
// row, its number of fields, a tab and the fields as a JSON array.
inline ::testing::AssertionResult csv(
    const std::string& file, const std::string& delim, const std::string& sep, std::string& rows)
{
    return runScript(
        "plainread.py", "csv " + shellQuoted(file) + " " + shellQuoted(delim) + " " + shellQuoted(sep), rows);
}

// Text tables of one dialect through Python's csv module in one run (a
// Python start for each of many tables took seconds): rows[i] holds what
// csv() gives for files[i].
inline ::testing::AssertionResult csvs(const std::vector<std::string>& files, const std::string& delim,
    const std::string& sep, std::vector<std::string>& rows)
{
    std::string args = "csvs " + shellQuoted(delim) + " " + shellQuoted(sep);
    for (const std::string& file : files)
        args += " " + shellQuoted(file);
    std::string out;
    ::testing::AssertionResult ran = runScript("plainread.py", args, out);
    if (!ran)
        return ran;
    rows.clear();
    for (size_t at = 0; at < out.size();) {
        size_t end = out.find('\n', at);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(at, 5, "file\t") == 0)
            rows.emplace_back();
        else if (rows.empty())
            return ::testing::AssertionFailure() << "a row before the first table: " << out;
        else
            rows.back().append(out, at, end - at);
        at = end;
    }
    if (rows.size() != files.size())
        return ::testing::AssertionFailure() << files.size() << " tables given, " << rows.size() << " read: " << out;
    return ::testing::AssertionSuccess();
}

// A workbook through openpyxl: the sheet names as a JSON array, then one line
// per row, the sheet's name, a tab and its cells as a JSON array.
inline ::testing::AssertionResult xlsx(const std::string& file, std::string& rows)
{
    return runScript("plainread.py", "xlsx " + shellQuoted(file), rows);
}

inline ::testing::AssertionResult json(const std::string& file, std::string& tree)
{
    return run("json " + shellQuoted(file), tree);
}

// cls: the class with its namespace ("\\ns\\Cls").
inline ::testing::AssertionResult php(
    const std::string& file, const std::string& cls, const std::string& func, std::string& tree)
{
    return run("php " + shellQuoted(file) + " " + shellQuoted(cls) + " " + shellQuoted(func), tree);
}

inline ::testing::AssertionResult xml(const std::string& file, std::string& leaves)
{
    return run("xml " + shellQuoted(file), leaves);
}

// s as Python's json.dumps(s, ensure_ascii=True) writes it, to look for a
// value in a tree read back.
inline std::string jsonText(const std::string& s)
{
    std::string code = "import json,sys; sys.stdout.write(json.dumps(sys.stdin.buffer.read().decode('utf-8')))";
    // Named after the process: test programs of other build trees may run at
    // the same time.
    std::string in = ::testing::TempDir() + "/readback_value_" + std::to_string(getpid()) + ".txt";
    FILE* f = std::fopen(in.c_str(), "wb");
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
    std::string out;
    FILE* pipe = popen(("/usr/bin/python3 -c " + shellQuoted(code) + " < " + shellQuoted(in)).c_str(), "r");
    char buf[4096];
    size_t n;
    while (pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    if (pipe)
        pclose(pipe);
    return out;
}

} // namespace readback
