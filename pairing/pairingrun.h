#pragma once

#include "pairing/pairingoptions.h"

// The pairing run: the games of one round of one group, from the checks of
// the earlier rounds and the competition's rules to a completed round. It
// runs on the calling thread under a PairingProgress (the progress window,
// the console form, or none: silent and not cancellable) and saves nothing.
//
// What a run leaves in the round:
// - on success: the fixed games, the games it made (free, complete, with
//   game ids, sorted and given venues as the options ask), the
//   pairing-allocated byes and, for a random bye, the remembered bye;
// - on any failure or cancel: the round exactly as the run found it (free
//   games of an earlier pairing, byes and the remembered byes included).
// Outside the round it leaves the group's ranking and pairing-number orders
// as it computed them, and resumed adjourned games back as "Adjourned" when
// it failed. Every refusal and failure is a message through DialogForm,
// shown by the run: an engine hands its reason over in the session
// (Pairings::failureText) and the run shows it before its own failure
// message; an outside engine that is not installed says so alone.

class CompGroup;
class Pairings;
class PairingProgress;

// Pairs round index `round` (from 0; the round must exist) of grp. The main
// window, the script commands and the round-robin rounds pass the options the
// user asked for (PairingOptions::realRun among them); a second run of a
// pairing test and the verification pass none. True when the
// session reports success. A run marks the competition changed, a run that
// fails too: it may have renumbered the pairing numbers, and the user asked
// for the round's pairing to change.
bool generateGames(CompGroup& grp, int round, PairingOptions options, PairingProgress* progress = nullptr);

// Opens the session on round rd, runs it under `progress` (the group paired
// by doPair(grp, pt, rd)), closes it and answers its success.
bool doPair(CompGroup& grp, int rd, PairingOptions options, bool pairOnPeriod, PairingProgress* progress);

// The body of the run inside the progress form: the bye settings, the bye
// picked before the engine, the engine, and the completion of the round (or
// the withdrawal of what the engine made, the engine's reason and the
// failure message). Sets pt.ptSuccess.
void doPair(CompGroup& grp, Pairings& pt, int rd);

// The pairing-allocated bye the bye choice gives before the engine runs
// (only called with an odd number of players to pair): none for Round Robin,
// Amsterdams, Manual and Knock Out, nor for the choices "During pairing",
// "Remainder" and "Manual".
void pickbye(CompGroup& grp, int rd, Pairings& pt);

// The engine of the competition's pairing system; true when the round is
// paired (at once with fewer than two players to pair, and for Manual).
bool genGames(CompGroup& grp, Pairings& pt);
// The engine of the Swiss variant, with the resumption of adjourned games.
bool genGamesSws(CompGroup& grp, Pairings& pt);
