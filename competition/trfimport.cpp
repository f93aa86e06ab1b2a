#include "competition/trfimport.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/filelimits.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/prohibited.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A line by character columns (1-based), as the format counts them: a name
// with letters outside ASCII takes more bytes than columns.
class Columns
{
public:
    explicit Columns(std::string_view s)
        : text(s)
    {
        // A line of ASCII (nearly every one) has a column per byte; only one
        // with other characters needs to know where each begins.
        for (size_t i = 0; i < s.size(); ++i)
            if (static_cast<unsigned char>(s[i]) >= 0x80) {
                ascii = false;
                break;
            }
        if (!ascii)
            for (size_t i = 0; i < s.size(); ++i)
                if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
                    starts.push_back(i);
    }
    size_t size() const
    {
        return ascii ? text.size() : starts.size();
    }
    // The bytes of columns from .. from + count - 1 when the line holds them
    // all and each is one byte (nearly always); null otherwise.
    const char* asciiSpan(size_t from, size_t count) const
    {
        return ascii && from >= 1 && from - 1 + count <= text.size() ? text.data() + from - 1 : nullptr;
    }
    // The character of a column as at() gives it, but a blank beyond the
    // line.
    char cell(size_t col) const
    {
        return col > size() ? ' ' : at(col);
    }
    // Columns from .. from + count - 1, as far as the line goes.
    std::string_view raw(size_t from, size_t count) const
    {
        const auto [b, e] = bytes(from, count);
        return text.substr(b, e - b);
    }
    std::string_view field(size_t from, size_t count) const
    {
        return trimmedView(raw(from, count));
    }
    // The character of one column; '\0' beyond the line or for a character
    // outside ASCII, which no code of the format uses.
    char at(size_t col) const
    {
        const auto [b, e] = bytes(col, 1);
        return e - b == 1 ? text[b] : '\0';
    }

private:
    // The byte at which column index i (from 0) begins.
    size_t start(size_t i) const
    {
        return ascii ? i : starts[i];
    }
    // The bytes [first, second) of columns from .. from + count - 1, as far
    // as the line goes; none beyond it.
    std::pair<size_t, size_t> bytes(size_t from, size_t count) const
    {
        if (from < 1 || from > size())
            return { 0, 0 };
        const size_t last = from - 1 + count;
        return { start(from - 1), last < size() ? start(last) : text.size() };
    }

    std::string_view text;
    bool ascii = true;
    std::vector<size_t> starts; // where each column begins, for a line not in ASCII
};

// A whole number written with digits only (after trimming); -1 for any other
// text, so that "not a positive number" covers it.
int digitsNumber(std::string_view s)
{
    const std::string_view t = trimmedView(s);
    if (t.empty() || t.size() > 9)
        return -1;
    int n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

constexpr size_t kFirstRoundColumn = 92;
constexpr size_t kRoundWidth = 10;

// The rounds a player or date line has a field for: from column 92, ten
// columns each, up to the last field that holds more than blanks. The blanks
// after it (an editor's padding, a line end read as a blank) are no round:
// a player with nothing in a round has no field for it at the end of his
// line, and a round field the line ends in may lack its last blanks.
int roundColumns(const Columns& c)
{
    size_t last = c.size();
    while (last >= kFirstRoundColumn && c.at(last) == ' ')
        --last;
    return last < kFirstRoundColumn ? 0 : int((last - kFirstRoundColumn) / kRoundWidth + 1);
}

// Round i's field of a player line (from 0): the opponent's number in four
// columns, the colour and the result each after a blank, and two blanks
// before the next field. Columns beyond the line read as blanks: a field the
// line ends in may lack its last ones.
struct RoundField
{
    int opponent = -1; // start rank; not positive for none
    char colour;
    char result;
    // Digits or blanks where the opponent's number goes, blanks beside the
    // colour and the result. A name or another field that runs past its
    // columns moves every field, and what stands there then is no entry of
    // the player's. Colour and result characters that the format does not
    // know are passed over, as they always were.
    bool inItsColumns = true;
};

RoundField roundField(const Columns& c, int i)
{
    const size_t from = kFirstRoundColumn + size_t(i) * kRoundWidth;
    char copy[kRoundWidth];
    const char* cols = c.asciiSpan(from, kRoundWidth);
    if (!cols) {
        for (size_t k = 0; k < kRoundWidth; ++k)
            copy[k] = c.cell(from + k);
        cols = copy;
    }
    RoundField f;
    f.colour = cols[5];
    f.result = cols[7];
    const char* p = cols;
    const char* const end = cols + 4;
    while (p < end && *p == ' ')
        ++p;
    if (p < end) {
        int number = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            number = number * 10 + (*p - '0');
        while (p < end && *p == ' ')
            ++p;
        f.opponent = number;
        f.inItsColumns = p == end;
    }
    f.inItsColumns = f.inItsColumns && cols[4] == ' ' && cols[6] == ' ' && cols[8] == ' ' && cols[9] == ' ';
    return f;
}

// An integer with an optional sign; false when the text is none.
bool signedNumber(std::string_view s, int& value)
{
    std::string_view t = trimmedView(s);
    bool neg = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t.remove_prefix(1);
    }
    const int n = digitsNumber(t);
    if (n < 0)
        return false;
    value = neg ? -n : n;
    return true;
}

