/*
 * Runs a record dialog by keeping Qt widgets in step with the control states of a
 * RecordDialogForm, which holds the rules. The make methods create widgets and bind them by name
 * to the controls the form declares; checkBinding then throws if a declared control got none. User
 * input goes through act, which reads the widgets into the states, lets the form take its step and
 * has settle show the states and close the dialog once the form has a result. While showing is
 * set, states are being written to widgets, and the signals this causes are not taken for input.
 */
#include "forms/ui/recorddialogwindow.h"

#include "forms/checkpicker.h"
#include "forms/ui/checkmenu.h"
#include "forms/ui/controlwidgets.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"
#include "forms/ui/windowplacement.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// A key event as the dialogs' key rules see it.
DialogKey dialogKey(const QKeyEvent& e)
{
    // The order of the tests matters: the text of a line feed is looked at before the key code,
    // and Space before Character, because a blank would pass the printable test too. A key that no
    // test matches keeps the kind a new DialogKey has.
    DialogKey k;
    const QString text = e.text();
    // A scanner may end its code with a line feed of its own, which no key
    // of the keyboard gives but Ctrl+Enter.
    if (text == QLatin1String("\n"))
        k.kind = DialogKey::LineFeed;
    else if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        k.kind = (e.modifiers() & Qt::ControlModifier) ? DialogKey::LineFeed : DialogKey::Enter;
    else if (e.key() == Qt::Key_Tab && !(e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        k.kind = DialogKey::Tab;
    else if (e.key() == Qt::Key_Escape)
        k.kind = DialogKey::Escape;
    else if (e.key() == Qt::Key_Backspace)
        k.kind = DialogKey::Backspace;
    else if (e.key() == Qt::Key_Delete)
        k.kind = DialogKey::Delete;
    else if (text == " ")
        k.kind = DialogKey::Space;
    else if (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127
        && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        k.kind = DialogKey::Character;
        // A character beyond 16 bits arrives as two QChars; toUcs4 joins them into one code point.
        // Only the first code point of the text is kept.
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
    // The parameter f is empty after the move above, so the form is reached through m_form from
    // here on.
    exposeWindowStrings(*this, m_form->windowStrings());
    exposeFormTexts(*this, *this);
}

RecordDialogWindow::~RecordDialogWindow()
{
    // The widgets go after the form: none of their last signals or events may
    // reach it.
    for (QObject* child : findChildren<QObject*>()) {
        // m_form is a member and is destroyed before the base class deletes the child widgets. The
        // disconnect also cuts the lambdas connected with this window as their context.
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

namespace {

// The part of a control's state that a row's text replaces where the form
// keeps it; none where the widget keeps what it is given.
std::optional<RecordDialogForm::TextPart> keptPart(const TextTargetRow& row, ControlKind declared)
{
    using P = RecordDialogForm::TextPart;
    // The row's kind and the control's kind have to fit together: a ControlHint row gives Hint for
    // a Label, but nothing for a Button or a List.
    switch (row.kind) {
    case TextTargetKind::ControlText:
    case TextTargetKind::PatternLabels:
        if (declared == ControlKind::Label || declared == ControlKind::CheckBox)
            return P::Caption;
        return std::nullopt;
    case TextTargetKind::ListColumn:
        if (declared == ControlKind::List)
            return P::Column;
        return std::nullopt;
    case TextTargetKind::ControlHint:
        if (declared == ControlKind::Label)
            return P::Hint;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

bool RecordDialogWindow::keepsText(const TextTargetRow& row) const
{
    // A Label control that stands for a part of the window (a tab) has no
    // widget of its own to show a state on.
    const std::string name(row.target);
    return widgets.count(name) && m_form->controls.has(name) && keptPart(row, m_form->controls.at(name).kind);
}

void RecordDialogWindow::takeText(const TextTargetRow& row, const std::string& text)
{
    const std::string name(row.target);
    if (!m_form->controls.has(name))
        return;
    const auto part = keptPart(row, m_form->controls.at(name).kind);
    if (!part)
        return;
    // The text is stored in the form and not just set on the widget, because each showStates
    // writes the states anew and would bring the old text back.
    m_form->keepText(name, *part, row.index, text);
    m_form->putKeptTexts();
    if (QWidget* w = control(name)) {
        // The earlier value is put back instead of false: if this is called while states are being
        // shown, the flag has to stay set for the rest of that run.
        const bool was = std::exchange(showing, true);
        showState(w, m_form->controls.at(name));
        showing = was;
    }
}

std::optional<std::string> RecordDialogWindow::keptText(const TextTargetRow& row) const
{
    const std::string name(row.target);
    if (!m_form->controls.has(name))
        return std::nullopt;
    const auto part = keptPart(row, m_form->controls.at(name).kind);
    return part ? m_form->keptText(name, *part, row.index) : std::nullopt;
}

int RecordDialogWindow::runModal()
{
    // exec's own result is dropped; the caller gets the index the form left in retIdx. The form's
    // onShow runs inside exec, when the window is shown.
    exec();
    return m_form->retIdx;
}

QWidget* RecordDialogWindow::control(const std::string& name) const
{
    auto it = widgets.find(name);
    return it == widgets.end() ? nullptr : it->second;
}

QAction* RecordDialogWindow::menuItem(const std::string& name) const
{
    auto it = menuItems.find(name);
    return it == menuItems.end() ? nullptr : it->second;
}

void RecordDialogWindow::bind(ControlName name, ControlKind made, QWidget* w)
{
    const std::string key = name.text;
    if (!m_form->controls.has(key))
        throw std::logic_error("the form declares no control " + key);
    const ControlKind declared = m_form->controls.at(key).kind;
    // The number kinds share one widget class, TNumEdit, so a control declared as one number kind
    // may be made as another.
    const bool numbers = isNumberKind(declared) && isNumberKind(made);
    if (declared != made && !numbers)
        throw std::logic_error(
            "control " + key + " is made as " + controlKindName(made) + ", declared as " + controlKindName(declared));
    // Widgets, parts and menu items share one set of names, since the form knows a control by its
    // name alone.
    if (widgets.count(key) || parts.count(key) || menuItems.count(key))
        throw std::logic_error("control " + key + " is made twice");
    // The event filter installed below finds the control again by this object name.
    w->setObjectName(qtext(key));
    widgets[key] = w;
    w->installEventFilter(this);
}

void RecordDialogWindow::bindPart(ControlName name, QWidget* part)
{
    const std::string key = name.text;
    if (!m_form->controls.has(key) || m_form->controls.at(key).kind != ControlKind::Label)
        throw std::logic_error("the form declares no part " + key);
    // A part gets no event filter, and showStates writes no state to it; for a tab page showTabs
    // applies the visible flag.
    parts[key] = part;
}

std::vector<std::string> RecordDialogWindow::bindingProblems() const
{
    std::vector<std::string> problems;
    for (const auto& [name, st] : m_form->controls.all())
        if (!widgets.count(name) && !parts.count(name) && !menuItems.count(name))
            problems.push_back("no widget for " + name);
    // A language file's text finds its label by the label's name, which
    // must therefore name nothing else in the window.
    const QList<QWidget*> own = findChildren<QWidget*>();
    for (const auto& [label, forControl] : labels) {
        if (label->objectName().isEmpty())
            continue;
        // A widget that is a window of its own, such as a menu parented here, has another window()
        // and does not count as a clash.
        for (const QWidget* w : own)
            if (w != label && w->window() == this && w->objectName() == label->objectName()) {
                problems.push_back(
                    "label of " + forControl + " named " + stdtext(label->objectName()) + " like another widget");
                break;
            }
    }
    return problems;
}

void RecordDialogWindow::checkBinding() const
{
    // All problems are joined into one message, separated by semicolons. Call this after the last
    // widget is made, as a control still to come would be reported as lacking one.
    std::string text;
    for (const std::string& p : bindingProblems())
        text += (text.empty() ? "" : "; ") + p;
    if (!text.empty())
        throw std::logic_error(text);
}

QWidget* RecordDialogWindow::makeBound(ControlName name, ControlKind made, const QString& caption)
{
    ControlEvents events;
    events.context = this;
    // A button's click goes to the form even while showing is set. The other kinds keep quiet
    // then, or writing a state into a widget would come back as a change made by the user.
    events.changed = [this, name, made] {
        if (made == ControlKind::Button)
            act([this, name] { m_form->clicked(name); });
        else if (!showing)
            act([this, name] { m_form->changed(name); });
    };
    events.doubleClicked = [this, name] {
        if (!showing)
            act([this, name] { m_form->listDoubleClicked(name); });
    };
    events.cellEdited = [this, name](int row, bool byEnter) {
        if (!showing)
            act([this, name, row, byEnter] { m_form->cellEdited(name, row, byEnter); });
    };
    // The keys typed in a cell pass the form's key rules too.
    events.cellEditorMade = [this](QWidget* editor) { editor->installEventFilter(this); };
    return makeBound(name, made, caption, events);
}

QWidget* RecordDialogWindow::makeBound(
    ControlName name, ControlKind made, const QString& caption, const ControlEvents& events)
{
    // An undeclared name gets an empty state here, because bind, which throws for it, runs only
    // once the widget exists.
    const ControlState declared = m_form->controls.has(name) ? m_form->controls.at(name) : ControlState {};
    QWidget* w = makeControlWidget(made, this, declared, caption, ControlWidgetStyle::dialogs, events);
    bind(name, made, w);
    return w;
}

QLineEdit* RecordDialogWindow::makeEdit(ControlName name)
{
    // The cast relies on makeControlWidget giving a QLineEdit for ControlKind::Edit. The makers
    // below rest on the same pairing of kind and widget class; a new widget class for a kind has
    // to be changed in both places.
    return static_cast<QLineEdit*>(makeBound(name, ControlKind::Edit));
}

TNumEdit* RecordDialogWindow::makeNumber(ControlName name)
{
    QWidget* e = makeBound(name, name.kind);
    // Checked before the cast, since a name of another kind has just produced a widget that is no
    // TNumEdit.
    if (!isNumberKind(name.kind))
        throw std::logic_error(std::string("control ") + name.text + " is no number");
    return static_cast<TNumEdit*>(e);
}

QCheckBox* RecordDialogWindow::makeCheck(ControlName name, const QString& caption)
{
    return static_cast<QCheckBox*>(makeBound(name, ControlKind::CheckBox, caption));
}

QComboBox* RecordDialogWindow::makeChoice(ControlName name)
{
    return static_cast<QComboBox*>(makeBound(name, ControlKind::Choice));
}

QDateEdit* RecordDialogWindow::makeDate(ControlName name)
{
    return static_cast<QDateEdit*>(makeBound(name, ControlKind::Date));
}

QTextEdit* RecordDialogWindow::makeRichEdit(ControlName name)
{
    return static_cast<QTextEdit*>(makeBound(name, ControlKind::RichEdit));
}

TListViewEx* RecordDialogWindow::makeList(ControlName name)
{
    return static_cast<TListViewEx*>(makeBound(name, ControlKind::List));
}

QKeySequenceEdit* RecordDialogWindow::makeShortcutKey(ControlName name)
{
    return static_cast<QKeySequenceEdit*>(makeBound(name, ControlKind::ShortcutKey));
}

QPushButton* RecordDialogWindow::makeButton(ControlName name, const QString& caption)
{
    return static_cast<QPushButton*>(makeBound(name, ControlKind::Button, caption));
}

QPushButton* RecordDialogWindow::makeButton(DialogButton which, const QString& caption)
{
    ControlEvents events;
    events.context = this;
    // The dialog's standard buttons tell the form which button was pressed through handleButton,
    // where other buttons report their name through clicked.
    events.changed = [this, which] { act([this, which] { m_form->handleButton(which); }); };
    auto* button = static_cast<QPushButton*>(
        makeBound({ buttonName(which), ControlKind::Button }, ControlKind::Button, caption, events));
    // Only the widget's object name changes. In widgets the button stays under buttonName(which),
    // so control and showStates still find it.
    if (const auto named = buttonNames.find(which); named != buttonNames.end())
        button->setObjectName(qtext(named->second));
    return button;
}

QWidget* RecordDialogWindow::makeControl(ControlName name)
{
    // A check box's caption is the declared label translated, a button's and
    // a label's the declared label.
    QString caption;
    // An undeclared name goes on with an empty caption, and bind throws for it with its name in
    // the message.
    if (m_form->controls.has(name))
        caption = name.kind == ControlKind::CheckBox ? labelText(name) : qtext(m_form->controls.at(name).label);
    return makeBound(name, name.kind, caption);
}

QWidget* RecordDialogWindow::makePage(const std::vector<ControlName>& names)
{
    // Each name becomes a line of its own: A, B turns into the lines {A} and {B}.
    std::vector<std::vector<ControlName>> lines;
    for (ControlName name : names)
        lines.push_back({ name });
    return makePageLines(lines);
}

QWidget* RecordDialogWindow::makePageLines(
    const std::vector<std::vector<ControlName>>& lines, const std::vector<std::string>& groups)
{
    // A check box's and a button's label is its caption.
    const auto labelled = [this](ControlName name) {
        return name.kind != ControlKind::CheckBox && name.kind != ControlKind::Button
            && !m_form->controls.at(name).label.empty();
    };
    auto* page = new QWidget;
    // A single control without a label, such as a list, gets the whole page; in a form layout it
    // would be one row among others.
    if (lines.size() == 1 && lines.front().size() == 1 && m_form->controls.at(lines.front().front()).label.empty()) {
        auto* alone = new QVBoxLayout(page);
        alone->addWidget(makeControl(lines.front().front()));
        return page;
    }
    auto* pageForm = new QFormLayout(page);
    QFormLayout* form = pageForm;
    std::string group;
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::vector<ControlName>& line = lines[at];
        // groups may be shorter than lines; the lines past its end belong to no group.
        const std::string lineGroup = at < groups.size() ? groups[at] : std::string();
        // Only neighbouring lines share a box: the groups a, a, none, a give a box with two lines,
        // a plain row, and then a second box with the same title.
        if (lineGroup != group) {
            group = lineGroup;
            form = pageForm;
            if (!group.empty()) {
                auto* box = new QGroupBox(tr(group.c_str()));
                if (const auto named = groupNames.find(group); named != groupNames.end())
                    box->setObjectName(qtext(named->second));
                form = new QFormLayout(box);
                pageForm->addRow(box);
            }
        }
        const ControlName first = line.front();
        QWidget* lead = makeControl(first);
        // The label is made after its control, because makeLabel looks the widget up to become its
        // buddy.
        QLabel* caption = labelled(first) ? makeLabel(first) : nullptr;
        // A Label control that opens a line of several stands in the caption column, with the rest
        // of the line as its field.
        const bool leads = first.kind == ControlKind::Label && !caption && line.size() > 1;
        QWidget* field = lead;
        if (line.size() > 1) {
            field = new QWidget;
            auto* row = new QHBoxLayout(field);
            row->setContentsMargins(0, 0, 0, 0);
            if (!leads)
                row->addWidget(lead);
            for (size_t i = 1; i < line.size(); ++i) {
                QWidget* w = makeControl(line[i]);
                if (labelled(line[i]))
                    row->addWidget(makeLabel(line[i]));
                row->addWidget(w);
            }
            row->addStretch(1);
            // The names are kept beside the field so that showStates can hide the whole line when
            // none of its controls shows.
            std::vector<std::string> names;
            for (ControlName n : line)
                names.push_back(n.text);
            lineFields.emplace_back(field, std::move(names));
        }
        if (leads)
            form->addRow(lead, field);
        else if (caption)
            form->addRow(caption, field);
        else
            form->addRow(field);
    }
    return page;
}

QWidget* RecordDialogWindow::makeListPage(
    ControlName list, const std::vector<ListToolButton>& bar, const std::vector<ListToolButton>& popup)
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addLayout(toolButtons(bar));
    // The list has to be made before the menu: makePopupMenu looks up its widget by name and
    // throws if there is none.
    TListViewEx* view = makeList(list);
    box->addWidget(view, 1);
    if (!popup.empty())
        makePopupMenu(std::string(list.text) + "Menu", popup, { list });
    return page;
}

QBoxLayout* RecordDialogWindow::toolButtons(const std::vector<ListToolButton>& bar)
{
    auto* tools = new QHBoxLayout;
    for (const ListToolButton& b : bar) {
        // An entry with an empty name stands for a dividing line between buttons and is bound to
        // nothing.
        if (!*b.name.text) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            tools->addWidget(line);
            continue;
        }
        QPushButton* button = makeButton(b.name, tr(b.caption));
        if (*b.hint)
            button->setToolTip(tr(b.hint));
        tools->addWidget(button);
    }
    tools->addStretch(1);
    return tools;
}

void RecordDialogWindow::addTabPage(QWidget* page, const std::string& name, const std::string& caption)
{
    if (!m_tabs) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName("Tabs");
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
            // Qt gives -1 when no page is current. A change of page made by showTabs is no choice
            // of the user's and is not reported either.
            if (showing || i < 0)
                return;
            const std::string tab = stdtext(m_tabs->widget(i)->objectName());
            act([this, tab] { m_form->tabShown(tab); });
        });
    }
    // The form knows a page by this name and not by its position: page A is ATab, both in tabShown
    // and in currentTab.
    const std::string tab = name + "Tab";
    page->setObjectName(qtext(tab));
    // A form that declares a Label control of this name can show and hide the tab through its
    // visible flag; a page without one stays as it is.
    if (m_form->controls.has(tab) && m_form->controls.at(tab).kind == ControlKind::Label)
        parts[tab] = page;
    // The first page added comes to the front: no choice of the user's.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab(page, tr(caption.c_str()));
}

QWidget* RecordDialogWindow::subPageControl(const std::string& page, const std::vector<SubPage>& subs)
{
    // Nothing is connected to this inner tab widget: unlike with m_tabs, the form is not told when
    // the user turns its pages.
    auto* control = new QTabWidget(this);
    control->setObjectName(qtext(page + "Tab"));
    for (const SubPage& s : subs) {
        s.page->setObjectName(qtext(s.name + "Tab"));
        control->addTab(s.page, tr(s.caption.c_str()));
    }
    return control;
}

void RecordDialogWindow::showTabs()
{
    if (!m_tabs)
        return;
    // Read before the loop, since hiding the current tab makes Qt move on to another one.
    int front = m_tabs->currentIndex();
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* page = m_tabs->widget(i);
        const std::string tab = stdtext(page->objectName());
        if (parts.count(tab))
            m_tabs->setTabVisible(i, m_form->controls.at(tab).visible);
        // The page the form asks for wins over the one that is in front now.
        if (tab == m_form->currentTab)
            front = i;
    }
    // A hidden page cannot be in front, so the first visible one takes its place: with pages
    // hidden, visible, visible that is index 1. If none is visible, front ends at count and
    // nothing is changed.
    if (front < 0 || !m_tabs->isTabVisible(front))
        for (front = 0; front < m_tabs->count() && !m_tabs->isTabVisible(front); ++front) { }
    if (front < m_tabs->count()) {
        m_tabs->setCurrentIndex(front);
        // Written back, so that the form knows the page really in front when its own choice was
        // hidden or unknown.
        m_form->currentTab = stdtext(m_tabs->widget(front)->objectName());
    }
}

void RecordDialogWindow::nameLabels(std::map<std::string, std::string> names)
{
    // Takes effect for labels made afterwards, as makeLabel reads the map once when it names a
    // label. The same goes for the names of buttons and groups below, so set them before making
    // the pages.
    labelNames = std::move(names);
}

void RecordDialogWindow::nameButtons(std::map<DialogButton, std::string> names)
{
    buttonNames = std::move(names);
}

void RecordDialogWindow::nameGroups(std::map<std::string, std::string> names)
{
    groupNames = std::move(names);
}

QLabel* RecordDialogWindow::makeHeader(const char* name, const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* RecordDialogWindow::makeLabel(const QString& text, ControlName forControl)
{
    auto* l = new QLabel(text, this);
    const auto named = labelNames.find(forControl.text);
    l->setObjectName(qtext(named != labelNames.end() ? named->second : labelObjectName(forControl.text)));
    // Remembered so that showStates can grey and hide the label together with its control, and
    // bindingProblems can check its name.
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

QLabel* RecordDialogWindow::makeLabel(ControlName name, const QString& text)
{
    // With the name first, the label is itself a control of the form, bound and shown from its own
    // state. With the text first, it is the caption of another control.
    return static_cast<QLabel*>(makeBound(name, ControlKind::Label, text));
}

QBoxLayout* RecordDialogWindow::recordButtons()
{
    auto* row = new QHBoxLayout;
    // Each of these buttons is bound like any control, so a form whose window uses this row has to
    // declare all six, or bind throws.
    row->addWidget(makeButton(DialogButton::Ok, tr("&OK")));
    row->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));
    row->addWidget(makeButton(DialogButton::Previous, tr("&Previous")));
    row->addWidget(makeButton(DialogButton::Next, tr("&Next")));
    row->addWidget(makeButton(DialogButton::Add, tr("&Add")));
    row->addWidget(makeButton(DialogButton::Remove, tr("&Remove")));
    return row;
}

QMenu* RecordDialogWindow::makePopupMenu(
    const std::string& name, const std::vector<ListToolButton>& items, const std::vector<ControlName>& on)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(qtext(name));
    for (const ListToolButton& b : items) {
        const std::string key = b.name.text;
        // A command is declared as a Button control; the menu item takes the place of its push
        // button and reports to the same clicked.
        if (!m_form->controls.has(key) || m_form->controls.at(key).kind != ControlKind::Button)
            throw std::logic_error("the form declares no command " + key);
        if (widgets.count(key) || parts.count(key) || menuItems.count(key))
            throw std::logic_error("control " + key + " is made twice");
        QAction* item = menu->addAction(tr(b.caption));
        item->setObjectName(qtext(key));
        if (*b.hint)
            item->setToolTip(tr(b.hint));
        menuItems[key] = item;
        connect(item, &QAction::triggered, this, [this, key] { act([this, key] { m_form->clicked(key); }); });
    }
    for (ControlName control : on) {
        QWidget* w = this->control(control);
        if (!w)
            throw std::logic_error("no widget for " + std::string(control.text) + " to hold menu " + name);
        // A list's right click selects the row under it first (the view's
        // own press); the menu opens where the click was.
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        // A scroll area gives the position of the request in the coordinates of its viewport.
        // Mapped from the widget itself, the menu would open off by the frame and the header.
        QWidget* surface = area ? area->viewport() : w;
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
            [menu, surface](const QPoint& at) { menu->popup(surface->mapToGlobal(at)); });
    }
    return menu;
}

