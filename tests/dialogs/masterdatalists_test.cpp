// The competition's own lists in their list and entry windows, driven
// through the forms over a competition with some of everything: every
// reference (a round's period, a player's categories, team and title, a
// game's types and venue) names the same entry after each step, and the
// file written afterwards reads back equal.

#include "dialogs/masterdatalists.h"
#include "foundation/dialogform.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "tests/competition/competitionfilefixture.h"
#include "tests/dialogs/listformsfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace masterdatalists_test {

// Builds a competition whose list entries are used by rounds, games and players, then clicks
// through the list windows and checks both the stored data and the controls. The fixture ends
// marked as saved, so changed() tells whether a later step altered something. A test wraps the
// competition in a Lists, whose click() runs the form's own code; when that opens the entry
// window, inEntry plays the user before the click returns. Answers must be queued on the global
// DialogForm before the click that asks, and the destructor reports one left over.
struct MasterLists : CompFileTest
{
    Competition comp;
    CompGroup* g = nullptr;

    MasterLists()
    {
        fill(comp);
        g = comp.groups[0].get();
        // Every list holds an entry the group refers to and one it does not.
        comp.addPeriod();
        // Entry 1 of the three periods is now used by the third round, while entry 2 stays free to
        // be removed or purged. The tests rely on these row numbers.
        g->rounds[2]->period = 1;
        comp.categories[1]->shortname = "J";
        comp.addCategory();
        g->players[3]->catList.setCat(comp.categoryOwner(), 1, true);
        comp.gameTypes[size_t(comp.addGameType())]->name = "Blitz";
        comp.addGameType();
        // One character per game type, '1' where the game has it: "01" leaves type 0 out and names
        // type 1. Types past the end of the string count as not set.
        g->rounds[1]->games[0]->gmtplist = "01";
        comp.addTeam();
        g->players[2]->team = 1;
        g->players[4]->title = 2;
        comp.addVenue();
        g->rounds[0]->games[1]->venue = 1;
        comp.markSaved();
    }
    ~MasterLists() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    // What every reference names, by the entries' names.
    std::vector<std::string> referenced() const
    {
        // Names are looked up through the stored indexes, so a move leaves the result equal when
        // the indexes are renumbered with the entries. With Spring moved from row 1 to row 0, the
        // third round's period must go from 1 to 0; left at 1 it would name Autumn.
        std::vector<std::string> names;
        for (const auto& r : g->rounds) {
            names.push_back("period " + comp.periods[size_t(r->period)]->name);
            for (const auto& gm : r->games) {
                names.push_back("venue " + comp.venues[size_t(gm->venue)]->name);
                for (size_t t = 0; t < gm->gmtplist.size(); ++t)
                    if (gm->gmtplist[t] == '1')
                        names.push_back("type " + comp.gameTypes[t]->name);
            }
        }
        for (const auto& p : g->players) {
            names.push_back("team " + comp.teams[size_t(p->team)]->name);
            names.push_back("title " + comp.titles[size_t(p->title)]->name);
            names.push_back("cats " + p->catList.cats(comp.categoryOwner()));
        }
        return names;
    }
    // The competition written and read back: what it holds, and what the
    // copy read writes again.
    void expectReopensEqual()
    {
        const std::string written = contents(comp);
        Competition back;
        // A failed ASSERT returns from this helper alone: the comparison is skipped and the
        // calling test goes on.
        ASSERT_TRUE(back.readcomp(path("contents.ovd"), SaveMode::Normal));
        EXPECT_EQ(contents(back), written);
    }
};

