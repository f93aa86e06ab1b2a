#pragma once

#include "competition/acceleration.h"
#include "competition/compgroup.h"
#include "competition/extopp.h"
#include "competition/kfact.h"
#include "competition/masterdata.h"
#include "competition/optionelements.h"
#include "competition/playerlayout.h"
#include "competition/playerlistlayout.h"
#include "competition/ranklayout.h"
#include "competition/rankorder.h"
#include "competition/selection.h"
#include "competition/trfexport.h"
#include "foundation/category.h"
#include "foundation/datetime.h"
#include "foundation/filelimits.h"
#include "foundation/memo.h"
#include "foundation/picturewrapper.h"
#include "foundation/warnagain.h"
#include "records/competitionview.h"
#include "records/prohibited.h"
#include "records/savemode.h"
#include "records/swissengines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

class Absence;
class Document;
class Duel;
class Game;
class Rated;

// Why FIDE mode cannot be switched on, or kept with another pairing system.
enum class FideModeRefusal
{
    None, // allowed, or done
    Started, // a round of some group has been paired (hasStarted)
    RoundRobinNotEmpty, // Round Robin while some round holds a game or an absence
    SystemNotApproved, // a pairing system other than Swiss and Round Robin
    Declined, // the FIDE check's findings were left standing: FIDE mode stays off
};

// The answers of the FIDE check's question (checkFideMode).
enum class FideModeAnswer
{
    Cancel = 2,
    Autofix = 6,
    SwitchOff = 7,
};

// The defaults of a new competition that come from outside it: the FIDE mode
// the user wants for new competitions, the barcode symbology of the barcode
// list, and the interface's names of the five special absences.
struct CompetitionDefaults
{
    CompetitionDefaults(); // the catalogue's labels "Other 1" .. "Other 5"

    bool fideMode = false;
    int barcodenr = 0; // index of "Code39" in the barcode list; 0 when the list has none
    std::array<std::string, 5> otherLabels; // other1lbl .. other5lbl
};

// One open tournament: file name and state, event data and options (the
// CompOptions base), master-data lists, rank orders and layouts, the two
// scoring tables, memo, logo, don't-warn-again states and groups. The
// competition owns everything these fields hold.
//
// There is no current competition here: every operation works on the object
// it is called on, and any number of competitions live side by side. The
// process-wide text tables (result texts, special-absence names) are the one
// exception: updateRepresentations and updateLabels write the competition's
// notations into them, as the competition that becomes the current one does.
//
// Lists: each list entry's `index` (rankid, orderid for layouts and orders)
// equals its position, and the count of a list is its size (nrperiods() ...).
// Records refer to entries by index. Adding, removing and swapping entries go
// through the operations below, which keep both true.
//
// The mark `changed` (CompetitionView) decides whether closing asks to save:
// a change left unmarked is lost without a word. Only markChanged sets it;
// saving clears it (markSaved), and restoreMark puts back a mark taken
// earlier. The rule: every operation of competition/ and records/ that
// alters saved data calls markChanged itself, and its callers never do.
// Records reach the mark through their owners (Plround::comp(),
// CompGroup::comp(), Rated::comp()), a rank order through the competition
// whose list holds it. What stands outside the rule, each said at its
// declaration:
// - building blocks that append an empty entry or record for an editor to
//   fill (the add and find functions, CompGroup::addround,
//   Plround::addgame) leave the mark to the editor, which marks when it
//   stores;
// - a window that edits fields directly (the setters below, a dialog's
//   store) marks where it stores;
// - the constructor and the readers build a competition with nothing to
//   save, and the readers set the mark last;
// - work that alters the competition only for a while puts the mark back
//   as it found it (restoreMark);
// - clearByeInfo, whose lists are the pairing's memory rather than the
//   arbiter's data.
//
// The formula engine of the user draw probability (userDrawProbCalc) is the
// competition's own, made with it (CompetitionView). A TRF file is written by
// the TRF writer of competition/trfexport.h (SaveMode::Trf).
class Competition : public CompetitionView
{
public:
    template <class T> using List = std::vector<std::unique_ptr<T>>;

    // A new competition with every option at its default, the starting master
    // data (one period, category, team, venue, rank layout, rank order and
    // group, the nine default titles), and the result texts and
    // special-absence names of the text tables set from it. Reads the
    // settings (theSettings must be set): the folder for competition files
    // and compressByDefault for the file name, the date format.
    explicit Competition(const CompetitionDefaults& defaults = CompetitionDefaults());
    ~Competition() override;

    // --- file and state
    std::string filename; // full path of the competition file
    std::string filetype = "Competition file"; // written to and expected in the file header
    bool nameKnown = false; // saving need not ask for a name
    int index = 0; // position in the list of open competitions

    // --- owned objects
    PictureWrapper pict; // the logo (setLogo, removeLogo)
    Memo Compmemo;
    PlayerLayout plLayout; // the player card beside names in game and absence lists
    PlayerListLayout plListLayout; // the columns of the player list
    NamedWarnAgain<CompetitionCheck> warnChecks;

