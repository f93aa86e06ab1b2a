#pragma once

#include <string>

class XmlReader;
class XmlWriter;

// A scoring table: the points of each result and of each kind of absence,
// with the bounds that apply to absences. A competition owns two, its
// ranking scores (standings, reports, Buchholz) and its value scores (the
// value-based systems). The rules that apply the scores to games and
// absences belong to those records; this class only holds the numbers.
//
// The minimum and maximum of an absence group are fractions between 0 and 1
// that bound the player's own percentage under a score formula with a
// percentage function. No value is checked for plausibility;
// FideScorePattern is the only test of the values.
class CompScores
{
public:
    // The scores of a forfeit win, draw and loss: the forfeit scores when
    // forfscores is set, else the plain win, draw and loss scores. All code
    // that scores a forfeit goes through these three.
    double fwinsc() const;
    double fdrawsc() const;
    double flosssc() const;
    // The score of one player's result of a game, an AbsenceReason of the
    // former-game range: 17 win, 18 draw, 19 loss, 20 draw plus, 21 draw
    // minus, 22..24 the forfeit scores, 25..27 the adjourned score; 0 for
    // every other code (28 no result among them).
    double resultScore(int reason) const;

    // Win 1, draw 0.5, loss 0, forfeits equal to them and bye 1, each within
    // 0.00001; no other field is looked at.
    bool isDefault() const;
    // Can the table be written as a FIDE result? Draw minus loss at least
    // 0.5, win minus draw at least draw minus loss, loss at least 0; the same
    // for the forfeit scores (with 0.1 for forfeit draw minus forfeit loss),
    // whatever forfscores says; and those six scores have one decimal at
    // most. A value fails a bound only when it lies at least 0.00001 below it.
    bool FideScorePattern() const;
    void copyFrom(const CompScores& cs); // every field
    bool operator==(const CompScores& cs) const = default; // every field equal

    // The element named scores ("RankingScores" or "ValueScores") with all
    // fields as children, in the file's fixed order.
    void writeCompScores(XmlWriter& x, const std::string& scores) const;
    // Reads the element with the reader on its start tag: known children in
    // any order, unknown ones skipped and logged; a missing end tag is
    // reported as "XML error" and reading goes on. Fields without a child
    // keep their values.
    void readCompScores(XmlReader& x);
    // Takes the value of the child the reader is on (its name compared
    // without regard to case) and returns true; false, reading nothing, for
    // a name that is no field of the table.
    bool readCompScore(XmlReader& x);

    double winscore = 1;
    double drawscore = 0.5;
    double lossscore = 0;
    double drawPlusScore = 0.5;
    double drawMinusScore = 0.5;
    double forfwinscore = 1;
    double forfdrawscore = 0.5;
    double forflossscore = 0;
    double aclubscore = 0; // absent for the club
    double amsgscore = 0; // absent with message (also "no member"), up to the absence limit
    double amsg2score = 0; // the same beyond the absence limit
    double anomsgscore = 0; // absent without message
    double amsgadj = 0; // taken off amsgscore for each earlier absence of the player
    double aclubmin = 0;
    double amsgmin = 0;
    double amsg2min = 0;
    double anomsgmin = 0;
    double aclubmax = 1;
    double amsgmax = 1;
    double amsg2max = 1;
    double anomsgmax = 1;
    double aclubotherscore = 0; // club game on another day
    double byescore = 1; // pairing and manual byes
    double aclubothermin = 0;
    double byemin = 0;
    double aclubothermax = 1;
    double byemax = 1;
    double adjournedscore = 0.5; // adjourned, finished, resumed
    double presenceScore = 0; // added for a result that counts as present
    // The five special absences.
    double other1score = 0;
    double other2score = 0;
    double other3score = 0;
    double other4score = 0;
    double other5Score = 0;
    double other1min = 0;
    double other2min = 0;
    double other3min = 0;
    double other4min = 0;
    double other5min = 0;
    double other1max = 1;
    double other2max = 1;
    double other3max = 1;
    double other4max = 1;
    double other5max = 1;
    // Most absences that count at the first level; 0 or less: the number of
    // rounds (games in an Amsterdam tournament).
    int maxnrabs = 0;
    double maxpercabs = 1; // the same as a fraction of the rounds
    bool forfscores = false; // forfeits score the forfeit scores, else plain results
};
