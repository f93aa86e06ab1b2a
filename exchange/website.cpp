/*
 * Drives one run that writes a competition's site to a local folder and can upload it on the way.
 * generate() is prepare() followed by publishPages(); prepare() fixes each group's target round,
 * the page count and the name decorations, which the later steps read. publishPages() opens the
 * session, writes the files in a fixed order and closes the session. The steps share processAbort:
 * once a failed transfer, connection or folder change sets it, the remaining steps of the run are
 * skipped. PublishFile() is where a written file is uploaded and the progress position moves on.
 */
#include "exchange/website.h"

#include "competition/competition.h"
#include "exchange/webviewer.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/lostletterswarning.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <chrono>
#include <thread>

namespace {

// The absences that make a future round worth a page: the byes and the
// recorded results, which the round's page shows as results.
bool absenceShowsResult(int reason)
{
    // The middle test relies on the numeric order of the codes: each reason from ABS_WIN up to and
    // including ABS_RESUMED counts as a result, so a code inserted between them counts too.
    return reason == ABS_PAIRING_BYE || reason == ABS_MANUAL_BYE || (reason >= ABS_WIN && reason <= ABS_RESUMED)
        || reason == ABS_NOT_APPLICABLE;
}

} // namespace

WebSiteGenerator::WebSiteGenerator(Competition& comp, const WebValues& values, const WebTexts& texts,
    const WebViewerSet& viewers, std::string programFolder, PasswordPrompt prompt, TransferLibs* libs)
    : comp(comp)
    , values(values)
    , texts(texts)
    , viewers(viewers)
    , programFolder(std::move(programFolder))
    , prompt(std::move(prompt))
    , libs(libs)
{
    // Runs after the initialisers because it reads the member programFolder; the constructor's
    // parameter of the same name has been moved from by then.
    loadDefaultPictures();
}

WebSiteGenerator::~WebSiteGenerator() = default;

WebSiteGenerator::GameListCaptions WebSiteGenerator::listCaptionsOf(const LocalTexts& texts)
{
    // The values fill GameListCaptions by position and are all strings, so this order must follow
    // the struct's fields; a swap would still compile.
    return { texts.txtGameListIndex, texts.txtGameListWhite, texts.txtGameListBlack, texts.txtGameListResult,
        texts.txtAbsenceListIndex, texts.txtAbsenceListPlayer, texts.txtAbsenceListReason };
}

bool WebSiteGenerator::generate(WebProgress& progress)
{
    if (!prepare())
        return false;
    return publishPages(progress);
}

bool WebSiteGenerator::prepare()
{
    if (!generateDirectory())
        return false;
    doSaveCompFile = values.InclOvdFile;
    // The order matters: calculateNumberOfPages() reads webTgtRndOrMax and webNeedPairings, which
    // setGroupTargetRounds() stores in the groups, and doSaveCompFile, set just before.
    setGroupTargetRounds();
    gentarget = calculateNumberOfPages();
    setDecorations();
    return true;
}

bool WebSiteGenerator::generateDirectory()
{
    const std::string& dir = values.baseDirectory;
    if (folders::dirExists(dir))
        return true;
    // No is the default: nothing is created unasked.
    if (DialogForm->runYesNo(texts.createTargetDir, Answer::No) != Answer::Yes)
        return false;
    if (folders::createDirs(dir))
        return true;
    DialogForm->runError(formatText(txt(TXT_CANNOT_CREATE_DIRECTORY), dir));
    return false;
}