    // --- working fields (not stored)
    int percDigits = 7; // width of a percentage column
    int maxFloatCrit = 0; // read by the pairing
    int deductLim = 2; // read by the pairing
    bool includeCatBelow = false; // set only by the old element INCLUDECATBELOW
    bool fastPairingDisplay = false;
    bool rankseen = false; // set while reading, when the first rank order or layout was met
    bool accelseen = false; // ... the first acceleration rule
    bool kfactseen = false; // ... the first K-factor rule
    int visibleOrder = 0; // rank order shown on screen
    int visibleLayout = 0; // rank layout shown on screen
    int trfTeamCount = 0; // counter of the TRF import
    int actGroup = -1; // group selected when the file was saved; -1 none
    // The main window's period and category selectors as the file keeps them:
    // the selected item's index minus one (-1 the first item, "all"). Taken
    // from a file only when RememberPerCatSelects is set, else -1.
    int periodIndex = -1;
    int categoryIndex = -1;

    // What the user has chosen in the windows (competition/selection.h);
    // nothing at first. The shell keeps it up to date, tests and scripts set
    // it directly.
    Selection selection;

    // The main window's save command for canClose: saves the competition
    // under its file name and tells whether it was saved. Installed by the
    // shell (which may ask for a name or make backups); while none is
    // installed canClose writes the file itself (writecomp in SaveMode::Normal).
    std::function<bool(Competition&)> saveComp;

    // --- lists
    // The most groups a competition holds: adding stops there, and a file
    // with more is refused.
    static constexpr int maxGroups = fileLimit(FileLimit::Groups);
    List<CompGroup> groups;
    List<ExtOpp> extOpponents;
    List<Category> categories;
    List<GameType> gameTypes;
    List<Title> titles;
    List<Period> periods;
    List<KFact> kfacts;
    List<Acceleration> accelerations;
    List<Team> teams;
    List<Venue> venues;
    List<TeamProhibited> teamProhibiteds;
    List<CategoryProhibited> categoryProhibiteds;
    List<CountryProhibited> countryProhibiteds;
    List<rankLayout> rankLayouts;
    List<rankOrder> rankOrders;

    int nrgroups() const override
    {
        return int(groups.size());
    }
    int nrextopponents() const override
    {
        return int(extOpponents.size());
    }
    int nrperiods() const override
    {
        return int(periods.size());
    }
    int nrcategories() const override
    {
        return int(categories.size());
    }
    int nrGameTypes() const override
    {
        return int(gameTypes.size());
    }
    int nrtitles() const override
    {
        return int(titles.size());
    }
    int nrteams() const override
    {
        return int(teams.size());
    }
    int nrVenues() const override
    {
        return int(venues.size());
    }
    int nrKFacts() const
    {
        return int(kfacts.size());
    }
    int nrAccelerations() const
    {
        return int(accelerations.size());
    }
    int nrTeamProhibiteds() const
    {
        return int(teamProhibiteds.size());
    }
    int nrCategoryProhibiteds() const
    {
        return int(categoryProhibiteds.size());
    }
    int nrCountryProhibiteds() const
    {
        return int(countryProhibiteds.size());
    }
    int nrRankLayouts() const
    {
        return int(rankLayouts.size());
    }
    int nrRankOrders() const override
    {
        return int(rankOrders.size());
    }

    // The categories as the category sets see them (foundation/category.h).
    const CategoryOwner& categoryOwner() const override;

    // --- resets
    // Empties the lists before a file is read into the competition: rank
    // layouts, rank orders, K-factor and acceleration rules, groups (actGroup
    // -1), periods, categories, game types, titles, teams, venues, prohibited
    // pairs and external opponents. SaveMode::SettingsImport (a settings
    // import) deletes nothing.
    void deleteCompData(SaveMode mode);
    // The titles "" 10, WCM 20, WFM 30, CM 40, WIM 50, FM 60, WGM 70, IM 80,
    // GM 90 in place of the present ones.
    void setDefaultTitles();
    void clearProhibiteds(); // the team, category and country pairs
    // Before a TRF file is read into this competition: no acceleration rules,
    // no prohibited pairs, the default titles, no groups. Options and the
    // other master data stay.
    void resetTRFImport();
    // No rank orders; every rank layout and the main and pairing order then
    // refer to order 0 (which does not exist until one is added), and the
    // main order is the pairing order.
    void deleteRankOrders();
    void deleteRankLayouts();
    void deleteKFactors();
    void deleteAccelerations();

    // --- setters of the editing windows: each stores the new value and sets
    // `changed` only when it differs from the field v of this competition.
    // Text that is no integer (updateInt) or no real (updateReal, '.' or ','
    // as the decimal separator) leaves the field as it is. update compares
    // texts case-sensitively.
    void updateInt(int& v, const std::string& nv);
    void updateReal(double& v, const std::string& nv);
    void updateDate(DateTime& v, DateTime nv);
    void updateIndex(int& v, int nv);
    // The same for a choice held as a scoped enumeration.
    template <class E>
    requires std::is_enum_v<E>
    void updateIndex(E& v, E nv)
    {
        int n = int(v);
        updateIndex(n, int(nv));
        v = E(n);
    }
    void updateBool(bool& v, bool nv);
    void update(std::string& v, const std::string& nv);

