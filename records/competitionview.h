#pragma once

#include "foundation/calculator.h"
#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"
#include "records/compoptions.h"
#include "records/compscores.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CategoryOwner;
class PairingServices;
class PlayerCardView;
class Rated;

// What a record needs of the competition it belongs to, without knowing the
// competition class: its options (the CompOptions base, read directly), its
// two scoring tables, a few working fields, the game-id counter, and the
// master data that records refer to by index. The competition
// (competition/competition.h) implements it; a test may stand in a small
// implementation of its own.
//
// Master-data lookups take an index into the competition's list; an index
// outside 0..count-1 gives the empty answer (empty text, 0, -1 where said),
// never an error, because records may hold an index of a list entry that was
// removed.
class CompetitionView : public CompOptions
{
public:
    CompetitionView() = default;
    virtual ~CompetitionView() = default;
    // A competition is owned in one place; records hold a reference to it.
    CompetitionView(const CompetitionView&) = delete;
    CompetitionView& operator=(const CompetitionView&) = delete;

    // --- state
    // The mark of unsaved changes, which decides whether closing asks to
    // save (the rule of who sets it is written at competition/competition.h).
    bool changed() const
    {
        return m_changed;
    }
    // Called by the operation that alters saved data, never by its caller.
    void markChanged()
    {
        m_changed = true;
    }
    // The file holds the competition as it stands: called by saving, and by
    // what builds a competition with nothing to save.
    void markSaved()
    {
        m_changed = false;
    }
    // Puts back a mark taken earlier with changed(): for work that alters
    // the competition only for a while, for a caller that clears the mark
    // for a moment to see whether a store marks, and for a copy or a reading
    // that takes another competition's mark.
    void restoreMark(bool wasChanged)
    {
        m_changed = wasChanged;
    }
    // The date format with which dates are read from the competition file:
    // at creation the display format (CompDateFormat), while reading the
    // file's DateFormatString.
    std::string InputDateFormat;
    int maxCatShortNameLength = 3; // longest short name a category may have
    int percDigits = 7; // width of a percentage column (no file stores it)
    // The pairing subsystem's services to the records (colour optimisation,
    // Scheveningen schedules); not owned, null when none is installed.
    PairingServices* pairingServices = nullptr;

    // The factors in force for the step of a rating calculation: set by the
    // group's iteration before each step, read by the participants' TPR and
    // rating formulas. Outside a calculation they leave a formula unchanged
    // (de-oscillation 1) and hold the default adjustment factors.
    int currentTprAdjustFact = 800;
    int currentChessMetrFact = 425;
    double currentRatDeoscFact = 1;
    double currentTprDeoscFact = 1;

    // The competition's own formula engine of the user's draw probability
    // (the option userDrawProbFormula); it compiles the formula again when
    // the option has changed since the last evaluation.
    Calculator userDrawProbCalc;

    // --- scoring tables
    CompScores rankingScores; // standings, reports and Buchholz
    CompScores valueScores; // the value-based systems

    // Adds 1 to GameIDCount and returns the new value: the id of a new game
    // or board. Never fails.
    int64_t getNewGameID();

    // --- lists of the competition
    virtual int nrgroups() const = 0;
    virtual int nrperiods() const = 0;
    virtual int nrGameTypes() const = 0;
    virtual int nrtitles() const = 0;
    virtual int nrteams() const = 0;
    virtual int nrVenues() const = 0;
    virtual int nrextopponents() const = 0;

    virtual std::string titleName(int idx) const = 0;
    virtual int titleValue(int idx) const = 0;
    virtual std::string teamName(int idx) const = 0;
    virtual std::string teamCode(int idx) const = 0;
    virtual std::string venueName(int idx) const = 0;

    // An external opponent (absences of reason 15).
    virtual std::string extOpponentName(int idx) const = 0;
    virtual double extOpponentValue(int idx) const = 0;
    virtual double extOpponentScore(int idx) const = 0; // the fixed score
    virtual int extOpponentScoreType(int idx) const = 0; // 0 external, 1 normal, 2 fixed score; -1 outside
    virtual double extOpponentRating(int idx) const = 0; // the rating that counts (effRating)
    // The opponent's game counts as a game in game files and statistics
    // (its countAsGame). A view without that flag (this default) answers false.
    virtual bool extOpponentCountsAsGame(int idx) const;

    // The name and the short name of game type idx. A view without game
    // types (this default) answers the empty text.
    virtual std::string gameTypeName(int idx) const;
    virtual std::string gameTypeShortName(int idx) const;

    // The first acceleration rule, in list order, that applies in round rd
    // (from 0); -1 when none does.
    virtual int firstAcceleration(int rd) const = 0;
    // The acceleration that rule `rule` gives the player at place pl (from
    // 0) among nrPlayers, by the competition's accelGroupRounding; 0 for an
    // index outside the list.
    virtual double getAccel(int rule, int nrPlayers, int pl) const = 0;
    // The acceleration in round rd (from 0) of the player at place `place`
    // (from 0, counted over the available players in pairing order) among
    // nrPlayers: 0 when the pairing system uses no accelerations
    // (useAccelerations) or no rule applies in rd, else what the first rule
    // that applies gives.
    double acceleration(int rd, int nrPlayers, int place) const;

    // The K factor of a participant: the value of the first K-factor rule,
    // in list order, that applies to him, else the competition's kfactor.
    // A view without K-factor rules (this default) gives kfactor.
    virtual double getKFact(const Rated& rt) const;

    // The index of the category whose short name equals sname without regard
    // to case (the last one when several do); -1 when none. With add true, a
    // missing short name is appended as a new category whose name and short
    // name are sname, and its index returned.
    virtual int findCategoryShortName(const std::string& sname, bool add) = 0;
    virtual int nrcategories() const = 0;
    // The categories as this competition's category sets see them: every
    // query of a player's or a category's set is asked of it.
    virtual const CategoryOwner& categoryOwner() const = 0;
    // Renames category idx; nothing for an index outside the list.
    virtual void setCategoryName(int idx, const std::string& name) = 0;

    // The index of the first rank layout whose rank order is mainorder; 0
    // when no layout has it.
    virtual int mainRanking() const = 0;
    // The first stored criterion of rank order `order`; none when the order
    // has none or does not exist. A view without rank orders (this default)
    // answers none.
    virtual std::optional<rankcrit::RankingCriterion> firstCriterion(int order) const;
    // The number of rank orders; a view without rank orders (this default)
    // has none.
    virtual int nrRankOrders() const;
    // The standings columns of the criteria of rank order `order`, one per
    // criterion in order, none for a criterion that has no column; empty for
    // an order that does not exist (this default: every order).
    virtual std::vector<std::optional<rcol::RankColumn>> rankOrderColumns(int order) const;

    // The player card (plLayout) that report rows lay participants out by.
    // This default is the card of one "Name" column.
    virtual const PlayerCardView& playerCard() const;

private:
    bool m_changed = false;
};
