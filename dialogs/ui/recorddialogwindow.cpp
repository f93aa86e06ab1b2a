/*
 * Joins a RecordDialogForm, which holds the state and rules of a dialog, to Qt widgets. The make
 * functions create widgets and bind them to the controls the form declares; checkBinding then
 * finds those left out. User actions pass through act: collectStates copies the widgets into the
 * form, the form takes its step, showStates copies the result back, and a set modalResult closes
 * the window. The flag showing is on while widgets are being filled, so that their signals and
 * events are not taken for the user's.
 */
#include "dialogs/ui/recorddialogwindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/numedit.h"
#include "dialogs/ui/qtext.h"
#include "dialogs/ui/richedit.h"
#include "dialogs/ui/widgetcast.h"
#include "foundation/settings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// A key event as the dialogs' key rules see it.
DialogKey dialogKey(const QKeyEvent& e)
{
    // A key that fits no case keeps the kind a new DialogKey has. Enter with Ctrl counts as a line
    // feed, and a blank has its own kind, so it is tested before the printable characters.
    DialogKey k;
    const QString text = e.text();
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        k.kind = (e.modifiers() & Qt::ControlModifier) ? DialogKey::LineFeed : DialogKey::Enter;
    else if (e.key() == Qt::Key_Escape)
        k.kind = DialogKey::Escape;
    else if (text == " ")
        k.kind = DialogKey::Space;
    else if (!text.isEmpty() && text[0].unicode() >= 32 && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        k.kind = DialogKey::Character;
        // Read as UCS-4, so a character outside the basic plane, two QChars long, arrives as one
        // code point.
        k.ch = text.toUcs4().value(0);
    }
    if (k.kind == DialogKey::Space)
        k.ch = U' ';
    return k;
}

} // namespace

