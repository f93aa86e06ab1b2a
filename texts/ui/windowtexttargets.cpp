/*
 * Puts table texts onto the captions, tool tips, column headers and string fields of Qt windows,
 * and reads them back as sources for copies. Applied and copied texts are stored first and shown
 * if their target is bound. When a window is made, its rows are bound and shown, then its copies,
 * and last the copies that waited for it, so a later step wins over an earlier one on the same
 * target. The type of the object found decides which setter a binding carries, and showing and
 * reading both switch on that setter.
 */
#include "texts/ui/windowtexttargets.h"

#include "texts/copytexts.h"
#include "texts/ui/windowstrings.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qtextOf(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The tab widget that shows `w` (or a widget `w` lies on: a page may sit in
// a scroll area) as a page, with that page; none when no tab shows it.
std::pair<QTabWidget*, QWidget*> tabOf(QWidget* w)
{
    // A tab widget keeps its pages in an inner stacked widget, so a page is recognised by its
    // parent being a stack and its grandparent a tab widget. For a label inside a scroll area that
    // is a page, the first round fails on the label and a later one succeeds on the scroll area.
    for (QWidget* page = w; page; page = page->parentWidget()) {
        // A window may have a parent too, but tabs beyond it belong to another window.
        if (page->isWindow())
            break;
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            return { tabs, page };
    }
    return { nullptr, nullptr };
}

} // namespace

// The named objects of one window, by object name, in the order a search
// from the window meets them. The windows it owns (dialogs made with it as
// parent) have their own rows and are left out; its menus, which are windows
// of their own kind, belong to it. The objects are guarded: one deleted
// after the index was made is skipped.
class WindowTextTargets::ObjectIndex
{
public:
    explicit ObjectIndex(QWidget& window)
    {
        // Only what lies below the window is indexed, not the window itself, so bind has to handle
        // targets that are the window on its own.
        add(window);
    }

    // The objects of that name; when none, those whose name differs from it
    // only in case (the tables write some names in the case of another
    // window's design).
    const QList<QPointer<QObject>>& named(std::string_view name) const
    {
        // Static, because a reference to it is returned.
        static const QList<QPointer<QObject>> none;
        const QString key = qtextOf(name);
        // An exact match hides the others: with both "lblName" and "LblName" present, a search for
        // "lblName" gives only the first, while "LBLNAME" gives both.
        if (const auto it = objects.constFind(key); it != objects.cend())
            return *it;
        const auto it = folded.constFind(key.toCaseFolded());
        return it == folded.cend() ? none : *it;
    }

private:
    void add(QObject& parent)
    {
        for (QObject* child : parent.children()) {
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w))
                continue;
            // An object without a name gets no entry, but its children are still visited below.
            if (!child->objectName().isEmpty()) {
                // A parent is entered before its descendants, which fixes the order in which bind
                // tries objects sharing a name.
                objects[child->objectName()].append(child);
                folded[child->objectName().toCaseFolded()].append(child);
            }
            add(*child);
        }
    }

    QHash<QString, QList<QPointer<QObject>>> objects;
    QHash<QString, QList<QPointer<QObject>>> folded; // by the case-folded name
};

WindowTextTargets::WindowTextTargets()
    : WindowTextTargets(textTargetRows())
{
}

// texts and bindings run parallel to rows, so one row number serves all three.
WindowTextTargets::WindowTextTargets(std::span<const TextTargetRow> rows)
    : rows(rows)
    , texts(rows.size())
    , bindings(rows.size())
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (isWindowKind(rows[r].kind)) {
            rowsOfWindow[rows[r].window].push_back(r);
            // When several rows name the same target, emplace keeps the first, and that is the row
            // currentText and copyText find.
            rowOfEnd.emplace(keyOf(rows[r]), r);
        }
}

WindowTextTargets::~WindowTextTargets() = default;

void WindowTextTargets::applyWindowText(std::size_t row, const std::string& text)
{
    if (row >= rows.size() || !isWindowKind(rows[row].kind))
        return;
    texts[row] = text;
    // windowMade shows copies after rows and currentText asks copies first, so an older copy left
    // here would hide the new text.
    copies.erase(keyOf(rows[row]));
    show(row);
}

