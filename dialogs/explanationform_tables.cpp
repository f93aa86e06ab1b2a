// Which text explains a refused pair and which a pair's colours: one row per
// level and reason code of the pairing session (pairing/pairreasons.h), each
// naming the form's text and what fills its placeholders.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "dialogs/explanationform.h"
#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"
#include "pairing/pairreasons.h"
#include "records/player.h"

#include <array>
#include <cstdlib>
#include <string>

// A namespace of its own: the unity build puts other forms' file-local
// names beside these.
namespace explanationtexts {

// What fills a placeholder of a refusal's text.
enum class Fill
{
    First, // the first player's display name
    Second,
    MaxPairings, // Competition::maxsamepairing
    MaxPairingsPeriod, // Competition::maxSamePairingPerPeriod
    RoundsBetween, // Competition::roundsBetwSamePairing
    MaxSameColour, // Competition::maxsamecolor
    TeamOfFirst, // the name of the first player's team
    PositionDifference, // between the players' posdifrank
    MaxPositionDifference, // Competition::maxPosDif
};

// A wildcard held by a row, not by the caller: refusalReason compares it with the row's code, so a
// row carrying it matches whatever reason is passed in.
constexpr int anyReason = -1;

// One refusal text with the case it belongs to. The text is a pointer to a member, not a string,
// so the table stays constant while the wording is read from the form at the time of the call,
// after any replacement by a language file.
struct RefusalRow
{
    int level;
    int reason; // anyReason: every code not named by an earlier row of the level
    std::string ExplanationForm::*text;
    // Unused entries are zero, which equals First, so the array alone cannot tell how many are
    // meant; count does.
    std::array<Fill, 3> fills;
    // At most 3, the size of both fills and the argument array in refusalReason, which are indexed
    // up to it.
    int count; // placeholders filled, from fills
};

using F = ExplanationForm;
using enum Fill;

// The rows of a level are read in order: the named codes before its row
// for any code.
constexpr RefusalRow refusalRows[] = {
    { 0, anyReason, &F::maxpair, { MaxPairings }, 1 },
    { 1, anyReason, &F::maxpairperiod, { MaxPairingsPeriod }, 1 },
    { 2, RR_ROUNDS_BETWEEN, &F::rsGamesBetw, {}, 0 },
    { 2, RR_GAMES_SINCE_FIRST, &F::rsPlaysBetw, { First }, 1 },
    { 2, RR_GAMES_SINCE_SECOND, &F::rsPlaysBetw, { Second }, 1 },
    { 2, anyReason, &F::roundsBetw, { RoundsBetween }, 1 },
    { 3, RR_MUTUAL_FIRST_OWN_BALANCE, &F::rsMutPrefW1, { First, First }, 2 },
    { 3, RR_MUTUAL_FIRST_OTHER_BALANCE, &F::rsMutPrefW2, { First, Second }, 2 },
    { 3, RR_MUTUAL_SECOND_OWN_BALANCE, &F::rsMutPrefW1, { Second, Second }, 2 },
    { 3, RR_MUTUAL_SECOND_OTHER_BALANCE, &F::rsMutPrefW2, { Second, First }, 2 },
    { 3, RR_BOTH_WHITE_BALANCE, &F::rsBothWhiteCB, {}, 0 },
    { 3, RR_BOTH_BLACK_BALANCE, &F::rsBothBlackCB, {}, 0 },
    { 3, anyReason, &F::colbal, {}, 0 },
    { 4, RR_MUTUAL_FIRST_OWN_RUN, &F::rsMutPrefW3, { First, First, MaxSameColour }, 3 },
    { 4, RR_MUTUAL_FIRST_OTHER_RUN, &F::rsMutPrefW4, { First, Second, MaxSameColour }, 3 },
    { 4, RR_MUTUAL_SECOND_OWN_RUN, &F::rsMutPrefW3, { Second, Second, MaxSameColour }, 3 },
    { 4, RR_MUTUAL_SECOND_OTHER_RUN, &F::rsMutPrefW4, { Second, First, MaxSameColour }, 3 },
    { 4, RR_BOTH_WHITE_RUN, &F::rsBothWhiteRB, {}, 0 },
    { 4, RR_BOTH_BLACK_RUN, &F::rsBothBlackRB, {}, 0 },
    { 4, anyReason, &F::recbal, {}, 0 },
    { 5, RR_FUTURE_PAIRING, &F::future, {}, 0 },
    { 5, anyReason, &F::prohibited, {}, 0 },
    { 6, anyReason, &F::team, { TeamOfFirst }, 1 },
    { 7, anyReason, &F::posdif, { PositionDifference, MaxPositionDifference }, 2 },
};

// One colour text with its reason code. There is no wildcard here: a code without a row ends in
// cpUnknown.
struct ColourRow
{
    int reason;
    std::string ExplanationForm::*text;
};

// These texts are returned as they stand, except that of CR_STRONGER_PREFERENCE, into which
// colourReason puts a player's name.
constexpr ColourRow colourRows[] = {
    { CR_NONE, &F::cpNone },
    { CR_ALTERNATE, &F::cpAlternate },
    { CR_MUTUAL_BALANCE, &F::cpBalance },
    { CR_COLOUR_BALANCE, &F::cpColbal },
    { CR_RECENT_COLOURS, &F::cpRecbal },
    { CR_WHITE_PERCENTAGE, &F::cpPerc },
    { CR_LOWER_BALANCE, &F::cpMutColBal },
    { CR_FEWER_RECENT_WHITES, &F::cpMutRecBal },
    { CR_HISTORY, &F::cpHistory },
    { CR_POSITION, &F::cpPosition },
    { CR_SETTINGS, &F::cpSettings },
    { CR_OPPONENT_RATING, &F::cpOppRtg },
    { CR_RATING, &F::cpRating },
    { CR_COLOUR_BREAK, &F::cpColBreak },
    { CR_BOTH_PREFER, &F::cpBothPref },
    { CR_STRONGER_PREFERENCE, &F::cpStrongPref },
    { CR_TIEBREAK, &F::cpSBrgr },
};

// The texts a language file replaces, by the names its rows give them.
struct NamedText
{
    // Views a string literal, so the keys of the map made by windowStrings stay valid for the
    // whole run.
    std::string_view name;
    std::string ExplanationForm::*text;
};

// A text added to the form needs a row here as well as one in the tables above; without it
// windowStrings does not offer the text for replacement.
constexpr NamedText namedTexts[] = {
    { "selectPlayer", &F::selectPlayer },
    { "twoPlayersNeeded", &F::twoPlayersNeeded },
    { "samePlayer", &F::samePlayer },
    { "pairable", &F::pairable },
    { "unpairable", &F::unpairable },
    { "maxpair", &F::maxpair },
    { "maxpairperiod", &F::maxpairperiod },
    { "roundsBetw", &F::roundsBetw },
    { "colbal", &F::colbal },
    { "recbal", &F::recbal },
    { "prohibited", &F::prohibited },
    { "team", &F::team },
    { "posdif", &F::posdif },
    { "noExp", &F::noExp },
    { "noColPref", &F::noColPref },
    { "whitePref", &F::whitePref },
    { "cpNone", &F::cpNone },
    { "cpAlternate", &F::cpAlternate },
    { "cpBalance", &F::cpBalance },
    { "cpColbal", &F::cpColbal },
    { "cpRecbal", &F::cpRecbal },
    { "cpPerc", &F::cpPerc },
    { "cpMutColBal", &F::cpMutColBal },
    { "cpMutRecBal", &F::cpMutRecBal },
    { "cpHistory", &F::cpHistory },
    { "cpPosition", &F::cpPosition },
    { "cpSettings", &F::cpSettings },
    { "cpUnknown", &F::cpUnknown },
    { "rsGamesBetw", &F::rsGamesBetw },
    { "rsPlaysBetw", &F::rsPlaysBetw },
    { "rsMutPrefW1", &F::rsMutPrefW1 },
    { "rsMutPrefW2", &F::rsMutPrefW2 },
    { "rsMutPrefW3", &F::rsMutPrefW3 },
    { "rsMutPrefW4", &F::rsMutPrefW4 },
    { "rsBothWhiteCB", &F::rsBothWhiteCB },
    { "rsBothBlackCB", &F::rsBothBlackCB },
    { "rsBothWhiteRB", &F::rsBothWhiteRB },
    { "rsBothBlackRB", &F::rsBothBlackRB },
    { "cpOppRtg", &F::cpOppRtg },
    { "cpRating", &F::cpRating },
    { "cpColBreak", &F::cpColBreak },
    { "cpBothPref", &F::cpBothPref },
    { "cpStrongPref", &F::cpStrongPref },
    { "future", &F::future },
    { "cpSBrgr", &F::cpSBrgr },
};

} // namespace explanationtexts

