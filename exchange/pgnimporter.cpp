/*
 * Reads a PGN file token by token and stores the move text of its games in the competition's
 * records that the file names, either by a trigger tag or by an escape command inside a comment.
 * parse pulls tokens from scan, which leaves the kind in scansym and the text in scanval and keeps
 * scanch one character ahead. findRecord turns a tag value or command into a game or board, held
 * in g until another naming or a new game replaces it. Move text met while g is null is dropped,
 * though its game is still counted. Import runs one importer per file and marks the competition
 * changed only when some game was matched.
 */
#include "exchange/pgnimporter.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/fileoptions.h"
#include "foundation/filereader.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "records/board.h"
#include "records/game.h"
#include "records/plround.h"

#include <charconv>
#include <vector>

namespace {

// A line of move text takes another word while it stays within this many
// characters plus the blank before the word.
constexpr size_t kMoveLineLength = 60;

bool isAsciiLetterOrDigit(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr char32_t kOneHalf = 0xBD; // "½", as in the result ½-½

// Every character accepted here must also be accepted by continuesWord: otherwise scan would
// return an empty word without moving on, and parse would loop for ever.
bool startsWord(char32_t c)
{
    return isAsciiLetterOrDigit(c) || c == '_' || c == kOneHalf || c == '$' || c == '!' || c == '?';
}

// Wider than startsWord, so that "O-O", "e8=Q", "12.e4" and "1/2-1/2" each stay one word, while a
// "-" or "." standing first is no word.
bool continuesWord(char32_t c)
{
    static constexpr std::u32string_view more = U"_/:-.=$!?#+";
    return isAsciiLetterOrDigit(c) || c == kOneHalf || more.find(c) != std::u32string_view::npos;
}

bool isLineBreak(char32_t c)
{
    return c == '\n' || c == '\r';
}

bool isResult(const std::string& w)
{
    return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*";
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!w.empty())
                words.push_back(std::move(w));
            // A moved-from string has an unspecified value, so it is emptied before the next word
            // is collected.
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty())
        words.push_back(std::move(w));
    return words;
}

// A word read as a 32-bit whole number; 0 (ignored, as any number below 1)
// when it is none.
int wholeNumber(const std::string& w)
{
    int n = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
    // The whole word must be digits, with at most a leading minus: "12a" gives 0, and so does a
    // number too large for int.
    return ec == std::errc() && end == w.data() + w.size() ? n : 0;
}

// The encoding to read the file in: the configured one, unless detection is switched on and can
// read the file.
int pgnEncoding(const std::string& filename)
{
    if (!theSettings->detectEncoding)
        return theSettings->encPGN;
    try {
        return detectFileEncoding(filename, theSettings->detectEncodingTestSize);
    } catch (const FileError&) {
        return theSettings->encPGN; // the reader reports what it cannot read
    }
}

} // namespace

std::string pgnImportReport(const PGNImportCounts& counts, const std::string& first, const std::string& tag,
    const std::string& escape, const PGNImportTexts& texts)
{
    std::string r = first;
    if (!r.empty())
        r += "\n";
    r += formatText(texts.matched, counts.matched, counts.unmatched()) + "\n" + formatText(texts.how, tag, escape);
    if (counts.cutWords > 0)
        r += "\n" + formatText(texts.cut, counts.cutWords, int64_t(fileOptions().maxTokenBytes));
    return r;
}

int PGNImporter::Import(
    Competition& comp, const std::string& filename, const std::string& triggerTag, PGNImportCounts* counts)
{
    // Files held in memory are not on disk, so the disk check is skipped for them. On an error its
    // code is returned and the caller's counts stay untouched.
    if (const int err = memoryfiles::has(filename) ? 0 : folders::fileReadError(filename))
        return err;
    PGNImporter importer(comp, filename, triggerTag);
    importer.parse();
    // Only a file that names some record has stored moves.
    if (importer.counts.matched > 0)
        comp.markChanged();
    if (counts)
        *counts = importer.counts;
    return 0;
}

