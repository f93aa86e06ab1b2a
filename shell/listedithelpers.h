#pragma once

#include "foundation/defaulttexts.h"
#include "foundation/filelimits.h"

#include <cstdint>

class CompGroup;
class Competition;
class MainCommands;
class Plround;

// What the list-editing commands share (maincommands_listedit.cpp and the
// one-key edits of maincommands_listkeys.cpp).
namespace listedit {

// A question with No as the default button; true on Yes.
bool confirmed(TextId question);
// Whether removing an absence or a game asks first (the setting
// warnRemGame; without settings it asks).
bool warnRemGame();
// True while `total` is within the file limit of `kind`; otherwise the
// limit's refusal (limitRefusal, group from 1) is shown and false returned,
// before anything changes.
bool withinLimit(FileLimit kind, int64_t total, int group);
// The command of that caption has no editor yet: said through the window's
// notAvailable hook.
void editorMissing(MainCommands& cmd, const char* caption);
// The game and absence rows forgotten (another round is on screen).
void clearRoundRows(Competition& c);

// Each list refilled with row idx selected (-1 or a row outside the list:
// none), which becomes the selection's row as the window's refill makes it.
// The groups list makes group idx the selected group, and the rounds list
// round idx the selected round; `shown` is the group (round) on screen
// before, or null when it is gone: a different one loses the rows of the
// round shown.
void showGroups(MainCommands& cmd, int idx, const CompGroup* shown);
void showPlayers(MainCommands& cmd, CompGroup& g, int idx);
void showRounds(MainCommands& cmd, CompGroup& g, int idx, const Plround* shown);
void showAbsences(MainCommands& cmd, const Plround& r, int idx);
// pos is a position in the games list (Plround::listIdx).
void showGames(MainCommands& cmd, const Plround& r, int pos);

} // namespace listedit
