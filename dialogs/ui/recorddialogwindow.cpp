#include "dialogs/ui/recorddialogwindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/numedit.h"
#include "dialogs/ui/richedit.h"
#include "foundation/settings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextEdit>

namespace {

QString qstr(const std::string& s)
{
    return QString::fromStdString(s);
}

// A key event as the dialogs' key rules see it.
DialogKey dialogKey(const QKeyEvent& e)
{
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
        k.ch = text.toUcs4().value(0);
    }
    if (k.kind == DialogKey::Space)
        k.ch = U' ';
    return k;
}

} // namespace

RecordDialogWindow::RecordDialogWindow(RecordDialogForm& f, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , form(f)
{
    setWindowTitle(caption);
    setModal(true);
}

RecordDialogWindow::~RecordDialogWindow() = default;

int RecordDialogWindow::runModal()
{
    exec();
    return form.retIdx;
}

QWidget* RecordDialogWindow::control(const std::string& name) const
{
    auto it = widgets.find(name);
    return it == widgets.end() ? nullptr : it->second;
}

void RecordDialogWindow::bind(const std::string& name, QWidget* w)
{
    w->setObjectName(qstr(name));
    widgets[name] = w;
    w->installEventFilter(this);
}

QLineEdit* RecordDialogWindow::makeEdit(const std::string& name)
{
    form.controls.add(name, ControlKind::Edit);
    auto* e = new QLineEdit(this);
    bind(name, e);
    return e;
}

TNumEdit* RecordDialogWindow::makeNumber(const std::string& name, int decimals, double low, double high)
{
    form.controls.add(name, ControlKind::NumEdit);
    auto* e = new TNumEdit(this);
    e->setDataType(decimals > 0 ? dtDouble : dtLongint);
    e->setDecimals(decimals);
    e->setMin(low);
    e->setMax(high);
    bind(name, e);
    return e;
}

QCheckBox* RecordDialogWindow::makeCheck(const std::string& name, const QString& caption)
{
    form.controls.add(name, ControlKind::CheckBox);
    auto* c = new QCheckBox(caption, this);
    bind(name, c);
    connect(c, &QCheckBox::clicked, this, [this, name] {
        if (!showing)
            act([this, name] { form.changed(name); });
    });
    return c;
}

QComboBox* RecordDialogWindow::makeChoice(const std::string& name)
{
    form.controls.add(name, ControlKind::Choice);
    auto* c = new QComboBox(this);
    bind(name, c);
    connect(c, &QComboBox::currentIndexChanged, this, [this, name] {
        if (!showing)
            act([this, name] { form.changed(name); });
    });
    return c;
}

QDateEdit* RecordDialogWindow::makeDate(const std::string& name)
{
    form.controls.add(name, ControlKind::Date);
    auto* d = new QDateEdit(this);
    d->setCalendarPopup(true);
    bind(name, d);
    return d;
}

QTextEdit* RecordDialogWindow::makeRichEdit(const std::string& name)
{
    form.controls.add(name, ControlKind::RichEdit);
    auto* t = new QTextEdit(this);
    prepareRichEdit(*t);
    bind(name, t);
    return t;
}

TListViewEx* RecordDialogWindow::makeList(const std::string& name)
{
    form.controls.add(name, ControlKind::List);
    auto* l = new TListViewEx(this);
    auto* model = new QStandardItemModel(l);
    l->setModel(model);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    models[name] = model;
    bind(name, l);
    connect(l->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, name] {
        if (!showing)
            act([this, name] { form.changed(name); });
    });
    connect(l, &QAbstractItemView::doubleClicked, this, [this, name] {
        if (!showing)
            act([this, name] { form.listDoubleClicked(name); });
    });
    return l;
}

QPushButton* RecordDialogWindow::makeButton(const std::string& name, const QString& caption)
{
    form.controls.add(name, ControlKind::Button);
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    bind(name, b);
    connect(b, &QPushButton::clicked, this, [this, name] { act([this, name] { form.clicked(name); }); });
    return b;
}

QPushButton* RecordDialogWindow::makeButton(DialogButton which, const QString& caption)
{
    const std::string name = buttonName(which);
    form.controls.add(name, ControlKind::Button);
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    bind(name, b);
    connect(b, &QPushButton::clicked, this, [this, which] { act([this, which] { form.handleButton(which); }); });
    return b;
}

QLabel* RecordDialogWindow::makeLabel(const QString& text, const std::string& forControl)
{
    auto* l = new QLabel(text, this);
    labels.emplace_back(l, forControl);
    if (QWidget* w = control(forControl))
        l->setBuddy(w);
    return l;
}

