/*
 * Shows a list of reports to tick and runs the ticked ones together to a chosen destination and
 * format. Each show builds a new MultiReporter from the report catalogue, mirrors its items in the
 * list and restores the ticks from a text kept in the competition. The items' active flags decide
 * what counts as selected, so the list's checks are copied into them before counting or running.
 * Closing writes the selection back and drops the reporter.
 */
#include "dialogs/multireporterform.h"

#include "competition/competition.h"
#include "competition/ranklayout.h"
#include "foundation/enumtables.h"
#include "foundation/textbasics.h"

#include <set>

MultiReporterForm::MultiReporterForm()
{
    declareRows(controls, rows());
    ControlState& list = controls.add(List);
    list.label = "Select documents to report";
    list.checkable = true;
}

const std::vector<DialogRow<MultiReportChoices>>& MultiReporterForm::rows()
{
    using C = MultiReportChoices;
    static const std::vector<DialogRow<C>> r = {
        dialogrows::choice<C>("", ReportToSelect, "Report to:", &C::destination, TXT_DUMPDEST),
        dialogrows::choice<C>("", FormatSelect, "Format:", &C::format, TXT_REPFORMAT),
        dialogrows::field<C>("", addIndex, "Add index", &C::withIndex),
    };
    return r;
}

void MultiReporterForm::init(Competition& c, ReportFrontEnd& fe, CaptionLookup lookup)
{
    comp = &c;
    frontEnd = &fe;
    captions = std::move(lookup);
}

void MultiReporterForm::onShow()
{
    mrep.reset();
    if (comp && frontEnd) {
        // Made anew at each show, since the item names and values depend on the competition's
        // current ranking layouts and selectors.
        mrep = std::make_unique<MultiReporter>(*comp, *frontEnd, captions ? captions("GenerateMultiple") : "");
        populateMrep();
    }
    fillRowItems(controls, rows(), *comp);
    loadRows(controls, rows(), choices);
    populateListBox();
    // Has to follow populateListBox, which clears all checks.
    setSelection(comp ? comp->mrepSelection : std::string());
    enableButtons();
    RecordDialogForm::onShow();
}

void MultiReporterForm::closeForm()
{
    storeRows(controls, rows(), choices);
    // The selection is saved while the reporter still exists. Without one the stored text is left
    // alone, so a second call does not overwrite it with an empty selection.
    if (comp && mrep)
        comp->mrepSelection = getSelection();
    mrep.reset();
}

// Needs mrep and comp to be set; onShow calls it right after making the reporter. A name is the
// menu path, so two captions "Reports" and "Players" give "Reports > Players".
void MultiReporterForm::populateMrep()
{
    const auto caption = [this](const char* item) { return captions ? captions(item) : std::string(item); };
    for (const MultiReportLine& line : multiReportCatalogue()) {
        std::string name;
        for (const char* item : line.menuItems)
            name += (name.empty() ? "" : " > ") + caption(item);
        switch (line.kind) {
        case MultiReportLine::Plain:
            mrep->addItem(name, line.content, line.values, line.doIndex);
            break;
        case MultiReportLine::RankingFull:
        case MultiReportLine::RankingSelected: {
            // Ranking lines add one item per ranking layout, with the layout's index first in its
            // values. A full ranking passes -1 for category and period, a selected one the
            // competition's current indices.
            const bool sel = line.kind == MultiReportLine::RankingSelected;
            for (int i = 0; i < comp->nrRankLayouts(); ++i)
                mrep->addItem(name + " > " + comp->rankLayouts[size_t(i)]->name, line.content,
                    { i, sel ? comp->categoryIndex : -1, sel ? comp->periodIndex : -1, 0 }, line.doIndex);
            break;
        }
        case MultiReportLine::Swiss:
            mrep->addItem(name, line.content, { comp->fullSwissRep ? 1 : 0 }, line.doIndex);
            break;
        }
    }
}

void MultiReporterForm::populateListBox()
{
    ControlState& list = controls[List];
    list.items.clear();
    if (mrep)
        for (const MultiReporterItem& it : mrep->items)
            list.items.push_back(it.name);
    list.checks.assign(list.items.size(), false);
    list.index = list.items.empty() ? -1 : 0;
}

void MultiReporterForm::setSelection(const std::string& selection)
{
    if (!mrep)
        return;
    // The text is a list of item keys separated by semicolons. Keys that match no current item are
    // ignored, so a layout that has gone does no harm.
    std::set<std::string> keys;
    for (const std::string_view key : splitAt(selection, ';'))
        keys.emplace(key);
    std::set<std::string> ticked;
    std::vector<bool>& checks = controls[List].checks;
    checks.assign(mrep->items.size(), false);
    for (MultiReporterItem& it : mrep->items) {
        const std::string id = it.stringId();
        // A full and a selected ranking give the same key while the
        // selectors stand on "all": the key ticks the first of them.
        it.active = keys.count(id) != 0 && ticked.insert(id).second;
        checks[size_t(it.index)] = it.active;
    }
}

// Writes the form that setSelection reads: two active items with keys a and b give "a;b", and none
// gives an empty text.
std::string MultiReporterForm::getSelection() const
{
    std::string text;
    if (mrep)
        for (const MultiReporterItem& it : mrep->items)
            if (it.active)
                text += (text.empty() ? "" : ";") + it.stringId();
    return text;
}

void MultiReporterForm::takeChecks()
{
    if (!mrep)
        return;
    const std::vector<bool>& checks = controls.at(List).checks;
    // An item without a matching check becomes inactive.
    for (MultiReporterItem& it : mrep->items)
        it.active = size_t(it.index) < checks.size() && checks[size_t(it.index)];
}

void MultiReporterForm::changed(const std::string& name)
{
    // The checks must reach the items before enableButtons, which counts active items to decide on
    // OK.
    if (name == List)
        takeChecks();
    storeRows(controls, rows(), choices);
    enableButtons();
}

void MultiReporterForm::enableButtons()
{
    controls.enable(OkBtn, mrep && mrep->countActive() > 0);
    controls.enable(CancelBtn, true);
    controls.show(FormatSelect, controls.at(ReportToSelect).index != MRT_MAIL);
}

void MultiReporterForm::handleButton(DialogButton b)
{
    // Cancelling sets the result without running anything. For OK, a run that fails leaves
    // modalResult unchanged.
    if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel;
    else if (b == DialogButton::Ok && buttonEnabled(b) && multiReportItems())
        modalResult = ModalResult::Ok;
    // Sets OK by the number of active items again, because multiReportItems switches it on
    // regardless of that number.
    enableButtons();
}

bool MultiReporterForm::multiReportItems()
{
    if (!mrep)
        return false;
    takeChecks();
    storeRows(controls, rows(), choices);
    // OK stays disabled while the reports run, so the button cannot start a second run meanwhile.
    controls.enable(OkBtn, false);
    const bool ok = mrep->run(choices.destination, choices.format, choices.withIndex);
    controls.enable(OkBtn, true);
    return ok;
}

void MultiReporterForm::focus()
{
    focusName = List;
}
