#include "reports/trfxreport.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/trfexport.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "records/absence.h"
#include "records/duel.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/pairingview.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

// A score of the XXS lines: with one decimal, as the engines expect, and with
// as many as it takes where one is not enough (a draw of 0.25 written as 0.2
// would be imported again as another score).
std::string xxsScore(double v)
{
    std::string s;
    if (std::isfinite(v) && std::fabs(v) < 1e9 && std::round(v * 10) == v * 10) {
        appendFormatText(s, "%.1f", v);
        return s;
    }
    // Fifteen digits do not hold every score (2/3, or 1 plus a little read
    // from a file): those get the shortest digits that read back the same.
    s = generalNumberText(v, '.');
    double back = 0;
    if (std::isfinite(v) && !(parseReal(s, back) && back == v)) {
        char digits[32];
        s.assign(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    }
    return s;
}

// The engines' TRF dialects are the report types of their input.
static_assert(
    int(rtJavafo1) == DIALECT_JAVAFO1 && int(rtJavafo2) == DIALECT_JAVAFO2 && int(rtBbpPairings) == DIALECT_BBP);

const char* const CRLF = "\r\n";

constexpr size_t kNameWidth = 33; // characters of a player's name field
// Bytes of a player line's fields (up to the rank) when all are ASCII, with
// room for a name of multi-byte characters.
constexpr size_t kPlayerFieldsWidth = 89 + 32;
constexpr size_t kHeadReserve = 640;

// Result characters by a player's result code (17..29) and by a member's
// board code (0..7); the unrated tables mark games that do not count for
// ratings in the 2016 notation.
const std::string playerRatedTable = ".....++..........1=0==+=-     ";
const std::string playerUnratedTable = ".....++..........WDLDD+=-     ";
const std::string memberRatedTable = " 1=0+=- ";
const std::string memberUnratedTable = " WDL+=- ";

// Byes the pairing gave (pairing-allocated and manual) are written with an
// opponent of 0000 in every notation.
bool isPairingBye(int reason)
{
    return reason == 5 || reason == 6;
}

void appendTwoDigits(std::string& out, int v)
{
    const int n = ((v % 100) + 100) % 100;
    out += char('0' + n / 10);
    out += char('0' + n % 10);
}

// dd.mm.yyyy, the form of the header dates.
void appendHeaderDate(std::string& out, DateTime d)
{
    int y, m, dd;
    decodeDate(d, y, m, dd);
    appendTwoDigits(out, dd);
    out += '.';
    appendTwoDigits(out, m);
    out += '.';
    appendFormatText(out, "%04d", y);
}

// s with every control character as a blank.
void appendControlsAsBlanks(std::string& out, std::string_view s)
{
    for (char c : s)
        out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
}

// s padded with blanks to width characters, before it or (left) after it.
void appendPadded(std::string& out, std::string_view s, size_t width, bool left)
{
    const size_t chars = codePointCount(s);
    const size_t fill = chars < width ? width - chars : 0;
    if (!left)
        out.append(fill, ' ');
    out.append(s);
    if (left)
        out.append(fill, ' ');
}

void appendAll(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        out += part;
}

void trimInPlace(std::string& s)
{
    const std::string_view t = trimmedView(s);
    const size_t begin = size_t(t.data() - s.data());
    s.erase(begin + t.size());
    s.erase(0, begin);
}

} // namespace

TRFXReport::TRFXReport(Competition& c, int tp)
    : GroupReport(c, tp)
{
    if (tp == rtFide || tp == rtNetherlands || tp == rtCompetitionTrf)
        reportTeams = reportsMembers() || ((comp.trfOptions & 1) != 0 && comp.nrteams() > 1);
    reportSections = bits({ 0 });
    if (tp == rtFide || tp == rtNetherlands) {
        reportChecks = bits({ 0, 2, 4, 9, 10, 11, 13, 14 });
        reportPars = bits({ 0, 1 });
    } else {
        reportChecks = tp == rtCompetitionTrf ? bits({ 11, 13, 14 }) : 0;
        reportPars = bits({ 0, 1, 2, 3 });
    }
}

int TRFXReport::encoding() const
{
    if (reporttype == rtJavafo2 || reporttype == rtBbpPairings)
        return encUtf8NoBom;
    return GroupReport::encoding();
}

