/*
 * Supplies what the six master lists show and check: tool bars, column headings and cells, the
 * rows binding entry controls to fields, and the removal and symbol rules. The functions hold no
 * state of their own beyond tables built on first use; they work on the competition and the form
 * handed to them. Categories and game types share the symbol helpers, which fill in a default when
 * the name is left and refuse a symbol already taken. Teams and titles each add one special step,
 * for the weak-team column and for refilling an emptied list.
 */
#include "dialogs/masterdatalists.h"

#include "foundation/dialogform.h"
#include "foundation/textbasics.h"

#include <climits>
#include <string_view>

using namespace dialogrows;

// There are three ways through. In use and not removable shows the in-use text as an error and
// returns false with no question; in use but removable asks both texts in one box, a line break
// between them; not in use asks the delete question alone.
bool askRemoval(bool inUse, bool removableInUse, TextId inUseText, TextId deleteQuestion)
{
    if (inUse && !removableInUse) {
        DialogForm->runError(txt(inUseText));
        return false;
    }
    const std::string question = inUse ? txt(inUseText) + "\n" + txt(deleteQuestion) : txt(deleteQuestion);
    return askYesNo(question) == Answer::Yes;
}

// Only the typed text is trimmed; stored symbols are compared exactly as they are, upper and lower
// case being different. With stored { "A", "B" }, typing " A " is refused at skip -1 but accepted
// at skip 0, where it is the entry's own symbol.
bool symbolIsUnique(const std::string& typed, const std::vector<std::string>& stored, int skip)
{
    const std::string symbol = trimmed(typed);
    // Blanks alone count as empty and are refused, even when the list has no other entry.
    if (symbol.empty())
        return false;
    for (size_t i = 0; i < stored.size(); ++i)
        if (int(i) != skip && stored[i] == symbol)
            return false;
    return true;
}

namespace {

// The symbols of a list's entries, as stored.
template <class L> std::vector<std::string> symbols(const L& list)
{
    // Kept in list order without gaps, because symbolIsUnique() compares skip with the position in
    // this vector.
    std::vector<std::string> s;
    for (const auto& e : list)
        s.push_back(e->shortname);
    return s;
}

// The symbol check of an entry window: the error shown when it fails.
template <class Form, class L> bool checkSymbol(const Form& f, const L& list, TextId error)
{
    // A stored entry would otherwise clash with its own symbol. A new one is not in the list yet,
    // so nothing is skipped.
    const int skip = f.actEntry ? f.actIdx : -1;
    if (symbolIsUnique(f.controls.text(mastertools::ShortName), symbols(list), skip))
        return true;
    DialogForm->runError(txt(error));
    return false;
}

// Leaving the name with the symbol still empty gives it the name's first
// character.
template <class Form> void defaultSymbol(Form& f, const std::string& left)
{
    // Acts only when the name is the control left, and never replaces a symbol already there. The
    // prefix is one code point, not one byte, so "Élite" gives a whole "É".
    if (left == mastertools::Name && f.controls.text(mastertools::ShortName).empty())
        f.controls.setText(mastertools::ShortName, std::string(codePointPrefix(f.controls.text(mastertools::Name), 1)));
}

} // namespace

// ---------------------------------------------------------------- periods

const std::vector<ListToolButton>& PeriodsList::toolBar()
{
    // A local static, so the reference returned stays valid after the call; the other tool bars
    // and row tables do the same.
    static const auto bar = listToolBar(tools, "Add period", "Edit period", "Remove period");
    return bar;
}

std::vector<std::string> PeriodsList::columns(const Form&, const Competition*)
{
    // One heading more than columnsOf() has cells: "Number" stands over the position that
    // MasterList::cells() puts in front. A column added here needs its cell there, at the same
    // place.
    return { "Number", "Periodname" };
}

std::vector<std::string> PeriodsList::columnsOf(const Competition&, const Period& p)
{
    return { p.name };
}

const std::vector<DialogRow<Period>>& PeriodsList::rows()
{
    static const std::vector<DialogRow<Period>> table
        = { field<Period>("", mastertools::Name, "Name:", &Period::name) };
    return table;
}

// ---------------------------------------------------------------- categories

const std::vector<ListToolButton>& CategoriesList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add category", "Edit category", "Remove category");
    return bar;
}

std::vector<std::string> CategoriesList::columns(const Form&, const Competition*)
{
    return { "Number", "Categoryname", "Symbol", "Include" };
}

std::vector<std::string> CategoriesList::columnsOf(const Competition& c, const Category& cat)
{
    // The included categories are held apart from their symbols, so the owner is needed to turn
    // them into text.
    return { cat.name, cat.shortname, cat.subCats.shortCats(c.categoryOwner()) };
}

const std::vector<DialogRow<Category>>& CategoriesList::rows()
{
    static const std::vector<DialogRow<Category>> table = {
        field<Category>("", mastertools::Name, "Name:", &Category::name),
        field<Category>("", mastertools::ShortName, "Symbol:", &Category::shortname),
        field<Category>("", RankingCat, "Use for rankings", &Category::rankingCat),
        field<Category>("", mastertools::HotKey, "Hotkey:", &Category::hotkey),
    };
    return table;
}

void CategoriesList::shown(EntryForm& f)
{
    // The limit belongs to the competition, so it is set on the control here and cannot be a
    // constant as for game types.
    f.controls[mastertools::ShortName].maxLength = f.competition()->maxCatShortNameLength;
    f.keyRules.refusedIn = mastertools::ShortName;
    f.keyRules.refusedChars = symbolRefused;
}

void CategoriesList::left(EntryForm& f, const std::string& name)
{
    defaultSymbol(f, name);
}

