/*
 * Runs the dialog that exports games to workbooks and imports results from them. init fills the
 * controls from the text stored with the competition; while the dialog is shown the controls hold
 * the choices, and storeRows copies them into values before an export, an import or the closing.
 * closeForm packs values into the competition's text again. The event handlers for clicks, changes
 * and tabs end in enableButtons, so Export and Import follow the page and the levels chosen.
 */
#include "exchange/excelexchform.h"

#include "competition/competition.h"
#include "forms/enablerules.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/xlsxreader.h"
#include "records/options_event.h"
#include "reports/reportfrontend.h"

#include <charconv>

namespace excelexch {

using F = ExcelExchForm;
using V = ExcelExchValues;
using namespace dialogrows;

const char* const kFilter = "Excel files|*.xlsx";
// Only the first character is used, as the separator between stored fields.
const char* const kSeparator = "~";

// The stored fields, in order.
enum StoredField
{
    // These are positions in texts already saved with competitions; renumbering them would make
    // old choices be read into the wrong fields.
    fieldExport = 0,
    fieldDocument = 1,
    fieldSheet = 2,
    // Written as an empty text and not read back; it keeps the two import flags at positions 4 and
    // 5.
    fieldUnused = 3,
    fieldOverwrite = 4,
    fieldAcceptBlank = 5,
    fieldCount = 6,
};

// The scope goes no further than the selected round.
constexpr int kScopeLevels = int(ExchLevel::Round) + 1;

// The scope's items, taken from the level names at each filling.
std::vector<std::string> scopeItems(const Competition&)
{
    return { exchLevelNames().begin(), exchLevelNames().begin() + kScopeLevels };
}

const std::vector<ExcelExchRow>& rows()
{
    // Built at the first call and shared by all forms. The lists follow the order of ExchLevel, so
    // an item's index can be cast to its level.
    static const std::vector<ExcelExchRow> table = {
        page<V>("Export", "Export"),
        listed<V>("Export", F::ExportSelect, "Export:", &V::exportLevel, scopeItems),
        choice<V>("Export", F::DocumentSelect, "Document per:", &V::documentLevel, exchLevelNames()),
        choice<V>("Export", F::SheetSelect, "Sheet per:", &V::sheetLevel, exchLevelNames()),
        page<V>("Import", "Import"),
        field<V>("Import", F::OverwriteResults, "Overwrite existing results", &V::overwrite),
        field<V>("Import", F::acceptBlankResult, "Accept blank result", &V::acceptBlank),
    };
    return table;
}

bool exportAllowed(const ExcelExchRuleInput& in)
{
    // An index outside the levels, such as -1, survives the cast and is then turned down by the
    // range checks of exportChoiceFits.
    const ExcelExportChoice choice { ExchLevel(in.controls.index(F::ExportSelect)),
        ExchLevel(in.controls.index(F::DocumentSelect)), ExchLevel(in.controls.index(F::SheetSelect)) };
    return !in.importPage && exportChoiceFits(choice, in.amsterdam, in.boardsMinor);
}

// The two conditions exclude each other by page, so Export and Import are never enabled together.
constexpr EnableRule<ExcelExchRuleInput> kRules[] = {
    { F::ExportBtn, exportAllowed },
    { F::ImportBtn, [](const ExcelExchRuleInput& in) { return in.importPage; } },
};

// A list index stored as text; false when the text is no whole number.
bool storedIndex(const std::string& text, int& index)
{
    const std::string t = trimmed(text);
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), index);
    // index may be set even when the answer is false ("2x" leaves 2 in it), so a caller must test
    // the answer first.
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

} // namespace excelexch