bool TRFXReport::isEngineType() const
{
    return reporttype == rtJavafo1 || reporttype == rtJavafo2 || reporttype == rtBbpPairings;
}

bool TRFXReport::hasExtensions() const
{
    return reporttype == rtCompetitionTrf || isEngineType();
}

int TRFXReport::startNumber(const Rated& pl) const
{
    if (usePairingNumbers())
        if (const Player* p = dynamic_cast<const Player*>(&pl))
            return p->pairingnr + 1;
    return pl.reportIndex + 1;
}

void TRFXReport::warnCut(std::string_view text, size_t width, const std::string& who, const char* field)
{
    // Every later column would move with it: cut, and say so.
    const std::string warning
        = formatText(txt(TXT_WARN_TRF_FIELD_CUT), who, field, controlsAsBlanks(std::string(text)), int(width));
    msg.addMessage(warning);
    if (theLogFile)
        theLogFile->log(LOG_GENERAL, warning);
}

std::string TRFXReport::fitField(std::string_view text, size_t width, const std::string& who, const char* field)
{
    // Widths count characters, not bytes, as the engines read UTF-8 names.
    const size_t cut = codePointPrefix(text, width).size();
    if (cut < text.size())
        warnCut(text, width, who, field);
    std::string s;
    appendControlsAsBlanks(s, text.substr(0, cut));
    return s;
}

void TRFXReport::putField(
    std::string& out, std::string_view text, size_t width, bool left, const Rated& who, const char* field)
{
    // Widths count characters, not bytes, as the engines read UTF-8 names.
    const size_t cut = codePointPrefix(text, width).size();
    if (cut < text.size())
        warnCut(text, width, who.displayName(), field);
    // A line break inside a name would start a line of its own (a player of
    // its own making); every control character becomes a blank.
    const size_t at = out.size();
    appendPadded(out, text.substr(0, cut), width, left);
    for (size_t i = at; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) < 32)
            out[i] = ' ';
}

std::string TRFXReport::StartComp()
{
    std::string s;
    // The head's lines take a few hundred characters, and the line of the
    // round dates ten for each column.
    s.reserve(kHeadReserve + 10 * size_t(roundColumns()));
    headerLines(s);
    extensionLines(s);
    roundDatesLine(s);
    return s;
}

void TRFXReport::headerLines(std::string& s)
{
    int P = 0, R = 0, T = 0;
    for (int i = firstReportedIndex(); i < endReportedIndex(); ++i) {
        const CompGroup& grp = *comp.groups[size_t(i)];
        P += grp.nrRated;
        R += grp.countRatedPlayers();
        T += grp.nrplayers();
    }
    const bool ownDates = reporttype == rtNetherlands;
    const DateTime from = ownDates ? comp.startDate : firstDate;
    const DateTime to = ownDates ? comp.endDate : lastDate;
    std::string teams;
    if (reportTeams)
        teams = std::to_string(reportsMembers() ? T : comp.nrteams());
    const int sys = int(comp.pairingsyst);
    const std::string_view system
        = sys >= 0 && sys < int(TXT_PAIRSYS.size()) ? std::string_view(TXT_PAIRSYS[size_t(sys)]) : std::string_view();
    auto line = [&s](std::string_view code, std::string_view text) {
        s += code;
        appendControlsAsBlanks(s, text);
        s += CRLF;
    };
    line("012 ", comp.name);
    line("022 ", comp.city);
    line("032 ", comp.getFedName(4));
    s += "042 ";
    appendHeaderDate(s, from);
    s += CRLF;
    s += "052 ";
    appendHeaderDate(s, to);
    s += CRLF;
    line("062 ", std::to_string(P));
    line("072 ", std::to_string(R));
    line("082 ", teams);
    appendAll(s, { "092 ", system, CRLF });
    line("102 ", comp.chiefArbiter);
    line("112 ", comp.deputyArbiter);
    line("122 ", comp.speedofplay);
}

