#pragma once

#include "exchange/importmapping.h"
#include "foundation/encodings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlayerResource;
class Settings;

// The federation rating lists of the player import: a resource of the
// settings (foundation/playerresource.h) is downloaded into the temporary
// folder, the list is taken out of the downloaded archive, converted into a
// ';'-separated player list in the data folder and handed to the import
// dialog with the column mapping of its kind. The same kinds convert a list
// the user already has on disk.
//
// The resources live in the foundation, which sees neither the HTTP library
// nor the import mapping, so their operations (download, extractResource,
// convert, applySettings) are the functions of namespace ratinglist below,
// which choose by PlayerResource::kind() where the kinds differ.
//
// How the import dialog's window uses it: it implements RatingListProgress
// over its text progress window and calls ratinglist::runResourceDownload (a
// resource's "Download" item) or ratinglist::runLocalList ("From local
// file"). Messages go through
// the message dialog (DialogForm). On success the window makes
// outcome.convertedFile the dialog's file with outcome.mapping, reads it,
// stores the dialog's values, remembers the import under that file and then
// deletes the file itself; on failure nothing is left to do but to
// recompute the enabled controls.

// The most bytes a member taken out of a rating-list archive may unpack to:
// the world list unpacks to well under half of it, and a zip bomb stops here.
inline constexpr std::uint64_t kMaxRatingListBytes = std::uint64_t(2) << 30;

// The texts of the runs (catalogue texts; English defaults).
struct RatingListTexts
{
    std::string webpullNotAvailable = "Webpull not available";
    std::string downloading = "Downloading";
    std::string extracting = "Extracting";
    std::string converting = "Converting %d";
    std::string applyingSettings = "Applying settings";
    std::string errorDownloading = "Error downloading %s";
    std::string errorExtracting = "Error extracting %s";
    std::string fideFileName = "Fide XML File";
    std::string knsbFileName = "KNSB SM File";
};

// The text progress window of a run: shown with a caption and a text, its
// text changed, hidden at the end of every run.
class RatingListProgress
{
public:
    virtual ~RatingListProgress() = default;
    // Shows the window when hidden, then sets the caption and the text.
    virtual void showProgress(const std::string& caption, const std::string& text) = 0;
    virtual void hideProgress() = 0;
};

struct RatingListOutcome
{
    bool ok = false;
    std::string convertedFile; // the converted list, on success; the caller deletes it
    ImportMapping mapping; // the mapping for it
};

// "From local file": the two kinds of list the user may pick.
enum class LocalListKind
{
    fide,
    knsb,
};
// The operations of a resource, chosen here by its kind where they differ.
namespace ratinglist {

// --- the steps, each usable on its own

// Fetches res.url into res.local through the HTTP library of the run
// (transferLibs()) with the settings' HTTP proxy. Without the library
// "Webpull not available" is shown; a failed download shows the library's
// error text and leaves no res.local behind. True on success.
bool download(PlayerResource& res, const Settings& settings, const RatingListTexts& texts = {});

// Prepares res.extractPath by res.extractMethod: 0 the file res.local itself
// (res.extract becomes its file name); 1 the member named res.extract; 2 the
// first member whose extension is res.extract, ignoring case (res.extract
// becomes that member's name). Members are written into settings.tempdir
// under their base name (ZipArchive::safeMemberName) and at most
// kMaxRatingListBytes; a member whose name is absolute or climbs with ".."
// is refused. False when the archive cannot be read, the member is missing,
// refused or damaged, or the method is unknown; nothing is written then.
bool extractResource(PlayerResource& res, const Settings& settings);
// Methods 1 and 2 of extractResource.
bool unzip(PlayerResource& res, const Settings& settings, const std::string& filename);
bool unzipExt(PlayerResource& res, const Settings& settings, const std::string& ext);

// data folder / res.dest
std::string convertedListPath(const PlayerResource& res, const Settings& settings);

// The encoding of every converted list: the program's own intermediate
// file, in which no letter of any list is lost (UTF-8 with its mark).
inline constexpr int kConvertedListEncoding = encUtf8;

// Converts res.extractPath by the resource's kind into convertedListPath,
// written in kConvertedListEncoding.
// progress gets the count of players converted so far (FIDE: the first and
// every 5000th after it). False when the list cannot be read or the
// converted list cannot be written (then it stays as it was); the reason,
// ready to show, goes to *error when given.
bool convert(const PlayerResource& res, const Settings& settings, const std::function<void(int)>& progress,
    std::string* error = nullptr);

// The world list: the "player" children of the root (names in either
// letter case), read by expat as they come (the memory needed does not grow
// with the file); one line each: fideid; name; country; birthday; sex;
// title; rating; games; k. Each field is its element's text, entities and
// character references read as XML reads them, trimmed, with every ';' and
// control character (a line break) made a blank, so that it stays one field
// of one line; a field keeps at most maxImportLineChars bytes. Refused, as a
// file that cannot be read ("Could not read file" and why): a file that is
// no well-formed XML, and one that declares a document type (no entity is
// ever declared, expanded or loaded from outside). enc: the EncodingIndex of
// the lines written.
bool convertFideList(const std::string& xmlPath, const std::string& destPath, int enc,
    const std::function<void(int)>& progress, std::string* error = nullptr);
// The national list, read as ANSI: one converted line per line of eight or
// more fields (convertKnsbLine).
bool convertKnsbList(const std::string& csvPath, const std::string& destPath, int enc, std::string* error = nullptr);
// A line of the national list (ID; name; title code; country; rating; rated
// games; birth date; marks) as ID; name; country; birth date; gender ("w"
// when a mark is "w", else "m"); title; rating; rated games. Empty for a
// line of fewer than eight fields.
std::string convertKnsbLine(const std::string& line);

// Sets the import dialog's mapping for a converted list of the resource's
// kind: columns, match flags, separator, filter, date and name formats and
// "Clear fields to be overwritten".
void applySettings(const PlayerResource& res, ImportMapping& mapping);

// --- the commands

// A resource's "Download" item: download, extract, convert, map. The
// extracted member is deleted after the conversion; the download stays in
// the temporary folder after a success and is deleted after a failure.
// Errors: "Error downloading %s" with the URL, "Error extracting %s" with
// res.local, and the reason of a failed conversion.
RatingListOutcome runResourceDownload(
    PlayerResource& res, const Settings& settings, RatingListProgress& progress, const RatingListTexts& texts = {});

// The file types of the open-file dialog as "caption|pattern", the list
// first and the zip archive second.
std::vector<std::string> localListFileTypes(LocalListKind kind);
// The resource of a chosen file: named texts.fideFileName or
// texts.knsbFileName, extension ".xml" or ".csv" to take from an archive,
// converted to the chosen file's name with the extension ".txt"; method 2
// when the zip type (the second) was selected, else 0.
std::unique_ptr<PlayerResource> makeLocalResource(
    LocalListKind kind, const std::string& chosenFile, bool zipTypeChosen, const RatingListTexts& texts = {});
// Extract, convert, map, as runResourceDownload does, but the chosen file
// itself is never deleted. Errors: "Error extracting %s" with the file.
RatingListOutcome runLocalList(LocalListKind kind, const std::string& chosenFile, bool zipTypeChosen,
    const Settings& settings, RatingListProgress& progress, const RatingListTexts& texts = {});

} // namespace ratinglist