void WindowTextTargets::windowMade(QWidget& window)
{
    // The other table goes first, so where both hold a text for the same target, this one's
    // remains.
    if (also)
        also->windowMade(window);
    const std::string name = window.objectName().toStdString();
    // Recorded before the early return, so that a window without rows can still be the source or
    // the end of a copy. A later window of the same name takes the place of the earlier.
    live[name] = &window;
    const auto it = rowsOfWindow.find(name);
    if (it == rowsOfWindow.end() && copies.empty() && waiting.empty())
        return;
    // One index serves all rows and copies of this window; walking its objects for each would cost
    // far more.
    const ObjectIndex objects(window);
    if (it != rowsOfWindow.end()) {
        made.insert(name);
        for (const std::size_t r : it->second) {
            // Replaces the binding to an earlier window of this name, whose objects may be gone.
            bindings[r] = bind(rows[r], window, objects);
            show(r);
        }
    }
    for (auto& [key, c] : copies) {
        if (c.end.window != name)
            continue;
        // The binding is stored, so a later copyText to this end need not search again.
        c.binding = bind(c.end, window, objects);
        show(c.binding, c.end, c.text);
    }
    runWaitingCopies(name);
}

void WindowTextTargets::runWaitingCopies(std::string_view name)
{
    if (waiting.empty())
        return;
    const auto fromWindow = [name](const CopyRow* row) {
        return std::any_of(row->from.begin(), row->from.end(),
            [name](const TextTargetRow& end) { return isWindowKind(end.kind) && end.window == name; });
    };
    // The list is emptied before the loop, so a row added by copyWhenMade while copyRow runs goes
    // to the new list and does not disturb the one being walked.
    const std::vector<const CopyRow*> earlier = std::exchange(waiting, {});
    // Lets the rows of this loop share one index per window; copiesEnded drops the indexes
    // afterwards.
    inCopies = true;
    // Rows without a source in this window are not tried. They and those that copyRow turns down
    // go back in their old order.
    for (const CopyRow* row : earlier)
        if (!fromWindow(row) || !copyRow(*row, this))
            waiting.push_back(row);
    copiesEnded();
}

QWidget* WindowTextTargets::liveWindow(std::string_view name) const
{
    const auto it = live.find(name);
    return it == live.end() ? nullptr : it->second.data();
}

std::optional<std::string> WindowTextTargets::currentText(const TextTargetRow& end) const
{
    if (!isWindowKind(end.kind))
        return std::nullopt;
    if (QWidget* window = liveWindow(end.window)) {
        // The form comes first because its text is what the window shows again at a refresh; if it
        // has none yet, the control is read.
        if (FormTexts* form = formTextsOf(*window); form && form->keepsText(end))
            if (std::optional<std::string> kept = form->keptText(end))
                return kept;
        // Bound past the form, since read gives nothing for a FormText binding. An empty caption
        // still counts as found: a label showing "" yields "", and the stored copy is not asked.
        if (std::optional<std::string> shown = read(bind(end, *window, *indexOf(*window), false), end))
            return shown;
    }
    if (const auto c = copies.find(keyOf(end)); c != copies.end())
        return c->second.text;
    if (const auto r = rowOfEnd.find(keyOf(end)); r != rowOfEnd.end())
        return texts[r->second] ? *texts[r->second] : std::string(rows[r->second].englishDefault);
    return std::nullopt;
}

void WindowTextTargets::copyText(const TextTargetRow& end, const std::string& text)
{
    if (!isWindowKind(end.kind))
        return;
    Copy& c = copies[keyOf(end)];
    c.end = end;
    c.text = text;
    // The row gives up its text, so textOf returns null for it and a window made again shows the
    // copy alone.
    if (const auto r = rowOfEnd.find(keyOf(end)); r != rowOfEnd.end())
        texts[r->second].reset();
    QWidget* window = liveWindow(end.window);
    if (!window)
        return;
    // Searches only for a first copy, after an earlier search that found nothing, or once the
    // bound object was deleted.
    if (!c.binding.target)
        c.binding = bind(end, *window, *indexOf(*window));
    show(c.binding, c.end, c.text);
}

void WindowTextTargets::copyWhenMade(const CopyRow& row)
{
    // Only the address is kept, so the row must live until it has run or copiesStarted drops it.
    waiting.push_back(&row);
}

void WindowTextTargets::copiesStarted()
{
    inCopies = true;
    waiting.clear();
}

void WindowTextTargets::copiesEnded()
{
    inCopies = false;
    // An index is a snapshot; kept longer, it would miss objects added to the window later.
    keptIndexes.clear();
}

std::shared_ptr<const WindowTextTargets::ObjectIndex> WindowTextTargets::indexOf(QWidget& window) const
{
    if (!inCopies)
        return std::make_shared<const ObjectIndex>(window);
    KeptIndex& kept = keptIndexes[&window];
    // If a window died and a new one got the same address, the guarded pointer is null and differs
    // from &window, so the old index is not reused.
    if (kept.window != &window || !kept.index) {
        kept.window = &window;
        kept.index = std::make_shared<const ObjectIndex>(window);
    }
    return kept.index;
}

