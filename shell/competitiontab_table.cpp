// The Competition tab's binding table: every page, control and option in
// form order, one line per control.
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "shell/competitiontab.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>

// A namespace of its own: a unity build puts these short helper names beside
// other files' file-local ones.
namespace competitiontab_rows {
namespace {

    using O = CompOptions;
    using S = CompScores;
    using K = ControlKind;

    // A double although it caps whole numbers, because a row's limits are doubles whatever its
    // kind. It also serves as an argument to whole() and to both atMost() helpers.
    constexpr double kShort = 32767; // the upper limit of most whole-number edits
    // Used with either sign: a range of -kReal to kReal allows negative scores and corrections,
    // while rows such as TopValue pair it with a low of 1.
    constexpr double kReal = 999999; // ... of most real edits

    // A control's name in the table: the constant its code, window and tests
    // name it by; the row must have the constant's kind.
    using RowName = ControlName;

    // The common base of the helpers below; each of them reaches it and then fills in what its
    // kind needs (limits, decimals, list). It sets four members and leaves the others at TabRow's
    // defaults. The place on the form is not known here: page, sub-page and box are stamped later
    // by Pages::add(), and beside() sets the same-line flag. An empty field ({}) makes a row that
    // is bound to no option.
    TabRow row(RowName name, const char* label, K kind, TabField field)
    {
        // The kind is stated twice, by the constant and by the helper that is called, and the two
        // must agree. Turning a check box into a choice therefore means changing both the constant
        // and the row. A mismatch throws while the table is being built, so it surfaces at the
        // first use of the table, whichever control is asked for, and the message names the
        // control.
        if (name.kind != kind)
            throw std::logic_error(std::string("tab control ") + name.text + " is bound as another kind");
        TabRow r;
        r.name = name.text;
        r.label = label;
        r.kind = kind;
        r.field = field;
        return r;
    }

    // The type of the member pointer ties the helper to the option: only a std::string option fits
    // here, as only an int fits whole() and only a double fits number(). Binding an option to the
    // wrong sort of edit mostly fails to compile, before the kind check in row() is reached.
    TabRow text(RowName name, const char* label, std::string O::*f)
    {
        return row(name, label, K::Edit, f);
    }

    // For an int option with a limit on both sides. RatingLim, for example, runs from -32768 to
    // 32767, and rrRoundOffset from -128 to 127.
    TabRow whole(RowName name, const char* label, int O::*f, double low, double high)
    {
        TabRow r = row(name, label, K::WholeNumber, f);
        r.low = low;
        r.high = high;
        return r;
    }

    // For an int option with a ceiling and no floor: AggRankingLimit gets kNoLowerLimit as its low
    // and 255 as its high. An option for which zero or a negative number must be refused needs
    // whole() with an explicit low instead.
    TabRow atMost(RowName name, const char* label, int O::*f, double high)
    {
        return whole(name, label, f, kNoLowerLimit, high);
    }

    // The same for an int among the scores. It can't forward to whole(), which takes members of
    // CompOptions, so it fills in the limits itself; a change to how whole() sets limits has to be
    // repeated here. MaxNrAbs is the row that uses it.
    TabRow atMost(RowName name, const char* label, int S::*f, double high)
    {
        TabRow r = row(name, label, K::WholeNumber, f);
        r.low = kNoLowerLimit;
        r.high = high;
        return r;
    }

    // For a double option. The arguments after the field are the decimals, then the low and the
    // high: KFactor passes 2, 1, 999, which gives two decimals and a range of 1 to 999. Decimals
    // and limits are all plain numbers, so swapped arguments still compile. Doubles among the
    // scores go through score() or perc() instead.
    TabRow number(RowName name, const char* label, double O::*f, int decimals, double low, double high)
    {
        TabRow r = row(name, label, K::Number, f);
        r.decimals = decimals;
        r.low = low;
        r.high = high;
        return r;
    }

    TabRow check(RowName name, const char* label, bool O::*f)
    {
        return row(name, label, K::CheckBox, f);
    }

    // Overload for a flag kept with the scores; the member pointer given in the row selects it.
    // ForfScores is the row that needs it, the other check boxes being bound to CompOptions.
    TabRow check(RowName name, const char* label, bool S::*f)
    {
        return row(name, label, K::CheckBox, f);
    }

    // The row keeps the address of the list, not a copy. The list must therefore live as long as
    // the table, which is until the program ends: pass one of the TXT_ tables, never a temporary,
    // which this const reference would accept without complaint. Several rows may share one list,
    // as the four name formats share TXT_NAMEORDER.
    TabRow choice(RowName name, const char* label, TabField f, const std::vector<std::string>& items)
    {
        TabRow r = row(name, label, K::Choice, f);
        r.items = TabItems::Table;
        r.table = &items;
        return r;
    }
    TabRow choice(RowName name, const char* label, int O::*f, const std::vector<std::string>& items)
    {
        // The explicit TabField is what selects the overload above. Passing f as it is would match
        // this int overload again, and the function would call itself without end.
        return choice(name, label, TabField(f), items);
    }
    // For options of an enum type. When an option is inherited by CompOptions from a base,
    // &O::option has the type of a pointer to a member of that base, so both the enum and the
    // class are deduced. The requires clause admits CompOptions itself as well, since
    // std::is_base_of counts a class as its own base, and it keeps int options out, which go to
    // the overload above.
    template <class E, class Group>
    requires std::is_enum_v<E> && std::is_base_of_v<Group, O> TabRow choice(
        RowName name, const char* label, E Group::*f, const std::vector<std::string>& items)
    {
        // Turns the pointer to a base's member into a pointer to a member of CompOptions, the form
        // in which TabField is handed over. The conversion from base to derived is a standard one
        // and refers to the same option. An enum for which TabField has no such pointer doesn't
        // compile here, so a new enum option may need TabField extended first.
        return choice(name, label, TabField(static_cast<E O::*>(f)), items);
    }

    // For a choice whose entries aren't one of the fixed TXT_ tables. The row carries just the
    // name of the source, such as TabItems::Countries, and leaves the table pointer at its
    // default, so code that fills the choice has to look at items before it uses table. The field
    // may be empty, as it is for SwissAlgVsn.
    TabRow listed(RowName name, const char* label, TabField f, TabItems items)
    {
        TabRow r = row(name, label, K::Choice, f);
        r.items = items;
        return r;
    }

    TabRow date(RowName name, const char* label, DateTime O::*f)
    {
        return row(name, label, K::Date, f);
    }

    // The scores of the ranking's scoring table.
    TabRow score(RowName name, const char* label, double S::*f)
    {
        // Four decimals and a range open to both sides, so a score may be negative, down to
        // -999999. All rows made here share these limits; a score that needs others has to go
        // through a helper of its own, as number() takes no member of CompScores.
        TabRow r = row(name, label, K::Number, f);
        r.decimals = 4;
        r.low = -kReal;
        r.high = kReal;
        return r;
    }

