/*
 * Holds the open competitions in a vector of owning pointers and keeps each entry's index and the
 * plain pointer theCompetition in step with it. New entries come from make, which shows them to
 * the prepare hook before they are stored. Whatever frees an entry checks first whether
 * theCompetition points at it, then clears that pointer or moves it to the successor. The two
 * save-all commands make competitions current in turn through select and then return to the one
 * they started from.
 */
#include "competition/competitionlist.h"

#include "foundation/defaulttexts.h"
#include "foundation/indexedlist.h"
#include "foundation/tools.h"

CompetitionList* theCompetitionList = nullptr;
Competition* theCompetition = nullptr;

CompetitionList::CompetitionList(const CompetitionDefaults& d)
    : defaults(d)
{
}

CompetitionList::~CompetitionList()
{
    // Going from the end leaves no later entry to renumber, and removeCompetition also clears
    // theCompetition when its entry goes.
    while (!List.empty())
        removeCompetition(nrCompetitions() - 1);
}

Competition* CompetitionList::competition(int idx) const
{
    return idx >= 0 && idx < nrCompetitions() ? List[size_t(idx)].get() : nullptr;
}

std::unique_ptr<Competition> CompetitionList::make(int idx)
{
    auto c = std::make_unique<Competition>(defaults);
    // Set before prepare runs, so the hook can already read the position.
    c->index = idx;
    if (prepare)
        prepare(*c);
    return c;
}

int CompetitionList::addCompetition()
{
    List.push_back(make(nrCompetitions()));
    return nrCompetitions() - 1;
}

Competition& CompetitionList::addAndSelectComp()
{
    return *List[size_t(addCompetition())];
}

void CompetitionList::removeCompetition(int compnr)
{
    if (!competition(compnr))
        return;
    // The test comes before the erase, which frees the object and would leave theCompetition
    // dangling.
    if (theCompetition == List[size_t(compnr)].get())
        theCompetition = nullptr;
    List.erase(List.begin() + compnr);
    renumberFrom(List, size_t(compnr));
}

Competition& CompetitionList::recreate(int compnr)
{
    // Noted while the old object still exists; at() throws std::out_of_range when compnr is no
    // entry.
    const bool wasCurrent = theCompetition == List.at(size_t(compnr)).get();
    // The old competition goes before the new one is made: its text tables and
    // category registration must not outlive it.
    List[size_t(compnr)].reset();
    List[size_t(compnr)] = make(compnr);
    if (wasCurrent)
        theCompetition = List[size_t(compnr)].get();
    return *List[size_t(compnr)];
}

std::unique_ptr<Competition> CompetitionList::makeEntry(int compnr)
{
    return make(compnr);
}

Competition& CompetitionList::replace(int compnr, std::unique_ptr<Competition> c)
{
    c->index = compnr;
    if (compnr == nrCompetitions()) {
        List.push_back(std::move(c));
        return *List.back();
    }
    const bool wasCurrent = theCompetition == List.at(size_t(compnr)).get();
    // Here the new competition exists before the old one is freed, the reverse of recreate.
    List[size_t(compnr)] = std::move(c);
    if (wasCurrent)
        theCompetition = List[size_t(compnr)].get();
    return *List[size_t(compnr)];
}

int CompetitionList::findFile(const std::string& fn) const
{
    for (int i = 0; i < nrCompetitions(); ++i)
        if (theTools.cmp(List[size_t(i)]->filename, fn) == 0)
            return i;
    return -1;
}

int CompetitionList::neverSavedComp(bool allowChanges) const
{
    for (int i = 0; i < nrCompetitions(); ++i) {
        const Competition& c = *List[size_t(i)];
        if (!c.nameKnown && (allowChanges || !c.changed()))
            return i;
    }
    return -1;
}

bool CompetitionList::dirty() const
{
    for (const auto& c : List)
        if (c->changed())
            return true;
    return false;
}

void CompetitionList::select(Competition& c)
{
    // An installed hook has to set theCompetition itself; nothing is assigned here then.
    if (selectComp)
        selectComp(c);
    else
        theCompetition = &c;
}

bool CompetitionList::saveAllDirty()
{
    Competition* remembered = theCompetition;
    bool result = true;
    for (const auto& c : List) {
        if (!c->changed())
            continue;
        select(*c);
        if (result)
            result = c->saveComp ? c->saveComp(*c) : c->writecomp(c->filename, SaveMode::Normal);
    }
    // With nothing current at the start, the last competition selected stays current.
    if (remembered && theCompetition != remembered)
        select(*remembered);
    return result;
}

bool CompetitionList::trySaveAll()
{
    Competition* remembered = theCompetition;
    bool result = true;
    for (size_t i = 0; i < List.size() && result; ++i) {
        Competition& c = *List[i];
        if (&c == remembered || !c.changed())
            continue;
        select(c);
        result = c.canClose(formatText(txt(TXT_ASK_SAVE_NAMED), c.name));
    }
    if (remembered && theCompetition != remembered)
        select(*remembered);
    // An earlier refusal skips this last question. Without a current competition at the start, the
    // loop has already asked about every changed one.
    if (result && remembered && remembered->changed())
        return remembered->canClose(formatText(txt(TXT_ASK_SAVE_NAMED), remembered->name));
    return result;
}
