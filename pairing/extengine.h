#pragma once

#include <string>
#include <vector>

// The outside pairing engines: JaVaFo (a Java archive, two versions) and
// bbpPairings (a program, Dutch and Burstein). Each run writes the group's
// TRF (through the writer the run's caller hands in, PairingOptions::
// engineTrf) into a work file beside the competition file, runs the engine
// as a child process in its own process group while the pairing display
// stays alive, reads the engine's pairings file into the session and deletes
// the work files the settings name (deleteJaVaFoFiles).
//
// Work files: folder of the competition file (the competition-files folder
// for an unnamed competition), base name "javafo-", "bbpdut-" or "bbpbur-",
// the competition file's name without folder and extension, "-" and the round
// number (index + 1, at least two digits), extensions ".trf" (input), ".prs"
// (pairings) and ".lst" (check list, asked for when JaVaFoOptions has bit 4).
//
// Every failure answers false with one error text for the caller to show
// (the engines show nothing themselves), and the session is left as the
// engine found it: a pairings file is checked whole before any game is made.
// Exceptions: a cancel gives no text, and a file announcing no pairs while
// pairs are expected answers false without one (the run's own failure
// message follows). An engine that is not installed (no archive, no Java
// runtime, no program) says so for every piece missing, with the places it
// was looked for and the row of the advanced settings' Preferences tab that
// names its place, and leaves the session in state PS_ENGINE_MISSING: that
// text is all the user reads.
//
// Every text that offers a way out names one the competition accepts: the
// built-in engine 17, or in FIDE mode, which pairs a Swiss with JaVaFo 2
// only (Competition::fideModeAcceptsDutchEngine), switching FIDE mode off,
// followed by the choice of engine 17 when switching off does not give back
// a built-in engine (Competition::dutchEngineWithoutFideMode).

class CompGroup;
class Competition;
class Pairings;

// Pair round pt.pairinground() of grp into pt: JaVaFo 1 or 2 (swissRtgAlg),
// bbpPairings for the Dutch and the Burstein system. True when the engine's
// pairings were read; the run then gives the players left over their byes.
// False with the reason in pt.failureText (empty for a cancel).
bool genGamesJVFRat(CompGroup& grp, Pairings& pt);
bool genGamesBBPRat(CompGroup& grp, Pairings& pt);
bool genGamesBBPBurst(CompGroup& grp, Pairings& pt);

// Whether the Dutch engine swissRtgAlg alg names can run: the JaVaFo
// archive of its version and a Java runtime, or the bbpPairings program,
// found where the settings send the search; true for the built-in engines.
bool dutchEngineInstalled(int alg);

// The file an engine setting names: the setting itself when it is an
// existing file, else name in the folder it names, else dflt. Only an
// absolute setting counts: the current folder never decides what runs. An
// empty setting gives dflt.
std::string locateEngineFile(const std::string& setting, const std::string& name, const std::string& dflt);

// The work files' full name without extension (see above); prefix is
// "javafo", "bbpdut" or "bbpbur".
std::string engineWorkBase(Competition& comp, const std::string& prefix, int round);

// Runs program (a full path) with args in commandDir, polling every 200 ms:
// between polls the display is updated and the time limit and the cancel
// are asked. True when the program ended by itself, its exit status in
// exitStatus. False when it could not be started (the reason in error, with
// the hint naming altEngine) or was ended on a time-out (the reason in error)
// or a cancel (error untouched); its whole process group is then ended and
// the session's state tells which.
bool runExtEngine(Pairings& pt, const std::string& program, const std::vector<std::string>& args,
    const std::string& commandDir, const std::string& altEngine, int& exitStatus, std::string& error);

// Reads the pairings file fname into pt: the count N, then N pairs of
// pairing numbers (white first; 0 or less for no opponent, the other side
// gets the bye). errMsg is the error when the file is missing. A file that
// is empty, holds a token that is not a number, ends early, names a pairing
// number outside the group, a player who is not available in the round or a
// player twice is refused with the reason in error and nothing is made.
bool ReadJaVaFoPairings(CompGroup& grp, Pairings& pt, const std::string& fname, const std::string& errMsg,
    const std::string& altEngine, std::string& error);
