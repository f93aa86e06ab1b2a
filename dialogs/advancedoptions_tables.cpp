// The rows of the advanced settings' three tables, one line each, in the
// order the window shows them.
#include "competition/competition.h"
#include "dialogs/advancedoptions.h"
#include "foundation/countrylist.h"
#include "foundation/imports.h"
#include "foundation/settings.h"

#include <limits>
#include <type_traits>

namespace advancedrows {

using K = AdvancedKind;

// Splits a pointer to member into its class and its value type. The general template has no body,
// so anything but a pointer to member stops the compile.
template <class M> struct MemberOf;
// Class is the class that declares the member, not the one it was named through: for a member that
// Competition inherits, &Competition::x gives the base class. ownerOf and fieldOf both rely on
// this.
template <class C, class V> struct MemberOf<V C::*>
{
    using Class = C;
    using Value = V;
};

// The pointer itself is the template argument, so a row names its field once and class, value type
// and owner all follow from it.
template <auto M> using ClassOf = typename MemberOf<decltype(M)>::Class;
template <auto M> using ValueOf = typename MemberOf<decltype(M)>::Value;

// The owner of a field of class C (the options' groups are the
// competition's, the imports the settings').
template <class C> constexpr AdvancedOwner ownerOf()
{
    // Imports counts as Settings because fieldOf reaches it through the settings' imp member. A
    // further class of settings needs a branch here and one in fieldOf.
    if constexpr (std::is_same_v<C, Settings> || std::is_same_v<C, Imports>)
        return AdvancedOwner::Settings;
    else if constexpr (std::is_same_v<C, CountryList>)
        return AdvancedOwner::Countries;
    else {
        // True for Competition itself and for its base classes, so inherited fields are accepted
        // and a field of an unrelated class stops the compile instead of being filed under the
        // competition. The test needs the full definition of Competition, not just the forward
        // declaration.
        static_assert(std::is_base_of_v<C, Competition>, "a field of the competition");
        return AdvancedOwner::Competition;
    }
}

// The field member M names in its owner.
template <auto M> AdvancedField fieldOf(const AdvancedOwners& o)
{
    using C = ClassOf<M>;
    // Each branch yields the address of the live field, not a copy, so what is written through it
    // changes the owner at once. The pointer to that owner must not be null when the function is
    // called; the other owners are not touched. The member's type must be one the variant lists:
    // an unsigned member, for one, does not compile.
    if constexpr (std::is_same_v<C, Settings>)
        return &(o.settings->*M);
    else if constexpr (std::is_same_v<C, Imports>)
        return &(o.settings->imp.*M);
    else if constexpr (std::is_same_v<C, CountryList>)
        return &(o.countries->*M);
    else
        return &(o.comp->*M);
}

// The row makers below all end here. Everything is constexpr, so the tables are constants fixed at
// compile time and can be used before any dynamic initialisation has run.
template <auto M> constexpr AdvancedOption row(const char* name, K kind, int64_t low, int64_t high, int digits)
{
    // Taking the address of fieldOf<M> turns the member pointer, whose type differs from field to
    // field, into a plain function pointer of one type. That is what lets rows for bool, int and
    // string fields stand in the same array.
    return { name, ownerOf<ClassOf<M>>(), kind, &fieldOf<M>, low, high, digits };
}

// The bounds 0 and 1 only describe the row; the check of a Flag compares with 0 and 1 directly.
template <auto M> constexpr AdvancedOption flag(const char* name)
{
    // Display and storage go by the field's type, the check by the kind. The assertion keeps the
    // two together, so a row checked as a flag is also shown and stored as one.
    static_assert(std::is_same_v<ValueOf<M>, bool>);
    return row<M>(name, K::Flag, 0, 1, 0);
}
// A whole number from low to high.
template <auto M> constexpr AdvancedOption whole(const char* name, int64_t low, int64_t high)
{
    // The bounds are int64_t whatever the field's width, and the reading is compared with them in
    // 64 bits, so the comparison itself cannot overflow.
    return row<M>(name, K::Decimal, low, high, 0);
}
// A whole number of low or more.
template <auto M> constexpr AdvancedOption atLeast(const char* name, int64_t low)
{
    // The upper bound comes from the field's own type: 2147483647 for an int, 9223372036854775807
    // for an int64_t. If a field is widened, its row follows without an edit.
    return whole<M>(name, low, std::numeric_limits<ValueOf<M>>::max());
}
// Any whole number the field holds.
template <auto M> constexpr AdvancedOption anyWhole(const char* name)
{
    // Unlike atLeast with 0, this lets negative values through. The bounds equal the limits of the
    // field's width, so a number that could be read at that width also passes the range.
    return whole<M>(name, std::numeric_limits<ValueOf<M>>::min(), std::numeric_limits<ValueOf<M>>::max());
}
// Hexadecimal from 0 to high, shown with at least `digits` digits.
template <auto M> constexpr AdvancedOption hex(const char* name, int digits, int64_t high)
{
    // The digits concern display only and the bound is what limits typing. With 4 digits and
    // 0xFFFF, typed 1F is accepted and shown as 001F, while 10000 is refused.
    return row<M>(name, K::Hex, 0, high, digits);
}
// Hexadecimal: every value the field holds, so that whatever the settings
// file gave it can be typed again.
template <auto M> constexpr AdvancedOption anyHex(const char* name, int digits)
{
    // The lower bound has to be the type's minimum, not 0, because digits that set the top bit
    // read as negative: 80000000 in a 32-bit field is -2147483648 and would otherwise be refused.
    return row<M>(name, K::Hex, std::numeric_limits<ValueOf<M>>::min(), std::numeric_limits<ValueOf<M>>::max(), digits);
}
// Any real, or one from low to high.
template <auto M> constexpr AdvancedOption real(const char* name, int64_t low = 0, int64_t high = 0)
{
    // Showing and storing a real depend on the double pointer in the variant; on an int field a
    // typed 0.5 would pass the check of a Real row and then be stored through the whole-number
    // reading.
    static_assert(std::is_same_v<ValueOf<M>, double>);
    // Leaving out both bounds gives 0 and 0, which the check takes as no range. The bounds are
    // whole numbers, so a limit such as 0.5 cannot be given here.
    return row<M>(name, K::Real, low, high, 0);
}
// The kind decides only whether a typed name must exist; File, Folder and FileOrFolder rows are
// shown and stored just like Text.
template <auto M> constexpr AdvancedOption text(const char* name, K kind = K::Text)
{
    static_assert(std::is_same_v<ValueOf<M>, std::string>);
    return row<M>(name, kind, 0, 0, 0);
}

using C = Competition;
using S = Settings;

// As the upper bound of a hexadecimal row that starts at 0 it allows up to 7FFFFFFF, which leaves
// the sign bit of a 32-bit field clear.
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

// A row's position is its identity in the window: the form builds its list from this array and
// uses the same index for both. Names must stay unique, since a lookup stops at the first match.
// The ranges bind typed text only: a stored value outside its range is still shown, but typing it
// again is refused.
constexpr AdvancedOption kCompetitionRows[] = {
    // clang-format off
    atLeast<&C::absPercRounding>("Abs perc rounding", 0),
    flag<&C::acceptRelaxForLSG>("Accept relax for LSG"),
    flag<&C::allowRelaxQual>("Allow relax qual"),
    atLeast<&C::Amst2SGAlg>("Amst2 SG alg", 0),
    atLeast<&C::AmstColPref>("Amst col pref", 0),
    atLeast<&C::AmstSubRoundsPerPage>("Amst subrounds per page", 0),
    hex<&C::anticipateDelay>("Anticipate delay", 2, kMax32),
    atLeast<&C::anticipateRatingLim>("Anticipate rating lim", 0),
    flag<&C::autoDeosc>("Auto deoscillate"),
    real<&C::bcfact>("Barcode factor"),
    flag<&C::bcScaling>("Barcode scaling"),
    real<&C::gameReportBreak>("Break in game rpt", 0, 3),
    flag<&C::CountHomoFloats>("Count homo floats"),
    flag<&C::CountMergeFloats>("Count merge floats"),
    hex<&C::CountRepDF>("Count repeated downfloats", 4, 0xFFFF),
    whole<&C::correctionCalc>("Correction calculation", 0, 3),
    hex<&C::disRegardResultsMask>("Disregard results mask", 4, kMax32),
    atLeast<&C::drawProbability>("Draw probability", 0),
    atLeast<&C::ECFDifLim>("ECF diff lim", 0),
    atLeast<&C::ECFGain>("ECF gain", 0),
    atLeast<&C::ECFGameLim>("ECF game limit", 0),
    atLeast<&C::expRounding>("Exp rounding", 0),
    flag<&C::extendColChartWithPlays>("Ext colchart with plays"),
    flag<&C::fedsubst>("Federation code subst"),
    hex<&C::fideModeFlags>("FIDE mode flags", 4, 0xFFFF),
    flag<&C::freezeNoMemValues>("Freeze NoMemember values"),
    hex<&C::ftpOptions>("FTP Options", 4, 0xFFFF),
    flag<&C::fullHetTest>("Full hetero test"),
    flag<&C::fullSwissRep>("Full Swiss rep"),
    whole<&C::initialsMaxLength>("Initials max length", 0, 10),
    whole<&C::initTPR>("Init TPR", 0, 10),
    flag<&C::kFactorFromStart>("K-fact from start"),
    whole<&C::kzrVarOpt>("Keizer variant option", 0, 9999),
    whole<&C::koyaborder>("Koya border", 0, 100),
    flag<&C::lastFloatOnly>("Last float only"),
    whole<&C::maxAge>("Max age", 0, 9999),
    atLeast<&C::maxAmstPermTries>("Max Amst perm tries", 0),
    whole<&C::minAge>("Min age", 0, 9999),
    real<&C::moyenneMult>("Moyenne multiplier"),
    atLeast<&C::pairingTimeOut>("Pairing time-out", 0),
    whole<&C::percDecimals>("Percentage decimals", 0, 9),
    text<&C::PGNEscapeString>("PGN escape string"),
    text<&C::pgnIdentifierTag>("PGN identifier tag"),
    text<&C::phpClass>("PHP Class"),
    text<&C::phpFunction>("PHP Function"),
    text<&C::phpNameSpace>("PHP NameSpace"),
    real<&C::pointMultiplier>("Point multiplier"),
    flag<&C::posDifCountAll>("Pos dif count all"),
    flag<&C::presenceForForfeitLoss>("Presence for forfeit loss"),
    hex<&C::privacy>("Privacy", 4, 0xFFFF),
    real<&C::ratDeoscFact>("Rat deosc fact"),
    atLeast<&C::ratErrMeth>("Rat error method", 0),
    atLeast<&C::ratmax>("Rat max", 1),
    atLeast<&C::ratmin>("Rat min", 1),
    atLeast<&C::ratingIterLim>("Rating iter lim", 0),
    anyWhole<&C::ratperclim>("Rat perc lim"),
    atLeast<&C::rtg2tprborder>("Rating to TPR border", 0),
    flag<&C::recurseCategories>("Recurse categories"),
    flag<&C::repRtgInHist>("Report rating in history"),
    flag<&C::resetProgressive>("Reset progressive"),
    anyWhole<&C::rtgWhiteAdv>("Rtg white advantage"),
    real<&C::SBMultiplier>("SB multiplier"),
    whole<&C::scheveningenSize>("Scheveningen size", 0, 32),
    atLeast<&C::sgCheck>("SG Check", 0),
    atLeast<&C::sgTrying>("SG trying", 0),
    hex<&C::sensitiveData>("Sensitive data", 4, 0xFFFF),
    flag<&C::useSimpleLayout>("Simple barcode layout"),
    atLeast<&C::simpar>("Simul parameter", 0),
    whole<&C::simType>("Simul type", 0, 2),
    anyWhole<&C::simWhiteAdv>("Simul white advantage"),
    flag<&C::tagIdentifier>("Tag identifier"),
    anyWhole<&C::tprAdjustFact>("TPR adjust factor"),
    real<&C::tprDeoscFact>("TPR deosc fact"),
    whole<&C::tprExtrFix>("TPR extr fix", 0, 9),
    atLeast<&C::tprgroupdiff>("TPR group diff", 0),
    atLeast<&C::tprlimitsteps>("TPR limit steps", 1),
    anyWhole<&C::tprperclim>("TPR perc lim"),
    hex<&C::trfOptions>("TRF Options", 4, 0xFF),
    flag<&C::useSortnameForPlRem>("Use sort name for player removal"),
    text<&C::userDrawProbFormula>("User draw prob formula"),
    real<&C::valueChangeTol>("Value change tol"),
    atLeast<&C::valueExpMinimum>("Value exp min games", 0),
    atLeast<&C::valueExpRef>("Value exp reference", 0),
    whole<&C::valueExpectancy>("Value expectancy", 0, 15),
    atLeast<&C::valueExpSlope>("Value exp slope", 1),
    atLeast<&C::valueIterLim>("Value iter lim", 0),
    hex<&C::zeroBhlzForAbs>("Zero Bhlz for abs", 4, 0xFFFF),
    real<&C::zeroGamesPerc>("Zero games perc"),
    // clang-format on
};

// Two rows here do not point into Settings itself: the fed code prio lies in the country list and
// the gender symbols in the imports. The owner is derived from the member pointer, so such rows
// need no special mark. Rows of kind File, Folder or FileOrFolder refuse a name that does not
// exist; those left at plain text, such as the country file and the defaults file, take any name.
constexpr AdvancedOption kPreferenceRows[] = {
    // clang-format off
    flag<&S::allowExtraTools>("Allow extra tools"),
    flag<&S::allowRoundExpansion>("Allow round expansion"),
    flag<&S::autoHotkey>("Automatic menu hotkeys"),
    text<&S::auxCodes>("Auxiliary codes"),
    text<&S::bbpPairings>("BBP Pairings", K::FileOrFolder),
    flag<&S::mmAllowDups>("Brain game allow dups"),
    whole<&S::mmAvCol>("Brain game available colors", 1, 10),
    whole<&S::mmMxCol>("Brain game columns", 1, 10),
    whole<&S::mmMxTurn>("Brain game max turns", 0, 30),
    atLeast<&S::breaklogsize>("Break log file size", 0),
    text<&S::countrydata>("Country file"),
    flag<&S::dashedAbsences>("Dashed absences"),
    text<&S::OvdDataDirectory>("Data directory", K::Folder),
    text<&S::defaultdata>("Defaults file"),
    hex<&S::deleteJaVaFoFiles>("Delete JaVaFo files", 2, 0xFFFF),
    atLeast<&S::detectEncodingTestSize>("Detect encoding test size", 0),
    text<&CountryList::priority>("Fed code prio"),
    atLeast<&S::flushlim>("Flush limit", 0),
    flag<&S::fullRatingLog>("Full rating log"),
    atLeast<&S::hintDelay>("Hint delay", 0),
    atLeast<&S::hintTime>("Hint time", 0),
    text<&S::iconfile>("Icon file", K::File),
    hex<&S::IconOptions>("Icon options", 4, 0xFFFFFF),
    text<&Imports::genderSymbols>("Import gender symbols"),
    text<&S::javapath>("Java path", K::FileOrFolder),
    hex<&S::JaVaFoOptions>("JaVaFo Options", 2, 0xFFFF),
    text<&S::javafo1>("JaVaFo1", K::FileOrFolder),
    text<&S::javafo2>("JaVaFo2", K::FileOrFolder),
    flag<&S::showTalviklogo>("Talvik logo"),
    anyHex<&S::logConfig>("Log config", 4),
    flag<&S::logLineNumbers>("Log line numbers"),
    whole<&S::maxRecentLength>("Number of recent comps", 0, 30),
    text<&S::openSSLPath>("Open SSL Path"),
    atLeast<&S::pchklim>("Powercheck interval", 0),
    whole<&S::encPicture>("Picture encoding", 0, 3),
    whole<&S::PrinterCharSet>("Printer charset", 0, 255),
    flag<&S::showRecoverWarning>("Recover warning"),
    flag<&S::reportLimits>("Report limits"),
    text<&S::resources>("Resource file"),
    flag<&S::normalizedSearch>("Simplified/Normalized search"),
    flag<&S::structuredXml>("Structured XML"),
    whole<&S::taglim>("Tag Limit", 1, 65535),
    whole<&S::trfVersion>("TRF version", 0, 15),
    text<&S::viewer>("Viewer", K::File),
    text<&S::webSiteDirectory>("Web site directory", K::Folder),
    flag<&S::writeCompactTags>("Write compact tags"),
    // clang-format on
};

// The owners are mixed: the two masks belong to the settings, FIDE mode to the competition, so
// only a change of the last marks the competition as changed. The masks stop at 7FFFFFFF; 80000000
// is refused, being negative in 32 bits and above the bound in 64.
constexpr AdvancedOption kDebugRows[] = {
    hex<&S::debug>("Debug", 8, kMax32),
    hex<&S::flags>("Flags", 8, kMax32),
    flag<&C::fideMode>("FIDE mode"),
};

} // namespace advancedrows

// The span refers to the static array and copies nothing, so it stays valid for the whole run and
// can be fetched anew on each use.
std::span<const AdvancedOption> advancedOptions(AdvancedTable table)
{
    switch (table) {
    case AdvancedTable::Competition:
        return advancedrows::kCompetitionRows;
    case AdvancedTable::Preferences:
        return advancedrows::kPreferenceRows;
    case AdvancedTable::Debug:
        return advancedrows::kDebugRows;
    }
    // Reached only by a value without a case above. An empty span makes loops over the rows do
    // nothing, and an index check against its size refuses every row.
    return {};
}

// Compares whole names, case included, one by one from the top. In the Debug table "FIDE mode"
// gives 2; in the Competition table it gives -1, because the row there is called "FIDE mode
// flags".
int advancedOptionRow(AdvancedTable table, const std::string& name)
{
    const auto options = advancedOptions(table);
    for (size_t r = 0; r < options.size(); ++r)
        if (name == options[r].name)
            return int(r);
    return -1;
}
