/*
 * Returns the pieces of a "#Key=value" file from the hooks it overrides: the event header, the
 * players with their pins, and the results that name players by pin. Board results are grouped
 * under a match header, and lastMatch is the state that decides when a new header is due.
 * StartComp clears it, so it has to run before the first duel.
 */
#include "reports/englishreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const englishDateFormat = "dd/MM/yyyy";
// The score of a game and of a board, by the result code after the board's
// colour reversal.
const char* const gameScores[]
    = { "", "10", "55", "01", "55", "55", "dd", "50", "05", "1d", "dd", "d1", "dd", "50", "05" };
// Boards have no entries like 4 and 5 of gameScores, so the codes after 3 sit two places lower:
// the first "dd" is 6 for a game but 4 for a board. The wrong table would give a plausible but
// different score.
const char* const boardScores[] = { "", "10", "55", "01", "dd", "50", "05", "1d", "dd", "d1", "dd", "50", "05" };
// The board-colour rule by the competition's boardColor.
const char* const whiteOn[] = { " #WhiteOn=All", " #WhiteOn=Even", " #WhiteOn=Odd", " #WhiteOn=None" };

template <size_t N> std::string scoreText(const char* const (&table)[N], int code)
{
    // N comes from the table passed in, so the bound follows its length: code 13 gives "50" for a
    // game and an empty text for a board.
    return code >= 0 && size_t(code) < N ? table[code] : "";
}

} // namespace

EnglishReport::EnglishReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0, 1 });
    reportChecks = bits({ 0, 1, 5, 7, 10 });
    msg.addMessage(txt(TXT_WARN_FIX_BRACES));
}

std::string EnglishReport::StartComp()
{
    lastMatch = nullptr;
    return line("#EventDetails") + line("#EventName=" + comp.name) + line("#EventCode=" + comp.id)
        + line("#SubmissionIndex=1") + line("#EventDate=" + date(firstDate, englishDateFormat))
        + line("#FinalResultDate=" + date(lastDate, englishDateFormat)) + line("#ResultsOfficer= {Add name}")
        + line("#ResultsOfficerAddress= {Add email}") + line("#Treasurer= {Add name}")
        + line("#TreasurerAddress= {Add email}") + line("#MinutesForGame= {Add value}") + line("");
}

std::string EnglishReport::EndComp()
{
    return line("#Finish");
}

std::string EnglishReport::StartPlayers(CompGroup&)
{
    return line("#Playerlist");
}

std::string EnglishReport::StartPlayer(Rated& pl)
{
    std::string s
        = "#Pin=" + std::to_string(number(pl)) + " #Name=" + pl.famName + ", " + pl.firstName + " " + pl.prefix;
    // An Individual takes its club from the Player behind it, any other Player from its team
    // index; a participant that is neither gets no club keys.
    if (dynamic_cast<const Individual*>(&pl)) {
        const Player& t = pl.pPlayer();
        s += " #ClubCode=" + t.playerId + " #ClubName=" + t.reportName(reporttype);
    } else if (const auto* p = dynamic_cast<const Player*>(&pl))
        s += " #ClubCode=" + comp.teamCode(p->team) + " #ClubName=" + comp.teamName(p->team);
    return s + " #DateOfBirth=" + pl.birthdayInFormat(englishDateFormat, false) + " #BcfCode=" + playerId(pl);
}

std::string EnglishReport::StartRounds(CompGroup& grp)
{
    if (comp.isIndividualsTournament())
        return {};
    return line("#SectionResults=" + grp.groupName) + line("#WhiteOn=All");
}

std::string EnglishReport::ProcessRoundDuel(Duel& g)
{
    const Plround& rd = g.pRound();
    const std::string roundDate = date(rd.date, englishDateFormat);
    std::string s;
    const auto* board = dynamic_cast<const Board*>(&g);
    if (board) {
        const Game& match = g.pGame();
        // Matches are compared by address and only a change writes a header, so the boards of one
        // match must arrive one after another. Boards alternating between two matches would each
        // get a header.
        if (&match != lastMatch) {
            lastMatch = &match;
            const Rated* w = match.whiteRated();
            const Rated* b = match.blackRated();
            // Checked against 0 to 3 before it indexes whiteOn: 1 gives Even, 7 gives Unknown.
            const int bc = comp.boardColor;
            s += line("#MatchResults=" + (w ? w->reportName(reporttype) : std::string()) + " v "
                + (b ? b->reportName(reporttype) : std::string()) + " #ResultsDate=" + roundDate
                + (bc >= 0 && bc <= 3 ? whiteOn[bc] : " #WhiteOn=Unknown"));
        }
    }
    s += "#Pin1=" + std::to_string(whiteNumber(g)) + " #Pin2=" + std::to_string(blackNumber(g));
    if (board)
        s += " #Board=" + std::to_string(g.index + 1);
    else {
        // A duel that is no Game has no sub-round of its own and counts as sub-round 0.
        const auto* game = dynamic_cast<const Game*>(&g);
        s += " #Round=" + std::to_string(reportRoundNumber(rd, game ? game->subround : 0)) + " #GameDate=" + roundDate;
    }
    const int r = g.boardNumberCorrectedResult();
    return s + " #Score=" + (board ? scoreText(boardScores, r) : scoreText(gameScores, r)) + crlf;
}
