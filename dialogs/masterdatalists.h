/*
 * Describes six lists of a competition as traits, which the list and entry window templates turn
 * into working dialogs. A window calls static functions of its trait; those inherited from
 * MasterList reach the competition through the member pointers the trait names, so the entries
 * stay in the competition and the traits hold no data of their own. The trait itself adds control
 * names, texts, columns and rows, and for some lists functions that act on the form. A new entry
 * is shown from a temporary and appended only at its first store, while a removal asks mayRemove()
 * first.
 */
#pragma once

#include "competition/competition.h"
#include "forms/listdialogs.h"
#include "foundation/defaulttexts.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The competition's own lists, each in its list window and entry window
// (forms/listdialogs.h): periods, categories, game types, teams, titles
// and venues. Every entry is referred to by its position; the competition's
// removal and exchange renumber every reference, so that a player's
// category, a game's venue or a round's period still names the same entry
// afterwards.
//
// What the six share is MasterList: the competition's operations named by
// each trait (its list, append, remove, exchange and in-use test), a purge
// that refills an emptied list with a default entry, and the removal
// questions: an entry in use is refused with the list's text, except where
// the list lets an entry in use go (categories and game types: the in-use
// text and the delete question asked together); otherwise the delete
// question, No by default. The external opponents (dialogs/extopponentlist.h)
// share it too, an emptied list of theirs staying empty.

// Whether an entry may be removed, after the questions above.
bool askRemoval(bool inUse, bool removableInUse, TextId inUseText, TextId deleteQuestion);
// Whether typed, without its surrounding blanks, is a symbol that is filled
// and that no entry of `stored` has, the entry at `skip` aside (-1: none).
bool symbolIsUnique(const std::string& typed, const std::vector<std::string>& stored, int skip);

// Trait is the struct deriving from this one, and is still incomplete when this base is
// instantiated. Its members may therefore be named inside the function bodies, which are compiled
// when used, but not in the declarations here. Entry types need a constructor taking an index,
// unless the trait has its own fresh().
template <class Trait, class E> struct MasterList : StandaloneListTraitBase<Trait>
{
    using Owner = Competition;
    using Entry = E;

    // The lists hang directly on the competition, so the owner is the competition itself.
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    // Also the index a new entry will get, and the first one past the end: ListEntryForm::initAt()
    // opens a new entry there.
    static int count(const Competition& c)
    {
        return int((c.*Trait::list).size());
    }
    // The list keeps the ownership; the pointer is good only while the entry is in it. There is no
    // range check, so idx must be from 0 to count() - 1.
    static E* entry(Competition& c, int idx)
    {
        return (c.*Trait::list)[size_t(idx)].get();
    }
    // The read-only form for drawing rows, with the same precondition on idx.
    static const E& entry(const Competition& c, int idx)
    {
        return *(c.*Trait::list)[size_t(idx)];
    }
    // The add function returns the new entry's index, not the entry, so it is looked up
    // afterwards. The non-const entry() is chosen here, hence the dereference.
    static E& append(Competition& c)
    {
        return *entry(c, (c.*Trait::add)());
    }
    // Asks nothing: the question is mayRemove()'s, and must be put before this call. Pointers to
    // the entry must be dropped afterwards, as ListEntryForm::removeRecord() does.
    static void remove(Competition& c, int idx)
    {
        (c.*Trait::rem)(idx);
    }
    // Goes through the competition rather than swapping two list elements, since references by
    // position have to follow.
    static void exchange(Competition& c, int a, int b)
    {
        (c.*Trait::swap)(a, b);
    }
    // Must be asked before a removal, while idx still names the entry meant.
    static bool inUse(const Competition& c, int idx)
    {
        return (c.*Trait::used)(idx);
    }
    // Called through Trait, so a trait with its own append() has it used. TitlesList replaces the
    // whole function.
    static void refill(Competition& c)
    {
        Trait::append(c);
    }
    // Only the text; nothing is asked or removed here.
    static std::string purgeQuestion()
    {
        return txt(Trait::purgeText);
    }
    // selectsPastEnd doubles as the answer to whether an entry in use may go. Categories and game
    // types set it to true, so both texts are asked together; the other traits take the value from
    // their bases. The form is not used, but callers pass it, so it has to stay in the signature.
    template <class Form> static bool mayRemove(Form&, Competition& c, int idx)
    {
        return askRemoval(inUse(c, idx), Trait::selectsPastEnd, Trait::inUseText, Trait::deleteText);
    }
    // The row of entry idx: its number, then the trait's columns.
    static std::vector<std::string> cells(const Competition& c, int idx)
    {
        // For a first venue "Hall" with code "H1" and capacity 200, columnsOf() gives { "Hall",
        // "H1", "200" } and the row becomes { "1", "Hall", "H1", "200" }.
        std::vector<std::string> row = Trait::columnsOf(c, entry(c, idx));
        row.insert(row.begin(), std::to_string(idx + 1));
        return row;
    }
};

