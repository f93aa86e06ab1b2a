#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BarCode;
class BarCodeList;
class Competition;
class Duel;
class NameCardCanvas;
class XmlReader;

// Barcodes on result forms: the symbologies read from the installed barcode
// file (Barcodes.dat beside the program, the settings' barcodedata), the
// encoding rules that add check characters and framing before a text is
// drawn, and the texts that carry a game's id in an alphabet the symbology
// can write, so that a scanned slip finds its game again.
//
// A symbology is a set of bars (a width in modules each, named by one
// character, its representation) and of characters, each a sequence of bar
// representations. Texts handed to the encoding and drawing are UTF-8; every
// code point is one character. Representations are code points too, so a
// symbology may name its bars and its unprintable characters (Code 128's
// function characters, Code 93's shifts) with any letters it likes.
//
// The symbology file is an XML file of the program's dialect. Under its root
// (any name) stand Barcode elements with the children Name, BarcodeID,
// BaseWidth, Interleaved, UseSpaces, SpaceWidth, SymbologyType,
// StartSequence, StopSequence, SpaceSequence, any number of Bar (Name,
// Representation, Width) and of BarcodeChar (Name, SequenceNumber,
// Representation, Bars). Names are matched without regard to case; unknown
// elements are skipped and logged. The order of the BarcodeChar elements
// matters: check characters are looked up by their position.

// One bar or space pattern of a symbology.
class Bar
{
public:
    explicit Bar(BarCode* bcd);
    void readBar(XmlReader& x);

    BarCode* bcd; // the owning symbology
    std::string name;
    char32_t representation = U' '; // the character naming this bar in sequences
    double width = 0; // in modules
};

// One character a symbology can encode.
class BarCodeChar
{
public:
    explicit BarCodeChar(BarCode* bcd);
    void readBarCodeChar(XmlReader& x);
    // The width of its bars, in modules.
    double getWidth() const;

    BarCode* bcd;
    std::string name;
    int sequenceNumber = 0; // its value in check computations
    char32_t representation = U' '; // the character as it stands in a text
    std::u32string bars; // bar representations
};

// The alphabets of the texts that carry game ids (symbologyType).
enum class SymbologyType : int
{
    Numeric = 0, // radix 10
    Decimal = 1, // radix 10
    Hexadecimal = 2, // radix 16, "0"-"9", "A"-"F"; "a"-"f" read too
    Letters = 3, // radix 26, "A"-"Z"; "a"-"z" read too
    Alphanumeric = 4, // radix 36, "0"-"9", "A"-"Z"; "a"-"z" read too
    CaseSensitive = 5, // radix 62, "0"-"9", "A"-"Z", "a"-"z"
};

// One symbology.
class BarCode
{
public:
    BarCode(BarCodeList* list, int index);
    BarCode(const BarCode&) = delete;
    BarCode& operator=(const BarCode&) = delete;

    // Reads a Barcode element (its start tag current); empties the bars and
    // characters first.
    void readBarCode(XmlReader& x);
    // The last character or bar with that representation; null when none.
    const BarCodeChar* findChar(char32_t rep) const;
    const Bar* findBar(char32_t rep) const;
    // The width in modules of a sequence of bar representations: the bars'
    // widths (characters without a bar add nothing), plus the sequence's
    // length times spaceWidth when useSpaces is off.
    double getSequenceWidth(const std::u32string& seq) const;
    // The width in modules of an encoded text (start, stop, the characters
    // the charset has, and the space sequences between them).
    double getWidth(const std::string& encoded) const;
    // The text with the check characters and framing of the symbology's
    // encoding rule (by BarcodeID); unchanged for an ID without a rule.
    std::string encodeBarcode(const std::string& seq) const;

    // Drawing on a canvas in its device units, black bars from (left, top)
    // down height units. The text is encoded first; characters the charset
    // lacks are left out. withText writes the unencoded text over the lower
    // end of the bars. Each returns the width drawn.
    // mag device units per module:
    int drawMagnified(
        const std::string& barString, NameCardCanvas& cvs, int left, int top, int height, int mag, bool withText) const;
    // Modules of floor(width / modules of the code) units, at least 1:
    int drawScaled(const std::string& barString, NameCardCanvas& cvs, int left, int top, int width, int height,
        bool withText) const;
    // Modules of baseWidth millimetres at ppix dots per inch (at least 1):
    int drawAbsolute(const std::string& barString, NameCardCanvas& cvs, int left, int top, int height, int ppix,
        bool withText) const;
    // The text on a white background, centred over width, its bottom at
    // top + height; returns width.
    int drawBarCodeText(
        const std::string& barString, NameCardCanvas& cvs, int left, int top, int width, int height) const;

