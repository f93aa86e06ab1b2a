/*
 * Builds the Competition tab's widgets from a flat list of placements and then carries control
 * states between those widgets and the form behind them. The constructor walks the placements
 * once, making pages, sub-pages and controls as their names first appear and gathering the
 * controls into lines, and only then arranges each holder in one or two columns. From then on
 * everything is looked up by control name in hashes filled while building, so showing, reading and
 * checking need no knowledge of the layout. Changes made by the user go out as one signal carrying
 * the control's name, which is held back while states are being shown.
 */
#include "shell/ui/competitiontabpage.h"

#include "forms/ui/controlwidgets.h"
#include "forms/ui/qtext.h"
#include "forms/ui/widgetcast.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

// One line of a form: the label in front (null: none) and what follows it
// on the line, in order.
struct CompetitionTabPage::Line
{
    // A line belongs to one group only: a placement of another group starts a new line even when
    // it asks to be beside the one before. Empty for a line outside the boxes.
    QString group;
    QString groupName; // the object name of the group's box
    QLabel* label = nullptr;
    // Holds the labels of controls placed beside others too; only the label of the first control
    // is kept apart in `label`.
    std::vector<QWidget*> parts;
    bool buttons = false; // a button among the parts: they keep their own width
    bool fills = false; // the memo: it takes the height of its page
};

namespace {

// A sub-page of more lines than this shows them in two columns.
constexpr int kOneColumnLines = 10;

// Sets every policy explicitly because QFormLayout otherwise takes its defaults from the widget
// style, and the pages would look different from one desktop to another.
QFormLayout* newForm()
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    return form;
}

// Where the second column begins: where a group or the ungrouped lines begin
// (or anywhere among ungrouped lines), as near the middle as that allows; n
// (none) for a short page.
size_t secondColumn(const std::vector<QString>& groups)
{
    const size_t n = groups.size();
    if (n <= size_t(kOneColumnLines))
        return n;
    size_t best = n;
    for (size_t i = 1; i < n; ++i) {
        const bool parts = groups[i] != groups[i - 1] || groups[i].isEmpty();
        const auto off = [n](size_t k) { return k * 2 > n ? k * 2 - n : n - k * 2; };
        if (parts && (best == n || off(i) < off(best)))
            best = i;
    }
    return best;
}

} // namespace

