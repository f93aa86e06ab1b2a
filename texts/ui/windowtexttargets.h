#pragma once

#include "texts/textdispatch.h"
#include "texts/texttargets.h"

#include <QPointer>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class FormTexts;
class QObject;
class QWidget;

// The windows' side of the text dispatcher: the texts of the rows whose
// targets are windows' captions, controls, menu items, list columns, tool
// tips and string fields (isWindowKind).
//
// The program makes its windows when they are first needed, so a text may
// come before its window. Each row keeps the last text applied to it; a text
// applied while the row's window lives shows at once, and when a window is
// made (windowMade, from the one place that prepares every window) all texts
// its rows hold so far show on it. Between the two nothing is reset: a
// target keeps the last text given.
//
// A window is known by its object name, the `window` of its rows
// ("MainForm"). When it is made its rows are bound once: each target is
// looked up by its object name among the window's objects (the windows it
// owns left out; when none has that name, one whose name differs only in
// case) and kept as a guarded pointer, so applying a text is one
// look-up in an array of bindings. How each kind takes its text:
// - WindowCaption: the window's title;
// - ControlText and PatternLabels (the dispatcher has formatted the pattern
//   for the label): the caption of a label, button (check box, radio
//   button, push or tool button), group box, menu or menu item, or the text
//   of the tab that shows the named page;
// - MenuItem: the caption of a menu item (QAction) or of a sub-menu;
// - ListColumn: the header of column `index` (from 0) of an item view: the
//   header item of a tree widget, else the model's header data, while the
//   column exists;
// - ControlHint: the tool tip of the widget or menu item (an empty target:
//   of the window itself);
// - WindowString: the string field the window exposed under that name
//   (texts/ui/windowstrings.h).
// A target whose text the window's own form keeps (FormTexts, exposed by the
// window) takes its text through the form instead, whatever its kind.
// A row whose target cannot be found in its window is skipped without a
// message; unresolvedRows lists such rows for the checks of the tables.
// A window that is made again (after its object went) is bound again; a
// gone window's texts stay kept for the next one. A copy whose source is a
// target without a number in a window not made yet waits for that window
// (copyWhenMade). GUI thread only.
class WindowTextTargets : public WindowTexts
{
public:
    // The program's rows: textTargetRows().
    WindowTextTargets();
    // Rows of one's own (a test's); row numbers given to applyWindowText are
    // positions in `rows`, which must outlive the object.
    explicit WindowTextTargets(std::span<const TextTargetRow> rows);
    ~WindowTextTargets() override;
    WindowTextTargets(const WindowTextTargets&) = delete;
    WindowTextTargets& operator=(const WindowTextTargets&) = delete;

    // Keeps text as row `row`'s and shows it when the row's window lives. A
    // row outside the rows or of a kind without a window is ignored.
    void applyWindowText(std::size_t row, const std::string& text) override;
    // `window` has been made: its rows are bound to its objects and show
    // the texts they hold. Nothing for a window without rows.
    void windowMade(QWidget& window);
    // The targets of another table (the hints') bound along with these:
    // every window made here is made there too. `more` must outlive this.
    void bindAlso(WindowTextTargets& more)
    {
        also = &more;
    }

    // The last text applied to row `row`; null when none was.
    const std::string* textOf(std::size_t row) const;