    // --- adding: each appends one new entry with the next index and its
    // default contents, and returns that index. add and find leave `changed`
    // alone: the entry is the building block of the editor that fills it,
    // which marks the change when it stores (the ranking pages are the
    // editor of the rank orders and layouts they add).
    int addgroup();
    int addExtOpponent(); // scoring kind: this competition's extScoreType
    int addPeriod();
    int addCategory();
    int addGameType();
    int addTitle();
    int addDefaultTitle(const std::string& pname, int pvalue); // "" is the untitled entry
    int addKFact(); // K: this competition's kfactor
    int addAcceleration();
    int addTeam();
    int addVenue();
    int addTeamProhibited(); // an empty pair
    int addCategoryProhibited();
    int addCountryProhibited();
    int addRankOrder(); // the default order
    int addRankLayout(); // the default layout

    // --- finding by name: the index of the entry whose name equals the text
    // without regard to case (the last one when several do), else -1; with
    // add true a missing name is appended as a new entry of that name and
    // its index returned.
    int findPeriod(const std::string& pname, bool add);
    int findCategory(const std::string& cname, bool add);
    int findCategoryShortName(const std::string& sname, bool add) override;
    void setCategoryName(int idx, const std::string& name) override;
    int findGameType(const std::string& name, bool add);
    int findTitle(const std::string& tname, bool add);
    // A team matches by name, or by team code when the text is not empty.
    int findTeam(const std::string& name, bool add);
    int findVenue(const std::string& vname, bool add);
    // The last pair with the same two members as p in either order, -1 when
    // none; country codes compare exactly (letter case counts).
    int findTeamProhibited(const TeamProhibited& p) const;
    int findCategoryProhibited(const CategoryProhibited& p) const;
    int findCountryProhibited(const CountryProhibited& p) const;

    // --- master data in use and removed (competition_masterdata.cpp)
    // The in-use tests ask every group (and, for categories, every
    // category's included categories). The removals take out entry idx (an
    // existing one; anything else changes nothing), move the later entries
    // down with their index, and let every group renumber what refers to the
    // list: references above idx drop by one, one equal to idx stays (only
    // entries not in use are removed), except absences against a removed
    // external opponent (-1). Removing a category also takes its position
    // out of every category's included categories and drops the prohibited
    // category pairs naming it (renumbering the others); removing a team
    // drops the prohibited team pairs naming it likewise. Each returns idx
    // and leaves `changed` alone: the list windows, which remove them, mark
    // every removal of every list they show, the records' own lists too
    // (forms/recordlist.h).
    bool extOpponentInUse(int idx) const;
    bool PeriodInUse(int idx) const;
    bool CategoryInUse(int idx) const;
    bool GameTypeInUse(int idx) const;
    bool TitleInUse(int idx) const;
    bool teamInUse(int idx) const;
    bool venueInUse(int idx) const;
    int remExtOpponent(int idx);
    int remPeriod(int idx);
    int remCategory(int idx);
    int remGameType(int idx);
    int remTitle(int idx);
    int remTeam(int idx);
    int remVenue(int idx);
    // The prohibited team (category) pairs naming idx go, last first; in the
    // others, indices above idx drop by one.
    void remProhibitedTeam(int idx);
    void remProhibitedCategory(int idx);
    // Lists nothing refers to: the entry goes and the later ones move down.
    // Each returns idx.
    int remKFact(int idx);
    int remAcceleration(int idx);
    int remTeamProhibited(int idx);
    int remCategoryProhibited(int idx);
    int remCountryProhibited(int idx);
    // Group idx goes with everything it holds; the later groups move down.
    // Marks `changed` when idx named a group.
    int remGroup(int idx);
    // True when order idx is the main or the pairing order (the fields, not
    // getPairingOrder), a rank layout sorts by it, or it is the only order.
    bool rankOrderInUse(int idx) const;
    // Removes order idx (an existing one); the later orders move down, and
    // the layouts' orders and the main and pairing order above idx drop by
    // one, and `changed` is set. Returns idx.
    int remRankOrder(int idx);
    // The group named gname (letter case ignored, the last of several);
    // else, when gname is a whole number n from 1 to nrgroups, n - 1; else
    // with add a new group of that name, without it -1.
    int findGroup(const std::string& gname, bool add);
    // At least one category, and every short name, trimmed, at most one
    // character long.
    bool oneLetterCategories() const;