// The list window of one list with its entry window bound, as the
// registration binds them.
template <class Trait> struct Lists
{
    Competition& comp;
    typename Trait::Form list;
    ListEntryForm<Trait> entry;
    // Bound by reference, so a test may assign it after construction, up to the click that opens
    // the entry window. Left empty, the window is shown and returns with nothing done in it.
    std::function<void()> inEntry; // what the user does there

    explicit Lists(Competition& c)
        : comp(c)
    {
        // The binding keeps references to these members, so a Lists must stay where it was built:
        // a copy's Edit would still reach into the first object's windows.
        bindEntryForm<Trait>(list, entry, comp, inEntry);
        list.init(c);
        list.onShow();
    }
    void select(int row)
    {
        selectRow<Trait>(list, row);
    }
    void click(const ControlName& tool)
    {
        list.clicked(tool);
    }
    int selected() const
    {
        return list.controls.index(Trait::tools.list);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        // Trait::list is a pointer to a member of the competition, so the names come in stored
        // order and not from the window's rows.
        for (const auto& e : comp.*Trait::list)
            n.push_back(e->name);
        return n;
    }
};

// Moves entry 1 up and down again. Down needs no new select(): the moved entry stays selected at
// row 0, so the second click takes the same entry back to row 1 and restores the first order. The
// list must hold at least two entries.
template <class Trait> void moveKeepsEveryReference(MasterLists& t)
{
    SCOPED_TRACE(Trait::listCaption);
    Lists<Trait> l(t.comp);
    const auto before = t.referenced();
    const auto names = l.names();
    l.select(1);
    l.click(Trait::tools.up);
    EXPECT_EQ(l.selected(), 0) << "the moved entry stays selected";
    EXPECT_EQ(l.names()[0], names[1]);
    EXPECT_EQ(t.referenced(), before);
    EXPECT_TRUE(t.comp.changed());
    l.click(Trait::tools.down);
    EXPECT_EQ(l.names(), names);
    EXPECT_EQ(t.referenced(), before);
}

TEST_F(MasterLists, MovingAnEntryKeepsEveryReferenceOnIt)
{
    moveKeepsEveryReference<PeriodsList>(*this);
    moveKeepsEveryReference<CategoriesList>(*this);
    moveKeepsEveryReference<GameTypesList>(*this);
    moveKeepsEveryReference<TeamsList>(*this);
    moveKeepsEveryReference<TitlesList>(*this);
    moveKeepsEveryReference<VenuesList>(*this);
    expectReopensEqual();
}

// An entry in use: the periods, teams, titles and venues refuse to remove
// it; the categories and game types ask, and on Yes remove it with every
// reference to it.
template <class Trait> void removeInUse(MasterLists& t, int row, bool asked)
{
    SCOPED_TRACE(Trait::listCaption);
    Lists<Trait> l(t.comp);
    const int n = int(l.names().size());
    // An earlier call may have removed an entry, and the check after the refusal needs changed()
    // to start out false.
    t.comp.markSaved();
    l.select(row);
    // Queued just for the lists that ask; elsewhere no question would take the answer.
    if (asked)
        DialogForm->setNextAnswer(Answer::No);
    l.click(Trait::tools.remove);
    const std::string inUse = txt(Trait::inUseText);
    EXPECT_EQ(DialogForm->lastMessage, asked ? inUse + "\n" + txt(Trait::deleteText) : inUse);
    EXPECT_EQ(int(l.names().size()), n);
    EXPECT_FALSE(t.comp.changed());
    if (!asked)
        return;
    DialogForm->setNextAnswer(Answer::Yes);
    // There is no new select() here: the row is still selected after the No, so the same entry is
    // removed now.
    l.click(Trait::tools.remove);
    EXPECT_EQ(int(l.names().size()), n - 1);
    EXPECT_TRUE(t.comp.changed());
}

TEST_F(MasterLists, AnEntryInUseIsRefusedOrAskedFor)
{
    // The row numbers are those of the entries referred to in the constructor: title 2 through
    // player 4, and row 1 in the other lists.
    removeInUse<PeriodsList>(*this, 1, false);
    removeInUse<TeamsList>(*this, 1, false);
    removeInUse<TitlesList>(*this, 2, false);
    removeInUse<VenuesList>(*this, 1, false);
    removeInUse<CategoriesList>(*this, 1, true);
    EXPECT_EQ(g->players[3]->catList.cats(comp.categoryOwner()), "") << "the player's category went with it";
    removeInUse<GameTypesList>(*this, 1, true);
    // Type 1 was the second character of "01". Its character is taken out with the type, not set
    // to '0', which would give "00".
    EXPECT_EQ(g->rounds[1]->games[0]->gmtplist, "0");
    expectReopensEqual();
}

