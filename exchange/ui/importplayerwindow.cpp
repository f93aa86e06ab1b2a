/*
 * Builds the player import dialog and keeps its table and the form in step. User actions change
 * the form, and showStates carries the form's state back into the widgets. Version numbers tell
 * showStates whether the list or the selection has changed since the window last showed it. The
 * flag syncing is set meanwhile, so that changes made to the view by the program are not taken for
 * the user's.
 */
#include "exchange/ui/importplayerwindow.h"

#include "exchange/ui/importlistmodel.h"
#include "forms/recordlist.h"
#include "foundation/settings.h"
#include "texts/texttargets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using IPF = ImportPlayerForm;

ImportPlayerWindow::ImportPlayerWindow(QWidget* parent)
    : RecordWindow<ImportPlayerForm>(tr("Import player data"), parent)
{
    // Declared before makeMenus, which makes one download item for each resource; both take the
    // same count, 0 without settings.
    form().declareResources(theSettings ? theSettings->nrPlayerResources() : 0);
    nameLabels({ { IPF::SepSelect, "SeparatorLbl" }, { IPF::ImportDateFormatSelect, "DateFormatLbl" },
        { IPF::FilterType, "FilterLbl" }, { IPF::FilterValue2, "AndLbl" } });
    // The header widths are design pixels at 96 dots per inch.
    constexpr double designDpi = 96;
    // A screen with 144 dots per inch gives 1.5; below 96 the scale stays at 1.
    form().appScale = std::max(1.0, logicalDpiX() / designDpi);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(makeMenus());
    layout->addWidget(makeControlsArea());
    makeList();
    layout->addWidget(view, 1);
    auto* buttons = new QHBoxLayout;
    for (ControlName b : { IPF::ImportBtn, IPF::ImportSelBtn, IPF::RememberedBtn, IPF::ClearFieldsBtn })
        buttons->addWidget(makeControl(b));
    buttons->addStretch(1);
    buttons->addWidget(makeControl(IPF::CloseBtn));
    layout->addLayout(buttons);
    resize(760, 520);
    checkBinding();
}

QWidget* ImportPlayerWindow::makeMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* import = makePopupMenu("MMImport",
        { { IPF::ImportItem, "Import" }, { IPF::ClearFieldsItem, "Clear fields" }, { IPF::CloseItem, "Close" },
            { IPF::RememberedItem, "Use remembered import" }, { IPF::PurgeItem, "Purge remembered imports" },
            { IPF::ClearCacheItem, "Clear remembered imports cache" },
            { IPF::ForgetItem, "Forget remembered Imports" } },
        {});
    import->setTitle(tr("Import"));
    bar->addMenu(import);

    // The menu is made from the items while their names live here.
    const int resources = theSettings ? theSettings->nrPlayerResources() : 0;
    // The buttons made below keep c_str pointers into these strings, so the vector must be
    // complete before the second loop. Growing it afterwards could move the strings and leave the
    // pointers dangling.
    std::vector<std::string> itemNames;
    for (int i = 0; i < resources; ++i)
        itemNames.push_back(IPF::resourceItemName(i));
    std::vector<ListToolButton> downloads;
    for (int i = 0; i < resources; ++i)
        downloads.push_back({ { itemNames[size_t(i)].c_str(), ControlKind::Button },
            theSettings->playerResources[size_t(i)]->name.c_str() });
    auto* federation = new QMenu(tr("Federation resources"), this);
    federation->setObjectName("mmFedRes");
    QMenu* download = makePopupMenu("mmDownload", downloads, {});
    download->setTitle(tr("Download"));
    federation->addMenu(download);
    QMenu* local
        = makePopupMenu("mmLocalFile", { { IPF::FideXmlItem, "FIDE XML" }, { IPF::KnsbItem, "KNSB Swissmaster" } }, {});
    local->setTitle(tr("From local file"));
    federation->addMenu(local);
    bar->addMenu(federation);
    return bar;
}