RecordDialogWindow::RecordDialogWindow(std::unique_ptr<RecordDialogForm> f, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_form(std::move(f))
{
    setWindowTitle(caption);
    setModal(true);
}

RecordDialogWindow::~RecordDialogWindow()
{
    // The widgets go after the form: none of their last signals or events may
    // reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

// The result of exec is dropped: callers get the form's retIdx, and whether OK was chosen stands
// in the form's modalResult.
int RecordDialogWindow::runModal()
{
    exec();
    return m_form->retIdx;
}

// Null for a name that has no bound widget, which includes those registered only as parts.
QWidget* RecordDialogWindow::control(const std::string& name) const
{
    auto it = widgets.find(name);
    return it == widgets.end() ? nullptr : it->second;
}

// Ties a widget to a declared control and throws std::logic_error on a mismatch, so a wrong layout
// fails while the window is being built. The kinds must agree, except that one number kind may
// stand for another, since they share the same edit.
void RecordDialogWindow::bind(ControlName name, ControlKind made, QWidget* w)
{
    const std::string key = name.text;
    if (!m_form->controls.has(key))
        throw std::logic_error("the form declares no control " + key);
    const ControlKind declared = m_form->controls.at(key).kind;
    const bool numbers = isNumberKind(declared) && isNumberKind(made);
    if (declared != made && !numbers)
        throw std::logic_error(
            "control " + key + " is made as " + controlKindName(made) + ", declared as " + controlKindName(declared));
    if (widgets.count(key) || parts.count(key))
        throw std::logic_error("control " + key + " is made twice");
    // The object name is the way back from a widget to its control: eventFilter reads it to tell
    // the form which control was left or had a key.
    w->setObjectName(qtext(key));
    widgets[key] = w;
    w->installEventFilter(this);
}

// A part satisfies bindingProblems, but showStates and collectStates pass it by, as they walk only
// the widgets. Only controls declared as labels can be parts.
void RecordDialogWindow::bindPart(ControlName name, QWidget* part)
{
    const std::string key = name.text;
    if (!m_form->controls.has(key) || m_form->controls.at(key).kind != ControlKind::Label)
        throw std::logic_error("the form declares no part " + key);
    parts[key] = part;
}

std::vector<std::string> RecordDialogWindow::bindingProblems() const
{
    std::vector<std::string> problems;
    for (const auto& [name, st] : m_form->controls.all())
        if (!widgets.count(name) && !parts.count(name))
            problems.push_back("no widget for " + name);
    return problems;
}

// Belongs at the end of a window's constructor, when everything has been made. The problems are
// joined into one message, such as "no widget for A; no widget for B".
void RecordDialogWindow::checkBinding() const
{
    std::string text;
    for (const std::string& p : bindingProblems())
        text += (text.empty() ? "" : "; ") + p;
    if (!text.empty())
        throw std::logic_error(text);
}

QLineEdit* RecordDialogWindow::makeEdit(ControlName name)
{
    auto* e = new QLineEdit(this);
    bind(name, ControlKind::Edit, e);
    return e;
}

// The limits and decimals come from the form's declaration: with 2 decimals the edit takes
// doubles, with 0 whole numbers. bind comes first, so an undeclared name throws before its state
// is read.
TNumEdit* RecordDialogWindow::makeNumber(ControlName name)
{
    auto* e = new TNumEdit(this);
    bind(name, name.kind, e);
    if (!isNumberKind(name.kind))
        throw std::logic_error(std::string("control ") + name.text + " is no number");
    const ControlState& st = m_form->controls.at(name);
    e->setDataType(st.decimals > 0 ? dtDouble : dtLongint);
    e->setDecimals(st.decimals);
    e->setMin(st.low);
    e->setMax(st.high);
    return e;
}

QCheckBox* RecordDialogWindow::makeCheck(ControlName name, const QString& caption)
{
    auto* c = new QCheckBox(caption, this);
    bind(name, ControlKind::CheckBox, c);
    connect(c, &QCheckBox::clicked, this, [this, name] {
        if (!showing)
            act([this, name] { m_form->changed(name); });
    });
    return c;
}

// currentIndexChanged is also sent when showState refills or sets the box. Without the test of
// showing, each refill would be reported to the form as a choice of the user.
QComboBox* RecordDialogWindow::makeChoice(ControlName name)
{
    auto* c = new QComboBox(this);
    bind(name, ControlKind::Choice, c);
    connect(c, &QComboBox::currentIndexChanged, this, [this, name] {
        if (!showing)
            act([this, name] { m_form->changed(name); });
    });
    return c;
}

QDateEdit* RecordDialogWindow::makeDate(ControlName name)
{
    auto* d = new QDateEdit(this);
    d->setCalendarPopup(true);
    bind(name, ControlKind::Date, d);
    return d;
}

QTextEdit* RecordDialogWindow::makeRichEdit(ControlName name)
{
    auto* t = new QTextEdit(this);
    prepareRichEdit(*t);
    bind(name, ControlKind::RichEdit, t);
    return t;
}

TListViewEx* RecordDialogWindow::makeList(ControlName name)
{
    auto* l = new TListViewEx(this);
    bind(name, ControlKind::List, l);
    auto* model = new QStandardItemModel(l);
    l->setModel(model);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    models[name] = model;
    // The selection model exists only once setModel has been called, so this connection has to
    // follow it. Refilling the list moves the current row as well, hence the test of showing.
    connect(l->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, name] {
        if (!showing)
            act([this, name] { m_form->changed(name); });
    });
    connect(l, &QAbstractItemView::doubleClicked, this, [this, name] {
        if (!showing)
            act([this, name] { m_form->listDoubleClicked(name); });
    });
    return l;
}

QPushButton* RecordDialogWindow::makeButton(ControlName name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    // Buttons in a QDialog are auto-default otherwise, and Enter would press one; here eventFilter
    // leaves Enter to the form's key rules.
    b->setAutoDefault(false);
    bind(name, ControlKind::Button, b);
    connect(b, &QPushButton::clicked, this, [this, name] { act([this, name] { m_form->clicked(name); }); });
    return b;
}

// For the standard buttons: the control's name comes from buttonName, and the click goes to
// handleButton instead of clicked.
QPushButton* RecordDialogWindow::makeButton(DialogButton which, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    bind({ buttonName(which), ControlKind::Button }, ControlKind::Button, b);
    connect(b, &QPushButton::clicked, this, [this, which] { act([this, which] { m_form->handleButton(which); }); });
    return b;
}

// Chooses by the kind carried in the name; bind then compares it with the kind the form declares.
// The captions of check boxes, buttons and labels come from the declaration.
QWidget* RecordDialogWindow::makeControl(ControlName name)
{
    switch (name.kind) {
    case ControlKind::Edit:
        return makeEdit(name);
    case ControlKind::WholeNumber:
    case ControlKind::Number:
    case ControlKind::Percentage:
        return makeNumber(name);
    case ControlKind::CheckBox:
        return makeCheck(name, labelText(name));
    case ControlKind::Choice:
        return makeChoice(name);
    case ControlKind::Date:
        return makeDate(name);
    case ControlKind::RichEdit:
        return makeRichEdit(name);
    case ControlKind::List:
        return makeList(name);
    case ControlKind::Button:
        return makeButton(name, qtext(m_form->controls.at(name).label));
    case ControlKind::Label:
        return makeLabel(name, qtext(m_form->controls.at(name).label));
    }
    return nullptr;
}

QWidget* RecordDialogWindow::makePage(const std::vector<ControlName>& names)
{
    auto* page = new QWidget;
    // A single control without a label, such as a memo, gets the whole page instead of a form row.
    if (names.size() == 1 && m_form->controls.at(names.front()).label.empty()) {
        auto* alone = new QVBoxLayout(page);
        alone->addWidget(makeControl(names.front()));
        return page;
    }
    auto* form = new QFormLayout(page);
    for (ControlName name : names) {
        // The control is made before its label, because makeLabel looks it up to become the
        // label's buddy. A check box carries its own caption and gets no label beside it.
        QWidget* w = makeControl(name);
        if (name.kind == ControlKind::CheckBox || m_form->controls.at(name).label.empty())
            form->addRow(w);
        else
            form->addRow(makeLabel(name), w);
    }
    return page;
}

QWidget* RecordDialogWindow::makeListPage(ControlName list, const std::vector<ListToolButton>& bar)
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* tools = new QHBoxLayout;
    for (const ListToolButton& b : bar) {
        QPushButton* button = makeButton(b.name, tr(b.caption));
        // An empty hint means no tool tip; the pointer itself must not be null, as it is read
        // here.
        if (*b.hint)
            button->setToolTip(tr(b.hint));
        tools->addWidget(button);
    }
    tools->addStretch(1);
    box->addLayout(tools);
    box->addWidget(makeList(list), 1);
    return page;
}

