// The viewer side of the site's games: the link image of a game row, the
// frame a round or player page opens games into, the viewer page of one
// game or board, and the PGN files of games and rounds.
//
// A viewer page hands its game to the viewer's script as one object of
// quoted strings. Every value goes through scriptString: names, texts and
// moves are the user's, and a quote or a "</script>" in them would otherwise
// end the string or the element and run as code in the visitor's browser.

#include "competition/competition.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/languagelist.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "records/board.h"
#include "records/document.h"
#include "records/game.h"
#include "records/plround.h"
#include "reports/documentfactory.h"
#include "reports/documenttype.h"

namespace {

// The chess figurines as a script string reads them.
const char* const kFigurineCodes = "\\u2659,\\u2658,\\u2657,\\u2656,\\u2655,\\u2654";
// With this display type the viewer gets the figurine codes as its display letters instead of the
// letters of the display language.
constexpr int kFigurineDisplay = 1; // Competition::moveDisplayType

// A game's pGame() is the game itself and a board's is the game it belongs to, so identity tells
// them apart. The cast to Duel makes both pointers address the same base object before they are
// compared.
bool isBoard(const Duel& duel)
{
    return static_cast<const Duel*>(&duel.pGame()) != &duel;
}

// The cast has no run-time check: the duel must belong to a group that really is a CompGroup.
const CompGroup& groupOf(const Duel& duel)
{
    return static_cast<const CompGroup&>(duel.pGroup());
}

// A setting outside the table gives an empty string: with three entries, both -1 and 3 do. The
// sign is tested before the cast to size_t, which would turn -1 into a huge index.
std::string codeEntry(const std::vector<std::string>& table, int i)
{
    return i >= 0 && i < int(table.size()) ? table[size_t(i)] : std::string();
}

// One "this.key = value;" line of the viewer's object.
std::string member(const std::string& key, const std::string& value, bool quoted = true)
{
    // Unquoted values bypass scriptString, so they must already be valid script, such as the text
    // of a bool. Quoted ones come out as this.round = "3"; even when they are numbers.
    const std::string v = quoted ? "\"" + WebSiteGenerator::scriptString(value) + "\"" : value;
    return "\t\t\tthis." + key + " = " + v + ";\r\n";
}

} // namespace