// Every from in s replaced by to, left to right.
void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// The next word of s from pos on (words stand between white space), moving
// pos past it; false when none is left.
bool nextWord(std::string_view s, size_t& pos, std::string_view& word)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t b = s.find_first_not_of(space, pos);
    if (b == std::string_view::npos) {
        pos = s.size();
        return false;
    }
    const size_t e = std::min(s.find_first_of(space, b), s.size());
    word = s.substr(b, e - b);
    pos = e;
    return true;
}

// FIDE's files give their dates year first with four digits; the program's
// own files in designFormat. Either is read.
DateTime trfDate(std::string_view text, const char* designFormat)
{
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    return theTools.StringToDate(std::string(text), digits == 4 ? "yyyy/mm/dd" : designFormat);
}

int byeReason(char result)
{
    switch (result) {
    case ' ':
    case '.':
    case '0':
    case 'Z':
    case 'z':
        return ABS_LOSS_BYE;
    case '+':
    case 'B':
    case 'b':
    case 'U':
    case 'u':
        return ABS_PAIRING_BYE;
    case '-':
        return ABS_WITH_MSG;
    case '1':
    case 'F':
    case 'f':
        return ABS_WIN_BYE;
    case '=':
    case 'H':
    case 'h':
        return ABS_DRAW_BYE;
    default:
        return -1;
    }
}

// The result of a new game from the side of the player who lists it, as if
// he had white; -1 for a character the format does not know.
int listerResult(char result, bool& rated)
{
    rated = true;
    switch (result) {
    case ' ':
    case '.':
        return RES_NONE;
    case '+':
        return RES_FORF_WHITE_WINS;
    case '-':
        return RES_FORF_BLACK_WINS;
    case '0':
        return RES_BLACK_WINS;
    case '1':
        return RES_WHITE_WINS;
    case '=':
        return RES_DRAW;
    case 'D':
    case 'd':
        rated = false;
        return RES_DRAW;
    case 'L':
    case 'l':
        rated = false;
        return RES_BLACK_WINS;
    case 'W':
    case 'w':
        rated = false;
        return RES_WHITE_WINS;
    default:
        return -1;
    }
}

// The second side's entry of a game already made: a draw or loss where the
// first side claimed less for the other makes the lower of the two results.
int secondView(int present, bool asWhite, char result)
{
    if (result == 'L' || result == 'l')
        result = '0';
    if (result == 'D' || result == 'd')
        result = '=';
    struct Row
    {
        bool white;
        int present;
        int minus, zero, draw; // -1: unchanged
    };
    static const Row rows[] = {
        { false, RES_DRAW, RES_FORF_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_DRAWS_BLACK_LOSES, -1 },
        { false, RES_BLACK_WINS, -1, RES_BOTH_LOSE, RES_WHITE_LOSES_BLACK_DRAWS },
        { false, RES_FORF_BLACK_WINS, RES_FORF_BOTH_LOSE, -1, RES_FORF_WHITE_LOSES_BLACK_DRAWS },
        { true, RES_DRAW, RES_FORF_WHITE_LOSES_BLACK_DRAWS, RES_WHITE_LOSES_BLACK_DRAWS, -1 },
        { true, RES_WHITE_WINS, -1, RES_BOTH_LOSE, RES_WHITE_DRAWS_BLACK_LOSES },
        { true, RES_FORF_WHITE_WINS, RES_FORF_BOTH_LOSE, -1, RES_FORF_WHITE_DRAWS_BLACK_LOSES },
    };
    for (const Row& r : rows) {
        if (r.white != asWhite || r.present != present)
            continue;
        const int next = result == '-' ? r.minus : result == '0' ? r.zero : result == '=' ? r.draw : -1;
        return next < 0 ? present : next;
    }
    return present;
}

