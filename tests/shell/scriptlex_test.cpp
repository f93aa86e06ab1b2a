/*
 * Feeds single command lines to ScriptLex and compares the tokens that come back with the expected
 * ones. The lexer is a cursor over one line: each scan() moves on and leaves the token's code in
 * scansym and its text in scanval, until TOK_END. No interpreter is passed, so script arguments
 * such as $1 have no values here. The keyword lookup is also tested alone through the static
 * alphatoken().
 */
#include "shell/scriptlex.h"
#include "shell/scriptprocessor.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

Tokens tokens(const ScriptProcessor* proc, const std::string& line)
{
    ScriptLex lex(proc, line);
    Tokens out;
    // The pair is copied before the next scan() because scansym and scanval hold the latest token
    // only.
    while (lex.scan() != TOK_END)
        out.emplace_back(lex.scansym, lex.scanval);
    return out;
}

struct LexCase
{
    const char* line;
    Tokens expected;
};

TEST(ScriptLexTest, SplitsLinesIntoTokens)
{
    // A few rows fix less obvious rules: ':' gives the same token as '=', a leading slash makes a
    // string that ends at the blank, and '#' starts a comment even inside quotes, so "a#b" yields
    // just a.
    const LexCase cases[] = {
        { "", {} }, { "  \t\r\n ", {} }, { "HELP ?", { { KW_HELP, "HELP" }, { TOK_QUESTION, "?" } } },
        { "Zork zork", { { KW_ZORK, "Zork" }, { KW_ZORK, "zork" } } },
        { "players=20-40",
            { { KW_PLAYERS, "players" }, { TOK_EQUALS, "=" }, { TOK_NUMBER, "20" }, { TOK_MINUS, "-" },
                { TOK_NUMBER, "40" } } },
        { "wm:yes", { { KW_WM, "wm" }, { TOK_EQUALS, ":" }, { KW_TRUE, "yes" } } },
        { "save demo.ovdz", { { KW_SAVE, "save" }, { TOK_WORD, "demo.ovdz" } } },
        { "save out/demo.ovd", { { KW_SAVE, "save" }, { TOK_WORD, "out/demo.ovd" } } },
        { "load /tmp/a b.ovd", { { KW_LOAD, "load" }, { TOK_STRING, "/tmp/a" }, { TOK_WORD, "b.ovd" } } },
        { "msg \"a b\" 'c' `d",
            { { KW_MSG, "msg" }, { TOK_STRING, "a b" }, { TOK_STRING, "c" }, { TOK_STRING, "d" } } },
        { "msg \"a#b\"", { { KW_MSG, "msg" }, { TOK_STRING, "a" } } }, { "rem # all of this", { { KW_REM, "rem" } } },
        { "@echo off", { { TOK_AT, "@" }, { KW_ECHO, "echo" }, { KW_OFF, "off" } } },
        { "!ls -l", { { TOK_BANG, "!" }, { TOK_WORD, "ls" }, { TOK_MINUS, "-" }, { TOK_WORD, "l" } } },
        { "+ ,", { { TOK_CHAR, "+" }, { TOK_CHAR, "," } } }, { "_x .y", { { TOK_WORD, "_x" }, { TOK_WORD, ".y" } } },
        { "Jürgen é", { { TOK_WORD, "J" }, { TOK_CHAR, "ü" }, { TOK_WORD, "rgen" }, { TOK_CHAR, "é" } } },
        { "Łukasz", { { TOK_WORD, "Łukasz" } } }, { "12ab", { { TOK_NUMBER, "12" }, { TOK_WORD, "ab" } } },
        { "engine=bbp jvf1 ovd15 NATIVE none org",
            { { KW_ENGINE, "engine" }, { TOK_EQUALS, "=" }, { 245, "bbp" }, { 241, "jvf1" }, { 243, "ovd15" },
                { 101, "NATIVE" }, { 103, "none" }, { 105, "org" } } },
        { "$1 %2", { { TOK_STRING, "" }, { TOK_STRING, "" } } }, // no interpreter: empty
    };
    for (const LexCase& c : cases)
        EXPECT_EQ(tokens(nullptr, c.line), c.expected) << c.line;
}

TEST(ScriptLexTest, KeywordTableIgnoresCase)
{
    const std::pair<const char*, int> words[] = { { "toedels", KW_EXIT }, { "QUIT", KW_EXIT }, { "xref", KW_CROSSTBL },
        { "Dialogue", KW_DIALOG }, { "SetDefaults", KW_APPLYDEFAULTS }, { "stdev", KW_SIGMA },
        { "ser", KW_SAVEEACHROUND }, { "rmpsd", KW_REMPASSED }, { "jvf2", 242 }, { "ovrando17", 244 },
        { "fullpointbyerate", KW_FPBR }, { "cmd", TOK_BANG }, { "zorkk", TOK_WORD } };
    for (const auto& [word, code] : words)
        EXPECT_EQ(ScriptLex::alphatoken(word), code) << word;
}

TEST(ScriptLexTest, ScanallTakesTheRestOfTheLine)
{
    // scanall() drops the blanks before the text and stops at '#', yet keeps the quotes and the
    // two blanks ahead of the comment.
    ScriptLex lex(nullptr, "cmd   echo 'a' > x.txt  # not this");
    EXPECT_EQ(lex.scan(), TOK_BANG);
    EXPECT_EQ(lex.scanall(), TOK_STRING);
    EXPECT_EQ(lex.scanval, "echo 'a' > x.txt  ");
    EXPECT_EQ(lex.scan(), TOK_END);
}

} // namespace