    // A fraction of 0 to 1, shown as the setting showTruePerc says.
    TabRow perc(RowName name, const char* label, double S::*f)
    {
        // The upper limit is in the unit of the stored fraction, not in percent: 1 stands for the
        // whole and 0.75 for three quarters. Writing 100 here would let through a hundred times
        // too much. The lower limit isn't set and stays at TabRow's default.
        TabRow r = row(name, label, K::Percentage, f);
        r.high = 1;
        return r;
    }

    // A button shows no option, hence the empty field; its caption travels in the row's label.
    // What a press does is not part of the table.
    TabRow button(RowName name, const char* caption)
    {
        return row(name, caption, K::Button, {});
    }

    // A control on the line of the row before it.
    TabRow beside(TabRow r)
    {
        // The flag refers to whatever row comes just before in the table, not to a named one.
        // Moving or inserting a row can therefore put this control on another line. Flags in a row
        // add up: DrawPlusScore and DrawMinusScore both have it, so they share one line with
        // DrawScore.
        r.beside = true;
        return r;
    }

    // Stamps each row with the page and sub-page it is added under.
    class Pages
    {
    public:
        // Starts a page and adds its heading row. A page may hold controls directly, without a
        // sub-page: clearing the sub-page is what lets CompMemo land on Memotab itself. Without
        // it, that row would still carry BarcodeTab, the last sub-page of the page before.
        void page(const char* name, const char* caption)
        {
            // The names are set before entry() runs, because entry() goes through add(), which
            // stamps whatever is current. In the other order the heading would be filed under the
            // page before it.
            m_page = name;
            m_subPage = "";
            entry(caption);
        }
        // Starts a sub-page of the current page, so page() has to come first. For example,
        // page("PairingTab", "Pairing") and then subPage("SystTab", "Pairing system") add two
        // headings: "Pairing" with an empty sub-page, and "Pairing system" with SystTab.
        // PairingSystemSelect, added next, gets PairingTab and SystTab as well.
        void subPage(const char* name, const char* caption)
        {
            m_subPage = name;
            // A box doesn't reach past its sub-page: a caption still set here would put the
            // heading and all rows that follow into the old box.
            m_group = "";
            entry(caption);
        }
        // The rows added from here on sit in a box of that caption ("": none).
        void group(const char* caption)
        {
            m_group = caption;
        }
        // Appends the rows in the order given, which becomes their order in the table. Page,
        // sub-page and box are overwritten whatever the row held, so a row's place depends solely
        // on the calls made before this one. May be called several times for one sub-page, as the
        // options sub-page does around its box.
        void add(std::initializer_list<TabRow> rows)
        {
            // Taken by value on purpose: the elements of an initializer_list are const, so the
            // stamps have to go on a copy.
            for (TabRow r : rows) {
                r.page = m_page;
                r.subPage = m_subPage;
                r.group = m_group;
                m_rows.push_back(r);
            }
        }
        // Hands the collected rows over by moving them out. Call it once, as the last step;
        // afterwards this object can't be relied on to hold any rows.
        std::vector<TabRow> rows()
        {
            return std::move(m_rows);
        }

    private:
        // A heading is a row with a caption as its label and no name, kind or field of its own. It
        // goes through add() like a control, so it stands in the table just before the controls it
        // heads, and a sub-page without controls still appears there. Code that walks the table
        // must expect such nameless rows.
        void entry(const char* caption)
        {
            TabRow r;
            r.label = caption;
            add({ r });
        }

        // The current place. The empty start values matter: rows added before the first page()
        // belong to no page, which is how makeRows() files the tournament name above the pages.
        // The pointers are kept, not the characters, so the names and captions passed in must
        // outlive this object; string literals do.
        const char* m_page = "";
        const char* m_subPage = "";
        const char* m_group = "";
        std::vector<TabRow> m_rows;
    };

    // Each function from here to otherPages() appends one or more whole pages. They share nothing
    // but the Pages object and rely on what it last stamped, so each opens with page() before it
    // adds a row.
    void tournamentPage(Pages& p)
    {
        p.page("TournamentTab", "Tournament");
        p.subPage("TournamentGeneralTab", "General");
        p.add({
            // clang-format off
        text(TabControl::Organisation, "Organisation:", &O::organisation),
        text(TabControl::SpeedOfPlay, "Speed of play:", &O::speedofplay),
        listed(TabControl::CountrySelect, "Country:", &O::countrycode, TabItems::Countries),
        text(TabControl::City, "City:", &O::city),
        text(TabControl::Site, "Site:", &O::site),
        text(TabControl::OrganisationEMail, "Org e-mail:", &O::organisationEMail),
        text(TabControl::Id, "Tournament id:", &O::id),
        text(TabControl::ChiefArbiter, "Chief arbiter:", &O::chiefArbiter),
        text(TabControl::DeputyArbiter, "Deputy arbiter:", &O::deputyArbiter),
            // clang-format on
        });
        p.subPage("TournamentDatesTab", "Dates");
        // The end date stands before the start date. Table order is form order, so sorting these
        // rows by meaning would change the form.
        p.add({
            date(TabControl::EndDate, "End date:", &O::endDate),
            date(TabControl::StartDate, "Start date:", &O::startDate),
        });
        // A heading with no rows after it: the table knows the sub-page, but binds no control on
        // it. RankOrderTab, RankLayoutTab and PlayerListTab are entered in the same way.
        p.subPage("TournamentLogoTab", "Logo");
    }

