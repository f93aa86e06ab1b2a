/*
 * The code turns a participant's stored fields into what is shown and calculated with: joined
 * names, initials, country and birthday texts, and the ratings that expectancies use. Competition
 * options are read through comp() at each call and not kept, so a changed option takes effect at
 * the next call. joinname, sortNameWithComma and reportName hand the three name parts to joinnames
 * in different orders; processFullName goes the other way and, after construction, is the one
 * method here that changes the record. The eff... methods rest on startRating and on working
 * values such as lastIterRating, which the rating calculation must have set first.
 */
#include "records/rated.h"

#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/filecodes.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/groupbase.h"

#include <string_view>

namespace {

// The characters next to which no blank is put when names are joined.
bool joinsTight(char32_t c)
{
    return c == U' ' || c == U'#' || c == U'\'' || c == U'-' || c == U'@' || c == U'_';
}

// An empty text counts as a blank, which joinsTight accepts, so wantSpace puts no blank beside an
// empty part and a joined name gets none at its ends.
char32_t lastChar(const std::string& s)
{
    if (s.empty())
        return U' ';
    size_t pos = s.size() - 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so this steps back to its lead byte;
    // pos > 0 ends the search in a text that has no lead byte.
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
        --pos;
    return nextUtf8(s, pos);
}

char32_t firstChar(const std::string& s)
{
    if (s.empty())
        return U' ';
    size_t pos = 0;
    return nextUtf8(s, pos);
}

// The first character of s as text (a whole UTF-8 sequence).
std::string firstCharText(const std::string& s)
{
    size_t pos = 0;
    // Unlike firstChar, an empty text stays empty here, so a missing name part adds nothing to the
    // short initials.
    if (!s.empty())
        nextUtf8(s, pos);
    return s.substr(0, pos);
}

// Works byte by byte, which leaves UTF-8 text intact as long as from and to are ASCII: bytes of
// longer characters are all 0x80 or above.
void replaceAll(std::string& s, char from, char to)
{
    for (char& c : s)
        if (c == from)
            c = to;
}

// trimmed(s.substr(from, count)), made without the copy between.
std::string trimmedPart(const std::string& s, size_t from, size_t count = std::string::npos)
{
    // substr throws when from is greater than the size. The callers pass 0 or one past a found
    // character, which is at most the size.
    return std::string(trimmedView(std::string_view(s).substr(from, count)));
}

// A part split at its first or last blank into a trimmed left and right
// piece; false when it has no blank.
bool splitAtBlank(const std::string& s, bool last, std::string& left, std::string& right)
{
    size_t p = last ? s.rfind(' ') : s.find(' ');
    if (p == std::string::npos)
        return false;
    left = trimmedPart(s, 0, p);
    right = trimmedPart(s, p + 1);
    return true;
}

// The initial letters of one name part.
std::string initialLetters(const std::string& s)
{
    std::string out;
    bool prevLetter = false;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t start = pos;
        char32_t c = nextUtf8(s, pos);
        bool letter = theTools.isLetter(c);
        // A letter counts when it starts a run of letters or is upper case: in "McDonald" M starts
        // the run, c is skipped and D counts as upper case. A hyphen or blank ends the run, so the
        // letter after it counts again.
        if (letter && (!prevLetter || theTools.isUpper(c)))
            out += s.substr(start, pos - start);
        prevLetter = letter;
    }
    return out;
}

// The limit date `age` years before (year, month, day): the same day, the
// day before for 29 February, the settings' default month and day, 1
// January; `fallback` when even that is no date.
DateTime ageLimit(int year, int month, int day, int age, DateTime fallback)
{
    int y = year - age;
    DateTime d;
    if (tryEncodeDate(y, month, day, d))
        return d;
    // Reached when the same day does not exist in the target year: 29 February 2008 less 18 years
    // has no date in 1990, so 28 February 1990 is taken.
    if (month == 2 && day > 28 && tryEncodeDate(y, month, day - 1, d))
        return d;
    int dm = theSettings ? theSettings->dfltMonth : 1;
    int dd = theSettings ? theSettings->dfltDay : 1;
    if (tryEncodeDate(y, dm, dd, d))
        return d;
    if (tryEncodeDate(y, 1, 1, d))
        return d;
    return fallback;
}

} // namespace

// comp() cannot be used in this constructor: pGroup() is pure virtual until the derived class's
// own construction begins. The defaults therefore come from the text catalogue and today's date,
// not from competition options.
Rated::Rated(int idx)
    : index(idx)
    , firstName(formatText(txt(TXT_DFLT_PLAYER), idx + 1))
    , dateOfBirth(dateToday())
{
}

