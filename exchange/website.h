#pragma once

#include "exchange/ftpconnection.h"
#include "exchange/htmlwriter.h"
#include "exchange/weboptions.h"
#include "foundation/lostletters.h"
#include "foundation/picturewrapper.h"
#include "texts/localtexts.h"

#include <memory>
#include <string>
#include <vector>

class Absence;
class Board;
class CompGroup;
class Competition;
class Duel;
class Game;
class Memo;
class Player;
class Plround;
class Rated;
class TransferLibs;
class WebViewer;
class WebViewerSet;

// What a run shows while it writes: the progress window's bar, counter and
// message line (a window of the shell; a test or a script passes its own).
class WebProgress
{
public:
    virtual ~WebProgress() = default;
    virtual void setTarget(const std::string& caption, int target) = 0;
    virtual void updateForm(const std::string& msg, int pos) = 0;
    virtual int getPosition() const = 0;
    virtual void forceUpdate() = 0;
};

// The progress of a run that shows nothing: the position is kept, as the
// run reads it back.
class SilentWebProgress : public WebProgress
{
public:
    void setTarget(const std::string&, int) override
    {
        pos = 0;
    }
    void updateForm(const std::string&, int p) override
    {
        pos = p;
    }
    int getPosition() const override
    {
        return pos;
    }
    void forceUpdate() override
    {
    }

private:
    int pos = 0;
};

// The decoration of a participant's name (smallDec, normalDec, largeDec).
enum class Decoration
{
    None = 0,
    Flag = 1,
    SmallPicture = 2,
    NormalPicture = 3,
    LargePicture = 4,
};

// The web site of a competition: one run writes every file of the site into
// the local folder values.baseDirectory and, with FTPPublish, uploads each
// file as soon as it is closed through an FTP or SFTP session
// (exchange/ftpconnection.h), so the site is never held in memory and a
// cancelled run leaves a consistent prefix of it.
//
// The options are the WebValues the Webtool dialog edits, read while the
// pages are written; the texts are the page texts. Questions, warnings and
// errors go through the message dialog (DialogForm); the session asks its
// own failure questions (retry, skip, reconnect, go on locally, cancel).
//
// Life: made for a run over a competition that outlives it. generate() is
// the whole run; a window splits it into prepare() (target folder, target
// rounds, page count, decorations) and publishPages() inside its progress
// window.
//
// Folders of the site, locally and remotely: the folder itself (pages,
// style sheet, PGN files, the competition file copy), "Pictures", "Flags",
// "Script" (vertical.js) and "Script/<ViewerDir>" (the chosen viewer).
class WebSiteGenerator : public SitePublisher
{
public:
    // programFolder: where CSS, Script, Img and the viewers are installed
    // (the program's folder; a test passes the source tree's install folder).
    // libs: the transfer bindings (null: the run's). prompt: the password
    // question of the session.
    WebSiteGenerator(Competition& comp, const WebValues& values, const WebTexts& texts, const WebViewerSet& viewers,
        std::string programFolder, PasswordPrompt prompt = {}, TransferLibs* libs = nullptr);
    ~WebSiteGenerator() override;

    // The whole run: prepare, then publishPages. False when prepare stopped
    // or the run was aborted.
    bool generate(WebProgress& progress);
    // The target folder (asking to create it), the competition file copy's
    // flag, the groups' target rounds, the page count and the decorations.
    // False: no run.
    bool prepare();
    // The run proper, in the order of the site's files. False when aborted:
    // by the user, by the upload session, or by a file of the site that
    // cannot be written, whose text (failure) is then shown as an error. The
    // files copied into the site (the style sheet from its template, the
    // flags, the scripts) count as written: a missing source is passed over,
    // a copy that cannot be made is such a failure.
    bool publishPages(WebProgress& progress);

