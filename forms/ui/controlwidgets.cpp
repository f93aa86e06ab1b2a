#include "forms/ui/controlwidgets.h"

#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"
#include "forms/ui/richedit.h"
#include "forms/ui/shortcutkeys.h"
#include "forms/ui/widgetcast.h"
#include "foundation/settings.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <cmath>
#include <memory>
#include <utility>

namespace controlwidgets {

// How a cell of a list's edit column opens for typing.
constexpr QAbstractItemView::EditTriggers kCellEditTriggers = QAbstractItemView::DoubleClicked
    | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

// What making a widget takes.
struct Making
{
    ControlKind kind;
    QWidget* parent;
    const ControlState& declared;
    const QString& caption;
    const ControlWidgetStyle& style;
    const ControlEvents& events;
};

// One kind's widget: made, shown and collected.
struct KindWidgets
{
    QWidget* (*make)(const Making&);
    void (*show)(QWidget*, const ControlState&, const ControlWidgetStyle&, ControlKind);
    void (*collect)(QWidget*, ControlState&);
};

// signal of w connected to call.
template <class W, class Signal>
void report(W* w, Signal signal, const ControlEvents& events, const std::function<void()>& call)
{
    if (call)
        QObject::connect(w, signal, events.context ? events.context : w, call);
}

// A change reported when the user leaves the field (or presses Enter), where
// the style says so.
template <class W> void reportFinished(W* w, const Making& m)
{
    if (m.style.editsReportFinished)
        report(w, &W::editingFinished, m.events, m.events.changed);
}

// --- Edit

QWidget* makeEdit(const Making& m)
{
    auto* e = new QLineEdit(m.parent);
    reportFinished(e, m);
    return e;
}

void showEdit(QWidget* w, const ControlState& st, const ControlWidgetStyle& style, ControlKind)
{
    auto& e = widgetAs<QLineEdit>(w);
    const QString text = qtext(st.text);
    if (!style.keepSameText || e.text() != text)
        e.setText(text);
    e.setPlaceholderText(qtext(st.hint));
    e.setReadOnly(st.readOnly);
    const auto echo = st.masked ? QLineEdit::Password : QLineEdit::Normal;
    if (e.echoMode() != echo) {
        e.setEchoMode(echo);
        // The mask character is the same '*' whatever the style draws.
        e.setStyleSheet(st.masked ? QStringLiteral("QLineEdit { lineedit-password-character: 42; }") : QString());
    }
    // Set only when it differs: setting it moves the caret.
    const int most = st.maxLength > 0 ? st.maxLength : 32767;
    if (e.maxLength() != most)
        e.setMaxLength(most);
}

void collectText(QWidget* w, ControlState& st)
{
    st.text = stdtext(widgetAs<QLineEdit>(w).text());
}

// --- WholeNumber, Number, Percentage

QWidget* makeNumber(const Making& m)
{
    auto* e = new TNumEdit(m.parent);
    if (m.style.limitsWhenShown) {
        e->setDataType(m.kind == ControlKind::WholeNumber ? dtLongint : dtDouble);
    } else {
        const ControlState& st = m.declared;
        e->setDataType(st.decimals > 0 ? dtDouble : dtLongint);
        e->setDecimals(st.decimals);
        e->setMin(st.low);
        e->setMax(st.high);
    }
    reportFinished(e, m);
    return e;
}

void showNumber(QWidget* w, const ControlState& st, const ControlWidgetStyle& style, ControlKind kind)
{
    // A percentage's limits follow the setting showTruePerc, which may change
    // while a dialog's window is kept: it takes them from every state shown.
    if (style.limitsWhenShown || kind == ControlKind::Percentage) {
        auto& e = widgetAs<TNumEdit>(w);
        if (st.low != st.high) {
            e.setMin(st.low);
            e.setMax(st.high);
        }
        e.setValidate(st.low != st.high);
        if (kind != ControlKind::WholeNumber)
            e.setDecimals(st.decimals);
    }
    showEdit(w, st, style, kind);
}

// --- CheckBox

QWidget* makeCheck(const Making& m)
{
    if (m.declared.radio) {
        auto* r = new QRadioButton(m.caption, m.parent);
        // The form decides which one is checked, across boxes too.
        r->setAutoExclusive(false);
        report(r, &QRadioButton::clicked, m.events, m.events.changed);
        return r;
    }
    auto* c = new QCheckBox(m.caption, m.parent);
    report(c, &QCheckBox::clicked, m.events, m.events.changed);
    return c;
}

void showCheck(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& c = widgetAs<QAbstractButton>(w);
    c.setChecked(st.checked);
    if (!st.text.empty())
        c.setText(qtext(st.text));
}

void collectCheck(QWidget* w, ControlState& st)
{
    st.checked = widgetAs<QAbstractButton>(w).isChecked();
}

// --- Choice

QWidget* makeChoice(const Making& m)
{
    auto* c = new QComboBox(m.parent);
    // Items come after the window stands (every show fills them again): the
    // box follows them, or the longest would be cut.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (m.style.choiceReportsPick)
        report(c, &QComboBox::activated, m.events, m.events.changed);
    else
        report(c, &QComboBox::currentIndexChanged, m.events, m.events.changed);
    return c;
}

void showChoice(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& c = widgetAs<QComboBox>(w);
    QStringList items;
    for (const std::string& s : st.items)
        items << qtext(s);
    QStringList shown;
    for (int i = 0; i < c.count(); ++i)
        shown << c.itemText(i);
    if (shown != items) {
        c.clear();
        c.addItems(items);
    }
    c.setCurrentIndex(st.index >= 0 && st.index < c.count() ? st.index : -1);
}

void collectChoice(QWidget* w, ControlState& st)
{
    st.index = widgetAs<QComboBox>(w).currentIndex();
}

// --- Date

// A date of 0 is no date: the edit shows its lowest date as a blank and
// gives it back as 0, and its calendar opens on today's month rather than on
// that date's.
class DateEdit : public QDateEdit
{
public:
    explicit DateEdit(QWidget* parent)
        : QDateEdit(parent)
    {
        setCalendarPopup(true);
        setSpecialValueText(QStringLiteral(" "));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QDateEdit::mousePressEvent(event);
        pageOfToday();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QDateEdit::keyPressEvent(event);
        pageOfToday();
    }

private:
    // The calendar is made as it first opens: asked for before, it would
    // be made for nothing.
    void pageOfToday()
    {
        auto* calendar = findChild<QCalendarWidget*>();
        if (calendar && calendar->isVisible() && date() == minimumDate()) {
            const QDate today = QDate::currentDate();
            calendar->setCurrentPage(today.year(), today.month());
        }
    }
};

QWidget* makeDate(const Making& m)
{
    auto* d = new DateEdit(m.parent);
    reportFinished(d, m);
    return d;
}

void showDate(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& d = widgetAs<QDateEdit>(w);
    d.setDate(st.date > 0 ? toQDate(st.date) : d.minimumDate());
}

void collectDate(QWidget* w, ControlState& st)
{
    const auto& d = widgetAs<QDateEdit>(w);
    st.date = d.date() == d.minimumDate() ? 0 : fromQDate(d.date());
}

// --- RichEdit

QWidget* makeRichEdit(const Making& m)
{
    auto* t = new QTextEdit(m.parent);
    prepareRichEdit(*t);
    return t;
}

void showRichEdit(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& t = widgetAs<QTextEdit>(w);
    setRichLines(t, st.items);
    setRichStyles(t, st.items, st.styles);
    t.setReadOnly(st.readOnly);
}

void collectRichEdit(QWidget* w, ControlState& st)
{
    st.items = richLines(widgetAs<QTextEdit>(w));
}

// --- List

// The cell editors of a list, each shown to cellEditorMade as it is made.
class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(QObject* parent, std::function<void(QWidget*)> made)
        : QStyledItemDelegate(parent)
        , made(std::move(made))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor && made)
            made(editor);
        return editor;
    }

