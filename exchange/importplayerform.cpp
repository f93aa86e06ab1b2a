/*
 * Runs the player import dialog without a window: values move between the controls, the
 * ImportMapping and a saved text, and the lines of the list go to PlayerImport. init() has to come
 * first, because it sets the competition and settings pointers that the commands dereference;
 * closed() then keeps what the mode's next showing starts from. User actions arrive through
 * clicked(), changed() and left(), which pass them to a command and have the enabled controls
 * recomputed. Commands that bring in another file set rereadFile and call updateSelectList(),
 * where lines, headers and selection are renewed together.
 */
#include "exchange/importplayerform.h"

#include "competition/competition.h"
#include "exchange/importvalues.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "reports/reportfrontend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

ImportPlayerForm::ImportPlayerForm()
{
    // "Import" and "Close" stand where OK and Cancel would; Enter and
    // Escape still act as they do.
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
    declareRows(controls, table());
    controls[FileName].readOnly = true;
    // The import buttons are captioned as the mode says.
    for (ControlName b : { ImportBtn, ImportSelBtn })
        controls[b].captionFollowsText = true;
    // formMode is still none here, so both buttons get the default captions; init() sets them
    // again for the real mode.
    controls.setText(ImportBtn, importButtonCaption(formMode));
    controls.setText(ImportSelBtn, importSelectionCaption(formMode));
    keyRules.enterInList = true;
}

std::string ImportPlayerForm::modeCaption(ImportMode mode) const
{
    switch (mode) {
    case ImportMode::appendData:
        return AppendCaption;
    case ImportMode::importIndividuals:
        return ImpIndCaption;
    default:
        return ImportCaption;
    }
}

std::string ImportPlayerForm::importButtonCaption(ImportMode mode) const
{
    return mode == ImportMode::appendData ? AppendBtnCaption : ImportBtnCaption;
}

std::string ImportPlayerForm::importSelectionCaption(ImportMode mode) const
{
    return mode == ImportMode::appendData ? AppendSelCaption : ImportSelCaption;
}

// The pointers lead into this object and end with it. A replaced caption reaches the title and the
// import buttons when init() next sets their texts.
std::map<std::string_view, std::string*> ImportPlayerForm::windowStrings()
{
    return { { "ImportCaption", &ImportCaption }, { "AppendCaption", &AppendCaption },
        { "ImpIndCaption", &ImpIndCaption }, { "ImportBtnCaption", &ImportBtnCaption },
        { "AppendBtnCaption", &AppendBtnCaption }, { "ImportSelCaption", &ImportSelCaption },
        { "AppendSelCaption", &AppendSelCaption }, { "ConcatStr", &ConcatStr }, { "MatchStr", &MatchStr },
        { "txtSimilar", &txtSimilar }, { "txtListCut", &txtListCut } };
}

std::string& ImportPlayerForm::modeValues()
{
    switch (formMode) {
    case ImportMode::appendData:
        return m_settings->appendPlayerFormValues;
    case ImportMode::importIndividuals:
        return m_settings->importIndividualFormValues;
    default:
        return m_settings->importPlayerFormValues;
    }
}

void ImportPlayerForm::init(Competition& c, Settings& settings, ImportMode mode)
{
    comp = &c;
    m_settings = &settings;
    // Must precede modeValues(), which picks one of the three settings texts by formMode.
    formMode = mode;
    savestr = modeValues();
    controls.setText(TitleLbl, modeCaption(mode));
    controls.setText(ImportBtn, importButtonCaption(mode));
    controls.setText(ImportSelBtn, importSelectionCaption(mode));
    // Each mode remembers its own file. modeFiles has four entries, so mode must lie in 0 to 3.
    readFile = modeFiles[size_t(mode)].file;
    validFile = modeFiles[size_t(mode)].valid;
    modalResult = ModalResult::None;
    showFormState();
}