bool CategoriesList::valid(EntryForm& f)
{
    return checkSymbol(f, f.competition()->categories, TXT_CATEGORY_SYMBOL_UNIQUE);
}

// One item per category, checked where cat includes it; cat's own disabled.
void CategoriesList::loaded(EntryForm& f, const Category& cat)
{
    f.picker.set(f.controls, categoryItems(*f.competition(), cat.subCats, f.actIdx));
}

bool CategoriesList::stored(EntryForm& f, Category& cat)
{
    // The included categories have no row in rows(), so the picker's choice is written to the
    // entry here, and the result tells the caller about it.
    return storeCategories(f.picker, *f.competition(), cat.subCats, cat.index);
}

// ---------------------------------------------------------------- game types

const std::vector<ListToolButton>& GameTypesList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add game type", "Edit game type", "Remove game type");
    return bar;
}

std::vector<std::string> GameTypesList::columns(const Form&, const Competition*)
{
    return { "Number", "Name", "Symbol" };
}

std::vector<std::string> GameTypesList::columnsOf(const Competition&, const GameType& t)
{
    return { t.name, t.shortname };
}

const std::vector<DialogRow<GameType>>& GameTypesList::rows()
{
    static const std::vector<DialogRow<GameType>> table = {
        field<GameType>("", mastertools::Name, "Name:", &GameType::name),
        field<GameType>("", mastertools::ShortName, "Symbol:", &GameType::shortname),
        field<GameType>("", mastertools::HotKey, "Hotkey:", &GameType::hotkey),
    };
    return table;
}

void GameTypesList::shown(EntryForm& f)
{
    // A fixed limit, the same in any competition.
    f.controls[mastertools::ShortName].maxLength = symbolLength;
}

void GameTypesList::left(EntryForm& f, const std::string& name)
{
    defaultSymbol(f, name);
}

bool GameTypesList::valid(EntryForm& f)
{
    return checkSymbol(f, f.competition()->gameTypes, TXT_GAMETYPE_SYMBOL_UNIQUE);
}

// ---------------------------------------------------------------- teams

const std::vector<ListToolButton>& TeamsList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add team", "Edit team", "Remove team");
    return bar;
}

std::vector<std::string> TeamsList::columns(const Form&, const Competition*)
{
    return { "Number", "Teamname", "Code", " " };
}

std::vector<std::string> TeamsList::columnsOf(const Competition&, const Team& t)
{
    // The empty last cell keeps the row as wide as the headings; filled() writes into it.
    return { t.name, t.teamCode, "" };
}

void TeamsList::filled(TeamListForm& f)
{
    // Null while the list has no owner; the loop below then does nothing.
    const Competition* c = f.part<TeamsList>().owner;
    std::vector<std::vector<std::string>>& rows = f.controls[List].rows;
    // Row i belongs to team i. The loop ends at the shorter of the two, and index 3 is the fourth
    // cell: number, name, code, weak text. A row without that cell is left alone.
    for (size_t i = 0; c && i < rows.size() && i < c->teams.size(); ++i)
        if (c->teams[i]->weakTeam && rows[i].size() > 3)
            rows[i][3] = f.weakText;
}

const std::vector<DialogRow<Team>>& TeamsList::rows()
{
    static const std::vector<DialogRow<Team>> table = {
        field<Team>("", mastertools::Name, "Name:", &Team::name),
        field<Team>("", TeamCode, "Team code:", &Team::teamCode),
        field<Team>("", WeakTeam, "Weak team", &Team::weakTeam),
    };
    return table;
}

// ---------------------------------------------------------------- titles

const std::vector<ListToolButton>& TitlesList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add title", "Edit title", "Remove title");
    return bar;
}

std::vector<std::string> TitlesList::columns(const Form&, const Competition*)
{
    return { "Number", "Titlename", "Value" };
}

std::vector<std::string> TitlesList::columnsOf(const Competition&, const Title& t)
{
    return { t.name, std::to_string(t.value) };
}

const std::vector<DialogRow<Title>>& TitlesList::rows()
{
    // The value is limited to 1 to 9999; the untitled entry's 10 lies within that.
    static const std::vector<DialogRow<Title>> table = {
        field<Title>("", mastertools::Name, "Name:", &Title::name),
        whole<Title>("", Value, "Value:", &Title::value, 1, 9999),
    };
    return table;
}

// Hides MasterList::refill(), which would go through append() and so addTitle().
void TitlesList::refill(Competition& c)
{
    c.addDefaultTitle("", 10);
}

// ---------------------------------------------------------------- venues

const std::vector<ListToolButton>& VenuesList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add venue", "Edit venue", "Remove venue");
    return bar;
}

std::vector<std::string> VenuesList::columns(const Form&, const Competition*)
{
    return { "Number", "Venuename", "Code", "Capacity" };
}

std::vector<std::string> VenuesList::columnsOf(const Competition&, const Venue& v)
{
    return { v.name, v.venueCode, std::to_string(v.capacity) };
}

const std::vector<DialogRow<Venue>>& VenuesList::rows()
{
    // The capacity's bounds are those of int itself, so this row sets no narrower range.
    static const std::vector<DialogRow<Venue>> table = {
        field<Venue>("", mastertools::Name, "Name:", &Venue::name),
        field<Venue>("", VenueCode, "Venue code:", &Venue::venueCode),
        whole<Venue>("", Capacity, "Capacity:", &Venue::capacity, INT_MIN, INT_MAX),
        field<Venue>("", mastertools::HotKey, "Hotkey:", &Venue::hotkey),
    };
    return table;
}
