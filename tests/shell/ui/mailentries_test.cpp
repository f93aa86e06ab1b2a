// Every way of mailing a report from the main window (the "To e-mail" items
// of the Reports menu and the E-mail tool button) reaches the mail dialog
// with the report's subject, through the report front end and the windows'
// registry of the windowed program.

#include "competition/competition.h"
#include "dialogs/ui/emailwindow.h"
#include "reports/reportcontent.h"
#include "shell/commandtable.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"

#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mailentries_test {

using MailEntriesTest = WindowedRunTest;

// The rows that mail a report.
std::vector<const ControlRow*> mailRows()
{
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : controlTable())
        if (!row.isSubmenu() && row.args.destination == RD_MAIL
            && (row.command == "CreateReport" || row.command == "printComp" || row.command == "SwissReport"))
            rows.push_back(&row);
    return rows;
}

TEST_F(MailEntriesTest, EveryMailItemReachesTheMailDialogWithItsSubject)
{
    auto p = program();
    p->settings().smtpServer = "127.0.0.1";
    p->settings().smtpSender = "arbiter@club.example";
    p->settings().descriptiveNames = false;
    Competition& c = p->commands().current();
    generate::competition(c, 8, 2);
    c.selection.groupItem = 0;
    c.selection.roundItem = 1;
    c.selection.playerItem = 0;
    EmailForm& form = p->mainWindow().editors().window<EmailWindow>().form();
    std::vector<std::string> subjects;
    form.runDialog = [&] {
        subjects.push_back(form.controls.text(EmailForm::Subject));
        form.modalResult = ModalResult::Cancel;
    };
    const std::vector<const ControlRow*> rows = mailRows();
    EXPECT_EQ(rows.size(), 46u);
    std::map<std::string, std::string> reached;
    // Each row is dispatched until it reached the dialog; the competition
    // changes between the walks so that every report can be made once.
    std::vector<const ControlRow*> missing = rows;
    const auto walk = [&] {
        std::vector<const ControlRow*> still;
        for (const ControlRow* row : missing) {
            const size_t before = subjects.size();
            p->mainWindow().form().dispatch(row->name);
            if (subjects.size() == before + 1)
                reached[row->name] = subjects.back();
            else
                still.push_back(row);
        }
        missing = still;
    };
    walk(); // a Swiss competition without team members, on its first tab
    p->mainWindow().tabs()->setCurrentIndex(TAB_PLAYERS);
    walk(); // a list shown: the selected tab's list and the tool button
    c.pairingsyst = SYSTEM_ROBIN;
    walk(); // round robin
    c.pairingsyst = SYSTEM_AMSTERDAM;
    walk(); // Amsterdam
    c.useminor = c.useIndividuals = true;
    walk(); // team members recorded
    std::vector<std::string> missed;
    for (const ControlRow* row : missing)
        missed.push_back(row->name);
    std::string list;
    for (const std::string& m : missed)
        list += m + " ";
    EXPECT_TRUE(missed.empty()) << list;
    EXPECT_EQ(reached["MailMessage"], "Generated open") << "no default name: the competition's name";
    EXPECT_EQ(reached["MailStats"], "Statistics");
    p->mainWindow().hide();
}

} // namespace mailentries_test
