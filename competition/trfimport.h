#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Competition;
class CompGroup;
class Game;

// Reads the lines of a tournament report file (TRF, also the extended form
// ".trfx") into the first group of a competition: event data, players, round
// entries, teams and the extension lines of the pairing engines. The group
// must exist. Competition::readCompTRF drives one import over a whole file;
// Competition::processTRFLine feeds it single lines.
//
// A TRF file is outside data: every number is checked before it is used.
// A start rank or opponent number above maxStartRank, a start rank given
// twice, a player line whose round entries do not stand in their columns
// (a name or another field ran past its own), two players whose round
// entries contradict each other, a bye of a player whom another line
// already pairs, more than maxRounds rounds, an "XXR" value above
// maxRounds, an "XXP" line of more than maxProhibitedPlayers players and an
// "XXA" or "XXP" line naming a player who does not exist are refused: each
// adds a message to refused() and changes nothing. A line's rounds end with
// its last round field that holds more than blanks: the blanks after it are
// no rounds, and a wholly blank field before it is a loss bye, as "Z" is
// (the format's zero-point bye). Games that only one of their players
// lists are kept and reported by finish(). A team line's name is read up to
// the first member column (the program writes 31 characters, FIDE 32), and
// a hyphen in a player's name stays part of it. A control character in a
// line reads as a blank, as the writer writes it, and a name loses the
// blanks beside a character that names join tight ("-", "'", "#", "@",
// "_"), as the writer would drop them. Lines the format does not know,
// unreadable numbers and unrecognised colour or result characters are
// passed over silently, as they always were.
class TrfImport
{
public:
    static constexpr int maxRounds = 999;
    static constexpr int maxProhibitedPlayers = 200;

    // maxStartRank: the highest start rank or opponent number taken; the
    // most players a group holds when the caller has no better bound.
    explicit TrfImport(Competition& comp, int maxStartRank = 9999);

    // The most players the "001" lines of a file can make: the highest start
    // rank plus the lines without one (each of those is appended).
    static int64_t playersMade(const std::vector<std::string_view>& lines);

    // One line of the file, without its line end.
    void processLine(std::string_view s);
    // After the last line, with the group's planned rounds final: applies the
    // "XXA" and "XXP" lines (held back until then, so that they may stand
    // before "XXR" or the player lines) and reports the games only one side
    // listed; gives the players without a birthday one that no export writes.
    void finish();
    // After the whole file: the pairing-allocated byes of rounds without a
    // game become manual pairing byes. Such a round is not paired yet, so
    // its entries were announced beforehand, and pairing it keeps them.
    void announcedByes();

    // The players read from "001" lines, games and absences made, team
    // lines, prohibited pairs added, acceleration lines applied.
    int playerLines = 0;
    int games = 0;
    int absences = 0;
    int teams = 0;
    int prohibitedPairs = 0;
    int accelerationLines = 0;

    // One line per refused line, entry or reported game, in file order.
    const std::vector<std::string>& refused() const
    {
        return m_refused;
    }
    // What was read and what was refused, for the user: a first line with
    // the counts (and the number of rounds of the group), then at most
    // maxShown refusals and a line with the number left out.
    std::string summary(const std::string& fname, size_t maxShown) const;

private:
    Competition& comp;
    const int maxStartRank;
    int lineNo = 0;
    std::vector<bool> filled; // start rank - 1 given by an "001" line
    std::vector<bool> undated; // player index: made here, no birthday read for him yet
    // Games made from one player's entry and not yet confirmed by the other:
    // the game (null once confirmed), its round (from 0) and the player who
    // listed it.
    struct OneSided
    {
        const Game* game;
        int round;
        int lister;
        int other;
    };
    std::vector<OneSided> oneSided;
    // The games of oneSided that the other player confirmed since: struck off
    // here, so that confirming does not search the list (a game may stand
    // twice; sorted by finish() to be looked up).
    std::vector<const Game*> confirmed;
    // Each round's games by player: how many games he has in it and the last
    // of them (Plround::getPlayerGame's answer), made on a round's first
    // entry and kept up to date as entries add games, so that an entry does
    // not search the round.
    struct PlayerGames
    {
        Game* last = nullptr;
        int count = 0;
    };
    std::vector<std::vector<PlayerGames>> gamesByPlayer; // round, player
    std::vector<bool> gamesIndexed; // round
    std::vector<std::pair<int, std::string>> held; // line number and text of XXA and XXP lines
    std::set<std::pair<int, int>> prohibited; // the group's pairs, lower index first
    std::vector<std::string> m_refused;
    std::string lineText; // the line being read, its control characters as blanks
    // A round field of a player line: the opponent's start rank (not
    // positive for none), the colour and the result character.
    struct RoundEntry
    {
        int opponent;
        char colour;
        char result;
    };
    std::vector<RoundEntry> lineEntries; // the player line's round fields, all read before any is taken
    // The title field of the last player line and the title it named: the
    // players of a file come in runs of one title (most have none), and
    // comparing a field with every title by the sort rules is dear.
    std::optional<std::pair<std::string, int>> lastTitle;

    CompGroup& group() const;
    void refuse(std::string text);
    // Appends players until idx exists.
    void ensurePlayer(int idx);
    void markUndated(int idx, bool value);
    // Competition::findTitle(text, true), the last field's answer kept.
    int titleIndex(std::string_view text);
    // Appends rounds until round rd exists; false (nothing added) beyond maxRounds.
    bool ensureRound(int rd);
    // Room in the group for n rounds (no more than maxRounds), made at once.
    void roomForRounds(int n);
    void headerLine(std::string_view tag, std::string_view rest, std::string_view line);
    void roundDates(std::string_view line);
    void playerLine(std::string_view line);
    // Player a's entry in round rd: opponent p (start rank; not positive for none).
    void roundEntry(int a, int rd, int p, char colour, char result);
    void byeEntry(int a, int rd, char result);
    void gameEntry(int a, int p, int rd, char colour, char result);
    void teamLine(std::string_view line);
    void accelerationLine(std::string_view rest);
    void prohibitedLine(std::string_view rest);
    void confirm(const Game* g);
    // Plround::getPlayerGame on round rd, from gamesByPlayer.
    Game* playerGame(int rd, int pl, int& cnt);
    void noteGame(int rd, int pl, Game* g);
};
