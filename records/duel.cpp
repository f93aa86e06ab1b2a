/*
 * Answers questions about one participant of a game or board by matching the pointer against the
 * two sides, exchanges the sides, and writes the contest out as PGN. The side lookups, scores and
 * results come from the virtual operations of the derived class, so one body serves both kinds,
 * and a dynamic_cast to Board picks out the few places where they differ. In the PGN part one
 * helper builds the identifier text, and the tag form and the comment form both take it from
 * there, so they agree.
 */
#include "records/duel.h"

#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/board.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <cstdio>

Duel::Duel(int idx)
    : index(idx)
{
}

Duel::~Duel() = default;

// Goes through the virtual pGroup, so it works only on a fully built game or board, not from this
// class's constructor or destructor.
CompetitionView& Duel::comp() const
{
    return pGroup().comp();
}

Colour Duel::playerColor(const Rated* rt) const
{
    // An empty side is nullptr too, so without this test a null rt would match it and be given a
    // colour.
    if (!rt)
        return Colour::None;
    if (rt == blackRated())
        return Colour::Black;
    if (rt == whiteRated())
        return Colour::White;
    return Colour::None;
}

Colour Duel::boardNumberCorrectedPlayerColor(const Rated* rt) const
{
    const Colour col = playerColor(rt);
    const auto* board = dynamic_cast<const Board*>(this);
    if (board && board->realColorReversed())
        return theTools.oppcol(col);
    return col;
}

// Compares pointers, so rt must be the very object the side lookup returns, not a copy. The result
// can be nullptr even for a participant, namely when the other side is empty.
Rated* Duel::Opponent(const Rated* rt) const
{
    if (!rt)
        return nullptr;
    Rated* w = whiteRated();
    Rated* b = blackRated();
    if (rt == w)
        return b;
    if (rt == b)
        return w;
    return nullptr;
}

bool Duel::hasMoveList() const
{
    return movelist.publishMoves();
}

bool Duel::publishMoves() const
{
    return movelist.publishMoves();
}

double Duel::playerScore(const Rated* rt, const CompScores& cs) const
{
    if (!rt)
        return 0;
    if (rt == whiteRated())
        return whiteScore(cs);
    if (rt == blackRated())
        return blackScore(cs);
    return 0;
}

double Duel::playerBareScore(const Rated* rt, const CompScores& cs) const
{
    // Stops a null rt from matching an empty side and being given that side's score.
    if (!rt)
        return 0;
    const bool withPres = comp().addPresenceToBS;
    if (rt == whiteRated())
        return bareWhiteScore(cs, withPres);
    if (rt == blackRated())
        return bareBlackScore(cs, withPres);
    return 0;
}

int Duel::playerResult(const Rated* rt) const
{
    if (rt) {
        if (rt == whiteRated())
            return whiteResult();
        if (rt == blackRated())
            return blackResult();
    }
    return ABS_NOT_APPLICABLE;
}

// ------------------------------------------------------------------ PGN

namespace {

// A tag value as PGN reads it back: a backslash escapes '"' and '\'. A line
// break or tab would end or split the tag line, so control characters become
// blanks.
std::string pgnEscape(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    // For example, the value a"b becomes a\"b, and a tab becomes one blank. The cast to unsigned
    // char matters where char is signed: bytes from 128 up would count as negative there, and
    // accented letters would turn into blanks.
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 32 || c == 127)
            out += ' ';
        else
            out += c;
    }
    return out;
}

// Year, month and day with leading zeros and dots between them, the form PGN dates have: 5 March
// 2024 gives 2024.03.05.
std::string pgnDate(DateTime date)
{
    int y = 0, m = 0, d = 0;
    decodeDate(date, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", y, m, d);
    return buf;
}

std::string displayNameOf(const Rated* rt)
{
    return rt ? rt->displayName() : std::string();
}

// The identifier without its quotes.
std::string identifierText(const Duel& d)
{
    if (d.GameID != 0)
        return std::to_string(d.GameID);
    // Without an id the position serves instead, counted from 1: group index 0, round index 2 and
    // game index 4 give "Group 1 Round 3 Game 5". A board uses its match's game number and adds
    // its own. This text changes when the game moves to another place in its round, which a GameID
    // does not.
    const Game& game = d.pGame();
    std::string s = "Group " + std::to_string(d.pGroup().index + 1) + " Round " + std::to_string(d.pRound().index + 1)
        + " Game " + std::to_string(game.index + 1);
    if (dynamic_cast<const Board*>(&d))
        s += " Board " + std::to_string(d.index + 1);
    return s;
}

std::string identifierComment(const CompetitionView& c, const Duel& d)
{
    // PGNIdentifierValue has already quoted and escaped the value, so it goes in as it is;
    // escaping it again would double the backslashes.
    return "{[%" + c.PGNEscapeString + " " + d.PGNIdentifierValue() + "]}";
}

} // namespace