    // --- publishing (website.cpp)
    bool PublishFile(const std::string& localname, const std::string& remotename, bool overwrite = true) override;
    bool doPublish() const;
    void setGroupTargetRounds();
    int targetRound(const CompGroup& grp) const;
    int targetRoundOrMax(const CompGroup& grp) const;
    bool needRound(const Plround& rd) const;
    bool useLogo() const;
    int publishPGNType() const;
    int htmlOptions() const;
    // The relative URL of the participant's flag ("Flags/<file>"), copying
    // the picture into the site once per run; empty when none.
    std::string getPlayerFlag(const Rated* participant);
    const PictureWrapper& playerPicture(const Rated& participant) const;
    int calculateNumberOfPages() const;
    void setDecorations();
    // Loads DefaultBoy.jpg and DefaultGirl.jpg from <program>/Img; a failure
    // leaves the picture empty.
    void loadDefaultPictures();

    // --- names and the first page (webpagenames.cpp)
    std::string rankingURL(const CompGroup& grp, int layout) const;
    std::string roundURL(const CompGroup& grp, int rd) const;
    std::string roundPGNURL(const CompGroup& grp, int rd) const;
    std::string playerURL(const CompGroup& grp, int pl) const;
    std::string pairingsURL(const CompGroup& grp) const;
    std::string periodURL(const CompGroup& grp, int per) const;
    std::string categoriesURL(const CompGroup& grp) const;
    std::string TeamsURL(const CompGroup& grp) const;
    std::string CountriesURL(const CompGroup& grp) const;
    std::string aggTeamsURL(const CompGroup& grp) const;
    std::string aggCountriesURL(const CompGroup& grp) const;
    std::string indRankingURL(const CompGroup& grp) const;
    std::string PlayerListURL(const CompGroup& grp) const;
    std::string XTableURL(const CompGroup& grp) const;
    std::string progressURL(const CompGroup& grp) const;
    std::string PoolURL(const CompGroup& grp) const;
    std::string gameFileURL(const CompGroup& grp) const;
    std::string ColorChartURL(const CompGroup& grp) const;
    // Games and boards by their group, round, game and board positions.
    std::string GameURL(const CompGroup& grp, int rd, int game) const;
    std::string BoardURL(const CompGroup& grp, int rd, int game, int board) const;
    std::string GamePGNURL(const CompGroup& grp, int rd, int game) const;
    std::string BoardPGNURL(const CompGroup& grp, int rd, int game, int board) const;
    // ".pdn" or ".pgn" by the chosen viewer's game kind.
    std::string pgnext() const;
    std::string CompPictURL() const;
    // grp and pl: the participant's group and player position; member: the
    // team member's index, -1 for the player itself.
    std::string playerPictURL(const Rated& participant, const CompGroup& grp, int pl, int member = -1) const;
    std::string firstPageURL() const;
    // The first page's and the style sheet's names (WebValues indexFile and
    // stylesheetFile) as plain file names of the site's folder, locally and
    // remotely: the last part of a path, without control characters; the
    // default name when nothing is left ("..", blanks).
    std::string indexFileName() const;
    std::string styleSheetName() const;
    void generateIndexPage(int pagetype);
    // The titles of the group pages: groupText with the group's name (G),
    // "G - text", and the round page's "G - roundText" with the round's name
    // and date (rd a round of grp).
    std::string groupTitle(const CompGroup& grp) const;
    std::string pageTitle(const CompGroup& grp, const std::string& text) const;
    std::string roundPageTitle(const CompGroup& grp, int rd) const;

    // --- the page frame (webpageframe.cpp)
    // The standard layout of a group page around its content: opens the
    // page (title: the document title), the body, the header, the menu and
    // the content cell; closeGroupPage closes them, writes the footer and
    // frees the page. gameLinks: the viewer link script right after the
    // body's start (pages that list games). verticalCount: the header cells
    // vertical.js sizes (0: no script); bodyTag: the whole body tag;
    // mainMemo off leaves out the competition memo's positions
    // AboveMainSection and BelowMainSection (pass the same to
    // closeGroupPage).
    std::unique_ptr<html> openGroupPage(const std::string& filename, const std::string& docTitle,
        const std::string& pageTitle, const std::string& pageId, const CompGroup& grp, int verticalCount = 0,
        bool gameLinks = false, const std::string& bodyTag = "body", bool mainMemo = true);
    bool closeGroupPage(std::unique_ptr<html> page, bool mainMemo = true);
    void generateCommonHeader(html& page, const std::string& title, const CompGroup* grp);
    void generateMainTitle(html& page, const std::string& title);
    void generateGroupInfo(html& page, const CompGroup* grp);
    void generateMemo(html& page, const Memo& memo, int breakpos);
    // The competition memo at position pos when the option puts it there.
    void memoAt(html& page, MemoPosition pos);
    void generateMenu(html& page, const CompGroup& grp);
    // The menu's entry of group g on a page of group pageGrp; the lists of
    // the page group's ranking pages and of its rounds wanted on the site.
    void generateMenuGroup(html& page, const CompGroup& g, const CompGroup& pageGrp);
    void generateAllRankingsList(html& page, const CompGroup& grp);
    void generateHistoryList(html& page, const CompGroup& grp);
    void generateFootText(html& page);
    void generateSingleLineBox(
        html& page, const std::string& htmlText, const std::string& tableClass, const std::string& rowClass);
    void writeVerticalScript(html& page, int count);
    bool generateOvdFile();
    std::string OvdFileURL() const;