private:
    std::function<void(QWidget*)> made;
};

// The row of a typed cell is taken when its text goes back to the model
// (the current cell then); it is reported when the editor closes, after
// the view let go of it: by then Tab may have moved the current cell on.
void reportCellEdits(TListViewEx* l, const Making& m)
{
    auto* delegate = new CellDelegate(l, m.events.cellEditorMade);
    l->setItemDelegate(delegate);
    if (!m.events.cellEdited)
        return;
    auto committed = std::make_shared<int>(-1);
    QObject* context = m.events.context ? m.events.context : l;
    QObject::connect(delegate, &QAbstractItemDelegate::commitData, context,
        [l, committed](QWidget*) { *committed = l->currentIndex().row(); });
    QObject::connect(delegate, &QAbstractItemDelegate::closeEditor, context,
        [committed, call = m.events.cellEdited](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            const int row = std::exchange(*committed, -1);
            if (row >= 0)
                call(row, hint == QAbstractItemDelegate::SubmitModelCache);
        });
}

QWidget* makeList(const Making& m)
{
    auto* l = new TListViewEx(m.parent);
    l->setModel(new QStandardItemModel(l));
    l->setSelectionMode(
        m.declared.multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m.style.listsShowContents)
        l->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    report(l->selectionModel(), &QItemSelectionModel::currentRowChanged, m.events, m.events.changed);
    // A Ctrl+click changes the selection but not always the current row.
    if (m.declared.multiSelect)
        report(l->selectionModel(), &QItemSelectionModel::selectionChanged, m.events, m.events.changed);
    report(l, &QAbstractItemView::doubleClicked, m.events, m.events.doubleClicked);
    if (m.declared.checkable)
        report(
            static_cast<QStandardItemModel*>(l->model()), &QStandardItemModel::itemChanged, m.events, m.events.changed);
    reportCellEdits(l, m);
    return l;
}