std::vector<TextTargetRow> WindowTextTargets::unresolvedCopies() const
{
    std::vector<TextTargetRow> found;
    // Counts only windows that live now, whereas unresolvedRows goes by every name made so far,
    // even if that window has gone.
    for (const auto& [key, c] : copies)
        if (liveWindow(c.end.window) && c.binding.setter == Setter::None)
            found.push_back(c.end);
    return found;
}

const std::string* WindowTextTargets::textOf(std::size_t row) const
{
    // Points into texts: the next applyWindowText for the row changes the string behind it, and
    // copyText may remove it.
    return row < texts.size() && texts[row] ? &*texts[row] : nullptr;
}

std::vector<std::size_t> WindowTextTargets::unresolvedRows() const
{
    std::vector<std::size_t> found;
    for (const auto& [window, windowRows] : rowsOfWindow)
        if (made.contains(window))
            for (const std::size_t r : windowRows)
                if (bindings[r].setter == Setter::None)
                    found.push_back(r);
    return found;
}

std::vector<std::string_view> WindowTextTargets::windowsNotMade() const
{
    std::vector<std::string_view> names;
    for (const auto& entry : rowsOfWindow)
        if (!made.contains(entry.first))
            names.push_back(entry.first);
    return names;
}

WindowTextTargets::Binding WindowTextTargets::bind(
    const TextTargetRow& row, QWidget& window, const ObjectIndex& objects, bool viaForm) const
{
    Binding b;
    auto take = [&b](QObject* target, Setter setter) {
        b.target = target;
        b.setter = setter;
        return b;
    };
    // The window's caption, its own tool tip and its string fields are settled here, before the
    // form is asked and without the index.
    switch (row.kind) {
    case TextTargetKind::WindowCaption:
        return take(&window, Setter::WindowTitle);
    case TextTargetKind::ControlHint:
        if (row.target.empty())
            return take(&window, Setter::WidgetToolTip);
        break;
    case TextTargetKind::WindowString:
        if (const WindowStringFields* fields = windowStringsOf(window)) {
            if (const auto it = fields->find(row.target); it != fields->end() && it->second) {
                b.field = it->second;
                // The window stands as target so that its guarded pointer turns null with it, and
                // the field is not touched after that.
                return take(&window, Setter::StringField);
            }
        }
        return b;
    default:
        break;
    }
    if (FormTexts* form = viaForm ? formTextsOf(window) : nullptr; form && form->keepsText(row)) {
        b.form = form;
        return take(&window, Setter::FormText);
    }
    // The first object of a type that suits the row's kind wins; others of the same name are
    // passed over.
    for (const QPointer<QObject>& guarded : objects.named(row.target)) {
        QObject* o = guarded.data();
        if (!o)
            continue;
        switch (row.kind) {
        case TextTargetKind::ControlText:
        case TextTargetKind::PatternLabels:
            if (qobject_cast<QLabel*>(o))
                return take(o, Setter::LabelText);
            if (qobject_cast<QAbstractButton*>(o))
                return take(o, Setter::ButtonText);
            if (qobject_cast<QGroupBox*>(o))
                return take(o, Setter::GroupTitle);
            if (qobject_cast<QMenu*>(o))
                return take(o, Setter::MenuTitle);
            if (qobject_cast<QAction*>(o))
                return take(o, Setter::ActionText);
            // Tried last, because tabOf succeeds for anything lying on a tab page: a label tested
            // here first would rename the tab instead of itself.
            if (auto* w = qobject_cast<QWidget*>(o)) {
                if (const auto [tabs, page] = tabOf(w); tabs) {
                    b.page = page;
                    return take(tabs, Setter::TabText);
                }
            }
            break;
        case TextTargetKind::MenuItem:
            if (qobject_cast<QAction*>(o))
                return take(o, Setter::ActionText);
            if (qobject_cast<QMenu*>(o))
                return take(o, Setter::MenuTitle);
            break;
        case TextTargetKind::ControlHint:
            if (qobject_cast<QWidget*>(o))
                return take(o, Setter::WidgetToolTip);
            if (qobject_cast<QAction*>(o))
                return take(o, Setter::ActionToolTip);
            break;
        case TextTargetKind::ListColumn:
            // Turned away here, so show and read need to check only the upper bound.
            if (row.index < 0)
                return b;
            // Tested before the general view, as a QTreeWidget is one too. With 3 columns, index 2
            // binds and index 3 moves on to the next object of that name.
            if (auto* tree = qobject_cast<QTreeWidget*>(o)) {
                if (row.index < tree->columnCount())
                    return take(o, Setter::TreeHeader);
            } else if (qobject_cast<QAbstractItemView*>(o)) {
                // The column is not checked yet, since the view's model may be set or changed
                // later; show and read check it each time.
                return take(o, Setter::ModelHeader);
            }
            break;
        default:
            return b;
        }
    }
    return b;
}

