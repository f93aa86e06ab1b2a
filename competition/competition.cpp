/*
 * Sets up, empties and edits the data of one competition and copies its labels and result texts
 * into tables that the whole program shares. The constructor gives a new event its starting
 * records, and the destructor empties it through deleteCompData. The setters keep one rule: they
 * store a value and call markChanged only if it differs. Options and layouts read from a file
 * arrive through optionContext, whose pointers and callbacks refer to this object, so a context
 * must not outlive its competition.
 */
#include "competition/competition.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "platform/folders.h"

#include <charconv>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The text as a decimal integer of 32 bits, blanks around it allowed; false
// for anything else.
bool parseInt(const std::string& text, int& out)
{
    const std::string s = trimmed(text);
    std::string_view digits = s;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1); // from_chars takes a '-' only
        // Without this test "+-5" would reach from_chars as "-5" and be accepted.
        if (!digits.empty() && digits.front() == '-')
            return false;
    }
    int v = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, v);
    // The end has to be reached too: from_chars reads 12 from "12a" without an error. On failure
    // out keeps its value.
    if (digits.empty() || ec != std::errc() || ptr != end)
        return false;
    out = v;
    return true;
}

} // namespace

CompetitionDefaults::CompetitionDefaults()
    : otherLabels { txt(TXT_OTHER1_LBL), txt(TXT_OTHER2_LBL), txt(TXT_OTHER3_LBL), txt(TXT_OTHER4_LBL),
        txt(TXT_OTHER5_LBL) }
{
}

Competition::Competition(const CompetitionDefaults& defaults)
{
    // The settings object must exist before a competition is made, as it is used here without a
    // test.
    filename = theSettings->compressByDefault ? "NewComp.ovdz" : "NewComp.ovd";
    const std::string folder = theSettings->getOvdDataDir();
    if (!folder.empty())
        filename = folders::joinPath(folder, filename);
    // The event data, the options, the result representations, the draw
    // formula and the game-id counter have their defaults as members; three
    // come from outside.
    InputDateFormat = CompDateFormat();
    fideMode = defaults.fideMode;
    barcodenr = defaults.barcodenr;
    other1lbl = defaults.otherLabels[0];
    other2lbl = defaults.otherLabels[1];
    other3lbl = defaults.otherLabels[2];
    other4lbl = defaults.otherLabels[3];
    other5lbl = defaults.otherLabels[4];
    updateRepresentations();

    resetRankingView();
    addPeriod();
    addCategory();
    setDefaultTitles();
    addTeam();
    addVenue();
    addRankLayout();
    addRankOrder();
    addgroup();
    updateLabels();
    connectChecks();
}

Competition::~Competition()
{
    // The mode matters: with SettingsImport the call would return without emptying anything.
    deleteCompData(SaveMode::Normal);
}

const CategoryOwner& Competition::categoryOwner() const
{
    return m_categoryOwner;
}

// ---------------------------------------------------------------- resets

void Competition::deleteCompData(SaveMode mode)
{
    if (mode == SaveMode::SettingsImport)
        return; // a settings import merges into what is there
    // With the layouts gone first, deleteRankOrders finds none whose order it has to reset.
    deleteRankLayouts();
    deleteRankOrders();
    deleteKFactors();
    deleteAccelerations();
    groups.clear();
    actGroup = -1;
    periods.clear();
    categories.clear();
    gameTypes.clear();
    titles.clear();
    teams.clear();
    venues.clear();
    clearProhibiteds();
    extOpponents.clear();
}

void Competition::setDefaultTitles()
{
    // resetTRFImport calls this on a competition that already has titles; without the clearing
    // they would be listed twice.
    titles.clear();
    static constexpr struct
    {
        const char* name;
        int value;
    } kTitles[] = { { "", 10 }, { "WCM", 20 }, { "WFM", 30 }, { "CM", 40 }, { "WIM", 50 }, { "FM", 60 }, { "WGM", 70 },
        { "IM", 80 }, { "GM", 90 } };
    titles.reserve(std::size(kTitles));
    for (const auto& t : kTitles)
        addDefaultTitle(t.name, t.value);
}

void Competition::clearProhibiteds()
{
    teamProhibiteds.clear();
    categoryProhibiteds.clear();
    countryProhibiteds.clear();
}

void Competition::resetTRFImport()
{
    // This clears less than deleteCompData: rank orders, layouts, periods, categories, teams and
    // venues stay, and the titles return to the default list.
    deleteAccelerations();
    clearProhibiteds();
    setDefaultTitles();
    groups.clear();
}

