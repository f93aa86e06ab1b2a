// The TRF import: the file read line by line into the first group, then the
// group made ready to be ranked and paired.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/trfimport.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filelimits.h"
#include "foundation/filemessages.h"
#include "foundation/filereader.h"
#include "foundation/logfile.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kShownRefusals = 20; // the rest only in the log

// Whether the board order by rank (SORT_GAMES_RANK) of round r depends on the
// players' ranks. In a Swiss the better pairing number, then the better
// player number and the sum of both decide first; the ranks only for two
// games alike in those, which a round where each player plays once has not.
bool boardOrderReadsRanks(const Plround& r, PairingSystem pairingSystem)
{
    if (r.nrgames() < 2)
        return false;
    if (pairingSystem != SYSTEM_SWISS)
        return true;
    constexpr long long kMissing = 1000000000000LL; // a player number that names no player
    const GroupBase& g = r.group();
    std::vector<std::pair<long long, long long>> keys;
    keys.reserve(r.games.size());
    for (const auto& gm : r.games) {
        const long long w = g.player(gm->whitenr) ? gm->whitenr : kMissing;
        const long long b = g.player(gm->blacknr) ? gm->blacknr : kMissing;
        keys.emplace_back(std::min(w, b), w + b);
    }
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

// Whether a player line read in encoding enc has its score where the format
// puts it: a blank in column 80, the decimal point in 83, a digit in 84 and
// a blank (or the end of the line) in 85. A line read in an encoding it was
// not written in has its fields moved by the characters that the two count
// differently.
bool scoreInItsColumns(std::string_view line, int enc)
{
    constexpr size_t kFirst = 79, kLast = 84; // columns 80 to 85, from 0
    std::u32string got;
    size_t at = 0;
    for (size_t column = 0; at < line.size() && column <= kLast; ++column) {
        char32_t c = 0;
        size_t used = 0;
        if (decodeChar(line.data() + at, line.size() - at, enc, c, used) <= 0)
            return false;
        at += used;
        if (column >= kFirst)
            got += c;
    }
    if (got.size() == kLast - kFirst)
        got += U' ';
    return got.size() == kLast - kFirst + 1 && got[0] == U' ' && got[3] == U'.' && got[4] >= U'0' && got[4] <= U'9'
        && (got[5] == U' ' || got[5] == U'\r');
}

// Text in Windows-1252 can be valid UTF-8 by chance: "Ü¯" is the bytes DC AF,
// which UTF-8 reads as one Syriac letter, so a name the program wrote in its
// 8-bit default read back as another. The player lines tell the two apart,
// as their fields stand in fixed columns of characters: the bytes are
// Windows-1252 when more of the lines holding other than ASCII have their
// score in its columns read so than read as UTF-8. An event name alone
// tells nothing: such a file still reads as UTF-8.
bool playerLinesReadAsAnsi(const std::string& fname)
{
    std::string bytes;
    if (memoryfiles::has(fname)) {
        bytes = memoryfiles::bytes(fname);
    } else {
        std::ifstream in(fname, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int ansi = 0, utf8 = 0;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string_view line = std::string_view(bytes).substr(at, end - at);
        at = end + 1;
        if (line.compare(0, 3, "001") != 0
            || std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        ansi += scoreInItsColumns(line, encAnsi);
        utf8 += scoreInItsColumns(line, encUtf8NoBom);
    }
    return ansi > utf8;
}

// A TRF holds no declaration of its encoding. Files from other programs are
// mostly UTF-8 (what the pairing engines write), older ones Windows-1252: a
// byte-order mark or valid UTF-8 decides, otherwise the report setting when
// it is 8-bit, else Windows-1252 (bytes that are no UTF-8 cannot be read as
// UTF-8). When the setting is 8-bit (the program writes its own files so),
// valid UTF-8 whose player lines' columns show Windows-1252 is Windows-1252.
int trfEncoding(const std::string& fname)
{
    if (!theSettings->detectEncoding)
        return theSettings->encResRep;
    try {
        const int found = detectFileEncoding(fname, theSettings->detectEncodingTestSize);
        const int setting = encodingOf(theSettings->encResRep);
        const bool eightBit = setting == encAnsi || setting == encAscii;
        if (found == encUtf8NoBom && eightBit && playerLinesReadAsAnsi(fname))
            return encAnsi;
        if (found == encAnsi)
            return eightBit ? setting : encAnsi;
        return found;
    } catch (const FileError&) {
        return theSettings->encResRep; // the reader reports what it cannot read
    }
}

} // namespace

bool Competition::readCompTRF(const std::string& fname, const std::set<int>& options)
{
    // The cause named: a file without read permission does exist.
    if (const int err = memoryfiles::has(fname) ? 0 : folders::fileReadError(fname)) {
        DialogForm->runError(fileReadErrorText(fname, err));
        return false;
    }
    std::string text; // the lines one after another, each ended by '\n'
    {
        FileReader reader(fname, trfEncoding(fname), true);
        while (!reader.endOfStream()) {
            reader.appendLine(text);
            text.push_back('\n');
        }
    }
    std::vector<std::string_view> lines;
    lines.reserve(size_t(std::count(text.begin(), text.end(), '\n')));
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(std::string_view(text).substr(at, end - at));
        at = end + 1;
    }
    // Numbers far beyond the players a file lists would make thousands of
    // empty players; a few gaps in the numbering are tolerated.
    int playerLines = 0;
    for (const std::string_view l : lines)
        playerLines += l.compare(0, 3, "001") == 0;
    // A file of more players than a group holds would be saved as a file that
    // no load takes: refused before anything here changes.
    const int64_t made = TrfImport::playersMade(lines);
    if (made > CompGroup::maxPlayers) {
        DialogForm->runError(limitReadText(fname, FileLimit::PlayersPerGroup, 1));
        return false;
    }

    if (groups.empty())
        addgroup();
    if (!options.count(1)) {
        rankingScores.byescore = 1;
        rankingScores.aclubscore = 0.5;
        rankingScores.amsgscore = 0;
        rankingScores.anomsgscore = 0;
    }
    actGroup = 0;
    CompGroup& g = *groups.front();
    g.tgtrounds = -1;
    trfTeamCount = 0;
    acolfirstcol = FIRST_COLOUR_BY_ENGINE; // unless "XXC" says otherwise

    const int maxStartRank = 2 * playerLines + 10;
    g.reservePlayers(int(std::min<int64_t>(made, maxStartRank)));
    TrfImport imp(*this, maxStartRank);
    for (const std::string_view l : lines)
        imp.processLine(l);

    actGroup = 0;
    if (g.tgtrounds < 0)
        g.tgtrounds = g.nrrounds() > 0 ? g.nrrounds() : 9;
    imp.finish();
    imp.announcedByes();

    g.removeInvalidStuff();
    g.initRanksAfterOpen();
    fixMinorScores();
    g.fixAltSeed();
    // Ranking before every round made a file of many rounds take minutes.
    // The accelerations do not read the standings, and the board order reads
    // the ranks only where it needs them; the last round leaves the group
    // with the standings before it, as always.
    for (int i = 0; i < g.nrrounds(); ++i) {
        Plround& r = *g.round(i);
        if (i == g.nrrounds() - 1 || boardOrderReadsRanks(r, pairingsyst))
            g.calcranking(i - 1, {}, mainorder, -1);
        r.addAccelerations(1);
        r.sortGames(SORT_GAMES_RANK, 0, r.nrgames() - 1);
    }
    g.actRound = g.nrrounds() - 1;

    if (theLogFile)
        theLogFile->log(LOG_GENERAL, imp.summary(fname, imp.refused().size()));
    DialogForm->runMessage(imp.summary(fname, kShownRefusals));
    return true;
}

void Competition::processTRFLine(const std::string& s)
{
    if (groups.empty())
        addgroup();
    TrfImport one(*this);
    one.processLine(s);
    one.finish();
    if (theLogFile)
        for (const std::string& r : one.refused())
            theLogFile->log(LOG_GENERAL, r);
}

void Competition::TRFXXCOption(const std::string& s)
{
    if (sameTextIgnoringAsciiCase(s, "white1"))
        acolfirstcol = FIRST_COLOUR_WHITE;
    else if (sameTextIgnoringAsciiCase(s, "black1"))
        acolfirstcol = FIRST_COLOUR_BLACK;
}

void Competition::TRFXXSOption(const std::string& s)
{
    const size_t eq = s.find('=');
    if (eq == std::string::npos)
        return;
    const std::string key = upperAscii(trimmed(s.substr(0, eq)));
    const std::string value = trimmed(s.substr(eq + 1));
    CompScores& cs = rankingScores;
    if (key == "W" || key == "WW" || key == "BW")
        cs.winscore = theTools.str2float(value, 1);
    else if (key == "FW") {
        cs.forfwinscore = theTools.str2float(value, 1);
        cs.forfscores = true;
    } else if (key == "D" || key == "WD" || key == "BD") {
        cs.drawscore = theTools.str2float(value, 0.5);
        cs.adjournedscore = cs.drawscore;
    } else if (key == "FD") {
        cs.forfdrawscore = theTools.str2float(value, 0.5);
        cs.forfscores = true;
    } else if (key == "L" || key == "WL" || key == "BL")
        cs.lossscore = theTools.str2float(value, 0);
    else if (key == "FL") {
        cs.forflossscore = theTools.str2float(value, 0);
        cs.forfscores = true;
    } else if (key == "PAB")
        cs.byescore = theTools.str2float(value, 1);
}