TEST_F(MasterLists, RemovingTheLastRowSelectsTheNewLastOrNone)
{
    {
        Lists<PeriodsList> l(comp);
        l.select(2);
        DialogForm->setNextAnswer(Answer::Yes);
        l.click(PeriodsList::RemPerBtn);
        EXPECT_EQ(l.selected(), 1);
        // The one period left cannot go.
        g->rounds[2]->period = 0;
        DialogForm->setNextAnswer(Answer::Yes);
        l.click(PeriodsList::RemPerBtn);
        EXPECT_EQ(l.names(), (std::vector<std::string> { "Autumn" }));
        EXPECT_FALSE(l.list.controls.enabled(PeriodsList::RemPerBtn));
        // A click sent to the disabled button does nothing, and no answer is queued because no
        // question may come.
        l.click(PeriodsList::RemPerBtn);
        EXPECT_EQ(l.names().size(), 1u);
    }
    Lists<CategoriesList> l(comp);
    l.select(2);
    DialogForm->setNextAnswer(Answer::Yes);
    l.click(CategoriesList::RemCatBtn);
    // The period list moved the selection to its new last row; the category list ends with none,
    // so the tools that need a selected row are disabled.
    EXPECT_EQ(l.selected(), -1);
    for (const ControlName& b :
        { CategoriesList::EditCatBtn, CategoriesList::RemCatBtn, mastertools::MoveUpBtn, mastertools::MoveDownBtn })
        EXPECT_FALSE(l.list.controls.enabled(b)) << b;
}

// The team list marks a weak team with its form's text, the one a language
// file replaces, at every fill; other teams' cell stays empty.
TEST_F(MasterLists, AWeakTeamShowsTheListsWeakText)
{
    comp.teams[1]->weakTeam = true;
    Lists<TeamsList> l(comp);
    const auto weakCells = [&l] {
        std::vector<std::string> cells;
        for (const auto& row : l.list.controls[TeamsList::List].rows)
            cells.push_back(row.at(3));
        return cells;
    };
    EXPECT_EQ(weakCells(), (std::vector<std::string> { "", "weak", "" }));
    *l.list.windowStrings().at("weakText") = "zwak";
    // Fills the list again, which brings the replaced text into the cells.
    l.list.init(comp);
    EXPECT_EQ(weakCells(), (std::vector<std::string> { "", "zwak", "" }));
}

TEST_F(MasterLists, PurgingKeepsWhatIsInUseAndRefillsAnEmptiedList)
{
    {
        Lists<PeriodsList> l(comp);
        l.select(2);
        DialogForm->setNextAnswer(Answer::No);
        l.click(mastertools::PurgeBtn);
        EXPECT_EQ(l.names().size(), 3u) << "No purges nothing";
        EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_PURGE_PERIODS));
        DialogForm->setNextAnswer(Answer::Yes);
        l.click(mastertools::PurgeBtn);
        EXPECT_EQ(l.names(), (std::vector<std::string> { "Autumn", "Spring" })) << "both in use";
        // The selected row 2 was purged, so the selection falls to the new last row. The used
        // periods stood before it and keep their indexes.
        EXPECT_EQ(l.selected(), 1);
        EXPECT_EQ(g->rounds[2]->period, 1);
        EXPECT_TRUE(comp.changed());
        // Nothing unused: nothing removed, nothing marked.
        comp.markSaved();
        DialogForm->setNextAnswer(Answer::Yes);
        l.click(mastertools::PurgeBtn);
        EXPECT_FALSE(comp.changed());
    }
    // A list of which nothing is used keeps one default entry; titles the
    // untitled one of value 10.
    for (auto& p : g->players)
        p->title = 0;
    // The second group's players hold titles themselves and through their individuals. One
    // reference left behind would keep its title from being purged.
    for (auto& p : comp.groups[1]->players)
        for (auto& m : p->individuals)
            m->title = 0;
    for (auto& p : comp.groups[1]->players)
        p->title = 0;
    {
        Lists<TitlesList> l(comp);
        DialogForm->setNextAnswer(Answer::Yes);
        l.click(mastertools::PurgeBtn);
        ASSERT_EQ(comp.titles.size(), 1u);
        EXPECT_EQ(comp.titles[0]->name, "");
        EXPECT_EQ(comp.titles[0]->value, 10);
    }
    // The categories are replaced directly and not through the window, so the loop below also
    // renews the players' category lists; old marks would otherwise count for the new entries.
    comp.categories.clear();
    comp.addCategory();
    comp.addCategory();
    for (auto& gr : comp.groups)
        for (auto& p : gr->players)
            p->catList = CategoryList(1);
    Lists<CategoriesList> l(comp);
    DialogForm->setNextAnswer(Answer::Yes);
    l.click(mastertools::PurgeBtn);
    ASSERT_EQ(comp.categories.size(), 1u);
    EXPECT_EQ(comp.categories[0]->shortname, "001");
    expectReopensEqual();
}

