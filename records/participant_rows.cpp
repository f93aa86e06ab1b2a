// The children of "Player" and "Individual" in file order.
#include "records/participant_rows.h"

#include "foundation/countrylist.h"
#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "records/groupbase.h"
#include "records/individual.h"
#include "records/player.h"

#include <algorithm>
#include <initializer_list>

using namespace rows;

namespace {

using R = Rated;
using P = Player;
using C = RecordContext;

constexpr int GENDERS = 7;
constexpr int CORRFACTS = 3;

// Bits of the competition's sensitiveData.
constexpr int SENS_BIRTHDAY = 256;
constexpr int SENS_EMAIL = 512;
constexpr int SENS_GENDER = 1024;
constexpr int SENS_PHONE = 2048;
constexpr int SENS_CITY = 4096;
constexpr int SENS_LINKS = 8192;

// The web copy shows a participant who asked for privacy by number only.
bool nameHidden(const R& r, const C& c)
{
    // Both conditions are needed: in the other save modes the real name is written even for a
    // participant who asked for privacy, so that the competition's own file keeps it.
    return c.saveMode == SaveMode::WebCopy && r.privacyApplies(PRIVACY_NAME);
}

// Written only when the save mode keeps the sensitive field of that bit.
template <int bit> bool keeps(const R&, const C& c)
{
    // The bit is a template argument so that keeps<SENS_CITY> and the like are plain functions of
    // record and context, which can be handed to when() as they stand. Taking the base type Rated
    // lets the same function serve players and members.
    return !c.comp->omitsSensitive(bit, c.saveMode);
}

// A full save carries the start values the ratings are computed from (the
// ratings as entered); the standings of an export give the current ones.
bool initialValues(const C& c)
{
    return isFullSave(c.saveMode);
}

// Any code a file holds becomes the country list's standard code.
void readCountry(R& r, XmlReader& x, const C&)
{
    // Converted while reading, so the field holds the standard code from then on and the row can
    // write it back without a conversion of its own.
    r.countrycode = theCountryList->getItemStdCode(readText(x), 0);
}

std::vector<RecordRow<R>> nameRows()
{
    // The order of the entries is the order of the elements in the file. For a hidden name the
    // substitute text goes into "First" as a whole, while "Prefix" and "Last" are written with
    // empty text; changing one of the three alone would let part of the real name through.
    return {
        text("PlayerID", &R::playerId),
        writtenAs(text("First", &R::firstName),
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                x.writetag(n, nameHidden(r, c) ? r.privacyName(PRIVACY_NAME) : r.firstName);
            }),
        alsoRead(writtenAs(text("Prefix", &R::prefix),
                     [](const R& r, XmlWriter& x, const char* n, const C& c) {
                         x.writetag(n, nameHidden(r, c) ? std::string() : r.prefix);
                     }),
            "CONJ"),
        writtenAs(text("Last", &R::famName),
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                x.writetag(n, nameHidden(r, c) ? std::string() : r.famName);
            }),
        writtenAs(text("Initials", &R::initials),
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                // Whether to hide is decided by the flag of the name, as in the rows above;
                // PRIVACY_INITIALS only goes to getInitials for the text that replaces them.
                x.writetag(n, nameHidden(r, c) ? r.getInitials(PRIVACY_INITIALS) : r.initials);
            }),
        when(boolean("ProtectPrivacy", &R::protectPrivacy), [](const R& r, const C&) { return r.protectPrivacy; }),
    };
}

std::vector<RecordRow<R>> originRows()
{
    // A birthday is written only when it is reliable and the save mode keeps its sensitive bit.
    // "DateOfBirth" is a second name accepted when reading.
    return {
        text("AltID", &R::altId),
        when(alsoRead(date("Birthday", &R::dateOfBirth), "DateOfBirth"),
            [](const R& r, const C& c) { return r.hasReliableBirthday() && keeps<SENS_BIRTHDAY>(r, c); }),
        readAs(text("CountryCode", &R::countrycode), readCountry),
    };
}