    // --- the copies of texts (texts/copytexts.h)
    // What `end`'s target shows: read from its window while that lives;
    // else the last text copied to it, else the last text applied to the
    // row of the same target, else that row's English default; none when
    // the target is not found or nothing is known of it.
    std::optional<std::string> currentText(const TextTargetRow& end) const override;
    // Keeps `text` as `end`'s and shows it now when its window lives and
    // whenever the window is made again (after the texts of its rows). A
    // text applied later to a row of the same target replaces the copy.
    void copyText(const TextTargetRow& end, const std::string& text) override;
    // Keeps `row` until a window of one of its sources is made, and runs it
    // then, after the texts of that window's rows and copies (so a source
    // without a number of its own gives the caption it was made with).
    // Rows that wait run in the order of their run of copies; one whose
    // source is still not found waits on.
    void copyWhenMade(const CopyRow& row) override;
    // Within a run of copies each window's objects are indexed once. A run
    // decides anew which rows wait: those of an earlier run are dropped.
    void copiesStarted() override;
    void copiesEnded() override;
    // The copy ends given a text whose targets were not found in their
    // windows, made so far (for the checks of the copy table).
    std::vector<TextTargetRow> unresolvedCopies() const;

    // --- the checks of the tables
    // The rows of every window made so far whose target was not found in it.
    std::vector<std::size_t> unresolvedRows() const;
    // The windows that have rows here but were not made so far.
    std::vector<std::string_view> windowsNotMade() const;
    std::span<const TextTargetRow> targetRows() const
    {
        return rows;
    }

private:
    // How a bound target takes its text.
    enum class Setter : unsigned char
    {
        None, // not found
        WindowTitle,
        LabelText,
        ButtonText,
        GroupTitle,
        TabText, // `target` the tab widget, `page` its page
        ActionText,
        MenuTitle,
        WidgetToolTip,
        ActionToolTip,
        TreeHeader, // a QTreeWidget's header item
        ModelHeader, // the header data of an item view's model
        StringField,
        FormText, // a target whose text the window's form keeps (texts/ui/windowstrings.h)
    };
    struct Binding
    {
        QPointer<QObject> target;
        QPointer<QWidget> page;
        std::string* field = nullptr;
        FormTexts* form = nullptr;
        Setter setter = Setter::None;
    };
    class ObjectIndex;

    // An end of a copy: a target named as a row names it.
    using EndKey = std::tuple<TextTargetKind, std::string_view, std::string_view, int>;
    static EndKey keyOf(const TextTargetRow& end)
    {
        return { end.kind, end.window, end.target, end.index };
    }
    struct Copy
    {
        TextTargetRow end;
        std::string text;
        Binding binding;
    };

    // `viaForm`: a target the window's form keeps is bound to the form (to
    // give it a text); without, to the control itself (to read its text).
    Binding bind(const TextTargetRow& row, QWidget& window, const ObjectIndex& objects, bool viaForm = true) const;
    void show(const Binding& b, const TextTargetRow& row, const std::string& text) const;
    void show(std::size_t row);
    static std::optional<std::string> read(const Binding& b, const TextTargetRow& row);
    QWidget* liveWindow(std::string_view name) const;
    // The waiting copy rows with a source in window `name`, just made.
    void runWaitingCopies(std::string_view name);
    // The index of `window`'s objects: kept for the run of copies, made
    // afresh outside one.
    std::shared_ptr<const ObjectIndex> indexOf(QWidget& window) const;

    std::span<const TextTargetRow> rows;
    std::vector<std::optional<std::string>> texts; // per row: the last text applied
    std::vector<Binding> bindings; // per row
    std::map<std::string_view, std::vector<std::size_t>> rowsOfWindow; // the window rows by window name
    std::set<std::string, std::less<>> made; // the windows made so far, by name
    WindowTextTargets* also = nullptr; // bindAlso
    std::map<std::string, QPointer<QWidget>, std::less<>> live; // every window made, by name (null once gone)
    std::map<EndKey, Copy> copies; // the texts copied, by their ends
    std::map<EndKey, std::size_t> rowOfEnd; // the window rows by their targets
    std::vector<const CopyRow*> waiting; // copyWhenMade, in the order of the run
    struct KeptIndex
    {
        QPointer<QWidget> window; // null once gone (its address may be reused)
        std::shared_ptr<const ObjectIndex> index;
    };
    bool inCopies = false;
    mutable std::map<const QWidget*, KeptIndex> keptIndexes; // during a run of copies
};
