#pragma once

// The reason codes a pairing session gives with a pair's level
// (Pairings::determinecritlevel) and with its colours
// (Pairings::determineColorPref). They are part of what the session answers:
// the explanation window words each one, and the codes are those its
// language file is keyed by, so their values never change.
//
// "First" and "second" are the two players in the order they were asked
// about (i and j, a and b).

// Why a pair stops below level 8. Levels 0, 1, 6 and 7 have one reason each;
// the levels of spacing, colour difference, colour runs and prohibitions
// tell which side of their rule failed.
enum RefusalReason : int
{
    RR_NONE = 0, // level 8: the pair may meet
    RR_MAX_PAIRINGS = 1, // level 0: met as often as allowed
    RR_MAX_PAIRINGS_PERIOD = 2, // level 1: the same within the period
    // level 2, the replay comes too soon:
    RR_ROUNDS_BETWEEN = 11, // too few rounds since their last game
    RR_GAMES_SINCE_FIRST = 12, // the first has played too few games since
    RR_GAMES_SINCE_SECOND = 13, // the second has
    // level 3, the colour difference: the colour their mutual games give the
    // first (or second) is white, but the colour balance of ... needs the
    // other colour for ...
    RR_MUTUAL_FIRST_OWN_BALANCE = 14, // ... the first: black
    RR_MUTUAL_FIRST_OTHER_BALANCE = 15, // ... the second: white
    RR_MUTUAL_SECOND_OWN_BALANCE = 16, // mutual white for the second, his balance black
    RR_MUTUAL_SECOND_OTHER_BALANCE = 17, // mutual white for the second, the first's balance white
    RR_BOTH_WHITE_BALANCE = 22, // no mutual colour, both balances need white
    RR_BOTH_BLACK_BALANCE = 23,
    // level 4, the run of one colour, the same sides as level 3 with the
    // last games played in one colour in place of the balance:
    RR_MUTUAL_FIRST_OWN_RUN = 18, // the first played his last games with white
    RR_MUTUAL_FIRST_OTHER_RUN = 19, // the second played his with black
    RR_MUTUAL_SECOND_OWN_RUN = 20,
    RR_MUTUAL_SECOND_OTHER_RUN = 21,
    RR_BOTH_WHITE_RUN = 24, // no mutual colour, both need white (balance and recent games)
    RR_BOTH_BLACK_RUN = 25,
    // level 5:
    RR_PROHIBITED = 6, // a prohibited pair of the group or the competition
    RR_FUTURE_PAIRING = 101, // they meet in a later round
    RR_TEAM_MATES = 7, // level 6
    RR_POSITION_DIFFERENCE = 8, // level 7
};

// Which rule chose the colours of a pair (0 when none did).
enum ColourReason : int
{
    CR_NONE = 0,
    CR_ALTERNATE = 1, // their mutual games alternate the colours
    CR_MUTUAL_BALANCE = 2, // their mutual games balance the colours around zero
    CR_COLOUR_BALANCE = 3, // the colour-difference limit of one or both
    CR_RECENT_COLOURS = 4, // the same-colour limit of one or both
    CR_WHITE_PERCENTAGE = 5, // the lower white percentage gets white
    CR_LOWER_BALANCE = 6, // the lower colour balance gets white
    CR_FEWER_RECENT_WHITES = 7, // the fewer recent whites (more blacks) gets white
    CR_HISTORY = 8, // the latest round in which their colours differed
    CR_POSITION = 9, // the higher placed player's own due colour
    CR_SETTINGS = 10, // the colour settings
    CR_OPPONENT_RATING = 26, // Dubov: the average rating of the opponents
    CR_RATING = 27, // Dubov: the rating
    CR_COLOUR_BREAK = 28, // only one of them may break the colour limits
    CR_BOTH_PREFER = 29, // by strength: their wishes agree
    CR_STRONGER_PREFERENCE = 30, // by strength: the stronger wish wins
    CR_TIEBREAK = 31, // Burstein: the higher Sonneborn-Berger or Buchholz
};