    // --- swapping (competition_swaps.cpp): entries x and y change places
    // with their index, and every reference to the one names the other
    // (records of the groups, categories' included categories, prohibited
    // pairs). The same entry twice, or one outside the list, changes
    // nothing. A swap sets `changed`, except in the three prohibited-pair
    // lists, whose order means nothing.
    void swapExtOpponents(int x, int y);
    void swapPeriods(int x, int y);
    void swapCategories(int x, int y);
    void swapGameTypes(int x, int y);
    void swapTitles(int x, int y);
    void swapKFacts(int x, int y);
    void swapAccelerations(int x, int y);
    void swapTeams(int x, int y);
    void swapVenues(int x, int y);
    void swapGroups(int x, int y);
    void swapTeamProhibiteds(int x, int y);
    void swapCategoryProhibiteds(int x, int y);
    void swapCountryProhibiteds(int x, int y);
    // The prohibited team (category) pairs: team (category) x becomes y and
    // y becomes x.
    void swapProhibitedTeams(int x, int y);
    void swapProhibitedCategories(int x, int y);

    // --- acceleration presets (competition_accel.cpp)
    // Each replaces the acceleration rules and the three options
    // accelGroupRounding, accelerateOnAvailability and
    // accelerateOnFirstRoundAvailability by a preset; rules are Haley's
    // (type 0) with two groups. `changed` is left to the caller: a file read
    // sets the simple preset for an old option, and the acceleration window
    // marks only a preset that made other rules than there were.
    // No rules; the options stay.
    void setNoAcceleration();
    // Rounds 1-2 one point; groups rounded down to an even size,
    // acceleration on availability but not on that of the first round.
    void setSimpleAcceleration();
    // Rounds 1-3 one point, 4-5 half a point; groups rounded up to an even
    // size, acceleration on availability and on that of the first round.
    void setBaku2016Acceleration();
    // For a = (tgtrounds + 1) div 2 accelerated rounds, which every group
    // must agree on: the first a - a div 2 rounds one point, the next
    // a div 2 half a point, the options as Baku 2016. Without groups, or
    // when the groups disagree, an error is shown and nothing changes; with
    // a <= 0 nothing changes.
    void setBaku2018Acceleration();
    // Whether the rules and options are exactly those a preset makes (scores
    // to 5 decimals). isBaku2018Acceleration is false without groups or when
    // they disagree on a.
    bool isNoAcceleration() const;
    bool isSimpleAcceleration() const;
    bool isBaku2016Acceleration() const;
    bool isBaku2018Acceleration() const;
    // Whether the acceleration may be used in a FIDE-rated tournament: no
    // rules at all; or, with a pairing system that can accelerate and the
    // default ranking scores, the Baku 2016 rules once every group has 9
    // rounds or more, or the Baku 2018 rules.
    bool isFideAcceleration() const;

    // --- rank layouts and the ranking shown
    int mainRanking() const override;
    std::optional<rankcrit::RankingCriterion> firstCriterion(int order) const override;
    // rankOrder::critColumn of each criterion
    std::vector<std::optional<rcol::RankColumn>> rankOrderColumns(int order) const override;
    const PlayerCardView& playerCard() const override; // plLayout
    // visibleOrder := mainorder when that is an existing order, else 0;
    // visibleLayout := mainRanking(); screenRanking := visibleLayout.
    void resetRankingView();
    // True when fewer than two layouts exist or a round of a group shows its
    // standings with layout idx.
    bool rankLayoutInUse(int idx) const;
    // Removes layout idx (an existing one); the later layouts move down, the
    // rounds' layout references follow, and `changed` is set. Returns idx.
    int remRankLayout(int idx);

    // --- texts of the interface
    // other1lbl .. other5lbl into TXT_ABS 10..14 and TXT_AVAIL 6..10. The
    // windows' captions of the special-absence scores are the shell's.
    void updateLabels() const;
    // The result texts (TXT_ABS 17..24, TXT_BOARDSCORE 1..6, TXT_RES 1..14,
    // TXT_RESCHOICE 1..12) from reprWin, reprDraw, reprLoss, reprForfeit and
    // the forfeit symbols; when win, draw and loss are one character each,
    // also the catalogue's result symbols for win, loss and draw. The
    // windows' result buttons and menu items are the shell's.
    void updateRepresentations() const;

    // --- option elements
    // What the option rows (competition/optionelements.h) need of this
    // competition, for writing or reading its options with save mode `mode`:
    // memo, logo, don't-warn-again states, scoring tables, the date format
    // being read (InputDateFormat; the caller keeps what reading leaves in
    // the context), the commands of older files and default sets acting on
    // this competition, and readOtherElement reading the scoring tables
    // (RankingScores, ValueScores) and the rank orders, rank layouts and
    // player layouts (readLayoutElement with mode). The FTP login is not
    // written (withLogin false): the competition file sets it for its own
    // file.
    OptionContext optionContext(SaveMode mode);

