#pragma once

#include <string>

// What "$n" and "%n" stand for: script argument n (from 1) of a script
// level; the empty text when n is no argument number.
class ScriptArguments
{
public:
    virtual std::string getEnvVar(const std::string& name) const = 0;

protected:
    ~ScriptArguments() = default;
};

// Token codes of the script language. Keywords have codes of their own (the
// table in scriptlex.cpp); these are the other kinds.
enum ScriptToken
{
    TOK_END = 1, // end of the line
    TOK_CHAR = 2, // any other single character; the text is the character
    TOK_NUMBER = 5, // a run of digits
    TOK_WORD = 6, // a word that is no keyword
    TOK_STRING = 7, // quoted text, a script argument's value or the rest of a line
    TOK_MINUS = 11,
    TOK_EQUALS = 12, // "=" or ":"
    TOK_QUESTION = 13,
    TOK_AT = 14,
    TOK_BANG = 55, // "!", also the keyword cmd
};

// Keyword codes the commands look at (the words are in scriptlex.cpp).
enum ScriptKeyword
{
    KW_ALL = 51,
    KW_APPLYDEFAULTS = 52,
    KW_BOARDS = 53,
    KW_CMD = 55,
    KW_COLCHART = 56,
    KW_CROSSTBL = 57,
    KW_DEFAULT = 58,
    KW_DIALOG = 61,
    KW_OFF = 62,
    KW_ECHO = 64,
    KW_ON = 65,
    KW_ENGINE = 66,
    KW_FALSE = 71,
    KW_FAST = 72,
    KW_FORFEITRATE = 73,
    KW_FPBR = 74,
    KW_GAMEFILE = 75,
    KW_GAMES = 76,
    KW_GROUP = 81,
    KW_HPBR = 82,
    KW_HEDE = 83,
    KW_HELP = 84,
    KW_INDRELRTG = 85,
    KW_INFO = 86,
    KW_LAYOUT = 92,
    KW_LIM = 93,
    KW_LOAD = 94,
    KW_LOG = 95,
    KW_MSG = 96,
    KW_NEW = 102,
    KW_PAIR = 111,
    KW_PERIOD = 112,
    KW_PLAYERS = 113,
    KW_PROGRESS = 115,
    KW_EXIT = 116,
    KW_RANGE = 117,
    KW_RANK = 118,
    KW_RATING = 121,
    KW_REM = 122,
    KW_REMPASSED = 123,
    KW_REPORT = 124,
    KW_RESET = 125,
    KW_RETIRERATE = 126,
    KW_REVERSE = 127,
    KW_ROUND = 128,
    KW_RUN = 131,
    KW_SAVE = 132,
    KW_SAVEEACHROUND = 133,
    KW_SIMUL = 134,
    KW_SLEEP = 135,
    KW_SORT = 136,
    KW_SIGMA = 141,
    KW_SWISS = 143,
    KW_TEMPLATE = 144,
    KW_TIME = 145,
    KW_TRUE = 146,
    KW_TYPE = 151,
    KW_USE = 152,
    KW_VERIFY = 153,
    KW_VIEW = 154,
    KW_WM = 155,
    KW_ZPBR = 162,
    KW_ZORK = 163,
    // the engine values of PAIR, SIMUL, VERIFY and DEFAULT
    KW_NATIVE = 101,
    KW_NONE = 103,
    KW_ORIGINAL = 105,
    KW_JAVAFO1 = 241,
    KW_JAVAFO2 = 242,
    KW_OVD15 = 243,
    KW_OVD17 = 244,
    KW_BBP = 245,
};

// Splits one script line into tokens. The text ends at the first "#", also
// inside quotes: a comment can never be read as part of an argument.
// "$n" and "%n" stand for script argument n of the interpreter given (the
// empty text when there is none or n is no argument number); no interpreter
// is given while a script's own command line is split.
class ScriptLex
{
public:
    static constexpr int endChar = 26; // scanch at the end of the text

    // proc may be null; it must outlive the tokenizer.
    ScriptLex(const ScriptArguments* proc, const std::string& cmd);

    // The next token's code; sets scansym and scanval.
    int scan();
    // The rest of the line, without its leading blanks, as one string token
    // (TOK_STRING).
    int scanall();
    // The text after the current character (the one after the last token),
    // as it stands.
    std::string restAfterCurrent() const;
    // The code of a word: its keyword's code, or TOK_WORD.
    static int alphatoken(const std::string& sym);

    int scansym = TOK_END;
    std::string scanval;

private:
    void scanchar();
    std::string scanName(); // letters, digits, "-", "." and "_" from scanch on

    std::string buf;
    size_t next = 0; // index of the character after scanch
    size_t cur = 0; // index of scanch
    int scanch = endChar;
    const ScriptArguments* proc;
};