// The characters that names join without a blank (Rated::joinnames).
bool joinsTight(char c)
{
    return c == '-' || c == '\'' || c == '#' || c == '@' || c == '_';
}

// The name without the blanks beside a character that names join tight: the
// program writes "A - B" back as "A -B" and then "A-B", as the parts fall,
// so a name read as it stands would change with each export and import.
std::string closeUpTightBlanks(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 1); // and the comma a name without one gets
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ' ') {
            size_t next = i;
            while (next < name.size() && name[next] == ' ')
                ++next;
            const bool tightBefore = !out.empty() && joinsTight(out.back());
            const bool tightAfter = next < name.size() && joinsTight(name[next]);
            if (tightBefore || tightAfter) {
                i = next - 1;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

} // namespace

TrfImport::TrfImport(Competition& c, int maxRank)
    : comp(c)
    , maxStartRank(std::clamp(maxRank, 0, std::min(9999, fileLimit(FileLimit::PlayersPerGroup))))
{
}

int64_t TrfImport::playersMade(const std::vector<std::string_view>& lines)
{
    int64_t highest = 0;
    int64_t unranked = 0;
    for (const std::string_view l : lines) {
        if (l.compare(0, 3, "001") != 0)
            continue;
        const int rank = digitsNumber(Columns(l).raw(5, 4));
        if (rank > 0)
            highest = std::max<int64_t>(highest, rank);
        else
            ++unranked;
    }
    return highest + unranked;
}

CompGroup& TrfImport::group() const
{
    return *comp.groups.front();
}

void TrfImport::refuse(std::string text)
{
    m_refused.push_back(std::move(text));
}

void TrfImport::ensurePlayer(int idx)
{
    CompGroup& g = group();
    while (g.nrplayers() <= idx)
        markUndated(g.addplayer(false), true);
}

int TrfImport::titleIndex(std::string_view text)
{
    if (!lastTitle || lastTitle->first != text)
        lastTitle.emplace(std::string(text), comp.findTitle(std::string(text), true));
    return lastTitle->second;
}

void TrfImport::markUndated(int idx, bool value)
{
    if (undated.size() <= size_t(idx))
        undated.resize(size_t(idx) + 1, false);
    undated[size_t(idx)] = value;
}

void TrfImport::roomForRounds(int n)
{
    group().rounds.reserve(size_t(std::min(n, maxRounds)));
}

bool TrfImport::ensureRound(int rd)
{
    if (rd >= maxRounds)
        return false;
    CompGroup& g = group();
    while (g.nrrounds() <= rd)
        g.addround(false);
    return true;
}

void TrfImport::processLine(std::string_view line)
{
    ++lineNo;
    if (line.size() < 3)
        return;
    // A control character inside a field reads as the blank that the writer
    // writes for it: a name never takes in a character that the next export
    // would change, and the columns stay where they are.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 32; };
    std::string_view s = line;
    if (std::any_of(line.begin(), line.end(), control)) {
        lineText.assign(line);
        std::replace_if(lineText.begin(), lineText.end(), control, ' ');
        s = lineText;
    }
    const std::string_view tag = s.substr(0, 3);
    const std::string_view rest = s.substr(3);
    if (tag == "001")
        playerLine(s);
    else if (tag == "132")
        roundDates(s);
    else if (tag == "013")
        teamLine(s);
    else if (tag == "XXA" || tag == "XXP")
        held.emplace_back(lineNo, s);
    else
        headerLine(tag, rest, s);
}

void TrfImport::headerLine(std::string_view tag, std::string_view restRaw, std::string_view line)
{
    const std::string_view rest = trimmedView(restRaw);
    CompScores& cs = comp.rankingScores;
    if (tag == "012")
        comp.name = rest;
    else if (tag == "022")
        comp.city = rest;
    else if (tag == "032")
        comp.countrycode = theCountryList ? theCountryList->getItemStdCode(std::string(rest), 4) : std::string();
    else if (tag == "042" && !rest.empty())
        comp.startDate = trfDate(rest, "dd.mm.yyyy");
    else if (tag == "052" && !rest.empty())
        comp.endDate = trfDate(rest, "dd.mm.yyyy");
    else if (tag == "102")
        comp.chiefArbiter = rest;
    else if (tag == "112")
        comp.deputyArbiter = rest;
    else if (tag == "122")
        comp.speedofplay = rest;
    else if (tag == "XXC") {
        std::string_view w;
        for (size_t pos = 0; nextWord(rest, pos, w);)
            comp.TRFXXCOption(std::string(w));
    } else if (tag == "XXS") {
        std::string_view w;
        for (size_t pos = 0; nextWord(rest, pos, w);)
            comp.TRFXXSOption(std::string(w));
    } else if (tag == "XXR") {
        int n = 9;
        if (!signedNumber(rest, n))
            n = 9;
        if (n > maxRounds)
            refuse(formatText(txt(TXT_TRF_BAD_ROUNDS), lineNo, line));
        else
            group().tgtrounds = n;
    } else if (tag == "BBW")
        cs.winscore = theTools.str2float(std::string(rest), 1);
    else if (tag == "BBD") {
        cs.drawscore = theTools.str2float(std::string(rest), 0.5);
        cs.adjournedscore = cs.drawscore;
    } else if (tag == "BBL")
        cs.lossscore = theTools.str2float(std::string(rest), 0);
}

void TrfImport::roundDates(std::string_view line)
{
    const Columns c(line);
    const int n = roundColumns(c);
    roomForRounds(n);
    for (int i = 0; i < n; ++i) {
        if (!ensureRound(i)) {
            refuse(formatText(txt(TXT_TRF_DATES_BEYOND), lineNo, maxRounds));
            return;
        }
        const std::string_view date = c.field(kFirstRoundColumn + size_t(i) * kRoundWidth, 8);
        if (!date.empty())
            group().round(i)->date = trfDate(date, "yy.mm.dd");
    }
}

void TrfImport::playerLine(std::string_view line)
{
    const Columns c(line);
    const int n = roundColumns(c);
    lineEntries.clear();
    for (int i = 0; i < n; ++i) {
        const RoundField f = roundField(c, i);
        lineEntries.push_back({ f.opponent, f.colour, f.result });
        if (!f.inItsColumns) {
            const size_t from = kFirstRoundColumn + size_t(i) * kRoundWidth;
            std::string_view shown = c.raw(from, kRoundWidth);
            shown = shown.substr(0, shown.find_last_not_of(' ') + 1);
            refuse(formatText(txt(TXT_TRF_ROUNDS_MOVED), lineNo, i + 1, shown, int(from), int(from + kRoundWidth - 1)));
            return;
        }
    }
    CompGroup& g = group();
    const int rank = digitsNumber(c.raw(5, 4));
    int a;
    if (rank > maxStartRank) {
        refuse(formatText(txt(TXT_TRF_RANK_FAR), lineNo, rank));
        return;
    }
    if (rank > 0) {
        if (size_t(rank) <= filled.size() && filled[size_t(rank) - 1]) {
            refuse(formatText(txt(TXT_TRF_RANK_TWICE), lineNo, rank));
            return;
        }
        a = rank - 1;
        ensurePlayer(a);
    } else {
        // Lines without a start rank append; past the group's limit nothing is made.
        if (const std::string r = limitRefusal(FileLimit::PlayersPerGroup, int64_t(g.nrplayers()) + 1, g.index + 1);
            !r.empty()) {
            refuse(r);
            return;
        }
        a = g.addplayer(false);
        markUndated(a, true);
    }
    if (filled.size() <= size_t(a))
        filled.resize(size_t(a) + 1, false);
    filled[size_t(a)] = true;
    ++playerLines;

    Player& p = *g.players[size_t(a)];
    p.gender = theSettings->imp.gendercd(std::string(c.raw(10, 1)));
    p.title = titleIndex(c.field(11, 3));
    std::string name = closeUpTightBlanks(c.field(15, 33));
    if (name.find(',') == std::string::npos)
        name += ',';
    // The name splitter reads '-' and '/' as blanks (for prefixes typed
    // "van-der"); in a TRF name they belong to the name ("Vachier-Lagrave"),
    // and a blank would split the name anew at each import. They are kept out
    // of the splitter's way and put back.
    static const std::pair<const char*, const char*> keep[]
        = { { "-", "\xEE\x80\x80" }, { "/", "\xEE\x80\x81" } }; // U+E000, U+E001: private use
    for (const auto& [c, stand] : keep)
        replaceAll(name, c, stand);
    p.processFullName(name, 2);
    for (std::string* part : { &p.firstName, &p.prefix, &p.famName })
        for (const auto& [c, stand] : keep)
            replaceAll(*part, stand, c);
    p.initrating = std::max(digitsNumber(c.raw(49, 4)), 0);
    p.countrycode = theCountryList ? theCountryList->getItemStdCode(std::string(c.field(54, 3)), 4) : std::string();
    p.playerId = c.field(58, 11);
    // The date reader gives today for a text it cannot read: such a field
    // counts as none (finish() dates the player).
    const std::string_view birth = c.field(70, 10);
    const DateTime today = dateToday();
    const DateTime born = birth.empty() ? today : theTools.StringToDate(std::string(birth), "yyyy/mm/dd");
    markUndated(a, born == today);
    if (born != today)
        p.dateOfBirth = born;

    roomForRounds(n);
    for (int i = 0; i < n; ++i) {
        if (!ensureRound(i)) {
            refuse(formatText(txt(TXT_TRF_ENTRIES_BEYOND), lineNo, maxRounds));
            return;
        }
        const RoundEntry& e = lineEntries[size_t(i)];
        roundEntry(a, i, e.opponent, e.colour, e.result);
    }
}

void TrfImport::roundEntry(int a, int rd, int p, char colour, char result)
{
    // A field without an opponent, a wholly blank one included, is the bye
    // its result names: the format reads a blank result as its zero-point
    // bye "Z".
    if (p <= 0) {
        byeEntry(a, rd, result);
        return;
    }
    if (p > maxStartRank) {
        refuse(formatText(txt(TXT_TRF_OPP_FAR), lineNo, rd + 1, p));
        return;
    }
    if (p - 1 == a) {
        refuse(formatText(txt(TXT_TRF_OWN_OPP), lineNo, rd + 1, a + 1));
        return;
    }
    gameEntry(a, p - 1, rd, colour, result);
}

void TrfImport::byeEntry(int a, int rd, char result)
{
    const int reason = byeReason(result);
    if (reason < 0)
        return;
    Plround& r = *group().round(rd);
    int cnt = 0;
    if (Game* g = playerGame(rd, a, cnt)) {
        const int other = g->whitenr == a ? g->blacknr : g->whitenr;
        refuse(formatText(txt(TXT_TRF_NO_OPP_HERE), lineNo, rd + 1, a + 1, other + 1));
        confirm(g); // reported here once
        return;
    }
    // A player has one entry in a round: room for one bye each.
    if (r.absences.empty())
        r.absences.reserve(size_t(group().nrplayers()));
    Absence& ab = *r.absences[size_t(r.addabsence())];
    ab.playernr = a;
    ab.reason = reason;
    ++absences;
}

void TrfImport::gameEntry(int a, int p, int rd, char colour, char result)
{
    Plround& r = *group().round(rd);
    int ca = 0, cp = 0;
    Game* ga = playerGame(rd, a, ca);
    Game* gp = p < group().nrplayers() ? playerGame(rd, p, cp) : nullptr;
    if (ga && ga == gp) {
        confirm(ga);
        const bool asWhite = ga->whitenr == a;
        if ((asWhite && (colour == 'W' || colour == 'w')) || (!asWhite && (colour == 'B' || colour == 'b')))
            ga->reslt = secondView(ga->reslt, asWhite, result);
        return;
    }
    // A second game for either player would count him twice in the round.
    const bool pHasBye = p < group().nrplayers() && r.getPlayerStatus(p) >= 0;
    if (ga || gp || ca > 0 || cp > 0 || pHasBye) {
        refuse(formatText(txt(TXT_TRF_ALREADY_PAIRED), lineNo, rd + 1, a + 1, p + 1));
        return;
    }
    bool white;
    switch (colour) {
    case 'W':
    case 'w':
    case ' ':
    case '-':
        white = true;
        break;
    case 'B':
    case 'b':
        white = false;
        break;
    default:
        return;
    }
    bool rated = true;
    const int res = listerResult(result, rated);
    if (res < 0)
        return;
    ensurePlayer(p);
    // Two players to a game, each with one entry in the round.
    if (r.games.empty())
        r.games.reserve(size_t(group().nrplayers()) / 2 + 1);
    Game& gm = *r.games[size_t(r.addgame())];
    if (gm.GameID == 0)
        gm.GameID = comp.getNewGameID();
    gm.whitenr = white ? a : p;
    gm.blacknr = white ? p : a;
    gm.reslt = white ? res : oppositeResult(res);
    gm.ratedGame = rated;
    ++games;
    noteGame(rd, gm.whitenr, &gm);
    if (gm.blacknr != gm.whitenr)
        noteGame(rd, gm.blacknr, &gm);
    oneSided.push_back({ &gm, rd, a, p });
}

void TrfImport::confirm(const Game* g)
{
    confirmed.push_back(g);
}

Game* TrfImport::playerGame(int rd, int pl, int& cnt)
{
    if (rd < 0 || pl < 0)
        return group().round(rd)->getPlayerGame(pl, cnt);
    if (size_t(rd) >= gamesIndexed.size()) {
        const size_t rounds = std::max(size_t(rd) + 1, size_t(group().nrrounds()));
        gamesIndexed.resize(rounds, false);
        gamesByPlayer.resize(rounds);
    }
    if (!gamesIndexed[size_t(rd)]) {
        gamesIndexed[size_t(rd)] = true;
        for (const auto& g : group().round(rd)->games) {
            noteGame(rd, g->whitenr, g.get());
            if (g->blacknr != g->whitenr)
                noteGame(rd, g->blacknr, g.get());
        }
    }
    const std::vector<PlayerGames>& players = gamesByPlayer[size_t(rd)];
    const PlayerGames none;
    const PlayerGames& e = size_t(pl) < players.size() ? players[size_t(pl)] : none;
    cnt = e.count;
    return e.count == 1 ? e.last : nullptr;
}

void TrfImport::noteGame(int rd, int pl, Game* g)
{
    // A round not indexed yet is indexed from its games when first asked.
    if (pl < 0 || size_t(rd) >= gamesIndexed.size() || !gamesIndexed[size_t(rd)])
        return;
    // A round's first game makes room for every player.
    std::vector<PlayerGames>& players = gamesByPlayer[size_t(rd)];
    if (size_t(pl) >= players.size())
        players.resize(std::max(size_t(pl) + 1, size_t(group().nrplayers())));
    players[size_t(pl)].last = g;
    ++players[size_t(pl)].count;
}

void TrfImport::teamLine(std::string_view line)
{
    const Columns c(line);
    const int t = comp.trfTeamCount;
    while (comp.nrteams() <= t)
        comp.addTeam();
    Team& team = *comp.teams[size_t(t)];
    // Up to the first member column: the program's own files give the name
    // 31 characters, FIDE's 32.
    team.name = c.field(5, 32);
    team.teamCode = std::to_string(t + 1);
    for (size_t col = 37; col <= c.size(); col += 5) {
        const int rank = digitsNumber(c.raw(col, 4));
        if (rank <= 0)
            continue;
        if (rank > maxStartRank) {
            refuse(formatText(txt(TXT_TRF_MEMBER_FAR), lineNo, rank));
            continue;
        }
        ensurePlayer(rank - 1);
        group().players[size_t(rank) - 1]->team = t;
    }
    ++comp.trfTeamCount;
    comp.trfOptions |= 1;
    ++teams;
}

void TrfImport::accelerationLine(std::string_view rest)
{
    const Columns c(rest);
    if (c.size() <= 4)
        return;
    CompGroup& g = group();
    const int rank = digitsNumber(c.raw(2, 4));
    if (rank <= 0 || rank > g.nrplayers()) {
        refuse(formatText(txt(TXT_TRF_ACCEL_MISSING), lineNo, std::max(rank, 0)));
        return;
    }
    Player& p = *g.players[size_t(rank) - 1];
    for (int r = 0; r < std::min(g.tgtrounds, int(maxRounds)); ++r) {
        const size_t col = 6 + size_t(r) * 5;
        if (col + 3 > c.size())
            break;
        p.saveAccelHist(r, theTools.str2float(std::string(c.field(col, 5)), 0));
    }
    ++accelerationLines;
}

void TrfImport::prohibitedLine(std::string_view rest)
{
    CompGroup& g = group();
    std::vector<int> list;
    std::string_view w;
    for (size_t pos = 0; nextWord(rest, pos, w);) {
        const int n = digitsNumber(w);
        if (n <= 0)
            continue;
        if (n > g.nrplayers()) {
            refuse(formatText(txt(TXT_TRF_PROHIB_MISSING), lineNo, n));
            return;
        }
        if (std::find(list.begin(), list.end(), n - 1) == list.end())
            list.push_back(n - 1);
    }
    if (int(list.size()) > maxProhibitedPlayers) {
        refuse(formatText(txt(TXT_TRF_PROHIB_TOO_MANY), lineNo, int(list.size()), maxProhibitedPlayers));
        return;
    }
    const bool otherPairs
        = comp.nrTeamProhibiteds() > 0 || comp.nrCategoryProhibiteds() > 0 || comp.nrCountryProhibiteds() > 0;
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            const std::pair<int, int> key(std::min(list[i], list[j]), std::max(list[i], list[j]));
            if (prohibited.count(key) || (otherPairs && g.isProhibited(list[i], list[j])))
                continue;
            PlayerProhibited& pp = *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
            pp.player1 = list[i];
            pp.player2 = list[j];
            prohibited.insert(key);
            ++prohibitedPairs;
        }
}

