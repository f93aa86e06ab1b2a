#include "records/individual.h"

#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/player.h"

#include <cmath>

namespace {

constexpr int GENDERS = 7;
constexpr int SENS_BIRTHDAY = 256;
constexpr int SENS_GENDER = 1024;

// Adjourned games count only when a board win and a board loss score differ.
bool adjournedCount(const CompetitionView& c)
{
    return std::fabs(c.BoardWinScore - c.BoardLossScore) >= 1e-5 && c.countAdjAsGame;
}

} // namespace

Individual::Individual(Player& team, int idx)
    : Rated(idx)
    , pl(team)
{
    firstName = formatText(txt(TXT_DFLT_INDIVIDUAL), idx + 1);
}

GroupBase& Individual::pGroup() const
{
    return pl.cgrp;
}

int Individual::pTeam() const
{
    return pl.team;
}

Player& Individual::pPlayer() const
{
    return pl;
}

std::string Individual::privacyName(int flag) const
{
    return privacyApplies(flag) ? formatText(txt(TXT_DFLT_INDIVIDUAL), index + 1) : displayName();
}

int Individual::plays(const CompScores&) const
{
    return plays();
}

double Individual::plainScore(const CompScores&) const
{
    return plainScore();
}

int Individual::effectiveNrAbs(const Plround&) const
{
    return 0;
}

void Individual::copyFrom(const Individual& p)
{
    playerId = p.playerId;
    firstName = p.firstName;
    prefix = p.prefix;
    famName = p.famName;
    initials = p.initials;
    protectPrivacy = p.protectPrivacy;
    altId = p.altId;
    initrating = p.initrating;
    initRatedGames = p.initRatedGames;
    altrating = p.altrating;
    kfact = p.kfact;
    dateOfBirth = p.dateOfBirth;
    countrycode = p.countrycode;
    gender = p.gender;
    title = p.title;
    pict.copyfrom(p.pict);
}

void Individual::writeIndividual(XmlWriter& x, int stp, int ofs)
{
    const CompetitionView& c = comp();
    const bool initialValues = stp == 0 || stp == 5 || stp == 6;
    x.writetagstart("Individual");
    x.writeIntTag("ID", ofs + index);
    x.writetag("PlayerID", playerId);
    if (stp == 5 && privacyApplies(PRIVACY_NAME)) {
        x.writetag("First", privacyName(PRIVACY_NAME));
        x.writetag("Prefix", "");
        x.writetag("Last", "");
        x.writetag("Initials", getInitials(PRIVACY_INITIALS));
    } else {
        x.writetag("First", firstName);
        x.writetag("Prefix", prefix);
        x.writetag("Last", famName);
        x.writetag("Initials", initials);
    }
    if (protectPrivacy)
        x.writeBoolTag("ProtectPrivacy", true);
    x.writetag("AltID", altId);
    if (hasReliableBirthday() && !c.omitsSensitive(SENS_BIRTHDAY, stp))
        x.writeDateTag("Birthday", dateOfBirth, c.saveDateFormat());
    x.writetag("CountryCode", countrycode);
    if (!c.omitsSensitive(SENS_GENDER, stp))
        x.writeEnumTag("Gender", gender, GENDERS);
    x.writeIntTag("Title", title);
    x.writeIntTag("Rating", initialValues ? initrating : displayActRating());
    x.writeIntTag("RatedGames", initialValues ? initRatedGames : initRatedGames + ratinggames);
    x.writeIntTag("AltRating", altrating);
    x.writeRealTag("KFact", kfact);
    if (!submitGames)
        x.writeBoolTag("SubmitGames", false);
    if (pict.format != PictureWrapper::NONE && (stp == 0 || stp == 3 || stp == 5))
        pict.writePicture(x);
    x.writetagend();
}

void Individual::readIndividual(XmlReader& x)
{
    const CompetitionView& c = comp();
    readElement(x, [&] {
        if (x.isval("First"))
            firstName = readText(x);
        else if (x.isval("Last"))
            famName = readText(x);
        else if (x.isval("Prefix") || x.isval("CONJ"))
            prefix = readText(x);
        else if (x.isval("Initials"))
            initials = readText(x);
        else if (x.isval("PlayerID"))
            playerId = readText(x);
        else if (x.isval("AltID"))
            altId = readText(x);
        else if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("ProtectPrivacy"))
            protectPrivacy = x.getBool();
        else if (x.isval("SubmitGames"))
            submitGames = x.getBool();
        else if (x.isval("Rating"))
            initrating = x.getInt();
        else if (x.isval("RatedGames"))
            initRatedGames = x.getInt();
        else if (x.isval("AltRating"))
            altrating = x.getInt();
        else if (x.isval("Title"))
            title = x.getInt();
        else if (x.isval("KFact"))
            kfact = x.getReal();
        else if (x.isval("Birthday") || x.isval("DateOfBirth"))
            x.getDateTag(dateOfBirth, c.InputDateFormat);
        else if (x.isval("CountryCode"))
            countrycode = theCountryList->getItemStdCode(readText(x), 0);
        else if (x.isval("Gender"))
            x.getEnumTag(gender, GENDERS);
        else if (x.isval("Picture"))
            pict.readPicture(x);
        else
            return false;
        return true;
    });
    if (!hasReliableBirthday())
        dateOfBirth = dateToday();
}

// --- scores

int Individual::plays() const
{
    int n = wins + draws + losses;
    return adjournedCount(comp()) ? n + adjourned : n;
}

double Individual::plainScore() const
{
    const CompetitionView& c = comp();
    double s = wins + draws / 2.0;
    if (adjournedCount(c))
        s += (c.BoardAdjournedScore - c.BoardLossScore) * adjourned / (c.BoardWinScore - c.BoardLossScore);
    return s;
}

double Individual::bareScore() const
{
    const CompetitionView& c = comp();
    double s = c.fbWinSc() * forfeitWins + (wins - forfeitWins) * c.BoardWinScore
        + (draws - forfeitDraws) * c.BoardDrawScore + (losses - forfeitLosses) * c.BoardLossScore
        + c.fbDrawSc() * forfeitDraws + c.fbLossSc() * forfeitLosses + adjourned * c.BoardAdjournedScore;
    int g = wins + draws + losses;
    if (!c.presenceForForfeitLoss)
        g -= forfeitLosses;
    return s + (adjourned + g) * c.BoardPresenceScore;
}