// Returns the inside of a string literal; the caller adds the quotes. The result is plain ASCII,
// because every byte from 0x80 up goes through escape.
std::string WebSiteGenerator::scriptString(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A page's encoding may lack letters of the texts (an 8-bit site): in
    // the script they stand as escapes, which every encoding holds.
    const auto escape = [&out](unsigned unit) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += "0123456789abcdef"[(unit >> shift) & 0xF];
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // nextUtf8 moves next past the whole sequence. Setting i to its last byte lets the
            // loop's own ++i land on the following character.
            size_t next = i;
            char32_t cp = nextUtf8(text, next);
            i = next - 1;
            if (cp >= 0x10000) {
                cp -= 0x10000;
                escape(0xD800 + unsigned(cp >> 10));
                escape(0xDC00 + unsigned(cp & 0x3FF));
            } else {
                escape(unsigned(cp));
            }
            continue;
        }
        // Both kinds of quote are escaped, so the result fits a literal of either kind. A raw line
        // break would end the literal, hence the \r and \n escapes.
        switch (c) {
        case '\\':
        case '"':
        case '\'':
            out += '\\';
            out += c;
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '/':
            // Only a slash right after "<" is changed. The script reads "<\/" as "</", but the
            // HTML parser no longer sees an end tag; a result such as 1/2 stays as it is.
            out += i > 0 && text[i - 1] == '<' ? "\\/" : "/";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A relative path without a closing slash. The link image, display.js, the viewer's files and the
// scriptdir member all build on it, so they have to agree.
std::string WebSiteGenerator::scriptFolder() const
{
    return ViewerDir.empty() ? "Script" : "Script/" + ViewerDir;
}

// Writes only the content of a cell; writeGame opens and closes the td. The 'gframe' passed to
// openGame has to match the id of the iframe that generateGameLinkHtml writes.
void WebSiteGenerator::writegameLink(html& page, const Game& game)
{
    if (!game.publishMoves()) {
        page.writeContent(" ", false);
        return;
    }
    const std::string file = GameURL(groupOf(game), game.pRound().index, game.index);
    page.writeSingleTag("img" + html::attr("src", scriptFolder() + "/gamelink.gif")
        + " alt=\"Game Link\" class=\"GameLink\"" + html::attr("onclick", "openGame('gframe', '" + file + "')"));
}

void WebSiteGenerator::writeboardLink(html& page, const Board& board)
{
    if (!board.publishMoves()) {
        page.writeContent(" ", false);
        return;
    }
    // A board's page is addressed by its game's index and its own index together, so the parent
    // game is needed here.
    const Game& game = board.pGame();
    const std::string file = BoardURL(groupOf(board), game.pRound().index, game.index, board.index);
    page.writeSingleTag("img" + html::attr("src", scriptFolder() + "/gamelink.gif")
        + " alt=\"Game Link\" class=\"GameLink\"" + html::attr("onclick", "openGame('gframe', '" + file + "')"));
}

void WebSiteGenerator::generateGameLinkHtml(html& page)
{
    // The same setting governs the moves column in writeGame, so a page without that column gets
    // no frame either.
    if (!values.PublishMoves)
        return;
    page.writeTag("script type=\"text/javascript\"" + html::attr("src", scriptFolder() + "/display.js"), "", false);
    page.writeTag("iframe class=\"HideBoard GameFrame\" id=\"gframe\" name=\"gframe\"", "", false);
}

void WebSiteGenerator::generateGamePage(const Duel& duel)
{
    // A viewer number outside the list writes no page at all.
    if (values.GameType < 0 || values.GameType >= viewers.nrViewers())
        return;
    const WebViewer& viewer = viewers.viewer(values.GameType);
    const CompGroup& grp = groupOf(duel);
    const Plround& round = duel.pRound();
    const Game& game = duel.pGame();
    const bool board = isBoard(duel);
    const std::string file
        = board ? BoardURL(grp, round.index, game.index, duel.index) : GameURL(grp, round.index, game.index);
    // Stays empty unless each game has its own PGN file. The pgnurl member is written either way,
    // so the script can always read it.
    std::string pgnurl;
    if (publishPGNType() == int(PublishPgn::PerGame))
        pgnurl
            = board ? BoardPGNURL(grp, round.index, game.index, duel.index) : GamePGNURL(grp, round.index, game.index);
    const std::string inpcodes = theLanguageList->getItemPieceLetters(comp.moveInputLanguage);
    const std::string dispcodes = comp.moveDisplayType == kFigurineDisplay
        ? std::string(kFigurineCodes)
        : theLanguageList->getItemPieceLetters(comp.moveDisplayLanguage);
    const std::string white = duel.whiteName("?");
    const std::string black = duel.blackName("?");
    const std::string folder = scriptFolder();

    html page(folders::joinPath(values.baseDirectory, file), htmlOptions(), styleSheetName(), white + "-" + black,
        kHtml5Doctype, *this);
    page.writeOpenTag("body id=\"body\"");
    // The files keep the viewer's order, which is the order the browser loads them in. One with
    // both flags counts as a style sheet; one with neither is not mentioned in the page.
    for (const WebViewerFile& f : viewer.Files) {
        if (f.flags & wvfCss)
            page.writeSingleTag(
                "link" + html::attr("href", folder + "/" + f.filename) + " rel=\"stylesheet\" type=\"text/css\"");
        else if (f.flags & wvfScript)
            page.writeTag("script type=\"text/javascript\"" + html::attr("src", folder + "/" + f.filename), "", false);
    }
    // This element comes after the viewer's own scripts because it runs GameViewer as soon as it
    // is read.
    page.writeOpenTag("script type=\"text/javascript\"");
    std::string s = "\r\n\tnew GameViewer(\"ovrando\",\r\n\t\tnew function()\r\n\t\t{\r\n";
    s += member("program", "Ovrando") + member("version", "18.3.1");
    s += member("event", comp.name) + member("site", comp.site);
    s += member("date", theTools.DateToString(round.date, "yyyy.mm.dd"));
    // Round indexes start at 0, so index 0 is shown as round 1.
    s += member("round", std::to_string(round.index + 1));
    s += member("white", white) + member("black", black) + member("result", duel.resultText());
    s += member("first", texts.firstText) + member("previous", texts.previousText) + member("next", texts.nextText)
        + member("last", texts.lastText) + member("flip", texts.flipText) + member("close", texts.closeText);
    s += member("gametype", viewer.GameType);
    s += member("format", codeEntry(CODE_MOVELISTFMT, values.MoveListFmt));
    s += member("moveformat", codeEntry(CODE_MOVEFMT, values.MoveFmt));
    s += member("mvlstpos", codeEntry(CODE_MOVELISTPOS, values.MoveListPosition));
    s += member("brackets", theTools.bool2text(values.VariationBrackets), false);
    s += member("pgn", texts.pgnText) + member("pgnurl", pgnurl);
    s += member("inlang", comp.moveInputLanguage) + member("displang", comp.moveDisplayLanguage);
    // The figurine escapes are the script's own: only the letters are data.
    s += member("inpcodes", inpcodes);
    s += "\t\t\tthis.dispcodes = \"" + (comp.moveDisplayType == kFigurineDisplay ? dispcodes : scriptString(dispcodes))
        + "\";\r\n";
    s += member("scriptdir", folder);
    s += "\t\t\tthis.haveClose = true;\r\n";
    s += member("setup", trimmed(duel.startpos));
    s += "\t\t},\r\n";
    // Each line becomes its own literal, joined by +. The space added at the end keeps moves apart
    // across lines: "1. e4 e5" and "2. Nf3" would otherwise run together as "e52. Nf3".
    const std::vector<std::string>& lines = duel.movelist.Lines;
    for (size_t i = 0; i < lines.size(); ++i)
        s += "\t\t\"" + scriptString(lines[i]) + " \"" + (i + 1 < lines.size() ? " +" : "") + "\r\n";
    s += "\t\t);\r\n";
    page.writeDirect(s);
    // Closes the script element, then the body.
    page.writeCloseTag();
    page.writeCloseTag();
    page.free();
}

void WebSiteGenerator::generateGamePGN(const Duel& duel)
{
    const CompGroup& grp = groupOf(duel);
    const int rd = duel.pRound().index;
    const int game = duel.pGame().index;
    const std::string name = isBoard(duel) ? BoardPGNURL(grp, rd, game, duel.index) : GamePGNURL(grp, rd, game);
    std::string local;
    {
        // The block ends the document's life before PublishFile takes up the file. The name is
        // therefore fetched from the document into local, which outlives it.
        auto doc
            = createDocument(folders::joinPath(values.baseDirectory, name), docText, "", theSettings->encPGN, &comp);
        duel.reportPGNData([&doc](const std::string& line) { doc->writeline(line); }, true);
        local = doc->getFileName();
        doc->close();
        // pgnLost gathers the lost letters of all game and round files, so they are merged in and
        // never replaced.
        pgnLost.merge(doc->lostLetters());
    }
    PublishFile(local, name);
}

// Works like generateGamePGN, but the round writes all its games into one document. Round rd must
// exist, since its pointer is used directly.
void WebSiteGenerator::generateRoundPGN(const CompGroup& grp, int rd)
{
    const std::string name = roundPGNURL(grp, rd);
    std::string local;
    {
        auto doc
            = createDocument(folders::joinPath(values.baseDirectory, name), docText, "", theSettings->encPGN, &comp);
        grp.round(rd)->reportPGN(*doc, true);
        local = doc->getFileName();
        doc->close();
        pgnLost.merge(doc->lostLetters());
    }
    PublishFile(local, name);
}