void TrfImport::finish()
{
    CompGroup& g = group();
    for (const auto& pp : g.playerProhibiteds)
        prohibited.insert({ std::min(pp->player1, pp->player2), std::max(pp->player1, pp->player2) });
    const int last = lineNo;
    for (const auto& [no, line] : held) {
        lineNo = no;
        const std::string_view rest = std::string_view(line).substr(3);
        if (line.compare(0, 3, "XXA") == 0)
            accelerationLine(rest);
        else
            prohibitedLine(rest);
    }
    lineNo = last;
    held.clear();
    std::sort(confirmed.begin(), confirmed.end(), std::less<const Game*>());
    for (const OneSided& o : oneSided)
        if (!std::binary_search(confirmed.begin(), confirmed.end(), o.game, std::less<const Game*>()))
            refuse(formatText(txt(TXT_TRF_ONE_SIDED), o.round + 1, o.lister + 1, o.other + 1));
    oneSided.clear();
    confirmed.clear();
    // A player the file gives no birthday gets a day that makes him younger
    // than any minimum age at the start, so that no export writes it: today,
    // or the start date of a competition that starts later (today would be a
    // believable birthday there, written by the next export).
    const DateTime unknownBirthday = std::max(dateToday(), comp.startDate);
    for (size_t i = 0; i < undated.size() && i < g.players.size(); ++i)
        if (undated[i])
            g.players[i]->dateOfBirth = unknownBirthday;
    undated.clear();
    gamesByPlayer.clear();
    gamesIndexed.clear();
}