    void pairingPage(Pages& p)
    {
        p.page("PairingTab", "Pairing");
        p.subPage("SystTab", "Pairing system");
        // Three choices over fixed lists and a flag. The lists have to match their options: each
        // TXT_ table gives the entries for the option named beside it, and exchanging two of them
        // would still compile.
        p.add({
            // clang-format off
        choice(TabControl::PairingSystemSelect, "Pairing system:", &O::pairingsyst, TXT_PAIRSYS),
        choice(TabControl::SwsVariant, "Swiss variant:", &O::swsvariant, TXT_SWISSALG),
        choice(TabControl::KzrVariant, "Ladder/Keizer variant:", &O::kzrvariant, TXT_RANKMETHOD),
        check(TabControl::FideMode, "FIDE mode", &O::fideMode),
            // clang-format on
        });
        p.subPage("PairingValuesTab", "Values");
        // The lower limits differ on purpose from row to row. The two "max same pairings" counts
        // and the two color limits start at 1, so zero can't be entered there; PosDifLimit goes
        // down to -1; the atMost() rows have no floor. The two choices set beside an edit have an
        // empty label, the edit's label speaking for both, in line with the enabling rules, where
        // that label follows the edit. The hint is a plain label, for which there is no helper, so
        // it calls row() directly with an empty field.
        p.add({
            // clang-format off
        whole(TabControl::MaxSamePairing, "Max same pairings:", &O::maxsamepairing, 1, kShort),
        whole(TabControl::MaxSamePairingPerPeriod, "Max same pairings per period:", &O::maxSamePairingPerPeriod, 1, kShort),
        atMost(TabControl::RoundsBetwSamePairing, "Rounds between same pairing:", &O::roundsBetwSamePairing, kShort),
        atMost(TabControl::playsBetwSamePairing, "Plays between same pairing:", &O::playsBetwSamePairing, kShort),
        atMost(TabControl::maxPosDif, "Max allowed difference:", &O::maxPosDif, kShort),
        beside(choice(TabControl::MaxPosDifType, "", &O::maxPosDifType, TXT_POSDIFTYPE)),
        whole(TabControl::MaxColDif, "Max allowed color difference:", &O::maxcoldif, 1, kShort),
        whole(TabControl::MaxSameColor, "Max consecutive games same color:", &O::maxsamecolor, 1, kShort),
        atMost(TabControl::NoBye, "Avoid pairing alloc bye for top:", &O::noBye, kShort),
        atMost(TabControl::DelayRounds, "Delay rounds:", &O::delayRounds, kShort),
        whole(TabControl::PosDifLimit, "Limit for difference:", &O::posDifLimit, -1, kShort),
        beside(choice(TabControl::PosDifLimitType, "", &O::posDifLimitType, TXT_POSDIFLIMIT)),
        row(TabControl::FideModeHint, "Why are these features disabled?", K::Label, {}),
            // clang-format on
        });
        p.subPage("ColorTab", "Colors");
        // The first three choices form one line, in the order AcolSelect, AcolPrefCol,
        // AColFirstCol. Their labels read on from each other ("...gets:", "....first table
        // gets:"), so a row inserted between them would break the sentence as well as the line.
        p.add({
            // clang-format off
        choice(TabControl::AcolSelect, "Color select if all criteria tie:", &O::acolselect, TXT_ACOLSELECT),
        beside(choice(TabControl::AcolPrefCol, "...gets:", &O::acolprefcol, TXT_ACOLPREFCOL)),
        beside(choice(TabControl::AColFirstCol, "....first table gets:", &O::acolfirstcol, TXT_ACOLFIRSTCOL)),
        choice(TabControl::MutualPrefSelect, "Replay color:", &O::mutualpref, TXT_MUTUALPREF),
        choice(TabControl::PreferredPlayer, "Preferred player:", &O::preferredPlayer, TXT_PREFPLAYER),
        check(TabControl::useColorPerc, "Color assignment on white perc.", &O::useColorPerc),
        check(TabControl::adjColorOnForfeit, "Adjust color on forfeit", &O::adjColorOnForfeit),
        check(TabControl::adjColorOnAdjourned, "Adjust color on adjourned", &O::adjColorOnAdjourned),
        check(TabControl::ignAbsRounds, "Ignore absent rounds in history check", &O::ignAbsRounds),
        check(TabControl::IgnoreMildColorPrefs, "Ignore mild color preferences", &O::ignoreMildColorPrefs),
        check(TabControl::PickOnStrength, "Pick color on stronger preference", &O::pickOnStrength),
        check(TabControl::StopWhenOutOfGames, "Stop when one player runs out of games", &O::stopWhenOutOfGames),
            // clang-format on
        });
        p.subPage("PairingOptionsTab", "Options");
        // Two of the check boxes continue the one before them: the option for resumed games sits
        // beside resumeAdjourned, and "also for mutual plays" beside PairOnPeriod. The latter's
        // label has no meaning without its neighbour, so each pair has to stay together and in
        // this order.
        p.add({
            // clang-format off
        choice(TabControl::ByeChoice, "Pairing alloc bye choice:", &O::byechoice, TXT_BYEALLOC),
        check(TabControl::allowBottomUp, "Allow bottom-up pairing", &O::allowBottomUp),
        check(TabControl::forfeitAsPlay, "Count forfeit as mutual play", &O::forfeitAsPlay),
        check(TabControl::AllowTeamMatesPairing, "Allow pairing of teammates", &O::allowTeamMatesPairing),
        check(TabControl::sortPairing, "Sort pairing according to ranking", &O::sortPairing),
        check(TabControl::resumeAdjourned, "Resume adjourned games", &O::resumeAdjourned),
        beside(check(TabControl::autoAdjustToFinished, "Set resumed games to finished", &O::autoAdjustToFinished)),
        check(TabControl::PairOnPeriod, "Compute paring on period ranking", &O::pairOnPeriod),
        beside(check(TabControl::PairOnPeriodMutual, "also for mutual plays", &O::pairOnPeriodMutual)),
            // clang-format on
        });
        // Opens a box on the same sub-page. The five labels that follow complete its caption, as
        // in "Pairing alloc bye also after" and "forfeit wins", and would be unclear outside it.
        p.group("Pairing alloc bye also after");
        p.add({
            check(TabControl::ByeForfeitWins, "forfeit wins", &O::byeForfeitWins),
            check(TabControl::ByeForfeitDraws, "forfeit draws", &O::byeForfeitDraws),
            check(TabControl::ByeForfeitLosses, "forfeit losses", &O::byeForfeitLosses),
            check(TabControl::ByeScoringAbsences, "scoring absences", &O::byeScoringAbsences),
            check(TabControl::ByeNotScoringAbsences, "not scoring absences", &O::byeNotScoringAbsences),
        });
        // Closes the box while staying on the sub-page. Without this call the three options below
        // would be stamped with the bye caption too, since add() uses the last caption until it is
        // changed.
        p.group("");
        p.add({
            check(TabControl::ForbidFuturePairings, "Forbid future pairings", &O::forbidFuturePairings),
            check(TabControl::FixedOnTop, "Keep fixed games on top", &O::fixedOnTop),
            check(TabControl::AssignVenues, "Assign venues", &O::assignVenues),
        });
        p.subPage("SwissTab", "Swiss");
        // The names of control and option needn't agree: UseEstimations is bound to easyDeduct.
        // The member pointer alone makes the tie, so follow it rather than the names when looking
        // for the option behind a control. SwissAlgVsn has an empty field: the table supplies its
        // label and the source of its list, but no option to load from or store to.
        p.add({
            // clang-format off
        check(TabControl::IgnoreFloats, "Ignore floats", &O::ignoreFloats),
        check(TabControl::MinorScrSGSrt, "Sort scoregroup on minor score", &O::MinorScrSGSrt),
        check(TabControl::IgnoreColorPrefs, "Ignore not absolute color preferences", &O::ignoreColorPrefs),
        check(TabControl::AllowBackTracking, "Allow backtracking", &O::allowBackTracking),
        check(TabControl::UseEstimations, "Use estimations", &O::easyDeduct),
        check(TabControl::DecreasePBeforeMerge, "Decrease \"P\" before score group merge", &O::decreasePBeforeMerge),
        check(TabControl::PairSGTopDown, "Pair top-down in first round", &O::pairSGTopDown),
        check(TabControl::PairLeftOversHomo, "Pair remaining players homogenious", &O::pairLeftOversHomo),
        check(TabControl::AlwaysHetero, "Always pair hetero as such", &O::alwaysHetero),
        check(TabControl::AllowSGLoss, "Allow additional floaters", &O::allowSGLoss),
        check(TabControl::AllowRefloating, "Allow refloating", &O::allowReFloating),
        check(TabControl::useDubovFloaters, "Dubov floaters", &O::useDubovFloaters),
        listed(TabControl::SwissAlgVsn, "Swiss algorithm version:", {}, TabItems::SwissEngines),
        check(TabControl::AllowUnpairableBacktrack, "Allow backtrack for unpairable", &O::allowUnpairableBacktrack),
        check(TabControl::WeightedMatching, "Weighted matching", &O::weightedMatching),
        check(TabControl::TreatAllAbsAsDownfloat, "Consider all absences downfloat", &O::treatAllAbsAsDownfloat),
        button(TabControl::MoreSwissOptionsBtn, "More options"),
            // clang-format on
        });
        p.subPage("KeizerTab", "Ladder/Keizer");
        // The two corrections take two decimals and either sign. The two moyenne factors are whole
        // numbers that stop at 1000 instead of the usual upper limit, so they call whole() with
        // their own bounds.
        p.add({
            // clang-format off
        number(TabControl::OvdScoreCorr, "Score correction:", &O::ovdScoreCorr, 2, -kReal, kReal),
        number(TabControl::OvdGameCorr, "Game correction:", &O::ovdGameCorr, 2, -kReal, kReal),
        atMost(TabControl::AalsmeerRounds, "Aalsmeer rounds:", &O::aalsmeerRounds, kShort),
        check(TabControl::StrictKeizer, "Strict order of pairing", &O::strictKeizer),
        check(TabControl::AalsmeerOnPeriods, "Aalsmeer on periods", &O::aalsmeerOnPeriods),
        atMost(TabControl::AalsmeerOffset, "Aalsmeer offset:", &O::aalsmeerOffset, kShort),
        atMost(TabControl::KzrLimit, "Limit:", &O::kzrLimit, kShort),
        whole(TabControl::MoyenneOwnFact, "Moyenne own fact:", &O::moyenneOwnFact, -32768, 1000),
        whole(TabControl::MoyenneOppFact, "Moyenne opp fact:", &O::moyenneOppFact, -32768, 1000),
        check(TabControl::moyenneDivision, "Moyenne as percentage", &O::moyenneDivision),
        choice(TabControl::KzrAlgorithm, "Algorithm:", &O::kzrAlgorithm, TXT_KZRALG),
        check(TabControl::KzrClassicRecurse, "Classic recursion", &O::kzrClassicRecurse),
            // clang-format on
        });
        p.subPage("AmalfiTab", "Amalfi");
        p.add({
            check(TabControl::AmalfiForceColorRules, "Always apply color rules", &O::amalfiForceColorRules),
            check(TabControl::AmalfiUsePairingOrder, "Use pairing order", &O::amalfiUsePairingOrder),
        });
        p.subPage("RoundRobinTab", "Round Robin");
        // The round offset may be negative: its range is -128 to 127, far narrower than that of
        // the other whole numbers on this page.
        p.add({
            // clang-format off
        choice(TabControl::RRMethod, "Pairing method:", &O::rrmethod, TXT_RRTABLE),
        check(TabControl::revEvenSeriesOrder, "Reverse round order in equalising series", &O::revEvenSeriesOrder),
        check(TabControl::rrReverseColors, "Reverse player colors", &O::rrReverseColors),
        check(TabControl::rrReverseRounds, "Reverse round order", &O::rrReverseRounds),
        whole(TabControl::rrRoundOffset, "Round offset:", &O::rrRoundOffset, -128, 127),
            // clang-format on
        });
        p.subPage("AmsterdamsTab", "Amsterdams");
        // Here too some options go by other names than their controls: AmstAllowSGUndo is bound to
        // recurseAmst, and ClassicAmsterdams to classicAmst.
        p.add({
            // clang-format off
        atMost(TabControl::AmstAvoidRounds, "Avoid rounds:", &O::AmstAvoidRounds, kShort),
        check(TabControl::ClassicAmsterdams, "Classic Amsterdams pairing", &O::classicAmst),
        check(TabControl::AvoidBeforeReset, "Avoid before reset round", &O::avoidBeforeReset),
        check(TabControl::AmstAllowSGUndo, "Allow score group undo", &O::recurseAmst),
        check(TabControl::RelaxedAmstChecking, "Relaxed absence checking", &O::relaxedAmstChecking),
        check(TabControl::CorrectAmstAbsScores, "Correct absence scores", &O::correctAmstAbsScores),
            // clang-format on
        });
        p.subPage("KnockOutTab", "Knock Out");
        // SeededCount is the one number here and accepts negative input down to -32768; the
        // remaining rows are plain flags.
        p.add({
            whole(TabControl::SeededCount, "Seeded players:", &O::SeededCount, -32768, kShort),
            check(TabControl::KOTableMode, "Table mode", &O::koTableMode),
            check(TabControl::KOByeStrongest, "Bye strongest", &O::KOByeStrongest),
            check(TabControl::KOByeTowardsPOT, "Bye towards power of 2", &O::KOByeTowardsPOT),
            check(TabControl::KOBalanceColors, "Balance colors", &O::KOBalanceColors),
        });
    }