RecordRow<R> genderRow()
{
    // A row of its own, not part of originRows, because a player has his contact fields between
    // the two and a member has not.
    return when(choice("Gender", &R::gender, GENDERS), keeps<SENS_GENDER>);
}

RecordRow<R> titleRow()
{
    return integer("Title", &R::title);
}

std::vector<RecordRow<R>> ratingRows()
{
    // Reading puts the numbers into the start fields whatever the mode was, so a full save has to
    // write the start values or they would be replaced by current ones. With initRatedGames 20 and
    // ratinggames 5 a full save writes 20 and another mode 25.
    return {
        writtenAs(integer("Rating", &R::initrating),
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                x.writeIntTag(n, initialValues(c) ? r.initrating : r.displayActRating());
            }),
        writtenAs(integer("RatedGames", &R::initRatedGames),
            [](const R& r, XmlWriter& x, const char* n, const C& c) {
                x.writeIntTag(n, initialValues(c) ? r.initRatedGames : r.initRatedGames + r.ratinggames);
            }),
        integer("AltRating", &R::altrating),
        real("KFact", &R::kfact),
        when(boolean("SubmitGames", &R::submitGames), [](const R& r, const C&) { return !r.submitGames; }),
    };
}

RecordRow<R> pictureRow()
{
    // The element is left out when there is no picture, and also in every save mode other than the
    // three listed; a new mode that should carry pictures has to be added to the condition.
    return when(element<R>(
                    "Picture",
                    // Writing settles the picture's encoding; the record being
                    // written is never a constant one.
                    [](const R& r, XmlWriter& x, const char*, const C&) {
                        const_cast<PictureWrapper&>(r.pict).writePicture(x);
                    },
                    [](R& r, XmlReader& x, const C&) { r.pict.readPicture(x); }),
        [](const R& r, const C& c) {
            const SaveMode m = c.saveMode;
            return r.pict.format != PictureWrapper::NONE
                && (m == SaveMode::Normal || m == SaveMode::Export || m == SaveMode::WebCopy);
        });
}

// The text of a contact field that is written only when it holds more than blanks.
RecordRow<P> filledText(const char* name, std::string P::*f)
{
    // The member pointer is captured by value because the row outlives this call. Trimming serves
    // the test only: the field itself is not changed.
    return when(text(name, f), [f](const P& p, const C&) { return !trimmed(p.*f).empty(); });
}