    // --- layout elements of the competition file
    // One RankOrder per rank order, one RankLayout per rank layout (column
    // widths only as saveColumnWidths says), then PlayerLayout and
    // PlayerListLayout, in list order. The same in every save mode.
    void writeLayouts(XmlWriter& x) const;
    // With the reader on the start tag of an element of the option data:
    // when it is RankOrder or RankLayout, a new order or layout is appended
    // (addRankOrder, addRankLayout) and the element read into it; PlayerLayout
    // and PlayerListLayout are read into plLayout and plListLayout. Returns
    // true for these four, the reader after the element (a missing end tag is
    // reported as "XML error"); false, having read nothing, for any other. In a settings import
    // (SaveMode::SettingsImport) the first RankOrder or RankLayout met while rankseen is false drops the rank orders
    // and layouts there were (the order options stay as read), so the file's replace them; rankseen is then set. A
    // reader that sets rankseen first (the default sets) adds to the existing ones.
    bool readLayoutElement(XmlReader& x, SaveMode mode);

    // The setting saveColumnWidths: rank layouts write their column widths
    // only when it is set.
    bool saveColumnWidths() const;

    // --- the competition file (competitionfile.cpp, competitionfile_read.cpp)
    // Save modes (records/savemode.h): Normal (also the backups), Template
    // (no event name or dates, no groups, no external opponents),
    // SettingsImport (reading only), Export, WebCopy without private data,
    // SensitiveCopy with the sensitive data, Trf of the selected group. Every
    // mode but Normal, Export and SensitiveCopy leaves out the items whose
    // sensitiveData bit is set (Export the organiser's e-mail address); the
    // FTP login goes only into the user's own file (writecomp in
    // SaveMode::Normal). A file name ending in ".ovdz" or ".otplz" (any letter
    // case) is written and read as one bzip2 stream.

    // Writes the competition to fname with save mode `mode` through the file
    // layer's safe write: fname keeps its old content unless the whole new
    // file reached the disk. True when it did; then, in SaveMode::Normal,
    // changed is false and nameKnown true. On failure the file layer's message
    // is shown as an error, false is returned and nothing changes. Trf is
    // writecompTRF without a writer (refused: the TRF writer is the caller's);
    // SettingsImport and values that are no mode write nothing and give false.
    bool writecomp(const std::string& fname, SaveMode mode);
    // A copy for others in save mode Normal, Export, WebCopy or SensitiveCopy
    // (the published copy of the web site, the copy attached to a mail, an
    // export): as writecomp, but never with the FTP login, and changed and
    // nameKnown stay as they are.
    bool writeCompCopy(const std::string& fname, SaveMode mode);
    // The Comp element: WriteCompGlobalData, then (not in a template) every
    // group with all its rounds. withLogin: the file is the user's own.
    void writeComp2(XmlWriter& x, SaveMode mode, bool withLogin = false);
    // The contents of Comp from the options to the external opponents; ofs
    // is added to the records' ids. The FTP login is written only with
    // withLogin in SaveMode::Normal (the competition's own file).
    void WriteCompGlobalData(XmlWriter& x, SaveMode mode, int ofs, bool withLogin = false);
    // SaveMode::Trf, the selected group as a TRF file. With no group selected:
    // the error "No group has been selected." / "Only the selected group can
    // be saved in a TRF file.", nothing written, false. With more than one
    // group the warning that the others are not saved comes first. Then the
    // group's pairing numbers are rebuilt and writer (competition/trfexport.h)
    // writes the file; true when it did, and then a competition whose file
    // name is not known yet takes fname with the extension ".ovd". Without a
    // writer (null) the file is refused with an error message and false, and
    // nothing changes.
    bool writecompTRF(const std::string& fname, TrfExportWriter writer);

    // Reads the file fname with save mode `mode`: Normal a normal load, Template
    // a template (nameKnown stays as it is, so the next save asks for a name),
    // SettingsImport a settings import (options and master data merged into this
    // competition); any other mode reads nothing and gives false. The header is
    // checked first (messages of Settings::checkfileinfo). The file is read into
    // a competition of its own, which this one takes over (Normal, Template) or
    // which proves the file whole before it is merged (SettingsImport). A
    // refused file leaves this competition as it was, untouched: its error is
    // shown and false returned. Refused are a file that is missing ("File does
    // not exist"), cannot be opened (the cause named: no permission, a folder,
    // ...), is foreign, does not unpack, is cut short or damaged where Comp
    // should end (the line and column of the damage), or holds more than
    // maxGroups groups, or a group with more than CompGroup::maxPlayers players
    // or CompGroup::maxRounds rounds (refused as soon as the first one too many
    // is met). A file read to the end of Comp gives true, even when damage
    // inside it was skipped (then "XML error" is shown once). After a read that
    // gave true the don't-warn-again checks run (warnChecks.checkAll) and the
    // minor scores are repaired (fixMinorScores). Does not set filename: the
    // caller does.
    bool readcomp(const std::string& fname, SaveMode mode);
    // A competition of its own with everything this one would save (the
    // FTP login included) and its file name, state and selection, for work
    // that must not touch this one (a verification or a simulation that
    // inserts rounds and may be cancelled half-way), served by the same
    // pairing services. It passes through a private file in the settings'
    // temporary folder, which is deleted again; nothing is shown or asked
    // and no process-wide text changes.
    // Null when the settings name no such folder, or when that file could
    // not be written (the file layer's error is shown) or read back.
    std::unique_ptr<Competition> duplicate();
    // With the reader on the start tag of Comp: reads its children into this
    // competition as readcomp says. True when the end tag of Comp came (the
    // reader then stands after it); otherwise "XML error" was reported and
    // what was read stays.
    bool readcomp2(XmlReader& x, SaveMode mode);
    // Reads one option element of Comp (an option row, an older name or
    // command, RankingScores, ValueScores, a rank order or layout, a player
    // layout, a single scoring element), the reader on its start tag. False,
    // having read nothing, for any other element. The default sets call it
    // with SaveMode::Normal.
    bool readCompOption(XmlReader& x, SaveMode mode);
    // The option values that reproduce the behaviour of files written before
    // these options existed; a normal load sets them before reading, and the
    // file's own elements override them.
    void setLegacyValues();
    // Each group's fixMinorScores.
    void fixMinorScores();

