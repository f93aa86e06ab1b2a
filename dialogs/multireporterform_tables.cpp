/*
 * Holds the fixed list of documents the batch dialog can offer, each entry tying a path of menu
 * item names to a report content, the values that content takes and the settings used when the
 * batch is filled. The table is built on the first call and handed out by const reference on every
 * call, so there is one copy that callers cannot change. Captions are not stored here, only the
 * control names from which they are looked up.
 */
#include "dialogs/multireporterform.h"
#include "reports/reportcontent.h"

// The documents of the batch dialog, named by the items of the main window's
// e-mail menu.
const std::vector<MultiReportLine>& multiReportCatalogue()
{
    using L = MultiReportLine;
    // The fields follow the order of MultiReportLine, and what an entry leaves out takes the
    // default there: { { "MailStats" }, RC_STATISTICS, {} } has doIndex true and is Plain. An
    // entry with a kind must therefore write the true before it, as the ranking and Swiss lines
    // do; their empty values are placeholders, since the kind tells what they become. A plain
    // entry with {} really has no values. Moving a field in the struct would shift every entry.
    static const std::vector<MultiReportLine> lines = {
        { { "MailGames", "MailGameList" }, RC_GAMES, { 0, 0 } },
        { { "MailRanking", "MailRankingFull" }, RC_RANKING, {}, true, L::RankingFull },
        { { "MailRanking", "MailRankingSel" }, RC_RANKING, {}, true, L::RankingSelected },
        { { "MailPlayers", "MailPlayerList" }, RC_PLAYERS, { 0 } },
        { { "MailPlayers", "MailAvailablePlayers" }, RC_AVAILABLE_PLAYERS, {} },
        { { "MailHistory", "MailHistoryComp" }, RC_HISTORY, historyValues(HISTORY_COMPETITION, false) },
        { { "MailHistory", "MailHistoryGroup" }, RC_HISTORY, historyValues(HISTORY_GROUP, false) },
        { { "MailHistory", "MailHistoryPlayer" }, RC_HISTORY, historyValues(HISTORY_PLAYER, false) },
        { { "MailGameFile" }, RC_GAME_FILE, { 0 } },
        { { "MailProgress", "MailProgressScrPlayer" }, RC_PROGRESS, { 1, 1 } },
        { { "MailProgress", "MailProgressScrName" }, RC_PROGRESS, { 2, 1 } },
        { { "MailProgress", "MailProgressScrPos" }, RC_PROGRESS, { 3, 1 } },
        { { "MailProgress", "MailProgressRankPlayer" }, RC_PROGRESS, { 1, 0 } },
        { { "MailProgress", "MailProgressRankName" }, RC_PROGRESS, { 2, 0 } },
        { { "MailProgress", "MailProgressRankPos" }, RC_PROGRESS, { 3, 0 } },
        { { "MailCrossTable", "MailCrossTablePlayer" }, RC_CROSSTABLE, { 1 } },
        { { "MailCrossTable", "MailCrossTableName" }, RC_CROSSTABLE, { 2 } },
        { { "MailCrossTable", "MailCrossTablePos" }, RC_CROSSTABLE, { 3 } },
        { { "MailExpectancy", "MailExpectancyScr" }, RC_EXPECTANCY, { 2 } },
        { { "MailExpectancy", "MailExpectancyRat" }, RC_EXPECTANCY, { 1 } },
        { { "MailExpectancy", "MailExpectancyByRoundScr" }, RC_ROUND_EXPECTANCY, { 2 } },
        { { "MailExpectancy", "MailExpectancyByRoundRat" }, RC_ROUND_EXPECTANCY, { 1 } },
        { { "MailBergertables1", "MailAmsterdams1" }, RC_BERGER, { 0 } },
        { { "MailBergertables1", "MailRoundrobin1" }, RC_BERGER, { 1 } },
        { { "MailColorChart", "MailDueColChart" }, RC_COLOR_CHART, { 0, 4 } },
        { { "MailColorChart", "MailPlayedColChart" }, RC_COLOR_CHART, { 1, 3 } },
        { { "MailSwiss" }, RC_SWISS, {}, true, L::Swiss },
        { { "MailStats" }, RC_STATISTICS, {} },
        { { "MailIndividual", "MailIndGames" }, RC_GAMES, { 0, 1 } },
        { { "MailIndividual", "MailIndRatings" }, RC_INDIVIDUAL_RATINGS, {} },
        { { "MailIndividual", "MailIndPlayers" }, RC_PLAYERS, { 1 } },
        { { "MailIndividual", "MailIndHistory" }, RC_HISTORY, historyValues(HISTORY_GROUP, true) },
        { { "MailIndividual", "MailIndScores" }, RC_INDIVIDUAL_SCORES, {} },
        { { "MailPGN", "MailPGNComp" }, RC_PGN, pgnValues(PGN_COMPETITION) },
        { { "MailPGN", "MailPGNGroup" }, RC_PGN, pgnValues(PGN_GROUP) },
        { { "MailPGN", "MailPGNRound" }, RC_PGN, pgnValues(PGN_ROUND) },
        // The copy of the competition file is mailed under the file's own name.
        { { "MailComp" }, RC_COMPETITION_FILE, {}, false },
    };
    return lines;
}