QWidget* ImportPlayerWindow::makeControlsArea()
{
    auto* area = new QWidget(this);
    auto* lines = new QVBoxLayout(area);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(makeControl(IPF::TitleLbl));
    const auto line = [&](std::initializer_list<ControlName> names) {
        auto* row = new QHBoxLayout;
        for (ControlName n : names) {
            // Buttons, check boxes and labels show their caption themselves; other controls with a
            // label get it as a separate widget on their left.
            if (!form().controls.at(n).label.empty() && n.kind != ControlKind::Button && n.kind != ControlKind::CheckBox
                && n.kind != ControlKind::Label) {
                QWidget* w = makeControl(n);
                row->addWidget(makeLabel(n));
                row->addWidget(w);
            } else
                row->addWidget(makeControl(n));
        }
        row->addStretch(1);
        lines->addLayout(row);
    };
    line({ IPF::FileName, IPF::FileDialogBtn });
    line({ IPF::SepSelect, IPF::AuxSep, IPF::ImportDateFormatSelect, IPF::FullNameFormat });
    line({ IPF::FilterType, IPF::FilterValue1, IPF::FilterValue2, IPF::ClearExistingData });
    line({ IPF::SearchField, IPF::SearchType, IPF::SearchUpBtn, IPF::SearchDownBtn });
    control(IPF::FileName)->setMinimumWidth(360);
    control(IPF::AuxSep)->setMaximumWidth(30);
    // The casts are unchecked and rely on makeControl having made push buttons for these two
    // names.
    static_cast<QPushButton*>(control(IPF::SearchUpBtn))->setText(QStringLiteral("\u25B2"));
    static_cast<QPushButton*>(control(IPF::SearchDownBtn))->setText(QStringLiteral("\u25BC"));
    auto* search = static_cast<QLineEdit*>(control(IPF::SearchField));
    // The search runs as the user types, not only when he leaves the field.
    connect(search, &QLineEdit::textEdited, this, [this] { act([this] { form().changed(IPF::SearchField); }); });
    // Lets eventFilter see the field's keys before the field does.
    search->installEventFilter(this);
    return area;
}

void ImportPlayerWindow::makeList()
{
    view = new QTableView(this);
    view->setObjectName("SelectList");
    // The view is the model's parent and deletes it; setModel alone would not take ownership.
    model = new ImportListModel(form(), view);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    // The equal row height lets resizeEvent work out the visible rows by a single division.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // Header sections count from 0 and the form's columns from 1, so a click on the first header
    // asks for column 1.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) { showColumnMenu(section + 1); });
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
        const int section = header->logicalIndexAt(at);
        // The index is -1 when the click lies beyond the last column.
        if (section >= 0)
            showColumnMenu(section + 1);
    });
    // Connected only after setModel, which gives the view a new selection model; connections to an
    // earlier one would be of no use.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionFromView(); });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        // While syncing, the move comes from the form itself and need not be reported back.
        if (!syncing)
            form().currentRow = cur.isValid() ? cur.row() : -1;
    });
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { act([this] { form().importSelection(); }); });
    QMenu* popup = makePopupMenu("SelectListMenu", { { IPF::ImportSelItem, "Import selection" } }, {});
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position relative to its viewport, so the viewport has to map it
    // to the screen.
    connect(view, &QWidget::customContextMenuRequested, this,
        [this, popup](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
}

// Asks the form for the entries of a column, counted from 1, shows them under that column's header
// and hands the chosen one back. exec blocks until the menu closes, so items is still alive when
// the choice is looked up in it.
void ImportPlayerWindow::showColumnMenu(int column)
{
    std::vector<ImportMenuItem> items;
    act([&] { items = form().columnMenu(column); });
    QMenu menu(this);
    menu.setObjectName("ColumnMenu");
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* a = menu.addAction(tr(items[i].caption.c_str()));
        // The object name keeps the untranslated caption, so it stays the same in every language.
        a->setObjectName(QString::fromUtf8(items[i].caption.c_str()));
        // The position in items leads from the chosen action back to its entry.
        a->setData(int(i));
        a->setEnabled(items[i].enabled);
        if (items[i].kind == ImportMenuItem::Field) {
            a->setCheckable(true);
            a->setChecked(items[i].checked);
        }
    }
    QHeaderView* header = view->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column - 1), header->height());
    QAction* chosen = menu.exec(header->viewport()->mapToGlobal(at));
    // exec gives null when the menu is dismissed, and the form then stays as it is.
    if (chosen)
        act([&] { form().columnMenuChosen(items[size_t(chosen->data().toInt())]); });
}

