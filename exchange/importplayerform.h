#pragma once

#include "exchange/importheaders.h"
#include "exchange/importlist.h"
#include "exchange/importmapping.h"
#include "exchange/importsearch.h"
#include "exchange/playerimport.h"
#include "exchange/ratinglists.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Competition;
class Settings;
struct SaveDialogState;

// The text progress window of the dialog's long steps (reading the file,
// the rating lists' runs): a caption and one line. The window layer hands
// one in; without it nothing is shown.
class ImportProgress : public RatingListProgress
{
public:
    // The line changed while the window is shown.
    virtual void updateProgress(const std::string& text) = 0;
};

using ImportPlayerRow = DialogRow<ImportMapping>;

// What the dialog's enabling rules read.
struct ImportRuleInput
{
    const DialogControls& controls;
    int mode; // ImportMode
    bool validFile;
    int lines; // lines of the list
    int selected; // lines selected
    bool anyMatch; // some matchable field assigned and marked as match
    bool playerIDInList; // the PlayerID column lies within the list's columns
    bool searchFieldAssigned; // a name or ID field the search looks at is assigned
    bool remembered; // a remembered import of this mode exists
};

// The player import dialog ("Import player data", "Import additional player
// data", "Import individual data") without its window: the file and its
// lines, the column mapping edited through the column headers' menu, the
// separator, filter, date and name formats, the search, and the import runs
// of PlayerImport over the lines.
//
// Life: made once. init(c, settings, mode) before each showing takes the
// mode's saved values (Settings::importPlayerFormValues and its two
// siblings), its file and the competition's choices, reads the file when the
// mode or file changed, and recomputes the controls. closed() after every
// way the dialog went away keeps the mode's file and the values in the
// settings. "Close" sorts every group's names and stores the values;
// Escape only closes. An import run ("Import") closes with OK; the caller
// marks the competition changed then. Storing the values never marks it:
// they live in the settings.
//
// The list is the one ImportList (separator ';' at creation); the window
// shows it row by row on demand: field 1 and the fields after it.
class ImportPlayerForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "ImportPlayerForm";

    static constexpr ControlName TitleLbl { "TitleLbl", ControlKind::Label };
    static constexpr ControlName FileName { "FileName", ControlKind::Edit };
    static constexpr ControlName FileDialogBtn { "FileDialogBtn", ControlKind::Button };
    static constexpr ControlName SepSelect { "SepSelect", ControlKind::Choice };
    static constexpr ControlName AuxSep { "AuxSep", ControlKind::Edit };
    static constexpr ControlName ImportDateFormatSelect { "ImportDateFormatSelect", ControlKind::Choice };
    static constexpr ControlName FullNameFormat { "FullNameFormat", ControlKind::Choice };
    static constexpr ControlName FilterType { "FilterType", ControlKind::Choice };
    static constexpr ControlName FilterValue1 { "FilterValue1", ControlKind::Edit };
    static constexpr ControlName FilterValue2 { "FilterValue2", ControlKind::Edit };
    static constexpr ControlName ClearExistingData { "ClearExistingData", ControlKind::CheckBox };
    static constexpr ControlName SearchField { "SearchField", ControlKind::Edit };
    static constexpr ControlName SearchType { "SearchType", ControlKind::Choice };
    static constexpr ControlName SearchUpBtn { "SearchUpBtn", ControlKind::Button };
    static constexpr ControlName SearchDownBtn { "SearchDownBtn", ControlKind::Button };
    static constexpr ControlName ImportBtn { "ImportBtn", ControlKind::Button };
    static constexpr ControlName ImportSelBtn { "ImportSelBtn", ControlKind::Button };
    static constexpr ControlName RememberedBtn { "UseRememberedBtn", ControlKind::Button };
    static constexpr ControlName ClearFieldsBtn { "ClearFieldsBtn", ControlKind::Button };
    static constexpr ControlName CloseBtn { "CloseBtn", ControlKind::Button };
    // The menu items, each a button of the form, named as the language files
    // know them.
    static constexpr ControlName ImportItem { "mmDoImport", ControlKind::Button };
    static constexpr ControlName CloseItem { "mmClose", ControlKind::Button };
    static constexpr ControlName ClearFieldsItem { "mmClearFields", ControlKind::Button };
    static constexpr ControlName RememberedItem { "mmUseRemembered", ControlKind::Button };
    static constexpr ControlName PurgeItem { "mmPurgeRemembered", ControlKind::Button };
    static constexpr ControlName ClearCacheItem { "mmClearRememberedCache", ControlKind::Button };
    static constexpr ControlName ForgetItem { "mmForgetRemembered", ControlKind::Button };
    static constexpr ControlName FideXmlItem { "FideXmlItem", ControlKind::Button };
    static constexpr ControlName KnsbItem { "KnsbItem", ControlKind::Button };
    static constexpr ControlName ImportSelItem { "PPImportSelection", ControlKind::Button };

    // The controls bound to the mapping's options, in form order.
    static const std::vector<ImportPlayerRow>& table();
    // "Locale", "yyyy-mm-dd", "mm-dd-yyyy", "dd-mm-yyyy".
    static const std::vector<std::string>& dateFormatItems();
    // The window's and title's caption of a mode.
    std::string modeCaption(ImportMode mode) const;
    // The captions of the two import buttons in a mode.
    std::string importButtonCaption(ImportMode mode) const;
    std::string importSelectionCaption(ImportMode mode) const;

    // The texts a language file replaces: the three modes' captions, the
    // import buttons' captions of each mode, the joint of two fields in a
    // column header and the mark of a matching field there, and the
    // question asked before a line like a present player is imported (the
    // import line, the player ID, the name).
    std::string ImportCaption = "Import player data";
    std::string AppendCaption = "Import additional player data";
    std::string ImpIndCaption = "Import individual data";
    std::string ImportBtnCaption = "Import";
    std::string AppendBtnCaption = "Import";
    std::string ImportSelCaption = "Import sel";
    std::string AppendSelCaption = "Import sel";
    std::string ConcatStr = ::ConcatStr;
    std::string MatchStr = ::MatchStr;
    std::string txtSimilar = PlayerImportTexts {}.similar;
    // Shown when a file holds more lines than the list reads (the count and
    // the file).
    std::string txtListCut = "Only the first %d lines of %s were read: a competition takes no more players";
    std::map<std::string_view, std::string*> windowStrings() override;
    // A language's captions of the column menu's items, by item name
    // (importMenuItemName): the menu and the headers show them.
    std::map<std::string, std::string, std::less<>> menuCaptions;
    void setMenuCaption(const std::string& name, const std::string& text);

    ImportPlayerForm();

    // ImportData, AppendData, ImpIndData before the modal showing (see the
    // class comment). c and settings must outlive the showing.
    void init(Competition& c, Settings& settings, ImportMode mode);
    // The dialog went away: the mode's file and validity kept, the values
    // written back into the mode's settings text, lastFormMode := formMode.
    void closed();

    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void listDoubleClicked(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

    // --- the list
    // fillList: the lines of readFile read again with encoding (-1: detected
    // when the settings ask, else the settings' import encoding); listColumns
    // the most fields of a line. Blank lines (ImportList::blankLine with the
    // chosen separator: nothing but blanks, or a spreadsheet's empty row)
    // are passed over and do not count; after maxLines lines the rest of the
    // file is left unread, listCut is set and txtListCut shown as a warning,
    // once. The file is read a chunk at a time: the memory taken grows with
    // the lines kept, not with the file.
    void fillList(int encoding);
    // updateSelectList: read again when rereadFile, else split with the
    // chosen separator, the lines blank with it dropped; the headers
    // rebuilt.
    void updateSelectList(int encoding = -1);
    // The headers of column (1-based; -1 all) rebuilt.
    void setColumnHeaders(int column);
    // The column menu of column k (1-based); clickedColumn := k.
    std::vector<ImportMenuItem> columnMenu(int column);
    // A choice in the menu of clickedColumn.
    void columnMenuChosen(const ImportMenuItem& item);

    // --- values
    void resetFields(); // "Clear fields"
    void getValues(); // savestr into the mapping (after "Clear fields")
    void saveValues(); // the mapping into savestr

    // --- commands
    void chooseFile(); // "..."
    void doImport(); // "Import": closes with OK when a run went
    void importSelection(); // "Import sel": the dialog stays open
    void closeDialog(); // "Close"
    void useRemembered();
    // The search from the search field (typing, the buttons, the type).
    void searchString(ImportSearchStep step);
    // A file the dialog is to show and import: a rating list converted by a
    // resource command (the file deleted afterwards; its copy lives in the
    // remembered import's cache) or a remembered import's file. encoding as
    // for fillList (a converted list: ratinglist::kConvertedListEncoding).
    void takeConvertedFile(const std::string& file, int encoding = -1);

    // The rating lists: "Download" of resource index (0-based, the
    // settings' order) and "From local file" of a kind; on success the
    // converted list becomes the dialog's file (takeConvertedFile) with the
    // kind's mapping.
    void downloadResource(int index);
    void localList(LocalListKind kind);
    // The menu item of resource index: "Resource" and its 1-based position.
    static std::string resourceItemName(int index);
    // The resources' menu items declared as buttons of the form (the window
    // makes them once, from the settings' resources).
    void declareResources(int count);

    // The selected lines of the list (indexes, ascending).
    std::vector<int> selection() const;
    void select(int row, bool on);
    void clearSelection();

    // State of the showing.
    ImportMode formMode = ImportMode::none;
    ImportMode lastFormMode = ImportMode::none;
    std::string readFile;
    bool validFile = false;
    struct ModeFile
    {
        std::string file;
        bool valid = false;
    };
    std::array<ModeFile, 4> modeFiles; // by mode
    bool rereadFile = false;
    int importEncoding = 1;
    ImportList list { ';' };
    int listColumns = 0;
    int maxLines = maxImportLines; // the most lines fillList reads
    bool listCut = false; // the last reading stopped at maxLines
    int clickedColumn = 0;
    std::string savestr;
    bool firstshow = true;
    double appScale = 1;
    ImportMapping mapping;
    LateEntryState late;
    ImportHeaders headers;
    std::vector<bool> selected; // by line
    int currentRow = -1;
    int topRow = 0; // first line shown
    int visibleRows = 20; // lines the list shows at once (the window's)
    // Raised when the lines were read or split again, and when the form
    // changed the selection: the window shows them again then.
    int listVersion = 0;
    int selectionVersion = 0;

    // Hooks of the window layer. The open dialog: true on OK with the
    // chosen file in the state; empty: "..." does nothing.
    std::function<bool(SaveDialogState&)> openDialog;
    // The remembered-import choice of a mode: an index into the settings'
    // imports, -1 when cancelled; empty: nothing is chosen.
    std::function<int(ImportMode mode)> selectRemembered;
    // The main window shown again in full after an import run.
    std::function<void()> refreshMain;
    ImportProgress* progress = nullptr; // null: no progress shown

    Competition* competitionShown() const
    {
        return comp;
    }
    Settings* settings() const
    {
        return m_settings;
    }
    ImportColumnContext columnContext() const;
    std::string& modeValues(); // the settings' text of formMode

private:
    void showFormState();
    void runImport(bool onlySelection);
    void remember();
    void recomputeEnabled();
    void takeRatingList(const RatingListOutcome& outcome);
    PlayerImportSettings runSettings() const;

    Settings* m_settings = nullptr;
};

// The enabling rules of the import dialog over in.
void applyImportPlayerRules(DialogControls& controls, const ImportRuleInput& in);
