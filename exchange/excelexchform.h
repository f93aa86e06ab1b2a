#pragma once

#include "exchange/excelexchange.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <functional>
#include <string>
#include <vector>

class Competition;
struct SaveDialogState;

// The dialog's choices, as its controls show them: the item indexes of the
// three lists (-1 none) and the two check boxes.
struct ExcelExchValues
{
    int exportLevel = int(ExchLevel::Group);
    int documentLevel = int(ExchLevel::Group);
    int sheetLevel = int(ExchLevel::Round);
    bool overwrite = false;
    bool acceptBlank = true;
};

using ExcelExchRow = DialogRow<ExcelExchValues>;

// What the enabling rules read.
struct ExcelExchRuleInput
{
    const DialogControls& controls;
    bool amsterdam; // pools exist
    bool boardsMinor; // team matches whose minor scores come from the boards
    bool importPage; // the import page is in front (else the export page)
};

// The stored choices (the competition's excelExchValues): six fields joined
// with '~': the three list indexes, an empty field, the two check boxes as
// "1" or "0".
std::string storeExcelExchValues(const ExcelExchValues& v);
// Applies the stored fields over v: only the fields the text holds; a list
// index that is no whole number leaves v's, one outside its list gives the
// list's preset (1, 1, 2).
void applyExcelExchValues(const std::string& stored, ExcelExchValues& v);

// The Excel exchange's dialog ("Excel exchange") without its window: the
// pages "Export" (the scope, the level of a workbook and of a sheet) and
// "Import" (overwrite existing results, accept blank results), the tool
// buttons "Exit", "Export" and "Import".
//
// Life: made once. init(competition) before each showing: the lists are
// refilled (their selections kept; "Group", "Group", "Round" the first
// time), the check boxes preset (no overwriting, blanks accepted), the
// competition's stored choices applied over them, the result of the showing
// reset to cancelled. Exit (and Escape) stores the choices into the
// competition, without marking it changed, and closes with Ok when an
// import of this showing changed a result, else Cancel.
//
// The file dialogs are hooks: without them Export and Import do nothing.
class ExcelExchForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "ExcelExchForm";

    static constexpr ControlName ExportSelect { "ExportSelect", ControlKind::Choice };
    static constexpr ControlName DocumentSelect { "DocumentSelect", ControlKind::Choice };
    static constexpr ControlName SheetSelect { "SheetSelect", ControlKind::Choice };
    static constexpr ControlName OverwriteResults { "OverwriteResults", ControlKind::CheckBox };
    static constexpr ControlName acceptBlankResult { "acceptBlankResult", ControlKind::CheckBox };
    static constexpr ControlName ExitBtn { "ExitBtn", ControlKind::Button };
    static constexpr ControlName ExportBtn { "ExportBtn", ControlKind::Button };
    static constexpr ControlName ImportBtn { "ImportBtn", ControlKind::Button };
    static constexpr const char* exportTab = "ExportTab";
    static constexpr const char* importTab = "ImportTab";

    // The controls of the two pages in form order.
    static const std::vector<ExcelExchRow>& table();

    ExcelExchForm();

    // Before each showing (see the class comment).
    void init(Competition& c);

    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void tabShown(const std::string& tab) override;
    void enableButtons() override;

    // The program's save and open dialogs: true on OK with the chosen file
    // in the state. Empty: Export and Import do nothing.
    std::function<bool(SaveDialogState&)> saveDialog;
    std::function<bool(SaveDialogState&)> openDialog;
    // The main window's pages shown again after every import; empty: none.
    std::function<void()> refreshPages;

    // The steps of the tool buttons (also for the tests).
    void closeForm();
    void doExport();
    void doImport();
    // Writes the workbooks of the chosen levels under base (exportBaseName);
    // messages say what went wrong or that all went well.
    void ExportToExcel(const std::string& base);
    // Reads the workbook and stores its results; a workbook that cannot be
    // read changes nothing and says nothing.
    void ImportFromExcel(const std::string& file);

    // 1 once an import of this showing changed a result, else 2.
    int formResult = int(ModalResult::Cancel);
    ExcelExchValues values;

private:
    ExcelExchRuleInput ruleInput() const;

    bool first = true;
};
