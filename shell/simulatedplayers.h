#pragma once

class CompGroup;
class Competition;

// SIMUL's field: adds `players` new players to grp (teams of `boards`
// members each when boards > 0) with ratings drawn from the shared random
// generator around `rating` with spread sigma, kept within 3.5 sigma and
// comp's rating range (members around their team's rating with indrelrtg,
// else around `rating`). Then every player of grp is ordered by rating,
// named "Player n", given the id n (five digits) and pairing number n - 1
// in that order; members are ordered and named the same way within a team.
void addSimulatedPlayers(
    const Competition& comp, CompGroup& grp, int players, int rating, int sigma, int boards, bool indrelrtg);
