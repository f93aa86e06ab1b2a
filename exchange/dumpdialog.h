#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "forms/storedchoices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Competition;
class DumpProcessor;
class ReportFrontEnd;

// The rows of the dump dialogs bind no record field: the choices are kept
// in one text of the competition (forms/storedchoices.h).
struct DumpChoices
{
};
using DumpDialogRow = DialogRow<DumpChoices>;
// A drop-down list of fixed items (an enumeration table, refilled at each
// showing).
DumpDialogRow dumpListRow(const char* page, ControlName n, const char* label, const std::vector<std::string>& items);

// Where a dump goes: DumpType's positions.
enum class DumpDestination
{
    File,
    Mail,
    Ftp,
};

// What a dump dialog writes: the extension without the dot and the save
// dialog's filter ("XML files|*.xml").
struct DumpFileKind
{
    std::string ext;
    std::string filter;
};

// The dump dialogs (the XML/JSON/PHP options and the plain dump): OK and
// Cancel over the choices of one dump of the current competition, run
// through a destination of the reports (reports/dumpprocessor.h).
//
// Life: made once, init(competition, front end) before each showing. The
// first showing sets the dialog's defaults; each showing then applies the
// choices the competition keeps (its own text, by the dialog's table of
// positions), so that switching competitions switches them. basePath and
// baseName start as the competition file's folder and the competition's
// name made safe for file names.
//
// OK and Enter run the dump alike: the destination by DumpType is made and
// started (its dialog; Cancel or a refused connection ends the run, the
// dialog stays open), the dialog's files are written into the destination's
// folder and handed over, the destination is finished. Only when all of
// that succeeded are the choices stored (the competition marked changed only
// when the text differs) and the dialog closed with OK; only a successful
// file dump makes the chosen folder and base name the next proposal. An
// error raised while writing (FileError ...) is shown through the message
// dialog; the dump's guards have put back the decimal separator and
// hideZeroDivs, the hourglass is gone, nothing is stored.
class DumpDialogForm : public OkCancelForm
{
public:
    // The controls both dialogs have.
    static constexpr ControlName OKbtn { "OKbtn", ControlKind::Button };
    static constexpr ControlName DumpType { "DumpType", ControlKind::Choice };
    static constexpr ControlName DumpFormat { "DumpFormat", ControlKind::Choice };
    static constexpr ControlName GroupsSelect { "GroupsSelect", ControlKind::Choice };
    static constexpr ControlName RankingsSelect { "RankingsSelect", ControlKind::Choice };
    static constexpr ControlName RankingRoundsSelect { "RankingRoundsSelect", ControlKind::Choice };
    static constexpr ControlName PeriodsSelect { "PeriodsSelect", ControlKind::Choice };
    static constexpr ControlName internalIndices { "internalIndices", ControlKind::CheckBox };
    static constexpr ControlName DumpListValues { "DumpListValues", ControlKind::CheckBox };

    // true until the first showing has set the defaults.
    bool firstShow = true;
    // The folder and base name proposed to the file destination.
    std::string basePath;
    std::string baseName;
    // The mail's subject; "%s" stands for the competition's name.
    std::string DumpTitle = "Dump files for %s";
    // The window's hourglass: on (true) for the writing of a run, off
    // (false) on every way out of it. Empty: none.
    std::function<void(bool on)> hourglass;

    // The dialog's controls, in form order by page.
    virtual const std::vector<DumpDialogRow>& rows() const = 0;

    // Before each showing: the lists refilled from their tables (their
    // positions kept), the proposals, the defaults on the first showing, the
    // competition's stored choices, the enabling, the focus on OKbtn.
    void init(Competition& c, ReportFrontEnd& reports);

    // DumpTitle with the competition's name in place of "%s".
    std::string mailTitle() const;
    // The text of the choices as storing would write it now.
    std::string choicesText() const;

    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

protected:
    DumpDialogForm();
    // Declares the rows' controls and drops the family's OK button for OKbtn.
    void declareControls();

    virtual const std::vector<StoredPosition>& storedPositions() const = 0;
    virtual std::string& storedText(Competition& c) const = 0;
    // The defaults of the first showing.
    virtual void setDefaults() = 0;
    virtual void enableControls() = 0;
    virtual DumpFileKind fileKind() const = 0;
    // The file destination asks before it replaces a file.
    virtual bool promptOverwrite() const = 0;
    // Writes the dump into p's folder under p's base name with extension
    // ext and hands each file to p; false when p refused one. The dump's
    // errors raise.
    virtual bool writeFiles(DumpProcessor& p, const std::string& ext) = 0;
    // After the lists were refilled: a position the dialog cannot use put
    // right.
    virtual void afterRefill()
    {
    }

    ReportFrontEnd* reports = nullptr;

private:
    // OK and Enter.
    void runDump();
    std::unique_ptr<DumpProcessor> makeProcessor(const DumpFileKind& kind) const;
};