    BarCodeList* list;
    int index; // position in the list
    std::string name;
    std::string BarcodeID; // the key of the encoding rule, such as "Code128"
    bool interleaved = false; // characters drawn in pairs, bars of the first with spaces of the second
    bool useSpaces = true; // sequences alternate bars and spaces; false: each bar then a gap of spaceWidth
    int symbologyType = 1; // SymbologyType
    double spaceWidth = 0; // modules
    double baseWidth = 0.25; // millimetres per module
    std::u32string startSequence, stopSequence, spaceSequence;
    std::vector<std::unique_ptr<Bar>> bars; // file order
    std::vector<std::unique_ptr<BarCodeChar>> charset; // file order

    int nrbars() const
    {
        return int(bars.size());
    }
    int nrchars() const
    {
        return int(charset.size());
    }
};

// The symbologies of a run, in file order. The program reads one list at
// start and hands it to what prints or scans barcodes.
class BarCodeList
{
public:
    BarCodeList() = default;
    BarCodeList(const BarCodeList&) = delete;
    BarCodeList& operator=(const BarCodeList&) = delete;

    // Reads the file. A missing file ends the program with "File "<name>" is
    // missing." (TDialogForm::runAbort, which throws ProgramAbort).
    void readBarCodes(const std::string& filename);
    // Reads the root element (its start tag current) into the emptied list.
    void readBarCodeList(XmlReader& x);
    // The last symbology with exactly that ID; null when none.
    BarCode* findBarCode(const std::string& barcodeID) const;
    // Entry i; null when i is outside the list.
    BarCode* barcode(int i) const;
    // The position of "Code39", else 0: the choice of a new competition.
    int defaultIndex() const;

    std::vector<std::unique_ptr<BarCode>> barcodes;
    int nrBarcodes() const
    {
        return int(barcodes.size());
    }
};

// The encoding rules of the known symbologies; each takes the symbology
// whose charset gives the values and check characters.
namespace BarcodeEncoding {
std::string encode2of5I(const BarCode& bcd, const std::string& seq);
std::string encodeCode128(const BarCode& bcd, const std::string& seq);
std::string encodeCode93(const BarCode& bcd, const std::string& seq);
std::string encodeEAN8(const BarCode& bcd, const std::string& seq);
std::string encodeEAN13(const BarCode& bcd, const std::string& seq);
std::string encodeMSIPlessey(const BarCode& bcd, const std::string& seq);
} // namespace BarcodeEncoding

// Game ids and the texts that carry them, in the alphabet of a symbology's
// symbologyType (the competition's choice: symbologyOf).
namespace BarcodeData {
// The competition's symbology: entry barcodenr of the list; null when the
// list has no such entry.
const BarCode* symbologyOf(const Competition& comp, const BarCodeList& list);
// Symbol number symno of the alphabet; a blank for a type without one.
char32_t getSymbol(const BarCode& bc, int symno);
// The number of a symbol; -1 when it is not one of the alphabet.
int getValue(const BarCode& bc, char32_t sym);
// The value of a text, symbols from the most significant; -1 when any
// symbol is invalid (an empty text is 0).
int64_t getBarCodeValue(const BarCode& bc, const std::string& value);
// The symbols of value, at least bclength of them (more when the value needs
// them); "0" for a negative value.
std::string getBarcodeSymbol(const BarCode& bc, int64_t value, int bclength);
// The first game id (1000), below which a value is a result code; sets
// bclength to the symbols of a game's text (6).
int64_t getOffset(int& bclength);
bool isBarCodeChar(const BarCode& bc, char32_t c);
// The game or board of the competition with the text's game id; null when
// none.
Duel* getGame(const Competition& comp, const BarCode& bc, const std::string& value);
// The text of a game's or board's id, at least six symbols.
std::string getBarCodeString(const BarCode& bc, const Duel& gm);
} // namespace BarcodeData