void ImportPlayerForm::showFormState()
{
    fillRowItems(controls, table(), *comp);
    // Its entries may have been translated since the last showing.
    controls[SearchType].items = TXT_TEXTFILTEROP;
    if (firstshow) {
        importEncoding = m_settings->encImpExp;
        controls[SepSelect].index = m_settings->sepcd;
        controls[ImportDateFormatSelect].index = 0;
        controls[FilterType].index = 0;
        controls[SearchType].index = 0;
    }
    controls[FullNameFormat].index = comp->importNameFormat;
    controls.setText(FileName, readFile);
    // Has to come before updateSelectList() below, which begins by storing the controls into the
    // mapping: controls not yet loaded would overwrite the saved values with those of the previous
    // showing.
    getValues();
    focusName = FileDialogBtn.text;
    firstshow = false;
    // All modes share one list, so after a change of mode it still holds the other mode's lines.
    // Showing mode 2 after mode 1 reads again; mode 2 twice in a row does not, unless rereadFile
    // was already set. At the first showing lastFormMode is none, which forces the first reading.
    if (formMode != lastFormMode)
        rereadFile = true;
    clickedColumn = 0;
    late = LateEntryState {};
    updateSelectList(-1);
    recomputeEnabled();
}

void ImportPlayerForm::closed()
{
    modeFiles[size_t(formMode)] = { readFile, validFile };
    // Writes savestr, not the mapping: after Escape, column changes made since the last
    // saveValues() are dropped. "Close" and a completed full run have refreshed savestr before
    // they get here.
    modeValues() = savestr;
    lastFormMode = formMode;
}

ImportColumnContext ImportPlayerForm::columnContext() const
{
    ImportColumnContext ctx;
    ctx.mode = int(formMode);
    ctx.listColumns = listColumns;
    ctx.appScale = appScale;
    ctx.concat = ConcatStr;
    ctx.menuCaptions = menuCaptions;
    ctx.match = MatchStr;
    // setMenuCaption() can rebuild the headers before init() has supplied a competition; the
    // context then keeps its defaults for these members.
    if (comp) {
        ctx.fideMode = comp->fideMode;
        ctx.kFactorPerPlayer = comp->kfactperpl;
        ctx.linkCaptions = importLinkCaptions(comp->link1, comp->link2, comp->link3);
    }
    return ctx;
}

// --- values

void ImportPlayerForm::resetFields()
{
    resetImportMapping(mapping, m_settings->sepcd, m_settings->auxsep, comp ? comp->importNameFormat : 0);
    loadRows(controls, table(), mapping);
}

void ImportPlayerForm::getValues()
{
    // Resetting first means that whatever readImportValues() does not set holds its default
    // instead of a leftover from the previous mapping.
    resetFields();
    readImportValues(savestr, mapping);
    loadRows(controls, table(), mapping);
}

void ImportPlayerForm::saveValues()
{
    // Picks up control contents that have not reached the mapping yet. The result stays in savestr
    // until closed() copies it to the mode's settings text.
    storeRows(controls, table(), mapping);
    // The values live in the settings for the run (and in a remembered
    // import): the competition has not changed.
    savestr = importValuesText(mapping);
}

// --- the list

void ImportPlayerForm::updateSelectList(int encoding)
{
    // Brings the separator in the mapping up to date before it is compared with the list's own.
    storeRows(controls, table(), mapping);
    // Without a reread, only a different character splits the lines again: going from ';' to
    // "Other" with ";" as own separator yields the same character and leaves them as they are.
    if (rereadFile)
        fillList(encoding);
    else if (list.separator() != mapping.separator()) {
        list.split(mapping.separator());
        // Rows of nothing but the new separator name no player, as at reading.
        list.dropBlankLines();
        listColumns = list.maxSplitCount();
    }
    rereadFile = false;
    ++listVersion;
    ++selectionVersion;
    // Done on every call, even when the lines stayed the same. After a reading or a split a row
    // number may mean another line, so selected is sized anew to list.count() and the current row
    // is given up.
    selected.assign(size_t(list.count()), false);
    currentRow = -1;
    topRow = 0;
    // setColumnHeaders() hands the present widths on to importColumnHeaders(); clearing them first
    // lets the widths start afresh for the new columns.
    headers = {};
    setColumnHeaders(-1);
}

