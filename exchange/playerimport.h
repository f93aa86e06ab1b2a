#pragma once

#include "exchange/importmapping.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class ImportList;
class ImportListItem;
class Imports;
class Player;
class Rated;

// The engine of the player import: turns the lines of an ImportList into
// participants of a competition by a column mapping, in one of three modes:
//   importPlayers      a line adds a player to a group (the group selected in
//                      the main window, or the one the group column names);
//   appendData         a line overwrites the mapped data of the one player its
//                      match columns identify (match fields never change);
//   importIndividuals  a line adds a member to the team participant whose
//                      player ID it names.
// Questions go through the message dialog (DialogForm). The engine never
// saves and never marks the competition changed: the caller marks it after
// a run. Storing the dialog's values, remembering the import (addRemembered)
// and refreshing the main window are the caller's too.

// What importLine did with a line.
enum class ImportOutcome
{
    imported = 0,
    noMatch = 1, // no target group (mode 1), no unique player (2), no unique team participant (3)
    refused = 2, // by the user
    filtered = 3,
    tooFewFields = 4,
    noMode = 5,
    groupFull = 6, // the group already holds maxImportGroupPlayers
    cannotAdd = 7, // CompGroup::canAddPlayer refuses
};

// How acceptLine treats the lines still to come.
enum class AcceptMode
{
    refuseAll = 1,
    acceptAll = 2,
    askAll = 3, // "All", "&Yes", "&No", "&Cancel"
    askYesNo = 4, // "&Yes", "&No"
};

// The results of the buttons of the acceptance question ("All", "&Yes",
// "&No", "&Cancel") and of "Import all or selected players?" ("All",
// "Selection", "&Cancel").
enum class ImportAnswer
{
    all = 1,
    cancel = 2,
    yes = 6,
    no = 7,
    selection = 8,
};

constexpr int maxImportGroupPlayers = 5000;

// The late-entry absence choice, kept across the runs of one showing of the
// dialog; the dialog puts it back to its defaults each time it is shown.
struct LateEntryState
{
    bool askabs = true; // the question is still to be asked
    int addmode = 1; // CompGroup::checkAddNewPlayerAbsences' mode, 0 none
    int absrsn = 7; // absence reason chosen
};

// The settings a run needs besides the mapping.
struct PlayerImportSettings
{
    std::string genderSymbols = "Nn;FfVvWw;HhMm;CcPpSs;Tt;Zz;Oo"; // Imports::genderSymbols
    bool oneLetterCats = false; // the competition's categories are all one letter (taken at showing)
    // Columns of the list shown; a field mapped beyond them is not used. 0:
    // the runs take the widest line of their list (importLine alone: no limit).
    int listColumns = 0;
    std::string logFileName; // named in the report; empty: the open log's file
};

// The program's texts of a run (catalogue texts, replaced by a translation).
struct PlayerImportTexts
{
    std::string allOrSelected = "Import all or selected players?";
    std::string importThis = "Import this player?";
    std::string similar
        = "A similar player is already present\nImport line: %s\nPlayer ID: %s, Name: %s\nImport anyway?";
    std::string imported = "%d players imported";
    std::string notMatched = "%d lines were not matched - see logfile\n%s";
    std::string logNoMatch = "Import: No match for ";
    std::string logGroupFull = "Import: Group full for ";
    std::string logCannotAdd = "Import: Can't add for ";
};

// What a run did, for the dialog to show and act on.
struct ImportRunResult
{
    bool cancelled = false; // "&Cancel" at "Import all or selected players?": nothing done
    int imported = 0;
    int notMatched = 0;
    int selected = 0; // lines selected at the start (importFromSelection)
    bool stopped = false; // a full group or one that refuses players ended the run
    bool showReport = true; // false after one selected line imported without trouble
    std::string report; // "%d players imported", and the not-matched line
    std::vector<int> processed; // indexes of the lines processed, in order
    bool anyImported() const
    {
        return imported > 0;
    }
};

class PlayerImport
{
public:
    // comp, mapping, settings and late stay owned by the caller and must
    // outlive the engine.
    PlayerImport(Competition& comp, const ImportMapping& mapping, ImportMode mode, const PlayerImportSettings& settings,
        LateEntryState& late);
    ~PlayerImport();
    PlayerImport(const PlayerImport&) = delete;
    PlayerImport& operator=(const PlayerImport&) = delete;

