#include "shell/ui/competitiontabpage.h"

#include "dialogs/ui/controlwidgets.h"
#include "dialogs/ui/qtext.h"
#include "dialogs/ui/widgetcast.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

CompetitionTabPage::CompetitionTabPage(const std::vector<TabPlacement>& placements, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CompetitionTabPages");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    paramTabs = new QTabWidget(this);
    paramTabs->setObjectName("ParamTabs");
    column->addWidget(paramTabs);

    // Pages and sub-pages in the order they first appear.
    QHash<QString, QTabWidget*> subTabs;
    QHash<QString, QFormLayout*> forms;
    for (const TabPlacement& p : placements) {
        const QString pageName = qtext(p.page);
        if (!pageWidgets.contains(pageName)) {
            auto* pageWidget = new QWidget(paramTabs);
            pageWidget->setObjectName(pageName);
            new QVBoxLayout(pageWidget);
            pageWidgets.insert(pageName, pageWidget);
            paramTabs->addTab(pageWidget, pageName);
        }
        QString formKey = pageName;
        QWidget* holder = pageWidgets.value(pageName);
        if (!p.subPage.empty()) {
            formKey = qtext(p.subPage);
            if (!pageWidgets.contains(formKey)) {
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
                subWidget->setObjectName(formKey);
                scroll->setWidget(subWidget);
                sub->addTab(scroll, formKey);
                pageWidgets.insert(formKey, subWidget);
            }
            holder = pageWidgets.value(formKey);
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
            continue;
        }
        QFormLayout* form = forms.value(formKey);
        if (!form) {
            form = new QFormLayout;
            if (auto* box = qobject_cast<QVBoxLayout*>(holder->layout()))
                box->addLayout(form);
            else
                holder->setLayout(form);
            forms.insert(formKey, form);
        }
        QWidget* w = makeControl(p, holder);
        const bool captioned = p.kind == ControlKind::CheckBox || p.kind == ControlKind::Button;
        if (!captioned && !p.label.empty() && p.kind != ControlKind::Label) {
            auto* label = new QLabel(qtext(p.label), holder);
            label->setObjectName(qtext(p.name) + "Label");
            label->setBuddy(w);
            labels.insert(qtext(p.name), label);
            form->addRow(label, w);
        } else {
            form->addRow(w);
        }
    }
    // A page without sub-pages keeps its controls at the top.
    for (auto it = pageWidgets.cbegin(); it != pageWidgets.cend(); ++it)
        if (auto* box = qobject_cast<QVBoxLayout*>(it.value()->layout()); box && !subTabs.contains(it.key()))
            box->addStretch();
}

QWidget* CompetitionTabPage::makeControl(const TabPlacement& p, QWidget* parent)
{
    const QString name = qtext(p.name);
    ControlState made; // the limits follow with each state shown
    made.kind = p.kind;
    ControlEvents events;
    events.context = this;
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

void CompetitionTabPage::report(const QString& name)
{
    if (!showing)
        Q_EMIT controlChanged(name);
}

void CompetitionTabPage::showStates(const ControlStates& states)
{
    showing = true;
    for (const auto& [key, st] : states) {
        const QString name = qtext(key);
        QWidget* w = controls.value(name);
        if (!w)
            continue;
        showControlWidget(kinds.value(name), w, st, ControlWidgetStyle::competitionTab);
        w->setEnabled(st.enabled);
        w->setVisible(st.visible);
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
