/*
 * Compares list lines with the participants already present and writes their fields into records.
 * agrees, uniqueTeam and similarParticipant only read the competition's participants; fillRated
 * does the writing, names first, then the data shared by players and team members, with the
 * player-only parts left to two helpers. clearPlayer is the counterpart that empties fields ahead
 * of an append run. Writing and clearing of names both pass over fields flagged for matching, as
 * those identify the player.
 */
#include "competition/competition.h"
#include "exchange/importlist.h"
#include "exchange/playerimport.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "foundation/imports.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/individual.h"

#include <algorithm>

namespace {

using F = ImportField;

bool sameImportText(const std::string& a, const std::string& b)
{
    return theTools.cmp(a, b) == 0;
}

// part is empty, or stands in text (letter case ignored).
bool holdsImportText(const std::string& text, const std::string& part)
{
    // An empty part counts as held, so a participant without a first name is still judged by the
    // family name.
    return part.empty() || theTools.foldCase(text).find(theTools.foldCase(part)) != std::string::npos;
}

const char* importDateFormatText(int fmt)
{
    switch (ImportDateFormat(fmt)) {
    case ImportDateFormat::ymd:
        return "yyyy-mm-dd";
    case ImportDateFormat::mdy:
        return "mm-dd-yyyy";
    case ImportDateFormat::dmy:
        return "dd-mm-yyyy";
    // Null means no fixed format; fillRated then reads the date in the competition's own format.
    default:
        return nullptr;
    }
}

} // namespace

bool PlayerImport::agrees(const Rated& r, const ImportListItem& s) const
{
    const auto check = [&](F f, const std::string& value) {
        // A field without the match flag passes. A flagged one whose column cannot be used fails,
        // so the line matches nobody instead of matching on fewer fields.
        if (!matchOn(f))
            return true;
        return useField(f) && sameImportText(field(s, f), value);
    };
    return check(F::id, r.playerId) && check(F::firstName, r.firstName) && check(F::prefix, r.prefix)
        && check(F::lastName, r.famName) && check(F::fullName, r.displayName())
        && check(F::prefixLastName, r.prefixFamName()) && check(F::firstNamePrefix, r.firstNamePrefix())
        && check(F::initials, r.initials) && check(F::altId, r.altId);
}

Player* PlayerImport::uniqueTeam(const std::string& playerId) const
{
    Player* found = nullptr;
    for (const auto& g : comp.groups)
        for (const auto& p : g->players)
            if (p->playerId == playerId) {
                // A second hit makes the ID ambiguous, and null is returned so that no member
                // joins the wrong team. IDs are compared exactly here, letter case included.
                if (found)
                    return nullptr;
                found = p.get();
            }
    return found;
}

const Rated* PlayerImport::similarParticipant(const ImportListItem& s) const
{
    const bool first = useField(F::firstName), last = useField(F::lastName), full = useField(F::fullName);
    const bool prefLast = useField(F::prefixLastName), firstPref = useField(F::firstNamePrefix), id = useField(F::id);
    const std::string vFirst = field(s, F::firstName), vLast = field(s, F::lastName), vFull = field(s, F::fullName);
    const std::string vPrefLast = field(s, F::prefixLastName), vFirstPref = field(s, F::firstNamePrefix);
    const std::string vId = field(s, F::id);
    // One agreeing rule is enough: first and last name, both names held in the full name, either
    // mixed pair, or the ID. A rule counts only when its columns are used.
    const auto similar = [&](const Rated& r) {
        return (first && last && sameImportText(vFirst, r.firstName) && sameImportText(vLast, r.famName))
            || (full && holdsImportText(vFull, r.firstName) && holdsImportText(vFull, r.famName))
            || (first && prefLast && sameImportText(vFirst, r.firstName)
                && sameImportText(vPrefLast, r.prefixFamName()))
            || (last && firstPref && sameImportText(vLast, r.famName)
                && sameImportText(vFirstPref, r.firstNamePrefix()))
            || (id && sameImportText(vId, r.playerId));
    };
    for (const auto& g : comp.groups)
        for (const auto& p : g->players) {
            // A new player is compared with the players of all groups, a new member with the
            // members of all teams; the first hit is returned.
            if (mode == ImportMode::importPlayers && similar(*p))
                return p.get();
            if (mode == ImportMode::importIndividuals)
                for (const auto& m : p->individuals)
                    if (similar(*m))
                        return m.get();
        }
    return nullptr;
}