    // The dialog's whole "Import" command: with lines selected, asks "Import
    // all or selected players?" ("All", "Selection" default, "&Cancel":
    // cancelled, nothing done); in mode 2 with clearExisting runs
    // procClearExistingData; imports every line or the selection; sorts the
    // names of every group. selection and deselect as for importFromSelection.
    ImportRunResult import(
        const ImportList& list, const std::vector<int>& selection, const std::function<void(int)>& deselect);
    // Every line of the list, into the group selected in the main window
    // (Competition::selectedGroup) unless the group column names one.
    ImportRunResult importFromFile(const ImportList& list);
    // The selected lines (indexes into list, ascending), each in turn; after
    // a line is processed deselect (may be empty) gets its index. The report
    // is to be shown only when result.showReport.
    ImportRunResult importFromSelection(
        const ImportList& list, const std::vector<int>& selection, const std::function<void(int)>& deselect);

    // One line; cgrp is the target group when the line names none (null: none).
    ImportOutcome importLine(CompGroup* cgrp, const ImportListItem& s);
    // The acceptance question by acceptMode and, in modes 1 and 3, the
    // similar-participant question.
    bool acceptLine(const ImportListItem& s);
    // The filter test of a line's filter field.
    bool match(const std::string& s) const;
    // Empties the mapped, not matched fields of every player of every group;
    // a known date of birth stays (a birth date never goes out of date, and
    // a list that gives none must not take it).
    void procClearExistingData();

    // The field's column lies within 1..listColumns.
    bool useField(ImportField f) const;
    // Mode 2 and the field's match flag is set.
    bool matchOn(ImportField f) const;

    // Default status of a status field (0..10, PlayerStatus).
    static int statuscd(const std::string& name);
    // Correction type of a correction-factor field (0..2).
    static int correctionfactorcd(const std::string& name);

    AcceptMode acceptMode = AcceptMode::askAll;
    PlayerImportTexts texts;

private:
    // The field's text in line s; empty when the field is not used.
    std::string field(const ImportListItem& s, ImportField f) const;
    bool askAcceptance(const ImportListItem& s);
    const Rated* similarParticipant(const ImportListItem& s) const;
    bool agrees(const Rated& r, const ImportListItem& s) const;
    Player* uniquePlayer(const ImportListItem& s) const;
    Player* uniqueTeam(const std::string& playerId) const;
    CompGroup* targetGroup(CompGroup* cgrp, const ImportListItem& s);
    void lateEntry(CompGroup& g, int plnr);
    // Modes 1 and 2 (player) and 3 (member: player null, the subset).
    void fillRated(Rated& r, Player* player, const ImportListItem& s);
    void fillNames(Rated& r, const ImportListItem& s);
    void fillPlayerOnly(Player& p, const ImportListItem& s); // city, categories, team
    void fillPlayerStatus(Player& p, const ImportListItem& s); // status, contacts, links, corrections
    void clearPlayer(Player& p);
    // Counts and logs a line's outcome; true when the run must stop.
    bool tally(ImportOutcome o, const ImportListItem& s, ImportRunResult& r) const;
    void finishReport(ImportRunResult& r) const;
    int columnLimit(const ImportList& list) const;

    // Mode 2 runs find the matching player among those that share one match
    // field's value instead of testing every player for every line (a rating
    // list of a million lines against thousands of players).
    struct MatchIndex;
    void buildMatchIndex();
    void dropMatchIndex(); // where MatchIndex is complete
    void rekey(Player& p);

    Competition& comp;
    const ImportMapping& map;
    ImportMode mode;
    const PlayerImportSettings& settings;
    LateEntryState& late;
    int columns = 0; // the column limit of useField; 0 none
    std::unique_ptr<MatchIndex> index; // during a mode 2 run, when a plain match field can key it
};

// Remembers an import after a run that imported at least one line: the
// entry of mode `mode` named after fname (without folder and extension) gets
// the type, the encoding and the values, a missing one is added with
// fileName fname; then its cache copy in dataFolder is refreshed. Returns
// the entry's index in imports.
int addRemembered(Imports& imports, const std::string& dataFolder, ImportMode mode, const std::string& fname,
    int encoding, const std::string& values);
