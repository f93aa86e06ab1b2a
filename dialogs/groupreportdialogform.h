#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "reports/groupreportform.h"

#include <string>
#include <vector>

class Competition;

// The result-submission dialog ("Result submission") on its core
// (TGroupReportForm, whose fields the controls are bound to): the report
// format, where the file goes and the part of the competition on the
// "Report" page, the date separator, the name format and the identifier on
// the "Advanced" page. Every change of a choice runs the core's enabling
// rules (a format may move or lock the range; only the range's rounds,
// dates or period show; OK is greyed while the choice cannot be reported).
// OK runs the consistency check and hands the ten values to dispatch as
// content 16; the dialog closes only when the check let the report go on.
class GroupReportDialogForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "GroupReportForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName ReportFormat { "ReportFormat", ControlKind::Choice };
    static constexpr ControlName ReportType { "ReportType", ControlKind::Choice };
    static constexpr ControlName ReportRange { "ReportRange", ControlKind::Choice };
    static constexpr ControlName FirstRound { "FirstRound", ControlKind::Choice };
    static constexpr ControlName LastRound { "LastRound", ControlKind::Choice };
    static constexpr ControlName FirstDate { "FirstDate", ControlKind::Date };
    static constexpr ControlName LastDate { "LastDate", ControlKind::Date };
    static constexpr ControlName Period { "Period", ControlKind::Choice };
    static constexpr ControlName DateSep { "DateSep", ControlKind::Choice };
    static constexpr ControlName NameFormat { "NameFormat", ControlKind::Choice };
    static constexpr ControlName ReportId { "ReportId", ControlKind::Choice };

    GroupReportDialogForm();

    // The controls bound to the core's choices, in form order on their pages
    // ("Report", "Advanced").
    static const std::vector<DialogRow<TGroupReportForm>>& rows();

    // The competition reported on (its selected group); not owned, it must
    // outlive the dialog's opening.
    void init(Competition& c);

    // Every opening: the core's showForm (lists refilled, dates, name
    // format and separator from the competition and the settings), then the
    // choices and their enabling shown.
    void onShow() override;
    void changed(const std::string& name) override;
    // OK: the choices stored into the core, which checks and dispatches;
    // the dialog closes only when the check let it.
    void handleButton(DialogButton b) override;
    // The choices stored, the core's enabling rules run, the result shown.
    void enableButtons() override;
    void focus() override;

    TGroupReportForm core;
    // The report dispatcher of OK (Reporter::Report on the competition and
    // the program's report front end); empty: nothing is reported.
    TGroupReportForm::Dispatcher dispatch;

protected:
    // The choices into the core; they are the dialog's own, no data of the
    // competition: false.
    bool store() override;

private:
    // The core's choices and control states into the controls.
    void showCore();
};
