// The Excel exchange's dialog without a screen: its enabling rules as a
// table, the presets and stored choices, Exit's result, and Export and
// Import through the file dialogs' hooks.
#include "exchange/excelexchform.h"
#include "platform/xlsxreader.h"
#include "reports/reportfrontend.h"
#include "tests/exchange/excelfixture.h"
#include "tests/platform/xlsxparts.h"

#include <filesystem>

namespace excelexchform_test {

namespace fs = std::filesystem;
using F = ExcelExchForm;

struct ExcelExchDialog : ExcelTest
{
    ExcelExchForm form;
    std::vector<std::string> asked; // the filters the file dialogs showed
    std::string chosen; // the file they answer; empty: cancelled
    int refreshed = 0;

    ExcelExchDialog()
    {
        const auto answer = [this](SaveDialogState& st) {
            asked.push_back(st.filter);
            st.fileName = chosen;
            return !chosen.empty();
        };
        form.saveDialog = answer;
        form.openDialog = answer;
        form.refreshPages = [this] { ++refreshed; };
    }
    void choose(int e, int d, int s)
    {
        form.controls[F::ExportSelect].index = e;
        form.controls[F::DocumentSelect].index = d;
        form.controls[F::SheetSelect].index = s;
        form.changed(F::ExportSelect);
    }
    bool enabled(ControlName n) const
    {
        return form.controls.at(n).enabled;
    }
};

TEST_F(ExcelExchDialog, ExportAndImportAreEnabledByTabAndLists)
{
    const struct
    {
        int e, d, s;
        bool amsterdam, boardsMinor, importPage;
        bool exportOn;
    } cases[] = {
        { 0, 0, 0, false, false, false, true }, { 0, 0, 2, false, false, false, true },
        { 0, 1, 2, false, false, false, true }, { 1, 1, 1, false, false, false, true },
        { 2, 2, 2, false, false, false, true }, { 1, 0, 0, false, false, false, false }, // a workbook above the scope
        { 2, 1, 2, false, false, false, false }, { 1, 2, 1, false, false, false, false }, // a sheet above the workbook
        { 0, 4, 3, false, false, false, false },
        { 0, 3, 3, false, false, false, false }, // pools outside the Amsterdam system
        { 0, 3, 3, true, false, false, true }, { 0, 0, 3, true, false, false, true },
        { 0, 0, 4, false, false, false, false }, // games as units without board scores
        { 0, 4, 4, false, true, false, true }, { 0, 3, 4, true, true, false, true },
        { 0, -1, 0, false, false, false, false }, // nothing chosen
        { 0, 0, 1, false, false, false, true }, // a single workbook takes any sheet level
        { 0, 0, -1, false, false, false, false }, { 1, 1, -1, false, false, false, false },
        { 0, 0, 0, false, false, true, false }, // the import page in front
    };
    for (const auto& c : cases) {
        comp.pairingsyst = c.amsterdam ? SYSTEM_AMSTERDAM : SYSTEM_SWISS;
        comp.useminor = comp.useIndividuals = comp.useBoardsMinor = c.boardsMinor;
        form.init(comp);
        form.tabShown(c.importPage ? F::importTab : F::exportTab);
        choose(c.e, c.d, c.s);
        EXPECT_EQ(enabled(F::ExportBtn), c.exportOn) << c.e << c.d << c.s << " amsterdam " << c.amsterdam << " boards "
                                                     << c.boardsMinor << " import " << c.importPage;
        EXPECT_EQ(enabled(F::ImportBtn), c.importPage);
    }
}

TEST_F(ExcelExchDialog, ListsKeepTheirChoiceAndStoredChoicesApply)
{
    form.init(comp);
    EXPECT_EQ(form.controls.at(F::ExportSelect).items, (std::vector<std::string> { "Competition", "Group", "Round" }));
    EXPECT_EQ(form.controls.at(F::SheetSelect).items,
        (std::vector<std::string> { "Competition", "Group", "Round", "Pool", "Game" }));
    const auto shown = [this] {
        const DialogControls& c = form.controls;
        return std::vector<int> { c.index(F::ExportSelect), c.index(F::DocumentSelect), c.index(F::SheetSelect),
            c.checked(F::OverwriteResults), c.checked(F::acceptBlankResult) };
    };
    EXPECT_EQ(shown(), (std::vector<int> { 1, 1, 2, 0, 1 }));
    // A later show keeps the lists as they were left; the check boxes are
    // preset again.
    choose(0, 0, 3);
    form.controls[F::OverwriteResults].checked = true;
    form.init(comp);
    EXPECT_EQ(shown(), (std::vector<int> { 0, 0, 3, 0, 1 }));
    const struct
    {
        const char* stored;
        std::vector<int> shown;
    } cases[] = {
        { "2~3~4~~1~0", { 2, 3, 4, 1, 0 } },
        { "x~~ 4~~0~1", { 0, 0, 4, 0, 1 } }, // no number: the list stays
        { "3~5~-1~~1", { 1, 1, 2, 1, 1 } }, // outside the list: its preset
        { "2", { 2, 0, 3, 0, 1 } }, // the fields there are
        { "", { 0, 0, 3, 0, 1 } },
    };
    for (const auto& c : cases) {
        choose(0, 0, 3);
        comp.excelExchValues = c.stored;
        form.init(comp);
        EXPECT_EQ(shown(), c.shown) << c.stored;
    }
}

TEST_F(ExcelExchDialog, ExitStoresTheChoicesWithoutMarkingAChange)
{
    form.init(comp);
    choose(0, 2, 4);
    form.controls[F::acceptBlankResult].checked = false;
    form.clicked(F::ExitBtn);
    EXPECT_EQ(comp.excelExchValues, "0~2~4~~0~0");
    EXPECT_FALSE(comp.changed());
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    // Enter does not close the dialog; Escape leaves as Exit does.
    form.init(comp);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
}

TEST_F(ExcelExchDialog, ExportWritesUnderTheChosenBaseName)
{
    swissGroup(0, "Swiss", 2, 1);
    comp.resetGameIDs();
    form.init(comp);
    choose(0, 0, 0);
    fs::create_directories(path("out"));
    chosen = path("out/club-03.xlsx");
    form.clicked(F::ExportBtn);
    EXPECT_EQ(asked, (std::vector<std::string> { "Excel files|*.xlsx" }));
    EXPECT_TRUE(fs::exists(path("out/club.xlsx")));
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Process ready!" }));
    // A cancelled file dialog writes nothing and says nothing.
    chosen.clear();
    form.clicked(F::ExportBtn);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ExcelExchDialog, ExportOfAnUnselectedScopeSaysWhy)
{
    swissGroup(0, "Swiss", 2, 1);
    form.init(comp);
    fs::create_directories(path("out"));
    chosen = path("out/club.xlsx");
    const struct
    {
        int group, round, scope;
        const char* message;
    } cases[] = {
        { -1, -1, 1, "No group has been selected." },
        { 0, -1, 2, "No round has been selected." },
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        select(c.group, c.round);
        choose(c.scope, c.scope, c.scope);
        form.ExportToExcel(exportBaseName(chosen));
        EXPECT_EQ(messages.shown, (std::vector<std::string> { c.message }));
        EXPECT_TRUE(fs::is_empty(path("out")));
    }
}

// Exit answers Ok only when an import of this showing changed a result; an
// import that stores the codes already there leaves it at Cancel. Every
// import, a cancelled one too, has the main window's pages shown again.
TEST_F(ExcelExchDialog, ImportReportsAChangeOnlyWhenAResultChanged)
{
    swissGroup(0, "Swiss", 2, 1);
    comp.resetGameIDs();
    const std::string book = path("results.xlsx");
    const auto writeResult = [&](const std::string& text) {
        python("wb = openpyxl.Workbook()\nws = wb.active\nws.append(['GameID', 'Result'])\n"
               "ws.append([1001, sys.argv[2]])\nwb.save(sys.argv[1])\n",
            { book, text });
    };
    const auto import = [&](bool overwrite) {
        form.init(comp);
        form.tabShown(F::importTab);
        form.controls[F::OverwriteResults].checked = overwrite;
        chosen = book;
        form.clicked(F::ImportBtn);
        form.clicked(F::ExitBtn);
        return form.modalResult;
    };
    writeResult("1-0");
    EXPECT_EQ(import(true), ModalResult::Cancel);
    writeResult("0-1");
    EXPECT_EQ(import(false), ModalResult::Cancel);
    EXPECT_EQ(import(true), ModalResult::Ok);
    EXPECT_EQ(comp.groups[0]->rounds[0]->games[0]->reslt, RES_BLACK_WINS);
    EXPECT_EQ(import(true), ModalResult::Cancel);
    EXPECT_FALSE(comp.changed());
    EXPECT_EQ(refreshed, 4);
    EXPECT_EQ(messages.shown.size(), 4u);
    // A workbook that cannot be read changes nothing and says nothing.
    writeBytes(book, "GameID;Result\n1001;1-0\n");
    EXPECT_EQ(import(true), ModalResult::Cancel);
    EXPECT_EQ(comp.groups[0]->rounds[0]->games[0]->reslt, RES_BLACK_WINS);
    EXPECT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(refreshed, 5);
}

// A workbook read in part is never imported: a hostile or damaged sheet
// after a sound one leaves every result as it was, and says nothing.
TEST_F(ExcelExchDialog, HostileWorkbooksChangeNothing)
{
    swissGroup(0, "Swiss", 2, 1);
    comp.resetGameIDs();
    Game& game = *comp.groups[0]->rounds[0]->games[0];
    const std::string sound = inlineSheet({ { "GameID", "Result" }, { "1001", "0-1" } });
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">";
    for (char e = 'b'; e <= 'k'; ++e)
        laughs += std::string("<!ENTITY ") + e + " \"" + [&] {
            std::string ten;
            for (int i = 0; i < 10; ++i)
                ten += std::string("&") + char(e - 1) + ";";
            return ten;
        }() + "\">";
    laughs += "]>";
    writeBytes(path("secret.txt"), "0-1");
    const std::string external
        = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY x SYSTEM \"file://" + path("secret.txt") + "\">]>";
    const struct
    {
        const char* name;
        std::vector<ZipMember> members;
    } cases[] = {
        { "entity expansion",
            xlsxPackage({ sound, inlineSheet({ { "GameID", "Result" }, { "1001", "&k;" } }, laughs) }) },
        { "external entity", xlsxPackage({ inlineSheet({ { "GameID", "Result" }, { "1001", "&x;" } }, external) }) },
        { "oversized sheet", xlsxPackage({ sound, std::string(platform::kMaxPartBytes + 1, ' ') }) },
        { "missing sheet", xlsxPackage({ sound, "" }) },
        { "damaged sheet", xlsxPackage({ sound, "<worksheet><sheetData><row>" }) },
    };
    form.init(comp);
    form.tabShown(F::importTab);
    form.controls[F::OverwriteResults].checked = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string book = path("hostile.xlsx");
        fs::remove(book);
        ASSERT_TRUE(makeZip(book, c.members));
        chosen = book;
        form.clicked(F::ImportBtn);
        EXPECT_EQ(game.reslt, RES_WHITE_WINS);
        EXPECT_TRUE(messages.shown.empty());
    }
    // The sound sheet alone imports.
    fs::remove(path("hostile.xlsx"));
    ASSERT_TRUE(makeZip(path("hostile.xlsx"), xlsxPackage({ sound })));
    form.clicked(F::ImportBtn);
    EXPECT_EQ(game.reslt, RES_BLACK_WINS);
    form.clicked(F::ExitBtn);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
}

} // namespace excelexchform_test
