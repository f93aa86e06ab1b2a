#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "reports/multireporter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Competition;
class ReportFrontEnd;

// Where and how the batch dialog delivers: kept by the dialog for the run of
// the program, not in the competition.
struct MultiReportChoices
{
    int destination = MRT_MAIL; // ReportToSelect: a MultiReportTarget
    int format = 0; // FormatSelect: 0 "Text" to 4 "Excel"
    bool withIndex = false; // addIndex: the files numbered "01-", "02-" ...
};

// One line of the batch dialog's catalogue: the main window's menu items
// (by control name) whose captions, joined by " > ", name it; the content
// with its values and whether a mailed file carries the line's number.
// A ranking line is made once per rank layout of the competition, the
// layout's name ending its name; a selected ranking takes the main window's
// category and period choices.
struct MultiReportLine
{
    enum Kind
    {
        Plain,
        RankingFull, // values: layout, -1, -1, 0
        RankingSelected, // values: layout, categoryIndex, periodIndex, 0
        Swiss, // values: 1 with the competition's fullSwissRep, else 0
    };
    std::vector<const char*> menuItems;
    int content = 0;
    std::vector<int> values;
    bool doIndex = true;
    Kind kind = Plain;
};
// The catalogue in the order the dialog lists it (multireporterform_tables.cpp).
const std::vector<MultiReportLine>& multiReportCatalogue();

// The report batch dialog: a check list (List) of the documents of the
// current competition that the dispatcher can make now, the destination
// (ReportToSelect, "File", "E-mail", "FTP"), the format (FormatSelect,
// hidden for "E-mail", whose mail dialog chooses it) and the numbering
// (addIndex). OK runs the batch over the ticked documents and closes only
// when the run succeeded; Cancel closes. The ticks are remembered in the
// competition's mrepSelection (closeForm), also after Cancel, without
// marking the competition changed: each ticked line's key
// (MultiReporterItem::stringId) joined by ";" in list order; on show a line
// is ticked when its key is one of the stored keys, and of two lines with the
// same key only the first.
class MultiReporterForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "MultiReporterForm";
    static constexpr ControlName List { "List", ControlKind::List };
    static constexpr ControlName ReportToSelect { "ReportToSelect", ControlKind::Choice };
    static constexpr ControlName FormatSelect { "FormatSelect", ControlKind::Choice };
    static constexpr ControlName addIndex { "addIndex", ControlKind::CheckBox };

    // A menu item's caption by its control name ("MailGameList" ...), as the
    // main window shows it.
    using CaptionLookup = std::function<std::string(const std::string& controlName)>;

    MultiReporterForm();

    static const std::vector<DialogRow<MultiReportChoices>>& rows();

    // The batch of competition c, run through frontEnd; both must outlive
    // the showing. The mail subject is the caption of "GenerateMultiple".
    void init(Competition& c, ReportFrontEnd& frontEnd, CaptionLookup captions);

    // showForm: a new batch filled from the catalogue, its lines listed and
    // ticked from the competition's mrepSelection, the choices of the last
    // showing.
    void onShow() override;
    // closeForm, whatever closed the dialog: the ticks into mrepSelection,
    // the choices kept, the batch dropped.
    void closeForm();

    void populateMrep();
    void populateListBox();
    void setSelection(const std::string& selection);
    std::string getSelection() const;

    // A tick in the list, or another destination.
    void changed(const std::string& name) override;
    // enableComponents: OK only with a ticked line; the format shown except
    // for "E-mail".
    void enableButtons() override;
    void handleButton(DialogButton b) override;
    // The batch run with the dialog's choices; its result.
    bool multiReportItems();
    void focus() override;

    // The batch while the dialog is shown; null otherwise.
    MultiReporter* batch() const
    {
        return mrep.get();
    }

    MultiReportChoices choices;

private:
    // The ticks of the list into the items' active flags.
    void takeChecks();

    ReportFrontEnd* frontEnd = nullptr;
    CaptionLookup captions;
    std::unique_ptr<MultiReporter> mrep;
};