PGNImporter::PGNImporter(Competition& comp, const std::string& filename, const std::string& triggerTag)
    : filename(filename)
    , triggertag(triggerTag)
    , comp(comp)
{
}

PGNImporter::~PGNImporter() = default;

void PGNImporter::nextChar()
{
    // Must come before scanch is overwritten: the character being left decides whether the next
    // one begins a line.
    lineStart = isLineBreak(scanch);
    if (!reread.empty()) {
        scanch = reread.back();
        reread.pop_back();
    } else {
        scanch = F ? F->read() : 0;
    }
}

// Stops on the line break and does not consume it, so that nextChar still marks the following
// character as a line start.
void PGNImporter::skipLine()
{
    while (scanch != 0 && !isLineBreak(scanch))
        nextChar();
}

// Collects the text between a pair of delimiters, without the outer pair but with the nested ones:
// "(a (b) c)" gives "a (b) c". Without a closing delimiter it takes everything to the end of the
// file.
void PGNImporter::scanBalanced(char32_t open, char32_t close)
{
    int depth = 1;
    nextChar();
    while (scanch != 0) {
        if (scanch == open)
            ++depth;
        else if (scanch == close && --depth == 0) {
            nextChar();
            return;
        }
        appendUtf8(scanval, scanch);
        nextChar();
    }
}

void PGNImporter::scanString()
{
    // A tag pair is one line, so a string ends at its line's end. A writer
    // that does not escape backslashes leaves [Site "C:\Games\"], whose
    // closing quote reads as an escaped one: when the line ends inside the
    // string, its last escaped quote closes it after all, with the backslash
    // before it kept, and what followed that quote is read again. Without
    // this the string would take every game up to the next quote.
    size_t closedAt = std::string::npos; // scanval's size before the last escaped quote
    std::u32string afterQuote; // the characters after that quote, as written
    const auto keep = [&](char32_t c) {
        if (closedAt != std::string::npos)
            afterQuote += c;
    };
    nextChar();
    while (scanch != 0 && scanch != '"' && !isLineBreak(scanch)) {
        if (scanch == '\\') {
            nextChar();
            if (scanch == '"') {
                closedAt = scanval.size();
                afterQuote.clear();
                scanval += '"';
                nextChar();
                continue;
            }
            // afterQuote holds the text as written, so an escaped backslash is kept there as two
            // characters although scanval gets one.
            keep('\\');
            if (scanch != '\\') {
                // Only a quote and a backslash are escaped; any other
                // backslash is a letter of the value.
                scanval += '\\';
                // The character after the backslash is not consumed yet: the loop must test it
                // first, as it may be the line's end.
                continue;
            }
        }
        appendUtf8(scanval, scanch);
        keep(scanch);
        nextChar();
    }
    if (scanch == '"') {
        nextChar();
    } else if (closedAt != std::string::npos) {
        // For [Site "C:\Games\"] closedAt is 8, the length of C:\Games. The value is cut back to
        // that, gets its final backslash, and the "]" after the quote is read again as the tag's
        // closing bracket.
        scanval.resize(closedAt);
        scanval += '\\';
        readAgain(afterQuote);
    }
}

// Puts text back in front of the current character. With scanch at a line break, "]" becomes the
// current character and the break is the next one nextChar delivers.
void PGNImporter::readAgain(std::u32string text)
{
    if (text.empty())
        return;
    if (scanch != 0)
        text += scanch;
    // reread is a stack taken from its back, so the text goes in reversed, without its first
    // character, which becomes scanch. Anything still waiting there stays below and comes later.
    reread.append(text.rbegin(), text.rend() - 1);
    scanch = text.front();
    // The text put back follows a quote on the same line, so a "%" at its front must not count as
    // an escape line.
    lineStart = false;
}