void ImportPlayerForm::setMenuCaption(const std::string& name, const std::string& text)
{
    menuCaptions[name] = text;
    setColumnHeaders(-1);
}

void ImportPlayerForm::setColumnHeaders(int column)
{
    headers = importColumnHeaders(mapping, columnContext(), column, headers.widths);
}

std::vector<ImportMenuItem> ImportPlayerForm::columnMenu(int column)
{
    // columnMenuChosen() receives only the item, so the column it applies to is remembered here.
    clickedColumn = column;
    return importColumnMenu(mapping, columnContext(), column);
}

void ImportPlayerForm::columnMenuChosen(const ImportMenuItem& item)
{
    // Columns count from 1; 0 means that no column menu was opened since the showing began.
    if (clickedColumn < 1)
        return;
    applyImportMenuItem(mapping, item, clickedColumn);
    setColumnHeaders(clickedColumn);
    recomputeEnabled();
}

// --- selection

std::vector<int> ImportPlayerForm::selection() const
{
    std::vector<int> rows;
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i])
            rows.push_back(int(i));
    return rows;
}

void ImportPlayerForm::select(int row, bool on)
{
    // A row outside the list, -1 included, is ignored and does not raise selectionVersion.
    if (row >= 0 && size_t(row) < selected.size()) {
        selected[size_t(row)] = on;
        ++selectionVersion;
    }
}

void ImportPlayerForm::clearSelection()
{
    std::fill(selected.begin(), selected.end(), false);
    ++selectionVersion;
}

// --- events

void ImportPlayerForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel; // Escape: no sorting, no storing
    else if (b == DialogButton::Ok)
        doImport();
}

void ImportPlayerForm::clicked(const std::string& name)
{
    // Buttons and their menu items share a branch. Names starting with "Resource" are those of
    // resourceItemName(): "Resource3" is parsed to 3, less 1 gives index 2. A tail without digits
    // parses to 0 and gives -1, which downloadResource() turns away.
    if (name == FileDialogBtn)
        chooseFile();
    else if (name == ImportBtn || name == ImportItem)
        doImport();
    else if (name == ImportSelBtn || name == ImportSelItem)
        importSelection();
    else if (name == CloseBtn || name == CloseItem)
        closeDialog();
    else if (name == RememberedBtn || name == RememberedItem)
        useRemembered();
    else if (name == ClearFieldsBtn || name == ClearFieldsItem) {
        resetFields();
        setColumnHeaders(-1);
    } else if (name == PurgeItem)
        m_settings->imp.purge(m_settings->datadir);
    else if (name == ClearCacheItem)
        m_settings->imp.clearCache(m_settings->datadir);
    else if (name == ForgetItem)
        m_settings->imp.clear(true, m_settings->datadir);
    else if (name == FideXmlItem)
        localList(LocalListKind::fide);
    else if (name == KnsbItem)
        localList(LocalListKind::knsb);
    else if (name.rfind("Resource", 0) == 0)
        downloadResource(std::atoi(name.c_str() + std::strlen("Resource")) - 1);
    else if (name == SearchUpBtn)
        searchString(ImportSearchStep::Up);
    else if (name == SearchDownBtn)
        searchString(ImportSearchStep::Down);
    // Reached after every command, since any of them may alter what the enabling rules read;
    // clearing the remembered imports is one example.
    recomputeEnabled();
}

void ImportPlayerForm::changed(const std::string& name)
{
    if (name == SearchField) {
        // searchString() recomputes the controls itself, so the search controls return early and
        // leave the mapping alone.
        searchString(ImportSearchStep::Here);
        return;
    }
    if (name == SearchType) {
        searchString(ImportSearchStep::Here);
        return;
    }
    // updateSelectList() stores the rows itself before it looks at the separator, so storeRows()
    // is needed only in the other branch.
    if (name == SepSelect || name == AuxSep)
        updateSelectList(-1);
    else
        storeRows(controls, table(), mapping);
    recomputeEnabled();
}

void ImportPlayerForm::left(const std::string& name)
{
    // If typing has already split the list with this separator, the lines are left as they are,
    // but selection and current row are still reset.
    if (name == AuxSep)
        updateSelectList(-1);
    else if (name == FilterValue1 || name == FilterValue2)
        storeRows(controls, table(), mapping);
    recomputeEnabled();
}

