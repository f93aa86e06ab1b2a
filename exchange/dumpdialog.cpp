/*
 * Carries the shared course of the dump dialogs: it fills the controls, turns OK into a dump
 * through the chosen destination and remembers the choices. init has to come before a run, since
 * it sets the competition and front end that runDump needs. The derived dialog supplies the rows,
 * the file kind and the writing through virtual methods. runDump calls start, writeFiles and
 * finish in that order, and a false result or a caught exception leaves before anything is stored.
 */
#include "exchange/dumpdialog.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "reports/dumpprocessor.h"

#include <exception>
#include <filesystem>

namespace {

// The hourglass for a scope: off again on every way out of it.
class Hourglass
{
public:
    explicit Hourglass(const std::function<void(bool)>& show)
        : show(show)
    {
        if (show)
            show(true);
    }
    ~Hourglass()
    {
        if (show)
            show(false);
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    // A reference, not a copy: the function must outlive the scope, as the form's own member does
    // in runDump.
    const std::function<void(bool)>& show;
};

} // namespace

DumpDialogRow dumpListRow(const char* page, ControlName n, const char* label, const std::vector<std::string>& items)
{
    DumpDialogRow r = dialogrows::field<DumpChoices>(page, n, label, {});
    // Only the address is kept, so the table must outlive the row; init copies its texts into the
    // control.
    r.table = &items;
    return r;
}

DumpDialogForm::DumpDialogForm() = default;

void DumpDialogForm::declareControls()
{
    declareRows(controls, rows());
    controls.remove(OkBtn);
    controls.add(OKbtn).text = "&OK";
    controls[CancelBtn].text = "&Cancel";
}

void DumpDialogForm::init(Competition& c, ReportFrontEnd& frontEnd)
{
    comp = &c;
    reports = &frontEnd;
    modalResult = ModalResult::None;
    // The tables' texts may have been translated since the last showing.
    for (const DumpDialogRow& r : rows())
        if (r.table)
            controls[r.name].items = *r.table;
    afterRefill();
    basePath = std::filesystem::path(c.filename).parent_path().string();
    baseName = theTools.friendlyName(c.name);
    if (firstShow) {
        // Comes before the stored choices are read, so that these win over the defaults on the
        // first showing too.
        setDefaults();
        firstShow = false;
    }
    readStoredChoices(controls, storedPositions(), storedText(c), basePath, baseName);
    enableControls();
    focus();
}

std::string DumpDialogForm::mailTitle() const
{
    std::string title = DumpTitle;
    // Only the first "%s" is replaced: for a competition named "Open" the preset title gives "Dump
    // files for Open". A title without the mark stays as it is.
    const size_t at = title.find("%s");
    if (at != std::string::npos)
        title.replace(at, 2, comp ? comp->name : std::string());
    return title;
}

std::string DumpDialogForm::choicesText() const
{
    return storedChoicesText(controls, storedPositions(), basePath, baseName);
}

void DumpDialogForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok)
        runDump();
    else
        OkCancelForm::handleButton(b);
}

void DumpDialogForm::clicked(const std::string& name)
{
    if (name == OKbtn)
        runDump();
    else
        enableControls();
}

void DumpDialogForm::changed(const std::string&)
{
    enableControls();
}

void DumpDialogForm::enableButtons()
{
    enableControls();
}

void DumpDialogForm::focus()
{
    focusName = OKbtn;
}

std::unique_ptr<DumpProcessor> DumpDialogForm::makeProcessor(const DumpFileKind& kind) const
{
    switch (DumpDestination(controls.index(DumpType))) {
    case DumpDestination::Mail:
        return std::make_unique<MailDumpProcessor>(*reports, *comp, mailTitle(), false);
    case DumpDestination::Ftp:
        return makeFtpDumpProcessor(*comp, *reports);
    case DumpDestination::File:
        break;
    }
    return std::make_unique<FileDumpProcessor>(*reports, basePath, promptOverwrite(), kind.filter, kind.ext, baseName);
}

void DumpDialogForm::runDump()
{
    if (!comp || !reports)
        return;
    const DumpFileKind kind = fileKind();
    std::unique_ptr<DumpProcessor> p = makeProcessor(kind);
    // make_unique never gives null, so this test matters only for the FTP destination.
    if (!p)
        return;
    try {
        if (!p->start())
            return;
        // Made after start, so the destination's own dialog comes up without the hourglass;
        // leaving the try block removes it before the error message is shown.
        Hourglass busy(hourglass);
        if (!writeFiles(*p, kind.ext) || !p->finish())
            return;
    } catch (const std::exception& e) {
        // The dump is gone and its guards put back what it changed; the
        // destination holds what it took and drops it with itself.
        DialogForm->runError(e.what());
        return;
    }
    if (DumpDestination(controls.index(DumpType)) == DumpDestination::File) {
        // Taken over before choicesText below, which puts both into the text to be stored.
        basePath = p->getLocalPath();
        baseName = p->getBaseName();
    }
    if (storeChoicesText(storedText(*comp), choicesText()))
        comp->markChanged();
    modalResult = ModalResult::Ok;
}
