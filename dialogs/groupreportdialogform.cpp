/*
 * Lets the user choose what to report and in which form, while a core object holds the choices and
 * the rules between them. Each change makes a round trip: the controls are stored into the core,
 * the core applies its rules, and its values and states are shown again. Confirming makes the same
 * trip before the report is started. The competition must be set before the dialog opens, or its
 * lists stay unfilled.
 */
#include "dialogs/groupreportdialogform.h"

#include "competition/competition.h"
#include "foundation/enumtables.h"

const std::vector<DialogRow<TGroupReportForm>>& GroupReportDialogForm::rows()
{
    using namespace dialogrows;
    using F = GroupReportDialogForm;
    using G = TGroupReportForm;
    // Set up before the table that is built from it; both are made once, on the first call.
    static const std::vector<std::string> separators = G::dateSepNames();
    // The rounds and periods come from the core, which fills them from the
    // competition at every opening.
    static const std::vector<DialogRow<G>> table = {
        choice<G>("Report", F::ReportFormat, "Report format:", &G::reportFormat, TXT_FEDREPORT),
        choice<G>("Report", F::ReportType, "Report to:", &G::reportType, TXT_FEDREPDEST),
        choice<G>("Report", F::ReportRange, "Report:", &G::reportRange, TXT_FEDREPRANGE),
        field<G>("Report", F::FirstRound, "First round:", &G::firstRound),
        field<G>("Report", F::LastRound, "Last round:", &G::lastRound),
        field<G>("Report", F::FirstDate, "First date:", &G::firstDate),
        field<G>("Report", F::LastDate, "Last date:", &G::lastDate),
        field<G>("Report", F::Period, "Period:", &G::period),
        choice<G>("Advanced", F::DateSep, "Date separator:", &G::dateSep, separators),
        choice<G>("Advanced", F::NameFormat, "Name format:", &G::nameFormat, TXT_REPNAMEFORMAT),
        choice<G>("Advanced", F::ReportId, "Id to report:", &G::reportId, TXT_FEDREPID),
    };
    return table;
}

GroupReportDialogForm::GroupReportDialogForm()
{
    declareRows(controls, rows());
}

void GroupReportDialogForm::init(Competition& c)
{
    comp = &c;
}

void GroupReportDialogForm::onShow()
{
    if (comp) {
        // The core fills its lists first, then the controls take them over, and showCore comes
        // last because a choice needs its entries in place.
        core.showForm(*comp);
        fillRowItems(controls, rows(), *comp);
        controls[FirstRound].items = core.roundNames;
        controls[LastRound].items = core.roundNames;
        controls[Period].items = core.periodNames;
        showCore();
    }
    OkCancelForm::onShow();
}

void GroupReportDialogForm::changed(const std::string&)
{
    // Whichever control changed, all rules run again, since one choice can affect others.
    enableButtons();
}

void GroupReportDialogForm::handleButton(DialogButton b)
{
    if (b != DialogButton::Ok) {
        OkCancelForm::handleButton(b);
        return;
    }
    // Brings the core up to date with the controls, so the check of the button on the next line
    // uses the current choices.
    enableButtons();
    // When startReport returns false, modalResult is left alone and the dialog stays open.
    if (comp && buttonEnabled(b) && core.startReport(*comp, dispatch))
        modalResult = ModalResult::Ok;
}

void GroupReportDialogForm::enableButtons()
{
    if (!comp)
        return;
    // Storing must come first: showCore loads the controls from the core and would otherwise
    // overwrite the user's change with the old value.
    store();
    core.enableComponents(*comp);
    showCore();
}

void GroupReportDialogForm::focus()
{
    focusName = ReportFormat;
}

bool GroupReportDialogForm::store()
{
    storeRows(controls, rows(), core);
    return false;
}

void GroupReportDialogForm::showCore()
{
    // The values are loaded again along with the states, because the rules may have changed a
    // choice.
    loadRows(controls, rows(), core);
    controls[ReportRange].enabled = core.rangeEnabled;
    // Rounds have separate flags and can be visible yet locked, while dates and period are enabled
    // exactly when they are shown.
    for (const ControlName& round : { FirstRound, LastRound }) {
        controls.show(round, core.roundsVisible);
        controls.enable(round, core.roundsEnabled);
    }
    for (const ControlName& date : { FirstDate, LastDate }) {
        controls.show(date, core.datesVisible);
        controls.enable(date, core.datesVisible);
    }
    controls.show(Period, core.periodVisible);
    controls.enable(Period, core.periodVisible);
    controls.enable(DateSep, core.dateSepEnabled);
    controls.enable(OkBtn, core.okEnabled);
}
