/*
 * Settles what becomes of one list line and carries it out. importLine drops lines with too few
 * fields or outside the filter, finds the target by mode, has acceptLine put the questions to the
 * user, and only then adds or overwrites a record through fillRated. Two answers outlive the line:
 * acceptMode keeps an "All" or "Cancel", and late keeps the absence choice for players who enter a
 * group that already has rounds.
 */
#include "exchange/playerimport.h"

#include "competition/competition.h"
#include "exchange/importlist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/numbertext.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/resultcodes.h"

bool PlayerImport::useField(ImportField f) const
{
    // Columns count from 1. With columns at 5, a field mapped to column 6 is not used; with
    // columns at 0 there is no upper limit.
    const int col = map.column(f);
    return col >= 1 && (columns <= 0 || col <= columns);
}

bool PlayerImport::matchOn(ImportField f) const
{
    return mode == ImportMode::appendData && map.match(f);
}

std::string PlayerImport::field(const ImportListItem& s, ImportField f) const
{
    return useField(f) ? s.get(map.column(f)) : std::string();
}

int PlayerImport::statuscd(const std::string& name)
{
    static const std::string codes = "MmNnCcDdXx";
    if (name.empty())
        return 0;
    const char c = name[0];
    // Each code takes two places, capital and small, so halving the position gives the status: "c"
    // stands at 5, and 5 / 2 + 1 is 3.
    const size_t pos = codes.find(c);
    if (pos != std::string::npos)
        return int(pos) / 2 + 1;
    // Only the first character counts: "4" gives '4' - '2' + 7 = 9, and "10" is read as "1",
    // giving 6.
    switch (c) {
    case '1':
    case 'O':
    case 'o':
        return 6;
    case '2':
    case '3':
    case '4':
    case '5':
        return c - '2' + 7;
    default:
        return 0;
    }
}

int PlayerImport::correctionfactorcd(const std::string& name)
{
    if (name.empty())
        return 0;
    const char c = name[0];
    if (c == '*' || c == 'V' || c == 'v')
        return 1;
    if (c == 'O' || c == 'o')
        return 0;
    // A number outside 0..2 falls back to 0, so "2" stays 2 but "3" gives 0.
    const int n = textToIntOrZero(name);
    return n >= 0 && n <= 2 ? n : 0;
}

bool PlayerImport::match(const std::string& s) const
{
    // Compared as texts, not numbers: "10" sorts before "9".
    const std::string v = theTools.foldCase(s);
    const std::string a = theTools.foldCase(trimmed(map.filterValue1));
    const std::string b = theTools.foldCase(trimmed(map.filterValue2));
    // Both bounds belong to between: from "b" to "d" takes "d" but not "da", which sorts after it.
    // An empty filter value makes startsWith and contains accept every text; an unknown operator
    // accepts none.
    switch (FilterOp(map.filterOp)) {
    case FilterOp::equal:
        return v == a;
    case FilterOp::notEqual:
        return v != a;
    case FilterOp::greater:
        return v > a;
    case FilterOp::greaterEqual:
        return v >= a;
    case FilterOp::less:
        return v < a;
    case FilterOp::lessEqual:
        return v <= a;
    case FilterOp::between:
        return v >= a && v <= b;
    case FilterOp::notBetween:
        return v < a || v > b;
    case FilterOp::startsWith:
        return v.compare(0, a.size(), a) == 0;
    case FilterOp::contains:
        return v.find(a) != std::string::npos;
    default:
        return false;
    }
}

bool PlayerImport::askAcceptance(const ImportListItem& s)
{
    static constexpr ImportField shown[] = { ImportField::id, ImportField::firstName, ImportField::prefix,
        ImportField::lastName, ImportField::prefixLastName, ImportField::firstNamePrefix, ImportField::fullName,
        ImportField::altId, ImportField::rating };
    std::string msg;
    for (ImportField f : shown)
        if (useField(f))
            msg += std::string(importFieldInfo(f).caption) + "=" + field(s, f) + "\n";
    msg += texts.importThis + "\n";
    TDialogForm& d = *DialogForm;
    switch (acceptMode) {
    case AcceptMode::refuseAll:
        return false;
    case AcceptMode::acceptAll:
        return true;
    case AcceptMode::askYesNo:
        return d.runYesNo(msg, Answer::Yes) == Answer::Yes;
    case AcceptMode::askAll:
        break;
    }
    const ImportAnswer answer = d.run("WD_QUESTION", d.txtQuestion, msg, { d.txtAll, d.txtYes, d.txtNo, d.txtCancel },
        { ImportAnswer::all, ImportAnswer::yes, ImportAnswer::no, ImportAnswer::cancel }, ImportAnswer::yes);
    // All and Cancel change acceptMode, so the switch above settles the later lines without a
    // question; Yes and No decide this line alone.
    switch (answer) {
    case ImportAnswer::all:
        acceptMode = AcceptMode::acceptAll;
        return true;
    case ImportAnswer::yes:
        return true;
    case ImportAnswer::cancel:
        acceptMode = AcceptMode::refuseAll;
        return false;
    default:
        return false;
    }
}

