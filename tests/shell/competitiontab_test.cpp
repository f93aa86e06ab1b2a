// The Competition tab without its widgets: the binding table against the
// competition's options and file, every bound control shown and stored, the
// limits and the lists built for the choices. The change handlers are in
// competitiontabhandlers_test.cpp.

#include "competition/optionelements.h"
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "records/options_event.h"
#include "records/swissengines.h"
#include "tests/shell/competitiontabfixture.h"
#include "texts/localtexts.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace competitiontab_test {

// Whether the file's option rows hold this member of the options: then the
// competition file keeps what the control stores.
template <class T> bool inOptionRows(T CompOptions::*m)
{
    // The elements' fields are variants, so get_if gives null for an option of another type and
    // only a member of type T is compared. A row flagged as an older name or as skipped on reading
    // doesn't count: a member found through such rows alone is reported as not kept.
    for (const OptionElement& e : optionElements()) {
        const auto* f = std::get_if<T CompOptions::*>(&e.field);
        if (f && *f == m && !e.olderName && !e.skippedOnRead)
            return true;
    }
    return false;
}

// Tries the option types one by one, as inOptionRows needs the exact member type. A row bound to a
// ranking score or to nothing matches none of them and falls through to the last return, so
// buttons and labels pass too. An option of a new type would pass unchecked until it gets its own
// test here.
bool storedInFile(const TabRow& r)
{
    // The games page's box is written for other programs only: an opened
    // competition shows all games.
    if (r.name == std::string("showUnfinishedGamesOnly"))
        return true;
    if (const auto* m = std::get_if<std::string CompOptions::*>(&r.field))
        return inOptionRows(*m);
    if (const auto* m = std::get_if<int CompOptions::*>(&r.field))
        return inOptionRows(*m);
    if (const auto* m = std::get_if<bool CompOptions::*>(&r.field))
        return inOptionRows(*m);
    if (const auto* m = std::get_if<double CompOptions::*>(&r.field))
        return inOptionRows(*m);
    if (const auto* m = std::get_if<PairingSystem CompOptions::*>(&r.field))
        return inOptionRows(*m);
    if (const auto* m = std::get_if<SwissVariant CompOptions::*>(&r.field))
        return inOptionRows(*m);
    return true; // the ranking scores: element RankingScores holds all of them
}

// The number a choice's option holds (a scoped enumeration's as stored), and
// setting it.
template <class M> constexpr bool isNumberField = false;
// Matches only members of CompOptions that are an int or an enumeration. Text, bool and double
// options, and every member of CompScores, give false.
template <class T> constexpr bool isNumberField<T CompOptions::*> = std::is_same_v<T, int> || std::is_enum_v<T>;
int choiceNumber(const Competition& comp, const TabField& f)
{
    // The visitor must compile for every alternative of the field, so if constexpr drops the cast
    // where the member is no number. Such a field gives -99, which matches none of the values the
    // tests compare with, so a wrongly bound choice fails instead of passing.
    return std::visit(
        [&](auto m) {
            // The member pointer is taken by value for this test: with a reference parameter
            // decltype would name a const reference, isNumberField would be false for it, and
            // every choice would give -99.
            if constexpr (isNumberField<decltype(m)>)
                return int(comp.*m);
            else
                return -99;
        },
        f);
}
void setChoiceNumber(Competition& comp, const TabField& f, int n)
{
    std::visit(
        [&](auto m) {
            // comp.*m is an lvalue, so its decltype is a reference. Removing that leaves the plain
            // int or enumeration type that n is converted to. A field that is no number is left as
            // it was, without an error.
            if constexpr (isNumberField<decltype(m)>)
                comp.*m = std::remove_reference_t<decltype(comp.*m)>(n);
        },
        f);
}

