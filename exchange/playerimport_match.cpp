#include "competition/competition.h"
#include "exchange/importlist.h"
#include "exchange/playerimport.h"
#include "foundation/tools.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The match fields stored as they are in a participant, most selective first;
// the joined names (full name and the two pairs) change whenever one of their
// parts is imported, so they never key the index.
constexpr ImportField keyFields[] = { ImportField::id, ImportField::altId, ImportField::lastName,
    ImportField::firstName, ImportField::initials, ImportField::prefix };

const std::string& storedField(const Rated& r, ImportField f)
{
    switch (f) {
    case ImportField::id:
        return r.playerId;
    case ImportField::altId:
        return r.altId;
    case ImportField::lastName:
        return r.famName;
    case ImportField::firstName:
        return r.firstName;
    case ImportField::initials:
        return r.initials;
    default:
        return r.prefix;
    }
}

} // namespace

struct PlayerImport::MatchIndex
{
    ImportField field;
    // Case-folded value (the texts cmp finds equal fold alike) -> players.
    std::unordered_map<std::string, std::vector<Player*>> byKey;
    std::unordered_map<const Player*, std::string> keyOf;

    void add(Player* p)
    {
        std::string key = theTools.foldCase(storedField(*p, field));
        byKey[key].push_back(p);
        keyOf[p] = std::move(key);
    }
};

// Made and dropped where MatchIndex is complete: the member that holds it
// is destroyed by both.
PlayerImport::PlayerImport(Competition& c, const ImportMapping& mapping, ImportMode m,
    const PlayerImportSettings& runSettings, LateEntryState& lateState)
    : comp(c)
    , map(mapping)
    , mode(m)
    , settings(runSettings)
    , late(lateState)
    , columns(runSettings.listColumns)
{
}

PlayerImport::~PlayerImport() = default;

void PlayerImport::dropMatchIndex()
{
    index.reset();
}

void PlayerImport::buildMatchIndex()
{
    index.reset();
    if (mode != ImportMode::appendData)
        return;
    const ImportField* f = std::find_if(
        std::begin(keyFields), std::end(keyFields), [&](ImportField k) { return matchOn(k) && useField(k); });
    if (f == std::end(keyFields))
        return;
    index = std::make_unique<MatchIndex>();
    index->field = *f;
    for (const auto& g : comp.groups)
        for (const auto& p : g->players)
            index->add(p.get());
}

void PlayerImport::rekey(Player& p)
{
    if (!index)
        return;
    const auto it = index->keyOf.find(&p);
    if (it == index->keyOf.end() || it->second == theTools.foldCase(storedField(p, index->field)))
        return;
    std::vector<Player*>& old = index->byKey[it->second];
    old.erase(std::remove(old.begin(), old.end(), &p), old.end());
    index->add(&p);
}

Player* PlayerImport::uniquePlayer(const ImportListItem& s) const
{
    Player* found = nullptr;
    const auto consider = [&](Player* p) {
        if (!agrees(*p, s))
            return true;
        if (found) {
            found = nullptr;
            return false;
        }
        found = p;
        return true;
    };
    if (index) {
        const auto it = index->byKey.find(theTools.foldCase(field(s, index->field)));
        if (it != index->byKey.end())
            for (Player* p : it->second)
                if (!consider(p))
                    return nullptr;
        return found;
    }
    for (const auto& g : comp.groups)
        for (const auto& p : g->players)
            if (!consider(p.get()))
                return nullptr;
    return found;
}