void Competition::deleteRankOrders()
{
    while (!rankOrders.empty())
        rankOrders.pop_back();
    // The layouts and the two orders below hold indexes into the list just emptied. They go back
    // to 0, so an order has to be added before that index is used.
    for (auto& layout : rankLayouts)
        layout->rankorder = 0;
    mainorder = 0;
    pairingorder = 0;
    // Both indexes are 0 now, so the flag has to say that they agree.
    mainOrderEqPairingOrder = true;
}

void Competition::deleteRankLayouts()
{
    while (!rankLayouts.empty())
        rankLayouts.pop_back();
}

void Competition::deleteKFactors()
{
    kfacts.clear();
}

void Competition::deleteAccelerations()
{
    accelerations.clear();
}

// ---------------------------------------------------------------- setters

void Competition::updateInt(int& v, const std::string& nv)
{
    // Text that is no number leaves v as it was and the competition unmarked, while "+7" and " 7 "
    // both count as 7.
    int n = v;
    if (parseInt(nv, n))
        updateIndex(v, n);
}

void Competition::updateReal(double& v, const std::string& nv)
{
    const double n = theTools.str2float(nv, v);
    // The comparison is exact, so even a tiny difference counts as a change.
    if (n != v) {
        v = n;
        markChanged();
    }
}

void Competition::updateDate(DateTime& v, DateTime nv)
{
    if (nv != v) {
        v = nv;
        markChanged();
    }
}

void Competition::updateIndex(int& v, int nv)
{
    if (nv != v) {
        v = nv;
        markChanged();
    }
}

void Competition::updateBool(bool& v, bool nv)
{
    if (nv != v) {
        v = nv;
        markChanged();
    }
}

void Competition::update(std::string& v, const std::string& nv)
{
    if (nv != v) {
        v = nv;
        markChanged();
    }
}

// ---------------------------------------------------------------- texts

void Competition::updateLabels() const
{
    // Although the method is const, it writes to shared tables: with several competitions open,
    // the last one to call it decides the labels. The tables must already reach index 14 and 10,
    // as indexing does not extend them.
    for (int i = 0; i < 5; ++i) {
        TXT_ABS[size_t(10 + i)] = otherLabel(i);
        TXT_AVAIL[size_t(6 + i)] = otherLabel(i);
    }
}

void Competition::updateRepresentations() const
{
    const std::string_view W = reprWin;
    const std::string_view D = reprDraw;
    const std::string_view L = reprLoss;
    const std::string_view fw = reprForfeitWin;
    const std::string_view fd = reprForfeitDraw;
    const std::string_view fl = reprForfeitLoss;
    const std::string_view F = reprForfeit;
    // Each entry is written over in place from its parts, so the tables keep
    // their memory from one competition to the next.
    using Parts = std::initializer_list<std::string_view>;
    // first moves on with each entry, so the order of the lists below decides which index a text
    // gets. A table must already be long enough for its list.
    auto fill = [](std::vector<std::string>& table, std::size_t first, std::initializer_list<Parts> entries) {
        for (const Parts& parts : entries) {
            std::string& entry = table[first++];
            entry.clear();
            for (std::string_view part : parts)
                entry.append(part);
        }
    };
    // One side's forfeit result carries the mark; a pair of them carries it
    // once, after both sides.
    fill(TXT_ABS, 17, { { W }, { D }, { L }, { D, " +" }, { D, " -" }, { fw, F }, { fd, F }, { fl, F } });
    fill(TXT_BOARDSCORE, 1, { { W }, { D }, { L }, { fw, F }, { fd, F }, { fl, F } });
    // If reprForfeitWin is "1", reprForfeitLoss "0" and reprForfeit "f", index 9 becomes "1-0f".
    fill(TXT_RES, 1,
        { { W, "-", L }, { D, "-", D }, { L, "-", W }, { D, "-", D, " +/-" }, { D, "-", D, " -/+" }, { L, "-", L },
            { D, "-", L }, { L, "-", D }, { fw, "-", fl, F }, { fd, "-", fd, F }, { fl, "-", fw, F },
            { fl, "-", fl, F }, { fd, "-", fl, F }, { fl, "-", fd, F } });
    // These are the texts of TXT_RES without its "+/-" and "-/+" draws, so the indexes part from 4
    // on: loss against loss is 4 here and 6 there. An index of one table cannot be used in the
    // other.
    fill(TXT_RESCHOICE, 1,
        { { W, "-", L }, { D, "-", D }, { L, "-", W }, { L, "-", L }, { D, "-", L }, { L, "-", D }, { fw, "-", fl, F },
            { fd, "-", fd, F }, { fl, "-", fw, F }, { fl, "-", fl, F }, { fd, "-", fl, F }, { fl, "-", fd, F } });

    // The cross tables put one symbol in a cell.
    if (utf8Length(reprWin) == 1 && utf8Length(reprDraw) == 1 && utf8Length(reprLoss) == 1) {
        // The three symbols change together or not at all: with "1/2" for a draw, all of them stay
        // as they were.
        setText(TXT_SYM_WIN, reprWin);
        setText(TXT_SYM_LOSS, reprLoss);
        setText(TXT_SYM_DRAW, reprDraw);
    }
}

