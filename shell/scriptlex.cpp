/*
 * Turns one script line into tokens, one for each call of scan. The constructor cuts off the
 * comment and reads the first character; from then on scanch is the character at cur and next is
 * the index after it, and scanchar steps on by whole UTF-8 characters. scan chooses the kind of
 * token by its first character and leaves the code in scansym and the text in scanval. The whole
 * state is in plain members, so a copy taken before a scan can be assigned back to undo it.
 */
#include "shell/scriptlex.h"

#include "foundation/textbasics.h"

#include <map>

namespace {

const std::map<std::string, int>& keywords()
{
    // Built at the first lookup and kept. The keys must be in lower case, because alphatoken
    // lowers the word before it looks; spellings that share a code are the same keyword to the
    // commands.
    static const std::map<std::string, int> table = {
        { "all", 51 },
        { "applydefaults", 52 },
        { "setdefaults", 52 },
        { "boards", 53 },
        { "close", 54 },
        { "cmd", 55 },
        { "colchart", 56 },
        { "crosstbl", 57 },
        { "xref", 57 },
        { "default", 58 },
        { "dialog", 61 },
        { "dialogue", 61 },
        { "disable", 62 },
        { "off", 62 },
        { "dist", 63 },
        { "echo", 64 },
        { "enable", 65 },
        { "on", 65 },
        { "engine", 66 },
        { "false", 71 },
        { "n", 71 },
        { "no", 71 },
        { "fast", 72 },
        { "forfeitrate", 73 },
        { "fr", 73 },
        { "fpbr", 74 },
        { "fullpointbyerate", 74 },
        { "gamefile", 75 },
        { "games", 76 },
        { "group", 81 },
        { "halfpointbyerate", 82 },
        { "hpbr", 82 },
        { "hede", 83 },
        { "help", 84 },
        { "indrelrtg", 85 },
        { "info", 86 },
        { "layout", 92 },
        { "lim", 93 },
        { "limit", 93 },
        { "load", 94 },
        { "log", 95 },
        { "message", 96 },
        { "msg", 96 },
        { "nat", KW_NATIVE },
        { "native", KW_NATIVE },
        { "ovd", KW_NATIVE },
        { "ovrando", KW_NATIVE },
        { "new", 102 },
        { "none", KW_NONE },
        { "norm", 104 },
        { "normal", 104 },
        { "org", KW_ORIGINAL },
        { "original", KW_ORIGINAL },
        { "pair", 111 },
        { "period", 112 },
        { "periodlen", 112 },
        { "periodlength", 112 },
        { "player", 113 },
        { "players", 113 },
        { "progress", 115 },
        { "bye", 116 },
        { "exit", 116 },
        { "later", 116 },
        { "quit", 116 },
        { "toedels", 116 },
        { "range", 117 },
        { "raterange", 117 },
        { "rank", 118 },
        { "ranking", 118 },
        { "avg", 121 },
        { "avgrtg", 121 },
        { "rating", 121 },
        { "comment", 122 },
        { "rem", 122 },
        { "rempassed", 123 },
        { "removepassed", 123 },
        { "rmpsd", 123 },
        { "report", 124 },
        { "reset", 125 },
        { "resetgroup", 125 },
        { "retirerate", 126 },
        { "rr", 126 },
        { "reverse", 127 },
        { "round", 128 },
        { "rounds", 128 },
        { "run", 131 },
        { "save", 132 },
        { "saveeachround", 133 },
        { "ser", 133 },
        { "sim", 134 },
        { "simul", 134 },
        { "simulate", 134 },
        { "sleep", 135 },
        { "sort", 136 },
        { "sigma", 141 },
        { "stdev", 141 },
        { "swiss", 143 },
        { "template", 144 },
        { "tpl", 144 },
        { "time", 145 },
        { "true", 146 },
        { "y", 146 },
        { "yes", 146 },
        { "type", 151 },
        { "use", 152 },
        { "verify", 153 },
        { "view", 154 },
        { "weightedmatching", 155 },
        { "wm", 155 },
        { "zeropointbyerate", 162 },
        { "zpbr", 162 },
        { "zork", 163 },
        { "javafo1", KW_JAVAFO1 },
        { "jvf1", KW_JAVAFO1 },
        { "javafo", KW_JAVAFO2 },
        { "javafo2", KW_JAVAFO2 },
        { "jvf", KW_JAVAFO2 },
        { "jvf2", KW_JAVAFO2 },
        { "ovd15", KW_OVD15 },
        { "ovrando15", KW_OVD15 },
        { "ovd17", KW_OVD17 },
        { "ovrando17", KW_OVD17 },
        { "bbp", KW_BBP },
        { "bbppairings", KW_BBP },
    };
    return table;
}

bool isAsciiLetter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(int c)
{
    return c >= '0' && c <= '9';
}

// A "/" inside a word keeps a relative file name (out/demo.ovd) one token.
bool continuesName(int c)
{
    // A byte that decode hands back as itself is at most 255, so a broken sequence never counts as
    // part of a name.
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '/' || c > 255;
}

// The code point of the UTF-8 sequence at s[i] and its length; a byte that
// starts no valid sequence stands for itself.
int decode(const std::string& s, size_t i, size_t& len)
{
    // Unsigned, so that bytes from 0x80 on don't turn negative in the comparisons below.
    const auto b = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b < 0x80)
        return b;
    int extra = 0;
    int cp = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07;
    } else {
        return b;
    }
    // The sequence is cut off by the end of the text. len is still 1 here, so the caller steps
    // over this byte alone and tries again at the next.
    if (i + size_t(extra) >= s.size())
        return b;
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((c & 0xC0) != 0x80)
            return b;
        // Each following byte adds six bits: E2 82 AC starts with 2, becomes 2 * 64 + 2 = 130,
        // then 130 * 64 + 44 = 8364, which is U+20AC, the euro sign.
        cp = (cp << 6) | (c & 0x3F);
    }
    len = size_t(extra) + 1;
    return cp;
}

} // namespace