std::vector<RecordRow<P>> makePlayerRows()
{
    // The argument order is the order in the file. The contact rows wrap filledText, which has a
    // condition of its own, in a second one for the sensitive bit.
    return recordRows<P>(
        // An export writes the player as number ofs.
        notRead(element<P>(
            "ID",
            [](const P& p, XmlWriter& x, const char* n, const C& c) {
                // With ofs 1 the player of index 4 gets ID 5, but ID 1 in an export. The ID is not
                // read back, since a player gets his index when he is constructed.
                x.writeIntTag(n, c.saveMode == SaveMode::Export ? c.ofs : c.ofs + p.index);
            },
            nullptr)),
        nameRows(),
        writtenAs(integer("PairingNr", &P::pairingnr),
            [](const P& p, XmlWriter& x, const char* n, const C& c) {
                // Outside an export the pairing number is written without the offset, unlike the
                // ID.
                x.writeIntTag(n, c.saveMode == SaveMode::Export ? c.ofs : p.pairingnr);
            }),
        originRows(), when(text("City", &P::city), keeps<SENS_CITY>),
        when(text("EMail", &P::emailAddress), keeps<SENS_EMAIL>), boolean("Postrun", &P::postrun),
        when(filledText("Phone", &P::phoneNumber), keeps<SENS_PHONE>),
        when(filledText("Link1", &P::link1), keeps<SENS_LINKS>),
        when(filledText("Link2", &P::link2), keeps<SENS_LINKS>),
        when(filledText("Link3", &P::link3), keeps<SENS_LINKS>), genderRow(), ratingRows(),
        categories("CategoryList", &P::catList), titleRow(), integer("Team", &P::team),
        // A file code of a status that no longer exists keeps the status.
        readAs(code("Stat", &P::defaultstatus, CodeKind::Status),
            [](P& p, XmlReader& x, const C&) {
                // The range check keeps defaultstatus a valid index of the status codes: a
                // negative result or one past the last code is dropped.
                const int st = readCodeTag(x, CodeKind::Status, p.defaultstatus);
                if (st >= 0 && st < codeCount(CodeKind::Status))
                    p.defaultstatus = st;
            }),
        choice("CorrFact", &P::corrfact, CORRFACTS),
        writtenAs(real("Corr", &P::corr),
            [](const P& p, XmlWriter& x, const char* n, const C& c) {
                // In modes that do not keep the work state the element is still written, with 0.0
                // as its value.
                x.writeRealTag(n, keepsWorkState(c.saveMode) ? p.corr : 0.0);
            }),
        when(realArray("AccelHist", &P::accelhist), [](const P& p, const C&) { return !p.accelhist.empty(); }),
        when(
            boolean("DisregardResults", &P::disregardResults), [](const P& p, const C&) { return p.disregardResults; }),
        when(boolean("ProtectAgainstBye", &P::protectAgainstBye),
            [](const P& p, const C& c) { return p.protectAgainstBye && c.saveMode != SaveMode::Export; }),
        lines<P>([](const P& p, XmlWriter& x, const char*, const C&) { p.playerMemo.save(x); },
            [](P& p, XmlReader& x) { return p.playerMemo.readLine(x); }),
        pictureRow(),
        element<P>(
            "Individual",
            [](const P& p, XmlWriter& x, const char*, const C& c) {
                for (const auto& m : p.individuals)
                    m->writeIndividual(x, c.saveMode, c.saveMode == SaveMode::Export ? 0 : c.ofs);
            },
            [](P& p, XmlReader& x, const C&) {
                // Checked before the member is added, so the list never grows past the limit
                // through a file. The exception ends the reading of this element; the message
                // counts groups from 1.
                if (p.nrIndividuals() >= fileLimit(FileLimit::MembersPerTeam))
                    throw FileError(limitReadText(x.filename, FileLimit::MembersPerTeam, p.pGroup().index + 1));
                // addIndividual returns the position of the new member, which then reads its own
                // element. The members are thus numbered in file order.
                p.individuals[size_t(p.addIndividual())]->readIndividual(x);
            }),
        // Older files hold one category number instead of the list.
        older(element<P>("Category", nullptr, [](P& p, XmlReader& x, const C&) { p.ConvertCategory(x.getInt()); })));
}

std::vector<RecordRow<Individual>> makeIndividualRows()
{
    // Built from the same row functions as the player's table, so a change in one of them changes
    // both elements. Here the title comes before the ratings, in a player after them.
    return recordRows<Individual>(number("ID", &Individual::index), nameRows(), originRows(), genderRow(), titleRow(),
        ratingRows(), pictureRow());
}

} // namespace

const std::vector<RecordRow<Player>>& playerRows()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference and no record pays for building the table again.
    static const std::vector<RecordRow<Player>> table = makePlayerRows();
    return table;
}

const std::vector<RecordRow<Individual>>& individualRows()
{
    static const std::vector<RecordRow<Individual>> table = makeIndividualRows();
    return table;
}

void finishParticipantRead(Rated& r)
{
    // Has to run after the rows have been read, because it judges the date they left in the
    // record; readPlayer calls it as its last step.
    if (!r.hasReliableBirthday())
        r.dateOfBirth = dateToday();
}