bool Duel::swapcolors(bool& withResult, bool ask)
{
    std::swap(whitenr, blacknr);
    comp().markChanged();
    // A result that reads the same from both sides, such as a draw, needs no question, and the
    // false tells the caller that withResult still holds no answer.
    if (oppResult() == reslt)
        return false;
    // With ask unset, withResult comes in as the caller's earlier answer and is used unchanged.
    if (ask)
        withResult = DialogForm->runYesNo(txt(TXT_ASK_SWAP_RESULT), Answer::No) == Answer::Yes;
    // Without the exchange the code stays put while the participants move: a white win remains a
    // white win, and so passes to the participant who now has white.
    if (withResult) {
        reslt = oppResult();
        swapSideScores();
    }
    return ask;
}

void Duel::swapSideScores()
{
    std::swap(whiteminor, blackminor);
}

std::string Duel::pgnTag(const std::string& name, const std::string& value)
{
    return "[" + name + " \"" + pgnEscape(value) + "\"]";
}

std::string Duel::PGNIdentifierValue() const
{
    return "\"" + pgnEscape(identifierText(*this)) + "\"";
}

std::string Duel::PGNIdentifierString(bool simple) const
{
    const CompetitionView& c = comp();
    if (!c.includeIdentifierInPGN)
        return {};
    // Uses the bare number even when it is 0; the group, round and game text is not used in this
    // form.
    if (simple)
        return txt(TXT_GAMEID) + ":" + std::to_string(GameID);
    if (c.tagIdentifier)
        return pgnTag(c.pgnIdentifierTag, identifierText(*this));
    return identifierComment(c, *this);
}

void Duel::reportPGNData(const std::function<void(const std::string&)>& writeline, bool withMoves) const
{
    const CompetitionView& c = comp();
    const GroupBase& grp = pGroup();
    const Plround& rnd = pRound();
    const Game& game = pGame();
    const bool isBoard = dynamic_cast<const Board*>(this) != nullptr;
    // The corrected sides go with pgnResult; plain whiteRated and blackRated would name the wrong
    // players on a board with reversed colours.
    const Rated* white = boardNumberCorrectedWhiteRated();
    const Rated* black = boardNumberCorrectedBlackRated();
    const std::string result = pgnResult();

    // These seven tags come first and in this order, as PGN's standard roster asks, and are
    // written even when a value is empty. The optional tags follow.
    writeline(pgnTag("Event", c.name));
    writeline(pgnTag("Site", c.nrVenues() > 1 ? c.venueName(game.venue) : c.site));
    writeline(pgnTag("Date", pgnDate(rnd.date)));
    writeline(pgnTag("Round", std::to_string(rnd.index + 1)));
    writeline(pgnTag("White", displayNameOf(white)));
    writeline(pgnTag("Black", displayNameOf(black)));
    writeline(pgnTag("Result", result));
    if (c.nrgroups() > 1)
        writeline(pgnTag("Section", grp.groupName));
    if (white && !white->playerId.empty())
        writeline(pgnTag("WhiteId", white->playerId));
    if (black && !black->playerId.empty())
        writeline(pgnTag("BlackId", black->playerId));
    if (white && white->startRating() > 0)
        writeline(pgnTag("WhiteElo", std::to_string(white->startRating())));
    if (black && black->startRating() > 0)
        writeline(pgnTag("BlackElo", std::to_string(black->startRating())));
    if (!isBoard) {
        if (c.nrteams() > 1) {
            // The cast holds because the sides of a game are players of the group; it leaves a
            // nullptr as it is, hence the tests below.
            const auto* w = static_cast<const Player*>(white);
            const auto* b = static_cast<const Player*>(black);
            writeline(pgnTag("WhiteTeam", w ? c.teamName(w->team) : std::string()));
            writeline(pgnTag("BlackTeam", b ? c.teamName(b->team) : std::string()));
        }
    } else {
        if (white)
            writeline(pgnTag("WhiteTeam", white->pPlayer().displayName()));
        if (black)
            writeline(pgnTag("BlackTeam", black->pPlayer().displayName()));
        writeline(pgnTag("Board", std::to_string(index + 1)));
    }
    if (c.includeIdentifierInPGN && c.tagIdentifier)
        writeline(pgnTag(c.pgnIdentifierTag, identifierText(*this)));
    // PGN wants the SetUp tag with value 1 beside a FEN tag, so that a reader starts from that
    // position.
    if (!startpos.empty()) {
        writeline("[SetUp \"1\"]");
        writeline(pgnTag("FEN", startpos));
    }
    // The empty line ends the tags. An identifier kept as a comment belongs to the move text and
    // therefore follows it, while the tag form had to come before.
    writeline("");
    if (c.includeIdentifierInPGN && !c.tagIdentifier)
        writeline(identifierComment(c, *this));
    // Blank lines in the moves are dropped, since a reader could take one for the end of the game.
    if (withMoves)
        for (const std::string& line : movelist.Lines)
            if (!trimmed(line).empty())
                writeline(line);
    // PGN closes the moves with the result, which must equal the Result tag; both use the same
    // string.
    writeline(result);
    writeline("");
}