TEST_F(CompetitionTabTest, TableShape)
{
    // The walk gathers three things for the checks after the loop: the control names seen so far,
    // the labels of the main pages in table order, and the sub pages that hold at least one
    // control.
    std::set<std::string> names;
    std::vector<std::string> pages;
    std::set<std::string> subPagesWithControls;
    for (const TabRow& r : competitionTabRows()) {
        if (r.isPageEntry()) {
            // A page entry with an empty subPage stands for a main page. Entries for sub pages are
            // passed over, so the list compared below holds the main pages only.
            if (*r.subPage == '\0')
                pages.push_back(r.label);
            continue;
        }
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second) << "a control name twice";
        EXPECT_EQ(form.controls.count(r.name), 1u);
        subPagesWithControls.insert(r.subPage);
        // The first alternative of the field variant means that the row is bound to no option. The
        // switch below says which kinds of control must be bound and which must not.
        const bool bound = r.field.index() != 0;
        switch (r.kind) {
        case ControlKind::Button:
        case ControlKind::Label:
            EXPECT_FALSE(bound);
            EXPECT_EQ(c(r.name).text, r.label);
            break;
        case ControlKind::WholeNumber:
        case ControlKind::Number:
            EXPECT_LT(r.low, r.high);
            EXPECT_TRUE(bound);
            break;
        case ControlKind::Choice:
            EXPECT_NE(r.items, TabItems::None);
            // A list taken from a table needs the pointer to it, and a list built in another way
            // must not have one. EveryBoundControlShowsAndStores follows this pointer without
            // testing it for null.
            EXPECT_EQ(r.items == TabItems::Table, r.table != nullptr);
            // The engine choice is the one choice without a field: which option it stores depends
            // on the Swiss variant of the moment, so no single member could be bound to it.
            EXPECT_EQ(bound, r.items != TabItems::SwissEngines);
            break;
        case ControlKind::RichEdit:
            EXPECT_FALSE(bound);
            break;
        // Edits, check boxes, dates and percentages come here. A new kind of control without an
        // option needs its own case, or this check fails for it.
        default:
            EXPECT_TRUE(bound);
        }
        EXPECT_TRUE(storedInFile(r)) << "the file does not keep this option";
    }
    EXPECT_EQ(pages,
        (std::vector<std::string> {
            "Tournament", "Pairing", "Score", "Ranking", "Rating", "Display", "Other", "Memo" }));
    // These sub pages must have no row for a control in the table. Adding one there makes this
    // check fail.
    for (const char* other : { "TournamentLogoTab", "RankOrderTab", "RankLayoutTab", "PlayerListTab" })
        EXPECT_EQ(subPagesWithControls.count(other), 0u) << other;
    EXPECT_EQ(competitionTabRows().back().name, std::string("CompMemo")); // the memo is stored last
    EXPECT_EQ(findTabRow("WinScore")->label, std::string("Score for win:"));
    EXPECT_EQ(findTabRow("nothing"), nullptr);
}

// The control that heads the line of each row: a row beside another sits
// on the line of the last row before it that is not beside one.
std::map<std::string, std::string> lineHeads()
{
    std::map<std::string, std::string> heads;
    std::string head;
    for (const TabRow& r : competitionTabRows()) {
        // A new page starts with no head, so its first control can't be put on the last line of
        // the page before.
        if (r.isPageEntry()) {
            head.clear();
            continue;
        }
        // A row marked beside that has no head yet starts a line itself. For MaxNrAbs followed by
        // MaxPercAbs, the first isn't beside and becomes the head; the second is, and keeps
        // MaxNrAbs as its head.
        if (!r.beside || head.empty())
            head = r.name;
        // A row that starts a line is mapped to its own name. The test below relies on this to
        // find labels that wrongly head a line.
        heads[r.name] = head;
    }
    return heads;
}

// A label that names no option by itself ("Min%:", "×", "at:", none at all)
// sits on the line of the control it belongs to, right of it.
TEST_F(CompetitionTabTest, LabelsThatContinueALineSitBesideTheirControl)
{
    const std::map<std::string, std::string> heads = lineHeads();
    const std::pair<const char*, const char*> lines[] = {
        { "AClubMin", "AClubScore" },
        { "AclubMax", "AClubScore" },
        { "AClubOtherMin", "AClubOtherScore" },
        { "AClubOtherMax", "AClubOtherScore" },
        { "AMsgMin", "AMsgScore" },
        { "AMsgMax", "AMsgScore" },
        { "AMsg2Min", "AMsg2Score" },
        { "AMsg2Max", "AMsg2Score" },
        { "ANoMsgMin", "ANoMsgScore" },
        { "ANoMsgMax", "ANoMsgScore" },
        { "MaxPercAbs", "MaxNrAbs" },
        { "ByeMin", "ByeScore" },
        { "ByeMax", "ByeScore" },
        { "Other1Min", "Other1score" },
        { "Other3Max", "Other3score" },
        { "Other5Min", "Other5Score" },
        { "Other5Max", "Other5Score" },
        { "PresenceMult", "PresenceScore" },
        { "DrawPlusScore", "DrawScore" },
        { "TopRefValue", "TopValue" },
        { "BottomRefValue", "BottomValue" },
        { "ValueStepEvery", "ValueStep" },
        { "MaxPosDifType", "maxPosDif" },
        { "PosDifLimitType", "PosDifLimit" },
        { "AcolPrefCol", "AcolSelect" },
        { "AColFirstCol", "AcolSelect" },
        { "ScoreRoundingDecimals", "ScoreRounding" },
        { "ValueRoundingDecimals", "ValueRounding" },
        { "PairOnPeriodMutual", "PairOnPeriod" },
    };
    // at() throws for a name that has no row, so a control renamed or removed in the table fails
    // the test instead of being passed over.
    for (const auto& [control, head] : lines)
        EXPECT_EQ(heads.at(control), head) << control;
    // The empty text stands for a control without a label. It continues a line just as "at:" does,
    // since by itself it tells the user nothing.
    const std::set<std::string> continuing = { "", "Min%:", "Max%:", "×",
        "at:", "every:", "Decimals:", "...gets:", "....first table gets:", "also for mutual plays" };
    for (const TabRow& r : competitionTabRows()) {
        // Rows without a page are left out, and so is the rich edit, which needs no label to be
        // understood. Every other control with one of these labels must have a head other than
        // itself.
        if (!r.isPageEntry() && *r.page != '\0' && r.kind != ControlKind::RichEdit && continuing.count(r.label)) {
            EXPECT_NE(heads.at(r.name), r.name) << r.name << " heads its line with the label \"" << r.label << '"';
        }
    }
}