QLabel* RecordDialogWindow::makeLabel(const std::string& name, const QString& text)
{
    form.controls.add(name, ControlKind::Label);
    auto* l = new QLabel(text, this);
    bind(name, l);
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

void RecordDialogWindow::act(const std::function<void()>& step)
{
    collectStates();
    step();
    showStates();
    if (form.modalResult != ModalResult::None && isVisible())
        done(form.modalResult == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void RecordDialogWindow::showState(const std::string& name, QWidget* w, const ControlState& st)
{
    switch (st.kind) {
    case ControlKind::Edit:
    case ControlKind::NumEdit: {
        auto* e = static_cast<QLineEdit*>(w);
        if (e->text() != qstr(st.text))
            e->setText(qstr(st.text));
        e->setPlaceholderText(qstr(st.hint));
        e->setReadOnly(st.readOnly);
        break;
    }
    case ControlKind::CheckBox: {
        auto* c = static_cast<QCheckBox*>(w);
        c->setChecked(st.checked);
        if (!st.text.empty())
            c->setText(qstr(st.text));
        break;
    }
    case ControlKind::Choice: {
        auto* c = static_cast<QComboBox*>(w);
        QStringList items;
        for (const std::string& s : st.items)
            items << qstr(s);
        QStringList shown;
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
        if (shown != items) {
            c->clear();
            c->addItems(items);
        }
        c->setCurrentIndex(st.index < int(st.items.size()) ? st.index : -1);
        break;
    }
    case ControlKind::Date:
        static_cast<QDateEdit*>(w)->setDate(toQDate(st.date));
        break;
    case ControlKind::RichEdit: {
        auto* t = static_cast<QTextEdit*>(w);
        setRichLines(*t, st.items);
        t->setReadOnly(st.readOnly);
        break;
    }
    case ControlKind::List: {
        auto* l = static_cast<TListViewEx*>(w);
        QStandardItemModel* m = models.at(name);
        const int top = l->verticalScrollBar()->value();
        m->clear();
        QStringList headers;
        for (const std::string& c : st.columns)
            headers << qstr(c);
        m->setHorizontalHeaderLabels(headers);
        for (const auto& row : st.rows) {
            QList<QStandardItem*> items;
            for (const std::string& cell : row)
                items << new QStandardItem(qstr(cell));
            m->appendRow(items);
        }
        l->setGridLines(theSettings->gridLines);
        l->verticalScrollBar()->setValue(top);
        if (st.index >= 0 && st.index < m->rowCount()) {
            const QModelIndex at = m->index(st.index, 0);
            l->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            l->scrollTo(at);
        }
        break;
    }
    case ControlKind::Label: {
        auto* l = static_cast<QLabel*>(w);
        l->setText(qstr(st.text));
        l->setToolTip(st.hintShown ? qstr(st.hint) : QString());
        break;
    }
    case ControlKind::Button:
        break;
    }
    w->setEnabled(st.enabled);
    w->setFocusPolicy(st.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (w->isVisibleTo(this) != st.visible)
        w->setVisible(st.visible);
}

void RecordDialogWindow::showStates()
{
    showing = true;
    for (const auto& [name, w] : widgets)
        if (form.controls.has(name))
            showState(name, w, form.controls.at(name));
    for (const auto& [label, forControl] : labels) {
        if (!form.controls.has(forControl))
            continue;
        const ControlState& st = form.controls.at(forControl);
        label->setEnabled(st.enabled);
        label->setVisible(st.visible);
    }
    showing = false;
    applyFocus();
}

void RecordDialogWindow::collectStates()
{
    for (const auto& [name, w] : widgets) {
        if (!form.controls.has(name))
            continue;
        ControlState& st = form.controls[name];
        switch (st.kind) {
        case ControlKind::Edit:
        case ControlKind::NumEdit:
            st.text = static_cast<QLineEdit*>(w)->text().toStdString();
            break;
        case ControlKind::CheckBox:
            st.checked = static_cast<QCheckBox*>(w)->isChecked();
            break;
        case ControlKind::Choice:
            st.index = static_cast<QComboBox*>(w)->currentIndex();
            break;
        case ControlKind::Date:
            st.date = fromQDate(static_cast<QDateEdit*>(w)->date());
            break;
        case ControlKind::RichEdit:
            st.items = richLines(*static_cast<QTextEdit*>(w));
            break;
        case ControlKind::List: {
            const QModelIndex at = static_cast<TListViewEx*>(w)->currentIndex();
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
    if (form.focusName.empty())
        return;
    QWidget* w = control(form.focusName);
    form.focusName.clear();
    if (w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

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
    form.onShow();
    showStates();
}

void RecordDialogWindow::reject()
{
    act([this] { form.handleButton(DialogButton::Cancel); });
    if (isVisible())
        QDialog::reject();
}

bool RecordDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || showing)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible()) {
            const std::string name = w->objectName().toStdString();
            if (widgets.count(name))
                act([this, name] { form.left(name); });
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const DialogKey key = dialogKey(*static_cast<QKeyEvent*>(event));
    const FocusKind kind = focusKind(w);
    collectStates();
    const KeyAction a = form.formKey(key, kind);
    switch (a) {
    case KeyAction::Ok:
    case KeyAction::Cancel:
        act([] {});
        return true;
    case KeyAction::ToggleDropDown: {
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
    if (kind == FocusKind::List) {
        const std::string name = w->objectName().toStdString();
        bool used = false;
        act([&] { used = form.listKey(name, key); });
        return used;
    }
    return false;
}