CompetitionTabPage::CompetitionTabPage(const std::vector<TabPlacement>& placements, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CompetitionTabPages");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    paramTabs = new QTabWidget(this);
    paramTabs->setObjectName("ParamTabs");
    column->addWidget(paramTabs);

    // Pages and sub-pages in the order they first appear; the lines of each.
    QHash<QString, QTabWidget*> subTabs;
    // The holders in order of their first control, since a QHash keeps no order of its own.
    std::vector<QWidget*> holders;
    QHash<QWidget*, std::vector<Line>> lines;
    for (const TabPlacement& p : placements) {
        const QString pageName = qtext(p.page);
        if (!pageWidgets.contains(pageName)) {
            auto* pageWidget = new QWidget(paramTabs);
            pageWidget->setObjectName(pageName);
            new QVBoxLayout(pageWidget);
            pageWidgets.insert(pageName, pageWidget);
            paramTabs->addTab(pageWidget, pageName);
        }
        QWidget* holder = pageWidgets.value(pageName);
        if (!p.subPage.empty()) {
            const QString subName = qtext(p.subPage);
            // Pages and sub-pages share one hash of names, so a sub-page's name must differ from
            // those of all pages and of the sub-pages under other pages; otherwise its controls
            // would land on the widget already known by that name.
            if (!pageWidgets.contains(subName)) {
                QTabWidget* sub = subTabs.value(pageName);
                if (!sub) {
                    QWidget* pageWidget = pageWidgets.value(pageName);
                    sub = new QTabWidget(pageWidget);
                    sub->setObjectName(pageName + "Pages");
                    static_cast<QVBoxLayout*>(pageWidget->layout())->addWidget(sub);
                    subTabs.insert(pageName, sub);
                }
                auto* scroll = new QScrollArea(sub);
                scroll->setWidgetResizable(true);
                auto* subWidget = new QWidget(scroll);
                subWidget->setObjectName(subName);
                scroll->setWidget(subWidget);
                sub->addTab(scroll, subName);
                pageWidgets.insert(subName, subWidget);
            }
            holder = pageWidgets.value(subName);
        }
        if (p.name.empty()) {
            // A page entry: its label is the caption of its tab.
            if (!p.label.empty()) {
                QTabWidget* tabs = p.subPage.empty() ? paramTabs : subTabs.value(pageName);
                QWidget* shown = p.subPage.empty() ? pageWidgets.value(pageName) : holder->parentWidget();
                // A sub-page sits in a scroll area (its viewport's parent).
                while (shown && tabs && tabs->indexOf(shown) < 0)
                    shown = shown->parentWidget();
                if (tabs && shown)
                    tabs->setTabText(tabs->indexOf(shown), qtext(p.label));
            }
            // A page entry has done its work once the tab exists and has its caption: it adds
            // neither a control nor a line.
            continue;
        }
        if (!lines.contains(holder))
            holders.push_back(holder);
        std::vector<Line>& own = lines[holder];
        QWidget* w = makeControl(p, holder);
        QLabel* label = nullptr;
        // These kinds show the label as their own caption, so a separate QLabel would repeat it.
        const bool captioned = p.kind == ControlKind::CheckBox || p.kind == ControlKind::Button;
        if (!captioned && !p.label.empty() && p.kind != ControlKind::Label) {
            label = new QLabel(qtext(p.label), holder);
            label->setObjectName(qtext(p.labelName.empty() ? labelObjectName(p.name) : p.labelName));
            label->setBuddy(w);
            labels.insert(qtext(p.name), label);
        }
        // A placement marked beside still opens a line when its holder has none yet or the line
        // before is of another group. The label then goes in front of the line and is cleared
        // here, so that it is not added a second time among the parts; for a control that joins a
        // line it becomes a part just ahead of its widget.
        if (!p.beside || own.empty() || own.back().group != qtext(p.group)) {
            own.push_back({ qtext(p.group), qtext(p.groupName), label, {}, false, false });
            label = nullptr;
        }
        Line& line = own.back();
        if (label)
            line.parts.push_back(label);
        line.parts.push_back(w);
        line.buttons = line.buttons || p.kind == ControlKind::Button;
        line.fills = line.fills || p.kind == ControlKind::RichEdit;
    }
    // Laid out only now because the place of the second column depends on the number and groups of
    // all the lines of a holder.
    for (QWidget* holder : holders)
        layOut(holder, lines.value(holder));
}

void CompetitionTabPage::layOut(QWidget* holder, const std::vector<Line>& lines)
{
    // A page already has its box, perhaps with the tabs of its sub-pages in it; a sub-page gets
    // one here.
    auto* box = qobject_cast<QVBoxLayout*>(holder->layout());
    if (!box)
        box = new QVBoxLayout(holder);
    auto* columns = new QHBoxLayout;
    box->addLayout(columns, 1);
    std::vector<QString> groups;
    for (const Line& line : lines)
        groups.push_back(line.group);
    const size_t second = secondColumn(groups);

    QVBoxLayout* column = nullptr;
    QFormLayout* form = nullptr;
    // Set once a memo has been placed. From then on the closing stretches are left out, as they
    // would take the spare room the memo is to grow into.
    bool fills = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (i == 0 || i == second) {
            if (column && !fills)
                column->addStretch(1);
            if (column)
                columns->addSpacing(24);
            column = new QVBoxLayout;
            columns->addLayout(column, fills ? 1 : 0);
            form = nullptr;
        }
        if (line.fills) {
            for (QWidget* w : line.parts)
                column->addWidget(w, 1);
            fills = true;
            // The memo stands in the column itself, so a line after it needs a new form below it.
            form = nullptr;
            continue;
        }
        if (!form || (i > 0 && line.group != lines[i - 1].group)) {
            // A form ends where the group changes, at a new column and after a memo. Controls were
            // made as children of the holder; adding them to the form of a group box moves them
            // into that box.
            form = newForm();
            if (line.group.isEmpty()) {
                column->addLayout(form);
            } else {
                auto* group = new QGroupBox(line.group, holder);
                group->setObjectName(line.groupName);
                group->setLayout(form);
                column->addWidget(group);
            }
        }
        QWidget* single = line.parts.size() == 1 && !line.buttons ? line.parts.front() : nullptr;
        QHBoxLayout* row = nullptr;
        // Several parts, or a button even when alone, go into a row whose closing stretch takes
        // the rest of the width. Added directly without a label, a widget would span both columns
        // of the form.
        if (!single) {
            row = new QHBoxLayout;
            for (QWidget* w : line.parts)
                row->addWidget(w);
            row->addStretch(1);
        }
        if (line.label && single)
            form->addRow(line.label, single);
        else if (line.label)
            form->addRow(line.label, row);
        else if (single)
            form->addRow(single);
        else
            form->addRow(row);
    }
    if (column && !fills)
        column->addStretch(1);
    if (!fills)
        columns->addStretch(1);
}

