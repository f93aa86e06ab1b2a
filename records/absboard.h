#pragma once

#include "records/absbase.h"

#include <string>

class Absence;
struct CompOptions;
class CompScores;
class Individual;
class XmlReader;
class XmlWriter;

// One board of a team's absence: which member sat on it (playernr, a member
// index in the absent team, -1 none) and what the member scored (reason, a
// BoardScoreCode 0..7), with optional board minor scores. Owned by its
// absence (Absence::boards), index equal to its position. Scored with the
// competition's board scores, never with a scoring table.
class AbsBoard : public AbsBase
{
public:
    // Board idx of absence ab: no member (-1), code 0, minor scores 0.
    AbsBoard(Absence& ab, int idx);
    ~AbsBoard() override;

    GroupBase& pGroup() const override;
    Plround& pRound() const override;
    Rated* playerRated() const override; // nullptr: no member, or none at that index
    double absperc() const override; // 1, 0.5 or 0 by the code

    std::string playerName(const std::string& s) const; // s when no member
    // The board score of the code plus BoardPresenceScore for a placed
    // member; cs and withPres do not change a board score.
    double barescore(const CompScores& cs, bool withPres) const;
    double score(const CompScores& cs) const; // barescore(cs, false)
    double bareAgainstScore() const; // the other side's
    double playerScore(const Rated* rt, const CompScores& cs) const; // 0 unless rt is the member
    double playerBareScore(const Rated* rt, const CompScores& cs) const; // with addPresenceToBS
    std::string absResultText() const;
    bool isForfeit() const; // codes 4..6
    static bool isForfeit(int code);
    // Whether code may be entered: always, or with fideMode only 0..3.
    static bool isAvailable(const CompOptions& comp, int code);
    // Makes the code follow the minor scores when absence boards carry them.
    void fixResult();

    // --- the "Board" element inside an "Abs"
    void writeBoard(XmlWriter& x, int ofs) const;
    void readBoard(XmlReader& x); // entered on the start tag

    Absence* ab; // the owning absence, never null

private:
    double presence(bool own) const;
};