Rated::~Rated() = default;

CompetitionView& Rated::comp() const
{
    return pGroup().comp();
}

bool Rated::privacyApplies(int flag) const
{
    // The participant's own wish is tested first; without it the competition's privacy bits are
    // not read.
    return protectPrivacy && isFlagSet(comp().privacy, flag);
}

// --- names

bool Rated::wantSpace(const std::string& s1, const std::string& s2)
{
    return !joinsTight(lastChar(s1)) && !joinsTight(firstChar(s2));
}

std::string Rated::joinnames(
    const std::string& s1, const std::string& s2, const std::string& s3, int comma, bool forceComma)
{
    std::string r = trimmed(s1);
    const std::string b = trimmed(s2), c = trimmed(s3);
    r.reserve(r.size() + b.size() + c.size() + 4); // two commas and two blanks at most
    // The comma is added before the blank is decided, so wantSpace sees "," as the last character
    // and lets a blank follow: "Berg", "Jan", "van der" with comma 1 give "Berg, Jan van der".
    // When forced, the comma comes even after an empty first part.
    if (comma == 1 && ((!r.empty() && !(b.empty() && c.empty())) || forceComma))
        r += ",";
    if (wantSpace(r, b))
        r += " ";
    r += b;
    if (comma == 2 && ((!r.empty() && !c.empty()) || forceComma))
        r += ",";
    // Tight characters act here as well: a text ending in "d'" is followed directly by "Artagnan",
    // without a blank. With an empty third part, a forced comma stays last, as in "Berg,".
    if (wantSpace(r, c))
        r += " ";
    r += c;
    return r;
}

std::string Rated::joinname(int fmt) const
{
    const std::string none;
    switch (fmt) {
    case NF_FIRST_PREFIX_LAST:
        return joinnames(firstName, prefix, famName, -1, false);
    case NF_LAST_FIRST_PREFIX:
        return joinnames(famName, firstName, prefix, -1, false);
    case NF_PREFIX_LAST_FIRST:
        return joinnames(prefix, famName, firstName, -1, false);
    case NF_LAST_PREFIX_FIRST:
        return joinnames(famName, prefix, firstName, -1, false);
    case NF_FIRST_LAST:
        return joinnames(firstName, none, famName, -1, false);
    case NF_LAST_FIRST:
        return joinnames(famName, none, firstName, -1, false);
    case NF_LAST_ONLY:
        return joinnames(famName, none, none, -1, false);
    case NF_PREFIX_LAST:
        return joinnames(none, prefix, famName, -1, false);
    case NF_FIRST_PREFIX:
        return joinnames(firstName, prefix, none, -1, false);
    default:
        return none;
    }
}

// Gives the real name whatever the privacy rule says; privacyName is the method that replaces it.
std::string Rated::displayName() const
{
    return joinname(comp().displayNameFormat);
}

std::string Rated::sortName() const
{
    return joinname(comp().sortNameFormat);
}

std::string Rated::displayNameNoSpace() const
{
    std::string s = displayName();
    replaceAll(s, ' ', '_');
    return s;
}

// The comma stands where the family-name block meets the first name. With the prefix beside the
// family name that can be after the second part, as in "van der Berg, Jan" (comma 2). The
// one-sided formats pass -1, so forceSNComma has no effect on them.
std::string Rated::sortNameWithComma() const
{
    const std::string none;
    bool force = comp().forceSNComma;
    switch (comp().sortNameFormat) {
    case NF_FIRST_PREFIX_LAST:
        return joinnames(firstName, prefix, famName, 1, force);
    case NF_LAST_FIRST_PREFIX:
        return joinnames(famName, firstName, prefix, 1, force);
    case NF_PREFIX_LAST_FIRST:
        return joinnames(prefix, famName, firstName, 2, force);
    case NF_LAST_PREFIX_FIRST:
        return joinnames(famName, prefix, firstName, 2, force);
    case NF_FIRST_LAST:
        return joinnames(firstName, none, famName, 1, force);
    case NF_LAST_FIRST:
        return joinnames(famName, none, firstName, 2, force);
    case NF_LAST_ONLY:
        return joinnames(famName, none, none, -1, force);
    case NF_PREFIX_LAST:
        return joinnames(none, prefix, famName, -1, force);
    case NF_FIRST_PREFIX:
        return joinnames(firstName, prefix, none, -1, force);
    default:
        return none;
    }
}