// The names the tab's code uses are rows of the table, of the kind the code
// takes them for.
TEST_F(CompetitionTabTest, TheNamedControlsAreRowsOfTheirKind)
{
    using T = TabControl;
    const ControlName named[] = { T::CompName, T::PairingSystemSelect, T::FideMode, T::SwissAlgVsn, T::dateAsRoundName,
        T::DefaultAbsence, T::CountrySelect, T::FedType, T::MoveInputLanguage, T::showUnfinishedGamesOnly, T::WinScore,
        T::DrawScore, T::DrawPlusScore, T::DrawMinusScore, T::LossScore, T::AdjScore, T::ForfWinScore, T::ForfDrawScore,
        T::ForfLossScore, T::ByeScore, T::Other1score, T::Other2Score, T::Other3score, T::Other4Score, T::Other5Score,
        T::ReprWin, T::ReprDraw, T::ReprLoss, T::ReprForfeit, T::ReprForfeitWin, T::ReprForfeitDraw,
        T::ReprForfeitLoss };
    for (ControlName n : named) {
        SCOPED_TRACE(n.text);
        const TabRow* row = findTabRow(n.text);
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, n.kind);
    }
}

// Each bound control shows a value set in the competition, and stores a value
// typed into it, marking the competition changed.
TEST_F(CompetitionTabTest, EveryBoundControlShowsAndStores)
{
    comp.addRankOrder();
    const CountryList& countries = *theCountryList;
    const LanguageList& languages = *theLanguageList;
    // Items 5 and 3 are read below, so the lists must hold at least six and four entries.
    ASSERT_GT(countries.nrItems(), 5);
    ASSERT_GT(languages.nrItems(), 3);
    for (const TabRow& r : competitionTabRows()) {
        if (r.isPageEntry() || r.field.index() == 0)
            continue;
        SCOPED_TRACE(r.name);
        ControlState& s = c(r.name);
        CompScores& sc = comp.rankingScores;
        switch (r.kind) {
        case ControlKind::Edit: {
            auto m = std::get<std::string CompOptions::*>(r.field);
            // The text contains the control's own name, so a control that shows the option of
            // another one is found out.
            comp.*m = std::string("shown ") + r.name;
            form.comptoparams(comp);
            EXPECT_EQ(s.text, comp.*m);
            // The edit helper fills the tab, types, marks the competition saved and then stores.
            // Whatever changed() reports afterwards therefore comes from the store alone, not from
            // the value set directly above.
            edit("", [&] { s.text = "typed"; });
            EXPECT_EQ(comp.*m, "typed");
            EXPECT_TRUE(comp.changed());
            break;
        }
        case ControlKind::WholeNumber: {
            // The option may lie in the competition or in its ranking scores, and v points to it
            // in either place. The same pointer later reads what the tab stored. std::get throws
            // if the field is of neither type, which fails the test.
            int* v = std::holds_alternative<int CompOptions::*>(r.field)
                ? &(comp.*std::get<int CompOptions::*>(r.field))
                : &(sc.*std::get<int CompScores::*>(r.field));
            *v = 7;
            form.comptoparams(comp);
            EXPECT_EQ(s.text, "7");
            // The leading space is deliberate: the typed text must still be read as 8.
            edit("", [&] { s.text = " 8"; });
            EXPECT_EQ(*v, 8);
            EXPECT_TRUE(comp.changed());
            break;
        }
        case ControlKind::Number:
        case ControlKind::Percentage: {
            double* v = std::holds_alternative<double CompOptions::*>(r.field)
                ? &(comp.*std::get<double CompOptions::*>(r.field))
                : &(sc.*std::get<double CompScores::*>(r.field));
            // With true percentages shown, a percentage is held as a fraction and shown times 100:
            // 0.125 appears as 12.5, and a typed 13.25 is stored as 0.1325. A plain number goes
            // both ways unscaled, so both kinds can share the same texts.
            const bool perc = r.kind == ControlKind::Percentage;
            *v = perc ? 0.125 : 12.5;
            form.comptoparams(comp);
            EXPECT_EQ(s.text, "12.5");
            edit("", [&] { s.text = "13.25"; });
            EXPECT_DOUBLE_EQ(*v, perc ? 0.1325 : 13.25);
            EXPECT_TRUE(comp.changed());
            break;
        }
        case ControlKind::CheckBox: {
            bool* v = std::holds_alternative<bool CompOptions::*>(r.field)
                ? &(comp.*std::get<bool CompOptions::*>(r.field))
                : &(sc.*std::get<bool CompScores::*>(r.field));
            // Both values are tried, so a box that always shows or stores the same state can't
            // pass.
            for (bool b : { false, true }) {
                *v = b;
                form.comptoparams(comp);
                EXPECT_EQ(s.checked, b);
                edit("", [&] { s.checked = !b; });
                EXPECT_EQ(*v, !b);
                EXPECT_TRUE(comp.changed());
            }
            break;
        }
        case ControlKind::Date: {
            double& v = comp.*std::get<double CompOptions::*>(r.field);
            // The option and the control hold a date as the same kind of double, so the two can be
            // compared directly with no text in between.
            v = encodeDate(2023, 3, 4);
            form.comptoparams(comp);
            EXPECT_EQ(s.date, v);
            edit("", [&] { s.date = encodeDate(2023, 4, 5); });
            EXPECT_EQ(v, encodeDate(2023, 4, 5));
            EXPECT_TRUE(comp.changed());
            break;
        }
        case ControlKind::Choice: {
            if (r.items == TabItems::Countries) {
                // The list starts with an empty entry, so country 5 is shown at index 6. Choosing
                // entry 0 stores the empty code, which stands for no country.
                comp.countrycode = countries.item(5)->code;
                form.comptoparams(comp);
                EXPECT_EQ(s.index, 6);
                edit("", [&] { s.index = 3; }); // entry k after the empty one is country k-1
                EXPECT_EQ(comp.countrycode, countries.item(2)->code);
                EXPECT_TRUE(comp.changed());
                edit("", [&] { s.index = 0; });
                EXPECT_EQ(comp.countrycode, "");
                break;
            }
            if (std::holds_alternative<std::string CompOptions::*>(r.field)) { // the move languages
                std::string& code = comp.*std::get<std::string CompOptions::*>(r.field);
                code = languages.item(3)->code;
                form.comptoparams(comp);
                ASSERT_GE(s.index, 0);
                EXPECT_EQ(s.items[size_t(s.index)], languages.item(3)->name);
                // The position is looked up by name because a language list may leave out some
                // languages, and its positions then differ from those of the full list.
                // MoveLanguagesKeepAnUnknownCode shows such a case.
                edit("", [&] { s.index = itemPos(r.name, languages.item(1)->name); });
                EXPECT_EQ(code, languages.item(1)->code);
                EXPECT_TRUE(comp.changed());
                break;
            }
            // The absence list begins with "-", so reason 3 is shown at index 4 and index 2 stores
            // reason 1. The other choices hold the index itself: value 1 is shown at index 1, and
            // index 0 stores 0.
            const bool absence = r.items == TabItems::DefaultAbsences;
            setChoiceNumber(comp, r.field, absence ? 3 : 1);
            form.comptoparams(comp);
            EXPECT_EQ(s.index, absence ? 4 : 1);
            if (r.items == TabItems::Table) {
                EXPECT_EQ(s.items, *r.table);
            }
            edit("", [&] { s.index = absence ? 2 : 0; });
            EXPECT_EQ(choiceNumber(comp, r.field), absence ? 1 : 0);
            EXPECT_TRUE(comp.changed());
            break;
        }
        // A row that has an option but whose kind is not handled above fails here, so a new kind
        // of bound control can't go untested.
        default:
            ADD_FAILURE() << "a bound row of an unexpected kind";
        }
    }
}