bool WebSiteGenerator::publishPages(WebProgress& progressForm)
{
    // Stored for PublishFile(), which reports through this pointer; it is set back to null at the
    // end, and PublishFile() then skips the reporting.
    progress = &progressForm;
    failure.clear();
    pgnLost = LostLetters();
    try {
        // Also clears processAbort from an earlier run. When the connection fails it sets the flag
        // again, and publishSiteFiles() then passes over its steps.
        startPublish();
        publishSiteFiles();
    } catch (const FileError& e) {
        // A page or picture that cannot be written (no such folder, a folder
        // in its place, no right to write, a full disk) ends the run; what
        // was written before stays.
        processAbort = true;
        failure = e.what();
    }
    // A flag that could not be copied, in a run that ended before the flags'
    // turn (cancelled) is said all the same.
    if (failure.empty() && !flagFailure.empty()) {
        processAbort = true;
        failure = flagFailure;
    }
    progress->forceUpdate();
    // Reached after a FileError as well, since the catch above swallows it, so the session is
    // closed whether the run succeeded or not.
    endPublish();
    if (!failure.empty())
        DialogForm->runError(failure);
    warnOfLostLetters(pgnLost, theSettings->encPGN, encodinglabels::pgn);
    // The progress window's last state stays readable for a moment.
    const int pause = processAbort ? pauseMs / 10 : pauseMs;
    // With the default pauseMs of 1000 the wait is 1000 ms after a full run and 100 ms after an
    // aborted one; 0 gives no wait.
    if (pause > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    progress = nullptr;
    return !processAbort;
}

void WebSiteGenerator::publishSiteFiles()
{
    const WebViewer* viewer = nullptr;
    // The viewer stays null and ViewerDir empty when moves are not published or GameType lies
    // outside the viewer list, so no folder of a previous run is carried over.
    ViewerDir.clear();
    if (!processAbort) {
        progress->setTarget(texts.progressStyleSheetText, 1);
        if (values.PublishMoves && values.GameType >= 0 && values.GameType < viewers.nrViewers()) {
            viewer = &viewers.viewer(values.GameType);
            ViewerDir = viewer->getRemoteDir();
        }
        generateStyleSheet();
    }
    if (!processAbort && values.DeleteExistingData) {
        deleteExistingHtml();
        deleteExistingGames();
    }
    if (!processAbort) {
        // The target is the page count from prepare(), so publishPages() needs prepare() to have
        // run with the same options.
        progress->setTarget(texts.progressHtmlText, gentarget);
        generateIndexPage(values.IndexPageType);
    }
    for (auto& grp : comp.groups) {
        if (processAbort)
            break;
        generateGroupPages(*grp);
    }
    if (!processAbort && doSaveCompFile)
        generateOvdFile();
    if (!processAbort) {
        const int count = countWebItems(viewer);
        if (count > 0)
            publishWebItems(viewer, count);
    }
    if (!processAbort && values.DeleteExistingData)
        deleteExistingPictures();
    if (!processAbort)
        publishFlags();
    if (!processAbort)
        publishPictures();
}

void WebSiteGenerator::startPublish()
{
    Flags.clear();
    flagFailure.clear();
    processAbort = false;
    // Drops a session left from before; without FTPPublish conn stays null, which doPublish()
    // reads as a purely local run.
    conn.reset();
    if (!values.FTPPublish)
        return;
    conn = std::make_unique<FTPConnection>(prompt, libs);
    conn->setUseSFTP(values.useSFTP);
    conn->setConnection(
        values.FTPSite, values.FTPDir, values.FTPUser, values.FTPPassword, values.FTPPort, values.FTPPassive);
    const Settings& s = *theSettings;
    conn->setProxy(s.ftpProxyType(), s.proxyServer, s.proxyPort, s.proxyLogin, s.proxyPassword);
    conn->setUseKeepAlive((comp.ftpOptions & ftpKeepAliveBit) != 0);
    conn->setUseIPV6((comp.ftpOptions & ftpIPV6Bit) != 0);
    if (!conn->ftpConnect(values.FTPDir))
        processAbort = true;
}

void WebSiteGenerator::endPublish()
{
    if (conn) {
        conn->ftpDisconnect();
        conn.reset();
    }
}

bool WebSiteGenerator::PublishFile(const std::string& localname, const std::string& remotename, bool overwrite)
{
    // The position lives in the progress object, not here: it is read once, shown with the file's
    // name, and set to p + 1 when the file is done, even if its upload failed.
    const int p = progress ? progress->getPosition() : 0;
    if (progress)
        progress->updateForm(remotename, p);
    if (doPublish()) {
        // An inactive session ("Generate local") is asked nothing: it
        // uploads nothing either.
        const bool keep = !overwrite && conn->isActive() && conn->ftpExists(remotename);
        // With overwrite false a file already on the server is left as it is and counts as
        // published.
        if (!keep && !conn->ftpWriteFile(localname, remotename))
            processAbort = true;
    }
    if (progress)
        progress->updateForm(remotename, p + 1);
    return !processAbort;
}

bool WebSiteGenerator::doPublish() const
{
    return values.FTPPublish && !processAbort && conn;
}

void WebSiteGenerator::goRemote(const std::string& dir)
{
    if (doPublish() && !conn->ftpGoDir(dir))
        processAbort = true;
}

void WebSiteGenerator::setGroupTargetRounds()
{
    for (auto& g : comp.groups) {
        CompGroup& grp = *g;
        grp.webTgtRnd = targetRound(grp);
        grp.webTgtRndOrMax = targetRoundOrMax(grp);
        // True when a round follows the target round and lies within tgtrounds. With 5 rounds and
        // tgtrounds 7, target index 3 gives 4 < 5 and true; index 4 gives 5 < 5 and false. A
        // target of -1 asks about round 0.
        grp.webNeedPairings = grp.webTgtRnd + 1 < grp.nrrounds() && grp.webTgtRnd + 1 < grp.tgtrounds;
    }
}

int WebSiteGenerator::targetRound(const CompGroup& grp) const
{
    int rd;
    // An option value outside the enumeration falls to default and is treated as LastComplete.
    switch (TargetRound(values.RoundSelect)) {
    case TargetRound::Selected:
        rd = grp.actRound;
        break;
    case TargetRound::Last:
        rd = grp.nrrounds() - 1;
        break;
    case TargetRound::None:
        rd = -1;
        break;
    case TargetRound::LastOrSecondLast:
        rd = grp.lastCompleteRoundLim(1);
        break;
    case TargetRound::LastWithResults:
        rd = grp.lastRoundWithRes(theSettings->checkRanking, true);
        break;
    case TargetRound::LastComplete:
    default:
        rd = grp.lastCompleteRound();
        break;
    }
    // An index outside the group's rounds becomes -1, "no target round": actRound 7 in a group of
    // 5 rounds gives -1.
    return rd >= 0 && rd < grp.nrrounds() ? rd : -1;
}

int WebSiteGenerator::targetRoundOrMax(const CompGroup& grp) const
{
    const int rd = targetRound(grp);
    // Falls back to the last round, so the result is -1 only for a group without rounds.
    return rd == -1 ? grp.nrrounds() - 1 : rd;
}

bool WebSiteGenerator::needRound(const Plround& rd) const
{
    const auto& grp = static_cast<const CompGroup&>(rd.group());
    // Reads webTgtRndOrMax, so setGroupTargetRounds() must have run. Only a future round without
    // games that is not the target gets past this test and depends on its absences.
    if (values.generateEmptyRounds || rd.hasGames() || !rd.isInFuture() || rd.index == grp.webTgtRndOrMax)
        return true;
    for (const auto& a : rd.absences)
        if (absenceShowsResult(a->reason))
            return true;
    return false;
}

bool WebSiteGenerator::useLogo() const
{
    return values.ShowLogo && comp.pict.format != PictureWrapper::NONE;
}

int WebSiteGenerator::publishPGNType() const
{
    return values.PublishMoves ? values.PublishPGN : int(PublishPgn::None);
}

int WebSiteGenerator::htmlOptions() const
{
    // The two options are separate bits joined with a bitwise or, so both can be on in one value.
    return (values.OptimizeMobile ? hoViewport : 0) | (values.HtmlCachePrevent ? hoNoCache : 0);
}

int WebSiteGenerator::calculateNumberOfPages() const
{
    int layouts = 0;
    for (const auto& l : comp.rankLayouts)
        layouts += l->useOnWebsite ? 1 : 0;
    // Doubles the share of each round, as every round then has a PGN file beside its page.
    const int perRound = publishPGNType() == int(PublishPgn::PerRound) ? 2 : 1;
    int pages = 1; // the first page
    int moveLists = 0;
    for (const auto& g : comp.groups) {
        const CompGroup& grp = *g;
        // With PGN files per round, 5 rounds, 12 players and 2 layouts on the site this adds 2 * 5
        // + 12 + 2 + 1 = 25.
        pages += perRound * grp.nrrounds() + grp.nrplayers() + layouts + 1;
        moveLists += grp.countMoveLists();
        // Negative only when the group has no rounds; the pages counted below are then left out,
        // while its players and layouts stay counted.
        if (grp.webTgtRndOrMax < 0)
            continue;
        for (bool page : { values.Xtbl, values.ColorChart, values.GameFile, values.Progress, values.CategoryRanking,
                 values.TeamRankingCB, values.CountryRankingCB, values.AggTeamRanking, values.AggCountryRanking })
            pages += page ? 1 : 0;
        if (values.Pools && comp.pairingsyst == SYSTEM_AMSTERDAM)
            ++pages;
        if (values.PeriodRanking == int(PeriodRankingKind::PeriodOfRound))
            ++pages;
        else if (values.PeriodRanking == int(PeriodRankingKind::All))
            pages += comp.nrperiods();
        if (values.GeneratePairings && grp.webNeedPairings)
            ++pages;
        if (comp.isIndividualsTournament() && values.GenerateIndPage)
            ++pages;
    }
    // Each move list counts once, or twice when every game also gets its own PGN file: 20 lists
    // give 20 or 40.
    if (values.PublishMoves)
        pages += publishPGNType() == int(PublishPgn::PerGame) ? 2 * moveLists : moveLists;
    return doSaveCompFile ? pages + 1 : pages;
}

void WebSiteGenerator::setDecorations()
{
    // Flags win when both AddFlag and AddImage are on; only pictures differ between the three
    // sizes.
    if (values.AddFlag)
        smallDec = normalDec = largeDec = int(Decoration::Flag);
    else if (values.AddImage) {
        smallDec = int(Decoration::SmallPicture);
        normalDec = int(Decoration::NormalPicture);
        largeDec = int(Decoration::LargePicture);
    } else
        smallDec = normalDec = largeDec = int(Decoration::None);
}

const PictureWrapper& WebSiteGenerator::playerPicture(const Rated& participant) const
{
    constexpr int female = 1;
    if (participant.pict.format != PictureWrapper::NONE)
        return participant.pict;
    // Each gender value other than 1 gets the boy's picture. The default returned may itself be
    // empty if its file could not be read.
    return participant.gender == female ? defaultGirl : defaultBoy;
}

void WebSiteGenerator::loadDefaultPictures()
{
    const std::string folder = folders::joinPath(programFolder, "Img");
    // Each picture has its own try block, so a failure on the first does not keep the second from
    // loading.
    for (auto [pict, name] : { std::pair { &defaultBoy, "DefaultBoy.jpg" }, { &defaultGirl, "DefaultGirl.jpg" } }) {
        pict->clear();
        try {
            pict->readFromFile(folders::joinPath(folder, name), PictureWrapper::JPEG);
        } catch (const FileError&) {
            // Without its picture a participant is shown without one.
        }
    }
}