std::string Rated::prefixFamName() const
{
    return joinname(NF_PREFIX_LAST);
}

std::string Rated::firstNamePrefix() const
{
    return joinname(NF_FIRST_PREFIX);
}

// Joins the stored texts as they are with exactly one blank; the trimming and the tight characters
// of joinnames do not apply here.
std::string Rated::fullFamName(bool reversed) const
{
    if (prefix.empty())
        return famName;
    if (famName.empty())
        return prefix;
    return reversed ? famName + " " + prefix : prefix + " " + famName;
}

std::string Rated::reportName(int report) const
{
    // A settings value of 1 or 2 overrides the report type. Any other value, or no settings at
    // all, leaves the choice to the switch below.
    int rnf = theSettings ? theSettings->reportNameFormat : 0;
    if (rnf == 1)
        return sortNameWithComma();
    if (rnf == 2)
        return displayName();
    bool force = comp().forceSNComma;
    switch (report) {
    case 0:
    case 5:
    case 7:
    case 12:
    case 110:
    case 121:
    case 122:
    case 123:
        return joinnames(prefix, famName, firstName, 2, force);
    case 4:
    case 9:
        // With comma -1 the force flag is ignored: these reports get "van der Berg Jan", where the
        // group above gets "van der Berg, Jan".
        return joinnames(prefix, famName, firstName, -1, force);
    case 6:
        return joinnames(firstName, prefix, famName, -1, force);
    case 10:
        return joinnames(famName, firstName, prefix, 1, force);
    default:
        return sortNameWithComma();
    }
}

std::string Rated::moveToolDesc() const
{
    std::string s = sortName();
    int sr = startRating();
    if (sr > 0)
        s += " (" + std::to_string(sr) + ")";
    return s;
}

