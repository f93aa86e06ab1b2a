#pragma once

#include "forms/dialogcontrols.h"
#include "foundation/memo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class Competition;

// One binding row per control, in form order: the control's name and kind,
// its label, the record field it shows, its limits and decimals, where its
// items come from and the page it sits on. A form walks its rows to declare
// its controls, to fill them from a record and to store them back; its window
// walks the same rows to make the widgets and labels. Field and Items are the
// form's own: a member pointer into the record it edits, a list of item
// sources.
//
// A page entry (name "") opens a page (subPage "") or a sub-page; label is
// its caption.
template <class Field, class Items> struct BindingRow
{
    const char* page = ""; // the page's name, "" outside any page
    const char* subPage = ""; // the sub-page's name, "" for the page itself
    const char* name = ""; // the control's name; "" for a page entry
    const char* label = ""; // the label beside the control, the caption of a check box, button or page
    ControlKind kind = ControlKind::Label;
    Field field {};
    Items items {};
    const std::vector<std::string>* table = nullptr; // the fixed item texts, by field value
    int decimals = 0; // Number: the shown precision
    double low = 0; // number fields: the limits (low == high: none)
    double high = 0;
    // A number field's text that is no number stores this; none: the field
    // keeps its value.
    std::optional<double> fallback;
    // Where the control sits on its page. beside: on the line of the row
    // before it, after that row's control (its own label, when it has one, in
    // front of it): a label such as "Min%:" or "at:" says what it is only
    // beside the control it belongs to. group: the caption of the box that
    // holds it together with the rows next to it of the same group ("": no
    // box).
    bool beside = false;
    const char* group = "";

    bool isPageEntry() const
    {
        return *name == '\0';
    }
    ControlName control() const
    {
        return { name, kind };
    }
};

// The field of a record R that a dialog's control shows: a text (Edit), a
// whole number (WholeNumber: its text; Choice: the selected index), a flag
// (CheckBox), a real (Number; Date: a DateTime) or a note (RichEdit).
// monostate: the control's filling and storing are the form's own.
template <class R>
using RecordField = std::variant<std::monostate, std::string R::*, int R::*, bool R::*, double R::*, Memo R::*>;

// Where a dialog's choice gets its items beside a fixed table: a list of the
// competition (its periods, its ranking layouts ...); null: the table or none.
using CompetitionItems = std::vector<std::string> (*)(const Competition&);

template <class R> using DialogRow = BindingRow<RecordField<R>, CompetitionItems>;

// Row builders: the name constant brings the kind, so a row cannot bind a
// control as another kind than its header declares.
namespace dialogrows {

// The upper limit of the whole-number fields the records keep in 16 bits.
inline constexpr double kWordMax = 32767;
// The limit of the score fields (minor and alternative scores).
inline constexpr double kScoreMax = 999999;

template <class R> DialogRow<R> field(const char* page, ControlName n, const char* label, RecordField<R> f)
{
    DialogRow<R> r;
    r.page = page;
    r.name = n.text;
    r.kind = n.kind;
    r.label = label;
    r.field = f;
    return r;
}

template <class R>
DialogRow<R> whole(const char* page, ControlName n, const char* label, int R::*f, double low, double high,
    std::optional<double> fallback = std::nullopt)
{
    DialogRow<R> r = field<R>(page, n, label, f);
    r.low = low;
    r.high = high;
    r.fallback = fallback;
    return r;
}

template <class R>
DialogRow<R> number(const char* page, ControlName n, const char* label, double R::*f, int decimals, double low,
    double high, std::optional<double> fallback = std::nullopt)
{
    DialogRow<R> r = field<R>(page, n, label, f);
    r.decimals = decimals;
    r.low = low;
    r.high = high;
    r.fallback = fallback;
    return r;
}

// A fraction (0 to 1, the field's unit) in a Percentage control: shown with
// two decimals as the setting showTruePerc says (DialogControls::
// percentageFactor), typed back the same way.
template <class R> DialogRow<R> percentage(const char* page, ControlName n, const char* label, double R::*f)
{
    return number<R>(page, n, label, f, 2, 0, 1);
}

// The row placed on the line of the row before it.
template <class R> DialogRow<R> beside(DialogRow<R> r)
{
    r.beside = true;
    return r;
}

// A page of the dialog that has no row of its own (it is made by the
// window), or a caption of its own for a page: its place in the page order.
template <class R> DialogRow<R> page(const char* page, const char* caption = "")
{
    DialogRow<R> r;
    r.page = page;
    r.label = caption;
    return r;
}

// A score: two decimals within +-limit; text that is no number stores 0.
template <class R>
DialogRow<R> score(const char* page, ControlName n, const char* label, double R::*f, double limit = kScoreMax)
{
    return number<R>(page, n, label, f, 2, -limit, limit, 0);
}

template <class R>
DialogRow<R> choice(
    const char* page, ControlName n, const char* label, int R::*f, const std::vector<std::string>& table)
{
    DialogRow<R> r = field<R>(page, n, label, f);
    r.table = &table;
    return r;
}

template <class R>
DialogRow<R> listed(const char* page, ControlName n, const char* label, int R::*f, CompetitionItems items)
{
    DialogRow<R> r = field<R>(page, n, label, f);
    r.items = items;
    return r;
}

// The names of a list of the competition's records (periods, layouts ...)
// as a choice's items.
template <class List> std::vector<std::string> itemNames(const List& list)
{
    std::vector<std::string> names;
    for (const auto& item : list)
        names.push_back(item->name);
    return names;
}

} // namespace dialogrows

