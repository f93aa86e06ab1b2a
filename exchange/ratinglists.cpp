/*
 * Turns a rating list, downloaded or already on disk, into a converted file plus the column
 * mapping for importing it. Both commands share extractAndConvert, which sets res.extractPath,
 * converts that file into the data folder and fills the outcome. The resource carries the state
 * between steps: local is the source, extractPath the file to convert, extract the member name or
 * extension. Extraction must therefore come before conversion. Failures are shown to the user
 * where they occur, and the outcome keeps ok false.
 */
#include "exchange/ratinglists.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/playerresource.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/transferlibs.h"
#include "platform/ziparchive.h"
#include "records/rated.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

enum ExtractMethod
{
    extractNone = 0,
    extractByName = 1,
    extractByExtension = 2,
};

bool isFide(const PlayerResource& res)
{
    return sameTextIgnoringAsciiCase(res.kind(), "FIDE");
}

void removeFile(const std::string& path)
{
    // With an error code the call does not throw, and a file that is already gone is no error.
    std::error_code ec;
    fs::remove(path, ec);
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The extension of a member's base name with its dot, empty when none.
std::string memberExtension(const std::string& base)
{
    // The last dot counts: "list.old.xml" gives ".xml", "readme" gives an empty string.
    const size_t dot = base.rfind('.');
    return dot == std::string::npos ? std::string() : base.substr(dot);
}

// Writes member `index` into the temporary folder under its base name and
// points extractPath at it.
bool extractMember(PlayerResource& res, const Settings& settings, const ZipArchive& zip, int index)
{
    const std::string base = ZipArchive::safeMemberName(zip.members()[size_t(index)].name);
    if (base.empty())
        return false;
    const std::string target = settings.tempdir + "/" + base;
    // An archive chosen in the temporary folder is never overwritten by its
    // own member.
    std::error_code ec;
    // When the target does not exist yet this is false, errors included, and the extraction goes
    // ahead.
    if (fs::equivalent(target, res.local, ec))
        return false;
    if (!zip.extract(index, target, kMaxRatingListBytes))
        return false;
    // Set only after a complete extraction, so a failed one leaves the earlier path in place.
    res.extractPath = target;
    return true;
}

// Steps 3 and 4 of both commands: extract, convert, map, and delete the
// extracted member. False after "Error extracting %s" or a failed
// conversion.
bool extractAndConvert(PlayerResource& res, const Settings& settings, RatingListProgress& progress,
    const RatingListTexts& texts, RatingListOutcome& outcome)
{
    progress.showProgress(res.name, texts.extracting);
    if (!ratinglist::extractResource(res, settings)) {
        DialogForm->runError(formatText(texts.errorExtracting, res.local));
        return false;
    }
    progress.showProgress(res.name, formatText(texts.converting, 0));
    std::string error;
    const bool converted = ratinglist::convert(
        res, settings, [&](int count) { progress.showProgress(res.name, formatText(texts.converting, count)); },
        &error);
    // Done before the result is looked at, so the extracted member goes after a failed conversion
    // too. With extractNone both paths are the same, and the comparison keeps the source file,
    // which may be the user's own, from being deleted.
    if (!sameTextIgnoringAsciiCase(res.extractPath, res.local) && fileExists(res.extractPath))
        removeFile(res.extractPath);
    if (!converted) {
        DialogForm->runError(error);
        return false;
    }
    progress.showProgress(res.name, texts.applyingSettings);
    ratinglist::applySettings(res, outcome.mapping);
    outcome.convertedFile = ratinglist::convertedListPath(res, settings);
    outcome.ok = true;
    return true;
}

} // namespace

namespace ratinglist {

bool unzip(PlayerResource& res, const Settings& settings, const std::string& filename)
{
    ZipArchive zip;
    if (!zip.open(res.local))
        return false;
    const int index = zip.find(filename);
    return index >= 0 && extractMember(res, settings, zip, index) && fileExists(res.extractPath);
}

bool unzipExt(PlayerResource& res, const Settings& settings, const std::string& ext)
{
    ZipArchive zip;
    if (!zip.open(res.local))
        return false;
    const auto& members = zip.members();
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& name = members[i].name;
        // Entries ending in a slash are folders and hold no list.
        if (name.empty() || name.back() == '/' || name.back() == '\\')
            continue;
        // Only the base name is searched for a dot; otherwise "v1.2/list" would seem to have the
        // extension ".2/list".
        const size_t slash = name.find_last_of("/\\");
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        if (!sameTextIgnoringAsciiCase(memberExtension(base), ext))
            continue;
        // The first member with the extension decides: if it cannot be extracted, no later one is
        // tried.
        if (!extractMember(res, settings, zip, int(i)))
            return false;
        // extractResource passes res.extract itself as ext, so this assignment changes ext as well
        // and has to come after the last comparison.
        res.extract = name;
        return true;
    }
    return false;
}