// Works in two stages: a separator, or else a cut at the first or last word, gives two pieces, and
// spread then divides the piece that holds two fields. Example with format 0: "Jan van/der Berg"
// is cut into "Jan" and "van/der Berg", spread at the last blank gives "van/der" and "Berg", and
// the final replacement makes the prefix "van der".
void Rated::processFullName(const std::string& name, int fmt, bool typed)
{
    size_t sep = std::string::npos;
    // The order of this list decides, not the position in the name: in "a;b,c" the comma is tried
    // first, so the split falls at the comma.
    for (char c : std::string_view(",;:%|")) {
        sep = name.find(c);
        if (sep != std::string::npos)
            break;
    }
    std::string left, right;
    // whole split at a blank (the first or the last, as splitAtBlank's flag
    // says) into two fields; without a blank all of it goes to `alone` and
    // the prefix is cleared.
    auto spread = [&](const std::string& whole, bool flag, std::string& lf, std::string& rf, std::string& alone) {
        // left, right and prefix are overwritten before whole is last read, so whole must not
        // refer to any of them; the callers pass local texts.
        if (splitAtBlank(whole, flag, left, right)) {
            lf = left;
            rf = right;
        } else {
            prefix.clear();
            alone = whole;
        }
    };
    if (sep != std::string::npos) {
        std::string before = trimmedPart(name, 0, sep);
        std::string after = trimmedPart(name, sep + 1);
        switch (fmt) {
        case NF_FIRST_PREFIX_LAST:
            firstName = before;
            spread(after, true, prefix, famName, famName);
            break;
        case NF_LAST_FIRST_PREFIX:
            famName = before;
            // The first blank is used because the first name comes before the prefix: "Berg, Jan
            // van der" gives "Jan" and "van der". Where the prefix precedes the family name, the
            // last blank is used, which keeps a prefix of several words together.
            spread(after, false, firstName, prefix, firstName);
            break;
        case NF_PREFIX_LAST_FIRST:
            firstName = after;
            spread(before, true, prefix, famName, famName);
            break;
        case NF_LAST_PREFIX_FIRST:
            firstName = after;
            spread(before, false, famName, prefix, famName);
            break;
        case NF_FIRST_LAST:
            firstName = before;
            famName = after;
            prefix.clear();
            break;
        case NF_LAST_FIRST:
            famName = before;
            firstName = after;
            prefix.clear();
            break;
        case NF_LAST_ONLY:
            // This format has no second field, so the whole text, separator included, becomes the
            // family name, untrimmed.
            famName = name;
            prefix.clear();
            firstName.clear();
            break;
        // This format and the next set only their own two fields; the third keeps its old value,
        // unlike in the one-word case, which clears all three.
        case NF_PREFIX_LAST:
            prefix = before;
            famName = after;
            break;
        case NF_FIRST_PREFIX:
            firstName = before;
            prefix = after;
            break;
        default:
            break;
        }
    } else if (trimmed(name).find(' ') == std::string::npos) {
        // Blanks only at the ends count as none: the name is one word.
        firstName.clear();
        // An empty name takes this branch too and leaves all three parts empty.
        prefix.clear();
        famName.clear();
        (fmt == NF_FIRST_PREFIX ? firstName : famName) = fmt == NF_LAST_ONLY ? name : trimmed(name);
    } else {
        std::string t = trimmed(name);
        std::string word, rest;
        // The first or last word of the name and what is left of it.
        auto cut = [&](bool lastWord) {
            if (!splitAtBlank(t, lastWord, word, rest)) {
                word = t;
                rest.clear();
            } else if (lastWord) {
                // splitAtBlank puts the left piece in word; when the last word is wanted that is
                // the remainder, so the two change places.
                std::swap(word, rest);
            }
        };
        switch (fmt) {
        case NF_FIRST_PREFIX_LAST:
            cut(false);
            firstName = word;
            spread(rest, true, prefix, famName, famName);
            break;
        case NF_LAST_FIRST_PREFIX:
            cut(false);
            famName = word;
            spread(rest, false, firstName, prefix, firstName);
            break;
        case NF_PREFIX_LAST_FIRST:
            cut(true);
            firstName = word;
            spread(rest, true, prefix, famName, famName);
            break;
        case NF_LAST_PREFIX_FIRST:
            cut(false);
            famName = word;
            // Here the prefix precedes the first name, so the last blank divides them: "Berg van
            // der Jan" leaves "van der Jan", which becomes "van der" and "Jan". In the separator
            // form the prefix follows the family name instead, hence the first blank there.
            spread(rest, true, prefix, firstName, firstName);
            break;
        case NF_FIRST_LAST:
            cut(false);
            firstName = word;
            famName = rest;
            prefix.clear();
            break;
        case NF_LAST_FIRST:
            cut(true);
            firstName = word;
            famName = rest;
            prefix.clear();
            break;
        case NF_LAST_ONLY:
            famName = name;
            prefix.clear();
            firstName.clear();
            break;
        case NF_PREFIX_LAST:
            cut(true);
            famName = word;
            prefix = rest;
            break;
        case NF_FIRST_PREFIX:
            cut(false);
            firstName = word;
            prefix = rest;
            break;
        default:
            break;
        }
    }
    if (!typed)
        return;
    // Must come after the split: replaced earlier, the new blanks would act as word limits and
    // "van/der" would fall apart.
    for (std::string* f : { &firstName, &prefix, &famName }) {
        replaceAll(*f, '-', ' ');
        replaceAll(*f, '/', ' ');
    }
}

std::string Rated::getInitials(int flag) const
{
    // Tested before either source is read, so entered initials are hidden as well as computed
    // ones.
    if (privacyApplies(flag))
        return "###";
    std::string s = trimmed(initials);
    return s.empty() ? calcInitials() : s;
}

std::string Rated::calcInitials() const
{
    return calcInitials(firstName, prefix, famName, comp().initialsMaxLength);
}

std::string Rated::calcInitials(
    const std::string& first, const std::string& pref, const std::string& last, int maxLength)
{
    std::string s = initialLetters(first) + initialLetters(pref) + initialLetters(last);
    // The length is counted in characters, not bytes, so accented letters count once. "Jan Peter",
    // "van der", "Berg" give "JPvdB", 5 long; a maximum of 3 shortens it to "JvB" and a maximum of
    // 2 to "JB".
    if (int(utf8Length(s)) <= maxLength)
        return s;
    s = firstCharText(first);
    if (maxLength >= 3)
        s += firstCharText(pref);
    return s + firstCharText(last);
}

bool Rated::lookslike(const std::string& first, const std::string& last, const std::string& id) const
{
    std::string f = trimmed(first), l = trimmed(last), i = trimmed(id);
    // The prefix takes no part in the match. When only one name is given, the other stored name
    // must be empty for this test to succeed; the ID is tried whenever the names do not match.
    if (!(f.empty() && l.empty()) && theTools.cmp(f, firstName) == 0 && theTools.cmp(l, famName) == 0)
        return true;
    return !i.empty() && theTools.cmp(i, playerId) == 0;
}

// --- country, federation, identity