    void scorePage(Pages& p)
    {
        p.page("ScoreTab", "Score");
        p.subPage("CalculationTab", "Calculation");
        // The last row is a button without an option, so anything that loads or stores the options
        // by field has to pass over it, as over the other buttons in the table.
        p.add({
            // clang-format off
        choice(TabControl::ScoreFormula, "Score formula:", &O::ScoreFormula, TXT_KEIZERFORMULA),
        choice(TabControl::PercFormula, "Percentage formula:", &O::percFormula, TXT_PERCFORMULA),
        check(TabControl::AddInitialValue, "Add initial value to total score", &O::addInitialValue),
        check(TabControl::bhlzAgainstOpp, "Bhlz always against opp", &O::bhlzAgainstOpp),
        check(TabControl::AllRoundsConfirmed, "All rounds confirmed", &O::allRoundsConfirmed),
        check(TabControl::UseOvdPerc, "Use Ovrando percentage for percentages", &O::useOvdPerc),
        check(TabControl::BhlzForRobinAbs, "Bhlz for round robin absences", &O::bhlzForRobinAbs),
        choice(TabControl::BhlzMethod, "Buchholz method:", &O::bhlzmethod, TXT_BHLZMETHOD),
        check(TabControl::BareBhlz, "Buchholz on score settings", &O::bareBhlz),
        check(TabControl::ForfBhlz, "Use forfeit scores", &O::forfBhlz),
        button(TabControl::ExtOpponentsBtn, "Ext oppon."),
            // clang-format on
        });
        p.subPage("MinorScoreTab", "Minor scores");
        // All the options here live in CompOptions, although the page is about scores. BoardsBtn
        // has no field; the scores its caption speaks of are not bound by this row.
        p.add({
            // clang-format off
        check(TabControl::UseMinorScores, "Use minor scores (boards, goals)", &O::useminor),
        check(TabControl::minorForBhlz, "Minor for Bhlz calculation", &O::minorForBhlz),
        check(TabControl::useIndividuals, "Use individuals and boards", &O::useIndividuals),
        check(TabControl::useAbsIndividuals, "Use absence boards", &O::useAbsIndividuals),
        check(TabControl::useAbsMinor, "Use minor scores for absences", &O::useAbsMinor),
        check(TabControl::useBoardsMinor, "Use minor scores for boards", &O::useBoardsMinor),
        check(TabControl::assignIndividuals, "Assign default individuals", &O::assignIndividuals),
        check(TabControl::CreateBoards, "Create boards", &O::createBoards),
        choice(TabControl::BoardColor, "Board colors:", &O::boardColor, TXT_BOARDCOLOR),
        check(TabControl::AutoMinor, "Automatically set result", &O::autominor),
        choice(TabControl::ResultDisplay, "Result display:", &O::resultDisplay, TXT_RESULTDISPLAY),
        check(TabControl::UseAlt, "Use alternative scores", &O::useAlt),
        button(TabControl::BoardsBtn, "Board scores"),
            // clang-format on
        });
        p.subPage("ValuationTab", "Player valuation");
        // Label text is not a key: "at:" occurs twice, once beside the top value and once beside
        // the bottom value, and only the control name tells the two apart. The limits aren't
        // symmetrical either: TopValue starts at 1, while BottomValue has no floor. ValueStepEvery
        // is an int with a low of 1, set beside a step of four decimals that may be negative.
        p.add({
            // clang-format off
        choice(TabControl::ValMethod, "Valuation method:", &O::valMethod, TXT_VALMETHOD),
        choice(TabControl::ValueCalc, "Assign value on:", &O::valueCalculation, TXT_VALUECALC),
        choice(TabControl::ValueInit, "Initialize value on:", &O::valueInitialization, TXT_VALUEINIT),
        choice(TabControl::RecalcMethod, "Recalculation:", &O::recalcMethod, TXT_RECALC),
        check(TabControl::CorrectValuesForHist, "Adjust values for history", &O::correctValuesForHist),
        number(TabControl::TopValue, "Top value:", &O::topvalue, 4, 1, kReal),
        beside(number(TabControl::TopRefValue, "at:", &O::topRefValue, 1, -kReal, kReal)),
        number(TabControl::BottomValue, "Bottom value:", &O::bottomvalue, 4, kNoLowerLimit, kReal),
        beside(number(TabControl::BottomRefValue, "at:", &O::bottomRefValue, 1, -kReal, kReal)),
        number(TabControl::ValueStep, "Value step:", &O::valueStep, 4, -kReal, kReal),
        beside(whole(TabControl::ValueStepEvery, "every:", &O::valueStepEvery, 1, kShort)),
        number(TabControl::MultiplyValuesWith, "Multiply with:", &O::multiplyValueFct, 4, -kReal, kReal),
        button(TabControl::ValuesBtn, "Values"),
            // clang-format on
        });
        p.subPage("GameParTab", "Games");
        // The scores are bound to CompScores, but PresenceMult, on the same line as PresenceScore,
        // is an option of CompOptions. Code that loads or stores a line must therefore take the
        // structure from each row's own field, not from its neighbour. ForfScores is a flag kept
        // with the scores and uses the second check() overload.
        p.add({
            // clang-format off
        score(TabControl::WinScore, "Score for win:", &S::winscore),
        score(TabControl::DrawScore, "Score for draw:", &S::drawscore),
        beside(score(TabControl::DrawPlusScore, "Draw +:", &S::drawPlusScore)),
        beside(score(TabControl::DrawMinusScore, "Draw -:", &S::drawMinusScore)),
        score(TabControl::LossScore, "Score for loss:", &S::lossscore),
        score(TabControl::AdjScore, "Score for adjourned:", &S::adjournedscore),
        score(TabControl::PresenceScore, "Score for presence:", &S::presenceScore),
        beside(choice(TabControl::PresenceMult, "×", &O::presenceMult, TXT_PRESENCEMULT)),
        score(TabControl::ForfWinScore, "Score for forfeit win:", &S::forfwinscore),
        score(TabControl::ForfDrawScore, "Score for forfeit draw:", &S::forfdrawscore),
        score(TabControl::ForfLossScore, "Score for forfeit loss:", &S::forflossscore),
        check(TabControl::ForfScores, "Adjust forfeit scores", &S::forfscores),
            // clang-format on
        });
        p.subPage("AbsenceParTab", "Absences");
        // Lines of three: a score of either sign, then its two bounds as fractions of 0 to 1. The
        // order score, least, most has to hold, because "Min%:" and "Max%:" don't say which
        // absence they belong to; their place on the line does. AMsgAdj has no bounds. The last
        // line limits the number of absences and mixes the structures: the count and the
        // percentage come from CompScores, the per-period flag from CompOptions.
        p.add({
            // clang-format off
        // Each score with the least and the most of it that counts, on its line.
        score(TabControl::AClubScore, "Absence for club:", &S::aclubscore),
        beside(perc(TabControl::AClubMin, "Min%:", &S::aclubmin)),
        beside(perc(TabControl::AclubMax, "Max%:", &S::aclubmax)),
        score(TabControl::AClubOtherScore, "Abs for club other day:", &S::aclubotherscore),
        beside(perc(TabControl::AClubOtherMin, "Min%:", &S::aclubothermin)),
        beside(perc(TabControl::AClubOtherMax, "Max%:", &S::aclubothermax)),
        score(TabControl::AMsgScore, "Absence with message:", &S::amsgscore),
        beside(perc(TabControl::AMsgMin, "Min%:", &S::amsgmin)),
        beside(perc(TabControl::AMsgMax, "Max%:", &S::amsgmax)),
        score(TabControl::ANoMsgScore, "Absence without msg:", &S::anomsgscore),
        beside(perc(TabControl::ANoMsgMin, "Min%:", &S::anomsgmin)),
        beside(perc(TabControl::ANoMsgMax, "Max%:", &S::anomsgmax)),
        score(TabControl::AMsg2Score, "Other absence with msg:", &S::amsg2score),
        beside(perc(TabControl::AMsg2Min, "Min%:", &S::amsg2min)),
        beside(perc(TabControl::AMsg2Max, "Max%:", &S::amsg2max)),
        score(TabControl::ByeScore, "Pairing allocated bye:", &S::byescore),
        beside(perc(TabControl::ByeMin, "Min%:", &S::byemin)),
        beside(perc(TabControl::ByeMax, "Max%:", &S::byemax)),
        score(TabControl::AMsgAdj, "Abs with msg adjustment:", &S::amsgadj),
        atMost(TabControl::MaxNrAbs, "Max allowed:", &S::maxnrabs, kShort),
        beside(perc(TabControl::MaxPercAbs, "Max%:", &S::maxpercabs)),
        beside(check(TabControl::AbsPerPeriod, "Max per period", &O::absPerPeriod)),
            // clang-format on
        });
        p.subPage("AbsencePar2Tab", "More absences");
        // The five extra absences follow the same pattern of three to a line. DefaultAbsence takes
        // its entries from a named source and not from a TXT_ table, so its row has no table
        // pointer to read.
        p.add({
            // clang-format off
        score(TabControl::Other1score, "Other 1:", &S::other1score),
        beside(perc(TabControl::Other1Min, "Min%:", &S::other1min)),
        beside(perc(TabControl::Other1Max, "Max%:", &S::other1max)),
        score(TabControl::Other2Score, "Other 2:", &S::other2score),
        beside(perc(TabControl::Other2Min, "Min%:", &S::other2min)),
        beside(perc(TabControl::Other2Max, "Max%:", &S::other2max)),
        score(TabControl::Other3score, "Other 3:", &S::other3score),
        beside(perc(TabControl::Other3Min, "Min%:", &S::other3min)),
        beside(perc(TabControl::Other3Max, "Max%:", &S::other3max)),
        score(TabControl::Other4Score, "Other 4:", &S::other4score),
        beside(perc(TabControl::Other4Min, "Min%:", &S::other4min)),
        beside(perc(TabControl::Other4Max, "Max%:", &S::other4max)),
        score(TabControl::Other5Score, "Other 5:", &S::other5Score),
        beside(perc(TabControl::Other5Min, "Min%:", &S::other5min)),
        beside(perc(TabControl::Other5Max, "Max%:", &S::other5max)),
        listed(TabControl::DefaultAbsence, "Default absence:", &O::defaultAbsence, TabItems::DefaultAbsences),
        button(TabControl::ChangeOtherNamesBtn, "Change names"),
            // clang-format on
        });
        p.subPage("RoundingTab", "Rounding");
        // Each flag has its number of decimals beside it. The range of -9 to 9 includes negative
        // numbers, so code that uses these options can't take them to be zero or more.
        p.add({
            check(TabControl::ScoreRounding, "Round scores", &O::scoreRounding),
            beside(whole(TabControl::ScoreRoundingDecimals, "Decimals:", &O::scoreRoundingDecimals, -9, 9)),
            check(TabControl::ValueRounding, "Round values", &O::valueRounding),
            beside(whole(TabControl::ValueRoundingDecimals, "Decimals:", &O::valueRoundingDecimals, -9, 9)),
        });
    }