void WindowTextTargets::show(std::size_t row)
{
    // A row without a text leaves the target with the caption it was made with.
    if (texts[row])
        show(bindings[row], rows[row], *texts[row]);
}

void WindowTextTargets::show(const Binding& b, const TextTargetRow& row, const std::string& utf8) const
{
    // Covers both a target never found and one deleted since. The casts below rely on bind having
    // chosen the setter by the object's type.
    if (!b.target)
        return;
    const QString text = QString::fromStdString(utf8);
    QObject* o = b.target.data();
    const int index = row.index;
    switch (b.setter) {
    case Setter::None:
        return;
    case Setter::WindowTitle:
        static_cast<QWidget*>(o)->setWindowTitle(text);
        return;
    case Setter::LabelText:
        static_cast<QLabel*>(o)->setText(text);
        return;
    case Setter::ButtonText:
        static_cast<QAbstractButton*>(o)->setText(text);
        return;
    case Setter::GroupTitle:
        static_cast<QGroupBox*>(o)->setTitle(text);
        return;
    case Setter::TabText:
        if (b.page) {
            auto* tabs = static_cast<QTabWidget*>(o);
            // The position is looked up each time, as tabs may be moved or removed: a page bound
            // at 0 and now at 2 is renamed at 2.
            if (const int at = tabs->indexOf(b.page); at >= 0)
                tabs->setTabText(at, text);
        }
        return;
    case Setter::ActionText:
        static_cast<QAction*>(o)->setText(text);
        return;
    case Setter::MenuTitle:
        static_cast<QMenu*>(o)->setTitle(text);
        return;
    case Setter::WidgetToolTip:
        static_cast<QWidget*>(o)->setToolTip(text);
        return;
    case Setter::ActionToolTip:
        static_cast<QAction*>(o)->setToolTip(text);
        return;
    case Setter::TreeHeader: {
        auto* tree = static_cast<QTreeWidget*>(o);
        if (index < tree->columnCount())
            tree->headerItem()->setText(index, text);
        return;
    }
    case Setter::ModelHeader:
        if (QAbstractItemModel* m = static_cast<QAbstractItemView*>(o)->model(); m && index < m->columnCount())
            m->setHeaderData(index, Qt::Horizontal, text);
        return;
    case Setter::StringField:
        *b.field = utf8;
        return;
    case Setter::FormText:
        b.form->takeText(row, utf8);
        return;
    }
}

std::optional<std::string> WindowTextTargets::read(const Binding& b, const TextTargetRow& row)
{
    if (!b.target)
        return std::nullopt;
    QObject* o = b.target.data();
    const int index = row.index;
    QString text;
    switch (b.setter) {
    case Setter::None:
    // The binding leads to the form, not to a control; currentText gets such texts through
    // keptText.
    case Setter::FormText:
        return std::nullopt;
    case Setter::WindowTitle:
        text = static_cast<QWidget*>(o)->windowTitle();
        break;
    case Setter::LabelText:
        text = static_cast<QLabel*>(o)->text();
        break;
    case Setter::ButtonText:
        text = static_cast<QAbstractButton*>(o)->text();
        break;
    case Setter::GroupTitle:
        text = static_cast<QGroupBox*>(o)->title();
        break;
    case Setter::TabText: {
        auto* tabs = static_cast<QTabWidget*>(o);
        const int at = b.page ? tabs->indexOf(b.page) : -1;
        if (at < 0)
            return std::nullopt;
        text = tabs->tabText(at);
        break;
    }
    case Setter::ActionText:
        text = static_cast<QAction*>(o)->text();
        break;
    case Setter::MenuTitle:
        text = static_cast<QMenu*>(o)->title();
        break;
    case Setter::WidgetToolTip:
        text = static_cast<QWidget*>(o)->toolTip();
        break;
    case Setter::ActionToolTip:
        // Qt derives this from the action's text when no tool tip was set, so it may be non-empty
        // all the same.
        text = static_cast<QAction*>(o)->toolTip();
        break;
    case Setter::TreeHeader: {
        auto* tree = static_cast<QTreeWidget*>(o);
        if (index >= tree->columnCount())
            return std::nullopt;
        text = tree->headerItem()->text(index);
        break;
    }
    case Setter::ModelHeader: {
        QAbstractItemModel* m = static_cast<QAbstractItemView*>(o)->model();
        if (!m || index >= m->columnCount())
            return std::nullopt;
        // A header without data becomes an empty string, not none.
        text = m->headerData(index, Qt::Horizontal).toString();
        break;
    }
    case Setter::StringField:
        // Returned as stored, without a detour through QString.
        return *b.field;
    }
    return text.toStdString();
}
