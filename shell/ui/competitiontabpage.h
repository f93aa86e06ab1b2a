#pragma once

#include "forms/dialogcontrols.h"

#include <QHash>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QTabWidget;

// Where a control of the Competition tab sits: its page and sub-page (empty:
// the page has no sub-pages), its name, its label (empty: none; a check box or
// button shows it as its caption) and its kind; beside: on the line of the
// placement before it; group: the caption of the box it sits in with its
// neighbours of the same group ("": none). A placement without a name is the
// page or sub-page itself, its label the caption of its tab.
struct TabPlacement
{
    TabPlacement(std::string page, std::string subPage, std::string name, std::string label,
        ControlKind kind = ControlKind::Edit, bool beside = false, std::string group = {})
        : page(std::move(page))
        , subPage(std::move(subPage))
        , name(std::move(name))
        , label(std::move(label))
        , kind(kind)
        , beside(beside)
        , group(std::move(group))
    {
    }

    std::string page;
    std::string subPage;
    std::string name;
    std::string label;
    ControlKind kind = ControlKind::Edit;
    bool beside = false;
    std::string group;
    // The object name of the label; empty: labelObjectName(name),
    // "<name>Lbl".
    std::string labelName;
    // The object name of the box of its group; empty: none.
    std::string groupName;
};

// The Competition tab's pages and controls, made from their placements: a
// page control `ParamTabs` of pages, each with a page control of sub-pages.
// A sub-page is a form: each line a label beside its control, the controls
// placed beside it after it on that line, every field and button at its own
// width; a group's lines in a box of its caption; a sub-page of many lines
// in two columns, parted where a group or the ungrouped lines begin where it
// can. The widgets show the
// controls' states (ControlStates) and give back what the user entered; the
// form object behind decides everything else. Each control is named as its
// placement, its label as the placement says ("<name>Lbl" by default).
class CompetitionTabPage : public QWidget
{
    Q_OBJECT

public:
    CompetitionTabPage(const std::vector<TabPlacement>& placements, QWidget* parent = nullptr);

    // The widget of control `name`, null when there is none.
    QWidget* control(const std::string& name) const;
    // The page or sub-page widget of that name (its object name), null when
    // there is none.
    QWidget* page(const std::string& name) const;
    // The caption of the tab that shows the page or sub-page of that name.
    void setPageCaption(const std::string& name, const QString& caption);
    QTabWidget* pages() const
    {
        return paramTabs;
    }
    // Shows every state of `controls` whose control is here: value, items,
    // limits, enabled and visible. No change is reported while it runs.
    void showStates(const ControlStates& controls);
    // What the user entered, into `controls`: texts, ticks, selections,
    // dates and the memo's lines.
    void readStates(ControlStates& controls) const;

    // What is wrong with the binding of the widgets to the form's controls
    // `declared`: a widget of a control the form never declared or declared
    // as another kind, a declared control with no widget here that is not
    // one of `elsewhere` (the controls outside the pages). Empty when none.
    std::vector<std::string> bindingProblems(
        const ControlStates& declared, const std::set<std::string>& elsewhere) const;

Q_SIGNALS:
    // The user left an edit, ticked a box, chose an item or pressed a button
    // of control `name`.
    void controlChanged(const QString& name);

private:
    struct Line;
    QWidget* makeControl(const TabPlacement& p, QWidget* parent);
    void layOut(QWidget* holder, const std::vector<Line>& lines);
    void report(const QString& name);

    QTabWidget* paramTabs = nullptr;
    QHash<QString, QWidget*> controls;
    QHash<QString, ControlKind> kinds;
    QHash<QString, QWidget*> labels;
    QHash<QString, QWidget*> pageWidgets;
    bool showing = false;
};