bool PlayerImport::acceptLine(const ImportListItem& s)
{
    if (!askAcceptance(s))
        return false;
    // An append line is meant to hit an existing player, so only lines that add someone are
    // checked for similarity. That question still comes after "All", which answers the first one
    // only.
    if (mode == ImportMode::appendData)
        return true;
    const Rated* r = similarParticipant(s);
    if (!r)
        return true;
    std::string line(s.raw());
    if (s.len() > 49)
        line = std::string(codePointPrefix(line, 50)) + "...";
    return DialogForm->runYesNo(formatText(texts.similar, line, r->playerId, r->displayName()), Answer::Yes)
        == Answer::Yes;
}

// A name in the group column wins over cgrp, a blank one falls back to it. A name findGroup cannot
// resolve gives null, not cgrp, so the line ends as noMatch instead of landing in another group.
CompGroup* PlayerImport::targetGroup(CompGroup* cgrp, const ImportListItem& s)
{
    if (map.column(ImportField::group) > 0) {
        const std::string name = s.get(map.column(ImportField::group));
        if (!trimmed(name).empty()) {
            const int idx = comp.findGroup(name, true);
            return idx >= 0 ? comp.groups[size_t(idx)].get() : nullptr;
        }
    }
    return cgrp;
}

void PlayerImport::lateEntry(CompGroup& g, int plnr)
{
    if (g.nrrounds() == 0)
        return;
    // The first late player settles mode and reason in late; those after it reuse them without a
    // question, and mode 0 adds no absences.
    if (late.askabs) {
        late.absrsn = comp.fideMode ? ABS_LOSS_BYE : ABS_NO_MEMBER;
        late.addmode = g.checkAddNewPlayerAbsences(plnr, late.absrsn);
        late.askabs = false;
    } else if (late.addmode != 0) {
        g.addNewPlayerAbsences(plnr, late.addmode, late.absrsn);
    }
}

ImportOutcome PlayerImport::importLine(CompGroup* cgrp, const ImportListItem& s)
{
    constexpr int reqfields = 1;
    if (s.splitCount() < reqfields)
        return ImportOutcome::tooFewFields;
    const int filterCol = map.column(ImportField::filter);
    if (filterCol > 0 && !match(s.get(filterCol)))
        return ImportOutcome::filtered;
    switch (mode) {
    case ImportMode::importPlayers: {
        CompGroup* g = targetGroup(cgrp, s);
        if (!g)
            return ImportOutcome::noMatch;
        if (!acceptLine(s))
            return ImportOutcome::refused;
        if (g->nrplayers() >= maxImportGroupPlayers)
            return ImportOutcome::groupFull;
        if (!g->canAddPlayer())
            return ImportOutcome::cannotAdd;
        const int idx = g->addplayer(false);
        Player& p = *g->players[size_t(idx)];
        fillRated(p, &p, s);
        lateEntry(*g, idx);
        return ImportOutcome::imported;
    }
    case ImportMode::appendData: {
        Player* p = uniquePlayer(s);
        if (!p)
            return ImportOutcome::noMatch;
        if (!acceptLine(s))
            return ImportOutcome::refused;
        fillRated(*p, p, s);
        // The fill may change names from which a match value is built, such as displayName for a
        // full-name match, so the player's index entry has to follow before the next line is
        // looked up.
        rekey(*p);
        return ImportOutcome::imported;
    }
    case ImportMode::importIndividuals: {
        Player* team = uniqueTeam(s.get(map.column(ImportField::playerIDMF)));
        if (!team)
            return ImportOutcome::noMatch;
        if (!acceptLine(s))
            return ImportOutcome::refused;
        // addIndividual runs only once the line is accepted, so a refusal leaves the team
        // unchanged.
        fillRated(*team->individuals[size_t(team->addIndividual())], nullptr, s);
        return ImportOutcome::imported;
    }
    default:
        return ImportOutcome::noMode;
    }
}
