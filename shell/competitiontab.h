#pragma once

#include "forms/bindingrow.h"
#include "forms/dialogcontrols.h"
#include "foundation/intlist.h"
#include "records/compoptions.h"
#include "records/compscores.h"
#include "shell/competitiontab_controls.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

class Competition;

// The Competition tab of the main window without its widgets: one binding
// table (competitionTabRows) says which control shows which option, how and
// on which page; CompetitionTabForm fills the controls' states from a
// competition (comptoparams) and stores them back (updateCompSettings) with
// the change handlers around the store. The window builds a widget per row,
// shows the states and writes the user's input into them before it calls a
// handler; the handlers never touch a widget.

// The option a control shows: a member of the competition's options or of
// its ranking scores (rankingScores). Dates are DateTime (double) members
// shown by a Date control; the pairing system and the Swiss variant are
// choices whose item index is the enumeration's stored number. monostate: no
// option of its own (buttons, labels, page entries, and the controls whose
// storing is their own: the Swiss engine and the memo).
using TabField = std::variant<std::monostate, std::string CompOptions::*, int CompOptions::*, bool CompOptions::*,
    double CompOptions::*, int CompScores::*, bool CompScores::*, double CompScores::*, PairingSystem CompOptions::*,
    SwissVariant CompOptions::*>;

// Where the items of a choice come from. Every filling rebuilds them.
enum class TabItems
{
    None,
    Table, // the fixed list TabRow::table
    Countries, // an empty entry, then every country of theCountryList; the option is a country code
    MoveInputLanguages, // the languages of theLanguageList that moves can be typed in; the option is a language code
    MoveDisplayLanguages, // ... that moves can be shown in
    SwissEngines, // the engines of the competition's Swiss variant
    RankOrders, // the names of the competition's rank orders
    DefaultAbsences, // "-", then the absence reasons that may be the default (CompetitionTabForm::defaultAbsences)
    Barcodes, // the names of the barcode symbologies (CompetitionTabForm::barcodeNames)
    DateFormats, // the display date formats: entry 0 as it is, the patterns with the user's letters (setDateString)
};

// Limits of a numeric edit: a row with only an upper limit has this as its
// lower one; low == high (both 0) means no limits at all.
inline constexpr double kNoLowerLimit = -1.7976931348623157e308;

// One row of the binding table (the dialogs' BindingRow): a page entry, a
// control with its option, or a button or label that sits on a page.
//
// Page entries come first on their page: an entry with an empty subPage
// opens a page of the tab's page control, one with a subPage opens a
// sub-page of that page; name is empty and label holds the caption. The
// controls follow in form order. page "" holds what lies outside the page
// control: the tournament name above it and the games page's "Show
// unfinished games only" box, which comptoparams and updateCompSettings also
// handle. items says where a choice's items come from (table: TabItems::Table);
// low and high are the limits of WholeNumber and Number (see kNoLowerLimit)
// and of Percentage in the option's unit, fractions of 0 to 1 that the
// control shows times the setting's factor (DialogControls::percentageFactor).
using TabRow = BindingRow<TabField, TabItems>;

// Every page entry and control of the tab in form order.
const std::vector<TabRow>& competitionTabRows();
// The row of the control with that name (exact case); null when none.
const TabRow* findTabRow(const std::string& name);

// The tab's controls as states, filled from a competition and stored into
// it, and the handlers of their events.
//
// Sender: the name of the control whose event started a handler, "" for
// none. Hooks may stay empty; each stands for work of the main window that
// lies outside the tab.
class CompetitionTabForm
{
public:
    // One state per control row (page entries have none): kind, caption of
    // buttons and labels, limits and decimals of the numeric edits.
    CompetitionTabForm();

    ControlStates controls;
    // The absence reasons of DefaultAbsence after its "-": entry k is reason
    // defaultAbsences item k-1. Rebuilt by comptoparams.
    IntList defaultAbsences;
    // The names of the barcode symbologies in list order, given by the
    // window; the option barcodenr is a position in it.
    std::vector<std::string> barcodeNames;

