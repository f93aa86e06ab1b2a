#pragma once

#include "records/recordrows.h"

#include <vector>

class Board;
class Game;

// The tables of the elements "Game" and "Board" (a board of a team match).
// Both carry the id, the two sides' numbers, the minor scores, the start
// position and the moves of a duel in the same shape.
const std::vector<RecordRow<Game>>& gameRows();
const std::vector<RecordRow<Board>>& boardRows();