void ImportPlayerForm::listDoubleClicked(const std::string&)
{
    importSelection();
}

void ImportPlayerForm::enableButtons()
{
    recomputeEnabled();
}

void ImportPlayerForm::focus()
{
    focusName = FileDialogBtn.text;
}

// --- commands

void ImportPlayerForm::chooseFile()
{
    if (!openDialog)
        return;
    SaveDialogState state;
    state.fileName = readFile;
    state.filter = "Text files|*.csv;*.txt|All files|*.*";
    state.promptOverwrite = false;
    if (!openDialog(state))
        return;
    readFile = state.fileName;
    validFile = folders::fileExists(readFile);
    controls.setText(FileName, readFile);
    if (!validFile)
        DialogForm->runError("File does not exist");
    // Asked for even after the error message, because the list still holds the lines of the file
    // chosen before.
    rereadFile = true;
    updateSelectList(-1);
}

void ImportPlayerForm::closeDialog()
{
    // Ends with the same modalResult as Escape. The differences are this sorting of the names in
    // each group and the saveValues() below, whose text closed() puts into the settings.
    for (auto& g : comp->groups)
        g->sortnames();
    saveValues();
    modalResult = ModalResult::Cancel;
}

void ImportPlayerForm::useRemembered()
{
    if (!selectRemembered)
        return;
    const int idx = selectRemembered(formMode);
    // Covers -1 from a cancelled choice as well as an index past the end of the remembered
    // imports.
    if (idx < 0 || idx >= m_settings->imp.ImpCount())
        return;
    const Import& entry = m_settings->imp.Imp[size_t(idx)];
    readFile = entry.getFileName(m_settings->datadir);
    // The remembered values must be in the mapping and the controls before updateSelectList()
    // reads the file, since they include the separator. As savestr is replaced here, closed()
    // keeps these values even after Escape.
    savestr = entry.values;
    getValues();
    controls.setText(FileName, readFile);
    rereadFile = true;
    validFile = !readFile.empty() && folders::fileExists(readFile);
    if (!validFile)
        DialogForm->runError("File does not exist");
    updateSelectList(entry.encoding);
}

void ImportPlayerForm::takeConvertedFile(const std::string& file, int encoding)
{
    readFile = file;
    controls.setText(FileName, readFile);
    rereadFile = true;
    validFile = folders::fileExists(readFile);
    updateSelectList(encoding);
    if (validFile) {
        // The order matters: saveValues() renews savestr, remember() passes that text and the
        // file's path on, and only then may the file be deleted. If the file was not found,
        // nothing is remembered or removed.
        saveValues();
        remember();
        std::remove(file.c_str());
    }
    recomputeEnabled();
}

PlayerImportSettings ImportPlayerForm::runSettings() const
{
    PlayerImportSettings s;
    s.genderSymbols = m_settings->imp.genderSymbols;
    s.oneLetterCats = comp->oneLetterCategories();
    s.listColumns = listColumns;
    s.logFileName = m_settings->logfile;
    return s;
}

void ImportPlayerForm::remember()
{
    // Takes savestr rather than the mapping, so callers run saveValues() first; otherwise the
    // entry would carry older values.
    addRemembered(m_settings->imp, m_settings->datadir, formMode, readFile, importEncoding, savestr);
}

void ImportPlayerForm::runImport(bool onlySelection)
{
    storeRows(controls, table(), mapping);
    const PlayerImportSettings settings = runSettings();
    PlayerImport engine(*comp, mapping, formMode, settings, late);
    engine.texts.similar = txtSimilar;
    // selection() returns a copy, so rows deselected during the run do not change the row numbers
    // the engine was given.
    const auto deselect = [this](int row) { select(row, false); };
    const ImportRunResult r = onlySelection ? engine.importFromSelection(list, selection(), deselect)
                                            : engine.import(list, selection(), deselect);
    // A cancelled run leaves the dialog open, with no values saved, nothing remembered and no
    // report.
    if (r.cancelled)
        return;
    if (r.anyImported()) {
        saveValues();
        remember();
    }
    if (r.showReport) {
        DialogForm->runMessage(r.report);
        if (refreshMain)
            refreshMain();
    }
    // A full run closes the dialog even when it imported nobody, so the values are saved here for
    // that case too. A run over the selection keeps the dialog open.
    if (!onlySelection) {
        saveValues();
        modalResult = ModalResult::Ok;
    }
}

