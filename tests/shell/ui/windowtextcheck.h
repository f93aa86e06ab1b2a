#pragma once

// What the target of a windowed text row shows, found as the dispatcher's
// windows find it: the top-level window by its object name, then the
// window's own objects by theirs (the windows it owns left out; its menus
// belong to it; a name no object has exactly may differ in case).

#include "forms/ui/qtext.h"
#include "tests/texts/textmarker.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace windowtextcheck {

// The objects below `parent` named `name`, other windows left out.
inline QList<QObject*> namedIn(QObject& parent, const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    QList<QObject*> found;
    for (QObject* child : parent.children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (child->objectName().compare(name, cs) == 0)
            found.append(child);
        found.append(namedIn(*child, name, cs));
    }
    return found;
}

// namedIn, and when nothing has that name the objects whose names differ
// from it only in case.
inline QList<QObject*> namedAnyCase(QObject& parent, const QString& name)
{
    QList<QObject*> found = namedIn(parent, name);
    return found.isEmpty() ? namedIn(parent, name, Qt::CaseInsensitive) : found;
}

inline QWidget* windowNamed(std::string_view name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (stdtext(w->objectName()) == name)
            return w;
    return nullptr;
}

// The text of the tab that shows page `w` (or a widget on it).
inline std::optional<QString> tabText(QWidget* w)
{
    for (QWidget* page = w; page && !page->isWindow(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            return tabs->tabText(tabs->indexOf(page));
    }
    return std::nullopt;
}

// What the row's target shows now: the window's caption, its string field,
// a list's column heading (a column below the list's column count), or the
// caption, title or tab text of the named control (a rich-text label's
// text as plain text); nothing when the target is not there. Hints are the
// controls' tool tips (an empty target: the window's own).
inline std::optional<std::string> shownText(const TextTargetRow& row)
{
    QWidget* window = windowNamed(row.window);
    if (!window)
        return std::nullopt;
    if (row.kind == TextTargetKind::WindowCaption)
        return stdtext(window->windowTitle());
    if (row.kind == TextTargetKind::WindowString) {
        const WindowStringFields* fields = windowStringsOf(*window);
        const auto it = fields ? fields->find(row.target) : WindowStringFields::const_iterator {};
        if (!fields || it == fields->end())
            return std::nullopt;
        return *it->second;
    }
    if (row.kind == TextTargetKind::ControlHint && row.target.empty())
        return stdtext(window->toolTip());
    for (QObject* o : namedAnyCase(*window, qtext(std::string(row.target)))) {
        if (row.kind == TextTargetKind::ListColumn) {
            if (auto* tree = qobject_cast<QTreeWidget*>(o); tree && row.index < tree->columnCount())
                return stdtext(tree->headerItem()->text(row.index));
            if (auto* view = qobject_cast<QAbstractItemView*>(o);
                view && view->model() && row.index < view->model()->columnCount())
                return stdtext(view->model()->headerData(row.index, Qt::Horizontal).toString());
            continue;
        }
        if (row.kind == TextTargetKind::ControlHint) {
            if (auto* w = qobject_cast<QWidget*>(o))
                return stdtext(w->toolTip());
            if (auto* action = qobject_cast<QAction*>(o))
                return stdtext(action->toolTip());
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(o))
            return stdtext(label->textFormat() == Qt::RichText
                    ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                    : label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(o))
            return stdtext(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(o))
            return stdtext(group->title());
        if (auto* action = qobject_cast<QAction*>(o))
            return stdtext(action->text());
        if (auto* menu = qobject_cast<QMenu*>(o))
            return stdtext(menu->title());
        if (auto* w = qobject_cast<QWidget*>(o))
            if (const auto text = tabText(w))
                return stdtext(*text);
    }
    return std::nullopt;
}

// A row's marker in a marker file: "#" and the number, with the
// placeholders a format's text must keep.
inline std::string marker(const TextTargetRow& row)
{
    return textmarker::marker(row.number, row.englishDefault);
}

} // namespace windowtextcheck