// The first call makes the tab widget, later ones add to it. The order of the calls is the order
// of the tabs.
void RecordDialogWindow::addTabPage(QWidget* page, const std::string& name, const std::string& caption)
{
    if (!m_tabs) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName("Tabs");
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
            // Ignores the switches showTabs makes itself, and the index -1 that Qt sends when no
            // page is left.
            if (showing || i < 0)
                return;
            const std::string tab = stdtext(m_tabs->widget(i)->objectName());
            act([this, tab] { m_form->tabShown(tab); });
        });
    }
    // The page's object name is its identity for the form: "General" becomes "GeneralTab". It is
    // set before addTab because the handler above reads it from the page.
    const std::string tab = name + "Tab";
    page->setObjectName(qtext(tab));
    // Only a page the form declares as a label can be hidden by it; the others stay visible.
    if (m_form->controls.has(tab) && m_form->controls.at(tab).kind == ControlKind::Label)
        parts[tab] = page;
    m_tabs->addTab(page, tr(caption.c_str()));
}

// Must run with showing set, as in showStates, or setCurrentIndex would report a tab change to the
// form.
void RecordDialogWindow::showTabs()
{
    if (!m_tabs)
        return;
    int front = m_tabs->currentIndex();
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* page = m_tabs->widget(i);
        const std::string tab = stdtext(page->objectName());
        if (parts.count(tab))
            m_tabs->setTabVisible(i, m_form->controls.at(tab).visible);
        if (tab == m_form->currentTab)
            front = i;
    }
    // Falls back to the first visible tab when the wanted one is hidden. If tab 2 is wanted but
    // hidden and tab 0 is visible, front becomes 0; with no visible tab it ends at count() and
    // nothing is switched.
    if (front < 0 || !m_tabs->isTabVisible(front))
        for (front = 0; front < m_tabs->count() && !m_tabs->isTabVisible(front); ++front) { }
    if (front < m_tabs->count()) {
        m_tabs->setCurrentIndex(front);
        // Written back so that the form knows the tab really in front after a fallback.
        m_form->currentTab = stdtext(m_tabs->widget(front)->objectName());
    }
}