void PlayerImport::fillNames(Rated& r, const ImportListItem& s)
{
    const bool adding = mode != ImportMode::appendData;
    // Any first name the new record already carries goes as soon as one name column is used; a
    // list with last names only would otherwise leave it beside the imported name.
    if (adding
        && (useField(F::firstName) || useField(F::lastName) || useField(F::fullName) || useField(F::prefix)
            || useField(F::prefixLastName) || useField(F::firstNamePrefix)))
        r.firstName.clear();
    const auto set = [&](F f) { return useField(f) && !matchOn(f); };
    if (set(F::id))
        r.playerId = field(s, F::id);
    // Hyphens and slashes stay as the list writes them: "Jean-Pierre" is a
    // name, not a typing aid.
    if (set(F::fullName))
        r.processFullName(field(s, F::fullName), map.fullNameFormat, false);
    if (set(F::prefixLastName))
        r.processFullName(field(s, F::prefixLastName), NF_PREFIX_LAST, false);
    if (set(F::firstNamePrefix))
        r.processFullName(field(s, F::firstNamePrefix), NF_FIRST_PREFIX, false);
    // Single columns are written after the combined ones, so they have the last word: with both
    // mapped, the first-name column replaces the first name taken from the full name.
    if (set(F::firstName))
        r.firstName = field(s, F::firstName);
    if (set(F::prefix))
        r.prefix = field(s, F::prefix);
    if (set(F::lastName))
        r.famName = field(s, F::lastName);
    if (set(F::initials))
        r.initials = field(s, F::initials);
    if (set(F::altId))
        r.altId = field(s, F::altId);
}

void PlayerImport::fillRated(Rated& r, Player* player, const ImportListItem& s)
{
    fillNames(r, s);
    if (useField(F::gender))
        r.gender = gendercd(field(s, F::gender), settings.genderSymbols);
    if (useField(F::title))
        r.title = comp.findTitle(field(s, F::title), true);
    if (useField(F::birthday)) {
        // A date the field does not give (empty, "0", no date) reads as
        // today, the date a participant of unknown birth has: it leaves the
        // participant's date alone, so a known one is never lost.
        const char* fmt = importDateFormatText(map.dateFormat);
        const DateTime today = dateToday();
        const DateTime born = theTools.StringToDate(field(s, F::birthday), fmt ? fmt : comp.CompDateFormat());
        if (born != today)
            r.dateOfBirth = born;
    }
    if (useField(F::country))
        r.countrycode = theCountryList ? theCountryList->getItemStdCode(field(s, F::country), comp.fedtype) : "";
    // For a team member player is null, and the fields only a Player has are skipped here and
    // below.
    if (player)
        fillPlayerOnly(*player, s);
    // A positive ratmin does not raise low ratings, only a minimum of 0 or less acts as the floor.
    // With ratmin 1000 and ratmax 3000, 3500 becomes 3000, while 500 and 0 stay as they are.
    const auto limitRating
        = [&](int v) { return std::max(std::min(v, comp.ratmax), comp.ratmin <= 0 ? comp.ratmin : 0); };
    if (useField(F::rating))
        r.initrating = limitRating(s.getint(map.column(F::rating)));
    if (useField(F::altRating))
        r.altrating = limitRating(s.getint(map.column(F::altRating)));
    if (useField(F::ratedGames))
        r.initRatedGames = std::clamp(s.getint(map.column(F::ratedGames)), 0, 1000);
    if (useField(F::kFactor) && comp.kfactperpl)
        r.kfact = std::clamp(s.getint(map.column(F::kFactor)), 1, 999);
    if (player)
        fillPlayerStatus(*player, s);
    // This must follow fillNames, since the initials are worked out from the names. Initials given
    // by the list are kept, and an append run does not calculate any.
    if (mode != ImportMode::appendData && r.initials.empty())
        r.initials = r.calcInitials();
}