// The buttons every master list's tool bar has beside its own.
namespace mastertools {
// The move and purge buttons have the same names in all six list windows, so they stand here once;
// the add, edit and remove buttons are named by each trait.
inline constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
inline constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };
inline constexpr ControlName PurgeBtn { "PurgeBtn", ControlKind::Button };
// The first row of all six entry windows, and so the control that gets the focus.
inline constexpr ControlName Name { "Name", ControlKind::Edit };
// Only categories and game types have this control; the symbol check and the default symbol read
// it by this name.
inline constexpr ControlName ShortName { "ShortName", ControlKind::Edit };
// Bound in categories, game types and venues. Its kind is a shortcut key, not an edit.
inline constexpr ControlName HotKey { "HotKey", ControlKind::ShortcutKey };
} // namespace mastertools

// The plainest of the six: a name is all an entry has to edit, and no function acts on the form.
struct PeriodsList : MasterList<PeriodsList, Period>
{
    using Form = ListDialogForm<PeriodsList>;
    static constexpr ControlName List { "PeriodList", ControlKind::List };
    static constexpr ControlName AddPerBtn { "AddPerBtn", ControlKind::Button };
    static constexpr ControlName EditPerBtn { "EditPerBtn", ControlKind::Button };
    static constexpr ControlName RemPerBtn { "RemPerBtn", ControlKind::Button };
    // The order is fixed by ListTools: the list, then add, edit, remove, up, down and purge.
    // ListDialogForm reads it by role: a double click on tools.list acts as a click on tools.edit.
    static constexpr ListTools tools { List, AddPerBtn, EditPerBtn, RemPerBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "PeriodForm";
    static constexpr const char* listCaption = "Periods";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "PeriodEditForm";
    static constexpr const char* entryCaption = "Period";
    static constexpr HeaderLabel entryHeader { "PeriodLbl", "Period" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    // Set by the four lists that do not set selectsPastEnd; no trait here sets both.
    static constexpr bool keepsOne = true;
    // From here to used are member pointers that MasterList applies to a competition. This one is
    // the data member, a container of smart pointers; the others are functions.
    static constexpr auto list = &Competition::periods;
    // Has to return the index of the entry added, which append() looks up.
    static constexpr auto add = &Competition::addPeriod;
    static constexpr auto rem = &Competition::remPeriod;
    static constexpr auto swap = &Competition::swapPeriods;
    // Has to be callable on a const competition, as inUse() takes one.
    static constexpr auto used = &Competition::PeriodInUse;
    // For a period this is shown alone, as an error, and the removal ends there.
    static constexpr TextId inUseText = TXT_PERIOD_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_PERIOD;
    static constexpr TextId purgeText = TXT_ASK_PURGE_PERIODS;

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    // Without the number, which cells() adds.
    static std::vector<std::string> columnsOf(const Competition&, const Period& p);
    static const std::vector<DialogRow<Period>>& rows();
};

// Beside its rows the entry window has a symbol to check and a picker of included categories, so
// this trait has the most functions acting on the form.
struct CategoriesList : MasterList<CategoriesList, Category>
{
    using Form = ListDialogForm<CategoriesList>;
    using EntryForm = ListEntryForm<CategoriesList>;
    static constexpr ControlName List { "CategoryList", ControlKind::List };
    static constexpr ControlName AddCatBtn { "AddCatBtn", ControlKind::Button };
    static constexpr ControlName EditCatBtn { "EditCatBtn", ControlKind::Button };
    static constexpr ControlName RemCatBtn { "RemCatBtn", ControlKind::Button };
    // The entry window's included categories (a read-only field of the
    // same name as the list window's list).
    static constexpr ControlName Included { "CategoryList", ControlKind::Edit };
    // Opens no row of its own: the button reaches the window through picker, not through rows().
    static constexpr ControlName CatEditBtn { "CatEditBtn", ControlKind::Button };
    static constexpr ControlName RankingCat { "RankingCat", ControlKind::CheckBox };
    static constexpr ListTools tools { List, AddCatBtn, EditCatBtn, RemCatBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    // Ties the read-only field and its button together. loaded() fills the picker from the
    // category and stored() writes it back, apart from the rows.
    static constexpr PickerControls picker { Included, CatEditBtn, "Included categories:", "CatEditList" };
    static constexpr const char* listWindowName = "CategoryForm";
    static constexpr const char* listCaption = "Categories";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "CategoryEditForm";
    static constexpr const char* entryCaption = "Category";
    static constexpr HeaderLabel entryHeader { "CategoryLbl", "Category" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    // Also read by mayRemove(): a category in use can be removed after one question holding both
    // texts.
    static constexpr bool selectsPastEnd = true;
    static constexpr auto list = &Competition::categories;
    static constexpr auto add = &Competition::addCategory;
    static constexpr auto rem = &Competition::remCategory;
    static constexpr auto swap = &Competition::swapCategories;
    static constexpr auto used = &Competition::CategoryInUse;
    // Not a refusal here: it is put before deleteText in the same question.
    static constexpr TextId inUseText = TXT_CATEGORY_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_CATEGORY;
    static constexpr TextId purgeText = TXT_ASK_PURGE_CATEGORIES;
    // Never typed into a symbol: they join and separate symbols elsewhere.
    static constexpr const char* symbolRefused = " ,;-+|";

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> columnsOf(const Competition& c, const Category& cat);
    static const std::vector<DialogRow<Category>>& rows();
    // Sets what depends on the competition or on typing: the symbol's greatest length and the
    // characters refused in it.
    static void shown(EntryForm& f);
    // name is the control just left; any but the name box changes nothing.
    static void left(EntryForm& f, const std::string& name);
    // Shows the error itself when the symbol is empty or taken, so a caller needs only the result.
    static bool valid(EntryForm& f);
    static void loaded(EntryForm& f, const Category& cat);
    // Returns what storing the picker's choice reports, separately from the rows' own result.
    static bool stored(EntryForm& f, Category& cat);
};

// Like categories but without a picker: its symbol is defaulted and checked by the same helpers,
// against the game types only.
struct GameTypesList : MasterList<GameTypesList, GameType>
{
    using Form = ListDialogForm<GameTypesList>;
    using EntryForm = ListEntryForm<GameTypesList>;
    static constexpr ControlName List { "GameTypeList", ControlKind::List };
    static constexpr ControlName AddGmtpBtn { "AddGmtpBtn", ControlKind::Button };
    static constexpr ControlName EditGmtpBtn { "EditGmtpBtn", ControlKind::Button };
    static constexpr ControlName RemGmtpBtn { "RemGmtpBtn", ControlKind::Button };
    static constexpr ListTools tools { List, AddGmtpBtn, EditGmtpBtn, RemGmtpBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "GameTypeForm";
    static constexpr const char* listCaption = "Game types";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "GameTypeEditForm";
    static constexpr const char* entryCaption = "Game type";
    static constexpr HeaderLabel entryHeader { "GameTypeLbl", "Game type" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    // Lets a game type in use be removed, once the joined question is answered with Yes.
    static constexpr bool selectsPastEnd = true;
    static constexpr auto list = &Competition::gameTypes;
    static constexpr auto add = &Competition::addGameType;
    static constexpr auto rem = &Competition::remGameType;
    static constexpr auto swap = &Competition::swapGameTypes;
    static constexpr auto used = &Competition::GameTypeInUse;
    static constexpr TextId inUseText = TXT_GAMETYPE_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_GAMETYPE;
    static constexpr TextId purgeText = TXT_ASK_PURGE_GAMETYPES;
    // The greatest length of a typed symbol, which shown() puts on the control.
    static constexpr int symbolLength = 3;

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> columnsOf(const Competition&, const GameType& t);
    static const std::vector<DialogRow<GameType>>& rows();
    static void shown(EntryForm& f);
    static void left(EntryForm& f, const std::string& name);
    static bool valid(EntryForm& f);
};

// Declared ahead because the two need each other: TeamsList names the form as its Form, while the
// form's base ListDialogForm<TeamsList> needs the complete trait.
class TeamListForm;

// Has a form class of its own, since the text for weak teams is kept in the window and not in the
// competition.
struct TeamsList : MasterList<TeamsList, Team>
{
    using Form = TeamListForm;
    static constexpr ControlName List { "TeamList", ControlKind::List };
    static constexpr ControlName AddTmBtn { "AddTmBtn", ControlKind::Button };
    static constexpr ControlName EditTmBtn { "EditTmBtn", ControlKind::Button };
    static constexpr ControlName RemTmBtn { "RemTmBtn", ControlKind::Button };
    // Bound to Team::teamCode and shown as the third column, after number and name.
    static constexpr ControlName TeamCode { "TeamCode", ControlKind::Edit };
    // A check box in the entry window; in the list the same flag appears as a text, by way of
    // filled().
    static constexpr ControlName WeakTeam { "WeakTeam", ControlKind::CheckBox };
    static constexpr ListTools tools { List, AddTmBtn, EditTmBtn, RemTmBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "TeamForm";
    static constexpr const char* listCaption = "Teams";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "TeamEditForm";
    static constexpr const char* entryCaption = "Team";
    static constexpr HeaderLabel entryHeader { "TeamLbl", "Team" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    // A team in use is refused by mayRemove(), as this trait does not set selectsPastEnd.
    static constexpr bool keepsOne = true;
    static constexpr auto list = &Competition::teams;
    static constexpr auto add = &Competition::addTeam;
    static constexpr auto rem = &Competition::remTeam;
    static constexpr auto swap = &Competition::swapTeams;
    static constexpr auto used = &Competition::teamInUse;
    static constexpr TextId inUseText = TXT_TEAM_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_TEAM;
    static constexpr TextId purgeText = TXT_ASK_PURGE_TEAMS;

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    // A team's name and code; its last column is the form's to fill (filled).
    static std::vector<std::string> columnsOf(const Competition&, const Team& t);
    static const std::vector<DialogRow<Team>>& rows();
    // The last column shows the form's weakText for every weak team.
    static void filled(TeamListForm& f);
};

// The team list's window: what its last column shows for a weak team is a
// text of the language file, read each time the list is filled.
class TeamListForm : public ListDialogForm<TeamsList>
{
public:
    // What is shown unless a language file replaces it.
    std::string weakText = "weak";
    std::map<std::string_view, std::string*> windowStrings() override
    {
        // Gives out the address of the member, so a replacement lands directly in the string
        // filled() reads. Rows already filled keep the old text until the next filling.
        return { { "weakText", &weakText } };
    }
};

// Differs from the other lists in what a purge leaves behind: refill() is replaced.
struct TitlesList : MasterList<TitlesList, Title>
{
    using Form = ListDialogForm<TitlesList>;
    static constexpr ControlName List { "TitleList", ControlKind::List };
    static constexpr ControlName AddTitBtn { "AddTitBtn", ControlKind::Button };
    static constexpr ControlName EditTitBtn { "EditTitBtn", ControlKind::Button };
    // The lower-case t is part of the object name too. Clicks are matched by that name, so
    // changing the string means changing the window's button with it.
    static constexpr ControlName RemtitBtn { "RemtitBtn", ControlKind::Button };
    // A whole number, bound with limits in rows(), where the name is a plain field.
    static constexpr ControlName Value { "Value", ControlKind::WholeNumber };
    static constexpr ListTools tools { List, AddTitBtn, EditTitBtn, RemtitBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "TitleForm";
    static constexpr const char* listCaption = "Titles";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "TitleEditForm";
    static constexpr const char* entryCaption = "Title";
    static constexpr HeaderLabel entryHeader { "TitleLbl", "Title" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    static constexpr bool keepsOne = true;
    static constexpr auto list = &Competition::titles;
    // Serves append() only; an emptied list is refilled through addDefaultTitle() instead.
    static constexpr auto add = &Competition::addTitle;
    static constexpr auto rem = &Competition::remTitle;
    static constexpr auto swap = &Competition::swapTitles;
    static constexpr auto used = &Competition::TitleInUse;
    static constexpr TextId inUseText = TXT_TITLE_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_TITLE;
    static constexpr TextId purgeText = TXT_ASK_PURGE_TITLES;

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> columnsOf(const Competition&, const Title& t);
    static const std::vector<DialogRow<Title>>& rows();
    // An emptied list gets the untitled entry (value 10), not a new title.
    static void refill(Competition& c);
};

// Uses the shared behaviour throughout; only its rows, columns and names are its own. A venue has
// a code but no symbol, so nothing is checked for being unique.
struct VenuesList : MasterList<VenuesList, Venue>
{
    using Form = ListDialogForm<VenuesList>;
    static constexpr ControlName List { "VenueList", ControlKind::List };
    static constexpr ControlName AddVenueBtn { "AddVenueBtn", ControlKind::Button };
    static constexpr ControlName EditVenueBtn { "EditVenueBtn", ControlKind::Button };
    static constexpr ControlName RemVenueBtn { "RemVenueBtn", ControlKind::Button };
    static constexpr ControlName VenueCode { "VenueCode", ControlKind::Edit };
    // Held as an int and turned into text by columnsOf() for the list.
    static constexpr ControlName Capacity { "Capacity", ControlKind::WholeNumber };
    static constexpr ListTools tools { List, AddVenueBtn, EditVenueBtn, RemVenueBtn, mastertools::MoveUpBtn,
        mastertools::MoveDownBtn, mastertools::PurgeBtn };
    static constexpr const char* listWindowName = "VenueForm";
    static constexpr const char* listCaption = "Venues";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "VenueEditForm";
    static constexpr const char* entryCaption = "Venue";
    static constexpr HeaderLabel entryHeader { "VenueLbl", "Venue" };
    static std::map<std::string, std::string> entryLabels()
    {
        // The only one of these maps with a second entry, for the hotkey; categories and game
        // types have a hotkey as well but list just the number.
        return { { "Id", "NumberLbl" }, { mastertools::HotKey.text, "HotkeyLbl" } };
    }
    static constexpr bool keepsOne = true;
    static constexpr auto list = &Competition::venues;
    static constexpr auto add = &Competition::addVenue;
    static constexpr auto rem = &Competition::remVenue;
    static constexpr auto swap = &Competition::swapVenues;
    // Read before a removal: a venue in use gets the error text, a free one the delete question.
    static constexpr auto used = &Competition::venueInUse;
    static constexpr TextId inUseText = TXT_VENUE_IN_USE;
    static constexpr TextId deleteText = TXT_ASK_DELETE_VENUE;
    static constexpr TextId purgeText = TXT_ASK_PURGE_VENUES;

    static const std::vector<ListToolButton>& toolBar();
    static std::vector<std::string> columns(const Form&, const Competition*);
    // The cells have to follow the order of columns(): name, code, capacity.
    static std::vector<std::string> columnsOf(const Competition&, const Venue& v);
    static const std::vector<DialogRow<Venue>>& rows();
};
