#pragma once

// The Burstein Swiss engines (15 and 17): the score groups are paired one
// after another (with allowBottomUp the upper half top-down, the lower half
// bottom-up and the median score group last). Inside a score group the
// players are sorted and the highest unpaired one meets the lowest he may
// meet; the choices are enumerated as perfect pairings. Unpaired players
// float into the next score group. When the rest cannot be paired, a score
// group tries its next pairing, then fewer colour-compatible pairs, then
// (allowSGLoss) fewer pairs here or in the next score group; a score group
// that cannot be paired at all is merged with its neighbour.

class CompGroup;
class Pairings;

// The engine chosen by the competition's swissBurstAlg (BursteinEngine):
// engine 15, the outside program, engine 17; any other value pairs nothing and gives
// false.
bool genGamesBurst(CompGroup& grp, Pairings& pt);
// True when every score group was paired (at most one player left for the
// bye of the completion). A failed or stopped run takes back every game it
// made; the games of the round made before it are kept.
bool genGamesBurstOvd150(CompGroup& grp, Pairings& pt);
// As engine 15, with the log lines of each score group and permutation, and
// an attempt also stops once the players still able to take white or black
// cannot give the colour-compatible pairs wanted.
bool genGamesBurstOvd170(CompGroup& grp, Pairings& pt);
