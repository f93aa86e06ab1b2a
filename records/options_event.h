#pragma once

#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"

#include <string>

// The competition's event data and pairing options: the first option group
// of the competition file, in the order the file writes them. Every member is
// plain data with the default of a new competition. fideMode is an exception:
// a new competition takes the FIDE mode the user wants for new competitions.
//
// Enumerations are ints holding the value named in the comment; their texts
// are the enumeration tables of foundation/enumtables.h. The pairing system
// and the Swiss variant are scoped enumerations (their names also stand
// outside them): neither a bare number nor another family's name passes for
// one, and the file's and the controls' numbers become them where the option
// is read.

// Values of pairingsyst.
enum class PairingSystem : int
{
    SYSTEM_SWISS = 0,
    SYSTEM_KEIZER = 1, // Ladder/Keizer
    SYSTEM_ROBIN = 2,
    SYSTEM_AMSTERDAM = 3,
    SYSTEM_MANUAL = 4,
    SYSTEM_AMALFI = 5,
    SYSTEM_KNOCKOUT = 6,
};
using enum PairingSystem;

// Values of swsvariant.
enum class SwissVariant : int
{
    SWISS_DUTCH = 0, // Dutch (rating)
    SWISS_BUCHHOLZ = 1,
    SWISS_DUBOV = 2,
    SWISS_LIM = 3,
    SWISS_USCF = 4,
    SWISS_BURSTEIN = 5,
};
using enum SwissVariant;

// Values of byechoice: how the pairing-allocated bye is chosen.
enum ByeChoice : int
{
    BYE_RANDOM = 0,
    BYE_WEAKEST = 1,
    BYE_DURING_PAIRING = 2, // a dummy player in the pairing
    BYE_REMAINDER = 3, // whoever the pairing leaves over
    BYE_WEAKEST_WITH_COLOR = 4,
    BYE_MANUAL = 5,
};

// Values of acolprefcol: the colour the tie rule gives the player it
// selects.
enum TieColour : int
{
    TIE_COLOUR_ALTERNATE = 0,
    TIE_COLOUR_WHITE = 1,
    TIE_COLOUR_BLACK = 2,
};

// Values of acolfirstcol: the colour of the first board in the first round.
enum FirstColour : int
{
    FIRST_COLOUR_BY_PROGRAM = 0,
    FIRST_COLOUR_WHITE = 1,
    FIRST_COLOUR_BLACK = 2,
    FIRST_COLOUR_BY_ENGINE = 3,
};

// Values of mutualpref: the colours of two players who meet again.
enum MutualPreference : int
{
    MUTUAL_NONE = 0, // no extra rules
    MUTUAL_BALANCE = 1, // balance their games towards zero
    MUTUAL_ALTERNATE = 2, // the other colour than last time
    MUTUAL_BALANCE_ALTERNATE = 3, // by the balance, else alternating
};

struct EventOptions
{
    std::string name = txt(TXT_DFLT_COMPETITION_NAME);
    std::string id;
    std::string site;
    std::string countrycode; // standard code of the country list
    std::string organisation;
    std::string organisationEMail; // sensitive data, bit 16
    std::string speedofplay;
    std::string city;
    DateTime startDate = dateToday();
    DateTime endDate = dateToday();
    int minAge = 3;
    int maxAge = 150;
    bool displayYearOfBirth = false;
    std::string chiefArbiter;
    std::string deputyArbiter;
    int fedtype = 4; // 0..5 federation codes: ISO 2, ISO 3, IOC, FIFA, FIDE, auxiliary
    bool fedsubst = false;
    std::string stylesheet;
    std::string moveInputLanguage = "en";
    std::string moveDisplayLanguage = "en";
    int moveDisplayType = 0; // 0..1 language, figurines

    // pairing
    PairingSystem pairingsyst = SYSTEM_SWISS;
    SwissVariant swsvariant = SWISS_DUTCH;
    int kzrvariant = 0; // 0..9 Ladder/Keizer variant
    int rrmethod = 0; // 0..1 Berger, Rutsch
    bool fideMode = false;
    int fideModeFlags = 0x0000; // bit set
    int accelGroupRounding = 5; // 0..5 nearest, nearest even, down, down even, up, up even
    bool accelerateOnAvailability = true;
    bool accelerateOnFirstRoundAvailability = true;
    int maxsamepairing = 1;
    int maxSamePairingPerPeriod = 1;
    int roundsBetwSamePairing = 10;
    int playsBetwSamePairing = 0;
    int maxPosDif = 0;
    int maxPosDifType = 0; // 0..11, 0 unlimited
    int posDifLimit = 1000;
    int posDifLimitType = 0; // 0..2 unlimited, rounds, games played
    bool posDifCountAll = false;
    int maxcoldif = 2;
    int maxsamecolor = 2;
    int noBye = 0;
    int delayRounds = 0;
    int anticipateDelay = 0x0005;
    int anticipateRatingLim = 200;
    int pairingTimeOut = 0; // 0 none
    int acolselect = 2; // 0..5 colour select when all criteria tie
    int acolprefcol = TIE_COLOUR_ALTERNATE; // TieColour
    int acolfirstcol = FIRST_COLOUR_BY_PROGRAM; // FirstColour
    int mutualpref = MUTUAL_ALTERNATE; // MutualPreference
    int byechoice = 3; // 0..5 choice of the pairing-allocated bye
    int sgCheck = 2; // 0..2
    int sgTrying = 1; // 0..4
    bool ignAbsRounds = true;
    bool stopWhenOutOfGames = true;
    bool useColorPerc = false;
    bool pickOnStrength = false;
    int preferredPlayer = 4; // 0..6
    bool adjColorOnForfeit = false;
    bool adjColorOnAdjourned = true;
    bool autoAdjustToFinished = false;
    bool resumeAdjourned = false;
    bool allowBottomUp = false;
    bool byeForfeitWins = false;
    bool byeForfeitDraws = true;
    bool byeForfeitLosses = true;
    bool byeScoringAbsences = true;
    bool byeNotScoringAbsences = true;
    bool forfeitAsPlay = false;
    bool presenceForForfeitLoss = false;
    bool allowTeamMatesPairing = true;
    bool forbidFuturePairings = false;
    bool sortPairing = false;
    bool fixedOnTop = false;
    bool assignVenues = false;
};
