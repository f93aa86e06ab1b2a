#include "shell/ui/competitiontabpage.h"

#include "dialogs/ui/numedit.h"
#include "dialogs/ui/qtext.h"
#include "dialogs/ui/richedit.h"
#include "dialogs/ui/widgetcast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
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
    QWidget* w = nullptr;
    switch (p.kind) {
    case ControlKind::Edit: {
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::editingFinished, this, [this, name] { report(name); });
        w = e;
        break;
    }
    case ControlKind::WholeNumber:
    case ControlKind::Number:
    case ControlKind::Percentage: {
        auto* e = new TNumEdit(parent);
        e->setDataType(p.kind == ControlKind::WholeNumber ? dtLongint : dtDouble);
        connect(e, &QLineEdit::editingFinished, this, [this, name] { report(name); });
        w = e;
        break;
    }
    case ControlKind::CheckBox: {
        auto* b = new QCheckBox(qtext(p.label), parent);
        connect(b, &QCheckBox::clicked, this, [this, name] { report(name); });
        w = b;
        break;
    }
    case ControlKind::Choice: {
        auto* c = new QComboBox(parent);
        connect(c, &QComboBox::activated, this, [this, name] { report(name); });
        w = c;
        break;
    }
    case ControlKind::Date: {
        auto* d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::editingFinished, this, [this, name] { report(name); });
        w = d;
        break;
    }
    case ControlKind::RichEdit: {
        auto* t = new QTextEdit(parent);
        // The memo is taken back with every store of the tab.
        prepareRichEdit(*t);
        w = t;
        break;
    }
    case ControlKind::List: {
        auto* l = new QListWidget(parent);
        connect(l, &QListWidget::currentRowChanged, this, [this, name] { report(name); });
        w = l;
        break;
    }
    case ControlKind::Button: {
        auto* b = new QPushButton(qtext(p.label), parent);
        connect(b, &QPushButton::clicked, this, [this, name] { report(name); });
        w = b;
        break;
    }
    case ControlKind::Label:
        w = new QLabel(qtext(p.label), parent);
        break;
    }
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
        switch (kinds.value(name)) {
        case ControlKind::Edit:
            widgetAs<QLineEdit>(w).setText(qtext(st.text));
            break;
        case ControlKind::WholeNumber:
        case ControlKind::Number:
        case ControlKind::Percentage: {
            auto* e = &widgetAs<TNumEdit>(w);
            if (st.low != st.high) {
                e->setMin(st.low);
                e->setMax(st.high);
            }
            e->setValidate(st.low != st.high);
            if (kinds.value(name) != ControlKind::WholeNumber)
                e->setDecimals(st.decimals);
            e->setText(qtext(st.text));
            break;
        }
        case ControlKind::CheckBox:
            widgetAs<QCheckBox>(w).setChecked(st.checked);
            break;
        case ControlKind::Choice: {
            auto* c = &widgetAs<QComboBox>(w);
            c->clear();
            for (const std::string& item : st.items)
                c->addItem(qtext(item));
            c->setCurrentIndex(st.index >= 0 && st.index < c->count() ? st.index : -1);
            break;
        }
        case ControlKind::Date:
            widgetAs<QDateEdit>(w).setDate(toQDate(st.date));
            break;
        case ControlKind::RichEdit: {
            auto* t = &widgetAs<QTextEdit>(w);
            setRichLines(*t, st.items);
            break;
        }
        case ControlKind::List: {
            auto* l = &widgetAs<QListWidget>(w);
            l->clear();
            for (const std::string& item : st.items)
                l->addItem(qtext(item));
            l->setCurrentRow(st.index >= 0 && st.index < l->count() ? st.index : -1);
            break;
        }
        case ControlKind::Button:
        case ControlKind::Label:
            if (!st.text.empty())
                w->setProperty("text", qtext(st.text));
            break;
        }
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
        switch (kinds.value(name)) {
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
        case ControlKind::RichEdit: {
            st.items = richLines(widgetAs<QTextEdit>(w));
            break;
        }
        case ControlKind::List:
            st.index = widgetAs<QListWidget>(w).currentRow();
            break;
        case ControlKind::Button:
        case ControlKind::Label:
            break;
        }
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