void TRFXReport::extensionLines(std::string& s)
{
    CompGroup* G = firstReportedGroup();
    if (!hasExtensions() || !G)
        return;
    // A group can have more rounds than were planned (a round added after a
    // file without XXR was read); an engine refuses a file whose XXR is below
    // the rounds it holds.
    const int rounds = std::max(G->tgtrounds, roundColumns());
    appendAll(s, { "XXR ", std::to_string(rounds), CRLF });
    const int first = comp.acolfirstcol;
    if ((first != FIRST_COLOUR_BY_ENGINE || reporttype == rtBbpPairings)
        && (lastRound == 0 || reporttype == rtCompetitionTrf)) {
        const bool white = first == FIRST_COLOUR_WHITE || (first != FIRST_COLOUR_BLACK && G->altseed == 1);
        appendAll(s, { white ? "XXC white1" : "XXC black1", CRLF });
    }
    const CompScores& cs = comp.rankingScores;
    if (reporttype == rtCompetitionTrf || reporttype == rtJavafo2) {
        const std::string win = xxsScore(cs.winscore);
        const std::string draw = xxsScore(cs.drawscore);
        const std::string loss = xxsScore(cs.lossscore);
        // An engine's file always names the forfeit scores in force. The
        // competition's own file is read back by the import, which takes any
        // forfeit score as forfeit scoring turned on (and an unnamed forfeit
        // draw as 0.5): it names the three only when forfeit scoring is on.
        std::string fwin, fdraw, floss;
        if (reporttype == rtJavafo2) {
            fwin = " FW=" + xxsScore(cs.fwinsc());
            floss = " FL=" + xxsScore(cs.flosssc());
        } else if (cs.forfscores) {
            fwin = " FW=" + xxsScore(cs.forfwinscore);
            fdraw = " FD=" + xxsScore(cs.forfdrawscore);
            floss = " FL=" + xxsScore(cs.forflossscore);
        }
        appendAll(s, { "XXS WW=", win, " BW=", win, fwin, " FPB=", win, CRLF });
        appendAll(s, { "XXS WD=", draw, " BD=", draw, fdraw, " HPB=", draw, CRLF });
        appendAll(s, { "XXS WL=", loss, " BL=", loss, floss, " ZPB=", loss, CRLF });
        appendAll(s, { "XXS PAB=", xxsScore(cs.byescore), CRLF });
    }
    if (reporttype == rtBbpPairings) {
        s += "BBW ";
        appendFormatText(s, "%4.1f", cs.winscore);
        s += CRLF;
        s += "BBD ";
        appendFormatText(s, "%4.1f", cs.drawscore);
        s += CRLF;
        s += "BBL ";
        appendFormatText(s, "%4.1f", cs.lossscore);
        s += CRLF;
    }
}

template <typename Visit> void TRFXReport::forWrittenRounds(Visit visit) const
{
    if (CompGroup* G = firstReportedGroup())
        for (int r = std::max(firstRound, 0); r <= lastRound && r < G->nrrounds(); ++r)
            if (includeRound(*G->round(r)))
                visit(*G->round(r));
}

int TRFXReport::roundColumns() const
{
    int n = 0;
    forWrittenRounds([&n](const Plround& rd) { n += rd.gamesPerPlayerPerRound(); });
    return n;
}

void TRFXReport::roundDatesLine(std::string& s)
{
    s += "132 ";
    s.append(85, ' ');
    forWrittenRounds([this, &s](const Plround& rd) {
        int y, m, d;
        decodeDate(rd.date, y, m, d);
        for (int k = 0; k < rd.gamesPerPlayerPerRound(); ++k) {
            s += "  ";
            appendTwoDigits(s, y);
            s += datesep;
            appendTwoDigits(s, m);
            s += datesep;
            appendTwoDigits(s, d);
        }
    });
    appendAll(s, { CRLF, CRLF });
}

std::string TRFXReport::nameField(const Rated& pl) const
{
    // A TRF name without comma reads as the family name alone, so the comma
    // forced after a name without first name would only change the field a
    // file was read with. Only that comma goes: a first name that ends in a
    // comma (",," read from a name of three) keeps it.
    std::string s = pl.reportName(reporttype);
    trimInPlace(s);
    if (!s.empty() && s.back() == ',' && trimmedView(pl.firstName).empty()) {
        s.pop_back();
        trimInPlace(s);
    }
    // A full field read as "Family,First" comes back with a blank after the
    // comma, one character too many, and would lose the last of the first
    // name: without the blank it fits and reads back the same.
    const size_t comma = s.find(", ");
    if (comma != std::string::npos && utf8Length(s) > kNameWidth) {
        std::string tight = s;
        tight.erase(comma + 1, s.find_first_not_of(' ', comma + 1) - comma - 1);
        if (utf8Length(tight) <= kNameWidth)
            s = tight;
    }
    return s;
}