// Filling the tab and storing it at once changes nothing, whatever the
// options hold.
TEST_F(CompetitionTabTest, FillThenStoreChangesNothing)
{
    generate::competition(comp, 6, 2);
    comp.Compmemo.addLine("First line");
    comp.Compmemo.addLine("  indented");
    // These fractions have no exact binary form, and a third has no finite decimal one either. If
    // the shown text were read back and stored blindly, the value could shift slightly and the
    // competition would count as changed.
    comp.rankingScores.aclubmin = 0.07;
    comp.rankingScores.amsgmax = 1.0 / 3;
    comp.topvalue = 0.1 + 0.2;
    comp.gameData1 = 12; // beyond its list, as a newer version may write
    comp.moveInputLanguage = "xx"; // a language this installation lacks
    comp.countrycode = theCountryList->item(7)->code;
    comp.defaultAbsence = 9;
    // The percentages have a different text under each setting, so both ways of showing them must
    // survive the round trip.
    for (bool truePerc : { true, false }) {
        settings.showTruePerc = truePerc;
        comp.markSaved();
        form.comptoparams(comp);
        // The engine is stored only when its own control is the sender. Naming it here brings that
        // store into the test together with all the others.
        form.updateCompSettings(comp, "SwissAlgVsn");
        EXPECT_FALSE(comp.changed()) << truePerc;
    }
    EXPECT_EQ(comp.gameData1, 12);
    EXPECT_EQ(comp.moveInputLanguage, "xx");
    EXPECT_EQ(comp.Compmemo.Lines, (std::vector<std::string> { "First line", "  indented" }));
}

