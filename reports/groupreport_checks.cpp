// The warnings and the small helpers of the result-report writers.
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/lostletterswarning.h"
#include "foundation/textbasics.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/groupreport.h"

#include <algorithm>

// Two result texts are needed because players and team members use different result codes. Only a
// Game can take the share branch; a Board goes straight on to the choice by participant type.
char GroupReport::ResultChar(const Duel& g, const Rated& pl, const std::string& pfmt, const std::string& ifmt) const
{
    auto at = [](const std::string& s, int i) { return i >= 0 && i < int(s.size()) ? s[i] : ' '; };
    if (dynamic_cast<const Game*>(&g) && isUndecidedResult(g.reslt)) {
        const CompScores& cs = comp.rankingScores;
        double w = cs.winscore;
        double l = cs.lossscore;
        // Guards the division below: with equal scores, or a win worth less than a loss, the share
        // is measured on a 0 to 1 scale instead.
        if (w - l < 0.001) {
            w = 1;
            l = 0;
        }
        const double e = (cs.adjournedscore - l) / (w - l);
        // With win 3, loss 0 and adjourned 1, e is 0.33 and index 18 is read. The upper bound is
        // inclusive and the lower one is not: exactly 0.75 gives 17, exactly 0.25 gives 19.
        return at(pfmt, e >= 0.75 ? 17 : e > 0.25 ? 18 : 19);
    }
    if (dynamic_cast<const Player*>(&pl))
        return at(pfmt, g.playerResult(&pl));
    if (dynamic_cast<const Individual*>(&pl))
        return at(ifmt, g.playerResult(&pl));
    return '.';
}

std::string GroupReport::reportRating(const Rated& pl, bool asZero) const
{
    const int r = pl.startRating();
    return r > 0 || asZero ? std::to_string(r) : std::string();
}

std::string GroupReport::playerId(const Rated& pl) const
{
    // Any reportId other than 1 selects playerId. altId() mirrors this test, so the two must
    // change together or both would return the same field.
    return reportId == 1 ? pl.altId : pl.playerId;
}

std::string GroupReport::altId(const Rated& pl) const
{
    return reportId == 1 ? pl.playerId : pl.altId;
}

bool GroupReport::hasReliableId(const Rated& pl) const
{
    const std::string id = trimmed(playerId(pl));
    // Trimming comes first, so " 0 " is rejected like "0", while "00" passes.
    return !id.empty() && id != "0";
}

int GroupReport::reportRoundNumber(const Plround& rd, int srd) const
{
    // Outside the Amsterdam system srd is ignored, so sub-rounds of one round share its number.
    if (comp.pairingsyst != SYSTEM_AMSTERDAM)
        return rd.index + 1;
    // With two games per player in each round, index 2 and srd 1 give 1 + 1 + 2 + 2 = 6.
    int n = 1 + srd;
    for (int r = 0; r < rd.index; ++r)
        n += rd.group().round(r)->gamesPerPlayerPerRound();
    return n;
}

void GroupReport::checkComp()
{
    if (hasCheck(0) && comp.name.empty())
        msg.addMessage(txt(TXT_WARN_NO_EVENT_NAME));
    if (hasCheck(1) && comp.id.empty())
        msg.addMessage(txt(TXT_WARN_NO_EVENT_ID));
    if (hasCheck(2) && comp.city.empty())
        msg.addMessage(txt(TXT_WARN_NO_CITY));
    if (hasCheck(2) && comp.countrycode.empty())
        msg.addMessage(txt(TXT_WARN_NO_COUNTRY));
    if (hasCheck(4) && comp.getFedName(-1).empty())
        msg.addMessage(txt(TXT_WARN_NO_FEDERATION));
    // Only rrCompetition triggers this; the date and period ranges, which also span every group,
    // do not.
    if (hasCheck(11) && reportRange == rrCompetition)
        msg.addMessage(txt(TXT_WARN_RANGE_UNSUPPORTED));
}

void GroupReport::checkGroup(CompGroup&)
{
}