QBoxLayout* RecordDialogWindow::okCancelButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(makeButton(DialogButton::Ok, tr("&OK")));
    row->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));
    return row;
}

void RecordDialogWindow::act(const std::function<void()>& step)
{
    // Collected first, so that the step sees what the user has typed; settle then writes all
    // states back and would overwrite input that was not collected.
    collectStates();
    step();
    settle();
}

void RecordDialogWindow::settle()
{
    showStates();
    // done hides the window, so a settle that runs inside another one, or after it, does not close
    // the dialog a second time.
    if (m_form->modalResult != ModalResult::None && isVisible())
        done(m_form->modalResult == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void RecordDialogWindow::showState(QWidget* w, const ControlState& st)
{
    showControlWidget(st.kind, w, st, ControlWidgetStyle::dialogs);
    w->setEnabled(st.enabled);
    // A label only shows: Tab passes it by.
    if (st.kind != ControlKind::Label)
        w->setFocusPolicy(st.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // isVisibleTo answers as if the window were on screen, so a control does not count as hidden
    // merely because the dialog is not shown yet.
    if (w->isVisibleTo(this) != st.visible)
        w->setVisible(st.visible);
}

void RecordDialogWindow::showStates()
{
    // The kept texts go into the states before these are shown, or a text the form set would
    // replace the one taken over by takeText.
    m_form->putKeptTexts();
    showing = true;
    showTabs();
    for (const auto& [name, w] : widgets)
        if (m_form->controls.has(name))
            showState(w, m_form->controls.at(name));
    for (const auto& [name, item] : menuItems)
        if (m_form->controls.has(name)) {
            item->setEnabled(m_form->controls.at(name).enabled);
            item->setVisible(m_form->controls.at(name).visible);
        }
    // A caption has no state of its own and follows the control it belongs to.
    for (const auto& [label, forControl] : labels) {
        if (!m_form->controls.has(forControl))
            continue;
        const ControlState& st = m_form->controls.at(forControl);
        label->setEnabled(st.enabled);
        label->setVisible(st.visible);
    }
    // A line shows while any of its controls does: a line of hidden
    // controls leaves no gap where it was (a formula in place of values).
    for (const auto& [field, names] : lineFields)
        field->setVisible(std::any_of(names.begin(), names.end(),
            [this](const std::string& n) { return !m_form->controls.has(n) || m_form->controls.at(n).visible; }));
    // Cleared before the focus moves: the event filter passes over events while showing is set,
    // and the control that loses the focus still has to be reported to the form as left.
    showing = false;
    applyFocus();
}

void RecordDialogWindow::collectStates()
{
    // Only widgets carry input; captions, parts and menu items have nothing to collect.
    for (const auto& [name, w] : widgets)
        if (m_form->controls.has(name))
            collectControlWidget(m_form->controls[name].kind, w, m_form->controls[name]);
}

void RecordDialogWindow::applyFocus()
{
    if (m_form->focusName.empty())
        return;
    QWidget* w = control(m_form->focusName);
    // Cleared before setFocus: the control losing the focus can run act and so come back here, and
    // the request must not be served twice. A request for a hidden or disabled control is dropped.
    m_form->focusName.clear();
    if (w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

FocusKind RecordDialogWindow::focusKind(QWidget* w) const
{
    // A cell's editor stands on its list's viewport.
    if (QWidget* viewport = w->parentWidget(); viewport && qobject_cast<QAbstractItemView*>(viewport->parentWidget()))
        return FocusKind::Cell;
    // The test for a cell stands before these, because a cell's editor may itself be a combo box
    // or a text edit.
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
    // The states have to be on the widgets before fitContents measures, since the size hints
    // depend on their texts and rows.
    showStates();
    fitContents();
    // Placed at the size it opens at: placed before it grew, it stood off
    // the centre.
    placeWindow(*this);
}

void RecordDialogWindow::fitContents()
{
    // The window stood before its lists and choices were filled: it takes
    // the size they need now. Resized every time, so that Qt's own sizing
    // of a window never resized (its size hint of the moment it was shown)
    // never applies: that left a window at a size of its last showing's
    // contents, one opening wider than the next.
    // The layouts of the pages below it first: the texts just shown asked
    // them to lay out again, and their hints still tell the old texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (layout())
        layout()->activate();
    QSize wanted = sizeHint();
    wanted.setWidth(std::max(wanted.width(), titleWidth(*this)));
    // A size other than the one set here last time was chosen by the user and becomes the least
    // size from now on. Fitted at 400 x 300 and dragged to 600 x 300, a window whose contents next
    // want 450 x 350 opens at 600 x 350.
    if (fitted.isValid() && size() != fitted)
        usersSize = size();
    if (usersSize.isValid())
        wanted = wanted.expandedTo(usersSize);
    // The screen's limit comes last, so that neither the contents nor a size kept from a larger
    // screen goes past it.
    if (const QScreen* s = screen())
        wanted = wanted.boundedTo(s->availableGeometry().size());
    resize(wanted);
    // The real size is read back, as Qt may hold a resize to the window's minimum or maximum;
    // storing wanted would make that difference look like the user's choice.
    fitted = size();
}

void RecordDialogWindow::reject()
{
    // Closing the window by its frame comes here as well. The form gets its Cancel first; if that
    // left a modal result, settle has already closed the dialog, otherwise the base class does it
    // below.
    act([this] { m_form->handleButton(DialogButton::Cancel); });
    if (isVisible())
        QDialog::reject();
}

QBoxLayout* RecordDialogWindow::makePicker(CheckPicker& picker)
{
    // The callbacks hold picker by reference, so it has to live as long as the menu. A toggle goes
    // through act, so the controls it changes are shown at once.
    auto* menu = new CheckMenu(
        QString::fromLatin1(picker.names.menu),
        [&picker] {
            std::vector<CheckMenu::Item> items;
            for (const CheckPicker::Item& i : picker.items())
                items.push_back({ i.name, i.checked, i.enabled });
            return items;
        },
        [this, &picker](int i) { act([this, &picker, i] { picker.toggle(m_form->controls, i); }); }, this);
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel(picker.names.field));
    QLineEdit* field = makeEdit(picker.names.field);
    row->addWidget(field, 1);
    // The button is a bound control as well, so the form has to declare it, and its click reaches
    // the form besides opening the menu.
    QPushButton* button = makeButton(picker.names.button, QStringLiteral("..."));
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [menu] { menu->popupAt(QCursor::pos()); });
    // Keyed by the field, so that the event filter can open the same menu on a press in the field
    // itself.
    pickerMenus[field] = menu;
    field->installEventFilter(this);
    return row;
}

bool RecordDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto picker = pickerMenus.find(watched);
        if (picker != pickerMenus.end()) {
            // The press ends here and the edit does not see it.
            picker->second->popupAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || showing)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A drop-down opening or another window coming to the front does not leave the control,
        // and a dialog that is already hidden reports nothing more.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible()) {
            const std::string name = stdtext(w->objectName());
            // A cell's editor or another widget not bound under its object name is not reported.
            if (widgets.count(name))
                act([this, name] { m_form->left(name); });
        }
        // The filter runs ahead of the widget's own focusOutEvent, which still has to follow.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const DialogKey key = dialogKey(*static_cast<QKeyEvent*>(event));
    const FocusKind kind = focusKind(w);
    // A key a list's open cell left unused (Enter) passes on to the list: it
    // is the cell's, whose rules it went through.
    if (auto* list = qobject_cast<TListViewEx*>(w); list && list->editing())
        return false;
    // The form sees the text as it stood before this key, because the filter runs before the
    // widget handles it.
    collectStates();
    const KeyAction a = m_form->formKey(key, kind, stdtext(w->objectName()));
    switch (a) {
    case KeyAction::Ok:
    case KeyAction::Cancel:
        // formKey has already done the work; the empty step is there for settle, which closes the
        // window if a modal result was left.
        act([] {});
        return true;
    case KeyAction::Used:
        // The form changed what the controls hold (an emptied edit): the
        // widgets' input was collected before it acted and is not taken
        // again.
        settle();
        return true;
    case KeyAction::ToggleDropDown: {
        // The cast relies on formKey answering ToggleDropDown for FocusKind::DropDown alone.
        // TypeBlank below needs FocusKind::RichEdit in the same way.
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
        // Returning true keeps the key from the widget and from QDialog, which would otherwise act
        // on Enter and Escape by itself.
        return true;
    case KeyAction::Pass:
        break;
    }
    // A list's keys are offered to the form a second time, now with the list's name. One that
    // listKey does not use goes on to the view, which moves its selection as usual.
    if (kind == FocusKind::List) {
        const std::string name = stdtext(w->objectName());
        bool used = false;
        act([&] { used = m_form->listKey(name, key); });
        return used;
    }
    return false;
}