    // Two pages in one function. The second page() call, for RatingTab, ends the ranking page:
    // from there on rows are stamped with the new page, so the ranking rows have to stay above it.
    void rankingAndRatingPages(Pages& p)
    {
        p.page("RankingCfgTab", "Ranking");
        p.subPage("RankOrderTab", "Order");
        p.subPage("RankLayoutTab", "Layout");
        p.subPage("MainOrderTab", "Main order");
        // Both orders draw their entries from the same source, RankOrders, but are stored in
        // separate options. The flag below them is a third option; the table itself does nothing
        // to keep the two orders equal when it is ticked.
        p.add({
            // clang-format off
        listed(TabControl::MainOrder, "Main order:", &O::mainorder, TabItems::RankOrders),
        listed(TabControl::PairingOrder, "Pairing order:", &O::pairingorder, TabItems::RankOrders),
        check(TabControl::MainOrderEqPairingOrder, "Main order equals pairing order", &O::mainOrderEqPairingOrder),
            // clang-format on
        });
        p.subPage("RankMiscTab", "Other");
        // 255 is the highest number accepted for the aggregate rankings, well below the usual
        // limit; there is no lower limit.
        p.add({
            atMost(TabControl::AggRankingLimit, "Max players for aggr. rankings:", &O::aggRankingLimit, 255),
            choice(TabControl::AggScoreType, "Score to use:", &O::aggScoreType, TXT_AGGSCORE),
        });

        p.page("RatingTab", "Rating");
        p.subPage("RtgRatingTab", "Rating settings");
        // The numbers use three helpers: K factor with two decimals between 1 and 999, the
        // tolerance with an upper limit alone, and the difference limit with both. "Rating diff
        // limit" is one option; whether it also applies to the expectancy and to the TPR is kept
        // in two further flags, RtgDiffForExp and rtgDiffForTpr.
        p.add({
            // clang-format off
        choice(TabControl::RatingIteration, "Rating iteration:", &O::ratingIteration, TXT_RATINGITER),
        number(TabControl::KFactor, "K factor:", &O::kfactor, 2, 1, 999),
        atMost(TabControl::ratingChangeTol, "Iteration tolerance:", &O::ratingChangeTol, 32737),
        whole(TabControl::RatingLim, "Rating diff limit:", &O::ratinglim, -32768, kShort),
        check(TabControl::RtgDiffForExp, "Apply rating diff limit also for expectancy", &O::rtgDiffForExp),
        check(TabControl::InitRtgForOwnWe, "Init rating for We calculation", &O::initRtgForOwnWe),
        choice(TabControl::RatingFormula, "Rating formula:", &O::ratingFormula, TXT_RATINGFORMULA),
        choice(TabControl::AggExpRatFormula, "Aggreg. Exp. ratings:", &O::aggExpRatFormula, TXT_AGGEXP),
        check(TabControl::AdjRtgToTPR, "Adjust rating to TPR", &O::adjRtgToTPR),
        check(TabControl::KFactPerPl, "Allow K-factor per player", &O::kfactperpl),
        check(TabControl::rtgDiffForTpr, "Apply rating diff limit also for TPR", &O::rtgDiffForTpr),
        choice(TabControl::StartRating, "Start rating:", &O::startrating, TXT_STARTRATING),
        check(TabControl::AllowOtherRating, "Use other rating if rating is 0.", &O::allowOtherRating),
        button(TabControl::KFactBtn, "K-Fact. rules"),
            // clang-format on
        });
        p.subPage("RtgTPRTab", "TPR Settings");
        // AggExpTPRFormula offers the same list, TXT_AGGEXP, as AggExpRatFormula on the rating
        // settings. Changing an entry of that list changes both choices, though each keeps its own
        // option.
        p.add({
            // clang-format off
        choice(TabControl::TPRFormula, "TPR formula:", &O::tprFormula, TXT_TPRFORMULA),
        choice(TabControl::tprWePars, "TPR expectation (We):", &O::tprWePars, TXT_TPRWEPARS),
        choice(TabControl::AggExpTPRFormula, "Aggreg. Exp. TPR:", &O::aggExpTPRFormula, TXT_AGGEXP),
        check(TabControl::zeroTPRStart, "Zero TPR if no rated games", &O::zeroTPRStart),
        check(TabControl::AdjAvgTPR, "Adjust average of TPR to average of rating", &O::adjAvgTPR),
        whole(TabControl::TPRLimit, "TPR limit:", &O::tprlimit, -32768, kShort),
        atMost(TabControl::TPRChangeTol, "Iteration tolerance:", &O::tprChangeTol, 32737),
        button(TabControl::AdvancedTPRBtn, "Advanced"),
            // clang-format on
        });
        p.subPage("RtgExpectationTab", "Expectation");
        // All four numbers have a low of 1, so zero and negative input fall outside the range for
        // each of them. They differ in decimals: two for the expectancy factor, four for the
        // others.
        p.add({
            // clang-format off
        number(TabControl::ExpectancyFactor, "Expectancy Factor:", &O::expectancyFactor, 2, 1, kReal),
        number(TabControl::ExpectancyBase, "Expectancy Base:", &O::expectancyBase, 4, 1, kReal),
        number(TabControl::Sigma, "Sigma:", &O::sigma, 4, 1, kReal),
        choice(TabControl::ExpectancyFormula, "Expectancy formula:", &O::expectancyFormula, TXT_EXPECTANCY),
        number(TabControl::SonasExpFact, "Sonas expectation factor:", &O::sonasExpFact, 4, 1, kReal),
            // clang-format on
        });
        p.subPage("RtgReportTab", "Reporting");
        p.add({
            check(TabControl::ReportAllGames, "Report all games", &O::reportAllGames),
            check(TabControl::ReportForfeits, "Report forfeit games", &O::reportForfeits),
        });
    }