QWidget* CompetitionTabPage::makeControl(const TabPlacement& p, QWidget* parent)
{
    const QString name = qtext(p.name);
    ControlState made; // the limits follow with each state shown
    made.kind = p.kind;
    ControlEvents events;
    events.context = this;
    // The name is captured by value, as the callback outlives this call.
    events.changed = [this, name] { report(name); };
    QWidget* w = makeControlWidget(p.kind, parent, made, qtext(p.label), ControlWidgetStyle::competitionTab, events);
    w->setObjectName(name);
    controls.insert(name, w);
    kinds.insert(name, p.kind);
    return w;
}

QWidget* CompetitionTabPage::control(const std::string& name) const
{
    return controls.value(qtext(name));
}

QWidget* CompetitionTabPage::page(const std::string& name) const
{
    return pageWidgets.value(qtext(name));
}

void CompetitionTabPage::setPageCaption(const std::string& name, const QString& caption)
{
    // A sub-page sits in a scroll area: the tab shows the area.
    for (QWidget* shown = page(name); shown; shown = shown->parentWidget()) {
        // QTabWidget keeps its pages in an inner QStackedWidget, so a tab's widget is one whose
        // parent is such a stack inside a tab widget. The climb stops at the nearest one: for a
        // sub-page that is its own tab, not the tab of the page around it. An unknown name gives
        // no widget and nothing happens.
        auto* stack = qobject_cast<QStackedWidget*>(shown->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(shown) >= 0) {
            tabs->setTabText(tabs->indexOf(shown), caption);
            return;
        }
    }
}

void CompetitionTabPage::report(const QString& name)
{
    if (!showing)
        Q_EMIT controlChanged(name);
}

void CompetitionTabPage::showStates(const ControlStates& states)
{
    // Setting a value can make a widget signal a change just as the user's input does; without
    // this flag the program's own updates would come back as edits.
    showing = true;
    for (const auto& [key, st] : states) {
        const QString name = qtext(key);
        QWidget* w = controls.value(name);
        if (!w)
            continue;
        showControlWidget(kinds.value(name), w, st, ControlWidgetStyle::competitionTab);
        w->setEnabled(st.enabled);
        w->setVisible(st.visible);
        // A label in front has to follow its control, or it would stay behind alone when the
        // control is hidden. An empty label text in the state keeps the caption already shown.
        if (QWidget* label = labels.value(name)) {
            label->setEnabled(st.enabled);
            label->setVisible(st.visible);
            if (!st.label.empty())
                widgetAs<QLabel>(label).setText(qtext(st.label));
        }
    }
    showing = false;
}

void CompetitionTabPage::readStates(ControlStates& states) const
{
    // Entries without a widget here keep what they hold, so the caller must fill in those controls
    // itself.
    for (auto& [key, st] : states) {
        const QString name = qtext(key);
        QWidget* w = controls.value(name);
        if (!w)
            continue;
        collectControlWidget(kinds.value(name), w, st);
    }
}

std::vector<std::string> CompetitionTabPage::bindingProblems(
    const ControlStates& declared, const std::set<std::string>& elsewhere) const
{
    std::vector<std::string> problems;
    // Checked both ways: first each widget against the declarations, then each declaration against
    // the widgets. The first part comes in the hash's arbitrary order.
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        const std::string name = stdtext(it.key());
        const auto st = declared.find(name);
        if (st == declared.end())
            problems.push_back("the form declares no control " + name);
        else if (st->second.kind != it.value())
            problems.push_back("control " + name + " is made as " + controlKindName(it.value()) + ", declared as "
                + controlKindName(st->second.kind));
    }
    for (const auto& [name, st] : declared)
        if (!controls.contains(qtext(name)) && !elsewhere.count(name))
            problems.push_back("no widget for " + name);
    return problems;
}