    // --- the group pages (website_groups.cpp): each group's pages in their
    // fixed order, the page writers of the family and the name cell.
    // groupRounds is set from grp; the run's abort skips what follows
    // (the pairings page excepted). A colour chart of the round after the
    // last adds a round for its page and removes it again.
    void generateGroupPages(CompGroup& grp);
    // The round page of round rd (0-based), then its viewer pages and PGN
    // files as the options ask.
    void generateRoundPages(CompGroup& grp, int rd);
    // The colour chart of round t + 1, on a round added for the page (and
    // removed again) when t is the group's last.
    void generateNextColorChart(CompGroup& grp, int t);
    // The page writers: each writes and publishes one page; a failed
    // publication sets processAbort. rd and per are 0-based indices, layout
    // a position in the competition's ranking layouts.
    void generateRankingPage(CompGroup& grp, int layout);
    void generateRoundPage(CompGroup& grp, int rd);
    void generatePairingsPage(CompGroup& grp);
    void generatePeriodPage(CompGroup& grp, int rd, int per);
    void generateCategoriesPage(CompGroup& grp, int rd);
    void generateTeamsPage(CompGroup& grp, int rd);
    void generateCountriesPage(CompGroup& grp, int rd);
    void generateAggTeamsPage(CompGroup& grp, int rd);
    void generateAggCountriesPage(CompGroup& grp, int rd);
    void generateIndRankingPage(CompGroup& grp);
    void generatePlayerListPage(CompGroup& grp);
    // The page of player pl with his games up to round t; reads the
    // group's standings as generateGroupPages left them.
    void generatePlayerPage(CompGroup& grp, int pl, int t);
    // The name cell of a participant (a player or a team member; null: "-")
    // with its Decoration when decorate, linked to the player page when
    // withLink and the participant is a player.
    void writePlayerData(html& page, const Rated* participant, int decoration, bool decorate, bool withLink);
    // The decoration tags of writePlayerData; empty when the participant
    // has no flag, resp. no picture (neither his own nor a default one).
    std::string flagTag(const Rated& participant);
    std::string pictureTag(const Rated& participant, int decoration) const;