TEST_F(CompetitionTabTest, OutOfRangeOrNoNumberIsNotStored)
{
    struct Case
    {
        const char* control;
        const char* text;
        // Decides whether a percentage runs to 100 or to 1. With true percentages 1.5 would be a
        // valid 1.5%, so the last case switches them off, which makes 1.5 too high.
        bool truePerc = true;
    };
    const Case cases[] = {
        { "MaxSamePairing", "0" },
        { "MaxSamePairing", "32768" },
        { "PosDifLimit", "-2" },
        { "rrRoundOffset", "128" },
        { "ScoreRoundingDecimals", "-10" },
        { "AggRankingLimit", "256" },
        { "MoyenneOwnFact", "1001" },
        { "RatingLim", "99999999999" },
        { "NoBye", "abc" },
        { "NoBye", "1.5" },
        { "KFactor", "0.5" },
        { "TopValue", "1000000" },
        { "WinScore", "-1000000" },
        { "WinScore", "1..5" },
        { "AClubMin", "101" },
        { "AClubMin", "-1" },
        { "AClubMin", "1.5", false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.control) + " " + k.text);
        settings.showTruePerc = k.truePerc;
        // The tab is filled under the setting of this case first, so that the text kept in "shown"
        // has the same form as the one compared after the refusal.
        form.comptoparams(comp);
        const std::string shown = c(k.control).text;
        c(k.control).text = k.text;
        comp.markSaved();
        form.updateCompSettings(comp, "");
        EXPECT_FALSE(comp.changed());
        // Filling again replaces the refused text by the option's value. If it equals the text
        // from before, neither the value nor its display was touched.
        form.comptoparams(comp);
        EXPECT_EQ(c(k.control).text, shown);
    }
    // Only "at most": no lower limit.
    edit("", [&] { c("NoBye").text = "-5000"; });
    EXPECT_EQ(comp.noBye, -5000);
    // BottomValue likewise takes a number far below zero, while TopValue above refused 1000000:
    // the upper limit holds without a lower one beside it.
    edit("", [&] { c("BottomValue").text = "-5000000"; });
    EXPECT_EQ(comp.bottomvalue, -5000000);
}

TEST_F(CompetitionTabTest, PercentagesFollowTheSetting)
{
    comp.rankingScores.byemin = 0.25;
    settings.showTruePerc = true;
    form.comptoparams(comp);
    EXPECT_EQ(c("ByeMin").text, "25");
    // The limits follow the setting along with the text: 0 to 100 for true percentages, 0 to 1 for
    // fractions.
    EXPECT_EQ(c("ByeMin").low, 0);
    EXPECT_EQ(c("ByeMin").high, 100);

    settings.showTruePerc = false;
    form.comptoparams(comp);
    EXPECT_EQ(c("ByeMin").text, "0.25");
    EXPECT_EQ(c("ByeMin").high, 1);
    // A changed percentage is a change to be saved.
    edit("", [&] { c("ByeMin").text = "0.5"; });
    // With the setting off the typed number is the stored one. Dividing by 100 here would give
    // 0.005.
    EXPECT_EQ(comp.rankingScores.byemin, 0.5);
    EXPECT_TRUE(comp.changed());
}