std::string Rated::countryName() const
{
    // theCountryList must exist before this is called, whereas theSettings may be null where this
    // code reads it.
    return theCountryList->getItemName(countrycode);
}

std::string Rated::federation(int ftp) const
{
    if (ftp < 0)
        ftp = comp().fedtype;
    return theCountryList->getFedCode(countrycode, ftp, comp().fedsubst);
}

std::string Rated::birthdayInFormat(const std::string& fmt, bool forceRel) const
{
    // forceRel skips only the age check; the year-only option below still applies and then fmt is
    // not used.
    if (!forceRel && !hasReliableBirthday())
        return {};
    if (comp().displayYearOfBirth) {
        int y, m, d;
        decodeDate(dateOfBirth, y, m, d);
        return std::to_string(y);
    }
    return theTools.DateToString(dateOfBirth, fmt);
}

bool Rated::hasReliableBirthday() const
{
    const CompetitionView& c = comp();
    int y, m, d;
    decodeDate(c.startDate, y, m, d);
    // The birthday itself is passed as fallback, so a limit that cannot be computed excludes
    // nobody, as both comparisons are strict. For a start on 10 May 2024, minAge 10 gives 10 May
    // 2014: that birthday passes, a later one fails. maxAge 65 gives 10 May 1959: that birthday
    // passes, an earlier one fails.
    if (c.minAge > 0 && dateOfBirth > ageLimit(y, m, d, c.minAge, dateOfBirth))
        return false;
    if (c.maxAge > 0 && dateOfBirth < ageLimit(y, m, d, c.maxAge, dateOfBirth))
        return false;
    return true;
}

bool Rated::hasReliableID() const
{
    std::string s = trimmed(playerId);
    return !s.empty() && s != "0";
}

// --- the rating that counts

int Rated::startRating() const
{
    const CompetitionView& c = comp();
    int r = 0, other = 0;
    if (c.startrating == 0) {
        r = initrating;
        other = altrating;
    } else if (c.startrating == 1) {
        r = altrating;
        other = initrating;
    } else {
        // An unknown option ends here, so allowOtherRating cannot bring in either rating.
        return 0;
    }
    // With startrating 0, initrating 0 and altrating 1850 the result is 1850 if allowOtherRating
    // is set, else 0. When both are 0 or less, the other one is still returned, so callers test
    // for above 0.
    return r <= 0 && c.allowOtherRating ? other : r;
}

int Rated::displayActRating() const
{
    return theTools.TPRRound(actrating);
}

double Rated::effRating() const
{
    switch (comp().ratingIteration) {
    case 1:
        return lastIterRating;
    case 2:
        // lastIterRating is a double, so the mean keeps its half: 1800 and 1851 give 1825.5. An
        // unrated participant is left out of the mean, since a start rating of 0 would halve the
        // value.
        return startRating() > 0 ? (startRating() + lastIterRating) / 2 : lastIterRating;
    case 3:
        return actrating;
    default:
        return startRating();
    }
}

double Rated::effOwnWeRating() const
{
    return comp().initRtgForOwnWe ? startRating() : effRating();
}

double Rated::effOppWeRating() const
{
    return effRating();
}

double Rated::effTPR() const
{
    const int pars = comp().tprWePars;
    if (pars == 1 || pars >= 5)
        return effRating();
    // A lastIterTpr of 0 or less counts as not yet known, and the start rating stands in for it.
    return lastIterTpr > 0 ? lastIterTpr : startRating();
}

double Rated::effOwnWeTPR() const
{
    const int pars = comp().tprWePars;
    return pars == 1 || pars >= 5 ? effOwnWeRating() : effTPR();
}

// The opponent's side of the pair that effOwnWeTPR begins. The two differ by option: with 2, 3 or
// 4 the own side uses effTPR while the opponent's uses effRating, startRating or altrating.
// altrating is taken directly, so allowOtherRating does not replace a 0.
double Rated::effOppWeTPR() const
{
    switch (comp().tprWePars) {
    case 0:
        return effTPR();
    case 3:
        return startRating();
    case 4:
        return altrating;
    default:
        return effRating();
    }
}

int Rated::tprForceValue() const
{
    if (!comp().useForceExtremeTPRs())
        return 0;
    const int n = wins + draws + losses;
    // Needed before the next test: without games, wins == n would hold as 0 == 0 and give 1.
    if (n == 0)
        return 0;
    if (wins == n)
        return 1;
    if (wins == 0 && draws == 0)
        return -1;
    return 0;
}
