#pragma once

#include "records/recordrows.h"

#include <vector>

class AbsBoard;
class Absence;

// The tables of the elements "Abs" and "Board" (a board of a team's
// absence). Both carry the player (or member) number and the minor scores
// of an absence in the same shape.
const std::vector<RecordRow<Absence>>& absenceRows();
const std::vector<RecordRow<AbsBoard>>& absBoardRows();