std::string storeExcelExchValues(const ExcelExchValues& v)
{
    using namespace excelexch;
    // All fields start empty and fieldUnused stays so: levels 1, 1 and 2 give "1", "1", "2" and ""
    // as the first four.
    std::vector<std::string> fields(fieldCount);
    fields[fieldExport] = std::to_string(v.exportLevel);
    fields[fieldDocument] = std::to_string(v.documentLevel);
    fields[fieldSheet] = std::to_string(v.sheetLevel);
    fields[fieldOverwrite] = theTools.bool2str(v.overwrite);
    fields[fieldAcceptBlank] = theTools.bool2str(v.acceptBlank);
    return theTools.ar2str(fields, *kSeparator);
}

void applyExcelExchValues(const std::string& stored, ExcelExchValues& v)
{
    using namespace excelexch;
    std::vector<std::string> fields;
    theTools.str2ar(stored, fields, *kSeparator);
    const struct
    {
        int field;
        int V::*value;
        int preset;
        int limit;
    } lists[] = {
        { fieldExport, &V::exportLevel, int(ExchLevel::Group), kScopeLevels },
        { fieldDocument, &V::documentLevel, int(ExchLevel::Group), kExchLevelCount },
        { fieldSheet, &V::sheetLevel, int(ExchLevel::Round), kExchLevelCount },
    };
    for (const auto& l : lists) {
        int index = 0;
        // A field that is missing or no number leaves the value as the caller set it. The limit is
        // the number of items, 3 for the scope and 5 for the others.
        if (int(fields.size()) > l.field && storedIndex(fields[size_t(l.field)], index))
            v.*l.value = theTools.getEnum(l.preset, index, l.limit);
    }
    // A shorter text may end before the flags; they then keep what they had.
    if (int(fields.size()) > fieldOverwrite)
        v.overwrite = theTools.str2bool(fields[fieldOverwrite]);
    if (int(fields.size()) > fieldAcceptBlank)
        v.acceptBlank = theTools.str2bool(fields[fieldAcceptBlank]);
}

const std::vector<ExcelExchRow>& ExcelExchForm::table()
{
    return excelexch::rows();
}

ExcelExchForm::ExcelExchForm()
{
    declareRows(controls, table());
    // Exit is the way out; there is no OK or Cancel.
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
    // The row table holds only pages and input fields, so the buttons are added by hand.
    for (const auto& [name, caption] :
        { std::pair { ExitBtn, "Exit" }, { ExportBtn, "Export" }, { ImportBtn, "Import" } }) {
        ControlState& st = controls.add(name);
        st.text = st.hint = caption;
        st.hintShown = true;
    }
}

void ExcelExchForm::init(Competition& c)
{
    comp = &c;
    modalResult = ModalResult::None;
    retIdx = -1;
    // The lists keep what the last showing left in them.
    if (first)
        values = ExcelExchValues();
    else
        storeRows(controls, table(), values);
    first = false;
    // Leaving counts as Cancel until an import changes a result.
    formResult = int(ModalResult::Cancel);
    // Unlike the lists, the flags go back to their presets here, so a competition with no stored
    // text does not inherit those of the one shown before.
    values.overwrite = false;
    values.acceptBlank = true;
    applyExcelExchValues(c.excelExchValues, values);
    // The items go in before loadRows sets the indexes that point to them; the buttons come last
    // because their rules read those indexes.
    fillRowItems(controls, table(), c);
    loadRows(controls, table(), values);
    enableButtons();
    focusName = ExitBtn;
}

ExcelExchRuleInput ExcelExchForm::ruleInput() const
{
    // Without a competition both flags are false, so a choice of pools or games keeps Export
    // disabled.
    const bool amsterdam = comp && comp->pairingsyst == SYSTEM_AMSTERDAM;
    const bool boardsMinor = comp && comp->isBoardsMinorTournament();
    return { controls, amsterdam, boardsMinor, currentTab == importTab };
}

void ExcelExchForm::enableButtons()
{
    applyEnableRules(controls, excelexch::kRules, ruleInput());
}