TEST_F(CompetitionTabTest, ChoiceWithoutSelectionKeepsItsValue)
{
    // Both numbers lie beyond their lists: the fixture supplies three barcode names, so number 5
    // has no entry. The controls then have index -1, which must never be stored as a value.
    comp.pcflex1 = 7;
    comp.barcodenr = 5;
    form.comptoparams(comp);
    EXPECT_EQ(c("PCFlexField1").index, -1);
    EXPECT_EQ(c("PCFlexField1").items, TXT_PCFLEX);
    EXPECT_EQ(c("BarcodeSelect").index, -1);
    EXPECT_EQ(c("MaxPosDifType").items, TXT_POSDIFTYPE);
    EXPECT_EQ(c("MaxPosDifType").items.back(), "Avg of rating/TPR position");
    comp.markSaved();
    // The flex field is named as the sender, as if the user had just changed it. Even so, a choice
    // with nothing selected keeps its option.
    form.updateCompSettings(comp, "PCFlexField1");
    EXPECT_EQ(comp.pcflex1, 7);
    EXPECT_EQ(comp.barcodenr, 5);
    EXPECT_FALSE(comp.changed());
}

TEST_F(CompetitionTabTest, MoveLanguagesKeepAnUnknownCode)
{
    LanguageList& languages = app->languages();
    // The flag takes this language out of the list for input and leaves it in the one for display.
    // The first list is therefore one entry shorter than the second.
    languages.item(2)->flags = "D"; // shown, never typed
    comp.moveInputLanguage = "zz";
    comp.moveDisplayLanguage = languages.item(2)->code;
    form.comptoparams(comp);
    EXPECT_EQ(c("MoveInputLanguage").index, -1);
    EXPECT_EQ(comp.moveInputLanguage, "zz");
    EXPECT_EQ(c("MoveInputLanguage").items.size(), size_t(languages.nrItems() - 1));
    EXPECT_EQ(c("MoveDisplayLanguage").items.size(), size_t(languages.nrItems()));
    EXPECT_EQ(c("MoveDisplayLanguage").items[size_t(c("MoveDisplayLanguage").index)], languages.item(2)->name);

    // A language the input list lacks shows nothing either.
    comp.moveInputLanguage = languages.item(2)->code;
    // The empty edit only fills and stores. The code is a known one, but the input list has no
    // entry for it, so it must be treated like the unknown code above: nothing selected, nothing
    // overwritten.
    edit("", [] {});
    EXPECT_EQ(c("MoveInputLanguage").index, -1);
    EXPECT_EQ(comp.moveInputLanguage, languages.item(2)->code);
    EXPECT_FALSE(comp.changed());
}

TEST_F(CompetitionTabTest, CountryOutsideTheListShowsTheEmptyEntry)
{
    comp.countrycode = "q9";
    form.comptoparams(comp);
    // An unknown country selects the empty entry, unlike an unknown move language, which selects
    // nothing. The list is one longer than the countries because of that entry.
    EXPECT_EQ(c("CountrySelect").index, 0);
    EXPECT_EQ(c("CountrySelect").items.front(), "");
    EXPECT_EQ(c("CountrySelect").items.size(), size_t(theCountryList->nrItems() + 1));
}

TEST_F(CompetitionTabTest, SwissEnginesByVariant)
{
    struct Case
    {
        SwissVariant variant;
        const std::vector<std::string>* names; // null: no engine list
    };
    const Case cases[] = {
        { SWISS_DUTCH, &TXT_ENGINE },
        { SWISS_BUCHHOLZ, &TXT_ENGINE_BHLZ },
        { SWISS_BURSTEIN, &TXT_ENGINE_BURST },
        { SWISS_DUBOV, nullptr },
        { SWISS_USCF, nullptr },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.variant));
        comp.swsvariant = k.variant;
        // The engines of value 1.
        comp.swissRtgAlg = DUTCH_JAVAFO1;
        comp.swissBhlzAlg = BUCHHOLZ_OVRANDO15;
        comp.swissBurstAlg = BURSTEIN_BBP;
        form.comptoparams(comp);
        ControlState& s = c("SwissAlgVsn");
        // For a variant without engines the list is empty and nothing is selected. Choosing an
        // index anyway, with the engine control as the sender, must leave the competition
        // unchanged.
        if (!k.names) {
            EXPECT_TRUE(s.items.empty());
            EXPECT_EQ(s.index, -1);
            edit("SwissAlgVsn", [&] { s.index = 0; });
            EXPECT_FALSE(comp.changed());
            continue;
        }
        EXPECT_EQ(s.items, *k.names);
        EXPECT_EQ(s.index, 1);
        // All three engine options hold value 1 at this point. The first edit selects 0 but stores
        // under an empty sender, so the option stays 1. The second fills the tab again, selects 0
        // anew and stores it under the control's own name.
        edit("", [&] { s.index = 0; }); // only its own change stores it
        EXPECT_EQ(engineOptionValue(comp, k.variant), 1);
        edit("SwissAlgVsn", [&] { s.index = 0; });
        EXPECT_EQ(engineOptionValue(comp, k.variant), 0);
        EXPECT_TRUE(comp.changed());
    }
}