// Whether a field can be shown by a control of kind k: a text by an edit, a
// whole number by a number field, as a choice's index or as a shortcut key's
// code, a flag by a check box, a real by a number field or a date, a note by
// a rich edit.
template <class R> bool fieldSuits(const RecordField<R>& f, ControlKind k)
{
    switch (f.index()) {
    case 1:
        return k == ControlKind::Edit;
    case 2:
        return k == ControlKind::WholeNumber || k == ControlKind::Choice || k == ControlKind::ShortcutKey;
    case 3:
        return k == ControlKind::CheckBox;
    case 4:
        return k == ControlKind::Number || k == ControlKind::Percentage || k == ControlKind::Date;
    case 5:
        return k == ControlKind::RichEdit;
    default:
        return true; // no field
    }
}
template <class Field> bool fieldSuits(const Field&, ControlKind)
{
    return true;
}

namespace rowwalk {

// The limits a control shows: the row's, for a percentage times the
// setting's factor (the row's limits are in the field's unit, fractions).
template <class Row> void shownLimits(ControlState& st, const Row& r)
{
    const double factor = r.kind == ControlKind::Percentage ? DialogControls::percentageFactor() : 1;
    st.low = r.low * factor;
    st.high = r.high * factor;
}

} // namespace rowwalk

// Every row's control made in controls: its kind, label, limits and
// decimals; a button's or label's caption is its label. A row whose field
// its control cannot show throws std::logic_error.
template <class Field, class Items>
void declareRows(DialogControls& controls, const std::vector<BindingRow<Field, Items>>& rows)
{
    for (const auto& r : rows) {
        if (r.isPageEntry())
            continue;
        if (!fieldSuits(r.field, r.kind))
            throw std::logic_error(std::string("control ") + r.name + " (" + controlKindName(r.kind)
                + ") cannot show the field it is bound to");
        ControlState& st = controls.add(r.control());
        st.label = r.label;
        if (r.kind == ControlKind::Button || r.kind == ControlKind::Label || r.kind == ControlKind::CheckBox)
            st.text = r.label;
        rowwalk::shownLimits(st, r);
        st.decimals = r.decimals;
    }
}

// The choices' items: the fixed table or the competition's list.
template <class R>
void fillRowItems(DialogControls& controls, const std::vector<DialogRow<R>>& rows, const Competition& c)
{
    for (const auto& r : rows) {
        if (r.table)
            controls[r.name].items = *r.table;
        else if (r.items)
            controls[r.name].items = r.items(c);
    }
}

namespace rowwalk {

// Whether the variant V has the alternative A.
template <class A, class V> inline constexpr bool holds = false;
template <class A, class... T> inline constexpr bool holds<A, std::variant<T...>> = (std::is_same_v<A, T> || ...);

} // namespace rowwalk

// How a walker reaches the field a row is bound to: get<T>(field, record)
// is the T the row's field names in record (const when record is), null
// when the row names no T. MemberAccess serves a RecordField, a member
// pointer into the record itself; a form whose fields live in more than one
// record gives its own access over a small context.
struct MemberAccess
{
    // The T the field names in record when the field is a member pointer
    // T M::* (a variant that has no such alternative names none).
    template <class T, class M, class Field, class Rec> static auto member(const Field& f, Rec& record)
    {
        using Ptr = std::conditional_t<std::is_const_v<Rec>, const T*, T*>;
        if constexpr (rowwalk::holds<T M::*, Field>) {
            if (const auto* m = std::get_if<T M::*>(&f))
                return Ptr(&(record.*(*m)));
        }
        return Ptr(nullptr);
    }
    template <class T, class R, class Rec> static auto get(const RecordField<R>& f, Rec& record)
    {
        return member<T, R>(f, record);
    }
};

// What a form adds to the walk.
template <class Row> struct RowRules
{
    // A typed number beyond the row's limits, a text that is no number
    // without a fallback, and a choice that shows no selection leave the
    // field as it is (a value of a newer version stays the option); false:
    // numbers are held to the limits and the choice's index is stored.
    bool keepOutOfRange = false;
    // The form's own filling or storing of a row; true: done, the walker
    // leaves the row alone.
    std::function<bool(const Row&)> own;
};