// Gives out pointers to this form's own strings, so the map must not be used after the form is
// gone. Writing through a pointer changes what refusalReason and colourReason answer from then on,
// as both read the same members.
std::map<std::string_view, std::string*> ExplanationForm::windowStrings()
{
    std::map<std::string_view, std::string*> fields;
    for (const explanationtexts::NamedText& t : explanationtexts::namedTexts)
        fields[t.name] = &(this->*t.text);
    return fields;
}

// Takes the first row that fits level and reason, and fills its text. At level 2,
// RR_GAMES_SINCE_SECOND passes over two rows and gives rsPlaysBetw with the second player's name;
// a code not named at that level reaches the wildcard row and gives roundsBetw with the
// competition's number. p1 and p2 are positions in grp->players and are not checked here, so they
// must be valid, and comp and grp must be set.
std::string ExplanationForm::refusalReason(int p1, int p2, int level, int reason) const
{
    using namespace explanationtexts;
    const Competition& c = *comp;
    const Player& first = *grp->players[size_t(p1)];
    const Player& second = *grp->players[size_t(p2)];
    auto value = [&](Fill f) -> std::string {
        switch (f) {
        case First:
            return first.displayName();
        case Second:
            return second.displayName();
        case MaxPairings:
            return std::to_string(c.maxsamepairing);
        case MaxPairingsPeriod:
            return std::to_string(c.maxSamePairingPerPeriod);
        case RoundsBetween:
            return std::to_string(c.roundsBetwSamePairing);
        case MaxSameColour:
            return std::to_string(c.maxsamecolor);
        case TeamOfFirst:
            // A team number that is negative or past the end of the list leaves the placeholder
            // empty instead of indexing c.teams with it.
            return first.team >= 0 && size_t(first.team) < c.teams.size() ? c.teams[size_t(first.team)]->name : "";
        case PositionDifference:
            // The sign is dropped, so ranks 3 and 8 give 5 whichever player comes first.
            return std::to_string(std::abs(first.posdifrank - second.posdifrank));
        case MaxPositionDifference:
            return std::to_string(c.maxPosDif);
        }
        return "";
    };
    for (const RefusalRow& row : refusalRows) {
        // The level must always match; the wildcard stands in for the reason alone.
        if (row.level != level || (row.reason != anyReason && row.reason != reason))
            continue;
        // Arguments beyond row.count stay empty strings, so one call with three arguments serves
        // rows with no, one, two or three placeholders.
        std::array<std::string, 3> args;
        for (int k = 0; k < row.count; ++k)
            args[size_t(k)] = value(row.fills[size_t(k)]);
        return formatText(this->*row.text, args[0], args[1], args[2]);
    }
    // Reached when the level has no row at all, since levels 0 to 7 each end in a wildcard row or
    // consist of one.
    return noExp;
}

// Looks up the text of a colour code. p1 and p2 matter just for CR_STRONGER_PREFERENCE, where one
// of the two players is named; then they must be valid positions in grp->players.
std::string ExplanationForm::colourReason(int p1, int p2, int reason) const
{
    using namespace explanationtexts;
    for (const ColourRow& row : colourRows) {
        if (row.reason != reason)
            continue;
        if (reason != CR_STRONGER_PREFERENCE)
            return this->*row.text;
        // The stronger wish is the one further from none; the first's on a tie.
        const int w1 = pt ? std::abs(pt->pi[size_t(p1)].wantColor) : 0;
        const int w2 = pt ? std::abs(pt->pi[size_t(p2)].wantColor) : 0;
        // With wantColor 1 for the first player and -2 for the second, the sizes are 1 and 2 and
        // the second is named. Without pt both count as 0, a tie, so the first is named.
        return formatText(this->*row.text, grp->players[size_t(w2 > w1 ? p2 : p1)]->displayName());
    }
    return cpUnknown;
}