TEST_F(MasterLists, SymbolsMustBeFilledAndUnique)
{
    // The categories hold "001" and "J" and "003"; edit the first.
    struct Case
    {
        const char* typed;
        bool stored;
    };
    // The entry's own symbol is no duplicate; " J " clashes with the stored "J" because blanks are
    // ignored in the check; "j" passes because case counts; blanks alone are as bad as nothing.
    for (const Case& k : { Case { "001", true }, Case { " J ", false }, Case { "j", true }, Case { "  ", false },
             Case { "", false }, Case { " X ", true } }) {
        SCOPED_TRACE(k.typed);
        Lists<CategoriesList> l(comp);
        l.inEntry = [&] {
            l.entry.controls.setText(mastertools::ShortName, k.typed);
            l.entry.handleButton(DialogButton::Ok);
            EXPECT_EQ(l.entry.modalResult, k.stored ? ModalResult::Ok : ModalResult::None);
            if (!k.stored) {
                EXPECT_EQ(DialogForm->lastMessage, txt(TXT_CATEGORY_SYMBOL_UNIQUE));
                // The refused Ok left the window open, so Cancel ends it and the stored symbol
                // stays.
                l.entry.handleButton(DialogButton::Cancel);
            }
        };
        l.select(0);
        l.click(CategoriesList::EditCatBtn);
        EXPECT_EQ(comp.categories[0]->shortname, k.stored ? k.typed : "001") << "stored as typed, blanks and all";
        // Puts the first symbol back, so each case meets the same three symbols.
        comp.categories[0]->shortname = "001";
    }
    // A new game type is checked against every stored one; leaving the name
    // with the symbol empty proposes its first character.
    Lists<GameTypesList> l(comp);
    l.inEntry = [&] {
        l.entry.controls.setText(mastertools::Name, "\xC3\x89lite");
        l.entry.controls.setText(mastertools::ShortName, "");
        l.entry.left(mastertools::Name);
        // The two bytes form one character and both are proposed: the name is cut by character,
        // not by byte.
        EXPECT_EQ(l.entry.controls.text(mastertools::ShortName), "\xC3\x89");
        l.entry.controls.setText(mastertools::ShortName, comp.gameTypes[2]->shortname);
        l.entry.handleButton(DialogButton::Add);
        EXPECT_EQ(DialogForm->lastMessage, txt(TXT_GAMETYPE_SYMBOL_UNIQUE));
        EXPECT_EQ(comp.gameTypes.size(), 3u);
        l.entry.controls.setText(mastertools::ShortName, "E");
        l.entry.handleButton(DialogButton::Add);
        EXPECT_EQ(comp.gameTypes.size(), 4u);
        EXPECT_EQ(l.entry.controls.text(ListEntryForm<GameTypesList>::Id), "5") << "Add offers the next one";
        // Cancel drops the entry offered next, while the one Add has stored remains and is
        // selected in the list at row 3.
        l.entry.handleButton(DialogButton::Cancel);
    };
    l.click(GameTypesList::AddGmtpBtn);
    EXPECT_EQ(comp.gameTypes[3]->name, "\xC3\x89lite");
    EXPECT_EQ(l.selected(), 3);
}

