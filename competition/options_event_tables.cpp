// The option elements of the event data and the pairing, in the order of
// the competition file. Defaults are the member initialisers of
// records/options_event.h.
#include "competition/optionelements.h"
#include "foundation/countrylist.h"
#include "foundation/settings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

using namespace opt;

namespace {

// The name comes from the writer, not from an option, so the row has no field. It has no reader
// either, and the notRead around it in the table keeps the generic text reader from reaching the
// empty field.
void writeFileName(const CompOptions&, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    x.writetag(e.name, x.filename);
}

// Takes its text from the global settings, so theSettings must be set before options are written.
// As with the file name, nothing is stored back on reading.
void writeCfgFile(const CompOptions&, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    x.writetag(e.name, theSettings->cfgfile);
}

// Any code a file holds becomes the country list's standard code.
void readCountryCode(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    // The text goes to a local first, so the option itself receives only the result of the country
    // list's lookup and not the raw code.
    std::string v;
    x.getTag(v);
    o.countrycode = theCountryList->getItemStdCode(v, 0);
}

// Written before the dates, so that the dates of the same file, birthdays
// included, are read in the format they were written in.
void writeDateFormat(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    // The same call supplies the format for the Date rows in writeOptionValue, so the format
    // announced here is the one the dates are written in.
    x.writetag(e.name, o.saveDateFormat());
}

// Changes the context and leaves the options alone. Date rows read later through the same context
// use the new format; if the element is missing, they use the one the caller started with.
void readDateFormat(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    x.getTag(c.inputDateFormat);
}

// An imported settings file can switch the FIDE mode off, never on.
void readFideMode(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext& c)
{
    bool v = false;
    x.getBoolTag(v);
    // On a settings import, a mode that is on stays on with a 1 in the file and goes off with a 0,
    // while a mode that is off stays off with either. In the other save modes the file's value is
    // taken as it is.
    o.fideMode = c.saveMode == SaveMode::SettingsImport ? (o.fideMode && v) : v;
}

} // namespace