    // --- the TRF import (competition_trf.cpp, competition/trfimport.h)
    // Fills this competition from the TRF file fname, read with the
    // encoding of the setting encResRep: event data, the players, rounds,
    // games, byes and teams of the first group (added when there is none)
    // and the pairing engines' extension lines; then the group is finished
    // for ranking and pairing (its planned rounds from "XXR", else the
    // rounds read, else 9; every round ranked and its games in board
    // order; the last round selected). options: a set holding 1 imports
    // into this competition as it is (the caller has cleared it with
    // resetTRFImport); without 1 the absence and bye scores are set to a
    // new import's (bye 1, club absence 0.5, other absences 0). Start ranks
    // and opponent numbers above twice the number of player lines plus ten
    // are refused. Ends with a summary of what was read and refused,
    // shown as a message and logged. False, with the error shown and
    // nothing changed, when the file cannot be opened; else true.
    bool readCompTRF(const std::string& fname, const std::set<int>& options);
    // One line of a TRF file, outside readCompTRF: processed alone into
    // the first group (added when there is none), with its "XXA" or "XXP"
    // effect at once and its refusals logged.
    void processTRFLine(const std::string& s);
    // One word of an "XXC" line: "white1" (letter case ignored) sets
    // acolfirstcol FIRST_COLOUR_WHITE, "black1" FIRST_COLOUR_BLACK; other
    // words change nothing.
    void TRFXXCOption(const std::string& s);
    // One word key=value of an "XXS" line (key trimmed, letter case
    // ignored; value as a real, '.' or ','): W, WW, BW the win score
    // (default 1); FW the forfeit win score (1) and forfscores; D, WD, BD
    // the draw and adjourned score (0.5); FD the forfeit draw score (0.5)
    // and forfscores; L, WL, BL the loss score (0); FL the forfeit loss
    // score (0) and forfscores; PAB the bye score (1). Other keys and words
    // without "=" change nothing.
    void TRFXXSOption(const std::string& s);

    // --- the don't-warn-again checks of warnChecks. checkfn: the check
    // finds something to report (routine: unasked, after a file was read);
    // msgfn: its message (TXT_COMPWARN; empty for a value outside the
    // checks); fixfn: its fix, which always ends by setting changed.
    bool checkfn(CompetitionCheck check, bool routine);
    std::string msgfn(CompetitionCheck check) const;
    void fixfn(CompetitionCheck check);

    // --- report sections (competition_reports.cpp)
    // Each line of memo as a line of doc, when addMemoToReports is set.
    void reportMemo(Document& doc, const Memo& memo) const;

    // --- selection accessors (competition_selection.cpp)
    // Each turns one row or item of `selection` into the record it shows:
    // null when nothing is chosen or the number lies outside the list. The
    // index twins give that record's own index, or -1. The player, round,
    // McMahon and prohibited-player accessors look in selectedGroup(), the
    // game and absence accessors in selectedRound(); they give null when that
    // gives null.
    CompGroup* activeGroup() const; // groupRow in groups
    int activeGroupIndex() const;
    CompGroup* selectedGroup() const; // groupItem in groups
    int selectedGroupIndex() const;
    Player* activePlayer() const; // playerRow in the players
    int activePlayerIndex() const;
    // playerItem is a position in the name order: the player is the group's
    // namerank entry at that position.
    Player* selectedPlayer() const;
    int selectedPlayerIndex() const;
    Plround* activeRound() const; // roundRow in the rounds
    int activeRoundIndex() const;
    Plround* selectedRound() const; // roundItem in the rounds
    int selectedRoundIndex() const;
    // gameRow is a row of the game list, which may show the unfinished games
    // only: the game is the round's listedGame at that row.
    Game* activeGame() const;
    int activeGameIndex() const;
    Absence* activeAbsence() const; // absenceRow in the absences
    int activeAbsenceIndex() const;
    McMahonRule* activeMcMahonRule() const;
    PlayerProhibited* activePlayerProhibited() const;
    ExtOpp* activeExtOpponent() const;
    Period* activePeriod() const;
    Category* activeCategory() const;
    GameType* activeGameType() const;
    Title* activeTitle() const;
    KFact* activeKFact() const;
    Acceleration* activeAcceleration() const;
    Team* activeTeam() const;
    Venue* activeVenue() const;
    TeamProhibited* activeTeamProhibited() const;
    CategoryProhibited* activeCategoryProhibited() const;
    CountryProhibited* activeCountryProhibited() const;