    // --- round contents, game lists, viewer pages and game files
    // (webgames.cpp)
    // (games: declarations here)
    // A game list's mode: 0 on a round page (rows numbered in the list, game
    // data and player-card columns possible), 1 on a player page (rows
    // numbered by round and linked to the round page, W-We possible, one
    // name cell per side). player: the page's own player in mode 1 (never
    // linked), nullptr on a round page. k: the row's number from 1.
    //
    // The content of round rd's page: memo, games, the ranking table when
    // withRanking, the round PGN link and the absences.
    void generateRoundInfo(html& page, CompGroup& grp, bool withRanking, int rd);
    void writeGameListHeader(html& page, int mode);
    void writeAbsenceListHeader(html& page, int mode);
    // One game row and, in a competition of team members with
    // GenerateBoards, its board rows.
    void writeGame(html& page, const CompGroup& grp, int mode, int k, const Game& game, const Rated* player);
    void writeAbsenceAsGame(
        html& page, const CompGroup& grp, int mode, int k, const Absence& absence, const Rated* player);
    // movesColumn: the list has the viewer-link column.
    void writeAbsence(html& page, const CompGroup& grp, bool movesColumn, int mode, int k, const Absence& absence,
        const Rated* player);
    // id: the cell's class when the side has one cell.
    void writePlayerHeader(html& page, const std::string& id, int mode, const std::string& text);
    void writeGamePlayer(html& page, const Rated* participant, int mode, bool decorated, bool withLink);
    void writeAbsReason(html& page, const std::string& text, int mode);
    // The viewer link's image, or a blank when the moves are not published.
    void writegameLink(html& page, const Game& game);
    void writeboardLink(html& page, const Board& board);
    // The viewer's display script and the frame it opens games into; nothing
    // unless PublishMoves.
    void generateGameLinkHtml(html& page);
    // The viewer page of a game or a board; nothing unless a viewer is
    // chosen.
    void generateGamePage(const Duel& duel);
    // The PGN file of a game or a board (tags and moves), published. The
    // game files are written in the PGN encoding of the settings (encPGN),
    // as the PGN export is; what it cannot hold is added to pgnLost.
    void generateGamePGN(const Duel& duel);
    // The PGN file of round rd's games, published as roundPGNURL.
    void generateRoundPGN(const CompGroup& grp, int rd);
    // "Script", or "Script/<ViewerDir>" when a viewer is chosen.
    std::string scriptFolder() const;
    // The text as the inside of a script's quoted string: \ " ' CR LF
    // escaped and "</" as "<\/", so that no value ends the string or the
    // script element; characters outside ASCII as \uXXXX escapes (a
    // surrogate pair beyond the BMP), which a page in any encoding holds.
    static std::string scriptString(const std::string& text);
    // The headings of the main window's game and absence lists, which the
    // site's lists and pool tables repeat: the main window's texts as they
    // are when the generator is made, unless its maker gives others.
    struct GameListCaptions
    {
        std::string gameIndex, gameWhite, gameBlack, gameResult;
        std::string absenceIndex, absencePlayer, absenceReason;
    };
    static GameListCaptions listCaptionsOf(const LocalTexts& texts);
    GameListCaptions gameListCaptions = listCaptionsOf(localTexts());

    // --- player data, player games, team members and player lists
    // (webplayers.cpp)
    void generatePlayerData(html& page, const Player& player);
    // The games and reported absences of player pl in every round of the
    // group (groupRounds).
    void generatePlayerInfo(html& page, const CompGroup& grp, int pl);
    // The members of team player with their results in rounds
    // 0..lastRound; nothing unless the competition records members and
    // GenerateBoards is on.
    void generateIndividualsDetails(html& page, const CompGroup& grp, int lastRound, const Player& team);
    void writeIndividualsDetailsHeader(html& page, const CompGroup& grp, int lastRound);
    // The players the unfiltered standings admit, numbered without gaps,
    // in the player-list layout's columns when PlayerList is on.
    void generatePlayerList(html& page, const CompGroup& grp);
    std::string PlayerListTitle(const CompGroup& grp) const;
    // Whether a player's web address may be a link: http, https, mailto,
    // ftp or no scheme at all (a relative address). Others, javascript:
    // and data: among them, are shown as text.
    static bool linkableAddress(const std::string& address);

    // --- ranking tables (webrankings.cpp)
    // (rankings: declarations here)
    // One ranking table of grp after round rd (from 0): the standings of the
    // rank layout `layout` (a position in the competition's rankLayouts;
    // -1, or a position that names none, for the standard columns), split
    // into RankColumns side-by-side columns unless a filter is given.
    // country (a position of the country list), team, category (the
    // competition's) and period: -1 for none. Computes the group's
    // standings once (CompGroup::calcranking), overwriting its players'
    // standings fields.
    void generateRankingTable(html& page, CompGroup& grp, const std::string& title, int country, int team, int category,
        int period, int layout, int rd);
    // The ranking of period per after round rd; then a br.
    void generatePeriodInfo(html& page, CompGroup& grp, int per, int rd);
    // One table, each followed by a br, per ranking category of the
    // competition, per team used in grp, per country used in grp.
    void generateCategoriesInfo(html& page, CompGroup& grp, int rd);
    void generateTeamsInfo(html& page, CompGroup& grp, int rd);
    void generateCountriesInfo(html& page, CompGroup& grp, int rd);
    // The aggregated ranking after rd: kind 1 the countries, any other
    // value the teams.
    void generateAggregatedInfo(html& page, CompGroup& grp, const std::string& title, int kind, int rd);
    // The ranking of the team members with a game, after the group's target
    // round of the run (webTgtRndOrMax), by the main rank order over all
    // periods.
    void generateIndividualRanking(html& page, CompGroup& grp);

