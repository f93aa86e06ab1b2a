#pragma once

#include "competition/competition.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The competitions the program keeps open at once (at most maxCompetitions).
// The list owns them; each competition's `index` equals its position. The
// list never decides which competition is the current one: its callers do,
// through selectComp (the hook below, or assigning theCompetition).
//
// The window menu's items that switch between the competitions are the
// window's: it keeps one per entry in the same order and rebuilds them after
// the list changes.
class CompetitionList
{
public:
    static constexpr int maxCompetitions = 8;

    // An empty list; new competitions are made with `defaults`.
    explicit CompetitionList(const CompetitionDefaults& defaults = CompetitionDefaults());
    // Removes the competitions from the last to the first.
    ~CompetitionList();
    CompetitionList(const CompetitionList&) = delete;
    CompetitionList& operator=(const CompetitionList&) = delete;

    int nrCompetitions() const
    {
        return int(List.size());
    }
    // Competition idx (0 .. nrCompetitions() - 1); null outside.
    Competition* competition(int idx) const;

    // Appends a new empty competition and returns its index. The caller checks
    // isFull first.
    int addCompetition();
    // addCompetition, and the new entry.
    Competition& addAndSelectComp();
    // Frees competition compnr; the later ones move down one place with their
    // index. An index outside the list changes nothing.
    void removeCompetition(int compnr);
    // Frees competition compnr and puts a new empty one with the same index in
    // its place; returns it. compnr must be an entry.
    Competition& recreate(int compnr);
    // A new empty competition made as the entries are (with the index compnr),
    // but outside the list: a file is read into it first, and replace puts it
    // in place only once the file was read.
    std::unique_ptr<Competition> makeEntry(int compnr);
    // Frees entry compnr and puts c in its place with that index; compnr equal
    // to nrCompetitions() appends c. The current competition follows its
    // entry as in recreate. Returns the entry.
    Competition& replace(int compnr, std::unique_ptr<Competition> c);

    bool isEmpty() const
    {
        return List.empty();
    }
    bool isFull() const
    {
        return nrCompetitions() >= maxCompetitions;
    }
    // The first competition whose filename equals fn ignoring letter case;
    // -1 when none.
    int findFile(const std::string& fn) const;
    // The first competition that was never saved (nameKnown false) and, unless
    // allowChanges, has no unsaved changes; -1 when none.
    int neverSavedComp(bool allowChanges) const;
    // Some competition has unsaved changes.
    bool dirty() const;

    // The save-all command: every changed competition in list order is made
    // the current one and saved under its file name (Competition::saveComp,
    // else writecomp in SaveMode::Normal) until a save fails; the later changed
    // ones are still selected in turn but not saved. The competition that was
    // current is selected again at the end. True when every save worked.
    bool saveAllDirty();
    // Shut-down asking for each competition: every other changed competition
    // in list order is selected and asked about (Competition::canClose with
    // "Save "%s"?" and its name) until an answer is false; then the current
    // one is selected again and, when changed, asked last. False as soon as
    // the user cancels or a save fails.
    bool trySaveAll();

    // Makes a competition the current one (the main window's selectComp);
    // while none is installed, theCompetition is set to it.
    std::function<void(Competition&)> selectComp;
    // Runs on every competition the list makes, before anyone sees it (the
    // shell installs its save command there).
    std::function<void(Competition&)> prepare;

private:
    std::unique_ptr<Competition> make(int idx);
    void select(Competition& c);

    CompetitionDefaults defaults;
    std::vector<std::unique_ptr<Competition>> List;
};

// The program's list of open competitions and its current competition, set
// by their owner (the shell's MainCommands) while it lives; null otherwise.
// theCompetition is always an entry of theCompetitionList.
extern CompetitionList* theCompetitionList;
extern Competition* theCompetition;
