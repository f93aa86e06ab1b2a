#pragma once

#include "foundation/colour.h"
#include "foundation/datetime.h"
#include "foundation/textbasics.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The shared bag of small operations: three-way comparisons, number, date and
// boolean conversions, padding, pool letters, diacritics stripping, file-name
// safe texts and separated lists. Text is UTF-8; a "character" is a Unicode
// code point (char32_t). Three-way comparisons return -1, 0 or 1, 1 meaning
// the first argument is the greater. Conversions never fail: texts that are no
// numbers give the stated defaults and dates fall back to today.
class tools
{
public:
    // --- comparisons
    // Equal when |a - b| < 10^eps; with cround both are first rounded half to
    // even to a multiple of 10^eps (eps in -20..20).
    int cmp(double a, double b, int eps, bool cround) const;
    int cmp(int a, int b) const;
    int cmp(int64_t a, int64_t b) const;
    int cmp(bool a, bool b) const;
    // Ignores case (Unicode case folding). Like a locale's collation, texts
    // are ordered first by their letters without diacritics and only then by
    // the diacritics: "e" < "é" < "f". 0 only when the case-folded texts agree.
    int cmp(const std::string& a, const std::string& b) const;
    // The text's collation key: keys compare as bytes (std::string's
    // compare) exactly as cmp compares their texts, equal exactly when cmp
    // gives 0. A sort of many texts folds each text once instead of twice per
    // comparison.
    std::string sortKey(const std::string& s) const;
    // Appends sortKey(s) to key: the keys of many texts in one buffer.
    void appendSortKey(const std::string& s, std::string& key) const;
    // Two literals would otherwise go to cmp(bool, bool).
    int cmp(const char* a, const char* b) const;
    int cmpx(const std::string& a, const std::string& b) const; // ignores case and diacritics
    // The text case-folded (Unicode, composed form; ASCII lower case for
    // invalid UTF-8): texts that cmp finds equal fold to the same bytes.
    std::string foldCase(const std::string& s) const;

    // --- numbers
    std::string flform(int a, int b) const; // "%a.0f" when b <= 0, else "%(a+b+1).bf"
    // v with b decimals (none when b <= 0), rounded half away from zero from
    // its exact binary value, with the program's decimal separator, not
    // filled to a width; no minus sign on a zero. When the integer part has
    // more digits than a + b + 1 (a when b <= 0): scientific with that many
    // significant digits, as "1.235E5".
    std::string flstr(double v, int a, int b) const;
    double perc(int a, int b) const;
    double perc(double a, double b) const;
    int64_t over(int n, int k) const; // n over k; 0 when n or k < 0, 1 when k > n
    double roundval(double v, bool c, int d) const; // half to even to d decimals when c
    int TPRRound(double tpr) const; // half away from zero; tpr within 32 bits
    // Adaptive Simpson integration of f over [a, b], absolute error about eps.
    double quad(const std::function<double(double)>& f, double a, double b, double eps) const;
    int getEnum(int dflt, int val, int max) const;
    int index(const std::vector<int>& values, int key) const; // last position, -1 none
    int icond(bool cnd, int a, int b) const;
    double rcond(bool cnd, double a, double b) const;
    int booltoint(bool b) const;
    Colour oppcol(Colour col) const; // opposite(col)
    void inv(bool& b) const;
    char getDecSep(int dv) const; // '.' for 1, ',' for 2, else the program's
    std::string getDelim(int dl) const; // "'" for 1, '"' for 2, else ""
    std::string timeStr(int secs) const; // "hh:mm:ss"

    // --- text
    // Reals are read by parseReal (numbertext.h): '.' and ',' both as the
    // decimal separator, blanks, a sign, one separator, an exponent; no
    // thousands separators.
    double str2float(const std::string& s, double dflt) const; // dflt when no real
    bool testFloat(const std::string& s, double& value) const; // value untouched when false
    bool str2bool(const std::string& s) const; // false only for "" and "0" (trimmed)
    std::string bool2str(bool b) const;
    std::string bool2text(bool b) const;
    // Lengths count characters (code points), not bytes.
    std::string leftpad(const std::string& s, int len, char32_t c) const;
    std::string rightpad(const std::string& s, int len, char32_t c) const;
    std::string inttopool(int i) const; // 0 "A", 25 "Z", 26 "AA", 702 "AAA"
    int pooltoint(const std::string& s) const; // the inverse; non-letters ignored, 0 when none
    // NFD without the marks of categories Mn and Mc ("Dvořák" -> "Dvorak",
    // "Ł" stays); s unchanged when it is no valid UTF-8.
    std::string simple(const std::string& s) const;
    // Pure ASCII: compatibility decomposition without marks, a few letters
    // spelt out ("ß" -> "ss", "Ł" -> "L"), '?' for every other character.
    std::string baseString(const std::string& s) const;
    std::string friendlyName(const std::string& s) const; // safe in file names ('A/B: C?' -> 'A-B_C')
    std::string url(const std::string& s) const; // fileUrl (textbasics.h)
    // sl := the trimmed fields of s between separators, a field quoted with
    // ' or " unquoted; a separator at the very end adds no empty field.
    // Returns the number of fields (0 for an empty s).
    int splitstr(const std::string& s, const std::string& sep, std::vector<std::string>& sl) const;
    // Joins with sep after '^' -> "^E" and sep -> "^S"; str2ar is the inverse
    // (an empty str gives no values, a trailing sep a last empty value).
    std::string ar2str(const std::vector<std::string>& values, char sep) const;
    void str2ar(const std::string& str, std::vector<std::string>& arr, char sep) const;
    bool isLetter(char32_t c) const;
    bool isDigit(char32_t c) const;
    bool isUpper(char32_t c) const;
    bool isLower(char32_t c) const;
    bool isLetterOrDigit(char32_t c) const;
    int unicodeCategory(char32_t c) const; // utf8proc category number
    char32_t clearProhibitedKey(char32_t key) const; // 0 for $ % & < > { | } ~

    // --- dates (datetext.h)
    std::string DateToString(DateTime indate, const std::string& format) const; // dateToString
    // stringToDate with the settings' dfltMonth and dfltDay.
    DateTime StringToDate(const std::string& indate, const std::string& format) const;

    // --- file names
    // Position of the first extension (without dot) that s ends with after a
    // dot, ignoring case; -1 when none.
    int determineType(const std::string& s, const std::vector<std::string>& values) const;
    std::string stripExt(const std::string& fn) const; // without the extension of its file part
    std::string stripExt(const std::string& fn, const std::vector<std::string>& values) const; // of determineType

    // --- sounds
    // Plays the program's sound of that name ("DINGDONG" ...) without waiting;
    // nothing is heard until the window layer installs a player (soundPlayer).
    void sound(const std::string& name) const;
    std::function<void(const std::string& name)> soundPlayer;

    // Whether Unicode normalisation is usable (utf8proc is linked in, so it
    // is; a test may switch it off): without it simple() returns its text.
    bool canNormalize = true;
};

extern tools theTools;

// Whether v is one of the values (which compare with v as they stand: a
// scoped enumeration only with its own names).
template <class T, class U> bool isOneOf(T v, std::initializer_list<U> values)
{
    for (U x : values)
        if (v == x)
            return true;
    return false;
}