void ExcelExchForm::handleButton(DialogButton b)
{
    // Escape reaches here as Cancel: it leaves as Exit does. Enter reaches
    // it as Ok: the dialog has no OK, so it does nothing.
    if (b == DialogButton::Cancel)
        closeForm();
}

void ExcelExchForm::clicked(const std::string& name)
{
    if (name == ExitBtn)
        closeForm();
    else if (name == ExportBtn && controls.at(ExportBtn).enabled)
        doExport();
    else if (name == ImportBtn && controls.at(ImportBtn).enabled)
        doImport();
    enableButtons();
}

void ExcelExchForm::changed(const std::string&)
{
    enableButtons();
}

void ExcelExchForm::left(const std::string&)
{
    enableButtons();
}

void ExcelExchForm::tabShown(const std::string& tab)
{
    // The base handles the switch first, because ruleInput goes by currentTab.
    OkCancelForm::tabShown(tab);
    enableButtons();
}

void ExcelExchForm::closeForm()
{
    storeRows(controls, table(), values);
    // The choices travel with the competition's next save; they are no
    // change of their own.
    if (comp)
        comp->excelExchValues = storeExcelExchValues(values);
    // Ok tells the caller that an import changed results; choices stored above do not count as
    // such.
    modalResult = formResult == int(ModalResult::Ok) ? ModalResult::Ok : ModalResult::Cancel;
}

void ExcelExchForm::doExport()
{
    if (!saveDialog || !comp)
        return;
    SaveDialogState state;
    state.filter = excelexch::kFilter;
    state.defaultExt = "xlsx";
    if (!saveDialog(state))
        return;
    // With the counter stripped, picking "club-03.xlsx" from an earlier export starts again at
    // "club-01.xlsx" instead of making "club-03-01.xlsx".
    ExportToExcel(exportBaseName(state.fileName));
}

void ExcelExchForm::ExportToExcel(const std::string& base)
{
    // The controls hold the latest choices; without this the export would run with those of the
    // last copy.
    storeRows(controls, table(), values);
    const ExcelExportChoice choice { ExchLevel(values.exportLevel), ExchLevel(values.documentLevel),
        ExchLevel(values.sheetLevel) };
    try {
        switch (exportToExcel(*comp, choice, base)) {
        case ExportOutcome::NoGroup:
            DialogForm->runError(txt(TXT_NO_GROUP_HAS_BEEN_SELECTED));
            return;
        case ExportOutcome::NoRound:
            DialogForm->runError(txt(TXT_NO_ROUND_HAS_BEEN_SELECTED));
            return;
        case ExportOutcome::Unfit: // the button is disabled then
            return;
        case ExportOutcome::Written:
            break;
        }
    } catch (const FileError& e) {
        // Returns without the ready message, though workbooks finished before the error remain.
        DialogForm->runError(e.what());
        return;
    }
    DialogForm->runMessage(txt(TXT_PROCESS_READY));
}

void ExcelExchForm::doImport()
{
    if (!openDialog || !comp)
        return;
    SaveDialogState state;
    state.filter = excelexch::kFilter;
    state.defaultExt = "xlsx";
    // The chosen file is only read, so there is nothing to ask about overwriting.
    state.promptOverwrite = false;
    if (openDialog(state))
        ImportFromExcel(state.fileName);
    // Runs even when the file dialog was cancelled.
    if (refreshPages)
        refreshPages();
}

void ExcelExchForm::ImportFromExcel(const std::string& file)
{
    std::vector<platform::XlsxSheetData> sheets;
    if (platform::readXlsx(file, sheets) != platform::XlsxReadStatus::Ok)
        return;
    storeRows(controls, table(), values);
    const ExcelImportCount count = importResults(*comp, sheets, { values.overwrite, values.acceptBlank });
    // Only ever raised to Ok here, so a second import without changes does not hide what the first
    // one did.
    if (count.changed > 0)
        formResult = int(ModalResult::Ok);
    DialogForm->runMessage(txt(TXT_PROCESS_READY));
}