TEST_F(MasterLists, ACategoryIncludesOthersButNeverItself)
{
    Lists<CategoriesList> l(comp);
    l.inEntry = [&] {
        auto& picker = l.entry.picker;
        ASSERT_EQ(picker.items().size(), 3u);
        EXPECT_FALSE(picker.items()[1].enabled) << "its own item";
        // Toggling the disabled own item has no effect, as hasCat(1) shows below; the other two
        // become included.
        picker.toggle(l.entry.controls, 1);
        picker.toggle(l.entry.controls, 0);
        picker.toggle(l.entry.controls, 2);
        EXPECT_EQ(l.entry.controls.text(CategoriesList::Included), "Seniors+Category 3");
        l.entry.handleButton(DialogButton::Ok);
    };
    l.select(1);
    l.click(CategoriesList::EditCatBtn);
    const Category& j = *comp.categories[1];
    EXPECT_TRUE(j.subCats.hasCat(0));
    EXPECT_FALSE(j.subCats.hasCat(1));
    EXPECT_TRUE(j.subCats.hasCat(2));
    EXPECT_EQ(l.list.controls.at(CategoriesList::List).rows[1][3], "001+003");
    expectReopensEqual();
}

TEST_F(MasterLists, TheEntryWindowWalksAddsAndRemovesDownToANewEntry)
{
    // The players' category lists are renewed after the cut, since a mark for a dropped category
    // would point past the end of the list.
    comp.categories.resize(1);
    for (auto& gr : comp.groups)
        for (auto& p : gr->players)
            p->catList = CategoryList(1);
    Lists<CategoriesList> l(comp);
    l.inEntry = [&] {
        EXPECT_FALSE(l.entry.controls.enabled(RecordDialogForm::NextBtn));
        DialogForm->setNextAnswer(Answer::Yes);
        l.entry.handleButton(DialogButton::Remove);
        // With the sole entry removed, the window turns to a new one that is not stored yet: no
        // entry behind it, number 1 and a proposed name. Cancel leaves it unstored, so the list
        // ends empty.
        EXPECT_EQ(l.entry.actEntry, nullptr);
        EXPECT_EQ(l.entry.controls.text(ListEntryForm<CategoriesList>::Id), "1");
        EXPECT_EQ(l.entry.controls.text(mastertools::Name), "Category 1");
        l.entry.handleButton(DialogButton::Cancel);
    };
    l.select(0);
    l.click(CategoriesList::EditCatBtn);
    EXPECT_TRUE(comp.categories.empty());
    EXPECT_TRUE(comp.changed());
}

TEST_F(MasterLists, TheListKeysEditAndRemoveAndOnlyChangesMarkTheCompetition)
{
    Lists<VenuesList> l(comp);
    const auto key = [](DialogKey::Kind kind, char32_t ch = 0) {
        DialogKey k;
        k.kind = kind;
        k.ch = ch;
        return k;
    };
    l.select(1);
    EXPECT_TRUE(l.list.listKey(VenuesList::List, key(DialogKey::Character, U'q')));
    l.inEntry = [&] { l.entry.handleButton(DialogButton::Cancel); };
    EXPECT_TRUE(l.list.listKey(VenuesList::List, key(DialogKey::Enter)));
    EXPECT_FALSE(comp.changed()) << "a key that changes nothing";
    // Row 1 is the venue in use, so Delete is answered by a message without a question. On the
    // unused row 2 Backspace asks and then removes.
    EXPECT_TRUE(l.list.listKey(VenuesList::List, key(DialogKey::Delete)));
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_VENUE_IN_USE));
    EXPECT_FALSE(comp.changed());
    l.select(2);
    DialogForm->setNextAnswer(Answer::Yes);
    EXPECT_TRUE(l.list.listKey(VenuesList::List, key(DialogKey::Backspace)));
    EXPECT_EQ(comp.venues.size(), 2u);
    EXPECT_TRUE(comp.changed());
}

} // namespace masterdatalists_test