// Without a "#" find returns npos and substr keeps the whole text. The first scanchar is needed
// because scan expects scanch to hold the next unread character already.
ScriptLex::ScriptLex(const ScriptArguments* proc, const std::string& cmd)
    : buf(cmd.substr(0, cmd.find('#')))
    , proc(proc)
{
    scanchar();
}

void ScriptLex::scanchar()
{
    // At the end next stays at the size of the text, so further calls change nothing and scan goes
    // on returning TOK_END.
    cur = next;
    if (cur >= buf.size()) {
        scanch = endChar;
        return;
    }
    size_t len = 1;
    scanch = decode(buf, cur, len);
    next = cur + len;
}

// Returns the text as written, case included, and leaves scanch on the first character that
// doesn't belong to it. The result is empty when scanch can't continue a name.
std::string ScriptLex::scanName()
{
    const size_t start = cur;
    while (scanch != endChar && continuesName(scanch))
        scanchar();
    return buf.substr(start, cur - start);
}

int ScriptLex::alphatoken(const std::string& sym)
{
    const auto it = keywords().find(lowerAscii(sym));
    return it == keywords().end() ? TOK_WORD : it->second;
}

int ScriptLex::scan()
{
    // Blanks only separate tokens; those inside quotes are kept, as the quote branch below reads
    // past them.
    while (scanch == '\t' || scanch == '\n' || scanch == '\v' || scanch == '\r' || scanch == ' ')
        scanchar();
    scanval.clear();
    if (scanch == endChar) {
        scansym = TOK_END;
    } else if (isAsciiLetter(scanch) || scanch == '.' || scanch == '_' || scanch > 255) {
        // A digit or "-" can continue a word but not start one: "demo-2.ovd" is one word, while
        // "2-demo" gives a number, a minus and a word. A keyword keeps its text in scanval too, so
        // that it can still serve as a plain value.
        scanval = scanName();
        scansym = alphatoken(scanval);
    } else if (scanch == '/') {
        // An absolute path, up to the next blank: options start with "-" only.
        const size_t start = cur;
        while (scanch != endChar && scanch != ' ' && scanch != '\t')
            scanchar();
        scanval = buf.substr(start, cur - start);
        scansym = TOK_STRING;
    } else if (isAsciiDigit(scanch)) {
        // Stops at the first other character, so "3-7" comes out as number, minus, number, the
        // form in which getarg and getrange expect a range.
        const size_t start = cur;
        while (isAsciiDigit(scanch))
            scanchar();
        scanval = buf.substr(start, cur - start);
        scansym = TOK_NUMBER;
    } else if (scanch == '$' || scanch == '%') {
        scanchar();
        // The name runs as far as scanName goes: "$1" asks for "1", but "$1.ovd" asks for "1.ovd",
        // which is no argument number. The value becomes one string token and isn't scanned again,
        // so blanks or keywords in it have no effect.
        const std::string name = scanName();
        scanval = proc ? proc->getEnvVar(name) : std::string();
        scansym = TOK_STRING;
    } else if (scanch == '"' || scanch == '\'' || scanch == '`') {
        // Only the same kind of quote closes the text, so the other two kinds may stand inside it.
        // Without a closing quote the text runs to the end of the line.
        const int quote = scanch;
        scanchar();
        const size_t start = cur;
        while (scanch != endChar && scanch != quote)
            scanchar();
        scanval = buf.substr(start, cur - start);
        if (scanch == quote)
            scanchar();
        scansym = TOK_STRING;
    } else {
        // Taken before scanchar moves on; next - cur is more than 1 for a character of several
        // bytes.
        scanval = buf.substr(cur, next - cur);
        switch (scanch) {
        case '=':
        case ':':
            scansym = TOK_EQUALS;
            break;
        case '-':
            scansym = TOK_MINUS;
            break;
        case '!':
            scansym = TOK_BANG;
            break;
        case '@':
            scansym = TOK_AT;
            break;
        case '?':
            scansym = TOK_QUESTION;
            break;
        default:
            scansym = TOK_CHAR;
        }
        scanchar();
    }
    return scansym;
}

int ScriptLex::scanall()
{
    while (scanch == '\t' || scanch == '\n' || scanch == '\v' || scanch == '\r' || scanch == ' ')
        scanchar();
    // Taken as it stands: quotes stay and "$n" isn't replaced, unlike in scan.
    scanval = cur < buf.size() ? buf.substr(cur) : std::string();
    // Everything counts as read, so a following scan returns TOK_END.
    cur = next = buf.size();
    scanch = endChar;
    scansym = TOK_STRING;
    return scansym;
}

std::string ScriptLex::restAfterCurrent() const
{
    // Starts at next and not at cur, which drops the one character that ended the last token:
    // after "run" in "run demo a" scanch is the blank and the result is "demo a".
    return next < buf.size() && scanch != endChar ? buf.substr(next) : std::string();
}