void ImportPlayerWindow::selectionFromView()
{
    if (syncing)
        return;
    ImportPlayerForm& f = form();
    // The flags are rebuilt from the view's whole selection, not from the changes the signal
    // reports.
    std::fill(f.selected.begin(), f.selected.end(), false);
    // Rows beyond the form's flags are skipped, so the write stays within the vector.
    for (const QItemSelectionRange& r : view->selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            if (size_t(row) < f.selected.size())
                f.selected[size_t(row)] = true;
    // Raises the form's version and notes it as seen in one step; otherwise showStates would write
    // the same selection back to the view.
    seenSelection = ++f.selectionVersion;
    act([this] { form().enableButtons(); });
}

// Gathers neighbouring selected rows into ranges and selects them in one call, then restores the
// current row and the scroll position.
void ImportPlayerWindow::selectionToView()
{
    ImportPlayerForm& f = form();
    QItemSelection sel;
    int start = -1;
    // Goes one step past the last row, where on is false, to close a run that reaches the end:
    // flags 0, 1, 1 give the range 1 to 2 at row 3.
    for (int row = 0; row <= int(f.selected.size()); ++row) {
        const bool on = row < int(f.selected.size()) && f.selected[size_t(row)];
        if (on && start < 0)
            start = row;
        else if (!on && start >= 0) {
            sel.select(model->index(start, 0), model->index(row - 1, std::max(0, f.listColumns - 1)));
            start = -1;
        }
    }
    view->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    if (f.currentRow >= 0 && f.currentRow < f.list.count()) {
        // NoUpdate moves the current row without touching the selection just made.
        view->selectionModel()->setCurrentIndex(model->index(f.currentRow, 0), QItemSelectionModel::NoUpdate);
        // Scrolling is per item, so the bar's value is a row number. It is set last because making
        // a row current can scroll the view.
        view->verticalScrollBar()->setValue(f.topRow);
    }
    seenSelection = f.selectionVersion;
}

void ImportPlayerWindow::showStates()
{
    RecordWindow<ImportPlayerForm>::showStates();
    if (!view)
        return;
    ImportPlayerForm& f = form();
    // Set before the first change to the model, so that selectionFromView and the current row
    // handler ignore what follows.
    syncing = true;
    if (seenList != f.listVersion) {
        model->reload();
        seenList = f.listVersion;
        // The reset has cleared the view's selection; -1 marks it as not shown, so that it is set
        // again below.
        seenSelection = -1;
    }
    model->headersChanged();
    view->setShowGrid(!theSettings || theSettings->gridLines);
    // A column is never narrower than its header's caption ("Don't use" or
    // a field's name), whatever the form's design width.
    for (size_t c = 0; c < f.headers.widths.size(); ++c)
        view->setColumnWidth(int(c), std::max(f.headers.widths[c], view->horizontalHeader()->sectionSizeHint(int(c))));
    setWindowTitle(QString::fromUtf8(f.modeCaption(f.formMode).c_str()));
    // A current row that differs from the view's is carried over even when the selection version
    // is unchanged.
    if (seenSelection != f.selectionVersion || (f.currentRow >= 0 && view->currentIndex().row() != f.currentRow))
        selectionToView();
    syncing = false;
}

// Column menu items exist only while showColumnMenu runs, so the form keeps their texts. This
// method, takeText and keptText handle those items here and leave other targets to the base class.
bool ImportPlayerWindow::keepsText(const TextTargetRow& row) const
{
    return (row.kind == TextTargetKind::MenuItem && isImportMenuItemName(row.target)) || RecordWindow::keepsText(row);
}

void ImportPlayerWindow::takeText(const TextTargetRow& row, const std::string& text)
{
    if (row.kind != TextTargetKind::MenuItem || !isImportMenuItemName(row.target)) {
        RecordWindow::takeText(row, text);
        return;
    }
    form().setMenuCaption(std::string(row.target), text);
    if (isVisible())
        showStates();
}

std::optional<std::string> ImportPlayerWindow::keptText(const TextTargetRow& row) const
{
    if (row.kind != TextTargetKind::MenuItem || !isImportMenuItemName(row.target))
        return RecordWindow::keptText(row);
    // Finds the field by its menu item name and gives its caption in the form's present column
    // context; an unmatched name gives no text.
    for (int f = 0; f < importFieldCount; ++f)
        if (importMenuItemName(ImportField(f)) == row.target)
            return importFieldCaption(ImportField(f), form().columnContext());
    return std::nullopt;
}

void ImportPlayerWindow::hideEvent(QHideEvent* event)
{
    // A hide event comes however the dialog is closed, so the form is told here and not at each
    // button.
    form().closed();
    RecordWindow<ImportPlayerForm>::hideEvent(event);
}

void ImportPlayerWindow::resizeEvent(QResizeEvent* event)
{
    RecordWindow<ImportPlayerForm>::resizeEvent(event);
    // Counts whole rows only: a viewport 410 pixels high with rows of 20 gives 20. The inner max
    // prevents a division by zero, the outer one keeps at least one row.
    if (view)
        form().visibleRows
            = std::max(1, view->viewport()->height() / std::max(1, view->verticalHeader()->defaultSectionSize()));
}

bool ImportPlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control(IPF::SearchField)) {
        // Caught on the press, since that is what would insert the character; the focus goes to
        // the table instead.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QStringLiteral(";")) {
            view->setFocus();
            return true; // the separator never lands in the search text
        }
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The arrow keys move the focus to the table on release, not on the press.
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                view->setFocus();
                return true;
            }
        }
    }
    return RecordWindow<ImportPlayerForm>::eventFilter(watched, event);
}