std::string TRFXReport::StartPlayer(Rated& pl)
{
    // One character per gender code, each read back as its code by the import.
    const std::string& sexes = txt(TXT_TRFX_SEX);
    const char sex = pl.gender >= 0 && pl.gender < int(sexes.size()) ? sexes[size_t(pl.gender)] : ' ';
    const bool isPlayer = dynamic_cast<const Player*>(&pl) != nullptr;
    std::string score;
    appendFormatText(score, "%4.1f", scr);
    // Fields that must keep their width; the numbers are part of it too.
    std::string s;
    s.reserve(kPlayerFieldsWidth);
    s += "001 ";
    putField(s, std::to_string(startNumber(pl)), 4, false, pl, "start number");
    s += ' ';
    s += sex;
    putField(s, comp.titleName(pl.title), 3, false, pl, "title");
    s += ' ';
    putField(s, nameField(pl), kNameWidth, true, pl, "name");
    s += ' ';
    putField(s, reportRating(pl, true), 4, false, pl, "rating");
    s += ' ';
    putField(s, pl.federation(4), 3, false, pl, "federation");
    s += ' ';
    putField(s, playerId(pl), 11, false, pl, "identifier");
    s += ' ';
    putField(s, pl.birthdayInFormat("yyyy.MM.dd", false), 10, false, pl, "birthday");
    s += ' ';
    putField(s, score, 4, false, pl, "score");
    s += ' ';
    putField(s, std::to_string(isPlayer ? rank + 1 : 0), 4, false, pl, "rank");
    return s;
}

std::string TRFXReport::ProcessPlayerDuel(Duel* g, Rated& pl)
{
    std::string entry = roundEntry(g, pl);
    if (entry.empty()) {
        ++heldColumns;
        return {};
    }
    if (heldColumns == 0)
        return entry;
    // A round the participant has nothing in keeps its column once a later
    // round has an entry, or that entry would be read as the earlier round's;
    // only the columns after his last entry are left out. It scores nothing,
    // which the format calls a zero-point bye: an engine's file writes one as
    // its notation does (blank in the 2004 notation of JaVaFo 1). The
    // competition's own file writes '-', which its import reads as an
    // absence with message, scoring nothing in an imported competition (a
    // zero-point bye would come back as a loss bye, scoring the loss score),
    // and which the file read back writes again.
    const std::string_view hole = reporttype == rtCompetitionTrf ? "  0000 - -"
        : reporttype == rtJavafo1                                ? "  0000 -  "
                                                                 : "  0000 - Z";
    std::string s;
    s.reserve(hole.size() * size_t(heldColumns) + entry.size());
    for (; heldColumns > 0; --heldColumns)
        s += hole;
    s += entry;
    return s;
}

std::string TRFXReport::EndPlayer(Rated& pl)
{
    heldColumns = 0;
    return GroupReport::EndPlayer(pl);
}