bool download(PlayerResource& res, const Settings& settings, const RatingListTexts& texts)
{
    TransferLibs* libs = transferLibs();
    if (!libs || !libs->webpull().available) {
        DialogForm->runError(texts.webpullNotAvailable);
        return false;
    }
    WebpullLib& web = libs->webpull();
    const int result = web.httpGetFile(res.url.c_str(), res.local.c_str(), settings.httpProxyType(),
        settings.proxyServer.c_str(), settings.proxyPort, settings.proxyLogin.c_str(), settings.proxyPassword.c_str());
    if (result == 0)
        return true;
    // The library keeps an earlier download in place when this one fails;
    // that one is no list of this resource.
    removeFile(res.local);
    DialogForm->runError(web.webpullGetErrorText());
    return false;
}

bool extractResource(PlayerResource& res, const Settings& settings)
{
    switch (res.extractMethod) {
    case extractNone:
        res.extract = fs::path(res.local).filename().string();
        // Equal paths are how extractAndConvert recognises that nothing was unpacked and nothing
        // may be deleted.
        res.extractPath = res.local;
        return true;
    case extractByName:
        return unzip(res, settings, res.extract);
    case extractByExtension:
        return unzipExt(res, settings, res.extract);
    default:
        return false;
    }
}

std::string convertedListPath(const PlayerResource& res, const Settings& settings)
{
    return settings.datadir + "/" + res.dest;
}

bool convert(
    const PlayerResource& res, const Settings& settings, const std::function<void(int)>& progress, std::string* error)
{
    const std::string dest = convertedListPath(res, settings);
    // Only the FIDE conversion reports progress; for the other kind the text stays at the count of
    // 0 set beforehand.
    if (isFide(res))
        return convertFideList(res.extractPath, dest, kConvertedListEncoding, progress, error);
    return convertKnsbList(res.extractPath, dest, kConvertedListEncoding, error);
}

void applySettings(const PlayerResource& res, ImportMapping& m)
{
    const bool fide = isFide(res);
    // Starts from the defaults, so no setting of an earlier mapping survives.
    m = ImportMapping();
    // Must follow the field order of the converted lines, which both converters write alike for
    // the first eight fields.
    const ImportField order[] = { ImportField::id, ImportField::fullName, ImportField::country, ImportField::birthday,
        ImportField::gender, ImportField::title, ImportField::rating, ImportField::ratedGames, ImportField::kFactor };
    // Columns count from 1: id gets 1, fullName 2, and so on up to kFactor with 9.
    for (size_t i = 0; i < std::size(order); ++i)
        m.column(order[i]) = int(i) + 1;
    // A converted national line has only eight fields, so there is no ninth column to read.
    if (!fide)
        m.column(ImportField::kFactor) = 0;
    m.separatorIndex = int(SeparatorChoice::semicolon);
    m.ownSeparator = ";";
    m.filterOp = int(FilterOp::equal);
    m.dateFormat = int(ImportDateFormat::ymd);
    m.fullNameFormat = fide ? NF_LAST_FIRST : NF_PREFIX_LAST_FIRST;
    m.clearExisting = true;
}

RatingListOutcome runResourceDownload(
    PlayerResource& res, const Settings& settings, RatingListProgress& progress, const RatingListTexts& texts)
{
    RatingListOutcome outcome;
    progress.showProgress(res.name, texts.downloading);
    if (!download(res, settings, texts)) {
        // The second message of a failed download: download() has already shown the reason, this
        // one adds the URL.
        DialogForm->runError(formatText(texts.errorDownloading, res.url));
    } else if (!extractAndConvert(res, settings, progress, texts, outcome) && fileExists(res.local)) {
        // Reached only when extraction or conversion failed. With extractNone this file is the
        // list itself, which extractAndConvert leaves alone.
        removeFile(res.local);
    }
    progress.hideProgress();
    return outcome;
}

std::vector<std::string> localListFileTypes(LocalListKind kind)
{
    if (kind == LocalListKind::fide)
        return { "XML files|*.xml", "ZIP files|*.zip" };
    return { "CSV files|*.csv", "ZIP files|*.zip" };
}

std::unique_ptr<PlayerResource> makeLocalResource(
    LocalListKind kind, const std::string& chosenFile, bool zipTypeChosen, const RatingListTexts& texts)
{
    // The folder is dropped and the last extension replaced: "lists/players.zip" gives
    // "players.txt", which convertedListPath places in the data folder.
    const std::string dest = fs::path(chosenFile).filename().replace_extension(".txt").string();
    std::unique_ptr<PlayerResource> res;
    if (kind == LocalListKind::fide)
        res = std::make_unique<FideResource>(texts.fideFileName, std::string(), ".xml", dest);
    else
        res = std::make_unique<KnsbResource>(texts.knsbFileName, std::string(), ".csv", dest);
    res->local = chosenFile;
    res->extractMethod = zipTypeChosen ? extractByExtension : extractNone;
    return res;
}

RatingListOutcome runLocalList(LocalListKind kind, const std::string& chosenFile, bool zipTypeChosen,
    const Settings& settings, RatingListProgress& progress, const RatingListTexts& texts)
{
    RatingListOutcome outcome;
    const std::unique_ptr<PlayerResource> res = makeLocalResource(kind, chosenFile, zipTypeChosen, texts);
    // The result needs no check here, since outcome.ok carries it, and the chosen file stays on
    // disk either way.
    extractAndConvert(*res, settings, progress, texts, outcome);
    progress.hideProgress();
    return outcome;
}

} // namespace ratinglist
