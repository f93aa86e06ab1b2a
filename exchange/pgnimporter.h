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
// words while it stays within 61 characters, a longer word stands alone.
//
// Malformed input never stops an import: stray characters are skipped and
// the end of the file ends an open string, comment or variation.
class PGNImporter
{
public:
    // The token kinds of scan (scansym).
    enum Symbol
    {
        symEnd = 1,
        symNone = 2, // scanning
        symString = 3, // scanval: the text between the quotes
        symOpenBracket = 4, // "["
        symCloseBracket = 5, // "]"
        symVariation = 6, // scanval: the text inside balanced ( )
        symComment = 7, // scanval: the text inside balanced { }
        symOther = 8, // any other single character
        symWord = 9, // scanval: the word
    };

    // Reads filename into comp's move lists. The encoding is the one the
    // file shows when the settings' detectEncoding is on, else encPGN.
    // 0 when the file was read; otherwise the system's error number of why
    // it cannot be read (folders::fileReadError) and comp is left as it
    // was.
    static int Import(Competition& comp, const std::string& filename, const std::string& triggerTag);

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
    // Appends the words of text to d's move list (see the class comment).
    static void addMoveText(Duel& d, const std::string& text);

    std::string filename;
    char32_t scanch = ' '; // look-ahead; 0 at the end of the file
    int scansym = symNone;
    std::string scanval;
    bool tagsection = false; // from a tag section's first tag up to its move text
    Duel* g = nullptr; // the record receiving move text; null: none
    std::string triggertag;

private:
    void nextChar();
    void scanBalanced(char32_t open, char32_t close);
    void moveText(const std::string& text);

    Competition& comp;
    std::unique_ptr<FileReader> F; // open while parse runs
};