    // --- cross-table and matrix pages (webmatrix.cpp)
    // (matrices: declarations here)
    // The five matrix pages of a group (rd a round index of grp), each
    // written and closed: cross table, progress table, Amsterdam pools,
    // game file and colour chart (of round rd, which the caller may have
    // appended for the page). Each ranks the group after rd and leaves those
    // standings, except the colour chart, which puts them back.
    void generateXTablePage(CompGroup& grp, int rd);
    void generateProgressPage(CompGroup& grp, int rd);
    void generatePoolPage(CompGroup& grp, int rd);
    void generateGameFilePage(CompGroup& grp, int rd);
    void generateColorChartPage(CompGroup& grp, int rd);
    // "<group> - <text>"; rd is not used.
    std::string XTableTitle(const CompGroup& grp, int rd) const;
    std::string progressTitle(const CompGroup& grp, int rd) const;
    std::string poolTitle(const CompGroup& grp, int rd) const;
    std::string gameFileTitle(const CompGroup& grp, int rd) const;
    std::string ColorChartTitle(const CompGroup& grp, int rd) const;
    // The matrices themselves, into an open page. generatePoolInfo ignores
    // rd: it shows the last started round (the first when none has started)
    // and nothing when the group has no round.
    void generateXTableInfo(html& page, CompGroup& grp, int rd);
    void generateProgressInfo(html& page, CompGroup& grp, int rd);
    void generatePoolInfo(html& page, CompGroup& grp, int rd);
    void generateGameFileInfo(html& page, CompGroup& grp, int rd);
    void generateColorChartInfo(html& page, CompGroup& grp, int rd);

    // State of the last run, for the caller and the tests.
    bool processAbort = false;
    std::string failure; // why the last run stopped on a file; empty: it did not
    // What the game files of the last run lost to their 8-bit encoding; the
    // run's end warns of it.
    LostLetters pgnLost;
    bool doSaveCompFile = false;
    int gentarget = 0;
    std::string ViewerDir;
    int smallDec = 0, normalDec = 0, largeDec = 0; // Decoration
    int groupRounds = 0;
    std::vector<std::string> Flags; // full local paths copied (or tried) this run
    PictureWrapper defaultBoy, defaultGirl;
    // The pause after a run that keeps the progress window's last state in
    // sight, in ms; a tenth of it after an abort. Tests set 0.
    int pauseMs = 1000;

    Competition& comp;
    const WebValues& values;
    const WebTexts& texts;
    const WebViewerSet& viewers;
    const std::string programFolder;

private:
    // Steps of the run (website.cpp).
    bool generateDirectory();
    // The site's files in their order; raises FileError.
    void publishSiteFiles();
    void startPublish();
    void endPublish();
    void generateStyleSheet();
    void deleteExistingHtml();
    void deleteExistingGames();
    void deleteExistingPictures();
    void deleteLocal(const std::string& path, const std::string& pattern);
    int countWebItems(const WebViewer* viewer) const;
    void publishWebItems(const WebViewer* viewer, int count);
    void publishWebFile(const std::string& sourcedir, const std::string& targetdir, const std::string& filename);
    void publishFlags();
    void publishPictures();
    void publishPicture(PictureWrapper& pict, const std::string& name);
    void addFlagToList(const std::string& source, const std::string& target);
    // A change of the remote folder when publishing; a failure aborts.
    void goRemote(const std::string& dir);

    // The first flag copy of the run that failed (FileError's text), raised
    // by publishFlags; empty: none.
    std::string flagFailure;
    PasswordPrompt prompt;
    TransferLibs* libs;
    std::unique_ptr<FTPConnection> conn;
    WebProgress* progress = nullptr;
};