void PGNImporter::scanLineComment()
{
    nextChar();
    while (scanch != 0 && !isLineBreak(scanch)) {
        // Stored in braces, which it must not close or open.
        if (scanch != '{' && scanch != '}')
            appendUtf8(scanval, scanch);
        nextChar();
    }
    scanval = trimmed(scanval);
}

// Reads the next token. Apart from symEnd, each kind consumes at least one character, so parse
// always gets on.
int PGNImporter::scan()
{
    scansym = symNone;
    scanval.clear();
    for (;;) {
        while (scanch != 0 && isFileBlank(scanch))
            nextChar();
        if (scanch != '%' || !lineStart)
            break;
        skipLine(); // an escape line, another program's business
    }
    if (scanch == 0) {
        scansym = symEnd;
    } else if (startsWord(scanch)) {
        while (scanch != 0 && continuesWord(scanch)) {
            appendUtf8(scanval, scanch);
            nextChar();
        }
        scansym = symWord;
    } else if (scanch == '"') {
        scanString();
        scansym = symString;
    } else if (scanch == '(') {
        scanBalanced('(', ')');
        scansym = symVariation;
    } else if (scanch == '{') {
        scanBalanced('{', '}');
        scansym = symComment;
    } else if (scanch == ';') {
        scanLineComment();
        scansym = symComment;
    } else {
        scansym = scanch == '[' ? symOpenBracket : scanch == ']' ? symCloseBracket : symOther;
        nextChar();
    }
    return scansym;
}

void PGNImporter::beginGame()
{
    endGame();
    inGame = true;
    gameMatched = false;
}

// Counts the open game, once however many records it named. Does nothing when none is open, so
// beginGame can call it before the first game.
void PGNImporter::endGame()
{
    if (!inGame)
        return;
    ++counts.games;
    if (gameMatched)
        ++counts.matched;
    inGame = false;
}

// Takes a piece of move text for the current game, opening one when the text has no tags before
// it. The first piece after the tags clears the record's old moves, so a record named by tags with
// no move text after them keeps what it had.
void PGNImporter::moveText(const std::string& text)
{
    if (!inGame)
        beginGame();
    if (tagsection) {
        if (g)
            g->movelist.clear();
        tagsection = false;
    }
    if (g && !text.empty())
        counts.cutWords += addMoveText(*g, text);
}

void PGNImporter::parse()
{
    F = std::make_unique<FileReader>(filename, pgnEncoding(filename), false);
    scanch = '\n'; // the file's first character begins a line
    reread.clear();
    scansym = symNone;
    tagsection = false;
    g = nullptr;
    counts = {};
    inGame = false;
    scan();
    while (scansym != symEnd) {
        switch (scansym) {
        case symOpenBracket:
            scan();
            // A bracket after move text, or the first in the file, starts a game. Further pairs of
            // the same tag section must keep the record that an earlier pair found.
            if (!tagsection) {
                g = nullptr; // a new game begins
                beginGame();
            }
            tagsection = true;
            if (scansym == symWord) {
                // Copied because the next scan overwrites scanval.
                const std::string name = scanval;
                if (scan() == symString) {
                    if (theTools.cmp(name, triggertag) == 0) {
                        g = findRecord(comp, scanval);
                        gameMatched = gameMatched || g;
                    }
                    // When a part of the pair is missing, the token found in its place stays
                    // current and the main loop handles it.
                    if (scan() == symCloseBracket)
                        scan();
                }
            }
            break;
        case symWord:
            moveText(scanval);
            scan();
            break;
        case symComment: {
            // Runs before moveText because it may change g: the rest of the comment then goes to
            // the record the comment itself names.
            const std::string text = escapeProcessing(scanval);
            // Empty text is still passed on, as it ends the tag section and clears the old moves
            // of the record just named.
            moveText(text.empty() ? text : "{" + text + "}");
            scan();
            break;
        }
        case symVariation:
            moveText(scanval.empty() ? scanval : "(" + scanval + ")");
            scan();
            break;
        default:
            scan();
            break;
        }
    }
    // No later tag section closes the last game, so it is counted here.
    endGame();
    F.reset();
}