namespace rowwalk {

// v written into field when it differs; true then.
template <class T> bool update(T& field, const T& v)
{
    if (field == v)
        return false;
    field = v;
    return true;
}

// A note's lines as a rich edit gives them taken into memo; true when its
// lines differ afterwards.
inline bool takeLines(Memo& memo, const std::vector<std::string>& lines)
{
    const std::vector<std::string> before = memo.Lines;
    memo.takeControlLines(lines);
    return memo.Lines != before;
}

// The position of v in a list of n items; -1 (no selection) beyond it.
inline int itemIndex(int v, size_t n)
{
    return v >= 0 && size_t(v) < n ? v : -1;
}

// The number a field's text stores: the text's number (a percentage's
// divided by the setting's factor), or the row's fallback when it is no
// number; kept within the limits (low == high: none) or, with keep, none
// beyond them. An int field takes no number beyond int.
template <class Row> std::optional<double> typedNumber(const ControlState& st, const Row& r, bool keep, bool whole)
{
    std::optional<double> v = DialogControls::parsedNumber(st.text, r.kind);
    if (v && r.kind == ControlKind::Percentage)
        *v /= DialogControls::percentageFactor();
    if (!v)
        v = r.fallback;
    if (v && r.low < r.high) {
        if (keep && (*v < r.low || *v > r.high))
            return std::nullopt;
        v = std::clamp(*v, r.low, r.high);
    }
    if (v && whole) {
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (keep && (*v < lo || *v > hi))
            return std::nullopt;
        v = std::clamp(*v, lo, hi);
    }
    return v;
}

// A fraction typed as a percentage written into field when it differs by
// 10^-12 or more; true then. The text shown for a fraction may have lost its
// last digits: what comes back from it is no change.
inline bool updateFraction(double& field, double v)
{
    if (std::abs(field - v) < 1e-12)
        return false;
    field = v;
    return true;
}

} // namespace rowwalk

// Every control bound to a field shows record's value; Access reaches the
// fields (see MemberAccess). Controls: DialogControls or ControlStates.
template <class Access, class Controls, class Row, class Record>
void loadRowsWith(
    Controls& controls, const std::vector<Row>& rows, const Record& record, const RowRules<Row>& rules = {})
{
    for (const auto& r : rows) {
        if (r.isPageEntry() || (rules.own && rules.own(r)))
            continue;
        ControlState& st = controls[r.name];
        if (const auto* v = Access::template get<std::string>(r.field, record))
            st.text = *v;
        else if (const auto* v = Access::template get<int>(r.field, record)) {
            if (r.kind != ControlKind::Choice)
                st.text = std::to_string(*v);
            else
                st.index = rules.keepOutOfRange ? rowwalk::itemIndex(*v, st.items.size()) : *v;
        } else if (const auto* v = Access::template get<bool>(r.field, record))
            st.checked = *v;
        else if (const auto* v = Access::template get<double>(r.field, record)) {
            if (r.kind == ControlKind::Date)
                st.date = *v;
            else if (r.kind == ControlKind::Percentage) {
                // The limits follow the setting each time, as the value does.
                rowwalk::shownLimits(st, r);
                st.text = DialogControls::numberText(*v * DialogControls::percentageFactor());
            } else
                st.text = DialogControls::numberText(*v);
        } else if (const auto* v = Access::template get<Memo>(r.field, record))
            st.items = v->controlLines();
    }
}

// Every control bound to a field stored into record where its value differs
// from the field's; true when any field was written.
template <class Access, class Controls, class Row, class Record>
bool storeRowsWith(
    const Controls& controls, const std::vector<Row>& rows, Record& record, const RowRules<Row>& rules = {})
{
    bool changed = false;
    const bool keep = rules.keepOutOfRange;
    for (const auto& r : rows) {
        if (r.isPageEntry() || (rules.own && rules.own(r)))
            continue;
        const ControlState& st = controls.at(r.name);
        if (auto* v = Access::template get<std::string>(r.field, record))
            changed |= rowwalk::update(*v, st.text);
        else if (auto* v = Access::template get<int>(r.field, record)) {
            if (r.kind == ControlKind::Choice) {
                if (!keep || st.index >= 0)
                    changed |= rowwalk::update(*v, st.index);
            } else if (const auto n = rowwalk::typedNumber(st, r, keep, true))
                changed |= rowwalk::update(*v, int(*n));
        } else if (auto* v = Access::template get<bool>(r.field, record))
            changed |= rowwalk::update(*v, st.checked);
        else if (auto* v = Access::template get<double>(r.field, record)) {
            if (r.kind == ControlKind::Date)
                changed |= rowwalk::update(*v, st.date);
            else if (const auto n = rowwalk::typedNumber(st, r, keep, false))
                changed
                    |= r.kind == ControlKind::Percentage ? rowwalk::updateFraction(*v, *n) : rowwalk::update(*v, *n);
        } else if (auto* v = Access::template get<Memo>(r.field, record))
            changed |= rowwalk::takeLines(*v, st.items);
    }
    return changed;
}

template <class R> void loadRows(DialogControls& controls, const std::vector<DialogRow<R>>& rows, const R& record)
{
    loadRowsWith<MemberAccess>(controls, rows, record);
}

template <class R> bool storeRows(const DialogControls& controls, const std::vector<DialogRow<R>>& rows, R& record)
{
    return storeRowsWith<MemberAccess>(controls, rows, record);
}