// The scores of the "Other" absences are labelled with their names.
TEST_F(CompetitionTabTest, OtherAbsenceScoresAreLabelledWithTheirNames)
{
    // The label is the name followed by a colon, so "Exam" gives "Exam:" and an empty name leaves
    // the colon alone. The three names not set here show their defaults.
    comp.other2lbl = "Exam";
    comp.other5lbl = "";
    form.comptoparams(comp);
    const std::pair<const char*, const char*> labels[] = { { "Other1score", "Other 1:" }, { "Other2Score", "Exam:" },
        { "Other3score", "Other 3:" }, { "Other4Score", "Other 4:" }, { "Other5Score", ":" } };
    for (const auto& [name, label] : labels)
        EXPECT_EQ(c(name).label, label) << name;
}

TEST_F(CompetitionTabTest, DefaultAbsenceList)
{
    comp.defaultAbsence = -1;
    form.comptoparams(comp);
    // The list holds the 30 absence reasons and the "-" before them. count() tells the number of
    // reasons without that entry, and -1, no default, selects it.
    EXPECT_EQ(c("DefaultAbsence").items.size(), 31u);
    EXPECT_EQ(c("DefaultAbsence").index, 0);
    EXPECT_EQ(form.defaultAbsences.count(), 30);

    comp.fideMode = true;
    comp.defaultAbsence = 1;
    form.comptoparams(comp);
    EXPECT_EQ(c("DefaultAbsence").items,
        (std::vector<std::string> { "-", "Abs no msg", "Manual pairing bye", "Loss bye", "Draw bye", "Win bye" }));
    // FIDE mode shortens the list to five reasons, and reason 1 now stands at index 1. In the full
    // list it stands at index 2, so an index must be turned into a reason through the list at
    // hand, not by a fixed offset.
    EXPECT_EQ(c("DefaultAbsence").index, 1);
    edit("", [&] { c("DefaultAbsence").index = 0; });
    EXPECT_EQ(comp.defaultAbsence, -1);
}

TEST_F(CompetitionTabTest, DisplayDateFormatsThroughTheLettersOfTheLanguage)
{
    struct Case
    {
        // The letters for day, month and year, in that order. With "TMJ", a format of four year
        // letters, two for the month and two for the day becomes JJJJ-MM-TT. A letter that is
        // missing falls back to d, M or y: "dm" lacks only the year, an empty text lacks all
        // three.
        const char* dmy;
        std::vector<std::string> shown; // entries 1, 2, 10 and 17
    };
    const Case cases[] = {
        { "DMY", { "YYYY-MM-DD", "DD-MM-YYYY", "YYYY/M/D", "D.M.YYYY" } },
        { "TMJ", { "JJJJ-MM-TT", "TT-MM-JJJJ", "JJJJ/M/T", "T.M.JJJJ" } },
        { "dm", { "yyyy-mm-dd", "dd-mm-yyyy", "yyyy/m/d", "d.m.yyyy" } },
        { "", { "yyyy-MM-dd", "dd-MM-yyyy", "yyyy/M/d", "d.M.yyyy" } },
    };
    // The texts changed below are shared by the whole program and outlive the test. A destructor
    // puts them back even when the assertion on the number of items leaves the test early.
    struct Restore
    {
        ~Restore()
        {
            initLocalTexts();
            fillEnumNames();
        }
    } restore;
    for (const Case& k : cases) {
        localTexts().dmy = k.dmy;
        // This word has a y and an m in it, so replacing format letters in entry 0 would be seen
        // at once.
        TXT_DATEFORMAT[0] = "Systeem";
        form.comptoparams(comp);
        const std::vector<std::string>& items = c("DisplayDateFormat").items;
        ASSERT_EQ(items.size(), TXT_DATEFORMAT.size());
        EXPECT_EQ(items[0], "Systeem") << "entry 0 is shown as the table holds it";
        EXPECT_EQ((std::vector<std::string> { items[1], items[2], items[10], items[17] }), k.shown) << k.dmy;
    }
}