// The order of the rows is the order in the file, so moving a row changes the files written.
// DateFormatString has to stay ahead of StartDate and EndDate: dates are parsed as they are met,
// with the format known at that moment. A new option needs a builder that matches its member's
// type and a name that no other row uses in any letter case.
std::vector<OptionElement> eventOptionRows()
{
    // Some rows differ between the two directions. Name is left out of templates and ignored on a
    // settings import. AccelGroupRounding is written as a plain integer but read as 0..5, so a 7
    // would be written and not taken back. PairingSyst and SwsVar store the numeric values of
    // their enumerators, so renumbering those would change what existing files mean. A null writer
    // in with, as for FIDEMode and CountryCode, keeps the form's own writing and replaces only the
    // reading.
    return {
        // clang-format off
        with(writtenIf(text("Name", &O::name), notInTemplate), nullptr, readUnlessImport),
        notRead(element("FileName", OptionForm::Text, writeFileName, nullptr)),
        notRead(element("CfgFile", OptionForm::Text, writeCfgFile, nullptr)),
        text("ID", &O::id),
        text("Site", &O::site),
        with(text("CountryCode", &O::countrycode), nullptr, readCountryCode),
        text("Organisation", &O::organisation),
        sensitive(text("OrganisationEMail", &O::organisationEMail), 16),
        text("SpeedOfPlay", &O::speedofplay),
        text("City", &O::city),
        element("DateFormatString", OptionForm::Text, writeDateFormat, readDateFormat),
        writtenIf(date("StartDate", &O::startDate), notInTemplate),
        writtenIf(date("EndDate", &O::endDate), notInTemplate),
        integer("MinAge", &O::minAge),
        integer("MaxAge", &O::maxAge),
        boolean("DisplayYearOfBirth", &O::displayYearOfBirth),
        text("ChiefArbiter", &O::chiefArbiter),
        text("DeputyArbiter", &O::deputyArbiter),
        range("FederationType", &O::fedtype, 0, 5),
        boolean("FederationSubst", &O::fedsubst),
        text("StyleSheet", &O::stylesheet),
        text("MoveInputLanguage", &O::moveInputLanguage),
        text("MoveDisplayLanguage", &O::moveDisplayLanguage),
        range("MoveDisplayType", &O::moveDisplayType, 0, 1),
        range("PairingSyst", &O::pairingsyst, SYSTEM_SWISS, SYSTEM_KNOCKOUT),
        range("SwsVar", &O::swsvariant, SWISS_DUTCH, SWISS_BURSTEIN),
        range("KzrVar", &O::kzrvariant, 0, 9),
        range("RRMeth", &O::rrmethod, 0, 1),
        with(boolean("FIDEMode", &O::fideMode), nullptr, readFideMode),
        hex("FIDEModeFlags", &O::fideModeFlags),
        readAsRange(integer("AccelGroupRounding", &O::accelGroupRounding), 0, 5),
        boolean("AccelerateOnAvailability", &O::accelerateOnAvailability),
        boolean("AccelerateOnFirstRoundAvailability", &O::accelerateOnFirstRoundAvailability),
        integer("MaxSamePair", &O::maxsamepairing),
        integer("MaxSamePairPerPeriod", &O::maxSamePairingPerPeriod),
        integer("MinRdBetwPair", &O::roundsBetwSamePairing),
        integer("MinPlayBetwPair", &O::playsBetwSamePairing),
        integer("MaxPosDif", &O::maxPosDif),
        range("MaxPosDifType", &O::maxPosDifType, 0, 11),
        integer("PosDifLimit", &O::posDifLimit),
        range("PosDifLimitType", &O::posDifLimitType, 0, 2),
        boolean("PosDifCountAll", &O::posDifCountAll),
        integer("MaxColDif", &O::maxcoldif),
        integer("MaxSameCol", &O::maxsamecolor),
        integer("NoBye", &O::noBye),
        integer("Delay", &O::delayRounds),
        hex("AnticipateDelay", &O::anticipateDelay),
        integer("AnticipateRatingLim", &O::anticipateRatingLim),
        integer("PairingTimeOut", &O::pairingTimeOut),
        range("AColSelect", &O::acolselect, 0, 5),
        range("AColPrefCol", &O::acolprefcol, 0, 2),
        range("AColFirstCol", &O::acolfirstcol, 0, 3),
        range("MutualPref", &O::mutualpref, 0, 3),
        range("ByeChoice", &O::byechoice, 0, 5),
        range("SGCheck", &O::sgCheck, 0, 2),
        range("SGTrying", &O::sgTrying, 0, 4),
        boolean("IgnAbsRounds", &O::ignAbsRounds),
        boolean("StopWhenOutOfGames", &O::stopWhenOutOfGames),
        boolean("UseColorPerc", &O::useColorPerc),
        boolean("PickOnStrength", &O::pickOnStrength),
        range("PreferredPlayer", &O::preferredPlayer, 0, 6),
        boolean("AdjColorOnForfeit", &O::adjColorOnForfeit),
        boolean("AdjColorOnAdjourned", &O::adjColorOnAdjourned),
        boolean("AutoAdjustToFinished", &O::autoAdjustToFinished),
        boolean("ResumeAdjourned", &O::resumeAdjourned),
        boolean("AllowBU", &O::allowBottomUp),
        boolean("ByeForfeitWins", &O::byeForfeitWins),
        boolean("ByeForfeitDraws", &O::byeForfeitDraws),
        boolean("ByeForfeitLosses", &O::byeForfeitLosses),
        boolean("ByeScoringAbsences", &O::byeScoringAbsences),
        boolean("ByeNotScoringAbsences", &O::byeNotScoringAbsences),
        boolean("ForfeitAsPlay", &O::forfeitAsPlay),
        boolean("PresenceForForfeitLoss", &O::presenceForForfeitLoss),
        boolean("AllowTeamMatesPairing", &O::allowTeamMatesPairing),
        boolean("ForbidFuturePairings", &O::forbidFuturePairings),
        boolean("SortPairing", &O::sortPairing),
        boolean("FixedOnTop", &O::fixedOnTop),
        boolean("AssignVenues", &O::assignVenues),
        // clang-format on
    };
}
