/*
 * Builds the text pieces of the Italian result file: header lines for the event, fixed-width
 * fields for a participant, and a six-character entry per game. The pieces are returned as
 * strings, with the event data, dates and rank taken from state inherited from GroupReport.
 */
#include "reports/italianreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/duel.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

#include <cmath>

using namespace fedtext;

namespace {

// The formats of the file in one place.
// id, "0", name, (empty), (empty), birthday, rating, K factor, alt rating, rating change, 0, 0, 0.0, rank
const char* const italianLineFormat = "%7s,%8s,%-25s,%-3s,%-3s,%6s  ,%4s,%2d,%4d,%4d,%2d,%4d,%4.1f,%4d,";
// Opponent 7 gives "1007" followed by colour and result, six characters like italianNoGame, so
// entries keep their columns whether or not a game was played.
const char* const italianGameFormat = "1%3s%1s%1s"; // opponent's number in three digits, colour, result
const char* const italianNoGame = "0000-1";
const char* const italianColours = "-bn";
const char* const italianDateFormat = "yyyyMMdd";
const char* const italianBirthdayFormat = "ddMMyy";
const int italianIdWidth = 7;
const int italianNameWidth = 25;
const std::string italianPlayerResults = playerTable("13233132...  ");
const std::string italianMemberResults = ".132132.";

} // namespace

ItalianReport::ItalianReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0 });
    reportChecks = bits({ 0, 2, 5, 7, 10 });
}

std::string ItalianReport::StartPlayers(CompGroup& grp)
{
    return line(comp.name) + line(comp.city)
        + line(date(firstDate, italianDateFormat) + "," + date(lastDate, italianDateFormat)) + line(comp.chiefArbiter)
        + line(std::to_string(subRoundCount)) + line(std::to_string(grp.nrRated));
}

std::string ItalianReport::EndPlayers(CompGroup&)
{
    return line("");
}

std::string ItalianReport::StartPlayer(Rated& pl)
{
    // Id and name are cut first because a width in the format pads short texts but does not
    // shorten long ones. The K factor is rounded to fit an integer field, and rank counts from 0.
    return formatText(italianLineFormat, cut(playerId(pl), italianIdWidth), "0",
        cut(pl.reportName(reporttype), italianNameWidth), "", "", pl.birthdayInFormat(italianBirthdayFormat, false),
        rating(pl), int(std::lround(pl.kfactor())), pl.altrating, pl.rtgdif(), 0, 0, 0.0, rank + 1);
}

std::string ItalianReport::ProcessPlayerDuel(Duel* g, Rated& pl)
{
    if (!g || !g->Opponent(&pl))
        return italianNoGame;
    // Three digits are kept at most: 1234 becomes "234", so a large number cannot shift the
    // entries after it.
    return formatText(italianGameFormat, lastChars(formatText("%03d", opponentNumber(*g, pl)), 3),
        std::string(1, colourChar(*g, pl, italianColours)),
        std::string(1, ResultChar(*g, pl, italianPlayerResults, italianMemberResults)));
}
