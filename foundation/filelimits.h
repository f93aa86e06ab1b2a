#pragma once

#include "foundation/filelimittable.h"

#include <cstdint>
#include <string>

// The limits of a competition file (foundation/filelimittable.h) with the
// bound of a round's entries and the texts that refuse going past them.

// The most games and absences a round of a group of `players` players may
// hold when the program allows each player `perPlayer` appearances in it
// (one in most systems; the games of the Amsterdam sub-rounds; the table's
// EntriesPerRound under manual pairing): twice players times perPlayer, the
// second half for damaged entries that the repairs after reading drop.
// perPlayer is taken between 1 and the table's bound; `players` below 1
// counts as the most a group holds (a file may list the rounds before the
// players).
int64_t roundEntryBound(int players, int64_t perPlayer);

// The refusal for going past the limit `kind`, from the text catalogue:
// group and round numbered from 1 where the text names them, and the limit
// (for EntriesPerRound the bound of that round, given as `most`; every other
// kind takes the table's value when most is below 1).
std::string limitText(FileLimit kind, int group = 0, int round = 0, int64_t most = 0);
// The refusal when a door would bring the count of `kind` to `total`
// (group and round as for limitText); empty while total is within the limit.
std::string limitRefusal(FileLimit kind, int64_t total, int group = 0, int round = 0);
// The reader's refusal of file `fname`: "Could not read file" and limitText.
std::string limitReadText(const std::string& fname, FileLimit kind, int group = 0, int round = 0, int64_t most = 0);