    // --- queries over the competition (competition_queries.cpp)
    // The last round (from 0) of any acceleration rule; -1 when the pairing
    // system uses no accelerations or there is no rule.
    int lastAccelerationRound() const;
    // The name of the pairing system as shown: for Ladder/Keizer "Keizer"
    // (TXT_KEIZER) with a score formula other than 0 and 3, else "Ladder"
    // (TXT_LADDER); for the others their TXT_PAIRSYS entry (empty for a code
    // outside the table).
    std::string pairingSystemText() const;
    // The federation code of the competition's country (countrycode) for
    // federation type ftp (fedtype when ftp < 0), by the country list with
    // fedsubst as its search-all flag; empty without a country list or for
    // an unknown country.
    std::string getFedName(int ftp) const;
    // The first participant, group by group, that looks like the names or
    // identifier (CompGroup::findPlayer with the same arguments); null when
    // none.
    Rated* findPlayer(
        const std::string& first, const std::string& last, const std::string& id, bool withInd, const Rated* exp) const;
    // GameIDCount := 1000, then every game and board a new id, group by
    // group, round by round, each game followed by its boards: the first id
    // is 1001. Leaves `changed` to its caller: the Tools menu's command
    // marks, and a competition being built gets its games numbered unmarked.
    void resetGameIDs();
    // The game or board with that id, groups in order; null when none.
    Duel* getGameByGameID(int64_t id) const;
    // Over all groups: some round started (has free games); some round has
    // results (by the setting checkRanking); no round of any group holds a
    // game or an absence (true without groups); the pictures of the players
    // (with withInd also of team members).
    bool hasStarted() const;
    bool hasResults() const;
    bool isEmpty() const;
    int countImages(bool withInd) const;
    // Each group's clearByeInfo. The bye lists are saved, yet clearing them
    // leaves `changed` alone: they are the pairing's memory of its random
    // draws, not the arbiter's data, and a competition closed without saving
    // simply keeps the byes it had.
    void clearByeInfo();
    // Each group's calcPlayerStartRatings.
    void calcPlayerStartRatings();
    // The logo becomes a copy of p (setLogo) or none (removeLogo); each
    // marks `changed`.
    void setLogo(const PictureWrapper& p);
    void removeLogo();
    // Whether the competition may be closed: true at once when nothing
    // changed; otherwise the question txt with Save, Discard and Cancel
    // (Cancel the default): Cancel gives false, Save saves (saveComp) and
    // gives whether that worked, Discard gives true.
    bool canClose(const std::string& txt);

    // --- rule checks before pairing (competition_rules.cpp,
    // competition_fidemode.cpp). Each collects its findings (at most ten
    // lines, then ".....", see RuleMessages) and shows them once through the
    // message dialog; false means the pairing must not go on. Only
    // checkFideMode changes the competition, and only on the user's answer.

    // Options the pairing system cannot use with group grp: McMahon rules in
    // Round Robin and Knock Out, acceleration rules in a system that cannot
    // accelerate. Shown as an error under "Competition warnings".
    bool checkCompRules(const CompGroup& grp) const;
    // Which outside program pairs: that of the selected Swiss engine
    // (records/swissengines.h); None for a built-in engine and for every
    // system but Swiss.
    OutsideProgram outsideEngine() const;
    // What the outside engine cannot handle when round rd (from 0) of grp,
    // or of every group when grp is null, is paired: earlier rounds
    // incomplete or with reset scores, a score pattern a FIDE file cannot
    // hold, bbpPairings with forfeit scores of their own, and (only when
    // nothing of that was found) McMahon rules, rating corrections and more
    // rounds than planned. True at once without an outside engine; findings
    // are shown as an error under "External engine:".
    bool checkExtEngine(const CompGroup* grp, int rd) const;
    // The requirements of a FIDE-rated tournament, for grp or, when null,
    // every group: true when fideMode is off or all hold. Otherwise the
    // findings are shown as a question with "Autofix" (repairs what can be
    // repaired, marks the competition changed and checks again, each later
    // question headed by "Autofix is unable to fix all problems. Fix
    // manually."), "Switch off" (disableFideMode, true) and Cancel (the
    // default: false, nothing changed). The repair that sets the Dutch
    // engine FIDE mode pairs with keeps the one it replaced in
    // swissRtgAlgBeforeFide.
    bool checkFideMode(CompGroup* grp);

    // --- FIDE mode on and off (competition_fidemode.cpp): the rules every
    // front end follows. The front end asks before switching off and shows
    // the refusals.