TEST_F(CompetitionTabTest, HooksAroundFillingAndStoring)
{
    // The hooks write to one list, so a single comparison checks that each ran once and in which
    // order.
    std::vector<std::string> calls;
    form.refreshCaption = [&] { calls.push_back("caption"); };
    form.updatePicture = [&] { calls.push_back("picture"); };
    form.refreshRoundSelect = [&] { calls.push_back("rounds"); };
    form.checkCountry = [&] { calls.push_back("country"); };
    form.comptoparams(comp);
    form.updateCompSettings(comp, "RoundNaming");
    form.updateCompSettings(comp, "dateAsRoundName");
    form.handleCountryChange(comp, "CountrySelect");
    EXPECT_EQ(calls, (std::vector<std::string> { "caption", "picture", "rounds", "country" }));
    // The four calls together enabled the components once; paramsToComp adds one more.
    EXPECT_EQ(enabled, 1);
    form.paramsToComp(comp, "");
    EXPECT_EQ(enabled, 2);
}

// A change made through the tab reaches the file and comes back, for each
// kind of control.
TEST_F(CompetitionTabTest, ChangesThroughTheTabSurviveTheFile)
{
    // With true percentages the 75 typed below means 0.75.
    settings.showTruePerc = true;
    form.comptoparams(comp);
    c("Organisation").text = "Chess club <Rook & Pawn>";
    c("MaxSamePairing").text = "3";
    c("TopValue").text = "123.4567";
    c("AMsgMax").text = "75";
    // Inverted instead of set to a fixed value, so this is a real change whatever the default is.
    c("AllowBackTracking").checked = !comp.allowBackTracking;
    c("ForfScores").checked = !comp.rankingScores.forfscores;
    c("ByeChoice").index = 4;
    c("StartDate").date = encodeDate(2024, 2, 29);
    c("CompMemo").items = { "Round 1 at 19:30", "", "Bring boards" };
    c("CountrySelect").index = 4;
    c("MoveDisplayLanguage").index = 2;
    c("DefaultAbsence").index = 6;
    // The variant has to be stored and the tab filled again before an engine is chosen, because
    // the engine list is built for the variant in the competition. The engine then needs a second
    // store under its own name.
    c("SwsVariant").index = int(SWISS_BURSTEIN);
    form.updateCompSettings(comp, "");
    form.comptoparams(comp);
    c("SwissAlgVsn").index = int(BURSTEIN_BBP);
    form.updateCompSettings(comp, "SwissAlgVsn");
    ASSERT_TRUE(comp.changed());

    const std::string fn = path("tab.ovd");
    ASSERT_TRUE(comp.writecomp(fn, SaveMode::Normal));
    Competition back;
    ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(back.organisation, "Chess club <Rook & Pawn>");
    EXPECT_EQ(back.maxsamepairing, 3);
    EXPECT_DOUBLE_EQ(back.topvalue, 123.4567);
    EXPECT_DOUBLE_EQ(back.rankingScores.amsgmax, 0.75);
    EXPECT_EQ(back.allowBackTracking, comp.allowBackTracking);
    EXPECT_EQ(back.rankingScores.forfscores, comp.rankingScores.forfscores);
    EXPECT_EQ(back.byechoice, 4);
    EXPECT_EQ(back.startDate, encodeDate(2024, 2, 29));
    EXPECT_EQ(back.Compmemo.Lines, (std::vector<std::string> { "Round 1 at 19:30", "", "Bring boards" }));
    // Index 4 is country 3 and absence index 6 is reason 5, because both lists begin with an entry
    // for none. The display languages have no such entry, so index 2 is language 2.
    EXPECT_EQ(back.countrycode, theCountryList->item(3)->code);
    EXPECT_EQ(back.moveDisplayLanguage, theLanguageList->item(2)->code);
    EXPECT_EQ(back.defaultAbsence, 5);
    EXPECT_EQ(back.swsvariant, SWISS_BURSTEIN);
    EXPECT_EQ(back.swissBurstAlg, BURSTEIN_BBP);

    // The tab shows the read competition as it shows the written one.
    form.comptoparams(comp);
    // A copy is needed, since filling the tab from the read competition overwrites the same
    // controls.
    const ControlStates shown = form.controls;
    form.comptoparams(back);
    for (const auto& [name, state] : shown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.controls[name].text, state.text);
        EXPECT_EQ(form.controls[name].index, state.index);
        EXPECT_EQ(form.controls[name].checked, state.checked);
        EXPECT_EQ(form.controls[name].items, state.items);
        EXPECT_EQ(form.controls[name].date, state.date);
    }
}

} // namespace competitiontab_test