std::string TRFXReport::roundEntry(Duel* g, Rated& pl)
{
    // Each entry is "  " and the opponent's number in four columns, then the
    // colour and the result, each after a blank.
    const std::string_view N = reporttype == rtFide || reporttype == rtNetherlands ? "    " : "0000";
    auto entry = [](std::string_view number, char color, char result) {
        std::string s = "  ";
        s += number;
        s += ' ';
        s += color;
        s += ' ';
        s += result;
        return s;
    };
    const Rated* o = g ? g->Opponent(&pl) : nullptr;
    if (g && o) {
        if (isEngineType() && g->pRound().index == lastRound)
            return "  0000 -  ";
        const bool unrated
            = (reporttype == rtFide || reporttype == rtCompetitionTrf) && theSettings->trfVersion >= 2 && !g->isRated();
        const char result = ResultChar(
            *g, pl, unrated ? playerUnratedTable : playerRatedTable, unrated ? memberUnratedTable : memberRatedTable);
        const std::string& colors = txt(TXT_TRFX_COLOR);
        // The letters stand in the order of the colours' numbers, none first.
        const auto c = size_t(g->boardNumberCorrectedPlayerColor(&pl));
        const char color = c < colors.size() ? colors[c] : '-';
        std::string s = "  ";
        putField(s, std::to_string(startNumber(*o)), 4, false, pl, "opponent's number");
        s += ' ';
        s += color;
        s += ' ';
        s += result;
        return s;
    }
    const Plround* rd = CurrentRound;
    if (!rd)
        return {};
    if (const Player* p = dynamic_cast<const Player*>(&pl)) {
        for (const auto& a : rd->absences) {
            if (a->playernr != p->index)
                continue;
            const int nrabs = p->effectiveNrAbs(*rd) + 1;
            char symbol = a->groupReportSymbol(reporttype, nrabs);
            if (isEngineType() && symbol == 'U' && rd->index == lastRound)
                symbol = 'F';
            // The competition's own file is read back by the import, which
            // takes 'Z' for a loss bye (scoring the loss score) and '-' for
            // an absence with message scoring nothing: such an absence is
            // written as the latter and comes back as what it was, with its
            // own score. So is one that scores nothing where the share of a
            // win's score calls it more (a loss score below zero): 'F' would
            // come back worth a win.
            if (reporttype == rtCompetitionTrf && a->reason == ABS_WITH_MSG
                && (symbol == 'Z' || a->groupReportScore(nrabs) == 0))
                symbol = '-';
            return entry(isPairingBye(a->reason) ? "0000" : N, '-', symbol);
        }
    } else {
        const int teamIdx = pl.pPlayer().index;
        bool teamBusy = false;
        for (const auto& gm : rd->games)
            teamBusy = teamBusy || gm->whitenr == teamIdx || gm->blacknr == teamIdx;
        for (const auto& a : rd->absences)
            teamBusy = teamBusy || a->playernr == teamIdx;
        if (teamBusy)
            return entry(N, '-', ' ');
    }
    if (hasExtensions())
        return {};
    return entry(N, '-', ' ');
}

std::string TRFXReport::EndComp()
{
    std::string s;
    if (reportTeams)
        s += teamLines();
    if (hasExtensions() && (usePairingNumbers() || !comp.isIndividualsTournament())) {
        s += prohibitedLines();
        s += accelerationLines();
    }
    s += CRLF;
    return s;
}

std::string TRFXReport::teamLines()
{
    auto line = [this](const std::string& name, const std::vector<int>& numbers) {
        std::string s = "013 " + formatText("%-31s", fitField(name, 31, name, "team name"));
        for (int n : numbers)
            s += formatText(" %4d", n);
        return s + CRLF;
    };
    std::string s = CRLF;
    const std::vector<CompGroup*> groups = reportedGroups();
    if (reportsMembers()) {
        for (CompGroup* grp : groups)
            for (const auto& tm : grp->players) {
                std::vector<int> numbers;
                for (int m = 0; m < tm->nrIndividuals(); ++m)
                    numbers.push_back(startNumber(*tm->individual(m)));
                s += line(tm->displayName(), numbers);
            }
        return s;
    }
    // The competition's teams with the start numbers of their players. When
    // the players are themselves teams (a TRF of the teams), these are the
    // numbers of their own 001 lines, never numbers no line carries.
    for (int t = 0; t < comp.nrteams(); ++t) {
        std::vector<int> numbers;
        for (CompGroup* grp : groups)
            for (const auto& p : grp->players)
                if (p->team == t)
                    numbers.push_back(startNumber(*p));
        s += line(comp.teamName(t), numbers);
    }
    return s;
}

