#pragma once

// Messages of the program that have no text number: a language file does not
// reach them, and they are shown in English (formatText placeholders as in
// the catalogue). Each is included only where it is said.
namespace plainmessages {

// The rating tools that overwrite every player of a group ask first: the
// group's name, and the round read.
inline constexpr const char* askCopyTprToRating
    = "The initial rating of every player of group %s is overwritten by his performance rating after %s.\n"
      "The initial ratings held now are lost. Continue?";
inline constexpr const char* askCopyActualToRating
    = "The initial rating of every player of group %s is overwritten by his actual rating after %s.\n"
      "The initial ratings held now are lost. Continue?";
inline constexpr const char* askExchangeAltRating
    = "The initial rating and the alternative rating of every player of group %s change places. Continue?";

// "Enter barcode results" on a competition whose symbology the program's
// list does not hold.
inline constexpr const char* barcodeSymbologyUnknown
    = "The barcode symbology of this competition is unknown: it is not in the program's list of symbologies "
      "(Barcodes.dat), so no scanned code can be read.\n"
      "Choose a symbology on the Competition tab, page Other, Barcodes, \"Barcode symbology:\".";

// The help page's file, when no browser could show it.
inline constexpr const char* noHelpBrowser = "No browser could be started to show the help.\nThe page is the file %s.";

// The file search, every file of the name offered and declined: the name.
inline constexpr const char* searchNoneAccepted = "No other file %s found.";

// Why an acceleration rule cannot be stored.
inline constexpr const char* accelFirstRound = "The first round must be 1 or more.";
inline constexpr const char* accelLastBeforeFirst = "The last round (%d) must not come before the first round (%d).";
inline constexpr const char* accelGroups = "A rule needs two groups or more.";
inline constexpr const char* accelStep
    = "The acceleration between two groups must be 0.1 or more: %s over %d groups is less.";

} // namespace plainmessages