    // The largest page by sub-pages. Its rows deal with presentation, yet they are bound to
    // options of the competition like those of the other pages, not to settings of the program.
    void displayPage(Pages& p)
    {
        p.page("DisplayTab", "Display");
        p.subPage("FormatRepTab", "Format");
        // Seven lines of two: the digits of a quantity and, beside them, its decimals, all with
        // the range -128 to 31. The limits are checked per row, so nothing here keeps the decimals
        // below the digits: 2 digits with 5 decimals is within both ranges. A new quantity needs
        // both rows, the digits first.
        p.add({
            // clang-format off
        whole(TabControl::MinorDigits, "Minor digits:", &O::minorDigits, -128, 31),
        beside(whole(TabControl::MinorDecimals, "Minor decimals:", &O::minorDecimals, -128, 31)),
        whole(TabControl::ScoreDigits, "Score digits:", &O::scoreDigits, -128, 31),
        beside(whole(TabControl::ScoreDecimals, "Score decimals:", &O::scoreDecimals, -128, 31)),
        whole(TabControl::BoardMinorDigits, "Board minor digits:", &O::boardMinorDigits, -128, 31),
        beside(whole(TabControl::BoardMinorDecimals, "Board minor decimals:", &O::boardMinorDecimals, -128, 31)),
        whole(TabControl::BoardScoreDigits, "Board score digits:", &O::boardScoreDigits, -128, 31),
        beside(whole(TabControl::BoardScoreDecimals, "Board score decimals:", &O::boardScoreDecimals, -128, 31)),
        whole(TabControl::SBrgrDigits, "Sonneborn Berger digits:", &O::sbrgrDigits, -128, 31),
        beside(whole(TabControl::SBrgrDecimals, "Sonneborn Berger decimals:", &O::sbrgrDecimals, -128, 31)),
        whole(TabControl::BhlzDigits, "Buchholz digits:", &O::bhlzDigits, -128, 31),
        beside(whole(TabControl::BhlzDecimals, "Buchholz decimals:", &O::bhlzDecimals, -128, 31)),
        whole(TabControl::ValueDigits, "Value digits:", &O::valueDigits, -128, 31),
        beside(whole(TabControl::ValueDecimals, "Value decimals:", &O::valueDecimals, -128, 31)),
            // clang-format on
        });
        // The player card's columns on this sub-page belong to the layout pages.
        p.subPage("PlayerDataTab", "Player data");
        // Four options over the one list TXT_NAMEORDER; the rows hold the same address. A new name
        // order added to that list is offered by all four choices at once.
        p.add({
            choice(TabControl::DisplayNF, "Display name format:", &O::displayNameFormat, TXT_NAMEORDER),
            choice(TabControl::SortNF, "Sort name format:", &O::sortNameFormat, TXT_NAMEORDER),
            choice(TabControl::NameInputOrder, "Input order:", &O::nameInputOrder, TXT_NAMEORDER),
            choice(TabControl::ImportFormat, "Import format:", &O::importNameFormat, TXT_NAMEORDER),
        });
        p.subPage("PlayerListTab", "Player list");
        p.subPage("AbsenceRepTab", "Absences");
        // Ten independent flags. "PAB" in the labels is the pairing allocated bye, which the
        // options themselves call Bye.
        p.add({
            // clang-format off
        check(TabControl::RepByeAsGame, "Report PAB with games", &O::repByeAsGame),
        check(TabControl::repExtAsGame, "Report external with games", &O::repExtAsGame),
        check(TabControl::CountByeAsGame, "Count PAB as game", &O::countByeAsGame),
        check(TabControl::AllowAbsInGameRep, "Report absence in game report", &O::allowAbsInGameRep),
        check(TabControl::reportNomemAbs, "Report no-members", &O::reportNomemAbs),
        check(TabControl::reportNAAbs, "Show N/A absences", &O::reportNAAbs),
        check(TabControl::CountResAbsAsGame, "Count \"result absence\" as game", &O::countResAbsAsGame),
        check(TabControl::CountAClubAsGame, "Count Abs for Club as game", &O::countAClubAsGame),
        check(TabControl::CountOwnMoyenne, "Count PAB/abs for club for moyenne", &O::countOwnMoyenne),
        check(TabControl::RepAbsInColCh, "Report absent players in due color chart", &O::repAbsInColCh),
            // clang-format on
        });
        p.subPage("GamesRepTab", "Games");
        // The three game data choices share the list TXT_GD but each has its own option, so the
        // table doesn't stop the same entry from being picked twice. The representations are free
        // text without a limit on their length in the row.
        p.add({
            // clang-format off
        text(TabControl::ReprWin, "Representation of win:", &O::reprWin),
        text(TabControl::ReprDraw, "Representation of draw:", &O::reprDraw),
        text(TabControl::ReprLoss, "Representation of loss:", &O::reprLoss),
        text(TabControl::ReprForfeit, "Representation of forfeit:", &O::reprForfeit),
        choice(TabControl::GameData1, "Game data 1:", &O::gameData1, TXT_GD),
        choice(TabControl::GameData2, "Game data 2:", &O::gameData2, TXT_GD),
        text(TabControl::ReprForfeitWin, "Representation of forfeit win:", &O::reprForfeitWin),
        text(TabControl::ReprForfeitDraw, "Representation of forfeit draw:", &O::reprForfeitDraw),
        text(TabControl::ReprForfeitLoss, "Representation of forfeit loss:", &O::reprForfeitLoss),
        choice(TabControl::GameData3, "Game data 3:", &O::gameData3, TXT_GD),
        check(TabControl::CountAdjAsGame, "Count adjourned as game", &O::countAdjAsGame),
            // clang-format on
        });
        p.subPage("RankingRepTab", "Ranking");
        p.add({
            // clang-format off
        check(TabControl::ReportBtnsUseSelects, "Report buttons use period and category select", &O::ReportBtnsUseSelects),
        check(TabControl::RememberPerCatSelects, "Remember category/period select", &O::RememberPerCatSelects),
        check(TabControl::HideZeroDivs, "Hide divisions by zero", &O::hideZeroDivs),
            // clang-format on
        });
        p.subPage("FormsTab", "Forms");
        // Both flex fields of the pairing card offer the entries of TXT_PCFLEX and are stored
        // separately.
        p.add({
            check(TabControl::StackResultForms, "Stack result forms", &O::stackResultForms),
            choice(TabControl::PCFlexField1, "Pairing card flex field 1:", &O::pcflex1, TXT_PCFLEX),
            choice(TabControl::PCFlexField2, "Pairing card flex field 2:", &O::pcflex2, TXT_PCFLEX),
        });
        p.subPage("ReportTab", "Reports");
        // DisplayDateFormat gets its entries from a named source, while the other choices here
        // point to fixed tables. StyleSheet is bound as plain text, so the table places no
        // condition on what is typed.
        p.add({
            // clang-format off
        check(TabControl::includeMovesInPGN, "Include moves in PGN", &O::includeMovesInPGN),
        choice(TabControl::CrossTableSelect, "Crosstable contents:", &O::xtblcont, TXT_XTBLCONT),
        choice(TabControl::MatrixHeaderSelect, "Matrix header:", &O::matrixheader, TXT_MATRIXHEADER),
        check(TabControl::TruncateIfNess, "Truncate if necessary", &O::truncateIfNess),
        text(TabControl::StyleSheet, "Style sheet:", &O::stylesheet),
        check(TabControl::IncludeIdentifierInPGN, "Include identifier in PGN", &O::includeIdentifierInPGN),
        check(TabControl::AddResultsToBergerTables, "Add results to Berger tables", &O::addResultsToBergerTables),
        listed(TabControl::DisplayDateFormat, "Date format:", &O::displayDateFormat, TabItems::DateFormats),
        check(TabControl::AddMemoToReports, "Add memo", &O::addMemoToReports),
        choice(TabControl::FedType, "Federation codes:", &O::fedtype, TXT_CODEKIND),
            // clang-format on
        });
        p.subPage("DisplayMiscTab", "Misc");
        // The spelling of the constants is uneven (WebLink1, but Weblink2 and Weblink3), so copy a
        // name exactly when adding a rule or a lookup for one of them.
        p.add({
            // clang-format off
        check(TabControl::dateAsRoundName, "Date as round name", &O::dateAsRoundName),
        text(TabControl::WebLink1, "Web link 1:", &O::link1),
        text(TabControl::Weblink2, "Web link 2:", &O::link2),
        text(TabControl::Weblink3, "Web link 3:", &O::link3),
        check(TabControl::RoundNaming, "Assign default round name", &O::roundNaming),
        check(TabControl::displayYearOfBirth, "Display year of birth", &O::displayYearOfBirth),
            // clang-format on
        });
    }