// A plain label that follows its control: showStates gives it the control's enabled and visible
// state. The buddy, which takes the focus on the label's mnemonic, is set only if the control has
// already been made.
QLabel* RecordDialogWindow::makeLabel(const QString& text, ControlName forControl)
{
    auto* l = new QLabel(text, this);
    labels.emplace_back(l, forControl);
    if (QWidget* w = control(forControl))
        l->setBuddy(w);
    return l;
}

QLabel* RecordDialogWindow::makeLabel(ControlName forControl)
{
    return makeLabel(labelText(forControl), forControl);
}

QString RecordDialogWindow::labelText(ControlName name) const
{
    return tr(m_form->controls.at(name).label.c_str());
}

// A label that is itself a control. Its text here lasts only until showStates, which replaces it
// with the text of the state; callers may therefore pass an empty one.
QLabel* RecordDialogWindow::makeLabel(ControlName name, const QString& text)
{
    auto* l = new QLabel(text, this);
    bind(name, ControlKind::Label, l);
    return l;
}

QBoxLayout* RecordDialogWindow::recordButtons()
{
    auto* row = new QHBoxLayout;
    row->addWidget(makeButton(DialogButton::Ok, tr("&OK")));
    row->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));
    row->addWidget(makeButton(DialogButton::Previous, tr("&Previous")));
    row->addWidget(makeButton(DialogButton::Next, tr("&Next")));
    row->addWidget(makeButton(DialogButton::Add, tr("&Add")));
    row->addWidget(makeButton(DialogButton::Remove, tr("&Remove")));
    return row;
}

QBoxLayout* RecordDialogWindow::okCancelButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(makeButton(DialogButton::Ok, tr("&OK")));
    row->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));
    return row;
}