// The ticks of a check list as st flags them (a tick the user just made
// stays as it is: the model is not refilled under it).
void showChecks(QStandardItemModel& m, const ControlState& st)
{
    for (int r = 0; r < m.rowCount(); ++r) {
        const bool on = size_t(r) < st.checks.size() && st.checks[size_t(r)];
        QStandardItem* item = m.item(r);
        item->setCheckable(true);
        if ((item->checkState() == Qt::Checked) != on)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// Whether the model shows st's items or rows already.
bool showsContents(const QStandardItemModel& m, const ControlState& st)
{
    const auto cell = [&m](size_t r, size_t c) { return stdtext(m.index(int(r), int(c)).data().toString()); };
    if (st.columns.empty()) {
        if (m.columnCount() != 1 || m.rowCount() != int(st.items.size()))
            return false;
        for (size_t r = 0; r < st.items.size(); ++r)
            if (cell(r, 0) != st.items[r])
                return false;
        return true;
    }
    if (m.columnCount() != int(st.columns.size()) || m.rowCount() != int(st.rows.size()))
        return false;
    // A header given anew (a language's) is shown by a refill too.
    for (size_t c = 0; c < st.columns.size(); ++c)
        if (stdtext(m.headerData(int(c), Qt::Horizontal).toString()) != st.columns[c])
            return false;
    for (size_t r = 0; r < st.rows.size(); ++r)
        for (size_t c = 0; c < st.rows[r].size() && c < st.columns.size(); ++c)
            if (cell(r, c) != st.rows[r][c])
                return false;
    return true;
}

// The rows st flags selected, the others not, and st's current row, without
// scrolling: the user's view of a long list stays where he left it.
void showSelectedRows(TListViewEx& l, const ControlState& st)
{
    QItemSelectionModel& sm = *l.selectionModel();
    const QAbstractItemModel& m = *l.model();
    if (st.index >= 0 && st.index < m.rowCount() && l.currentIndex().row() != st.index)
        sm.setCurrentIndex(m.index(st.index, 0), QItemSelectionModel::NoUpdate);
    QItemSelection rows;
    bool differs = false;
    for (int r = 0; r < m.rowCount(); ++r) {
        const bool on = size_t(r) < st.selected.size() && st.selected[size_t(r)];
        differs = differs || on != sm.isRowSelected(r, QModelIndex());
        if (on)
            rows.select(m.index(r, 0), m.index(r, m.columnCount() - 1));
    }
    if (differs)
        sm.select(rows, QItemSelectionModel::ClearAndSelect);
}

void showList(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& l = widgetAs<TListViewEx>(w);
    auto& m = *static_cast<QStandardItemModel*>(l.model());
    // A list of several selected rows is filled again only when its contents
    // differ: a refill in the middle of a click would lose the anchor of a
    // Shift+click and the start of a drag.
    if (st.multiSelect && showsContents(m, st)) {
        showSelectedRows(l, st);
        return;
    }
    if (st.checkable && showsContents(m, st)) {
        showChecks(m, st);
        return;
    }
    const int top = l.verticalScrollBar()->value();
    m.clear();
    const bool items = st.columns.empty(); // a list of items: one column, no header
    QStringList headers;
    for (const std::string& c : st.columns)
        headers << qtext(c);
    m.setHorizontalHeaderLabels(headers);
    if (items) {
        for (const std::string& item : st.items)
            m.appendRow(new QStandardItem(qtext(item)));
    } else {
        for (const auto& row : st.rows) {
            QList<QStandardItem*> cells;
            for (const std::string& cell : row) {
                auto* item = new QStandardItem(qtext(cell));
                item->setEditable(int(cells.size()) == st.editColumn);
                cells << item;
            }
            m.appendRow(cells);
        }
    }
    const bool typed = !items && st.editColumn >= 0 && st.editColumn < m.columnCount();
    l.setEditTriggers(typed ? kCellEditTriggers : QAbstractItemView::NoEditTriggers);
    l.setHeaderHidden(items);
    l.header()->setStretchLastSection(items);
    // Refilled, the columns lost their widths: each takes its contents'.
    for (int c = 0; !items && c < m.columnCount(); ++c)
        l.resizeColumnToContents(c);
    l.updateGeometry();
    l.setGridLines(!items && theSettings->gridLines);
    l.verticalScrollBar()->setValue(top);
    if (st.checkable && items)
        showChecks(m, st);
    if (st.multiSelect) {
        showSelectedRows(l, st);
        return;
    }
    if (st.index >= 0 && st.index < m.rowCount()) {
        // Where cells are typed in, the current cell is the row's in the
        // edit column, which a key opens.
        const QModelIndex at = m.index(st.index, typed ? st.editColumn : 0);
        l.selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        l.scrollTo(at);
        if (typed && st.editing)
            l.edit(at);
    }
}

void collectList(QWidget* w, ControlState& st)
{
    const auto& l = widgetAs<TListViewEx>(w);
    const QModelIndex at = l.currentIndex();
    st.index = at.isValid() ? at.row() : -1;
    st.editing = l.editing();
    const QAbstractItemModel& m = *l.model();
    if (st.multiSelect) {
        st.selected.assign(size_t(m.rowCount()), false);
        for (int r = 0; r < m.rowCount(); ++r)
            st.selected[size_t(r)] = l.selectionModel()->isRowSelected(r, QModelIndex());
    }
    if (st.checkable) {
        st.checks.assign(size_t(m.rowCount()), false);
        for (int r = 0; r < m.rowCount(); ++r)
            st.checks[size_t(r)] = m.index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    if (st.editColumn < 0 || st.columns.empty() || st.editColumn >= m.columnCount())
        return;
    for (size_t r = 0; r < st.rows.size() && int(r) < m.rowCount(); ++r)
        if (size_t(st.editColumn) < st.rows[r].size())
            st.rows[r][size_t(st.editColumn)] = stdtext(m.index(int(r), st.editColumn).data().toString());
}

// --- Button

QWidget* makeButton(const Making& m)
{
    auto* b = new QPushButton(m.caption, m.parent);
    b->setAutoDefault(false);
    report(b, &QPushButton::clicked, m.events, m.events.changed);
    return b;
}

void showButton(QWidget* w, const ControlState& st, const ControlWidgetStyle& style, ControlKind)
{
    if ((style.captionsFollowText || st.captionFollowsText) && !st.text.empty())
        widgetAs<QPushButton>(w).setText(qtext(st.text));
}

void collectNothing(QWidget*, ControlState&)
{
}

// --- Label

QWidget* makeLabel(const Making& m)
{
    return new QLabel(m.caption, m.parent);
}

void showLabel(QWidget* w, const ControlState& st, const ControlWidgetStyle& style, ControlKind)
{
    auto& l = widgetAs<QLabel>(w);
    if (!style.captionsFollowText || !st.text.empty())
        l.setText(qtext(st.text));
    l.setToolTip(st.hintShown ? qtext(st.hint) : QString());
}

// --- ShortcutKey

// The code a shortcut edit was shown with, as its text; dropped when the
// user records a key or clears the edit.
constexpr const char* kShownCode = "ovrandoShownCode";

// A key sequence edit that takes one key with its modifiers: a key pressed
// after one was taken starts the shortcut anew.
class ShortcutEdit : public QKeySequenceEdit
{
public:
    using QKeySequenceEdit::QKeySequenceEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const int k = e->key();
        const bool modifier
            = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr;
        if (!modifier && !keySequence().isEmpty())
            clear();
        const QKeySequence before = keySequence();
        QKeySequenceEdit::keyPressEvent(e);
        // The sequence is the key now; Qt reports the change only when the
        // recording ends, a second later.
        if (keySequence() != before)
            setProperty(kShownCode, QVariant());
    }
};

QWidget* makeShortcutKey(const Making& m)
{
    auto* e = new ShortcutEdit(m.parent);
    e->setClearButtonEnabled(true);
    QObject::connect(e, &QKeySequenceEdit::keySequenceChanged, e, [e] { e->setProperty(kShownCode, QVariant()); });
    reportFinished(static_cast<QKeySequenceEdit*>(e), m);
    return e;
}

void showShortcutKey(QWidget* w, const ControlState& st, const ControlWidgetStyle&, ControlKind)
{
    auto& e = widgetAs<QKeySequenceEdit>(w);
    const std::optional<double> code = DialogControls::parsedNumber(st.text, ControlKind::ShortcutKey);
    const QKeySequence keys = code && std::abs(*code) < 1e18 ? shortcutSequence((long long)*code) : QKeySequence();
    if (e.keySequence() != keys)
        e.setKeySequence(keys);
    // After the sequence: its change drops the mark.
    e.setProperty(kShownCode, qtext(st.text));
}

void collectShortcutKey(QWidget* w, ControlState& st)
{
    auto& e = widgetAs<QKeySequenceEdit>(w);
    const QVariant shown = e.property(kShownCode);
    if (shown.isValid())
        st.text = stdtext(shown.toString());
    else if (const std::optional<int> code = shortcutCodeOf(e.keySequence()))
        st.text = std::to_string(*code);
    // A key no code can name leaves the code as it was.
}

// --- the kinds

const KindWidgets& widgetsOf(ControlKind k)
{
    static const KindWidgets edit { makeEdit, showEdit, collectText };
    static const KindWidgets number { makeNumber, showNumber, collectText };
    static const KindWidgets check { makeCheck, showCheck, collectCheck };
    static const KindWidgets choice { makeChoice, showChoice, collectChoice };
    static const KindWidgets date { makeDate, showDate, collectDate };
    static const KindWidgets richEdit { makeRichEdit, showRichEdit, collectRichEdit };
    static const KindWidgets list { makeList, showList, collectList };
    static const KindWidgets button { makeButton, showButton, collectNothing };
    static const KindWidgets label { makeLabel, showLabel, collectNothing };
    static const KindWidgets shortcutKey { makeShortcutKey, showShortcutKey, collectShortcutKey };
    switch (k) {
    case ControlKind::Edit:
        return edit;
    case ControlKind::WholeNumber:
    case ControlKind::Number:
    case ControlKind::Percentage:
        return number;
    case ControlKind::CheckBox:
        return check;
    case ControlKind::Choice:
        return choice;
    case ControlKind::Date:
        return date;
    case ControlKind::RichEdit:
        return richEdit;
    case ControlKind::List:
        return list;
    case ControlKind::Button:
        return button;
    case ControlKind::Label:
        return label;
    case ControlKind::ShortcutKey:
        return shortcutKey;
    }
    return label;
}

} // namespace controlwidgets

QWidget* makeControlWidget(ControlKind kind, QWidget* parent, const ControlState& declared, const QString& caption,
    const ControlWidgetStyle& style, const ControlEvents& events)
{
    return controlwidgets::widgetsOf(kind).make({ kind, parent, declared, caption, style, events });
}

void showControlWidget(ControlKind kind, QWidget* w, const ControlState& st, const ControlWidgetStyle& style)
{
    controlwidgets::widgetsOf(kind).show(w, st, style, kind);
}

void collectControlWidget(ControlKind kind, QWidget* w, ControlState& st)
{
    controlwidgets::widgetsOf(kind).collect(w, st);
}