    void otherPages(Pages& p)
    {
        p.page("OtherTab", "Other");
        p.subPage("GameViewerTab", "Game viewer");
        // The languages for display and for input come from two separate sources,
        // MoveDisplayLanguages and MoveInputLanguages. An entry's position in one list need not
        // mean the same in the other.
        p.add({
            // clang-format off
        listed(TabControl::MoveDisplayLanguage, "Move display:", &O::moveDisplayLanguage, TabItems::MoveDisplayLanguages),
        choice(TabControl::MoveDisplayType, "Display type:", &O::moveDisplayType, TXT_MOVEDISPLAY),
        listed(TabControl::MoveInputLanguage, "Move input:", &O::moveInputLanguage, TabItems::MoveInputLanguages),
            // clang-format on
        });
        p.subPage("BarcodeTab", "Barcodes");
        p.add({ listed(TabControl::BarcodeSelect, "Barcode symbology:", &O::barcodenr, TabItems::Barcodes) });

        p.page("Memotab", "Memo");
        // Added straight to the page, with no sub-page. The memo has neither label nor field, so
        // whatever fills it and stores it has to know the control by name; nothing in the row
        // leads to an option.
        p.add({ row(TabControl::CompMemo, "", K::RichEdit, {}) });
    }

    // Builds the whole table in one go. The calls run in form order, and that order is the table's
    // order; exchanging two of them moves whole pages. A std::logic_error from row() passes
    // through here to whoever asked for the table first.
    std::vector<TabRow> makeRows()
    {
        Pages p;
        // Must come before the first page function: as no page has been named yet, these two rows
        // get an empty page and thus stand outside the pages. Added later, they would end up on
        // the last sub-page opened.
        p.add({
            text(TabControl::CompName, "Tournament name:", &O::name),
            check(TabControl::showUnfinishedGamesOnly, "Show unfinished games only", &O::showUnfinishedGamesOnly),
        });
        tournamentPage(p);
        pairingPage(p);
        scorePage(p);
        rankingAndRatingPages(p);
        displayPage(p);
        otherPages(p);
        return p.rows();
    }

} // namespace
} // namespace competitiontab_rows

// The one way to the table. The reference stays good until the program ends, and the rows are
// const, so callers may keep pointers to them.
const std::vector<TabRow>& competitionTabRows()
{
    // Built at the first call and not at program start; the language makes this initialization run
    // once, even with several threads calling. If building throws, the table counts as not yet
    // built, and the next call tries again and throws again.
    static const std::vector<TabRow> rows = competitiontab_rows::makeRows();
    return rows;
}

// Looks a control up by its name, with upper and lower case counting. It walks the rows from the
// front, so if two rows had the same name the earlier one would be found. The result points into
// the shared table: don't delete it, and expect null for a name that isn't bound, such as that of
// a label.
const TabRow* findTabRow(const std::string& name)
{
    // Headings have no name, so an empty name could otherwise be taken for one of them. With this
    // test a row that is returned is a control and not a heading.
    if (name.empty())
        return nullptr;
    for (const TabRow& r : competitionTabRows())
        if (name == r.name)
            return &r;
    return nullptr;
}