// Returns the comment without the commands that name a record, and sets g from those. With
// PGNEscapeString "X", "a [%X 12] [%clk 0:05]" looks up "12" and leaves the [%clk 0:05] in place.
std::string PGNImporter::escapeProcessing(const std::string& text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find("[%", pos);
        if (start == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, start - pos);
        const size_t end = text.find(']', start + 2);
        // A command with no "]" runs to the end of the text; if it is kept, it gets a closing
        // bracket.
        const std::string command
            = text.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
        pos = end == std::string::npos ? text.size() : end + 1;
        const size_t blank = command.find(' ');
        // A command without an argument ([%clk]) never names a record and is
        // kept whole, as a reader of the move text expects it.
        if (blank != std::string::npos && command.substr(0, blank) == comp.PGNEscapeString) {
            g = findRecord(comp, command.substr(blank + 1));
            gameMatched = gameMatched || g;
        } else
            out += "[%" + command + "]";
    }
    return out;
}

// Follows keywords and 1-based numbers from left to right: "Group 2 Round 1 Game 3 Board 4" goes
// through groups[1], round(0) and games[2] to boards[3]. A bare number is a game ID. Unknown words
// are ignored, and a number out of range leaves the result as it was, so a board number too high
// yields the game. Null when nothing was found.
Duel* PGNImporter::findRecord(const Competition& comp, const std::string& value)
{
    std::string text = value;
    for (char& c : text)
        if (c == '"')
            c = ' ';
    std::string keyword = "GameID";
    CompGroup* group = nullptr;
    Plround* round = nullptr;
    Game* game = nullptr;
    Duel* result = nullptr;
    for (const std::string& w : wordsOf(trimmed(text))) {
        bool isKeyword = false;
        for (const char* k : { "Group", "Round", "Game", "Board", "GameID" })
            if (sameTextIgnoringAsciiCase(w, k)) {
                keyword = k;
                isKeyword = true;
            }
        const int n = isKeyword ? 0 : wholeNumber(w);
        if (n < 1)
            continue;
        if (keyword == "GameID") {
            result = comp.getGameByGameID(n);
        } else if (keyword == "Group") {
            if (n <= comp.nrgroups())
                group = comp.groups[n - 1].get();
        } else if (keyword == "Round") {
            // A round needs a group named before it, as a game needs a round and a board a game.
            if (group && n <= group->nrrounds())
                round = group->round(n - 1);
        } else if (keyword == "Game") {
            if (round && n <= round->nrgames()) {
                game = round->games[n - 1].get();
                result = game;
            }
        } else if (game && n <= game->nrBoards()) {
            result = game->boards[n - 1].get();
        }
    }
    return result;
}

// Appends the words to the record's lines, continuing the last line left by an earlier call, and
// returns how many words were shortened. Result words are not stored.
int PGNImporter::addMoveText(Duel& d, const std::string& text)
{
    const size_t most = fileOptions().maxTokenBytes;
    int cut = 0;
    std::vector<std::string>& lines = d.movelist.Lines;
    for (std::string& w : wordsOf(text)) {
        if (isResult(w))
            continue;
        if (w.size() > most) {
            // At most `most` bytes, never inside a character.
            size_t end = most;
            // Steps back over UTF-8 continuation bytes. With a limit of 4, "abc½" has 5 bytes and
            // byte 4 lies inside the "½", so end drops to 3 and "abc" remains.
            while (end > 0 && (static_cast<unsigned char>(w[end]) & 0xC0) == 0x80)
                --end;
            w.resize(end);
            ++cut;
        }
        // Counts characters, not bytes, and leaves out the joining blank: 57 + 3 still fits and
        // makes a line of 61, while 58 + 3 starts a new one. A word longer than the limit gets a
        // line of its own.
        if (lines.empty() || codePointCount(lines.back()) + codePointCount(w) > kMoveLineLength)
            lines.push_back(w);
        else
            lines.back() += " " + w;
    }
    return cut;
}