// Every step of the form belongs in here. Without collecting first, the form would work on old
// values, and showStates would then overwrite what the user has just typed.
void RecordDialogWindow::act(const std::function<void()>& step)
{
    collectStates();
    step();
    showStates();
    // The form ends the dialog by setting modalResult. The window must be visible, so a step taken
    // before it is shown or after it has closed does not close it again.
    if (m_form->modalResult != ModalResult::None && isVisible())
        done(m_form->modalResult == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void RecordDialogWindow::showState(const std::string& name, QWidget* w, const ControlState& st)
{
    switch (st.kind) {
    case ControlKind::Edit:
    case ControlKind::WholeNumber:
    case ControlKind::Number:
    case ControlKind::Percentage: {
        // Set only when different, because setText moves the cursor to the end and clears the undo
        // history, and this runs after every step.
        auto* e = &widgetAs<QLineEdit>(w);
        if (e->text() != qtext(st.text))
            e->setText(qtext(st.text));
        e->setPlaceholderText(qtext(st.hint));
        e->setReadOnly(st.readOnly);
        break;
    }
    case ControlKind::CheckBox: {
        auto* c = &widgetAs<QCheckBox>(w);
        c->setChecked(st.checked);
        // An empty text keeps the caption the check box was made with.
        if (!st.text.empty())
            c->setText(qtext(st.text));
        break;
    }
    case ControlKind::Choice: {
        auto* c = &widgetAs<QComboBox>(w);
        QStringList items;
        for (const std::string& s : st.items)
            items << qtext(s);
        QStringList shown;
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
        // The items are replaced only when they differ, which spares an unchanged box from being
        // emptied at each step.
        if (shown != items) {
            c->clear();
            c->addItems(items);
        }
        // An index past the end shows no choice: with 3 items, index 3 becomes -1.
        c->setCurrentIndex(st.index < int(st.items.size()) ? st.index : -1);
        break;
    }
    case ControlKind::Date:
        widgetAs<QDateEdit>(w).setDate(toQDate(st.date));
        break;
    case ControlKind::RichEdit: {
        auto* t = &widgetAs<QTextEdit>(w);
        setRichLines(*t, st.items);
        t->setReadOnly(st.readOnly);
        break;
    }
    case ControlKind::List: {
        auto* l = &widgetAs<TListViewEx>(w);
        QStandardItemModel* m = models.at(name);
        // Remembered before clear(), since an emptied list has nothing to scroll, and put back
        // once the rows are there.
        const int top = l->verticalScrollBar()->value();
        m->clear();
        QStringList headers;
        for (const std::string& c : st.columns)
            headers << qtext(c);
        m->setHorizontalHeaderLabels(headers);
        for (const auto& row : st.rows) {
            QList<QStandardItem*> items;
            for (const std::string& cell : row)
                items << new QStandardItem(qtext(cell));
            m->appendRow(items);
        }
        l->setGridLines(theSettings->gridLines);
        l->verticalScrollBar()->setValue(top);
        // An index out of range, such as -1, leaves the list without a current row. Otherwise
        // scrollTo comes after the restored position, so the list moves only as far as the row
        // needs.
        if (st.index >= 0 && st.index < m->rowCount()) {
            const QModelIndex at = m->index(st.index, 0);
            l->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            l->scrollTo(at);
        }
        break;
    }
    case ControlKind::Label: {
        auto* l = &widgetAs<QLabel>(w);
        l->setText(qtext(st.text));
        l->setToolTip(st.hintShown ? qtext(st.hint) : QString());
        break;
    }
    case ControlKind::Button:
        break;
    }
    w->setEnabled(st.enabled);
    // Without a tab stop the widget can still take the focus by a click.
    w->setFocusPolicy(st.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (w->isVisibleTo(this) != st.visible)
        w->setVisible(st.visible);
}

void RecordDialogWindow::showStates()
{
    showing = true;
    showTabs();
    for (const auto& [name, w] : widgets)
        if (m_form->controls.has(name))
            showState(name, w, m_form->controls.at(name));
    // These labels are not in widgets, so they take their state from the control they belong to.
    for (const auto& [label, forControl] : labels) {
        if (!m_form->controls.has(forControl))
            continue;
        const ControlState& st = m_form->controls.at(forControl);
        label->setEnabled(st.enabled);
        label->setVisible(st.visible);
    }
    showing = false;
    // Comes after showing is cleared, so the control losing the focus is still reported through
    // left, and after the states, since a control may only now have become enabled.
    applyFocus();
}

// The reverse of showState, for what a user can change: text, check mark, choice, date, lines and
// current row. Rows, captions and enabling stay the form's own.
void RecordDialogWindow::collectStates()
{
    for (const auto& [name, w] : widgets) {
        if (!m_form->controls.has(name))
            continue;
        ControlState& st = m_form->controls[name];
        switch (st.kind) {
        case ControlKind::Edit:
        case ControlKind::WholeNumber:
        case ControlKind::Number:
        case ControlKind::Percentage:
            st.text = stdtext(widgetAs<QLineEdit>(w).text());
            break;
        case ControlKind::CheckBox:
            st.checked = widgetAs<QCheckBox>(w).isChecked();
            break;
        case ControlKind::Choice:
            st.index = widgetAs<QComboBox>(w).currentIndex();
            break;
        case ControlKind::Date:
            st.date = fromQDate(widgetAs<QDateEdit>(w).date());
            break;
        case ControlKind::RichEdit:
            st.items = richLines(widgetAs<QTextEdit>(w));
            break;
        case ControlKind::List: {
            const QModelIndex at = widgetAs<TListViewEx>(w).currentIndex();
            // -1 stands for no current row, the same value showState accepts.
            st.index = at.isValid() ? at.row() : -1;
            break;
        }
        case ControlKind::Button:
        case ControlKind::Label:
            break;
        }
    }
}

void RecordDialogWindow::applyFocus()
{
    if (m_form->focusName.empty())
        return;
    QWidget* w = control(m_form->focusName);
    // Cleared before setFocus: moving the focus makes eventFilter call act, which comes back to
    // this function and would otherwise find the same request again.
    m_form->focusName.clear();
    if (w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

// Sorts the focused widget for the form's key rules. Line edits, buttons and check boxes all fall
// under Other.
FocusKind RecordDialogWindow::focusKind(QWidget* w) const
{
    if (qobject_cast<QComboBox*>(w))
        return FocusKind::DropDown;
    if (qobject_cast<QTextEdit*>(w))
        return FocusKind::RichEdit;
    if (qobject_cast<QAbstractItemView*>(w))
        return FocusKind::List;
    return FocusKind::Other;
}

void RecordDialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The form was filled by its init: its states, not the widgets' leftovers
    // of the last show, are what the dialog shows.
    m_form->onShow();
    // Not through act, whose collectStates would write the widgets' old contents over the states
    // just prepared.
    showStates();
}

// QDialog comes here on Escape and when the window is closed by its title bar, so both count as
// Cancel. act usually hides the window; if the form set no result, the dialog is closed here all
// the same.
void RecordDialogWindow::reject()
{
    act([this] { m_form->handleButton(DialogButton::Cancel); });
    if (isVisible())
        QDialog::reject();
}

bool RecordDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Disabling or hiding the focused widget in showState takes its focus away; that must not
    // start another step in the middle of showing.
    if (!w || showing)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a pop-up or changing to another window does not count as leaving the control,
        // nor does losing the focus as the dialog closes.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible()) {
            const std::string name = stdtext(w->objectName());
            if (widgets.count(name))
                act([this, name] { m_form->left(name); });
        }
        // The widget still has to handle its own loss of focus.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const DialogKey key = dialogKey(*static_cast<QKeyEvent*>(event));
    const FocusKind kind = focusKind(w);
    // The key rules may look at the states, so they must hold what was typed up to this key.
    collectStates();
    const KeyAction a = m_form->formKey(key, kind);
    switch (a) {
    case KeyAction::Ok:
    case KeyAction::Cancel:
        // formKey has already done the work; the empty step only shows the states and closes the
        // window if a result is set.
        act([] {});
        return true;
    case KeyAction::ToggleDropDown: {
        // Relies on formKey answering ToggleDropDown only for FocusKind::DropDown, as TypeBlank
        // does on FocusKind::RichEdit.
        auto* c = static_cast<QComboBox*>(w);
        if (c->view() && c->view()->isVisible())
            c->hidePopup();
        else
            c->showPopup();
        return true;
    }
    case KeyAction::TypeBlank:
        static_cast<QTextEdit*>(w)->insertPlainText(" ");
        return true;
    case KeyAction::Drop:
        return true;
    case KeyAction::Pass:
        break;
    }
    // A key the rules let pass is offered to the form's list handling first. When listKey does not
    // use it, false is returned and the list handles the key itself, for example to move the
    // current row.
    if (kind == FocusKind::List) {
        const std::string name = stdtext(w->objectName());
        bool used = false;
        act([&] { used = m_form->listKey(name, key); });
        return used;
    }
    return false;
}
