/*
 * Stores an opponent from outside the competition and can turn it into a real player. Reading and
 * writing go through one table of fields. Absences with reason ABS_EXTERN point to the record by
 * its index; promotion walks them group by group, replaces them by games against a newly added
 * player, and fills that player's remaining rounds with absences. promotionRefusal changes nothing
 * and tests the size of the groups, which promoteToPlayer does not, so it has to be asked first.
 */
#include "competition/extopp.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/filelimits.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/recordrows.h"
#include "records/resultcodes.h"

namespace {

constexpr int EXTSCORETYPES = 3;

// The result of the game that an external game becomes, by its external
// result and the member's colour.
int promotedResult(int extresult, bool memberWhite)
{
    // The external result is seen from the member's side, so the colour decides who won: ERS_WIN
    // with the member on black becomes RES_BLACK_WINS.
    switch (extresult) {
    case ERS_NONE:
    case ERS_ABS_FOR_CLUB:
        return RES_NONE;
    case ERS_WIN:
        return memberWhite ? RES_WHITE_WINS : RES_BLACK_WINS;
    case ERS_DRAW:
        return RES_DRAW;
    case ERS_LOSS:
        return memberWhite ? RES_BLACK_WINS : RES_WHITE_WINS;
    case ERS_DRAW_PLUS:
        return memberWhite ? RES_DRAW_PLUS_MINUS : RES_DRAW_MINUS_PLUS;
    case ERS_DRAW_MINUS:
        return memberWhite ? RES_DRAW_MINUS_PLUS : RES_DRAW_PLUS_MINUS;
    case ERS_ADJOURNED:
        return RES_ADJOURNED;
    case ERS_FINISHED:
        return RES_FINISHED;
    default:
        return RES_BOTH_LOSE;
    }
}

} // namespace

// The default name counts from 1: index 0 gives number 1.
ExtOpp::ExtOpp(int idx, int compExtScoreType)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_EXTOPP), idx + 1))
    , extScoreType(compExtScoreType)
{
}

namespace {

const std::vector<RecordRow<ExtOpp>>& rowsOfExtOpp()
{
    using namespace rows;
    using R = ExtOpp;
    // Shared by writeExtOpponent and readExtOpponent, which keeps the tags of both the same. Built
    // on first use.
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index), text("Name", &R::name),
        real("Value", &R::value), real("Score", &R::score), integer("Rating", &R::rating),
        alsoRead(choice("ExtScoreType", &R::extScoreType, EXTSCORETYPES), "USENORMALSCORES"),
        boolean("CountAsGame", &R::countAsGame), boolean("CountAsPlay", &R::countAsPlay),
        boolean("AdjColorBalance", &R::adjColorBalance));
    return table;
}

} // namespace

void ExtOpp::writeExtOpponent(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "ExtOpponent", rowsOfExtOpp(), { .ofs = ofs });
}

void ExtOpp::readExtOpponent(XmlReader& x)
{
    readRecord(*this, x, rowsOfExtOpp(), {});
}

double ExtOpp::effRating() const
{
    return rating;
}

// No performance is worked out from games; the stored rating serves here too.
double ExtOpp::effTPR() const
{
    return rating;
}

std::string ExtOpp::promotionRefusal(const Competition& comp) const
{
    const auto met = [this](const CompGroup& g) {
        for (const auto& r : g.rounds)
            for (const auto& a : r->absences)
                if (a->reason == ABS_EXTERN && a->extopponent == index)
                    return true;
        return false;
    };
    // Only groups that met the opponent would gain a player, so only they are tested, with one
    // more than their present number. The first refusal is returned; an empty text means there is
    // none.
    for (const auto& g : comp.groups)
        if (met(*g))
            if (std::string refusal
                = limitRefusal(FileLimit::PlayersPerGroup, int64_t(g->nrplayers()) + 1, g->index + 1);
                !refusal.empty())
                return refusal;
    return {};
}

void ExtOpp::promoteToPlayer(Competition& comp) const
{
    for (const auto& g : comp.groups) {
        int met = 0;
        int p = -1;
        for (const auto& r : g->rounds) {
            // Runs backwards because remabsence(i) takes an entry out of the list: the lower
            // indexes still to be visited stay valid.
            for (int i = r->nrabsences() - 1; i >= 0; --i) {
                const Absence& a = *r->absences[size_t(i)];
                if (a.reason != ABS_EXTERN || a.extopponent != index)
                    continue;
                // The group gets one player, made at the first meeting; later meetings reuse p.
                if (met++ == 0) {
                    p = g->addplayer(false);
                    Player& np = *g->players[size_t(p)];
                    np.processFullName(name, comp.displayNameFormat);
                    np.initrating = rating;
                    g->sortnames();
                }
                const bool memberWhite = a.abscolor < MCOL_BLACK;
                Game& game = *r->games[size_t(r->addgame())];
                game.whitenr = memberWhite ? a.playernr : p;
                game.blacknr = memberWhite ? p : a.playernr;
                game.reslt = promotedResult(a.extresult, memberWhite);
                game.setDefaultMinorScore();
                // Comes last, since a refers to the absence removed here.
                r->remabsence(i);
            }
        }
        if (met == 0)
            continue;
        comp.markChanged();
        // With three rounds and a meeting only in the second, the first and third get an absence,
        // so the new player is accounted for in every round.
        for (const auto& r : g->rounds) {
            if (r->hasGame(p) || r->countabs(p) > 0)
                continue;
            Absence& a = *r->absences[size_t(r->addabsence())];
            a.playernr = p;
            a.reason = ABS_NO_MEMBER;
        }
    }
}
