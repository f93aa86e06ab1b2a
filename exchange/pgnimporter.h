#pragma once

#include <memory>
#include <string>

class Competition;
class Duel;
class FileReader;

// Fills the move lists of games and boards that already exist in a
// competition from a PGN file. It creates no games and changes nothing but
// move lists: a PGN game whose identifier names a record of the competition
// replaces that record's move text, every other PGN game is passed over.
//
// A PGN game names its record by a tag whose name is the trigger tag
// (compared ignoring case) or by a comment command "[%<escape> <value>]"
// whose name is the competition's PGNEscapeString (compared exactly). The
// value is what Duel::PGNIdentifierValue writes: a game id, or "Group g
// Round r Game n[ Board b]" with 1-based numbers (findRecord).
//
// Move text is stored word by word, the results "1-0", "0-1", "1/2-1/2"
// and "*" left out, comments and variations in their brackets; a line takes
// words while it stays within 61 characters, a longer word stands alone. A
// comment from ";" to the end of its line is stored in braces, any braces
// in it left out.
//
// A tag value reads "\"" as a quote and "\\" as a backslash, as the PGN
// writer escapes them (any other backslash is kept). A string ends at its
// line's end: one whose line ends before its closing quote is closed by its
// last escaped quote, read as a backslash and the closing quote (a writer
// that does not escape leaves [Site "C:\Games\"]), or else by the line
// break. A line that begins with "%" is another program's escape line and
// is passed over.
//
// Malformed input never stops an import: stray characters are skipped and
// the end of the file ends an open string, comment or variation.
//
// Each run counts the games it met and those that named a record
// (PGNImportCounts), so that the caller can say what was matched and how.
// What an import found: the games of the file (each tag section begins
// one; move text before any tag section is one too), those that named a
// record of the competition, and the move-text words cut to what a
// competition file keeps.
struct PGNImportCounts
{
    int games = 0;
    int matched = 0;
    int cutWords = 0;
    int unmatched() const
    {
        return games - matched;
    }
};

// The texts of the report (English defaults, replaced by a translation).
struct PGNImportTexts
{
    std::string matched = "%d games matched, %d games not matched";
    std::string how = "A game is matched by its tag [%s \"...\"] or by the comment {[%%%s ...]}";
    std::string cut = "%d moves or comments were longer than a competition file keeps (%d bytes) and were cut";
};

// The message after an import: first (e.g. "Process ready!"), the counts,
// how a game is matched (the competition's tag and escape name), and the
// cut words when there were any.
std::string pgnImportReport(const PGNImportCounts& counts, const std::string& first, const std::string& tag,
    const std::string& escape, const PGNImportTexts& texts = {});

class PGNImporter
{
public:
    // The token kinds of scan (scansym).
    enum Symbol
    {
        symEnd = 1,
        symNone = 2, // scanning
        symString = 3, // scanval: the text between the quotes, escapes read
        symOpenBracket = 4, // "["
        symCloseBracket = 5, // "]"
        symVariation = 6, // scanval: the text inside balanced ( )
        symComment = 7, // scanval: the text inside balanced { }, or after ";" to the line end
        symOther = 8, // any other single character
        symWord = 9, // scanval: the word
    };

    // Reads filename into comp's move lists. The encoding is the one the
    // file shows when the settings' detectEncoding is on, else encPGN.
    // 0 when the file was read; otherwise the system's error number of why
    // it cannot be read (folders::fileReadError) and comp is left as it
    // was. counts (when given) gets what was found. A file whose games
    // named some record marks comp changed.
    static int Import(Competition& comp, const std::string& filename, const std::string& triggerTag,
        PGNImportCounts* counts = nullptr);

    PGNImporter(Competition& comp, const std::string& filename, const std::string& triggerTag);
    ~PGNImporter();
    PGNImporter(const PGNImporter&) = delete;
    PGNImporter& operator=(const PGNImporter&) = delete;

    // Reads the next token into scansym and scanval; returns its kind.
    int scan();
    // Reads the whole file and stores its move text.
    void parse();

    // The record an identifier value names (quotes allowed); null when
    // none. Keywords must come in the order Group, Round, Game, Board, each
    // level needing the one before; a bare number or "GameID n" is a game
    // id of any game or board.
    static Duel* findRecord(const Competition& comp, const std::string& value);
    // The comment's text with its commands handled: the command naming the
    // escape string selects g and goes; every other command stays.
    std::string escapeProcessing(const std::string& text);
    // Appends the words of text to d's move list (see the class comment). A
    // word longer than a competition file keeps of a line (the file
    // options' maxTokenBytes) is cut to it on a character boundary, so that
    // what is stored is what the next load reads; returns the words cut.
    static int addMoveText(Duel& d, const std::string& text);

    std::string filename;
    char32_t scanch = ' '; // look-ahead; 0 at the end of the file
    int scansym = symNone;
    std::string scanval;
    bool tagsection = false; // from a tag section's first tag up to its move text
    Duel* g = nullptr; // the record receiving move text; null: none
    std::string triggertag;
    PGNImportCounts counts;

private:
    void nextChar();
    void skipLine(); // up to the line break
    void scanString();
    // Makes text (characters already read) the next to be read, before the
    // current look-ahead.
    void readAgain(std::u32string text);
    void scanBalanced(char32_t open, char32_t close);
    void scanLineComment();
    void moveText(const std::string& text);
    void beginGame(); // a game begins: the one before is counted
    void endGame();

    bool lineStart = true; // scanch is the first character of its line
    std::u32string reread; // read again before the file, the next one last
    bool inGame = false;
    bool gameMatched = false; // the game named a record

    Competition& comp;
    std::unique_ptr<FileReader> F; // open while parse runs
};