void ImportPlayerForm::doImport()
{
    // Enter comes here through handleButton() without a click on the button, so the button's state
    // is checked again.
    if (!controls.enabled(ImportBtn))
        return;
    runImport(false);
}

void ImportPlayerForm::importSelection()
{
    // A double click in the list and the menu item also lead here, and they must obey the same
    // rule as the button.
    if (!controls.enabled(ImportSelBtn))
        return;
    runImport(true);
    recomputeEnabled();
}

void ImportPlayerForm::searchString(ImportSearchStep step)
{
    ImportSearch s;
    s.text = controls.text(SearchField);
    // Only entry 1 of the search types turns this on; entry 0 and no choice (-1) leave it off.
    s.contains = controls.index(SearchType) == 1;
    s.step = step;
    s.current = currentRow;
    s.normalized = m_settings && m_settings->normalizedSearch;
    const int hit = searchImportList(list, mapping, s);
    // A miss changes neither selection, current row nor scroll position, so the next step up or
    // down starts from the same row.
    if (hit >= 0) {
        // Besides emptying the selection, this raises selectionVersion; currentRow and topRow have
        // no counter of their own to make the window show the list again.
        clearSelection();
        currentRow = hit;
        topRow = importScrollTop(hit, list.count(), visibleRows);
    }
    recomputeEnabled();
}

// --- rating lists

namespace importformcmd {

// Shows nothing: the runs of a form without a window.
class SilentProgress : public ImportProgress
{
public:
    void showProgress(const std::string&, const std::string&) override
    {
    }
    void updateProgress(const std::string&) override
    {
    }
    void hideProgress() override
    {
    }
};

} // namespace importformcmd

std::string ImportPlayerForm::resourceItemName(int index)
{
    // clicked() takes the 1 off again and looks for this same prefix, so both places must change
    // together: index 0 is "Resource1".
    return "Resource" + std::to_string(index + 1);
}

void ImportPlayerForm::declareResources(int count)
{
    for (int i = 0; i < count; ++i)
        controls.add(resourceItemName(i), ControlKind::Button);
}

void ImportPlayerForm::downloadResource(int index)
{
    if (index < 0 || index >= m_settings->nrPlayerResources())
        return;
    // Declared outside the choice below because shown may refer to it until the download has
    // returned.
    importformcmd::SilentProgress silent;
    ImportProgress& shown = progress ? *progress : silent;
    takeRatingList(ratinglist::runResourceDownload(*m_settings->playerResources[size_t(index)], *m_settings, shown));
}

void ImportPlayerForm::localList(LocalListKind kind)
{
    if (!openDialog)
        return;
    const std::vector<std::string> types = ratinglist::localListFileTypes(kind);
    SaveDialogState state;
    state.filter = types[0] + "|" + types[1];
    state.promptOverwrite = false;
    if (!openDialog(state))
        return;
    importformcmd::SilentProgress silent;
    ImportProgress& shown = progress ? *progress : silent;
    takeRatingList(ratinglist::runLocalList(kind, state.fileName, state.filterIndex == 2, *m_settings, shown));
}

void ImportPlayerForm::takeRatingList(const RatingListOutcome& outcome)
{
    if (outcome.ok) {
        // The mapping goes into the controls before takeConvertedFile(), whose updateSelectList()
        // stores the controls back: without loadRows() the old options would overwrite those of
        // the rating list. A failed outcome leaves mapping and file untouched.
        mapping = outcome.mapping;
        loadRows(controls, table(), mapping);
        takeConvertedFile(outcome.convertedFile, ratinglist::kConvertedListEncoding);
    }
    recomputeEnabled();
}
