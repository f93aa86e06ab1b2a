#pragma once

#include <string>

// File-code tables: enumerations that were reordered or extended over time are
// stored in files by a stable file code. Each MAP_ array is indexed by file
// code and holds the internal value of that code, or -1 for a code that no
// longer has one. Writers store mapToFileCode(MAP_X, last, value); readers
// take mapFromFileCode(MAP_X, last, code). `last` is the array's last index.

extern const int MAP_RES[18]; // ResultCode of games
extern const int MAP_BRES[14]; // BoardResultCode of team-match boards
extern const int MAP_ABS[30]; // AbsenceReason
extern const int MAP_PDS[14]; // PlayerStatus (a player's default status)
extern const int MAP_ERS[9]; // ExternalResult of an absence against an external opponent
extern const int MAP_RCOL[94]; // RankColumn, columns of rank layouts
extern const int MAP_CRIT[62]; // RankingCriterion of rank orders
extern const int MAP_SRA[9]; // competition option swissRtgAlg (codes 0..3 obsolete: -1)
extern const int MAP_PLC[21]; // columns of player-list layouts
extern const int MAP_PLT[18]; // columns of player-card layouts

// values[code] when 0 <= code <= last, else code unchanged (the caller's range
// check decides about codes outside the array).
int mapFromFileCode(const int values[], int last, int code);
// values[code] when 0 <= code <= last and that element is not negative, else dflt.
int mapFromFileCodeDefault(const int values[], int last, int code, int dflt);
// The smallest position holding value; value unchanged when none does.
int mapToFileCode(const int values[], int last, int value);

// True when an element of values[0..last] equals key.
bool mapArrayHolds(int key, const int values[], int last);
// Shows the plain message "Constant %d missing in mapArray %s" for each value
// 0..count-1 that no element holds; returns the number of values missing.
int checkMapArray(const int values[], int last, const std::string& name, int count);
// The start-up check of every table above; changes nothing, start-up goes on
// whatever it finds. Returns the number of values missing in all tables.
int checkMapArrays();

// True when value and mask share a bit.
bool isFlagSet(int value, int mask);
// True when value and mask share no bit.
bool isFlagClear(int value, int mask);
