#pragma once

#include "records/recordrows.h"

#include <vector>

class Individual;
class Player;

// The tables of the elements "Player" and "Individual". A team's member
// carries the same identity, origin, rating and picture children as a player
// and in the same shape; the player adds its contact data, team, status,
// correction, memo and members around them.
const std::vector<RecordRow<Player>>& playerRows();
const std::vector<RecordRow<Individual>>& individualRows();

// After reading either: a birthday that is not reliable becomes today.
void finishParticipantRead(Rated& r);
