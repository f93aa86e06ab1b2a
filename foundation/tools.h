#pragma once

#include "datetime.h"

#include <cstdint>
#include <functional>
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
    int cmp(const std::string& a, const std::string& b) const;   // ignores case (locale-aware)
    int cmpx(const std::string& a, const std::string& b) const;  // ignores case and diacritics

    // --- numbers
    std::string flform(int a, int b) const;
    std::string flstr(double v, int a, int b) const;  // half away from zero, program decimal separator
    double perc(int a, int b) const;
    double perc(double a, double b) const;
    int64_t over(int n, int k) const;
    double roundval(double v, bool c, int d) const;  // half to even to d decimals when c
    int TPRRound(double tpr) const;                  // half away from zero
    // Empty text when val is 0 and the current competition hides zero
    // divisions (see hideZeroDivs below); else s.
    std::string ZeroDisplay(int val, const std::string& s) const;
    double quad(const std::function<double(double)>& f, double a, double b, double eps) const;
    int getEnum(int dflt, int val, int max) const;
    int index(const std::vector<int>& values, int key) const;  // last position, -1 none
    int icond(bool cnd, int a, int b) const;
    double rcond(bool cnd, double a, double b) const;
    int booltoint(bool b) const;
    int oppcol(int col) const;
    void inv(bool& b) const;
    char getDecSep(int dv) const;
    std::string getDelim(int dl) const;
    std::string timeStr(int secs) const;

    // --- text
    double str2float(const std::string& s, double dflt) const;
    bool testFloat(const std::string& s, double& value) const;
    bool str2bool(const std::string& s) const;
    std::string bool2str(bool b) const;
    std::string bool2text(bool b) const;
    // Lengths count characters (code points), not bytes.
    std::string leftpad(const std::string& s, int len, char32_t c) const;
    std::string rightpad(const std::string& s, int len, char32_t c) const;
    std::string inttopool(int i) const;
    int pooltoint(const std::string& s) const;
    std::string simple(const std::string& s) const;      // diacritics stripped
    std::string baseString(const std::string& s) const;  // reduced to US-ASCII
    std::string friendlyName(const std::string& s) const;
    std::string url(const std::string& s) const;
    int splitstr(const std::string& s, const std::string& sep, std::vector<std::string>& sl) const;
    std::string ar2str(const std::vector<std::string>& values, char sep) const;
    void str2ar(const std::string& str, std::vector<std::string>& arr, char sep) const;
    bool isLetter(char32_t c) const;
    bool isDigit(char32_t c) const;
    bool isUpper(char32_t c) const;
    bool isLower(char32_t c) const;
    bool isLetterOrDigit(char32_t c) const;
    int unicodeCategory(char32_t c) const;  // utf8proc category number
    char32_t clearProhibitedKey(char32_t key) const;  // 0 for $ % & < > { | } ~

    // --- dates (formats in the pattern language of DateToString)
    std::string DateToString(DateTime indate, const std::string& format) const;
    DateTime StringToDate(const std::string& indate, const std::string& format) const;

    // --- file names
    int determineType(const std::string& s, const std::vector<std::string>& values) const;
    std::string stripExt(const std::string& fn) const;
    std::string stripExt(const std::string& fn, const std::vector<std::string>& values) const;

    // Plays a named sound without waiting; a no-op until a platform layer sets it.
    void sound(const std::string& soundname) const;

    // Hooks set by later subsystems (the competition's hideZeroDivs option,
    // the platform's sound player).
    std::function<bool()> hideZeroDivs;
    std::function<void(const std::string&)> soundPlayer;
};

extern tools theTools;