    std::function<void()> refreshCaption; // the main window's caption, first thing of comptoparams
    std::function<void()> updatePicture; // the logo page, last thing of comptoparams
    std::function<void()> enableComponents; // enabled and visible states after a store
    std::function<void(const std::string& sender)> applyDefaults; // the default sets a choice brings
    std::function<void()> refreshRoundSelect; // the round selector, after "Date as round name" changed
    std::function<void()> checkCountry; // the player dialog's check of the country, before a country store

    ControlState& control(const std::string& name); // the state of an existing control

    // Fills every control from comp: values, selections, item lists, the
    // limits of the percentage edits by the setting showTruePerc, and
    // defaultAbsences. Writes nothing into comp. A move language whose code
    // the language list lacks, or whose language the list of the control
    // lacks, shows no selection (and keeps its code when stored).
    void comptoparams(const Competition& comp);

    // Stores every control into comp by its kind; an option is written, and
    // comp marked changed, only when the value differs. Texts that are no number
    // and numbers outside the control's limits keep the option as it is, and
    // so does a choice that shows no selection. The Swiss engine is stored
    // only when sender is "SwissAlgVsn"; after "dateAsRoundName" the round
    // selector is rebuilt.
    void updateCompSettings(Competition& comp, const std::string& sender);
    // updateCompSettings, then enableComponents.
    void paramsToComp(Competition& comp, const std::string& sender);
    // updateCompSettings; when that changed something, applyDefaults(sender);
    // then enableComponents. comp's mark ends as it was or'ed with the store's.
    void p2cAndDefs(Competition& comp, const std::string& sender);
    // The pairing system changed (sender "PairingSystemSelect"). In FIDE mode
    // (the rules are Competition::fideModeWithSystem's) Swiss and Round Robin
    // are refused after a round was paired, Round Robin also when games or
    // absences exist; any other system asks whether FIDE mode may go, and
    // switches it off on yes. A refusal or a no puts the selection back and
    // stores nothing; otherwise p2cAndDefs.
    void handlePairingSystemChange(Competition& comp, const std::string& sender);
    // The FIDE mode box was clicked (sender "FideMode"): switching on
    // (Competition::enableFideMode) is refused after a round was paired, for
    // Round Robin with games or absences and for systems other than Swiss and
    // Round Robin, and undone when the competition's FIDE check refuses;
    // switching off asks first.
    // A change of fideMode marks comp changed and refills the tab; a refusal
    // puts the box back. enableComponents runs in every case.
    void handleFideModeChange(Competition& comp, const std::string& sender);
    // A score edit is about to take value (the ten game and bye score edits;
    // any other sender is accepted): in FIDE mode, once the limit round (2
    // without acceleration rules, else 1) has been paired, a value that
    // differs from the stored one by 10^-5 or more is refused with an error,
    // value becomes the stored one and accept false.
    void validateScoreChange(const Competition& comp, const std::string& sender, double& value, bool& accept) const;
    // A score edit was left: in FIDE mode the draw score is copied into the
    // adjourned score; then paramsToComp.
    void handleScoreChange(Competition& comp, const std::string& sender);
    // A result representation was left: its text trimmed of spaces, an empty
    // win, draw or loss text (forfeit ones too) replaced by "1", "½" or "0";
    // paramsToComp, then the competition's result texts rebuilt.
    void handleReprChange(Competition& comp, const std::string& sender);
    // The default absence changed: a reason is checked for FIDE mode
    // (refused or, when discouraged, asked); accepted or "-": paramsToComp;
    // refused: the stored default is selected again and nothing stored.
    void handleDefaultAbsenceChange(Competition& comp, const std::string& sender);
    // CountrySelect, FedType or MoveInputLanguage changed: checkCountry, then
    // paramsToComp.
    void handleCountryChange(Competition& comp, const std::string& sender);

private:
    bool showOwn(const TabRow& row, const Competition& comp);
    bool storeOwn(const TabRow& row, Competition& comp, const std::string& sender);
    void showMoveLanguage(ControlState& c, const std::string& code, bool input) const;
    void fillDefaultAbsences(const Competition& comp);
    void selectDefaultAbsence(const Competition& comp);
    bool askDisableFide(const Competition& comp) const;
};