void PlayerImport::fillPlayerOnly(Player& p, const ImportListItem& s)
{
    if (useField(F::city))
        p.city = field(s, F::city);
    if (useField(F::category))
        p.setCats(field(s, F::category), settings.oneLetterCats);
    if (useField(F::team))
        p.team = comp.findTeam(field(s, F::team), true);
}

void PlayerImport::fillPlayerStatus(Player& p, const ImportListItem& s)
{
    if (useField(F::status))
        p.defaultstatus = statuscd(field(s, F::status));
    // A used column is written even when blank, so in append mode an empty cell empties the
    // address the player had; phone and links behave alike.
    if (useField(F::email))
        p.emailAddress = field(s, F::email);
    if (useField(F::phone))
        p.phoneNumber = field(s, F::phone);
    if (useField(F::link1))
        p.link1 = field(s, F::link1);
    if (useField(F::link2))
        p.link2 = field(s, F::link2);
    if (useField(F::link3))
        p.link3 = field(s, F::link3);
    // Corrections are not imported in FIDE mode. They have to stay last, because a field filled
    // below this return would be skipped in that mode too.
    if (comp.fideMode)
        return;
    if (useField(F::correction))
        p.corr = std::clamp(s.getfloat(map.column(F::correction)), -1000.0, 1000.0);
    if (useField(F::correctionFactor))
        p.corrfact = correctionfactorcd(field(s, F::correctionFactor));
}

void PlayerImport::clearPlayer(Player& p)
{
    const auto clears = [&](F f) { return useField(f) && !matchOn(f); };
    if (clears(F::id))
        p.playerId.clear();
    // A combined column empties each name part it stands for: the one with first name and prefix
    // clears those two and leaves famName alone.
    if (clears(F::firstName) || clears(F::fullName) || clears(F::firstNamePrefix))
        p.firstName.clear();
    if (clears(F::prefix) || clears(F::fullName) || clears(F::prefixLastName) || clears(F::firstNamePrefix))
        p.prefix.clear();
    if (clears(F::lastName) || clears(F::fullName) || clears(F::prefixLastName))
        p.famName.clear();
    if (clears(F::initials))
        p.initials.clear();
    if (clears(F::altId))
        p.altId.clear();
    if (clears(F::city))
        p.city.clear();
    if (clears(F::country))
        p.countrycode.clear();
    if (clears(F::email))
        p.emailAddress.clear();
    if (clears(F::phone))
        p.phoneNumber.clear();
    if (clears(F::link1))
        p.link1.clear();
    if (clears(F::link2))
        p.link2.clear();
    if (clears(F::link3))
        p.link3.clear();
    if (clears(F::gender))
        p.gender = 0;
    if (clears(F::title))
        p.title = 0;
    if (clears(F::team))
        p.team = 0;
    if (clears(F::status))
        p.defaultstatus = 0;
    if (clears(F::correctionFactor))
        p.corrfact = 0;
    if (clears(F::category))
        p.catList.items.clear();
    if (clears(F::rating))
        p.initrating = 0;
    if (clears(F::altRating))
        p.altrating = 0;
    if (clears(F::ratedGames))
        p.initRatedGames = 0;
    if (clears(F::kFactor))
        p.kfact = 0;
    if (clears(F::correction))
        p.corr = 0;
}

// This reaches all players, also those no line will match, so it has to run before the lines are
// imported; afterwards it would wipe the values just filled in. Team members are not visited.
void PlayerImport::procClearExistingData()
{
    for (const auto& g : comp.groups)
        for (const auto& p : g->players)
            clearPlayer(*p);
}