void TrfImport::announcedByes()
{
    // A round without a single game has not been paired yet: its entries are
    // what the players announced beforehand. A pairing-allocated bye there
    // was given by hand, so pairing the round keeps it (a pairing takes back
    // only the byes it gave itself).
    CompGroup& g = group();
    for (int rd = 0; rd < g.nrrounds(); ++rd) {
        Plround& r = *g.round(rd);
        if (r.nrgames() > 0)
            continue;
        for (const auto& a : r.absences)
            if (a->reason == ABS_PAIRING_BYE)
                a->reason = ABS_MANUAL_BYE;
    }
}

std::string TrfImport::summary(const std::string& fname, size_t maxShown) const
{
    std::string s = formatText(txt(TXT_TRF_SUMMARY), fname, playerLines, comp.groups.empty() ? 0 : group().nrrounds(),
        games, absences, teams, prohibitedPairs, accelerationLines);
    if (m_refused.empty()) {
        s += "\nNothing refused.";
        return s;
    }
    s += formatText(txt(TXT_TRF_REFUSED), int(m_refused.size()));
    for (size_t i = 0; i < m_refused.size() && i < maxShown; ++i)
        s.append("\n").append(m_refused[i]);
    if (m_refused.size() > maxShown)
        s += formatText(txt(TXT_TRF_MORE_REFUSED), int(m_refused.size() - maxShown));
    return s;
}