std::string TRFXReport::prohibitedLines()
{
    CompGroup* G = firstReportedGroup();
    if (!G)
        return {};
    std::vector<std::string> lines;
    auto pairLine
        = [this](const Player& a, const Player& b) { return formatText("XXP %d %d", startNumber(a), startNumber(b)); };
    for (const auto& pp : G->playerProhibiteds) {
        const Player* a = G->player(pp->player1);
        const Player* b = G->player(pp->player2);
        if (a && b)
            lines.push_back(pairLine(*a, *b));
    }
    // Every ordered pair of distinct players that the rule matches.
    auto pairsWhere = [&](auto matches) {
        for (const auto& k : G->players)
            for (const auto& l : G->players)
                if (k != l && matches(*k, *l))
                    lines.push_back(pairLine(*k, *l));
    };
    for (const auto& tp : comp.teamProhibiteds)
        pairsWhere([&](const Player& k, const Player& l) { return k.team == tp->team1 && l.team == tp->team2; });
    for (const auto& cp : comp.categoryProhibiteds)
        pairsWhere([&](const Player& k, const Player& l) {
            return k.catList.isIncludedByCat(comp.categoryOwner(), cp->category1)
                && l.catList.isIncludedByCat(comp.categoryOwner(), cp->category2);
        });
    for (const auto& np : comp.countryProhibiteds)
        pairsWhere([&](const Player& k, const Player& l) {
            return k.countrycode == np->country1 && l.countrycode == np->country2;
        });
    if (!comp.allowTeamMatesPairing)
        for (int t = 0; t < comp.nrteams(); ++t) {
            if (comp.teams[size_t(t)]->weakTeam || G->teamsize(t) <= 1)
                continue;
            std::string l = "XXP";
            for (const auto& p : G->players)
                if (p->team == t)
                    l += formatText(" %d", startNumber(*p));
            lines.push_back(l);
        }
    if (isEngineType() && comp.forbidFuturePairings)
        for (int r = lastRound + 1; r < G->nrrounds(); ++r)
            for (const auto& g : G->round(r)->games) {
                const Player* w = G->player(g->whitenr);
                const Player* b = G->player(g->blacknr);
                if (w && b)
                    lines.push_back(pairLine(*w, *b));
            }
    if (lines.empty())
        return {};
    std::string s = CRLF;
    for (const std::string& l : lines)
        s += l + CRLF;
    return s;
}

std::string TRFXReport::accelerationLines()
{
    CompGroup* G = firstReportedGroup();
    if (!G)
        return {};
    int A = comp.lastAccelerationRound();
    int runRound = -1;
    if (G->ptref) {
        A = std::min(A, G->ptref->pairinground());
        runRound = A;
    }
    const SwissEngine* engine = selectedSwissEngine(comp);
    const bool bursteinEngine = engine && engine->variant == SWISS_BURSTEIN && engine->outside();
    if (A < 0 && !bursteinEngine)
        return {};
    std::vector<std::string> texts(size_t(G->nrplayers()));
    for (int r = 0; r <= A && r < G->nrrounds(); ++r) {
        Plround& rd = *G->round(r);
        if (r == runRound)
            rd.getAccelerations();
        else
            rd.getAccelHist();
        for (const auto& p : G->players)
            texts[size_t(p->index)] += formatText("%5.1f", p->accel);
    }
    std::string s = CRLF;
    for (int n = 1; n <= G->nrplayers(); ++n) {
        s += formatText("XXA %4d", n);
        const int idx = n - 1 < int(G->pairingnr.size()) ? G->pairingnr[size_t(n - 1)] : -1;
        if (idx >= 0 && idx < int(texts.size()))
            s += texts[size_t(idx)];
        s += CRLF;
    }
    return s;
}

char trfDateSeparator()
{
    static const char separators[] = { '.', '/', '-' };
    const int i = theSettings->fideDateSep;
    return i >= 0 && i < 3 ? separators[i] : '.';
}

bool writeCompetitionTrf(Competition& comp, const std::string& fname)
{
    CompGroup* grp = comp.selectedGroup();
    if (!grp)
        return false;
    try {
        GroupReport::createRatingReport(comp, grp, fname, rtCompetitionTrf, rrSelectedGroup, 0, grp->nrrounds() - 1,
            comp.startDate, comp.endDate, -1, trfDateSeparator(), 0, 0);
    } catch (const FileError& e) {
        DialogForm->runError(e.what());
        return false;
    }
    return true;
}

bool writeEngineTrf(CompGroup& grp, const std::string& fname, int tp, int lastRound, std::string& error)
{
    Competition& comp = grp.competition();
    try {
        GroupReport::createRatingReport(
            comp, &grp, fname, tp, rrRounds, 0, lastRound, comp.startDate, comp.endDate, -1, trfDateSeparator(), 0, 0);
    } catch (const FileError& e) {
        error = e.what();
        return false;
    }
    return true;
}