    // Switches FIDE mode on (nothing to do when it is on): refused after a
    // round was paired, for Round Robin with games or absences and for any
    // system but Swiss and Round Robin, in that order, changing nothing.
    // Otherwise checkFideMode(nullptr) runs with fideMode on and may ask the
    // user: None when FIDE mode stays on (a change to save), Declined when
    // its findings were not repaired (fideMode off again; what the check
    // repaired or switched off stays a change). Only what the check's repair
    // replaces now is given back when FIDE mode goes off again.
    FideModeRefusal enableFideMode();
    // Switches FIDE mode off, a change to save; nothing when it is off. The
    // Dutch engine becomes dutchEngineWithoutFideMode(), and nothing is left
    // to give back.
    void disableFideMode();
    // The Dutch engine (swissRtgAlg) that pairs once FIDE mode is off: the
    // one FIDE mode's repair replaced (swissRtgAlgBeforeFide) while FIDE
    // mode is on and its engine still chosen, else swissRtgAlg.
    DutchEngine dutchEngineWithoutFideMode() const;
    // Whether the pairing system may become system (SYSTEM_*) while FIDE
    // mode is on: None when it is off or the change may be made;
    // SystemNotApproved for a system other than Swiss and Round Robin (FIDE
    // mode would have to go: the front end asks, then disableFideMode);
    // otherwise Started after a round was paired and RoundRobinNotEmpty for
    // Round Robin with games or absences, which refuse the change.
    FideModeRefusal fideModeWithSystem(PairingSystem system) const;
    // The Dutch engine (swissRtgAlg) that pairs a Swiss in FIDE mode.
    static constexpr DutchEngine fideDutchEngine = DUTCH_JAVAFO2;
    // Whether the Dutch engine alg may pair as the options stand: always
    // while FIDE mode is off or the system is not Swiss, otherwise only
    // fideDutchEngine, which the FIDE check asks for. A message that names
    // an engine to choose asks this first, so that it never sends the user
    // to a setting the FIDE check then refuses.
    bool fideModeAcceptsDutchEngine(DutchEngine alg) const;
    // FIDE mode off for a run that pairs outside its rules (script mode's
    // pairing and simulation): without a question or a check, and not a
    // change of its own (what the run pairs is). FideModeAside below puts the
    // setting back afterwards.
    void setFideModeAside();
    // The win, draw and loss scores of the ranking as "%.1f, %.1f, %.1f",
    // as the score-pattern findings name them.
    std::string scorePatternText() const;

    // --- CompetitionView
    std::string titleName(int idx) const override;
    int titleValue(int idx) const override;
    std::string teamName(int idx) const override;
    std::string teamCode(int idx) const override;
    std::string venueName(int idx) const override;
    std::string extOpponentName(int idx) const override;
    double extOpponentValue(int idx) const override;
    double extOpponentScore(int idx) const override;
    int extOpponentScoreType(int idx) const override;
    double extOpponentRating(int idx) const override;
    bool extOpponentCountsAsGame(int idx) const override;
    std::string gameTypeName(int idx) const override;
    std::string gameTypeShortName(int idx) const override;
    int firstAcceleration(int rd) const override;
    double getAccel(int rule, int nrPlayers, int pl) const override;
    double getKFact(const Rated& rt) const override;

private:
    struct ReadingShell
    {
    };
    // A competition to read a file into for `model`: no list entries, the
    // options and what a read keeps of the competition read into copied
    // from model; no process-wide text is touched.
    Competition(const Competition& model, ReadingShell);
    void connectChecks();
    // Reads the file into this competition; true when the header passed and
    // Comp was read to its end. quiet: nothing is shown or logged.
    bool readFile(const std::string& fname, SaveMode mode, bool quiet);
    // Takes over everything a read put into `read`; this competition's
    // former contents go there.
    void takeFileContents(Competition& read);
    bool writeFile(const std::string& fname, SaveMode mode, bool withLogin);
    void readMasterRecord(XmlReader& x, SaveMode mode, int kind);
    void addMissingDefaults();

    // CategoryOwner on this competition's list and options.
    class Categories : public CategoryOwner
    {
    public:
        explicit Categories(const Competition& c)
            : comp(c)
        {
        }
        int nrcategories() const override;
        Category* category(int idx) const override;
        bool includeCatBelow() const override;
        bool recurseCategories() const override;

    private:
        const Competition& comp;
    };
    Categories m_categoryOwner { *this };
};

// FIDE mode set aside for the life of this object (setFideModeAside), then
// put back as it was found, without a check and without marking the
// competition changed: for a run that pairs outside FIDE's rules and must
// leave the competition's setting as it was (script mode's verification).
class FideModeAside
{
public:
    explicit FideModeAside(Competition& comp);
    ~FideModeAside();
    FideModeAside(const FideModeAside&) = delete;
    FideModeAside& operator=(const FideModeAside&) = delete;

private:
    Competition& c;
    bool was;
};