void GroupReport::checkGroupDiff(CompGroup& refgrp, CompGroup& grp)
{
    if (&refgrp == &grp)
        return;
    if (hasCheck(13) && refgrp.nrrounds() != grp.nrrounds())
        msg.addMessage(formatText(txt(TXT_WARN_GROUP_ROUNDS_DIFFER), grp.index + 1));
    if (hasCheck(14)) {
        // The shorter group sets the limit, so round(i) exists in both. With 7 and 9 rounds, the
        // first 7 dates are compared; the difference in length is left to check 13.
        const int n = std::min(refgrp.nrrounds(), grp.nrrounds());
        for (int i = 0; i < n; ++i)
            if (refgrp.round(i)->date != grp.round(i)->date)
                msg.addMessage(formatText(txt(TXT_WARN_GROUP_ROUND_DATE_DIFFERS), grp.index + 1, i + 1));
    }
}

void GroupReport::checkRated(Rated& pl)
{
    const std::string name = pl.displayName();
    // Depends on no check number. The messages below then carry an empty name.
    if (name.empty())
        msg.addMessage(txt(TXT_WARN_PLAYER_NO_NAME));
    if (hasCheck(5) && !hasReliableId(pl))
        msg.addMessage(formatText(txt(TXT_WARN_NO_PLAYER_ID), name));
    if (hasCheck(6) && pl.startRating() == 0)
        msg.addMessage(formatText(txt(TXT_WARN_NO_INITIAL_RATING), name));
    if (hasCheck(7) && !pl.hasReliableBirthday())
        msg.addMessage(formatText(txt(TXT_WARN_NO_BIRTHDAY), name));
    // Either a reliable birthday or a reliable ID satisfies check 9. With check 7 also set, a
    // participant lacking both gets two warnings.
    if (hasCheck(9) && !pl.hasReliableBirthday() && !pl.hasReliableID())
        msg.addMessage(formatText(txt(TXT_WARN_ID_OR_BIRTHDATE), name));
}

namespace {

// An engine pairs by numbers: the names of its input change nothing.
bool isEngineInput(int reporttype)
{
    return reporttype == rtJavafo1 || reporttype == rtJavafo2 || reporttype == rtBbpPairings;
}

} // namespace

void GroupReport::checkNameEncoding(const Rated& pl)
{
    if (isEngineInput(reporttype))
        return;
    const int enc = encoding();
    // The name parts are tested one by one; the display name serves only for the message and the
    // record of warned names.
    if (encodingHolds(pl.firstName, enc) && encodingHolds(pl.prefix, enc) && encodingHolds(pl.famName, enc))
        return;
    const std::string name = pl.displayName();
    std::string written;
    // Encoding and decoding again shows the name as a reader of the file will see it.
    decodeText(encodeText(name, enc), enc, written);
    msg.addMessage(formatText(txt(TXT_WARN_NAME_NOT_ENCODED), name, encodingDisplayName(enc), written));
    // checkLostLetters() reads this list, so names must be checked before it runs.
    unencodedNames.push_back(name);
}

void GroupReport::checkLostLetters(const LostLetters& lost)
{
    if (lost.empty() || isEngineInput(reporttype))
        return;
    // A participant's name has its own warning already.
    LostLetters rest = lost;
    // Works on a copy, as lost is const. A word is dropped when it occurs anywhere inside a warned
    // name, compared byte for byte.
    std::erase_if(rest.words, [this](const LostLetters::Word& w) {
        return std::any_of(unencodedNames.begin(), unencodedNames.end(),
            [&w](const std::string& name) { return name.find(w.text) != std::string::npos; });
    });
    if (!rest.words.empty())
        msg.addMessage(lostLettersWarning(rest, encoding(), encodinglabels::resultReports));
}

void GroupReport::checkRound(Plround&)
{
}

void GroupReport::checkDuel(Duel* g)
{
    if (!g)
        return;
    // The two colour warnings need no check number; only the result test below depends on check
    // 10.
    if (g->whitenr < 0)
        msg.addMessage(txt(TXT_WARN_NO_WHITE));
    if (g->blacknr < 0)
        msg.addMessage(txt(TXT_WARN_NO_BLACK));
    // Both participants must exist, since the message names them.
    if (!hasCheck(10) || !g->whiteRated() || !g->blackRated())
        return;
    // Games and boards have separate result codes, so the type decides which constants reslt is
    // compared with.
    const bool invalid = dynamic_cast<const Game*>(g) ? g->reslt == RES_NONE || isUndecidedResult(g->reslt)
                                                      : g->reslt == BRES_NONE || g->reslt == BRES_ADJOURNED;
    if (invalid)
        msg.addMessage(
            formatText(txt(TXT_WARN_INVALID_RESULT), g->whiteRated()->displayName(), g->blackRated()->displayName()));
}
