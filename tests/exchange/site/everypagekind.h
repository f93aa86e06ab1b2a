#pragma once

#include "exchange/weboptions.h"

// Every page kind and every part of a page the options can switch on: the
// site tests' and the site benchmark's options.
inline void everyPageKind(WebValues& v)
{
    v.RoundSelect = int(TargetRound::Last);
    v.PublishMoves = true;
    v.GameType = 0;
    v.PublishPGN = int(PublishPgn::PerGame);
    v.CreateAllRankings = true;
    v.RoundResInRank = true;
    v.StdRoundRanking = true;
    v.PeriodRanking = int(PeriodRankingKind::All);
    v.AggTeamRanking = true;
    v.AggCountryRanking = true;
    v.CategoryRanking = true;
    v.TeamRankingCB = true;
    v.CountryRankingCB = true;
    v.ColorChart = true;
    v.Xtbl = true;
    v.Progress = true;
    v.GameFile = true;
    v.GeneratePairings = true;
    v.Pools = true;
    v.GenerateBoards = true;
    v.GenerateIndPage = true;
    v.AddFlag = true;
    v.IncludeCountry = true;
    v.IncludeTeam = true;
    v.IncludeGameData = true;
    v.PlayerList = true;
    v.IncludeRoundMemo = true;
    v.IncludePlayerMemo = true;
    v.generateEmptyRounds = true;
    v.VerticalText = int(VerticalText::Style1);
}