// ---------------------------------------------------------------- option elements

OptionContext Competition::optionContext(SaveMode mode)
{
    OptionContext c;
    c.saveMode = mode;
    c.inputDateFormat = InputDateFormat;
    c.memo = &Compmemo;
    c.warnChecks = &warnChecks;
    c.picture = &pict;
    c.rankingScores = &rankingScores;
    c.valueScores = &valueScores;
    c.includeCatBelow = [this](bool b) { includeCatBelow = b; };
    // n is a number of rounds and lastRound an index from 0, so 3 rounds give 2. Without a rule
    // the number is dropped, so one must have been read or made by useAcceleration before.
    c.accelerationRounds = [this](int n) {
        if (nrAccelerations() > 0)
            accelerations[0]->lastRound = n - 1;
    };
    // A rule that is already there keeps its values.
    c.useAcceleration = [this] {
        if (nrAccelerations() == 0)
            setSimpleAcceleration();
    };
    c.clearRankOrders = [this] { deleteRankOrders(); };
    c.clearRankLayouts = [this] { deleteRankLayouts(); };
    // The callback runs after this function has returned, so mode is captured by value; a
    // reference to it would dangle.
    c.readOtherElement = [this, mode](XmlReader& x) {
        if (x.isval("RankingScores"))
            rankingScores.readCompScores(x);
        else if (x.isval("ValueScores"))
            valueScores.readCompScores(x);
        else
            return readLayoutElement(x, mode);
        return true;
    };
    return c;
}

// ---------------------------------------------------------------- layout elements

void Competition::writeLayouts(XmlWriter& x) const
{
    // The orders are written in list order because each layout names its order by index.
    for (const auto& order : rankOrders)
        order->writeOrder(x);
    const bool widths = saveColumnWidths();
    for (const auto& layout : rankLayouts)
        layout->writeLayout(x, widths);
    plLayout.writeLayout(x);
    plListLayout.writeLayout(x);
}

bool Competition::readLayoutElement(XmlReader& x, SaveMode mode)
{
    const bool order = x.isval("RankOrder");
    if (order || x.isval("RankLayout")) {
        // Only the first order or layout of an import clears the lists; without rankseen each
        // further element would wipe those just read. It has to be false when an import starts.
        // The lists are cleared directly, since deleteRankOrders would also set mainorder and
        // pairingorder to 0.
        if (mode == SaveMode::SettingsImport && !rankseen) {
            // The import's orders and layouts replace the competition's; the
            // order options were read from the same file and stay.
            rankOrders.clear();
            rankLayouts.clear();
        }
        rankseen = true;
        if (order)
            rankOrders[size_t(addRankOrder())]->readOrder(x);
        else
            rankLayouts[size_t(addRankLayout())]->readLayout(x);
    } else if (x.isval("PlayerLayout"))
        plLayout.readLayout(x);
    else if (x.isval("PlayerListLayout"))
        plListLayout.readLayout(x);
    else
        return false;
    // True means that the element was read here; false leaves it to the caller.
    return true;
}

bool Competition::saveColumnWidths() const
{
    // Without a settings object the widths are not saved.
    return theSettings && theSettings->saveColumnWidths;
}

// ---------------------------------------------------------------- categories

int Competition::Categories::nrcategories() const
{
    return comp.nrcategories();
}

Category* Competition::Categories::category(int idx) const
{
    // The competition keeps ownership, so the pointer holds only while the category stays in its
    // list; an index outside the list gives null.
    return idx >= 0 && idx < comp.nrcategories() ? comp.categories[size_t(idx)].get() : nullptr;
}

bool Competition::Categories::includeCatBelow() const
{
    return comp.includeCatBelow;
}

bool Competition::Categories::recurseCategories() const
{
    return comp.recurseCategories;
}
